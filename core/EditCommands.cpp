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

// The renumbering counter and its text as %d writes it (a 32-bit unsigned counter shown
// signed). Counting by one mostly changes the last digit, so the text then follows the
// counter digit by digit instead of being written anew for every line.
class Counter {
public:
    explicit Counter(std::uint32_t value) { Write(value); }
    std::string_view Text() const { return std::string_view(text_ + begin_, sizeof text_ - begin_); }
    void Advance(std::uint32_t step) {
        const std::uint32_t next = value_ + step;
        if (step != 1 || value_ >= kLargestInt) return Write(next);  // a sign may come or go
        value_ = next;
        for (std::size_t i = sizeof text_; i-- > begin_;) {
            if (text_[i] != '9') {
                ++text_[i];
                return;
            }
            text_[i] = '0';
        }
        text_[--begin_] = '1';
    }

private:
    static constexpr std::uint32_t kLargestInt = 2147483647u;
    void Write(std::uint32_t value) {
        value_ = value;
        char digits[sizeof text_];
        const auto length = static_cast<std::size_t>(
            std::to_chars(digits, digits + sizeof digits, static_cast<int>(value)).ptr - digits);
        begin_ = sizeof text_ - length;
        std::memcpy(text_ + begin_, digits, length);
    }

    std::uint32_t value_ = 0;
    char text_[11];  // right-aligned: "-2147483648" fills it
    std::size_t begin_ = sizeof text_;
};

// Whether a line whose last digit run is run is given a number: a run that begins
// past the limit (in a line not yet cut to it) counts as none.
bool TakesNumber(const DigitRun& run) { return run.start != std::string_view::npos && run.start < kMaxLineBytes; }

// Room for what RenumberEdit writes: a number as wide as a whole line, and a rest.
constexpr std::size_t kTailBufferSize = 2 * kLineBufferSize + 16;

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

// A line's last digit run as a note of CListCtrl::RewriteSelected: 0 where the line
// takes no number. Lines are at most kMaxLineBytes long, so both ends fit in 11 bits,
// and a run is never empty, so the note of one is never 0.
std::uint32_t NoteOf(const DigitRun& run) {
    static_assert(kMaxLineBytes < 2048);
    return TakesNumber(run) ? static_cast<std::uint32_t>(run.start << 11 | run.end) : 0;
}
DigitRun RunOfNote(std::uint32_t note) { return {note >> 11, note & 0x7FF}; }

// Renumbers the selected lines of one range of the list in index order: its counter
// starts where that of the lines numbered before the range has got to.
class RangeNumberer {
public:
    RangeNumberer(CodePage cp, const RenumberOptions& options, std::uint64_t numberedBefore)
        : cp_(cp),
          options_(options),
          counter_(options.start + static_cast<std::uint32_t>(numberedBefore * options.step)) {}
    CListCtrl::TailEdit operator()(std::string_view line, std::uint32_t note) {
        if (counted_) counter_.Advance(options_.step);  // once the line that took its text is written
        const DigitRun run = note == CListCtrl::NoNote() ? LastDigitRun(line, cp_) : RunOfNote(note);
        counted_ = TakesNumber(run);
        if (!counted_) return {};
        return RenumberEdit(line, run, cp_, counter_.Text(), options_.keepWidth, buffer_);
    }

private:
    CodePage cp_;
    const RenumberOptions& options_;
    Counter counter_;
    bool counted_ = false;
    char buffer_[kTailBufferSize];
};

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
    const DigitRun run = LastDigitRun(line, cp);
    if (!TakesNumber(run)) return false;
    const Counter counter(number);
    char buffer[kTailBufferSize];
    const CListCtrl::TailEdit edit = RenumberEdit(line, run, cp, counter.Text(), keepWidth, buffer);
    const std::string_view rest = edit.resume == std::string_view::npos ? "" : line.substr(edit.resume);
    outLength = Concat(out, {line.substr(0, edit.keep), edit.tail, rest});
    return true;
}

bool Renumber(CListCtrl& list, CodePage cp, const RenumberOptions& options) {
    const int numbered = list.RewriteSelected(
        [cp](std::string_view line) { return NoteOf(LastDigitRun(line, cp)); },
        [cp, &options](std::uint64_t numberedBefore) { return RangeNumberer(cp, options, numberedBefore); });
    return numbered > 0;
}

}  // namespace tavrin
