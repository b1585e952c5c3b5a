#pragma once
// Room on the disk for a file that is written in place, made sure of before a byte of it
// changes, so that a full disk is found while the file is still intact. POSIX (Linux).
#include <sys/types.h>

#include <cstdint>

namespace tavrin {

// Makes sure that the regular file open at fd (for writing) can hold size bytes. The
// file system reserves the blocks where it can; where it cannot (ext2, many network and
// FUSE file systems), its free space must hold what the file would grow by. Returns 0
// or an errno value; the file may have grown to size either way.
int ReserveRoom(int fd, std::uint64_t size);

// For tests: what reserves the blocks, as fallocate does (0, or -1 with errno set).
// nullptr (the default) is fallocate itself.
using ReserveCall = int (*)(int fd, off_t length);
void SetReserveCallForTesting(ReserveCall call);

}  // namespace tavrin
