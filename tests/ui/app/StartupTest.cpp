// Starting the editor on a path that cannot be opened: the error, then the end,
// without the main window ever showing.
#include "tests/ui/app/EditorFixture.h"

#include <QDir>
#include <QProcess>
#include <QScreen>

namespace tavrin::test {
namespace {

// Notes whether a main frame was ever shown.
class ShowWatcher : public QObject {
public:
    bool frameShown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<CMainFrame*>(watched) != nullptr) frameShown = true;
        return false;
    }
};

using StartupTest = EditorTest;

TEST_F(StartupTest, PathThatCannotBeOpenedIsReportedAndNoWindowShows) {
    const QString folder = PathIn(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    struct Case {
        QString path;
        QString reason;
    } const cases[] = {
        {PathIn(QStringLiteral("missing.txt")), QStringLiteral("見つかりません")},
        {folder, QStringLiteral("フォルダです")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ShowWatcher watcher;
        qApp->installEventFilter(&watcher);
        QString error;
        QPoint offCentre;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            error = box->text();
            offCentre = box->frameGeometry().center() - box->screen()->availableGeometry().center();
            box->accept();
        });
        EXPECT_FALSE(Start({c.path}));
        // With no main window yet, the box stands in the middle of the screen.
        EXPECT_LE(offCentre.manhattanLength(), 4) << offCentre.x() << "," << offCentre.y();
        qApp->removeEventFilter(&watcher);
        EXPECT_FALSE(watcher.frameShown);
        EXPECT_TRUE(error.contains(c.path)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("終了します"))) << error.toStdString();
        EXPECT_FALSE(AppSettings().contains(QStringLiteral("Recent File List/File1")));
    }
}

TEST(StartupProcessTest, CommandLineItCannotCarryOutEndsWithNonZeroStatus) {
    QProcess tavrin;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tavrin.setProcessEnvironment(environment);
    tavrin.start(QStringLiteral(TAVRIN_PROGRAM), {QStringLiteral("one.txt"), QStringLiteral("two.txt")});
    ASSERT_TRUE(tavrin.waitForFinished(10000));
    EXPECT_EQ(tavrin.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(tavrin.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(tavrin.readAllStandardError()).contains(QStringLiteral("tavrin [ファイル]")));
}

}  // namespace
}  // namespace tavrin::test
