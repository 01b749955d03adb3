#pragma once
// One run of the simulator: the command line, the files in the working
// folder, the phases of the run (long-term years, two recorded years, two
// peak days), the monthly result table, the detail table and the run log,
// and the exit code (0 success, 1 simulation error or refused input, 2 input
// file missing).

#include "coaxsim/core/Guarded.h"
#include "coaxsim/core/ProbeModel.h"
#include "coaxsim/core/SimulationContext.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace cvn::coaxsim {

inline constexpr const char* InputFileName = "Quendra-input.txt";

// Why a run stopped at a fluid temperature t (C) at a time (s), in the
// user's language.
std::string fluidRangeMessage(double t, double time);

// The input lines a failed run's message points at, written beside it on
// standard error as a line in no language ("lines: 5 151 6-10"), so that
// the caller can name its own inputs whatever language the message is in.
inline constexpr const char* CitedLinesPrefix = "lines:";
struct LineSpan {
    int first = 0;
    int last = 0;
};
// The texts that say why a run failed beside the input lines they cite.
inline constexpr int FailureTextIds[] = {18160, 19105, 19107, 19385};
// The lines each of the run's failure texts (by its text id) cites in words.
std::vector<LineSpan> linesCitedBy(int textId);
// The standard-error line of some spans, with its line end.
std::string citedLinesLine(const std::vector<LineSpan>& spans);
// The spans of the cited-lines lines of a run's standard error (none when
// it has none).
std::vector<LineSpan> citedLinesIn(const std::string& standardError);
inline constexpr const char* OutputFileName = "Quendra-output.csv";
inline constexpr const char* DetailFileName = "Quendra-detail-output.csv";
inline constexpr const char* LogFileName = "Quendra-sim.log";

inline constexpr const char* OutputHeaderLine =
    "month;outp_t;outp_t_min;outp_t_max;outp_t_min2;outp_t_max2;outp_t_in;outp_t_out;outp_t_out_min;"
    "outp_t_out_max;Q_heat;Q_cool;P_heat;P_cool";
inline constexpr const char* OutputUnitsLine =
    "#;[degC];[degC];[degC];[degC];[degC];[degC];[degC];[degC];[degC];[kWh];[kWh];[kWh];[kWh]";
inline constexpr const char* DetailHeaderLine =
    "time;outp_t;outp_Q_flow_heat;outp_dT;outp_Q_heat;outp_Q_cool;outp_Rb;outp_n;outp_t_out;outp_t_in;"
    "outp_COP_heat;outp_COP_cool;outp_Q_flow_specific;outp_t_start_interCool;outp_t_start_interHeat;"
    "outp_P_heat;outp_P_cool";

// A series of values recorded at month ends. A difference series keeps the
// first value as its base and records each later value less the one before.
struct MonthlySeries {
    explicit MonthlySeries(std::size_t capacity = 0, bool differences = false)
        : capacity(capacity), differences(differences), first(differences) {}
    std::size_t capacity;
    bool differences;
    bool first;
    double last = 0;
    std::vector<double> values;
    bool add(double v);
    std::size_t size() const { return values.size(); }
    double operator[](std::size_t i) const { return values[i]; }
};

struct LongTermRecord {
    MonthlySeries t, t_in, t_out;
    explicit LongTermRecord(std::size_t months) : t(months), t_in(months), t_out(months) {}
    void makeRelativeToLast();
};

struct RecordedYearsRecord {
    MonthlySeries t{24}, t_in{24}, t_out{24};
    MonthlySeries Q_heat{24, true}, Q_cool{24, true}, P_heat{24, true}, P_cool{24, true};
};

struct PeakDayExtremes {
    struct Cooling {
        double first = 0, lowest = 0, highest = 0, timeLowest = 0, timeHighest = 0, outAtHighestIn = 0,
               highestIn = 0;
    } cooling;
    struct Heating {
        double first = 0, lowest = 0, highest = 0, lowestIn = 0, outAtLowestIn = 0, timeLowest = 0,
               timeHighest = 0;
    } heating;
};

// The time of the first month end after t.
double nextMonthStart(double t);

// The rows of the monthly result table (without line ends), one per
// long-term month. Returns false when the recorded series are too short;
// the rows formed until then stay.
bool monthlyResultRows(const LongTermRecord& lt, const RecordedYearsRecord& rec, const PeakDayExtremes& peaks,
                       std::vector<std::string>& rows);

// A detail-table row (without line end).
std::string detailRow(double time, const std::array<double, OutputCount>& outputs);

struct RunReport {
    int exitCode = 0;
    SolverStatistics statistics;
    double wallSeconds = 0;
};

// What the integrator may spend (tests lower it to make the solver give up).
struct SolverLimits {
    long maxStepsPerOutput = 200000;
};

// Runs the simulator in folder as its command line args (without the
// program name) asks; writes the files and returns the exit code.
RunReport runSimulator(const std::vector<std::string>& args, GapVariant variant, const std::string& folder,
                       const SolverLimits& limits = {});

} // namespace cvn::coaxsim
