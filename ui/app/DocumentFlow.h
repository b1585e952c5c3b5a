#pragma once
// Opening and saving the one document: the file dialogs, the question whether to save
// changes before they would be lost, the error messages, and the recent-file list.
// Every failure leaves the document as it was and says so.
#include <QObject>
#include <QString>

#include <optional>
#include <string>

#include "doc/FileStamp.h"

namespace tavrin {

class CRenumDoc;
class RecentFileList;
class UserPrompts;

class DocumentFlow : public QObject {
    Q_OBJECT
public:
    DocumentFlow(CRenumDoc& doc, RecentFileList& recentFiles, UserPrompts& prompts,
                 QObject* parent = nullptr);

    // The document's title: its file name, or "無題" while it has none.
    QString Title() const;

    // A new, untitled document (only at start-up).
    void OnFileNew();
    // Asks for a file, then whether to save changes, then opens it.
    void OnFileOpen();
    // The recent file at index, opened as File Open would; one that fails to open is
    // taken off the list.
    void OnOpenRecentFile(int index);
    // Returns whether the document was saved.
    bool OnFileSave();
    bool OnFileSaveAs();

    // Before the document is closed or replaced: nothing to do when it is not modified;
    // else asks. True when the caller may go on (saved, or the changes given up).
    bool SaveModified();

    // The file named on the command line (its bytes as the system gave them), opened
    // without asking anything; on failure the error says that the program ends.
    bool OpenCommandLineFile(const std::string& path);

    // The editor has come to the front again: where its file was changed by another
    // program, asks whether to read it again (the document unmodified) or says so (the
    // document has changes), once for each change.
    void OnActivated();

signals:
    // The title, the path or the modified flag may have changed.
    void documentChanged();
    void recentFilesChanged();

private:
    // Opens path; on failure shows the error, ending with whatWasKept.
    // Paths are the system's bytes from here on.
    bool Open(const std::string& path, const QString& whatWasKept);
    bool DoSave(const std::string& path);
    void NoteFile(const std::string& path);

    CRenumDoc& m_doc;
    RecentFileList& m_recentFiles;
    UserPrompts& m_prompts;
    std::optional<FileStamp> m_toldOf;  // the change on disk last asked or told about
};

}  // namespace tavrin
