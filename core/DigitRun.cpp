#include "core/DigitRun.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace tavrin {

namespace {

constexpr bool kLittleEndian = std::endian::native == std::endian::little;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;

// The eight bytes that end just before end (end >= 8); on a little-endian machine the
// byte at end - 1 is the most significant.
std::uint64_t EightBefore(std::string_view line, std::size_t end) {
    std::uint64_t eight;
    std::memcpy(&eight, line.data() + end - 8, 8);
    return eight;
}

// The high bit of each byte set where the byte is an ASCII digit. x ^ 0x30 turns the
// digits into 0 to 9; (t | 0x80) - 10 keeps its high bit exactly where t >= 10 and
// borrows from no other byte; & ~t drops the bytes of 0x80 and above.
std::uint64_t DigitBits(std::uint64_t eight) {
    const std::uint64_t t = eight ^ 0x3030303030303030ull;
    return ~((t | kHigh) - 0x0A0A0A0A0A0A0A0Aull) & ~t & kHigh;
}

// How many bytes at the top of bits (the end of the eight) are not set.
std::size_t UnsetAtTop(std::uint64_t bits) { return static_cast<std::size_t>(std::countl_zero(bits)) / 8; }

// Where the run of digit bytes that ends at end begins.
std::size_t DigitRunStart(std::string_view line, std::size_t end) {
    std::size_t start = end;
    if constexpr (kLittleEndian) {
        for (; start >= 8; start -= 8) {
            const std::uint64_t others = ~DigitBits(EightBefore(line, start)) & kHigh;
            if (others != 0) return start - UnsetAtTop(others);
        }
    }
    while (start > 0 && IsDigit(line[start - 1])) --start;
    return start;
}

// The last run of digit bytes that ends at or before end; its end is 0 where there is
// none. Mostly eight bytes hold the run's end and the byte before its start as well.
DigitRun LastRunBefore(std::string_view line, std::size_t end) {
    if constexpr (kLittleEndian) {
        for (; end >= 8; end -= 8) {
            const std::uint64_t digits = DigitBits(EightBefore(line, end));
            if (digits == 0) continue;
            const std::size_t from = end - 8;
            const int last = 63 - std::countl_zero(digits);  // the high bit of the last digit
            const std::size_t runEnd = from + static_cast<std::size_t>(last) / 8 + 1;
            const std::uint64_t before = ~digits & kHigh & ((std::uint64_t{1} << last) - 1);
            if (before == 0) return {DigitRunStart(line, from), runEnd};
            return {from + static_cast<std::size_t>(63 - std::countl_zero(before)) / 8 + 1, runEnd};
        }
    }
    while (end > 0 && !IsDigit(line[end - 1])) --end;
    return {DigitRunStart(line, end), end};
}

}  // namespace

DigitRun LastDigitRun(std::string_view line, CodePage cp) {
    for (std::size_t end = line.size();;) {
        const DigitRun run = LastRunBefore(line, end);
        if (run.end == 0) return {};
        // Every digit but the first follows a digit, which is no lead byte, and so
        // starts a character; the first may be the second byte of a double-byte one.
        if (AsciiStartsChar(cp, line, run.start)) return run;
        if (run.start + 1 < run.end) return {run.start + 1, run.end};
        end = run.start;  // a lone digit inside a double-byte character: look further back
    }
}

}  // namespace tavrin
