#include "document/LineWriting.h"

namespace tavrin {

std::uint64_t SavedBytes(const CListCtrl& list) {
    std::uint64_t bytes = 0;
    for (int i = 0; i < list.GetItemCount(); ++i) bytes += list.GetItemText(i).size() + kLineEnd.size();
    return bytes;
}

void WriteLinesTo(ByteStream& stream, const CListCtrl& list) {
    LineWriter writer(stream);
    for (int i = 0; i < list.GetItemCount(); ++i) writer.WriteLine(list.GetItemText(i));
    writer.Flush();
}

}  // namespace tavrin
