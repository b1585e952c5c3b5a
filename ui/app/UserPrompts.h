#pragma once
// The questions the editor asks while opening and saving: the file dialogs, whether to
// save changes, and the messages when a file could not be read or written. All are
// modal over the main window.
#include <QFileDialog>
#include <QMessageBox>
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
    void ShowNotice(const QString& text);

    // The file changed on disk since it was opened or saved. Before a save: whether to
    // save over it (No is the default). On coming back to the editor with the document
    // unmodified: whether to read it again; with changes: says so.
    bool AskOverwriteChanged(const QString& title);
    bool AskReloadChanged(const QString& title);
    void TellChangedWhileEdited(const QString& title);

    // The window the long work of opening and saving stays modal over: the main window
    // once it shows, none before.
    QWidget* Window() const;

    // Options given to every file dialog; tests choose Qt's own dialog to drive it.
    void SetFileDialogOptions(QFileDialog::Options options) { m_fileDialogOptions = options; }

private:
    std::optional<QString> RunFileDialog(QFileDialog& dialog);
    bool AskYesNo(const QString& text, QMessageBox::StandardButton preferred);

    QWidget* m_parent;
    QFileDialog::Options m_fileDialogOptions;
};

}  // namespace tavrin
