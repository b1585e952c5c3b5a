#include <gtest/gtest.h>

#include <string>

#include "editor/NumberText.h"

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

}  // namespace
}  // namespace tavrin
