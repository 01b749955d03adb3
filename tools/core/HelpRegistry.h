#pragma once
// What the help wrapper (tools/ui/HTMLHelp) needs of the system around a
// compiled help viewer: a registry of named text values under keys and
// roots, kept here in an INI file of the application-data folder, and the
// version texts, release names and minimums of the viewer and the browser
// control it checks.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace cvn::tools {

// The registry: roots "HKCR", "HKCU", "HKLM", "HKU", "HKCC", "HKDD" (case
// ignored); keys written with backslashes; value names compared without
// regard to case; the empty name is the key's default value.
class HelpRegistry {
public:
    // The INI file that holds the values (default: HTMLHelp.ini in the
    // application-data folder).
    explicit HelpRegistry(QString file = QString());

    static bool knownRoot(const QString& root);
    // The text of a value, or nothing (unknown root, no key, no value).
    std::optional<QString> readText(const QString& root, const QString& key, const QString& name) const;
    bool keyExists(const QString& root, const QString& key) const;
    // False when the value could not be stored.
    bool createKey(const QString& root, const QString& key);
    bool setText(const QString& root, const QString& key, const QString& name, const QString& value);
    bool deleteValue(const QString& root, const QString& key, const QString& name);

    const QString& file() const { return m_file; }

private:
    QString group(const QString& root, const QString& key) const;
    QString m_file;
};

// The help files' registration key under HKLM.
inline const char* const kHelpRegistrationKey = "Software\\Microsoft\\Windows\\HTML Help";
// Where the viewer and the browser control are registered (HKCR, default value).
inline const char* const kViewerKey = "CLSID\\{4662DAB0-D393-11D0-9A56-00C04FB68B66}\\InprocServer32";
inline const char* const kBrowserKey = "CLSID\\{0A89A860-D7B1-11CE-8350-444553540000}\\InProcServer32";
// The viewer's installation mark (HKLM).
inline const char* const kViewerInstalledKey =
    "SOFTWARE\\Classes\\TypeLib\\{ADB880A2-D8FF-11CF-9377-00AA003B7A11}";

// A file version text from the two file-version words: major.minor (two
// digits), then build (two digits).revision (two digits) when build > 0,
// else revision (four digits); each half read as a signed 16-bit number.
QString fileVersionText(quint32 mostSignificant, quint32 leastSignificant);
// Release names of viewer and browser version texts; "unknown" otherwise.
QString viewerReleaseName(const QString& version);
QString browserReleaseName(const QString& version);
// The minimum version texts of the codes (16..26 viewer, 256..273 browser);
// nothing for another code.
std::optional<QString> minimumViewerVersion(int code);
std::optional<QString> minimumBrowserVersion(int code);
// The version test: a text comparison, character by character, case ignored.
bool versionAtLeast(const QString& version, const QString& minimum);

// A path with "~" short components made long. Platform code 4 or more uses
// longPath (the system's conversion); otherwise every component but the last
// is looked up with find (the long name of a folder path, or nothing), and a
// component that is not found gives an empty path.
QString expandShortPath(const QString& path, int platformCode,
                        const std::function<std::optional<QString>(const QString&)>& find,
                        const std::function<QString(const QString&)>& longPath = {});

} // namespace cvn::tools
