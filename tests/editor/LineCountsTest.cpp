#include "editor/LineCounts.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(LineCounts, GroupsThousandsWithCommas) {
    const struct {
        std::uint64_t n;
        const char* text;
    } cases[] = {{0, "0"},           {999, "999"},           {1000, "1,000"},
                 {12345, "12,345"},  {999999, "999,999"},    {1000000, "1,000,000"},
                 {4294967295u, "4,294,967,295"}, {UINT64_MAX, "18,446,744,073,709,551,615"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(GroupedNumber(c.n), c.text);
    }
}

TEST(LineCounts, FillsThePatternSelectedFirst) {
    EXPECT_EQ(LineCountsText("%1 / %2 \xE8\xA1\x8C", 3, 1000000), "3 / 1,000,000 \xE8\xA1\x8C");
    EXPECT_EQ(LineCountsText("%2 of %1", 1234, 5), "5 of 1,234");
}

}  // namespace
}  // namespace tavrin
