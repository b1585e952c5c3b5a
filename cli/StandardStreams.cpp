#include "cli/StandardStreams.h"

#include <sys/stat.h>

namespace tavrin::cli {

std::optional<int> StandardStreamFor(const std::string& target) {
    if (target == "-") return 1;
    struct stat named {};
    if (::stat(target.c_str(), &named) != 0) return std::nullopt;
    for (const int fd : {1, 2}) {
        struct stat open {};
        if (::fstat(fd, &open) == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino) return fd;
    }
    return std::nullopt;
}

}  // namespace tavrin::cli
