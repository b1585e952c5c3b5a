#pragma once
// What the hardening tests need around the code under test: scratch folders, whole-file
// reads and writes, and running code or programs in a child process (with limits,
// without root's privileges, or to be killed).
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavrin::hardening {

// A fresh folder under /tmp that any user may enter, removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // The names in the folder, sorted: shows a temporary file left behind.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// How a child process ended.
struct ChildEnd {
    bool exited = false;  // true: status is its exit status; false: signal killed it
    int status = 0;
    int signal = 0;
};

// Runs body in a forked child and waits for it; the child exits with body's result.
// body must not return into the test framework: it runs, then the child ends.
ChildEnd RunInChild(const std::function<int()>& body);

// In a child running as root: become the user nobody, so that permission bits count.
// False when that cannot be done.
bool DropRootPrivileges();
// Whether tests can see permission bits count, either because we are not root or
// because a child can drop root's privileges.
bool CanTestPermissions();

// A program run to its end, its standard input given, its outputs gathered.
struct ProgramRun {
    ChildEnd end;
    std::string out;
    std::string err;
};
// Runs argv[0] with argv; the child gets an alarm of limitSeconds so that a program that
// would never end is killed by SIGALRM instead of hanging the test.
ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& input = {},
                      unsigned limitSeconds = 20);

}  // namespace tavrin::hardening
