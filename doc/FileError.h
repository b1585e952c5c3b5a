#pragma once
// What went wrong with a file, in a form each user interface words in its own language:
// what was being done, to which file, and why.
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace tavrin {

enum class FileOperation {
    Open,     // opening a file to read it
    Read,     // reading an opened file
    Write,    // creating, writing or syncing the new content
    Replace,  // putting the new content in the file's place
};

enum class FileErrorReason {
    System,          // the system refused: see error (an errno value)
    NotRegularFile,  // a device, a pipe, a socket: only regular files are read or replaced
    TooLarge,        // the file does not fit in memory
    Cancelled,       // the user stopped the open or save (see Progress.h)
};

struct FileError {
    FileOperation operation = FileOperation::Open;
    std::string path;
    FileErrorReason reason = FileErrorReason::System;
    int error = 0;  // errno, for FileErrorReason::System
    // Only a failed in-place write (a file with several hard links, or in a folder we may
    // not write) can leave the file changed; every other failure leaves it as it was.
    bool fileChanged = false;
};

// One English sentence, without a final full stop, e.g.
// "cannot read 'a.txt': not a regular file".
std::string DescribeFileError(const FileError& error);

// How the byte streams and the archive report a failure.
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
