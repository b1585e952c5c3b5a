#pragma once
// The four editing commands on the selection of a line list. Each costs one walk over
// the list, and tells the list's observer once. Each returns whether it changed the
// document in the sense of its modified flag: true when any two lines were exchanged,
// any line was removed or any line received a number (even an equal text).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/CodePage.h"
#include "core/ListCtrl.h"
#include "core/NumberCounter.h"

namespace tavrin {

class RenumberRecords;

// Each selected line moves up one place, exchanged with the line above it, text and
// whole state word together; a run of selected lines at the top rotates within itself.
bool MoveUp(CListCtrl& list);

// The mirror image of MoveUp.
bool MoveDown(CListCtrl& list);

// Removes every selected line; none is selected afterwards.
bool DeleteLines(CListCtrl& list);

struct RenumberOptions {
    std::uint32_t start = 0;
    // The counter grows by this much per numbered line, wrapping at 2^32.
    std::uint32_t step = 1;
    // Pad the new number with zeros to the width of the run it replaces (%0*d).
    bool keepWidth = false;
};

// In each selected line the last run of ASCII digits becomes the counter, written as
// a signed 32-bit number; lines without a digit are passed over (but scrolled to).
// A rebuilt line longer than the limit is cut before the first character that would
// not fit. records, where given, note what each selected line held, for an undo.
bool Renumber(CListCtrl& list, CodePage cp, const RenumberOptions& options, RenumberRecords* records = nullptr);

// Whether Renumber gives the line, in code page cp, a number: it has a last digit run.
bool TakesNumber(std::string_view line, CodePage cp);

// A numbered line in three pieces, one after another: the line's first bytes, the new
// number (with what followed the run, where the line had to be cut there), and the
// rest of the line.
struct NumberedLine {
    std::string_view head, number, rest;
    // The line in one piece: head itself where the other pieces are empty, else the
    // pieces copied one after another into buffer, which has room for kLineBufferSize.
    std::string_view Joined(char* buffer) const;
};

// Numbers lines one after another, as Renumber numbers the selected lines of a list: a
// line given whose last digit run takes a number gets the counter's text in the run's
// place, and the counter moves on by the step for the next one. The batch tool numbers
// a file's lines with one as it reads them.
class LineNumberer {
public:
    explicit LineNumberer(const RenumberOptions& options);
    // How line, in code page cp, is numbered: keep is npos where it takes no number. The
    // tail may lie in the numberer, valid until the next call.
    CListCtrl::TailEdit Edit(std::string_view line, CodePage cp);
    // The numbered line in pieces into numbered, valid until the next call; false,
    // leaving numbered untouched, where the line takes no number.
    bool Pieces(std::string_view line, CodePage cp, NumberedLine& numbered);

private:
    RenumberOptions options_;
    NumberCounter counter_;  // the number the last line numbered took, or the first
    bool counted_ = false;  // whether a line took the counter's number yet
    char buffer_[2 * kLineBufferSize + 16];  // a number as wide as a whole line, and a rest
};

}  // namespace tavrin
