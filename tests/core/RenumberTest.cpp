// Renumbering the selected lines: the last digit run, the counter as %d, wrapping,
// both code pages, the 1023-byte cut, the options, and what the observer hears.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ListHelpers.h"
#include "core/EditCommands.h"

namespace tavrin {
namespace {

using test::Bytes;

struct RenumberCase {
    const char* name;
    CodePage cp;
    std::uint32_t start;
    std::vector<std::string> before;  // every line selected
    std::vector<std::string> after;
};

std::vector<std::string> Texts(const CListCtrl& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetItemCount(); ++i) texts.emplace_back(list.GetItemText(i));
    return texts;
}

void FillSelected(CListCtrl& list, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const int i = list.InsertItem(list.GetItemCount(), line);
        list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    }
}

constexpr CodePage k932 = CodePage::Cp932;
constexpr CodePage kUtf8 = CodePage::Utf8;

// One line numbered on its own, as the first line a numberer is given; nothing where it
// takes no number.
std::optional<std::string> NumberedAlone(std::string_view line, CodePage cp, std::uint32_t number, bool keepWidth) {
    LineNumberer numberer(RenumberOptions{number, 1, keepWidth});  // the pieces may lie in it
    NumberedLine numbered;
    if (!numberer.Pieces(line, cp, numbered)) return std::nullopt;
    char buffer[kLineBufferSize];
    return std::string(numbered.Joined(buffer));
}

TEST(Renumber, WorkedExamples) {
    const std::string longSeven = std::string(1022, 'a') + "7";
    const RenumberCase cases[] = {
        {"leading zeros go", k932, 5, {"A-0010 text"}, {"A-5 text"}},
        {"only the last run", k932, 7, {"12 abc 34"}, {"12 abc 7"}},
        {"all digits", k932, 7, {"123"}, {"7"}},
        {"ends with digits", k932, 3, {"abc12"}, {"abc3"}},
        {"starts with digits", k932, 3, {"10 apples"}, {"3 apples"}},
        {"trailing blank kept", k932, 8, {"abc 12 "}, {"abc 8 "}},
        {"the sign stays", k932, 3, {"x-5"}, {"x-3"}},
        {"the number grows longer", k932, 100, {"p.1"}, {"p.100"}},
        {"zero", k932, 0, {"007 agent"}, {"0 agent"}},
        {"no digit: passed over, not counted", k932, 10, {"item 1", "note", "item 2"},
         {"item 10", "note", "item 11"}},
        {"wraps to zero, shown signed", k932, 4294967295u, {"a1", "b1", "c1"}, {"a-1", "b0", "c1"}},
        {"crosses into the negatives", k932, 2147483647u, {"a1", "b1", "c1"},
         {"a2147483647", "b-2147483648", "c-2147483647"}},
        {"outgrows its room, the rest follows", k932, 2147483648u, {"x1 rest"}, {"x-2147483648 rest"}},
        {"its own number again, then on", k932, 9, {"x9", "y", "z1"}, {"x9", "y", "z10"}},
        {"empty line", k932, 1, {""}, {""}},
        {"runs longer than eight digits", k932, 7, {"1234567890123456789 x 98765432109876543210 tail"},
         {"1234567890123456789 x 7 tail"}},
        {"more than eight bytes after the run", k932, 7, {"a12 then a long tail without"}, {"a7 then a long tail without"}},
        {"932: a long run whose first digit is a trail byte", k932, 7, {"abcdefgh\x81" "123456789012"},
         {"abcdefgh\x81" "17"}},
        {"cut at 1023 bytes", k932, 1000, {longSeven}, {std::string(1022, 'a') + "1"}},
        // 91 E6 and 8F CD are kanji; only 33 is a digit.
        {"932: digit between kanji", k932, 10, {Bytes({0x91, 0xE6, 0x33, 0x8F, 0xCD})},
         {Bytes({0x91, 0xE6, 0x31, 0x30, 0x8F, 0xCD})}},
        {"65001: same bytes", kUtf8, 10, {Bytes({0x91, 0xE6, 0x33, 0x8F, 0xCD})},
         {Bytes({0x91, 0xE6, 0x31, 0x30, 0x8F, 0xCD})}},
        // In 932, 81 31 is one double-byte character: only 32 is a digit.
        {"932: trail byte is no digit", k932, 5, {Bytes({0x81, 0x31, 0x32})}, {Bytes({0x81, 0x31, 0x35})}},
        // In UTF-8, 81 is a stray byte of its own, and 31 32 is the run.
        {"65001: stray byte before digits", kUtf8, 5, {Bytes({0x81, 0x31, 0x32})}, {Bytes({0x81, 0x35})}},
        {"932: lead byte at the very end", k932, 4, {Bytes({'a', '1', 0x81})}, {Bytes({'a', '4', 0x81})}},
        {"932: half-width kana are single bytes", k932, 12, {"\xCD\xDF\xB0\xBC\xDE" "9"},
         {"\xCD\xDF\xB0\xBC\xDE" "12"}},
        {"932: full-width digits are no digits", k932, 1, {"\x82\x50\x82\x51"}, {"\x82\x50\x82\x51"}},
        {"65001: characters next to digits", kUtf8, 10, {"第3章", "①2③"}, {"第10章", "①11③"}},
        {"65001: full-width digits are no digits", kUtf8, 1, {"１２"}, {"１２"}},
        {"65001: cut sequence before digit", kUtf8, 7, {Bytes({0xE3, 0x81, 0x35})}, {Bytes({0xE3, 0x81, 0x37})}},
    };
    for (const RenumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        CListCtrl list;
        FillSelected(list, c.before);
        Renumber(list, c.cp, RenumberOptions{c.start});
        EXPECT_EQ(Texts(list), c.after);
        EXPECT_EQ(test::SelectedJoined(list), test::Joined(list)) << "the selection stays";
    }
}

TEST(Renumber, TheCutAt1023BytesNeverSplitsACharacter) {
    // A digit, then double-byte characters up to exactly 1023 bytes: the new number
    // is one byte longer, so the last character no longer fits and is left out whole.
    std::string kanji932;
    for (int i = 0; i < 511; ++i) kanji932 += "\x8A\xBF";
    std::string kana8;
    for (int i = 0; i < 340; ++i) kana8 += "あ";
    struct CutCase {
        const char* name;
        CodePage cp;
        std::string line;
        std::uint32_t counter;
        std::string expected;
    } cases[] = {
        {"932", k932, "7" + kanji932, 10, "10" + kanji932.substr(0, 1020)},
        {"65001", kUtf8, "7" + kana8 + "b", 1000, "1000" + kana8.substr(0, 339 * 3)},
        {"number itself cut", k932, std::string(1020, 'x') + "5", 123456, std::string(1020, 'x') + "123"},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.line.size(), kMaxLineBytes);
        CListCtrl list;
        FillSelected(list, {c.line});
        EXPECT_TRUE(Renumber(list, c.cp, RenumberOptions{c.counter}));
        EXPECT_EQ(list.GetItemText(0), c.expected);
        EXPECT_LE(list.GetItemText(0).size(), kMaxLineBytes);
    }
}

TEST(Renumber, OnlySelectedLinesAreNumberedAndCounted) {
    CListCtrl list;
    test::Fill(list, {"a1", "b1", "c1", "d1", "e1"});
    test::SelectRows(list, {0, 2, 4});
    EXPECT_TRUE(Renumber(list, k932, RenumberOptions{20}));
    EXPECT_EQ(test::Joined(list, " "), "a20 b1 c21 d1 e22");
}

TEST(Renumber, ModifiedFlagScrollAndOneNotification) {
    struct FlagCase {
        const char* name;
        std::vector<std::string> lines;
        std::initializer_list<int> selected;
        bool modified;
        int calls;
        int scrolledTo;
    } cases[] = {
        {"nothing selected", {"a1", "b2"}, {}, false, 0, -1},
        {"only lines without digits: scrolled to, not changed", {"x", "a1", "y", "z"}, {0, 2, 3}, false, 1, 3},
        {"the same number again still counts", {"x9"}, {0}, true, 1, 0},
        {"last selected line is scrolled to", {"a1", "b", "c3", "d"}, {0, 2, 3}, true, 1, 3},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        CListCtrl list;
        for (const std::string& line : c.lines) list.InsertItem(list.GetItemCount(), line);
        test::SelectRows(list, c.selected);
        const std::vector<std::string> before = Texts(list);
        test::RecordingObserver observer;
        list.SetObserver(&observer);
        EXPECT_EQ(Renumber(list, k932, RenumberOptions{9}), c.modified);
        EXPECT_EQ(observer.calls, c.calls);
        EXPECT_EQ(observer.last.ensureVisible, c.scrolledTo);
        if (!c.modified) {
            EXPECT_EQ(Texts(list), before);
            EXPECT_EQ(observer.last.firstChanged, -1);
        }
    }
}

TEST(RenumberOptions, StepGrowsTheCounterAndWraps) {
    struct StepCase {
        std::uint32_t start, step;
        std::vector<std::string> after;
    } cases[] = {
        {100, 10, {"a100", "b110", "c120"}},
        {4294967290u, 5, {"a-6", "b-1", "c4"}},
        {0, 2147483648u, {"a0", "b-2147483648", "c0"}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " step " << c.step);
        CListCtrl list;
        FillSelected(list, {"a1", "b1", "c1"});
        Renumber(list, k932, RenumberOptions{c.start, c.step});
        EXPECT_EQ(Texts(list), c.after);
    }
}

TEST(Renumber, CountingByOneCarriesAsPrintfWrites) {
    // Runs of nines that carry into a new digit, and the step from the largest int into
    // the negatives, each with and without padding to a run of seven digits.
    for (const std::uint32_t start : {0u, 95u, 999990u, 2147483640u, 4294967290u}) {
        for (const bool keepWidth : {false, true}) {
            SCOPED_TRACE(testing::Message() << "start " << start << (keepWidth ? ", keep width" : ""));
            CListCtrl list;
            FillSelected(list, std::vector<std::string>(20, "n 1234567"));
            Renumber(list, k932, RenumberOptions{start, 1, keepWidth});
            for (int i = 0; i < 20; ++i) {
                char expected[32];
                std::snprintf(expected, sizeof expected, keepWidth ? "n %07d" : "n %d", static_cast<int>(start + i));
                ASSERT_EQ(list.GetItemText(i), expected) << "line " << i;
            }
        }
    }
}

TEST(RenumberOptions, KeepWidthPadsAsPrintfDoes) {
    CListCtrl list;
    FillSelected(list, {"A-0010 text", "x-005", "9", "n0000", "p.01"});
    Renumber(list, k932, RenumberOptions{7, 1, true});
    // Each number is padded to the width of the run it replaces; "9" has room for one digit.
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"A-0007 text", "x-008", "9", "n0010", "p.11"}));

    CListCtrl negative;
    FillSelected(negative, {"a0000", "b00", "c0"});
    Renumber(negative, k932, RenumberOptions{4294967295u, 1, true});
    EXPECT_EQ(Texts(negative), (std::vector<std::string>{"a-001", "b00", "c1"}));
}

TEST(RenumberOptions, KeepWidthAgreesWithPrintfForEveryWidthAndSign) {
    const std::uint32_t values[] = {0, 1, 42, 2147483647u, 2147483648u, 4294967295u, 4294967254u};
    for (std::size_t width = 1; width <= 14; ++width) {
        for (std::uint32_t value : values) {
            char expected[32];
            std::snprintf(expected, sizeof expected, "%0*d", static_cast<int>(width), static_cast<int>(value));
            const std::optional<std::string> numbered = NumberedAlone("x" + std::string(width, '5'), k932, value, true);
            ASSERT_TRUE(numbered.has_value());
            EXPECT_EQ(*numbered, std::string("x") + expected) << "width " << width;
        }
    }
}

// The scan as a table of two states, going forwards one character at a time; and the
// line rebuilt as "%s%d%s" would, then cut on a character boundary.
std::optional<std::string> RenumberedForwards(std::string_view line, CodePage cp, std::uint32_t number) {
    std::size_t runStart = std::string_view::npos, restStart = 0;
    bool inRun = false;
    for (std::size_t pos = 0; pos < line.size(); pos = CharNext(cp, line, pos)) {
        const bool digit = IsDigit(line[pos]);
        if (digit && !inRun) runStart = pos;
        if (!digit && inRun) restStart = pos;
        inRun = digit;
    }
    if (runStart == std::string_view::npos) return std::nullopt;
    if (inRun) restStart = line.size();
    char counter[16];
    std::snprintf(counter, sizeof counter, "%d", static_cast<int>(number));
    const std::string whole = std::string(line.substr(0, runStart)) + counter + std::string(line.substr(restStart));
    return whole.substr(0, CutAtCharBoundary(cp, whole, kMaxLineBytes));
}

TEST(Renumber, AgreesWithAForwardScanOnMixedBytes) {
    // Lead bytes of both code pages, trail bytes that look like digits, kana, NUL; and,
    // every other round, mostly digits, for long runs.
    const std::string mixed = Bytes({0x81, 0x9F, 0xE0, 0xE3, 0x31, 0x32, 0x39, 'a', 0xB1, 0x80, 0x00, 0x40});
    const std::string digits = Bytes({0x30, 0x31, 0x35, 0x37, 0x38, 0x39, 0x30, 0x31, 0x35, 0x81, 0xE0, 'a'});
    std::uint32_t seed = 1;
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 20000; ++round) {
        std::string line(next(round % 100 == 0 ? 1024 : 40), '\0');
        const std::string& alphabet = round % 2 == 0 ? mixed : digits;
        for (char& c : line) c = alphabet[next(static_cast<std::uint32_t>(alphabet.size()))];
        const std::uint32_t number = next(3) == 0 ? 4294967295u - next(5) : next(100000);
        for (CodePage cp : {k932, kUtf8}) {
            const std::optional<std::string> expected = RenumberedForwards(line, cp, number);
            const std::optional<std::string> numbered = NumberedAlone(line, cp, number, false);
            ASSERT_EQ(numbered.has_value(), expected.has_value())
                << "round " << round << " code page " << static_cast<unsigned>(cp);
            if (expected) {
                ASSERT_EQ(*numbered, *expected) << "round " << round;
            }
        }
    }
}

// A list long enough to be renumbered in several ranges at once must come out as one
// walk in index order would leave it: each range's counter starts where the lines
// before it left it, and a range that meets a line outgrowing its room goes on from it.
TEST(Renumber, ALongListAgreesLineByLineWithOneWalk) {
    struct LongCase {
        const char* name;
        std::uint32_t start;
        std::uint32_t step;
        bool keepWidth;
    } cases[] = {
        {"numbers a few digits longer, all in place", 100, 1, false},
        {"wrapping through the negatives, padded", 4294967295u - 150000, 3, true},
        {"ten digits: short runs outgrow their room", 1000000000, 1, false},
    };
    constexpr int kLines = 5 * 65536 + 123;
    std::uint32_t seed = 7;
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    std::vector<std::string> lines;
    std::vector<bool> selected;
    for (int i = 0; i < kLines; ++i) {
        switch (next(40)) {
        case 0: lines.push_back("no digits here"); break;
        case 1: lines.push_back(std::string(1016, 'x') + "12 tail"); break;  // cut at the limit
        case 2: lines.push_back("y1"); break;                                // outgrows its room
        default: lines.push_back("z-" + std::to_string(next(1000000000)) + " rest"); break;
        }
        selected.push_back(next(5) != 0);
    }
    for (const LongCase& c : cases) {
        SCOPED_TRACE(c.name);
        CListCtrl list;
        for (int i = 0; i < kLines; ++i) {
            list.InsertItem(i, lines[i]);
            if (selected[i]) list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
        }
        test::RecordingObserver observer;
        list.SetObserver(&observer);
        EXPECT_TRUE(Renumber(list, k932, RenumberOptions{c.start, c.step, c.keepWidth}));

        std::uint32_t number = c.start;
        int firstChanged = -1, lastChanged = -1, lastSelected = -1;
        for (int i = 0; i < kLines; ++i) {
            std::string expected = lines[i];
            if (selected[i]) {
                lastSelected = i;
                if (const std::optional<std::string> numbered = NumberedAlone(lines[i], k932, number, c.keepWidth)) {
                    expected = *numbered;
                    number += c.step;
                    if (firstChanged < 0) firstChanged = i;
                    lastChanged = i;
                }
            }
            ASSERT_EQ(list.GetItemText(i), expected) << "line " << i;
        }
        EXPECT_EQ(observer.calls, 1);
        EXPECT_EQ(observer.last.firstChanged, firstChanged);
        EXPECT_EQ(observer.last.lastChanged, lastChanged);
        EXPECT_EQ(observer.last.ensureVisible, lastSelected);
    }
}

TEST(Renumber, ALineWithoutDigitsLeavesThePiecesAlone) {
    NumberedLine numbered{"untouched", "", ""};
    EXPECT_FALSE(LineNumberer(RenumberOptions{1, 1, false}).Pieces("no digits here", k932, numbered));
    EXPECT_EQ(numbered.head, "untouched");
    EXPECT_TRUE(numbered.number.empty() && numbered.rest.empty());
}

TEST(Renumber, JoinedCopiesOnlyALineInPieces) {
    char buffer[kLineBufferSize] = {};
    const NumberedLine whole{"abc", "", ""};
    EXPECT_EQ(whole.Joined(buffer).data(), whole.head.data());
    EXPECT_EQ((NumberedLine{"x-", "12", " y"}).Joined(buffer), "x-12 y");
}

}  // namespace
}  // namespace tavrin
