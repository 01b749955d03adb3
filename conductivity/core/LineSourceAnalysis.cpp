#include "conductivity/core/LineSourceAnalysis.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "conductivity/core/ConductivityFiles.h"
#include "conductivity/core/PolyFit.h"
#include "conductivity/core/TestRigDataFile.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace cvn::conductivity {

namespace {

// The test gives no conductivity: the rise does not grow, or no heater power.
constexpr int TextNoConductivity = 16706;
constexpr int TextNoResistance = 19101; // with this %1, %2 and %3 it would not be above 0
constexpr int TextNoHeaterPower = 19102;
constexpr int TextWorkedOutFrom = 19103; // It is worked out from the %1, the %2 and the %3.

// A temperature difference in the graph table's units.
double shownDifference(const ConductivityTest& t, double differenceF) {
    return t.metric ? units::fDiffToC(differenceF) : differenceF;
}

} // namespace

LineSourceValues lineSourceValues(double slopeF, double averagePowerBtuh, double boreholeLengthFt) {
    LineSourceValues v;
    v.heatRatePerLength = boreholeLengthFt != 0 ? averagePowerBtuh / boreholeLengthFt : 0.0;
    v.heatFlux = v.heatRatePerLength / BtuhPerWatt;
    v.conductivity = slopeF != 0 ? v.heatRatePerLength / (slopeF * FourPi) : 0.0;
    return v;
}

std::optional<double> boreholeResistance(double interceptF, double q, double k, double diffusivityFt2Day,
                                         double boreholeDiameterIn) {
    if (diffusivityFt2Day == 0 || q == 0 || k == 0) return std::nullopt;
    const double r = boreholeDiameterIn / 24.0; // radius, ft
    if (r <= 0 || diffusivityFt2Day < 0) return std::nullopt;
    // 4 alpha / r² in 1/s (ft²/day through 1440 min/day and 60 s/min).
    const double a = 4.0 * (diffusivityFt2Day / 1440.0) / (r * r) / 60.0;
    const double resistance = interceptF / q - (std::log(a) + std::log(3600.0) - EulerGamma) / (k * FourPi);
    // A diffusivity that underflows (1e-300) or inputs that overflow give
    // no resistance the results could show or the project file hold.
    if (!std::isfinite(resistance)) return std::nullopt;
    return resistance;
}

QString noGroundTemperatureText(bool prompted) {
    const QString ask =
        ResourceTextOr(6582, QStringLiteral("Please set an undisturbed ground temperature or select "
                                            "Automatic Estimator Mode on the Bore Tab."));
    if (prompted) return ask;
    return ask + QStringLiteral("\r\n") +
           ProgramText(16782,
                       QStringLiteral("Import cancelled.  Please address error and re-import CSV file."));
}

namespace {

// The rows of the interval: the first past its start and the first past
// its end. The full range is rows 1 to the last but one, and an interval
// of exactly their hours (the one the full range leaves in the boxes)
// takes those rows themselves, so that a later run or a reopened test
// evaluates the rows the first run did.
// An interval that selects no rows, or whose start is not before its end,
// is evaluated over the whole test (and says so).
std::pair<int, int> intervalRows(ConductivityTest& t, int end, AnalysisOutcome& out) {
    int s = -1, e = -1;
    const auto fullRange = [&] {
        return t.intervalTime[0] == t.rows[1].elapsedHours &&
               t.intervalTime[1] == t.rows[end - 1].elapsedHours;
    };
    if (fullRange()) {
        s = 1;
        e = end - 1;
    } else {
        for (int i = 0; i <= end; ++i) {
            if (s < 0 && t.rows[i].elapsedHours > t.intervalTime[0]) s = i;
            if (e < 0 && t.rows[i].elapsedHours > t.intervalTime[1]) e = i;
        }
    }
    if (s < 0 || e < 0 || s >= e) {
        out.messages << ProgramText(16784, QStringLiteral("Time range inputs incorrect.  Using full range."));
        t.intervalTime[1] = t.rows[end - 1].elapsedHours;
        t.intervalTime[0] = t.rows[1].elapsedHours;
        s = 1;
        e = end - 1;
    }
    if (s < 0) s = e;
    return {s, e};
}

// Points evenly spaced in ln time from the start row, each taking the
// rise of the first row at or after it.
std::pair<std::vector<double>, std::vector<double>> lnTimePoints(const ConductivityTest& t, int s, int e,
                                                                 int end) {
    const int n = e - s;
    const double lnStart = std::log(t.rows[s].elapsedHours);
    const double delta = (std::log(t.rows[e].elapsedHours) - lnStart) / n;
    std::vector<double> X(n), Y(n);
    int r = 1;
    for (int k = 0; k < n; ++k) {
        X[k] = lnStart + k * delta;
        while (r < end && std::log(t.rows[r].elapsedHours) < X[k])
            ++r;
        Y[k] = t.rows[r].loopTemperature[3];
    }
    return {X, Y};
}

} // namespace

AnalysisOutcome analyseTest(ConductivityTest& t) {
    AnalysisOutcome out;
    if (t.groundTemperature == 0.0 && !t.groundTemperatureEstimator) {
        out.status = AnalysisOutcome::NoGroundTemperature;
        out.messages << noGroundTemperatureText(t.groundTemperaturePrompted != 0);
        return out;
    }
    if (const std::optional<QString> refused = t.refusedInput(t.metric)) {
        out.status = AnalysisOutcome::InputRefused;
        out.messages << *refused;
        return out;
    }
    const int end = t.endMarker;
    if (end < 2) {
        out.status = AnalysisOutcome::NoTestData;
        out.messages << ProgramText(
            16783, QStringLiteral("There are no test data to evaluate.  Please import a test data file."));
        return out;
    }
    for (int i = 0; i <= end; ++i) {
        TestRow& row = t.rows[i];
        row.loopTemperature[3] = row.loopTemperature[2] - t.groundTemperature;
    }
    const auto [s, e] = intervalRows(t, end, out);
    if (s >= e || t.rows[s].elapsedHours <= 0) {
        out.status = AnalysisOutcome::NoTestData;
        out.messages << ProgramText(16785, QStringLiteral("There are too few test data rows to evaluate."));
        return out;
    }
    t.intervalRows = {s, e};

    double powerSum = 0, flowSum = 0;
    for (int i = s; i <= e; ++i) {
        powerSum += t.rows[i].heaterVoltage * t.rows[i].heaterCurrent * BtuhPerWatt;
        flowSum += t.rows[i].loopFlowRate;
    }

    const int n = e - s;
    const auto [X, Y] = lnTimePoints(t, s, e, end);
    const PolyFitResult fit = PolyFit(X, Y, n, 1);
    if (!fit.ok) {
        // Too few distinct points in the interval for a line: its ends are
        // the inputs at fault.
        constexpr int TextNoLineInInterval = 19620;
        out.status = AnalysisOutcome::NoResult;
        out.messages << ProgramText(TextNoLineInInterval,
                                    QStringLiteral("Fitting error: the test rows in the %1 give no straight "
                                                   "line to fit. Widen the %1."))
                            .arg(conductivityInputRules().intervalTime.name);
        return out;
    }
    const double b = fit.coefficients[0];
    const double m = fit.coefficients[1];
    t.temperatureSlope = m;
    out.intercept = b;

    const int count = e - s + 1;
    const double powerBtuh = powerSum / count;
    t.averageFlowRate = t.hasRigFlowData ? flowSum / count : 0.0;
    t.temperatureSlopeMetric = units::fDiffToC(m);
    const LineSourceValues v = lineSourceValues(m, powerBtuh, t.boreholeLength);
    t.averageHeatFlux = v.heatFlux;
    t.thermalConductivity = v.conductivity;
    t.averagePower = powerBtuh / BtuhPerWatt;
    // No heater power, or a rise that does not grow with ln t, gives no
    // conductivity a line source can have.
    if (!(t.averagePower > 0) || !std::isfinite(t.averagePower)) {
        out.status = AnalysisOutcome::NoResult;
        out.messages << GetResourceText(TextNoHeaterPower);
        return out;
    }
    if (!std::isfinite(v.conductivity) || v.conductivity <= 0) {
        out.status = AnalysisOutcome::NoResult;
        out.messages << GetResourceText(TextNoConductivity);
        return out;
    }

    const ConductivityInputRules& rules = conductivityInputRules();
    if (t.diffusivityEstimator) {
        const double estimated =
            thermalDiffusivity(t.thermalConductivity, t.soilSpecificHeat, t.soilDryDensity, t.soilMoisture);
        // A diffusivity out of its rule is one the project file could not
        // hold: the soil inputs it comes from are named.
        if (!rules.thermalDiffusivity.accepts(estimated)) {
            out.status = AnalysisOutcome::InputRefused;
            out.messages << rules.thermalDiffusivity.refusal(estimated, t.metric) + QLatin1Char(' ') +
                                GetResourceText(TextWorkedOutFrom)
                                    .arg(rules.soilSpecificHeat.name, rules.soilDryDensity.name,
                                         rules.soilMoisture.name);
            return out;
        }
        t.thermalDiffusivity = estimated;
    }
    std::optional<double> resistance = boreholeResistance(b, v.heatRatePerLength, t.thermalConductivity,
                                                          t.thermalDiffusivity, t.boreholeDiameter);
    // A resistance not above 0 is none a bore has: the ground temperature,
    // the diffusivity or the diameter does not fit the test. It is not
    // computed, and the message names them.
    if (resistance && !(*resistance > 0)) {
        resistance.reset();
        out.messages << GetResourceText(TextNoResistance)
                            .arg(rules.groundTemperature.name, rules.thermalDiffusivity.name,
                                 rules.boreholeDiameter.name);
    }
    t.boreholeResistance = resistance.value_or(0.0);

    RunDataQualityTests(t);
    FillGraphDataTable(t);
    addFittedColumns(t, b, m);
    t.results.take(t.evaluatedResults(), conductivityInputsDigest(t));
    return out;
}

// ---- Data-quality tests ----------------------------------------------------------

namespace {

double slopeBetween(const ConductivityTest& t, int a, int b) {
    const double dl = std::log(t.rows[b].elapsedHours) - std::log(t.rows[a].elapsedHours);
    if (dl == 0 || !std::isfinite(dl)) return 0.0;
    return (t.rows[b].loopTemperature[3] - t.rows[a].loopTemperature[3]) / dl;
}

} // namespace

std::array<double, 6> partialSlopes(const ConductivityTest& t) {
    const int s = t.intervalRows[0], e = t.intervalRows[1];
    std::array<double, 6> S{};
    S[0] = slopeBetween(t, s, e);
    for (int k = 1; k <= 5; ++k) {
        const int r = static_cast<int>(roundHalfEven(s + (e - s) * k / 5.0));
        S[k] = slopeBetween(t, s, r);
    }
    return S;
}

bool SlopeStabilityTest(const ConductivityTest& t) {
    const std::array<double, 6> S = partialSlopes(t);
    if (S[0] == 0) return false;
    const double limit = t.qualityThreshold[3][0] / 100.0;
    for (int k = 1; k <= 5; ++k)
        if (std::fabs((S[0] - S[k]) / S[0]) > limit) return false;
    return true;
}

bool SlopeChangeTest(const ConductivityTest& t) {
    const std::array<double, 6> S = partialSlopes(t);
    int falls = 0;
    for (int k = 1; k <= 4; ++k)
        if (S[k] < S[k - 1]) ++falls;
    const double mean = (S[1] + S[2] + S[3] + S[4]) / 4.0;
    if (std::fabs(S[0] - mean) > (t.qualityThreshold[3][1] / 100.0) * S[0]) return false;
    if (falls == 4) return false;
    if (mean < 0) return false;
    return true;
}

double MaximumSlopeDeviation(const ConductivityTest& t) {
    const std::array<double, 6> S = partialSlopes(t);
    if (S[0] == 0) return 0.0;
    double largest = 0.0;
    for (int k = 1; k <= 5; ++k)
        largest = std::max(largest, std::fabs((S[0] - S[k]) / S[0]));
    return largest;
}

double StandardDeviation(const std::vector<double>& values) {
    const size_t c = values.size();
    if (c < 2) return 0.0;
    double sum = 0;
    for (double v : values)
        sum += v;
    const double mean = sum / c;
    double sq = 0;
    for (double v : values)
        sq += (v - mean) * (v - mean);
    return std::sqrt(sq / (c - 1));
}

void RunDataQualityTests(ConductivityTest& t) {
    const int s = t.intervalRows[0], e = t.intervalRows[1];
    const auto& q = t.qualityThreshold;
    // Power variation and power standard deviation.
    std::vector<double> power;
    bool variation = true;
    for (int i = s; i <= e; ++i) {
        const double p = t.rows[i].heaterVoltage * t.rows[i].heaterCurrent;
        power.push_back(p);
        const double dev = t.averagePower != 0 ? std::fabs(p - t.averagePower) / t.averagePower : 1.0;
        if (dev > q[0][1] / 100.0) variation = false;
    }
    t.qualityPassed[4] = variation;
    const double sigmaP = StandardDeviation(power);
    const double ratioP = t.averagePower != 0 ? sigmaP / t.averagePower : 1.0;
    t.qualityPassed[0] = ratioP <= q[0][0] / 100.0;
    // Temperature: rows whose rise falls back below the running maximum.
    bool temperature = true;
    double M = t.rows[0].loopTemperature[3];
    int counter = 0;
    for (int i = s; i <= e; ++i) {
        const double dT = t.rows[i].loopTemperature[3];
        if (M - dT > q[1][0] * M / 100.0) ++counter;
        if (dT > M) M = dT;
        if (counter > 0.01 * e) {
            temperature = false;
            break;
        }
    }
    t.qualityPassed[1] = temperature;
    // Flow rate.
    std::vector<double> flow;
    for (int i = s; i <= e; ++i)
        flow.push_back(t.rows[i].loopFlowRate);
    const double ratioF = t.averageFlowRate != 0 ? StandardDeviation(flow) / t.averageFlowRate : 1.0;
    t.qualityPassed[2] = ratioF <= q[2][0] / 100.0;
    t.qualityPassed[3] = SlopeStabilityTest(t);
    t.qualityPassed[5] = SlopeChangeTest(t);
}

// ---- Flow and graph table ---------------------------------------------------------

void CalculateLoopFlowRates(ConductivityTest& t) {
    const TCUnit& model = t.selectedModel();
    const double c0 = model.flowCoefficients[0], c1 = model.flowCoefficients[1],
                 c2 = model.flowCoefficients[2];
    const int end = std::min(t.endMarker, static_cast<int>(t.rows.size()) - 1);
    if (t.hasFlowCounts) {
        if (t.hasRigFlowData) t.rows[0].loopFlowRate = 0;
        for (int i = 1; i <= end; ++i) {
            if (!t.hasRigFlowData) {
                t.rows[i].loopFlowRate = 0;
                continue;
            }
            // Counts per minute since the previous row; rows logged at the
            // same second carry no rate of their own and keep the previous one.
            const double minutes = (t.rows[i].elapsedSeconds - t.rows[i - 1].elapsedSeconds) / 60.0;
            t.rows[i].loopFlowRate =
                minutes > 0 ? t.rows[i].flowMeterCounts / minutes : t.rows[i - 1].loopFlowRate;
        }
        return;
    }
    for (int i = 0; i <= end; ++i) {
        if (!t.hasRigFlowData) {
            t.rows[i].loopFlowRate = 0;
            continue;
        }
        const double dp = std::fabs(t.rows[i].rigPressure[1] - t.rows[i].rigPressure[0]);
        t.rows[i].loopFlowRate = (c0 + dp * c1) + dp * (dp * c2);
    }
}

void FillGraphDataTable(ConductivityTest& t) {
    const int end = t.endMarker;
    const double lastHours = t.rows[end].elapsedHours;
    const int N = static_cast<int>(std::floor(lastHours)) + 1;
    t.x.numberOfTimeSteps = N;
    t.x.rows.assign(N + 1, GraphDataTable::Row{});
    t.x.rows[1].period = QStringLiteral("Period");
    if (N < 2 || lastHours <= 0) return;
    for (int i = 2; i <= N; ++i) {
        const int h = tableHour(i);
        const int r = std::clamp(static_cast<int>(roundHalfEven(h * end / lastHours)), 0, end);
        GraphDataTable::Row& row = t.x.rows[i];
        const TestRow& src = t.rows[r];
        row.period = QStringLiteral(" %1").arg(h);
        row.cells[2] = shownDifference(t, src.loopTemperature[3]);
        row.cells[4] = src.heaterVoltage * src.heaterCurrent;
        row.cells[7] = t.metric ? src.loopFlowRate * LitresPerSecondPerGpm : src.loopFlowRate;
    }
    // Column 3: the rise on a grid evenly spaced in ln time from one hour to
    // the end of the test.
    if (t.rows[end].elapsedSeconds <= 0) return;
    const double lnStart = std::log(3600.0);
    const double step = (std::log(static_cast<double>(t.rows[end].elapsedSeconds)) - lnStart) / N;
    for (int i = 2; i <= N; ++i) {
        const double target = lnStart + (i - 1) * step;
        for (int j = 1; j <= end; ++j) {
            if (t.rows[j].elapsedSeconds > 0 &&
                std::log(static_cast<double>(t.rows[j].elapsedSeconds)) >= target) {
                t.x.rows[i].cells[3] = shownDifference(t, t.rows[j].loopTemperature[3]);
                break;
            }
        }
    }
}

void addFittedColumns(ConductivityTest& t, double b, double m) {
    const int N = t.x.numberOfTimeSteps;
    const int end = t.endMarker;
    if (N < 2) return;
    // Column 5: the fitted line at the hour each row stands for (no value at
    // hour 0, where ln t has none).
    for (int i = 2; i <= N; ++i) {
        const int h = tableHour(i);
        if (h > 0) t.x.rows[i].cells[5] = shownDifference(t, b + m * std::log(static_cast<double>(h)));
    }
    // Column 6: the fitted line at the time of the row that column 3 took.
    if (t.rows[end].elapsedSeconds <= 0) return;
    const double lnStart = std::log(3600.0);
    const double step = (std::log(static_cast<double>(t.rows[end].elapsedSeconds)) - lnStart) / N;
    for (int i = 2; i <= N; ++i) {
        const double target = lnStart + (i - 1) * step;
        for (int j = 1; j <= end; ++j) {
            if (t.rows[j].elapsedSeconds > 0 &&
                std::log(static_cast<double>(t.rows[j].elapsedSeconds)) >= target) {
                t.x.rows[i].cells[6] = shownDifference(t, b + m * std::log(t.rows[j].elapsedHours));
                break;
            }
        }
    }
}

// ---- Import of read rows ------------------------------------------------------------

namespace {

// One estimator pass with the mean m(i); returns the pass's ground temperature candidate.
double estimatorPass(ConductivityTest& t, const std::function<double(const TestRow&)>& mean) {
    double candidate = 0.0;
    for (int i = 0; i <= t.endMarker; ++i) {
        TestRow& row = t.rows[i];
        const double mi = mean(row);
        row.loopTemperature[2] = mi;
        const double g = t.groundTemperature;
        if (row.elapsedSeconds > 60 && !t.groundTemperatureEstimated) {
            t.groundTemperature = mi;
            t.estimatedGroundTemperature = mi;
            if (!t.groundTemperatureEstimator) t.groundTemperature = g;
            candidate = t.groundTemperature;
            t.groundTemperatureEstimated = true;
        }
        row.loopTemperature[3] = mi - t.groundTemperature;
    }
    return candidate;
}

double disagreement(double a, double b) {
    return b > 0 ? std::fabs(1.0 - a / b) : 0.0;
}

QString corruptText() {
    return GetResourceText(6555) + QStringLiteral("\r\n") + GetResourceText(6556) + QStringLiteral("\r\n") +
           GetResourceText(6557);
}

} // namespace

SensorChoice evaluateSensorSets(ConductivityTest& t, int temperatureColumns) {
    SensorChoice choice;
    double S1 = 0, S2 = 0, S3 = 0, S4 = 0;
    for (int i = 0; i <= t.endMarker; ++i) {
        S1 += t.rows[i].loopTemperature[0];
        S2 += t.rows[i].loopTemperature[1];
        S3 += t.rows[i].sensorSet2Temperature[0];
        S4 += t.rows[i].sensorSet2Temperature[1];
    }
    double d1 = disagreement(S1, S2);
    auto set1 = [](const TestRow& r) { return (r.loopTemperature[0] + r.loopTemperature[1]) / 2.0; };
    auto set2 = [](const TestRow& r) {
        return (r.sensorSet2Temperature[0] + r.sensorSet2Temperature[1]) / 2.0;
    };
    auto suspect = [](double d) { return d == 0 || d > 0.1; };
    if (temperatureColumns != 4) {
        estimatorPass(t, set1);
        if (suspect(d1)) choice.messages << corruptText();
        return choice;
    }
    double d2 = disagreement(S3, S4);
    // Interval rows for the slope comparison.
    for (int i = 0; i <= t.endMarker; ++i)
        if (t.rows[i].elapsedHours > t.intervalTime[0]) {
            t.intervalRows[0] = i;
            break;
        }
    t.intervalRows[1] = t.endMarker;
    for (int i = 0; i <= t.endMarker; ++i)
        if (t.rows[i].elapsedHours > t.intervalTime[1]) {
            t.intervalRows[1] = i;
            break;
        }
    const double startGround = t.groundTemperature;
    t.groundTemperatureEstimated = false;
    const double g1 = estimatorPass(t, set1);
    const double r1 = MaximumSlopeDeviation(t);
    t.groundTemperature = startGround;
    t.groundTemperatureEstimated = false;
    const double g2 = estimatorPass(t, set2);
    const double r2 = MaximumSlopeDeviation(t);
    const bool useSet2 = r1 > r2;
    const auto& mean =
        useSet2 ? std::function<double(const TestRow&)>(set2) : std::function<double(const TestRow&)>(set1);
    const double g = useSet2 ? g2 : g1;
    for (int i = 0; i <= t.endMarker; ++i) {
        t.rows[i].loopTemperature[2] = mean(t.rows[i]);
        t.rows[i].loopTemperature[3] = t.rows[i].loopTemperature[2] - g;
    }
    if (t.groundTemperatureEstimator)
        t.groundTemperature = g;
    else
        t.groundTemperature = startGround;
    t.estimatedGroundTemperature = g;
    choice.setInUse = useSet2 ? 2 : 1;
    bool bad1, bad2;
    if (r1 == 0 && r2 == 0) {
        bad1 = bad2 = true;
    } else {
        if (useSet2)
            d1 = 0.05;
        else
            d2 = 0.05;
        bad1 = suspect(d1);
        bad2 = suspect(d2);
    }
    const QString blank = QStringLiteral(" ");
    if (bad1 && bad2)
        choice.messages << GetResourceText(6558) + QStringLiteral("\r\n") + GetResourceText(6556) +
                               QStringLiteral("\r\n") + GetResourceText(6557);
    else if (bad1)
        choice.messages << GetResourceText(12920) + blank + corruptText() + blank + GetResourceText(12922);
    else if (bad2)
        choice.messages << GetResourceText(12921) + blank + corruptText() + blank + GetResourceText(12923);
    return choice;
}

SensorChoice takeRigData(ConductivityTest& test, const TestRigData& data) {
    test.importChecksum = data.checksum;
    test.clearTestData();
    // A test longer than the room kept for it grows it.
    if (test.rows.size() < data.rows.size()) test.rows.resize(data.rows.size());
    test.hasFlowCounts = data.hasFlowCounts;
    test.hasRigFlowData = data.hasPressure || data.hasFlowCounts;
    for (size_t i = 0; i < data.rows.size(); ++i) {
        TestRow row = data.rows[i];
        // Pressures leave the counts as they were; counts leave the pressures at 0.
        if (data.hasPressure)
            row.flowMeterCounts = test.rows[i].flowMeterCounts;
        else if (!data.hasFlowCounts)
            row.flowMeterCounts = 0;
        test.rows[i] = row;
    }
    test.endMarker = std::max(0, static_cast<int>(data.rows.size()) - 1);
    return evaluateSensorSets(test, data.temperatureColumns);
}

} // namespace cvn::conductivity
