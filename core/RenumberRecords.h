#pragma once
// What Renumber replaced, noted line by line as it runs, so that an undo can put it
// back: for each selected line in order, how many bytes took the old ones' place, how
// many of the line's bytes follow them, and the old bytes. Which lines those are, the
// selection before the command says, noted once as runs of lines. An undo writes the
// old bytes back over the new ones and needs neither the digit rule nor the code page.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/ListCtrl.h"

namespace tavrin {

// Lines first..last.
struct LineRun {
    std::int32_t first, last;
};

class RenumberRecords {
public:
    // Room for the records of lines selected lines; where there is none, the records
    // are incomplete.
    void Reserve(std::size_t lines);
    // Notes how the next selected line, whose text is text, is about to be rewritten by
    // edit (keep npos where it takes no number), which keeps to the line limit. False
    // once the records are incomplete (no memory for one), after which they take no more.
    bool Note(const CListCtrl::TailEdit& edit, std::string_view text);
    // Whether every selected line was noted.
    bool Complete() const { return complete_; }

    // Puts each line noted back as it was, in the list as the rewrite left it; selected
    // are the lines that were selected, in order.
    void Revert(CListCtrl& list, const std::vector<LineRun>& selected) const;

    std::size_t BytesReserved() const { return log_.capacity(); }

private:
    // One entry a selected line: a header, then the old bytes. The new bytes of the
    // line end where as many bytes as follow them are left, so an entry needs no
    // position. A line's last number is mostly short and mostly ends it, or is followed
    // by one double-byte character: then a header byte holds all three counts, the
    // bytes that follow (0-2), the new bytes (1-8) and the old ones (1-8), and an entry
    // takes about half the memory a fixed-size one would, whose fresh pages are most of
    // what noting costs (docs/design.md says how much). Other counts are written out
    // after a kLongEntry byte, two bytes each.
    static constexpr unsigned kShortCount = 8;
    static constexpr unsigned kShortFollowing = 2;
    static constexpr unsigned char kNoNumber = 0xC0;   // the line took no number
    static constexpr unsigned char kLongEntry = 0xC1;  // three 2-byte counts follow
    static constexpr std::size_t kLongestHeader = 7;
    struct Entry {
        std::size_t following = 0, newLength = 0, oldLength = 0;  // newLength 0: no number
    };
    // The entry's header, into header; returns its size.
    static std::size_t WriteHeader(const Entry& entry, unsigned char* header);
    // Reads the header at at into entry and moves at past it; false for a line that
    // took no number.
    static bool ReadHeader(const char*& at, Entry& entry);
    // Mostly a number is a few digits: room for as many bytes a line, so that the log is
    // seldom copied to a larger one on tens of millions of lines.
    static constexpr std::size_t kLikelyBytes = 5;

    std::vector<char> log_;
    bool complete_ = true;
};

}  // namespace tavrin
