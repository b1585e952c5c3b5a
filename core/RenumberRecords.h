#pragma once
// What Renumber replaced, noted line by line as it runs, so that an undo can put it
// back: for each selected line in order, where the replaced bytes began, how many bytes
// took their place, and the old bytes. Which lines those are, the selection before the
// command says, noted once as runs of lines. An undo writes the old bytes back over the
// new ones and needs neither the digit rule nor the code page.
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

    std::size_t BytesReserved() const { return edits_.capacity() * sizeof(Edit) + oldBytes_.capacity(); }

private:
    // 4 bytes: where the replaced bytes began, how many bytes took their place and how
    // many the old ones are, ten bits each (a line holds at most 1023 bytes), from the
    // low end. A line that took no number replaced nothing: no byte took its place,
    // where a number is at least one. Each edit's old bytes follow those of the one
    // before in oldBytes_.
    struct Edit {
        static constexpr int kBits = 10;
        static constexpr std::uint32_t kMask = (1u << kBits) - 1;
        Edit(std::size_t start, std::size_t newLength, std::size_t oldLength)
            : fields(static_cast<std::uint32_t>(start | newLength << kBits | oldLength << 2 * kBits)) {}
        std::size_t Start() const { return fields & kMask; }
        std::size_t NewLength() const { return fields >> kBits & kMask; }
        std::size_t OldLength() const { return fields >> 2 * kBits; }

        std::uint32_t fields;
    };
    static_assert(sizeof(Edit) == 4 && kMaxLineBytes <= Edit::kMask);
    // Mostly a line's last number is a few digits: room for as many old bytes a line,
    // so that the vector is seldom copied to a larger one on tens of millions of lines.
    static constexpr std::size_t kLikelyOldBytes = 4;

    std::vector<Edit> edits_;
    std::vector<char> oldBytes_;
    bool complete_ = true;
};

}  // namespace tavrin
