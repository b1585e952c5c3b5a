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

// Room for what RenumberEdit writes: a number as wide as a whole line, and a rest.
constexpr std::size_t kTailBufferSize = 2 * kLineBufferSize + 16;

// How a line is renumbered: its last digit run gives way to the counter, written into
// buffer, and the rest of the line stays where it follows; or, where the line would
// outgrow the limit, the counter and the rest are written into buffer, cut so that the
// whole line keeps to the limit without splitting a character. keep is npos when the
// line has no digit.
CListCtrl::TailEdit RenumberEdit(std::string_view line, CodePage cp, std::uint32_t number, bool keepWidth,
                                 char* buffer) {
    const DigitRun run = LastDigitRun(line, cp);
    if (run.start == std::string_view::npos || run.start >= kMaxLineBytes) return {};

    // The counter as %d; with keepWidth zero-padded after the sign to the run's width,
    // as %0*d pads.
    const int value = static_cast<int>(number);  // two's complement, as %d shows it
    std::size_t digitCount = static_cast<std::size_t>(std::to_chars(buffer, buffer + 16, value).ptr - buffer);
    const std::size_t width = std::min(run.end - run.start, kMaxLineBytes);
    if (keepWidth && width > digitCount) {
        const std::size_t sign = value < 0 ? 1 : 0;
        const std::size_t pad = width - digitCount;
        std::memmove(buffer + sign + pad, buffer + sign, digitCount - sign);
        std::memset(buffer + sign, '0', pad);
        digitCount = width;
    }
    const std::string_view rest = line.substr(run.end, kMaxLineBytes);
    const std::size_t room = kMaxLineBytes - run.start;
    if (digitCount + rest.size() <= room) return {run.start, std::string_view(buffer, digitCount), run.end};
    // The tail begins on a character boundary of the line, so cutting it on its own
    // boundaries cuts the line on the line's.
    std::memcpy(buffer + digitCount, rest.data(), rest.size());
    const std::string_view tail(buffer, digitCount + rest.size());
    return {run.start, tail.substr(0, CutAtCharBoundary(cp, tail, room))};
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
    char buffer[kTailBufferSize];
    const CListCtrl::TailEdit edit = RenumberEdit(line, cp, number, keepWidth, buffer);
    if (edit.keep == std::string_view::npos) return false;
    const std::string_view rest = edit.resume == std::string_view::npos ? "" : line.substr(edit.resume);
    outLength = Concat(out, {line.substr(0, edit.keep), edit.tail, rest});
    return true;
}

bool Renumber(CListCtrl& list, CodePage cp, const RenumberOptions& options) {
    std::uint32_t counter = options.start;
    char buffer[kTailBufferSize];
    const int numbered = list.RewriteSelected([&](std::string_view line) {
        const CListCtrl::TailEdit edit = RenumberEdit(line, cp, counter, options.keepWidth, buffer);
        if (edit.keep != std::string_view::npos) counter += options.step;
        return edit;
    });
    return numbered > 0;
}

}  // namespace tavrin
