// The answer to a command line that opens no window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestStrings.h"
#include "editor/CommandLineAnswer.h"
#include "version.h"

namespace tavrin {
namespace {

TEST(CommandLineAnswer, IsTheUsageTheVersionOrWhatWasWrong) {
    const test::TestStrings strings;
    const struct {
        std::vector<std::string> arguments;
        const char* answer;
    } cases[] = {
        {{"--help"}, "usage: tavrin [FILE]\n"},
        {{"a.txt", "--version"}, "tavrin " TAVRIN_VERSION "\n"},
        {{"--frob"}, "no option \"--frob\"\nusage: tavrin [FILE]\n"},
        {{"a.txt", "b.txt"}, "usage: tavrin [FILE]\n"},  // no option to name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        EXPECT_EQ(CommandLineAnswer(ParseEditorCommandLine(c.arguments), strings), c.answer);
    }
}

}  // namespace
}  // namespace tavrin
