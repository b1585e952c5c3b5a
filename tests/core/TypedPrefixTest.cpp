// A typed prefix is compared as bytes: ASCII letters of their own match either case,
// the bytes of a double-byte character only themselves.
#include <gtest/gtest.h>

#include <string>

#include "core/TypedPrefix.h"

namespace tavrin {
namespace {

TEST(TypedPrefix, LettersOfTheirOwnMatchEitherCaseOtherBytesOnlyThemselves) {
    const struct {
        const char* name;
        std::string typed;
        CodePage cp;
        std::string line;
        bool starts;
    } cases[] = {
        {"a letter, the other case", "be", CodePage::Cp932, "Beta", true},
        {"longer than the line", "bet", CodePage::Cp932, "be", false},
        {"nothing typed", "", CodePage::Cp932, "anything", true},
        // ア is 83 41, ヂ 83 61: their second bytes are 'A' and 'a', and no case.
        {"a double-byte character", "\x83\x41", CodePage::Cp932, "\x83\x41 y", true},
        {"its second byte is no letter", "\x83\x41", CodePage::Cp932, "\x83\x61 x", false},
        {"a letter after it still is one", "\x83\x41" "b", CodePage::Cp932, "\x83\x41" "B", true},
        {"UTF-8", "\xC3\xA9m", CodePage::Utf8, "\xC3\xA9Mile", true},
        {"UTF-8, another character", "\xC3\xA9", CodePage::Utf8, "\xC3\x89", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TypedPrefix(c.typed, c.cp).StartsLine(c.line), c.starts);
    }
}

}  // namespace
}  // namespace tavrin
