/*
 * Keeps a capped, newest-first list of absolute file paths, mirrored to the keys File1 to FileN of
 * one settings group. Add and Remove write the list back at once.
 */
#include "app/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace envoy::qt {
namespace {

const QString kSection = QStringLiteral("Recent File List");

QString Key(int index) {
    // Keys are counted from one: index 0 is File1.
    return QStringLiteral("File%1").arg(index + 1);
}

}  // namespace

void RecentFileList::Load() {
    QSettings settings;
    settings.beginGroup(kSection);
    m_files.clear();
    for (int i = 0; i < m_capacity; ++i) {
        const QString path = settings.value(Key(i)).toString();
        // Empty or missing keys are skipped, so gaps close up on load.
        if (!path.isEmpty()) {
            m_files.append(path);
        }
    }
}

void RecentFileList::Save() const {
    QSettings settings;
    settings.beginGroup(kSection);
    for (int i = 0; i < m_capacity; ++i) {
        if (i < m_files.size()) {
            settings.setValue(Key(i), m_files[i]);
        } else {
            // Keys beyond the list are deleted, so a shortened list does not bring old entries
            // back on the next Load.
            settings.remove(Key(i));
        }
    }
}

void RecentFileList::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Adding a path already in the list moves it to the front instead of duplicating it.
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_capacity) {
        m_files.removeLast();
    }
    Save();
}

void RecentFileList::Remove(int index) {
    // An index outside the list is ignored, and nothing is written.
    if (index >= 0 && index < m_files.size()) {
        m_files.removeAt(index);
        Save();
    }
}

}  // namespace envoy::qt
