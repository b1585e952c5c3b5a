// The script language the loader reads, on small scripts: what it understands, and
// the errors for what it does not, each naming the line.
#include <gtest/gtest.h>

#include "qt/resources/ResourceScript.h"

namespace tavrin {
namespace {

ResourceScript ParseText(const char* text) {
    return ResourceScript::Parse(QByteArray(text), QStringLiteral("test.rc"));
}

TEST(ScriptParser, ReadsDefinesExpressionsEscapesAndBraces) {
    const ResourceScript res = ParseText(
        "#include \"resource.h\"\n"
        "#define IDD_TEST   (200 + 1)\n"
        "#define IDC_FIELD  0x10 | 1\n"
        "#define GREETING   \"hello\"\n"
        "/* a comment\n   over two lines */\n"
        "STRINGTABLE { IDD_TEST, \"say \"\"hi\"\"\\tC:\\\\x\\n\"  IDD_TEST + 1, GREETING }  // the end\n"
        "IDD_TEST DIALOGEX 1, 2, 30, 40\n"
        "STYLE WS_POPUP | WS_CAPTION\n"
        "EXSTYLE 0x8\n"
        "BEGIN\n"
        "    EDITTEXT IDC_FIELD, 1, 2, 3, 4, NOT WS_TABSTOP | NOT WS_BORDER | ES_NUMBER\n"
        "    LTEXT \"x\", IDC_STATIC, 0, 0, 5, 5\n"
        "END\n"
        "ID_FILE_OPEN ACCELERATORS\n"
        "BEGIN\n"
        "    VK_F3, ID_FILE_OPEN, VIRTKEY, SHIFT\n"
        "END\n");
    EXPECT_EQ(res.String(201), QStringLiteral("say \"hi\"\tC:\\x\n"));
    EXPECT_EQ(res.String(202), QStringLiteral("hello"));
    const DialogTemplate& dialog = res.Dialog(201);
    EXPECT_EQ(dialog.style, 0x80C00000u);  // no font, so no DS_SETFONT
    EXPECT_EQ(dialog.exStyle, 0x8u);
    ASSERT_EQ(dialog.controls.size(), 2);
    EXPECT_EQ(dialog.controls[0].id, 0x11);
    // WS_CHILD | WS_VISIBLE | ES_NUMBER: the default border and tab stop taken away.
    EXPECT_EQ(dialog.controls[0].style, 0x50002000u);
    EXPECT_EQ(dialog.controls[1].id, -1);
    EXPECT_EQ(dialog.controls[1].style, 0x50020000u);
    const Accelerator& f3 = res.Accelerators(0xE101).entries.at(0);
    EXPECT_EQ(f3.key, 0x72);
    EXPECT_EQ(f3.flags, FVIRTKEY | FSHIFT);
    EXPECT_EQ(res.Symbol(QStringLiteral("IDD_TEST")), 201);
}

TEST(ScriptParser, LookupsOfAbsentIdsAreErrors) {
    const ResourceScript res = ParseText("STRINGTABLE BEGIN 1 \"a\" END\n");
    EXPECT_THROW(res.String(2), ResourceError);
    EXPECT_THROW(res.Menu(1), ResourceError);
    EXPECT_THROW(res.Accelerators(1), ResourceError);
    EXPECT_THROW(res.Toolbar(1), ResourceError);
    EXPECT_THROW(res.Dialog(1), ResourceError);
    EXPECT_THROW(res.Version(1), ResourceError);
    EXPECT_THROW(res.BitmapFile(1), ResourceError);
    EXPECT_THROW(res.IconFile(1), ResourceError);
    EXPECT_THROW(res.Symbol(QStringLiteral("ID_NONE")), ResourceError);
}

struct BadScript {
    const char* what;
    const char* text;
    int line;
    const char* says;  // a part of the message
};

TEST(ScriptParser, RefusesFaultsNamingTheLine) {
    const BadScript kCases[] = {
        {"unknown id", "1 MENU\nBEGIN\n  POPUP \"f\"\n  BEGIN\n    MENUITEM \"o\", ID_NOPE\n  END\nEND\n", 5,
         "ID_NOPE"},
        {"id without text", "STRINGTABLE\nBEGIN\n  1 \"a\"\n  2 x\nEND\n", 4, "文字列が必要"},
        {"missing BEGIN", "1 TOOLBAR 16, 15\n  BUTTON 5\n", 2, "BEGIN"},
        {"unknown resource type", "\n1 RCDATA \"x\"\n", 2, "リソースの種類"},
        {"string left open", "STRINGTABLE\nBEGIN\n  1 \"abc\nEND\n", 3, "閉じられていません"},
        {"unknown escape", "STRINGTABLE\nBEGIN\n  1 \"a\\qb\"\nEND\n", 3, "\\q"},
        {"comment left open", "STRINGTABLE\n/* no end\n\n", 2, "/*"},
        {"other code page", "#pragma code_page(932)\n", 1, "65001"},
        {"unknown directive", "\n\n#ifdef X\n", 3, "#ifdef"},
        {"missing include", "#include \"nothere.h\"\n", 1, "nothere.h"},
        {"text after a define", "#define A 1 2\n", 1, "行の終わり"},
        {"text after a string define", "#define A \"x\" 2\n", 1, "行の終わり"},
        {"string define as a number", "#define A \"x\"\nSTRINGTABLE { A, \"b\" }\n", 2, "数値"},
        {"duplicate string", "STRINGTABLE\nBEGIN\n  1 \"a\"\n  1 \"b\"\nEND\n", 4, "二度"},
        {"duplicate menu", "1 MENU BEGIN END\n1 MENU BEGIN END\n", 2, "二度"},
        {"ASCII accelerator", "1 ACCELERATORS\nBEGIN\n  \"A\", 5\nEND\n", 3, "VIRTKEY"},
        {"lower-case virtual key", "1 ACCELERATORS\nBEGIN\n  \"a\", 5, VIRTKEY\nEND\n", 3, "大文字"},
        {"unknown accelerator option", "1 ACCELERATORS\nBEGIN\n  \"A\", 5, VIRTKEY, META\nEND\n", 3, "META"},
        {"item outside a pop-up", "1 MENU\nBEGIN\n  MENUITEM \"x\", 2\nEND\n", 3, "POPUP"},
        {"unknown menu option", "1 MENU\nBEGIN\n POPUP \"f\"\n BEGIN\n  MENUITEM \"x\", 2, CHECKED\n END\nEND\n", 5,
         "GRAYED"},
        {"control short of a size", "1 DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT 5, 1, 2, 3\nEND\n", 4, "「,」"},
        {"unknown control", "1 DIALOG 0, 0, 10, 10\nBEGIN\n  COMBOBOX 5, 1, 2, 3, 4\nEND\n", 3, "コントロール"},
        {"end of file inside a menu", "1 MENU\nBEGIN\n", 3, "ファイルの終わり"},
        {"character outside any token", "STRINGTABLE\nBEGIN\n  1 = \"a\"\nEND\n", 3, "="},
        {"number out of range", "STRINGTABLE BEGIN\n 99999999999 \"a\" END\n", 2, "99999999999"},
        {"empty toolbar button", "1 TOOLBAR 0, 15\nBEGIN\nEND\n", 1, "1 以上"},
        {"bad UTF-8", "STRINGTABLE\nBEGIN\n  1 \"\xff\"\nEND\n", 3, "UTF-8"},
        {"unknown version block", "1 VERSIONINFO\nBEGIN\n  BLOCK \"Other\"\n  BEGIN\n  END\nEND\n", 3, "Other"},
    };
    for (const BadScript& c : kCases) {
        SCOPED_TRACE(c.what);
        try {
            ParseText(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const ResourceError& e) {
            const QString message = e.Message();
            EXPECT_TRUE(message.startsWith(QStringLiteral("test.rc(%1): ").arg(c.line))) << e.what();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << e.what();
        }
    }
}

TEST(ScriptParser, RefusesExpressionsNestedTooDeeply) {
    const std::string text = "#define A " + std::string(100000, '(') + "1\n";
    try {
        ParseText(text.c_str());
        ADD_FAILURE() << "accepted";
    } catch (const ResourceError& e) {
        EXPECT_TRUE(e.Message().startsWith(u"test.rc(1): ")) << e.what();
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("入れ子"))) << e.what();
    }
    EXPECT_EQ(ParseText("#define A -(2 | 1) + ((10))\n").Symbol(QStringLiteral("A")), 7);
}

}  // namespace
}  // namespace tavrin
