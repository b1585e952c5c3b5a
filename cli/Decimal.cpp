#include "cli/Decimal.h"

#include <charconv>
#include <system_error>

namespace tavrin::cli {

std::optional<std::uint64_t> ParseDecimal(std::string_view text, std::uint64_t max) {
    // from_chars takes no blank, no sign and no base prefix; it must use all of text.
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || value > max) return std::nullopt;
    return value;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace tavrin::cli
