#include "core/RenumberRecords.h"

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

void RenumberRecords::Revert(CListCtrl& list) const {
    int line = -1;
    log_.ForEachBlock([&](std::string_view records) {
        while (!records.empty()) {
            line += static_cast<int>(TakeNumber(records)) + 1;
            const std::size_t keep = TakeNumber(records);
            const std::size_t length = TakeNumber(records);
            const bool whole = length % 2 != 0;
            // The bytes that followed the old ones are still the line's last.
            const std::size_t resume =
                whole ? std::string_view::npos : list.GetItemText(line).size() - TakeNumber(records);
            list.EditItemTail(line, {keep, records.substr(0, length / 2), resume});
            records.remove_prefix(length / 2);
        }
    });
}

}  // namespace tavrin
