// The recent files in the File menu: placeholder, order, limit, a second start, and
// opening from the list.
#include "tests/qt/app/EditorFixture.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

namespace tavrin::test {
namespace {

class RecentFilesTest : public EditorTest {
protected:
    QMenu* FileMenu() const { return Frame()->menuBar()->actions().constFirst()->menu(); }

    // What the File menu shows between its first and second separators.
    QList<QAction*> ItemsBetweenSeparators() const {
        QList<QAction*> items;
        int separators = 0;
        for (QAction* action : FileMenu()->actions()) {
            if (action->isSeparator()) {
                ++separators;
            } else if (separators == 1 && action->isVisible()) {
                items << action;
            }
        }
        return items;
    }
    QStringList RecentItemTexts() const {
        QStringList texts;
        for (QAction* item : ItemsBetweenSeparators()) texts << item->text();
        return texts;
    }
    static QString ItemText(int number, const QString& path) {
        return QStringLiteral("&%1 %2").arg(number).arg(path);
    }
    void OpenWithDialog(const QString& path) const {
        ChooseFile(path);
        Key(Qt::Key_O, Qt::ControlModifier);
    }
};

TEST_F(RecentFilesTest, EmptyListShowsTheGrayedPlaceholder) {
    ASSERT_TRUE(Start());
    const QList<QAction*> items = ItemsBetweenSeparators();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text(), QStringLiteral("最新のﾌｧｲﾙ"));
    EXPECT_FALSE(items[0]->isEnabled());
}

TEST_F(RecentFilesTest, TenFilesOpenedKeepTheNineMostRecentAcrossARestart) {
    QStringList paths;
    for (int n = 1; n <= 10; ++n)
        paths << WriteFile(QStringLiteral("file%1.txt").arg(n), QByteArray("line ") + QByteArray::number(n));
    ASSERT_TRUE(Start({paths[0]}));
    for (int n = 1; n < 10; ++n) OpenWithDialog(paths[n]);
    EXPECT_EQ(Lines(), QStringList{"line 10"});

    QStringList expected;
    for (int n = 10; n >= 2; --n) expected << ItemText(11 - n, paths[n - 1]);
    EXPECT_EQ(RecentItemTexts(), expected);
    for (QAction* item : ItemsBetweenSeparators()) {
        EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(item->statusTip(), QStringLiteral("指定のﾌｧｲﾙを開く"));
    }

    Restart();
    EXPECT_EQ(RecentItemTexts(), expected);
    EXPECT_EQ(AppSettings().value(QStringLiteral("Recent File List/File1")).toString(), paths[9]);
    EXPECT_EQ(AppSettings().value(QStringLiteral("Recent File List/File9")).toString(), paths[1]);
}

TEST_F(RecentFilesTest, ChoosingAnItemOpensItAndPutsItFirst) {
    const QString a = WriteFile(QStringLiteral("a.txt"), "a\r\n");
    const QString b = WriteFile(QStringLiteral("b.txt"), "b\r\n");
    ASSERT_TRUE(Start({a}));
    OpenWithDialog(b);
    ASSERT_EQ(RecentItemTexts(), (QStringList{ItemText(1, b), ItemText(2, a)}));
    ItemsBetweenSeparators()[1]->trigger();
    EXPECT_EQ(Lines(), QStringList{"a"});
    EXPECT_EQ(ShownCaption(), QStringLiteral("a.txt - Tavrin"));
    EXPECT_EQ(RecentItemTexts(), (QStringList{ItemText(1, a), ItemText(2, b)}));
}

TEST_F(RecentFilesTest, AnItemThatNoLongerOpensIsReportedAndTakenOff) {
    const QString a = WriteFile(QStringLiteral("a.txt"), "a\r\n");
    const QString gone = WriteFile(QStringLiteral("gone.txt"), "gone\r\n");
    const QString b = WriteFile(QStringLiteral("b.txt"), "b\r\n");
    ASSERT_TRUE(Start({a}));
    OpenWithDialog(gone);
    OpenWithDialog(b);
    ASSERT_TRUE(QFile::remove(gone));

    QString error;
    Answer(QMessageBox::Ok, &error);
    ItemsBetweenSeparators()[1]->trigger();
    EXPECT_TRUE(error.contains(gone)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("見つかりません"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("一覧から外しました"))) << error.toStdString();
    EXPECT_EQ(Lines(), QStringList{"b"});
    EXPECT_EQ(ShownCaption(), QStringLiteral("b.txt - Tavrin"));
    EXPECT_EQ(RecentItemTexts(), (QStringList{ItemText(1, b), ItemText(2, a)}));

    // The list still works.
    ItemsBetweenSeparators()[1]->trigger();
    EXPECT_EQ(Lines(), QStringList{"a"});
}

TEST_F(RecentFilesTest, AmpersandsInAPathAreShownNotTakenAsMnemonics) {
    const QString path = WriteFile(QStringLiteral("R&D.txt"), "x\r\n");
    ASSERT_TRUE(Start({path}));
    QString shown = path;
    EXPECT_EQ(RecentItemTexts(), QStringList{ItemText(1, shown.replace("&", "&&"))});
}

TEST_F(RecentFilesTest, ALongPathIsShortenedInTheMiddleAndStillOpens) {
    QString folder = PathIn(QStringLiteral("a-rather-long-folder-name"));
    for (int depth = 0; depth < 8; ++depth) folder += QStringLiteral("/another-rather-long-folder-name");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/日本語の名前.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("long\r\n");
    }
    const QString other = WriteFile(QStringLiteral("other.txt"), "other\r\n");
    ASSERT_TRUE(Start({path}));
    OpenWithDialog(other);

    const QString shown = RecentItemTexts().value(1);
    EXPECT_LT(shown.size(), path.size()) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(ItemText(2, path.left(10)))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/日本語の名前.txt"))) << shown.toStdString();
    ItemsBetweenSeparators()[1]->trigger();
    EXPECT_EQ(Lines(), QStringList{"long"});
}

}  // namespace
}  // namespace tavrin::test
