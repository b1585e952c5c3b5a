#pragma once
// The strings of the program's own resources. (Text goes between the Win32 API's
// UTF-16 and the UTF-8 of the layers below with document/WidePath.h.)
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/CodePage.h"
#include "editor/StringTable.h"
#include "document/WidePath.h"

namespace tavrin {

// The string with this id from the program's string table; empty when there is none.
std::wstring ResourceString(UINT id);
// The string table, as the layers below the shell read it (UTF-8).
const StringTable& ResourceStrings();

// The Windows code page of the document's bytes, for the conversions to and from them.
inline UINT WindowsCodePage(CodePage cp) { return cp == CodePage::Utf8 ? CP_UTF8 : 932; }
// The text's bytes in code page cp; nothing where a character has none there.
std::optional<std::string> BytesInCodePage(std::wstring_view text, CodePage cp);

// A command's string: the status-bar prompt before \n, the tooltip after it.
std::wstring CommandPrompt(UINT id);
std::wstring CommandTooltip(UINT id);

}  // namespace tavrin
