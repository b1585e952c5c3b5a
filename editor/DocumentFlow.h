#pragma once
// Opening and saving the one document, the same in both shells: when to ask whether to
// save changes, what a failure keeps and says, the recent-file list, and the title.
// The shell supplies its dialogs, its message boxes and its string table (FlowShell);
// paths are as document/ takes them (the file system's bytes on Linux, UTF-8 on Windows).
// Every failure leaves the document as it was and says so.
#include <functional>
#include <optional>
#include <string>

#include "editor/RecentFiles.h"
#include "editor/StringTable.h"
#include "document/FileStamp.h"
#include "document/Progress.h"

namespace tavrin {

class CRenumDoc;

enum class SaveAnswer { Yes, No, Cancel };

class FlowShell : public StringTable {
public:
    // A path of an existing file, or nothing when the user cancels; the dialog starts in
    // the folder of documentPath, the document's file (empty where it has none).
    virtual std::optional<std::string> AskOpenPath(const std::string& documentPath) = 0;
    // A path to save to, starting from suggestion; no extension is added.
    virtual std::optional<std::string> AskSavePath(const std::string& suggestion) = 0;
    // question is the whole text to show.
    virtual SaveAnswer AskSaveChanges(const std::string& question) = 0;
    // Yes or No, with the one answer the default.
    virtual bool AskYesNo(const std::string& question, bool yesIsDefault) = 0;
    virtual void ShowError(const std::string& message) = 0;
    virtual void ShowNotice(const std::string& message) = 0;
    // path made absolute against the current folder.
    virtual std::string AbsolutePath(const std::string& path) const = 0;
    // Runs work (an open or a save) and returns once it has ended; what says what is
    // being done. The shell may show the progress work reports and let the user cancel,
    // and may run it off its window's thread. work does not throw.
    virtual void DoLongWork(const std::string& what, const std::function<void(const ProgressCallback&)>& work) = 0;
};

class DocumentFlow {
public:
    DocumentFlow(CRenumDoc& doc, RecentFiles& recentFiles, FlowShell& shell);

    // Told after the title, the path or the modified flag may have changed, and after
    // the recent-file list changed.
    std::function<void()> onDocumentChanged;
    std::function<void()> onRecentFilesChanged;

    // The document's title: its file name, or the untitled name while it has none.
    std::string Title() const;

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
    // document has changes), once for each change; where it was deleted, says so, once.
    void OnActivated();

private:
    // Opens path; on failure shows the error, ending with the string keptId.
    bool Open(const std::string& path, unsigned keptId);
    bool DoSave(const std::string& path);
    // Whether the file the document was opened from or last saved to is gone from the
    // disk (a save would create it again).
    bool FileDeleted() const;
    void NoteFile(const std::string& path);
    static void Tell(const std::function<void()>& listener) {
        if (listener) listener();
    }

    CRenumDoc& doc_;
    RecentFiles& recentFiles_;
    FlowShell& shell_;
    std::optional<FileStamp> toldOf_;  // the change on disk last asked or told about
    bool toldOfDeletion_ = false;      // since the file was last seen on disk
};

}  // namespace tavrin
