#pragma once
// memmove for the many short moves of a line's pieces (a number, what follows it, a line
// end), made without a call: the bytes are read in at most two pieces that may overlap,
// all before any is written, and no byte outside the two ranges is touched.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tavrin {

inline void MoveBytes(char* to, const char* from, std::size_t n) {
    const auto pieces = [&]<class Piece>(Piece) {
        Piece first, last;
        std::memcpy(&first, from, sizeof first);
        std::memcpy(&last, from + n - sizeof last, sizeof last);
        std::memcpy(to, &first, sizeof first);
        std::memcpy(to + n - sizeof last, &last, sizeof last);
    };
    if (n > 16) std::memmove(to, from, n);
    else if (n >= 8) pieces(std::uint64_t{});
    else if (n >= 4) pieces(std::uint32_t{});
    else if (n >= 2) pieces(std::uint16_t{});
    else if (n == 1) *to = *from;
}

}  // namespace tavrin
