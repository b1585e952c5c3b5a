// Reading and writing a million-line CP932 file through the document, as the editor
// and the batch tool do: open (read into a fresh list, taken whole), save (replaced
// safely, synced), and the writing alone.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchLines.h"
#include "document/RenumDoc.h"

namespace tavrin::bench {
namespace {

// A file of count lines in a folder of its own, removed at the end.
class BenchFile {
public:
    explicit BenchFile(std::size_t count) {
        char folder[] = "/tmp/tavrin-bench-XXXXXX";
        if (mkdtemp(folder) == nullptr) std::abort();
        folder_ = folder;
        path_ = folder_ + "/lines.txt";
        std::string bytes;
        LineMaker maker;
        for (std::size_t i = 0; i < count; ++i) bytes += maker.Next() + "\r\n";
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
        std::fclose(file);
        size_ = bytes.size();
    }
    ~BenchFile() {
        std::remove(path_.c_str());
        std::remove((folder_ + "/out.txt").c_str());
        rmdir(folder_.c_str());
    }
    const std::string& path() const { return path_; }
    std::string output() const { return folder_ + "/out.txt"; }
    std::size_t size() const { return size_; }

private:
    std::string folder_, path_;
    std::size_t size_ = 0;
};

// A quarter, a half and all of a million lines, so that the fitted complexity shows a
// cost that grows with the lines.
void Configure(benchmark::internal::Benchmark* b) {
    b->Arg(250'000)->Arg(500'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

// Opening as the editor does, the code page decided from the bytes.
void BM_OpenFile(benchmark::State& state) {
    const BenchFile file(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        CRenumDoc doc;
        CListCtrl& list = doc.GetListCtrl();
        if (doc.OpenFile(file.path())) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(list.GetItemCount());
        state.PauseTiming();  // freeing the list is not part of reading
        list.DeleteAllItems();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenFile)->Apply(Configure);

void BM_SaveFile(benchmark::State& state) {
    const BenchFile file(static_cast<std::size_t>(state.range(0)));
    CRenumDoc doc;
    if (doc.OpenFile(file.path(), CodePage::Cp932)) state.SkipWithError("open failed");
    for (auto _ : state)
        if (doc.SaveFile(file.output())) state.SkipWithError("save failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_SaveFile)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The same lines written as a save writes them, into /dev/null: the cost of the writing
// itself, without the disk and the safe replacement.
void BM_WriteToStream(benchmark::State& state) {
    const BenchFile file(static_cast<std::size_t>(state.range(0)));
    CRenumDoc doc;
    if (doc.OpenFile(file.path(), CodePage::Cp932)) state.SkipWithError("open failed");
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    for (auto _ : state)
        if (doc.WriteToStream(null, "/dev/null")) state.SkipWithError("write failed");
    close(null);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_WriteToStream)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
