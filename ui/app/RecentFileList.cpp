#include "ui/app/RecentFileList.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <climits>

namespace tavrin {

namespace {

const QString kGroup = QStringLiteral("Recent File List");

QString KeyFor(int index) { return QStringLiteral("File%1").arg(index + 1); }

// Whether an entry read from the settings can be a file's path at all: one longer than
// the system takes, or holding a NUL or another control character, is someone's mistake
// or an attack, and would cost time and memory in every menu that shows it.
bool CanBeAPath(const QString& path) {
    if (path.isEmpty() || path.size() > PATH_MAX || QFile::encodeName(path).size() > PATH_MAX) return false;
    return std::none_of(path.begin(), path.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

void RecentFileList::Load(QSettings& settings) {
    m_entries.clear();
    settings.beginGroup(kGroup);
    for (int i = 0; i < kMaxEntries; ++i) {
        QString path = settings.value(KeyFor(i)).toString();
        if (!CanBeAPath(path)) continue;
        // As Add keeps them, so that one file never stands twice.
        path = QFileInfo(path).absoluteFilePath();
        if (!m_entries.contains(path)) m_entries.append(path);
    }
    settings.endGroup();
}

void RecentFileList::Save(QSettings& settings) const {
    settings.remove(kGroup);
    settings.beginGroup(kGroup);
    for (int i = 0; i < m_entries.size(); ++i) settings.setValue(KeyFor(i), m_entries[i]);
    settings.endGroup();
}

void RecentFileList::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_entries.removeAll(absolute);
    m_entries.prepend(absolute);
    while (m_entries.size() > kMaxEntries) m_entries.removeLast();
}

void RecentFileList::Remove(const QString& path) { m_entries.removeAll(path); }

}  // namespace tavrin
