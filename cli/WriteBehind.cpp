#include "cli/WriteBehind.h"

#include <system_error>

namespace tavrin::cli {

WriteBehind::WriteBehind(ByteStream& out) : out_(out) {
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
    }
}

WriteBehind::~WriteBehind() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void WriteBehind::Give(std::span<const std::string> batch) {
    if (!thread_.joinable()) return Write(batch);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        batches_.push_back(batch);
    }
    changed_.notify_all();
}

void WriteBehind::WaitUntilPending(std::size_t pending) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return failure_ || batches_.size() <= pending; });
    if (failure_) std::rethrow_exception(failure_);
}

void WriteBehind::Write(std::span<const std::string> batch) {
    for (const std::string& text : batch) out_.Write(text.data(), text.size());
}

void WriteBehind::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !batches_.empty(); });
        if (stopping_ || failure_) return;
        const std::span<const std::string> batch = batches_.front();
        lock.unlock();
        std::exception_ptr failure;
        try {
            Write(batch);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        failure_ = failure;
        batches_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace tavrin::cli
