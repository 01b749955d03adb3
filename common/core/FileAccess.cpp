#include "common/core/FileAccess.h"

#include "common/core/Resources.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace cvn {

namespace {
constexpr int TextFileNotOpened = 19430; // The file "%1" was not opened: %2
constexpr int TextNoSuchFile = 19730;    // it does not exist.
constexpr int TextIsFolder = 19731;      // it is a folder, not a file.
constexpr int TextNotRegular = 19732;    // it is a device or a named pipe, not a file.
constexpr int TextNotRead = 19733;       // it could not be read: %1
constexpr int TextTooLarge = 19734;      // it is %1, larger than a file of this kind can be (%2).
constexpr int TextBrokenLink = 19736;    // it is a link to "%1", which does not exist.
constexpr int TextBytes = 19944;         // %1 bytes

QString notOpened(const QString& path, const QString& why) {
    return ProgramText(TextFileNotOpened, QStringLiteral("The file \"%1\" was not opened: %2"))
        .arg(QDir::toNativeSeparators(path), why);
}

QString sizeText(qint64 bytes) {
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// A size and the bound it passes, each in words; in bytes when the two read
// the same rounded (one byte over "64.0 MB" is "64.0 MB" too).
std::pair<QString, QString> sizeAndBoundText(qint64 bytes, qint64 bound) {
    const QString size = sizeText(bytes);
    const QString most = sizeText(bound);
    if (size != most) return {size, most};
    const QString inBytes = ProgramText(TextBytes, QStringLiteral("%1 bytes"));
    return {inBytes.arg(bytes), inBytes.arg(bound)};
}

[[noreturn]] void refuse(int number, const QString& path, const QString& why) {
    throw FileFailure(number, path, why);
}

[[noreturn]] void refuseMissing(const QString& path) {
    const QByteArray local = QFile::encodeName(path);
    struct stat link {};
    if (!path.isEmpty() && ::lstat(local.constData(), &link) == 0 && S_ISLNK(link.st_mode))
        refuse(ErrFileNotFound, path,
               ProgramText(TextBrokenLink, QStringLiteral("it is a link to \"%1\", which does not exist."))
                   .arg(QDir::toNativeSeparators(QFile::symLinkTarget(path))));
    refuse(ErrFileNotFound, path, ProgramText(TextNoSuchFile, QStringLiteral("it does not exist.")));
}

// Refuses what is no regular file, or one larger than maxBytes.
void checkStat(const QString& path, const struct stat& st, qint64 maxBytes) {
    if (S_ISDIR(st.st_mode))
        refuse(ErrFileNotFound, path,
               ProgramText(TextIsFolder, QStringLiteral("it is a folder, not a file.")));
    if (!S_ISREG(st.st_mode))
        refuse(ErrPathFileAccess, path,
               ProgramText(TextNotRegular, QStringLiteral("it is a device or a named pipe, not a file.")));
    if (st.st_size > maxBytes) {
        const auto [size, bound] = sizeAndBoundText(st.st_size, maxBytes);
        refuse(ErrPathFileAccess, path,
               ProgramText(TextTooLarge,
                           QStringLiteral("it is %1, larger than a file of this kind can be (%2)."))
                   .arg(size, bound));
    }
}

[[noreturn]] void refuseUnreadable(const QString& path, int error) {
    refuse(ErrPathFileAccess, path,
           ProgramText(TextNotRead, QStringLiteral("it could not be read: %1")).arg(qt_error_string(error)));
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

FileFailure::FileFailure(int number, const QString& path, const QString& why)
    : VbError(number, notOpened(path, why), Named{}), m_path(path) {}

FileFailure::FileFailure(Worded, int number, const QString& path, const QString& message)
    : VbError(number, message, Named{}), m_path(path) {}

qint64 checkReadableFile(const QString& path, qint64 maxBytes) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (path.isEmpty() || errno == ENOENT || errno == ENOTDIR) refuseMissing(path);
        refuseUnreadable(path, errno);
    }
    checkStat(path, st, maxBytes);
    return st.st_size;
}

QByteArray readFileBytes(const QString& path, qint64 maxBytes) {
    (void)checkReadableFile(path, maxBytes);
    // Opened without waiting (a pipe put in the file's place since the check
    // is refused below, not waited on), then checked again as opened.
    Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) refuseMissing(path);
        refuseUnreadable(path, errno);
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) refuseUnreadable(path, errno);
    checkStat(path, st, maxBytes);
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(st.st_size));
    qsizetype done = 0;
    while (true) {
        // A file that grows while it is read is read up to its bound and one byte past it.
        if (done == bytes.size()) {
            if (done > maxBytes) break;
            // Whether there is more is asked into a small block of its own:
            // growing the file's block to ask would move (copy) it, twice
            // the file held for a moment.
            char more[64 * 1024];
            const qint64 asked = std::min<qint64>(maxBytes - done, qint64(sizeof more) - 1) + 1;
            const ssize_t n = ::read(file.fd, more, static_cast<size_t>(asked));
            if (n < 0) {
                if (errno == EINTR) continue;
                refuseUnreadable(path, errno);
            }
            if (n == 0) break;
            bytes.append(more, n);
            done += n;
            continue;
        }
        const ssize_t n = ::read(file.fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            refuseUnreadable(path, errno);
        }
        if (n == 0) break;
        done += n;
    }
    bytes.truncate(done);
    if (done > maxBytes) {
        st.st_size = done;
        checkStat(path, st, maxBytes);
    }
    return bytes;
}

QString fileNotOpenedText(const QString& path, const QString& why) {
    return notOpened(path, why);
}

QString fileFailureText(const QString& path, const VbError& e) {
    // Lines given without their file's name: the words alone.
    if (e.namesItsFile() || path.isEmpty()) return e.description();
    return notOpened(path, e.description());
}

} // namespace cvn
