// The two dialog templates and the version block.
#include <gtest/gtest.h>

#include "tests/res/QtPrinters.h"

#include "res/resource.h"
#include "ui/resources/ResourceScript.h"

namespace tavrin {
namespace {

constexpr quint32 kDialogStyle = 0x80C800C0;  // WS_POPUP|WS_CAPTION|WS_SYSMENU|DS_MODALFRAME|DS_SETFONT

struct ControlRow {
    ControlKind kind;
    int id;
    const char* text;
    int x, y, cx, cy;
    quint32 style;
};

void ExpectControls(const DialogTemplate& dialog, std::initializer_list<ControlRow> rows) {
    ASSERT_EQ(dialog.controls.size(), qsizetype(rows.size()));
    int i = 0;
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "control " << i + 1);
        const DialogControl& c = dialog.controls[i++];
        EXPECT_EQ(c.kind, row.kind);
        EXPECT_EQ(c.id, row.id);
        EXPECT_EQ(c.text, QString::fromUtf8(row.text));
        EXPECT_EQ(QList<int>({c.x, c.y, c.cx, c.cy}), QList<int>({row.x, row.y, row.cx, row.cy}));
        EXPECT_EQ(c.style, row.style) << std::hex << c.style;
    }
}

// The part both templates share, with the caption and size of each.
void ExpectTemplate(const DialogTemplate& dialog, const char* caption, int cx, int cy) {
    EXPECT_EQ(dialog.caption, QString::fromUtf8(caption));
    EXPECT_EQ(dialog.cx, cx);
    EXPECT_EQ(dialog.cy, cy);
    EXPECT_EQ(dialog.style, kDialogStyle) << std::hex << dialog.style;
    EXPECT_EQ(dialog.exStyle, 0u);
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    // Full-width ＭＳ, one ASCII space, full-width Ｐ and the katakana.
    EXPECT_EQ(dialog.fontName, QString::fromUtf8("\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF"));
    EXPECT_EQ(dialog.fontPointSize, 9);
}

TEST(Dialogs, NumberTemplate) {
    const DialogTemplate& dialog = AppResources().Dialog(IDD_NUMBER);
    ExpectTemplate(dialog, "番号を入れて下さい", 75, 37);
    ExpectControls(dialog, {
        {ControlKind::EditText, 1000, "", 4, 3, 65, 14, 0x50810080},
        {ControlKind::DefPushButton, 1, "&OK", 4, 21, 30, 13, 0x50010001},
        {ControlKind::PushButton, 2, "ｷｬﾝｾﾙ", 39, 21, 30, 13, 0x50010000},
    });
}

TEST(Dialogs, AboutTemplate) {
    const DialogTemplate& dialog = AppResources().Dialog(IDD_ABOUTBOX);
    ExpectTemplate(dialog, "tavrin について...", 199, 69);
    ExpectControls(dialog, {
        {ControlKind::CText, -1, "Tavrin ver.1.00\nCopyright (C) 2026 Morrowen\nE-mail: tavrin@example.com",
         5, 5, 185, 30, 0x50020081},
        {ControlKind::DefPushButton, 1, "&OK", 75, 45, 45, 15, 0x50030001},
    });
    // The first line is the product name of the version block.
    EXPECT_EQ(dialog.controls[0].text.section(u'\n', 0, 0),
              AppResources().Version(VS_VERSION_INFO).Value(QStringLiteral("ProductName")));
}

TEST(Version, FixedPartStringsAndTranslation) {
    const VersionInfo& v = AppResources().Version(VS_VERSION_INFO);
    const std::array<quint16, 4> one{1, 0, 0, 0};
    EXPECT_EQ(v.fileVersion, one);
    EXPECT_EQ(v.productVersion, one);
    EXPECT_EQ(v.fileFlagsMask, 0x3Fu);
    EXPECT_EQ(v.fileFlags, 0u);
    EXPECT_EQ(v.fileOS, 4u);
    EXPECT_EQ(v.fileType, 1u);
    EXPECT_EQ(v.fileSubtype, 0u);
    EXPECT_EQ(v.stringBlockName, u"041104b0");
    const QList<QPair<QString, QString>> strings = {
        {"CompanyName", "Morrowen"},
        {"FileDescription", "Tavrin"},
        {"FileVersion", "1, 0, 0, 0"},
        {"InternalName", "TAVRIN"},
        {"LegalCopyright", "Copyright (C) 2026 Morrowen"},
        {"OriginalFilename", "TAVRIN.EXE"},
        {"ProductName", "Tavrin ver.1.00"},
        {"ProductVersion", "1, 0, 0, 0"},
    };
    EXPECT_EQ(v.strings, strings);
    EXPECT_EQ(v.translations, (QList<QPair<int, int>>{{0x0411, 1200}}));
    EXPECT_THROW(v.Value(QStringLiteral("Comments")), ResourceError);
}

}  // namespace
}  // namespace tavrin
