#include "ui/app/DocumentFlow.h"

#include <QFile>
#include <QFileInfo>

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

const QString kDocumentKept = QStringLiteral("表示中の文書はそのままです。");

}  // namespace

DocumentFlow::DocumentFlow(CRenumDoc& doc, RecentFileList& recentFiles, UserPrompts& prompts,
                           QObject* parent)
    : QObject(parent), m_doc(doc), m_recentFiles(recentFiles), m_prompts(prompts) {}

QString DocumentFlow::Title() const {
    const std::string title = m_doc.GetTitle();
    return title.empty() ? QStringLiteral("無題") : FromNative(title);
}

void DocumentFlow::OnFileNew() {
    m_doc.OnNewDocument();
    emit documentChanged();
}

void DocumentFlow::OnFileOpen() {
    const std::optional<QString> path = m_prompts.AskOpenPath();
    if (!path || !SaveModified()) return;
    Open(*path, kDocumentKept);
}

void DocumentFlow::OnOpenRecentFile(int index) {
    if (index < 0 || index >= m_recentFiles.Entries().size()) return;
    // Saving first may reorder the list: keep the path, not the index.
    const QString path = m_recentFiles.Entries()[index];
    if (!SaveModified()) return;
    if (!Open(path, kDocumentKept + QStringLiteral("このファイルは、ファイル メニューの最近使ったファイルの一覧から外しました。"))) {
        m_recentFiles.Remove(path);
        emit recentFilesChanged();
    }
}

bool DocumentFlow::OpenCommandLineFile(const QString& path) {
    return Open(path, QStringLiteral("Tavrin を終了します。"));
}

bool DocumentFlow::Open(const QString& path, const QString& whatWasKept) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const std::string native = NativePath(absolute);
    CListCtrl fresh;
    CodePage used = CodePage::Cp932;
    std::optional<FileError> error;
    RunLongWork(m_prompts.Window(), AppResources().String(IDS_OPENING).arg(QFileInfo(absolute).fileName()),
                [&](const ProgressCallback& progress) { error = m_doc.ReadFile(native, std::nullopt, progress, fresh, used); });
    if (error) {
        // A cancel was the user's own choice: the document simply stays.
        if (error->reason != FileErrorReason::Cancelled) m_prompts.ShowError(FileErrorMessage(*error, whatWasKept));
        return false;
    }
    m_doc.TakeFile(fresh, used, native);
    NoteFile(absolute);
    return true;
}

bool DocumentFlow::OnFileSave() {
    if (m_doc.GetPathName().empty()) return OnFileSaveAs();
    return DoSave(FromNative(m_doc.GetPathName()));
}

bool DocumentFlow::OnFileSaveAs() {
    const QString current = FromNative(m_doc.GetPathName());
    const std::optional<QString> path = m_prompts.AskSavePath(current.isEmpty() ? Title() : current);
    return path && DoSave(QFileInfo(*path).absoluteFilePath());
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

bool DocumentFlow::DoSave(const QString& path) {
    const bool existed = QFileInfo::exists(path);
    const std::string native = NativePath(path);
    std::optional<FileError> error;
    RunLongWork(m_prompts.Window(), AppResources().String(IDS_SAVING).arg(QFileInfo(path).fileName()),
                [&](const ProgressCallback& progress) {
                    error = m_doc.WriteFile(native, NonRegularTarget::Refuse, progress);
                });
    if (error) {
        // Cancelled, the file is as it was and the document still modified.
        if (error->reason != FileErrorReason::Cancelled) m_prompts.ShowError(SaveFailedMessage(*error, existed));
        return false;
    }
    m_doc.NoteSaved(native);
    NoteFile(path);
    return true;
}

void DocumentFlow::NoteFile(const QString& path) {
    m_recentFiles.Add(path);
    emit recentFilesChanged();
    emit documentChanged();
}

}  // namespace tavrin
