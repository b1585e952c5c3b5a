// The line ranges of --select: parsed, sorted and merged once, then walked.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "cli/LineRanges.h"
#include "cli/UsageError.h"

namespace tavrin::cli {
namespace {

constexpr std::uint64_t kEnd = std::numeric_limits<std::uint64_t>::max();

TEST(LineRanges, ParseSortsAndMerges) {
    const struct {
        const char* text;
        std::vector<LineRange> expected;
    } cases[] = {
        {"all", {{1, kEnd}}},
        {"7", {{7, 7}}},
        {"3-5", {{3, 5}}},
        {"-4", {{1, 4}}},
        {"9-", {{9, kEnd}}},
        {"18446744073709551614", {{kEnd - 1, kEnd - 1}}},
        {"9,2,5", {{2, 2}, {5, 5}, {9, 9}}},
        {"5-8,1-2", {{1, 2}, {5, 8}}},
        {"1-3,2-6", {{1, 6}}},                  // overlapping
        {"4-6,1-3", {{1, 6}}},                  // adjacent
        {"2-9,3-4", {{2, 9}}},                  // one inside another
        {"3,3,3", {{3, 3}}},                    // repeated
        {"1,3,2", {{1, 3}}},                    // a run of single lines
        {"10-,2-4,12-20", {{2, 4}, {10, kEnd}}},  // to the end swallows what follows
        {"-2,18446744073709551614-", {{1, 2}, {kEnd - 1, kEnd}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseLineRanges(c.text), c.expected);
    }
}

TEST(LineRanges, ParseRefusesWhatIsNoRange) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "bad line range '' in --select (lines count from 1)"},
        {"0", "bad line range '0' in --select (lines count from 1)"},
        {"1,,2", "bad line range '1,,2' in --select (lines count from 1)"},
        {"1,", "bad line range '1,' in --select (lines count from 1)"},
        {"-", "bad line range '-' in --select"},
        {"5-3", "bad line range '5-3' in --select: it ends before it begins"},
        {"1,7-6", "bad line range '7-6' in --select: it ends before it begins"},
        {"+3", "bad line range '+3' in --select (lines count from 1)"},
        {" 3", "bad line range ' 3' in --select (lines count from 1)"},
        {"3 ", "bad line range '3 ' in --select (lines count from 1)"},
        {"1--3", "bad line range '1--3' in --select (lines count from 1)"},
        {"0x10", "bad line range '0x10' in --select (lines count from 1)"},
        {"18446744073709551615", "bad line range '18446744073709551615' in --select (line number too large)"},
        {"ALL", "bad line range 'ALL' in --select (lines count from 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseLineRanges(c.text);
            ADD_FAILURE() << "no error";
        } catch (const UsageError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Many ranges in a random order, some overlapping, some adjacent: the cursor walking the
// lines in order says what a plain look at every range says.
TEST(LineRanges, CursorAgreesWithEveryRange) {
    std::mt19937 random(11);
    constexpr int kGiven = 3000;
    std::string text;
    std::vector<bool> inAny(20100);
    for (int i = 0; i < kGiven; ++i) {
        const std::uint64_t first = 1 + random() % 20000;
        const std::uint64_t last = first + random() % (i % 7 == 0 ? 40 : 3);
        for (std::uint64_t line = first; line <= last; ++line) inAny[line] = true;
        text += (i > 0 ? "," : "") + std::to_string(first) + "-" + std::to_string(last);
    }
    const std::vector<LineRange> ranges = ParseLineRanges(text);
    ASSERT_LT(ranges.size(), std::size_t{kGiven});  // the merging did merge

    LineRangeCursor cursor(ranges);
    for (std::uint64_t line = 1; line < inAny.size(); ++line) {
        SCOPED_TRACE(line);
        ASSERT_EQ(cursor.Contains(line), inAny[line]);
    }
}

TEST(LineRanges, CursorSkipsLinesNotAsked) {
    const std::vector<LineRange> ranges = ParseLineRanges("2-3,10,20-");
    LineRangeCursor cursor(ranges);
    const struct {
        std::uint64_t line;
        bool contained;
    } asks[] = {{1, false}, {3, true}, {3, true}, {15, false}, {20, true}, {kEnd, true}};
    for (const auto& ask : asks) {
        SCOPED_TRACE(ask.line);
        EXPECT_EQ(cursor.Contains(ask.line), ask.contained);
    }
}

}  // namespace
}  // namespace tavrin::cli
