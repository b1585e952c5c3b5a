#include "doc/RenumDoc.h"

#include <sys/stat.h>

#include <cstdlib>
#include <new>

#include "doc/LineReading.h"
#include "doc/LineWriting.h"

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
    const std::size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

void CRenumDoc::Serialize(CArchive& ar) {
    if (list_ == nullptr) return;
    if (ar.IsLoading()) {
        history_.Clear();
        list_->DeleteAllItems();
        ReadLines(ar, *list_);
    } else {
        WriteLines(ar, *list_, 0, static_cast<std::size_t>(list_->GetItemCount()));
    }
}

bool CRenumDoc::OnNewDocument() {
    path_.clear();
    modified_ = false;
    history_.Clear();
    return true;
}

void CRenumDoc::Undo() {
    if (list_ == nullptr) return;
    history_.Undo(*list_);
    modified_ = !history_.AtSavedState();
}

void CRenumDoc::Redo() {
    if (list_ == nullptr) return;
    history_.Redo(*list_);
    modified_ = !history_.AtSavedState();
}

std::optional<FileError> CRenumDoc::OpenFile(const std::string& path, std::optional<CodePage> codePage) {
    int fd = -1;
    try {
        fd = OpenRegularFileForReading(path);
    } catch (const FileException& e) {
        return e.error();
    }
    FdCloser closer(fd);
    return ReadFrom(fd, path, codePage, true);
}

std::optional<FileError> CRenumDoc::OpenStream(int fd, const std::string& name,
                                               std::optional<CodePage> codePage) {
    return ReadFrom(fd, name, codePage, false);
}

std::optional<FileError> CRenumDoc::ReadFrom(int fd, const std::string& path, std::optional<CodePage> codePage,
                                             bool fromTheStart) {
    try {
        if (!codePage) codePage = CodePageFromEnvironment();
        const std::uint64_t size = RegularFileSize(fd);
        CListCtrl fresh;
        CodePage detected = CodePage::Cp932;
        bool read = false;
        if (fromTheStart && WorthReadingInRanges(size)) {
            try {
                detected = ReadInRanges(fd, path, size, codePage, fresh);
                read = true;
            } catch (const std::bad_alloc&) {
                // Ranges read at once need a little more memory than one archive:
                // where it is not there, the file is read once more, the one way.
            }
        }
        if (!read) {
            FdStream stream(fd, path);
            CArchive ar(stream, CArchive::load, codePage);
            ReadLines(ar, fresh, size);
            detected = ar.DetectedCodePage();
            // A long line cut as UTF-8 before a byte further on made the file 932 is cut
            // again as 932, where the file can be read again from its start.
            if (fromTheStart && ar.CutAsUtf8WhileDetecting() && detected != CodePage::Utf8) {
                fresh.DeleteAllItems();
                RangeStream again(fd, path, 0, kToTheFileEnd);
                CArchive ar932(again, CArchive::load, CodePage::Cp932);
                ReadLines(ar932, fresh, size);
            }
        }
        if (list_ != nullptr) list_->ReplaceAll(std::move(fresh));
        history_.Clear();
        codePage_ = detected;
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
        if (list_ != nullptr) WriteLinesTo(stream, *list_);
    };
    std::optional<FileError> error = SaveFileSafely(path, SavedSize(), write, nonRegular);
    if (!error) {
        path_ = path;
        modified_ = false;
        history_.MarkSaved();
    }
    return error;
}

std::optional<FileError> CRenumDoc::WriteToStream(int fd, const std::string& name) const {
    try {
        FdStream stream(fd, name);
        if (list_ != nullptr) WriteLinesTo(stream, *list_);
        return std::nullopt;
    } catch (const FileException& e) {
        return e.error();
    } catch (const std::bad_alloc&) {
        return FileError{FileOperation::Write, name, FileErrorReason::TooLarge, 0};
    }
}

std::uint64_t CRenumDoc::SavedSize() const {
    if (list_ == nullptr) return 0;
    return SavedBytes(*list_, 0, static_cast<std::size_t>(list_->GetItemCount()));
}

}  // namespace tavrin
