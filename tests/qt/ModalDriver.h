#pragma once
// Drives modal dialogs the way a user would: the steps for each dialog are queued
// before the command that opens it, and run, in order, once the dialog they expect is
// the active modal window. A dialog that does not appear, or that the steps leave
// open, fails the test; one left open is closed, so that a broken test cannot hang.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <utility>

namespace tavrin::test {

// Closes a modal window as its Esc key would, so that the code waiting on it goes on.
inline void Dismiss(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

class ModalDriver {
public:
    static ModalDriver& Instance() {
        static ModalDriver driver;
        return driver;
    }

    void Expect(const QMetaObject* type, std::function<void(QWidget*)> steps) {
        if (steps_.empty()) waiting_.start();
        steps_.push_back({type, std::move(steps)});
        timer_->start();
    }
    // Forgets what a test left queued, so that it cannot act in the next one.
    void Clear() {
        steps_.clear();
        timer_->stop();
    }

private:
    struct Step {
        const QMetaObject* type;
        std::function<void(QWidget*)> run;
    };

    ModalDriver() : timer_(new QTimer(qApp)) {
        timer_->setInterval(5);
        QObject::connect(timer_, &QTimer::timeout, [this] { Poll(); });
    }

    void Poll() {
        if (steps_.empty()) {
            timer_->stop();
            return;
        }
        QWidget* dialog = QApplication::activeModalWidget();
        // A dialog whose steps are running (and may let events through before they close
        // it) is not the next one, but a dialog they open is.
        const bool expected = dialog != nullptr && dialog != running_ && dialog->isVisible() &&
                              dialog->metaObject()->inherits(steps_.front().type);
        if (!expected && waiting_.elapsed() < 5000) return;
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        waiting_.start();
        if (!expected) {
            ADD_FAILURE() << "no modal " << step.type->className() << " appeared";
            // Another window in its place would wait for an answer that never comes.
            if (dialog != nullptr && dialog->isVisible()) Dismiss(dialog);
            return;
        }
        // Run outside this timer's slot: a dialog the steps open must find the driver
        // polling again.
        QPointer<QWidget> target(dialog);
        QTimer::singleShot(0, dialog, [this, target, run = step.run] {
            const QPointer<QWidget> outer = std::exchange(running_, target);
            run(target);
            running_ = outer;
            // Steps that leave the dialog open would hang the test: close it, and fail.
            QTimer::singleShot(3000, target, [target] {
                if (target == nullptr || !target->isVisible()) return;
                ADD_FAILURE() << "the " << target->metaObject()->className() << " stayed open";
                // Windows the steps opened over it go first.
                for (int i = 0; i < 10 && QApplication::activeModalWidget() != nullptr &&
                                QApplication::activeModalWidget() != target;
                     ++i)
                    Dismiss(QApplication::activeModalWidget());
                Dismiss(target);
            });
        });
    }

    QTimer* timer_;
    QPointer<QWidget> running_;  // the dialog whose steps run now
    QElapsedTimer waiting_;
    std::deque<Step> steps_;
};

// Runs steps on the next modal window of type T, after the steps queued before.
template <class T>
void WhenModal(std::function<void(T*)> steps) {
    ModalDriver::Instance().Expect(&T::staticMetaObject,
                                   [steps](QWidget* dialog) { steps(static_cast<T*>(dialog)); });
}

// Fails the test if a modal window opens before the test ends (or the steps queued
// after this are reached), and closes it.
inline void ExpectNoModal() {
    WhenModal<QWidget>([](QWidget* dialog) {
        ADD_FAILURE() << "a dialog opened: " << dialog->metaObject()->className() << " "
                      << dialog->windowTitle().toStdString();
        Dismiss(dialog);
    });
}

// Types ASCII text into a line edit and presses Enter.
inline void TypeAndEnter(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Puts text into a line edit as pasted, then presses Enter: no completer pops up to
// take the Enter.
inline void PasteAndEnter(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Answers a message box with one of its buttons, after noting its text.
inline void Answer(QMessageBox::StandardButton button, QString* textSeen = nullptr) {
    WhenModal<QMessageBox>([button, textSeen](QMessageBox* box) {
        if (textSeen != nullptr) *textSeen = box->text();
        QAbstractButton* target = box->button(button);
        if (target == nullptr) {
            ADD_FAILURE() << "the message box has no such button: " << box->text().toStdString();
            box->reject();
            return;
        }
        QTest::mouseClick(target, Qt::LeftButton);
    });
}

}  // namespace tavrin::test
