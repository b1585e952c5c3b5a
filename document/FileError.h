#pragma once
// What went wrong with a file, in a form each user interface words in its own language:
// what was being done, to which file, and why.
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace tavrin {

enum class FileOperation {
    Open,             // opening a file to read it
    Read,             // reading an opened file
    Write,            // creating, writing or syncing the new content
    Replace,          // putting the new content in the file's place
    CreateTemporary,  // making the temporary file in folder that the new content goes into
    Backup,           // keeping a copy of the old content, in folder, before writing in place
};

enum class FileErrorReason {
    System,          // the system refused: see error (an errno value)
    NotRegularFile,  // a device, a pipe, a socket: only regular files are read or replaced
    TooLarge,        // the file does not fit in memory
    NotKept,         // its owner, group, access list or extended attributes cannot be given
                     // to a new file, and the file cannot be written in place instead
    Cancelled,       // the user stopped the open or save (see Progress.h)
};

struct FileError {
    FileOperation operation = FileOperation::Open;
    std::string path;
    FileErrorReason reason = FileErrorReason::System;
    int error = 0;  // for FileErrorReason::System: errno, or on Windows GetLastError()
    // Only a failed in-place write (a file with several hard links, or in a folder we may
    // not write) can leave the file changed; every other failure leaves it as it was.
    bool fileChanged = false;
    // Where the temporary file or the copy of the old content was to be made, for
    // CreateTemporary and Backup.
    std::string folder = {};
    // Where the old content of a file left changed is kept; empty when nowhere.
    std::string keptCopy = {};
};

// What the system's error code means, in terms both systems share: each platform maps
// its own codes (errno, Win32 error codes) to these.
enum class SystemFault {
    Other,
    NotFound,
    AccessDenied,
    ReadOnlyFile,
    SharingViolation,  // open in another program that shares it not
    IsFolder,
    NotFolder,
    DiskFull,
    QuotaFull,
    ReadOnlyFileSystem,
    FileTooBig,
    NameTooLong,
    LinkLoop,
    TooManyOpen,
    InputOutput,
    Busy,
    OutOfMemory,
};
SystemFault ClassifySystemError(int error);

// The words for fault that both systems give: the sentence of glibc's strerror for the
// POSIX code it stands for, so that a Win32 code reads as its POSIX twin; for the two
// faults that only Windows has, words in the same style. nullptr for Other.
const char* SystemFaultText(SystemFault fault);

// The words for error: on Linux strerror's; on Windows SystemFaultText's, else the
// system's own English sentence, else "Unknown error N" as glibc says it.
std::string SystemErrorText(int error);

// One English sentence, without a final full stop, e.g.
// "cannot read 'a.txt': not a regular file". Names are quoted by QuoteName.
std::string DescribeFileError(const FileError& error);

// A file name between single quotes, for a one-line message on a terminal: control
// characters and bytes that are not UTF-8 are written as the shell's $'\n' escapes, and
// a quote as '\'' , so that the name can neither split the line nor reach the terminal
// as an escape sequence, and can be pasted back into a shell.
std::string QuoteName(const std::string& name);

// How the byte streams and the line reader and writer report a failure.
class FileException : public std::runtime_error {
public:
    explicit FileException(FileError error)
        : std::runtime_error(DescribeFileError(error)), error_(std::move(error)) {}
    const FileError& error() const { return error_; }

private:
    FileError error_;
};

// Carries work() out and tells what failed: the error of a FileException, or, where
// memory ran out, that path is too large for the operation.
template <class Work>
std::optional<FileError> FileErrorOf(FileOperation operation, const std::string& path, Work&& work) {
    try {
        work();
        return std::nullopt;
    } catch (const FileException& e) {
        return e.error();
    } catch (const std::bad_alloc&) {
        return FileError{operation, path, FileErrorReason::TooLarge, 0};
    }
}

}  // namespace tavrin
