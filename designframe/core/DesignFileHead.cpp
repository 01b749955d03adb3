#include "designframe/core/DesignFileHead.h"

#include "common/core/DesignerDetailsFile.h"
#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"

#include <QDir>
#include <QFileInfo>

namespace cvn {

QString dataFileProgramVersion() {
    return QStringLiteral("10.0");
}

QString oneLine(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

namespace {

QStringList commentLines(const QString& comments) {
    QString s = comments;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s.split(u'\n');
}

} // namespace

QString commentsAsHeld(const QString& shown) {
    return commentLines(shown).join(QStringLiteral("\r\n"));
}

QDate readDateLine(const QString& line) {
    QString s = line.trimmed();
    if (s.startsWith(u'#')) s.remove(0, 1);
    if (s.endsWith(u'#')) s.chop(1);
    s = s.trimmed();
    const qsizetype blank = s.indexOf(u' ');
    if (blank >= 0) s = s.left(blank);
    if (s.contains(u':')) return QDate(); // a time of day alone
    return parseFileDate(s);
}

void writeDesignFileHeader(TextFileWriter& out, const QString& kind, const ProjectInfo& p) {
    out.line(QStringLiteral("Corvane Data File Version ") + dataFileProgramVersion());
    out.line(kind);
    out.line(oneLine(p.projectName));
    out.line(oneLine(p.designerName));
    out.date(p.currentDate);
    out.date(p.projectStartDate);
    for (const QString* t : {&p.clientName, &p.addressLine1, &p.addressLine2, &p.city, &p.State, &p.zip,
                             &p.country, &p.phone, &p.fax, &p.email})
        out.line(oneLine(*t));
    const QStringList lines = commentLines(p.comments);
    out.integer(lines.size());
    for (const QString& l : lines)
        out.line(l);
}

namespace {
constexpr int TextCommentLines = 19021; // "Comment lines"
constexpr int TextHeading = 19569;      // the heading of the file or of one of its parts

// A label of the project information ("Project Name:") as the name of its line.
QString label(int id, const char* english) {
    QString t = ProgramText(id, QString::fromUtf8(english)).trimmed();
    while (t.endsWith(u':'))
        t.chop(1);
    return t.trimmed();
}
} // namespace

QString designFieldName(int textId) {
    QString name = GetResourceText(textId).trimmed();
    while (name.endsWith(u':') || name.endsWith(u'\uFF1A'))
        name.chop(1);
    return name.trimmed();
}

double readDesignFileHeader(LineReader& in, ProjectInfo& p, VersionedFile kind, double newest) {
    const double version = readVersionLine(kind, in.line(), in.fileName(), newest);
    (void)in.line(label(TextHeading, "the heading of the file or of one of its parts")); // kind
    const auto text = [&in](int nameId) {
        in.expect(designFieldName(nameId));
        return in.line();
    };
    p.projectName = text(2902);
    p.designerName = text(2903);
    p.currentDate = readDateLine(text(2904));
    p.projectStartDate = readDateLine(text(2905));
    // Client, address lines, city, state, zip, country, phone, fax, e-mail.
    const std::pair<QString*, int> fields[] = {
        {&p.clientName, 2906}, {&p.addressLine1, 2907}, {&p.addressLine2, 2908}, {&p.city, 2909},
        {&p.State, 2910},      {&p.zip, 2911},          {&p.country, 4113},      {&p.phone, 2912},
        {&p.fax, 2913},        {&p.email, 2914}};
    for (const auto& [t, nameId] : fields)
        *t = text(nameId);
    // The number of comment lines that follow: a refusal names it.
    int n = 0;
    in.expect(GetResourceText(TextCommentLines));
    if (in.checksRanges()) {
        const QString field = in.line(label(TextCommentLines, "Comment lines"));
        n = readIndexField(field, GetResourceText(TextCommentLines), 0, designRange::maxCount, in.fileName(),
                           in.lineNumber());
        // A count: it decides how many comment lines follow.
        in.noteField({0, fileRule(TextCommentLines, 0, designRange::maxCount, true), true});
    } else {
        n = in.integer(0, designRange::maxCount);
    }
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines.append(text(2915));
    p.comments = lines.join(QStringLiteral("\r\n"));
    return version;
}

void writeDesignDefaultsFileHeader(TextFileWriter& out, const QString& kind) {
    out.line(QStringLiteral("Corvane Initialization File Version ") + dataFileProgramVersion());
    out.line(kind);
}

double readDesignDefaultsFileHeader(LineReader& in, VersionedFile kind) {
    const double v = readVersionLine(kind, in.line(), in.fileName(), dataFileProgramVersion().toDouble());
    (void)in.line(label(TextHeading, "the heading of the file or of one of its parts"));
    return v;
}

void readDesignerLines(LineReader& in, ProjectInfo& info, double version) {
    if (version >= 7) {
        info.designerName = in.line(label(2903, "Designer Name"));
        info.designerEmail = in.line(designFieldName(DesignFieldText::DesignerEmail));
        info.designerPhone = in.line(designFieldName(DesignFieldText::DesignerPhone));
    } else {
        info.designerName.clear();
        info.designerEmail.clear();
        info.designerPhone.clear();
    }
}

ResultsState readResultsStateLine(LineReader& in) {
    if (in.atEnd() || in.peek().trimmed().isEmpty()) return ResultsState::None;
    const QString word = in.line(designFieldName(DesignFieldText::ResultsState)).trimmed();
    const std::optional<ResultsState> state = parseResultsState(word);
    // Named as the results state, with the word the line holds.
    if (!state) throw InputRefused({in.fileName(), in.lineNumber(), GetResourceText(16705).arg(word)});
    return *state;
}

std::vector<double> readRuledList(const QString& line, const std::vector<InputRule>& rules,
                                  const QString& file, int lineNumber) {
    const qsizetype n = qsizetype(rules.size());
    QStringList items = n > 1 ? line.split(u',') : QStringList{line};
    if (items.size() > n) {
        items[n - 1] = items.mid(n - 1).join(u',');
        items.resize(n);
    }
    std::vector<double> values;
    for (qsizetype i = 0; i < n; ++i)
        values.push_back(readRuled(rules[size_t(i)], items.value(i), file, lineNumber));
    return values;
}

bool restIsBlank(const LineReader& in) {
    LineReader ahead = in;
    while (!ahead.atEnd())
        if (!ahead.line().trimmed().isEmpty()) return false;
    return true;
}

InputRule fileRule(int nameId, double min, double max, bool integer) {
    InputRule r;
    r.name = GetResourceText(nameId);
    r.min = min;
    r.max = max;
    r.integer = integer;
    return r;
}

InputRule fileRule(int nameId, ValueRange range) {
    return fileRule(nameId, range.min, range.max);
}

SettingsFileResult readDesignerDetails(const QString& path, ProjectInfo& info) {
    const DesignerDetailsContent c = readDesignerDetailsFile(path);
    // The values read before a failure stay, as they did line by line.
    if (c.version >= 7) {
        info.designerName = c.values[1];   // line 4
        info.designerPhone = c.values[8];  // line 11
        info.designerEmail = c.values[10]; // line 13
    }
    if (c.errorNumber == 0) return {};
    SettingsFileResult r;
    r.ok = false;
    r.errorNumber = c.errorNumber;
    r.message = c.message;
    return r;
}

namespace {
bool sameFolder(const QString& a, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() &&
           canonicalPath(QDir::cleanPath(a)) == canonicalPath(QDir::cleanPath(b));
}
} // namespace

QString findWorkingZoneFile(const QString& workingZoneFile, QString& workingZoneDirectory,
                            const QString& directoryName, const QString& documentsFolder, QString* refusal,
                            QString* ofAnotherFolder) {
    if (refusal) refusal->clear();
    if (ofAnotherFolder) ofAnotherFolder->clear();
    if (workingZoneFile.isEmpty()) return {};
    const QString zones = QStringLiteral("zones");
    // The folder the design file names: absolute, or below the documents folder.
    const QString named = workingZoneDirectory.isEmpty() || QDir::isAbsolutePath(workingZoneDirectory)
                              ? workingZoneDirectory
                              : joinPath(documentsFolder, workingZoneDirectory);
    const QString ownZones = directoryName.isEmpty() ? QString() : joinPath(directoryName, zones);
    const QString documentsZones = joinPath(documentsFolder, zones);
    // Beside the design first: a copied project folder holds its own loads.
    const QString folders[4] = {directoryName, named, documentsZones, ownZones};
    QString why;
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        const QString found = findFileCaseInsensitive(joinPath(folder, workingZoneFile));
        // Only files in the documents folder or the design's own folder: a
        // file there whose link (or whose folder's) leads out is refused.
        if (!liesInside(found, documentsFolder) && !liesInside(found, directoryName)) {
            if (why.isEmpty() && QFileInfo(found).exists())
                why = nameRefusalText(NameRefusal::Outside, GetResourceText(NameText::ZoneFile),
                                      workingZoneFile, QDir::cleanPath(folder));
            continue;
        }
        if (QFileInfo(found).isFile()) {
            workingZoneDirectory = folder;
            if (ofAnotherFolder && !sameFolder(folder, directoryName) &&
                !sameFolder(folder, documentsZones) && !sameFolder(folder, ownZones))
                *ofAnotherFolder = found;
            return found;
        }
        // Something there that is no zone file (a folder, a pipe, a broken link): named as what it is.
        if (why.isEmpty() && (QFileInfo(found).exists() || QFileInfo(found).isSymLink())) {
            try {
                (void)checkReadableFile(found, fileBound::Document);
            } catch (const VbError& e) {
                why = fileFailureText(found, e);
            }
        }
    }
    if (refusal) *refusal = why;
    return {};
}

QString zoneFileOfAnotherFolderText(const QString& shownZoneFile, const QString& loadsWindow) {
    return ResourceTextOr(19780,
                          QStringLiteral("The loads of this design are taken from the zone file %1, which "
                                         "lies outside the design's folder: saving them in the %2 window "
                                         "writes into that file. To keep this design's loads apart, save "
                                         "them from the %2 window into the design's folder."))
        .arg(shownZoneFile, loadsWindow);
}

QString designCaptionForFile(const QString& title, const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name = name.left(dot);
    return title + QStringLiteral(" - ") + name;
}

} // namespace cvn
