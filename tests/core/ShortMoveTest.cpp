// The short move does what memmove does, for every length up to past its pieces and
// for ranges that overlap either way, and writes nothing outside its range.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/ShortMove.h"

namespace tavrin {
namespace {

TEST(ShortMove, MovesAsMemmoveDoes) {
    const std::string bytes = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!?";  // 64
    for (std::size_t n = 0; n <= 20; ++n) {
        for (const int shift : {-9, -3, -1, 0, 1, 2, 7, 19}) {
            SCOPED_TRACE("length " + std::to_string(n) + ", shift " + std::to_string(shift));
            std::string moved = bytes, expected = bytes;
            const std::size_t from = 24, to = static_cast<std::size_t>(static_cast<int>(from) + shift);
            MoveBytes(moved.data() + to, moved.data() + from, n);
            std::memmove(expected.data() + to, expected.data() + from, n);
            EXPECT_EQ(moved, expected);
        }
    }
}

}  // namespace
}  // namespace tavrin
