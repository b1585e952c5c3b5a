#pragma once
// The text of the Number dialog's edit field as an unsigned 32-bit number: the rule
// both shells' dialogs apply on OK.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrin {

// Decimal digits 0-9 only, optionally with blanks (spaces, tabs) around them, for a
// value from 0 to 4294967295. Empty text, signs, letters, other digits and larger
// values give nothing. UTF-16, as both shells' edit fields hold it.
std::optional<std::uint32_t> ParseUnsigned32(std::u16string_view text);

}  // namespace tavrin
