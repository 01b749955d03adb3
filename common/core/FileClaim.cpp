#include "common/core/FileClaim.h"

#include "common/core/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSysInfo>
#include <map>

namespace cvn {

namespace {

// The path a claim is known by: the file's canonical path when it exists,
// else its folder's canonical path and its name.
QString claimKey(const QString& path) {
    const QFileInfo fi(path);
    const QString canonical = fi.canonicalFilePath();
    if (!canonical.isEmpty()) return canonical;
    const QString folder = fi.absoluteDir().canonicalPath();
    return QDir::cleanPath((folder.isEmpty() ? fi.absolutePath() : folder) + QLatin1Char('/') + fi.fileName());
}

QString holderText(int id, const char* fallback, const QString& path, const FileClaimHolder& h) {
    const QString text = ProgramText(id, QString::fromUtf8(fallback));
    return text.arg(QDir::toNativeSeparators(path), h.host.isEmpty() ? QStringLiteral("?") : h.host)
        .arg(h.pid);
}

} // namespace

class FileClaim::Shared {
public:
    Shared(QString key) : key(std::move(key)), lock(claimFileOf(this->key)) { lock.setStaleLockTime(0); }
    ~Shared();
    const QString key;
    QLockFile lock;
};

namespace {

// The claims this process holds, by file.
struct Claims {
    QMutex mutex;
    std::map<QString, std::weak_ptr<FileClaim::Shared>> byKey;
};
Claims& claims() {
    static Claims c;
    return c;
}

std::optional<FileClaimHolder> holderOf(QLockFile& lock) {
    FileClaimHolder h;
    if (!lock.getLockInfo(&h.pid, &h.host, &h.program)) return FileClaimHolder{};
    return h;
}

// Takes the claim file: free, stale, or naming this very process while no
// claim of this process holds it (a copy of it put back, say) - no one
// else's claim.
bool take(QLockFile& lock) {
    if (lock.tryLock(0)) return true;
    if (lock.error() != QLockFile::LockFailedError) return false;
    const std::optional<FileClaimHolder> h = holderOf(lock);
    if (!h || h->pid != QCoreApplication::applicationPid() || h->host != QSysInfo::machineHostName())
        return false;
    return lock.removeStaleLockFile() && lock.tryLock(0);
}

} // namespace

FileClaim::Shared::~Shared() {
    QMutexLocker hold(&claims().mutex);
    auto it = claims().byKey.find(key);
    if (it != claims().byKey.end() && it->second.expired()) claims().byKey.erase(it);
}

QString claimFileOf(const QString& path) {
    const QFileInfo fi(path);
    return fi.absoluteDir().filePath(QLatin1Char('.') + fi.fileName() + QStringLiteral(".claim"));
}

std::optional<FileClaimHolder> fileClaimedElsewhere(const QString& path) {
    const QString key = claimKey(path);
    {
        QMutexLocker hold(&claims().mutex);
        auto it = claims().byKey.find(key);
        if (it != claims().byKey.end() && !it->second.expired()) return std::nullopt;
    }
    QLockFile probe(claimFileOf(key));
    probe.setStaleLockTime(0);
    if (take(probe)) return std::nullopt; // free or stale (the probe ends its claim at once)
    if (probe.error() != QLockFile::LockFailedError) return std::nullopt;
    return holderOf(probe);
}

QString claimedAtOpenText(const QString& path, const FileClaimHolder& holder) {
    return holderText(19880,
                      "The file \"%1\" is open in Corvane on %2 (process %3). A file is written by one program "
                      "at a time: close it there, then open it here.",
                      path, holder);
}

QString claimedAtSaveText(const QString& path, const FileClaimHolder& holder) {
    return holderText(19881,
                      "The file \"%1\" is open in Corvane on %2 (process %3), so it was not saved: close it "
                      "there, or save under another name.",
                      path, holder);
}

std::optional<FileClaimHolder> FileClaim::claim(const QString& path) {
    const QString key = claimKey(path);
    if (m_shared && m_shared->key == key) return std::nullopt;
    std::shared_ptr<Shared> taken;
    {
        QMutexLocker hold(&claims().mutex);
        auto it = claims().byKey.find(key);
        if (it != claims().byKey.end()) taken = it->second.lock();
    }
    if (!taken) {
        auto fresh = std::make_shared<Shared>(key);
        if (!take(fresh->lock)) {
            if (fresh->lock.error() == QLockFile::LockFailedError) return holderOf(fresh->lock);
            // No claim can be made here; the file is taken without one.
            release();
            return std::nullopt;
        }
        QMutexLocker hold(&claims().mutex);
        claims().byKey[key] = fresh;
        taken = std::move(fresh);
    }
    m_shared = std::move(taken);
    return std::nullopt;
}

void FileClaim::release() {
    m_shared.reset();
}

QString FileClaim::path() const {
    return m_shared ? m_shared->key : QString();
}

} // namespace cvn
