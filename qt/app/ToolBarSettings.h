#pragma once
// Where the Qt shell keeps the toolbar's place between runs: in its settings, group
// ToolBar, keys Side (0 top, 1 bottom, 2 left, 3 right, as on Windows), Floating and
// FloatGeometry (the floating window's, on the screen).
#include <optional>

#include "qt/app/ToolBarDocking.h"

class QSettings;

namespace tavrin {

// What was stored; nothing when no place was, or not a whole one.
std::optional<ToolBarPlace> LoadToolBarPlace(QSettings& settings);
void SaveToolBarPlace(QSettings& settings, const ToolBarPlace& place);

}  // namespace tavrin
