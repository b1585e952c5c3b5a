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

#include "core/ListConstants.h"
#include "tests/document/FileTestSupport.h"

namespace tavrin {
namespace {

using test::ReadBytes;
using test::WriteBytes;

using ToolRun = test::ProgramRun;

class CliTest : public ::testing::Test {
protected:
    // Runs the tool with the arguments, standard input from input, and TAVRIN_CODEPAGE
    // set to codePage (unset when null); inChild runs in the tool's process before it starts.
    static ToolRun Run(std::vector<std::string> arguments, const std::string& input = {},
                       const char* codePage = nullptr, const std::function<void()>& inChild = {}) {
        arguments.insert(arguments.begin(), TAVRIN_CLI_PATH);
        return test::RunProgram(arguments, input, 20, [&] {
            if (codePage != nullptr) ::setenv("TAVRIN_CODEPAGE", codePage, 1);
            else ::unsetenv("TAVRIN_CODEPAGE");
            if (inChild) inChild();
        });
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

// A file that looks like UTF-8 for its first megabytes but is 932 is read as 932 all
// through, however it arrives: by name, from standard input as a file or as a pipe that
// delivers it in pieces, into a file or to standard output. "\xC3\x81" is one character
// in UTF-8; in 932 it is a byte and the lead byte of a double-byte character, so that
// the long line is cut at 1022 bytes as UTF-8 and at 1023 as 932, and "\xC3\x81" "2"
// takes no number in 932.
TEST_F(CliTest, ALate932FileGivesTheSameBytesHoweverItArrives) {
    std::string longLine;
    while (longLine.size() < 1040) longLine += "\xC3\x81";
    std::string utf8;
    while (utf8.size() < (std::size_t{3} << 20)) utf8 += "\xE6\x97\xA5\xC3\x81" "2 line\n";
    const std::string content = longLine + " 9\n" + utf8 + "\xFF 1\n";
    WriteBytes(file_, content);
    const std::string output = folder_ / "out.txt";
    const ToolRun byName = Run({"--renumber=5", file_, "--output=" + output});
    ASSERT_EQ(byName.status, 0) << byName.err;
    const std::string expected = ReadBytes(output);
    EXPECT_EQ(expected.substr(0, kMaxLineBytes), longLine.substr(0, kMaxLineBytes));
    const std::string redirected = file_;
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string input;
        std::function<void()> inChild;
    } cases[] = {
        {"by name to standard output", {"--renumber=5", file_}, {}, {}},
        {"a pipe to standard output", {"--renumber=5", "-"}, content, {}},
        {"a pipe through the line list", {"--renumber=5", "--select=all", "--up", "--down", "-"}, content, {}},
        {"a file as standard input",
         {"--renumber=5", "-"},
         {},
         [&] {
             const int fd = ::open(redirected.c_str(), O_RDONLY);
             if (fd >= 0) ::dup2(fd, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = Run(c.arguments, c.input, nullptr, c.inChild);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(test::FirstDifference(run.out, expected), "");
    }
    const ToolRun piped = Run({"--renumber=5", "-", "--output=" + output}, content);
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(test::FirstDifference(ReadBytes(output), expected), "");
}

// A pipe is kept in a temporary file only for a second reading: without a folder for
// it, one that needs no second reading still goes through, and one that does fails
// with the folder's error, leaving the output as it was.
TEST_F(CliTest, APipeWithoutRoomToKeepItFailsOnlyWhereItMustBeReadAgain) {
    std::string late932;
    while (late932.size() < (std::size_t{2} << 20)) late932 += "\xE6\x97\xA5 1\n";
    late932 += "\xFF 1\n";
    const std::string missing = folder_ / "no-such-folder";
    const auto noTemporaryFolder = [&] { ::setenv("TMPDIR", missing.c_str(), 1); };
    const std::string output = folder_ / "out.txt";
    const ToolRun plain = Run({"--renumber=5", "-", "--output=" + output}, "\x82\xA0 1\nb 1\n", nullptr,
                              noTemporaryFolder);
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(ReadBytes(output), "\x82\xA0 5\r\nb 6\r\n");
    ExpectOneErrorLine(Run({"--renumber=5", "-", "--output=" + output}, late932, nullptr, noTemporaryFolder), 1,
                       "cannot write '" + missing + "': No such file or directory");
    EXPECT_EQ(ReadBytes(output), "\x82\xA0 5\r\nb 6\r\n");
}

// However its lines are shaped, a file streams in a few megabytes: 96 MB without a line
// end, or with CR alone, each becoming lines of 1023 bytes, in 48 MB of address space.
TEST_F(CliTest, AFileWithoutLineEndsStreamsInBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit would allow";
#endif
    const std::size_t size = std::size_t{96} << 20;
    std::string crOnly;
    crOnly.reserve(size);
    while (crOnly.size() < size) crOnly += "CR only 1\r";
    const struct {
        const char* name;
        std::string content;
        std::vector<std::string> options;
    } cases[] = {
        {"no line end, to a file", std::string(size, 'a'), {"--renumber=1", "--output=" + folder_ / "out.txt"}},
        {"CR only, to a device", std::move(crOnly), {"--renumber=1", "--output=/dev/null"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(file_, c.content);
        std::vector<std::string> arguments = c.options;
        arguments.push_back(file_);
        const ToolRun run = Run(arguments, {}, nullptr, [] {
            const rlimit limit{48u << 20, 48u << 20};
            ::setrlimit(RLIMIT_AS, &limit);
        });
        EXPECT_EQ(run.status, 0) << run.err;
    }
    EXPECT_EQ(test::StatOf(folder_ / "out.txt").st_size, static_cast<off_t>(size + size / 1023 * 2 + 2));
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

// Standard output that is a regular file is written straight into, from its end where
// the shell appends, and cut back there where the run fails; when it is FILE itself the
// result goes after what was read, once.
TEST_F(CliTest, StandardOutputThatIsAFile) {
    std::string lines;
    for (int i = 0; i < 5000; ++i) lines += "line 1\r\n";
    WriteBytes(file_, lines);
    const std::string log = folder_ / "log.txt";
    const auto appendTo = [](const std::string& path, rlim_t limit) {
        return [path, limit] {
            const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
            if (fd >= 0) ::dup2(fd, 1);
            const rlimit size{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &size);
        };
    };
    WriteBytes(log, "before\r\n");
    ToolRun run = Run({"--renumber=1000000", file_}, {}, nullptr, appendTo(log, 16384));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(log), "before\r\n");

    run = Run({"--select=1", "--renumber=7", file_}, {}, nullptr, appendTo(file_, RLIM_INFINITY));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(file_), lines + "line 7\r\n" + lines.substr(8));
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

// Whether the new content goes through a temporary file beside the file or, for a file
// with two names, one in TMPDIR, the message names the user's file; only where the
// temporary file itself cannot be made does it name the folder.
TEST_F(CliTest, WriteErrorsNameTheUsersFileAndKeepIt) {
    std::string original;
    for (int i = 0; i < 5000; ++i) original += "line 1\r\n";
    const auto limitFileSize = [] {
        const rlimit limit{16384, 16384};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    const auto noTemporaryFolder = [] { ::setenv("TMPDIR", "/nonexistent", 1); };
    const struct {
        bool twoNames;
        std::function<void()> inChild;
        std::string message;
    } cases[] = {
        {false, limitFileSize, "cannot write '" + file_ + "': File too large"},
        {true, limitFileSize, "cannot write '" + file_ + "': File too large"},
        {true, noTemporaryFolder,
         "cannot create a temporary file in '/nonexistent' to save '" + file_ + "': No such file or directory"},
    };
    const std::string second = folder_ / "second-name.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message + (c.twoNames ? " (two names)" : ""));
        ::unlink(second.c_str());
        WriteBytes(file_, original);
        if (c.twoNames) {
            ASSERT_EQ(::link(file_.c_str(), second.c_str()), 0);
        }
        ExpectOneErrorLine(Run({"--renumber=1000000", "--in-place", file_}, {}, nullptr, c.inChild), 1, c.message);
        EXPECT_EQ(ReadBytes(file_), original);
    }
}

// After "--" every argument is FILE, as GNU tools take it.
TEST_F(CliTest, ADoubleDashEndsTheOptions) {
    const auto inFolder = [this] { ASSERT_EQ(::chdir(folder_.Path().c_str()), 0); };
    WriteBytes(folder_ / "-a.txt", "x 7\r\n");
    WriteBytes(folder_ / "--", "y 7\r\n");
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string out;  // or, for a failure, the start of the one line on standard error
    } cases[] = {
        {{"--renumber=1", "--", "-a.txt"}, 0, "x 1\r\n"},
        {{"--", "--"}, 0, "y 7\r\n"},
        {{"--", "-a.txt", "--renumber=1"}, 2, "more than one FILE: '-a.txt' and '--renumber=1'"},
        {{"--", "--help"}, 1, "cannot open '--help': No such file or directory"},
        {{"--renumber=1"}, 2, "no FILE given"},
        {{"--renumber=1", "--"}, 2, "no FILE given"},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (const std::string& argument : c.arguments) trace += argument + " ";
        SCOPED_TRACE(trace);
        const ToolRun run = Run(c.arguments, {}, nullptr, inFolder);
        if (c.status == 0) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out, c.out);
        } else {
            ExpectOneErrorLine(run, c.status, c.out);
        }
    }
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
        {{"--select=18446744073709551615", file_},
         "bad line range '18446744073709551615' in --select (line number too large)"},
        {{"--select=2-99999999999999999999", file_},
         "bad line range '2-99999999999999999999' in --select (line number too large)"},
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

// Patterns that would cost a matcher without bounds minutes and gigabytes are refused
// before the file is read, within 64 MB of address space (no limit under
// AddressSanitizer, which reserves terabytes of it).
TEST_F(CliTest, PatternsBeyondTheMatchersBoundsAreUsageErrors) {
    WriteBytes(file_, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\nxx\naaaaaaaaaaaaaaaaaaaaaaaaaaaa\n");
    const auto boundMemory = [] {
#ifndef __SANITIZE_ADDRESS__
        const rlimit limit{64 << 20, 64 << 20};
        ::setrlimit(RLIMIT_AS, &limit);
#endif
    };
    for (const std::string pattern : {"((a{1,1000}){1,1000}){1,1000}", "(.*)*\\1x"}) {
        SCOPED_TRACE(pattern);
        ExpectOneErrorLine(Run({"--match=" + pattern, file_}, {}, nullptr, boundMemory), 2,
                           "bad regular expression '" + pattern + "' in --match: invalid ");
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
