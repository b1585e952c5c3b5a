#include "core/EditCommands.h"

#include <algorithm>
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

// Whether a line whose last digit run is run is given a number: a run that begins
// past the limit (in a line not yet cut to it) counts as none.
bool TakesNumber(const DigitRun& run) { return run.start != std::string_view::npos && run.start < kMaxLineBytes; }

// How a line is renumbered: its last digit run gives way to number, and the rest of the
// line stays where it follows; or, where the line would outgrow the limit, the number
// and the rest are written into buffer, cut so that the whole line keeps to the limit
// without splitting a character. With keepWidth the number is zero-padded after its
// sign to the run's width, as %0*d pads, in buffer. run is the line's last digit run,
// one that takes a number.
CListCtrl::TailEdit RenumberEdit(std::string_view line, const DigitRun& run, CodePage cp, std::string_view number,
                                 bool keepWidth, char* buffer) {
    const std::size_t width = std::min(run.end - run.start, kMaxLineBytes);
    if (keepWidth && width > number.size()) {
        const std::size_t sign = number.front() == '-' ? 1 : 0;
        const std::size_t pad = width - number.size();
        std::memcpy(buffer, number.data(), sign);
        std::memset(buffer + sign, '0', pad);
        std::memcpy(buffer + sign + pad, number.data() + sign, number.size() - sign);
        number = std::string_view(buffer, width);
    }
    const std::string_view rest = line.substr(run.end, kMaxLineBytes);
    const std::size_t room = kMaxLineBytes - run.start;
    if (number.size() + rest.size() <= room) return {run.start, number, run.end};
    // The tail begins on a character boundary of the line, so cutting it on its own
    // boundaries cuts the line on the line's.
    std::memmove(buffer, number.data(), number.size());
    std::memcpy(buffer + number.size(), rest.data(), rest.size());
    const std::string_view tail(buffer, number.size() + rest.size());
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

LineNumberer::LineNumberer(const RenumberOptions& options) : options_(options), counter_(options.start) {}

CListCtrl::TailEdit LineNumberer::Edit(std::string_view line, CodePage cp) {
    if (counted_) counter_.Advance(options_.step);  // once the line that took its text is written
    const DigitRun run = LastDigitRun(line, cp);
    counted_ = TakesNumber(run);
    if (!counted_) return {};
    return RenumberEdit(line, run, cp, counter_.Text(), options_.keepWidth, buffer_);
}

std::optional<NumberedLine> LineNumberer::Pieces(std::string_view line, CodePage cp) {
    const CListCtrl::TailEdit edit = Edit(line, cp);
    if (edit.keep == std::string_view::npos) return std::nullopt;
    const std::string_view rest = edit.resume == std::string_view::npos ? "" : line.substr(edit.resume);
    return NumberedLine{line.substr(0, edit.keep), edit.tail, rest};
}

bool LineNumberer::Number(std::string_view line, CodePage cp, char* out, std::size_t& outLength) {
    const std::optional<NumberedLine> numbered = Pieces(line, cp);
    if (!numbered) return false;
    outLength = Concat(out, {numbered->head, numbered->number, numbered->rest});
    return true;
}

bool TakesNumber(std::string_view line, CodePage cp) { return TakesNumber(LastDigitRun(line, cp)); }

bool RenumberLine(std::string_view line, CodePage cp, std::uint32_t number, bool keepWidth,
                  char* out, std::size_t& outLength) {
    return LineNumberer(RenumberOptions{number, 1, keepWidth}).Number(line, cp, out, outLength);
}

bool Renumber(CListCtrl& list, CodePage cp, const RenumberOptions& options) {
    CListCtrl::UpdateBatch batch(list);
    LineNumberer numberer(options);
    bool numbered = false;
    for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list.GetNextItem(i, LVNI_SELECTED)) {
        numbered = list.EditItemTail(i, numberer.Edit(list.GetItemText(i), cp)) || numbered;
        list.EnsureVisible(i, true);
    }
    return numbered;
}

}  // namespace tavrin
