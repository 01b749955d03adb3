#pragma once
// The coaxial simulators' files as the borehole window sees them: the input
// file it writes (151 numbers, one a line), the monthly result table it
// reads back, the fluid temperature difference of a month, and the
// evaluation of the table into the design's results.

#include "borehole/core/SimulationCommon.h"
#include "common/core/FileFields.h"
#include "common/core/TextFile.h"
#include "heatpumps/core/PumpDuty.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace cvn::bh {

inline constexpr int QuendraInputLineCount = 151;

struct QuendraInputValues {
    double numberOfYears = 0;
    int numberOfBoreholes = 0;
    double fixedBoreLength = 0;             // ft
    double boreholeDiameter = 0;            // in
    double coaxialPipeDiameters[2][2] = {}; // [pipe 0 inner, 1 outer][0 outside, 1 inside], in
    double pipeConductivity[2] = {};        // Btu/(h ft F)
    double groutConductivity = 0;
    double soilConductivity = 0;
    double soilDiffusivity = 0;    // ft2/day
    double groundTemperature = 0;  // F
    double boreholeResistance = 0; // h ft F/Btu
    bool byWeightOn = false;
    double percentAntifreeze = 0;
    double antifreezeSpecificGravity = 1;
    double fluidDensity = 0;       // lb/ft3
    double systemFlowRate[2] = {}; // gpm
    int quendraOperation[2] = {};  // cooling 0 Active 1 Passive 2 None; heating 0 Active 1 None
    int quendraCycleTime[2] = {};  // s
    double totalLoads[12][2] = {}; // kBtu per month, zone 0
    double hybridLoadBalance[2] = {};
    double peakLoad[2] = {}; // kBtu/h
    // g at ln(t/ts) = -15 .. 5 (41 rows); a row without a value gives an empty line.
    std::array<std::optional<double>, 41> gValues{};
    bool hasPump = false;
    double capacity[3][2] = {}; // c0..c2 per mode, kBtu/h against F
    double watts[3][2] = {};    // w0..w2 per mode, kW against F
};

// A heat pump curve a0 + a1 T + a2 T^2 in F (T the entering fluid) as the
// same curve in C, its values multiplied by scale (kBtu/h to kW, or 1).
std::array<double, 3> curveInCelsius(const double a[3], double scale);

// The 151 lines.
QStringList quendraInputLines(const QuendraInputValues& values);
// The first line of those the simulator would refuse (the one that works
// the resistance out, or the one that takes it as entered), as the borehole
// window says it: the design's input the line is written from, and the
// simulator's reason naming the line. None when it takes every line.
std::optional<QString> quendraInputRefusal(const QStringList& lines, bool enteredResistance);
// What a run of these lines (quendraInputRefusal gave none) is estimated to
// reach, before it starts: the ground around the bores drifts with the
// year's mean load through the field's g-function; on it the month that
// takes it farthest steps through one bore's response, and its peak day
// (the plant cycling at its peak loads) through the bore's resistance and
// its short-term response; the brine leaves the bores half its rise across
// the plant short of that. The loads follow the COPs of the fluid reached.
// The shares are those simulator runs of random fields bear out: a field
// the estimate refuses fails, one it passes runs.
struct QuendraFieldEstimate {
    double drift = 0; // C, the ground at the end of the years before the recorded ones
    struct Peak {
        bool working = false;                   // the mode runs
        double mean = 0, outlet = 0, inlet = 0; // C, the fluid at its peak
        double cop = 0;                         // the COP just short of the outlet
    } peak[2];                                  // heating, cooling
};
// The share of a peak's steady step that the brine leaving the bores
// reaches in a cycle of the plant (over some 500 runs of random fields,
// 0.15 passed a field whose run failed and 0.25 refused fields that ran),
// and how far short of the estimated outlet its COP is judged (K).
inline constexpr double kPeakShare = 0.2;
inline constexpr double kJudgedShort = 1.0;
std::optional<QuendraFieldEstimate> quendraFieldEstimate(const QStringList& lines, bool enteredResistance);
// Whether the probe field can carry its loads over the run: refused, naming
// the field's inputs, when the estimate takes a working mode's COP or the
// fluid out of the range a run holds; none when the field may carry them.
std::optional<QString> quendraFieldRefusal(const QStringList& lines, bool enteredResistance);
// The names of the design's inputs written to the input lines a failed
// run's standard error cites (on its lines in no language, whatever the
// language of its messages), joined; empty when it cites none.
QString quendraFailureInputs(const QString& standardError);
// The antifreeze share in volume percent (line 22).
double antifreezeVolumePercent(bool byWeight, double percent, double specificGravity);

// The monthly table of a run: each series indexes 0 .. M, row i at index i.
struct QuendraResults {
    std::vector<int> month;
    std::vector<double> outp_t, outp_t_min, outp_t_max, outp_t_min2, outp_t_max2, outp_t_in, outp_t_out,
        outp_t_out_min, outp_t_out_max, Q_heat, Q_cool, P_heat, P_cool;
    int rowsRead = 0;
    void resize(int months); // all 0 .. months, zeros
};

struct QuendraReadOutcome {
    QuendraResults results;
    // Empty when the table was read; otherwise the text to show:
    // "*No Data in Quendra-output.csv file!" or "description - number".
    QString message;
    bool emptyFile = false;
};

// Reads up to M data rows after the header and units lines; blank lines are
// passed over; each field is read by the leading-number rule.
QuendraReadOutcome readQuendraOutput(const QString& path, int months);
// The numbers of the rows the reader reads of the table's lines, each with
// the rule it is read by (FileFields.h; a number's place counts the row's
// ";"-separated numbers), up to the first row it refuses.
FileFields quendraOutputFields(const TextLines& lines, int months);

// The fluid temperature difference across the heat pumps of one month (K).
struct QuendraFluid {
    double fluidDensity = 0;       // lb/ft3
    double specificHeat = 0;       // Btu/(lb F)
    double systemFlowRate[2] = {}; // gpm
    int coolingOperation = 0;      // 0 Active, 1 Passive, 2 None
    int numberOfBoreholes = 0;
};
double quendraFluidDeltaT(const QuendraFluid& fluid, double peakCool, double peakHeat, double Qc, double Qh,
                          double Pc, double Ph);

// The design results formed from a table (months 1 .. M - 1 for the
// extremes, energies and COPs).
struct QuendraEvaluation {
    double inletPkMaxMin[2][2] = {};
    double outletPkMaxMin[2] = {};
    double energyUsed[2] = {};
    double monthlyPeakPower[2] = {};
    double seasonalCOP[2] = {};
    double quendraCOP[2] = {};
    bool passiveCooling = false; // cooling power, energy, COPs, capacity and peak load are then 0
};
// The net ground load of a month of the table, kWh per bore (heat taken
// from the ground positive), as the load per length of bore over the month:
// Btu/(h ft), or W/m in metric units. Month m counts from 1 (January).
double quendraSpecificGroundLoad(double kWhPerBore, int month, double boreLengthFt, bool metric);

QuendraEvaluation evaluateQuendra(const QuendraResults& table, int months, const QuendraFluid& fluid,
                                  const double peakLoad[2]);

// What the block's heat pump units did over a coaxial run, from the same
// evaluation of the units as the Monthly and Hourly runs (held to their
// ratings): each recorded month (1 .. M - 1) carries its load at the mean
// brine leaving the bores that month, and its peak load at the warmest
// (cooling) or coldest (heating) brine of the month; the run's peak is the
// month whose peak drew the most power. The simulator's own curves give its
// ground loads; no efficiency, power or capacity shown is taken from them.
struct QuendraPumpLoads {
    double totalLoads[12][2] = {}; // kBtu per calendar month, the ground loop's share
    double peakLoad[2] = {};       // kBtu/h
};
struct QuendraPumpDuty {
    PumpDuty run[2];               // months 1 .. M - 1
    PumpDuty peak[2];              // the peak month's peak
    double peakCapacity[2] = {};   // kBtu/h of all units at the peak month's peak brine
    std::vector<double> energy[2]; // kWh of all units, by month 0 .. M (0 outside 1 .. M - 1)
};
QuendraPumpDuty quendraPumpDuty(const QuendraResults& table, int months, const QuendraPumpLoads& loads,
                                const PumpEvaluator& pump);

} // namespace cvn::bh
