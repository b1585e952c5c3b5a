// The editor's own messages are the resource script's strings: the file dialogs, the
// save-changes question and the file errors, with the program filling in the blanks.
#include "tests/qt/app/EditorFixture.h"

#include <QAction>
#include <QMessageBox>

#include <cerrno>

#include "editor/FileErrorText.h"
#include "qt/app/UserPrompts.h"

namespace tavrin::test {
namespace {

QString Text(int id) { return AppResources().String(id); }

class MessageTextTest : public EditorTest {};

TEST_F(MessageTextTest, FileDialogsAndTheSaveQuestionComeFromTheScript) {
    const QString first = WriteFile(QStringLiteral("first.txt"), "a 1\r\nb 2\r\n");
    const QString other = WriteFile(QStringLiteral("other.txt"), "other\r\n");
    ASSERT_TRUE(Start({first}));
    SelectLines(0, 0);
    Key(Qt::Key_D, Qt::ControlModifier);

    QString openTitle, question;
    QStringList openFilters;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        openTitle = dialog->windowTitle();
        openFilters = dialog->nameFilters();
        PasteAndEnter(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), other);
    });
    Answer(QMessageBox::Cancel, &question);
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(openTitle, Text(IDS_OPEN_TITLE));
    EXPECT_EQ(openFilters, QStringList{Text(IDS_ALL_FILES_FILTER)});
    EXPECT_EQ(question, Text(IDS_ASK_SAVE_CHANGES).arg(QStringLiteral("first.txt")));

    QString saveTitle;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        saveTitle = dialog->windowTitle();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Frame()->Command(ID_FILE_SAVE_AS)->trigger();
    EXPECT_EQ(saveTitle, Text(IDS_SAVE_AS_TITLE));
}

TEST(FileErrorText, EveryPartOfTheMessageIsAStringOfTheScript) {
    struct Case {
        const char* name;
        FileError error;
        int whatFailed;
        int reason;  // IDS_REASON_SYSTEM: the code and the system's text fill it in
        int kept;
        bool fileExisted = true;
    } const cases[] = {
        {"missing", {FileOperation::Open, "/a/b.txt", FileErrorReason::System, ENOENT}, IDS_OPEN_FAILED,
         IDS_REASON_NOT_FOUND, IDS_KEPT_FILE},
        {"not permitted", {FileOperation::Write, "/a/b.txt", FileErrorReason::System, EPERM}, IDS_WRITE_FAILED,
         IDS_REASON_ACCESS, IDS_KEPT_FILE},
        {"disk full, file changed", {FileOperation::Write, "/x", FileErrorReason::System, ENOSPC, true},
         IDS_WRITE_FAILED, IDS_REASON_DISK_FULL, IDS_KEPT_FILE_CHANGED},
        {"read error", {FileOperation::Read, "r.txt", FileErrorReason::System, EIO}, IDS_READ_FAILED, IDS_REASON_IO,
         IDS_KEPT_FILE},
        {"busy program file", {FileOperation::Replace, "t", FileErrorReason::System, ETXTBSY},
         IDS_REPLACE_FAILED, IDS_REASON_BUSY, IDS_KEPT_FILE},
        {"a device", {FileOperation::Open, "/dev/null", FileErrorReason::NotRegularFile, 0}, IDS_OPEN_FAILED,
         IDS_REASON_NOT_REGULAR, IDS_KEPT_FILE},
        {"too large", {FileOperation::Read, "big", FileErrorReason::TooLarge, 0}, IDS_READ_FAILED,
         IDS_REASON_TOO_LARGE, IDS_KEPT_FILE},
        {"no words of ours", {FileOperation::Replace, "t", FileErrorReason::System, EXDEV}, IDS_REPLACE_FAILED,
         IDS_REASON_SYSTEM, IDS_KEPT_FILE},
        {"a new file refused", {FileOperation::Write, "/ro/new.txt", FileErrorReason::System, EROFS},
         IDS_WRITE_FAILED, IDS_REASON_READ_ONLY_FS, IDS_SAVE_NOTHING_WRITTEN, false},
        {"cancelled", {FileOperation::Write, "c.txt", FileErrorReason::Cancelled, 0}, IDS_WRITE_FAILED,
         IDS_CANCELLED, IDS_KEPT_FILE},
    };
    const UserPrompts strings(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString reason = QString::fromStdString(FileErrorReasonText(c.error, strings));
        if (c.reason == IDS_REASON_SYSTEM) {
            EXPECT_TRUE(reason.startsWith(Text(IDS_REASON_SYSTEM).section(QLatin1Char('%'), 0, 0)))
                << reason.toStdString();
            EXPECT_TRUE(reason.contains(QString::number(c.error.error))) << reason.toStdString();
        } else {
            EXPECT_EQ(reason, Text(c.reason));
        }
        const QString path = QString::fromStdString(c.error.path);
        EXPECT_EQ(QString::fromStdString(SaveFailedMessage(c.error, strings, c.fileExisted)), Text(c.whatFailed).arg(path) + u'\n' + Text(IDS_REASON).arg(reason) +
                                                  u'\n' + Text(c.kept));
    }
}

TEST(FileErrorText, NamesTheFolderAndTheKeptCopyWhereTheScriptAsks) {
    const UserPrompts strings(nullptr);
    const auto saveFailed = [&](const FileError& error) {
        return QString::fromStdString(SaveFailedMessage(error, strings));
    };
    const QString path = QStringLiteral("/d/a.txt");
    const auto message = [&](const QString& whatFailed, int reason, const QString& kept) {
        return whatFailed + u'\n' + Text(IDS_REASON).arg(Text(reason)) + u'\n' + kept;
    };
    FileError temporary{FileOperation::CreateTemporary, "/d/a.txt", FileErrorReason::System, EACCES};
    temporary.folder = "/d";
    EXPECT_EQ(saveFailed(temporary), message(Text(IDS_TEMPORARY_NOT_MADE).arg(path, QStringLiteral("/d")),
                                                    IDS_REASON_ACCESS, Text(IDS_KEPT_FILE)));

    FileError cut{FileOperation::Write, "/d/a.txt", FileErrorReason::System, EIO, true};
    cut.keptCopy = "/d/.a.txt.tavrin-old";
    EXPECT_EQ(saveFailed(cut), message(Text(IDS_WRITE_FAILED).arg(path), IDS_REASON_IO,
                                              Text(IDS_OLD_CONTENT_KEPT).arg(QStringLiteral("/d/.a.txt.tavrin-old"))));

    const FileError notKept{FileOperation::Replace, "/d/a.txt", FileErrorReason::NotKept, 0};
    EXPECT_EQ(saveFailed(notKept),
              message(Text(IDS_REPLACE_FAILED).arg(path), IDS_NOT_KEPT, Text(IDS_KEPT_FILE)));
}

}  // namespace
}  // namespace tavrin::test
