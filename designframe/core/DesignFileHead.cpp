#include "designframe/core/DesignFileHead.h"

#include "common/core/DesignerDetailsFile.h"
#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"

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
constexpr int TextCountry = 19572;      // Country

// A label of the project information ("Project Name:") as the name of its line.
QString label(int id, const char* english) {
    QString t = ProgramText(id, QString::fromUtf8(english)).trimmed();
    while (t.endsWith(u':'))
        t.chop(1);
    return t.trimmed();
}
} // namespace

QString textLineName(TextLine line) {
    switch (line) {
    case TextLine::Fluid:
        return label(2003, "Fluid");
    case TextLine::Series:
        return label(9113, "Series");
    case TextLine::ZoneFile:
        return label(NameText::ZoneFile, "Zone file");
    case TextLine::ZoneFolder:
        return label(NameText::ZoneFolder, "Zone folder");
    case TextLine::LoadsLink:
        return label(19570, "Loads link");
    case TextLine::DesignerEmail:
        return label(2914, "Email");
    case TextLine::DesignerPhone:
        return label(2912, "Phone");
    case TextLine::GridFile:
        return label(9051, "Grid File");
    case TextLine::Layer:
        return label(12800, "Layer");
    case TextLine::Soil:
        return label(2004, "Soil");
    case TextLine::ResultsState:
        return label(19571, "Results state");
    }
    return {};
}

double readDesignFileHeader(LineReader& in, ProjectInfo& p, VersionedFile kind, double newest) {
    const double version = readVersionLine(kind, in.line(), in.fileName(), newest);
    (void)in.line(label(TextHeading, "the heading of the file or of one of its parts")); // kind
    p.projectName = in.line(label(2902, "Project Name"));
    p.designerName = in.line(label(2903, "Designer Name"));
    p.currentDate = readDateLine(in.line(label(2904, "Date")));
    p.projectStartDate = readDateLine(in.line(label(2905, "Project Start Date")));
    const struct {
        QString* text;
        int id;
        const char* english;
    } texts[] = {{&p.clientName, 2906, "Client Name"},
                 {&p.addressLine1, 2907, "Address Line 1"},
                 {&p.addressLine2, 2908, "Address Line 2"},
                 {&p.city, 2909, "City"},
                 {&p.State, 2910, "State"},
                 {&p.zip, 2911, "Zip"},
                 {&p.country, TextCountry, "Country"},
                 {&p.phone, 2912, "Phone"},
                 {&p.fax, 2913, "Fax"},
                 {&p.email, 2914, "Email"}};
    for (const auto& t : texts)
        *t.text = in.line(label(t.id, t.english));
    // The number of comment lines that follow: a refusal names it.
    int n = 0;
    if (in.checksRanges()) {
        const QString field = in.line(label(TextCommentLines, "Comment lines"));
        n = readIndexField(field, GetResourceText(TextCommentLines), 0, designRange::maxCount, in.fileName(),
                           in.lineNumber());
    } else {
        n = in.integer(0, designRange::maxCount);
    }
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines.append(in.line(label(2915, "Comments")));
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
        info.designerEmail = in.line(textLineName(TextLine::DesignerEmail));
        info.designerPhone = in.line(textLineName(TextLine::DesignerPhone));
    } else {
        info.designerName.clear();
        info.designerEmail.clear();
        info.designerPhone.clear();
    }
}

ResultsState readResultsStateLine(LineReader& in) {
    if (in.atEnd() || in.peek().trimmed().isEmpty()) return ResultsState::None;
    const QString word = in.line(textLineName(TextLine::ResultsState)).trimmed();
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

QString findWorkingZoneFile(const QString& workingZoneFile, QString& workingZoneDirectory,
                            const QString& directoryName, const QString& documentsFolder) {
    if (workingZoneFile.isEmpty()) return {};
    const QString zones = QStringLiteral("zones");
    const QString folders[4] = {workingZoneDirectory, directoryName, joinPath(documentsFolder, zones),
                                joinPath(directoryName, zones)};
    for (const QString& folder : folders) {
        const QString found = findFileCaseInsensitive(joinPath(folder, workingZoneFile));
        // Only files in the documents folder or the design's own folder.
        if (!liesInside(found, documentsFolder) && !liesInside(found, directoryName)) continue;
        if (QFileInfo(found).isFile()) {
            workingZoneDirectory = folder;
            return found;
        }
    }
    return {};
}

QString designCaptionForFile(const QString& title, const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name = name.left(dot);
    return title + QStringLiteral(" - ") + name;
}

QString captionTail(const QString& caption) {
    const qsizetype dash = caption.indexOf(u'-');
    return dash >= 0 ? caption.mid(dash + 1) : caption;
}

} // namespace cvn
