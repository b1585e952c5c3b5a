#include "qt/app/UserPrompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <filesystem>
#include <system_error>

#include "res/resource.h"
#include "qt/app/FileColumns.h"
#include "qt/app/LongWork.h"
#include "qt/app/NativeNames.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {

namespace {

QString MessageCaption() { return QCoreApplication::applicationName(); }


}  // namespace

std::string UserPrompts::String(unsigned id) const { return ResourceStrings().String(id); }

std::optional<std::string> UserPrompts::RunFileDialog(QFileDialog& dialog) {
    // Qt's own dialog, not the desktop's: its texts are Japanese whatever the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Only the one filter: every file, with or without an extension.
    dialog.setNameFilter(AppResources().String(IDS_ALL_FILES_FILTER));
    ShowFileColumnsInFull(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return NameBytes(dialog.selectedFiles().constFirst());
}

std::optional<std::string> UserPrompts::AskOpenPath(const std::string& documentPath) {
    QFileDialog dialog(parent_, AppResources().String(IDS_OPEN_TITLE));
    if (!documentPath.empty()) dialog.setDirectory(QFileInfo(ShownName(documentPath)).absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog);
}

std::optional<std::string> UserPrompts::AskSavePath(const std::string& suggestion) {
    QFileDialog dialog(parent_, AppResources().String(IDS_SAVE_AS_TITLE));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(ShownName(suggestion));
    return RunFileDialog(dialog);
}

SaveAnswer UserPrompts::AskSaveChanges(const std::string& question) {
    QMessageBox box(QMessageBox::Warning, MessageCaption(), QString::fromStdString(question),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes: return SaveAnswer::Yes;
        case QMessageBox::No: return SaveAnswer::No;
        default: return SaveAnswer::Cancel;
    }
}

void UserPrompts::DoLongWork(const std::string& what, const std::function<void(const ProgressCallback&)>& work) {
    RunLongWork(Window(), QString::fromStdString(what), work);
}

QWidget* UserPrompts::Window() const {
    // Before the main window shows (a file of the command line), a box stands on its
    // own in the middle of the screen, not over a window nobody sees.
    return parent_ != nullptr && parent_->isVisible() ? parent_ : nullptr;
}

bool UserPrompts::AskYesNo(const std::string& question, bool yesIsDefault) {
    QMessageBox box(QMessageBox::Warning, MessageCaption(), QString::fromStdString(question),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void UserPrompts::ShowNotice(const std::string& message) {
    QMessageBox box(QMessageBox::Information, MessageCaption(), QString::fromStdString(message), QMessageBox::Ok,
                    parent_);
    box.exec();
}

void UserPrompts::ShowError(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, MessageCaption(), QString::fromStdString(message), QMessageBox::Ok,
                    Window());
    box.exec();
}

std::string UserPrompts::AbsolutePath(const std::string& path) const {
    if (!path.empty() && path.front() == '/') return path;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? path : (folder / path).string();
}


}  // namespace tavrin
