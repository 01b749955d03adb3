#pragma once
// The program's two folders: the documents folder (settings, zone files,
// projects, exports) and the application-data folder (catalogue, report
// databases, help pages). CORVANE_DOCUMENTS and CORVANE_APPDATA override them.

#include <QString>

namespace cvn {

// "<user documents>/Corvane", created when missing.
QString documentsPath();
// "<data location>/Corvane", created when missing.
QString appDataPath();
// A path below one of the folders, written with '\' or '/' separators in the
// program's tables ("\pumps\PumpList.cvn"); the folder part is created when
// createFolder is true.
QString documentsFile(const QString& relative, bool createFolder = false);
QString appDataFile(const QString& relative, bool createFolder = false);
// Join a base folder and a relative path given with '\' or '/'.
QString joinPath(const QString& base, const QString& relative);

// A stored file name looked up case-insensitively in its folder: the existing
// path whose name matches ignoring case, or the path as given when none does.
QString findFileCaseInsensitive(const QString& path);
// True when the path (looked up case-insensitively) names an existing file.
bool fileExists(const QString& path);

// Canonical form of a path for comparing open files (the path itself when it does not exist).
QString canonicalPath(const QString& path);

// Names read from files. A file may name another file or a folder only in
// the way its field allows; every reader resolves such a name through
// resolveName (or nameFromFile, its face for readers), so no name read from a
// file reaches a file outside the folder its field allows.
enum class NameScope {
    FileInFolder, // a bare file name in the folder: no folder part
    BelowFolder,  // a relative name in the folder or below it (slashes and backslashes both separate)
    ChosenFolder, // a folder the user chose: absolute, or relative to the folder; never a ".." part
};

// Why a name is refused (None: it is accepted).
enum class NameRefusal { None, Empty, Outside, ParentPart };

struct ResolvedName {
    QString path; // the name joined to its folder (empty when refused or empty)
    NameRefusal refusal = NameRefusal::None;
    bool ok() const { return refusal == NameRefusal::None; }
};

// The path `name` stands for in `folder`, or why the name names no place its
// field allows: empty (unless emptyAllowed, which gives an empty path);
// rooted (a slash, a backslash or a drive letter first); a folder part where
// only a file name is allowed; a ".." part; a control character; an existing
// entry whose symbolic links lead out of the folder.
ResolvedName resolveName(const QString& name, NameScope scope, const QString& folder,
                         bool emptyAllowed = false);

// Why a name was refused, in the user's language: "<input>: "<name>" ...".
QString nameRefusalText(NameRefusal refusal, const QString& input, const QString& name,
                        const QString& folder);

// The texts naming the fields that hold names of other files.
namespace NameText {
constexpr int HourlyDataFile = 16054;
constexpr int ZoneFile = 16055;
constexpr int ZoneFolder = 16056;
constexpr int GridFile = 16057;
constexpr int ResultDataFile = 16058;
constexpr int ImportedDataFile = 16059;
constexpr int LogoFile = 16060;
constexpr int PumpSeriesFile = 16061;
} // namespace NameText

// A reader's face of resolveName: the path, or InputRefused naming the file,
// the line, the input (its text id, one of NameText) and why.
QString nameFromFile(const QString& name, NameScope scope, const QString& folder, int inputTextId,
                     const QString& file, int line, bool emptyAllowed = false);

// True when path lies in folder or below it, both with their symbolic links
// followed as far as they exist.
bool liesInside(const QString& path, const QString& folder);

} // namespace cvn
