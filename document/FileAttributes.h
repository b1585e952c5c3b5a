#pragma once
// What a file has besides its content (owner and group, permission bits, access ACL,
// extended attributes), given to the new file that is to take its place. POSIX.
#include <sys/stat.h>

#include <string>

namespace tavrin {

// Whether this process may give a new file the owner and group of original: root may,
// others only where the file is theirs and its group one of theirs.
bool CanGiveOwner(const struct stat& original);

// Gives the new file open at fd the owner, group and extended attributes of the file at
// path (whose status is original). Done before the content is written, as none of them
// lets anyone read it. False when one of them could not be given.
bool GiveOwnerAndAttributes(int fd, const std::string& path, const struct stat& original);

// Gives the new file open at fd the permission bits and the access ACL of the file at
// path. Done once the content is complete. False when the file has an ACL beyond its
// permission bits that could not be given: the bits alone would change who may use it.
bool GiveAccess(int fd, const std::string& path, const struct stat& original);

}  // namespace tavrin
