#include "app/core/DesignerFile.h"

#include "app/core/StartupRules.h"
#include "common/core/Folders.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

namespace cvn::app {

DesignerFileRead readDesignerFile(const QString& path) {
    DesignerFileRead r;
    try {
        LineReader reader(findFileCaseInsensitive(path));
        const double version = designerFileVersion(reader.line());
        reader.line();
        if (version >= 7) {
            for (QString& value : r.data.values)
                value = reader.line();
            r.data.logoFileName = reader.line();
        }
    } catch (const VbError& e) {
        r.errorNumber = e.number();
    }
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
    for (const QString& value : data.values)
        w.line(value);
    w.line(data.logoFileName);
    if (w.commit(path)) return true;
    if (error) *error = w.errorString();
    return false;
}

} // namespace cvn::app
