#include "common/core/DesignerDetailsFile.h"

#include "common/core/FileVersion.h"
#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QFileInfo>

namespace cvn {

namespace {

void readBody(LineReader& in, DesignerDetailsContent& d, const QString& fileName) {
    d.version = readVersionLine(VersionedFile::DesignerDetails, in.line(), fileName, programFileVersion());
    in.line(); // "Company and Designer Information"
    if (d.version < 7) return;
    for (QString& value : d.values)
        value = in.line();
    // A picture in the logos folder or below it; a refused name is not kept.
    const QString logo = in.line();
    (void)nameFromFile(logo, NameScope::BelowFolder, joinPath(documentsPath(), QStringLiteral("Logos")),
                       NameText::LogoFile, fileName, in.lineNumber(), true);
    d.logoFileName = logo;
}

template <typename Open> DesignerDetailsContent readWith(Open open, const QString& fileName) {
    DesignerDetailsContent d;
    try {
        LineReader in = open();
        readBody(in, d, fileName);
    } catch (const InputRefused& e) {
        d.errorNumber = ErrBadFileFormat;
        d.message = e.refusal().message();
    } catch (const VbError& e) {
        d.errorNumber = e.number();
        d.message = e.messageText();
    }
    return d;
}

} // namespace

DesignerDetailsContent readDesignerDetailsFile(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    return readWith([&] { return LineReader(findFileCaseInsensitive(path)); }, fileName);
}

DesignerDetailsContent readDesignerDetailsLines(const QStringList& lines, const QString& fileName) {
    return readWith([&] { return LineReader(lines); }, fileName);
}

} // namespace cvn
