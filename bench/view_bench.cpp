// The line view at scale: from a loaded list to the first painted view; each editing
// command together with the view's update up to the next paint, on 1,000,000,
// 10,000,000 and 50,000,000 lines, with every line selected and with half of them
// selected in runs; the undo and the redo of each command on 1,000,000 lines;
// selecting keys (Shift+End over every line, and one key after it); and typing a
// letter that starts no line, which searches every line; Select matching lines by a
// word and by an expression on 10,000,000 lines. Counters: the process's peak
// memory, and for the first paint the view's memory per line beyond the list's own.
//
//   view_bench [--benchmark_filter=...]      (runs on Qt's offscreen platform)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "bench/BenchLines.h"
#include "core/EditCommands.h"
#include "core/LineSelection.h"
#include "document/Pattern.h"
#include "qt/view/RenumView.h"

namespace {

using Clock = std::chrono::steady_clock;

// The most a command with its view update may take (ms), by line count; 0 for none.
double CommandTargetMs(int count) { return count == 10'000'000 ? 200 : count == 50'000'000 ? 1000 : 0; }

// Kilobytes from /proc/self/status: "VmRSS" now, "VmHWM" the peak.
double StatusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key + ":") {
            double kb = 0;
            status >> kb;
            return kb;
        }
    }
    return 0;
}

std::unique_ptr<tavrin::CListCtrl> MakeList(int count) {
    auto list = std::make_unique<tavrin::CListCtrl>();
    list->Reserve(static_cast<std::size_t>(count));
    tavrin::bench::LineMaker maker;
    for (int i = 0; i < count; ++i) list->InsertItem(i, maker.Next());
    return list;
}

// Notes a paint of the widget it watches.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }

    // Processes events until the widget has painted, at most a while.
    bool Wait() {
        painted_ = false;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!painted_ && Clock::now() < deadline) QCoreApplication::processEvents();
        return painted_;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) painted_ = true;
        return false;
    }

private:
    QWidget* widget_;
    bool painted_ = false;
};

// A shown view of a document, with its paint watch.
struct ShownView {
    ShownView() : watch(view.viewport()) {
        doc.SetCodePage(tavrin::CodePage::Cp932);  // the lines' code page, whatever the locale
        view.resize(800, 600);
        view.show();
        watch.Wait();
    }

    void Load(std::unique_ptr<tavrin::CListCtrl> list) {
        doc.TakeFile(*list, tavrin::CodePage::Cp932, "lines.txt", std::nullopt);  // as opening a file does
        watch.Wait();
    }

    // Every line, or runs of runLength selected lines with as many unselected between;
    // the focus on the first line.
    void Select(int runLength) {
        tavrin::CListCtrl& list = doc.GetListCtrl();
        const int count = list.GetItemCount();
        const int step = runLength > 0 ? 2 * runLength : count;
        const int length = runLength > 0 ? runLength : count;
        {
            tavrin::CListCtrl::UpdateBatch batch(list);
            for (int top = 0; top < count; top += step)
                list.SetItemStateRange(top, std::min(top + length, count) - 1, tavrin::LVIS_SELECTED,
                                       tavrin::LVIS_SELECTED);
        }
        Key(Qt::Key_Home, Qt::ControlModifier);
        watch.Wait();
    }

    void Key(int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&view, &press);
    }

    // What Delete does in the editor: the rows shown stay.
    void Delete() {
        view.KeepingRowsShown([this] { doc.DeleteLines(); });
    }
    // What Renumber does once its dialog has closed with OK.
    void Renumber() { doc.Renumber({.start = 1}); }

    tavrin::CRenumDoc doc;
    tavrin::CRenumView view{doc};
    PaintWatch watch;
};

void FirstPaint(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double perLine = 0;
    for (auto _ : state) {
        auto shown = std::make_unique<ShownView>();
        auto list = MakeList(count);
        const double before = StatusKb("VmRSS");
        const auto start = Clock::now();
        shown->doc.TakeFile(*list, tavrin::CodePage::Cp932, "lines.txt", std::nullopt);
        if (!shown->watch.Wait()) state.SkipWithError("no paint");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        perLine = (StatusKb("VmRSS") - before) * 1024 / count;
    }
    state.counters["view_bytes_per_line"] = perLine;
    state.counters["target_view_bytes_per_line"] = 1;
    state.counters["peak_MB"] = StatusKb("VmHWM") / 1024;
}

enum Command : int { kMoveUp, kMoveDown, kDelete, kRenumber };

// Arguments: line count, command, run length of the selection (0: every line).
void CommandWithUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto command = static_cast<Command>(state.range(1));
    const int runLength = static_cast<int>(state.range(2));
    static const char* const kNames[] = {"MoveUp", "MoveDown", "Delete", "Renumber"};
    state.SetLabel(std::string(kNames[command]) + (runLength > 0 ? " runs of " + std::to_string(runLength)
                                                                 : " all selected"));
    ShownView shown;
    bool loaded = false;
    for (auto _ : state) {
        if (!loaded) {
            shown.Load(MakeList(count));
            shown.Select(runLength);
            loaded = command != kDelete;  // Delete needs its lines again every time
        }
        const auto start = Clock::now();
        switch (command) {
        case kMoveUp: shown.doc.MoveUp(); break;
        case kMoveDown: shown.doc.MoveDown(); break;
        case kDelete: shown.Delete(); break;
        case kRenumber: shown.Renumber(); break;
        }
        if (!shown.watch.Wait()) state.SkipWithError("no paint");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (CommandTargetMs(count) > 0) state.counters["target_ms"] = CommandTargetMs(count);
    state.counters["peak_MB"] = StatusKb("VmHWM") / 1024;
}

// Arguments: line count, command, run length of the selection (0: every line), and
// 0 to time the undo of the command, 1 its redo; each with the view's update.
void UndoRedoWithUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto command = static_cast<Command>(state.range(1));
    const int runLength = static_cast<int>(state.range(2));
    const bool redo = state.range(3) != 0;
    static const char* const kNames[] = {"MoveUp", "MoveDown", "Delete", "Renumber"};
    state.SetLabel(std::string(redo ? "redo " : "undo ") + kNames[command] +
                   (runLength > 0 ? " runs of " + std::to_string(runLength) : " all selected"));
    ShownView shown;
    shown.Load(MakeList(count));
    shown.Select(runLength);
    switch (command) {
    case kMoveUp: shown.doc.MoveUp(); break;
    case kMoveDown: shown.doc.MoveDown(); break;
    case kDelete: shown.Delete(); break;
    case kRenumber: shown.Renumber(); break;
    }
    shown.watch.Wait();
    for (auto _ : state) {
        // The step not timed first: each iteration starts where the last one did.
        if (redo) {
            shown.doc.Undo();
            shown.watch.Wait();
        }
        const auto start = Clock::now();
        if (redo)
            shown.doc.Redo();
        else
            shown.doc.Undo();
        if (!shown.watch.Wait()) state.SkipWithError("no paint");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!redo) {
            shown.doc.Redo();
            shown.watch.Wait();
        }
    }
    state.counters["history_MB"] = static_cast<double>(shown.doc.History().Bytes()) / (1 << 20);
    state.counters["peak_MB"] = StatusKb("VmHWM") / 1024;
}

void Sizes(benchmark::internal::Benchmark* b, int iterations) {
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations);
}

BENCHMARK(FirstPaint)->Arg(1'000'000)->Apply([](auto* b) { Sizes(b, 3); });
BENCHMARK(FirstPaint)->Arg(10'000'000)->Apply([](auto* b) { Sizes(b, 1); });

void CommandArgs(benchmark::internal::Benchmark* b, int count, int iterations, std::initializer_list<int> runs) {
    for (const int command : {kMoveUp, kMoveDown, kDelete, kRenumber})
        for (const int runLength : runs) b->Args({count, command, runLength});
    Sizes(b, iterations);
}
BENCHMARK(CommandWithUpdate)->Apply([](auto* b) { CommandArgs(b, 1'000'000, 3, {0, 100, 1}); });
BENCHMARK(CommandWithUpdate)->Apply([](auto* b) { CommandArgs(b, 10'000'000, 1, {0, 100, 1}); });
BENCHMARK(CommandWithUpdate)->Apply([](auto* b) { CommandArgs(b, 50'000'000, 1, {0}); });

enum Gesture : int { kShiftEnd, kShiftUp, kDown };

// A key from the first line with its update up to the next paint. Arguments: line
// count, gesture: Shift+End after a click on the first line (selects every line); one
// Shift+Up or a plain Down after that (unselects one line, or all but one).
void GestureWithUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto gesture = static_cast<Gesture>(state.range(1));
    static const char* const kNames[] = {"Shift+End from the first line", "Shift+Up after it", "Down after it"};
    state.SetLabel(kNames[gesture]);
    ShownView shown;
    shown.Load(MakeList(count));
    for (auto _ : state) {
        shown.Key(Qt::Key_Home, Qt::NoModifier);
        if (gesture != kShiftEnd) shown.Key(Qt::Key_End, Qt::ShiftModifier);
        shown.watch.Wait();
        const auto start = Clock::now();
        switch (gesture) {
        case kShiftEnd: shown.Key(Qt::Key_End, Qt::ShiftModifier); break;
        case kShiftUp: shown.Key(Qt::Key_Up, Qt::ShiftModifier); break;
        case kDown: shown.Key(Qt::Key_Down, Qt::NoModifier); break;
        }
        if (!shown.watch.Wait()) state.SkipWithError("no paint");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    const int expected = gesture == kShiftEnd ? count : gesture == kShiftUp ? count - 1 : 1;
    if (shown.doc.GetListCtrl().GetSelectedCount() != expected) state.SkipWithError("a wrong selection");
    // Selecting every line: at most 0.05 s at 10,000,000 lines and 0.2 s at 50,000,000.
    if (gesture == kShiftEnd) state.counters["target_ms"] = count == 10'000'000 ? 50 : 200;
    state.counters["peak_MB"] = StatusKb("VmHWM") / 1024;
}
void GestureArgs(benchmark::internal::Benchmark* b, int count, int iterations) {
    for (const int gesture : {kShiftEnd, kShiftUp, kDown}) b->Args({count, gesture});
    Sizes(b, iterations);
}
BENCHMARK(GestureWithUpdate)->Apply([](auto* b) { GestureArgs(b, 10'000'000, 3); });
BENCHMARK(GestureWithUpdate)->Apply([](auto* b) { GestureArgs(b, 50'000'000, 2); });

BENCHMARK(UndoRedoWithUpdate)->Apply([](auto* b) {
    for (const int command : {kMoveUp, kMoveDown, kDelete, kRenumber})
        for (const int runLength : {0, 1})
            for (const int redo : {0, 1}) b->Args({1'000'000, command, runLength, redo});
    Sizes(b, 3);
});

// Select matching lines once its dialog has closed with OK, with the view's update up to
// the next paint. Arguments: line count, the pattern (0: a plain word, 1: a regular
// expression), and 1 to add the lines to a selection of half the lines in runs.
void SelectMatchingWithUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool regular = state.range(1) != 0;
    const bool add = state.range(2) != 0;
    // "total" stands in about a third of the lines; the expression takes the lines that
    // start with a kanji or hold a three-digit number after "No.".
    const tavrin::Pattern pattern(regular ? "^(\x91\xe6|\x8d\x73)|No\.[0-9]{3}" : "total");
    state.SetLabel(std::string(regular ? "regular expression" : "plain word") + (add ? ", added" : ", alone"));
    ShownView shown;
    shown.Load(MakeList(count));
    for (auto _ : state) {
        shown.Select(add ? 100 : 0);
        const auto start = Clock::now();
        tavrin::SelectMatchingLines(
            shown.doc.GetListCtrl(), [&pattern](std::string_view line) { return pattern.Matches(line); }, add);
        if (!shown.watch.Wait()) state.SkipWithError("no paint");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["selected"] = shown.doc.GetListCtrl().GetSelectedCount();
    // A plain word selects its lines of 10,000,000 within 0.5 s.
    if (count == 10'000'000 && !regular) state.counters["target_ms"] = 500;
}
BENCHMARK(SelectMatchingWithUpdate)->Apply([](auto* b) {
    for (const int regular : {0, 1})
        for (const int add : {0, 1}) b->Args({10'000'000, regular, add});
    Sizes(b, 3);
});

// A letter typed in the view that no line starts with: the type-ahead search goes
// once round the whole list.
void TypeAhead(benchmark::State& state) {
    ShownView shown;
    shown.Load(MakeList(static_cast<int>(state.range(0))));
    shown.Key(Qt::Key_Home, Qt::ControlModifier);
    for (auto _ : state) {
        const auto start = Clock::now();
        shown.Key(Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (shown.view.FocusRow() != 0) state.SkipWithError("a line was found");
}
BENCHMARK(TypeAhead)->Arg(1'000'000)->Apply([](auto* b) { Sizes(b, 3); });
BENCHMARK(TypeAhead)->Arg(10'000'000)->Apply([](auto* b) { Sizes(b, 1); });

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
