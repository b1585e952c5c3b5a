#include "win32/RenumApp.h"

#include <commctrl.h>
#include <commdlg.h>

#include <filesystem>

#include "editor/CommandLineAnswer.h"
#include "editor/DocumentState.h"
#include "editor/EditorCommandLine.h"
#include "res/resource.h"
#include "win32/AboutDlg.h"
#include "win32/LongWork.h"
#include "win32/RecentFileRegistry.h"
#include "win32/WinText.h"

namespace tavrin {

bool CRenumApp::InitInstance(const std::vector<std::wstring>& arguments, int showCommand) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    std::vector<std::string> utf8;
    for (const std::wstring& argument : arguments) utf8.push_back(Utf8FromWide(argument));
    const EditorCommandLine line = ParseEditorCommandLine(utf8);
    if (line.action != EditorCommandLine::Action::Edit) {
        // A program with windows has no console to print to: the answer is a message box.
        const std::wstring text = WidePath(CommandLineAnswer(line, ResourceStrings()));
        MessageBoxW(nullptr, text.c_str(), ResourceString(AFX_IDS_APP_TITLE).c_str(),
                    line.action == EditorCommandLine::Action::Wrong ? MB_OK | MB_ICONERROR : MB_OK);
        exitCode_ = line.action == EditorCommandLine::Action::Wrong ? 1 : 0;
        return false;
    }
    LoadRecentFiles(recentFiles_);
    mainFrame_ = std::make_unique<CMainFrame>(*this, doc_);
    if (!mainFrame_->Create()) {
        mainFrame_.reset();
        return false;
    }
    flow_ = std::make_unique<DocumentFlow>(doc_, recentFiles_, *this);
    flow_->onDocumentChanged = [this] { ShowDocumentState(); };
    flow_->onRecentFilesChanged = [this] { StoreRecentFiles(); };
    StoreRecentFiles();

    if (line.file.empty()) {
        flow_->OnFileNew();
    } else if (!flow_->OpenCommandLineFile(line.file)) {
        mainFrame_.reset();
        return false;
    }
    ShowDocumentState();
    ShowWindow(mainFrame_->GetSafeHwnd(), showCommand);
    UpdateWindow(mainFrame_->GetSafeHwnd());
    return true;
}

void CRenumApp::PumpMessage(MSG& message) {
    if (mainFrame_ != nullptr && mainFrame_->TranslateKeys(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int CRenumApp::Run() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) PumpMessage(message);
    return static_cast<int>(message.wParam);
}

bool CRenumApp::OnCommand(UINT id) {
    if (RunEditCommand(id, doc_, *this)) {
        // The caption shows whether the command changed the document.
        ShowDocumentState();
        return true;
    }
    switch (id) {
    case ID_FILE_OPEN: flow_->OnFileOpen(); break;
    case ID_FILE_SAVE: flow_->OnFileSave(); break;
    case ID_FILE_SAVE_AS: flow_->OnFileSaveAs(); break;
    case ID_APP_EXIT: PostMessageW(mainFrame_->GetSafeHwnd(), WM_CLOSE, 0, 0); break;
    case ID_APP_ABOUT: OnAppAbout(); break;
    default:
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE9) {
            flow_->OnOpenRecentFile(static_cast<int>(id - ID_FILE_MRU_FILE1));
            break;
        }
        return false;
    }
    return true;
}

bool CRenumApp::CanClose() { return flow_->SaveModified(); }

void CRenumApp::OnActivated() { flow_->OnActivated(); }

bool CRenumApp::CommandEnabled(UINT id) {
    if (id == ID_EDIT_UNDO) return doc_.History().CanUndo();
    if (id == ID_EDIT_REDO) return doc_.History().CanRedo();
    return true;
}

std::optional<RenumberOptions> CRenumApp::AskRenumbering() {
    if (numberDialog_.DoModal(Owner()) != IDOK) return std::nullopt;
    return numberDialog_.Options();
}

std::optional<MatchChoice> CRenumApp::AskMatchChoice() {
    if (selectMatchingDialog_.DoModal(Owner(), doc_.GetCodePage()) != IDOK) return std::nullopt;
    return selectMatchingDialog_.Choice();
}

std::optional<int> CRenumApp::AskLineNumber(int lines) {
    if (goToLineDialog_.DoModal(Owner(), lines) != IDOK) return std::nullopt;
    return goToLineDialog_.Line();
}

void CRenumApp::KeepingRowsShown(const std::function<void()>& command) {
    mainFrame_->View().KeepingRowsShown(command);
}

void CRenumApp::ShowNearMiddle(int item) { mainFrame_->View().ShowNearMiddle(item); }

void CRenumApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal(Owner());
}

void CRenumApp::ShowDocumentState() {
    if (mainFrame_ == nullptr) return;
    // Undo and Redo are offered as the menu opens (CommandEnabled).
    const DocumentState state =
        TakeDocumentState(flow_->Title(), doc_.IsModified(), doc_.History(), ResourceStrings());
    mainFrame_->SetDocumentTitle(state.title, state.modified);
    if (!state.note.empty()) mainFrame_->SetStatus(WidePath(state.note));
}

void CRenumApp::DoLongWork(const std::string& what, const std::function<void(const ProgressCallback&)>& work) {
    RunLongWork(Owner(), WidePath(what), work);
}

void CRenumApp::StoreRecentFiles() {
    mainFrame_->SetRecentFiles(recentFiles_.Entries());
    SaveRecentFiles(recentFiles_);
}

HWND CRenumApp::Owner() const { return mainFrame_ != nullptr ? mainFrame_->GetSafeHwnd() : nullptr; }

std::string CRenumApp::String(unsigned id) const { return ResourceStrings().String(id); }

std::optional<std::string> CRenumApp::RunFileDialog(bool save, const std::string& suggestion, const std::wstring& folder) {
    // Only the one filter, every file ("*.*" takes names without a dot too); no
    // extension is added to a name typed.
    std::wstring filter = ResourceString(IDS_ALL_FILES_FILTER_WINDOWS);
    filter += L'\0';
    filter += L"*.*";
    filter += L'\0';
    const std::wstring title = ResourceString(save ? IDS_SAVE_AS_TITLE : IDS_OPEN_TITLE);
    std::wstring path(32768, L'\0');
    const std::wstring start = WidePath(suggestion);
    path.replace(0, std::min(start.size(), path.size() - 1), start.substr(0, path.size() - 1));
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Owner();
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                   (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    if (!(save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog))) return std::nullopt;
    path.resize(wcslen(path.c_str()));
    return Utf8FromWide(path);
}

std::optional<std::string> CRenumApp::AskOpenPath(const std::string& documentPath) {
    return RunFileDialog(false, {}, std::filesystem::path(WidePath(documentPath)).parent_path().wstring());
}

std::optional<std::string> CRenumApp::AskSavePath(const std::string& suggestion) {
    return RunFileDialog(true, suggestion);
}

SaveAnswer CRenumApp::AskSaveChanges(const std::string& question) {
    switch (MessageBoxW(Owner(), WidePath(question).c_str(), ResourceString(AFX_IDS_APP_TITLE).c_str(),
                        MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES: return SaveAnswer::Yes;
    case IDNO: return SaveAnswer::No;
    default: return SaveAnswer::Cancel;
    }
}

bool CRenumApp::AskYesNo(const std::string& question, bool yesIsDefault) {
    return MessageBoxW(Owner(), WidePath(question).c_str(), ResourceString(AFX_IDS_APP_TITLE).c_str(),
                       MB_YESNO | MB_ICONWARNING | (yesIsDefault ? MB_DEFBUTTON1 : MB_DEFBUTTON2)) == IDYES;
}

void CRenumApp::ShowNotice(const std::string& message) {
    MessageBoxW(Owner(), WidePath(message).c_str(), ResourceString(AFX_IDS_APP_TITLE).c_str(), MB_OK | MB_ICONINFORMATION);
}

void CRenumApp::ShowError(const std::string& message) {
    MessageBoxW(Owner(), WidePath(message).c_str(), ResourceString(AFX_IDS_APP_TITLE).c_str(), MB_OK | MB_ICONERROR);
}

std::string CRenumApp::AbsolutePath(const std::string& path) const {
    const std::wstring wide = WidePath(path);
    const DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (length == 0) return path;
    std::wstring full(length, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), length, full.data(), nullptr));
    return Utf8FromWide(full);
}

}  // namespace tavrin
