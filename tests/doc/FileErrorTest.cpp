// The tool's one-line error: names quoted so that no byte of them can split the line
// or reach the terminal as a control sequence, and the step that failed named.
#include <gtest/gtest.h>

#include <cerrno>

#include "doc/FileError.h"

namespace tavrin {
namespace {

TEST(QuoteNameTest, ControlCharactersAndStrayBytesAreEscaped) {
    const struct {
        std::string name;
        std::string quoted;
    } cases[] = {
        {"a.txt", "'a.txt'"},
        {"", "''"},
        {"a b", "'a b'"},
        {"a\nb", "'a'$'\\n''b'"},
        {"\tx\r\n", "$'\\t''x'$'\\r\\n'"},
        {"e\x1b[31m", "'e'$'\\033''[31m'"},
        {"del\x7f", "'del'$'\\177'"},
        {"it's", "'it'\\''s'"},
        {"日本.txt", "'日本.txt'"},
        {"\xff" "a", "$'\\377''a'"},          // not UTF-8
        {"\xe6\x97", "$'\\346\\227'"},        // a character cut short
        {"c1\xc2\x9b", "'c1'$'\\302\\233'"},  // U+009B, a terminal's CSI
        {"\xc2\xa0", "'\xc2\xa0'"},           // U+00A0 is shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoted);
        EXPECT_EQ(QuoteName(c.name), c.quoted);
    }
}

TEST(DescribeFileErrorTest, NamesTheStepTheFolderAndTheKeptCopy) {
    FileError temporary{FileOperation::CreateTemporary, "/proc/self/status", FileErrorReason::System, ENOENT};
    temporary.folder = "/proc/self";
    EXPECT_EQ(DescribeFileError(temporary),
              "cannot create a temporary file in '/proc/self' to save '/proc/self/status': No such file or directory");

    FileError cut{FileOperation::Write, "a\nb", FileErrorReason::System, EIO, true};
    cut.keptCopy = "/c/.a.tavrin-old-1";
    EXPECT_EQ(DescribeFileError(cut), "cannot write 'a'$'\\n''b': Input/output error; the file may be incomplete, "
                                      "its old content is kept in '/c/.a.tavrin-old-1'");
}

}  // namespace
}  // namespace tavrin
