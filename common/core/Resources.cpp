#include "common/core/Resources.h"
#include "common/core/Folders.h"

#include "common/core/ResourceLibraryAbi.h"
#include "common/core/VbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLocale>
#include <QRegularExpression>
#include <memory>
#include <unordered_map>

namespace cvn {

namespace {
struct LoadedLibrary {
    std::unique_ptr<QLibrary> lib;
    cvn_GetResourceString_fn text = nullptr;
    cvn_GetResourcePicture_fn picture = nullptr;
    int lcid = 0;
    // Counts the libraries loaded: the texts kept of one are not another's.
    quint64 generation = 0;
};
LoadedLibrary& current() {
    static LoadedLibrary l;
    return l;
}

// A library text as a QString, converted from its bytes once per thread
// while the library stays loaded (the windows and reports read the same
// captions thousands of times). Kept by the text's address in the library.
QString libraryText(const LoadedLibrary& c, const char* t) {
    struct Kept {
        quint64 generation = 0;
        std::unordered_map<const char*, QString> texts;
    };
    thread_local Kept kept;
    if (kept.generation != c.generation) {
        kept.texts.clear();
        kept.generation = c.generation;
    }
    const auto it = kept.texts.find(t);
    if (it != kept.texts.end()) return it->second;
    QString text = QString::fromUtf8(t);
    kept.texts.emplace(t, text);
    return text;
}
QImage& fallbackPicture() {
    static QImage img;
    return img;
}

QStringList searchFolders() {
    QStringList dirs;
    if (QCoreApplication::instance()) {
        const QString app = QCoreApplication::applicationDirPath();
        dirs << app << app + QStringLiteral("/../resources") << app + QStringLiteral("/../lib")
             << app + QStringLiteral("/../../resources");
    }
#ifdef CORVANE_RESOURCE_DIR
    dirs << QStringLiteral(CORVANE_RESOURCE_DIR);
#endif
    const QByteArray env = qgetenv("CORVANE_RESOURCE_DIR");
    if (!env.isEmpty()) dirs.prepend(QString::fromLocal8Bit(env));
    return dirs;
}

bool tryLoad(const QString& file, int lcid) {
    // A library loaded by file name tells its language by its name
    // ("libCVN2018Lib411.so" is Japanese).
    if (lcid == 0) {
        static const QRegularExpression named(QStringLiteral("CVN2018Lib([0-9A-Fa-f]+)"));
        const QRegularExpressionMatch m = named.match(QFileInfo(file).fileName());
        if (m.hasMatch()) lcid = m.captured(1).toInt(nullptr, 16);
    }
    // The same file again: keep the loaded instance (a second QLibrary on the
    // same file shares its handle, and unloading the old one would pull the
    // library from under the new one).
    LoadedLibrary& cur = current();
    if (cur.lib && cur.text) {
        const QString loaded = QFileInfo(cur.lib->fileName()).canonicalFilePath();
        const QString wanted = QFileInfo(file).canonicalFilePath();
        if (!loaded.isEmpty() && loaded == wanted) {
            cur.lcid = lcid;
            return true;
        }
    }
    auto lib = std::make_unique<QLibrary>(file);
    if (!lib->load()) return false;
    auto t = reinterpret_cast<cvn_GetResourceString_fn>(lib->resolve(CVN_RESOURCE_STRING_SYMBOL));
    auto p = reinterpret_cast<cvn_GetResourcePicture_fn>(lib->resolve(CVN_RESOURCE_PICTURE_SYMBOL));
    if (!t || !p) {
        lib->unload();
        return false;
    }
    unloadResourceLibrary();
    LoadedLibrary& c = current();
    c.lib = std::move(lib);
    c.text = t;
    c.picture = p;
    c.lcid = lcid;
    ++c.generation;
    return true;
}

bool loadByLcid(int lcid) {
    const QString base = QStringLiteral("lib") + resourceLibraryName(lcid) + QStringLiteral(".so");
    for (const QString& d : searchFolders()) {
        const QString f = QDir(d).filePath(base);
        if (QFile::exists(f) && tryLoad(f, lcid)) return true;
    }
    // The system's library path.
    return tryLoad(resourceLibraryName(lcid), lcid);
}
} // namespace

QString resourceLibraryName(int lcid) {
    return QStringLiteral("CVN2018Lib") + QString::number(lcid, 16).toUpper();
}

int windowsLcid(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::English:
        return locale.territory() == QLocale::UnitedKingdom ? 2057 : 1033;
    case QLocale::Japanese:
        return 1041;
    case QLocale::Korean:
        return 1042;
    case QLocale::Spanish:
        return locale.territory() == QLocale::Mexico ? 2058 : 3082;
    case QLocale::Chinese:
        if (locale.territory() == QLocale::Taiwan) return 1028;
        if (locale.territory() == QLocale::HongKong) return 3076;
        return 2052;
    case QLocale::German:
        return 1031;
    case QLocale::French:
        return locale.territory() == QLocale::Canada ? 3084 : 1036;
    case QLocale::Italian:
        return 1040;
    case QLocale::Portuguese:
        return locale.territory() == QLocale::Brazil ? 1046 : 2070;
    default:
        return 1033;
    }
}

QLocale lcidLocale(int lcid) {
    switch (lcid) {
    case 1041:
        return QLocale(QLocale::Japanese, QLocale::Japan);
    case 1042:
        return QLocale(QLocale::Korean, QLocale::SouthKorea);
    case 3082:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case 1034:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case 2058:
        return QLocale(QLocale::Spanish, QLocale::Mexico);
    case 2052:
        return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    case 1028:
        return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    case 2057:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    default:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

int userLcid() {
    const QByteArray env = qgetenv("CORVANE_LCID");
    if (!env.isEmpty()) {
        bool ok = false;
        const int v = env.trimmed().toInt(&ok, 0);
        if (ok) return v;
    }
    return windowsLcid(QLocale());
}

int loadResourceLibrary(int lcid) {
    if (loadByLcid(lcid)) return lcid;
    if (lcid != 1033 && loadByLcid(1033)) return 1033;
    return 0;
}

bool loadResourceLibraryFile(const QString& path) {
    return tryLoad(path, 0);
}

void unloadResourceLibrary() {
    LoadedLibrary& c = current();
    if (c.lib) c.lib->unload();
    c.lib.reset();
    c.text = nullptr;
    c.picture = nullptr;
    c.lcid = 0;
    ++c.generation;
}

bool resourceLibraryLoaded() {
    return current().text != nullptr;
}
int loadedResourceLcid() {
    return current().lcid;
}
QString loadedResourceLibraryFile() {
    const LoadedLibrary& c = current();
    return c.lib ? c.lib->fileName() : QString();
}

QString GetResourceText(int id) {
    const LoadedLibrary& c = current();
    if (!c.text) return QStringLiteral("Error : No Local Data");
    const char* t = c.text(id);
    if (!t) raise(ErrResourceNotFound);
    return libraryText(c, t);
}

QString ResourceTextOr(int id, const QString& fallback) {
    const LoadedLibrary& c = current();
    if (!c.text) return QStringLiteral("Error : No Local Data");
    const char* t = c.text(id);
    return t ? libraryText(c, t) : fallback;
}

QString ProgramText(int id, const QString& english) {
    const LoadedLibrary& c = current();
    const char* t = c.text ? c.text(id) : nullptr;
    return t ? libraryText(c, t) : english;
}

QString languageHelpPage(const QString& page) {
    const QString relative = ResourceTextOr(1100, QStringLiteral("\\HelpFiles")) +
                             ResourceTextOr(1102, QStringLiteral("\\")) + page;
    return findFileCaseInsensitive(joinPath(appDataPath(), relative));
}

QString languageTablePageName(const QString& table, bool metric) {
    return table + (metric ? QStringLiteral("Metric") : QString()) +
           ResourceTextOr(1101, QStringLiteral(".")) + QStringLiteral("html");
}

QImage GetResourceImage(int id) {
    const LoadedLibrary& c = current();
    if (!c.picture) return fallbackPicture();
    int32_t size = 0;
    const unsigned char* bytes = c.picture(id, &size);
    if (!bytes || size <= 0) raise(ErrResourceNotFound);
    QImage img;
    img.loadFromData(bytes, size, "BMP");
    return img;
}

void setFallbackPicture(const QImage& image) {
    fallbackPicture() = image;
}

} // namespace cvn
