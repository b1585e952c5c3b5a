#pragma once
// Windows only: paths are UTF-8 in the program and UTF-16 at the Win32 API, so that any
// file name opens, whatever the ANSI code page.
#include <string>
#include <string_view>

namespace tavrin {

std::wstring WidePath(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
// Whether two paths are spelt alike as the file system compares names: without regard
// to case.
bool SamePathName(std::string_view a, std::string_view b);
// A name as GetFinalPathNameByHandleW gives it ("\\?\C:\...", "\\?\UNC\server\...")
// as the path that a user writes for it ("C:\...", "\\server\...").
std::wstring PathFromFinalName(std::wstring_view name);

}  // namespace tavrin
