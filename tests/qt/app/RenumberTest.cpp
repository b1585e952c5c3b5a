// Renumber as a user meets it: Ctrl+R asks for the start number in the Number dialog,
// which offers the number accepted last, and numbers the selected lines; Cancel changes
// nothing; with nothing selected the dialog still asks.
#include "tests/qt/app/EditorFixture.h"

#include <QDialog>
#include <QLineEdit>

namespace tavrin::test {
namespace {

using RenumberTest = EditorTest;

// The next Number dialog: expects it to offer a number, types over it, presses a key.
void AnswerNumberDialog(const char* offered, const char* typed, Qt::Key key) {
    WhenModal<QDialog>([=](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString::fromLatin1(offered));
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, key);
    });
}

TEST_F(RenumberTest, AsksForTheStartNumberAndRenumbersTheSelection) {
    const QString path = WriteFile(QStringLiteral("numbers.txt"), "A-0010 text\r\nskip 99\r\n12 abc 34\r\nno digit\r\nx-5\r\n");
    ASSERT_TRUE(Start({path}));
    SelectRows({0, 2, 3, 4});
    AnswerNumberDialog("0", "5", Qt::Key_Return);
    Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (QStringList{"A-5 text", "skip 99", "12 abc 6", "no digit", "x-7"}));
    EXPECT_EQ(View()->RowText(4), QStringLiteral("x-7"));
    EXPECT_EQ(SelectedLines(), (QList<int>{0, 2, 3, 4}));
    EXPECT_EQ(View()->FocusRow(), 4);
    EXPECT_TRUE(Doc().IsModified());

    // Cancel changes nothing, and the next run offers 5 again.
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Doc().IsModified());
    AnswerNumberDialog("5", "100", Qt::Key_Escape);
    Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Lines().front(), QStringLiteral("A-5 text"));
    EXPECT_FALSE(Doc().IsModified());
    AnswerNumberDialog("5", "7", Qt::Key_Return);
    Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Lines().front(), QStringLiteral("A-7 text"));
}

TEST_F(RenumberTest, CommandsWithoutSelectionChangeNothingButRenumberStillAsks) {
    for (const QByteArray& bytes : {QByteArray(""), QByteArray("A\r\nB\r\nC\r\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        const QString path = WriteFile(QStringLiteral("letters.txt"), bytes);
        ASSERT_TRUE(Start({path}));
        const QStringList lines = Lines();
        Key(Qt::Key_U, Qt::ControlModifier);
        Key(Qt::Key_D, Qt::ControlModifier);
        Key(Qt::Key_Delete);
        bool asked = false;
        WhenModal<QDialog>([&](QDialog* dialog) {
            asked = true;
            dialog->accept();
        });
        Key(Qt::Key_R, Qt::ControlModifier);
        EXPECT_TRUE(asked);
        EXPECT_EQ(Lines(), lines);
        EXPECT_FALSE(Doc().IsModified());
    }
}

}  // namespace
}  // namespace tavrin::test
