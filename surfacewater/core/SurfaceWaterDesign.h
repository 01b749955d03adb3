#pragma once
// One surface water (lake or pond) loop design: its inputs (fluid, soil,
// circuits and headers, water temperatures, additional power, project
// information), the copy of the linked loads and the results of the last
// calculation. Every quantity is held in US customary units (F, ft, in, gpm,
// kBtu/h, kW, ft of head); index "mode" is 0 cooling, 1 heating.

#include "common/core/ResultsRecord.h"
#include "designframe/core/DesignCommon.h"
#include "designframe/core/DesignInputs.h"
#include "designframe/core/LoadsRules.h"
#include "engineering/core/EngineeringTypes.h"
#include "engineering/core/FluidsList.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace cvn {

class Zone;

using SeriesModeValues = std::array<ModeValues, 3>; // [series 0..2][mode]

// What a completed Calculate shows: every number of the results panel, with
// the circuit counts the lengths were divided into. US units as in the design.
struct SurfaceWaterResults {
    ModeValues totalCircuitLength{}, approachTemp{}, inletTemp{}, unitOutletTemp{}, totalCapacity{},
        peakLoad{}, peakDemand{}, pumpCOP{}, systemCOP{}, systemFlowRate{}, primaryHeaderFlowRate{},
        branchHeaderFlowRate{}, circuitFlowRate{}, circuitLoss{}, headerLoss{};
    std::array<int16_t, 2> parallelLoopNumber{1, 1};
    std::array<int16_t, 2> maxParallelLoops{1, 1};
    std::array<bool, 2> approachFallback{};
    int heatCoolIndex = 0;
    bool operator==(const SurfaceWaterResults&) const = default;
};

// The identity (myID: slot + 50, Counter: slot 1..50), the loads link with
// the copy of the loads (zones, totals), the project information, the flow
// and the inlet temperatures are the members of DesignCommon; a new design
// starts with the flow and inlet temperatures below. The design carries no
// hourly loads and no hybrid split.
struct SurfaceWaterDesign : DesignCommon {
    // Copied and destroyed in SurfaceWaterDesign.cpp: every source that copies one would
    // otherwise compile the copy of each of its members again.
    SurfaceWaterDesign();
    SurfaceWaterDesign(const SurfaceWaterDesign&);
    SurfaceWaterDesign(SurfaceWaterDesign&&) = default;
    SurfaceWaterDesign& operator=(const SurfaceWaterDesign&);
    SurfaceWaterDesign& operator=(SurfaceWaterDesign&&) = default;
    ~SurfaceWaterDesign();

    bool settingUnits = false;
    bool pushInletTemperatures = false;
    bool coolingInletOutOfRange = false;
    bool heatingInletOutOfRange = false;

    double numberOfYears = 1;

    // ---- Fluid ----
    ModeValues minflowRate{2.8, 4.2};       // gpm, one circuit
    ModeValues inletLoadAirTemp{67, 70};    // F, kept with the design only
    ModeValues inletLoadWaterTemp{55, 100}; // F, kept with the design only
    int16_t fluidType = 0;                  // 0 Water .. 6 Calcium Chloride, 7 named by the user
    QString customFluidName;
    QString fluidName = QStringLiteral("Water"); // text of the fluid type list entry
    double percentAntifreeze = 100;              // percent
    bool byWeightOn = true;
    bool autoFluidEntryOn = false;             // Automatic Entry Mode (the files keep the box's state)
    double freezingTemp = 32;                  // F
    double designTemp = 32;                    // F
    double specificHeat = water::SpecificHeat; // Btu/(lb F)
    double fluidDensity = water::Density;      // lb/ft3
    double viscosity = water::Viscosity;       // lbf s/ft2
    bool fluidDataAvailable = true;

    // ---- Soil ----
    double groundTemp = 62;        // F
    double headerDepth = 4;        // ft
    double airTempSwing = 22;      // F
    int16_t soilType = 1;          // 0 Dry, 1 Average, 2 Wet
    double soilDiffusivity = 0.75; // ft2/day
    std::array<int16_t, 2> extremeDay{225, 34};
    ModeValues correctedGroundTemp{77, 45}; // F at header depth: 0 summer, 1 winter

    // ---- Circuits and headers ----
    int16_t loopStyle = 0;           // 0 coil, 1 slinky
    int16_t loopPipeSize = 4;        // pipe size index (3..6 offered)
    double loopPipeDiameter = 1.315; // in
    std::array<int16_t, 2> parallelLoopNumber{1, 1};
    ModeValues loopHeadLoss{0, 0};               // ft of head per 100 ft
    double extraEqvLength = 0;                   // ft
    std::array<int16_t, 2> headerPipeSize{6, 5}; // primary, branch
    std::array<double, 2> headerWaterCoefficient{0.011, 0.01};
    std::array<double, 2> headerSoilCoefficient{0.0017, 0.0016};
    std::array<double, 2> headerNumber{1, 0};         // lines: primary, branch
    std::array<double, 4> headerHeadLoss{0, 0, 0, 0}; // per 100 ft: primary c/h, branch c/h
    std::array<double, 4> headerLength{50, 50, 0, 0}; // ft: primary water/soil, branch water/soil

    // ---- Surface water ----
    ModeValues loopWaterTemp{46, 39.2};                    // F at circuit depth: 0 summer, 1 winter
    std::array<double, 4> headerWaterTemp{70, 35, 70, 35}; // F at header depth
    int16_t surfaceWaterType = 1;                          // 0 Lake .. 4 River
    double surfaceArea = 4000;                             // ft2
    double loopPipeDepth = 12;                             // ft

    // ---- Additional power ----
    ExtraPowerItems extraKW{};       // kW: 0 required input, 1 pump power, 2 additional
    double pumpMotorEfficiency = 80; // percent

    double reservedValue = 0; // kept for the design file layout

    // ---- Results of the last calculation ----
    BlockModeValues blockLoads{};
    ModeValues peakLoad{};
    ModeIndexes peakBlock{};
    ZoneModeValues zonePower;
    ZoneModeValues partLoadRatio;
    ModeValues peakPower{};
    ModeValues totalCapacity{};
    ModeValues ratedPower{};
    ModeValues pumpCOP{};
    ModeValues seasonalCOP{};
    ModeValues systemCOP{};
    ModeValues systemFlowRate{};
    ModeValues unitOutletTemp{65, 30};
    std::array<int16_t, 2> maxParallelLoops{1, 1};
    ModeValues primaryHeaderFlowRate{};
    ModeValues branchHeaderFlowRate{};
    ModeValues circuitFlowRate{};
    std::array<double, 2> headerTempChange{}; // 0 in water, 1 in soil
    ModeValues approachTemp{};
    std::array<bool, 2> approachFallback{}; // the approach came from the single-evaluation fallback
    ModeValues totalCircuitLength{};
    ModeValues circuitLoss{};
    ModeValues headerLoss{};
    int heatCoolIndex = 0;
    std::array<double, 3> totalPipeLength{};

    // The results on show: those of the last completed Calculate, with their
    // state. The values above are the engine's working values; only a
    // completed run hands them over (takeRunResults).
    ResultsRecord<SurfaceWaterResults> results;
};

// What the surface water design's loads transfers do: no hourly loads and
// no split; its inlet temperatures are always inputs; the transfers claim the
// loads window, name its files after the design, and hide its hours and days
// boxes (the design's own stand).
inline LoadsRules surfaceWaterLoadsRules(const SurfaceWaterDesign&) {
    LoadsRules r;
    r.inletIsInput = true;
    r.claimsLoadsWindow = true;
    r.namesLoadsFiles = true;
    r.hoursAndDays = HoursAndDaysBoxes::Hidden;
    return r;
}

// The digest of the inputs the surface-water engine reads: the design's own (its
// design file without what enters no calculation) and its loads
// (designframe/core/DesignInputs.h); defined beside the design file's
// writer (SurfaceWaterFiles.cpp). The design's results are current while it equals the
// digest their run took.
QByteArray inputsDigest(const SurfaceWaterDesign& d);

// The results of the working values as they stand at the end of a run.
SurfaceWaterResults runResults(const SurfaceWaterDesign& d);
// The end of a completed run: the record takes the working values.
void takeRunResults(SurfaceWaterDesign& d);
// Puts a record's numbers back into the working values (a design read from a file).
void applyResults(SurfaceWaterDesign& d, const SurfaceWaterResults& r);

// The built-in values of a new design (link, files, results, fluid, soil,
// piping, water, power, loads copy and project information); the user's
// defaults file is read over them by the caller. documentsFolder gives the
// zone folder; today gives both project dates.
void initializeDesign(SurfaceWaterDesign& d, const QString& documentsFolder);

// The piping system builder's getters (equal lengths: see each).
int longestIndex(const SurfaceWaterDesign& d);               // 0 when cooling >= heating
double totalInstallationLength(const SurfaceWaterDesign& d); // the longer, cooling on a tie
double largerSystemFlowRate(const SurfaceWaterDesign& d);    // heating on a tie
double maxLoads(const SurfaceWaterDesign& d);                // cooling only when strictly longer
int loopNumber(const SurfaceWaterDesign& d);                 // cooling only when strictly longer

} // namespace cvn
