#pragma once
// Threads that carry out one task after another, each task shared out among them:
// started once for many tasks, so that no task waits for threads to start. When the
// team goes, its threads are let go to end on their own instead of being waited for:
// ending a thread costs the system a millisecond or two, which nothing needs to wait
// for.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace tavrin::cli {

class ThreadTeam {
public:
    // The calling thread and up to members - 1 threads: fewer where the processor has
    // fewer cores or no more threads can be started.
    explicit ThreadTeam(std::size_t members);
    ~ThreadTeam();
    ThreadTeam(const ThreadTeam&) = delete;
    ThreadTeam& operator=(const ThreadTeam&) = delete;

    std::size_t Members() const { return shared_->members; }

    // Calls part(i) for each i in [0, parts), spread over the members, the calling
    // thread among them: each takes the next part left when done with one, so that a
    // thread the system runs slowly does fewer. Returns when every part is done. part
    // must not throw.
    void Run(std::size_t parts, const std::function<void(std::size_t)>& part);

private:
    // What the threads share; it outlives the team while a thread still ends.
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        // Under mutex:
        const std::function<void(std::size_t)>* part = nullptr;
        std::size_t parts = 0;
        std::size_t members = 1;
        std::size_t running = 0;  // threads still at the current task
        std::uint64_t task = 0;   // counts the tasks given
        bool ending = false;
        // Taken by the members as they go:
        std::atomic<std::size_t> next{0};  // the next part of the current task
    };
    static void Work(const std::shared_ptr<Shared>& shared);
    // Takes the parts of the current task one after another until none is left.
    static void TakeParts(Shared& shared);

    std::shared_ptr<Shared> shared_;
};

}  // namespace tavrin::cli
