#include "piping/core/PipingSettingsFile.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/TextFile.h"
#include "piping/core/PipingFiles.h"

#include <QDate>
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
    if (!writer.commit(path)) throw VbError(ErrPathFileAccess, writer.errorString());
}

void readPipingSettings(const QString& path, PipingDesign& d, PipingWindowSettings& w) {
    LineReader in(path);
    auto flag = [&] { return in.number() == 1; };
    const double version = lastFourCharactersVersion(in.line());
    in.skip(2);
    w.treeViewPanesSideBySide = flag();
    w.circuitMonitorShown = flag();
    in.skip();
    d.currentFlowMode = in.integer16();
    in.skip();
    w.marks.displaySupply = flag();
    w.marks.displayReturn = flag();
    w.marks.displayPipePair = flag();
    w.marks.displayCircuit = flag();
    in.skip();
    d.fluid.purgingTargetVelocity[0] = in.number();
    d.fluid.purgingTargetVelocity[1] = in.number();
    // Ticking Automatic Entry Mode also chooses the percentage by weight.
    d.fluid.autoFluidEntryOn = in.integer16() == 1;
    if (d.fluid.autoFluidEntryOn) d.fluid.byWeightOn = true;
    d.fluid.fluidType = in.integer16();
    d.fluid.freezingTemp = in.number();
    d.fluid.percentAntifreeze = in.number();
    d.fluid.fluidDensity = in.number();
    d.fluid.specificHeat = in.number();
    d.fluid.viscosity = in.number();
    d.fluid.antifreezeSpecificGravity = in.number();
    d.fluid.byWeightOn = flag();
    in.skip();
    AutomationPresets& p = d.presets;
    for (int t = 0; t <= 2; ++t) {
        p.returnType[t] = in.integer16();
        p.sectionOutletNumber[t] = in.integer16();
        p.sectionOutletSeparation[t] = in.number();
        p.sectionOutletExtraSeparation[t] = in.number();
        p.sectionOutletPipeSize[t] = in.integer16();
        p.sectionOutletPipeType[t] = in.integer16();
        p.leadPipeDistance[t] = in.number();
        p.leadPipeExtraDistance[t] = in.number();
        p.leadPipeSize[t] = in.integer16();
        p.leadPipeType[t] = in.integer16();
    }
    p.circuitPipeSize = in.integer16();
    p.circuitPipeType = in.integer16();
    p.oneWayCircuitLength = in.number();
    p.oneWayCircuitExtraLength = in.number();
    p.circuitsPerParallelLoop = in.integer16();
    p.circuitsPerOneWayLength = in.integer16();
    PipeSizeOptions& s = d.sizeOptions;
    for (int i = 0; i < s.pipeSizeCount; ++i)
        s.pipeSizeAvailable[i] = flag();
    if (version >= 8) d.fluid.designTemp = in.number();
    AnalyticInputs& a = d.analytic;
    if (version >= 9) {
        s.pipeTypeAssignmentSize = in.integer16();
        for (int i = 0; i < s.pipeSizeCount; ++i)
            s.pipeTypeBySize[i] = in.integer16();
        a.balancingValveThreshold = in.integer16();
        a.balancingValveFittingRate = in.integer16();
        a.balancingValveIterationLimit = in.integer16();
        a.purgePumpMotorEfficiency = in.number();
        a.maxPurgeFlowRate = in.number();
        a.maxPurgePressureDrop = in.number();
        a.maxGHXPressureDrop = in.number();
        a.minReynoldsNumber = in.number();
        a.maxReynoldsNumber = in.integer16();
        a.peakLoad = in.number();
    } else {
        s.pipeTypeAssignmentSize = 4;
        in.skip(s.pipeSizeCount);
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
}

} // namespace cvn::piping
