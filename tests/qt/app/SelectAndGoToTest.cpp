// Select matching lines, Go to line and Renumber with a step as a user meets them, by
// keys in the real dialogs: the editor's result saved is the batch tool's to the byte;
// Go to line leaves one line to delete; neither selecting command is a step of undo.
#include "tests/qt/app/EditorFixture.h"

#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QStatusBar>

namespace tavrin::test {
namespace {

// Lines starting with b and others, numbers of several widths, one without digits.
const QByteArray kMixed = "a 1\r\nb 2\r\nbx 03\r\nc 4\r\nb no digit\r\nb 0099\r\nab 7\r\nb9\r\n";

class SelectAndGoToTest : public EditorTest {
protected:
    // The next modal dialog gets keys: text typed into whatever has the focus, a key
    // name pressed there; steps run in order.
    struct Keys {
        QString text;
        int key = 0;
    };
    static void AnswerByKeys(std::vector<Keys> keys) {
        WhenModal<QDialog>([keys = std::move(keys)](QDialog* dialog) {
            for (const Keys& k : keys) {
                QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : dialog;
                // keyClicks takes ASCII only; other characters go as key events with text.
                for (const QChar c : k.text)
                    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
                if (k.key != 0) QTest::keyClick(target, static_cast<Qt::Key>(k.key));
            }
        });
    }
    // The batch tool's output for the file at path with arguments.
    static QByteArray CliOutput(const QString& path, const QStringList& arguments) {
        QProcess cli;
        cli.start(QStringLiteral(TAVRIN_CLI), QStringList(arguments) << path);
        EXPECT_TRUE(cli.waitForFinished(10000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        return cli.readAllStandardOutput();
    }
    bool Offered(int command) const { return Frame()->Command(command)->isEnabled(); }
};

TEST_F(SelectAndGoToTest, SelectMatchingThenRenumberWithAStepSavesTheBatchToolsBytes) {
    const struct {
        const char* name;
        QString pattern;
        std::vector<Keys> number;  // the Number dialog, by keys
        QStringList cli;
    } cases[] = {
        {"start and step", QStringLiteral("^b"),
         {{QStringLiteral("100"), Qt::Key_Tab}, {QStringLiteral("10"), Qt::Key_Return}},
         {"--match=^b", "--step=10", "--renumber=100"}},
        {"the digits' width kept", QStringLiteral("[0-9]$"),
         {{QStringLiteral("7"), Qt::Key_Tab}, {QStringLiteral("5"), Qt::Key_Tab}, {QString(), Qt::Key_Space},
          {QString(), Qt::Key_Return}},
         {"--match=[0-9]$", "--step=5", "--keep-width", "--renumber=7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteFile(QStringLiteral("mixed.txt"), kMixed);
        ASSERT_TRUE(Start({path}));
        AnswerByKeys({{c.pattern, Qt::Key_Return}});
        Key(Qt::Key_F, Qt::ControlModifier);
        AnswerByKeys(c.number);
        Key(Qt::Key_R, Qt::ControlModifier);
        Key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_FALSE(Doc().IsModified());
        EXPECT_NE(ReadFile(path), kMixed);
        EXPECT_EQ(ReadFile(path), CliOutput(WriteFile(QStringLiteral("original.txt"), kMixed), c.cli));
    }
}

TEST_F(SelectAndGoToTest, SelectMatchingSelectsFocusesAndCountsWithoutAnUndoStep) {
    const QString path = WriteFile(QStringLiteral("mixed.txt"), kMixed);
    ASSERT_TRUE(Start({path}));
    SelectRows({3});
    AnswerByKeys({{QStringLiteral("^b"), Qt::Key_Return}});
    Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(SelectedLines(), (QList<int>{1, 2, 4, 5, 7}));
    EXPECT_EQ(View()->FocusRow(), 1);
    QStringList panes;
    for (const QLabel* label : Frame()->StatusBar()->findChildren<QLabel*>()) panes << label->text();
    EXPECT_TRUE(panes.contains(QStringLiteral("5 / 8 行"))) << panes.join(u'|').toStdString();
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Offered(ID_EDIT_UNDO));

    // The pattern is offered again; "add them" keeps the lines selected before.
    SelectRows({0});
    WhenModal<QDialog>([](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        EXPECT_EQ(edit->text(), QStringLiteral("^b"));
        EXPECT_EQ(edit->selectedText(), QStringLiteral("^b"));
        QTest::keyClicks(edit, "^c");
        // Tab reaches the choice, "select only these lines"; Down goes on to "add them".
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Down);
        auto* add = qobject_cast<QRadioButton*>(dialog->focusWidget());
        ASSERT_NE(add, nullptr);
        EXPECT_TRUE(add->isChecked());
        EXPECT_EQ(add->text(), QStringLiteral("選択に加える(&A)"));
        QTest::keyClick(add, Qt::Key_Return);
    });
    Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(SelectedLines(), (QList<int>{0, 3}));
    EXPECT_EQ(View()->FocusRow(), 3);
}

TEST_F(SelectAndGoToTest, APatternTheEngineRefusesIsNamedAndTheDialogStaysOpen) {
    const QString path = WriteFile(QStringLiteral("mixed.txt"), kMixed);
    ASSERT_TRUE(Start({path}));
    SelectRows({3});
    WhenModal<QDialog>([](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        QTest::keyClicks(edit, "(a)\\1");
        QString message;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(message.startsWith(QStringLiteral("パターン「(a)\\1」は使えません"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("back-references"))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("選択は元のままです。"))) << message.toStdString();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), QStringLiteral("(a)\\1"));
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(SelectedLines(), (QList<int>{3}));
}

TEST_F(SelectAndGoToTest, APatternInTheDocumentsCodePageFindsItsLines) {
    // 第 in code page 932 is 0x91 0xE6; the second line only has the byte 0x91.
    const QString path = WriteFile(QStringLiteral("cp932.txt"), "\x91\xe6 1\r\nx\x91\x40 2\r\n\x91\xe6\x88\xea 3\r\n");
    ASSERT_TRUE(Start({path}));
    AnswerByKeys({{QStringLiteral("^第"), Qt::Key_Return}});
    Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(SelectedLines(), (QList<int>{0, 2}));
}

TEST_F(SelectAndGoToTest, GoToLineSelectsThatLineAloneForDeleteAndNamesTheRange) {
    QByteArray many;
    for (int i = 1; i <= 200; ++i) many += "line " + QByteArray::number(i) + "\r\n";
    const QString path = WriteFile(QStringLiteral("many.txt"), many);
    ASSERT_TRUE(Start({path}));
    SelectRows({0, 1});
    AnswerByKeys({{QStringLiteral("3"), Qt::Key_Return}});
    Key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(SelectedLines(), (QList<int>{2}));
    EXPECT_EQ(View()->FocusRow(), 2);
    EXPECT_FALSE(Offered(ID_EDIT_UNDO));
    Key(Qt::Key_Delete);
    EXPECT_EQ(Lines().size(), 199);
    EXPECT_EQ(Lines().mid(0, 3), (QStringList{"line 1", "line 2", "line 4"}));

    // A line far down is shown near the middle of the view.
    AnswerByKeys({{QStringLiteral("150"), Qt::Key_Return}});
    Key(Qt::Key_G, Qt::ControlModifier);
    const int rows = View()->viewport()->height() / View()->RowHeight();
    EXPECT_NEAR(View()->TopRow() + rows / 2, 149, 1);

    // Outside 1 to the line count: refused, naming the range, the dialog left open.
    WhenModal<QDialog>([](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        EXPECT_EQ(edit->text(), QStringLiteral("150"));
        for (const char* text : {"0", "200", "x"}) {
            QTest::keyClicks(edit, text);
            QString message;
            WhenModal<QMessageBox>([&](QMessageBox* box) {
                message = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            });
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(message, QStringLiteral("「%1」は行番号として使えません。1 から 199 までの整数を半角数字で入れて下さい。"
                                              "選択は元のままです。")
                                   .arg(QString::fromLatin1(text)));
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(edit->selectedText(), QString::fromLatin1(text));
        }
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    Key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(SelectedLines(), (QList<int>{149}));
}

TEST_F(SelectAndGoToTest, RenumberWithAStepUndoesAndRedoesAsOneStep) {
    const QString path = WriteFile(QStringLiteral("mixed.txt"), kMixed);
    ASSERT_TRUE(Start({path}));
    const QStringList before = Lines();
    AnswerByKeys({{QStringLiteral("^b"), Qt::Key_Return}});
    Key(Qt::Key_F, Qt::ControlModifier);
    AnswerByKeys({{QStringLiteral("1"), Qt::Key_Tab}, {QStringLiteral("1000"), Qt::Key_Return}});
    Key(Qt::Key_R, Qt::ControlModifier);
    const QStringList after = Lines();
    EXPECT_EQ(after, (QStringList{"a 1", "b 1", "bx 1001", "c 4", "b no digit", "b 2001", "ab 7", "b3001"}));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines(), before);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Offered(ID_EDIT_UNDO)) << "selecting made no step of its own";
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Lines(), after);
}

}  // namespace
}  // namespace tavrin::test
