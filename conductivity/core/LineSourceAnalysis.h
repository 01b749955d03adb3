#pragma once
// The evaluation of a thermal response test with the infinite line-source
// model, its data-quality tests, the loop flow of every row and the hourly
// graph table.

#include "conductivity/core/ConductivityTest.h"
#include "conductivity/core/SoilDiffusivity.h"

#include <QString>
#include <QStringList>

namespace cvn::conductivity {

struct TestRigData; // conductivity/core/TestRigDataFile.h

// Constants of the evaluation, as the program has always used them.
inline constexpr double BtuhPerWatt = 3.414;
inline constexpr double FourPi = 12.566368; // slightly below 4 pi
inline constexpr double EulerGamma = 0.5772;
inline constexpr double LitresPerSecondPerGpm = 0.0630902;

// Conductivity and heat flux of a line source: heat rate per length
// q = power (Btu/h) / length, k = q / (slope * 4 pi).
struct LineSourceValues {
    double heatRatePerLength = 0; // Btu/(h ft)
    double heatFlux = 0;          // W/ft
    double conductivity = 0;      // Btu/(h ft °F)
};
LineSourceValues lineSourceValues(double slopeF, double averagePowerBtuh, double boreholeLengthFt);

// Borehole thermal resistance (h ft °F/Btu) from the fitted line's value b at
// one hour, the heat rate per length q, the conductivity and the diffusivity
// (ft²/day); nullopt when any of q, k and the diffusivity is 0.
std::optional<double> boreholeResistance(double interceptF, double q, double k, double diffusivityFt2Day,
                                         double boreholeDiameterIn);

struct AnalysisOutcome {
    // Only Evaluated is a completed run: it alone puts new results in the
    // test's record; every other status leaves the record as it was.
    enum Status { Evaluated, NoGroundTemperature, NoTestData, InputRefused, NoResult };
    Status status = Evaluated;
    // Messages for the user, in the order they arose (the full-range
    // fallback, a fitting error).
    QStringList messages;
    double intercept = 0; // b, °F at one hour
};

// The Calculate command's evaluation: interval rows, temperature rise, line
// fit, averages, conductivity, diffusivity (when estimated), borehole
// resistance, quality tests, graph table and its fitted columns. Inputs that
// their rules refuse stop it before any step; a fit that fails or a
// conductivity that is not positive and finite ends it without results.
AnalysisOutcome analyseTest(ConductivityTest& test);

// The text shown when a test cannot be evaluated for want of a ground temperature.
QString noGroundTemperatureText(bool prompted);

// ---- Data-quality tests ----
std::array<double, 6> partialSlopes(const ConductivityTest& test);
bool SlopeStabilityTest(const ConductivityTest& test);
bool SlopeChangeTest(const ConductivityTest& test);
double MaximumSlopeDeviation(const ConductivityTest& test);
void RunDataQualityTests(ConductivityTest& test);

// ---- Flow and graph table ----
// The loop flow of rows 0..endMarker from counts or the pressure difference.
void CalculateLoopFlowRates(ConductivityTest& test);
// Rebuilds the hourly graph table (columns 1 to 4 and 7).
void FillGraphDataTable(ConductivityTest& test);
// Adds the fitted line (columns 5 and 6) to the graph table.
void addFittedColumns(ConductivityTest& test, double intercept, double slope);

// ---- Import of read rows ----
struct SensorChoice {
    QStringList messages; // warnings about suspect temperature data
    int setInUse = 1;
};
// The temperature evaluation of an import: the estimator pass and, for two
// sensor sets, the choice of the steadier set.
SensorChoice evaluateSensorSets(ConductivityTest& test, int temperatureColumns);

// A rig data file's rows taken into the test, as the Import command takes
// them: the rows replace the test data (pressures leave the flow counts as
// they were; a file of neither leaves the counts at 0), the end marker goes
// to the last row, and the sensor sets are judged.
SensorChoice takeRigData(ConductivityTest& test, const TestRigData& data);

} // namespace cvn::conductivity
