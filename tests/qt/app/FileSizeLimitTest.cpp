// A save past the process's file-size limit: the write fails, the user is told, and
// the file on disk and the document stay as they were. Without the editor ignoring
// SIGXFSZ, the signal would end this test's process.
#include "tests/qt/app/EditorFixture.h"

#include <sys/resource.h>

#include <csignal>

namespace tavrin::test {
namespace {

// Lowers the soft file-size limit for its lifetime.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved_), 0);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

using FileSizeLimitTest = EditorTest;

TEST_F(FileSizeLimitTest, SavePastTheLimitIsReportedAndKeepsFileAndDocument) {
    QByteArray original;
    for (int i = 0; i < 1000; ++i) original += "line " + QByteArray::number(i) + "\r\n";
    const QString path = WriteFile(QStringLiteral("big.txt"), original);
    std::signal(SIGXFSZ, SIG_DFL);  // as a fresh process has it: the editor must change it
    ASSERT_TRUE(Start({path}));
    SelectLines(0, 0);
    Key(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(Doc().IsModified());
    const QStringList edited = Lines();

    QString error;
    Answer(QMessageBox::Ok, &error);
    {
        const FileSizeLimit limit(original.size() / 2);
        Key(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("ファイルが大きすぎます"))) << error.toStdString();
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(Lines(), edited);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Frame()->isVisible());
}

}  // namespace
}  // namespace tavrin::test
