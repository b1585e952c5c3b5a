// The batch tool as a user calls it: arguments, standard input and output, files,
// exit status and messages.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "tests/cli/StreamFixtures.h"
#include "tests/doc/FileTestSupport.h"

namespace tavrin {
namespace {

using test::ReadBytes;
using test::WriteBytes;

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

class CliTest : public ::testing::Test {
protected:
    // Runs the tool with the arguments, standard input from input, and TAVRIN_CODEPAGE
    // set to codePage (unset when null); inChild runs in the tool's process before it starts.
    ToolRun Run(std::vector<std::string> arguments, const std::string& input = {},
                const char* codePage = nullptr, const std::function<void()>& inChild = {}) {
        WriteBytes(io_ / "in", input);
        arguments.insert(arguments.begin(), TAVRIN_CLI_PATH);
        ToolRun run;
        run.status = test::RunInChild([&] {
            if (codePage != nullptr) ::setenv("TAVRIN_CODEPAGE", codePage, 1);
            else ::unsetenv("TAVRIN_CODEPAGE");
            if (inChild) inChild();
            const char* names[] = {"in", "out", "err"};
            for (int fd = 0; fd < 3; ++fd) {
                const int file = ::open((io_ / names[fd]).c_str(), fd == 0 ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC, 0600);
                if (file < 0 || ::dup2(file, fd) < 0) return 126;
                ::close(file);
            }
            std::vector<char*> argv;
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            return 127;
        });
        run.out = ReadBytes(io_ / "out");
        run.err = ReadBytes(io_ / "err");
        return run;
    }

    // Runs the tool on a file holding content; returns what it wrote to standard output.
    std::string Output(const std::vector<std::string>& options, const std::string& content) {
        WriteBytes(file_, content);
        std::vector<std::string> arguments = options;
        arguments.push_back(file_);
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        return run.out;
    }

    static void ExpectOneErrorLine(const ToolRun& run, int status, const std::string& start) {
        EXPECT_EQ(run.status, status);
        EXPECT_EQ(run.err.rfind("tavrin-cli: " + start, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }

    test::TempFolder io_;
    test::TempFolder folder_;
    std::string file_ = folder_ / "lines.txt";
};

const char* const kFive = "L1\r\nL2\r\nL3\r\nL4\r\nL5\r\n";

TEST_F(CliTest, SelectFormsChooseTheLinesThatRenumberChanges) {
    const struct {
        const char* select;
        const char* expected;
    } cases[] = {
        {"all", "L100\r\nL101\r\nL102\r\nL103\r\nL104\r\n"},
        {"2", "L1\r\nL100\r\nL3\r\nL4\r\nL5\r\n"},
        {"2-3", "L1\r\nL100\r\nL101\r\nL4\r\nL5\r\n"},
        {"4-", "L1\r\nL2\r\nL3\r\nL100\r\nL101\r\n"},
        {"-2", "L100\r\nL101\r\nL3\r\nL4\r\nL5\r\n"},
        {"5,1,3", "L100\r\nL2\r\nL101\r\nL4\r\nL102\r\n"},
        {"2-3,3-4", "L1\r\nL100\r\nL101\r\nL102\r\nL5\r\n"},
        {"4-9", "L1\r\nL2\r\nL3\r\nL100\r\nL101\r\n"},
        {"6,9-", kFive},  // past the last line: nothing selected
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select);
        EXPECT_EQ(Output({std::string("--select=") + c.select, "--renumber=100"}, kFive), c.expected);
    }
}

TEST_F(CliTest, OptionsAreCarriedOutFromLeftToRight) {
    const struct {
        std::vector<std::string> options;
        const char* content;
        const char* expected;
    } cases[] = {
        // Every line starts selected; a line without a digit takes no number.
        {{"--renumber=7"}, "a1\nno digit\nb22", "a7\r\nno digit\r\nb8\r\n"},
        {{}, "a\nb", "a\r\nb\r\n"},
        {{}, "", ""},
        {{"--match=^b", "--renumber=1"}, "a9\nb9\nab9\nb0", "a9\r\nb1\r\nab9\r\nb2\r\n"},
        {{"--match=[[:digit:]]{2}", "--delete"}, "x1\nx12\ny\n", "x1\r\ny\r\n"},
        {{"--select=1", "--match=x", "--renumber=5"}, "a1\nx1\n", "a1\r\nx5\r\n"},
        // The selection travels with the lines; nothing is selected after --delete.
        {{"--select=3", "--up", "--up", "--renumber=0"}, "a1\nb1\nc1\n", "c0\r\na1\r\nb1\r\n"},
        {{"--select=1", "--down", "--delete"}, "a\nb\nc\n", "b\r\nc\r\n"},
        {{"--select=1", "--delete", "--renumber=5"}, "a1\nb1\n", "b1\r\n"},
        {{"--select=1,3", "--down"}, "a\nb\nc\n", "b\r\na\r\nc\r\n"},
        // --step and --keep-width hold from where they are given.
        {{"--renumber=1", "--step=10", "--renumber=5"}, "a0\nb0\nc0\n", "a5\r\nb15\r\nc25\r\n"},
        {{"--step=4294967295", "--renumber=1"}, "a0\nb0\nc0\n", "a1\r\nb0\r\nc-1\r\n"},
        {{"--renumber=4294967295"}, "a0\nb0\n", "a-1\r\nb0\r\n"},
        {{"--keep-width", "--renumber=7"}, "a000\nb0\nc12345\n", "a007\r\nb8\r\nc00009\r\n"},
        {{"--select=2", "--renumber=3", "--keep-width", "--select=all", "--step=2", "--renumber=1"},
         "1.00\n2.00\n", "1.01\r\n2.3\r\n"},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (const std::string& option : c.options) trace += option + " ";
        SCOPED_TRACE(trace);
        EXPECT_EQ(Output(c.options, c.content), c.expected);
    }
}

TEST_F(CliTest, CodePageFromTheOptionTheEnvironmentOrTheBytes) {
    // In code page 932 the bytes 82 31 are one character, so the line has no digit.
    const std::string line = "\x82" "1\n";
    WriteBytes(file_, line);
    const struct {
        const char* option;
        const char* environment;
        std::string expected;
    } cases[] = {
        {nullptr, nullptr, "\x82" "1\r\n"},
        {"--codepage=auto", "65001", "\x82" "5\r\n"},
        {"--codepage=65001", nullptr, "\x82" "5\r\n"},
        {"--codepage=932", "65001", "\x82" "1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option ? c.option : "-") + " " + (c.environment ? c.environment : "-"));
        std::vector<std::string> arguments{"--renumber=5", file_};
        if (c.option != nullptr) arguments.insert(arguments.begin(), c.option);
        const ToolRun run = Run(arguments, {}, c.environment);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.expected);
    }
    // Valid UTF-8 with a multi-byte character is read as UTF-8: the digit after it counts.
    EXPECT_EQ(Output({"--renumber=5"}, "\xE7\xAC\xAC" "1\n"), "\xE7\xAC\xAC" "5\r\n");
}

TEST_F(CliTest, StandardInputAndOutputFiles) {
    const ToolRun piped = Run({"--renumber=3", "-"}, "a1\nb1");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, "a3\r\nb4\r\n");

    WriteBytes(file_, "a1\n");
    const std::string output = folder_ / "out.txt";
    const ToolRun written = Run({"--renumber=9", "--output=" + output, file_});
    EXPECT_EQ(written.status, 0);
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(ReadBytes(output), "a9\r\n");
    EXPECT_EQ(ReadBytes(file_), "a1\n");

    const ToolRun inPlace = Run({"--renumber=2", "--in-place", file_});
    EXPECT_EQ(inPlace.status, 0);
    EXPECT_EQ(inPlace.out, "");
    EXPECT_EQ(ReadBytes(file_), "a2\r\n");

    const ToolRun device = Run({"--output=/dev/null", file_});
    EXPECT_EQ(device.status, 0) << device.err;
    EXPECT_TRUE(S_ISCHR(test::StatOf("/dev/null").st_mode));
}

// Into a file the lines go one at a time, without a line list; the bytes must be those
// the whole list gives (what standard output receives).
TEST_F(CliTest, LinesWrittenOneAtATimeAreThoseOfTheWholeList) {
    const std::string& utf8 = test::kUtf8Lines;
    std::string longUtf8;
    while (longUtf8.size() < (std::size_t{3} << 19)) longUtf8 += "\xE6\x97\xA5\xC3\x81" "2 line\n";
    std::string longLine;  // cut at 1022 bytes as UTF-8, at 1023 as 932
    while (longLine.size() < 1040) longLine += "\xC3\x81";
    const std::string mixed = test::Cp932LinesOfEveryKind();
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
        // As UTF-8 the long line would be cut elsewhere than as 932.
        {"a long line, then UTF-8 but for a byte past the first megabyte", {"--renumber=5"},
         longLine + " 9\n" + utf8 + longUtf8 + "\xFF 1\n", nullptr},
        {"UTF-8 bytes as 932 by the option", {"--codepage=932", "--renumber=5"}, utf8, nullptr},
        {"932 bytes as UTF-8 by the environment", {"--renumber=5"}, mixed, "65001"},
        {"nothing selected", {"--match=^zzz", "--renumber=1"}, mixed, nullptr},
        {"an empty file", {"--renumber=1"}, "", nullptr},
    };
    const std::string output = folder_ / "out.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(file_, c.content);
        std::vector<std::string> whole = c.options, one = c.options;
        whole.push_back(file_);
        one.insert(one.end(), {file_, "--output=" + output});
        const ToolRun fromList = Run(whole, {}, c.codePage);
        const ToolRun fromLines = Run(one, {}, c.codePage);
        ASSERT_EQ(fromList.status, 0) << fromList.err;
        ASSERT_EQ(fromLines.status, 0) << fromLines.err;
        EXPECT_EQ(test::FirstDifference(ReadBytes(output), fromList.out), "");
    }
}

TEST_F(CliTest, AnOutputThroughASymbolicLinkReplacesTheFileItPointsTo) {
    WriteBytes(file_, "a1\n");
    const std::string output = folder_ / "out.txt", link = folder_ / "link.txt";
    WriteBytes(output, "old\r\n");
    ASSERT_EQ(::symlink(output.c_str(), link.c_str()), 0);
    const ToolRun run = Run({"--renumber=6", file_, "--output=" + link});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(output), "a6\r\n");
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(CliTest, AnOutputWithTwoNamesIsWrittenInPlace) {
    WriteBytes(file_, "a1\n");
    const std::string output = folder_ / "out.txt", other = folder_ / "other.txt";
    WriteBytes(output, "old\r\n");
    ASSERT_EQ(::link(output.c_str(), other.c_str()), 0);
    const ToolRun run = Run({"--renumber=4", file_, "--output=" + output});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(output), "a4\r\n");
    EXPECT_EQ(ReadBytes(other), "a4\r\n");
    EXPECT_EQ(test::StatOf(output).st_ino, test::StatOf(other).st_ino);
}

TEST_F(CliTest, NamesOfStandardOutputAndErrorAreTheDescriptorsTheShellGave) {
    // Appending to a log through any name of the descriptor keeps what the log held.
    WriteBytes(file_, "a1\n");
    const std::string log = folder_ / "log.txt";
    const struct {
        const char* target;
        const char* redirection;
    } cases[] = {
        {"/dev/stdout", ">>"}, {"/dev/fd/1", ">>"}, {"/proc/self/fd/1", ">>"},
        {"/dev/stderr", "2>>"}, {"/dev/fd/2", "2>>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        WriteBytes(log, "before\r\n");
        const ino_t inode = test::StatOf(log).st_ino;
        const std::string command = std::string(TAVRIN_CLI_PATH) + " --renumber=5 --output=" + c.target + " '" +
                                    file_ + "' " + c.redirection + " '" + log + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(ReadBytes(log), "before\r\na5\r\n");
        EXPECT_EQ(test::StatOf(log).st_ino, inode);
    }
}

TEST_F(CliTest, FilesThatCannotBeReadOrWrittenEndWithStatusOne) {
    const std::string missing = folder_ / "missing.txt";
    ExpectOneErrorLine(Run({missing}), 1, "cannot open '" + missing + "': No such file or directory");
    ExpectOneErrorLine(Run({folder_.Path().string()}), 1, "cannot open '" + folder_.Path().string() + "': Is a directory");
    ExpectOneErrorLine(Run({"/dev/zero"}), 1, "cannot open '/dev/zero': not a regular file");

    WriteBytes(file_, "a1\n");
    const std::string folder = folder_ / "a-folder";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ExpectOneErrorLine(Run({"--output=" + folder, file_}), 1, "cannot write '" + folder + "'");
    // The step that failed is named, and where: the temporary file's folder.
    ExpectOneErrorLine(Run({"--output=" + folder_ / "no/such/folder", file_}), 1,
                       "cannot create a temporary file in '" + folder_ / "no/such" + "' to save '" +
                           folder_ / "no/such/folder" + "': No such file or directory");
    // A name that holds a line end stays on the one line, quoted as a shell would.
    ExpectOneErrorLine(Run({folder_ / "a\nb"}), 1,
                       "cannot open '" + folder_ / "a'$'\\n''b" + "': No such file or directory");
    ExpectOneErrorLine(Run({file_, "--output=/dev/full"}), 1, "cannot write '/dev/full': No space left on device");
    EXPECT_EQ(ReadBytes(file_), "a1\n");
}

TEST_F(CliTest, FileSizeLimitIsAWriteErrorThatKeepsTheFile) {
    std::string original;
    for (int i = 0; i < 5000; ++i) original += "line 1\r\n";
    WriteBytes(file_, original);
    const ToolRun run = Run({"--renumber=1000000", "--in-place", file_}, {}, nullptr, [] {
        const rlimit limit{16384, 16384};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    ExpectOneErrorLine(run, 1, "cannot write '" + file_ + "': File too large");
    EXPECT_EQ(ReadBytes(file_), original);
}

TEST_F(CliTest, UsageErrorsEndWithStatusTwoAndTouchNothing) {
    WriteBytes(file_, kFive);
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--frobnicate", file_}, "unknown option '--frobnicate'"},
        {{"--renumber=x", file_}, "bad number 'x' in --renumber"},
        {{"--renumber=4294967296", file_}, "bad number '4294967296' in --renumber"},
        {{"--step=0", file_}, "bad number '0' in --step"},
        {{"--select=3-2", file_}, "bad line range '3-2' in --select"},
        {{"--select=0", file_}, "bad line range '0' in --select"},
        {{"--select=1,,2", file_}, "bad line range '1,,2' in --select"},
        {{"--match=(", file_}, "bad regular expression '(' in --match"},
        {{"--codepage=1252", file_}, "bad code page '1252'"},
        {{"--renumber", file_}, "option --renumber needs a value"},
        {{"--up=1", file_}, "option --up takes no value"},
        {{}, "no FILE given"},
        {{file_, file_}, "more than one FILE"},
        {{"--in-place", "-"}, "--in-place needs a FILE"},
        {{"--in-place", "--output=x", file_}, "--in-place and --output exclude each other"},
        // Good commands before a bad option are not carried out either.
        {{"--delete", "--in-place", file_, "--step=x"}, "bad number 'x' in --step"},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (const std::string& argument : c.arguments) trace += argument + " ";
        SCOPED_TRACE(trace);
        ExpectOneErrorLine(Run(c.arguments), 2, c.message);
        EXPECT_EQ(ReadBytes(file_), kFive);
        EXPECT_EQ(folder_.Names(), std::vector<std::string>{"lines.txt"});
    }
}

TEST_F(CliTest, HelpAndVersion) {
    const ToolRun help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tavrin-cli [OPTION]... FILE", 0), 0u);
    for (const char* option : {"--select=LINES", "--match=REGEX", "--renumber=START", "--step=N", "--keep-width",
                               "--up, --down, --delete", "--output=FILE", "--in-place", "--codepage=CP"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    const ToolRun version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tavrin-cli 1.0.0\n");
}

}  // namespace
}  // namespace tavrin
