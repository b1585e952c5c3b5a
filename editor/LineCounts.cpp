#include "editor/LineCounts.h"

#include "editor/FillIn.h"

namespace tavrin {

std::string GroupedNumber(std::uint64_t n) {
    const std::string digits = std::to_string(n);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string LineCountsText(std::string_view pattern, std::uint64_t selected, std::uint64_t all) {
    return FillIn(pattern, {GroupedNumber(selected), GroupedNumber(all)});
}

}  // namespace tavrin
