// The core's commands on a million lines. Each is also timed at a quarter and a half
// of that, so that the reported complexity shows a cost that grows with the lines,
// not with their square.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "BenchLines.h"
#include "core/EditCommands.h"
#include "core/EditHistory.h"

namespace tavrin::bench {
namespace {

const std::vector<std::string>& Lines(std::size_t count) {
    static std::vector<std::string> lines;
    LineMaker maker;
    while (lines.size() < count) lines.push_back(maker.Next());
    return lines;
}

void Fill(CListCtrl& list, std::size_t count) {
    const std::vector<std::string>& lines = Lines(count);
    list.Reserve(count);
    for (std::size_t i = 0; i < count; ++i) list.InsertItem(static_cast<int>(i), lines[i]);
}

// About half the lines selected, in runs of 1 to 16 lines with gaps of 1 to 16.
void SelectHalfInRuns(CListCtrl& list) {
    std::uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return 1 + static_cast<int>((seed >> 16) % 16);
    };
    const int count = list.GetItemCount();
    for (int i = 0; i < count;) {
        const int run = next();
        list.SetItemStateRange(i, i + run - 1, LVIS_SELECTED, LVIS_SELECTED);
        i += run + next();
    }
}

void Configure(benchmark::internal::Benchmark* b) {
    b->Arg(250'000)->Arg(500'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_InsertItemFill(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Lines(count);
    for (auto _ : state) {
        CListCtrl list;
        Fill(list, count);
        benchmark::DoNotOptimize(list.GetItemCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_InsertItemFill)->Apply(Configure);

void BM_RenumberAll(benchmark::State& state) {
    CListCtrl list;
    Fill(list, static_cast<std::size_t>(state.range(0)));
    list.SetItemStateRange(0, list.GetItemCount() - 1, LVIS_SELECTED, LVIS_SELECTED);
    for (auto _ : state) benchmark::DoNotOptimize(Renumber(list, CodePage::Cp932, RenumberOptions{100}));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RenumberAll)->Apply(Configure);

// The first renumbering after reading, as the batch tool does it: most numbers grow
// by a few digits. Reports the bytes the texts take afterwards, per line.
void BM_RenumberAllAfterFill(benchmark::State& state) {
    double textBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CListCtrl list;
        Fill(list, static_cast<std::size_t>(state.range(0)));
        list.SetItemStateRange(0, list.GetItemCount() - 1, LVIS_SELECTED, LVIS_SELECTED);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Renumber(list, CodePage::Cp932, RenumberOptions{100}));
        state.PauseTiming();
        textBytes = static_cast<double>(list.TextBytesReserved());
        list.DeleteAllItems();
        state.ResumeTiming();
    }
    state.counters["text_bytes_per_line"] = textBytes / static_cast<double>(state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RenumberAllAfterFill)->Apply(Configure);

// Renumber as the editor runs it, noting for an undo what each line held. Reports the
// bytes the history keeps afterwards, per line.
void BM_RenumberAllKept(benchmark::State& state) {
    CListCtrl list;
    Fill(list, static_cast<std::size_t>(state.range(0)));
    list.SetItemStateRange(0, list.GetItemCount() - 1, LVIS_SELECTED, LVIS_SELECTED);
    double historyBytes = 0;
    for (auto _ : state) {
        auto history = std::make_unique<EditHistory>();
        benchmark::DoNotOptimize(history->Renumber(list, CodePage::Cp932, RenumberOptions{100}));
        state.PauseTiming();  // the history's destruction is not part of Renumber
        historyBytes = static_cast<double>(history->Bytes());
        history.reset();
        state.ResumeTiming();
    }
    state.counters["history_bytes_per_line"] = historyBytes / static_cast<double>(state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RenumberAllKept)->Apply(Configure);

template <bool (*Move)(CListCtrl&)>
void BM_MoveHalfInRuns(benchmark::State& state) {
    CListCtrl list;
    Fill(list, static_cast<std::size_t>(state.range(0)));
    SelectHalfInRuns(list);
    for (auto _ : state) benchmark::DoNotOptimize(Move(list));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MoveHalfInRuns<MoveUp>)->Name("BM_MoveUpHalfInRuns")->Apply(Configure);
BENCHMARK(BM_MoveHalfInRuns<MoveDown>)->Name("BM_MoveDownHalfInRuns")->Apply(Configure);

// Every line selected: the whole list rotates by one place.
template <bool (*Move)(CListCtrl&)>
void BM_MoveAll(benchmark::State& state) {
    CListCtrl list;
    Fill(list, static_cast<std::size_t>(state.range(0)));
    list.SetItemStateRange(0, list.GetItemCount() - 1, LVIS_SELECTED, LVIS_SELECTED);
    for (auto _ : state) benchmark::DoNotOptimize(Move(list));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MoveAll<MoveUp>)->Name("BM_MoveUpAll")->Apply(Configure);
BENCHMARK(BM_MoveAll<MoveDown>)->Name("BM_MoveDownAll")->Apply(Configure);

void BM_DeleteHalfInRuns(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        CListCtrl list;
        Fill(list, static_cast<std::size_t>(state.range(0)));
        SelectHalfInRuns(list);
        state.ResumeTiming();
        DeleteLines(list);
        benchmark::DoNotOptimize(list.GetItemCount());
        state.PauseTiming();  // the list's destruction is not part of Delete
        list.DeleteAllItems();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeleteHalfInRuns)->Apply(Configure);

// Resident memory in MB, from /proc (Linux).
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * 4096 / (1 << 20);
}

// Delete of every one of 50,000,000 lines, then Undo (floor: within 1 s), with the
// memory the list took before the Delete, after it, and after the Undo.
void BM_UndoDeleteOfEveryLine(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        CListCtrl list;
        LineMaker maker;
        list.Reserve(static_cast<std::size_t>(state.range(0)));
        for (int i = 0; i < state.range(0); ++i) list.AppendItem(maker.Next());
        list.SetItemStateRange(0, list.GetItemCount() - 1, LVIS_SELECTED, LVIS_SELECTED);
        EditHistory history;
        state.counters["MB before"] = ResidentMegabytes();
        state.ResumeTiming();
        history.DeleteLines(list);
        state.PauseTiming();
        state.counters["MB deleted"] = ResidentMegabytes();
        state.ResumeTiming();
        history.Undo(list);
        state.PauseTiming();
        state.counters["MB undone"] = ResidentMegabytes();
        if (list.GetItemCount() != state.range(0)) {
            state.SkipWithError("the lines did not come back");
            break;
        }
        list.DeleteAllItems();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoDeleteOfEveryLine)->Arg(50'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench

BENCHMARK_MAIN();
