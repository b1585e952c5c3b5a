#include "core/CodePage.h"

#include <cstring>

namespace tavrin {

namespace {

// Steps over whole blocks of eight ASCII bytes from pos on.
std::size_t SkipAsciiBlocks(std::string_view bytes, std::size_t pos) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    std::uint64_t eight;
    while (pos + 8 <= bytes.size()) {
        std::memcpy(&eight, bytes.data() + pos, 8);
        if ((eight & kHighBits) != 0) break;
        pos += 8;
    }
    return pos;
}

// Length of a UTF-8 sequence by its first byte, and the allowed range of its second
// byte (which rules out overlong forms, surrogates and code points above U+10FFFF).
struct Utf8Lead {
    int length;  // 0: not a lead byte
    unsigned char lower;
    unsigned char upper;
};

Utf8Lead Utf8LeadOf(unsigned char c) {
    if (c < 0x80) return {1, 0, 0};
    if (c >= 0xC2 && c <= 0xDF) return {2, 0x80, 0xBF};
    if (c == 0xE0) return {3, 0xA0, 0xBF};
    if (c == 0xED) return {3, 0x80, 0x9F};
    if (c >= 0xE1 && c <= 0xEF) return {3, 0x80, 0xBF};
    if (c == 0xF0) return {4, 0x90, 0xBF};
    if (c >= 0xF1 && c <= 0xF3) return {4, 0x80, 0xBF};
    if (c == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

std::optional<CodePage> ParseCodePage(std::string_view text) {
    if (text == "932") return CodePage::Cp932;
    if (text == "65001") return CodePage::Utf8;
    return std::nullopt;
}

std::size_t CharNext(CodePage cp, std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (cp == CodePage::Cp932) {
        if (IsCp932LeadByte(byte(pos)) && pos + 1 < text.size() && byte(pos + 1) != 0) return pos + 2;
        return pos + 1;
    }
    const Utf8Lead lead = Utf8LeadOf(byte(pos));
    if (lead.length <= 1 || pos + lead.length > text.size()) return pos + 1;
    if (byte(pos + 1) < lead.lower || byte(pos + 1) > lead.upper) return pos + 1;
    for (int k = 2; k < lead.length; ++k)
        if ((byte(pos + k) & 0xC0) != 0x80) return pos + 1;
    return pos + lead.length;
}

std::size_t CutAtCharBoundary(CodePage cp, std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t next = CharNext(cp, text, pos);
        if (next > limit) break;
        pos = next;
    }
    return pos;
}

void CodePageDetector::Feed(std::string_view bytes) {
    if (!valid_) return;
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i) {
        // Outside a sequence, eight ASCII bytes at a time: most text is mostly ASCII.
        if (pending_ == 0) {
            i = SkipAsciiBlocks(bytes, i);
            if (i == size) break;
        }
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (pending_ > 0) {
            if (c < lower_ || c > upper_) {
                valid_ = false;
                return;
            }
            lower_ = 0x80;
            upper_ = 0xBF;
            --pending_;
            continue;
        }
        if (c < 0x80) continue;
        const Utf8Lead lead = Utf8LeadOf(c);
        if (lead.length == 0) {
            valid_ = false;
            return;
        }
        sawMultibyte_ = true;
        pending_ = lead.length - 1;
        lower_ = lead.lower;
        upper_ = lead.upper;
    }
}

CodePage CodePageDetector::Result() const {
    return valid_ && pending_ == 0 && sawMultibyte_ ? CodePage::Utf8 : CodePage::Cp932;
}

}  // namespace tavrin
