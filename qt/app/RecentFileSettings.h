#pragma once
// Where the Qt shell keeps the recent-file list: in the user's settings file
// (SettingsFile.h), group RecentFiles::kSection, keys File1, File2 and so on, each path
// by its bytes.
#include <QStringList>

#include <string_view>

#include "editor/RecentFiles.h"
#include "qt/app/SettingsFile.h"

namespace tavrin {

// The settings file of the application's organisation and name, in the user's
// configuration folder.
SettingsFile UserSettingsFile();

// The entries stored in the settings' text, as SettingsFile::Read gives it (the list's
// rules pass over gaps and repeats).
void LoadRecentFiles(std::string_view settingsText, RecentFiles& list);
// Replaces the stored entries with the list.
SettingsCheck SaveRecentFiles(const SettingsFile& settings, const RecentFiles& list);
// The entries as the menu shows them.
QStringList RecentFilePaths(const RecentFiles& list);

}  // namespace tavrin
