#include "loads/core/SavedZoneFiles.h"

#include <QDir>
#include <QFileInfo>

namespace cvn {

QString SavedZoneFiles::key(const QString& file) {
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

void SavedZoneFiles::setSaved(const QString& file, const QStringList& lines, const QString& onDisk) {
    if (file.isEmpty()) {
        m_none.setSaved(lines);
        return;
    }
    Held held;
    held.content.setSaved(lines);
    held.onDisk = onDisk.isEmpty() ? file : onDisk;
    const QFileInfo f(held.onDisk);
    if (f.isFile()) {
        held.size = f.size();
        held.modified = f.lastModified();
    }
    m_files[key(file)] = held;
}

bool SavedZoneFiles::differs(const QString& file, const QStringList& lines) const {
    if (file.isEmpty()) return m_none.differs(lines);
    const auto it = m_files.find(key(file));
    if (it == m_files.end()) return true;
    const Held& held = it->second;
    const QFileInfo f(held.onDisk);
    if (!f.isFile() || f.size() != held.size || f.lastModified() != held.modified) return true;
    return held.content.differs(lines);
}

} // namespace cvn
