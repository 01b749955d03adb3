/*
 * Finds the data and simulator programs that come with the installation and puts copies where the
 * user's program expects them. The two folder searches return an empty text when no candidate
 * exists, and the copying functions take that as nothing to copy. Data files and the model list
 * are written only where none exists, while simulators are replaced when they differ. The copying
 * functions return how many files they wrote.
 */
#include "app/core/ShippedData.h"

#include "common/core/FileAccess.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace cvn::app {

QString shippedDataFolder() {
    // Candidates stand in order of preference: the environment variable, folders relative to the
    // executable, then the path built in. One that is not a folder is passed over, so a wrong
    // variable falls through to the next.
    QStringList candidates;
    const QByteArray env = qgetenv("CORVANE_DATA_DIR");
    if (!env.isEmpty()) candidates << QString::fromLocal8Bit(env);
    // applicationDirPath needs an application object, so without one these two places are left
    // out.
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

int seedApplicationData(const QString& shippedFolder, const QString& appDataFolder, SeedFailures* failed) {
    if (shippedFolder.isEmpty() || appDataFolder.isEmpty()) return 0;
    const QDir source(shippedFolder);
    if (!source.exists()) return 0;
    int copied = 0;
    QDirIterator it(shippedFolder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        // The path relative to the source is kept, so a file in a subfolder lands in the same
        // subfolder of the target.
        const QString relative = source.relativeFilePath(from);
        const QString to = QDir(appDataFolder).filePath(relative);
        // exists follows links and answers false for a link whose target is gone; the second test
        // keeps such a link from being replaced. Whatever the user already has stays as it is.
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) continue;
        QDir().mkpath(QFileInfo(to).absolutePath());
        QString error;
        bool written = false;
        // An error raised while reading one file is caught inside the loop, so the remaining files
        // are still copied.
        try {
            // Whole or not at all: a full disk leaves no part of a file.
            written = writeFileAtomically(to, readFileBytes(from, fileBound::Series), &error);
        } catch (const VbError& e) {
            error = e.messageText();
        }
        if (written) {
            // Shipped files may be read-only in the installation; the copy is the user's.
            QFile(to).setPermissions(QFile(to).permissions() | QFileDevice::WriteOwner);
            ++copied;
        } else if (failed) {
            // The count is compared before it is raised, so only the first failure's text is kept
            // while every failure is counted. The caller must pass a structure whose count is 0.
            if (failed->count++ == 0) failed->first = fileNotWritten(to, error);
        }
    }
    return copied;
}

QString seedFailureText(const QString& appDataFolder, const SeedFailures& failed) {
    // The number is filled in first; the folder and the reason then go in together in one call, so
    // a "%3" within a folder name is not taken for a place marker.
    return ProgramText(19942,
                       QStringLiteral("%1 of the files shipped with the program could not be put in the "
                                      "application-data folder \"%2\", and the windows that need them "
                                      "will say so: %3"))
        .arg(failed.count)
        .arg(QDir::toNativeSeparators(appDataFolder), failed.first);
}

int seedDocuments(const QString& documentsFolder) {
    if (documentsFolder.isEmpty()) return 0;
    int written = 0;
    const QString models =
        QDir(documentsFolder).filePath(QStringLiteral("Thermal Conductivity/ModelCoefficients.txt"));
    // An existing list is left alone, since the user may have added models; the result is
    // therefore 0 or 1.
    if (!QFileInfo::exists(models)) {
        QDir().mkpath(QFileInfo(models).absolutePath());
        // Two free lines, the unit word, the model count; then per model its
        // name and coefficients a, b, c (flow = a + b dp + c dp²).
        const QByteArray text = "Corvane test rig models\r\n"
                                "Name, then flow coefficients a, b, c (gpm against psi)\r\n"
                                "English\r\n"
                                "0\r\n";
        if (writeFileAtomically(models, text)) ++written;
    }
    return written;
}

QString builtSimulatorFolder() {
    QStringList candidates;
    const QByteArray env = qgetenv("CORVANE_QUENDRA_BIN");
    if (!env.isEmpty()) candidates << QString::fromLocal8Bit(env);
    if (QCoreApplication::instance()) {
        const QString exe = QCoreApplication::applicationDirPath();
        candidates << exe + QStringLiteral("/../quendra-bin")
                   << exe + QStringLiteral("/../lib/corvane/quendra-bin");
    }
#ifdef CORVANE_QUENDRA_BIN_DIR
    candidates << QStringLiteral(CORVANE_QUENDRA_BIN_DIR);
#endif
    for (const QString& c : candidates)
        if (QFileInfo(c).isDir()) return QDir::cleanPath(QFileInfo(c).absoluteFilePath());
    return {};
}

int installSimulators(const QString& builtFolder, const QString& documentsFolder) {
    if (documentsFolder.isEmpty()) return 0;
    const QDir documents(documentsFolder);
    // The data folder is made even when no built simulators are found, so this step must stay
    // before the test of builtFolder.
    documents.mkpath(QStringLiteral("Quendra/Calc/data"));
    if (builtFolder.isEmpty()) return 0;
    const QString bin = documents.filePath(QStringLiteral("Quendra/Calc/bin"));
    documents.mkpath(QStringLiteral("Quendra/Calc/bin"));
    int copied = 0;
    for (const QString& name :
         {QStringLiteral("simQuendraCVN_false"), QStringLiteral("simQuendraCVN_true")}) {
        const QFileInfo from(QDir(builtFolder).filePath(name));
        if (!from.isFile()) continue;
        const QString to = QDir(bin).filePath(name);
        // Size and time decide together: a copy of equal size but older than the built file is
        // replaced, and so is a newer one of another size.
        const QFileInfo existing(to);
        // A copy of this build stays; an older or different one is replaced.
        if (existing.isFile() && existing.size() == from.size() &&
            existing.lastModified() >= from.lastModified())
            continue;
        // The copy grows under a temporary name, so an interrupted copy never stands under the
        // simulator's real name.
        const QString part = to + QStringLiteral(".part");
        // QFile::copy refuses to overwrite, so a part file left by an earlier run would block the
        // copy.
        QFile::remove(part);
        if (!QFile::copy(from.absoluteFilePath(), part)) continue;
        // The execute bits are set before the rename, so the program can be run as soon as it
        // appears under its final name.
        QFile(part).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                   QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                   QFileDevice::ExeOther);
        // QFile::rename does not replace an existing file, so the old simulator has to go first.
        QFile::remove(to);
        if (QFile::rename(part, to))
            ++copied;
        else
            QFile::remove(part);
    }
    return copied;
}

} // namespace cvn::app
