#include "qt/view/LineDecoder.h"

#include <algorithm>
#include <cerrno>

#include "core/ListConstants.h"
#include "qt/view/IconvNames.h"

namespace tavrin {

namespace {

bool IsOpen(iconv_t cd) { return cd != reinterpret_cast<iconv_t>(-1); }

}  // namespace

LineDecoder::LineDecoder(CodePage cp) : cp_(cp) { Open(); }

LineDecoder::~LineDecoder() { Close(); }

void LineDecoder::SetCodePage(CodePage cp) {
    if (cp == cp_) return;
    Close();
    cp_ = cp;
    Open();
}

void LineDecoder::Open() { cd_ = iconv_open(kIconvUtf16Native, IconvName(cp_)); }

void LineDecoder::Close() {
    if (IsOpen(cd_)) iconv_close(cd_);
    cd_ = reinterpret_cast<iconv_t>(-1);
}

QString LineDecoder::Decode(std::string_view bytes) const {
    // A byte never yields more than one UTF-16 unit in CP932 or UTF-8 (a four-byte
    // UTF-8 sequence yields two), so one unit per byte is room enough.
    char16_t units[kLineBufferSize];
    const std::size_t room = std::min(bytes.size(), kMaxLineBytes);
    if (!IsOpen(cd_)) {
        // No converter: show each byte as what it is, ASCII or not.
        for (std::size_t i = 0; i < room; ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            units[i] = b < 0x80 ? char16_t(b) : char16_t(0xFFFD);
        }
        return QString(reinterpret_cast<const QChar*>(units), static_cast<qsizetype>(room));
    }

    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = room;
    char* out = reinterpret_cast<char*>(units);
    std::size_t outLeft = sizeof units;
    while (inLeft > 0) {
        if (iconv(cd_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG || outLeft < sizeof(char16_t)) break;
        // EILSEQ or EINVAL: one byte that starts no valid character.
        *reinterpret_cast<char16_t*>(out) = 0xFFFD;
        out += sizeof(char16_t);
        outLeft -= sizeof(char16_t);
        ++in;
        --inLeft;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    const auto length = static_cast<qsizetype>((sizeof units - outLeft) / sizeof(char16_t));
    return QString(reinterpret_cast<const QChar*>(units), length);
}

}  // namespace tavrin
