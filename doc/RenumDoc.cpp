#include "doc/RenumDoc.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "doc/CodePageRounds.h"
#include "doc/LineReading.h"
#include "doc/LineWriting.h"
#include "doc/RereadableStream.h"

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

std::string CRenumDoc::GetTitle() const { return std::filesystem::path(path_).filename().string(); }

void CRenumDoc::Serialize(CArchive& ar) {
    if (list_ == nullptr) return;
    if (ar.IsLoading()) {
        list_->DeleteAllItems();
        ReadLines(ar, *list_, 0, [] { return true; });
    } else {
        WriteLines(ar, *list_);
    }
}

bool CRenumDoc::OnNewDocument() {
    path_.clear();
    diskStamp_.reset();
    modified_ = false;
    return true;
}

std::optional<FileError> CRenumDoc::OpenFile(const std::string& path, std::optional<CodePage> codePage) {
    int fd = -1;
    if (std::optional<FileError> error =
            FileErrorOf(FileOperation::Open, path, [&] { fd = OpenRegularFileForReading(path); })) {
        return error;
    }
    FdCloser closer(fd);
    // Taken before reading: a change made while the file is read is a change since.
    const std::optional<FileStamp> stamp = StampOf(fd);
    std::optional<FileError> error = OpenStream(fd, path, codePage);
    if (!error) diskStamp_ = stamp;
    return error;
}

std::optional<FileError> CRenumDoc::OpenStream(int fd, const std::string& name, std::optional<CodePage> codePage) {
    if (!codePage) codePage = CodePageFromEnvironment();
    CListCtrl fresh;
    CodePage used = CodePage::Cp932;
    const std::optional<FileError> error = FileErrorOf(FileOperation::Read, name, [&] {
        const std::uint64_t size = RegularFileSize(fd);
        RereadableStream input(fd, name, !codePage);
        used = ReadInRounds(input, codePage, [&](CArchive& reader, CodePageGuess& guess) {
            fresh.DeleteAllItems();
            ReadLines(reader, fresh, size, [&] { return guess.GoOn(); });
        });
    });
    if (error) return error;
    if (list_ != nullptr) list_->ReplaceAll(std::move(fresh));
    codePage_ = used;
    path_ = name;
    diskStamp_.reset();
    modified_ = false;
    return std::nullopt;
}

std::optional<FileError> CRenumDoc::SaveFile(const std::string& path, NonRegularTarget nonRegular) {
    const auto write = [this](ByteStream& stream) {
        if (list_ != nullptr) WriteLinesTo(stream, *list_);
    };
    std::optional<FileError> error = SaveFileSafely(path, SavedSize(), write, nonRegular);
    if (!error) {
        path_ = path;
        diskStamp_ = StampOf(path);
        modified_ = false;
    }
    return error;
}

std::optional<FileStamp> CRenumDoc::ChangeOnDisk() const {
    if (!diskStamp_) return std::nullopt;
    std::optional<FileStamp> now = StampOf(path_);
    return now && *now != *diskStamp_ ? now : std::nullopt;
}

std::optional<FileError> CRenumDoc::WriteToStream(int fd, const std::string& name) const {
    return FileErrorOf(FileOperation::Write, name, [&] {
        FdStream stream(fd, name);
        if (list_ != nullptr) WriteLinesTo(stream, *list_);
    });
}

std::uint64_t CRenumDoc::SavedSize() const {
    if (list_ == nullptr) return 0;
    return SavedBytes(*list_);
}

}  // namespace tavrin
