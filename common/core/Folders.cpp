#include "common/core/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace cvn {

namespace {
QString ensured(const QString& path) {
    QDir().mkpath(path);
    return QDir::cleanPath(path);
}
} // namespace

QString documentsPath() {
    const QByteArray env = qgetenv("CORVANE_DOCUMENTS");
    if (!env.isEmpty()) return ensured(QString::fromLocal8Bit(env));
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) docs = QDir::homePath();
    return ensured(docs + QStringLiteral("/Corvane"));
}

QString appDataPath() {
    const QByteArray env = qgetenv("CORVANE_APPDATA");
    if (!env.isEmpty()) return ensured(QString::fromLocal8Bit(env));
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
    return ensured(data + QStringLiteral("/Corvane"));
}

QString joinPath(const QString& base, const QString& relative) {
    QString rel = relative;
    rel.replace(u'\\', u'/');
    while (rel.startsWith(u'/')) rel.remove(0, 1);
    if (base.isEmpty()) return QDir::cleanPath(rel);
    return QDir::cleanPath(base + u'/' + rel);
}

static QString fileBelow(const QString& base, const QString& relative, bool createFolder) {
    const QString p = joinPath(base, relative);
    if (createFolder) QDir().mkpath(QFileInfo(p).absolutePath());
    return findFileCaseInsensitive(p);
}

QString documentsFile(const QString& relative, bool createFolder) {
    return fileBelow(documentsPath(), relative, createFolder);
}

QString appDataFile(const QString& relative, bool createFolder) {
    return fileBelow(appDataPath(), relative, createFolder);
}

QString findFileCaseInsensitive(const QString& path) {
    if (path.isEmpty()) return path;
    QString p = path;
    p.replace(u'\\', u'/');
    if (QFileInfo::exists(p)) return p;
    // Walk the path from its root, matching each part ignoring case.
    const bool absolute = p.startsWith(u'/');
    const QStringList parts = p.split(u'/', Qt::SkipEmptyParts);
    QString cur = absolute ? QStringLiteral("/") : QStringLiteral(".");
    for (int i = 0; i < parts.size(); ++i) {
        const QString candidate = QDir(cur).filePath(parts[i]);
        if (QFileInfo::exists(candidate)) {
            cur = candidate;
            continue;
        }
        QDir dir(cur);
        const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString match;
        for (const QString& e : entries)
            if (e.compare(parts[i], Qt::CaseInsensitive) == 0) {
                match = e;
                break;
            }
        if (match.isEmpty()) return p;
        cur = dir.filePath(match);
    }
    return absolute ? QDir::cleanPath(cur) : QDir::cleanPath(cur);
}

bool fileExists(const QString& path) {
    if (path.isEmpty()) return false;
    QFileInfo fi(findFileCaseInsensitive(path));
    return fi.exists() && fi.isFile();
}

QString canonicalPath(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : c;
}

namespace {
QStringList nameParts(const QString& name) {
    QString n = name;
    n.replace(u'\\', u'/');
    return n.split(u'/');
}
} // namespace

bool isPlainFileName(const QString& name) {
    return !name.contains(u'/') && !name.contains(u'\\') && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

bool hasParentFolderPart(const QString& name) {
    return nameParts(name).contains(QStringLiteral(".."));
}

bool staysInsideFolder(const QString& relativeName) {
    if (relativeName.startsWith(u'/') || relativeName.startsWith(u'\\')) return false;
    if (relativeName.size() >= 2 && relativeName[1] == u':' && relativeName[0].isLetter()) return false;
    int depth = 0;
    for (const QString& part : nameParts(relativeName)) {
        if (part == QLatin1String("..")) {
            if (--depth < 0) return false;
        } else if (!part.isEmpty() && part != QLatin1String(".")) {
            ++depth;
        }
    }
    return true;
}

bool liesInside(const QString& path, const QString& folder) {
    if (path.isEmpty() || folder.isEmpty()) return false;
    const QString p = canonicalPath(path);
    QString f = canonicalPath(folder);
    if (p == f) return true;
    if (!f.endsWith(u'/')) f += u'/';
    return p.startsWith(f);
}

} // namespace cvn
