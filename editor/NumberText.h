#pragma once
// The text of the Number dialog's edit field as an unsigned 32-bit number: the rule
// both shells' dialogs apply on OK.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/StringTable.h"

namespace tavrin {

// Decimal digits 0-9 only, optionally with blanks (spaces, tabs) around them, for a
// value from 0 to 4294967295. Empty text, signs, letters, other digits and larger
// values give nothing. UTF-16, as both shells' edit fields hold it.
std::optional<std::uint32_t> ParseUnsigned32(std::u16string_view text);

// What the dialog says when it refuses text (UTF-8): that a number is wanted where it
// is empty or blank, else that text is none; and that the number stays kept.
std::string NumberRefusal(std::string_view text, std::uint32_t kept, const StringTable& strings);

}  // namespace tavrin
