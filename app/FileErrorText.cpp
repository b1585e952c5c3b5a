#include "app/FileErrorText.h"

#include <system_error>

#include "app/FillIn.h"
#include "res/resource.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace tavrin {

namespace {

// The string of a system error code that has one of its own, else 0.
unsigned SystemReasonId(int error) {
    switch (error) {
#ifdef _WIN32
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return IDS_REASON_NOT_FOUND;
    case ERROR_ACCESS_DENIED: return IDS_REASON_ACCESS;
    case ERROR_DIRECTORY: return IDS_REASON_NOT_FOLDER;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return IDS_REASON_DISK_FULL;
    case ERROR_DISK_QUOTA_EXCEEDED: return IDS_REASON_QUOTA;
    case ERROR_WRITE_PROTECT: return IDS_REASON_READ_ONLY_FS;
    case ERROR_FILE_TOO_LARGE: return IDS_REASON_FILE_TOO_BIG;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW: return IDS_REASON_NAME_TOO_LONG;
    case ERROR_TOO_MANY_OPEN_FILES: return IDS_REASON_TOO_MANY_OPEN;
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_CRC: return IDS_REASON_IO;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return IDS_REASON_SHARING;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return IDS_REASON_NO_MEMORY;
#else
    case ENOENT: return IDS_REASON_NOT_FOUND;
    case EACCES:
    case EPERM: return IDS_REASON_ACCESS;
    case EISDIR: return IDS_REASON_IS_FOLDER;
    case ENOTDIR: return IDS_REASON_NOT_FOLDER;
    case ENOSPC: return IDS_REASON_DISK_FULL;
    case EDQUOT: return IDS_REASON_QUOTA;
    case EROFS: return IDS_REASON_READ_ONLY_FS;
    case EFBIG: return IDS_REASON_FILE_TOO_BIG;
    case ENAMETOOLONG: return IDS_REASON_NAME_TOO_LONG;
    case ELOOP: return IDS_REASON_LINK_LOOP;
    case EMFILE:
    case ENFILE: return IDS_REASON_TOO_MANY_OPEN;
    case EIO: return IDS_REASON_IO;
    case EBUSY:
    case ETXTBSY: return IDS_REASON_BUSY;
    case ENOMEM: return IDS_REASON_NO_MEMORY;
#endif
    default: return 0;
    }
}

// The system's own words for a code without a string of ours.
std::string SystemDescription(int error) {
#ifdef _WIN32
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string utf8;
    if (length > 0) {
        DWORD end = length;
        while (end > 0 && (text[end - 1] == L'\r' || text[end - 1] == L'\n' || text[end - 1] == L'.')) --end;
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(end), nullptr, 0, nullptr, nullptr);
        utf8.resize(bytes);
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(end), utf8.data(), bytes, nullptr, nullptr);
    }
    LocalFree(text);
    return utf8;
#else
    return std::generic_category().message(error);
#endif
}

std::string WhatFailed(const FileError& error, const StringTable& strings) {
    unsigned id = IDS_OPEN_FAILED;
    switch (error.operation) {
    case FileOperation::Open: id = IDS_OPEN_FAILED; break;
    case FileOperation::Read: id = IDS_READ_FAILED; break;
    case FileOperation::Write: id = IDS_WRITE_FAILED; break;
    case FileOperation::Replace: id = IDS_REPLACE_FAILED; break;
    }
    return FillIn(strings.String(id), {error.path});
}

}  // namespace

std::string FileErrorReasonText(const FileError& error, const StringTable& strings) {
    switch (error.reason) {
    case FileErrorReason::NotRegularFile: return strings.String(IDS_REASON_NOT_REGULAR);
    case FileErrorReason::TooLarge: return strings.String(IDS_REASON_TOO_LARGE);
    case FileErrorReason::System: break;
    }
    if (const unsigned id = SystemReasonId(error.error)) return strings.String(id);
    return FillIn(strings.String(IDS_REASON_SYSTEM), {std::to_string(error.error), SystemDescription(error.error)});
}

std::string FileErrorMessage(const FileError& error, std::string_view whatWasKept, const StringTable& strings) {
    std::string message = WhatFailed(error, strings);
    message += '\n';
    message += FillIn(strings.String(IDS_REASON), {FileErrorReasonText(error, strings)});
    message += '\n';
    message += whatWasKept;
    return message;
}

std::string SaveFailedMessage(const FileError& error, const StringTable& strings) {
    return FileErrorMessage(error, strings.String(error.fileChanged ? IDS_KEPT_FILE_CHANGED : IDS_KEPT_FILE), strings);
}

}  // namespace tavrin
