#include "piping/core/PipingSettingsFile.h"

#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/TextFile.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingInputRules.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#ifndef CORVANE_VERSION_MAJOR
#define CORVANE_VERSION_MAJOR 10
#define CORVANE_VERSION_MINOR 0
#endif

namespace cvn::piping {

QString pipingSettingsPath() {
    return documentsFile(QStringLiteral("cvnfd.ini"));
}

QStringList pipingSettingsLines(const PipingDesign& d, const PipingWindowSettings& w) {
    QStringList out;
    auto real = [&](double v) { out << fileNumber(v); };
    auto integer = [&](long long v) { out << fileInteger(v); };
    auto flag = [&](bool v) { out << fileFlag(v); };
    out << QStringLiteral("Corvane Initialization File Version %1.%2")
               .arg(CORVANE_VERSION_MAJOR)
               .arg(CORVANE_VERSION_MINOR);
    out << QStringLiteral("Fluid Dynamics Module ") +
               QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    out << QStringLiteral(" ");
    flag(w.treeViewPanesSideBySide);
    flag(w.circuitMonitorShown);
    out << QStringLiteral("Layout Tab");
    integer(d.currentFlowMode);
    out << QStringLiteral("Menu Items");
    flag(w.marks.displaySupply);
    flag(w.marks.displayReturn);
    flag(w.marks.displayPipePair);
    flag(w.marks.displayCircuit);
    out << QStringLiteral("Fluids Tab");
    real(d.fluid.purgingTargetVelocity[0]);
    real(d.fluid.purgingTargetVelocity[1]);
    integer(d.fluid.autoFluidEntryOn ? 1 : 0);
    integer(d.fluid.fluidType);
    real(d.fluid.freezingTemp);
    real(d.fluid.percentAntifreeze);
    real(d.fluid.fluidDensity);
    real(d.fluid.specificHeat);
    real(d.fluid.viscosity);
    real(d.fluid.antifreezeSpecificGravity);
    flag(d.fluid.byWeightOn);
    out << QStringLiteral("Automation Tab");
    const AutomationPresets& p = d.presets;
    for (int t = 0; t <= 2; ++t) {
        integer(p.returnType[t]);
        integer(p.sectionOutletNumber[t]);
        real(p.sectionOutletSeparation[t]);
        real(p.sectionOutletExtraSeparation[t]);
        integer(p.sectionOutletPipeSize[t]);
        integer(p.sectionOutletPipeType[t]);
        real(p.leadPipeDistance[t]);
        real(p.leadPipeExtraDistance[t]);
        integer(p.leadPipeSize[t]);
        integer(p.leadPipeType[t]);
    }
    integer(p.circuitPipeSize);
    integer(p.circuitPipeType);
    real(p.oneWayCircuitLength);
    real(p.oneWayCircuitExtraLength);
    integer(p.circuitsPerParallelLoop);
    integer(p.circuitsPerOneWayLength);
    const PipeSizeOptions& s = d.sizeOptions;
    for (int i = 0; i < s.pipeSizeCount; ++i)
        flag(s.pipeSizeAvailable[i]);
    real(d.fluid.designTemp);
    integer(s.pipeTypeAssignmentSize);
    for (int i = 0; i < s.pipeSizeCount; ++i)
        integer(s.pipeTypeBySize[i]);
    const AnalyticInputs& a = d.analytic;
    integer(a.balancingValveThreshold);
    integer(a.balancingValveFittingRate);
    integer(a.balancingValveIterationLimit);
    real(a.purgePumpMotorEfficiency);
    real(a.maxPurgeFlowRate);
    real(a.maxPurgePressureDrop);
    real(a.maxGHXPressureDrop);
    real(a.minReynoldsNumber);
    integer(a.maxReynoldsNumber);
    real(a.peakLoad);
    return out;
}

void savePipingSettings(const QString& path, const PipingDesign& design, const PipingWindowSettings& window) {
    TextFileWriter writer;
    for (const QString& line : pipingSettingsLines(design, window))
        writer.line(line);
    if (!writer.commit(path)) throw VbError(ErrPathFileAccess, fileNotWritten(path, writer.errorString()));
}

namespace {

void readSettings(const QString& path, PipingDesign& design, PipingWindowSettings& window,
                  FileFields* fields) {
    LineReader lines(path, fileBound::Settings);
    lines.setFileName(QFileInfo(path).fileName());
    RuledLines in(lines, QDir::toNativeSeparators(path));
    in.listFields(fields);
    const PipingInputRules rules = pipingInputRules();
    // Read into copies: a file refused half way leaves design and window as they were.
    PipingDesign d = design;
    PipingWindowSettings w = window;
    auto flag = [&] { return in.number() == 1; };
    const double version = pipingFileVersion(in, VersionedFile::PipingSettings);
    in.heading();
    in.heading();
    w.treeViewPanesSideBySide = flag();
    w.circuitMonitorShown = flag();
    in.section(QStringLiteral("Layout Tab"));
    d.currentFlowMode = in.index(rules.flowMode);
    in.section(QStringLiteral("Menu Items"));
    w.marks.displaySupply = flag();
    w.marks.displayReturn = flag();
    w.marks.displayPipePair = flag();
    w.marks.displayCircuit = flag();
    in.section(QStringLiteral("Fluids Tab"));
    d.fluid.purgingTargetVelocity[0] = in.ruled(rules.targetVelocity);
    d.fluid.purgingTargetVelocity[1] = in.ruled(rules.targetVelocity);
    // Ticking Automatic Entry Mode also chooses the percentage by weight.
    d.fluid.autoFluidEntryOn = in.number() == 1;
    if (d.fluid.autoFluidEntryOn) d.fluid.byWeightOn = true;
    d.fluid.fluidType = in.index(rules.fluidType);
    d.fluid.freezingTemp = in.ruled(rules.freezingTemp);
    d.fluid.percentAntifreeze = in.ruled(rules.percentAntifreeze);
    d.fluid.fluidDensity = in.ruled(rules.density);
    d.fluid.specificHeat = in.ruled(rules.specificHeat);
    d.fluid.viscosity = in.ruled(rules.viscosity);
    d.fluid.antifreezeSpecificGravity = in.ruled(rules.specificGravity);
    d.fluid.byWeightOn = flag();
    in.section(QStringLiteral("Automation Tab"));
    readAutomationPresets(in, rules, d.presets);
    PipeSizeOptions& s = d.sizeOptions;
    for (int i = 0; i < s.pipeSizeCount; ++i)
        s.pipeSizeAvailable[i] = flag();
    if (version >= 8) d.fluid.designTemp = in.ruled(rules.designTemp);
    AnalyticInputs& a = d.analytic;
    if (version >= 9) {
        s.pipeTypeAssignmentSize = in.index(rules.pipeSize);
        for (int i = 0; i < s.pipeSizeCount; ++i)
            s.pipeTypeBySize[i] = in.index(rules.pipeType);
        a.balancingValveThreshold = in.index(rules.valveThreshold);
        a.balancingValveFittingRate = in.index(rules.valveFittingRate);
        a.balancingValveIterationLimit = in.index(rules.valveIterationLimit);
        a.purgePumpMotorEfficiency = in.ruled(rules.motorEfficiency);
        a.maxPurgeFlowRate = in.ruled(rules.maxPurgeFlowRate);
        a.maxPurgePressureDrop = in.ruled(rules.maxPressureDrop);
        a.maxGHXPressureDrop = in.ruled(rules.maxPressureDrop);
        a.minReynoldsNumber = in.ruled(rules.reynoldsNumber);
        a.maxReynoldsNumber = in.index(rules.maxReynoldsNumber);
        a.peakLoad = in.ruled(rules.peakLoad);
    } else {
        s.pipeTypeAssignmentSize = 4;
        lines.skip(s.pipeSizeCount);
        for (int i = 0; i < kCatalogueSizeCount; ++i)
            s.pipeTypeBySize[i] = i > 8 ? 22 : 1;
        a.balancingValveThreshold = 10;
        a.balancingValveFittingRate = 1000;
        a.balancingValveIterationLimit = 10;
        a.purgePumpMotorEfficiency = 60;
        a.maxPurgeFlowRate = 165;
        a.maxPurgePressureDrop = 100;
        a.maxGHXPressureDrop = 35;
        a.minReynoldsNumber = 2500;
        a.maxReynoldsNumber = 4000;
        a.peakLoad = 250;
    }
    design = std::move(d);
    window = w;
}

} // namespace

void readPipingSettings(const QString& path, PipingDesign& design, PipingWindowSettings& window) {
    readSettings(path, design, window, nullptr);
}

FileFields pipingSettingsFields(const QString& path) {
    PipingDesign design;
    PipingWindowSettings window;
    FileFields fields;
    readSettings(path, design, window, &fields);
    return fields;
}

} // namespace cvn::piping
