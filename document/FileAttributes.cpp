#include "document/FileAttributes.h"

#include <sys/acl.h>
#include <acl/libacl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace tavrin {

namespace {

bool Unsupported(int error) { return error == ENOTSUP || error == ENOSYS; }

// The names of path's extended attributes, one after another, each ended by a NUL.
bool AttributeNames(const std::string& path, std::vector<char>& names) {
    for (;;) {
        const ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
        if (size < 0) return Unsupported(errno) ? (names.clear(), true) : false;
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = size == 0 ? 0 : ::listxattr(path.c_str(), names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;  // ERANGE: they grew meanwhile
    }
}

bool CopyAttribute(int fd, const std::string& path, const char* name) {
    std::vector<char> value;
    for (;;) {
        const ssize_t size = ::getxattr(path.c_str(), name, nullptr, 0);
        if (size < 0) return errno == ENODATA;  // gone meanwhile
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = size == 0 ? 0 : ::getxattr(path.c_str(), name, value.data(), value.size());
        if (got >= 0) return ::fsetxattr(fd, name, value.data(), static_cast<std::size_t>(got), 0) == 0;
        if (errno != ERANGE) return false;
    }
}

// Copies the attributes among names that are file capabilities (capabilities), or all
// the others; the ACL is not among either, it goes with the permission bits.
bool CopyAttributes(int fd, const std::string& path, const std::vector<char>& names, bool capabilities) {
    for (std::size_t at = 0; at < names.size();) {
        const char* name = names.data() + at;
        const std::string_view view(name);
        at += view.size() + 1;
        if (view == "system.posix_acl_access" || view == "system.posix_acl_default") continue;
        if ((view == "security.capability") != capabilities) continue;
        if (!CopyAttribute(fd, path, name)) return false;
    }
    return true;
}

bool GiveAccess(int fd, const std::string& path, const struct stat& original) {
    if (::fchmod(fd, original.st_mode & 07777) != 0) return false;
    const acl_t acl = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (acl == nullptr) return Unsupported(errno);  // no ACLs here: the bits are all there is
    bool given = ::acl_set_fd(fd, acl) == 0;
    // An ACL that says no more than the bits needs no copy of its own.
    if (!given) given = ::acl_equiv_mode(acl, nullptr) == 0;
    ::acl_free(acl);
    return given;
}

}  // namespace

bool CanGiveOwner(const struct stat& original) {
    if (::geteuid() == 0) return true;
    if (original.st_uid != ::geteuid()) return false;
    if (original.st_gid == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<std::size_t>(i)] == original.st_gid) return true;
    return false;
}

bool GiveOwner(int fd, const struct stat& original) { return ::fchown(fd, original.st_uid, original.st_gid) == 0; }

bool GiveAttributesAndAccess(int fd, const std::string& path, const struct stat& original) {
    std::vector<char> names;
    // The attributes before the bits: a read-only mode would keep user.* attributes out.
    return AttributeNames(path, names) && CopyAttributes(fd, path, names, false) && GiveAccess(fd, path, original) &&
           CopyAttributes(fd, path, names, true);
}

}  // namespace tavrin
