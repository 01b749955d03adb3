#include "common/core/KnownFiles.h"

#include "common/core/FileAccess.h"
#include "common/core/Sha256.h"
#include "common/core/VbError.h"

#include <QDir>
#include <QFileInfo>

namespace cvn {

QByteArray fileDigest(const QString& path) {
    try {
        // Whatever a window reads is read whole, within the largest bound.
        Sha256 sha;
        sha.add(readFileBytes(path, fileBound::Series));
        return sha.result();
    } catch (const VbError&) {
        return {};
    }
}

QString KnownFiles::key(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void KnownFiles::note(const QString& path) {
    if (path.isEmpty()) return;
    const QFileInfo f(path);
    State s;
    if (f.isFile()) s.digest = fileDigest(path);
    if (s.digest.isEmpty()) {
        m_files.erase(key(path));
        return;
    }
    s.size = f.size();
    s.modified = f.lastModified();
    m_files[key(path)] = s;
}

void KnownFiles::forget(const QString& path) {
    m_files.erase(key(path));
}

bool KnownFiles::knows(const QString& path) const {
    return !path.isEmpty() && m_files.count(key(path)) != 0;
}

FileChange KnownFiles::changeOf(const QString& path) {
    if (path.isEmpty()) return FileChange::None;
    const auto it = m_files.find(key(path));
    if (it == m_files.end()) return FileChange::None;
    State& s = it->second;
    const QFileInfo f(path);
    if (f.isDir()) return FileChange::Folder;
    if (!f.isFile()) return FileChange::Gone;
    if (f.size() == s.size && f.lastModified() == s.modified) return FileChange::None;
    const QByteArray now = fileDigest(path);
    if (now.isEmpty()) return FileChange::Gone; // there, but it cannot be read
    if (now != s.digest) return FileChange::Changed;
    // Touched: its bytes are as they were.
    s.size = f.size();
    s.modified = f.lastModified();
    return FileChange::None;
}

QStringList KnownFiles::files() const {
    QStringList out;
    for (const auto& [path, state] : m_files)
        out << path;
    return out;
}

} // namespace cvn
