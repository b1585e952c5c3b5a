#include "doc/LineWriting.h"

namespace tavrin {

std::uint64_t SavedBytes(const CListCtrl& list) {
    std::uint64_t bytes = 0;
    for (int i = 0; i < list.GetItemCount(); ++i) bytes += list.GetItemText(i).size() + kLineEnd.size();
    return bytes;
}

void WriteLines(CArchive& ar, const CListCtrl& list) {
    for (int i = 0; i < list.GetItemCount(); ++i) ar.WriteLine(list.GetItemText(i));
}

void WriteLinesTo(ByteStream& stream, const CListCtrl& list) {
    CArchive ar(stream, CArchive::store);
    WriteLines(ar, list);
    ar.Flush();
}

}  // namespace tavrin
