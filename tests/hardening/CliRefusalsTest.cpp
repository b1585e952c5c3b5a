// What the batch tool refuses: bad arguments get exit status 2, files it cannot read
// exit status 1; either way one line on standard error that starts with "tavrin-cli: ",
// nothing on standard output, and the file (even with --in-place) left as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/hardening/HardeningSupport.h"

namespace tavrin::hardening {
namespace {

class CliRefusalsTest : public ::testing::Test {
protected:
    void SetUp() override { WriteBytes(file_, kContent); }

    ProgramRun Run(std::vector<std::string> options) {
        options.insert(options.begin(), TAVRIN_CLI_PATH);
        options.push_back("--in-place");
        options.push_back(file_.string());
        return RunProgram(options);
    }

    static constexpr const char* kContent = "a1\r\nb2\r\nc3\r\n";
    OpenTempFolder folder_;
    std::filesystem::path file_ = folder_ / "lines.txt";
};

TEST_F(CliRefusalsTest, EveryMalformedArgumentIsAUsageErrorOnOneLine) {
    const std::vector<std::string> cases = {
        // ranges
        "--select=", "--select=0", "--select=a", "--select=1-2-3", "--select=,", "--select=1,",
        "--select=,1", "--select=-", "--select=1--2", "--select=--1", "--select=+1", "--select= 1",
        "--select=1 ", "--select=1.5", "--select=0-3", "--select=ALL", "--select=all1", "--select=1;2",
        "--select=3-1", "--select=1,,2", "--select=99999999999999999999", "--select=1-99999999999999999999", "--select=0x1",
        // numbers
        "--renumber=", "--renumber=-1", "--renumber=4294967296", "--renumber=abc", "--renumber=12a",
        "--renumber= 12", "--renumber=0x10", "--renumber=1e3", "--renumber=18446744073709551617",
        "--step=", "--step=0", "--step=-1", "--step=4294967296", "--step=1.0", "--codepage=",
        "--codepage=1252", "--codepage=utf8", "--codepage=932x",
        // regular expressions
        "--match=(", "--match=[a", "--match=a{2,1}", "--match=*", "--match=\\", "--match=(a)\\1",
        "--match=[[:foo:]]", "--match=[b-a]",
        // options
        "--frobnicate", "--renumber", "--select", "--match", "--output", "--output=", "-x", "--keep-width=1",
        "--up=2", "--in-place=yes",
        // what the user typed, with line ends and escape sequences in it
        "--frob\nnicate", "--select=1\n2", "--renumber=1\x1b[2J", "--match=(\n", "--codepage=\r932"};
    for (const std::string& option : cases) {
        SCOPED_TRACE(option);
        const ProgramRun run = Run({option});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.rfind("tavrin-cli: ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(std::count_if(run.err.begin(), run.err.end(), [](unsigned char c) { return c < 0x20 && c != '\n'; }),
                  0)
            << run.err;
        EXPECT_EQ(run.err.back(), '\n');
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadBytes(file_), kContent);
    }
}

TEST_F(CliRefusalsTest, AnErrorAfterGoodOptionsStillWritesNothing) {
    // Valid commands before the bad one must not have touched the file.
    const ProgramRun run = Run({"--select=all", "--renumber=100", "--delete", "--step=0"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(ReadBytes(file_), kContent);
}

TEST_F(CliRefusalsTest, MissingOrExtraFileIsAUsageError) {
    for (const std::vector<std::string>& argv :
         {std::vector<std::string>{TAVRIN_CLI_PATH}, {TAVRIN_CLI_PATH, "--up"},
          {TAVRIN_CLI_PATH, file_.string(), file_.string()}, {TAVRIN_CLI_PATH, "--in-place", "-"},
          {TAVRIN_CLI_PATH, file_.string(), "second\nname"}}) {
        SCOPED_TRACE(argv.size());
        const ProgramRun run = RunProgram(argv);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.rfind("tavrin-cli: ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(ReadBytes(file_), kContent);
    }
}

TEST_F(CliRefusalsTest, AFullDiskIsAnErrorNotASuccess) {
    const ProgramRun run = RunProgram({TAVRIN_CLI_PATH, "--output=/dev/full", file_.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("tavrin-cli: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("/dev/full"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST_F(CliRefusalsTest, FilesItCannotReadAreNamedWithTheReason) {
    const std::filesystem::path fifo = folder_ / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {folder_.Path().string(), std::string("/dev/zero"), fifo.string(),
                                   folder_ / "missing.txt"}) {
        SCOPED_TRACE(path);
        const ProgramRun run = RunProgram({TAVRIN_CLI_PATH, path}, {}, 10);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("tavrin-cli: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
}  // namespace tavrin::hardening
