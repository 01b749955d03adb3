#include "common/core/SavedFile.h"

#include "common/core/KnownFiles.h"
#include "common/core/Sha256.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace cvn {

namespace {

bool sameBytes(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    if (!fa.isFile() || !fb.isFile() || fa.size() != fb.size()) return false;
    QFile x(a), y(b);
    if (!x.open(QIODevice::ReadOnly) || !y.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 block = 1 << 16;
    while (!x.atEnd()) {
        const QByteArray p = x.read(block), q = y.read(block);
        if (p != q) return false;
    }
    return y.atEnd();
}

} // namespace

bool writesSameAsFile(const QString& path, const FileWrite& write) {
    const QFileInfo target(path);
    if (path.isEmpty() || !target.isFile() || !write) return false;
    QTemporaryDir dir;
    if (!dir.isValid()) return false;
    if (!write(dir.filePath(target.fileName()))) return false;
    const QDir beside = target.absoluteDir();
    const QFileInfoList written = QDir(dir.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    if (written.isEmpty()) return false;
    for (const QFileInfo& f : written)
        if (!sameBytes(f.filePath(), beside.filePath(f.fileName()))) return false;
    return true;
}

bool asksBeforeClosing(bool markedChanged, const QString& file, const FileWrite& write) {
    if (!markedChanged) return false;
    return file.isEmpty() || !writesSameAsFile(file, write);
}

void FileAsWritten::take(const QString& path) {
    m_path = path;
    m_digest = path.isEmpty() ? QByteArray() : fileDigest(path);
    const QFileInfo f(path);
    m_size = path.isEmpty() ? -1 : f.size();
    m_modified = path.isEmpty() ? QDateTime() : f.lastModified();
    m_settled = false;
}

bool FileAsWritten::changed() const {
    if (m_path.isEmpty()) return false;
    // Not there (or unreadable) when it was taken: no file holds the work.
    const QFileInfo f(m_path);
    if (m_digest.isEmpty() || !f.isFile()) return true;
    const bool asItWas = f.size() == m_size && f.lastModified() == m_modified;
    if (asItWas && m_settled) return false;
    if (fileDigest(m_path) != m_digest) return true;
    // Touched, or its time still within a step of the clock: its bytes are as they were.
    m_size = f.size();
    m_modified = f.lastModified();
    constexpr qint64 clockStepMs = 2000;
    m_settled = m_modified.msecsTo(QDateTime::currentDateTime()) > clockStepMs;
    return false;
}

QByteArray SavedContent::digestOf(const QStringList& lines) {
    Sha256 h;
    for (const QString& line : lines) {
        h.addUtf8(line);
        h.add("\r\n");
    }
    return h.result();
}

QByteArray SavedContent::digestOf(const QByteArray& bytes) {
    Sha256 h;
    h.add(QByteArrayView(bytes));
    return h.result();
}

} // namespace cvn
