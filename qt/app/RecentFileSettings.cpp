#include "qt/app/RecentFileSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace tavrin {

namespace {

QString Group() { return QString::fromUtf8(RecentFiles::kSection.data(), RecentFiles::kSection.size()); }
QString KeyFor(int index) { return QString::fromStdString(RecentFiles::KeyName(index)); }

}  // namespace

void LoadRecentFiles(QSettings& settings, RecentFiles& list) {
    std::vector<std::string> stored;
    settings.beginGroup(Group());
    for (int i = 0; i < RecentFiles::kMaxEntries; ++i) {
        const QString path = settings.value(KeyFor(i)).toString();
        // Absolute, as the flow adds them, so that one file never stands twice.
        stored.push_back(path.isEmpty() ? std::string() : QFileInfo(path).absoluteFilePath().toStdString());
    }
    settings.endGroup();
    list.Load(stored);
}

void SaveRecentFiles(QSettings& settings, const RecentFiles& list) {
    settings.remove(Group());
    settings.beginGroup(Group());
    for (std::size_t i = 0; i < list.Entries().size(); ++i)
        settings.setValue(KeyFor(static_cast<int>(i)), QString::fromStdString(list.Entries()[i]));
    settings.endGroup();
}

QStringList RecentFilePaths(const RecentFiles& list) {
    QStringList paths;
    for (const std::string& path : list.Entries()) paths.append(QString::fromStdString(path));
    return paths;
}

}  // namespace tavrin
