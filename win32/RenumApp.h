#pragma once
// The Windows application: the document with its main frame and view, the recent files
// in the registry, the command line, and the commands that are not the frame's: the
// editing commands (editor/EditCommands, with the Number dialog for Renumber), Open, Save,
// Save As, the recent files, Exit and About. What opening and saving ask and keep is the
// shared flow's (editor/DocumentFlow); this class gives it the system's file dialogs and
// message boxes.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/DocumentFlow.h"
#include "editor/EditCommands.h"
#include "editor/RecentFiles.h"
#include "document/RenumDoc.h"
#include "win32/MainFrame.h"
#include "win32/GoToLineDlg.h"
#include "win32/NumberDlg.h"
#include "win32/SelectMatchingDlg.h"

namespace tavrin {

class CRenumApp : public FlowShell, public CommandTarget, private EditShell {
public:
    // arguments: the command line after the program's name (editor/EditorCommandLine.h).
    // Returns false when the program is to end at once (with ExitCode()): the command
    // line was wrong or only asked for the usage or version (shown), the file could not
    // be opened (the user was told) or the main window could not be made. The main
    // window is shown only on success.
    bool InitInstance(const std::vector<std::wstring>& arguments, int showCommand);
    // The message loop, until the main window has closed; the program's exit code.
    int Run();
    int ExitCode() const { return exitCode_; }
    // One message of the queue: the accelerators first, then the window it is for.
    void PumpMessage(MSG& message);

    CMainFrame* MainFrame() const { return mainFrame_.get(); }
    CRenumDoc& Document() { return doc_; }
    const RecentFiles& Recent() const { return recentFiles_; }

    void OnAppAbout();

    // FlowShell
    std::optional<std::string> AskOpenPath(const std::string& documentPath) override;
    std::optional<std::string> AskSavePath(const std::string& suggestion) override;
    SaveAnswer AskSaveChanges(const std::string& question) override;
    bool AskYesNo(const std::string& question, bool yesIsDefault) override;
    void ShowError(const std::string& message) override;
    void ShowNotice(const std::string& message) override;
    std::string AbsolutePath(const std::string& path) const override;
    std::string String(unsigned id) const override;
    // Off the window's thread, with the wait cursor and, when long, progress and Cancel.
    void DoLongWork(const std::string& what, const std::function<void(const ProgressCallback&)>& work) override;

    // CommandTarget
    bool OnCommand(UINT id) override;
    bool CanClose() override;
    bool CommandEnabled(UINT id) override;
    void OnActivated() override;

private:
    // EditShell
    std::optional<RenumberOptions> AskRenumbering() override;
    std::optional<MatchChoice> AskMatchChoice() override;
    std::optional<int> AskLineNumber(int lines) override;
    void KeepingRowsShown(const std::function<void()>& command) override;
    void ShowNearMiddle(int item) override;

    // The caption with the modified mark, and a word in the status bar when old steps
    // of the undo history had to go.
    void ShowDocumentState();
    void StoreRecentFiles();
    HWND Owner() const;
    // Starts with the name suggestion, in folder (the dialog's choice where empty).
    std::optional<std::string> RunFileDialog(bool save, const std::string& suggestion, const std::wstring& folder = {});

    CRenumDoc doc_;
    // Kept for the program's whole run: they offer the values accepted last.
    CNumberDlg numberDialog_;
    CSelectMatchingDlg selectMatchingDialog_;
    CGoToLineDlg goToLineDialog_;
    RecentFiles recentFiles_;
    std::unique_ptr<CMainFrame> mainFrame_;
    std::unique_ptr<DocumentFlow> flow_;
    int exitCode_ = 1;
};

}  // namespace tavrin
