#include "win32/WinText.h"

namespace tavrin {

std::wstring ResourceString(UINT id) {
    // With a length of 0, LoadStringW gives the resource's own text, not a copy.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
}

const StringTable& ResourceStrings() {
    static const class : public StringTable {
    public:
        std::string String(unsigned id) const override { return Utf8FromWide(ResourceString(id)); }
    } strings;
    return strings;
}

std::wstring CommandPrompt(UINT id) {
    const std::wstring text = ResourceString(id);
    return text.substr(0, text.find(L'\n'));
}

std::wstring CommandTooltip(UINT id) {
    const std::wstring text = ResourceString(id);
    const std::size_t newline = text.find(L'\n');
    return newline == std::wstring::npos ? std::wstring() : text.substr(newline + 1);
}

std::optional<std::string> BytesInCodePage(std::wstring_view text, CodePage cp) {
    if (text.empty()) return std::string();
    const UINT codePage = WindowsCodePage(cp);
    const bool utf8 = codePage == CP_UTF8;
    // The system's nearest character in place of one the code page lacks would match
    // other lines: such a text has no bytes.
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL lost = FALSE;
    const int length = WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, utf8 ? nullptr : &lost);
    if (length <= 0 || lost) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr,
                        nullptr);
    return bytes;
}

}  // namespace tavrin
