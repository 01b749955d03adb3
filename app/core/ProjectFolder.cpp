/*
 * Creates the folder tree of a new project and stops at the first step that fails. The name is
 * checked before the disk is touched, and the working directory changes only after everything has
 * been made.
 */
#include "app/core/ProjectFolder.h"

#include "common/core/Folders.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QDir>
#include <QFileInfo>

namespace cvn::app {

QStringList projectSubfolders() {
    return {QStringLiteral("Designers"), QStringLiteral("Loads"),      QStringLiteral("Piping"),
            QStringLiteral("Finance"),   QStringLiteral("Grid Files"), QStringLiteral("Thermal Conductivity"),
            QStringLiteral("Resources")};
}

void MakeNewProject(const QString& documentsFolder, const QString& prjName) {
    const QString name = prjName.trimmed();
    // With "..", the path Projects/.. would mean the documents folder itself; a separator would
    // likewise place the project somewhere other than directly under Projects.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        raise(ErrPathFileAccess);
    const QString projects = joinPath(documentsFolder, QStringLiteral("Projects"));
    const QString folder = QDir(projects).filePath(name);
    if (QFileInfo::exists(folder)) raise(ErrPathFileAccess);
    // mkpath also makes the Projects folder when this is the first project.
    if (!QDir().mkpath(folder)) raise(ErrPathFileAccess);
    for (const QString& sub : projectSubfolders())
        if (!QDir(folder).mkdir(sub)) raise(ErrPathFileAccess);
    if (!writeFileAtomically(QDir(folder).filePath(name + QStringLiteral(".cvn")), QByteArray()))
        raise(ErrPathFileAccess);
    QDir::setCurrent(documentsFolder);
}

} // namespace cvn::app
