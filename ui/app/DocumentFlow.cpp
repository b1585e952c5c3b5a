#include "ui/app/DocumentFlow.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <filesystem>

#include "doc/RenumDoc.h"
#include "res/resource.h"
#include "ui/app/FileErrorText.h"
#include "ui/app/LongWork.h"
#include "ui/app/RecentFileList.h"
#include "ui/app/UserPrompts.h"
#include "ui/resources/ResourceScript.h"

namespace tavrin {

namespace {

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString FromNative(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

QString Text(int id) { return AppResources().String(id); }

// path as an absolute path, in the system's bytes: a name that is not valid in the
// locale's encoding would not come back the same from a QString.
std::string Absolute(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? path : (folder / path).string();
}

// The name of path's file, for the progress window.
QString ShownName(const std::string& path) { return QFileInfo(FromNative(path)).fileName(); }

}  // namespace

DocumentFlow::DocumentFlow(CRenumDoc& doc, RecentFileList& recentFiles, UserPrompts& prompts,
                           QObject* parent)
    : QObject(parent), m_doc(doc), m_recentFiles(recentFiles), m_prompts(prompts) {}

QString DocumentFlow::Title() const {
    const std::string title = m_doc.GetTitle();
    return title.empty() ? Text(IDS_UNTITLED) : FromNative(title);
}

void DocumentFlow::OnFileNew() {
    m_doc.OnNewDocument();
    emit documentChanged();
}

void DocumentFlow::OnFileOpen() {
    const std::optional<QString> path = m_prompts.AskOpenPath();
    if (!path || !SaveModified()) return;
    Open(NativePath(*path), Text(IDS_KEPT_DOCUMENT));
}

void DocumentFlow::OnOpenRecentFile(int index) {
    if (index < 0 || index >= m_recentFiles.Entries().size()) return;
    // Saving first may reorder the list: keep the path, not the index.
    const QString path = m_recentFiles.Entries()[index];
    if (!SaveModified()) return;
    if (!Open(NativePath(path), Text(IDS_KEPT_DROPPED_RECENT))) {
        m_recentFiles.Remove(path);
        emit recentFilesChanged();
    }
}

bool DocumentFlow::OpenCommandLineFile(const std::string& path) {
    return Open(path, Text(IDS_KEPT_QUITTING));
}

bool DocumentFlow::Open(const std::string& path, const QString& whatWasKept) {
    const std::string absolute = Absolute(path);
    CListCtrl fresh;
    CodePage used = CodePage::Cp932;
    std::optional<FileStamp> stamp;
    std::optional<FileError> error;
    RunLongWork(m_prompts.Window(), AppResources().String(IDS_OPENING).arg(ShownName(absolute)),
                [&](const ProgressCallback& progress) {
                    error = m_doc.ReadFile(absolute, std::nullopt, progress, fresh, used, stamp);
                });
    if (error) {
        // A cancel was the user's own choice: the document simply stays.
        if (error->reason != FileErrorReason::Cancelled) m_prompts.ShowError(FileErrorMessage(*error, whatWasKept));
        return false;
    }
    m_doc.TakeFile(fresh, used, absolute, stamp);
    NoteFile(absolute);
    return true;
}

bool DocumentFlow::OnFileSave() {
    if (m_doc.GetPathName().empty()) return OnFileSaveAs();
    return DoSave(m_doc.GetPathName());
}

bool DocumentFlow::OnFileSaveAs() {
    const QString current = FromNative(m_doc.GetPathName());
    const std::optional<QString> path = m_prompts.AskSavePath(current.isEmpty() ? Title() : current);
    return path && DoSave(Absolute(NativePath(*path)));
}

bool DocumentFlow::SaveModified() {
    if (!m_doc.IsModified()) return true;
    switch (m_prompts.AskSaveChanges(Title())) {
    case SaveAnswer::Yes: return OnFileSave();
    case SaveAnswer::No: return true;
    case SaveAnswer::Cancel: return false;
    }
    return false;
}

bool DocumentFlow::DoSave(const std::string& path) {
    // What another program wrote there since is not overwritten without asking.
    if (path == m_doc.GetPathName()) {
        if (const std::optional<FileStamp> change = m_doc.ChangeOnDisk()) {
            m_toldOf = change;
            if (!m_prompts.AskOverwriteChanged(Title())) return false;
        }
    }
    struct stat st {};
    const bool existed = ::stat(path.c_str(), &st) == 0;
    std::optional<FileError> error;
    RunLongWork(m_prompts.Window(), AppResources().String(IDS_SAVING).arg(ShownName(path)),
                [&](const ProgressCallback& progress) {
                    error = m_doc.WriteFile(path, NonRegularTarget::Refuse, progress);
                });
    if (error) {
        // Cancelled, the file is as it was and the document still modified.
        if (error->reason != FileErrorReason::Cancelled) m_prompts.ShowError(SaveFailedMessage(*error, existed));
        return false;
    }
    m_doc.NoteSaved(path);
    NoteFile(path);
    return true;
}

void DocumentFlow::NoteFile(const std::string& path) {
    m_toldOf.reset();
    // A name that does not survive the settings' text would open another file later.
    if (NativePath(FromNative(path)) == path) {
        m_recentFiles.Add(FromNative(path));
        emit recentFilesChanged();
    }
    emit documentChanged();
}

void DocumentFlow::OnActivated() {
    const std::optional<FileStamp> change = m_doc.ChangeOnDisk();
    // Once for each change: the question's own window takes the focus and gives it back.
    if (!change || change == m_toldOf) return;
    m_toldOf = change;
    if (m_doc.IsModified()) return m_prompts.TellChangedWhileEdited(Title());
    if (m_prompts.AskReloadChanged(Title())) Open(m_doc.GetPathName(), Text(IDS_KEPT_DOCUMENT));
}

}  // namespace tavrin
