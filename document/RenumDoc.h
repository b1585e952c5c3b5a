#pragma once
// The document: a text file of lines, read into its line list and written back from it,
// with the history of the editing commands run on the lines. The views show its list.
#include <optional>
#include <string>

#include "core/CodePage.h"
#include "core/EditHistory.h"
#include "core/ListCtrl.h"
#include "document/FileError.h"
#include "document/FileStamp.h"
#include "document/Progress.h"
#include "document/SafeSave.h"

namespace tavrin {

// TAVRIN_CODEPAGE=932 or =65001 in the environment; nothing when unset or anything else.
std::optional<CodePage> CodePageFromEnvironment();

class CRenumDoc {
public:
    // The lines, their selection and their focus.
    CListCtrl& GetListCtrl() { return list_; }
    const CListCtrl& GetListCtrl() const { return list_; }

    bool IsModified() const { return modified_; }

    // The editing commands run through it, so that they can be undone; opening,
    // reading and a new document clear it, saving marks where the file stands.
    EditHistory& History() { return history_; }
    const EditHistory& History() const { return history_; }
    // The editing commands on the list, through the history; a command that changed the
    // lines marks the document modified.
    void MoveUp();
    void MoveDown();
    void DeleteLines();
    void Renumber(const RenumberOptions& options);
    // Undo and redo on the list; the modified flag then says whether the lines differ
    // from the file's as last opened or saved.
    void Undo();
    void Redo();

    // The file's path as opened or saved; empty for an untitled document.
    const std::string& GetPathName() const { return path_; }
    // The file name without its folder; empty for an untitled document.
    std::string GetTitle() const;

    // How the lines are stepped through by characters and shown.
    CodePage GetCodePage() const { return codePage_; }
    void SetCodePage(CodePage codePage) { codePage_ = codePage; }

    // A new, untitled document: clears the modified flag and the path. The list is
    // left as it is.
    bool OnNewDocument();

    // Reads the regular file at path into a fresh list, which becomes the document's
    // only when the whole file was read; then the path is set, the code page chosen (codePage, else the
    // environment's, else detected from the bytes) and the flag cleared. On failure
    // the lines, their selection, the path, the code page and the flag stay as they were.
    std::optional<FileError> OpenFile(const std::string& path,
                                      std::optional<CodePage> codePage = std::nullopt);
    // The same from a descriptor already open (standard input), named name in errors,
    // read from where it stands.
    std::optional<FileError> OpenStream(int fd, const std::string& name,
                                        std::optional<CodePage> codePage = std::nullopt);

    // Writes the lines to path, replacing it safely; on success the path is set and the
    // flag cleared. On failure the file and the document stay as they were.
    std::optional<FileError> SaveFile(const std::string& path,
                                      NonRegularTarget nonRegular = NonRegularTarget::Refuse);

    // Opening and saving in halves, for a caller that reads or writes off its window's
    // thread while it shows the progress and offers to cancel. ReadFile reads path into
    // fresh (the caller's list) and touches nothing of the document; TakeFile then moves
    // fresh in as the document's lines, as OpenFile does, with the stamp ReadFile took of the
    // file before it read it. WriteFile only reads the lines; NoteSaved then marks the
    // document saved as path, as SaveFile does. A cancel
    // (progress returning false) ends either with the reason Cancelled; a save that can
    // only write the file in place is not cancelled.
    std::optional<FileError> ReadFile(const std::string& path, std::optional<CodePage> codePage,
                                      const ProgressCallback& progress, CListCtrl& fresh, CodePage& used,
                                      std::optional<FileStamp>& stamp) const;
    void TakeFile(CListCtrl& fresh, CodePage used, const std::string& path,
                  const std::optional<FileStamp>& stamp);
    std::optional<FileError> WriteFile(const std::string& path, NonRegularTarget nonRegular,
                                       const ProgressCallback& progress) const;
    void NoteSaved(const std::string& path);
    // Writes the lines into a descriptor already open (standard output).
    std::optional<FileError> WriteToStream(int fd, const std::string& name) const;

    // The number of bytes a save writes.
    std::uint64_t SavedSize() const;

    // Where the file at the document's path is no longer as it was opened or last saved
    // (another program wrote it, or put another file in its place): its stamp now.
    // Nothing where it is unchanged, where no regular file is there now, or where the
    // document came from no file of its own.
    std::optional<FileStamp> ChangeOnDisk() const;

private:
    std::optional<FileError> ReadStream(int fd, const std::string& name, std::optional<CodePage> codePage,
                                        const ProgressCallback& progress, CListCtrl& fresh, CodePage& used) const;

    // Runs command(history, list); a change marks the document modified.
    template <class Command>
    void Edit(Command&& command);

    CListCtrl list_;
    bool modified_ = false;
    EditHistory history_;
    std::string path_;
    std::optional<FileStamp> diskStamp_;  // of the file at path_ when opened or saved
    CodePage codePage_ = CodePageFromEnvironment().value_or(CodePage::Cp932);
};

}  // namespace tavrin
