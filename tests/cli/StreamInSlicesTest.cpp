// Streaming a long file in slices on several threads gives the bytes the whole line
// list gives. Slices of a few dozen bytes, a few at a time, put the slices' and the
// windows' ends inside every kind of line and make a short file take many windows.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/RunCommands.h"
#include "cli/StreamCommands.h"
#include "cli/ThreadTeam.h"
#include "core/ListCtrl.h"
#include "doc/RenumDoc.h"
#include "tests/cli/StreamFixtures.h"
#include "tests/doc/FileTestSupport.h"

namespace tavrin::cli {
namespace {

using test::ReadBytes;
using test::WriteBytes;

constexpr SliceShape kSmallSlices{64, 5, 3};

std::string Repeated(const std::string& text, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) all += text;
    return all;
}

class StreamInSlicesTest : public ::testing::Test {
protected:
    void SetUp() override { ::unsetenv("TAVRIN_CODEPAGE"); }
    void TearDown() override { ::unsetenv("TAVRIN_CODEPAGE"); }

    CommandLine Parse(std::vector<std::string> options, const std::string& output) {
        options.push_back(file_);
        options.push_back("--output=" + output);
        return ParseCommandLine(options);
    }

    // What the whole list gives for the options on the file, as the editor would save it.
    std::string FromList(const CommandLine& line) {
        CListCtrl list;
        CRenumDoc doc;
        doc.SetListCtrl(&list);
        EXPECT_FALSE(doc.OpenFile(file_, line.codePage));
        RunCommands(line.commands, list, doc.GetCodePage());
        const std::string saved = folder_ / "from-list.txt";
        EXPECT_FALSE(doc.SaveFile(saved));
        return ReadBytes(saved);
    }

    test::TempFolder folder_;
    std::string file_ = folder_ / "lines.txt";
    std::string output_ = folder_ / "out.txt";
};

TEST_F(StreamInSlicesTest, LinesAreThoseOfTheWholeList) {
    const std::string mixed = test::Cp932LinesOfEveryKind() + "\n";
    const std::string& utf8 = test::kUtf8Lines;
    const std::string ascii = "plain 12\n";
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::string content;
        const char* codePage;  // TAVRIN_CODEPAGE
    } cases[] = {
        {"932 lines of every kind", {"--renumber=100"}, Repeated(mixed, 40), nullptr},
        {"ranges, step and width", {"--select=2-3,50-90,200-", "--step=7", "--keep-width", "--renumber=4294967290"},
         Repeated(mixed, 40), nullptr},
        {"lines that match", {"--match=^(a|lone)", "--renumber=3"}, Repeated(mixed, 40), nullptr},
        {"a later --select decides nothing", {"--renumber=1", "--select=1"}, Repeated(mixed, 40), nullptr},
        {"two --renumber, one after the other", {"--renumber=10", "--match=^a1", "--renumber=1"},
         Repeated(mixed, 40), nullptr},
        {"nothing numbered", {"--select=all"}, Repeated(mixed, 40), nullptr},
        {"nothing selected", {"--match=^zzz", "--renumber=1"}, Repeated(mixed, 40), nullptr},
        {"lines longer than a line may be, across slices",
         {"--renumber=5"}, Repeated("x" + std::string(2500, '7') + " 1\nshort 2\n", 6), nullptr},
        {"lines that end where slices end", {"--renumber=9"}, Repeated("line 0000000001\n", 64), nullptr},
        {"a last line without its end", {"--renumber=9"}, Repeated(mixed, 20) + "last 5", nullptr},
        {"UTF-8", {"--renumber=5"}, Repeated(utf8, 60), nullptr},
        // The first windows are numbered as UTF-8 before the byte that makes the file 932.
        {"UTF-8 but for a byte in a later window", {"--renumber=5"}, Repeated(utf8, 60) + "\xFF 1\n", nullptr},
        // The first slice is counted as UTF-8 before a later one in its window says 932.
        {"UTF-8 but for a byte in the first window", {"--renumber=5"},
         Repeated(utf8, 6) + "\xFF 1\n" + Repeated(ascii, 30), nullptr},
        {"UTF-8 but for its last character, cut short", {"--renumber=5"}, Repeated(utf8, 60) + "end 3 \xE6\x97",
         nullptr},
        {"ASCII, then 932 in a later window", {"--renumber=5"}, Repeated(ascii, 60) + Repeated(mixed, 10), nullptr},
        {"932 by the option", {"--codepage=932", "--renumber=5"}, Repeated(utf8, 60), nullptr},
        {"UTF-8 by the environment", {"--renumber=5"}, Repeated(mixed, 40), "65001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(file_, c.content);
        if (c.codePage != nullptr) ::setenv("TAVRIN_CODEPAGE", c.codePage, 1);
        else ::unsetenv("TAVRIN_CODEPAGE");
        const CommandLine line = Parse(c.options, output_);
        const std::optional<FileError> error = StreamCommands(line, kSmallSlices);
        ASSERT_FALSE(error) << DescribeFileError(*error);
        EXPECT_EQ(test::FirstDifference(ReadBytes(output_), FromList(line)), "");
    }
}

TEST_F(StreamInSlicesTest, AFailedWriteKeepsTheOutputAsItWas) {
    WriteBytes(file_, Repeated("line 1\n", 2000));
    WriteBytes(output_, "kept\n");
    const int status = test::RunInChild([&] {
        const rlimit limit{4096, 4096};  // a later window fails, after the first were written
        std::signal(SIGXFSZ, SIG_IGN);     // as the tool does: the write is to fail, not kill
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        const std::optional<FileError> error = StreamCommands(Parse({"--renumber=1"}, output_), kSmallSlices);
        return error && error->operation == FileOperation::Write && error->error == EFBIG ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(output_), "kept\n");
    EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"lines.txt", "out.txt"}));
}

TEST(ThreadTeamTest, EveryPartOfEveryTaskIsDoneOnce) {
    ThreadTeam team(4);
    EXPECT_GE(team.Members(), 1u);
    EXPECT_LE(team.Members(), 4u);
    for (const std::size_t parts : {0u, 1u, 3u, 4u, 9u}) {
        SCOPED_TRACE(parts);
        for (int task = 0; task < 50; ++task) {
            std::vector<std::atomic<int>> done(parts);
            team.Run(parts, [&](std::size_t i) { done[i].fetch_add(1); });
            for (std::size_t i = 0; i < parts; ++i) ASSERT_EQ(done[i].load(), 1) << "part " << i;
        }
    }
}

}  // namespace
}  // namespace tavrin::cli
