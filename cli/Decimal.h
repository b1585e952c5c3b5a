#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrin::cli {

// Plain decimal digits, nothing else (no sign, no blanks), at most max; nothing otherwise.
std::optional<std::uint64_t> ParseDecimal(std::string_view text, std::uint64_t max);

// Whether text is one or more decimal digits and nothing else: a number, however large.
bool AllDigits(std::string_view text);

}  // namespace tavrin::cli
