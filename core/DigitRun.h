#pragma once
// Finding the last run of ASCII digits in a line, as renumbering needs it.
#include <cstddef>
#include <string_view>

#include "core/CodePage.h"

namespace tavrin {

// The last digit run of a line as [start, end); start is npos when the line has none.
// Only bytes that start a character count, as in a scan from the first character with
// CharNext, so the second byte of a double-byte character is never a digit. The line
// is read backwards from its end: a line costs little more than its tail.
struct DigitRun {
    std::size_t start = std::string_view::npos;
    std::size_t end = std::string_view::npos;
};
DigitRun LastDigitRun(std::string_view line, CodePage cp);

}  // namespace tavrin
