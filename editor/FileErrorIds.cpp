#include "editor/FileErrorIds.h"

#include "res/resource.h"

namespace tavrin {

int WhatFailedStringId(FileOperation operation) {
    switch (operation) {
    case FileOperation::Open: return IDS_OPEN_FAILED;
    case FileOperation::Read: return IDS_READ_FAILED;
    case FileOperation::Write: return IDS_WRITE_FAILED;
    case FileOperation::Replace: return IDS_REPLACE_FAILED;
    case FileOperation::CreateTemporary: return IDS_TEMPORARY_NOT_MADE;
    case FileOperation::Backup: return IDS_OLD_COPY_NOT_MADE;
    }
    return IDS_OPEN_FAILED;
}

bool WhatFailedNamesFolder(FileOperation operation) {
    return operation == FileOperation::CreateTemporary || operation == FileOperation::Backup;
}

namespace {

int SystemReasonStringId(int error) {
    switch (ClassifySystemError(error)) {
    case SystemFault::NotFound: return IDS_REASON_NOT_FOUND;
    case SystemFault::AccessDenied: return IDS_REASON_ACCESS;
    case SystemFault::ReadOnlyFile: return IDS_REASON_READ_ONLY;
    case SystemFault::SharingViolation: return IDS_REASON_SHARING;
    case SystemFault::IsFolder: return IDS_REASON_IS_FOLDER;
    case SystemFault::NotFolder: return IDS_REASON_NOT_FOLDER;
    case SystemFault::DiskFull: return IDS_REASON_DISK_FULL;
    case SystemFault::QuotaFull: return IDS_REASON_QUOTA;
    case SystemFault::ReadOnlyFileSystem: return IDS_REASON_READ_ONLY_FS;
    case SystemFault::FileTooBig: return IDS_REASON_FILE_TOO_BIG;
    case SystemFault::NameTooLong: return IDS_REASON_NAME_TOO_LONG;
    case SystemFault::LinkLoop: return IDS_REASON_LINK_LOOP;
    case SystemFault::TooManyOpen: return IDS_REASON_TOO_MANY_OPEN;
    case SystemFault::InputOutput: return IDS_REASON_IO;
    case SystemFault::Busy: return IDS_REASON_BUSY;
    case SystemFault::OutOfMemory: return IDS_REASON_NO_MEMORY;
    case SystemFault::Other: break;
    }
    return IDS_REASON_SYSTEM;
}

}  // namespace

int ReasonStringId(const FileError& error) {
    switch (error.reason) {
    case FileErrorReason::NotRegularFile: return IDS_REASON_NOT_REGULAR;
    case FileErrorReason::TooLarge: return IDS_REASON_TOO_LARGE;
    case FileErrorReason::NotKept: return IDS_NOT_KEPT;
    case FileErrorReason::Cancelled: return IDS_CANCELLED;
    case FileErrorReason::System: break;
    }
    return SystemReasonStringId(error.error);
}

int KeptAfterSaveStringId(const FileError& error, bool fileExisted) {
    if (error.fileChanged) return error.keptCopy.empty() ? IDS_KEPT_FILE_CHANGED : IDS_OLD_CONTENT_KEPT;
    return fileExisted ? IDS_KEPT_FILE : IDS_SAVE_NOTHING_WRITTEN;
}

}  // namespace tavrin
