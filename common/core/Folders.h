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

// Names read from files. A plain file name holds no folder part (no slash
// or backslash) and is not "." or ".."; an empty name counts as plain.
bool isPlainFileName(const QString& name);
// A name with a ".." part (slashes and backslashes both separate parts).
bool hasParentFolderPart(const QString& name);
// A relative name that, joined to a folder, stays in it or below it: not
// rooted (a slash, a backslash or a drive letter first) and no ".." that climbs above
// the folder.
bool staysInsideFolder(const QString& relativeName);
// True when path lies in folder or below it, both with their symbolic links
// followed as far as they exist.
bool liesInside(const QString& path, const QString& folder);

} // namespace cvn
