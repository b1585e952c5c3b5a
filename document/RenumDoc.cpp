#include "document/RenumDoc.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "document/CodePageRounds.h"
#include "document/LineReading.h"
#include "document/LineWriting.h"
#include "document/RereadableStream.h"

namespace tavrin {

namespace {

// The size of the file open at fd, or 0 when it is no regular file.
std::uint64_t RegularFileSize(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
}

}  // namespace

std::optional<CodePage> CodePageFromEnvironment() {
    const char* value = std::getenv("TAVRIN_CODEPAGE");
    if (value == nullptr) return std::nullopt;
    return ParseCodePage(value);
}

std::string CRenumDoc::GetTitle() const {
    // As UTF-8, which Windows' paths are in here, not in the ANSI code page that a
    // path of chars means there; on POSIX the bytes pass as they are.
    const std::u8string name = std::filesystem::path(std::u8string(path_.begin(), path_.end())).filename().u8string();
    return std::string(name.begin(), name.end());
}

bool CRenumDoc::OnNewDocument() {
    path_.clear();
    diskStamp_.reset();
    modified_ = false;
    history_.Clear();
    return true;
}

template <class Command>
void CRenumDoc::Edit(Command&& command) {
    if (command(history_, list_)) modified_ = true;
}

void CRenumDoc::MoveUp() {
    Edit([](EditHistory& history, CListCtrl& list) { return history.MoveUp(list); });
}

void CRenumDoc::MoveDown() {
    Edit([](EditHistory& history, CListCtrl& list) { return history.MoveDown(list); });
}

void CRenumDoc::DeleteLines() {
    Edit([](EditHistory& history, CListCtrl& list) { return history.DeleteLines(list); });
}

void CRenumDoc::Renumber(const RenumberOptions& options) {
    Edit([&](EditHistory& history, CListCtrl& list) { return history.Renumber(list, codePage_, options); });
}

void CRenumDoc::Undo() {
    history_.Undo(list_);
    modified_ = !history_.AtSavedState();
}

void CRenumDoc::Redo() {
    history_.Redo(list_);
    modified_ = !history_.AtSavedState();
}

std::optional<FileError> CRenumDoc::OpenFile(const std::string& path, std::optional<CodePage> codePage) {
    CListCtrl fresh;
    CodePage used = CodePage::Cp932;
    std::optional<FileStamp> stamp;
    if (std::optional<FileError> error = ReadFile(path, codePage, {}, fresh, used, stamp)) return error;
    TakeFile(fresh, used, path, stamp);
    return std::nullopt;
}

std::optional<FileError> CRenumDoc::OpenStream(int fd, const std::string& name, std::optional<CodePage> codePage) {
    CListCtrl fresh;
    CodePage used = CodePage::Cp932;
    if (std::optional<FileError> error = ReadStream(fd, name, codePage, {}, fresh, used)) return error;
    TakeFile(fresh, used, name, std::nullopt);
    return std::nullopt;
}

std::optional<FileError> CRenumDoc::ReadFile(const std::string& path, std::optional<CodePage> codePage,
                                             const ProgressCallback& progress, CListCtrl& fresh, CodePage& used,
                                             std::optional<FileStamp>& stamp) const {
    int fd = -1;
    if (std::optional<FileError> error =
            FileErrorOf(FileOperation::Open, path, [&] { fd = OpenRegularFileForReading(path); })) {
        return error;
    }
    FdCloser closer(fd);
    // Taken before reading: a change made while the file is read is a change since.
    stamp = StampOf(fd);
    return ReadStream(fd, path, codePage, progress, fresh, used);
}

std::optional<FileError> CRenumDoc::ReadStream(int fd, const std::string& name, std::optional<CodePage> codePage,
                                               const ProgressCallback& progress, CListCtrl& fresh,
                                               CodePage& used) const {
    if (!codePage) codePage = CodePageFromEnvironment();
    return FileErrorOf(FileOperation::Read, name, [&] {
        const std::uint64_t size = RegularFileSize(fd);
        RereadableStream input(fd, name, !codePage);
        ProgressMeter meter(progress, size);
        used = ReadInRounds(input, codePage, [&](LineReader& reader, CodePageGuess& guess) {
            fresh.DeleteAllItems();
            ReadLines(reader, fresh, size, [&] { return guess.GoOn() && meter.GoOn(reader.Position()); });
            meter.ThrowIfCancelled(FileOperation::Read, name);
        });
    });
}

void CRenumDoc::TakeFile(CListCtrl& fresh, CodePage used, const std::string& path,
                         const std::optional<FileStamp>& stamp) {
    list_.ReplaceAll(std::move(fresh));
    history_.Clear();
    codePage_ = used;
    path_ = path;
    diskStamp_ = stamp;
    modified_ = false;
}

std::optional<FileError> CRenumDoc::SaveFile(const std::string& path, NonRegularTarget nonRegular) {
    std::optional<FileError> error = WriteFile(path, nonRegular, {});
    if (!error) NoteSaved(path);
    return error;
}

std::optional<FileError> CRenumDoc::WriteFile(const std::string& path, NonRegularTarget nonRegular,
                                              const ProgressCallback& progress) const {
    const std::uint64_t size = SavedSize();
    // Only a save through a temporary file can stop halfway and leave the file as it was.
    ProgressMeter meter(progress, size, !progress || ReplacedThroughTemporaryFile(path));
    const auto write = [&](ByteStream& stream) {
        MeteredStream metered(stream, meter, path);
        WriteLinesTo(metered, list_);
    };
    return SaveFileSafely(path, size, write, nonRegular);
}

void CRenumDoc::NoteSaved(const std::string& path) {
    path_ = path;
    diskStamp_ = StampOf(path);
    modified_ = false;
    history_.MarkSaved();
}

std::optional<FileStamp> CRenumDoc::ChangeOnDisk() const {
    if (!diskStamp_) return std::nullopt;
    std::optional<FileStamp> now = StampOf(path_);
    return now && *now != *diskStamp_ ? now : std::nullopt;
}

std::optional<FileError> CRenumDoc::WriteToStream(int fd, const std::string& name) const {
    return FileErrorOf(FileOperation::Write, name, [&] {
        FdStream stream(fd, name);
        WriteLinesTo(stream, list_);
    });
}

std::uint64_t CRenumDoc::SavedSize() const { return SavedBytes(list_); }

}  // namespace tavrin
