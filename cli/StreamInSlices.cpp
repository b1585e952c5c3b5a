#include "cli/StreamInSlices.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>

#include "cli/LineSteps.h"
#include "cli/ThreadTeam.h"
#include "cli/WriteBehind.h"
#include "core/ParallelRanges.h"
#include "doc/Archive.h"
#include "doc/LineReading.h"

namespace tavrin::cli {

namespace {

// A slice is read in pieces small enough that the allocator keeps their memory for
// the next slice's instead of returning it to the system and taking it anew: memory
// touched for the first time costs far more than reading a little less at a time.
constexpr std::size_t kSliceBufferSize = std::size_t{64} << 10;

// What decides the lines the one --renumber numbers: the last --select or --match
// before it.
struct Numbering {
    const Command* renumber = nullptr;  // none: no line is numbered
    const Command* selector = nullptr;  // none: every line is selected
    bool BySelect() const { return selector != nullptr && selector->kind == Command::Select; }
};

Numbering NumberingOf(const std::vector<Command>& commands) {
    Numbering numbering;
    for (const Command& command : commands) {
        if (command.kind == Command::Renumber) {
            numbering.renumber = &command;
            break;
        }
        if (command.kind == Command::Select || command.kind == Command::Match) numbering.selector = &command;
    }
    return numbering;
}

// One slice of whole lines, [begin, end) of the file, and what counting its lines gave.
struct Slice {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    // The counting read.
    std::uint64_t lines = 0;
    std::uint64_t takers = 0;  // the lines numbered, where a --select does not decide that
    std::vector<bool> takes;   // where one does: whether each line would take a number
    CodePageDetector detector;
    bool guessedUtf8 = false;  // a line was cut or numbered as UTF-8 on a guess (see NumberedOnAGuess)
    // Where the slice stands in the file.
    std::uint64_t linesBefore = 0;
    std::uint64_t numberedBefore = 0;
};

// Appends what WriteLine writes to a string.
struct StringSink {
    std::string& text;
    void WriteString(std::string_view piece) { text.append(piece); }
};

void CountSlice(const Numbering& numbering, int fd, const std::string& path, std::optional<CodePage> codePage,
                Slice& slice) {
    slice.lines = 0;
    slice.takers = 0;
    slice.takes.clear();
    RangeStream in(fd, path, slice.begin, slice.end);
    CArchive reader(in, CArchive::load, codePage, kSliceBufferSize);
    slice.guessedUtf8 = false;
    while (const std::optional<std::string_view> text = reader.ReadLine(kMaxLineBytes)) {
        ++slice.lines;
        const CodePage cp = LineCodePage(reader, codePage);
        slice.guessedUtf8 = slice.guessedUtf8 || NumberedOnAGuess(reader, codePage, cp);
        if (numbering.renumber == nullptr) continue;
        bool takes = TakesNumber(*text, cp);
        if (numbering.BySelect()) {
            slice.takes.push_back(takes);
            continue;
        }
        if (numbering.selector != nullptr) takes = takes && numbering.selector->pattern->Matches(*text);
        slice.takers += takes;
    }
    slice.detector = reader.Detector();
    slice.guessedUtf8 = slice.guessedUtf8 || reader.CutAsUtf8WhileDetecting();
}

std::uint64_t NumberedIn(const Numbering& numbering, const Slice& slice) {
    if (!numbering.BySelect()) return slice.takers;
    std::uint64_t numbered = 0;
    for (std::size_t i = 0; i < slice.takes.size(); ++i)
        numbered += slice.takes[i] && InLineRanges(numbering.selector->lines, slice.linesBefore + i + 1);
    return numbered;
}

// Room for what a line may grow by when numbered: a CR, and a number of up to eleven
// characters in the place of a single digit.
constexpr std::uint64_t kMostGrowthPerLine = 11;

// Numbers the slice's lines into text.
void NumberSlice(const std::vector<Command>& commands, int fd, const std::string& path,
                 std::optional<CodePage> codePage, std::uint64_t fileSize, std::uint64_t sliceBytes,
                 const Slice& slice, std::string& text) {
    text.clear();
    // Room for the lines at their longest at once, and as much for any slice of the
    // usual size: growing or taking new memory would cost more than the memory.
    const std::uint64_t bytes = std::min(slice.end, fileSize) - std::min(slice.begin, fileSize);
    text.reserve(std::max(bytes, sliceBytes) + kMostGrowthPerLine * slice.lines);
    RangeStream in(fd, path, slice.begin, slice.end);
    CArchive reader(in, CArchive::load, codePage, kSliceBufferSize);
    LineSteps steps(commands, slice.numberedBefore);
    StringSink sink{text};
    // A guess of UTF-8 is checked over the whole window instead (see StreamInSlices).
    (void)WalkLines(reader, steps, codePage, slice.linesBefore, sink);
}

// Calls work(i) for each i in [0, parts) on the team; rethrows the first failure in
// the order of i.
void RunAll(ThreadTeam& team, std::size_t parts, const std::function<void(std::size_t)>& work) {
    PartFailures failures(parts);
    team.Run(parts, [&](std::size_t i) { failures.Catch(i, [&] { work(i); }); });
    failures.RethrowFirst();
}

}  // namespace

bool NumbersOnceAtMost(const std::vector<Command>& commands) {
    return std::count_if(commands.begin(), commands.end(),
                         [](const Command& command) { return command.kind == Command::Renumber; }) <= 1;
}

bool WorthStreamingInSlices(std::uint64_t fileSize, const SliceShape& shape) {
    return fileSize >= 2 * shape.sliceBytes && AddressSpaceUnlimited();
}

void StreamInSlices(const std::vector<Command>& commands, int fd, const std::string& path, std::uint64_t fileSize,
                    std::optional<CodePage> codePage, ByteStream& out, const SliceShape& shape) {
    const Numbering numbering = NumberingOf(commands);
    const std::size_t atOnce = std::max<std::size_t>(shape.slicesAtOnce, 1);
    // Two windows' slices and texts: one window is counted while the one before it is
    // numbered, and the one before that is written.
    std::vector<Slice> slices(2 * atOnce);
    std::vector<std::string> texts(2 * atOnce);
    ThreadTeam team(shape.threads);
    WriteBehind writer(out);
    CodePageDetector counted;  // without a code page: what the windows counted so far said
    std::uint64_t lines = 0, numbered = 0;
    std::uint64_t begin = 0, nominal = 0;

    // The slices of the window that begins at begin; none at the file's end.
    const auto cut = [&](std::size_t index) {
        const std::span<Slice> window(slices.data() + index % 2 * atOnce, atOnce);
        std::size_t count = 0;
        while (begin != kToTheFileEnd && count < atOnce) {
            Slice& slice = window[count++];
            nominal += shape.sliceBytes;
            slice.begin = begin;
            // A line that began in an earlier slice may run past this one's end: the slice
            // is then empty.
            slice.end = nominal >= fileSize ? kToTheFileEnd : RangeStartFrom(fd, path, begin, nominal);
            begin = slice.end;
        }
        return window.first(count);
    };
    const auto count = [&](Slice& slice) { CountSlice(numbering, fd, path, codePage, slice); };
    // Once the window's slices are counted: settles the code page they are numbered in,
    // and where each of them starts.
    const auto place = [&](std::span<Slice> window) {
        if (!codePage) {
            CodePageDetector all = counted;
            for (const Slice& slice : window) all.Append(slice.detector);
            if (!all.StillUtf8()) {
                // Lines with more than ASCII were numbered as UTF-8: all must be read
                // again as 932. Had they only ASCII, they are the same in 932, and so are
                // the counts of slices that took nothing for UTF-8 on a guess.
                if (counted.SawMultibyte()) throw NumberedAsUtf8{};
                codePage = CodePage::Cp932;
                RunAll(team, window.size(), [&](std::size_t i) {
                    if (window[i].guessedUtf8) count(window[i]);
                });
            }
            counted = all;
        }
        for (Slice& slice : window) {
            slice.linesBefore = lines;
            slice.numberedBefore = numbered;
            lines += slice.lines;
            numbered += NumberedIn(numbering, slice);
        }
    };

    std::span<Slice> next = cut(0);
    RunAll(team, next.size(), [&](std::size_t i) { count(next[i]); });
    place(next);
    for (std::size_t index = 0; !next.empty(); ++index) {
        const std::span<Slice> window = next;
        const std::span<std::string> text(texts.data() + index % 2 * atOnce, window.size());
        writer.WaitUntilPending(1);  // the window these texts held two windows ago is out
        next = cut(index + 1);
        // The window's lines are numbered while the next window's are counted.
        RunAll(team, window.size() + next.size(), [&](std::size_t i) {
            if (i < window.size()) {
                NumberSlice(commands, fd, path, codePage, fileSize, shape.sliceBytes, window[i], text[i]);
            } else {
                count(next[i - window.size()]);
            }
        });
        writer.Give(text);
        place(next);
    }
    writer.WaitUntilPending(0);
    // A file that ends in the middle of a UTF-8 character is not UTF-8 either.
    if (!codePage && counted.Result() != CodePage::Utf8 && counted.SawMultibyte()) throw NumberedAsUtf8{};
}

}  // namespace tavrin::cli
