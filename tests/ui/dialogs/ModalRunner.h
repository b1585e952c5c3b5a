#pragma once
// Drives a modal dialog from inside its own event loop: the actions run once the
// dialog that the code under test opens is shown. A dialog the actions leave open is
// a failure, and is closed so that the test goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tavrin::test {

inline QWidget* WaitForModal(QWidget* other = nullptr) {
    for (int i = 0; i < 200; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != other && modal->isVisible()) return modal;
        QTest::qWait(5);
    }
    return nullptr;
}

// Call before the code that runs the dialog.
inline void WhenModal(std::function<void(QDialog&)> actions) {
    QTimer::singleShot(0, [actions = std::move(actions)] {
        auto* dialog = qobject_cast<QDialog*>(WaitForModal());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal dialog was shown";
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        actions(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->reject();
        }
    });
}

}  // namespace tavrin::test
