// tavrin.exe: the editor for Windows. tavrin [FILE]
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "win32/RenumApp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    std::vector<std::wstring> arguments;
    int count = 0;
    if (wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) arguments.emplace_back(argv[i]);
        LocalFree(argv);
    }
    tavrin::CRenumApp app;
    if (!app.InitInstance(arguments, showCommand)) return app.ExitCode();
    return app.Run();
}
