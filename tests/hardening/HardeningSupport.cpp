#include "tests/hardening/HardeningSupport.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace tavrin::hardening {

OpenTempFolder::OpenTempFolder() { std::filesystem::permissions(Path(), std::filesystem::perms(0755)); }

bool DropRootPrivileges() {
    if (geteuid() != 0) return true;
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) return false;
    return setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0 &&
           geteuid() != 0;
}

bool CanTestPermissions() {
    return RunInChild([] { return DropRootPrivileges() ? 0 : 1; }) == 0;
}

}  // namespace tavrin::hardening
