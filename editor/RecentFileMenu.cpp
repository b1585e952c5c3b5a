#include "editor/RecentFileMenu.h"

#include <limits>

#include "core/CodePage.h"

namespace tavrin {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

// The code point of the well-formed UTF-8 sequence ch, or ch's one byte.
char32_t CodePointOf(std::string_view ch) {
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(ch[i])); };
    switch (ch.size()) {
    case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    case 4: return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    default: return byte(0);
    }
}

// Two for the wide and full-width characters of East Asian scripts (kana, kanji,
// hangul, full-width forms), one for the rest, half-width katakana among them.
int ColumnsOf(char32_t c) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                      (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

// The bytes of the longest start of text that is at most columns wide, and its width.
struct Fitted {
    std::size_t bytes = 0;
    int columns = 0;
};
Fitted FitColumns(std::string_view text, int columns) {
    Fitted fitted;
    while (fitted.bytes < text.size()) {
        const std::size_t next = CharNext(CodePage::Utf8, text, fitted.bytes);
        const int width = ColumnsOf(CodePointOf(text.substr(fitted.bytes, next - fitted.bytes)));
        if (fitted.columns + width > columns) break;
        fitted.bytes = next;
        fitted.columns += width;
    }
    return fitted;
}

int ColumnsOf(std::string_view text) { return FitColumns(text, std::numeric_limits<int>::max()).columns; }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::string ShortenedPath(std::string_view path, int columns) {
    if (ColumnsOf(path) <= columns) return std::string(path);
    std::size_t nameStart = path.size();
    while (nameStart > 0 && !IsSeparator(path[nameStart - 1])) --nameStart;
    if (nameStart == 0) return std::string(path);  // a name alone
    const std::string_view tail = path.substr(nameStart - 1);  // the last separator and the name
    const std::string_view folders = path.substr(0, nameStart - 1);
    const int room = columns - ColumnsOf(tail) - ColumnsOf(kEllipsis);
    std::string_view head = folders.substr(0, room > 0 ? FitColumns(folders, room).bytes : 0);
    // A whole folder's name rather than a part of it, where the head has a separator.
    for (std::size_t end = head.size(); end > 0; --end) {
        if (IsSeparator(head[end - 1])) {
            head = head.substr(0, end);
            break;
        }
    }
    std::string shortened(head);
    shortened += kEllipsis;
    shortened += tail;
    return shortened;
}

std::string RecentFileMenuText(int index, std::string_view path) {
    const int number = index + 1;
    // Past 9 a number has no digit of its own to be the key.
    std::string text = (number <= 9 ? "&" : "") + std::to_string(number) + " ";
    for (const char c : ShortenedPath(path, kRecentPathColumns)) {
        if (c == '&') text += '&';
        text += c;
    }
    return text;
}

}  // namespace tavrin
