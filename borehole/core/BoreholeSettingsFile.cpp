#include "borehole/core/BoreholeSettingsFile.h"

#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "common/VbError.h"

#include <QFileInfo>

namespace cvn {

namespace {

SettingsFileResult failure(const VbError& e) {
    SettingsFileResult r;
    r.ok = false;
    r.errorNumber = e.number();
    r.message = e.messageText();
    return r;
}

} // namespace

void writeDesignDefaultsFileHeader(TextFileWriter& out, const QString& kind) {
    out.line(QStringLiteral("Corvane Initialization File Version ") + dataFileProgramVersion());
    out.line(kind);
}

double readDesignDefaultsFileHeader(LineReader& in) {
    const double v = headerVersion(in.line());
    in.line();
    return v;
}

QStringList boreholeSettingsFileLines(const BoreholeDesign& d) {
    TextFileWriter w;
    writeDesignDefaultsFileHeader(w, kBoreholeDesignKind);
    for (int m = 0; m < 2; ++m) { // lines 3-11 and 12-20
        w.number(d.inletTemp[m]);
        w.number(d.unitOutletTemp[m]);
        w.number(d.inletLoadAirTemp[m]);
        w.number(d.inletLoadWaterTemp[m]);
        w.number(d.borePipeDiameter[0][m]);
        w.number(d.minflowRate[m]);
        w.integer(d.parallelLoopNumber[m]);
        w.number(d.reservedA[m]);
        w.number(d.reservedB[m]);
    }
    writeFluidSoilBoreBlock(w, d); // 21-48
    w.number(d.freezingTemp); // 49
    w.number(d.diffusionLimit);
    w.number(d.fixedBoreLength);
    w.flag(d.fixedLengthMode);
    w.integer(d.soilTypeIndex); // 53
    w.line(oneLine(d.project.designerName));
    w.line(oneLine(d.project.designerEmail));
    w.line(oneLine(d.project.designerPhone));
    w.flag(d.byWeightOn); // 57
    w.number(d.designTemp);
    w.integer(d.chkUseLayerCalculator); // 59
    w.number(d.cementConductivity);
    w.number(d.pileDimension[0]);
    w.number(d.pileDimension[1]);
    w.integer(d.pileSizeIndex);
    w.number(d.insulationDepth); // 64
    w.integer(d.FLAutoEntryCheck);
    w.number(d.pipeResistance[1]); // 66
    w.integer(d.pipeSize[1]);
    w.integer(d.pipeType[1]);
    w.integer(d.flowRegime[1]);
    w.number(d.borePipeDiameter[1][0]);
    w.number(d.borePipeDiameter[1][1]);
    w.number(d.viscosity);
    w.number(d.boreFlowRate);
    w.integer(d.chkAutoAdjustFlow); // 74
    return w.lines();
}

SettingsFileResult writeBoreholeSettingsFile(const QString& path, const BoreholeDesign& d) {
    TextFileWriter w;
    for (const QString& l : boreholeSettingsFileLines(d))
        w.line(l);
    SettingsFileResult r;
    if (!w.commit(path)) {
        r.ok = false;
        r.errorNumber = ErrPathFileAccess;
        r.message = w.errorString();
    }
    return r;
}

SettingsFileResult readBoreholeSettingsFile(const QString& path, BoreholeDesign& d,
                                            bool includeDesignerDetails, const QString& designerFile) {
    try {
        LineReader in(path);
        // Number lines must hold numbers; the values keep the file's own
        // ranges (a defaults file is read line by line, as far as it goes).
        in.setStrict(true);
        in.setRangeChecks(false);
        in.setFileName(QFileInfo(path).fileName());
        const double v = readDesignDefaultsFileHeader(in);
        for (int m = 0; m < 2; ++m) {
            d.inletTemp[m] = in.number();
            d.unitOutletTemp[m] = in.number();
            d.inletLoadAirTemp[m] = in.number();
            d.inletLoadWaterTemp[m] = in.number();
            d.borePipeDiameter[0][m] = in.number();
            d.minflowRate[m] = in.number();
            d.parallelLoopNumber[m] = in.integer16();
            d.reservedA[m] = in.number();
            d.reservedB[m] = in.number();
        }
        readFluidSoilBoreBlock(in, d, v);
        if (v >= 5) {
            d.freezingTemp = in.number();
            d.diffusionLimit = in.number();
            d.fixedBoreLength = in.number();
            d.fixedLengthMode = in.flag();
        }
        d.soilTypeIndex = v >= 5.1 ? in.integer16() : 3;
        if (v >= 7) {
            d.project.designerName = in.line();
            d.project.designerEmail = in.line();
            d.project.designerPhone = in.line();
        } else {
            d.project.designerName.clear();
            d.project.designerEmail.clear();
            d.project.designerPhone.clear();
        }
        if (v >= 7.1) {
            d.byWeightOn = in.flag();
            d.designTemp = in.number();
        } else {
            d.byWeightOn = true;
            d.designTemp = 32;
        }
        if (v >= 7.2) {
            d.chkUseLayerCalculator = in.integer16();
            d.cementConductivity = in.number();
            d.pileDimension[0] = in.number();
            d.pileDimension[1] = in.number();
            d.pileSizeIndex = in.integer16();
            d.insulationDepth = in.number();
        } else {
            d.chkUseLayerCalculator = 0;
            d.cementConductivity = 1.1555784;
            d.pileDimension = {39.37007874, 5.1181102362};
            d.pileSizeIndex = 8;
            d.insulationDepth = 0;
        }
        d.FLAutoEntryCheck = v >= 7.4 ? in.integer16() : 0;
        if (v >= 9.1) {
            d.pipeResistance[1] = in.number();
            d.pipeSize[1] = in.integer16();
            d.pipeType[1] = in.integer16();
            d.flowRegime[1] = in.integer16();
            d.borePipeDiameter[1][0] = in.number();
            d.borePipeDiameter[1][1] = in.number();
            d.viscosity = in.number();
            d.boreFlowRate = in.number();
            d.chkAutoAdjustFlow = in.integer16();
        } else {
            d.pipeResistance[1] = 0;
            d.pipeSize[1] = 11;
            d.pipeType[1] = 1;
            d.flowRegime[1] = 0;
            d.borePipeDiameter[1] = {4.5, 3.67};
            d.viscosity = 3.73849E-05;
            d.boreFlowRate = 3;
            d.chkAutoAdjustFlow = 1;
        }
    } catch (const VbError& e) {
        d.pipeWallConductivity = {pipeWallConductivityOfType(d.pipeType[0]),
                                  pipeWallConductivityOfType(d.pipeType[1])};
        return failure(e);
    }
    d.pipeWallConductivity = {pipeWallConductivityOfType(d.pipeType[0]),
                              pipeWallConductivityOfType(d.pipeType[1])};
    if (includeDesignerDetails) readDesignerDetails(designerFile, d.project); // its failures stay quiet here
    return {};
}

SettingsFileResult readDesignerDetails(const QString& path, ProjectInfo& info) {
    try {
        LineReader in(path);
        const double v = readDesignDefaultsFileHeader(in);
        if (v < 7) return {};
        in.skip(1);                     // 3 company
        info.designerName = in.line();  // 4
        in.skip(6);                     // 5-10
        info.designerPhone = in.line(); // 11
        in.skip(1);                     // 12 fax
        info.designerEmail = in.line(); // 13
        in.line();                      // 14 logo file
    } catch (const VbError& e) {
        return failure(e);
    }
    return {};
}

} // namespace cvn
