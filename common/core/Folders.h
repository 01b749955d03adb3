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

} // namespace cvn
