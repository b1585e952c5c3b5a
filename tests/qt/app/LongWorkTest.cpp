// Opening and saving a long file: a progress dialog whose Cancel leaves the document,
// and the file on disk, as they were. The work is slowed down at every report of its
// progress, so that there is time to cancel. The dialog is cancelled through its
// window, as the window system hands a user's input to Qt: a click on the button, Esc,
// and the window closed.
#include "tests/qt/app/EditorFixture.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>

#include <chrono>
#include <thread>

#include "qt/app/LongWork.h"

namespace tavrin::test {
namespace {

class LongWorkTest : public EditorTest {
protected:
    void TearDown() override {
        SetLongWorkPaceForTesting(500, 0);
        EditorTest::TearDown();
    }

    // 16 MB of numbered lines: sixteen reports of progress.
    static QByteArray LongFile() {
        QByteArray bytes;
        for (int i = 0; bytes.size() < (16 << 20); ++i) bytes += "line " + QByteArray::number(i) + QByteArray(90, '.') + "\r\n";
        return bytes;
    }
    enum class Way { Click, Escape, Close };
    static constexpr Way kWays[] = {Way::Click, Way::Escape, Way::Close};
    static const char* Name(Way way) {
        switch (way) {
        case Way::Click: return "a click on the button";
        case Way::Escape: return "Esc";
        case Way::Close: return "the window closed";
        }
        return "";
    }

    // Cancels the next progress dialog as soon as it shows, noting its text, after a
    // Delete and a close sent to the main window, which must change nothing.
    void CancelProgress(Way way, QString* label) {
        WhenModal<QProgressDialog>([this, way, label](QProgressDialog* dialog) {
            *label = dialog->labelText();
            QTest::keyClick(Frame()->windowHandle(), Qt::Key_Delete);
            Frame()->windowHandle()->close();
            QWindow* window = dialog->windowHandle();
            ASSERT_NE(window, nullptr);
            switch (way) {
            case Way::Click: {
                const auto* button = dialog->findChild<QPushButton*>();
                QTest::mouseClick(window, Qt::LeftButton, {}, button->mapTo(dialog, button->rect().center()));
                break;
            }
            case Way::Escape: QTest::keyClick(window, Qt::Key_Escape); break;
            case Way::Close: window->close(); break;
            }
        });
    }
};

TEST_F(LongWorkTest, CancelOfAnOpenKeepsTheDocumentAsItWas) {
    const QString small = WriteFile(QStringLiteral("small.txt"), "a 1\r\nb 2\r\n");
    const QString big = WriteFile(QStringLiteral("big.txt"), LongFile());
    ASSERT_TRUE(Start({small}));
    SelectLines(1, 1);
    Key(Qt::Key_U, Qt::ControlModifier);
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Doc().IsModified());

    SetLongWorkPaceForTesting(0, 30);
    for (const Way way : kWays) {
        SCOPED_TRACE(Name(way));
        QString label;
        ChooseFile(big);
        CancelProgress(way, &label);
        ExpectNoModal();  // no error for a cancel
        Key(Qt::Key_O, Qt::ControlModifier);
        ModalDriver::Instance().Clear();
        EXPECT_TRUE(label.contains(QStringLiteral("big.txt"))) << label.toStdString();
        EXPECT_EQ(Lines(), (QStringList{"b 2", "a 1"}));
        EXPECT_EQ(SelectedLines(), QList<int>{0});
        EXPECT_EQ(ShownCaption(), QStringLiteral("small.txt - Tavrin"));
        EXPECT_TRUE(Frame()->Command(ID_EDIT_UNDO)->isEnabled());
        EXPECT_EQ(AppSettings().value(QStringLiteral("Recent File List/File1")).toString(), small);
    }
}

TEST_F(LongWorkTest, CancelOfASaveLeavesTheFileAsItWasAndTheDocumentModified) {
    const QByteArray content = LongFile();
    const QString big = WriteFile(QStringLiteral("big.txt"), content);
    ASSERT_TRUE(Start({big}));
    SelectLines(0, 0);
    Key(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(Doc().IsModified());
    const int lines = Doc().GetListCtrl().GetItemCount();

    SetLongWorkPaceForTesting(0, 30);
    for (const Way way : kWays) {
        SCOPED_TRACE(Name(way));
        QString label;
        CancelProgress(way, &label);
        ExpectNoModal();
        Key(Qt::Key_S, Qt::ControlModifier);
        ModalDriver::Instance().Clear();
        EXPECT_TRUE(label.contains(QStringLiteral("big.txt"))) << label.toStdString();
        EXPECT_TRUE(ReadFile(big) == content);
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(Doc().GetListCtrl().GetItemCount(), lines);
        EXPECT_EQ(ShownCaption(), QStringLiteral("big.txt* - Tavrin"));
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big.txt"});
    }

    // Not cancelled, the same save goes through.
    ModalDriver::Instance().Clear();
    SetLongWorkPaceForTesting(500, 0);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(ReadFile(big).startsWith("line 1."));
}

// Whenever the dialog paints its bytes done, its bar has painted the same share of them:
// the percentage does not lag the byte text however slowly the work goes on.
TEST_F(LongWorkTest, TheBarShowsTheShareOfTheBytesTheTextShows) {
    SetLongWorkPaceForTesting(0, 0);
    struct Painted : QObject {
        QString bar;        // the percentage the bar painted last
        QStringList wrong;  // byte texts painted beside another percentage
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() != QEvent::Paint) return false;
            if (auto* progress = qobject_cast<QProgressBar*>(watched)) bar = progress->text();
            if (const auto* label = qobject_cast<QLabel*>(watched)) {
                // "N bytes / 1,000 bytes", the bytes in the locale's word.
                static const QRegularExpression bytesDone(QStringLiteral("(\\d+) \\S+ / 1,000 \\S+$"));
                const QRegularExpressionMatch bytes = bytesDone.match(label->text());
                if (bytes.hasMatch() && bar != QString::number(bytes.captured(1).toInt() / 10) + u'%')
                    wrong << bytes.captured(0) + QStringLiteral(" beside ") + bar;
            }
            return false;
        }
    } painted;
    WhenModal<QProgressDialog>([&](QProgressDialog* dialog) {
        for (QWidget* part : dialog->findChildren<QWidget*>()) part->installEventFilter(&painted);
    });
    // A byte every 15 ms: a share of a percent between two updates of the dialog.
    RunLongWork(nullptr, QStringLiteral("work"), [](const ProgressCallback& progress) {
        for (std::uint64_t done = 480; done <= 580 && progress(done, 1000); ++done)
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
    });
    EXPECT_FALSE(painted.bar.isEmpty());
    EXPECT_TRUE(painted.wrong.isEmpty()) << painted.wrong.join(u'\n').toStdString();
}

}  // namespace
}  // namespace tavrin::test
