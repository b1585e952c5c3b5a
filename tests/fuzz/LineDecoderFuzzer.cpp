// Decodes arbitrary bytes for display as the line view does. Checks that a line never
// yields more UTF-16 units than it has bytes (the decoder's buffer depends on it), that
// one line's decoding does not leak into the next, and that well-formed UTF-8 and ASCII
// show exactly as they are.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/CodePage.h"
#include "core/ListConstants.h"
#include "qt/view/LineDecoder.h"

namespace {

using namespace tavrin;

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "line decoder: %s\n", what);
    std::abort();
}

bool WellFormedUtf8(std::string_view bytes) {
    CodePageDetector detector;
    detector.Feed(bytes);
    detector.Feed("\xE3\x81\x82");  // a multi-byte character, so that ASCII counts too
    return detector.Result() == CodePage::Utf8;
}

bool Ascii(std::string_view bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const CodePage cp = data[0] & 1 ? CodePage::Utf8 : CodePage::Cp932;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Two lines, as a view decodes one row after another.
    const std::size_t split = rest.empty() ? 0 : data[0] % (rest.size() + 1);
    const std::string_view first = rest.substr(0, std::min(split, kMaxLineBytes));
    const std::string_view second = rest.substr(split, kMaxLineBytes);

    LineDecoder decoder(cp);
    const QString alone = LineDecoder(cp).Decode(second);
    decoder.Decode(first);
    const QString afterAnother = decoder.Decode(second);
    Check(afterAnother == alone, "a line decodes differently after another line");
    Check(alone.size() <= static_cast<qsizetype>(second.size()), "more units than bytes");
    Check(second.empty() == alone.isEmpty(), "a line with bytes shows as nothing, or the reverse");
    // Qt drops a byte-order mark at the start; the view shows it, as every other character.
    if (cp == CodePage::Utf8 && WellFormedUtf8(second))
        Check(alone == QString::fromUtf8("." + QByteArray(second.data(), static_cast<qsizetype>(second.size()))).mid(1),
              "well-formed UTF-8 shows otherwise");
    if (Ascii(second))
        Check(alone == QString::fromLatin1(second.data(), static_cast<qsizetype>(second.size())),
              "ASCII shows otherwise");
    return 0;
}
