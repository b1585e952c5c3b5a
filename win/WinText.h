#pragma once
// Text between the Win32 API (UTF-16) and the layers below (UTF-8 paths and
// messages), and the strings of the program's own resources.
#include <windows.h>

#include <string>
#include <string_view>

namespace tavrin {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

// The string with this id from the program's string table; empty when there is none.
std::wstring ResourceString(UINT id);

// A command's string: the status-bar prompt before \n, the tooltip after it.
std::wstring CommandPrompt(UINT id);
std::wstring CommandTooltip(UINT id);

}  // namespace tavrin
