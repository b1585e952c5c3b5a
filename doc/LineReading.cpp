#include "doc/LineReading.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/ParallelRanges.h"
#include "doc/ByteStream.h"

namespace tavrin {

namespace {

// Lines read before the records of a file of known size are reserved for all of it.
constexpr int kSampleLines = 4096;

// The lines a file of fileSize bytes holds, from the bytes its first lines took: a little
// more than that, since room reserved and not filled costs address space only.
std::size_t EstimatedLines(std::uint64_t fileSize, std::uint64_t sampleBytes, std::size_t sampleLines) {
    const double lines = static_cast<double>(sampleLines) * static_cast<double>(fileSize) /
                         static_cast<double>(std::max<std::uint64_t>(sampleBytes, 1));
    return static_cast<std::size_t>(std::min(lines * 1.125 + 1024.0, static_cast<double>(INT_MAX)));
}

// Reserves the records for the lines the file seems to hold. The first lines may be far
// shorter than the rest, and a guess too large for memory must not make a file that
// fits too large: the records then grow as the lines come instead.
void ReserveEstimated(CListCtrl& list, std::uint64_t fileSize, const CArchive& ar) {
    try {
        list.Reserve(EstimatedLines(fileSize, ar.GetPosition(), kSampleLines));
    } catch (const std::bad_alloc&) {
    }
}

// Each range's list is joined into the first at the end, so its records are for a
// moment there twice, and each rounds its memory up to whole huge pages: with few
// ranges of some size, reading takes little more memory than through one archive.
constexpr std::uint64_t kLeastBytesPerRange = std::uint64_t{8} << 20;
constexpr std::uint64_t kMostRanges = 4;

std::size_t RangeCount(std::uint64_t fileSize) {
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(fileSize / kLeastBytesPerRange, 1, kMostRanges));
}

// One range of whole lines, [begin, end) of the file, and what reading it gave.
struct Range {
    std::uint64_t begin = 0;
    std::uint64_t end = kToTheFileEnd;
    CListCtrl lines;
    CodePageDetector detector;
    bool cutAsUtf8 = false;
};

void ReadRange(int fd, const std::string& path, std::optional<CodePage> codePage, std::uint64_t reserveFor,
               Range& range) {
    RangeStream stream(fd, path, range.begin, range.end);
    CArchive ar(stream, CArchive::load, codePage);
    ReadLines(ar, range.lines, reserveFor);
    range.detector = ar.Detector();
    range.cutAsUtf8 = ar.CutAsUtf8WhileDetecting();
}

}  // namespace

void ReadLines(CArchive& ar, CListCtrl& list, std::uint64_t fileSize) {
    CListCtrl::UpdateBatch batch(list);
    while (const std::optional<std::string_view> line = ar.ReadLine(kMaxLineBytes)) {
        list.AppendItem(*line);
        if (list.GetItemCount() == kSampleLines && fileSize > 0) ReserveEstimated(list, fileSize, ar);
    }
}

bool WorthReadingInRanges(std::uint64_t fileSize) {
    // The lists are joined at the end, which takes address space too.
    return AddressSpaceUnlimited() && RangeCount(fileSize) > 1;
}

bool AddressSpaceUnlimited() {
#ifdef _WIN32
    return true;  // Windows sets no limit on a process's address space
#else
    struct rlimit limit {};
    return ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY;
#endif
}

std::uint64_t RangeStartFrom(int fd, const std::string& path, std::uint64_t previous, std::uint64_t offset) {
    if (offset <= previous) return previous;
    // A line end is usually near: a little is read first, more and more where it is not.
    constexpr std::size_t kFirstPiece = std::size_t{4} << 10;
    constexpr std::size_t kLargestPiece = std::size_t{64} << 10;
    const std::unique_ptr<char[]> piece(new char[kLargestPiece]);
    RangeStream stream(fd, path, offset - 1, kToTheFileEnd);
    for (std::uint64_t at = offset - 1, size = kFirstPiece;; size = std::min(2 * size, kLargestPiece)) {
        const std::size_t got = stream.Read(piece.get(), size);
        if (got == 0) return kToTheFileEnd;
        if (const void* lf = std::memchr(piece.get(), '\n', got))
            return at + static_cast<std::uint64_t>(static_cast<const char*>(lf) - piece.get()) + 1;
        at += got;
    }
}

CodePage ReadInRanges(int fd, const std::string& path, std::uint64_t fileSize, std::optional<CodePage> codePage,
                      CListCtrl& list) {
    const std::size_t count = RangeCount(fileSize);
    std::vector<Range> ranges(count);
    for (std::size_t r = 1; r < count; ++r) {
        // A line that began in an earlier range may run past this one's start: the range
        // is then empty.
        ranges[r].begin = RangeStartFrom(fd, path, ranges[r - 1].begin, fileSize * r / count);
        ranges[r - 1].end = ranges[r].begin;
    }
    // The first list is to take all the lines: its records are sized for the whole file.
    PartFailures failures(count);
    RunAtOnce(count, [&](std::size_t r) {
        failures.Catch(r, [&] {
            const std::uint64_t size =
                r == 0 ? fileSize : std::min(ranges[r].end, fileSize) - std::min(ranges[r].begin, fileSize);
            ReadRange(fd, path, codePage, size, ranges[r]);
        });
    });
    failures.RethrowFirst();

    // A range read on its own cut its long lines as UTF-8 while its own bytes could be
    // UTF-8; where the whole file is 932 and that cut a line elsewhere, the range is read
    // again as 932.
    CodePageDetector whole;
    for (const Range& range : ranges) whole.Append(range.detector);
    std::size_t lines = 0;
    for (Range& range : ranges) {
        if (!codePage && range.cutAsUtf8 && whole.Result() != CodePage::Utf8) {
            range.lines.DeleteAllItems();
            ReadRange(fd, path, CodePage::Cp932, 0, range);
        }
        lines += static_cast<std::size_t>(range.lines.GetItemCount());
    }
    CListCtrl& joined = ranges.front().lines;
    joined.Reserve(lines);
    for (std::size_t r = 1; r < count; ++r) joined.AppendAll(std::move(ranges[r].lines));
    list.ReplaceAll(std::move(joined));
    return codePage.value_or(whole.Result());
}

}  // namespace tavrin
