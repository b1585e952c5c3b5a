#pragma once
// What the dialog suites share: an owner window, and the controls of a running
// template dialog by id.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "tests/qt/ModalDriver.h"
#include "qt/dialogs/TemplateDialog.h"

namespace tavrin::test {

// A shown main window for the dialogs to belong to.
class OwnedDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner_.setGeometry(100, 80, 640, 480);
        owner_.show();
        owner_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner_));
    }
    void TearDown() override { ModalDriver::Instance().Clear(); }

    QMainWindow owner_;
};

template <typename Control>
Control* ItemOf(QDialog& dialog, int id) {
    auto* templateDialog = qobject_cast<TemplateDialog*>(&dialog);
    return templateDialog != nullptr ? qobject_cast<Control*>(templateDialog->Item(id)) : nullptr;
}

}  // namespace tavrin::test
