#include "core/EditCommands.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <initializer_list>

#include "core/DigitRun.h"

namespace tavrin {

namespace {

// Exchanges line i with its neighbour j and scrolls j into view.
void Exchange(CListCtrl& list, int i, int j) {
    list.SwapItems(i, j);
    list.EnsureVisible(j, true);
}

// Writes the parts one after another at to; returns their length.
std::size_t Concat(char* to, std::initializer_list<std::string_view> parts) {
    std::size_t n = 0;
    for (const std::string_view part : parts) {
        std::memcpy(to + n, part.data(), part.size());
        n += part.size();
    }
    return n;
}

// Room for what RenumberTail writes: a number as wide as a whole line, and a rest.
constexpr std::size_t kTailBufferSize = 2 * kLineBufferSize + 16;

// Renumbers a line from its last digit run on: writes the number and the text after
// the run into tail, cut so that the whole line keeps to the limit without splitting a
// character. Returns where the run starts (the bytes before it stay as they are), or
// npos when the line has no digit.
std::size_t RenumberTail(std::string_view line, CodePage cp, std::uint32_t number, bool keepWidth,
                         char* tail, std::size_t& tailLength) {
    const DigitRun run = LastDigitRun(line, cp);
    if (run.start == std::string_view::npos || run.start >= kMaxLineBytes) return std::string_view::npos;

    // The counter as %d; with keepWidth zero-padded after the sign to the run's width,
    // as %0*d pads.
    char digits[kLineBufferSize + 16];
    const int value = static_cast<int>(number);  // two's complement, as %d shows it
    std::size_t digitCount = static_cast<std::size_t>(std::to_chars(digits, digits + 16, value).ptr - digits);
    const std::size_t width = std::min(run.end - run.start, kMaxLineBytes);
    if (keepWidth && width > digitCount) {
        const std::size_t sign = value < 0 ? 1 : 0;
        const std::size_t pad = width - digitCount;
        std::memmove(digits + sign + pad, digits + sign, digitCount - sign);
        std::memset(digits + sign, '0', pad);
        digitCount = width;
    }
    const std::string_view numberText(digits, digitCount);
    const std::string_view rest = line.substr(run.end, kMaxLineBytes);
    const std::size_t room = kMaxLineBytes - run.start;
    tailLength = Concat(tail, {numberText, rest});
    // The tail begins on a character boundary of the line, so cutting it on its own
    // boundaries cuts the line on the line's.
    if (tailLength > room) tailLength = CutAtCharBoundary(cp, std::string_view(tail, tailLength), room);
    return run.start;
}

}  // namespace

bool MoveUp(CListCtrl& list) {
    CListCtrl::UpdateBatch batch(list);
    bool changed = false;
    for (int i = list.GetNextItem(0, LVNI_SELECTED | LVNI_BELOW); i > 0;
         i = list.GetNextItem(i, LVNI_SELECTED | LVNI_BELOW)) {
        Exchange(list, i, i - 1);
        changed = true;
    }
    return changed;
}

bool MoveDown(CListCtrl& list) {
    CListCtrl::UpdateBatch batch(list);
    bool changed = false;
    const int count = list.GetItemCount();
    for (int i = list.GetNextItem(count - 1, LVNI_SELECTED | LVNI_ABOVE); i >= 0;
         i = list.GetNextItem(i, LVNI_SELECTED | LVNI_ABOVE)) {
        Exchange(list, i, i + 1);
        changed = true;
    }
    return changed;
}

void DeleteLines(CListCtrl& list) { list.DeleteItemsWithState(LVIS_SELECTED); }

bool RenumberLine(std::string_view line, CodePage cp, std::uint32_t number, bool keepWidth,
                  char* out, std::size_t& outLength) {
    char tail[kTailBufferSize];
    std::size_t tailLength = 0;
    const std::size_t keep = RenumberTail(line, cp, number, keepWidth, tail, tailLength);
    if (keep == std::string_view::npos) return false;
    Concat(out, {line.substr(0, keep), std::string_view(tail, tailLength)});
    outLength = keep + tailLength;
    return true;
}

bool Renumber(CListCtrl& list, CodePage cp, const RenumberOptions& options) {
    std::uint32_t counter = options.start;
    char tail[kTailBufferSize];
    const int numbered = list.RewriteSelected([&](std::string_view line) {
        std::size_t tailLength = 0;
        const std::size_t keep = RenumberTail(line, cp, counter, options.keepWidth, tail, tailLength);
        if (keep != std::string_view::npos) counter += options.step;
        return CListCtrl::TailEdit{keep, std::string_view(tail, tailLength)};
    });
    return numbered > 0;
}

}  // namespace tavrin
