// Patterns that choose lines: POSIX extended regular expressions as RE2 reads them, on
// the bytes of a line; what RE2 cannot take is refused with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/Pattern.h"

namespace tavrin {
namespace {

TEST(Pattern, MatchesTheLinesItShould) {
    const struct {
        const char* pattern;
        std::vector<std::string> matched;
        std::vector<std::string> refused;
    } cases[] = {
        // Plain text anywhere in the line, case and bytes as they are.
        {"item 0", {"an item 01", "item 0"}, {"ite m 0", "Item 0", "item\t0"}},
        {"\xb1\xb2", {"x\xb1\xb2"}, {"\xb1", "\xb2\xb1"}},
        {"", {"anything", ""}, {}},
        // Anchors: only at the ends of the line, wherever they stand; a CR is a byte.
        {"^ab", {"abc", "ab"}, {"cab", " ab"}},
        {"ab$", {"cab"}, {"abc", "ab\r"}},
        {"^$", {""}, {" ", "\r"}},
        {"a^b", {}, {"a^b", "ab"}},
        {"a$b", {}, {"a$b", "ab"}},
        {"(^a|b$)", {"ab", "a", "b"}, {"ba", "cac"}},
        // Alternatives, empty ones too, groups and repetitions.
        {"cat|dog", {"hotdog", "cats"}, {"cow", "ca t"}},
        {"^(a|b)+$", {"abba", "a"}, {"abc", ""}},
        {"a|", {"zzz", ""}, {}},
        {"^(|x)y$", {"y", "xy"}, {"xxy"}},
        {"^a**$", {"", "aa"}, {"ab"}},
        {"^ab?c$", {"ac", "abc"}, {"abbc"}},
        {"^ab+c$", {"abc", "abbbc"}, {"ac"}},
        // Intervals; {,M} is text.
        {"^a{2}$", {"aa"}, {"a", "aaa"}},
        {"^a{2,}$", {"aa", "aaaa"}, {"a"}},
        {"^a{1,2}$", {"a", "aa"}, {"", "aaa"}},
        {"^xa{0}y$", {"xy"}, {"xay"}},
        {"^(ab){2}$", {"abab"}, {"ab", "ababab"}},
        {"^a{1,1000}$", {std::string(1000, 'a')}, {std::string(1001, 'a')}},
        {"a{,2}", {"a{,2}"}, {"aa"}},
        // Longest match: the same lines, whichever alternative a match would take.
        {"^(a|ab)(c|bcd)$", {"ac", "abcd", "abbcd"}, {"abd", "abbc"}},
        {"(a+|b+)*c", {"aabbc", "c"}, {"aabb"}},
        // POSIX classes, in the C locale: no byte from 0x80 up is in any of them.
        {"[[:digit:]]{2}", {"x12"}, {"x1y2"}},
        {"[[:alpha:]]", {"_a"}, {"1_2", "\xe9"}},
        {"[[:upper:][:digit:]]", {"aB", "a1"}, {"ab"}},
        {"[[:space:]]", {"a\tb", "a b", "\r"}, {"ab"}},
        {"[^[:alnum:]]", {"a-b"}, {"abc9"}},
        {"^[[:xdigit:]]+$", {"09afAF"}, {"ffG"}},
        {"[[:punct:]]", {"a~"}, {"a b"}},
        {"[[:cntrl:]]", {"a\x7f", "\x01"}, {"a\xff"}},
        {"[[:print:]]", {" "}, {"\x01\x80"}},
        // Bracket expressions: ranges, ']' first, '-' first or last, metacharacters as
        // bytes; a backslash escapes as it does outside.
        {"[b-d]", {"c"}, {"a", "e"}},
        {"[^b-d]", {"bad"}, {"bcd"}},
        {"[]a]", {"]", "a"}, {"b"}},
        {"[^]a]", {"]ab"}, {"]a"}},
        {"[]-a]", {"_", "]", "a"}, {"b", "-"}},
        {"[a-]", {"-"}, {"b"}},
        {"[-a]", {"-"}, {"b"}},
        {"[--0]", {"/", "-", "0"}, {"1"}},
        {"[.*+?$(|]", {"|", "."}, {"a"}},
        {"[[]", {"["}, {"]"}},
        {"[\\]]", {"]"}, {"\\"}},
        {"[^a]", {"\xff", "b"}, {"aa", ""}},
        // '.' is one byte: a half-width kana, either byte of a CP932 kanji (0x95 0x5C), a
        // byte of a UTF-8 character.
        {"^.$", {"\xb1", "\r"}, {"\x95\x5c"}},
        {"^..$", {"\x95\x5c"}, {"\xb1"}},
        {"^...$", {"\xe3\x81\x82"}, {"\xe3\x81"}},
        // Escaped metacharacters and punctuation are the byte itself.
        {"^[0-9]+\\.", {"12. x"}, {"12 x", ". x"}},
        {"\\*\\+\\?\\(\\)\\{1}", {"*+?(){1}"}, {"*+?()1"}},
        {"a\\|b", {"a|b"}, {"a", "b"}},
        {"\\^\\$", {"^$"}, {""}},
        {"\\<b", {"a<b"}, {"a b"}},
        {"\\\\", {"\x95\x5c"}, {"\x95"}},
        // Bytes from 0x80 up in the pattern, also where text before alternatives is
        // factored out of them.
        {"[\xb1-\xdd]", {"\xb3"}, {"\xde", "a"}},
        {"\xb1x|\xb1y", {"\xb1y", "a\xb1x"}, {"\xb1", "x"}},
        {"^(\xb1x|\xb1y)", {"\xb1x"}, {"a\xb1x"}},
        {"^\x95\\\\", {"\x95\\"}, {"a\x95\\"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern '" << c.pattern << "'");
        const Pattern pattern(c.pattern);
        for (const std::string& line : c.matched) EXPECT_TRUE(pattern.Matches(line)) << "line '" << line << "'";
        for (const std::string& line : c.refused) EXPECT_FALSE(pattern.Matches(line)) << "line '" << line << "'";
    }
}

// A line is the bytes of its view: what follows it (here bytes that would complete a
// match) is never read.
TEST(Pattern, MatchesOnlyTheLinesBytes) {
    const std::string text = "abc";
    const std::string_view line(text.data(), 2);
    EXPECT_FALSE(Pattern("abc").Matches(line));
    EXPECT_TRUE(Pattern("ab$").Matches(line));
    EXPECT_FALSE(Pattern("c").Matches(line));
}

// What RE2 cannot take, in time or memory bounded in advance, is refused with its reason
// and, where it would surprise a user of other tools, why.
TEST(Pattern, RefusesWithRe2sReason) {
    std::string tooLarge;
    for (int i = 0; i < 6000; ++i) tooLarge += "x{1000}";
    const std::string counts = " (counts run from low to high, up to 1000, and nested counts multiply)";
    const struct {
        std::string pattern;
        std::string reason;
    } cases[] = {
        {"(a)\\1", "invalid escape sequence: '\\1' (back-references are not supported)"},
        {"(.*)*\\1x", "invalid escape sequence: '\\1' (back-references are not supported)"},
        {"a{1001}", "invalid repetition size: '{1001}'" + counts},
        {"a{2,1}", "invalid repetition size: '{2,1}'" + counts},
        {"((a{1,1000}){1,1000}){1,1000}", "invalid repetition size: '{1,1000}'" + counts},
        {tooLarge, "pattern too large - compile failed (it needs more than the 64 MB a pattern may take)"},
        {"(", "missing ): '('"},
        {"a)", "unexpected ): 'a)'"},
        {"[a", "missing ]: '[a'"},
        {"*a", "no argument for repetition operator: '*'"},
        {"[z-a]", "invalid character class range: 'z-a'"},
        {"[[:foo:]]", "invalid character class range: '[:foo:]'"},
        {"a\\", "trailing \\"},
        // Perl's classes, boundaries and flags are no part of POSIX patterns.
        {"\\d", "invalid escape sequence: '\\d'"},
        {"\\w", "invalid escape sequence: '\\w'"},
        {"\\b", "invalid escape sequence: '\\b'"},
        {"(?i)a", "no argument for repetition operator: '?'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern.substr(0, 40));
        try {
            Pattern pattern(c.pattern);
            ADD_FAILURE() << "no error";
        } catch (const Pattern::Refused& refused) {
            EXPECT_EQ(refused.what(), c.reason);
        }
    }
}

}  // namespace
}  // namespace tavrin
