#pragma once
// One thermal response test as the conductivity window holds it: the inputs
// (US customary units), the test data rows, the results and the hourly graph
// table, with the calculations that run over them.

#include "common/core/InputRules.h"
#include "common/core/ResultsRecord.h"
#include "conductivity/core/TestData.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace cvn::conductivity {

// What one completed evaluation gives, as the results pane shows it and the
// project file stores it.
struct ConductivityResults {
    double thermalConductivity = 0;    // Btu/(h ft °F)
    double averageHeatFlux = 0;        // W/ft
    double averageFlowRate = 0;        // gpm
    double temperatureSlope = 0;       // °F per unit of ln(h)
    double temperatureSlopeMetric = 0; // °C per unit of ln(h)
    double thermalDiffusivity = 0;     // ft²/day, the value the run used
    double averagePower = 0;           // W
    double boreholeResistance = 0;     // h ft °F/Btu; 0 when it cannot be computed
    std::array<bool, 11> qualityPassed{};
    // The fingerprint of the data file the run read (empty: not known).
    QString dataFileChecksum;
    bool operator==(const ConductivityResults&) const = default;
    // The bore length the run divided the heater power by (ft): the heat
    // flux is the average power per foot of it. 0 without a heat flux.
    double boreholeLengthUsed() const { return averageHeatFlux > 0 ? averagePower / averageHeatFlux : 0.0; }
    // A run without a soil diffusivity computes neither the diffusivity nor
    // the borehole resistance, which needs it.
    bool diffusivityComputed() const { return thermalDiffusivity > 0; }
};

// The rule of each numeric input (US units): the boxes, the project file
// reader and Calculate all go by it.
struct ConductivityInputRules {
    InputRule groundTemperature;  // °F; 0 means "not known yet"
    InputRule intervalTime;       // h, start and end alike
    InputRule boreholeLength;     // ft
    InputRule boreholeDiameter;   // in
    InputRule uTubeArrangement;   // U-tubes in the bore minus one
    InputRule pipeSizeIndex;      // catalogue size index
    InputRule groutConductivity;  // Btu/(h ft °F)
    InputRule drillingTime;       // h
    InputRule thermalDiffusivity; // ft²/day
    InputRule soilConductivity;   // Btu/(h ft °F), the diffusivity calculator's entry
    InputRule soilSpecificHeat;   // Btu/(lb °F)
    InputRule soilDryDensity;     // lb/ft³
    InputRule soilMoisture;       // percent
    InputRule qualityThreshold;   // percent
    InputRule fitFlowRate;        // gpm
    InputRule fitPressureDrop;    // psi
};
const ConductivityInputRules& conductivityInputRules();

struct ConductivityTest {
    ProjectInfo info;

    // Bore and drilling (US units)
    double groundTemperature = 51.0; // °F
    double estimatedGroundTemperature = 0;
    bool groundTemperatureEstimated = false;
    int groundTemperaturePrompted = 0;
    bool groundTemperatureEstimator = false;             // GTAutoEntryCheck
    std::array<double, 3> intervalTime{12.0, 40.0, 0.0}; // h
    double boreholeLength = 250.0;                       // ft
    double boreholeDiameter = 5.0;                       // in
    int uTubeArrangement = 0;
    int pipeSizeIndex = 4;
    std::array<double, 2> pipeDiameters{}; // in
    double groutConductivity = 1.0;        // Btu/(h ft °F)
    QString drillingMethod = QStringLiteral("Standard");
    double drillingTime = 5.0; // h

    // Diffusivity calculator
    double thermalDiffusivity = 0;     // ft²/day
    double soilSpecificHeat = 0.2;     // Btu/(lb °F)
    double soilDryDensity = 100;       // lb/ft³
    double soilMoisture = 0;           // %
    bool diffusivityEstimator = false; // FLAutoEntryCheck
    // (The calculator's conductivity is thermalConductivity below: each run
    // puts the measured one there, and the user may type over it.)

    // Data-quality thresholds (percent) and verdicts
    std::array<std::array<double, 2>, 11> qualityThreshold{};
    std::array<bool, 11> qualityPassed{};

    // Test-rig models and the flow fit points
    std::vector<TCUnit> testRigModels;
    int testRigModelIndex = 0;
    std::array<double, 3> fitFlowRate{5, 10, 15};         // gpm
    std::array<double, 3> fitPressureDrop{1.0, 2.0, 3.0}; // psi

    // Test data
    std::vector<TestRow> rows = std::vector<TestRow>(MaxTestRows);
    int endMarker = 0;
    bool hasFlowCounts = false;
    bool hasRigFlowData = false;
    bool importNamedFile = false;
    // The fingerprint of the data file the rows were imported from (of a
    // project read, that of the data its results were calculated from, until
    // the data file is imported again): the test data's part of the inputs.
    QString importChecksum;

    // Results (nullopt: never calculated)
    std::optional<double> temperatureSlope;
    double temperatureSlopeMetric = 0;
    double thermalConductivity = 0;           // Btu/(h ft °F)
    double averagePower = 0;                  // W
    double averageFlowRate = 0;               // gpm
    double averageHeatFlux = 0;               // W/ft
    std::optional<double> boreholeResistance; // h ft °F/Btu
    std::array<int, 2> intervalRows{};
    // What the results pane shows: the last completed evaluation with the
    // digest of the inputs and test data it ran with; current while the
    // test holds those (conductivityResultsState).
    ResultsRecord<ConductivityResults> results;

    // Units of the graph table (the window's MetricCheck)
    bool metric = false;
    // The graph data file is written at each evaluation (TCSaveGraphDataCheck).
    bool saveGraphData = false;
    GraphDataTable x;

    // Files
    QString importFileName;
    QString workingFileName;
    QString projectSubfolder = QStringLiteral("Thermal Conductivity");
    bool projectFileKnown = false;

    ConductivityTest();
    // The built-in defaults of a new window (the model list is left as it is).
    void initializeDefaults(const QDate& today);
    // Zeroes rows 0 to 5000 (sample times and counts stay).
    void clearTestData();
    const TCUnit& selectedModel() const;
    // The results of the evaluation that has just run over this test.
    ConductivityResults evaluatedResults() const;
    // The first input its rule refuses, as the message says it; none when all are accepted.
    std::optional<QString> refusedInput(bool metric = false) const;
};

// The sample standard deviation (divisor n - 1); 0 for fewer than two values.
double StandardDeviation(const std::vector<double>& values);

// The diffusivity the soil's properties give the estimator, when its rule
// refuses it: the message naming the property typed (its rule and value)
// that took it there. The property's box refuses such an entry.
std::optional<QString> estimatedDiffusivityRefusal(const ConductivityTest& t, const InputRule& typed,
                                                   double value, bool metric = false);

// The hour a graph table row stands for (its Period).
inline int tableHour(int row) {
    return row - 2;
}

} // namespace cvn::conductivity
