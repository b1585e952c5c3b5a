// The question whether to save changes, on Open, on Exit and on closing the window:
// Yes saves first, No gives the changes up, Cancel keeps everything as it was.
#include "tests/qt/app/EditorFixture.h"

#include <QAction>
#include <QDir>
#include <QToolBar>

namespace tavrin::test {
namespace {

const QByteArray kFirst = "a 1\r\nb 2\r\n";
const QByteArray kMovedDown = "b 2\r\na 1\r\n";
const QByteArray kOther = "other\r\n";

class SaveQuestionTest : public EditorTest {
protected:
    // Starts on first.txt and moves its first line down: a modified document.
    void StartModified() {
        first_ = WriteFile(QStringLiteral("first.txt"), kFirst);
        other_ = WriteFile(QStringLiteral("other.txt"), kOther);
        ASSERT_TRUE(Start({first_}));
        SelectLines(0, 0);
        Key(Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(Doc().IsModified());
    }
    void ClickToolbarButton(int command) const {
        QTest::mouseClick(ToolBar()->widgetForAction(Frame()->Command(command)), Qt::LeftButton);
    }

    QString first_, other_;
};

TEST_F(SaveQuestionTest, OnOpenYesSavesNoDiscardsCancelKeeps) {
    struct Case {
        QMessageBox::StandardButton answer;
        QByteArray firstOnDisk;
        QStringList linesAfter;
        bool modifiedAfter;
        QString captionAfter;
    } const cases[] = {
        {QMessageBox::Yes, kMovedDown, {"other"}, false, "other.txt - Tavrin"},
        {QMessageBox::No, kFirst, {"other"}, false, "other.txt - Tavrin"},
        {QMessageBox::Cancel, kFirst, {"b 2", "a 1"}, true, "first.txt* - Tavrin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        StartModified();
        QString question;
        QStringList seen;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            seen << "file dialog";
            PasteAndEnter(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), other_);
        });
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            seen << "question";
            question = box->text();
            box->button(c.answer)->click();
        });
        Key(Qt::Key_O, Qt::ControlModifier);
        // The file is chosen first, then the question comes.
        EXPECT_EQ(seen, (QStringList{"file dialog", "question"}));
        EXPECT_TRUE(question.contains(QStringLiteral("first.txt"))) << question.toStdString();
        EXPECT_EQ(ReadFile(first_), c.firstOnDisk);
        EXPECT_EQ(Lines(), c.linesAfter);
        EXPECT_EQ(Doc().IsModified(), c.modifiedAfter);
        EXPECT_EQ(ShownCaption(), c.captionAfter);
        EXPECT_TRUE(SelectedLines().isEmpty() || c.answer == QMessageBox::Cancel);
    }
}

TEST_F(SaveQuestionTest, CancellingTheFileDialogAsksNothing) {
    StartModified();
    CancelFileDialog();
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (QStringList{"b 2", "a 1"}));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(SaveQuestionTest, OnExitAndOnClosingTheWindow) {
    struct Case {
        const char* how;
        QMessageBox::StandardButton answer;
        bool stillOpen;
        QByteArray firstOnDisk;
    } const cases[] = {
        {"exit button", QMessageBox::Yes, false, kMovedDown},
        {"exit button", QMessageBox::No, false, kFirst},
        {"exit button", QMessageBox::Cancel, true, kFirst},
        {"close window", QMessageBox::Yes, false, kMovedDown},
        {"close window", QMessageBox::No, false, kFirst},
        {"close window", QMessageBox::Cancel, true, kFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " answered " + std::to_string(c.answer));
        StartModified();
        Answer(c.answer);
        if (std::string(c.how) == "exit button")
            ClickToolbarButton(ID_APP_EXIT);
        else
            Frame()->close();
        EXPECT_EQ(Frame()->isVisible(), c.stillOpen);
        EXPECT_EQ(ReadFile(first_), c.firstOnDisk);
        if (c.stillOpen) {
            EXPECT_TRUE(Doc().IsModified());
            EXPECT_EQ(Lines(), (QStringList{"b 2", "a 1"}));
        }
    }
}

TEST_F(SaveQuestionTest, UnmodifiedDocumentClosesWithoutAQuestion) {
    first_ = WriteFile(QStringLiteral("first.txt"), kFirst);
    ASSERT_TRUE(Start({first_}));
    ExpectNoModal();
    Frame()->close();
    EXPECT_FALSE(Frame()->isVisible());
}

TEST_F(SaveQuestionTest, ClosingAfterADeleteAsksAndNoKeepsTheFile) {
    first_ = WriteFile(QStringLiteral("first.txt"), kFirst);
    ASSERT_TRUE(Start({first_}));
    SelectLines(1, 1);
    Key(Qt::Key_Delete);
    ASSERT_EQ(Lines(), QStringList{"a 1"});
    EXPECT_EQ(ShownCaption(), QStringLiteral("first.txt* - Tavrin"));
    QString question;
    Answer(QMessageBox::Cancel, &question);
    Frame()->close();
    EXPECT_TRUE(question.contains(QStringLiteral("first.txt"))) << question.toStdString();
    EXPECT_TRUE(Frame()->isVisible());
    Answer(QMessageBox::Yes);
    Frame()->close();
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_EQ(ReadFile(first_), "a 1\r\n");
}

TEST_F(SaveQuestionTest, FailedSaveOnYesKeepsTheDocumentAndTheWindow) {
    StartModified();
    // The file's place is taken by a folder: the save is refused.
    ASSERT_TRUE(QFile::remove(first_));
    ASSERT_TRUE(QDir().mkdir(first_));
    QString error;
    Answer(QMessageBox::Yes);
    WhenModal<QMessageBox>([&error](QMessageBox* box) {
        error = box->text();
        box->accept();
    });
    Frame()->close();
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Lines(), (QStringList{"b 2", "a 1"}));
    EXPECT_TRUE(error.contains(first_)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("編集中の内容もそのまま残っています"))) << error.toStdString();
    // The answer leaves the program running: a later No closes it.
    Answer(QMessageBox::No);
    Frame()->close();
    EXPECT_FALSE(Frame()->isVisible());
}

TEST_F(SaveQuestionTest, SaveAsWritesUnderTheTypedNameWithoutAnExtension) {
    StartModified();
    const QString saved = PathIn(QStringLiteral("copy"));
    ChooseFile(saved);
    Frame()->Command(ID_FILE_SAVE_AS)->trigger();
    EXPECT_EQ(ReadFile(saved), kMovedDown);
    EXPECT_FALSE(QFile::exists(saved + QStringLiteral(".txt")));
    EXPECT_EQ(ReadFile(first_), kFirst);
    EXPECT_EQ(ShownCaption(), QStringLiteral("copy - Tavrin"));
    EXPECT_FALSE(Doc().IsModified());
    // Save now goes to the new name.
    SelectLines(0, 0);
    Key(Qt::Key_D, Qt::ControlModifier);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(saved), kFirst);
    EXPECT_EQ(ReadFile(first_), kFirst);
}

TEST_F(SaveQuestionTest, FailedSaveAsToANewNameSaysNothingWasWritten) {
    StartModified();
    const QString nowhere = PathIn(QStringLiteral("missing/new.txt"));
    QString error;
    ChooseFile(nowhere);
    Answer(QMessageBox::Ok, &error);
    Frame()->Command(ID_FILE_SAVE_AS)->trigger();
    EXPECT_TRUE(error.contains(nowhere)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("何も書き込まれていません"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("元のまま"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(ShownCaption(), QStringLiteral("first.txt* - Tavrin"));
}

TEST_F(SaveQuestionTest, SavingAnUntitledDocumentAsksForANameFirst) {
    ASSERT_TRUE(Start());
    CancelFileDialog();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ShownCaption(), QStringLiteral("無題 - Tavrin"));

    const QString saved = PathIn(QStringLiteral("new.txt"));
    ChooseFile(saved);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(ReadFile(saved), QByteArray());
    EXPECT_EQ(ShownCaption(), QStringLiteral("new.txt - Tavrin"));
}

}  // namespace
}  // namespace tavrin::test
