#pragma once
// Reading the lines of a file into a line list.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/ListCtrl.h"
#include "document/LineReader.h"

namespace tavrin {

// Lines read before the records of a file of known size are reserved for all of it.
inline constexpr int kSampleLines = 4096;

// Reserves the records of the list for the lines a file of fileSize bytes seems to
// hold, from the bytes its first lines took in the reader.
void ReserveForFile(CListCtrl& list, std::uint64_t fileSize, const LineReader& reader);

// Appends every line of the reader to the list, as one change, while goOn() after
// each line says to; fileSize, when known (else 0), sizes the records once instead of
// growing them as the lines come.
template <class GoOn>
void ReadLines(LineReader& reader, CListCtrl& list, std::uint64_t fileSize, GoOn&& goOn) {
    CListCtrl::UpdateBatch batch(list);
    while (const std::optional<std::string_view> line = reader.ReadLine()) {
        list.AppendItem(*line);
        if (list.GetItemCount() == kSampleLines && fileSize > 0) ReserveForFile(list, fileSize, reader);
        if (!goOn()) return;
    }
}

}  // namespace tavrin
