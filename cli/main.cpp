// tavrin-cli: the editor's commands on a file, for scripts and for files too large to
// edit by hand. Everything is checked before a byte is written.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ProcessStart.h"
#include "cli/Tool.h"
#include "cli/UsageError.h"
#include "version.h"

namespace {

constexpr int kExitFileError = 1;
constexpr int kExitUsage = 2;

int Complain(const std::string& message, int status) {
    std::fprintf(stderr, "tavrin-cli: %s\n", message.c_str());
    return status;
}

int Run(const tavrin::cli::CommandLine& line) {
    const std::optional<tavrin::FileError> error = tavrin::cli::RunTool(line);
    return error ? Complain(tavrin::DescribeFileError(*error), kExitFileError) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = tavrin::cli::StartProcess(argc, argv);
    try {
        const tavrin::cli::CommandLine line = tavrin::cli::ParseCommandLine(arguments);
        switch (line.request) {
        case tavrin::cli::CommandLine::Help: std::fputs(tavrin::cli::kHelpText, stdout); return 0;
        case tavrin::cli::CommandLine::Version: std::puts("tavrin-cli " TAVRIN_VERSION); return 0;
        case tavrin::cli::CommandLine::Run: return Run(line);
        }
    } catch (const tavrin::cli::UsageError& e) {
        return Complain(e.what(), kExitUsage);
    } catch (const std::bad_alloc&) {
        return Complain("out of memory; nothing was written", kExitFileError);
    }
    return 0;
}
