#include "common/core/KnownFiles.h"

#include "common/core/Sha256.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cvn {

QByteArray fileDigest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    Sha256 sha;
    char block[1 << 16];
    for (qint64 n = f.read(block, sizeof block); n > 0; n = f.read(block, sizeof block))
        sha.add(block, static_cast<size_t>(n));
    if (f.error() != QFileDevice::NoError) return {};
    return sha.result();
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
