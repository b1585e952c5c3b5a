#include "core/DigitRun.h"

namespace tavrin {

DigitRun LastDigitRun(std::string_view line, CodePage cp) {
    for (std::size_t end = line.size();;) {
        while (end > 0 && !IsDigit(line[end - 1])) --end;
        if (end == 0) return {};
        std::size_t start = end;
        while (start > 0 && IsDigit(line[start - 1])) --start;
        // Every digit but the first follows a digit, which is no lead byte, and so
        // starts a character; the first may be the second byte of a double-byte one.
        if (AsciiStartsChar(cp, line, start)) return {start, end};
        if (start + 1 < end) return {start + 1, end};
        end = start;  // a lone digit inside a double-byte character: look further back
    }
}

}  // namespace tavrin
