#include "ui/view/LinePrefix.h"

#include <iconv.h>

#include <algorithm>
#include <memory>

#include "ui/view/IconvNames.h"
#include "ui/view/LineDecoder.h"

namespace tavrin {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters beyond ASCII whose other case the bytes would not find.
bool HasCasedLetterBeyondAscii(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x80 && c.toLower() != c.toUpper(); });
}

std::optional<std::string> EncodeText(const QString& text, CodePage cp) {
    const iconv_t cd = iconv_open(IconvName(cp), kIconvUtf16Native);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // A UTF-16 unit never takes more than three bytes in either code page.
    std::string bytes(static_cast<std::size_t>(text.size()) * 3, '\0');
    char* in = reinterpret_cast<char*>(const_cast<QChar*>(text.constData()));
    std::size_t inLeft = static_cast<std::size_t>(text.size()) * sizeof(QChar);
    char* out = bytes.data();
    std::size_t outLeft = bytes.size();
    const bool encoded = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!encoded) return std::nullopt;
    bytes.resize(bytes.size() - outLeft);
    return bytes;
}

}  // namespace

std::optional<LinePrefix> LinePrefix::Encode(const QString& text, CodePage cp) {
    if (HasCasedLetterBeyondAscii(text)) return std::nullopt;
    std::optional<std::string> bytes = EncodeText(text, cp);
    if (!bytes) return std::nullopt;
    LinePrefix prefix;
    prefix.bytes_ = std::move(*bytes);
    prefix.eitherCase_.assign(prefix.bytes_.size(), false);
    // Only a letter that is a character of its own: in 932 the second byte of a
    // double-byte character may be an ASCII letter too, and its case is no case.
    for (std::size_t pos = 0; pos < prefix.bytes_.size(); pos = CharNext(cp, prefix.bytes_, pos)) {
        if (!IsAsciiLetter(prefix.bytes_[pos])) continue;
        prefix.bytes_[pos] = AsciiLower(prefix.bytes_[pos]);
        prefix.eitherCase_[pos] = true;
    }
    return prefix;
}

bool LinePrefix::StartsLine(std::string_view line) const {
    if (line.size() < bytes_.size()) return false;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        const char c = eitherCase_[i] ? AsciiLower(line[i]) : line[i];
        if (c != bytes_[i]) return false;
    }
    return true;
}

ListInput::LineTest LineTestFor(const QString& typed, CodePage cp) {
    if (std::optional<LinePrefix> prefix = LinePrefix::Encode(typed, cp))
        return [prefix = std::move(*prefix)](std::string_view line) { return prefix.StartsLine(line); };
    // Rare: every line is decoded, as the row shows it.
    auto decoder = std::make_shared<LineDecoder>(cp);
    return [decoder, typed](std::string_view line) {
        return decoder->Decode(line).startsWith(typed, Qt::CaseInsensitive);
    };
}

}  // namespace tavrin
