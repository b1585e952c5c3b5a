// The line-feed search finds what memchr finds, for searches that go forward through a
// buffer by lines, by cut pieces of long lines and by empty ranges, across the edges of
// its blocks, and again after the buffer's bytes change.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "doc/LineFeeds.h"

namespace tavrin {
namespace {

std::size_t MemchrFind(const std::string& bytes, std::size_t from, std::size_t stop) {
    if (from >= stop) return LineFeeds::kNone;
    const auto* lf = static_cast<const char*>(std::memchr(bytes.data() + from, '\n', stop - from));
    return lf != nullptr ? static_cast<std::size_t>(lf - bytes.data()) : LineFeeds::kNone;
}

TEST(LineFeeds, FindsWhatMemchrFinds) {
    std::mt19937 random(7);
    // One LF in every so many bytes on average: lines of one block, of many, and none.
    for (const unsigned spacing : {1u, 2u, 30u, 63u, 64u, 65u, 200u, 100000u}) {
        SCOPED_TRACE("an LF in every " + std::to_string(spacing) + " bytes");
        const std::size_t size = 5000;
        std::string bytes(size + LineFeeds::kPadding, '\n');  // the padding must not count
        LineFeeds lineFeeds;
        for (int change = 0; change < 3; ++change) {
            for (std::size_t i = 0; i < size; ++i) bytes[i] = random() % spacing == 0 ? '\n' : 'a';
            lineFeeds.Forget();
            std::size_t from = random() % 3;  // not always from the buffer's start
            while (from <= size) {
                // Mostly to the end, as reading lines does; sometimes a short stop, as for
                // a long line's limit, and sometimes none at all.
                const unsigned kind = random() % 8;
                const std::size_t stop = kind == 0 ? from : kind == 1 ? std::min(size, from + random() % 100) : size;
                const std::size_t found = lineFeeds.Find(bytes.data(), from, stop);
                ASSERT_EQ(found, MemchrFind(bytes, from, stop)) << "from " << from << " to " << stop;
                // On from the line end found, or else from a cut within the range.
                if (found != LineFeeds::kNone) from = found + 1;
                else from += stop > from ? 1 + random() % (stop - from) : 1;
            }
        }
    }
}

}  // namespace
}  // namespace tavrin
