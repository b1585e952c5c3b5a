// Starting the editor on a path that cannot be opened: the error, then the end,
// without the main window ever showing.
#include "tests/qt/app/EditorFixture.h"

#include <QDir>
#include <QProcess>
#include <QScreen>

#include "version.h"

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

TEST(StartupProcessTest, HelpAndVersionNeedNoDisplayAndUnknownOptionsAreNamed) {
    struct Case {
        QStringList arguments;
        int exitCode;
        QString out, err;
    } const cases[] = {
        {{"--help"}, 0, "使い方: tavrin [ファイル]", ""},
        {{"--version"}, 0, "tavrin " TAVRIN_VERSION "\n", ""},
        {{"file.txt", "--help"}, 0, "--version", ""},
        {{"--bogus"}, 1, "", "「--bogus」"},
        {{"-x"}, 1, "", "「-x」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QProcess tavrin;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Help and version with no platform at all: the answer must come before one is
        // needed. Other options are told from Qt's own once its platform has taken those.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           c.exitCode == 0 ? QStringLiteral("none-such") : QStringLiteral("offscreen"));
        tavrin.setProcessEnvironment(environment);
        tavrin.start(QStringLiteral(TAVRIN_PROGRAM), c.arguments);
        ASSERT_TRUE(tavrin.waitForFinished(10000));
        const QString out = QString::fromUtf8(tavrin.readAllStandardOutput());
        const QString err = QString::fromUtf8(tavrin.readAllStandardError());
        if (c.exitCode == 0) {
            EXPECT_EQ(tavrin.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(tavrin.exitCode(), 0);
            EXPECT_TRUE(out.contains(c.out)) << out.toStdString();
            EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        } else {
            EXPECT_NE(tavrin.exitCode(), 0);
            EXPECT_TRUE(out.isEmpty()) << out.toStdString();
        }
        if (!c.err.isEmpty()) {
            EXPECT_TRUE(err.contains(c.err)) << err.toStdString();
        }
    }
}

TEST_F(StartupTest, DoubleDashEndsTheOptionsSoAFileNamedLikeOneOpens) {
    const QString path = PathIn(QStringLiteral("-x"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("dash 1\r\n");
    file.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    const bool started = Start({QStringLiteral("--"), QStringLiteral("-x")});
    QDir::setCurrent(before);
    ASSERT_TRUE(started);
    EXPECT_EQ(Lines(), QStringList{"dash 1"});
    EXPECT_EQ(ShownCaption(), QStringLiteral("-x - Tavrin"));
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
