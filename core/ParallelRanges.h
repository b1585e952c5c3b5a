#pragma once
// Spreading one command over the processor's cores. A long list is cut into contiguous
// ranges of items, each handled by a thread of its own (the calling thread takes the
// first); every range is done when the call returns. A short list is one range, where
// starting threads would cost more than they save.
#include <cstddef>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace tavrin {

// How many ranges ForEachRange cuts count items into: depends on count alone, so a
// command does the same work on any machine.
std::size_t RangeCountFor(std::size_t count);

// Calls body(range, begin, end) once for each range of RangeCountFor(count), the ranges
// at the same time. body must not throw. Where no further thread can be started, the
// calling thread handles the ranges left.
template <class Body>
void ForEachRange(std::size_t count, Body&& body) {
    const std::size_t ranges = RangeCountFor(count);
    const auto begin = [&](std::size_t range) { return count * range / ranges; };
    std::vector<std::thread> threads;
    std::size_t started = 1;
    try {
        threads.reserve(ranges - 1);
        for (; started < ranges; ++started)
            threads.emplace_back([&body, &begin, started] { body(started, begin(started), begin(started + 1)); });
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    body(0, begin(0), begin(1));
    for (std::size_t range = started; range < ranges; ++range) body(range, begin(range), begin(range + 1));
    for (std::thread& thread : threads) thread.join();
}

}  // namespace tavrin
