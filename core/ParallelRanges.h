#pragma once
// Spreading one command over the processor's cores. A long list is cut into contiguous
// ranges of items, each handled by a thread of its own (the calling thread takes the
// first); every range is done when the call returns. A short list is one range, where
// starting threads would cost more than they save.
#include <cstddef>
#include <exception>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace tavrin {

// Calls task(i) for each i in [0, tasks), all at the same time, the calling thread
// taking task 0; returns when every task is done. task must not throw. Where no further
// thread can be started, the calling thread does the tasks left.
template <class Task>
void RunAtOnce(std::size_t tasks, Task&& task) {
    std::vector<std::thread> threads;
    std::size_t started = 1;
    try {
        threads.reserve(tasks > 0 ? tasks - 1 : 0);
        for (; started < tasks; ++started) threads.emplace_back([&task, started] { task(started); });
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    if (tasks > 0) task(0);
    for (std::size_t i = started; i < tasks; ++i) task(i);
    for (std::thread& thread : threads) thread.join();
}

// What the parts of a task run at once threw, kept by part: a part that throws must not
// end its thread, and the caller rethrows the first in the order of the parts.
class PartFailures {
public:
    explicit PartFailures(std::size_t parts) : failures_(parts) {}
    // Calls work(), keeping what it throws as part's failure.
    template <class Work>
    void Catch(std::size_t part, Work&& work) {
        try {
            work();
        } catch (...) {
            failures_[part] = std::current_exception();
        }
    }
    void RethrowFirst() const {
        for (const std::exception_ptr& failure : failures_)
            if (failure) std::rethrow_exception(failure);
    }

private:
    std::vector<std::exception_ptr> failures_;
};

// How many ranges ForEachRange cuts count items into: depends on count alone, so a
// command does the same work on any machine.
std::size_t RangeCountFor(std::size_t count);

// Where the range-th of the RangeCountFor(count) ranges of count items begins; the
// one past the last begins at count.
inline std::size_t RangeStart(std::size_t count, std::size_t range) { return count * range / RangeCountFor(count); }

// Calls body(range, begin, end) once for each range of RangeCountFor(count), the ranges
// at the same time, as RunAtOnce does.
template <class Body>
void ForEachRange(std::size_t count, Body&& body) {
    RunAtOnce(RangeCountFor(count),
              [&](std::size_t range) { body(range, RangeStart(count, range), RangeStart(count, range + 1)); });
}

}  // namespace tavrin
