#include "doc/RenumDoc.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <new>

namespace tavrin {

namespace {

// Lines read before the records of a file of known size are reserved for all of it.
constexpr int kSampleLines = 4096;

// The lines a file of fileSize bytes holds, from the bytes its first lines took: a little
// more than that, since room reserved and not filled costs address space only.
std::size_t EstimatedLines(std::uint64_t fileSize, std::uint64_t sampleBytes, std::size_t sampleLines) {
    const double lines = static_cast<double>(sampleLines) * static_cast<double>(fileSize) /
                         static_cast<double>(std::max<std::uint64_t>(sampleBytes, 1));
    return static_cast<std::size_t>(std::min(lines * 1.125 + 1024.0, static_cast<double>(INT_MAX)));
}

// Reserves the records for the lines the file seems to hold. The first lines may be far
// shorter than the rest, and a guess too large for memory must not make a file that
// fits too large: the records then grow as the lines come instead.
void ReserveEstimated(CListCtrl& list, std::uint64_t fileSize, const CArchive& ar) {
    try {
        list.Reserve(EstimatedLines(fileSize, ar.GetPosition(), kSampleLines));
    } catch (const std::bad_alloc&) {
    }
}

// Appends every line of the archive to the list; fileSize, when known (else 0), sizes
// the records once instead of growing them as the lines come.
void ReadLines(CArchive& ar, CListCtrl& list, std::uint64_t fileSize = 0) {
    CListCtrl::UpdateBatch batch(list);
    while (const std::optional<std::string_view> line = ar.ReadLine(kMaxLineBytes)) {
        list.AppendItem(*line);
        if (list.GetItemCount() == kSampleLines && fileSize > 0) ReserveEstimated(list, fileSize, ar);
    }
}

// The size of the file open at fd, or 0 when it is no regular file.
std::uint64_t RegularFileSize(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
}

void WriteLines(CArchive& ar, const CListCtrl& list) {
    constexpr std::string_view kLineEnd = "\r\n";
    for (int i = 0; i < list.GetItemCount(); ++i) {
        ar.WriteString(list.GetItemText(i));
        ar.WriteString(kLineEnd);
    }
}

}  // namespace

std::optional<CodePage> CodePageFromEnvironment() {
    const char* value = std::getenv("TAVRIN_CODEPAGE");
    if (value == nullptr) return std::nullopt;
    return ParseCodePage(value);
}

std::string CRenumDoc::GetTitle() const {
    const std::size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

void CRenumDoc::Serialize(CArchive& ar) {
    if (list_ == nullptr) return;
    if (ar.IsLoading()) {
        list_->DeleteAllItems();
        ReadLines(ar, *list_);
    } else {
        WriteLines(ar, *list_);
    }
}

bool CRenumDoc::OnNewDocument() {
    path_.clear();
    modified_ = false;
    return true;
}

std::optional<FileError> CRenumDoc::OpenFile(const std::string& path, std::optional<CodePage> codePage) {
    int fd = -1;
    try {
        fd = OpenRegularFileForReading(path);
    } catch (const FileException& e) {
        return e.error();
    }
    FdCloser closer(fd);
    return ReadFrom(fd, path, codePage);
}

std::optional<FileError> CRenumDoc::OpenStream(int fd, const std::string& name,
                                               std::optional<CodePage> codePage) {
    return ReadFrom(fd, name, codePage);
}

std::optional<FileError> CRenumDoc::ReadFrom(int fd, const std::string& path,
                                             std::optional<CodePage> codePage) {
    try {
        FdStream stream(fd, path);
        CArchive ar(stream, CArchive::load, codePage ? codePage : CodePageFromEnvironment());
        CListCtrl fresh;
        ReadLines(ar, fresh, RegularFileSize(fd));
        if (list_ != nullptr) list_->ReplaceAll(std::move(fresh));
        codePage_ = ar.DetectedCodePage();
        path_ = path;
        modified_ = false;
        return std::nullopt;
    } catch (const FileException& e) {
        return e.error();
    } catch (const std::bad_alloc&) {
        return FileError{FileOperation::Read, path, FileErrorReason::TooLarge, 0};
    }
}

std::optional<FileError> CRenumDoc::SaveFile(const std::string& path, NonRegularTarget nonRegular) {
    const auto write = [this](ByteStream& stream) {
        CArchive ar(stream, CArchive::store);
        Serialize(ar);
        ar.Flush();
    };
    std::optional<FileError> error = SaveFileSafely(path, SavedSize(), write, nonRegular);
    if (!error) {
        path_ = path;
        modified_ = false;
    }
    return error;
}

std::optional<FileError> CRenumDoc::WriteToStream(int fd, const std::string& name) const {
    try {
        FdStream stream(fd, name);
        CArchive ar(stream, CArchive::store);
        if (list_ != nullptr) WriteLines(ar, *list_);
        ar.Flush();
        return std::nullopt;
    } catch (const FileException& e) {
        return e.error();
    } catch (const std::bad_alloc&) {
        return FileError{FileOperation::Write, name, FileErrorReason::TooLarge, 0};
    }
}

std::uint64_t CRenumDoc::SavedSize() const {
    if (list_ == nullptr) return 0;
    return list_->TextBytes() + 2 * static_cast<std::uint64_t>(list_->GetItemCount());
}

}  // namespace tavrin
