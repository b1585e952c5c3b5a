#pragma once
// The editor's messages when a file could not be opened or saved: which file, what
// failed, why, and what was kept. The words are the string table's.
#include <string>
#include <string_view>

#include "editor/StringTable.h"
#include "document/FileError.h"

namespace tavrin {

// What failed, on which file and why, then what was kept (a sentence of the caller's).
std::string FileErrorMessage(const FileError& error, std::string_view whatWasKept, const StringTable& strings);

// Saving failed: the edited lines stay on screen, and the file is as it was unless
// error.fileChanged says otherwise; where there was no file before (fileExisted
// false), nothing was written.
std::string SaveFailedMessage(const FileError& error, const StringTable& strings, bool fileExisted = true);

// Why, as a phrase without a full stop, e.g. "ファイルまたはフォルダが見つかりません".
std::string FileErrorReasonText(const FileError& error, const StringTable& strings);

}  // namespace tavrin
