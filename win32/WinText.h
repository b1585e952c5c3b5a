#pragma once
// The strings of the program's own resources. (Text goes between the Win32 API's
// UTF-16 and the UTF-8 of the layers below with document/WidePath.h.)
#include <windows.h>

#include <string>
#include <string_view>

#include "editor/StringTable.h"
#include "document/WidePath.h"

namespace tavrin {

// The string with this id from the program's string table; empty when there is none.
std::wstring ResourceString(UINT id);
// The string table, as the layers below the shell read it (UTF-8).
const StringTable& ResourceStrings();

// A command's string: the status-bar prompt before \n, the tooltip after it.
std::wstring CommandPrompt(UINT id);
std::wstring CommandTooltip(UINT id);

}  // namespace tavrin
