#pragma once
// What Renumber replaced, noted line by line as it runs, so that an undo can put it
// back: for each line it rewrote, the line, where the replaced bytes began, how many
// bytes took their place, and the old bytes. An undo writes the old bytes back over
// the new ones and needs neither the digit rule nor the code page.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/ListCtrl.h"

namespace tavrin {

class RenumberRecords {
public:
    // Room for the records of at most lines lines; where there is none, the records
    // are incomplete.
    void Reserve(std::size_t lines);
    // Notes that line, whose text is text, is about to be rewritten by edit, which keeps
    // to the line limit; false once the records are incomplete (no memory for one), after
    // which they take no more.
    bool Note(int line, const CListCtrl::TailEdit& edit, std::string_view text);
    // Whether every line rewritten was noted.
    bool Complete() const { return complete_; }

    // Puts each line noted back as it was, in the list as the rewrite left it.
    void Revert(CListCtrl& list) const;

    std::size_t BytesReserved() const { return records_.capacity() * sizeof(Record) + oldBytes_.capacity(); }

private:
    // 8 bytes: where the replaced bytes began, how many bytes took their place and how
    // many the old ones are, ten bits each (a line holds at most 1023 bytes), from the
    // low end of fields. (Bit-fields would be written piece by piece, each piece reading
    // the record's fresh memory first.) Each record's old bytes follow those of the one
    // before in oldBytes_.
    struct Record {
        std::uint32_t line;
        std::uint32_t fields;

        static constexpr int kBits = 10;
        static constexpr std::uint32_t kMask = (1u << kBits) - 1;
        Record(std::size_t line, std::size_t start, std::size_t newLength, std::size_t oldLength)
            : line(static_cast<std::uint32_t>(line)),
              fields(static_cast<std::uint32_t>(start | newLength << kBits | oldLength << 2 * kBits)) {}
        std::size_t Start() const { return fields & kMask; }
        std::size_t NewLength() const { return fields >> kBits & kMask; }
        std::size_t OldLength() const { return fields >> 2 * kBits; }
    };
    static_assert(sizeof(Record) == 8 && kMaxLineBytes <= Record::kMask);

    std::vector<Record> records_;
    std::vector<char> oldBytes_;
    bool complete_ = true;
};

}  // namespace tavrin
