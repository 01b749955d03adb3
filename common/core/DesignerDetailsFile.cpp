#include "common/core/DesignerDetailsFile.h"
#include "common/core/FileAccess.h"

#include "common/core/FileVersion.h"
#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QFileInfo>
#include <iterator>

namespace cvn {

namespace {

// A label ("Phone:") as the name of its line.
QString label(int id, const char* english) {
    QString t = ProgramText(id, QString::fromUtf8(english)).trimmed();
    while (t.endsWith(u':'))
        t.chop(1);
    return t.trimmed();
}

void readBody(LineReader& in, DesignerDetailsContent& d, const QString& fileName, FileFields* fields) {
    in.setFileName(fileName);
    const QString header = in.line();
    if (fields) fields->push_back({in.lineNumber(), versionLineRule(programFileVersion())});
    d.version = readVersionLine(VersionedFile::DesignerDetails, header, fileName, programFileVersion());
    (void)in.line(
        label(19569, "the heading of the file or of one of its parts")); // "Company and Designer Information"
    if (d.version < 7) return;
    // The names of lines 3 to 13.
    static constexpr std::pair<int, const char*> names[] = {
        {19573, "Company"}, {2903, "Designer Name"}, {2907, "Address Line 1"}, {2908, "Address Line 2"},
        {19572, "Country"}, {2909, "City"},          {2910, "State"},          {2911, "Zip"},
        {2912, "Phone"},    {2913, "Fax"},           {2914, "Email"}};
    static_assert(std::size(names) == kDesignerDetailsValueCount);
    for (size_t i = 0; i < d.values.size(); ++i)
        d.values[i] = in.line(label(names[i].first, names[i].second));
    // A picture in the logos folder or below it; a refused name is not kept.
    const QString logo = in.line(label(NameText::LogoFile, "Logo file"));
    (void)nameFromFile(logo, NameScope::BelowFolder, joinPath(documentsPath(), QStringLiteral("Logos")),
                       NameText::LogoFile, fileName, in.lineNumber(), true);
    d.logoFileName = logo;
}

template <typename Open>
DesignerDetailsContent readWith(Open open, const QString& fileName, FileFields* fields = nullptr) {
    DesignerDetailsContent d;
    try {
        LineReader in = open();
        readBody(in, d, fileName, fields);
    } catch (const InputRefused& e) {
        d.errorNumber = ErrBadFileFormat;
        d.message = e.refusal().message();
    } catch (const VbError& e) {
        d.errorNumber = e.number();
        d.message = fileFailureText(fileName, e);
    }
    return d;
}

} // namespace

DesignerDetailsContent readDesignerDetailsFile(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    return readWith([&] { return LineReader(findFileCaseInsensitive(path), fileBound::Settings); }, fileName);
}

DesignerDetailsContent readDesignerDetailsLines(const TextLines& lines, const QString& fileName) {
    return readWith([&] { return LineReader(lines); }, fileName);
}

FileFields designerDetailsFields(const TextLines& lines) {
    FileFields fields;
    (void)readWith([&] { return LineReader(lines); }, QStringLiteral("cvndes.ini"), &fields);
    return fields;
}

} // namespace cvn
