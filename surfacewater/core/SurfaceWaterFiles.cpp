#include "surfacewater/core/SurfaceWaterFiles.h"

#include "common/core/Folders.h"
#include "common/core/VbError.h"

#include <QFileInfo>

namespace cvn {

namespace {

using namespace designRange;

constexpr ValueRange kDay{0, 365};
constexpr ValueRange kCount{0, maxCount};
constexpr ValueRange kCoefficient{0, 1};   // gpm per ft of header line
constexpr ValueRange kHeadLoss{0, 100000}; // ft of head per 100 ft
constexpr ValueRange kLength{0, 1000000};  // ft
constexpr ValueRange kArea{0, 1e12};       // ft2
constexpr int kPipeSizes = 24;             // the pipe catalogue's nominal sizes 0..23

// A value line that may be empty (a result never set): empty reads 0.
double value(LineReader& in, ValueRange range) {
    if (in.peek().trimmed().isEmpty()) {
        in.line();
        return 0.0;
    }
    return in.number(range);
}

// A 16-bit integer line within a range.
int16_t integer(LineReader& in, int min, int max) {
    return int16_t(in.integer(min, max));
}

DesignFileResult designFailure(const VbError& e) {
    DesignFileResult r;
    r.ok = false;
    r.errorNumber = e.number();
    r.message = e.messageText();
    return r;
}

SettingsFileResult settingsFailure(const VbError& e) {
    SettingsFileResult r;
    r.ok = false;
    r.errorNumber = e.number();
    r.message = e.messageText();
    return r;
}

void readBody(LineReader& in, double v, SurfaceWaterDesign& d, const QString& documentsFolder) {
    const int sizeShift = v < 7 ? 3 : 0; // older files count pipe sizes from 3/4 in.
    for (int i = 0; i < 2; ++i) {        // A1-A13
        d.inletTemp[i] = in.number(temperature);
        d.unitOutletTemp[i] = value(in, anyValue);
        d.inletLoadAirTemp[i] = in.number(temperature);
        d.inletLoadWaterTemp[i] = in.number(temperature);
        d.minflowRate[i] = in.number(flowPerTon);
        d.extremeDay[i] = integer(in, int(kDay.min), int(kDay.max));
        d.correctedGroundTemp[i] = in.number(anyValue);
        d.loopWaterTemp[i] = value(in, temperature);
        d.loopHeadLoss[i] = value(in, kHeadLoss);
        d.headerNumber[i] = value(in, kCount);
        d.headerPipeSize[i] = int16_t(integer(in, 0, kPipeSizes - 1 - sizeShift) + sizeShift);
        d.headerWaterCoefficient[i] = value(in, kCoefficient);
        d.headerSoilCoefficient[i] = in.number(kCoefficient);
    }
    for (int i = 0; i < 3; ++i) // B
        d.extraKW[i] = in.number(extraPower);
    for (int i = 0; i < 4; ++i) { // C
        d.headerWaterTemp[i] = in.number(temperature);
        d.headerHeadLoss[i] = value(in, kHeadLoss);
        d.headerLength[i] = in.number(kLength);
    }
    d.flowRate = in.number(flowPerTon); // D1
    d.percentAntifreeze = in.number(percent);
    d.fluidType = integer(in, 0, 7);
    d.fluidName = in.line();
    d.fluidDensity = in.number(fluidProperty);
    d.specificHeat = in.number(fluidProperty);
    d.groundTemp = value(in, temperature); // D7
    d.headerDepth = value(in, kLength);
    d.airTempSwing = value(in, temperature);
    d.soilType = int16_t(value(in, ValueRange{0, 2}));
    d.soilDiffusivity = in.number(soilProperty);
    d.loopStyle = int16_t(value(in, ValueRange{0, 1})); // D12
    d.loopPipeSize = int16_t(integer(in, 0, kPipeSizes - 1 - sizeShift) + sizeShift);
    d.loopPipeDiameter = value(in, diameter);
    d.extraEqvLength = value(in, kLength);
    d.surfaceArea = value(in, kArea); // D16
    d.loopPipeDepth = in.number(kLength);
    d.surfaceWaterType = integer(in, -maxCount - 1, maxCount);
    d.pumpMotorEfficiency = in.number(percent);
    d.activeSeries = in.line(); // D20
    d.workingZoneFile = in.line();
    d.workingFileCheck = !d.workingZoneFile.isEmpty();
    const QString zoneDirectory = in.line();
    d.workingZoneDirectory = v >= 7.4 ? zoneDirectory : joinPath(documentsFolder, QStringLiteral("zones"));
    d.zoneNumber = in.integer(0, maxCount);
    d.reservedValue = in.number(anyValue); // D24
    for (int m = 0; m < 2; ++m) {          // E1-E11
        d.peakLoad[m] = value(in, anyValue);
        d.peakPower[m] = value(in, anyValue);
        d.pumpCOP[m] = value(in, anyValue);
        d.systemCOP[m] = value(in, anyValue);
        d.systemFlowRate[m] = value(in, anyValue);
        d.totalCircuitLength[m] = value(in, anyValue);
        d.parallelLoopNumber[m] = integer(in, 1, maxCount);
        d.maxParallelLoops[m] = integer(in, 0, maxCount);
        d.approachTemp[m] = value(in, anyValue);
        d.circuitLoss[m] = value(in, anyValue);
        d.headerLoss[m] = value(in, anyValue);
    }
    d.seasonalCOP = d.pumpCOP;
    if (v >= 2) { // F1
        const QString link = in.line();
        const WindowKind kind = windowKindOfFormName(link);
        if (!link.isEmpty() && !isLoadsWindow(kind)) in.refuse(ErrInvalidPropertyValue);
        d.linkType = link;
    }
    d.freezingTemp = v >= 5.1 ? in.number(freezingTemperature) : 32; // F2
    if (v >= 7) {                                                    // F3, F4
        d.project.designerEmail = in.line();
        d.project.designerPhone = in.line();
    } else {
        d.project.designerEmail.clear();
        d.project.designerPhone.clear();
    }
    if (v >= 7.1) { // F5, F6
        d.byWeightOn = in.flag();
        d.designTemp = in.number(temperature);
    } else {
        d.byWeightOn = true;
        d.designTemp = 32;
    }
    d.autoFluidEntryOn = v >= 7.4 ? in.integer(0, 1) == 1 : false; // F7
}

} // namespace

QStringList surfaceWaterDesignFileLines(const SurfaceWaterDesign& d) {
    TextFileWriter w;
    writeDesignFileHeader(w, kSurfaceWaterDesignKind, d.project);
    for (int i = 0; i < 2; ++i) { // A
        w.number(d.inletTemp[i]);
        w.number(d.unitOutletTemp[i]);
        w.number(d.inletLoadAirTemp[i]);
        w.number(d.inletLoadWaterTemp[i]);
        w.number(d.minflowRate[i]);
        w.integer(d.extremeDay[i]);
        w.number(d.correctedGroundTemp[i]);
        w.number(d.loopWaterTemp[i]);
        w.number(d.loopHeadLoss[i]);
        w.number(d.headerNumber[i]);
        w.integer(d.headerPipeSize[i]);
        w.number(d.headerWaterCoefficient[i]);
        w.number(d.headerSoilCoefficient[i]);
    }
    for (int i = 0; i < 3; ++i) // B
        w.number(d.extraKW[i]);
    for (int i = 0; i < 4; ++i) { // C
        w.number(d.headerWaterTemp[i]);
        w.number(d.headerHeadLoss[i]);
        w.number(d.headerLength[i]);
    }
    w.number(d.flowRate); // D
    w.number(d.percentAntifreeze);
    w.integer(d.fluidType);
    w.line(oneLine(d.fluidName));
    w.number(d.fluidDensity);
    w.number(d.specificHeat);
    w.number(d.groundTemp);
    w.number(d.headerDepth);
    w.number(d.airTempSwing);
    w.number(d.soilType);
    w.number(d.soilDiffusivity);
    w.number(d.loopStyle);
    w.integer(d.loopPipeSize);
    w.number(d.loopPipeDiameter);
    w.number(d.extraEqvLength);
    w.number(d.surfaceArea);
    w.number(d.loopPipeDepth);
    w.integer(d.surfaceWaterType);
    w.number(d.pumpMotorEfficiency);
    w.line(oneLine(d.activeSeries));
    w.line(oneLine(d.workingZoneFile));
    w.line(oneLine(d.workingZoneDirectory));
    w.integer(d.zoneNumber);
    w.number(0);                  // reserved
    for (int m = 0; m < 2; ++m) { // E
        w.number(d.peakLoad[m]);
        w.number(d.peakPower[m]);
        w.number(d.pumpCOP[m]);
        w.number(d.systemCOP[m]);
        w.number(d.systemFlowRate[m]);
        w.number(d.totalCircuitLength[m]);
        w.integer(d.parallelLoopNumber[m]);
        w.integer(d.maxParallelLoops[m]);
        w.number(d.approachTemp[m]);
        w.number(d.circuitLoss[m]);
        w.number(d.headerLoss[m]);
    }
    w.line(oneLine(d.linkType)); // F
    w.number(d.freezingTemp);
    w.line(oneLine(d.project.designerEmail));
    w.line(oneLine(d.project.designerPhone));
    w.flag(d.byWeightOn);
    w.number(d.designTemp);
    w.integer(d.autoFluidEntryOn ? 1 : 0);
    return w.lines();
}

DesignFileResult writeSurfaceWaterDesignFile(const QString& path, const SurfaceWaterDesign& d) {
    TextFileWriter w;
    for (const QString& l : surfaceWaterDesignFileLines(d))
        w.line(l);
    DesignFileResult r;
    if (!w.commit(path)) {
        r.ok = false;
        r.errorNumber = ErrPathFileAccess;
        r.message = w.errorString();
    }
    return r;
}

DesignFileResult readSurfaceWaterDesignLines(const QStringList& lines, SurfaceWaterDesign& d,
                                             const QString& documentsFolder, const QString& fileName) {
    SurfaceWaterDesign parsed = d;
    try {
        LineReader in(lines);
        in.setStrict(true);
        in.setFileName(fileName);
        // Another window's design file, or no design file at all.
        if (lines.size() >= 2 && lines[1] != kSurfaceWaterDesignKind) in.refuse(ErrBadFileFormat, 2);
        const double v = readDesignFileHeader(in, parsed.project);
        readBody(in, v, parsed, documentsFolder);
        while (!in.atEnd())
            if (!in.line().trimmed().isEmpty()) in.refuse(ErrBadFileFormat);
    } catch (const VbError& e) {
        return designFailure(e);
    }
    d = std::move(parsed);
    return {};
}

DesignFileResult readSurfaceWaterDesignFile(const QString& path, SurfaceWaterDesign& d,
                                            const QString& documentsFolder) {
    QStringList lines;
    try {
        lines = readTextLines(path);
    } catch (const VbError& e) {
        return designFailure(e);
    }
    return readSurfaceWaterDesignLines(lines, d, documentsFolder, QFileInfo(path).fileName());
}

QString findSurfaceWaterZoneFile(SurfaceWaterDesign& d, const QString& documentsFolder) {
    if (d.workingZoneFile.isEmpty()) return {};
    const QString zones = QStringLiteral("zones");
    const QString folders[4] = {d.workingZoneDirectory, d.directoryName, joinPath(documentsFolder, zones),
                                joinPath(d.directoryName, zones)};
    for (const QString& folder : folders) {
        const QString found = findFileCaseInsensitive(joinPath(folder, d.workingZoneFile));
        if (QFileInfo(found).isFile()) {
            d.workingZoneDirectory = folder;
            return found;
        }
    }
    return {};
}

QStringList surfaceWaterSettingsFileLines(const SurfaceWaterDesign& d) {
    TextFileWriter w;
    writeDesignDefaultsFileHeader(w, kSurfaceWaterDesignKind);
    for (int i = 0; i < 2; ++i) { // lines 3-18
        w.number(d.inletTemp[i]);
        w.number(d.unitOutletTemp[i]);
        w.number(d.inletLoadAirTemp[i]);
        w.number(d.inletLoadWaterTemp[i]);
        w.number(d.minflowRate[i]);
        w.integer(d.extremeDay[i]);
        w.number(d.correctedGroundTemp[i]);
        w.number(d.loopWaterTemp[i]);
    }
    w.number(d.flowRate); // 19
    w.number(d.percentAntifreeze);
    w.integer(d.fluidType);
    w.line(oneLine(d.fluidName));
    w.number(d.fluidDensity);
    w.number(d.specificHeat);
    w.number(d.groundTemp); // 25
    w.number(d.headerDepth);
    w.number(d.airTempSwing);
    w.number(d.soilType);
    w.number(d.soilDiffusivity);
    w.number(d.loopStyle); // 30
    w.integer(d.loopPipeSize);
    w.number(d.loopPipeDiameter);
    w.number(d.extraEqvLength);
    w.number(d.pumpMotorEfficiency);
    w.number(d.surfaceArea); // 35
    w.number(d.loopPipeDepth);
    w.integer(d.surfaceWaterType);
    w.line(oneLine(d.activeSeries));
    w.line(oneLine(d.project.designerName)); // 39
    w.line(oneLine(d.project.designerEmail));
    w.line(oneLine(d.project.designerPhone));
    w.flag(d.byWeightOn);
    w.number(d.designTemp);
    w.integer(d.autoFluidEntryOn ? 1 : 0); // 44
    return w.lines();
}

SettingsFileResult writeSurfaceWaterSettingsFile(const QString& path, const SurfaceWaterDesign& d) {
    TextFileWriter w;
    for (const QString& l : surfaceWaterSettingsFileLines(d))
        w.line(l);
    SettingsFileResult r;
    if (!w.commit(path)) {
        r.ok = false;
        r.errorNumber = ErrPathFileAccess;
        r.message = w.errorString();
    }
    return r;
}

SettingsFileResult readSurfaceWaterSettingsFile(const QString& path, SurfaceWaterDesign& d,
                                                bool includeDesignerDetails, const QString& designerFile) {
    SurfaceWaterDesign p = d;
    try {
        LineReader in(path);
        in.setStrict(true);
        in.setFileName(QFileInfo(path).fileName());
        const double v = readDesignDefaultsFileHeader(in);
        const int sizeShift = v < 7 ? 3 : 0;
        for (int i = 0; i < 2; ++i) {
            p.inletTemp[i] = in.number(temperature);
            p.unitOutletTemp[i] = value(in, anyValue);
            p.inletLoadAirTemp[i] = in.number(temperature);
            p.inletLoadWaterTemp[i] = in.number(temperature);
            p.minflowRate[i] = in.number(flowPerTon);
            p.extremeDay[i] = integer(in, int(kDay.min), int(kDay.max));
            p.correctedGroundTemp[i] = in.number(anyValue);
            p.loopWaterTemp[i] = value(in, temperature);
        }
        p.flowRate = in.number(flowPerTon);
        p.percentAntifreeze = in.number(percent);
        p.fluidType = integer(in, 0, 7);
        p.fluidName = in.line();
        p.fluidDensity = in.number(fluidProperty);
        p.specificHeat = in.number(fluidProperty);
        p.groundTemp = value(in, temperature);
        p.headerDepth = value(in, kLength);
        p.airTempSwing = value(in, temperature);
        p.soilType = int16_t(value(in, ValueRange{0, 2}));
        p.soilDiffusivity = in.number(soilProperty);
        p.loopStyle = int16_t(value(in, ValueRange{0, 1}));
        p.loopPipeSize = int16_t(integer(in, 0, kPipeSizes - 1 - sizeShift) + sizeShift);
        p.loopPipeDiameter = value(in, diameter);
        p.extraEqvLength = value(in, kLength);
        p.pumpMotorEfficiency = in.number(percent);
        p.surfaceArea = value(in, kArea);
        p.loopPipeDepth = in.number(kLength);
        p.surfaceWaterType = integer(in, -maxCount - 1, maxCount);
        p.activeSeries = in.line();
        if (v >= 7) {
            p.project.designerName = in.line();
            p.project.designerEmail = in.line();
            p.project.designerPhone = in.line();
        } else {
            p.project.designerName.clear();
            p.project.designerEmail.clear();
            p.project.designerPhone.clear();
        }
        if (v >= 7.1) {
            p.byWeightOn = in.flag();
            p.designTemp = in.number(temperature);
        } else {
            p.byWeightOn = true;
            p.designTemp = 32;
        }
        p.autoFluidEntryOn = v >= 7.4 ? in.integer(0, 1) == 1 : false;
    } catch (const VbError& e) {
        return settingsFailure(e);
    }
    d = std::move(p);
    if (includeDesignerDetails) readDesignerDetails(designerFile, d.project); // its failures stay quiet here
    return {};
}

} // namespace cvn
