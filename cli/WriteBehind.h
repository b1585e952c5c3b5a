#pragma once
// Writing behind: texts handed over in batches go into a stream in the order given, on
// a thread of their own, so that one batch is written while the next are made. Where
// no thread can be started, a batch is written as it is handed over.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "doc/ByteStream.h"

namespace tavrin::cli {

class WriteBehind {
public:
    explicit WriteBehind(ByteStream& out);
    // Stops after the batch being written; those not yet begun are not written.
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // The texts are not to change until WaitUntilPending says the batch is written.
    // Throws what writing threw where no thread writes.
    void Give(std::span<const std::string> batch);
    // Waits until at most pending batches given are still to be written; rethrows what
    // writing threw.
    void WaitUntilPending(std::size_t pending);

private:
    void Write(std::span<const std::string> batch);
    void Run();

    ByteStream& out_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::span<const std::string>> batches_;  // given, not yet written
    std::exception_ptr failure_;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once the rest is there
};

}  // namespace tavrin::cli
