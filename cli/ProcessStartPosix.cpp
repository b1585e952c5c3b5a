#include <csignal>

#include "cli/ProcessStart.h"

namespace tavrin::cli {

std::vector<std::string> StartProcess(int argc, char** argv) {
    // Past the file-size limit a write is to fail with EFBIG and be reported, not kill us.
    std::signal(SIGXFSZ, SIG_IGN);
    return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace tavrin::cli
