#include <gtest/gtest.h>

#include "qt/view/LineDecoder.h"

namespace tavrin {
namespace {

struct DecodeCase {
    const char* name;
    std::string_view bytes;
    std::u16string_view text;
};

void ExpectDecodes(CodePage cp, std::initializer_list<DecodeCase> cases) {
    const LineDecoder decoder(cp);
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decoder.Decode(c.bytes),
                  QString(reinterpret_cast<const QChar*>(c.text.data()), qsizetype(c.text.size())));
    }
}

TEST(LineDecoder, DecodesCp932WithReplacementForBytesThatDoNotDecode) {
    ExpectDecodes(CodePage::Cp932, {
        {"ASCII", "No.10 abc", u"No.10 abc"},
        {"half-width katakana", "\xB1\xB2\xDE", u"\uFF71\uFF72\uFF9E"},
        {"kanji", "\x8A\xBF\x8E\x9A", u"漢字"},
        {"Microsoft extension", "\x87\x40", u"\u2460"},
        {"control bytes stay themselves", "\x1A\x1C\x7F", u"\u001A\u001C\u007F"},
        {"lead byte before a blank", "\x81\x20" "a", u"\uFFFD a"},
        {"lead byte at the end", "ab\x82", u"ab\uFFFD"},
        {"empty", "", u""},
    });
}

TEST(LineDecoder, DecodesUtf8WithReplacementForBytesThatDoNotDecode) {
    ExpectDecodes(CodePage::Utf8, {
        {"ASCII", "No.10", u"No.10"},
        {"two and three bytes", "\xC3\xA9\xE6\xBC\xA2", u"é漢"},
        {"four bytes", "\xF0\x9F\x98\x80!", u"\U0001F600!"},
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"cut short at the end", "x\xE6\xBC", u"x\uFFFD\uFFFD"},
        {"Shift_JIS bytes", "\x8A\xBF", u"\uFFFD\uFFFD"},
    });
}

TEST(LineDecoder, DecodesALineOfTheLongestLength) {
    const std::string line(1023, '\xB1');  // 1023 half-width katakana
    const LineDecoder decoder(CodePage::Cp932);
    EXPECT_EQ(decoder.Decode(line), QString(1023, QChar(0xFF71)));
}

}  // namespace
}  // namespace tavrin
