#pragma once
// The horizontal ground loop design: every input its Calculate reads and every
// value the Calculate writes, in US customary units (F, ft, in where said,
// gpm, kBtu/h, kW, Btu/(h ft F), ft2/day, h ft F/Btu). Mode index 0 is
// cooling, 1 heating. The window edits one of these; the engine works on it
// without a window.
#include "common/core/ResultsRecord.h"
#include "designframe/core/DesignCommon.h"
#include "designframe/core/DesignInputs.h"
#include "designframe/core/LoadsRules.h"
#include "engineering/core/EngineeringTypes.h"
#include "engineering/core/FluidsList.h"
#include "engineering/core/ZoneLoadProcessing.h"
#include "loads/core/LoadsSplitRecord.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace cvn {
class Zone; // loads/core/Zone.h
}

namespace cvn::hz {

// Pipe arrangement in a trench (configurationType).
enum ConfigurationType {
    OneColumn = 0,       // pipes stacked upwards from the trench depth
    TwoColumns = 1,      // two columns at the horizontal separation
    ThreeColumns = 2,    // three columns
    SlinkyAtDepth = 3,   // one slinky loop per trench, centre at the trench depth
    SlinkyBelowDepth = 4 // one slinky loop, centre half a loop diameter below the trench depth
};

inline bool isSlinky(int configurationType) {
    return configurationType == SlinkyAtDepth || configurationType == SlinkyBelowDepth;
}

// What a completed Calculate shows: the numbers of the results panel and the
// layout they were found for, so that a stale record still reads as it did
// when it was current. US units as in the design.
struct HorizontalResults {
    ModeValues peakLoad{}, peakPower{}, installedCapacity{}, heatPumpCOP{}, systemCOP{}, inletTemp{},
        outletTemp{}, systemFlow{}, temperaturePenalty{}, requiredLength{}, totalPipeLengthPerMode{};
    ModeValues peakDemand{}; // kW, the heat pumps' peak power with the extra power items
    std::array<bool, 2> lengthFailed{false, false};
    int heatCoolIndex = 0;
    // The layout of the run.
    int pipeNumber = 0, trenchNumber = 0, energySlabPipeLines = 0;
    ModeValues fixedAreaDimensions{}; // ft
    bool fixedLengthModeOn = false, energySlabModeOn = false;
    double totalLengthFinance = 0; // ft of pipe
    double totalAreaFinance = 0;   // ft2 of trench or field
    bool operator==(const HorizontalResults&) const = default;
};

// The identity, the loads link with the copy of the loads (zones, totals),
// the project information, the flow and the inlet temperatures are the
// members of DesignCommon; a new design starts with the flow and inlet
// temperatures below.
struct HorizontalDesign : DesignCommon {
    // Copied and destroyed in HorizontalDesign.cpp: every source that copies one would
    // otherwise compile the copy of each of its members again.
    HorizontalDesign();
    HorizontalDesign(const HorizontalDesign&);
    HorizontalDesign(HorizontalDesign&&) = default;
    HorizontalDesign& operator=(const HorizontalDesign&);
    HorizontalDesign& operator=(HorizontalDesign&&) = default;
    ~HorizontalDesign();

    // Values only the design and defaults files keep.
    ModeValues inletLoadAirTemp{67, 70};    // F
    ModeValues inletLoadWaterTemp{55, 100}; // F
    ModeValues minflowRate{2.8, 4.2};
    double pumpMotorEfficiency = 85;                // %
    ModeValues coolingTowerMotorEfficiency{85, 85}; // %, tower pump (0) and fan (1)
    QString fluidName;                              // the text of the fluid type list
    ModeValues reservedPairA{0, 0}, reservedPairB{0, 0};
    double reservedValueA = 1.9, reservedValueB = 100, reservedValueC = 0;
    std::array<int, 2> reservedIntPair{1, 1};
    ModeValues reservedPairC{0, 0}, reservedPairD{0, 0};
    int reservedTrenchNumber = 1;
    double roomTempSwing = 0; // F
    // Design temperatures kept while the fixed-length mode is on: those the
    // design held when the mode was ticked in its window (heldTemperatures),
    // given back when it is unticked.
    ModeValues heldInletTemp{90, 40}, heldOutletTemp{95, 34};
    bool heldTemperatures = false;

    ExtraPowerItems extraKW{}; // kW, the extra power page's items 0..6

    // ---- fluid ----
    double fluidDensity = water::Density;      // lb/ft3
    double specificHeat = water::SpecificHeat; // Btu/(lb F)
    int fluidType = 0; // 0 water .. 6 calcium chloride, 7 a fluid known only by customFluidName
    QString customFluidName;
    double freezingTemp = 32; // F, one of 32, 30, 25, 20, 15, 10, 5
    double designTemp = 32;   // F, one of 50, 40, 32, 30, 25, 20, 15
    double percentAntifreeze = 100;
    bool byWeightOn = true;
    bool autoFluidEntryOn = false;
    double viscosity = water::AtFreezing.viscosity; // lbf s/ft2
    double antifreezeSpecificGravity = 1.0;
    bool fluidDataAvailable = true;

    // ---- soil ----
    double groundTemperature = 62;  // F
    double soilConductivity = 0.75; // Btu/(h ft F)
    double soilDiffusivity = 0.62;  // ft2/day
    int soilType = 3;               // 0..8 the soil table, 9 a soil known only by customSoilName
    QString customSoilName;
    double airTemperatureSwing = 23; // F
    ModeValues extremeDay{225, 34};  // warmest (0) and coldest (1) day of the year
    std::array<double, 12> slabAirTemperature{62, 60, 62, 62, 62, 62, 62, 64, 62, 62, 62, 62}; // F
    double slabTemperatureOffset = 0;                                                          // F

    // ---- pipe ----
    ModeValues pipeDiameter{1.315, 1.029}; // in, outer (0) and inner (1)
    double pipeResistance = 0.1;           // h ft F/Btu
    int configuration = 2;                 // arrangement handed to the pipe resistance (2: single pipe)
    int flowType = 0;                      // 0 turbulent, 1 transition, 2 laminar
    int pipeType = 0;                      // pipe type index 0..38
    int pipeSize = 4;                      // pipe size index 0..23

    // ---- layout ----
    int configurationType = OneColumn;
    int pipeNumber = 1; // pipes per trench (a multiple of the column count; 1 for the slinky loops)
    int trenchNumber = 1;
    std::array<double, 3> trenchDimension{20, 6, 8}; // separation (ft), depth (ft), trench width (in)
    ModeValues pipeSeparation{12, 12};               // in, vertical (0) and horizontal (1)
    ModeValues slinkyDimension{10, 36};              // in, slinky loop pitch (0) and diameter (1)
    int offsetOn = 0;                                // PAOffsetCheck: stagger every second pipe
    double numberOfYears = 10;                       // prediction time, years
    bool fixedLengthModeOn = false;
    ModeValues fixedAreaDimensions{300, 300}; // ft, width across (0) and length along (1) the trenches
    ModeValues savedFixedAreaDimensions{300, 300};

    // ---- energy slab ----
    bool energySlabModeOn = false;
    double energySlabDepth = 6;        // ft
    double energySlabPipeSpacing = 20; // ft
    int energySlabPipeLines = 6;
    ModeValues energySlabThickness{2, 1};        // ft, slab layer (0) and insulation (1)
    ModeValues energySlabConductivity{1.3, 0.8}; // Btu/(h ft F)
    ModeValues energySlabDiffusivity{0.6, 0.1};  // ft2/day
    double slabEffectiveDiffusivity = 0.62;
    double slabEffectiveConductivity = 0.75;
    double energySlabResistance = 0; // h ft F/Btu, replaces pipeResistance in energy-slab mode

    // ---- hybrid options ----
    ModeValues hybridPeakPercent{0, 0}; // % of the peak taken off the ground loop (results-page load balance)
    ModeIndexes peakOnly{1, 1};         // 1: the supplemental unit covers the peak only
    bool hybridRecalculating = false;
    double coolingRange = 10; // F
    double condenserCapacity = 0, coolingTowerFlow = 0, coolingTowerHours = 0, minimumCondenserCapacity = 0,
           boilerCapacity = 0;
    ModeValues percentPeakHybrid{0, 0}, percentTotalHybrid{0, 0}; // hybrid panel split (%)
    bool hybridOn = false;                                        // cbHybridOn

    // ---- results of the loads steps ----
    BlockModeValues blockLoads{}, weeklyBlockLoads{};
    ModeValues peakLoad{}, originalPeakLoad{}, originalPeakPower{}, peakPower{}, installedCapacity{},
        dailyEnergy{}, partLoadFactor{}, installedPower{}, heatPumpCOP{}, systemCOP{}, seasonalCOP{},
        totalTonHours{};
    ModeIndexes peakBlock{0, 0};
    ZoneModeValues zonePartLoadRatio, zonePower, zonePeakTons, zoneTonHours;
    double annualGroundLoad = 0; // kBtu/h, positive when heating dominates

    // ---- results of the length steps ----
    ModeValues outletTemp{}, systemFlow{}, correctedGroundTemperature{}, requiredLength{}, previousLength{},
        temperaturePenalty{}, totalPipeLengthPerMode{};
    GroundResistances groundResistances{}; // h ft F/Btu per pipe: annual, monthly, daily
    NeighbourCounts neighbourCounts{};
    double pipesPerRow = 1;
    double slinkyLengthFactor = 0;
    int heatCoolIndex = 0;         // controlling mode
    double totalLengthFinance = 0; // ft
    double totalAreaFinance = 0;   // ft2
    // Why a mode shows no length after the last Calculate: true when the mode
    // carried a load but its length collapsed or did not converge.
    std::array<bool, 2> lengthFailed{false, false};
    // The results on show: those of the last completed Calculate, with the
    // digest of the inputs it read (inputsDigest, HorizontalDesignFile.h);
    // their state follows from it. The working values above are the
    // engine's; only a completed run hands them over (takeRunResults).
    ResultsRecord<HorizontalResults> results;
    bool timeGraphRunning = false;
    bool skipLoadsTransfer = false; // the loads are not pulled from the loads window (time graph years 2..N)
    bool coolingInletOutOfRange = false, heatingInletOutOfRange = false;
};

// What the horizontal design's loads transfers do: they carry hourly loads
// and a hybrid split (its calculation reads neither the monthly nor the
// hourly loads), always show the loads window's hours and days, and take the
// loads window's inlet temperatures where they are inputs: not in the
// fixed-length mode, whose run works them out and hands them to the loads
// window (as a borehole's fixed length does).
inline LoadsRules horizontalLoadsRules(const HorizontalDesign& d) {
    LoadsRules r;
    r.carriesHourly = true;
    r.carriesHybrid = true;
    r.inletIsInput = !d.fixedLengthModeOn;
    r.hoursAndDays = HoursAndDaysBoxes::Shown;
    r.hybridOn = d.hybridOn;
    return r;
}
inline LoadsRules horizontalLoadsRules(HorizontalDesign& d) {
    LoadsRules r = horizontalLoadsRules(static_cast<const HorizontalDesign&>(d));
    r.hybridTotalPercent = &d.percentTotalHybrid;
    return r;
}

// The digest of the inputs the horizontal engine reads: the design's own (its
// design file without what enters no calculation) and its loads
// (designframe/core/DesignInputs.h); defined beside the design file's
// writer (HorizontalDesignFile.cpp). The design's results are current while it equals the
// digest their run took.
QByteArray inputsDigest(const HorizontalDesign& d);

// The results of the working values as they stand at the end of a run.
HorizontalResults runResults(const HorizontalDesign& d);
// The end of a completed run: the record takes the working values.
void takeRunResults(HorizontalDesign& d);
// Puts a record's numbers back into the working values (a design read from a file).
void applyResults(HorizontalDesign& d, const HorizontalResults& r);

// Pipes side by side in a trench row: 2 or 3 for the column arrangements, else 1.
inline int pipesPerRowOf(int configurationType) {
    return configurationType == TwoColumns ? 2 : configurationType == ThreeColumns ? 3 : 1;
}

// The zones of the design as the engineering library reads them.
class HorizontalZones : public DesignZoneSource {
public:
    explicit HorizontalZones(const HorizontalDesign& design) : m_design(design) {}
    int zoneNumber() const override;
    double zoneGains(int zone, int block, int mode) const override;
    double zoneDays(int zone) const override;
    double zoneHours(int zone, int mode) const override;
    double pumpCapacity(int zone, int mode) const override;
    double pumpWatts(int zone, int mode) const override;

private:
    const Zone* zone(int z) const;
    const HorizontalDesign& m_design;
};

} // namespace cvn::hz
