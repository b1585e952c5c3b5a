#pragma once
// Code pages of a document: how a line is stepped through by characters.
// 932 is Shift_JIS as Windows extends it; 65001 is UTF-8. Digits are ASCII only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrin {

enum class CodePage : unsigned { Cp932 = 932, Utf8 = 65001 };

// "932" or "65001"; nothing for anything else.
std::optional<CodePage> ParseCodePage(std::string_view text);

// The position after the character that starts at pos (pos < text.size()); never past
// the end. 932: a lead byte followed by a byte other than NUL is one character.
// 65001: a whole, well-formed UTF-8 sequence is one character; any other byte is one.
std::size_t CharNext(CodePage cp, std::string_view text, std::size_t pos);

// The longest prefix of text of at most limit bytes that ends on a character boundary.
std::size_t CutAtCharBoundary(CodePage cp, std::string_view text, std::size_t limit);

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool IsCp932LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Whether the ASCII byte at pos (text[pos] < 0x80) starts a character when text is
// stepped through with CharNext from its beginning; lets a scan go backwards from the
// end of a line. In 65001 it always does: a multi-byte character holds no ASCII byte.
// In 932 every byte that is no lead byte ends a character, so only the lead bytes
// just before pos decide: an odd number of them makes pos the second byte of a
// double-byte character (unless pos holds NUL, which no lead byte takes).
inline bool AsciiStartsChar(CodePage cp, std::string_view text, std::size_t pos) {
    // Mostly the byte before is no lead byte, which decides at once.
    const auto leadAt = [&](std::size_t at) { return IsCp932LeadByte(static_cast<unsigned char>(text[at])); };
    if (cp != CodePage::Cp932 || pos == 0 || !leadAt(pos - 1) || text[pos] == '\0') return true;
    std::size_t leads = 1;
    while (leads < pos && leadAt(pos - leads - 1)) ++leads;
    return leads % 2 == 0;
}

// Decides the code page of a file from its bytes, fed in pieces of any size:
// UTF-8 when all of it is well-formed UTF-8 holding at least one multi-byte character,
// 932 otherwise.
class CodePageDetector {
public:
    void Feed(std::string_view bytes);
    CodePage Result() const;
    // True while the bytes so far could still be UTF-8.
    bool StillUtf8() const { return valid_; }
    // Whether the bytes so far held a whole multi-byte UTF-8 character; while they could
    // still be UTF-8 and did not, they were all ASCII.
    bool SawMultibyte() const { return sawMultibyte_; }

private:
    bool valid_ = true;
    bool sawMultibyte_ = false;
    int pending_ = 0;             // continuation bytes still expected
    unsigned char lower_ = 0x80;  // allowed range of the next continuation byte
    unsigned char upper_ = 0xBF;
};

}  // namespace tavrin
