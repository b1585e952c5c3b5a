#pragma once
// The Qt shell's side of opening and saving: the file dialogs, whether to save
// changes, the messages when a file could not be read or written, and the string
// table. All are modal over the main window.
#include <QFileDialog>
#include <QString>

#include <optional>

#include "editor/DocumentFlow.h"

class QWidget;

namespace tavrin {

class UserPrompts : public FlowShell {
public:
    explicit UserPrompts(QWidget* parent) : parent_(parent) {}

    std::optional<std::string> AskOpenPath(const std::string& documentPath) override;
    std::optional<std::string> AskSavePath(const std::string& suggestion) override;
    SaveAnswer AskSaveChanges(const std::string& question) override;
    bool AskYesNo(const std::string& question, bool yesIsDefault) override;
    void ShowError(const std::string& message) override;
    void ShowNotice(const std::string& message) override;
    // In the system's bytes: a name that is not valid in the locale's encoding would not
    // come back the same from a QString.
    std::string AbsolutePath(const std::string& path) const override;
    std::string String(unsigned id) const override;
    // On a thread of its own, with a progress dialog once it takes long (LongWork.h).
    void DoLongWork(const std::string& what, const std::function<void(const ProgressCallback&)>& work) override;

    // The window the long work of opening and saving stays modal over: the main window
    // once it shows, none before.
    QWidget* Window() const;

private:
    std::optional<std::string> RunFileDialog(QFileDialog& dialog);

    QWidget* parent_;
};

}  // namespace tavrin
