#pragma once
// Test helpers that make writes fail part-way, as on a full disk:
// - SmallFileSystem mounts a small tmpfs (needs the rights to mount, as root
//   in CI) and can fill it up to the last few free bytes or turn it
//   read-only, which holds for root too;
// - FileSizeLimit caps the size of any file this process writes
//   (RLIMIT_FSIZE), which works for every user: a write past the cap fails
//   with EFBIG after the bytes below it were written.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace cvn::test {

class SmallFileSystem {
public:
    // Mounted on a new temporary folder, or over the folder `at`.
    explicit SmallFileSystem(int kib = 64, const QString& at = {}) : m_at(at.isEmpty() ? m_dir.path() : at) {
        if (!m_dir.isValid() || ::geteuid() != 0) return;
        const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0777";
        m_mounted =
            ::mount("tmpfs", QFile::encodeName(m_at).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallFileSystem() {
        if (m_mounted) ::umount2(QFile::encodeName(m_at).constData(), MNT_DETACH);
    }
    // No more writes, whoever the user.
    bool makeReadOnly() {
        return m_mounted && ::mount("tmpfs", QFile::encodeName(m_at).constData(), "tmpfs",
                                    MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    QString filePath(const QString& name) const { return QDir(m_at).filePath(name); }

    // Fill the file system with a filler file until a write fails, then give
    // back `leave` bytes (0: completely full).
    void fill(qint64 leave = 0) {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.resize(std::max<qint64>(0, filler.size() - leave));
    }

private:
    QTemporaryDir m_dir;
    QString m_at;
    bool m_mounted = false;
};

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_active = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (!m_active) return;
        rlimit lim = m_old;
        lim.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
    }
    ~FileSizeLimit() {
        if (m_active) ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    bool m_active = false;
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace cvn::test
