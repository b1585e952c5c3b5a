#include <QLabel>

#include "tests/qt/dialogs/DialogTestSupport.h"
#include "qt/dialogs/AboutDlg.h"

namespace tavrin::test {
namespace {

using AboutDlgTest = OwnedDialogTest;

TEST_F(AboutDlgTest, ShowsThreeCentredLinesAndOk) {
    WhenModal<QDialog>([&](QDialog* about) {
        QDialog& dialog = *about;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("tavrin について..."));
        EXPECT_EQ(dialog.parentWidget(), &owner_);
        QLabel* text = ItemOf<QLabel>(dialog, IDC_STATIC);
        ASSERT_NE(text, nullptr);
        const QStringList lines = text->text().split(u'\n');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], QStringLiteral("Tavrin ver.1.00"));
        EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
        QPushButton* ok = ItemOf<QPushButton>(dialog, IDOK);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
        EXPECT_TRUE(ok->isDefault());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(CAboutDlg().DoModal(), IDOK);
}

TEST_F(AboutDlgTest, ClosesWithEnterEscAndTheCloseBox) {
    const struct {
        const char* name;
        std::function<void(QDialog*)> close;
        int result;
    } cases[] = {
        {"Enter", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); }, IDOK},
        {"Esc", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, IDCANCEL},
        {"close box", [](QDialog* d) { d->close(); }, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WhenModal<QDialog>(c.close);
        EXPECT_EQ(CAboutDlg().DoModal(), c.result);
    }
}

}  // namespace
}  // namespace tavrin::test
