#include "doc/RenumDoc.h"

#include <cstdlib>
#include <new>

namespace tavrin {

namespace {

void ReadLines(CArchive& ar, CListCtrl& list) {
    CListCtrl::UpdateBatch batch(list);
    while (const std::optional<std::string_view> line = ar.ReadLine(kMaxLineBytes))
        list.InsertItem(list.GetItemCount(), *line);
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
        ReadLines(ar, fresh);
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
    std::uint64_t size = 0;
    if (list_ == nullptr) return size;
    for (int i = 0; i < list_->GetItemCount(); ++i) size += list_->GetItemText(i).size() + 2;
    return size;
}

}  // namespace tavrin
