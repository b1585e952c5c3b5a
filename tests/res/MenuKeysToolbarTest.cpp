// The main frame's menu, accelerator table and toolbar, checked against each other: the
// key a menu item names runs its command, mnemonics do not collide, every key and every
// button runs a command of the menu, and the toolbar's buttons match its bitmap.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QSet>

#include "tests/res/QtPrinters.h"

#include "res/resource.h"
#include "qt/resources/ResourceImages.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {
namespace {

QSet<int> MenuCommands() {
    QSet<int> commands;
    for (const MenuPopup& popup : AppResources().Menu(IDR_MAINFRAME).popups)
        for (const MenuItem& item : popup.items)
            if (!item.separator) commands.insert(item.command);
    return commands;
}

// The letter after a single & ("&&" is an ampersand), upper-cased; none when there is no &.
QList<QChar> Mnemonics(const QString& text) {
    QList<QChar> found;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') found.append(text[i + 1].toUpper());
        ++i;
    }
    return found;
}

TEST(Menu, EachItemNamesTheKeyThatRunsIt) {
    const AcceleratorTable& keys = AppResources().Accelerators(IDR_MAINFRAME);
    int named = 0;
    for (const MenuPopup& popup : AppResources().Menu(IDR_MAINFRAME).popups) {
        for (const MenuItem& item : popup.items) {
            const qsizetype tab = item.text.indexOf(u'\t');
            if (tab < 0) continue;
            SCOPED_TRACE(item.text.toStdString());
            ++named;
            const QKeySequence shown = QKeySequence::fromString(item.text.mid(tab + 1), QKeySequence::PortableText);
            ASSERT_FALSE(shown.isEmpty());
            bool runs = false, taken = false;
            for (const Accelerator& key : keys.entries) {
                taken |= ToKeySequence(key) == shown;
                runs |= key.command == item.command && ToKeySequence(key) == shown;
            }
            // Save As shows Ctrl+A, which is no key of the program: the menu is its only way.
            if (item.command == ID_FILE_SAVE_AS)
                EXPECT_FALSE(taken) << "Ctrl+A runs a command";
            else
                EXPECT_TRUE(runs) << "no accelerator of this key runs the item's command";
        }
    }
    EXPECT_GT(named, 0);
}

TEST(Menu, MnemonicsAreOnePerItemAndUniqueWithinEachPopup) {
    const MenuResource& menu = AppResources().Menu(IDR_MAINFRAME);
    QSet<QChar> titles;
    for (const MenuPopup& popup : menu.popups) {
        SCOPED_TRACE(popup.title.toStdString());
        const QList<QChar> title = Mnemonics(popup.title);
        ASSERT_EQ(title.size(), 1);
        EXPECT_FALSE(titles.contains(title[0]));
        titles.insert(title[0]);
        QSet<QChar> items;
        for (const MenuItem& item : popup.items) {
            if (item.separator || item.grayed) continue;  // a grayed item is a placeholder: none to press
            SCOPED_TRACE(item.text.toStdString());
            const QList<QChar> mnemonic = Mnemonics(item.text);
            ASSERT_EQ(mnemonic.size(), 1);
            EXPECT_FALSE(items.contains(mnemonic[0]));
            items.insert(mnemonic[0]);
        }
    }
}

TEST(Accelerators, EachKeyIsOnceAndRunsACommandOfTheMenu) {
    const AcceleratorTable& table = AppResources().Accelerators(IDR_MAINFRAME);
    const QSet<int> commands = MenuCommands();
    QMap<QString, int> seen;
    ASSERT_FALSE(table.entries.isEmpty());
    for (const Accelerator& entry : table.entries) {
        const QString key = ToKeySequence(entry).toString(QKeySequence::PortableText);
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(commands.contains(entry.command)) << entry.command;
        EXPECT_FALSE(seen.contains(key)) << "also runs " << seen.value(key);
        seen.insert(key, entry.command);
    }
}

// The stored table is the system's format: only the last entry carries the end mark.
TEST(Accelerators, StoredTableMarksOnlyItsLastEntry) {
    const AcceleratorTable& table = AppResources().Accelerators(IDR_MAINFRAME);
    for (qsizetype i = 0; i < table.entries.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i + 1);
        EXPECT_EQ(table.entries[i].flags & FENDOFTABLE, 0);
        EXPECT_EQ(table.StoredFlags(i), table.entries[i].flags | (i + 1 == table.entries.size() ? FENDOFTABLE : 0));
    }
}

TEST(Accelerators, KeysTurnIntoQtKeySequences) {
    const struct {
        int key;
        quint16 flags;
        QKeySequence sequence;
    } kCases[] = {
        {0x44, FVIRTKEY | FCONTROL | FNOINVERT, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {0x5A, FVIRTKEY | FCONTROL | FSHIFT, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {0x08, FVIRTKEY | FALT, QKeySequence(Qt::ALT | Qt::Key_Backspace)},
        {0x2E, FVIRTKEY | FNOINVERT, QKeySequence(Qt::Key_Delete)},
        {0x72, FVIRTKEY | FSHIFT, QKeySequence(Qt::SHIFT | Qt::Key_F3)},
    };
    for (const auto& c : kCases) EXPECT_EQ(ToKeySequence({c.key, c.flags, ID_FILE_OPEN}), c.sequence) << c.key;
}

TEST(Accelerators, KeysWithoutAQtNameAreRefused) {
    EXPECT_THROW(ToKeySequence({0x91, FVIRTKEY, ID_FILE_OPEN}), ResourceError);  // Scroll Lock
    EXPECT_THROW(ToKeySequence({0x41, FCONTROL, ID_FILE_OPEN}), ResourceError);  // not a virtual key
}

TEST(Toolbar, ButtonsRunMenuCommandsAndTakeTheBitmapsImagesOneEach) {
    const ToolbarResource& toolbar = AppResources().Toolbar(IDR_MAINFRAME);
    const QSet<int> commands = MenuCommands();
    int buttons = 0;
    for (const int item : toolbar.items) {
        if (item == 0) continue;  // a separator
        ++buttons;
        EXPECT_TRUE(commands.contains(item)) << item;
    }
    EXPECT_EQ(toolbar.ButtonCount(), buttons);
    EXPECT_EQ(LoadBitmap(IDR_MAINFRAME).size(), QSize(buttons * toolbar.buttonWidth, toolbar.buttonHeight));
    for (const QString& file : {AppResources().BitmapFile(IDR_MAINFRAME), AppResources().IconFile(IDR_MAINFRAME)})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/res/") + file)) << file.toStdString();
}

// The system picks the resources by this language id: Japanese.
TEST(Resources, AreJapanese) { EXPECT_EQ(AppResources().Language(), 0x0411); }

}  // namespace
}  // namespace tavrin
