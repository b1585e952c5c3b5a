// The dialog templates and the version block, checked for what the code and the system
// rely on: the controls the code looks up, a layout whose controls fit and do not
// overlap, one default button, the system's dialog font, and a version block whose
// parts agree with each other.
#include <gtest/gtest.h>

#include <QRect>

#include "tests/res/QtPrinters.h"

#include "res/resource.h"
#include "version.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {
namespace {

constexpr quint32 WS_POPUP = 0x80000000, WS_CAPTION = 0x00C00000, DS_MODALFRAME = 0x80;

const DialogControl* Control(const DialogTemplate& dialog, int id) {
    for (const DialogControl& c : dialog.controls)
        if (c.id == id) return &c;
    return nullptr;
}

// Each dialog with the controls the code looks up in it, and their kinds.
const struct {
    int dialog;
    const char* name;
    std::vector<std::pair<int, ControlKind>> controls;
} kDialogs[] = {
    {IDD_NUMBER, "IDD_NUMBER",
     {{IDC_NUMBER, ControlKind::EditText}, {IDC_NUMBER_STEP, ControlKind::EditText},
      {IDC_KEEP_WIDTH, ControlKind::AutoCheckBox}, {IDOK, ControlKind::DefPushButton},
      {IDCANCEL, ControlKind::PushButton}}},
    {IDD_SELECT_MATCHING, "IDD_SELECT_MATCHING",
     {{IDC_PATTERN, ControlKind::EditText}, {IDC_SELECT_ONLY, ControlKind::AutoRadioButton},
      {IDC_SELECT_ADD, ControlKind::AutoRadioButton}, {IDOK, ControlKind::DefPushButton},
      {IDCANCEL, ControlKind::PushButton}}},
    {IDD_GOTO_LINE, "IDD_GOTO_LINE",
     {{IDC_LINE_NUMBER, ControlKind::EditText}, {IDOK, ControlKind::DefPushButton},
      {IDCANCEL, ControlKind::PushButton}}},
    {IDD_ABOUTBOX, "IDD_ABOUTBOX", {{IDOK, ControlKind::DefPushButton}}},
    {IDD_PROGRESS, "IDD_PROGRESS",
     {{IDC_PROGRESS_TEXT, ControlKind::LText}, {IDC_PROGRESS_BYTES, ControlKind::LText},
      {IDCANCEL, ControlKind::PushButton}}},
};

TEST(Dialogs, HoldTheControlsTheCodeLooksUp) {
    for (const auto& d : kDialogs) {
        SCOPED_TRACE(d.name);
        const DialogTemplate& dialog = AppResources().Dialog(d.dialog);
        for (const auto& [id, kind] : d.controls) {
            const DialogControl* c = Control(dialog, id);
            ASSERT_NE(c, nullptr) << "no control " << id;
            EXPECT_EQ(c->kind, kind) << "control " << id;
        }
    }
}

TEST(Dialogs, AreModalWindowsWithACaptionInTheSystemsDialogFont) {
    for (const auto& d : kDialogs) {
        SCOPED_TRACE(d.name);
        const DialogTemplate& dialog = AppResources().Dialog(d.dialog);
        const quint32 frame = WS_POPUP | WS_CAPTION | DS_MODALFRAME | style::DS_SETFONT;
        EXPECT_EQ(dialog.style & frame, frame) << std::hex << dialog.style;
        // The name Windows knows the font by, exactly: full-width ＭＳ, one ASCII space,
        // full-width Ｐ and the katakana; 9 points.
        EXPECT_EQ(dialog.fontName, QString::fromUtf8("\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF"));
        EXPECT_EQ(dialog.fontPointSize, 9);
    }
}

TEST(Dialogs, ControlsAreShownInsideTheDialogWithoutOverlapping) {
    for (const auto& d : kDialogs) {
        SCOPED_TRACE(d.name);
        const DialogTemplate& dialog = AppResources().Dialog(d.dialog);
        const QRect client(0, 0, dialog.cx, dialog.cy);
        int defaults = 0;
        for (qsizetype i = 0; i < dialog.controls.size(); ++i) {
            const DialogControl& c = dialog.controls[i];
            SCOPED_TRACE(testing::Message() << "control " << c.id);
            const QRect place(c.x, c.y, c.cx, c.cy);
            EXPECT_TRUE(client.contains(place));
            EXPECT_EQ(c.style & (style::WS_CHILD | style::WS_VISIBLE), style::WS_CHILD | style::WS_VISIBLE);
            for (qsizetype j = 0; j < i; ++j) {
                const DialogControl& o = dialog.controls[j];
                EXPECT_FALSE(place.intersects(QRect(o.x, o.y, o.cx, o.cy))) << "overlaps control " << o.id;
            }
            if (c.kind == ControlKind::DefPushButton) ++defaults;
        }
        EXPECT_LE(defaults, 1);
    }
}

// Tab goes through the dialogs' fields in their order; a group of radio buttons takes
// one stop, its first button's, as AUTORADIOBUTTON gives none of its own.
TEST(Dialogs, TabStopsGoThroughTheFieldsInOrder) {
    const struct {
        int dialog;
        std::vector<int> stops;
    } cases[] = {
        {IDD_NUMBER, {IDC_NUMBER, IDC_NUMBER_STEP, IDC_KEEP_WIDTH, IDOK, IDCANCEL}},
        {IDD_SELECT_MATCHING, {IDC_PATTERN, IDC_SELECT_ONLY, IDOK, IDCANCEL}},
        {IDD_GOTO_LINE, {IDC_LINE_NUMBER, IDOK, IDCANCEL}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        std::vector<int> stops;
        for (const DialogControl& control : AppResources().Dialog(c.dialog).controls)
            if (control.style & style::WS_TABSTOP) stops.push_back(control.id);
        EXPECT_EQ(stops, c.stops);
    }
    const DialogTemplate& select = AppResources().Dialog(IDD_SELECT_MATCHING);
    EXPECT_NE(Control(select, IDC_SELECT_ONLY)->style & style::WS_GROUP, 0u);
    EXPECT_EQ(Control(select, IDC_SELECT_ADD)->style & style::WS_GROUP, 0u);
    EXPECT_NE(Control(select, IDOK)->style & style::WS_GROUP, 0u) << "the radio group ends before OK";
}

// The about box shows the product's name and copyright as the version block has them.
TEST(Dialogs, AboutBoxNamesTheVersionBlocksProductAndCopyright) {
    const DialogTemplate& dialog = AppResources().Dialog(IDD_ABOUTBOX);
    const VersionInfo& version = AppResources().Version(VS_VERSION_INFO);
    QString shown;
    for (const DialogControl& c : dialog.controls) shown += c.text + u'\n';
    const QStringList lines = shown.split(u'\n');
    EXPECT_TRUE(lines.contains(version.Value(QStringLiteral("ProductName")))) << shown.toStdString();
    EXPECT_TRUE(lines.contains(version.Value(QStringLiteral("LegalCopyright")))) << shown.toStdString();
}

QString VersionText(const std::array<quint16, 4>& v) {
    return QStringLiteral("%1, %2, %3, %4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
}

// The product version is the project's release; the file version stays the original's.
TEST(Version, PartsAgreeWithEachOtherAndTheRelease) {
    const VersionInfo& v = AppResources().Version(VS_VERSION_INFO);
    const std::array<quint16, 4> release{TAVRIN_VERSION_MAJOR, TAVRIN_VERSION_MINOR, TAVRIN_VERSION_PATCH, 0};
    EXPECT_EQ(v.productVersion, release);
    EXPECT_EQ(v.fileVersion, (std::array<quint16, 4>{1, 0, 0, 0}));
    EXPECT_EQ(v.Value(QStringLiteral("FileVersion")), VersionText(v.fileVersion));
    EXPECT_EQ(v.Value(QStringLiteral("ProductVersion")), VersionText(v.productVersion));
    EXPECT_EQ(v.Value(QStringLiteral("InternalName")) + QStringLiteral(".EXE"), v.Value(QStringLiteral("OriginalFilename")));
    // One translation, in the resources' language and UTF-16 (code page 1200), which
    // also names the string block.
    ASSERT_EQ(v.translations.size(), 1);
    EXPECT_EQ(v.translations[0], qMakePair(AppResources().Language(), 1200));
    EXPECT_EQ(v.stringBlockName, QStringLiteral("%1%2").arg(v.translations[0].first, 4, 16, QChar(u'0'))
                                     .arg(v.translations[0].second, 4, 16, QChar(u'0')));
    EXPECT_THROW(v.Value(QStringLiteral("Comments")), ResourceError);
}

// The fixed part is read by the system: an application (VFT_APP) for 32-bit Windows
// (VOS__WINDOWS32), a release build with the standard flags mask (VS_FFI_FILEFLAGSMASK).
TEST(Version, FixedPartIsTheSystemsForAReleasedApplication) {
    const VersionInfo& v = AppResources().Version(VS_VERSION_INFO);
    EXPECT_EQ(v.fileType, 1u);
    EXPECT_EQ(v.fileOS, 4u);
    EXPECT_EQ(v.fileFlagsMask, 0x3Fu);
    EXPECT_EQ(v.fileFlags, 0u);
}

}  // namespace
}  // namespace tavrin
