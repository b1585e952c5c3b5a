#pragma once
// The text of the Number dialog's edit field as an unsigned 32-bit number.
#include <QString>

#include <cstdint>
#include <optional>

namespace tavrin {

// Decimal digits 0-9 only, optionally with blanks (spaces, tabs) around them, for a
// value from 0 to 4294967295. Empty text, signs, letters, other digits and larger
// values give nothing.
std::optional<std::uint32_t> ParseUnsigned32(const QString& text);

}  // namespace tavrin
