#include "core/RenumberRecords.h"

#include <new>

#include "core/DigitRun.h"

namespace tavrin {

namespace {

std::size_t TakeNumber(std::string_view& bytes) {
    std::size_t value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        value |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return value;
    }
}

}  // namespace

char* RenumberRecords::Grow(std::size_t size) {
    // Records larger than their room would only be dropped: once they fill a share of
    // it, those of every selected line at the size they have had so far tell whether
    // they will.
    const std::size_t written = log_.BytesWritten();
    if (written > foreseeAt_) {
        complete_ = written / noted_ * selected_ <= room_;
        foreseeAt_ = room_;
    }
    try {
        complete_ = complete_ && log_.Grow(size, room_);
    } catch (const std::bad_alloc&) {
        complete_ = false;
    }
    return complete_ ? log_.Room(size) : nullptr;
}

void RenumberRecords::Revert(CListCtrl& list, CodePage cp) const {
    int line = -1;
    log_.ForEachBlock([&](std::string_view records) {
        while (!records.empty()) {
            const std::size_t first = TakeNumber(records);
            line += (first & kApart ? static_cast<int>(TakeNumber(records)) + 1 : 0) + 1;
            const std::size_t keep = first & kWhole ? TakeNumber(records) : 0;
            const std::string_view old = records.substr(0, first >> kFlagBits);
            records.remove_prefix(old.size());
            if (first & kWhole) {
                list.EditItemTail(line, {keep, old, std::string_view::npos});
                continue;
            }
            const DigitRun number = LastDigitRun(list.GetItemText(line), cp);
            const std::size_t sign = first & kNegative ? 1 : 0;
            assert(number.start != std::string_view::npos && number.start >= sign);
            list.EditItemTail(line, {number.start - sign, old, number.end});
        }
    });
}

}  // namespace tavrin
