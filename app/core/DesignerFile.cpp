/*
 * Reads and writes the user's company details as plain lines. Reading is left to the shared
 * reader, whose result is copied into this module's own structure; writing collects the lines
 * first and hands them over in one commit.
 */
#include "app/core/DesignerFile.h"

#include "app/core/StartupRules.h"
#include "common/core/DesignerDetailsFile.h"
#include "common/core/Folders.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

namespace cvn::app {

DesignerFileRead readDesignerFile(const QString& path) {
    const DesignerDetailsContent c = readDesignerDetailsFile(path);
    DesignerFileRead r;
    for (int i = 0; i < DesignerValueCount; ++i)
        r.data.values[size_t(i)] = c.values[size_t(i)];
    r.data.logoFileName = c.logoFileName;
    // The error travels beside the values instead of replacing them, so a caller must look at
    // errorNumber before taking the data as complete.
    r.errorNumber = c.errorNumber;
    r.message = c.message;
    return r;
}

QString designerFileHeader() {
    const ProgramVersion v = programVersion();
    return QStringLiteral("Corvane Initialization File Version %1.%2").arg(v.major).arg(v.minor);
}

bool writeDesignerFile(const QString& path, const DesignerData& data, QString* error) {
    TextFileWriter w;
    w.line(designerFileHeader());
    w.line(QStringLiteral("Company and Designer Information"));
    // The order of DesignerValue is the order of lines in the file, so moving an enumerator
    // changes which line it names.
    for (const QString& value : data.values)
        w.line(value);
    w.line(data.logoFileName);
    if (w.commit(path)) return true;
    if (error) *error = w.failure();
    return false;
}

} // namespace cvn::app
