#include "cli/ThreadTeam.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <system_error>
#include <thread>

namespace tavrin::cli {

namespace {

constexpr std::chrono::milliseconds kAskingFor{2};

// Waits until ready() holds: by asking again and again, giving way to any other thread
// that wants the processor, for kAskingFor; then, unless it holds by then, by sleeping
// on changed, whose notifier changes what ready() reads under mutex.
template <class Ready>
void Await(std::mutex& mutex, std::condition_variable& changed, Ready ready) {
    const auto until = std::chrono::steady_clock::now() + kAskingFor;
    for (unsigned asked = 1; !ready(); ++asked) {
        if (asked % 64 == 0 && std::chrono::steady_clock::now() > until) {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, ready);
            return;
        }
        std::this_thread::yield();
    }
}

// Makes a change that a thread may be waiting for in Await.
template <class Change>
void Announce(std::mutex& mutex, std::condition_variable& changed, Change change) {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        change();
    }
    changed.notify_all();
}

}  // namespace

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
        shared_->members = member + 1;
    }
}

ThreadTeam::~ThreadTeam() {
    Announce(shared_->mutex, shared_->changed, [&] {
        shared_->ending = true;
        shared_->task.fetch_add(1, std::memory_order_release);
    });
}

void ThreadTeam::TakeParts(Shared& shared) {
    for (std::size_t i; (i = shared.next.fetch_add(1, std::memory_order_relaxed)) < shared.parts;) (*shared.part)(i);
}

void ThreadTeam::Run(std::size_t parts, const std::function<void(std::size_t)>& part) {
    Shared& shared = *shared_;
    Announce(shared.mutex, shared.changed, [&] {
        shared.part = &part;
        shared.parts = parts;
        shared.running.store(shared.members - 1, std::memory_order_relaxed);
        shared.next.store(0, std::memory_order_relaxed);
        shared.task.fetch_add(1, std::memory_order_release);
    });
    TakeParts(shared);
    Await(shared.mutex, shared.changed, [&] { return shared.running.load(std::memory_order_acquire) == 0; });
}

void ThreadTeam::Work(const std::shared_ptr<Shared>& shared) {
    for (std::uint64_t done = 0;;) {  // the last task this thread took part in
        Await(shared->mutex, shared->changed,
              [&] { return shared->task.load(std::memory_order_acquire) != done; });
        std::unique_lock<std::mutex> lock(shared->mutex);
        if (shared->ending) return;
        done = shared->task.load(std::memory_order_relaxed);
        lock.unlock();
        TakeParts(*shared);
        if (shared->running.fetch_sub(1, std::memory_order_acq_rel) == 1)
            Announce(shared->mutex, shared->changed, [] {});
    }
}

}  // namespace tavrin::cli
