#pragma once
// Scratch folders, whole-file reads and writes, and programs run in a child, for the
// document's and the tool's tests.
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavrin::test {

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // The names in the folder, sorted: shows a temporary file left behind.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::string& path);
// "" where the bytes are the same, else where they first differ: megabytes compared
// without printing them.
std::string FirstDifference(const std::string& got, const std::string& expected);
void WriteBytes(const std::string& path, const std::string& bytes);
// Sets the environment variable name to value, or clears it for nullptr.
void SetEnvironment(const char* name, const char* value);

#ifndef _WIN32
struct stat StatOf(const std::string& path);

// Runs body in a forked child and returns its exit status, or 128 + the signal that
// ended it. body must not return into the test framework.
int RunInChild(const std::function<int()>& body);

// A program run to its end, its standard input given, its outputs gathered. status is
// its exit status, or 128 + the signal that ended it.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};
// Runs argv[0] with argv; inChild runs in the child just before the program starts (to
// set its environment or its limits). The child gets an alarm of limitSeconds, so that
// a program that would never end is killed by SIGALRM (status 142) instead of hanging
// the test.
ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& input = {},
                      unsigned limitSeconds = 20, const std::function<void()>& inChild = {});
#endif

}  // namespace tavrin::test
