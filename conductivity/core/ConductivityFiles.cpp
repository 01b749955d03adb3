#include "conductivity/core/ConductivityFiles.h"

#include "common/core/DesignerDetailsFile.h"
#include "common/core/FileAccess.h"
#include "common/core/FileVersion.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/SavedFile.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/SoilDiffusivity.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#ifndef CORVANE_VERSION_MAJOR
#define CORVANE_VERSION_MAJOR 10
#endif
#ifndef CORVANE_VERSION_MINOR
#define CORVANE_VERSION_MINOR 0
#endif

namespace cvn::conductivity {

namespace {

QString versionText() {
    return QStringLiteral("%1.%2").arg(CORVANE_VERSION_MAJOR).arg(CORVANE_VERSION_MINOR);
}

constexpr int TextNotAState = 16705; // Results state: "%1" is not one of none, current or stale.
constexpr int MaxCommentLines = 10000;
constexpr int TextDrillingMethod = 11505;
constexpr int TextQualityPassed = 11513; // Data Quality
constexpr int TextRigModel = 11549;      // Test-Rig Model
constexpr int TextSaveGraphData = 11562; // Save Calculated Graph Data

QString optionalNumber(const std::optional<double>& v) {
    return v ? fileNumber(*v) : QString();
}

QString boolWord(bool v) {
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

// A Boolean line: "True"/"False" or a number (non-zero is True); other text fails.
bool readBoolWord(LineReader& in) {
    const QString line = in.line(ProgramText(TextQualityPassed, QStringLiteral("Data Quality"))).trimmed();
    if (line.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (line.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    const std::optional<double> v = parseLocaleNumber(line, QLocale::c());
    if (!v) in.refuse(ErrTypeMismatch);
    return *v != 0;
}

QStringList commentLines(const QString& comments) {
    QString text = comments;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split(QLatin1Char('\n'));
}

} // namespace

namespace {

// The project file's lines as its writer forms them, each of one of three
// kinds, handed to `out`: input() the inputs the evaluation reads,
// information() what enters no calculation (the header, the project
// information, the data file's name), result() the record of the last run
// with its state. A line added to the file is an input unless it is
// declared one of the others.
template <class Out> void writeProject(const ConductivityTest& t, Out& out) {
    const ProjectInfo& p = t.info;
    // The results lines hold the record's numbers (empty slope and resistance
    // while there are none); the last line says whether they are current.
    const ConductivityResults& r = t.results.value();
    const bool has = t.results.hasResults();
    auto optional = [has](double v) { return has ? fileNumber(v) : QString(); };
    out.information()
        .line(QStringLiteral("Corvane Data File Version ") + versionText())
        .line(QStringLiteral("Thermal Conductivity Design"));
    out.information().line(p.projectName).line(p.designerName).date(p.currentDate).date(p.projectStartDate);
    out.information()
        .line(p.clientName)
        .line(p.addressLine1)
        .line(p.addressLine2)
        .line(p.city)
        .line(p.State)
        .line(p.zip);
    out.information().line(p.country).line(p.phone).line(p.fax).line(p.email);
    const QStringList comments = commentLines(p.comments);
    out.information().integer(comments.size());
    for (const QString& c : comments)
        out.information().line(c);
    out.information().line(t.importFileName);
    out.input().number(t.groundTemperature).number(t.intervalTime[0]).number(t.intervalTime[1]);
    out.input()
        .number(t.boreholeLength)
        .number(t.boreholeDiameter)
        .integer(t.uTubeArrangement)
        .integer(t.pipeSizeIndex);
    out.input().number(t.groutConductivity).line(t.drillingMethod).number(t.drillingTime);
    out.input()
        .number(t.thermalDiffusivity)
        .number(t.soilSpecificHeat)
        .number(t.soilDryDensity)
        .number(t.soilMoisture);
    out.result()
        .line(fileNumber(r.thermalConductivity))
        .line(optional(r.temperatureSlope))
        .line(fileNumber(r.temperatureSlopeMetric));
    // The second diffusivity line holds the run's; the third one (below) the input.
    out.result()
        .line(fileNumber(r.averageHeatFlux))
        .line(fileNumber(r.averagePower))
        .line(fileNumber(r.thermalDiffusivity))
        .line(fileNumber(r.averageFlowRate));
    for (int i = 0; i <= 10; ++i) {
        out.input().number(t.qualityThreshold[i][0]).number(t.qualityThreshold[i][1]);
        out.result().line(boolWord(has ? r.qualityPassed[i] : t.qualityPassed[i]));
    }
    const TCUnit& model = t.selectedModel();
    out.input().line(model.name);
    for (double c : model.flowCoefficients)
        out.input().number(c);
    for (double f : t.fitFlowRate)
        out.input().number(f);
    for (double d : t.fitPressureDrop)
        out.input().number(d);
    out.input().line(QStringLiteral(" %1 ").arg(t.diffusivityEstimator ? 1 : 0));
    out.information().date(p.projectEndDate);
    out.information().line(p.projectAddress).line(p.projectCity).line(p.projectState).line(p.projectZip);
    out.information().line(p.designerPhone).line(p.designerEmail);
    out.result().line(optional(r.boreholeResistance));
    out.input().integer(t.groundTemperatureEstimator ? 1 : 0).number(t.groundTemperature);
    out.input().integer(t.diffusivityEstimator ? 1 : 0).number(t.thermalDiffusivity);
    // The state the inputs written give (worked out from those inputs, so
    // not while they are gathered).
    if constexpr (Out::withResults) out.result().line(resultsStateWord(conductivityResultsState(t)));
    // The fingerprint of the data file the results were calculated from
    // (empty when none is known).
    out.result().line(has ? r.dataFileChecksum : QString());
    // What the user may set beside the run's inputs: the conductivity the
    // diffusivity calculator holds (the run's, or one typed over it) and the
    // choice to write the graph data file at each evaluation.
    out.information().number(t.thermalConductivity).integer(t.saveGraphData ? 1 : 0);
}

// Every line, in the file's order.
struct AllLines {
    static constexpr bool withResults = true;
    TextFileWriter w;
    TextFileWriter& input() { return w; }
    TextFileWriter& information() { return w; }
    TextFileWriter& result() { return w; }
};

// The inputs' lines only.
struct InputLines {
    static constexpr bool withResults = false;
    TextFileWriter inputs, others;
    TextFileWriter& input() { return inputs; }
    TextFileWriter& information() { return others; }
    TextFileWriter& result() { return others; }
};

} // namespace

QStringList projectFileLines(const ConductivityTest& t) {
    AllLines out;
    writeProject(t, out);
    return out.w.lines();
}

QByteArray conductivityInputsDigest(const ConductivityTest& t) {
    InputLines out;
    writeProject(t, out);
    // The test data are an input too, known by the fingerprint of the file they came from.
    QStringList lines = out.inputs.lines();
    lines << QStringLiteral("data ") + t.importChecksum;
    return SavedContent::digestOf(lines);
}

ResultsState conductivityResultsState(const ConductivityTest& t) {
    return t.results.stateFor(conductivityInputsDigest(t));
}

bool writeProjectFile(const ConductivityTest& test, const QString& path, QString* error) {
    TextFileWriter w;
    for (const QString& l : projectFileLines(test))
        w.line(l);
    if (w.commit(path)) return true;
    if (error) *error = w.failure();
    return false;
}

namespace {

// The estimator check boxes: switching them runs their click handling.
void setDiffusivityEstimator(ConductivityTest& t, bool on) {
    if (on == t.diffusivityEstimator) return;
    t.diffusivityEstimator = on;
    t.thermalDiffusivity =
        on ? thermalDiffusivity(t.thermalConductivity, t.soilSpecificHeat, t.soilDryDensity, t.soilMoisture)
           : 0.0;
}

void setGroundEstimator(ConductivityTest& t, bool on) {
    if (on == t.groundTemperatureEstimator) return;
    t.groundTemperatureEstimator = on;
    t.groundTemperature = on ? t.estimatedGroundTemperature : 0.0;
}

// Reads a project file's lines in their order. Every number line is read
// whole and by its input's rule; a refusal names the file and the line.
// With a field list, every line read by a rule is noted there.
class ProjectReader {
public:
    ProjectReader(const TextLines& lines, const QString& fileName, FileFields* fields)
        : m_in(lines), m_fileName(fileName), m_fields(fields) {
        m_in.setStrict(true);
        m_in.setFileName(fileName);
    }

    LineReader& in() { return m_in; }
    const QString& fileName() const { return m_fileName; }

    // A text line, named by its caption ("Project Name:").
    QString text(int captionId, const char* english) {
        QString name = ProgramText(captionId, QString::fromUtf8(english)).trimmed();
        while (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        return m_in.line(name.trimmed());
    }
    double ruled(const InputRule& rule) {
        const QString l = m_in.line(rule.name);
        if (m_fields) m_fields->push_back({m_in.lineNumber(), rule});
        return readRuled(rule, l, m_fileName, m_in.lineNumber());
    }
    // A count or choice that decides which lines follow.
    double structural(const InputRule& rule) {
        const double v = ruled(rule);
        if (m_fields) m_fields->back().structural = true;
        return v;
    }
    double number(int captionId) {
        const QString l = m_in.line(ProgramText(captionId, QString()));
        return readNumberField(l, GetResourceText(captionId), m_fileName, m_in.lineNumber());
    }
    std::optional<double> optionalNumber(int captionId) {
        const QString l = m_in.line(ProgramText(captionId, QString()));
        if (l.trimmed().isEmpty()) return std::nullopt;
        return readNumberField(l, GetResourceText(captionId), m_fileName, m_in.lineNumber());
    }
    int index(const InputRule& rule) { return static_cast<int>(ruled(rule)); }
    // A date line that holds no date is refused naming the file, the line
    // and the date.
    QDate date(int captionId) {
        const QString l = m_in.line(ProgramText(captionId, QString()));
        const QDate d = parseFileDate(l);
        if (!d.isValid())
            throw InputRefused({m_fileName, m_in.lineNumber(),
                                GetResourceText(19400).arg(GetResourceText(captionId), l.trimmed())});
        return d;
    }
    // An estimator's check box: a choice of what the next line holds.
    bool flag(int captionId) { return structural(indexRule(GetResourceText(captionId), 0, 1)) == 1; }

private:
    LineReader m_in;
    QString m_fileName;
    FileFields* m_fields;
};

// The two heading lines; the file's version.
double readHeading(ProjectReader& r) {
    const QString& fileName = r.fileName();
    const QString header = r.in().line();
    const double v =
        readVersionLine(VersionedFile::ConductivityProject, header, fileName, versionText().toDouble());
    if (!header.startsWith(QLatin1String("Corvane Data File")))
        throw InputRefused({fileName, 1, GetResourceText(15002).arg(fileName)});
    if (r.in()
            .line(ProgramText(19569, QStringLiteral("the heading of the file or of one of its parts")))
            .trimmed() != QLatin1String("Thermal Conductivity Design"))
        throw InputRefused({fileName, 2, GetResourceText(15002).arg(fileName)});
    return v;
}

// The project and client details, the drill and start dates and the comments.
void readInformation(ProjectReader& r, ProjectInfo& p) {
    p.projectName = r.text(2902, "Project Name");
    p.designerName = r.text(2903, "Designer Name");
    p.currentDate = r.date(11558);
    p.projectStartDate = r.date(11559);
    p.clientName = r.text(2906, "Client Name");
    p.addressLine1 = r.text(2907, "Address Line 1");
    p.addressLine2 = r.text(2908, "Address Line 2");
    p.city = r.text(2909, "City");
    p.State = r.text(2910, "State");
    p.zip = r.text(2911, "Zip");
    p.country = r.text(19572, "Country");
    p.phone = r.text(2912, "Phone");
    p.fax = r.text(2913, "Fax");
    p.email = r.text(2914, "Email");
    QString commentsName = GetResourceText(2915);
    if (commentsName.endsWith(QLatin1Char(':'))) commentsName.chop(1);
    const int count = static_cast<int>(r.structural(indexRule(commentsName, 1, MaxCommentLines)));
    QStringList comments;
    for (int i = 0; i < count; ++i)
        comments << r.in().line(commentsName);
    p.comments = comments.join(QLatin1Char('\n'));
}

// The imported data file's name and the bore and soil inputs.
void readInputs(ProjectReader& r, ConductivityTest& t) {
    const ConductivityInputRules& rules = conductivityInputRules();
    t.importFileName =
        r.in().line(ProgramText(NameText::ImportedDataFile, QStringLiteral("Imported data file")));
    // The imported data file, a name in the test's data folder.
    (void)nameFromFile(t.importFileName, NameScope::FileInFolder, QString(), NameText::ImportedDataFile,
                       r.fileName(), r.in().lineNumber(), true);
    t.groundTemperature = r.ruled(rules.groundTemperature);
    t.intervalTime[0] = r.ruled(rules.intervalTime);
    t.intervalTime[1] = r.ruled(rules.intervalTime);
    t.boreholeLength = r.ruled(rules.boreholeLength);
    t.boreholeDiameter = r.ruled(rules.boreholeDiameter);
    t.uTubeArrangement = r.index(rules.uTubeArrangement);
    t.pipeSizeIndex = r.index(rules.pipeSizeIndex);
    t.groutConductivity = r.ruled(rules.groutConductivity);
    t.drillingMethod = r.in().line(ProgramText(TextDrillingMethod, QStringLiteral("Drilling Method")));
    t.drillingTime = r.ruled(rules.drillingTime);
    t.thermalDiffusivity = r.ruled(rules.thermalDiffusivity);
    t.soilSpecificHeat = r.ruled(rules.soilSpecificHeat);
    t.soilDryDensity = r.ruled(rules.soilDryDensity);
    t.soilMoisture = r.ruled(rules.soilMoisture);
}

// The stored results (by the results pane's captions), shown in the test
// too, and the quality thresholds with their marks.
ConductivityResults readResults(ProjectReader& r, ConductivityTest& t) {
    const ConductivityInputRules& rules = conductivityInputRules();
    ConductivityResults stored;
    stored.thermalConductivity = r.number(2445);
    stored.temperatureSlope = r.optionalNumber(11510).value_or(0.0);
    stored.temperatureSlopeMetric = r.number(11510);
    stored.averageHeatFlux = r.number(11511);
    stored.averagePower = r.number(11531);
    stored.thermalDiffusivity = r.ruled(rules.thermalDiffusivity);
    stored.averageFlowRate = r.number(11512);
    t.thermalConductivity = stored.thermalConductivity;
    t.temperatureSlope = stored.temperatureSlope;
    t.temperatureSlopeMetric = stored.temperatureSlopeMetric;
    t.averageHeatFlux = stored.averageHeatFlux;
    t.averagePower = stored.averagePower;
    t.thermalDiffusivity = stored.thermalDiffusivity;
    t.averageFlowRate = stored.averageFlowRate;
    for (int i = 0; i <= 10; ++i) {
        t.qualityThreshold[i][0] = r.ruled(rules.qualityThreshold);
        t.qualityThreshold[i][1] = r.ruled(rules.qualityThreshold);
        t.qualityPassed[i] = readBoolWord(r.in());
    }
    stored.qualityPassed = t.qualityPassed;
    return stored;
}

// The test-rig model by its name, the flow coefficients (the user's model
// takes them) and the fit points. A model not in the list is said in the
// notice; the user's model is chosen then.
void readRigModel(ProjectReader& r, ConductivityTest& t, ProjectReadResult& result) {
    const ConductivityInputRules& rules = conductivityInputRules();
    const QString modelName = r.in().line(ProgramText(TextRigModel, QStringLiteral("Test-Rig Model")));
    t.testRigModelIndex = 0;
    bool found = false;
    for (int i = 0; i < static_cast<int>(t.testRigModels.size()); ++i)
        if (t.testRigModels[i].name == modelName) {
            t.testRigModelIndex = i;
            found = true;
            break;
        }
    if (!found) result.notice = GetResourceText(11557);
    for (int i = 0; i < 3; ++i) {
        const double c = r.number(11546);
        if (t.testRigModelIndex == 0 && !t.testRigModels.empty()) t.testRigModels[0].flowCoefficients[i] = c;
    }
    for (double& f : t.fitFlowRate)
        f = r.ruled(rules.fitFlowRate);
    for (double& d : t.fitPressureDrop)
        d = r.ruled(rules.fitPressureDrop);
}

// From version 6.6 on: the diffusivity estimator, the end date and the
// project's address and the designer's phone and e-mail. Older files leave
// them empty (today for the end date), the estimator off.
void readProjectDetails(ProjectReader& r, ConductivityTest& t, double version) {
    ProjectInfo& p = t.info;
    p.projectEndDate = QDate::currentDate();
    setDiffusivityEstimator(t, false);
    p.projectAddress.clear();
    p.projectCity.clear();
    p.projectState.clear();
    p.projectZip.clear();
    p.designerPhone.clear();
    p.designerEmail.clear();
    if (version < 6.6) return;
    setDiffusivityEstimator(t, r.flag(11560));
    p.projectEndDate = r.date(11559);
    p.projectAddress = r.text(2907, "Address Line 1");
    p.projectCity = r.text(2909, "City");
    p.projectState = r.text(2910, "State");
    p.projectZip = r.text(2911, "Zip");
    p.designerPhone = r.text(2912, "Phone");
    p.designerEmail = r.text(2914, "Email");
}

// From version 7.3 on: the bore resistance, both estimators with the values
// they hold, and (in files written since results carry it) the results'
// state and the data file's fingerprint. Older files have both estimators on
// and say nothing of their results' state.
std::optional<ResultsState> readEstimatorsAndState(ProjectReader& r, ConductivityTest& t, double version,
                                                   ConductivityResults& stored) {
    const ConductivityInputRules& rules = conductivityInputRules();
    if (version < 7.3) {
        t.boreholeResistance = 0.0;
        t.groundTemperature = 0.0;
        setGroundEstimator(t, true);
        setDiffusivityEstimator(t, true);
        t.groundTemperature = 0.0;
        return std::nullopt;
    }
    stored.boreholeResistance = r.optionalNumber(6540).value_or(0.0);
    t.boreholeResistance = 0.0;
    setGroundEstimator(t, r.flag(11560));
    t.groundTemperature = r.ruled(rules.groundTemperature);
    setDiffusivityEstimator(t, r.flag(11560));
    t.thermalDiffusivity = r.ruled(rules.thermalDiffusivity);
    if (r.in().atEnd()) return std::nullopt;
    const QString word = r.in().line().trimmed();
    const std::optional<ResultsState> state = parseResultsState(word);
    if (!state)
        throw InputRefused({r.fileName(), r.in().lineNumber(), GetResourceText(TextNotAState).arg(word)});
    if (r.in().atEnd()) return state;
    stored.dataFileChecksum = r.in().line().trimmed();
    // Files written since the window keeps them: the calculator's
    // conductivity (the stored results' until then) and the graph data choice.
    if (r.in().atEnd()) return state;
    // Typed, or the last run's, which no upper limit bounds.
    InputRule calculatorConductivity = rules.soilConductivity;
    calculatorConductivity.max.reset();
    t.thermalConductivity = r.ruled(calculatorConductivity);
    t.saveGraphData = r.index(indexRule(inputNameOfCaption(TextSaveGraphData), 0, 1)) == 1;
    return state;
}

ProjectReadResult readProject(const TextLines& lines, ConductivityTest& t, const QString& fileName,
                              FileFields* fields) {
    ProjectReadResult result;
    try {
        ProjectReader r(lines, fileName, fields);
        const double v = readHeading(r);
        readInformation(r, t.info);
        readInputs(r, t);
        ConductivityResults stored = readResults(r, t);
        readRigModel(r, t, result);
        readProjectDetails(r, t, v);
        const std::optional<ResultsState> state = readEstimatorsAndState(r, t, v, stored);
        // Values the older versions derive (the diffusivity from the soil) go by their rules too.
        if (const std::optional<QString> refused = t.refusedInput())
            throw InputRefused({fileName, r.in().lineNumber(), *refused});
        // Older files say nothing of their results' state: none is shown
        // until the test is evaluated again.
        if (state)
            t.results.restore(stored, *state);
        else
            t.results.clear();
        // The test data are those the results were calculated from until the
        // data file is imported again; results read current belong to the
        // inputs read with them.
        t.importChecksum = t.results.hasResults() ? stored.dataFileChecksum : QString();
        t.results.readInputs(conductivityInputsDigest(t));
        result.ok = true;
    } catch (const InputRefused& e) {
        result.error = e.refusal().message();
    } catch (const VbError& e) {
        result.error = fileFailureText(fileName, e);
    }
    return result;
}

} // namespace

ProjectReadResult readProjectFile(const TextLines& lines, ConductivityTest& t, const QString& fileName) {
    return readProject(lines, t, fileName, nullptr);
}

FileFields projectFileFields(const TextLines& lines) {
    FileFields fields;
    ConductivityTest test;
    (void)readProject(lines, test, QStringLiteral("project.qtc"), &fields);
    return fields;
}

ProjectReadResult readProjectFile(const QString& path, ConductivityTest& test) {
    TextLines lines;
    try {
        lines = TextLines::fromFile(path);
    } catch (const VbError& e) {
        ProjectReadResult r;
        r.error = fileFailureText(path, e);
        return r;
    }
    return readProjectFile(lines, test, QFileInfo(path).fileName());
}

void takeProjectFileName(ConductivityTest& t, const QString& path, const QString& documentsFolder) {
    const QFileInfo file(path);
    t.workingFileName = file.fileName();
    const QString docs = QDir::cleanPath(documentsFolder);
    const QString folder = QDir::cleanPath(file.absolutePath());
    if (!QDir::cleanPath(path).startsWith(docs + QLatin1Char('/')))
        t.projectSubfolder = QStringLiteral("Thermal Conductivity");
    else if (folder == docs)
        t.projectSubfolder.clear();
    else
        t.projectSubfolder = folder.mid(docs.size() + 1);
    t.projectFileKnown = true;
}

QStringList settingsFileLines(const ConductivityTest& t) {
    TextFileWriter w;
    w.line(QStringLiteral("Corvane Initialization File Version ") + versionText());
    w.line(QStringLiteral("Thermal Conductivity")).integer(0);
    w.number(t.intervalTime[0]).number(t.intervalTime[1]).number(t.boreholeLength).number(t.boreholeDiameter);
    w.integer(t.uTubeArrangement).integer(t.pipeSizeIndex).number(t.groutConductivity).line(t.drillingMethod);
    w.number(t.drillingTime).number(t.thermalDiffusivity).number(t.soilSpecificHeat).number(t.soilDryDensity);
    w.number(t.soilMoisture);
    for (int i = 0; i <= 10; ++i)
        w.number(t.qualityThreshold[i][0]).number(t.qualityThreshold[i][1]);
    const TCUnit& model = t.selectedModel();
    w.line(model.name);
    for (double c : model.flowCoefficients)
        w.number(c);
    for (double f : t.fitFlowRate)
        w.number(f);
    for (double d : t.fitPressureDrop)
        w.number(d);
    w.line(t.info.designerName).line(t.info.designerEmail).line(t.info.designerPhone);
    w.line(optionalNumber(t.boreholeResistance));
    w.integer(t.groundTemperatureEstimator ? 1 : 0).number(t.groundTemperature);
    w.integer(t.diffusivityEstimator ? 1 : 0).number(t.thermalDiffusivity);
    return w.lines();
}

bool writeSettingsFile(const ConductivityTest& test, const QString& path, QString* error) {
    TextFileWriter w;
    for (const QString& l : settingsFileLines(test))
        w.line(l);
    if (w.commit(path)) return true;
    if (error) *error = w.failure();
    return false;
}

std::optional<DesignerDetails> readDesignerDetails(const TextLines& lines) {
    const DesignerDetailsContent c = readDesignerDetailsLines(lines, QStringLiteral("cvndes.ini"));
    // A file refused, cut short or older than version 7 gives no details.
    if (c.errorNumber != 0 || c.version < 7) return std::nullopt;
    DesignerDetails d;
    d.name = c.values[1];   // line 4
    d.phone = c.values[8];  // line 11
    d.email = c.values[10]; // line 13
    return d;
}

QString graphDataFileName(const QDateTime& now) {
    return QStringLiteral("ThermalConcutivityData_") + now.toString(QStringLiteral("MM-dd-yyyy_")) +
           now.toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".txt");
}

QStringList graphDataFileLines(const ConductivityTest& t, const QDateTime& now) {
    QStringList lines;
    const QString T = t.metric ? GetResourceText(2205) : GetResourceText(2206);
    lines << GetResourceText(1001);
    lines << GetResourceText(2902) + QStringLiteral(" ") + t.info.projectName;
    lines << GetResourceText(1503) + QStringLiteral(": ") + t.workingFileName;
    lines << GetResourceText(2815) + QStringLiteral(" ") + GetResourceText(1503) + QStringLiteral(": ") +
                 t.importFileName;
    lines << GetResourceText(2904) + QStringLiteral(" ") +
                 now.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    lines << GetResourceText(1014) + QStringLiteral(": ") +
                 (t.metric ? GetResourceText(1015) : GetResourceText(1016));
    lines << QStringLiteral(" ");
    const QString temp = GetResourceText(11520), calc = GetResourceText(11563);
    lines << QStringLiteral(",          ") + GetResourceText(9094) + QStringLiteral(",    ") + temp +
                 QStringLiteral(",    ln(") + temp + QStringLiteral("),    ") + calc +
                 QStringLiteral(",    ln(") + calc + QStringLiteral("),     ") + GetResourceText(4236) +
                 QStringLiteral(",    ") + GetResourceText(3213);
    lines << QStringLiteral("  #,    ( ") + GetResourceText(9207) + QStringLiteral(" ),       ( ") + T +
                 QStringLiteral(" ),       ( ") + T + QStringLiteral(" ),       ( ") + T +
                 QStringLiteral(" ),       ( ") + T + QStringLiteral(" ),          ( ") +
                 GetResourceText(11532) + QStringLiteral(" ),     ") +
                 (t.metric ? QStringLiteral("( L/s )") : QStringLiteral("( gpm )"));
    lines << QStringLiteral(" ");
    // Data lines in print zones 14 columns wide.
    const QLocale locale = displayLocale();
    for (int i = 2; i <= t.x.numberOfTimeSteps; ++i) {
        QStringList fields;
        fields << Format(i - 1, u"###,###", locale);
        fields << Format(tableHour(i), u"###,###.##", locale);
        for (int c : {2, 3, 5, 6, 4, 7})
            fields << Format(t.x.cell(i, c).value_or(0.0), u"###,###.##", locale);
        QString line;
        for (int f = 0; f < fields.size(); ++f) {
            if (f > 0) {
                const qsizetype zone = (line.size() / 14 + 1) * 14;
                line = line.leftJustified(zone, QLatin1Char(' '));
            }
            line += fields[f];
        }
        lines << line;
    }
    return lines;
}

bool writeGraphDataFile(const ConductivityTest& test, const QDateTime& now, QString* error,
                        QString* writtenPath) {
    const QString folder =
        documentsFile(QStringLiteral("Thermal Conductivity/Thermal Conductivity Report Data Files"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(graphDataFileName(now));
    TextFileWriter w;
    for (const QString& l : graphDataFileLines(test, now))
        w.line(l);
    if (writtenPath) *writtenPath = path;
    if (w.commit(path)) return true;
    if (error) *error = w.failure();
    return false;
}

} // namespace cvn::conductivity
