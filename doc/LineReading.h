#pragma once
// Reading the lines of a file into a line list: through one archive, or, for a large
// regular file, on several threads at once. The file is then cut into ranges of whole
// lines, each read by an archive of its own into a list of its own, and the lists are
// joined in order. Either way the code page is decided over the whole file, and the
// long lines are cut by its characters.
#include <cstdint>
#include <optional>
#include <string>

#include "core/CodePage.h"
#include "core/ListCtrl.h"
#include "doc/Archive.h"

namespace tavrin {

// Appends every line of the archive to the list, as one change; fileSize, when known
// (else 0), sizes the records once instead of growing them as the lines come.
void ReadLines(CArchive& ar, CListCtrl& list, std::uint64_t fileSize = 0);

// Whether a file of fileSize bytes is read faster in ranges than through one archive,
// and may be read so here.
bool WorthReadingInRanges(std::uint64_t fileSize);

// Whether threads may be started for parts of a file: each takes address space of its
// own (a stack, an allocator's arena), which a limited address space may not have room
// for beside what one archive needs.
bool AddressSpaceUnlimited();

// The end of a range that goes on to the end of the file, however long it is by then.
inline constexpr std::uint64_t kToTheFileEnd = UINT64_MAX;

// Where a range of whole lines of the regular file open at fd (named path in errors)
// begins that is to begin at offset, after a range that begins at previous: just past
// the first LF at or after offset - 1; previous itself where offset is not past it (a
// line from before runs past offset, and the range before takes it); kToTheFileEnd
// where the line at offset runs to the file's end. Throws FileException.
std::uint64_t RangeStartFrom(int fd, const std::string& path, std::uint64_t previous, std::uint64_t offset);

// Reads the regular file open at fd (named path in errors), of fileSize bytes when
// looked at, in ranges, into list, which is empty. codePage is the code page long
// lines are cut by, or nothing to detect it from the bytes. Returns the code page, as
// CArchive::DetectedCodePage gives it after the last line. Throws FileException or
// std::bad_alloc, leaving list as it was; the descriptor's offset is never moved.
CodePage ReadInRanges(int fd, const std::string& path, std::uint64_t fileSize,
                      std::optional<CodePage> codePage, CListCtrl& list);

}  // namespace tavrin
