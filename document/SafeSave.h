#pragma once
// Replacing a file's content so that a failure never damages it.
//
// The new content goes into a temporary file in the target's folder, mode 0600 while
// written: an unnamed one (O_TMPFILE), so that a kill leaves nothing behind, or where
// the file system has none a named one, created exclusively and removed also when
// SIGINT, SIGTERM, SIGHUP or SIGQUIT end the process. It gets the original's owner and
// group, then the content, the extended attributes, permissions, access ACL and last a
// file capability (a write clears it), is synced, linked under a temporary name where it
// had none, and renamed over the target at once. A
// symbolic link is followed, so that its target is replaced and the link stays. A file
// with more than one hard link, in a folder we may not write, or with an owner or ACL a
// new file could not have, is written in place instead: its old content is copied aside
// first (BackupCopy) and the room reserved (ReserveRoom), and a write that fails midway
// puts the old content back. A name that does not exist is created (mode 0666 less the
// umask). On any failure the temporary file is removed and the original is left byte
// for byte as it was. On Windows (SafeSaveWin32.cpp) the same with the system's own
// calls: ReplaceFileW keeps the target's ACL, a read-only file is refused, and a file
// with several names is written in place, its old content copied aside first.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "document/ByteStream.h"
#include "document/FileError.h"

namespace tavrin {

enum class NonRegularTarget {
    Refuse,     // only a regular file is replaced (the editor)
    WriteInto,  // an existing pipe or device is written straight into (the batch tool)
};

// Writes what write() produces, exactly size bytes, as the new content of path.
// write() may throw FileException; the error it carries is returned. write() is called
// a second time, from the start, where the temporary file it wrote could not be given
// what the original has and the file is written in place after all.
std::optional<FileError> SaveFileSafely(const std::string& path, std::uint64_t size,
                                        const std::function<void(ByteStream&)>& write,
                                        NonRegularTarget nonRegular = NonRegularTarget::Refuse);
// The same for content whose size is not known before it is written: it only ever
// replaces path through a temporary file. Where path could only be written in place
// or straight into, nothing is written and the error says why (EMLINK for a file with
// several names, the folder's refusal, not a regular file, or FileErrorReason::NotKept
// for an owner, ACL or attributes a new file cannot have).
std::optional<FileError> SaveFileSafelyByReplacing(const std::string& path,
                                                   const std::function<void(ByteStream&)>& write);
// Whether a save of path goes through a temporary file, as SaveFileSafelyByReplacing
// needs: path (after its symbolic links) names no file, or a regular file with a single
// name whose owner and group we may give a new file, in a folder we may write.
bool ReplacedThroughTemporaryFile(const std::string& path);

// For tests: called with the temporary file's path after it is written and synced,
// just before it is renamed over the target. nullptr (the default) calls nothing.
using BeforeReplaceHook = void (*)(const std::string& tempPath);
void SetBeforeReplaceHookForTesting(BeforeReplaceHook hook);

// For tests, POSIX: false makes the temporary file a named one from the start, as on a
// file system without unnamed files.
void SetUnnamedTemporaryFilesForTesting(bool allowed);

}  // namespace tavrin
