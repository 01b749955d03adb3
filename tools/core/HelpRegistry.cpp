#include "tools/core/HelpRegistry.h"

#include "common/core/Folders.h"

#include <QSettings>

#include <algorithm>
#include <array>
#include <utility>

namespace cvn::tools {

namespace {

const std::array<const char*, 6> kRoots = {"HKCR", "HKCU", "HKLM", "HKU", "HKCC", "HKDD"};

// INI keys cannot hold '\' or '/' freely: the key path becomes a group name
// of '/'-free segments and the value names are stored lower-case (names
// compare without regard to case), "@default" standing for the empty name.
QString valueKey(const QString& name) {
    return name.isEmpty() ? QStringLiteral("@default") : name.toLower();
}

} // namespace

HelpRegistry::HelpRegistry(QString file)
    : m_file(file.isEmpty() ? appDataFile(QStringLiteral("HTMLHelp.ini")) : std::move(file)) {}

bool HelpRegistry::knownRoot(const QString& root) {
    for (const char* r : kRoots)
        if (root.compare(QLatin1String(r), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString HelpRegistry::group(const QString& root, const QString& key) const {
    QString k = key.toLower();
    k.replace(QLatin1Char('/'), QLatin1Char('|'));
    k.replace(QLatin1Char('\\'), QLatin1Char('|'));
    return root.toUpper() + QLatin1Char('|') + k;
}

std::optional<QString> HelpRegistry::readText(const QString& root, const QString& key,
                                              const QString& name) const {
    if (!knownRoot(root)) return std::nullopt;
    QSettings s(m_file, QSettings::IniFormat);
    s.beginGroup(group(root, key));
    const QVariant v = s.value(valueKey(name));
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

bool HelpRegistry::keyExists(const QString& root, const QString& key) const {
    if (!knownRoot(root)) return false;
    QSettings s(m_file, QSettings::IniFormat);
    return s.childGroups().contains(group(root, key));
}

bool HelpRegistry::createKey(const QString& root, const QString& key) {
    if (!knownRoot(root)) return false;
    QSettings s(m_file, QSettings::IniFormat);
    s.beginGroup(group(root, key));
    s.setValue(QStringLiteral("@key"), true);
    s.endGroup();
    s.sync();
    return s.status() == QSettings::NoError;
}

bool HelpRegistry::setText(const QString& root, const QString& key, const QString& name,
                           const QString& value) {
    if (!knownRoot(root)) return false;
    QSettings s(m_file, QSettings::IniFormat);
    s.beginGroup(group(root, key));
    s.setValue(QStringLiteral("@key"), true);
    s.setValue(valueKey(name), value);
    s.endGroup();
    s.sync();
    return s.status() == QSettings::NoError;
}

bool HelpRegistry::deleteValue(const QString& root, const QString& key, const QString& name) {
    if (!knownRoot(root)) return false;
    QSettings s(m_file, QSettings::IniFormat);
    s.beginGroup(group(root, key));
    if (!s.contains(valueKey(name))) return false;
    s.remove(valueKey(name));
    s.endGroup();
    s.sync();
    return s.status() == QSettings::NoError;
}

QString fileVersionText(quint32 ms, quint32 ls) {
    const int major = qint16(ms >> 16), minor = qint16(ms & 0xFFFF);
    const int build = qint16(ls >> 16), revision = qint16(ls & 0xFFFF);
    auto digits = [](int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); };
    QString text = QString::number(major) + QLatin1Char('.') + digits(minor, 2) + QLatin1Char('.');
    if (build > 0)
        text += digits(build, 2) + QLatin1Char('.') + digits(revision, 2);
    else
        text += digits(revision, 4);
    return text;
}

namespace {

QString lookUp(const QString& version, std::initializer_list<std::pair<const char*, const char*>> table) {
    for (const auto& [text, name] : table)
        if (version.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return QString::fromLatin1(name);
    return QStringLiteral("unknown");
}

} // namespace

QString viewerReleaseName(const QString& version) {
    return lookUp(version, {{"4.72.7290.00", "1.0"},
                            {"4.72.7323.00", "1.1"},
                            {"4.72.7325.00", "1.1a"},
                            {"4.72.8164.00", "1.1b"},
                            {"4.73.8252.00", "1.2"},
                            {"4.73.8412.00", "1.21"},
                            {"4.73.8474.00", "1.21a"},
                            {"4.73.8561.00", "1.22"},
                            {"4.74.8566.00", "1.3 Windows 2000 Beta"},
                            {"4.74.8637.00", "1.3 IE 5.5 Platform Preview Beta"},
                            {"4.74.8702.00", "1.3"}});
}

QString browserReleaseName(const QString& version) {
    return lookUp(version, {{"4.70.1155.0000", "3.0"},
                            {"4.70.1158.0000", "3.0 OSR2"},
                            {"4.70.1215.0000", "3.02"},
                            {"4.70.1300.0000", "3.02"},
                            {"4.71.1008.3000", "4.0 PP2"},
                            {"4.71.1712.5000", "4.0"},
                            {"4.72.2106.7000", "4.01"},
                            {"4.72.3110.0300", "4.0 SP1"},
                            {"4.72.3612.1707", "4.0 SP2"},
                            {"5.00.0518.5000", "5.0 beta 1"},
                            {"5.00.0910.1308", "5.0 beta 2"},
                            {"5.00.2014.2130", "5.0"},
                            {"5.00.2314.1000", "5.0a (Office 2000)"},
                            {"5.00.2614.3500", "5.0b (Windows 98 SE)"},
                            {"5.00.2717.2000", "5.0c (Icon Security Issue Update)"},
                            {"5.00.2721.1400", "5.0d (ImportExport Favorites Issue Update)"},
                            {"5.00.2919.800", "5.x (Windows 2000 RC1, build 5.00.2072)"},
                            {"5.00.2919.3800", "5.x (Windows 2000 RC2, build 5.00.2128)"},
                            {"5.00.2919.6307", "5.01"},
                            {"5.50.3825.1300", "5.5 Platform Preview"}});
}

std::optional<QString> minimumViewerVersion(int code) {
    static const char* const kMinimums[] = {"4.72.7290", "4.72.7323", "4.72.7325", "4.72.8164.0",
                                            "4.73.8252", "4.73.8412", "4.73.8474", "4.73.8561",
                                            "4.74.8566", "4.74.8637", "4.74.8702"};
    if (code < 16 || code > 26) return std::nullopt;
    return QString::fromLatin1(kMinimums[code - 16]);
}

std::optional<QString> minimumBrowserVersion(int code) {
    static const char* const kMinimums[] = {
        "4.70.1155",      "4.70.1158",     "4.70.1215",      "4.70.1300",      "4.71.1008.3",
        "4.71.1712.5",    "4.72.2106.7",   "4.72.3110.03",   "4.72.3612.1707", "5.00.0518.5",
        "5.00.0910.1308", "5.00.2014.213", "5.00.2314.1000", "5.00.2614.3500", "5.0.2717.2000",
        "5.00.2721.1400", "5.00.2919.800", "5.00.2919.3800"};
    if (code < 256 || code > 273) return std::nullopt;
    return QString::fromLatin1(kMinimums[code - 256]);
}

bool versionAtLeast(const QString& version, const QString& minimum) {
    // Part by part as numbers ("10.00" is newer than "4.72"); a missing part
    // counts as 0, and a part that is no number compares as 0.
    const QStringList a = version.trimmed().split(QLatin1Char('.'));
    const QStringList b = minimum.trimmed().split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const qulonglong x = i < a.size() ? a[i].toULongLong() : 0;
        const qulonglong y = i < b.size() ? b[i].toULongLong() : 0;
        if (x != y) return x > y;
    }
    return true;
}

QString expandShortPath(const QString& path, int platformCode,
                        const std::function<std::optional<QString>(const QString&)>& find,
                        const std::function<QString(const QString&)>& longPath) {
    if (!path.contains(QLatin1Char('~'))) return path;
    if (platformCode >= 4 && longPath) return longPath(path).left(255);
    QString p = path;
    if (p.startsWith(QLatin1Char('"'))) p.remove(0, 1);
    if (p.endsWith(QLatin1Char('"'))) p.chop(1);
    QString drive = p.left(2);
    QString rest = p.mid(3);
    int slash;
    while ((slash = rest.indexOf(QLatin1Char('\\'))) >= 0) {
        const QString component = rest.left(slash);
        const std::optional<QString> found =
            find ? find(drive + QLatin1Char('\\') + component) : std::nullopt;
        if (!found) return QString();
        drive += QLatin1Char('\\') + *found;
        rest = rest.mid(slash + 1);
    }
    return drive + QLatin1Char('\\') + rest;
}

} // namespace cvn::tools
