#pragma once
// The most recently used game files, kept in the user's settings, newest first.

#include <QStringList>

namespace envoy::qt {

class RecentFileList {
public:
    explicit RecentFileList(int capacity) : m_capacity(capacity) {}

    void Load();
    void Save() const;
    void Add(const QString& path);
    void Remove(int index);
    const QStringList& Files() const { return m_files; }

private:
    int m_capacity;
    QStringList m_files;
};

}  // namespace envoy::qt
