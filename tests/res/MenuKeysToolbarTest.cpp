// The main frame's menu, accelerator table and toolbar as the resources hold them.
#include <gtest/gtest.h>

#include "tests/res/QtPrinters.h"

#include "res/resource.h"
#include "ui/resources/ResourceImages.h"
#include "ui/resources/ResourceScript.h"

namespace tavrin {
namespace {

// Checks the main frame's loaded resources against tables written out by hand. The menu, the
// accelerator table and the toolbar are each looked up by IDR_MAINFRAME through AppResources() and
// compared entry by entry, so order counts as much as content. ToKeySequence() is run on the
// stored accelerators and on entries it has to refuse. The last tests compare the language and the
// ids that have no string. The tests keep no state between them and can run in any order.
struct ItemRow {
    int popup;    // 0-based
    int command;  // 0 for a separator
    // UTF-8, with & before the mnemonic letter and the shortcut after a tab; empty for a
    // separator.
    const char* text;
    bool grayed;
};

TEST(Menu, HasFourPopupsWithTheirItemsInOrder) {
    const ItemRow kItems[] = {
        {0, ID_FILE_OPEN, "開く(&O)...\tCtrl+O", false},
        {0, ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S", false},
        {0, ID_FILE_SAVE_AS, "名前を付けて保存(&A)...\tCtrl+A", false},
        {0, 0, "", false},
        {0, ID_FILE_MRU_FILE1, "最新のﾌｧｲﾙ", true},
        {0, 0, "", false},
        {0, ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", false},
        {1, ID_EDIT_MOVEUP, "上げる(&U)\tCtrl+U", false},
        {1, ID_EDIT_MOVEDOWN, "下げる(&D)\tCtrl+D", false},
        {1, ID_EDIT_DELETELINES, "削除(&L)\tDel", false},
        {1, ID_EDIT_RENUMBER, "番号を振り直す(&R)\tCtrl+R", false},
        {1, 0, "", false},
        {1, ID_EDIT_UNDO, "元に戻す(&Z)\tCtrl+Z", false},
        {1, ID_EDIT_REDO, "やり直し(&Y)\tCtrl+Y", false},
        {2, ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)", false},
        {2, ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", false},
        {3, ID_APP_ABOUT, "tavrin について...(&A)", false},
    };
    const MenuResource& menu = AppResources().Menu(IDR_MAINFRAME);
    // Fatal, because the loops below index pop-ups 0 to 3 without checking again.
    ASSERT_EQ(menu.popups.size(), 4);
    const char* titles[] = {"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"};
    // Rows seen so far in each pop-up, which gives the next row its position there: the third row
    // of pop-up 0, ID_FILE_SAVE_AS, is checked at index 2. Rows of one pop-up must therefore stand
    // in menu order.
    int counts[4] = {};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(menu.popups[p].title, QString::fromUtf8(titles[p]));
    for (const ItemRow& row : kItems) {
        const int index = counts[row.popup]++;
        SCOPED_TRACE(testing::Message() << "pop-up " << row.popup + 1 << " item " << index + 1);
        // Stops the test before items[index] would read past the end of a pop-up that is too
        // short.
        ASSERT_LT(index, menu.popups[row.popup].items.size());
        const MenuItem& item = menu.popups[row.popup].items[index];
        EXPECT_EQ(item.separator, row.command == 0);
        EXPECT_EQ(item.command, row.command);
        EXPECT_EQ(item.text, QString::fromUtf8(row.text));
        EXPECT_EQ(item.grayed, row.grayed);
    }
    // The loop above proves only that the expected items exist; the final counts, 7, 7, 2 and 1,
    // catch extra ones at the end.
    for (int p = 0; p < 4; ++p) EXPECT_EQ(menu.popups[p].items.size(), counts[p]) << "pop-up " << p + 1;
}

TEST(Accelerators, EntriesInOrderWithTheirStoredFlags) {
    struct Row {
        int key;
        // Includes the end-of-table bit 0x80, so only the last row has it: 0x8F there, against
        // 0x0B for a plain Ctrl key.
        quint16 storedFlags;
        int command;
        QKeySequence sequence;
    };
    const Row kEntries[] = {
        {0x44, 0x0B, ID_EDIT_MOVEDOWN, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {0x4F, 0x0B, ID_FILE_OPEN, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {0x52, 0x0B, ID_EDIT_RENUMBER, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {0x53, 0x0B, ID_FILE_SAVE, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {0x55, 0x0B, ID_EDIT_MOVEUP, QKeySequence(Qt::CTRL | Qt::Key_U)},
        {0x08, 0x13, ID_EDIT_UNDO, QKeySequence(Qt::ALT | Qt::Key_Backspace)},
        {0x2E, 0x03, ID_EDIT_DELETELINES, QKeySequence(Qt::Key_Delete)},
        {0x5A, 0x0B, ID_EDIT_UNDO, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {0x59, 0x0B, ID_EDIT_REDO, QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {0x5A, 0x8F, ID_EDIT_REDO, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
    };
    const AcceleratorTable& table = AppResources().Accelerators(IDR_MAINFRAME);
    // Keeps kEntries[i] within bounds in the loop.
    ASSERT_EQ(table.entries.size(), std::size(kEntries));
    for (qsizetype i = 0; i < table.entries.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i + 1);
        const Accelerator& entry = table.entries[i];
        EXPECT_EQ(entry.key, kEntries[i].key);
        EXPECT_EQ(entry.command, kEntries[i].command);
        EXPECT_EQ(table.StoredFlags(i), kEntries[i].storedFlags);
        // The entry itself leaves the end mark out: for the last row, 0x8F becomes 0x0F.
        EXPECT_EQ(entry.flags, kEntries[i].storedFlags & ~FENDOFTABLE);
        EXPECT_EQ(ToKeySequence(entry), kEntries[i].sequence);
    }
}

TEST(Accelerators, KeysWithoutAQtNameAreRefused) {
    EXPECT_THROW(ToKeySequence({0x91, FVIRTKEY, ID_FILE_OPEN}), ResourceError);  // Scroll Lock
    EXPECT_THROW(ToKeySequence({0x41, FCONTROL, ID_FILE_OPEN}), ResourceError);  // not a virtual key
    // A shifted function key does convert, so the refusals above are not a blanket rule.
    EXPECT_EQ(ToKeySequence({0x72, FVIRTKEY | FSHIFT, ID_FILE_OPEN}), QKeySequence(Qt::SHIFT | Qt::Key_F3));
}

TEST(Toolbar, NineItemsOfSixteenByFifteenButtons) {
    const ToolbarResource& toolbar = AppResources().Toolbar(IDR_MAINFRAME);
    EXPECT_EQ(toolbar.buttonWidth, 16);
    EXPECT_EQ(toolbar.buttonHeight, 15);
    // 0 is a separator, so the nine items hold the seven buttons that ButtonCount() must report.
    const QList<int> expected = {ID_FILE_OPEN,        ID_FILE_SAVE,     0, ID_EDIT_MOVEUP, ID_EDIT_MOVEDOWN,
                                 ID_EDIT_DELETELINES, ID_EDIT_RENUMBER, 0, ID_APP_EXIT};
    EXPECT_EQ(toolbar.items, expected);
    EXPECT_EQ(toolbar.ButtonCount(), 7);
    EXPECT_EQ(AppResources().BitmapFile(IDR_MAINFRAME), u"toolbar.bmp");
    EXPECT_EQ(AppResources().IconFile(IDR_MAINFRAME), u"tavrin.ico");
}

// 0x0411 is the Windows language id of Japanese (Japan).
TEST(Resources, AreJapanese) { EXPECT_EQ(AppResources().Language(), 0x0411); }

// The ids that carry no string; the string table test covers the others.
TEST(Resources, IdsWithoutAStringHaveTheirValues) {
    const struct {
        int headerId;
        int value;
        const char* name;
    } kIds[] = {
        {VS_VERSION_INFO, 1, "VS_VERSION_INFO"}, {IDD_ABOUTBOX, 100, "IDD_ABOUTBOX"},
        {IDD_NUMBER, 102, "IDD_NUMBER"},         {IDC_NUMBER, 1000, "IDC_NUMBER"},
        {IDC_STATIC, -1, "IDC_STATIC"},          {IDOK, 1, "IDOK"},
        {IDCANCEL, 2, "IDCANCEL"},               {ID_FILE_NEW, 57600, "ID_FILE_NEW"},
    };
    for (const auto& id : kIds) {
        SCOPED_TRACE(id.name);
        // The first check is on the number compiled in from resource.h, the second on the one the
        // loader finds by name at run time; the two must agree.
        EXPECT_EQ(id.headerId, id.value);
        EXPECT_EQ(AppResources().Symbol(QString::fromLatin1(id.name)), id.value);
    }
}

}  // namespace
}  // namespace tavrin
