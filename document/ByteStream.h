#pragma once
// The byte stream under the line reader and writer, and the one over a file descriptor.
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/FileError.h"

namespace tavrin {

class ByteStream {
public:
    virtual ~ByteStream() = default;
    // Reads up to size bytes; 0 only at the end. Throws FileException.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    // Writes all size bytes. Throws FileException.
    virtual void Write(const char* data, std::size_t size) = 0;
    // Writing a file of our own: drops what was written, so that the content is written
    // again from its start. Throws FileException where the stream cannot (a pipe).
    virtual void StartOver();
};

// Reads and writes a descriptor it does not own. Failures name path.
class FdStream : public ByteStream {
public:
    FdStream(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    std::size_t Read(char* buffer, std::size_t size) override;
    void Write(const char* data, std::size_t size) override;
    void StartOver() override;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

private:
    int fd_;
    std::string path_;
};

// Writes into a regular file from the offset its descriptor stands at when the stream is
// made (its end, for a descriptor that appends), and can go back there: StartOver cuts
// the file back to that offset.
class TailStream : public FdStream {
public:
    // Throws FileException where the descriptor has no offset.
    TailStream(int fd, std::string path);
    void StartOver() override;

private:
    std::uint64_t start_;
};

// Opens path for reading, only when it is a regular file (a folder, a device or a pipe
// is refused without reading from it, and opening a pipe never waits for a writer).
// Returns the descriptor, which the caller closes. Throws FileException.
int OpenRegularFileForReading(const std::string& path);

// The folder for temporary files: $TMPDIR, else /tmp.
std::string TemporaryFolder();

// Opens a new, unnamed file in the folder for temporary files, for reading and writing;
// it goes when closed. Returns the descriptor, which the caller closes. Throws
// FileException.
int OpenUnnamedTemporaryFile();

// POSIX: opens a new file without a name in folder (O_TMPFILE), mode 0600, for reading
// and writing; it goes when closed unless linkat gives it a name. Returns -1 with errno
// set where it cannot.
int OpenUnnamedFileIn(const std::string& folder);
// Whether error, from OpenUnnamedFileIn, says the folder's file system has no unnamed
// files (vfat, some network file systems), so that a named file has to stand in.
bool UnnamedFilesRefused(int error);

// Writes everything from's descriptor holds, from its start, into to. Throws
// FileException.
void CopyAll(FdStream& from, ByteStream& to);

// Closes the descriptor when it goes.
class FdCloser {
public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser();
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;
    // Hands the descriptor back without closing it.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

}  // namespace tavrin
