#pragma once
// How a long open or save tells how far it got and learns that it is to stop. The
// caller's callback is asked now and then with the bytes done and the bytes in all (0
// where not known); it returns false to cancel. The open or save then fails with the
// reason Cancelled, leaving the document and the file as they were. Nothing here starts
// a thread: the callback runs on the caller's, and the caller chooses which that is.
#include <cstdint>
#include <functional>
#include <string>

#include "document/ByteStream.h"
#include "document/FileError.h"

namespace tavrin {

using ProgressCallback = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// Asks a callback each time another kStep bytes are done, and remembers a cancel.
class ProgressMeter {
public:
    static constexpr std::uint64_t kStep = std::uint64_t{1} << 20;

    // Without cancellable, a false from the callback is not heeded (a file written in
    // place cannot be left half written).
    ProgressMeter(const ProgressCallback& callback, std::uint64_t total, bool cancellable = true)
        : callback_(callback), total_(total), next_(callback ? 0 : UINT64_MAX), cancellable_(cancellable) {}

    // Whether to go on, done bytes being done; inline and cheap where no report is due.
    bool GoOn(std::uint64_t done) { return done < next_ || Report(done); }
    // Throws FileException (reason Cancelled) for operation on path once cancelled.
    void ThrowIfCancelled(FileOperation operation, const std::string& path) const;

private:
    bool Report(std::uint64_t done);

    const ProgressCallback& callback_;
    std::uint64_t total_;
    std::uint64_t next_;  // the bytes done at which to ask next
    bool cancellable_;
    bool cancelled_ = false;
};

// Writes into another stream, telling a meter the bytes written; throws FileException
// (reason Cancelled, naming path) once the meter is cancelled.
class MeteredStream : public ByteStream {
public:
    MeteredStream(ByteStream& to, ProgressMeter& meter, std::string path)
        : to_(to), meter_(meter), path_(std::move(path)) {}
    std::size_t Read(char* buffer, std::size_t size) override { return to_.Read(buffer, size); }
    void Write(const char* data, std::size_t size) override;
    void StartOver() override;

private:
    ByteStream& to_;
    ProgressMeter& meter_;
    std::string path_;
    std::uint64_t written_ = 0;
};

}  // namespace tavrin
