#include "ui/app/UserPrompts.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "res/resource.h"
#include "ui/app/FileColumns.h"
#include "ui/resources/ResourceScript.h"

namespace tavrin {

namespace {

QString Text(int id) { return AppResources().String(id); }

QString MessageCaption() { return QCoreApplication::applicationName(); }

}  // namespace

std::optional<QString> UserPrompts::RunFileDialog(QFileDialog& dialog) {
    dialog.setOptions(m_fileDialogOptions);
    // Only the one filter: every file, with or without an extension.
    dialog.setNameFilter(Text(IDS_ALL_FILES_FILTER));
    ShowFileColumnsInFull(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> UserPrompts::AskOpenPath() {
    QFileDialog dialog(m_parent, Text(IDS_OPEN_TITLE));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog);
}

std::optional<QString> UserPrompts::AskSavePath(const QString& suggestion) {
    QFileDialog dialog(m_parent, Text(IDS_SAVE_AS_TITLE));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggestion);
    return RunFileDialog(dialog);
}

SaveAnswer UserPrompts::AskSaveChanges(const QString& title) {
    QMessageBox box(QMessageBox::Warning, MessageCaption(),
                    Text(IDS_ASK_SAVE_CHANGES).arg(title),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes: return SaveAnswer::Yes;
        case QMessageBox::No: return SaveAnswer::No;
        default: return SaveAnswer::Cancel;
    }
}

QWidget* UserPrompts::Window() const {
    // Before the main window shows (a file of the command line), a box stands on its
    // own in the middle of the screen, not over a window nobody sees.
    return m_parent != nullptr && m_parent->isVisible() ? m_parent : nullptr;
}

void UserPrompts::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, MessageCaption(), text, QMessageBox::Ok, Window());
    box.exec();
}

void UserPrompts::ShowNotice(const QString& text) {
    QMessageBox box(QMessageBox::Information, MessageCaption(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool UserPrompts::AskYesNo(const QString& text, QMessageBox::StandardButton preferred) {
    QMessageBox box(QMessageBox::Warning, MessageCaption(), text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(preferred);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool UserPrompts::AskOverwriteChanged(const QString& title) {
    return AskYesNo(AppResources().String(IDS_CHANGED_ASK_OVERWRITE).arg(title), QMessageBox::No);
}

bool UserPrompts::AskReloadChanged(const QString& title) {
    return AskYesNo(AppResources().String(IDS_CHANGED_ASK_RELOAD).arg(title), QMessageBox::Yes);
}

void UserPrompts::TellChangedWhileEdited(const QString& title) {
    ShowNotice(AppResources().String(IDS_CHANGED_WHILE_EDITED).arg(title));
}

}  // namespace tavrin
