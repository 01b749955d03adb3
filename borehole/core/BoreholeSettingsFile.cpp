#include "borehole/core/BoreholeSettingsFile.h"

#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "common/core/FileAccess.h"
#include "common/core/FileVersion.h"
#include "common/core/InputRules.h"
#include "common/core/VbError.h"
#include "engineering/core/PipeDiameterList.h"

#include <QFileInfo>

#include <utility>

namespace cvn {

QStringList boreholeSettingsFileLines(const BoreholeDesign& d) {
    // The defaults hold inputs only: the heat pump inlet temperature is an
    // input of a Design Day sizing alone (fixed length mode and the time-step
    // methods calculate it), the outlet temperature is always calculated, and
    // the bore length is an input in fixed length mode alone.
    const bool inletIsInput = !d.fixedLengthMode && d.timeModeValue == 0;
    const BoreholeDesign::PerMode inlet = inletIsInput ? d.inletTemp : kStartInletTemp;
    TextFileWriter w;
    writeDesignDefaultsFileHeader(w, kBoreholeDesignKind);
    for (int m = 0; m < 2; ++m) { // lines 3-11 and 12-20
        w.number(inlet[m]);
        w.number(kStartOutletTemp[m]);
        w.number(d.inletLoadAirTemp[m]);
        w.number(d.inletLoadWaterTemp[m]);
        w.number(d.borePipeDiameter[0][m]);
        w.number(d.minflowRate[m]);
        w.integer(d.parallelLoopNumber[m]);
        w.number(d.reservedA[m]);
        w.number(d.reservedB[m]);
    }
    writeFluidSoilBoreBlock(w, d, false); // 21-48
    w.number(d.freezingTemp);             // 49
    w.number(d.diffusionLimit);
    w.number(d.fixedLengthMode ? d.fixedBoreLength : kStartFixedBoreLength);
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
    const QStringList lines = boreholeSettingsFileLines(d);
    // What the writer writes, the reader reads again: defaults that hold a
    // value the reader would refuse are not written, and the message names
    // the input; the previous file stays.
    BoreholeDesign back;
    std::optional<InputRefusal> refused;
    const SettingsFileResult read =
        readBoreholeSettingsLines(lines, back, QFileInfo(path).fileName(), &refused);
    if (!read.ok) return {false, ErrInvalidPropertyValue, refused ? refused->what : read.message};
    return writeFileLines<SettingsFileResult>(path, lines);
}

namespace {
// While the file's number lines are listed: every number line read by a rule.
thread_local FileFields* listedNumbers = nullptr;
// Texts naming the lines without a box (as the design file names them).
constexpr int TextPipeSize = 18008;
constexpr int TextPipeType = 18009;
constexpr int TextFlowRegime = 18010;
constexpr int TextSoilType = 18015;
constexpr int TextCheckValue = 18018;
// A check box is ticked (1) or not (0): the defaults of a new design hold
// what its window's boxes can show, as its design file does.
constexpr int kTicked = 1;
constexpr int TextPileSize = 18019;
constexpr int TextParallelLoops = 18025;
} // namespace

SettingsFileResult readBoreholeSettingsFile(const QString& path, BoreholeDesign& d,
                                            bool includeDesignerDetails, const QString& designerFile,
                                            std::optional<InputRefusal>* refused) {
    const SettingsFileResult r = readFileLines<SettingsFileResult>(
        path,
        [&](const TextLines& lines, const QString& fileName) {
            return readBoreholeSettingsLines(lines, d, fileName, refused);
        },
        fileBound::Settings);
    if (r.ok && includeDesignerDetails)
        readDesignerDetails(designerFile, d.project); // its failures stay quiet here
    return r;
}

SettingsFileResult readBoreholeSettingsLines(const TextLines& lines, BoreholeDesign& d,
                                             const QString& fileName, std::optional<InputRefusal>* refused) {
    constexpr int maxCount = designRange::maxCount;
    // The file is read into a copy that replaces the design only when every
    // line its version promises was read and held a value in range: a file
    // cut short or holding a bad value changes nothing.
    // A refused first line: not a file of this kind or version.
    return readIntoCopy<SettingsFileResult>(d, refused, ErrBadFileFormat, [&](BoreholeDesign& p) {
        LineReader in(lines);
        in.setStrict(true);
        in.setFileName(fileName);
        in.listFieldsIn(listedNumbers);
        const double v = readDesignDefaultsFileHeader(in, VersionedFile::BoreholeSettings);
        for (int m = 0; m < 2; ++m) {
            p.inletTemp[m] = readRuledLine(in, m == 0 ? BhInput::CoolingInlet : BhInput::HeatingInlet);
            p.unitOutletTemp[m] = readRuledLine(in, BhInput::OutletTemperature);
            p.inletLoadAirTemp[m] = readRuledLine(in, BhInput::LoadAirTemperature);
            p.inletLoadWaterTemp[m] = readRuledLine(in, BhInput::LoadWaterTemperature);
            p.borePipeDiameter[0][m] =
                readRuledLine(in, m == 0 ? BhInput::PipeOuterDiameter : BhInput::PipeInnerDiameter);
            p.minflowRate[m] = readStoredLine(in);
            p.parallelLoopNumber[m] = readIndexLine(in, TextParallelLoops, -maxCount - 1, maxCount);
            p.reservedA[m] = readStoredLine(in);
            p.reservedB[m] = readStoredLine(in);
        }
        readFluidSoilBoreBlock(in, p, v);
        if (v >= 5) {
            p.freezingTemp = readRuledLine(in, BhInput::FreezingPoint);
            p.diffusionLimit = readRuledLine(in, BhInput::DiffusionLimit);
            p.fixedBoreLength = readRuledLine(in, BhInput::BoreLength);
            p.fixedLengthMode = readFlagLine(in);
        }
        p.soilTypeIndex = v >= 5.1 ? readIndexLine(in, TextSoilType, -1, maxCount) : 3;
        readDesignerLines(in, p.project, v);
        if (v >= 7.1) {
            p.byWeightOn = readFlagLine(in);
            p.designTemp = readRuledLine(in, BhInput::DesignTemperature);
        } else {
            p.byWeightOn = true;
            p.designTemp = 32;
        }
        if (v >= 7.2) {
            p.chkUseLayerCalculator = readIndexLine(in, TextCheckValue, 0, kTicked);
            p.cementConductivity = readRuledLine(in, BhInput::CementConductivity);
            p.pileDimension[0] = readRuledLine(in, BhInput::PileDiameter);
            p.pileDimension[1] = readRuledLine(in, BhInput::PileWallThickness);
            p.pileSizeIndex = readIndexLine(in, TextPileSize, -1, 8);
            p.insulationDepth = readRuledLine(in, BhInput::InsulationDepth);
        } else {
            p.chkUseLayerCalculator = 0;
            p.cementConductivity = 1.1555784;
            p.pileDimension = {39.37007874, 5.1181102362};
            p.pileSizeIndex = 8;
            p.insulationDepth = 0;
        }
        p.FLAutoEntryCheck = v >= 7.4 ? readIndexLine(in, TextCheckValue, 0, kTicked) : 0;
        if (v >= 9.1) {
            p.pipeResistance[1] = readRuledLine(in, BhInput::PipeResistance);
            p.pipeSize[1] = readIndexLine(in, TextPipeSize, 0, modPipeDiameterList::PipeSizeCount - 1);
            p.pipeType[1] = readIndexLine(in, TextPipeType, 0, modPipeDiameterList::PipeTypeCount - 1);
            p.flowRegime[1] = readIndexLine(in, TextFlowRegime, 0, 2);
            p.borePipeDiameter[1][0] = readRuledLine(in, BhInput::PipeOuterDiameter);
            p.borePipeDiameter[1][1] = readRuledLine(in, BhInput::PipeInnerDiameter);
            p.viscosity = readRuledLine(in, BhInput::Viscosity);
            p.boreFlowRate = readRuledLine(in, BhInput::BoreFlowRate);
            p.chkAutoAdjustFlow = readIndexLine(in, TextCheckValue, 0, kTicked);
        } else {
            setSecondPipeSeriesDefaults(p);
        }
        p.pipeWallConductivity = {pipeWallConductivityOfType(p.pipeType[0]),
                                  pipeWallConductivityOfType(p.pipeType[1])};
    });
}

FileFields boreholeSettingsFileFields(const TextLines& lines) {
    FileFields fields;
    FileFields* const before = std::exchange(listedNumbers, &fields);
    BoreholeDesign d;
    (void)readBoreholeSettingsLines(lines, d, QString());
    listedNumbers = before;
    return fields;
}

} // namespace cvn
