#include "editor/DocumentFlow.h"

#include <filesystem>
#include <system_error>

#include "editor/FileErrorText.h"
#include "editor/FillIn.h"
#include "document/RenumDoc.h"
#include "res/resource.h"

namespace tavrin {

namespace {

// Paths are UTF-8 on Windows, not the ANSI code page that a path of chars means there;
// on POSIX the bytes pass as they are.
std::filesystem::path PathOf(const std::string& path) { return std::u8string(path.begin(), path.end()); }

std::string FileName(const std::string& path) {
    const std::u8string name = PathOf(path).filename().u8string();
    return std::string(name.begin(), name.end());
}

}  // namespace

DocumentFlow::DocumentFlow(CRenumDoc& doc, RecentFiles& recentFiles, FlowShell& shell)
    : doc_(doc), recentFiles_(recentFiles), shell_(shell) {}

std::string DocumentFlow::Title() const {
    const std::string title = doc_.GetTitle();
    return title.empty() ? shell_.String(IDS_UNTITLED) : title;
}

void DocumentFlow::OnFileNew() {
    doc_.OnNewDocument();
    Tell(onDocumentChanged);
}

void DocumentFlow::OnFileOpen() {
    const std::optional<std::string> path = shell_.AskOpenPath(doc_.GetPathName());
    if (!path || !SaveModified()) return;
    Open(*path, IDS_KEPT_DOCUMENT);
}

void DocumentFlow::OnOpenRecentFile(int index) {
    if (index < 0 || index >= static_cast<int>(recentFiles_.Entries().size())) return;
    // Saving first may reorder the list: keep the path, not the index.
    const std::string path = recentFiles_.Entries()[index];
    if (!SaveModified()) return;
    if (!Open(path, IDS_KEPT_DROPPED_RECENT)) {
        recentFiles_.Remove(path);
        Tell(onRecentFilesChanged);
    }
}

bool DocumentFlow::OpenCommandLineFile(const std::string& path) { return Open(path, IDS_KEPT_QUITTING); }

bool DocumentFlow::Open(const std::string& path, unsigned keptId) {
    const std::string absolute = shell_.AbsolutePath(path);
    CListCtrl fresh;
    CodePage used = CodePage::Cp932;
    std::optional<FileStamp> stamp;
    std::optional<FileError> error;
    shell_.DoLongWork(FillIn(shell_.String(IDS_OPENING), {FileName(absolute)}), [&](const ProgressCallback& progress) {
        error = doc_.ReadFile(absolute, std::nullopt, progress, fresh, used, stamp);
    });
    if (error) {
        // A cancel was the user's own choice: the document simply stays.
        if (error->reason != FileErrorReason::Cancelled)
            shell_.ShowError(FileErrorMessage(*error, shell_.String(keptId), shell_));
        return false;
    }
    doc_.TakeFile(fresh, used, absolute, stamp);
    NoteFile(absolute);
    return true;
}

bool DocumentFlow::OnFileSave() {
    if (doc_.GetPathName().empty()) return OnFileSaveAs();
    return DoSave(doc_.GetPathName());
}

bool DocumentFlow::OnFileSaveAs() {
    const std::string& current = doc_.GetPathName();
    const std::optional<std::string> path = shell_.AskSavePath(current.empty() ? Title() : current);
    return path && DoSave(shell_.AbsolutePath(*path));
}

bool DocumentFlow::SaveModified() {
    if (!doc_.IsModified()) return true;
    switch (shell_.AskSaveChanges(FillIn(shell_.String(IDS_ASK_SAVE_CHANGES), {Title()}))) {
    case SaveAnswer::Yes: return OnFileSave();
    case SaveAnswer::No: return true;
    case SaveAnswer::Cancel: return false;
    }
    return false;
}

bool DocumentFlow::FileDeleted() const {
    if (doc_.GetPathName().empty()) return false;
    std::error_code error;
    return std::filesystem::status(PathOf(doc_.GetPathName()), error).type() == std::filesystem::file_type::not_found;
}

bool DocumentFlow::DoSave(const std::string& path) {
    // What another program wrote there since is not overwritten without asking, and a
    // file deleted since is not made again without asking.
    if (path == doc_.GetPathName()) {
        if (const std::optional<FileStamp> change = doc_.ChangeOnDisk()) {
            toldOf_ = change;
            if (!shell_.AskYesNo(FillIn(shell_.String(IDS_CHANGED_ASK_OVERWRITE), {Title()}), false)) return false;
        } else if (FileDeleted()) {
            toldOfDeletion_ = true;
            if (!shell_.AskYesNo(FillIn(shell_.String(IDS_DELETED_ASK_SAVE), {Title()}), true)) return false;
        }
    }
    std::error_code ignored;
    const bool existed = std::filesystem::exists(PathOf(path), ignored);
    std::optional<FileError> error;
    shell_.DoLongWork(FillIn(shell_.String(IDS_SAVING), {FileName(path)}), [&](const ProgressCallback& progress) {
        error = doc_.WriteFile(path, NonRegularTarget::Refuse, progress);
    });
    if (error) {
        // Cancelled, the file is as it was and the document still modified.
        if (error->reason != FileErrorReason::Cancelled) shell_.ShowError(SaveFailedMessage(*error, shell_, existed));
        return false;
    }
    doc_.NoteSaved(path);
    NoteFile(path);
    return true;
}

void DocumentFlow::NoteFile(const std::string& path) {
    toldOf_.reset();
    toldOfDeletion_ = false;
    recentFiles_.Add(path);
    Tell(onRecentFilesChanged);
    Tell(onDocumentChanged);
}

void DocumentFlow::OnActivated() {
    if (FileDeleted()) {
        if (toldOfDeletion_) return;
        toldOfDeletion_ = true;
        return shell_.ShowNotice(FillIn(shell_.String(IDS_DELETED_ON_DISK), {Title()}));
    }
    toldOfDeletion_ = false;
    const std::optional<FileStamp> change = doc_.ChangeOnDisk();
    // Once for each change: the question's own window takes the focus and gives it back.
    if (!change || change == toldOf_) return;
    toldOf_ = change;
    if (doc_.IsModified()) return shell_.ShowNotice(FillIn(shell_.String(IDS_CHANGED_WHILE_EDITED), {Title()}));
    if (shell_.AskYesNo(FillIn(shell_.String(IDS_CHANGED_ASK_RELOAD), {Title()}), true))
        Open(doc_.GetPathName(), IDS_KEPT_DOCUMENT);
}

}  // namespace tavrin
