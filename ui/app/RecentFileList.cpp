#include "ui/app/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace tavrin {

namespace {

const QString kGroup = QStringLiteral("Recent File List");

QString KeyFor(int index) { return QStringLiteral("File%1").arg(index + 1); }

}  // namespace

void RecentFileList::Load(QSettings& settings) {
    m_entries.clear();
    settings.beginGroup(kGroup);
    for (int i = 0; i < kMaxEntries; ++i) {
        QString path = settings.value(KeyFor(i)).toString();
        if (path.isEmpty()) continue;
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
