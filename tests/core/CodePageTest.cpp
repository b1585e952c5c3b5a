// Stepping through a line by characters, cutting on a character boundary, and telling
// a file's code page from its bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListHelpers.h"
#include "core/CodePage.h"

namespace tavrin {
namespace {

using test::Bytes;

// The positions at which characters start, stepping from 0 to the end.
std::vector<std::size_t> Starts(CodePage cp, std::string_view text) {
    std::vector<std::size_t> starts;
    // The loop ends only because CharNext moves on by at least one byte from every position short
    // of the end.
    for (std::size_t pos = 0; pos < text.size(); pos = CharNext(cp, text, pos)) starts.push_back(pos);
    return starts;
}

// The text is a std::string, not a C string, so that a case can hold a NUL byte. The expected
// starts leave out the end offset: "ab1" gives 0, 1 and 2, not 3.
struct StepCase {
    const char* name;
    CodePage cp;
    std::string text;
    std::vector<std::size_t> starts;
};

TEST(CodePage, CharNextStepsOverWholeCharactersAndNeverPastTheEnd) {
    // In the kanji case 91 E6 is one character, 33 stands alone at 2 and 8F CD starts at 3. In 932
    // a lead byte takes the next byte even if it is a digit, but not a NUL and not the end. In
    // 65001 a malformed sequence is never skipped as a unit: each of its bytes is a step of its
    // own, so E3 81 35 starts at 0, 1 and 2.
    const StepCase cases[] = {
        {"932 ASCII", CodePage::Cp932, "ab1", {0, 1, 2}},
        {"932 kanji, digit, kanji", CodePage::Cp932, Bytes({0x91, 0xE6, 0x33, 0x8F, 0xCD}), {0, 2, 3}},
        {"932 lead byte takes a digit as its trail", CodePage::Cp932, Bytes({0x81, 0x31, 0x32}), {0, 2}},
        {"932 lead byte at the end", CodePage::Cp932, Bytes({'a', 0x81}), {0, 1}},
        {"932 lead byte before NUL", CodePage::Cp932, Bytes({0x81, 0x00, 'a'}), {0, 1, 2}},
        {"932 half-width kana", CodePage::Cp932, Bytes({0xB1, 0xDF, 0xA0}), {0, 1, 2}},
        {"932 upper lead range", CodePage::Cp932, Bytes({0xFC, 0x40, 0xE0, 0x40, 0xFD, 0x40}), {0, 2, 4, 5}},
        {"65001 two, three and four bytes", CodePage::Utf8, "é第😀a", {0, 2, 5, 9}},
        {"65001 stray continuation byte", CodePage::Utf8, Bytes({0x81, 0x31}), {0, 1}},
        {"65001 sequence cut short by a digit", CodePage::Utf8, Bytes({0xE3, 0x81, 0x35}), {0, 1, 2}},
        {"65001 sequence cut short by the end", CodePage::Utf8, Bytes({'a', 0xE3, 0x81}), {0, 1, 2}},
        {"65001 overlong and surrogate forms", CodePage::Utf8, Bytes({0xC0, 0xAF, 0xED, 0xA0, 0x80}),
         {0, 1, 2, 3, 4}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Starts(c.cp, c.text), c.starts);
        // A position already at the end stays there, so a caller may step again without a check of
        // its own.
        EXPECT_EQ(CharNext(c.cp, c.text, c.text.size()), c.text.size());
    }
}

TEST(CodePage, CutStopsBeforeACharacterThatWouldNotFit) {
    // Characters start at 0, 1 and 3, and the text ends at 5. A limit of 4 falls between the two
    // bytes of the second kanji and drops back to 3, while 3 and 5 are boundaries already and
    // stay.
    const std::string kanji = Bytes({'a', 0x8A, 0xBF, 0x8A, 0xBF});
    EXPECT_EQ(CutAtCharBoundary(CodePage::Cp932, kanji, 4), 3u);
    EXPECT_EQ(CutAtCharBoundary(CodePage::Cp932, kanji, 3), 3u);
    EXPECT_EQ(CutAtCharBoundary(CodePage::Cp932, kanji, 5), 5u);
    // The boundaries are 1, 4 and 7, so a limit of 6 lies inside the second kanji and gives 4.
    EXPECT_EQ(CutAtCharBoundary(CodePage::Utf8, "a第第", 6), 4u);
    EXPECT_EQ(CutAtCharBoundary(CodePage::Utf8, "abc", 2), 2u);
}

TEST(CodePage, ParseKnowsOnlyTheTwoCodePages) {
    EXPECT_EQ(ParseCodePage("932"), CodePage::Cp932);
    EXPECT_EQ(ParseCodePage("65001"), CodePage::Utf8);
    // The match is on the exact text, not on a numeric value: a leading zero or a trailing space
    // is enough to be refused.
    for (const char* bad : {"", "auto", "0932", "936", "65001 "}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseCodePage(bad).has_value());
    }
}

struct DetectCase {
    const char* name;
    std::string bytes;
    CodePage expected;
};

TEST(CodePage, DetectorChoosesUtf8OnlyForValidTextWithAMultiByteCharacter) {
    // One bad or unfinished sequence anywhere outweighs the valid ones before it, and text without
    // a multi-byte character stays with Cp932.
    const DetectCase cases[] = {
        {"empty", "", CodePage::Cp932},
        {"ASCII only", "line 1\r\nline 2\r\n", CodePage::Cp932},
        {"UTF-8 kanji", "第1章\r\n", CodePage::Utf8},
        {"four-byte character", "😀", CodePage::Utf8},
        {"Shift_JIS kanji", Bytes({0x91, 0xE6, 0x31, 0x8F, 0xCD}), CodePage::Cp932},
        {"UTF-8 then a stray byte", "第" + Bytes({0x81}), CodePage::Cp932},
        {"ends inside a sequence", "第" + Bytes({0xE7, 0xAC}), CodePage::Cp932},
        {"encoded surrogate", Bytes({0xED, 0xA0, 0x80}), CodePage::Cp932},
        {"above U+10FFFF", Bytes({0xF4, 0x90, 0x80, 0x80}), CodePage::Cp932},
        {"long ASCII, then a kanji", std::string(21, 'a') + "第" + std::string(9, 'b'), CodePage::Utf8},
        {"long ASCII, then a stray byte", std::string(21, 'a') + Bytes({0x81}) + std::string(9, 'b'), CodePage::Cp932},
        {"a sequence, then long ASCII, then a cut one", "é" + std::string(17, 'a') + Bytes({0xE7}), CodePage::Cp932},
    };
    for (const DetectCase& c : cases) {
        // Fed whole, and in pieces so that sequences and blocks of ASCII are split.
        for (std::size_t piece : {c.bytes.size() + 1, std::size_t{1}, std::size_t{7}}) {
            SCOPED_TRACE(testing::Message() << c.name << ", pieces of " << piece);
            // A detector carries an unfinished sequence from one Feed to the next, so each piece
            // size needs a fresh one. With pieces of one byte, a kanji arrives in three calls and
            // still has to count as one character.
            CodePageDetector detector;
            // For the empty case this loop does not run, so Result is asked without a single Feed.
            // The last piece may be shorter, as substr stops at the end.
            for (std::size_t at = 0; at < c.bytes.size(); at += piece)
                detector.Feed(std::string_view(c.bytes).substr(at, piece));
            EXPECT_EQ(detector.Result(), c.expected);
        }
    }
}

}  // namespace
}  // namespace tavrin
