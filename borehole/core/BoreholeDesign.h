#pragma once
// The borehole design: every value a borehole design window holds, in US
// customary units (F, ft, in, gpm, kBtu/h, kW, Btu/(h ft F), ft2/day,
// h ft F/Btu, lb/ft3, Btu/(lbm F), lbf s/ft2, percent). Mode index 0 is
// cooling, 1 heating. A new object is the empty state of a new window
// (numbers 0, flags off, texts empty); applyBuiltInDefaults
// (BoreholeDefaults.h) gives a new design its start values.
//
// Some values are known under a second name in parts of the program; the
// comment after a member gives that name where it differs. The identity, the
// loads link with the copy of the loads, the project information, the flow
// and the inlet temperatures are the members of DesignCommon.

#include "borehole/core/BoreholeResults.h"
#include "common/core/ResultsRecord.h"
#include "common/core/SharedSeries.h"
#include "common/core/TextFile.h"
#include "designframe/core/DesignCommon.h"
#include "designframe/core/DesignInputs.h"
#include "designframe/core/LoadsRules.h"
#include "loads/core/LoadsSplitRecord.h"

#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace cvn {

class Zone; // loads/core/Zone.h

// A borehole resistance that could not be calculated (BoreholeResistance.h):
// no number (shown as "not computed", saved as such and read back so), never
// a 0 that would pass for a resistance.
inline constexpr double kResistanceNotCalculated = std::numeric_limits<double>::quiet_NaN();
inline bool resistanceCalculated(double resistance) {
    return !std::isnan(resistance);
}

class BoreholeDesign : public DesignCommon {
public:
    // Copied and destroyed in BoreholeDesign.cpp: every source that copies one would
    // otherwise compile the copy of each of its members again.
    BoreholeDesign() = default;
    BoreholeDesign(const BoreholeDesign&);
    BoreholeDesign(BoreholeDesign&&) = default;
    BoreholeDesign& operator=(const BoreholeDesign&);
    BoreholeDesign& operator=(BoreholeDesign&&) = default;
    ~BoreholeDesign();

    // One soil type of the layer calculator.
    struct Soil {
        int ID = 0;
        QString name;
        double thermalConductivity = 0.0; // Btu/(h ft F)
        double thermalDiffusivity = 0.0;  // ft2/day
        double volumetricHeatCapacity = 0.0;
        double density = 0.0; // not kept in the design file
        bool operator==(const Soil&) const = default;
    };
    // One soil layer of the layer calculator.
    struct SoilLayer {
        int ID = 0;
        QString name;
        double thickness = 0.0; // ft
        Soil soilType;
        bool operator==(const SoilLayer&) const = default;
    };

    // ---- Window state (myID is the borehole slot 1..50) ----------------------
    bool energyPileMode = false;
    bool settingUnits = false;
    int graphType = 0; // 0 after the hourly graph, 1 after a monthly graph
    bool inputsChanged = false;

    // ---- Heat pump conditions and fluid ----------------------------------
    PerMode unitOutletTemp{};     // heat pump outlet temperature (also called outletTemp), F
    PerMode inletLoadAirTemp{};   // F
    PerMode inletLoadWaterTemp{}; // F
    PerMode minflowRate{};
    std::array<int, 2> parallelLoopNumber{};
    PerMode reservedA{}; // kept and written back, no use
    PerMode reservedB{}; // kept and written back, no use
    double percentAntifreeze = 0.0;
    int fluidType = 0;
    QString fluidName;         // text of the fluid type list (also called customFluidName)
    double fluidDensity = 0.0; // lb/ft3
    double specificHeat = 0.0; // Btu/(lbm F)
    double viscosity = 0.0;    // lbf s/ft2
    double freezingTemp = 0.0; // F
    double designTemp = 0.0;   // F
    bool byWeightOn = false;
    bool fluidDataFound = true; // the last fluid property lookup found properties
    double antifreezeSpecificGravity = 0.0;
    int FLAutoEntryCheck = 0; // check value of "Automatic Entry Mode" (autoFluidEntryOn)

    // ---- Soil ----------------------------------------------------------------
    double groundTemp = 0.0;       // F (also called groundTemperature)
    double soilConductivity = 0.0; // Btu/(h ft F) (also called thermalConductivity)
    double soilDiffusivity = 0.0;  // ft2/day (also called thermalDiffusivity)
    double diffusionLimit = 0.0;   // ft, SOTimeText(1) (also called radiationLimit)
    int soilTypeIndex = 0;
    std::vector<SoilLayer> soilLayers;
    int soilLayerCount = 0;
    int selectedSoilLayer = 0; // -1 none
    bool soilLayerSummaryShown = false;
    int chkUseLayerCalculator = 0; // check value
    double numberOfYears = 0.0;    // prediction time, years

    // ---- Bore ----------------------------------------------------------------
    // pipe 0 the U-tube (or inner coaxial) pipe, pipe 1 the outer coaxial pipe
    std::array<int, 2> pipeSize{};
    std::array<int, 2> pipeType{};
    std::array<int, 2> flowRegime{};
    PerMode pipeResistance{};       // per pipe, h ft F/Btu
    PerMode pipeWallConductivity{}; // per pipe (also called pipeConductivity)
    // [pipe][side 0 outside, 1 inside], in (also called coaxialPipeDiameters)
    std::array<std::array<double, 2>, 2> borePipeDiameter{};
    PerMode reynoldsNumber{};        // per pipe
    int16_t pipePlacement = 0;       // 0 Close, 1 Average, 2 Outer Wall (also called placement)
    int configuration = 0;           // 0 single, 1 double, 2 triple U-tube, 3 coaxial
    double boreholeDiameter = 0.0;   // in
    double gapWidth = 0.0;           // coaxial gap width, in
    double groutConductivity = 0.0;  // Btu/(h ft F)
    double boreholeResistance = 0.0; // h ft F/Btu (also called thermalResistance)
    double boreFlowRate = 0.0;       // single-bore flow, gpm (also called singleBoreFlowRate)
    PerMode resistanceFlowRate{};    // single-bore flow at the last resistance, per mode
    int chkAutoAdjustFlow = 0;       // check value
    double cementConductivity = 0.0; // energy pile, Btu/(h ft F)
    int pileSizeIndex = 0;
    PerMode pileDimension{};               // external diameter, wall thickness, in (also pileDiameter)
    int coaxialSourceMode = 0;             // 0 Manual, 1 and 2 the Quendra probe kinds
    std::array<int, 2> quendraOption{};    // also called quendraOperation
    std::array<int, 2> quendraCycleTime{}; // s
    int quendraCalculateBTR = 0;
    int quendraWriteInput = 0; // value of chkQNRTxt (also called writeQuendraInputFile)
    bool quendraRunOk = false;

    // ---- Pattern ---------------------------------------------------------------
    PerMode patternRows{};           // 0 rows across, 1 rows down
    double separationDistance = 0.0; // ft
    int parallelLoop = 0;
    int16_t numberOfBoreholes = 0;
    bool fixedLengthMode = false;
    double fixedBoreLength = 0.0; // ft
    int16_t useExternalGrid = 0;  // non-zero: grid file or Grid Builder (also useExternalFile, useGridFile)
    QString gridFileName;
    // A grid file is chosen (the pattern page shows its name rather than "No File").
    bool gridFileChosen() const {
        return moduleConnected ||
               (!gridFileName.isEmpty() && gridFileName != QLatin1String("CVN_No_Grid_File"));
    }
    // bore 0..n: x, y in metres (also called gridFileData)
    std::vector<std::array<double, 2>> gridCoordinates;
    // The grid file as the design read it, and the digest of its bytes: the
    // bores its runs are worked out on, whatever another program writes into
    // the file since (none held: the runs read the file).
    TextLines gridFileLines;
    QByteArray gridFileDigest;
    double insulationDepth = 0.0; // ft (also called depthOfInsulation)
    bool moduleConnected = false;
    int rowsAcross = 0;
    int rowsDown = 0;
    int circuitNumber = 0;

    // ---- Extra power -------------------------------------------------------------
    std::array<double, 7> extraKW{};     // kW
    double pumpMotorEfficiency = 0.0;    // %
    PerMode towerMotorEfficiency{};      // tower pump, tower fan, % (also pumpEfficiency)
    std::array<double, 3> reservedCDE{}; // kept and written back, no use

    // ---- Results of the last calculation -------------------------------------------
    int16_t timeModeValue = 0; // 0 Design Day, 1 Monthly, 2 Hourly
    double annualGroundLoad = 0.0;
    PerMode peakLoad{};
    PerMode heatPumpPower{};
    PerMode heatPumpCOP{};
    PerMode systemCOP{};
    PerMode systemFlow{};
    PerMode totalLength{};                      // ft
    std::array<int, 2> resultReservedInteger{}; // 1 in a new design
    PerMode resultReservedX{};
    PerMode resultReservedY{};
    PerMode temperaturePenalty{};
    PerMode seasonalCOP{};
    PerMode hybridLoadPercent{}; // also called hybridLoadBalance
    PerMode peakOnly{};          // also called hybridPeakOnly
    PerMode percentPeakHybrid{};
    PerMode percentTotalHybrid{};
    int cbHybridOn = 0;                // check value of "Hybrid On"
    double condenserCapacity = 0.0;    // kBtu/h, the value condenserCapacity2 reads
    double boilerCapacity = 0.0;       // kBtu/h, the value boilerCapacity2 reads
    double minCondenserCapacity = 0.0; // kBtu/h
    double coolingTowerFlow = 0.0;     // gpm (also called coolingTowerFlowRate)
    double coolingRange = 0.0;         // F
    double coolingTowerHours = 0.0;    // h/yr, the value coolingTowerHours2 reads
    bool hybridRecalculation = false;
    bool useGFunction = false;
    std::array<PerMode, 2> inletAvgMaxMin{};
    std::array<PerMode, 2> inletPkMaxMin{};
    PerMode outletAvgMaxMin{};
    PerMode outletPkMaxMin{};
    double lastSimulationGroundTemp = 0.0;
    // rows 0..40 after a calculation: ln(t/ts) from -15 to 5 by 0.5 and g
    std::vector<std::array<double, 2>> gFunctionTable;
    bool gFunctionStale = false;
    // The results on show: those of the last completed run, with the digest
    // of the inputs it read (inputsDigest, BoreholeDesignFile.h); their state
    // follows from it. The members above are the engine's working values
    // during a run; only the end of a completed run takes them into the record.
    ResultsRecord<BoreholeResults> results;
    std::array<double, 4> extremeInletTemps{}; // highest, lowest inlet F; their step indexes
    // RGB of the results (also called resultColor): the colour of the method held.
    unsigned methodColor() const {
        return timeModeValue == 1 ? 0x800080u : timeModeValue == 2 ? 0x008000u : 0u;
    }
    bool inletOutOfRangeCool = false; // also called coolingInletOutOfRange, outOfRangeErrorCool
    bool inletOutOfRangeHeat = false; // also called heatingInletOutOfRange, outOfRangeErrorHeat
    bool leavingInletBox = false;     // also called leavingInletTemp

    // ---- Time-step series of the last simulation or graph ----------------------------
    QString resultDataFileName;
    int32_t numberOfTimeSteps = 0;
    // Shared by copies until written: a design copied as calculated and a
    // report of its rows hold one series between them.
    SharedSeries<int32_t> timeCountIn;
    SharedSeries<double> Qin, PowerIn, TBoreIn, TfIn, ExWTIn, EWTIn, MinEWTIn, MaxEWTIn;
};

// The digest of the inputs the borehole engine reads: the design's own (its
// design file without what enters no calculation) and its loads
// (designframe/core/DesignInputs.h); defined beside the design file's
// writer (BoreholeDesignFile.cpp). The design's results are current while it equals the
// digest their run took.
QByteArray inputsDigest(const BoreholeDesign& d);

// What the borehole design's loads transfers do: they carry hourly loads and
// a hybrid split, its Monthly and Hourly methods read the monthly and hourly
// loads, and its inlet temperatures are inputs of a Design Day sizing alone
// (in the fixed-length mode and the time-step methods the run works them
// out and hands them to the loads window).
inline LoadsRules boreholeLoadsRules(const BoreholeDesign& d) {
    LoadsRules r;
    r.carriesHourly = true;
    r.carriesHybrid = true;
    r.timeStepMethods = true;
    r.inletIsInput = !d.fixedLengthMode && d.timeModeValue == 0;
    r.hoursAndDays = HoursAndDaysBoxes::ShownInCommercialView;
    r.hybridOn = d.cbHybridOn == 1;
    return r;
}
inline LoadsRules boreholeLoadsRules(BoreholeDesign& d) {
    LoadsRules r = boreholeLoadsRules(static_cast<const BoreholeDesign&>(d));
    r.hybridTotalPercent = &d.percentTotalHybrid;
    return r;
}

} // namespace cvn
