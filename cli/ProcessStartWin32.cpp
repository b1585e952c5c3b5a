#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include "cli/ProcessStart.h"
#include "document/WidePath.h"

namespace tavrin::cli {

std::vector<std::string> StartProcess(int argc, char** argv) {
    // Lines end in CR LF already: no text mode may add a CR, or take one away.
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
    // argv is in the ANSI code page, which cannot spell every name; the UTF-16 command
    // line can.
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> arguments;
    for (int k = 1; k < count; ++k) arguments.push_back(Utf8FromWide(wide[k]));
    LocalFree(wide);
    return arguments;
}

}  // namespace tavrin::cli
