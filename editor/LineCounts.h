#pragma once
// The status bar's count of lines, the same in both shells: the selected lines and all
// lines put into the string table's pattern, each grouped by thousands with commas as
// Japanese writes numbers ("3 / 1,000,000 行").
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

// n in decimal digits, a comma before each group of three from the right.
std::string GroupedNumber(std::uint64_t n);

std::string LineCountsText(std::string_view pattern, std::uint64_t selected, std::uint64_t all);

}  // namespace tavrin
