#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>

#include "tests/qt/dialogs/DialogTestSupport.h"
#include "qt/dialogs/DialogUnits.h"
#include "qt/dialogs/NumberDlg.h"

namespace tavrin::test {
namespace {

class NumberDlgTest : public OwnedDialogTest {
protected:
    // Runs the dialog once; actions see it open, with its edit field and buttons.
    int Run(std::function<void(QDialog&, QLineEdit&)> actions) {
        WhenModal<QDialog>([actions = std::move(actions)](QDialog* dialog) {
            QLineEdit* edit = ItemOf<QLineEdit>(*dialog, IDC_NUMBER);
            ASSERT_NE(edit, nullptr);
            actions(*dialog, *edit);
        });
        return dlg_.DoModal();
    }

    // What the field offers when the dialog opens: its text, all of it selected, with the focus.
    QString Offered() {
        QString offered;
        EXPECT_EQ(Run([&](QDialog& dialog, QLineEdit& edit) {
                      offered = edit.text();
                      EXPECT_EQ(dialog.focusWidget(), &edit);
                      EXPECT_EQ(edit.selectedText(), edit.text());
                      dialog.reject();
                  }),
                  IDCANCEL);
        return offered;
    }

    static void Type(QLineEdit& edit, const QString& text) {
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        // keyClicks takes ASCII only; other characters go as key events with text.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        ASSERT_EQ(edit.text(), text);
    }

    static void Click(QDialog& dialog, int id) {
        QPushButton* button = ItemOf<QPushButton>(dialog, id);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    CNumberDlg dlg_;
};

TEST_F(NumberDlgTest, IsBuiltFromItsTemplateAndCentredOverItsOwner) {
    Run([&](QDialog& dialog, QLineEdit& edit) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("番号を入れて下さい"));
        EXPECT_TRUE(dialog.isModal());
        EXPECT_EQ(dialog.parentWidget(), &owner_);
        EXPECT_EQ(dialog.font().family(), QStringLiteral("IPAPGothic"));
        EXPECT_EQ(dialog.font().pointSize(), 9);

        QPushButton* ok = ItemOf<QPushButton>(dialog, IDOK);
        QPushButton* cancel = ItemOf<QPushButton>(dialog, IDCANCEL);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(cancel->text(), QStringLiteral("ｷｬﾝｾﾙ"));
        EXPECT_FALSE(cancel->isDefault());

        // Sizes in dialog units of the dialog's font.
        const DialogUnits units(dialog.font());
        EXPECT_GE(units.ToPixelsX(4), 4) << "a quarter of the average character width is a unit";
        // As wide as the template, or as the caption needs where that is more.
        EXPECT_EQ(dialog.height(), units.ToPixelsY(73));
        EXPECT_GE(dialog.width(), units.ToPixelsX(150));
        EXPECT_GT(dialog.width(), QFontMetrics(QApplication::font()).horizontalAdvance(dialog.windowTitle()));
        EXPECT_EQ(edit.geometry(), units.ToPixels(56, 3, 90, 14));
        EXPECT_EQ(ok->geometry(), units.ToPixels(40, 55, 50, 14));
        EXPECT_EQ(cancel->geometry(), units.ToPixels(96, 55, 50, 14));

        // Tab goes start, step, the check box, OK, Cancel; the labels' mnemonics lead
        // to the fields after them.
        QLineEdit* step = ItemOf<QLineEdit>(dialog, IDC_NUMBER_STEP);
        QCheckBox* keepWidth = ItemOf<QCheckBox>(dialog, IDC_KEEP_WIDTH);
        ASSERT_NE(step, nullptr);
        ASSERT_NE(keepWidth, nullptr);
        EXPECT_EQ(step->text(), QStringLiteral("1"));
        EXPECT_FALSE(keepWidth->isChecked());
        QWidget* order[] = {&edit, step, keepWidth, ok, cancel, &edit};
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            EXPECT_EQ(dialog.focusWidget(), order[i]) << i;
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        }
        int buddies = 0;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            buddies += label->buddy() != nullptr;
            if (label->text().contains(QStringLiteral("(&I)"))) EXPECT_EQ(label->buddy(), step);
        }
        EXPECT_EQ(buddies, 2);

        const QPoint offset = dialog.frameGeometry().center() - owner_.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
        dialog.reject();
    });
}

TEST_F(NumberDlgTest, OffersTheNumberAcceptedLast) {
    EXPECT_EQ(dlg_.Options().start, 0u);
    EXPECT_EQ(Offered(), QStringLiteral("0"));

    EXPECT_EQ(Run([](QDialog& dialog, QLineEdit& edit) {
                  QTest::keyClicks(&edit, "10");  // replaces the selected text
                  EXPECT_EQ(edit.text(), QStringLiteral("10"));
                  Click(dialog, IDOK);
              }),
              IDOK);
    EXPECT_EQ(dlg_.Options().start, 10u);
    EXPECT_EQ(Offered(), QStringLiteral("10"));

    EXPECT_EQ(Run([](QDialog& dialog, QLineEdit& edit) {
                  Type(edit, QStringLiteral("25"));
                  Click(dialog, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(dlg_.Options().start, 10u);
    EXPECT_EQ(Offered(), QStringLiteral("10"));
}

TEST_F(NumberDlgTest, OffersTheStepAndTheWidthAcceptedLast) {
    EXPECT_EQ(Run([](QDialog& dialog, QLineEdit&) {
                  QTest::keyClick(&dialog, Qt::Key_Tab);
                  QTest::keyClicks(dialog.focusWidget(), "10");  // the step's text is selected
                  QTest::keyClick(&dialog, Qt::Key_Tab);
                  QTest::keyClick(dialog.focusWidget(), Qt::Key_Space);
                  QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
              }),
              IDOK);
    EXPECT_EQ(dlg_.Options().step, 10u);
    EXPECT_TRUE(dlg_.Options().keepWidth);
    // Cancel keeps them; the next run offers them again.
    EXPECT_EQ(Run([](QDialog& dialog, QLineEdit&) {
                  auto* step = ItemOf<QLineEdit>(dialog, IDC_NUMBER_STEP);
                  auto* keepWidth = ItemOf<QCheckBox>(dialog, IDC_KEEP_WIDTH);
                  EXPECT_EQ(step->text(), QStringLiteral("10"));
                  EXPECT_TRUE(keepWidth->isChecked());
                  keepWidth->click();
                  Type(*step, QStringLiteral("3"));
                  QTest::keyClick(step, Qt::Key_Escape);
              }),
              IDCANCEL);
    EXPECT_EQ(dlg_.Options().step, 10u);
    EXPECT_TRUE(dlg_.Options().keepWidth);
}

TEST_F(NumberDlgTest, RefusesAStepOfZeroAndKeepsEveryValue) {
    EXPECT_EQ(Run([](QDialog& dialog, QLineEdit& edit) {
                  auto* step = ItemOf<QLineEdit>(dialog, IDC_NUMBER_STEP);
                  Type(edit, QStringLiteral("8"));
                  Type(*step, QStringLiteral("0"));
                  QString message;
                  WhenModal<QMessageBox>([&](QMessageBox* box) {
                      message = box->text();
                      QTest::keyClick(box, Qt::Key_Return);
                  });
                  Click(dialog, IDOK);
                  EXPECT_TRUE(message.contains(QStringLiteral("「0」は増分として使えません"))) << message.toStdString();
                  EXPECT_TRUE(message.contains(QStringLiteral("増分は 1 のまま"))) << message.toStdString();
                  EXPECT_TRUE(dialog.isVisible());
                  EXPECT_EQ(dialog.focusWidget(), step);
                  EXPECT_EQ(step->selectedText(), QStringLiteral("0"));
                  Click(dialog, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(dlg_.Options().start, 0u) << "a start number is taken only with a valid step";
    EXPECT_EQ(dlg_.Options().step, 1u);
}

TEST_F(NumberDlgTest, EnterActsAsOkAndEscAndTheCloseBoxAsCancel) {
    EXPECT_EQ(Run([](QDialog&, QLineEdit& edit) {
                  Type(edit, QStringLiteral("4294967295"));
                  QTest::keyClick(&edit, Qt::Key_Return);
              }),
              IDOK);
    EXPECT_EQ(dlg_.Options().start, 4294967295u);
    EXPECT_EQ(Offered(), QStringLiteral("4294967295"));

    EXPECT_EQ(Run([](QDialog&, QLineEdit& edit) {
                  Type(edit, QStringLiteral("3"));
                  QTest::keyClick(&edit, Qt::Key_Escape);
              }),
              IDCANCEL);
    EXPECT_EQ(Run([](QDialog& dialog, QLineEdit& edit) {
                  Type(edit, QStringLiteral("3"));
                  dialog.close();
              }),
              IDCANCEL);
    EXPECT_EQ(dlg_.Options().start, 4294967295u);
}

TEST_F(NumberDlgTest, RefusesTextThatIsNoNumberAndStaysOpen) {
    EXPECT_EQ(Run([](QDialog& dialog, QLineEdit& edit) {
                  Type(edit, QStringLiteral("7"));
                  Click(dialog, IDOK);
              }),
              IDOK);
    const QString refused[] = {QString(), QStringLiteral("  "), QStringLiteral("abc"), QStringLiteral("-1"),
                               QStringLiteral("4294967296"), QStringLiteral("１２")};
    EXPECT_EQ(Run([&](QDialog& dialog, QLineEdit& edit) {
                  for (const QString& text : refused) {
                      SCOPED_TRACE(text.toStdString());
                      Type(edit, text);
                      QString message;
                      WhenModal<QMessageBox>([&](QMessageBox* box) {
                          message = box->text();
                          QTest::keyClick(box, Qt::Key_Return);
                      });
                      Click(dialog, IDOK);
                      EXPECT_TRUE(message.contains(QStringLiteral("4294967295"))) << message.toStdString();
                      EXPECT_TRUE(message.contains(QStringLiteral("7"))) << message.toStdString();
                      // An empty field is asked for a number; anything else is named as refused.
                      if (text.trimmed().isEmpty())
                          EXPECT_TRUE(message.startsWith(QStringLiteral("番号を入れて下さい。"))) << message.toStdString();
                      else
                          EXPECT_TRUE(message.contains(u'「' + text + u'」')) << message.toStdString();
                      EXPECT_TRUE(dialog.isVisible());
                      EXPECT_EQ(dialog.focusWidget(), &edit);
                      EXPECT_EQ(edit.text(), text);
                      EXPECT_EQ(edit.selectedText(), text);
                  }
                  Click(dialog, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(dlg_.Options().start, 7u);
}

// A modal dialog that could be minimized would leave its owner blocked with nothing in
// sight: the window asks for no minimize or maximize button.
TEST_F(NumberDlgTest, AsksForNoMinimizeOrMaximizeButton) {
    Run([](QDialog& dialog, QLineEdit&) {
        EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        dialog.reject();
    });
}

}  // namespace
}  // namespace tavrin::test
