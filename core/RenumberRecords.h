#pragma once
// What Renumber replaced, noted line by line as it runs, so that an undo can put it
// back: for each line it rewrote, a record of a few bytes in a log that never moves,
// mostly a byte and the old digits.
// Renumber notes each line within its walk (Note is inline), which on tens of millions
// of lines costs a fraction of what a call per line would.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/ByteLog.h"
#include "core/CodePage.h"
#include "core/ListCtrl.h"
#include "core/ShortMove.h"

namespace tavrin {

class RenumberRecords {
public:
    // The least a line's record takes: its first byte, and one digit.
    static constexpr std::size_t kLeastBytes = 2;

    // Records for the rewrite of at most selected lines, which may take room bytes.
    void Start(std::size_t room, std::size_t selected) {
        room_ = room;
        selected_ = selected;
        foreseeAt_ = room / kForeseenShare;
    }

    // Notes that line, whose text is text, is about to be rewritten by edit; false once
    // the records cannot be complete (no memory for them, or they would outgrow their
    // room), after which they take no more.
    bool Note(int line, const CListCtrl::TailEdit& edit, std::string_view text) {
        assert(complete_);
        const bool whole = edit.resume == std::string_view::npos;
        const std::size_t end = whole ? text.size() : edit.resume;
        assert(edit.keep <= end && end <= text.size() && (whole || !edit.tail.empty()));
        const std::string_view old(text.data() + edit.keep, end - edit.keep);
        const std::size_t most = 3 * kMostNumberBytes + old.size();
        char* at = log_.Room(most);
        if (at == nullptr && (at = Grow(most)) == nullptr) return false;
        if (line == last_ + 1 && !whole && edit.tail.front() != '-' && old.size() < kShortest) {
            *at++ = static_cast<char>(old.size() << kFlagBits);  // the usual line: no flag
        } else {
            const bool apart = line != last_ + 1;
            const bool negative = !whole && edit.tail.front() == '-';
            at = PutNumber(at, old.size() << kFlagBits | (whole ? kWhole : 0) | (negative ? kNegative : 0) |
                                   (apart ? kApart : 0));
            if (apart) at = PutNumber(at, static_cast<std::size_t>(line - last_ - 2));
            if (whole) at = PutNumber(at, edit.keep);
        }
        MoveBytes(at, old.data(), old.size());
        log_.Commit(at + old.size());
        ++noted_;
        last_ = line;
        return true;
    }
    // Whether every line rewritten since Start was noted.
    bool Complete() const { return complete_; }

    // Puts each line noted back as it was, in the list as the rewrite left it, whose
    // lines are in code page cp.
    void Revert(CListCtrl& list, CodePage cp) const;

    std::size_t BytesReserved() const { return log_.BytesReserved(); }

private:
    // A record: unsigned numbers of seven bits a byte (the low first, the high bit set on
    // every byte but the last), then the old bytes. The first number is the old bytes'
    // length times eight, plus the flags below. With kApart, how many lines lie between
    // this one and the one noted before (or the list's start), less one, follows; with
    // kWhole, keep, how many bytes at the line's start stayed. A line is kept whole only
    // where its new number made it outgrow the limit, and the rest was cut.
    //
    // Otherwise where the old bytes stood is not noted, because the line tells: they were
    // its last digit run and gave way to the new number, which then is its last run, once
    // past the sign that kNegative notes. A digit after the number is one that the search
    // for the old run passed over too, and the bytes before it are the same. The bytes
    // that followed the old ones are the line's last, as they were.
    static constexpr std::size_t kApart = 1;
    static constexpr std::size_t kWhole = 2;
    static constexpr std::size_t kNegative = 4;
    static constexpr int kFlagBits = 3;
    // Old bytes fewer than this, without a flag, take a byte for the first number.
    static constexpr std::size_t kShortest = 0x80 >> kFlagBits;
    // Each number is a line's index or a length, below 2^35: five bytes hold it.
    static constexpr std::size_t kMostNumberBytes = 5;
    // The records foresee their size once they fill this part of their room.
    static constexpr std::size_t kForeseenShare = 64;

    // Out of line, as the log needs it once a block: room for a record of at most size
    // bytes in a new block, or nullptr, and the records incomplete, where they would
    // outgrow their room or there is no memory for them.
    char* Grow(std::size_t size);

    static char* PutNumber(char* at, std::size_t value) {
        for (; value >= 0x80; value >>= 7) *at++ = static_cast<char>(value | 0x80);
        *at++ = static_cast<char>(value);
        return at;
    }

    ByteLog log_;
    std::size_t room_ = 0, selected_ = 0, foreseeAt_ = 0;
    std::size_t noted_ = 0;
    int last_ = -1;
    bool complete_ = true;
};

}  // namespace tavrin
