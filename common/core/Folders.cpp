#include "common/core/Folders.h"

#include "common/core/InputRules.h"
#include "common/core/ResourceText.h"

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
    while (rel.startsWith(u'/'))
        rel.remove(0, 1);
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

// Texts of the language library.
constexpr int TextNameOutside = 16050; // %1: "%2" does not stay in the folder "%3".
constexpr int TextNameParent = 16051;  // %1: "%2" climbs out of its folder with "..".
constexpr int TextNameEmpty = 16052;   // %1: no name is given.
constexpr int TextNameNotBare = 16053; // %1: "%2" is not a file name alone: it names a folder too.

QStringList nameParts(const QString& name) {
    QString n = name;
    n.replace(u'\\', u'/');
    return n.split(u'/');
}

bool rooted(const QString& name) {
    if (name.startsWith(u'/') || name.startsWith(u'\\')) return true;
    return name.size() >= 2 && name[1] == u':' && name[0].isLetter();
}

} // namespace

ResolvedName resolveName(const QString& name, NameScope scope, const QString& folder, bool emptyAllowed) {
    const auto refused = [](NameRefusal why) { return ResolvedName{QString(), why}; };
    if (name.isEmpty()) return emptyAllowed ? ResolvedName{} : refused(NameRefusal::Empty);
    for (const QChar c : name)
        if (c.unicode() < 0x20) return refused(NameRefusal::Outside);
    const QStringList parts = nameParts(name);
    if (parts.contains(QStringLiteral(".."))) return refused(NameRefusal::ParentPart);
    if (scope == NameScope::ChosenFolder) {
        // A folder the user picked anywhere; an old file's drive-letter folder
        // is kept as written (it names no folder here, and the zone file is
        // then looked for in the usual folders).
        if (QDir::isAbsolutePath(name) || rooted(name)) return {QDir::cleanPath(name), NameRefusal::None};
        return {joinPath(folder, name), NameRefusal::None};
    }
    if (rooted(name) || name.contains(u':')) return refused(NameRefusal::Outside);
    if (scope == NameScope::FileInFolder && (parts.size() != 1 || name == QLatin1String(".")))
        return refused(NameRefusal::Outside);
    if (folder.isEmpty()) return {name, NameRefusal::None};
    const QString path = findFileCaseInsensitive(joinPath(folder, name));
    // An existing entry must not lead out through a symbolic link.
    if (QFileInfo(path).exists() && !liesInside(path, folder)) return refused(NameRefusal::Outside);
    return {path, NameRefusal::None};
}

QString nameRefusalText(NameRefusal refusal, const QString& input, const QString& name,
                        const QString& folder) {
    switch (refusal) {
    case NameRefusal::None:
        return {};
    case NameRefusal::Empty:
        return GetResourceText(TextNameEmpty).arg(input);
    case NameRefusal::ParentPart:
        return GetResourceText(TextNameParent).arg(input, name);
    case NameRefusal::Outside:
        break;
    }
    if (folder.isEmpty()) return GetResourceText(TextNameNotBare).arg(input, name);
    return GetResourceText(TextNameOutside).arg(input, name, QDir::toNativeSeparators(folder));
}

QString nameFromFile(const QString& name, NameScope scope, const QString& folder, int inputTextId,
                     const QString& file, int line, bool emptyAllowed) {
    const ResolvedName r = resolveName(name, scope, folder, emptyAllowed);
    if (!r.ok())
        throw InputRefused(
            {file, line, nameRefusalText(r.refusal, GetResourceText(inputTextId), name, folder)});
    return r.path;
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
