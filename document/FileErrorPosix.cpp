#include <cerrno>
#include <cstring>

#include "document/FileError.h"

namespace tavrin {

SystemFault ClassifySystemError(int error) {
    switch (error) {
    case ENOENT: return SystemFault::NotFound;
    case EACCES:
    case EPERM: return SystemFault::AccessDenied;
    case EISDIR: return SystemFault::IsFolder;
    case ENOTDIR: return SystemFault::NotFolder;
    case ENOSPC: return SystemFault::DiskFull;
    case EDQUOT: return SystemFault::QuotaFull;
    case EROFS: return SystemFault::ReadOnlyFileSystem;
    case EFBIG: return SystemFault::FileTooBig;
    case ENAMETOOLONG: return SystemFault::NameTooLong;
    case ELOOP: return SystemFault::LinkLoop;
    case EMFILE:
    case ENFILE: return SystemFault::TooManyOpen;
    case EIO: return SystemFault::InputOutput;
    case EBUSY:
    case ETXTBSY: return SystemFault::Busy;
    case ENOMEM: return SystemFault::OutOfMemory;
    default: return SystemFault::Other;
    }
}

std::string SystemErrorText(int error) { return std::strerror(error); }

}  // namespace tavrin
