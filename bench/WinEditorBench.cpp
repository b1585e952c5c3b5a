// win_editor_bench FILE: the Windows editor on a large file, as a user meets it: the
// file opened from the command line and shown, every line selected with Shift+End,
// then each command with its repaint. Prints each step's time against its target.
// Not a test: run it by `make bench-windows` (bench/win-editor.sh), under Wine.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "res/resource.h"
#include "tests/win32/EditorDriver.h"

namespace {

class Bench : public tavrin::testing::EditorDriver {
public:
    using Clock = std::chrono::steady_clock;

    // Runs step, then paints what it changed; prints the time it took.
    void Step(const char* name, double targetMs, const std::function<void()>& step) {
        const Clock::time_point start = Clock::now();
        step();
        UpdateWindow(Frame().GetSafeHwnd());
        RedrawWindow(View().GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW);
        Report(name, targetMs, start, Clock::now());
    }
    void Report(const char* name, double targetMs, Clock::time_point start, Clock::time_point end) {
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        std::printf("%-32s %8.1f ms  (target %4.0f ms)  %s\n", name, ms, targetMs, ms <= targetMs ? "ok" : "SLOW");
        slow_ = slow_ || ms > targetMs;
    }
    bool Slow() const { return slow_; }

private:
    bool slow_ = false;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: win_editor_bench FILE\n", stderr);
        return 2;
    }
    Bench bench;
    bool started = false;
    bench.Step("open and show", 1000, [&] { started = bench.Start({argv[1]}); });
    if (!started) return 1;
    std::printf("%d lines\n", bench.List().GetItemCount());
    bench.Step("select all (Shift+End)", 300, [&] {
        bench.Click(0);
        bench.Key(VK_END, false, true);
    });
    bench.Step("move down (Ctrl+D)", 300, [&] { bench.Key('D', true); });
    bench.Step("move up (Ctrl+U)", 300, [&] { bench.Key('U', true); });
    // Renumber in two parts: Ctrl+R until the Number dialog shows (found by a timer
    // every 20 ms), then OK until the lines are renumbered and painted.
    Bench::Clock::time_point pressed, shown;
    bench.WhenModal([&](HWND dialog) {
        shown = Bench::Clock::now();
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    pressed = Bench::Clock::now();
    bench.Key('R', true);
    UpdateWindow(bench.View().GetSafeHwnd());
    const Bench::Clock::time_point painted = Bench::Clock::now();
    bench.Report("Ctrl+R: the Number dialog shows", 300, pressed, shown);
    bench.Report("renumber (OK)", 300, shown, painted);
    bench.Step("save (Ctrl+S)", 1000, [&] { bench.Key('S', true); });
    bench.Step("delete (Del)", 300, [&] { bench.Key(VK_DELETE); });
    return bench.Slow() ? 1 : 0;
}
