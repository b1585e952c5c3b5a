#pragma once
// The bytes of a file or a pipe, read so that they can be read once more from the start:
// a regular file is read again from its start; anything else (a pipe, a terminal) is
// kept, as it is read, in an unnamed temporary file, which the second reading goes
// through before it reads on from the descriptor.
#include <optional>
#include <string>

#include "document/ByteStream.h"

namespace tavrin {

class RereadableStream : public ByteStream {
public:
    // Reads fd (which it does not own), naming path in failures, from where it stands.
    // Where keep is false, the bytes are never to be read again and nothing is kept.
    RereadableStream(int fd, std::string path, bool keep);
    ~RereadableStream() override;
    RereadableStream(const RereadableStream&) = delete;
    RereadableStream& operator=(const RereadableStream&) = delete;

    std::size_t Read(char* buffer, std::size_t size) override;
    void Write(const char* data, std::size_t size) override;

    // Reads everything again from the start; at most once, and only while keeping.
    // Throws FileException, also where the bytes of a pipe could not be kept.
    void Rewind();
    // The bytes will not be read again: what is kept of them can go.
    void StopKeeping();

private:
    void DropKept();

    FdStream input_;
    bool seekable_ = false;
    bool keeping_;
    std::optional<FdStream> kept_;  // the temporary file the bytes of a pipe are kept in
    std::optional<FileError> unkept_;  // why they could not be
    bool replaying_ = false;        // reading the kept bytes before the rest of the pipe
};

}  // namespace tavrin
