#pragma once
// The editor's messages when a file could not be opened or saved: which file, what
// failed, why, and what was kept.
#include <QString>

#include "doc/FileError.h"

namespace tavrin {

// What failed, on which file and why, then what was kept (a sentence of the caller's).
QString FileErrorMessage(const FileError& error, const QString& whatWasKept);

// Saving failed: the edited lines stay on screen, and the file is as it was unless
// error.fileChanged says otherwise; where there was no file before (fileExisted
// false), nothing was written.
QString SaveFailedMessage(const FileError& error, bool fileExisted = true);

// Why, as a phrase without a full stop, e.g. "ファイルまたはフォルダが見つかりません".
QString FileErrorReasonText(const FileError& error);

}  // namespace tavrin
