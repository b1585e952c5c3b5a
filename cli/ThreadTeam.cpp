#include "cli/ThreadTeam.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>

namespace tavrin::cli {

ThreadTeam::ThreadTeam(std::size_t members) : shared_(std::make_shared<Shared>()) {
    members = std::min<std::size_t>(members, std::max(1u, std::thread::hardware_concurrency()));
    for (std::size_t member = 1; member < members; ++member) {
        try {
            std::thread(Work, shared_).detach();
        } catch (const std::system_error&) {
            break;
        } catch (const std::bad_alloc&) {
            break;
        }
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->members = member + 1;
    }
}

ThreadTeam::~ThreadTeam() {
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->ending = true;
    }
    shared_->changed.notify_all();
}

void ThreadTeam::TakeParts(Shared& shared) {
    for (std::size_t i; (i = shared.next.fetch_add(1, std::memory_order_relaxed)) < shared.parts;) (*shared.part)(i);
}

void ThreadTeam::Run(std::size_t parts, const std::function<void(std::size_t)>& part) {
    Shared& shared = *shared_;
    {
        const std::lock_guard<std::mutex> lock(shared.mutex);
        shared.part = &part;
        shared.parts = parts;
        shared.running = shared.members - 1;
        shared.next.store(0, std::memory_order_relaxed);
        ++shared.task;
    }
    shared.changed.notify_all();
    TakeParts(shared);
    std::unique_lock<std::mutex> lock(shared.mutex);
    shared.changed.wait(lock, [&] { return shared.running == 0; });
}

void ThreadTeam::Work(const std::shared_ptr<Shared>& shared) {
    std::unique_lock<std::mutex> lock(shared->mutex);
    for (std::uint64_t done = 0;;) {  // the last task this thread took part in
        shared->changed.wait(lock, [&] { return shared->ending || shared->task != done; });
        if (shared->ending) return;
        done = shared->task;
        lock.unlock();
        TakeParts(*shared);
        lock.lock();
        if (--shared->running == 0) shared->changed.notify_all();
    }
}

}  // namespace tavrin::cli
