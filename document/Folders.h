#pragma once
// The parts of a path that the safe save works with, and the folder sync after a file
// in it was made or renamed. POSIX.
#include <string>

namespace tavrin {

// The folder of path: "." for a bare name, "/" for a file at the root.
std::string FolderOf(const std::string& path);
// The last part of path, cut to 200 bytes so that a suffix still fits in a name.
std::string ShortNameOf(const std::string& path);
// Hastens a change of folder's entries to the disk; failures change nothing.
void SyncFolder(const std::string& folder);

}  // namespace tavrin
