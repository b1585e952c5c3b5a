// --match patterns: RE2 where it reads a pattern as glibc's regcomp does, glibc's regexec
// otherwise; both must say what glibc says, on the bytes of a line, in the C locale.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "cli/Pattern.h"
#include "cli/UsageError.h"

namespace tavrin::cli {

void PrintTo(Pattern::Engine engine, std::ostream* out) {
    *out << (engine == Pattern::Engine::Re2 ? "RE2" : "glibc");
}

namespace {

using Engine = Pattern::Engine;

TEST(Pattern, BothEnginesMatchAsGlibcDoes) {
    const struct {
        const char* pattern;
        const char* line;
        bool matches;  // what glibc's regexec says
        Engine engine;
    } cases[] = {
        // Anchors: only at the ends of the line, wherever they stand; a CR is a byte.
        {"^ab", "abc", true, Engine::Re2},
        {"^ab", "cab", false, Engine::Re2},
        {"ab$", "cab", true, Engine::Re2},
        {"ab$", "abc", false, Engine::Re2},
        {"a$", "a\r", false, Engine::Re2},
        {"^$", "", true, Engine::Re2},
        {"^$", " ", false, Engine::Re2},
        {"a^b", "a^b", false, Engine::Re2},
        {"a$b", "a$b", false, Engine::Re2},
        {"(^a|b$)", "ba", false, Engine::Re2},
        {"(^a|b$)", "ab", true, Engine::Re2},
        // Bracket expressions, classes and ranges.
        {"[[:digit:]]{2}", "x12", true, Engine::Re2},
        {"[[:digit:]]{2}", "x1y2", false, Engine::Re2},
        {"[[:alpha:]]", "1_2", false, Engine::Re2},
        {"[[:upper:][:digit:]]", "aB", true, Engine::Re2},
        {"[[:space:]]", "a\tb", true, Engine::Re2},
        {"[^[:alnum:]]", "abc", false, Engine::Re2},
        {"[[:xdigit:]]+$", "ffG", false, Engine::Re2},
        {"[[:punct:]]", "a~", true, Engine::Re2},
        {"[[:cntrl:]]", "a\x7f", true, Engine::Re2},
        {"[[:print:]]", "\x01\x80", false, Engine::Re2},
        {"[b-d]", "a", false, Engine::Re2},
        {"[b-d]", "c", true, Engine::Re2},
        {"[^b-d]", "bcd", false, Engine::Re2},
        {"[--0]", "/", true, Engine::Re2},
        {"[]a]", "]", true, Engine::Re2},
        {"[]a]", "b", false, Engine::Re2},
        {"[^]a]", "]a", false, Engine::Re2},
        {"[^]a]", "]ab", true, Engine::Re2},
        {"[]-a]", "_", true, Engine::Re2},
        {"[a-]", "-", true, Engine::Re2},
        {"[.*+?$(|]", "|", true, Engine::Re2},
        {"[.]", "a", false, Engine::Re2},
        {"[[]", "[", true, Engine::Re2},
        {"[^a]", "\xff", true, Engine::Re2},
        // A backslash in brackets is a byte to glibc; RE2 knows neither [= =] nor [. .].
        {"[\\n]", "\\", true, Engine::Glibc},
        {"[\\n]", "n", true, Engine::Glibc},
        {"[[=a=]]", "a", true, Engine::Glibc},
        {"[[.-.]]", "-", true, Engine::Glibc},
        // Intervals; glibc takes {,M}, which RE2 reads as text, and counts above 1000.
        {"a{2}", "a", false, Engine::Re2},
        {"a{2}", "aa", true, Engine::Re2},
        {"^a{2}$", "aaa", false, Engine::Re2},
        {"^a{2,}$", "aaaa", true, Engine::Re2},
        {"^a{1,2}$", "aaa", false, Engine::Re2},
        {"^a{0}b$", "b", true, Engine::Re2},
        {"^(ab){2}$", "abab", true, Engine::Re2},
        {"^a{,2}$", "aa", true, Engine::Glibc},
        {"^a{,2}$", "aaa", false, Engine::Glibc},
        {"a{1001}", "aaa", false, Engine::Glibc},
        // Alternatives, empty ones too, and stacked repetitions.
        {"cat|dog", "hotdog", true, Engine::Re2},
        {"cat|dog", "cow", false, Engine::Re2},
        {"^(a|b)+$", "abba", true, Engine::Re2},
        {"^(a|b)+$", "abc", false, Engine::Re2},
        {"a|", "zzz", true, Engine::Re2},
        {"|a", "", true, Engine::Re2},
        {"^(|x)y$", "y", true, Engine::Re2},
        {"()", "", true, Engine::Re2},
        {"", "anything", true, Engine::Re2},
        {"^a**$", "aa", true, Engine::Re2},
        {"^a+?$", "", true, Engine::Re2},
        // '.' is one byte: a half-width kana, either byte of a CP932 kanji (0x95 0x5C), a
        // byte of a UTF-8 character.
        {"^.$", "\xb1", true, Engine::Re2},
        {"^..$", "\x95\x5c", true, Engine::Re2},
        {"^.$", "\x95\x5c", false, Engine::Re2},
        {"^...$", "\xe3\x81\x82", true, Engine::Re2},
        {"\\\\", "\x95\x5c", true, Engine::Re2},
        // Escaped metacharacters are themselves.
        {"\\.", "a", false, Engine::Re2},
        {"^[0-9]+\\.", "12. x", true, Engine::Re2},
        {"\\*\\+\\?", "*+?", true, Engine::Re2},
        {"\\(\\)", "()", true, Engine::Re2},
        {"\\[a]", "[a]", true, Engine::Re2},
        {"\\{1}", "{1}", true, Engine::Re2},
        {"a\\|b", "a|b", true, Engine::Re2},
        {"a\\|b", "a", false, Engine::Re2},
        {"\\^\\$", "^$", true, Engine::Re2},
        {"\\/", "/", true, Engine::Re2},
        {"}", "}", true, Engine::Re2},
        {"]", "]", true, Engine::Re2},
        // Plain text is searched for; elsewhere the text every match holds is looked for
        // first, and a byte repeated or made optional is not part of it.
        {"item", "an item 1", true, Engine::Re2},
        {"item", "ite m", false, Engine::Re2},
        {"\xb1\xb2", "x\xb1\xb2", true, Engine::Glibc},
        {"^item", "item", true, Engine::Re2},
        {"^ab?c$", "ac", true, Engine::Re2},
        {"xa{0}y", "xy", true, Engine::Re2},
        {"ab*cd", "acd", true, Engine::Re2},
        {"ab+cd", "abbcd", true, Engine::Re2},
        {"a[b]cd", "abd", false, Engine::Re2},
        // glibc's own: back references, escaped letters, word boundaries, a ')' alone.
        {"(a)\\1", "aa", true, Engine::Glibc},
        {"(a)\\1", "ab", false, Engine::Glibc},
        {"\\n", "n", true, Engine::Glibc},
        {"\\w", "_", true, Engine::Glibc},
        {"\\<b", "a b", true, Engine::Glibc},
        {"\\<b", "ab", false, Engine::Glibc},
        {"a)", "a)", true, Engine::Glibc},
        // Bytes from 0x80 up in the pattern (see Re2ReadsAlike).
        {"\xb1|\xb1,", "b\xb1", true, Engine::Glibc},
        {"[\xb1-\xdd]", "\xb3", true, Engine::Glibc},
        {"[\xb1-\xdd]", "\xde", false, Engine::Glibc},
        {"^\x95\\\\", "\x95\\", true, Engine::Glibc},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern '" << c.pattern << "', line '" << c.line << "'");
        const Pattern chosen(c.pattern);
        const Pattern glibc(c.pattern, Engine::Glibc);
        EXPECT_EQ(chosen.MatchedBy(), c.engine);
        EXPECT_EQ(glibc.MatchedBy(), Engine::Glibc);
        EXPECT_EQ(chosen.Matches(c.line), c.matches);
        EXPECT_EQ(glibc.Matches(c.line), c.matches);
    }
}

// What glibc refuses is refused with glibc's reason, also where RE2 would take it.
TEST(Pattern, RefusesWithGlibcsReason) {
    const struct {
        const char* pattern;
        const char* reason;
    } cases[] = {
        {"(", "Unmatched ( or \\("},
        {"a{", "Unmatched \\{"},
        {"a{1", "Unmatched \\{"},
        {"a{1,2,3}", "Invalid content of \\{\\}"},
        {"*a", "Invalid preceding regular expression"},
        {"^*", "Invalid preceding regular expression"},
        {"[[:word:]]", "Invalid character class name"},
        {"[[:alpha]", "Unmatched [, [^, [:, [., or [="},
        {"[z-a]", "Invalid range end"},
        {"a\\", "Trailing backslash"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        try {
            Pattern pattern(c.pattern);
            ADD_FAILURE() << "no error";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), "bad regular expression '" + std::string(c.pattern) + "' in --match: " + c.reason);
        }
    }
}

// A line is the bytes of its view: what follows it (here bytes that would complete a
// match) is never read.
TEST(Pattern, MatchesOnlyTheLinesBytes) {
    const std::string text = "abc";
    const std::string_view line(text.data(), 2);
    for (const Engine engine : {Engine::Re2, Engine::Glibc}) {
        SCOPED_TRACE(engine == Engine::Re2 ? "RE2" : "glibc");
        EXPECT_FALSE(Pattern("abc", engine).Matches(line));
        EXPECT_TRUE(Pattern("ab$", engine).Matches(line));
        EXPECT_FALSE(Pattern("c", engine).Matches(line));
    }
}

// Random short patterns over the metacharacters and the bytes the table names, on random
// lines: whatever engine is chosen says what glibc alone says.
TEST(Pattern, ChosenEngineAgreesWithGlibcOnRandomPatterns) {
    static const char* const kPieces[] = {
        "a", "b", "-", "^", "$", ".", "*", "+", "?", "|", "(", ")", "[", "]", "{", "}", "\\", ",", "1", "0", ":",
        "alpha:", "=", "\xb1", " ", "n", "<", "_", "{1}", "{,2}", "{1,}", "[:", "[=", ":]", "[^", "\\.", "\\1", "\\w"};
    static const char* const kBytes[] = {"a", "b", "-", "^", "$", ".", "(", ")", "[", "]", "{", "}", "\\",
                                         "1", "0", " ", "n", "_", "\x01", "\x7f", "\x80", "\xb1", "\xff", "\r"};
    std::mt19937 random(2026);
    const auto pick = [&](const auto& from) { return from[random() % std::size(from)]; };
    std::map<Engine, int> compared;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = 1 + random() % 7; n > 0; --n) text += pick(kPieces);
        std::unique_ptr<Pattern> chosen;
        try {
            chosen = std::make_unique<Pattern>(text);
        } catch (const UsageError&) {
            continue;
        }
        const Pattern glibc(text, Engine::Glibc);
        for (int i = 0; i < 16; ++i) {
            std::string line;
            for (int n = random() % 8; n > 0; --n) line += pick(kBytes);
            if (i % 2 == 1) line.insert(random() % (line.size() + 1), text);  // the pattern's text in it
            ASSERT_EQ(chosen->Matches(line), glibc.Matches(line)) << "pattern '" << text << "', line '" << line << "'";
            ++compared[chosen->MatchedBy()];
        }
    }
    // Every engine had its share (about 40,000 lines each).
    EXPECT_GT(compared[Engine::Re2], 20000);
    EXPECT_GT(compared[Engine::Glibc], 20000);
}

}  // namespace
}  // namespace tavrin::cli
