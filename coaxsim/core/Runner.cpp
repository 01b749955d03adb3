/*
 * Runs one simulation in a folder: it reads the input file, steps the model through three phases,
 * and writes the monthly result table, a log and, on request, a detail table. A Stepper hides
 * whether values come from the integrated model or from an earlier detail table, so both take the
 * same path. The phases share that stepper's clock and have to run in order: long-term years,
 * recorded years, then the peak days. Each fills its own record, and monthlyResultRows combines
 * the three. Failures collect text in m_capturedErr, with the input lines to look at in a form
 * citedLinesIn can read back.
 */
#include "coaxsim/core/Runner.h"

#include "coaxsim/core/Guarded.h"
#include "coaxsim/core/InputFile.h"
#include "common/core/Resources.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

namespace cvn::coaxsim {

namespace fs = std::filesystem;

// In difference mode the first value only sets the baseline and takes no place: 100, 130, 180
// store 30 and 50. A full series refuses the value and returns false, which callers treat as a
// failed phase.
bool MonthlySeries::add(double v) {
    if (differences && first) {
        last = v;
        first = false;
        return true;
    }
    if (values.size() >= capacity) return false;
    values.push_back(differences ? v - last : v);
    last = v;
    return true;
}

// Turns each series into its distance from its final month, so 12, 10, 9 becomes 3, 1, 0. The
// result rows later add this offset to the recorded year. Empty series are skipped, as they have
// no last value.
void LongTermRecord::makeRelativeToLast() {
    for (MonthlySeries* s : {&t, &t_in, &t_out}) {
        if (s->values.empty()) continue;
        const double last = s->values.back();
        for (double& v : s->values)
            v -= last;
    }
}

// Expects the time in seconds and reports it in days.
std::string fluidRangeMessage(double t, double time) {
    return GetResourceText(16729)
        .arg(QString::number(FluidTemperatureMin), QString::number(FluidTemperatureMax),
             QString::number(t, 'f', 1), QString::number(time / SecondsPerDay, 'f', 1))
        .toStdString();
}

// Maps a message to the input lines worth checking, in the order they should be cited. Spans
// include both ends, and an unlisted id gives none. The numbers follow the layout of the input
// file and have to move with it.
std::vector<LineSpan> linesCitedBy(int textId) {
    switch (textId) {
    case 18160: // the solver could not go on
        return {{4, 4}, {86, 126}};
    case 19105: // the fluid left its range
        return {{5, 5}, {151, 151}, {27, 83}, {127, 150}, {23, 23}, {14, 14}, {85, 85}};
    case 19107: // no model from these inputs
        return {{127, 150}, {5, 23}};
    case 19385: // a COP left its range
        return {{5, 5},   {151, 151}, {6, 10},  {11, 15}, {16, 18},
                {19, 21}, {22, 22},   {23, 23}, {27, 83}, {85, 85}};
    default:
        return {};
    }
}

// Writes a single line as one number and a longer span as first-last, for example 4 and 86-126
// after the prefix. citedLinesIn parses exactly this form.
std::string citedLinesLine(const std::vector<LineSpan>& spans) {
    std::string line = CitedLinesPrefix;
    for (const LineSpan& s : spans) {
        line += ' ' + std::to_string(s.first);
        if (s.last != s.first) line += '-' + std::to_string(s.last);
    }
    return line + '\n';
}

// Counterpart of citedLinesLine: scans the text line by line, ignores lines without the prefix and
// gathers the spans of all others in order.
std::vector<LineSpan> citedLinesIn(const std::string& standardError) {
    std::vector<LineSpan> spans;
    const std::string prefix = CitedLinesPrefix;
    std::size_t start = 0;
    while (start < standardError.size()) {
        std::size_t end = standardError.find('\n', start);
        if (end == std::string::npos) end = standardError.size();
        const std::string line = standardError.substr(start, end - start);
        start = end + 1;
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        const char* p = line.c_str() + prefix.size();
        for (;;) {
            char* next = nullptr;
            const long first = std::strtol(p, &next, 10);
            // strtol leaves next at p when no number follows, which ends the line. A dash without
            // a number after it also ends it, and that span is dropped.
            if (next == p) break;
            long last = first;
            p = next;
            if (*p == '-') {
                last = std::strtol(p + 1, &next, 10);
                if (next == p + 1) break;
                p = next;
            }
            // Zero, negative, reversed or out-of-file spans are skipped, but reading goes on with
            // the next one.
            if (first > 0 && last >= first && last <= InputLineCount)
                spans.push_back({static_cast<int>(first), static_cast<int>(last)});
        }
    }
    return spans;
}

// Returns the first month end strictly after t, with t cut to whole seconds. A time exactly on a
// month end yields the following one, so a phase that has just recorded a month cannot record it
// again.
double nextMonthStart(double t) {
    const double s = std::trunc(t);
    const double y = std::floor(s / SecondsPerYear);
    const double r = s - SecondsPerYear * y;
    for (int d : MonthEndDay)
        if (SecondsPerDay * d > r) return SecondsPerYear * y + SecondsPerDay * d;
    // Reached when no month end of the current year lies ahead; the first one of the next year
    // follows.
    return SecondsPerYear * (y + 1.0) + SecondsPerDay * MonthEndDay[0];
}

std::string detailRow(double time, const std::array<double, OutputCount>& outputs) {
    std::string row = format("%12.1f", time);
    for (double v : outputs) {
        std::string field = format("%+15.8e", v);
        // The plus sign is forced only to reserve a column for it, then blanked. 1.5 and -1.5 thus
        // take the same width, 15 characters each.
        if (!field.empty() && field[0] == '+') field[0] = ' ';
        row += ";" + field;
    }
    return row;
}

// Builds one row per long-term month from the second recorded year (indices 12 to 23) shifted by
// that month's long-term offset. lt must hold whole years, since the interpolation reaches up to
// the twelfth month of each. Returns false as soon as a recorded series is too short; rows added
// before that stay in the list.
bool monthlyResultRows(const LongTermRecord& lt, const RecordedYearsRecord& rec, const PeakDayExtremes& pk,
                       std::vector<std::string>& rows) {
    const auto& C = pk.cooling;
    const auto& H = pk.heating;
    const std::size_t months = lt.t.size();
    const double tLow = (H.first + H.lowest > C.first + C.lowest) ? C.timeLowest : H.timeLowest;
    const double tHigh = (H.first + H.highest < C.first + C.highest) ? C.timeHighest : H.timeHighest;
    double Fmin = 0, Fmax = 0, OutMin = 0, OutMax = 0;
    // Extremes of the monthly means in the second recorded year; the peak days are measured
    // against them.
    if (rec.t.size() >= 24 && rec.t_out.size() >= 24) {
        Fmin = Fmax = rec.t[12];
        OutMin = OutMax = rec.t_out[12];
        for (std::size_t k = 12; k < 24; ++k) {
            Fmin = std::min(Fmin, rec.t[k]);
            Fmax = std::max(Fmax, rec.t[k]);
            OutMin = std::min(OutMin, rec.t_out[k]);
            OutMax = std::max(OutMax, rec.t_out[k]);
        }
    }
    // How far the outlet temperature on the peak day goes beyond the year's monthly extremes.
    // Further down only a negative low and a positive high have an effect.
    const double dOutLow = H.outAtLowestIn - OutMin;
    const double dOutHigh = C.outAtHighestIn - OutMax;
    for (std::size_t i = 0; i < months; ++i) {
        // Row i belongs to year a and takes the same calendar month from the recorded year: i 14
        // gives a 1 and k 14, i 26 gives a 2 and k 14.
        const std::size_t a = i / 12, k = 12 + i % 12;
        // Long-term offset at a time of year, linear between the two month ends around it. j stops
        // at 10 so that j + 1 stays within the year. A time before the first month end has a
        // negative f and is extrapolated from the first two months.
        auto interp = [&](double tau) {
            const double d = tau / SecondsPerDay;
            static constexpr std::array<int, 12> me = MonthEndDay;
            std::size_t j = 10;
            for (std::size_t jj = 0; jj <= 10; ++jj)
                if (me[jj + 1] >= d) {
                    j = jj;
                    break;
                }
            const double f = (tau - SecondsPerDay * me[j]) / (SecondsPerDay * (me[j + 1] - me[j]));
            return (1.0 - f) * lt.t[12 * a + j] + f * lt.t[12 * a + j + 1];
        };
        if (rec.t.size() < k + 1 || rec.t_in.size() < k + 1 || rec.t_out.size() < k + 1 ||
            rec.Q_heat.size() < k + 1 || rec.Q_cool.size() < k + 1 || rec.P_heat.size() < k + 1 ||
            rec.P_cool.size() < k + 1)
            return false;
        const double D = interp(tLow) + H.first + H.lowest;
        const double E = interp(tHigh) + C.first + C.highest;
        // G and K compare the peak-day temperatures with the recorded year's extremes after the
        // same long-term shift. With Fmin 4, an offset of 1 and D 3, G is -2: a month at 8 gets a
        // low of 6, and the overall low is 3. With D 6, G is 1, the month keeps its 8 and the
        // overall low is 5.
        const double G = D - Fmin - lt.t[i];
        const double K = E - Fmax - lt.t[i];
        const double T = rec.t[k] + lt.t[i];
        const double O = rec.t_out[k] + lt.t_out[i];
        double lowOut = std::min(dOutLow, 0.0), highOut = std::max(dOutHigh, 0.0);
        // A month with no positive heating and no negative cooling amount carries no load, so its
        // outlet temperature gets no peak allowance.
        if (rec.Q_heat[k] <= 0 && rec.Q_cool[k] >= 0) lowOut = highOut = 0.0;
        std::string row = format("%3i", static_cast<int>(i + 1));
        // The order of the values is the column order of the table. The division by 3600 and 1000
        // is the step from J to kWh, so 7.2e6 prints as 2.
        for (double v : {T, T + std::min(G, 0.0), T + std::max(K, 0.0), G > 0 ? Fmin + lt.t[i] : D,
                         K < 0 ? Fmax + lt.t[i] : E, rec.t_in[k] + lt.t_in[i], O, O + lowOut, O + highOut,
                         rec.Q_heat[k] / 3600.0 / 1000.0, rec.Q_cool[k] / 3600.0 / 1000.0,
                         rec.P_heat[k] / 3600.0 / 1000.0, rec.P_cool[k] / 3600.0 / 1000.0})
            row += format(";%g", v);
        rows.push_back(row);
    }
    return true;
}

namespace {

// What the phases step: the integrated model, or the rows of an earlier
// detail table.
class Stepper {
public:
    virtual ~Stepper() = default;
    virtual double time() const = 0;
    virtual std::array<double, OutputCount> outputs() const = 0;
    virtual bool step() = 0;
    virtual void setStopTime(double t) = 0;
    virtual void setOutputStep(double s) = 0;
    // Where the fluid left its range, when the last step failed for that.
    virtual std::optional<std::pair<double, double>> fluidLeftRange() const { return std::nullopt; }
    // Where a COP left its range, when the last step failed for that.
    virtual std::optional<SimulationContext::CopLeftRange> copLeftRange() const { return std::nullopt; }
    // Moves on to time t without reading outputs (the runs to a peak-day
    // start, which write no detail rows).
    virtual bool runTo(double t) {
        setStopTime(t);
        // One output interval spans the whole distance, so no intermediate outputs are requested.
        // If the time is already reached, the loop does not run and the call succeeds.
        setOutputStep(t - time());
        while (time() < t)
            if (!step()) return false;
        return true;
    }
};

// Passes every call on to the context, which it does not own and which has to outlive it.
class LiveStepper : public Stepper {
public:
    explicit LiveStepper(SimulationContext& ctx) : m_ctx(ctx) {}
    double time() const override { return m_ctx.time(); }
    std::array<double, OutputCount> outputs() const override { return m_ctx.outputs().values(); }
    bool step() override { return m_ctx.doStep(); }
    void setStopTime(double t) override { m_ctx.setStopTime(t); }
    void setOutputStep(double s) override { m_ctx.setOutputStep(s); }
    std::optional<std::pair<double, double>> fluidLeftRange() const override {
        return m_ctx.fluidLeftRange();
    }
    std::optional<SimulationContext::CopLeftRange> copLeftRange() const override {
        return m_ctx.copLeftRange();
    }

private:
    SimulationContext& m_ctx;
};

// Plays back a detail table, one row per step. Stop time and output step have no effect, because
// the rows already carry the times of the run that wrote them.
class ReplayStepper : public Stepper {
public:
    explicit ReplayStepper(std::istream& in) : m_in(in) {}
    double time() const override { return m_time; }
    std::array<double, OutputCount> outputs() const override { return m_outputs; }
    bool step() override {
        std::string line;
        if (!std::getline(m_in, line)) return false;
        // The table is read in binary mode and its rows end in CR LF, so the CR is still there
        // after getline.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Fields the row does not have stay 0, and surplus ones are ignored.
        std::array<double, OutputCount + 1> fields{};
        std::size_t start = 0;
        for (std::size_t f = 0; f < fields.size() && start <= line.size(); ++f) {
            std::size_t end = line.find(';', start);
            if (end == std::string::npos) end = line.size();
            fields[f] = std::strtod(line.substr(start, end - start).c_str(), nullptr);
            start = end + 1;
        }
        m_time = fields[0];
        for (int i = 0; i < OutputCount; ++i)
            m_outputs[static_cast<std::size_t>(i)] = fields[static_cast<std::size_t>(i) + 1];
        return true;
    }
    void setStopTime(double) override {}
    void setOutputStep(double) override {}
    // The detail table holds no rows of the runs to a peak-day start: the
    // replay reads none for them either, so that it follows the table.
    bool runTo(double t) override {
        // Only moves forward. The peak day then counts its 24 hours from this time, as it did when
        // the table was written.
        if (m_time < t) m_time = t;
        return true;
    }

private:
    std::istream& m_in;
    double m_time = 0;
    std::array<double, OutputCount> m_outputs{};
};

// Positions in the output array. In a detail row each sits one field further on, because the time
// comes first: O_Q_heat is fields[4].
enum Out {
    O_t = 0,
    O_Q_heat = 3,
    O_Q_cool = 4,
    O_t_out = 7,
    O_t_in = 8,
    O_t_start_interCool = 12,
    O_t_start_interHeat = 13,
    O_P_heat = 14,
    O_P_cool = 15
};

// State of a single run: the open files, the text gathered for the caller and the statistics. The
// phases return 0 or 1 and leave the explanation of a failure to stepFailed.
class Run {
public:
    Run(const std::string& folder, GapVariant variant, const SolverLimits& limits)
        : m_folder(folder), m_variant(variant), m_limits(limits) {}

    RunReport execute(const std::vector<std::string>& args);

private:
    std::string path(const char* name) const { return (fs::path(m_folder) / name).string(); }
    // The log is a text file like the tables: its lines end in CR LF.
    void log(const std::string& text) {
        // Without a usable log the text is dropped and the run goes on.
        if (!m_log) return;
        for (char c : text) {
            if (c == '\n') m_log << '\r';
            m_log << c;
        }
    }
    int simulate(const std::vector<double>& values);
    // Also appends the detail row, so a phase has to call it once after each step. A replay takes
    // one row per step and would otherwise get out of line with the table.
    bool readOutputs(Stepper& s, std::array<double, OutputCount>& out) {
        out = s.outputs();
        if (m_detail) m_detail << detailRow(s.time(), out) << "\r\n";
        return true;
    }
    bool step(Stepper& s) {
        if (s.step()) return true;
        stepFailed(s);
        return false;
    }
    // A fluid that left the plausible range means loads the field cannot
    // carry (or inputs far from a real probe): the run says so; any other
    // failure is the solver's.
    void stepFailed(const Stepper& s) {
        // The specific causes are asked first; what neither of them explains is put down to the
        // solver.
        if (const auto cop = s.copLeftRange()) {
            copLeftRange(*cop);
        } else if (const auto range = s.fluidLeftRange()) {
            const std::string message = "error: " + fluidRangeMessage(range->first, range->second) + " " +
                                        GetResourceText(19105).toStdString() + "\n";
            log(message);
            m_capturedErr += message + citedLinesLine(linesCitedBy(19105));
        } else {
            // The solver gave up: what it can not follow is almost always an
            // input that makes the ground or the loop change faster than the
            // tolerance lets it step, so the message names those inputs.
            const std::string message =
                "error: " +
                GetResourceText(18160).arg(QString::number(s.time() / SecondsPerDay, 'f', 1)).toStdString() +
                "\n";
            log(message);
            m_capturedErr += message + citedLinesLine(linesCitedBy(18160));
            m_solverFailureNamed = true;
        }
    }
    // The heat pump's curves gave a COP no heat pump has: the run says
    // which curves, where and when.
    void copLeftRange(const SimulationContext::CopLeftRange& cop) {
        const std::string message =
            "error: " + copRefusal(cop.mode, cop.cop, cop.fluid).toStdString() + " " +
            GetResourceText(19382).arg(QString::number(cop.time / SecondsPerDay, 'f', 1)).toStdString() +
            " " + GetResourceText(19385).toStdString() + "\n";
        log(message);
        // The curves of the mode that failed are cited first, followed by the general list.
        std::vector<LineSpan> cited{
            {firstCurveLine(cop.mode), firstCurveLine(cop.mode) + CurveLineCount - 1}};
        for (const LineSpan& span : linesCitedBy(19385))
            cited.push_back(span);
        m_capturedErr += message + citedLinesLine(cited);
        // From here on the context's own error lines go to the log only, as finish in simulate
        // checks this flag.
        m_solverFailureNamed = true;
    }
    int longTermPhase(Stepper& s, double N, LongTermRecord& lt);
    int recordedYears(Stepper& s, double N2, RecordedYearsRecord& rec);
    int peakDays(Stepper& s, double N3, PeakDayExtremes& pk);
    bool runUntil(Stepper& s, double t);
    template <class Day>
    bool peakDay(Stepper& s, double N3, Day& d, double Day::*extremeIn, double Day::*outAtExtremeIn,
                 bool highestInWins);
    bool coolingPeakDay(Stepper& s, double N3, PeakDayExtremes& pk);
    bool heatingPeakDay(Stepper& s, double N3, PeakDayExtremes& pk);
    bool writeResults(const std::vector<std::string>& rows);

    std::string m_folder;
    GapVariant m_variant;
    SolverLimits m_limits;
    // The solver gave up and the message named the likely inputs: the
    // integrator's own return code goes to the log only.
    bool m_solverFailureNamed = false;
    std::ofstream m_log, m_detail;
    std::ifstream m_replay;
    bool m_writeDetail = false, m_replayRun = false;
    std::string m_capturedOut, m_capturedErr;
    SolverStatistics m_statistics;
};

// Steps day by day through N years and keeps the first sample at or after each month end. The
// check follows the step, so a month that ends exactly at the stop time is still recorded.
int Run::longTermPhase(Stepper& s, double N, LongTermRecord& lt) {
    std::array<double, OutputCount> o{};
    const double stop = SecondsPerYear * N;
    s.setStopTime(stop);
    s.setOutputStep(SecondsPerDay);
    // Writes the row of the start time, which a replay has already loaded before this phase
    // begins.
    readOutputs(s, o);
    double m = nextMonthStart(s.time());
    while (s.time() < stop) {
        if (!step(s)) return 1;
        readOutputs(s, o);
        if (s.time() >= m) {
            // A refused value means more months than lt has room for, and the phase fails.
            if (!lt.t.add(o[O_t]) || !lt.t_in.add(o[O_t_in]) || !lt.t_out.add(o[O_t_out])) return 1;
            m = nextMonthStart(s.time());
        }
    }
    return 0;
}

// Same daily sampling as the long-term phase, continued to the end of year N2, with energy amounts
// in addition to the temperatures.
int Run::recordedYears(Stepper& s, double N2, RecordedYearsRecord& rec) {
    // Read directly and not through readOutputs: the row of this moment was written by the
    // previous phase's last step, and a second one would shift a replay.
    std::array<double, OutputCount> o = s.outputs();
    // Gives the four energy series their value at the start of the phase. For a series that keeps
    // differences this is the baseline, so its first month covers only that month's amount.
    rec.Q_heat.add(o[O_Q_heat]);
    rec.Q_cool.add(o[O_Q_cool]);
    rec.P_heat.add(o[O_P_heat]);
    rec.P_cool.add(o[O_P_cool]);
    const double stop = SecondsPerYear * N2;
    s.setStopTime(stop);
    s.setOutputStep(SecondsPerDay);
    double m = nextMonthStart(s.time());
    while (s.time() < stop) {
        if (!step(s)) return 1;
        readOutputs(s, o);
        if (s.time() >= m) {
            if (!rec.t.add(o[O_t]) || !rec.t_in.add(o[O_t_in]) || !rec.t_out.add(o[O_t_out]) ||
                !rec.Q_heat.add(o[O_Q_heat]) || !rec.Q_cool.add(o[O_Q_cool]) ||
                !rec.P_heat.add(o[O_P_heat]) || !rec.P_cool.add(o[O_P_cool]))
                return 1;
            m = nextMonthStart(s.time());
        }
    }
    return 0;
}

bool Run::runUntil(Stepper& s, double t) {
    if (s.runTo(t)) return true;
    stepFailed(s);
    return false;
}

// One peak day sampled each minute: the lowest and highest change of the
// mean fluid temperature from the day's first value, with their times, and
// the most extreme inlet temperature (highest in cooling, lowest in heating)
// with the outlet temperature at that moment.
template <class Day>
bool Run::peakDay(Stepper& s, double N3, Day& d, double Day::*extremeIn, double Day::*outAtExtremeIn,
                  bool highestInWins) {
    std::array<double, OutputCount> o{};
    // The day runs 24 hours from the current time, so the caller has to bring the stepper to the
    // day's start first.
    const double e = s.time() + SecondsPerDay;
    s.setStopTime(e);
    s.setOutputStep(60.0);
    bool firstStep = true;
    while (s.time() < e) {
        if (!step(s)) return false;
        readOutputs(s, o);
        // Time within year N3, in seconds. monthlyResultRows needs it in this form to place the
        // extreme between two month ends.
        const double r = s.time() - SecondsPerYear * (N3 - 1.0);
        // The sample after the first minute is the reference for all changes. Both times start
        // here too, so a day without any change still has valid ones.
        if (firstStep) {
            d.first = o[O_t];
            d.*outAtExtremeIn = o[O_t_out];
            d.*extremeIn = o[O_t_in];
            d.timeLowest = d.timeHighest = r;
            firstStep = false;
            continue;
        }
        const double change = o[O_t] - d.first;
        // The strict comparisons keep the earliest time when a value occurs again.
        if (change < d.lowest) {
            d.lowest = change;
            d.timeLowest = r;
        }
        if (change > d.highest) {
            d.highest = change;
            d.timeHighest = r;
        }
        if (highestInWins ? o[O_t_in] > d.*extremeIn : o[O_t_in] < d.*extremeIn) {
            d.*extremeIn = o[O_t_in];
            d.*outAtExtremeIn = o[O_t_out];
        }
    }
    return true;
}

// The member pointers let peakDay serve both days, whose records name the extreme inlet
// temperature differently.
bool Run::coolingPeakDay(Stepper& s, double N3, PeakDayExtremes& pk) {
    using C = PeakDayExtremes::Cooling;
    return peakDay(s, N3, pk.cooling, &C::highestIn, &C::outAtHighestIn, true);
}

bool Run::heatingPeakDay(Stepper& s, double N3, PeakDayExtremes& pk) {
    using H = PeakDayExtremes::Heating;
    return peakDay(s, N3, pk.heating, &H::lowestIn, &H::outAtLowestIn, false);
}

// Runs both peak days within year N3, the earlier one first, because the stepper cannot go back in
// time.
int Run::peakDays(Stepper& s, double N3, PeakDayExtremes& pk) {
    std::array<double, OutputCount> o{};
    s.setStopTime(SecondsPerYear * N3);
    s.setOutputStep(SecondsPerDay);
    // One daily step into the year comes before the two start times are read from the outputs.
    if (!step(s)) return 1;
    readOutputs(s, o);
    const double c = o[O_t_start_interCool], h = o[O_t_start_interHeat];
    // Equal times take the second branch. The heating day then moves the clock past c, runUntil
    // returns at once, and the cooling day follows directly after it.
    if (h > c) {
        if (!runUntil(s, c) || !coolingPeakDay(s, N3, pk) || !runUntil(s, h) || !heatingPeakDay(s, N3, pk))
            return 1;
    } else {
        if (!runUntil(s, h) || !heatingPeakDay(s, N3, pk) || !runUntil(s, c) || !coolingPeakDay(s, N3, pk))
            return 1;
    }
    return 0;
}

// Sets up the stepper, runs the phases in order and writes the table. The first four values are
// start time, stop time, output step and tolerance; the model inputs follow, so inputs[73] is
// u[74], the long-term years, cut to a whole number.
int Run::simulate(const std::vector<double>& values) {
    const std::vector<double> inputs(values.begin() + 4, values.end());
    const double N = std::trunc(inputs[73]);
    // Declared before the stepper, so it is destroyed after it; LiveStepper keeps a reference to
    // it. In a replay it stays null.
    std::unique_ptr<SimulationContext> ctx;
    std::unique_ptr<Stepper> stepper;
    if (m_replayRun) {
        if (!m_replay) {
            log("error: simulation step failed\n");
            return 1;
        }
        stepper = std::make_unique<ReplayStepper>(m_replay);
        if (!stepper->step()) { // the row of the start time
            log("error: simulation step failed\n");
            return 1;
        }
    } else {
        try {
            // Forming the parameters can throw ModelError, so it sits inside the try block. The
            // technical text goes to the captured output, the message for the user to the captured
            // errors.
            ctx = std::make_unique<SimulationContext>(
                ProbeModel(computeProbeParameters(ModelInputs(inputs), m_variant)));
        } catch (const ModelError& e) {
            m_capturedOut +=
                format("\n%s\nThe following error was detected at time: %.16G\n", e.what(), values[0]);
            m_capturedErr += "Initialization failed with code 3\n";
            log("error: initialization failed\n");
            // What the caller shows names the inputs, not the model's expression.
            m_capturedErr +=
                "error: " + GetResourceText(19107).toStdString() + "\n" + citedLinesLine(linesCitedBy(19107));
            return 1;
        }
        // All settings are made before initialize. The phases later replace stop time and output
        // step with their own.
        ctx->setStartTime(values[0]);
        ctx->setOutputStep(values[2]);
        ctx->setTolerance(values[3]);
        ctx->setMaxSteps(m_limits.maxStepsPerOutput);
        ctx->setStopTime(values[1]);
        if (!ctx->initialize()) {
            m_capturedOut += ctx->messages();
            m_capturedErr += ctx->errorLines();
            log("error: initialization failed\n");
            if (const auto cop = ctx->copLeftRange()) copLeftRange(*cop);
            return 1;
        }
        stepper = std::make_unique<LiveStepper>(*ctx);
    }
    if (m_detail) m_detail << DetailHeaderLine << "\r\n";

    // Room for exactly twelve months per long-term year.
    LongTermRecord lt(static_cast<std::size_t>(12.0 * N));
    RecordedYearsRecord rec;
    PeakDayExtremes pk;
    // Collects messages and statistics from the context after success as well as failure, and
    // hands the result through. A replay has no context and leaves the statistics as they are.
    auto finish = [&](int result) {
        if (ctx) {
            m_capturedOut += ctx->messages();
            if (m_solverFailureNamed)
                log(ctx->errorLines());
            else
                m_capturedErr += ctx->errorLines();
            m_statistics = ctx->statistics();
        }
        return result;
    };
    if (longTermPhase(*stepper, N, lt) != 0) return finish(1);
    // Done before the rows are formed, since they add the long-term values as offsets to the
    // recorded year.
    lt.makeRelativeToLast();
    if (recordedYears(*stepper, N + 2.0, rec) != 0) return finish(1);
    if (peakDays(*stepper, N + 3.0, pk) != 0) return finish(1);
    finish(0);
    std::vector<std::string> rows;
    monthlyResultRows(lt, rec, pk, rows);
    if (!writeResults(rows)) {
        log("error: the result table could not be written\n");
        return 1;
    }
    return 0;
}

bool Run::writeResults(const std::vector<std::string>& rows) {
    // Written beside the table and moved over it, so that no half-written
    // table ever stands under its name.
    const std::string target = path(OutputFileName);
    const std::string part = target + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << OutputHeaderLine << "\r\n" << OutputUnitsLine << "\r\n";
        for (const std::string& r : rows)
            out << r << "\r\n";
        // Flushing brings a late write error, such as a full disk, to light while the part file
        // can still be discarded.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(part, ec);
            return false;
        }
    }
    // The inner block has closed the stream by now, which Windows generally needs before a file
    // can be renamed. The rename replaces the table already standing there.
    std::error_code ec;
    fs::rename(part, target, ec);
    return !ec;
}

// Handles files, exit code and reporting around simulate. A single argument -d writes the detail
// table and a single -t replays it; any other arguments give a plain run. Exit codes are 0 for
// success, 2 for a missing input file and 1 for refused input or a failed simulation.
RunReport Run::execute(const std::vector<std::string>& args) {
    const auto started = std::chrono::steady_clock::now();
    RunReport report;
    m_writeDetail = args.size() == 1 && args[0] == "-d";
    m_replayRun = args.size() == 1 && args[0] == "-t";
    m_log.open(path(LogFileName), std::ios::binary | std::ios::trunc);
    if (m_writeDetail) m_detail.open(path(DetailFileName), std::ios::binary | std::ios::trunc);
    if (m_replayRun) {
        m_replay.open(path(DetailFileName), std::ios::binary);
        std::string header;
        // Skips the header line, so the first step of the replay meets the row of the start time.
        if (m_replay) std::getline(m_replay, header);
    }
    { std::ofstream empty(path(OutputFileName), std::ios::binary | std::ios::trunc); }
    log("Start simQuendraCVN\n");

    const InputReading reading = readInputFile(path(InputFileName), m_variant);
    int exitCode = 0;
    if (reading.status == InputStatus::Missing) {
        m_capturedErr += format("error: file \"%s\" not found\n", InputFileName);
        exitCode = 2;
    } else if (reading.status == InputStatus::Refused) {
        log("error: " + reading.message + "\n");
        m_capturedErr += "error: " + reading.message + "\n" + "Error 1 in call of simQuendraCVN\n";
        // Cites the line only when the reading names one; 0 or less means there is none.
        if (reading.line > 0) m_capturedErr += citedLinesLine({{reading.line, reading.line}});
        exitCode = 1;
    } else {
        const int r = simulate(reading.values);
        if (r != 0) {
            m_capturedErr += format("Error %d in call of simQuendraCVN\n", r);
            exitCode = r;
        }
    }
    log("Reached end of simQuendraCVN\n");
    if (m_detail.is_open()) m_detail.close();
    if (m_replay.is_open()) m_replay.close();
    // The captured text is complete only now, after the simulation and the final error line, and
    // follows the closing message in the log.
    log(m_capturedOut);
    log(m_capturedErr);
    m_log.close();
    // The runtime's reports and the lines meant for standard error also
    // reach the caller directly, who shows them with a failed run.
    if (exitCode != 0) std::cerr << m_capturedOut << m_capturedErr << std::flush;
    report.exitCode = exitCode;
    report.statistics = m_statistics;
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

} // namespace

RunReport runSimulator(const std::vector<std::string>& args, GapVariant variant, const std::string& folder,
                       const SolverLimits& limits) {
    // A new Run for each call, so no text, flag or open file carries over from an earlier one.
    Run run(folder, variant, limits);
    return run.execute(args);
}

} // namespace cvn::coaxsim
