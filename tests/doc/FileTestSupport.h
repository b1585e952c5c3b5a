#pragma once
// Scratch folders and whole-file reads and writes for the document's and the tool's tests.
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

#ifndef _WIN32
struct stat StatOf(const std::string& path);

// Runs body in a forked child and returns its exit status, or 128 + the signal that
// ended it. body must not return into the test framework.
int RunInChild(const std::function<int()>& body);
#endif

}  // namespace tavrin::test
