#include "document/Win32Api.h"

#include "document/FileError.h"

namespace tavrin {

SystemFault ClassifySystemError(int error) {
    switch (static_cast<DWORD>(error)) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return SystemFault::NotFound;
    case ERROR_ACCESS_DENIED: return SystemFault::AccessDenied;
    case ERROR_FILE_READ_ONLY: return SystemFault::ReadOnlyFile;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return SystemFault::SharingViolation;
    case ERROR_DIRECTORY_NOT_SUPPORTED: return SystemFault::IsFolder;
    case ERROR_DIRECTORY: return SystemFault::NotFolder;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return SystemFault::DiskFull;
    case ERROR_DISK_QUOTA_EXCEEDED: return SystemFault::QuotaFull;
    case ERROR_WRITE_PROTECT: return SystemFault::ReadOnlyFileSystem;
    case ERROR_FILE_TOO_LARGE: return SystemFault::FileTooBig;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW: return SystemFault::NameTooLong;
    case ERROR_CANT_RESOLVE_FILENAME: return SystemFault::LinkLoop;
    case ERROR_TOO_MANY_OPEN_FILES: return SystemFault::TooManyOpen;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE: return SystemFault::InputOutput;
    case ERROR_BUSY:
    case ERROR_USER_MAPPED_FILE: return SystemFault::Busy;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return SystemFault::OutOfMemory;
    default: return SystemFault::Other;
    }
}

std::string SystemErrorText(int error) {
    if (const char* words = SystemFaultText(ClassifySystemError(error))) return words;
    char text[512];
    const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    const DWORD code = static_cast<DWORD>(error);
    DWORD length = FormatMessageA(flags, nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), text,
                                  sizeof text, nullptr);
    if (length == 0) length = FormatMessageA(flags, nullptr, code, 0, text, sizeof text, nullptr);
    if (length == 0) return "Unknown error " + std::to_string(code);
    // The system's sentence ends in a full stop and a line break; ours goes on after it.
    std::string message(text, length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.' ||
                                message.back() == ' '))
        message.pop_back();
    return message;
}

}  // namespace tavrin
