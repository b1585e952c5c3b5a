// How the blanks of the string table's messages are filled.
#include <gtest/gtest.h>

#include "editor/FillIn.h"

namespace tavrin {
namespace {

TEST(FillIn, PutsEachArgumentInItsBlank) {
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"「%1」は %2 のまま", "「a.txt」は 10 のまま"},
        {"%2%1", "10a.txt"},
        {"%1%1", "a.txta.txt"},
        {"100% %3 %x %", "100% %3 %x %"},  // no such argument, or no blank: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FillIn(c.pattern, {"a.txt", "10"}), c.expected);
    }
    // An argument is not searched for blanks again.
    EXPECT_EQ(FillIn("%1 %2", {"%2", "x"}), "%2 x");
}

}  // namespace
}  // namespace tavrin
