#pragma once
// The folder of a new project: documents/Projects/<name> with its seven
// subfolders and an empty design file <name>.cvn.

#include <QString>
#include <QStringList>

namespace cvn::app {

// The subfolders, in the order they are made.
QStringList projectSubfolders();

// Makes the project folder. A name that is empty or holds a folder
// separator, a project that exists already, or a folder that cannot be made
// raises error 75 (path/file access) with nothing made after the failing step.
void MakeNewProject(const QString& documentsFolder, const QString& prjName);

} // namespace cvn::app
