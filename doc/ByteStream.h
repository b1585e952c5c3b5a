#pragma once
// The byte stream under an archive, and the one over a file descriptor.
#include <cstddef>
#include <cstdint>
#include <string>

#include "doc/FileError.h"

namespace tavrin {

class ByteStream {
public:
    virtual ~ByteStream() = default;
    // Reads up to size bytes; 0 only at the end. Throws FileException.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    // Writes all size bytes. Throws FileException.
    virtual void Write(const char* data, std::size_t size) = 0;
    // Whether the stream is a new file that may, instead of Write, be given its content
    // in parts by WritePartAt, on several threads at once.
    virtual bool TakesPartsAt() const { return false; }
    // Writes all size bytes at offset; parts given on several threads must not overlap.
    // Only where TakesPartsAt. Throws FileException.
    virtual void WritePartAt(const char* data, std::size_t size, std::uint64_t offset);
};

// Reads and writes a descriptor it does not own. Failures name path.
class FdStream : public ByteStream {
public:
    FdStream(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    std::size_t Read(char* buffer, std::size_t size) override;
    void Write(const char* data, std::size_t size) override;
    // The same at an offset of a regular file, leaving the descriptor's own offset
    // alone, so that several threads may use one descriptor at once.
    std::size_t ReadAt(char* buffer, std::size_t size, std::uint64_t offset);
    void WriteAt(const char* data, std::size_t size, std::uint64_t offset);

protected:
    int fd() const { return fd_; }

private:
    int fd_;
    std::string path_;
};

// Reads the bytes [begin, end) of a regular file open at fd with ReadAt, so that several
// threads may read ranges of one file at once; end may lie past the file's end. Not for
// writing.
class RangeStream : public FdStream {
public:
    RangeStream(int fd, std::string path, std::uint64_t begin, std::uint64_t end)
        : FdStream(fd, std::move(path)), position_(begin), end_(end) {}
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    std::uint64_t position_;
    std::uint64_t end_;
};

// Opens path for reading, only when it is a regular file (a folder, a device or a pipe
// is refused without reading from it, and opening a pipe never waits for a writer).
// Returns the descriptor, which the caller closes. Throws FileException.
int OpenRegularFileForReading(const std::string& path);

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
