// Reading a large file in ranges of lines on several threads must give the lines and
// the code page one archive reading it from its start gives, whatever lies where the
// ranges meet: long lines cut at the limit, NULs, CR LF and lone CRs, a line across
// several ranges, and code-page detection that one range alone would get wrong.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "doc/LineReading.h"
#include "doc/RenumDoc.h"
#include "tests/doc/FileTestSupport.h"

namespace tavrin {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// Deterministic bytes for the files below.
class Bytes {
public:
    std::uint32_t Next(std::uint32_t n) {
        seed_ = seed_ * 1664525u + 1013904223u;
        return (seed_ >> 8) % n;
    }
    // A line of about length bytes drawn from pieces, ended by its line end.
    std::string Line(const std::vector<std::string>& pieces, std::size_t length, const std::string& end) {
        std::string line;
        while (line.size() < length) line += pieces[Next(static_cast<std::uint32_t>(pieces.size()))];
        return line + end;
    }

private:
    std::uint32_t seed_ = 12345;
};

const std::vector<std::string> kCp932Pieces = {"\x88\x9F", "\x8A\xBF", "\xB1", "\xDE", "ab", "12", "7", " ", "\t",
                                               "\x81\x40", "\x83\x41"};
const std::vector<std::string> kUtf8Pieces = {"\xE6\x97\xA5", "\xE6\x9C\xAC", "\xC3\xA9", "\xF0\x9F\x98\x80", "ab",
                                              "34", " "};

// Lines of every kind, CP932, to at least size bytes; the last has no line end.
std::string MixedCp932(std::size_t size) {
    Bytes bytes;
    std::string text;
    while (text.size() < size) {
        switch (bytes.Next(12)) {
        case 0: text += bytes.Line(kCp932Pieces, 1500 + bytes.Next(2500), "\r\n"); break;  // cut at the limit
        case 1: text += "before NUL" + std::string(1, '\0') + "dropped\n"; break;
        case 2: text += "lone\rCR\n"; break;
        case 3: text += "\n"; break;
        case 4: text += bytes.Line(kCp932Pieces, bytes.Next(60), "\r\n"); break;
        default: text += bytes.Line(kCp932Pieces, bytes.Next(60), "\n"); break;
        }
    }
    return text + "no line end 42";
}

// Valid UTF-8 to at least size bytes, a long line every few lines.
std::string LongUtf8(std::size_t size) {
    Bytes bytes;
    std::string text;
    while (text.size() < size)
        text += bytes.Line(kUtf8Pieces, bytes.Next(8) == 0 ? 1100 + bytes.Next(3000) : bytes.Next(80), "\n");
    return text;
}

std::vector<std::string> Texts(const CListCtrl& list) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(list.GetItemCount()));
    for (int i = 0; i < list.GetItemCount(); ++i) texts.emplace_back(list.GetItemText(i));
    return texts;
}

TEST(LineReading, RangesReadAtOnceGiveWhatOneArchiveGives) {
    const struct {
        const char* name;
        std::function<std::string()> bytes;
        std::optional<CodePage> codePage;
    } cases[] = {
        {"CP932 lines of every kind", [] { return MixedCp932(17 * kMegabyte); }, std::nullopt},
        {"UTF-8 with long lines, cut as UTF-8", [] { return LongUtf8(17 * kMegabyte); }, std::nullopt},
        // The ranges after the first hold only valid UTF-8 and would cut their long
        // lines as UTF-8; one archive has seen the byte that is not by then.
        {"UTF-8 but for one early byte", [] { return "\xFF\n" + LongUtf8(17 * kMegabyte); }, std::nullopt},
        {"a code page given overrides what the bytes say", [] { return LongUtf8(17 * kMegabyte); }, CodePage::Cp932},
        {"one line across several ranges, which are left empty",
         [] { return "first\n" + std::string(26 * kMegabyte, 'x') + "\nlast 1\n"; }, std::nullopt},
        {"the most ranges", [] { return MixedCp932(33 * kMegabyte); }, std::nullopt},
    };
    test::TempFolder folder;
    const std::string path = folder / "large.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.bytes();
        test::WriteBytes(path, bytes);
        ASSERT_TRUE(WorthReadingInRanges(bytes.size()));

        CListCtrl inRanges;
        CRenumDoc rangesDoc;
        rangesDoc.SetListCtrl(&inRanges);
        ASSERT_FALSE(rangesDoc.OpenFile(path, c.codePage));

        // A descriptor handed in is read through one archive.
        CListCtrl inOne;
        CRenumDoc oneDoc;
        oneDoc.SetListCtrl(&inOne);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_FALSE(oneDoc.OpenStream(fd, path, c.codePage));
        ::close(fd);

        EXPECT_EQ(rangesDoc.GetCodePage(), oneDoc.GetCodePage());
        const std::vector<std::string> expected = Texts(inOne), got = Texts(inRanges);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "line " << i;
    }
}

// A file that could be UTF-8 for its first megabytes is 932 all the same where a byte
// further on says so, and its long lines are then cut by 932's characters. "\xC3\x81"
// is one character in UTF-8; in 932 it is a byte and the first of a double-byte
// character, so that UTF-8 would cut such a line of 1030 bytes at 1022, 932 at 1023.
TEST(LineReading, LongLinesAreCutInTheCodePageTheWholeFileIsIn) {
    std::string longLine;
    while (longLine.size() < 1030) longLine += "\xC3\x81";
    const struct {
        const char* name;
        std::size_t filler;
    } cases[] = {
        {"through one archive, the 932 byte past its first buffer", 2 * kMegabyte},
        {"in ranges, the 932 byte in the last", 17 * kMegabyte},
    };
    test::TempFolder folder;
    const std::string path = folder / "utf8-then-932.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes(path, longLine + "\n" + LongUtf8(c.filler) + "\xFF 1\n");
        CListCtrl list;
        CRenumDoc doc;
        doc.SetListCtrl(&list);
        ASSERT_FALSE(doc.OpenFile(path));
        EXPECT_EQ(doc.GetCodePage(), CodePage::Cp932);
        ASSERT_GE(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetItemText(0), longLine.substr(0, kMaxLineBytes));
        EXPECT_EQ(list.GetItemText(1), longLine.substr(kMaxLineBytes));
    }
}

TEST(LineReading, ASmallFileIsReadThroughOneArchive) {
    EXPECT_FALSE(WorthReadingInRanges(0));
    EXPECT_FALSE(WorthReadingInRanges(16 * kMegabyte - 1));
}

}  // namespace
}  // namespace tavrin
