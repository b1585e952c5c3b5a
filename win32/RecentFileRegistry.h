#pragma once
// Where the Windows editor keeps the recent-file list: in the registry, under
// HKEY_CURRENT_USER\Software\<string 1>\<string 57344>\Recent File List, values File1
// to File9, as the original framework kept it.
#include <string>

#include "editor/RecentFiles.h"

namespace tavrin {

// The program's key below HKEY_CURRENT_USER, Software\<string 1>\<string 57344>, and
// the recent files' key in it.
std::wstring ApplicationKey();
std::wstring RecentFileKey();

void LoadRecentFiles(RecentFiles& list);
// Replaces the stored values with the list; false when the registry refused.
bool SaveRecentFiles(const RecentFiles& list);

}  // namespace tavrin
