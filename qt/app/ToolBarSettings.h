#pragma once
// Where the Qt shell keeps the toolbar's place between runs: in its settings file, group
// ToolBar, keys Side (0 top, 1 bottom, 2 left, 3 right, as on Windows), Floating ("true"
// or "false") and FloatGeometry (the floating window's, on the screen: "x y width height").
#include <optional>
#include <string_view>

#include "qt/app/SettingsFile.h"
#include "qt/app/ToolBarDocking.h"

namespace tavrin {

// What the settings' text (as SettingsFile::Read gives it) holds; nothing when no place
// was stored, or not a whole one.
std::optional<ToolBarPlace> LoadToolBarPlace(std::string_view settingsText);
SettingsCheck SaveToolBarPlace(const SettingsFile& settings, const ToolBarPlace& place);

}  // namespace tavrin
