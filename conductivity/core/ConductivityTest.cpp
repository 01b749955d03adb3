#include "conductivity/core/ConductivityTest.h"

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

const TCUnit& ConductivityTest::selectedModel() const {
    static const TCUnit none{QStringLiteral("Other"), {}};
    if (testRigModelIndex < 0 || testRigModelIndex >= static_cast<int>(testRigModels.size())) return none;
    return testRigModels[testRigModelIndex];
}

} // namespace cvn::conductivity
