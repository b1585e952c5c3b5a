#pragma once
// Opening and saving the one document: the file dialogs, the question whether to save
// changes before they would be lost, the error messages, and the recent-file list.
// Every failure leaves the document as it was and says so.
#include <QObject>
#include <QString>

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

    // The file named on the command line, opened without asking anything; on failure
    // the error says that the program ends.
    bool OpenCommandLineFile(const QString& path);

signals:
    // The title, the path or the modified flag may have changed.
    void documentChanged();
    void recentFilesChanged();

private:
    // Opens path; on failure shows the error, ending with whatWasKept.
    bool Open(const QString& path, const QString& whatWasKept);
    bool DoSave(const QString& path);
    void NoteFile(const QString& path);

    CRenumDoc& m_doc;
    RecentFileList& m_recentFiles;
    UserPrompts& m_prompts;
};

}  // namespace tavrin
