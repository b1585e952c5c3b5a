#pragma once
// Where the Qt shell keeps the recent-file list: in its settings, group
// RecentFiles::kSection, keys File1, File2 and so on.
#include <QStringList>

#include "editor/RecentFiles.h"

class QSettings;

namespace tavrin {

// The entries stored in settings (the list's rules pass over gaps and repeats).
void LoadRecentFiles(QSettings& settings, RecentFiles& list);
// Replaces the stored entries with the list.
void SaveRecentFiles(QSettings& settings, const RecentFiles& list);
// The entries as the menu shows them.
QStringList RecentFilePaths(const RecentFiles& list);

}  // namespace tavrin
