#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrin::cli {

// Plain decimal digits, nothing else (no sign, no blanks), at most max; nothing otherwise.
std::optional<std::uint64_t> ParseDecimal(std::string_view text, std::uint64_t max);

}  // namespace tavrin::cli
