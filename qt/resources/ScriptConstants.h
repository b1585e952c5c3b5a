#pragma once
// The names a resource script may use without defining them: window, dialog and
// control styles, virtual keys and the version block's constants.
#include "qt/resources/ResourceTypes.h"
#include "qt/resources/TokenCursor.h"

namespace tavrin {

const SymbolTable& BuiltInSymbols();

}  // namespace tavrin
