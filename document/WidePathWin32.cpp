#include <windows.h>

#include "document/WidePath.h"

namespace tavrin {

std::wstring WidePath(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

bool SamePathName(std::string_view a, std::string_view b) {
    const std::wstring wa = WidePath(a), wb = WidePath(b);
    return CompareStringOrdinal(wa.data(), static_cast<int>(wa.size()), wb.data(), static_cast<int>(wb.size()),
                                TRUE) == CSTR_EQUAL;
}

std::wstring PathFromFinalName(std::wstring_view name) {
    constexpr std::wstring_view kUnc = L"\\\\?\\UNC\\", kLong = L"\\\\?\\";
    if (name.substr(0, kUnc.size()) == kUnc) return L"\\\\" + std::wstring(name.substr(kUnc.size()));
    if (name.substr(0, kLong.size()) == kLong) return std::wstring(name.substr(kLong.size()));
    return std::wstring(name);
}

}  // namespace tavrin
