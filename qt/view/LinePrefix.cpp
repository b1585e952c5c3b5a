#include "qt/view/LinePrefix.h"

#include <iconv.h>

#include <algorithm>
#include <memory>

#include "qt/view/IconvNames.h"
#include "qt/view/LineDecoder.h"

namespace tavrin {

namespace {

// Letters beyond ASCII whose other case the bytes would not find.
bool HasCasedLetterBeyondAscii(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x80 && c.toLower() != c.toUpper(); });
}

}  // namespace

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

std::optional<TypedPrefix> EncodePrefix(const QString& text, CodePage cp) {
    if (HasCasedLetterBeyondAscii(text)) return std::nullopt;
    std::optional<std::string> bytes = EncodeText(text, cp);
    if (!bytes) return std::nullopt;
    return TypedPrefix(std::move(*bytes), cp);
}

ListInput::LineTest LineTestFor(const QString& typed, CodePage cp) {
    if (std::optional<TypedPrefix> prefix = EncodePrefix(typed, cp))
        return [prefix = std::move(*prefix)](std::string_view line) { return prefix.StartsLine(line); };
    // Rare: every line is decoded, as the row shows it.
    auto decoder = std::make_shared<LineDecoder>(cp);
    return [decoder, typed](std::string_view line) {
        return decoder->Decode(line).startsWith(typed, Qt::CaseInsensitive);
    };
}

}  // namespace tavrin
