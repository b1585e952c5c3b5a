#include "document/SafeSave.h"
#include "document/SafeSaveSystem.h"

namespace tavrin {

namespace {

BeforeReplaceHook beforeReplace = nullptr;

}  // namespace

std::optional<FileError> SaveFileSafely(const std::string& path, std::uint64_t size,
                                        const std::function<void(ByteStream&)>& write,
                                        NonRegularTarget nonRegular) {
    return FileErrorOf(FileOperation::Write, path, [&] { SaveOnThisSystem(path, size, write, nonRegular); });
}

std::optional<FileError> SaveFileSafelyByReplacing(const std::string& path,
                                                   const std::function<void(ByteStream&)>& write) {
    return FileErrorOf(FileOperation::Write, path,
                       [&] { SaveOnThisSystem(path, std::nullopt, write, NonRegularTarget::Refuse); });
}

void SetBeforeReplaceHookForTesting(BeforeReplaceHook hook) { beforeReplace = hook; }

void BeforeReplace(const std::string& tempPath) {
    if (beforeReplace != nullptr) beforeReplace(tempPath);
}

}  // namespace tavrin
