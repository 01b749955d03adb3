// The designer file cvndes.ini: read through, or read up to where it ends
// with the program's error number; what is read saves (as the Designer
// Details window saves it) to a file that reads back the same, and the
// start-up's reading of the same file keeps the same name, phone, e-mail and
// logo. The design windows' and the conductivity window's readings of it
// come back without an error escaping.
// Fuzz target libraries: app_core designframe_core conductivity_core
#include "app/core/DesignerFile.h"
#include "app/core/StartupRules.h"
#include "common/core/DesignerDetailsFile.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/ConductivityFiles.h"
#include "designframe/core/DesignFileHead.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"

#include <QDir>

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::inputFile(data, size, QStringLiteral("cvndes.ini"));
    const app::DesignerFileRead read = app::readDesignerFile(path);
    // The file's own errors: cut short, missing, unreadable, or a first line
    // that states no version or a later one than the program writes.
    if (read.errorNumber != 0 && read.errorNumber != ErrPastEndOfFile &&
        read.errorNumber != ErrFileNotFound && read.errorNumber != ErrPathFileAccess &&
        read.errorNumber != ErrBadFileFormat)
        fuzz::broken("an error other than the file's own");

    // The line the reader reads by a rule (the reader's own list), for the
    // line-aware mutation.
    if (read.errorNumber == 0)
        fuzz::setLineRulesOnce([&] { return designerDetailsFields(TextLines::fromFile(path)); });

    const app::DesignerDetails start = app::readDesignerDetails(path);
    using V = app::DesignerValue;
    if (start.designerName != read.data.values[V::DesignerName] ||
        start.designerPhone != read.data.values[V::Phone] ||
        start.designerEmail != read.data.values[V::Email] || start.logoFileName != read.data.logoFileName)
        fuzz::broken("the start-up reads the designer otherwise");

    // Saved and read again: the same values.
    const QString again = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("again/cvndes.ini"));
    QDir().mkpath(QFileInfo(again).absolutePath());
    QString error;
    if (!app::writeDesignerFile(again, read.data, &error))
        fuzz::broken("designer values read cannot be saved");
    const app::DesignerFileRead back = app::readDesignerFile(again);
    if (back.errorNumber != 0) fuzz::broken("a saved designer file cannot be read back");
    if (!(back.data == read.data)) fuzz::broken("a saved designer file reads back otherwise");

    // The other readings of the file.
    cvn::ProjectInfo info;
    (void)readDesignerDetails(path, info);
    try {
        (void)conductivity::readDesignerDetails(TextLines::fromFile(path));
    } catch (const VbError&) {
    }
    fuzz::engineRan();
    return 0;
}
