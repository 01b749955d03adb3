#include "conductivity/core/ConductivityTest.h"

#include <optional>

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "conductivity/core/SoilDiffusivity.h"

#include <cmath>

namespace cvn::conductivity {

ConductivityTest::ConductivityTest() {
    qualityPassed.fill(true);
    testRigModels.push_back(TCUnit{QStringLiteral("Other"), {}});
    initializeDefaults(QDate::currentDate());
}

void ConductivityTest::initializeDefaults(const QDate& today) {
    clearTestData();
    workingFileName.clear();
    importFileName.clear();
    projectSubfolder = QStringLiteral("Thermal Conductivity");
    info.currentDate = info.projectStartDate = info.projectEndDate = today;
    groundTemperature = 51.0;
    estimatedGroundTemperature = 0;
    intervalTime[0] = 12.0;
    intervalTime[1] = 40.0;
    boreholeLength = 250.0;
    groundTemperaturePrompted = 0;
    boreholeDiameter = 5.0;
    uTubeArrangement = 0;
    pipeSizeIndex = 4;
    groutConductivity = 1.0;
    drillingMethod = QStringLiteral("Standard");
    drillingTime = 5.0;
    thermalDiffusivity = 0;
    soilSpecificHeat = 0.2;
    soilDryDensity = 100;
    soilMoisture = 0;
    qualityThreshold[0] = {1.5, 10.0};
    qualityThreshold[1][0] = 5.0;
    qualityThreshold[2][0] = 5.0;
    qualityThreshold[3] = {25.0, 20.0};
    for (int i = 0; i <= 5; ++i)
        qualityPassed[i] = true;
    fitFlowRate = {5, 10, 15};
    fitPressureDrop = {1.0, 2.0, 3.0};
    testRigModelIndex = testRigModels.size() > 1 ? 1 : 0;
    hasRigFlowData = false;
    importNamedFile = false;
    diffusivityEstimator = false;
    saveGraphData = false;
}

void ConductivityTest::clearTestData() {
    for (int i = 0; i <= 5000; ++i) {
        TestRow& r = rows[i];
        r.elapsedSeconds = 0;
        r.elapsedHours = 0;
        r.heaterCurrent = 0;
        r.heaterVoltage = 0;
        r.loopTemperature.fill(0);
        r.rigPressure.fill(0);
        r.sensorSet2Temperature.fill(0);
        r.loopFlowRate = 0;
    }
}

namespace {

InputRule ranged(int captionId, double min, double max, std::optional<double> replacement,
                 UnitConversion unit = UnitConversion::none(), const char* us = "", const char* metric = "") {
    InputRule r;
    r.name = GetResourceText(captionId);
    if (r.name.endsWith(QLatin1Char(':'))) r.name.chop(1);
    r.min = min;
    r.max = max;
    r.replacement = replacement;
    r.unit = unit;
    r.unitSuffixUs = us;
    r.unitSuffixMetric = metric;
    return r;
}

ConductivityInputRules makeRules() {
    ConductivityInputRules r;
    // Captions: 2302 ground temperature, 11518/11519 interval, 9033 length,
    // 2423 bore diameter, 16704 U-tubes, 2438 pipe size, 2426 grout, 11506 drilling time,
    // 5139 diffusivity, 2445 conductivity, 5136 specific heat, 5137 density,
    // 5138 moisture, 11530 threshold, 3213 flow, 11545 pressure drop.
    r.groundTemperature = ranged(2302, 0, 212, 62.0, UnitConversion::temperature(), "°F", "°C");
    r.intervalTime = ranged(11514, 0, 1000, 12.0, UnitConversion::none(), "h", "h");
    r.boreholeLength = ranged(9033, 0, 10000, 300.0, UnitConversion::scale(units::MetrePerFoot), "ft", "m");
    r.boreholeLength.minExclusive = true;
    r.boreholeDiameter =
        ranged(2423, 0, 10, 5.0, UnitConversion::scale(units::MetrePerFoot * 1000.0 / 12.0), "in", "mm");
    r.boreholeDiameter.minExclusive = true;
    r.uTubeArrangement = ranged(16704, 0, 3, std::nullopt);
    r.uTubeArrangement.integer = true;
    r.pipeSizeIndex = ranged(2438, 0, 23, std::nullopt);
    r.pipeSizeIndex.integer = true;
    r.groutConductivity =
        ranged(2426, 0, 10, 0.85, UnitConversion::scale(units::WmkPerBtuhftF), "Btu/(h·ft·°F)", "W/(m·K)");
    r.groutConductivity.minExclusive = true;
    r.drillingTime = ranged(11506, 0, 1000, 5.0, UnitConversion::none(), "h", "h");
    r.thermalDiffusivity =
        ranged(5139, 0, 1000, 0.75, UnitConversion::scale(1.0 / units::SqftPerSqm), "ft²/day", "m²/day");
    r.soilConductivity =
        ranged(2445, 0, 1000, 1.3, UnitConversion::scale(units::WmkPerBtuhftF), "Btu/(h·ft·°F)", "W/(m·K)");
    r.soilSpecificHeat =
        ranged(5136, 0, 10000, 0.2, UnitConversion::scale(units::KjKgKPerBtuLbF), "Btu/(lb·°F)", "kJ/(kg·K)");
    r.soilDryDensity =
        ranged(5137, 0, 10000, 165.0, UnitConversion::scale(units::KgM3PerLbFt3), "lb/ft³", "kg/m³");
    r.soilMoisture = ranged(5138, 0, 100, 0.0, UnitConversion::none(), "%", "%");
    r.qualityThreshold = ranged(11530, 0, 100, 5.0, UnitConversion::none(), "%", "%");
    r.fitFlowRate = ranged(3213, 0, 1000, std::nullopt);
    r.fitPressureDrop = ranged(11545, 0, 1000, std::nullopt);
    return r;
}

} // namespace

const ConductivityInputRules& conductivityInputRules() {
    // Built on first use with the names of the loaded language library, and
    // again when another library has been loaded since.
    static ConductivityInputRules rules;
    static std::optional<QString> builtWith;
    const QString library = loadedResourceLibraryFile();
    if (builtWith != library) {
        rules = makeRules();
        builtWith = library;
    }
    return rules;
}

ConductivityResults ConductivityTest::evaluatedResults() const {
    ConductivityResults r;
    r.thermalConductivity = thermalConductivity;
    r.averageHeatFlux = averageHeatFlux;
    r.averageFlowRate = averageFlowRate;
    r.temperatureSlope = temperatureSlope.value_or(0.0);
    r.temperatureSlopeMetric = temperatureSlopeMetric;
    r.thermalDiffusivity = thermalDiffusivity;
    r.averagePower = averagePower;
    r.boreholeResistance = boreholeResistance.value_or(0.0);
    r.qualityPassed = qualityPassed;
    r.dataFileChecksum = importChecksum;
    return r;
}

std::optional<QString> ConductivityTest::refusedInput(bool metric) const {
    const ConductivityInputRules& r = conductivityInputRules();
    return firstRefusal({{&r.groundTemperature, groundTemperature},
                         {&r.intervalTime, intervalTime[0]},
                         {&r.intervalTime, intervalTime[1]},
                         {&r.boreholeLength, boreholeLength},
                         {&r.boreholeDiameter, boreholeDiameter},
                         {&r.groutConductivity, groutConductivity},
                         {&r.thermalDiffusivity, thermalDiffusivity},
                         {&r.soilSpecificHeat, soilSpecificHeat},
                         {&r.soilDryDensity, soilDryDensity},
                         {&r.soilMoisture, soilMoisture}},
                        metric);
}

const TCUnit& ConductivityTest::selectedModel() const {
    static const TCUnit none{QStringLiteral("Other"), {}};
    if (testRigModelIndex < 0 || testRigModelIndex >= static_cast<int>(testRigModels.size())) return none;
    return testRigModels[testRigModelIndex];
}

std::optional<QString> estimatedDiffusivityRefusal(const ConductivityTest& t, const InputRule& typed,
                                                   double value, bool metric) {
    const InputRule& rule = conductivityInputRules().thermalDiffusivity;
    const double a =
        thermalDiffusivity(t.thermalConductivity, t.soilSpecificHeat, t.soilDryDensity, t.soilMoisture);
    if (rule.accepts(a)) return std::nullopt;
    const auto shown = [metric](const InputRule& r, double v) {
        const QString unit = QString::fromUtf8(metric ? r.unitSuffixMetric : r.unitSuffixUs);
        const QString number = Format(r.unit.toDisplay(v, metric), u"###0.00");
        return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
    };
    const double limit = rule.max && !(a <= *rule.max) ? *rule.max : rule.min.value_or(0);
    // The message the horizontal layout gives for a value derived beyond its rule.
    constexpr int MsgDerivedBeyondRule = 19320;
    return ProgramText(
               MsgDerivedBeyondRule,
               QStringLiteral("With %1 at %2, the %3 would be %4, past its limit of %5. Change the %1."))
        .arg(typed.name, shown(typed, value), rule.name,
             std::isfinite(a) ? shown(rule, a) : QStringLiteral("--"), shown(rule, limit));
}

} // namespace cvn::conductivity
