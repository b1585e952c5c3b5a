#pragma once
// Which strings of the resource script word a FileError, for every shell alike: what
// failed (%1: the path), why, and what a failed save kept. The shells load them by id
// and assemble: what failed, a new line, IDS_REASON with the reason, a new line, what
// was kept.
#include "document/FileError.h"

namespace tavrin {

// %1: the path; %2, for CreateTemporary and Backup: error.folder.
int WhatFailedStringId(FileOperation operation);
bool WhatFailedNamesFolder(FileOperation operation);

// IDS_REASON_SYSTEM, where the system's code has no words of ours, takes the code as %1
// and the system's own text as %2.
int ReasonStringId(const FileError& error);

// After a failed save: the file as it was, or possibly changed (error.fileChanged; %1:
// error.keptCopy, where the old content is kept), or, where there was no file before,
// none made.
int KeptAfterSaveStringId(const FileError& error, bool fileExisted = true);

}  // namespace tavrin
