#pragma once
// The text of the dialogs' number fields as numbers, and what a dialog says when it
// refuses one: the rules both shells' dialogs apply on OK.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EditCommands.h"
#include "editor/StringTable.h"
#include "res/resource.h"

namespace tavrin {

// Decimal digits 0-9 only, optionally with blanks (spaces, tabs) around them, for a
// value from 0 to 4294967295. Empty text, signs, letters, other digits and larger
// values give nothing. UTF-16, as both shells' edit fields hold it.
std::optional<std::uint32_t> ParseUnsigned32(std::u16string_view text);

// A number field of the Number dialog: its control, the option it gives, the least
// value it takes (the most is 4294967295) and the messages that refuse its text.
struct NumberField {
    int control;
    std::uint32_t RenumberOptions::*value;
    std::uint32_t least;
    unsigned emptyId;    // %1: the value kept
    unsigned invalidId;  // %1: the text refused, %2: the value kept
};
inline constexpr NumberField kStartNumberField{IDC_NUMBER, &RenumberOptions::start, 0, IDS_NUMBER_EMPTY,
                                               IDS_NUMBER_INVALID};
inline constexpr NumberField kStepField{IDC_NUMBER_STEP, &RenumberOptions::step, 1, IDS_STEP_EMPTY, IDS_STEP_INVALID};
// In the dialog's tab order.
inline constexpr const NumberField* kNumberFields[] = {&kStartNumberField, &kStepField};

// The field's text as its value: ParseUnsigned32's number, from field.least up.
std::optional<std::uint32_t> ParseNumberField(std::u16string_view text, const NumberField& field);

// What the dialog says when it refuses text (UTF-8): that a number is wanted where it
// is empty or blank, else that text is none; and that the value stays kept.
std::string NumberRefusal(std::string_view text, std::uint32_t kept, const NumberField& field,
                          const StringTable& strings);

// Go to line's text as a line number, from 1 to lines; nothing for any other text.
std::optional<int> ParseLineNumber(std::u16string_view text, int lines);

// What Go to line says when it refuses text (UTF-8): the range it takes, or that the
// document has no line to go to; and that the selection stays.
std::string LineNumberRefusal(std::string_view text, int lines, const StringTable& strings);

}  // namespace tavrin
