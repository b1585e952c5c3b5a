// A long line is cut by the characters of the code page the whole file turns out to be
// in, wherever the byte that decides it lies.
#include <gtest/gtest.h>

#include <string>

#include "document/RenumDoc.h"
#include "tests/document/FileTestSupport.h"

namespace tavrin {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// Valid UTF-8 lines to at least size bytes.
std::string Utf8Lines(std::size_t size) {
    std::string text;
    while (text.size() < size) text += "\xE6\x97\xA5\xE6\x9C\xAC 34 \xC3\xA9\n";
    return text;
}

// "\xC3\x81" is one character in UTF-8; in 932 it is a byte and the first of a
// double-byte character, so that UTF-8 cuts such a line of 1030 bytes at 1022, 932 at
// 1023.
TEST(LineReading, LongLinesAreCutInTheCodePageTheWholeFileIsIn) {
    std::string longLine;
    while (longLine.size() < 1030) longLine += "\xC3\x81";
    const struct {
        const char* name;
        std::string after;  // what follows the long line
        CodePage codePage;
        std::size_t cut;
    } cases[] = {
        {"all of it UTF-8", Utf8Lines(2 * kMegabyte), CodePage::Utf8, kMaxLineBytes - 1},
        {"a 932 byte in the first buffer", "\xFF 1\n", CodePage::Cp932, kMaxLineBytes},
        {"a 932 byte past the first buffer", Utf8Lines(2 * kMegabyte) + "\xFF 1\n", CodePage::Cp932, kMaxLineBytes},
        {"UTF-8 cut short at the end", Utf8Lines(2 * kMegabyte) + "\xE6\x97", CodePage::Cp932, kMaxLineBytes},
    };
    test::TempFolder folder;
    const std::string path = folder / "long.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes(path, longLine + "\n" + c.after);
        CRenumDoc doc;
        CListCtrl& list = doc.GetListCtrl();
        ASSERT_FALSE(doc.OpenFile(path));
        EXPECT_EQ(doc.GetCodePage(), c.codePage);
        ASSERT_GE(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetItemText(0), longLine.substr(0, c.cut));
        EXPECT_EQ(list.GetItemText(1), longLine.substr(c.cut));
    }
}

}  // namespace
}  // namespace tavrin
