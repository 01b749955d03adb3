#include "conductivity/core/ConductivityFiles.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/LineSourceAnalysis.h"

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

QString optionalNumber(const std::optional<double>& v) {
    return v ? fileNumber(*v) : QString();
}

QString boolWord(bool v) {
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

// A Boolean line: "True"/"False" or a number (non-zero is True); other text fails.
bool readBoolWord(LineReader& in) {
    const QString line = in.line().trimmed();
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

QStringList projectFileLines(const ConductivityTest& t) {
    TextFileWriter w;
    const ProjectInfo& p = t.info;
    w.line(QStringLiteral("Corvane Data File Version ") + versionText());
    w.line(QStringLiteral("Thermal Conductivity Design"));
    w.line(p.projectName).line(p.designerName).date(p.currentDate).date(p.projectStartDate);
    w.line(p.clientName).line(p.addressLine1).line(p.addressLine2).line(p.city).line(p.State).line(p.zip);
    w.line(p.country).line(p.phone).line(p.fax).line(p.email);
    const QStringList comments = commentLines(p.comments);
    w.integer(comments.size());
    for (const QString& c : comments)
        w.line(c);
    w.line(t.importFileName);
    w.number(t.groundTemperature).number(t.intervalTime[0]).number(t.intervalTime[1]);
    w.number(t.boreholeLength)
        .number(t.boreholeDiameter)
        .integer(t.uTubeArrangement)
        .integer(t.pipeSizeIndex);
    w.number(t.groutConductivity).line(t.drillingMethod).number(t.drillingTime);
    w.number(t.thermalDiffusivity).number(t.soilSpecificHeat).number(t.soilDryDensity).number(t.soilMoisture);
    w.number(t.thermalConductivity).line(optionalNumber(t.temperatureSlope)).number(t.temperatureSlopeMetric);
    w.number(t.averageHeatFlux).number(t.averagePower).number(t.thermalDiffusivity).number(t.averageFlowRate);
    for (int i = 0; i <= 10; ++i)
        w.number(t.qualityThreshold[i][0])
            .number(t.qualityThreshold[i][1])
            .line(boolWord(t.qualityPassed[i]));
    const TCUnit& model = t.selectedModel();
    w.line(model.name);
    for (double c : model.flowCoefficients)
        w.number(c);
    for (double f : t.fitFlowRate)
        w.number(f);
    for (double d : t.fitPressureDrop)
        w.number(d);
    w.line(QStringLiteral(" %1 ").arg(t.diffusivityEstimator ? 1 : 0));
    w.date(p.projectEndDate);
    w.line(p.projectAddress).line(p.projectCity).line(p.projectState).line(p.projectZip);
    w.line(p.designerPhone).line(p.designerEmail);
    w.line(optionalNumber(t.boreholeResistance));
    w.integer(t.groundTemperatureEstimator ? 1 : 0).number(t.groundTemperature);
    w.integer(t.diffusivityEstimator ? 1 : 0).number(t.thermalDiffusivity);
    return w.lines();
}

bool writeProjectFile(const ConductivityTest& test, const QString& path, QString* error) {
    TextFileWriter w;
    for (const QString& l : projectFileLines(test))
        w.line(l);
    if (w.commit(path)) return true;
    if (error) *error = w.errorString();
    return false;
}

ProjectReadResult readProjectFile(const QStringList& lines, ConductivityTest& t) {
    ProjectReadResult result;
    ProjectInfo& p = t.info;
    // The estimator check boxes: switching them runs their click handling.
    auto setDiffusivityEstimator = [&t](bool on) {
        if (on == t.diffusivityEstimator) return;
        t.diffusivityEstimator = on;
        t.thermalDiffusivity = on ? thermalDiffusivity(t.thermalConductivity, t.soilSpecificHeat,
                                                       t.soilDryDensity, t.soilMoisture)
                                  : 0.0;
    };
    auto setGroundEstimator = [&t](bool on) {
        if (on == t.groundTemperatureEstimator) return;
        t.groundTemperatureEstimator = on;
        t.groundTemperature = on ? t.estimatedGroundTemperature : 0.0;
    };
    try {
        LineReader in(lines);
        const double v = headerVersion(in.line());
        in.skip();
        p.projectName = in.line();
        p.designerName = in.line();
        p.currentDate = in.date();
        p.projectStartDate = in.date();
        p.clientName = in.line();
        p.addressLine1 = in.line();
        p.addressLine2 = in.line();
        p.city = in.line();
        p.State = in.line();
        p.zip = in.line();
        p.country = in.line();
        p.phone = in.line();
        p.fax = in.line();
        p.email = in.line();
        const std::optional<double> n = parseLocaleNumber(in.line(), QLocale::c());
        if (!n) in.refuse(ErrTypeMismatch);
        const int count = CInt(*n);
        QStringList comments;
        for (int i = 0; i < count; ++i)
            comments << in.line();
        p.comments = comments.join(QLatin1Char('\n'));
        t.importFileName = in.line();
        t.groundTemperature = in.number();
        t.intervalTime[0] = in.number();
        t.intervalTime[1] = in.number();
        t.boreholeLength = in.number();
        t.boreholeDiameter = in.number();
        t.uTubeArrangement = in.integer16();
        t.pipeSizeIndex = in.integer16();
        t.groutConductivity = in.number();
        t.drillingMethod = in.line();
        t.drillingTime = in.number();
        t.thermalDiffusivity = in.number();
        t.soilSpecificHeat = in.number();
        t.soilDryDensity = in.number();
        t.soilMoisture = in.number();
        t.thermalConductivity = in.number();
        t.temperatureSlope = in.number();
        t.temperatureSlopeMetric = in.number();
        t.averageHeatFlux = in.number();
        t.averagePower = in.number();
        t.thermalDiffusivity = in.number();
        t.averageFlowRate = in.number();
        for (int i = 0; i <= 10; ++i) {
            t.qualityThreshold[i][0] = in.number();
            t.qualityThreshold[i][1] = in.number();
            t.qualityPassed[i] = readBoolWord(in);
        }
        const QString modelName = in.line();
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
            const double c = in.number();
            if (t.testRigModelIndex == 0 && !t.testRigModels.empty())
                t.testRigModels[0].flowCoefficients[i] = c;
        }
        for (double& f : t.fitFlowRate)
            f = in.number();
        for (double& d : t.fitPressureDrop)
            d = in.number();
        p.projectEndDate = QDate::currentDate();
        setDiffusivityEstimator(false);
        p.projectAddress.clear();
        p.projectCity.clear();
        p.projectState.clear();
        p.projectZip.clear();
        p.designerPhone.clear();
        p.designerEmail.clear();
        if (v >= 6.6) {
            setDiffusivityEstimator(in.number() != 0);
            p.projectEndDate = in.date();
            p.projectAddress = in.line();
            p.projectCity = in.line();
            p.projectState = in.line();
            p.projectZip = in.line();
            p.designerPhone = in.line();
            p.designerEmail = in.line();
        }
        if (v >= 7.3) {
            in.skip();
            t.boreholeResistance = 0.0;
            setGroundEstimator(in.line() == QLatin1String("1"));
            t.groundTemperature = in.number();
            setDiffusivityEstimator(in.line() == QLatin1String("1"));
            t.thermalDiffusivity = in.number();
        } else {
            t.boreholeResistance = 0.0;
            t.groundTemperature = 0.0;
            setGroundEstimator(true);
            setDiffusivityEstimator(true);
            t.groundTemperature = 0.0;
        }
        result.ok = true;
    } catch (const VbError& e) {
        result.error = e.messageText();
    }
    return result;
}

ProjectReadResult readProjectFile(const QString& path, ConductivityTest& test) {
    QStringList lines;
    try {
        lines = readTextLines(path);
    } catch (const VbError& e) {
        ProjectReadResult r;
        r.error = e.messageText();
        return r;
    }
    return readProjectFile(lines, test);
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
    if (error) *error = w.errorString();
    return false;
}

std::optional<DesignerDetails> readDesignerDetails(const QStringList& lines) {
    LineReader in(lines);
    const double version = Val(in.line().right(4));
    in.skip();
    if (version < 7) return std::nullopt;
    DesignerDetails d;
    in.skip();
    d.name = in.line();
    in.skip(6);
    d.phone = in.line();
    in.skip();
    d.email = in.line();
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
    if (error) *error = w.errorString();
    return false;
}

} // namespace cvn::conductivity
