#pragma once
// The recent-file list: at most kMaxEntries paths, most recent first, kept in the
// settings group "Recent File List" as File1, File2 and so on.
#include <QString>
#include <QStringList>

class QSettings;

namespace tavrin {

class RecentFileList {
public:
    static constexpr int kMaxEntries = 9;

    // The entries stored in settings; empty and repeated ones are passed over, and so
    // are those longer than PATH_MAX or holding control characters.
    void Load(QSettings& settings);
    // Replaces the stored entries with this list.
    void Save(QSettings& settings) const;

    // Puts path first (as an absolute path), dropping an equal entry further down
    // and the oldest when the list would grow past kMaxEntries.
    void Add(const QString& path);
    void Remove(const QString& path);

    const QStringList& Entries() const { return m_entries; }

private:
    QStringList m_entries;
};

}  // namespace tavrin
