#include "doc/LineWriting.h"

#include <cstdint>
#include <vector>

#include "core/ParallelRanges.h"

namespace tavrin {

namespace {

// The part of a stream that begins at offset, written from its start as a stream of
// its own.
class PartStream : public ByteStream {
public:
    PartStream(ByteStream& file, std::uint64_t offset) : file_(file), offset_(offset) {}
    std::size_t Read(char* /*buffer*/, std::size_t /*size*/) override { return 0; }  // a part is only written
    void Write(const char* data, std::size_t size) override {
        file_.WritePartAt(data, size, offset_);
        offset_ += size;
    }

private:
    ByteStream& file_;
    std::uint64_t offset_;
};

}  // namespace

std::uint64_t SavedBytes(const CListCtrl& list, std::size_t first, std::size_t end) {
    std::uint64_t bytes = 0;
    for (std::size_t i = first; i < end; ++i) bytes += list.GetItemText(static_cast<int>(i)).size() + kLineEnd.size();
    return bytes;
}

void WriteLines(CArchive& ar, const CListCtrl& list, std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) WriteLine(ar, list.GetItemText(static_cast<int>(i)));
}

void WriteLinesTo(ByteStream& stream, const CListCtrl& list) {
    const auto count = static_cast<std::size_t>(list.GetItemCount());
    const std::size_t ranges = RangeCountFor(count);
    if (ranges == 1 || !stream.TakesPartsAt()) {
        CArchive ar(stream, CArchive::store);
        WriteLines(ar, list, 0, count);
        ar.Flush();
        return;
    }
    std::vector<std::uint64_t> offsets(ranges, 0);
    for (std::size_t r = 1; r < ranges; ++r)
        offsets[r] = offsets[r - 1] + SavedBytes(list, RangeStart(count, r - 1), RangeStart(count, r));
    PartFailures failures(ranges);
    ForEachRange(count, [&](std::size_t range, std::size_t begin, std::size_t end) {
        failures.Catch(range, [&] {
            PartStream part(stream, offsets[range]);
            CArchive ar(part, CArchive::store);
            WriteLines(ar, list, begin, end);
            ar.Flush();
        });
    });
    failures.RethrowFirst();
}

}  // namespace tavrin
