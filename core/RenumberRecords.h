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

    std::size_t BytesReserved() const { return words_.capacity() * sizeof(Word) + spill_.capacity(); }

private:
    // The new bytes of a line end where as many bytes as follow them are left, so a
    // record needs no position.
    struct Counts {
        std::size_t following = 0, newLength = 0, oldLength = 0;  // newLength 0: no number
    };
    // One word a selected line: its low byte holds the counts where they fit, the bytes
    // that follow in the top two bits (0-2), the new bytes less one and the old bytes
    // less one in three bits each (1-8 bytes), as mostly a line's last number is short
    // and ends the line or is followed by one double-byte character. Up to three old
    // bytes are held above it, the first lowest; more follow in spill_. Where the counts
    // do not fit, the word is kSpilled and they follow in spill_ (two bytes each), then
    // the old bytes. A word of a fixed size is written without a copy of a varying
    // length, which costs more than the rest of the noting, and a small one takes few
    // fresh pages (docs/design.md says how much).
    using Word = std::uint32_t;
    static constexpr std::size_t kShortFollowing = 2;
    static constexpr std::size_t kShortNew = 8;
    static constexpr std::size_t kShortOld = 8;
    static constexpr std::size_t kHeldOld = sizeof(Word) - 1;
    static constexpr Word kNoNumber = 0xC0;  // the line took no number
    static constexpr Word kSpilled = 0xC1;

    // The word for a line with counts whose old bytes are old.
    static Word WordOf(const Counts& counts, std::string_view old);
    // The counts of a word that holds them.
    static Counts CountsOf(Word word);
    // Whether the word holds the old bytes of a line with counts, or spill_ does.
    static bool HoldsOld(Word word, const Counts& counts) { return word != kSpilled && counts.oldLength <= kHeldOld; }
    // The counts spilled at at, which is moved past them to the old bytes.
    static Counts ReadSpilled(const char*& at);

    std::vector<Word> words_;
    std::vector<char> spill_;
    bool complete_ = true;
};

}  // namespace tavrin
