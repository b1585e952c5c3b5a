#pragma once
// A streaming run (see StreamCommands) on several threads. The file is cut into slices
// of whole lines, a few of them taken at once, and each slice is read twice: first to
// count its lines and those it numbers, which tells the slices after it the number of
// their first line and where their counter starts; then to carry the commands out on
// its lines into memory. The slices' lines go into the output in order. The memory
// taken is that of a few slices, however long the file is.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "core/CodePage.h"
#include "doc/ByteStream.h"

namespace tavrin::cli {

struct SliceShape {
    std::uint64_t sliceBytes = std::uint64_t{128} << 10;  // before a slice is fitted to whole lines
    std::size_t slicesAtOnce = 16;  // a window's
    std::size_t threads = 8;        // that share a window's slices out, each taking the next one left
};

// Whether the commands may be carried out in slices: a count of a slice's lines
// tells where a counter stands after them only where at most one --renumber numbers
// them (a later one could find in a line the number an earlier one wrote, or not).
bool NumbersOnceAtMost(const std::vector<Command>& commands);

// Whether a file of fileSize bytes is worth cutting into slices of shape, and threads
// may be started for them.
bool WorthStreamingInSlices(std::uint64_t fileSize, const SliceShape& shape);

// One pass of the commands (see NumbersOnceAtMost) from the regular file open at fd,
// named path and of fileSize bytes when looked at, into out. codePage: the one given,
// or nothing to number lines as the bytes so far say, as WalkLines does. Throws
// NumberedAsUtf8 (with part of the lines in out), FileException or std::bad_alloc.
void StreamInSlices(const std::vector<Command>& commands, int fd, const std::string& path, std::uint64_t fileSize,
                    std::optional<CodePage> codePage, ByteStream& out, const SliceShape& shape);

}  // namespace tavrin::cli
