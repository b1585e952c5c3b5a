#pragma once
// Inside the safe save: what each system does (SafeSave.cpp on POSIX, SafeSaveWin32.cpp
// on Windows), below the calls of SafeSave.h that SaveFileSafely.cpp gives.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "document/SafeSave.h"

namespace tavrin {

// size is nothing where it is not known: then the file is only replaced, never written
// in place or straight into. Throws FileException.
void SaveOnThisSystem(const std::string& path, std::optional<std::uint64_t> size,
                      const std::function<void(ByteStream&)>& write, NonRegularTarget nonRegular);

// Calls the test's hook, if any, with the temporary file about to take the target's place.
void BeforeReplace(const std::string& tempPath);

}  // namespace tavrin
