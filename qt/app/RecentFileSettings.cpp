#include "qt/app/RecentFileSettings.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

#include "editor/SettingsText.h"
#include "qt/app/NativeNames.h"

namespace tavrin {

namespace {

// Absolute, as the flow adds them, so that one file never stands twice.
std::string Absolute(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

}  // namespace

SettingsFile UserSettingsFile() {
    return SettingsFile(NameBytes(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
                        NameBytes(QCoreApplication::organizationName()),
                        NameBytes(QCoreApplication::applicationName() + QStringLiteral(".conf")));
}

void LoadRecentFiles(std::string_view settingsText, RecentFiles& list) {
    std::vector<std::string> stored = RecentFileValues(settingsText);
    for (std::string& path : stored) path = Absolute(path);
    list.Load(stored);
}

SettingsCheck SaveRecentFiles(const SettingsFile& settings, const RecentFiles& list) {
    return settings.Write([&list](std::string_view text) { return WithRecentFiles(text, list.Entries()); });
}

QStringList RecentFilePaths(const RecentFiles& list) {
    QStringList paths;
    for (const std::string& path : list.Entries()) paths.append(ShownName(path));
    return paths;
}

}  // namespace tavrin
