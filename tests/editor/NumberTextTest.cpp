#include <gtest/gtest.h>

#include <string>

#include "editor/NumberText.h"
#include "tests/editor/TestStrings.h"

namespace tavrin {
namespace {

TEST(ParseUnsigned32, TakesEveryDecimalNumberOfThirtyTwoBits) {
    const struct {
        const char16_t* text;
        std::uint32_t value;
    } cases[] = {
        {u"0", 0},          {u"10", 10},          {u"007", 7},
        {u" 25\t", 25},     {u"4294967295", 4294967295u},
        {u"00000000004294967295", 4294967295u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.text)));
        const auto value = ParseUnsigned32(c.text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
}

TEST(ParseUnsigned32, RefusesWhatIsNoSuchNumber) {
    const char16_t* cases[] = {
        u"",          u"   ",     u"abc",  u"12a",        u"-1",  u"+1",  u"1 2",
        u"4294967296", u"99999999999999999999", u"１２",  u"0x10", u"1.5", u"\u3000" u"1",
    };
    for (const char16_t* text : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(text)));
        EXPECT_FALSE(ParseUnsigned32(text).has_value());
    }
}

TEST(NumberField, TakesItsRangeAndNamesWhatItKeeps) {
    const test::TestStrings strings;
    const struct {
        const char16_t* text;
        const char* utf8;
        const NumberField& field;
        std::optional<std::uint32_t> value;
        const char* refusal;  // with 5 kept
    } cases[] = {
        {u"0", "0", kStartNumberField, 0, ""},
        {u"0", "0", kStepField, std::nullopt, "no step \"0\", kept 5"},
        {u"1", "1", kStepField, 1, ""},
        {u"4294967295", "4294967295", kStepField, 4294967295u, ""},
        {u" ", " ", kStepField, std::nullopt, "a step, kept 5"},
        {u"", "", kStartNumberField, std::nullopt, "a start, kept 5"},
        {u"x1", "x1", kStartNumberField, std::nullopt, "no start \"x1\", kept 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(ParseNumberField(c.text, c.field), c.value);
        if (!c.value) EXPECT_EQ(NumberRefusal(c.utf8, 5, c.field, strings), c.refusal);
    }
}

TEST(LineNumber, TakesOneToTheLineCountAndNamesTheRange) {
    const test::TestStrings strings;
    const struct {
        const char16_t* text;
        int lines;
        std::optional<int> line;
    } cases[] = {
        {u"1", 3, 1},      {u" 3 ", 3, 3},        {u"0", 3, std::nullopt}, {u"4", 3, std::nullopt},
        {u"", 3, std::nullopt}, {u"-1", 3, std::nullopt}, {u"1", 0, std::nullopt},
        {u"2147483647", 2147483647, 2147483647}, {u"4294967295", 2147483647, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.text)) + " of " + std::to_string(c.lines));
        EXPECT_EQ(ParseLineNumber(c.text, c.lines), c.line);
    }
    EXPECT_EQ(LineNumberRefusal("4", 3, strings), "no line \"4\" of 1 to 3");
    EXPECT_EQ(LineNumberRefusal("1", 0, strings), "no lines");
}

}  // namespace
}  // namespace tavrin
