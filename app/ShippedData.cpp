#include "app/ShippedData.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace cvn::app {

QString shippedDataFolder() {
    QStringList candidates;
    const QByteArray env = qgetenv("CORVANE_DATA_DIR");
    if (!env.isEmpty()) candidates << QString::fromLocal8Bit(env);
    if (QCoreApplication::instance()) {
        const QString exe = QCoreApplication::applicationDirPath();
        candidates << exe + QStringLiteral("/../data") << exe + QStringLiteral("/../share/corvane/data");
    }
#ifdef CORVANE_SHIPPED_DATA_DIR
    candidates << QStringLiteral(CORVANE_SHIPPED_DATA_DIR);
#endif
    for (const QString& c : candidates)
        if (QFileInfo(c).isDir()) return QDir::cleanPath(QFileInfo(c).absoluteFilePath());
    return {};
}

int seedApplicationData(const QString& shippedFolder, const QString& appDataFolder) {
    if (shippedFolder.isEmpty() || appDataFolder.isEmpty()) return 0;
    const QDir source(shippedFolder);
    if (!source.exists()) return 0;
    int copied = 0;
    QDirIterator it(shippedFolder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = source.relativeFilePath(from);
        const QString to = QDir(appDataFolder).filePath(relative);
        if (QFileInfo::exists(to)) continue;
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (QFile::copy(from, to)) {
            // Shipped files may be read-only in the installation; the copy is the user's.
            QFile(to).setPermissions(QFile(to).permissions() | QFileDevice::WriteOwner);
            ++copied;
        }
    }
    return copied;
}

} // namespace cvn::app
