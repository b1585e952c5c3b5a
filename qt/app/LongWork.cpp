#include "qt/app/LongWork.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "res/resource.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {

namespace {

int g_dialogDelayMs = 500;
int g_pausePerReportMs = 0;

// Keeps user input from every window but the progress dialog while the work runs.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(QWidget* allowed) : allowed_(allowed) { qApp->installEventFilter(this); }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Close: return !Allowed(watched);
        default: return false;
        }
    }

    // Qt hands a user's input to the dialog's window first, then to its widgets; a
    // shortcut goes to its QShortcut or QAction, which belongs to the dialog (its Esc)
    // or to another window.
    bool Allowed(QObject* target) const {
        if (auto* widget = qobject_cast<QWidget*>(target)) return widget == allowed_ || allowed_->isAncestorOf(widget);
        if (auto* window = qobject_cast<QWindow*>(target)) return window == allowed_->windowHandle();
        return target->parent() != nullptr && Allowed(target->parent());
    }

private:
    QWidget* allowed_;
};

}  // namespace

void SetLongWorkPaceForTesting(int dialogDelayMs, int pausePerReportMs) {
    g_dialogDelayMs = dialogDelayMs;
    g_pausePerReportMs = pausePerReportMs;
}

void RunLongWork(QWidget* window, const QString& label, const std::function<void(const ProgressCallback&)>& work) {
    std::atomic<std::uint64_t> done{0}, total{0};
    std::atomic<bool> cancelled{false};
    const int pause = g_pausePerReportMs;
    const ProgressCallback progress = [&](std::uint64_t bytesDone, std::uint64_t bytesInAll) {
        done = bytesDone;
        total = bytesInAll;
        if (pause > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        return !cancelled.load();
    };

    QProgressDialog dialog(window);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(AppResources().String(AFX_IDS_APP_TITLE));
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(INT_MAX);  // shown by the timer below, not by its own guess
    // In percent: the bar repaints as soon as the percentage it shows changes, not only
    // once the value has moved a whole percent from the value it last painted.
    dialog.setRange(0, 100);
    dialog.setLabelText(label);
    dialog.reset();
    QObject::connect(&dialog, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });
    const InputBlocker blocker(&dialog);

    const std::unique_ptr<QThread> thread(QThread::create([&] { work(progress); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer show;
    show.setSingleShot(true);
    QObject::connect(&show, &QTimer::timeout, &dialog, [&dialog] { dialog.show(); });
    QTimer update;
    QObject::connect(&update, &QTimer::timeout, &dialog, [&] {
        const std::uint64_t bytesDone = done, bytesInAll = total;
        const QLocale locale;
        QString bytes = locale.formattedDataSize(static_cast<qint64>(bytesDone));
        if (bytesInAll > 0) {
            dialog.setValue(static_cast<int>(std::min<std::uint64_t>(bytesDone, bytesInAll) * 100 / bytesInAll));
            bytes = AppResources().String(IDS_PROGRESS_BYTES).arg(bytes, locale.formattedDataSize(static_cast<qint64>(bytesInAll)));
        }
        dialog.setLabelText(label + QLatin1Char('\n') + bytes);
    });

    QApplication::setOverrideCursor(Qt::WaitCursor);
    thread->start();
    show.start(g_dialogDelayMs);
    update.start(100);
    loop.exec();
    thread->wait();
    QApplication::restoreOverrideCursor();
}

}  // namespace tavrin
