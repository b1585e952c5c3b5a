#include "core/TypedPrefix.h"

namespace tavrin {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

TypedPrefix::TypedPrefix(std::string bytes, CodePage cp) : bytes_(std::move(bytes)), eitherCase_(bytes_.size()) {
    for (std::size_t pos = 0; pos < bytes_.size(); pos = CharNext(cp, bytes_, pos)) {
        if (!IsAsciiLetter(bytes_[pos])) continue;
        bytes_[pos] = AsciiLower(bytes_[pos]);
        eitherCase_[pos] = true;
    }
}

bool TypedPrefix::StartsLine(std::string_view line) const {
    if (line.size() < bytes_.size()) return false;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        const char c = eitherCase_[i] ? AsciiLower(line[i]) : line[i];
        if (c != bytes_[i]) return false;
    }
    return true;
}

}  // namespace tavrin
