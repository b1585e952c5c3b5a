// The tool's two engines give the same bytes: the stream, one line at a time, and the
// line list, for every kind of line and option, and for the input read by name or from
// a pipe that delivers it in pieces.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>

#include <thread>
#else
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/LineStream.h"
#include "cli/ListCommands.h"
#include "document/LineWriting.h"
#include "document/RenumDoc.h"
#include "tests/cli/StreamFixtures.h"
#include "tests/document/FileTestSupport.h"
#include "tests/document/StringStream.h"

namespace tavrin::cli {
namespace {

// The read end of a pipe a child writes content into, piece bytes at a time (on Windows,
// which has no fork, a thread: there a write to a closed pipe only fails).
class PipeWriter {
public:
#ifdef _WIN32
    PipeWriter(const std::string& content, std::size_t piece) {
        int ends[2];
        if (_pipe(ends, 65536, _O_BINARY) != 0) throw std::runtime_error("pipe failed");
        writer_ = std::thread([content, piece, in = ends[1]] {
            for (std::size_t at = 0; at < content.size(); at += piece) {
                const unsigned size = static_cast<unsigned>(std::min(piece, content.size() - at));
                if (_write(in, content.data() + at, size) != static_cast<int>(size)) break;
            }
            _close(in);
        });
        fd_ = ends[0];
    }
    ~PipeWriter() {
        _close(fd_);
        writer_.join();
    }
#else
    PipeWriter(const std::string& content, std::size_t piece) {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("pipe failed");
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ends[0]);
            for (std::size_t at = 0; at < content.size(); at += piece) {
                const std::size_t size = std::min(piece, content.size() - at);
                if (::write(ends[1], content.data() + at, size) != static_cast<ssize_t>(size)) ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(ends[1]);
        fd_ = ends[0];
    }
    ~PipeWriter() {
        ::close(fd_);
        int status = 0;
        ::waitpid(child_, &status, 0);
    }
#endif
    int fd() const { return fd_; }

private:
#ifdef _WIN32
    std::thread writer_;
#else
    pid_t child_ = -1;
#endif
    int fd_ = -1;
};

std::optional<CodePage> Given(const CommandLine& line) {
    return line.codePage ? line.codePage : CodePageFromEnvironment();
}

std::string ThroughTheList(const CommandLine& line, int fd) {
    CRenumDoc doc;
    CListCtrl& list = doc.GetListCtrl();
    EXPECT_FALSE(doc.OpenStream(fd, line.file, line.codePage));
    RunListCommands(line.commands, list, doc.GetCodePage());
    test::StringStream out;
    WriteLinesTo(out, list);
    return out.output;
}

std::string ThroughTheStream(const CommandLine& line, int fd) {
    const std::optional<CodePage> given = Given(line);
    RereadableStream input(fd, line.file, !given);
    test::StringStream out;
    StreamLines(line.commands, input, given, out);
    return out.output;
}

TEST(Engines, TheStreamGivesTheBytesOfTheLineList) {
    const std::string& utf8 = test::kUtf8Lines;
    std::string longUtf8;
    while (longUtf8.size() < (std::size_t{3} << 19)) longUtf8 += "\xE6\x97\xA5\xC3\x81" "2 line\n";
    std::string longLine;  // cut at 1022 bytes as UTF-8, at 1023 as 932
    while (longLine.size() < 1040) longLine += "\xC3\x81";
    const std::string mixed = test::Cp932LinesOfEveryKind();
    // "item" in lines, across a line end, after a NUL, across the cut of a long line, and
    // on both sides of where the reader's buffer is filled again.
    std::string items;
    for (int i = 0; items.size() < (std::size_t{3} << 19); ++i) {
        const std::string n = std::to_string(i);
        switch (i % 6) {
        case 0: items += "an item " + n + "\r\n"; break;
        case 1: items += "an ite\r\nm " + n + "\n"; break;
        case 2: items += std::string("a\0item ", 8) + n + "\n"; break;
        case 3: items += "item\n"; break;
        case 4: items += std::string(1020, 'a') + "1item " + n + "\n"; break;
        default: items += "no " + n + "\n"; break;
        }
    }
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::string content;
        const char* codePage;  // TAVRIN_CODEPAGE
    } cases[] = {
        {"932 lines of every kind", {"--renumber=100"}, mixed, nullptr},
        {"ranges, step and width", {"--select=2-3,5-", "--step=7", "--keep-width", "--renumber=4294967290"}, mixed,
         nullptr},
        {"a match on numbered text", {"--renumber=10", "--match=^a1", "--renumber=1", "--select=all", "--renumber=0"},
         mixed, nullptr},
        {"UTF-8 read as UTF-8", {"--renumber=5"}, utf8, nullptr},
        // Past the first megabyte read: the first lines are numbered as UTF-8 before the
        // byte that makes the file 932 is seen.
        {"UTF-8 but for a byte past the first megabyte", {"--renumber=5"}, utf8 + longUtf8 + "\xFF 1\n", nullptr},
        {"a match in UTF-8 but for a byte past the first megabyte", {"--match=2 line", "--renumber=1"},
         utf8 + longUtf8 + "\xFF 1\n", nullptr},
        // As UTF-8 the long line would be cut elsewhere than as 932.
        {"a long line, then UTF-8 but for a byte past the first megabyte", {"--renumber=5"},
         longLine + " 9\n" + utf8 + longUtf8 + "\xFF 1\n", nullptr},
        {"a long UTF-8 line cut short at the end", {"--renumber=5"}, longLine + "\xE6\x97", nullptr},
        {"ASCII, then 932", {"--renumber=5"}, "a 1\n" + mixed, nullptr},
        {"UTF-8 bytes as 932 by the option", {"--codepage=932", "--renumber=5"}, utf8, nullptr},
        {"932 bytes as UTF-8 by the environment", {"--renumber=5"}, mixed, "65001"},
        {"nothing selected", {"--match=^zzz", "--renumber=1"}, mixed, nullptr},
        {"a match on a plain text", {"--match=item", "--renumber=1"}, items, nullptr},
        {"a match on an expression", {"--match=it[e]m [0-9]*[05]$", "--renumber=1"}, items, nullptr},
        {"a match, then every line", {"--match=item", "--renumber=1", "--select=all", "--renumber=7"}, items, nullptr},
        {"no numbering at all", {"--select=2"}, mixed, nullptr},
        {"an empty file", {"--renumber=1"}, "", nullptr},
    };
    test::TempFolder folder;
    const std::string path = folder / "lines.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::SetEnvironment("TAVRIN_CODEPAGE", c.codePage);
        test::WriteBytes(path, c.content);
        std::vector<std::string> arguments = c.options;
        arguments.push_back(path);
        const CommandLine line = ParseCommandLine(arguments);

        const int fd = OpenRegularFileForReading(path);
        const std::string expected = ThroughTheList(line, fd);
        ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
        EXPECT_EQ(test::FirstDifference(ThroughTheStream(line, fd), expected), "");
        ::close(fd);
        for (const std::size_t piece : {std::size_t{1000}, std::size_t{65536}}) {
            SCOPED_TRACE("from a pipe in pieces of " + std::to_string(piece));
            const PipeWriter forStream(c.content, piece);
            EXPECT_EQ(test::FirstDifference(ThroughTheStream(line, forStream.fd()), expected), "");
            const PipeWriter forList(c.content, piece);
            EXPECT_EQ(test::FirstDifference(ThroughTheList(line, forList.fd()), expected), "");
        }
    }
    test::SetEnvironment("TAVRIN_CODEPAGE", nullptr);
}

}  // namespace
}  // namespace tavrin::cli
