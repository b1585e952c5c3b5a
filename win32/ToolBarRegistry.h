#pragma once
// Where the Windows editor keeps the toolbar's place between runs: in the registry, in
// the key ToolBar beside the recent-file list (RecentFileRegistry.h), values Side (0 top,
// 1 bottom, 2 left, 3 right), Floating (0 or 1) and FloatRect (four 32-bit numbers:
// left, top, right, bottom in screen pixels).
#include <optional>
#include <string>

#include "win32/ToolBar.h"

namespace tavrin {

std::wstring ToolBarKey();

// What was stored; nothing when no place was, or not a whole one.
std::optional<ToolBarPlace> LoadToolBarPlace();
// False when the registry refused.
bool SaveToolBarPlace(const ToolBarPlace& place);

}  // namespace tavrin
