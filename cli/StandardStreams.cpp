#include "cli/StandardStreams.h"

#include <sys/stat.h>

namespace tavrin::cli {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

std::optional<int> StandardStreamFor(const std::string& target) {
    if (target == "-") return 1;
    struct stat named {};
    if (::stat(target.c_str(), &named) != 0) return std::nullopt;
    for (const int fd : {1, 2}) {
        struct stat open {};
        if (::fstat(fd, &open) == 0 && SameFile(open, named)) return fd;
    }
    return std::nullopt;
}

bool RegularFileApart(int fd, int input) {
    struct stat out {}, in {};
    if (::fstat(fd, &out) != 0 || !S_ISREG(out.st_mode)) return false;
    return ::fstat(input, &in) != 0 || !SameFile(out, in);
}

}  // namespace tavrin::cli
