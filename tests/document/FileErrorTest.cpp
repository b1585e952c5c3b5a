// Names in the tool's one-line errors: quoted so that no byte of them can split the
// line or reach the terminal as a control sequence.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "document/FileError.h"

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

// The Windows tool words a Win32 code by its fault: each fault's words are to be
// strerror's for the POSIX code that stands for it, so that both tools say the same.
TEST(SystemFaultTextTest, EachFaultReadsAsStrerrorOfItsPosixCode) {
    for (const int error : {ENOENT, EACCES, EISDIR, ENOTDIR, ENOSPC, EDQUOT, EROFS, EFBIG, ENAMETOOLONG, ELOOP,
                            EMFILE, EIO, EBUSY, ENOMEM}) {
        SCOPED_TRACE(error);
        const char* words = SystemFaultText(ClassifySystemError(error));
        ASSERT_NE(words, nullptr);
        EXPECT_STREQ(words, std::strerror(error));
    }
    EXPECT_EQ(SystemFaultText(SystemFault::Other), nullptr);
}

}  // namespace
}  // namespace tavrin
