#pragma once
// The lines an option --select names: comma-separated N, N-M, N- (to the end),
// -M (from the first), or "all"; 1-based.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/ListCtrl.h"

namespace tavrin::cli {

struct LineRange {
    std::uint64_t first;  // 1-based, inclusive
    std::uint64_t last;   // inclusive; UINT64_MAX for "to the end"
};

// Throws UsageError naming the text.
std::vector<LineRange> ParseLineRanges(std::string_view text);

// Whether the line of 1-based number line lies in one of the ranges.
bool InLineRanges(const std::vector<LineRange>& ranges, std::uint64_t line);

// Selects exactly the lines of the ranges that exist; the rest are deselected.
void SelectRanges(CListCtrl& list, const std::vector<LineRange>& ranges);

}  // namespace tavrin::cli
