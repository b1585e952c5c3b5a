#include "editor/FileErrorText.h"

#include "editor/FillIn.h"
#include "editor/FileErrorIds.h"
#include "res/resource.h"

namespace tavrin {

std::string FileErrorReasonText(const FileError& error, const StringTable& strings) {
    const int id = ReasonStringId(error);
    if (id != IDS_REASON_SYSTEM) return strings.String(id);
    return FillIn(strings.String(id), {std::to_string(error.error), SystemErrorText(error.error)});
}

std::string FileErrorMessage(const FileError& error, std::string_view whatWasKept, const StringTable& strings) {
    std::string message = WhatFailedNamesFolder(error.operation)
                              ? FillIn(strings.String(WhatFailedStringId(error.operation)), {error.path, error.folder})
                              : FillIn(strings.String(WhatFailedStringId(error.operation)), {error.path});
    message += '\n';
    message += FillIn(strings.String(IDS_REASON), {FileErrorReasonText(error, strings)});
    message += '\n';
    message += whatWasKept;
    return message;
}

std::string SaveFailedMessage(const FileError& error, const StringTable& strings, bool fileExisted) {
    std::string kept = strings.String(KeptAfterSaveStringId(error, fileExisted));
    if (error.fileChanged && !error.keptCopy.empty()) kept = FillIn(kept, {error.keptCopy});
    return FileErrorMessage(error, kept, strings);
}

}  // namespace tavrin
