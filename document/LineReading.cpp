#include "document/LineReading.h"

#include <algorithm>
#include <climits>
#include <new>

namespace tavrin {

void ReserveForFile(CListCtrl& list, std::uint64_t fileSize, const LineReader& reader) {
    // A little more than the first lines promise, since room reserved and not filled
    // costs address space only. The first lines may be far shorter than the rest, and a
    // guess too large for memory must not make a file that fits too large: the records
    // then grow as the lines come instead.
    const double lines = static_cast<double>(list.GetItemCount()) * static_cast<double>(fileSize) /
                         static_cast<double>(std::max<std::uint64_t>(reader.Position(), 1));
    try {
        list.Reserve(static_cast<std::size_t>(std::min(lines * 1.125 + 1024.0, static_cast<double>(INT_MAX))));
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace tavrin
