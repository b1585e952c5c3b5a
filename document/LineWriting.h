#pragma once
// Writing the lines of a line list as a file, every line followed by CR LF.
#include <cstdint>
#include <string_view>

#include "core/ListCtrl.h"
#include "document/LineWriter.h"
#include "document/ByteStream.h"

namespace tavrin {

// The bytes the lines of the list take in the file.
std::uint64_t SavedBytes(const CListCtrl& list);

// Writes every line of the list into the stream, and all of it has reached the stream
// when the call returns. Throws FileException or std::bad_alloc.
void WriteLinesTo(ByteStream& stream, const CListCtrl& list);

}  // namespace tavrin
