#pragma once
// The questions the editor asks while opening and saving: the file dialogs, whether to
// save changes, and the messages when a file could not be read or written. All are
// modal over the main window.
#include <QFileDialog>
#include <QString>

#include <optional>

class QWidget;

namespace tavrin {

enum class SaveAnswer { Yes, No, Cancel };

class UserPrompts {
public:
    explicit UserPrompts(QWidget* parent) : m_parent(parent) {}

    // A path of an existing file, or nothing when the user cancels.
    std::optional<QString> AskOpenPath();
    // A path to save to, starting from suggestion; no extension is added.
    std::optional<QString> AskSavePath(const QString& suggestion);
    SaveAnswer AskSaveChanges(const QString& title);
    void ShowError(const QString& text);

    // The window the long work of opening and saving stays modal over: the main window
    // once it shows, none before.
    QWidget* Window() const;

    // Options given to every file dialog; tests choose Qt's own dialog to drive it.
    void SetFileDialogOptions(QFileDialog::Options options) { m_fileDialogOptions = options; }

private:
    std::optional<QString> RunFileDialog(QFileDialog& dialog);

    QWidget* m_parent;
    QFileDialog::Options m_fileDialogOptions;
};

}  // namespace tavrin
