#include "heatpumps/core/PumpCatalogueFiles.h"

#include "heatpumps/core/PumpCatalogueRules.h"
#include "heatpumps/core/PumpDataChecks.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "heatpumps/core/PumpPerformance.h"

#include "common/core/FileAccess.h"
#include "common/core/FileVersion.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "heatpumps/core/PumpMessageParts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <map>
#include <unistd.h>

#ifndef HEATPUMPS_VERSION_MAJOR
#define HEATPUMPS_VERSION_MAJOR 10
#endif
#ifndef HEATPUMPS_VERSION_MINOR
#define HEATPUMPS_VERSION_MINOR 0
#endif

namespace cvn {

namespace {

QString programVersionText() {
    return QString::number(HEATPUMPS_VERSION_MAJOR) + u'.' + QString::number(HEATPUMPS_VERSION_MINOR);
}

// A number of a catalogue file its rule refused: the file, the line and the field.
struct FieldRefused {
    InputRefusal refusal;
};

// The numbers a pump's curves are held against its envelope by (a curve's
// coefficients, the ratings and correction points that span the envelope,
// and the factors the correction curves give back): a value in its rule may
// still refuse the pump.
bool heldWithCurves(PumpField f) {
    switch (f) {
    case PumpField::CapacityCoefficient:
    case PumpField::PowerCoefficient:
    case PumpField::CapacityCorrectionCoefficient:
    case PumpField::PowerCorrectionCoefficient:
    case PumpField::RatedTemperature:
    case PumpField::RatedFlow:
    case PumpField::RatedCapacity:
    case PumpField::RatedPower:
    case PumpField::LoadTemperature:
    case PumpField::LoadFlowPercent:
    case PumpField::NominalFlow:
    case PumpField::FlowFactor:               // a second-flow rating is held against it
    case PumpField::CapacityCorrectionFactor: // a correction curve is held against its points
    case PumpField::PowerCorrectionFactor:
        return true;
    default:
        return false;
    }
}

// The inputs a catalogue file's text lines hold, by the labels the series
// editor shows them under.
constexpr int TextSeriesName = 4103;
constexpr int TextManufacturerName = 4110; // "* Manufacturer's Name"
constexpr int TextStreet = 4111;
constexpr int TextCity = 4112;
constexpr int TextCountry = 4113;
constexpr int TextPhone = 4114;
constexpr int TextSeriesFile = 4117; // "* Filename (without extension)"
constexpr int TextEntryDate = 4118;
constexpr int TextPumpName = 2836;
constexpr int TextHeading = 19569; // the heading of the file or of one of its parts

// A label as the name of an input: without the mark of a box that must be filled.
QString inputName(int id, const char* english) {
    QString name = ProgramText(id, QString::fromUtf8(english)).trimmed();
    if (name.startsWith(u'*')) name = name.mid(1).trimmed();
    return name;
}

// Reads a catalogue file line by line: every number by its rule, every other
// line as text. With lists, each line read is noted as a ruled field or as
// text, so that a test can hold every line of a file to one or the other.
// Every line is read with the input it holds, so that a file cut short is
// refused naming its first missing line and that input.
struct CatalogueReader {
    LineReader& r;
    QString file;
    FileFields* fields = nullptr;
    std::vector<int>* textLines = nullptr;

    std::map<PumpField, InputRule> rules; // each rule looked up once a file

    double ruled(PumpField field, bool structural = false) {
        auto known = rules.find(field);
        if (known == rules.end()) known = rules.emplace(field, pumpFieldRule(field)).first;
        const InputRule& rule = known->second;
        const QString text = r.line(rule.name);
        if (fields)
            fields->push_back({r.lineNumber(), rule, structural, 0, rule.integer, heldWithCurves(field)});
        try {
            return readRuled(rule, text, file, r.lineNumber());
        } catch (const InputRefused& e) {
            throw FieldRefused{e.refusal()};
        }
    }
    int whole(PumpField field) { return static_cast<int>(ruled(field, true)); }
    QString line(int textId, const char* english) {
        QString text = r.line(inputName(textId, english));
        if (textLines) textLines->push_back(r.lineNumber());
        return text;
    }
    // The file's first line, its blank lines and the titles of its sections.
    QString heading() { return line(TextHeading, "the heading of the file or of one of its parts"); }
    void skip(int count = 1) {
        for (int i = 0; i < count; ++i)
            (void)heading();
    }
};

// A date line "#yyyy-mm-dd#", optionally with " hh:mm:ss" inside the "#"
// characters; the time of day is not kept. Error 13 when it is not a date.
QDate readDate(CatalogueReader& r) {
    QString s = r.line(TextEntryDate, "Entry Date").trimmed();
    if (s.startsWith(u'#')) s.remove(0, 1);
    if (s.endsWith(u'#')) s.chop(1);
    s = s.trimmed();
    const qsizetype blank = s.indexOf(u' ');
    const QString datePart = blank < 0 ? s : s.left(blank);
    const QString timePart = blank < 0 ? QString() : s.mid(blank + 1).trimmed();
    const QDate d = parseFileDate(datePart);
    if (!d.isValid()) r.r.refuse(ErrTypeMismatch);
    if (!timePart.isEmpty()) {
        const QTime t = QTime::fromString(timePart, QStringLiteral("H:mm:ss"));
        if (!t.isValid()) r.r.refuse(ErrTypeMismatch);
    }
    return d;
}

void readManufacturer(CatalogueReader& r, PumpManufacturerInfo& m) {
    m.mfgName = r.line(TextManufacturerName, "Manufacturer's Name");
    m.addressLine1 = r.line(TextStreet, "Street");
    m.addressLine2 = r.line(TextCity, "City, State, Zip");
    m.country = r.line(TextCountry, "Country");
    m.phone = r.line(TextPhone, "Phone");
}

void writeManufacturer(TextFileWriter& w, const PumpManufacturerInfo& m) {
    w.line(m.mfgName).line(m.addressLine1).line(m.addressLine2).line(m.country).line(m.phone);
}

QDate dateToWrite(const QDate& d) {
    return d.isValid() ? d : zeroDate();
}

// The numbers of a pump's three blocks in the order its file holds them,
// each with the kind of field whose rule it is read by. The reader, the
// writer and the check before a write all walk these, so a number is never
// written that its reader would refuse. `number(field, value)` gets each
// number as a reference into the pump (const for the writer and the check).

// Lines 3 to 154 of a pump's main block.
template <class Pump, class Number> void mainBlockNumbers(Pump& p, Number&& number) {
    for (int e = 0; e <= 5; ++e) {
        auto& point = p.ewt[e];
        number(PumpField::RatedTemperature, point.temperature);
        for (int f = 0; f <= 2; ++f) {
            number(PumpField::RatedFlow, point.flowRate[f].flowRate);
            for (int m = 0; m <= 1; ++m) {
                number(PumpField::RatedCapacity, point.flowRate[f].HeatMode[m].capacity);
                number(PumpField::RatedPower, point.flowRate[f].HeatMode[m].watts);
            }
        }
    }
    auto& c = p.coefficients;
    for (int i = 0; i <= 2; ++i)
        for (int m = 0; m <= 1; ++m) {
            number(PumpField::CapacityCoefficient, c.capacity[i][m]);
            number(PumpField::PowerCoefficient, c.watts[i][m]);
            number(PumpField::CapacityCorrectionCoefficient, c.capacityCorrection[i][m]);
            number(PumpField::PowerCorrectionCoefficient, c.wattsCorrection[i][m]);
        }
    for (int k = 0; k <= 4; ++k)
        for (int m = 0; m <= 1; ++m) {
            number(PumpField::LoadTemperature, p.eat[k].temperature[m]);
            number(PumpField::CapacityCorrectionFactor, p.eat[k].capacityCorrection[m]);
            number(PumpField::PowerCorrectionFactor, p.eat[k].wattsCorrection[m]);
        }
    number(PumpField::FlowFactor, p.flowCf[0][0]);
    number(PumpField::FlowFactor, p.flowCf[0][1]);
}

// Lines 3 to 55 of a pump's block in the "Version 1.2 Additions" section.
template <class Pump, class Number> void additions12Numbers(Pump& p, Number&& number) {
    number(PumpField::FlowFactor, p.flowCf[1][0]);
    number(PumpField::FlowFactor, p.flowCf[1][1]);
    number(PumpField::NominalFlow, p.nominalFlow);
    for (int k = 0; k <= 4; ++k)
        for (int m = 0; m <= 1; ++m) {
            number(PumpField::LoadFlowPercent, p.elf[k].percent[m]);
            number(PumpField::CapacityCorrectionFactor, p.elf[k].capacityCorrection[m]);
            number(PumpField::PowerCorrectionFactor, p.elf[k].wattsCorrection[m]);
        }
    auto& c = p.coefficients;
    for (int i = 0; i <= 3; ++i)
        for (int m = 0; m <= 1; ++m) {
            number(PumpField::CapacityCorrectionCoefficient, c.capacityFlowCorrection[i][m]);
            number(PumpField::PowerCorrectionCoefficient, c.wattsFlowCorrection[i][m]);
            if (i == 3) {
                number(PumpField::CapacityCorrectionCoefficient, c.capacityCorrection[3][m]);
                number(PumpField::PowerCorrectionCoefficient, c.wattsCorrection[3][m]);
            }
        }
}

// Lines 3 to 6 of a pump's block in the "Version 7.0 Additions" section.
template <class Pump, class Number> void additions70Numbers(Pump& p, Number&& number) {
    for (int j = 0; j <= 1; ++j) {
        number(PumpField::RecommendedFlow, p.recommendedFlow[j]);
        number(PumpField::RecommendedPressure, p.recommendedPressureDrop[j]);
    }
}

auto readInto(CatalogueReader& r, std::vector<int>* lines = nullptr) {
    return [&r, lines](PumpField field, double& value) {
        value = r.ruled(field);
        if (lines) lines->push_back(r.r.lineNumber());
    };
}
auto writeFrom(TextFileWriter& w) {
    return [&w](PumpField, double value) { w.number(value); };
}

void readMainBlock(CatalogueReader& r, pump& p, std::vector<int>* lines) {
    mainBlockNumbers(p, readInto(r, lines));
}

void writeMainBlock(TextFileWriter& w, const pump& p) {
    w.line(p.name).integer(p.pumpType);
    mainBlockNumbers(p, writeFrom(w));
}

void readAdditions12(CatalogueReader& r, pump& p, std::vector<int>* lines) {
    additions12Numbers(p, readInto(r, lines));
}

void writeAdditions12(TextFileWriter& w, const pump& p) {
    w.line(QString()).line(p.name);
    additions12Numbers(p, writeFrom(w));
}

// What a file without the "Version 1.2 Additions" section means: no power
// flow factor, no load-flow correction, quadratic load-temperature corrections.
void setAdditions12Defaults(pump& p) {
    p.nominalFlow = 0;
    for (int m = 0; m <= 1; ++m) {
        p.flowCf[1][m] = 1.0;
        for (int k = 0; k <= 4; ++k) {
            p.elf[k].percent[m] = 80 + 10 * k;
            p.elf[k].capacityCorrection[m] = 1.0;
            p.elf[k].wattsCorrection[m] = 1.0;
        }
        for (int i = 0; i <= 3; ++i) {
            p.coefficients.capacityFlowCorrection[i][m] = i == 0 ? 1.0 : 0.0;
            p.coefficients.wattsFlowCorrection[i][m] = i == 0 ? 1.0 : 0.0;
        }
        p.coefficients.capacityCorrection[3][m] = 0;
        p.coefficients.wattsCorrection[3][m] = 0;
    }
}

void readAdditions70(CatalogueReader& r, pump& p) {
    additions70Numbers(p, readInto(r));
}

void writeAdditions70(TextFileWriter& w, const pump& p) {
    w.line(QString()).line(p.name);
    additions70Numbers(p, writeFrom(w));
}

void setCurrentToAppData() {
    QDir::setCurrent(appDataPath());
}

PumpFileError errorOf(const VbError& e) {
    // A file cut short: the file, its first missing line and the input it holds.
    if (const auto* cut = dynamic_cast<const FileEndsEarly*>(&e))
        return {e.number(), cut->refusal().message(), std::nullopt};
    return {e.number(), e.messageText(), std::nullopt};
}

// A catalogue file's first line must state a version no later than the one
// this program writes: a later file may hold lines this one would misread.
// Otherwise the reading stops before anything is taken, naming the file.
std::optional<PumpFileError> versionRefusal(VersionedFile kind, const QString& line, const QString& path,
                                            double* version) {
    try {
        *version = readVersionLine(kind, line, QFileInfo(path).fileName(), programVersionText().toDouble());
    } catch (const InputRefused& e) {
        return PumpFileError{ErrBadFileFormat, e.refusal().message(), std::nullopt};
    }
    return std::nullopt;
}

} // namespace

bool isPlainSeriesFileName(const QString& name) {
    return !name.trimmed().isEmpty() && resolveName(name, NameScope::FileInFolder, QString()).ok();
}

QString PumpListFilePath(bool createFolder) {
    return appDataFile(QStringLiteral("\\pumps\\PumpList.cvn"), createFolder);
}

QString PumpSeriesFilePath(const QString& fileName, bool createFolder) {
    return appDataFile(QStringLiteral("\\pumps\\") + fileName + QStringLiteral(".hpd"), createFolder);
}

bool pumpFileExists(const QString& path) {
    return !pumpFileUnreadable(path);
}

std::optional<PumpFileUnreadable> pumpFileUnreadable(const QString& path) {
    // Checked without opening it: a named pipe in its place would wait.
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return PumpFileUnreadable{true, GetResourceText(2455) + QStringLiteral("\n\n") +
                                            QDir::toNativeSeparators(path)};
    try {
        (void)checkReadableFile(path, fileBound::Document);
    } catch (const VbError& e) {
        return PumpFileUnreadable{false, fileFailureText(path, e)};
    }
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0)
        return PumpFileUnreadable{
            false, fileNotOpenedText(path, ProgramText(19733, QStringLiteral("it could not be read: %1"))
                                               .arg(qt_error_string(errno)))};
    return std::nullopt;
}

std::optional<double> PumpSeriesFileVersion(const QString& header) {
    return statedVersion(QStringView(header));
}

QString PumpListFileHeader() {
    return QStringLiteral("Pump List File Version ") + programVersionText();
}

QString PumpSeriesFileHeader(const QString& mfgName, const QString& seriesName) {
    return mfgName + u' ' + seriesName + QStringLiteral(" List Version ") + programVersionText();
}

namespace {

// The refusal of a number its rule refused: nothing of the file is taken, so
// the catalogue open stays as it was.
PumpFileError fieldRefusal(const FieldRefused& e) {
    return {ErrInvalidPropertyValue, e.refusal.message(), e.refusal};
}

// The lines a pump's numbers were read from, in the order of their walks.
struct PumpNumberLines {
    std::vector<int> main, additions12;
};

// The line and field of a number of a pump, found by the walks the reader
// read it by; line 0 when the file's version has no line for it.
int lineOf(const pump& p, const PumpNumberLines& lines, const double* number, PumpField& field) {
    int line = 0;
    bool found = false;
    const auto find = [&](const std::vector<int>& at) {
        std::size_t k = 0;
        return [&, k](PumpField f, const double& value) mutable {
            if (!found && &value == number) {
                found = true;
                line = k < at.size() ? at[k] : 0;
                field = f;
            }
            ++k;
        };
    };
    mainBlockNumbers(p, find(lines.main));
    if (!found) additions12Numbers(p, find(lines.additions12));
    return line;
}

// A pump read whole whose data no evaluation can take (curves without
// ratings, ratings at a flow of 0, curves off their own ratings): the line and
// field of the number most to blame.
std::optional<InputRefusal> dataRefusal(const pump& p, const PumpNumberLines& lines, const QString& file,
                                        bool powerFlowFactor) {
    const std::optional<PumpDataRefusal> fault = pumpDataRefusal(p, false, powerFlowFactor);
    if (!fault) return std::nullopt;
    PumpField field = PumpField::CapacityCoefficient;
    InputRefusal refusal;
    refusal.file = file;
    refusal.line = lineOf(p, lines, fault->blamed, field);
    refusal.what = pumpFieldRule(field).name + QStringLiteral(": ") + fault->what;
    return refusal;
}

// A pump read whole whose curves give a negative or non-finite capacity or
// power in its envelope: the line and field of the coefficient most to blame.
std::optional<InputRefusal> curveRefusal(const pump& p, const PumpNumberLines& lines, const QString& file) {
    constexpr int TextCurveRefused = 19510; // %1: with this value heat pump "%2" would have a %3 of %4 ...
    constexpr int TextCapacity = 19507, TextPower = 19508, TextCooling = 2839, TextHeating = 2840;
    const std::optional<PumpCurveFault> fault = pumpCurveFault(p);
    if (!fault) return std::nullopt;
    PumpField field = PumpField::CapacityCoefficient;
    const int line = lineOf(p, lines, fault->coefficient, field);
    const QString value = fault->power ? QString::number(fault->value, 'f', 2) + QStringLiteral(" kW")
                                       : QString::number(fault->value, 'f', 1) + QStringLiteral(" kBtu/h");
    const QString source = QString::number(fault->sourceTemperature, 'f', 1) + QString::fromUtf8(" °F");
    InputRefusal refusal;
    refusal.file = file;
    refusal.line = line;
    refusal.what =
        GetResourceText(TextCurveRefused)
            .arg(pumpFieldRule(field).name, p.name, GetResourceText(fault->power ? TextPower : TextCapacity),
                 value, GetResourceText(fault->mode == 0 ? TextCooling : TextHeating).toLower(), source);
    return refusal;
}

PumpListFileContents parseList(const QString& path, PumpFileLines* lines) {
    PumpListFileContents out;
    try {
        LineReader in(path);
        in.setFileName(QFileInfo(path).fileName());
        CatalogueReader r{in,
                          QFileInfo(path).fileName(),
                          lines ? &lines->fields : nullptr,
                          lines ? &lines->textLines : nullptr,
                          {}};
        double version = 0;
        if (const auto refused = versionRefusal(VersionedFile::PumpList, r.heading(), path, &version)) {
            out.error = *refused;
            return out;
        }
        out.mfgCount = r.whole(PumpField::ManufacturerCount);
        out.countRead = true;
        for (int k = 0; k < out.mfgCount; ++k) {
            r.skip();
            PumpList entry;
            readManufacturer(r, entry.mfgInfo);
            const int s = r.whole(PumpField::SeriesCount);
            entry.seriesCount = static_cast<int16_t>(s);
            for (int i = 0; i < s; ++i) {
                PumpSeriesInfo& series = entry.seriesInfo[i];
                series.seriesName = r.line(TextSeriesName, "Series Name");
                series.FileName = r.line(TextSeriesFile, "Filename (without extension)");
                // A name that leaves the pumps folder would let a save
                // write elsewhere: the index stops here.
                // The name alone, then the series file it stands for beside the list.
                const QString named = series.FileName.trimmed().isEmpty() ? QString() : series.FileName;
                for (const QString& folder : {QString(), QFileInfo(path).absolutePath()})
                    (void)nameFromFile(folder.isEmpty() ? named : named + QStringLiteral(".hpd"),
                                       NameScope::FileInFolder, folder, NameText::PumpSeriesFile,
                                       QFileInfo(path).fileName(), in.lineNumber());
                series.currentDate = readDate(r);
            }
            out.manufacturers.append(std::move(entry));
        }
    } catch (const FieldRefused& e) {
        out = PumpListFileContents{};
        out.error = fieldRefusal(e);
    } catch (const InputRefused& e) {
        out.error = PumpFileError{ErrBadFileName, e.refusal().message(), std::nullopt};
    } catch (const VbError& e) {
        out.error = errorOf(e);
    }
    return out;
}

PumpSeriesFileContents parseSeries(const QString& path, PumpFileLines* lines) {
    PumpSeriesFileContents out;
    std::vector<pump>& pumps = out.pumps;
    size_t complete = 0; // pumps with every section of the file's version read
    std::vector<PumpNumberLines> numberLines;
    try {
        LineReader in(path);
        in.setFileName(QFileInfo(path).fileName());
        CatalogueReader r{in,
                          QFileInfo(path).fileName(),
                          lines ? &lines->fields : nullptr,
                          lines ? &lines->textLines : nullptr,
                          {}};
        if (const auto refused = versionRefusal(VersionedFile::PumpSeries, r.heading(), path, &out.version)) {
            out.error = *refused;
            return out;
        }
        const int n = r.whole(PumpField::PumpCount);
        out.count = n;
        out.countRead = true;
        if (n == 0) return out;
        const bool has12 = out.version >= 1.1;
        const bool has70 = out.version >= 7;

        r.skip();
        PumpSeriesInfo series;
        series.seriesName = r.line(TextSeriesName, "Series Name");
        series.FileName = r.line(TextSeriesFile, "Filename (without extension)");
        series.currentDate = readDate(r);
        r.skip();
        PumpManufacturerInfo manufacturer;
        readManufacturer(r, manufacturer);
        r.skip();

        numberLines.resize(static_cast<std::size_t>(n));
        for (int j = 0; j < n; ++j) {
            pump p;
            p.name = r.line(TextPumpName, "Pump Name");
            p.pumpType = static_cast<int16_t>(r.whole(PumpField::PumpType));
            p.seriesInfo = series;
            p.mfgInfo = manufacturer;
            readMainBlock(r, p, &numberLines[j].main);
            if (!has12) setAdditions12Defaults(p);
            pumps.push_back(std::move(p));
            if (!has12) complete = pumps.size();
        }
        if (has12) {
            r.skip(2); // blank line, section title
            for (int j = 0; j < n; ++j) {
                r.skip();                                // blank line
                (void)r.line(TextPumpName, "Pump Name"); // the pump's name again
                readAdditions12(r, pumps[j], &numberLines[j].additions12);
                if (!has70) complete = j + 1;
            }
        }
        if (has70) {
            r.skip(2);
            for (int j = 0; j < n; ++j) {
                r.skip();
                (void)r.line(TextPumpName, "Pump Name");
                readAdditions70(r, pumps[j]);
                complete = j + 1;
            }
        }
    } catch (const FieldRefused& e) {
        out = PumpSeriesFileContents{};
        out.error = fieldRefusal(e);
        return out;
    } catch (const VbError& e) {
        out.error = errorOf(e);
    }
    pumps.erase(pumps.begin() + static_cast<std::ptrdiff_t>(std::min(complete, pumps.size())), pumps.end());
    // A pump whose data no evaluation can take, or whose curves no heat pump
    // can have, refuses the file, as a bad number does.
    const QString file = QFileInfo(path).fileName();
    for (std::size_t j = 0; j < pumps.size(); ++j) {
        std::optional<InputRefusal> refused = dataRefusal(pumps[j], numberLines[j], file, out.version >= 1.1);
        if (!refused) refused = curveRefusal(pumps[j], numberLines[j], file);
        if (refused) {
            out = PumpSeriesFileContents{};
            out.error = fieldRefusal(FieldRefused{*refused});
            return out;
        }
    }
    return out;
}

} // namespace

PumpListFileContents ParsePumpListFile(const QString& path) {
    return parseList(path, nullptr);
}

PumpSeriesFileContents ParsePumpSeriesFile(const QString& path) {
    return parseSeries(path, nullptr);
}

PumpFileLines pumpListFileLines(const QString& path) {
    PumpFileLines lines;
    (void)parseList(path, &lines);
    return lines;
}

PumpFileLines pumpSeriesFileLines(const QString& path) {
    PumpFileLines lines;
    (void)parseSeries(path, &lines);
    return lines;
}

QString catalogueListsNoSeriesText() {
    return ProgramText(19941, QStringLiteral("The catalogue \"%1\" lists no heat pump series."))
        .arg(QDir::toNativeSeparators(PumpListFilePath()));
}

std::optional<QString> pumpCatalogueWithoutSeries() {
    const QString path = PumpListFilePath();
    if (const auto unreadable = pumpFileUnreadable(path)) return unreadable->message;
    const PumpListFileContents contents = ParsePumpListFile(path);
    for (const cvn::PumpList& m : contents.manufacturers)
        if (m.seriesCount > 0) return std::nullopt;
    if (contents.error.number != 0) return contents.error.messageText;
    return catalogueListsNoSeriesText();
}

void ReadPumpManufacturerList(PumpCatalogueTarget& window, PumpMessageSink& messages) {
    const QString path = PumpListFilePath();
    if (const auto unreadable = pumpFileUnreadable(path)) {
        messages.showPumpMessage(unreadable->message, PumpMessageStyle::Warning, QString());
        return;
    }
    window.setcvnTotalSeriesCount(0);
    PumpListFileContents contents = ParsePumpListFile(path);
    try {
        if (contents.countRead) {
            const int read = static_cast<int>(contents.manufacturers.size());
            window.ReDimcvnPumpNames(read);
            int total = 0;
            for (int k = 0; k < read; ++k) {
                total += contents.manufacturers[k].seriesCount;
                window.cvnPumpNames(k) = std::move(contents.manufacturers[k]);
            }
            window.setcvnMfgCount(read);
            window.setcvnTotalSeriesCount(total);
        }
    } catch (const VbError& e) {
        if (contents.error.number == 0) contents.error = errorOf(e);
    }
    if (contents.error.number != 0)
        messages.showPumpMessage(contents.error.messageText, PumpMessageStyle::Warning, QString());
    setCurrentToAppData();
}

void ReadPumpSeriesFile(const QString& fileName, int side, PumpSeriesTarget& window,
                        PumpMessageSink& messages) {
    const QString path = PumpSeriesFilePath(fileName);
    if (const auto unreadable = pumpFileUnreadable(path)) {
        messages.showPumpMessage(unreadable->message, PumpMessageStyle::Warning, QString());
        return;
    }
    PumpSeriesFileContents contents = ParsePumpSeriesFile(path);
    try {
        if (contents.countRead) {
            const int read = static_cast<int>(contents.pumps.size());
            if (read > window.Size(1 - side)) window.ReDimPreservePumpList(1, read);
            for (int j = 0; j < read; ++j)
                window.PumpList(side, j) = std::move(contents.pumps[j]);
            window.setSize(side, read);
        }
    } catch (const VbError& e) {
        if (contents.error.number == 0) contents.error = errorOf(e);
    }
    if (contents.error.number != 0)
        messages.showPumpMessage(contents.error.messageText, PumpMessageStyle::Warning, QString());
    setCurrentToAppData();
}

bool WritePumpListFile(const QString& path, const QList<PumpList>& manufacturers, QString* error) {
    TextFileWriter w;
    try {
        w.line(PumpListFileHeader()).integer(manufacturers.size());
        for (const PumpList& m : manufacturers) {
            w.line(QString());
            writeManufacturer(w, m.mfgInfo);
            w.integer(m.seriesCount);
            for (int s = 0; s < m.seriesCount; ++s) {
                const PumpSeriesInfo& series = m.seriesInfo[s];
                w.line(series.seriesName).line(series.FileName).date(dateToWrite(series.currentDate));
            }
        }
    } catch (const VbError& e) {
        if (error) *error = e.messageText();
        return false;
    }
    const bool ok = w.commit(path);
    if (!ok && error) *error = w.failure();
    return ok;
}

double* numberAtSamePlace(pump& of, const double* number, pump& in) {
    std::size_t at = 0, found = 0;
    forEachPumpNumber(of, [&](PumpField, double& v) {
        if (&v == number) found = at + 1;
        ++at;
    });
    double* same = nullptr;
    at = 0;
    forEachPumpNumber(in, [&](PumpField, double& v) {
        if (++at == found) same = &v;
    });
    return same;
}

void forEachPumpNumber(pump& p, const std::function<void(PumpField, double&)>& visit) {
    mainBlockNumbers(p, visit);
    additions12Numbers(p, visit);
    additions70Numbers(p, visit);
}

std::optional<PumpSeriesRefused> pumpSeriesRefusalAt(const std::vector<pump>& pumps, bool metric,
                                                     bool performance) {
    constexpr int TextPumpNotSaved = 19065; // The series was not saved: pump "%1": %2
    constexpr int TextNoRatings = 19511;    // The pump "%1" has no ratings: ...
    std::map<PumpField, InputRule> rules;
    const auto ruleOf = [&](PumpField field) -> const InputRule& {
        auto known = rules.find(field);
        if (known == rules.end()) known = rules.emplace(field, pumpFieldRule(field)).first;
        return known->second;
    };
    if (!ruleOf(PumpField::PumpCount).accepts(static_cast<double>(pumps.size())))
        return PumpSeriesRefused{
            ruleOf(PumpField::PumpCount).refusal(static_cast<double>(pumps.size()), metric)};
    for (std::size_t j = 0; j < pumps.size(); ++j) {
        const pump& p = pumps[j];
        PumpSeriesRefused out{{}, static_cast<int>(j)};
        std::optional<QString> why;
        const auto check = [&](PumpField field, const double& value) {
            if (why || ruleOf(field).accepts(value)) return;
            why = ruleOf(field).refusal(value, metric);
            out.number = &value;
        };
        if (!ruleOf(PumpField::PumpType).accepts(p.pumpType))
            why = ruleOf(PumpField::PumpType).refusal(p.pumpType, metric);
        mainBlockNumbers(p, check);
        additions12Numbers(p, check);
        additions70Numbers(p, check);
        // What its reader would refuse: curves without ratings, ratings at a
        // flow of 0, curves off their ratings, curves below 0 in the envelope.
        if (!why)
            if (const auto data = pumpDataRefusal(p, metric)) {
                // Named by the input that shows what the curves were held to.
                PumpField field = PumpField::RatedCapacity;
                const auto entryField = [&](PumpField f, const double& v) {
                    if (&v == data->entry) field = f;
                };
                mainBlockNumbers(p, entryField);
                additions12Numbers(p, entryField);
                // The tab the box is on, then its input.
                why = GetResourceText(data->mode == 0 ? 2839 : 2840) + QStringLiteral(": ") +
                      pumpFieldRule(field).name + QStringLiteral(": ") + data->what;
                out.number = data->entry;
                out.mode = data->mode;
            }
        if (!why)
            if (const auto curves = curveRefusal(p, {}, {})) why = curves->what;
        if (!why && performance && !pumpEnvelope(p).mode[0].hasRatings &&
            !pumpEnvelope(p).mode[1].hasRatings) {
            out.message = GetResourceText(TextNoRatings).arg(p.name);
            return out;
        }
        if (!why && performance) why = pumpPerformanceRefusal(p, metric);
        if (why) {
            out.message = GetResourceText(TextPumpNotSaved).arg(p.name, *why);
            return out;
        }
    }
    return std::nullopt;
}

std::optional<QString> pumpSeriesRefusal(const std::vector<pump>& pumps, bool metric, bool performance) {
    if (auto refused = pumpSeriesRefusalAt(pumps, metric, performance)) return refused->message;
    return std::nullopt;
}

namespace {

// The lines of a series file, collected by `w`.
void formSeriesFile(TextFileWriter& w, const PumpManufacturerInfo& manufacturer, const PumpSeriesInfo& series,
                    const std::vector<pump>& pumps) {
    w.line(PumpSeriesFileHeader(manufacturer.mfgName, series.seriesName));
    w.integer(static_cast<long long>(pumps.size()));
    if (!pumps.empty()) {
        w.line(QString()).line(series.seriesName).line(series.FileName).date(dateToWrite(series.currentDate));
        w.line(QString());
        writeManufacturer(w, manufacturer);
        w.line(QString());
        for (const pump& p : pumps)
            writeMainBlock(w, p);
        w.line(QString()).line(QStringLiteral("Version 1.2 Additions"));
        for (const pump& p : pumps)
            writeAdditions12(w, p);
        w.line(QString()).line(QStringLiteral("Version 7.0 Additions"));
        for (const pump& p : pumps)
            writeAdditions70(w, p);
    }
}

} // namespace

QStringList pumpSeriesFileText(const PumpManufacturerInfo& manufacturer, const PumpSeriesInfo& series,
                               const std::vector<pump>& pumps) {
    TextFileWriter w;
    try {
        formSeriesFile(w, manufacturer, series, pumps);
    } catch (const VbError&) {
        // A value no line can hold: the lines formed up to it.
    }
    return w.lines();
}

bool WritePumpSeriesFile(const QString& path, const PumpManufacturerInfo& manufacturer,
                         const PumpSeriesInfo& series, const std::vector<pump>& pumps, QString* error) {
    // What its reader would refuse is not written.
    if (const auto refused = pumpSeriesRefusal(pumps, false, false)) {
        if (error) *error = *refused;
        return false;
    }
    TextFileWriter w;
    try {
        formSeriesFile(w, manufacturer, series, pumps);
    } catch (const VbError& e) {
        if (error) *error = e.messageText();
        return false;
    }
    const bool ok = w.commit(path);
    if (!ok && error) *error = w.failure();
    return ok;
}

} // namespace cvn
