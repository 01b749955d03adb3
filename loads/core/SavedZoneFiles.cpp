#include "loads/core/SavedZoneFiles.h"

#include <QDir>
#include <QFileInfo>

namespace cvn {

QString SavedZoneFiles::key(const QString& file) {
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

void SavedZoneFiles::setSaved(const QString& file, const QStringList& lines, const QString& onDisk) {
    setSavedDigest(file, SavedContent::digestOf(lines), onDisk);
}

void SavedZoneFiles::setSavedDigest(const QString& file, const QByteArray& digest, const QString& onDisk) {
    if (file.isEmpty()) {
        m_none = digest;
        return;
    }
    Held held;
    held.digest = digest;
    held.onDisk.take(onDisk.isEmpty() ? file : onDisk);
    m_files[key(file)] = held;
}

bool SavedZoneFiles::differs(const QString& file, const QStringList& lines) const {
    return differsFromDigest(file, SavedContent::digestOf(lines));
}

bool SavedZoneFiles::differsFromDigest(const QString& file, const QByteArray& digest) const {
    if (file.isEmpty()) return m_none.isEmpty() || m_none != digest;
    const auto it = m_files.find(key(file));
    if (it == m_files.end()) return true;
    const Held& held = it->second;
    return held.digest != digest || held.onDisk.changed();
}

} // namespace cvn
