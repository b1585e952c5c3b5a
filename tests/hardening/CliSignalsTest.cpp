// A signal that ends tavrin-cli in the middle of a long save leaves the file as it was
// and no temporary file beside it, and the tool ends as the signal asks.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/hardening/HardeningSupport.h"

namespace tavrin::hardening {
namespace {

// Whether the process holds the save's temporary file in folder open: a file there other
// than lines.txt, which has no name yet ("folder/#12345 (deleted)") or a temporary one.
bool TemporaryFileOpen(pid_t pid, const TempFolder& folder) {
    const std::string inFolder = folder.Path().string() + "/";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (target.rfind(inFolder, 0) == 0 && target != inFolder + "lines.txt") return true;
    }
    return false;
}

TEST(CliSignalsTest, ASignalMidSaveLeavesNoTemporaryFile) {
    std::string original;
    for (int i = 0; i < 2000000; ++i) original += "line 1\r\n";  // 16 MB
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        OpenTempFolder folder;
        const std::string file = folder / "lines.txt";
        WriteBytes(file, original);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const char* argv[] = {TAVRIN_CLI_PATH, "--renumber=7", "--in-place", file.c_str(), nullptr};
            execv(argv[0], const_cast<char**>(argv));
            _exit(127);
        }
        // The signal comes once the temporary file is there.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool seen = false;
        int status = 0;
        bool ended = false;
        while (!seen && std::chrono::steady_clock::now() < deadline) {
            seen = TemporaryFileOpen(pid, folder);
            if (!seen && waitpid(pid, &status, WNOHANG) == pid) {
                ended = true;
                break;
            }
            if (!seen) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!ended) {
            kill(pid, seen ? signal : SIGKILL);
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
        }
        ASSERT_TRUE(seen) << "the save ended before its temporary file was seen";
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"lines.txt"});
        EXPECT_EQ(test::FirstDifference(ReadBytes(file), original), "");
    }
}

}  // namespace
}  // namespace tavrin::hardening
