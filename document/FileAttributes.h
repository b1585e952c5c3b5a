#pragma once
// What a file has besides its content (owner and group, permission bits, access ACL,
// extended attributes), given to the new file that is to take its place. POSIX.
#include <sys/stat.h>

#include <string>

namespace tavrin {

// Whether this process may give a new file the owner and group of original: root may,
// others only where the file is theirs and its group one of theirs.
bool CanGiveOwner(const struct stat& original);

// Gives the new file open at fd the owner and group of original. Done before the
// content is written, as neither lets anyone read it; a change of owner would clear a
// capability given earlier. False when it could not be given.
bool GiveOwner(int fd, const struct stat& original);

// Gives the new file open at fd, once its content is complete, the extended attributes,
// the permission bits and the access ACL of the file at path (whose status is
// original), a file capability last: the kernel clears it on every write. False when
// an attribute, or an ACL beyond the permission bits, could not be given: the bits
// alone would change who may use the file.
bool GiveAttributesAndAccess(int fd, const std::string& path, const struct stat& original);

}  // namespace tavrin
