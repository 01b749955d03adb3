#pragma once
// Windows as the reports see them, with the values a test gives: a borehole
// design window, a zone manager and an average block window.

#include "contracts/core/ProjectReportSource.h"
#include "contracts/core/ZoneReportSource.h"
#include "loads/core/Zone.h"

#include <QMap>
#include <QString>
#include <vector>

namespace cvn::test {

// A control array or box by name and index: "CATotalLengthLabel(2)".
class Texts {
public:
    QString get(const QString& name, int i = -1) const {
        const QString key = i < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(i);
        return values.value(key, QStringLiteral("<") + key + QLatin1Char('>'));
    }
    void set(const QString& key, const QString& value) { values[key] = value; }
    QMap<QString, QString> values;
};

class FakeLoadsWindow : public ZoneReportSource {
public:
    explicit FakeLoadsWindow(QString formName) : form(std::move(formName)) {}
    WindowKind kind() const override { return windowKindOfFormName(form); }
    QString name() const override { return form; }
    int LOPrintOption() const override { return printOption; }
    void setLOPrintOption(int option) override { printOption = option; }
    int LOZoneListCount() const override { return int(zones.size()); }
    QString LOZoneListText(int i) const override {
        return zoneNames.value(i, QStringLiteral("Zone %1").arg(i + 1));
    }
    std::shared_ptr<Zone> ZoneList(int i) const override { return zones.at(size_t(i)); }
    int MetricCheck() const override { return metric; }
    bool hybridModeOn() const override { return hybrid; }
    bool includesHourlyData() const override { return hourly; }
    QString LOWorkingZoneText() const override { return workingZone; }
    bool LODaysperWeekTextVisible() const override { return daysVisible; }
    QString LOInletTempText(int mode) const override { return inletText[mode]; }
    ProjectInfo projectInformation() const override { return info; }

    QString form;
    int printOption = 0;
    std::vector<std::shared_ptr<Zone>> zones;
    QStringList zoneNames;
    int metric = 0;
    bool hybrid = false;
    bool hourly = false;
    QString workingZone = QStringLiteral("Untitled.zon");
    bool daysVisible = true;
    QString inletText[2] = {QStringLiteral("90.0"), QStringLiteral("40.0")};
    ProjectInfo info;
};

class FakeZoneManager : public FakeLoadsWindow, public ZoneManagerReportSource {
public:
    FakeZoneManager() : FakeLoadsWindow(QStringLiteral("frmZoneManage")) {}
    QString HPManufacturerCombo() const override { return manufacturer; }
    QString HPSeriesCombo() const override { return series; }
    QString HPLoadInletText(int i) const override { return loadInlet[i]; }
    QString HPLoadInletUnitsLabel(int i) const override { return loadInletUnits[i]; }

    QString manufacturer = QStringLiteral(" Acme");
    QString series = QStringLiteral(" Series 7");
    QString loadInlet[4] = {QStringLiteral("67.0"), QStringLiteral("70.0"), QStringLiteral("55.0"),
                            QStringLiteral("100.0")};
    QString loadInletUnits[4] = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F"),
                                 QStringLiteral("°F")};
};

class FakeAvgBlock : public FakeLoadsWindow, public AvgBlockReportSource {
public:
    FakeAvgBlock() : FakeLoadsWindow(QStringLiteral("frmAvgBlock")) {
        for (int i = 0; i < 26; ++i) {
            totals[i] = QStringLiteral("T%1").arg(i);
            peaks[i] = QStringLiteral("P%1").arg(i);
        }
        for (int i = 0; i < 8; ++i)
            gains[i] = QStringLiteral("G%1").arg(i);
    }
    QString lblTotal(int i) const override { return totals[i]; }
    QString lblPeak(int i) const override { return peaks[i]; }
    void calculateTotalsAndPeakMax() override {
        ++totalsRecomputed;
        totals[12] = QStringLiteral("recomputed");
    }
    QString LOGainsText(int i) const override { return gains[i]; }
    QString LOHoursText(int mode) const override { return hours[mode]; }
    QString LODaysperWeekText() const override { return days; }
    QString LOMfgCombo() const override { return manufacturer; }
    QString LOSeriesCombo() const override { return series; }
    double inletLoadAirTemp(int mode) const override { return mode == 0 ? 67.0 : 70.0; }
    double inletLoadWaterTemp(int mode) const override { return mode == 0 ? 55.0 : 100.0; }
    QString LOInletLoadsUnitsLabel(int i) const override { return units[i]; }

    QString totals[26], peaks[26], gains[8];
    QString hours[2] = {QStringLiteral("1200"), QStringLiteral("900")};
    QString days = QStringLiteral("5.0");
    QString manufacturer = QStringLiteral("Block Mfg");
    QString series = QStringLiteral("Block Series");
    QString units[4] = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F"),
                        QStringLiteral("°F")};
    int totalsRecomputed = 0;
};

// A borehole design window: every text comes from `texts` by its name (with
// "(i)" for an element), unless a member below holds it.
class FakeBoreholeWindow : public BoreholeReportSource {
public:
    WindowKind kind() const override { return WindowKind::BoreholeDesign; }
    QString linkType() const override { return link; }
    ZoneReportSource* reportLoadsHome() const override { return loadsHome; }
    int MetricCheck() const override { return metric; }
    QString comments() const override { return commentText; }
    QString designWarning() const override { return warning; }
    QDate reportDate() const override { return printDate; }
    ProjectInfo reportProjectInformation() const override { return info; }

    QString CATotalLengthLabel(int i) const override {
        return t.get(QStringLiteral("CATotalLengthLabel"), i);
    }
    QString CAUnitInletLabel(int i) const override { return t.get(QStringLiteral("CAUnitInletLabel"), i); }
    QString CAUnitOutletLabel(int i) const override { return t.get(QStringLiteral("CAUnitOutletLabel"), i); }
    QString CATotalCapacityLabel(int i) const override {
        return t.get(QStringLiteral("CATotalCapacityLabel"), i);
    }
    QString CAPeakLoadLabel(int i) const override { return t.get(QStringLiteral("CAPeakLoadLabel"), i); }
    QString CAPeakDemandLabel(int i) const override { return t.get(QStringLiteral("CAPeakDemandLabel"), i); }
    QString CAPumpCOPLabel(int i) const override { return t.get(QStringLiteral("CAPumpCOPLabel"), i); }
    QString CASystemCOPLabel(int i) const override { return t.get(QStringLiteral("CASystemCOPLabel"), i); }
    QString CAFlowRateLabel(int i) const override { return t.get(QStringLiteral("CAFlowRateLabel"), i); }
    QString FLFlowRateText() const override { return t.get(QStringLiteral("FLFlowRateText")); }
    QString FLFlowRateUnitsLabel() const override { return t.get(QStringLiteral("FLFlowRateUnitsLabel")); }
    QString FLPercentAntifreezeText() const override {
        return t.get(QStringLiteral("FLPercentAntifreezeText"));
    }
    QString FLFluidTypeCombo() const override { return t.get(QStringLiteral("FLFluidTypeCombo")); }
    QString FLSpecificHeatText() const override { return t.get(QStringLiteral("FLSpecificHeatText")); }
    QString FLSpecificHeatUnitsLabel() const override {
        return t.get(QStringLiteral("FLSpecificHeatUnitsLabel"));
    }
    QString FLFluidDensityText() const override { return t.get(QStringLiteral("FLFluidDensityText")); }
    QString FLDensityUnitsLabel() const override { return t.get(QStringLiteral("FLDensityUnitsLabel")); }
    QString SOGroundTempText() const override { return t.get(QStringLiteral("SOGroundTempText")); }
    QString SOGroundTempUnitsLabel() const override {
        return t.get(QStringLiteral("SOGroundTempUnitsLabel"));
    }
    QString SOSoilTypeCombo() const override { return t.get(QStringLiteral("SOSoilTypeCombo")); }
    QString PIPipeDiameterCombo(int i) const override {
        return t.get(QStringLiteral("PIPipeDiameterCombo"), i);
    }
    QString EKWPumpPowerText(int i) const override { return t.get(QStringLiteral("EKWPumpPowerText"), i); }
    QString EKWPumpPowerUnitsLabel(int i) const override {
        return t.get(QStringLiteral("EKWPumpPowerUnitsLabel"), i);
    }

    int16_t timeModeValue() const override { return timeMode; }
    QString CATimeModeCbox(int i) const override { return t.get(QStringLiteral("CATimeModeCbox"), i); }
    QString yearNote;
    QString governingYearNote() const override { return yearNote; }
    QString CAEnergyUsageLabel(int i) const override {
        return t.get(QStringLiteral("CAEnergyUsageLabel"), i);
    }
    QString CABoreholeNumberLabel(int i) const override {
        return t.get(QStringLiteral("CABoreholeNumberLabel"), i);
    }
    QString CABoreholeLengthLabel(int i) const override {
        return t.get(QStringLiteral("CABoreholeLengthLabel"), i);
    }
    QString CASoilTempChangeLabel(int i) const override {
        return t.get(QStringLiteral("CASoilTempChangeLabel"), i);
    }
    QString CAPercentPeakHybridLabel(int i) const override {
        return t.get(QStringLiteral("CAPercentPeakHybridLabel"), i);
    }
    QString CAPercentTotalHybridLabel(int i) const override {
        return t.get(QStringLiteral("CAPercentTotalHybridLabel"), i);
    }
    QString CACoolingTowerHoursLabel(int i) const override {
        return t.get(QStringLiteral("CACoolingTowerHoursLabel"), i);
    }
    double GetGroundTemp() const override { return groundTemp; }
    double GetTemperaturePenalty(int mode) const override { return penalty[mode]; }
    double inletAvgMaxMin(int x, int y) const override { return avgMaxMin[x][y]; }
    double inletPkMaxMin(int x, int y) const override { return pkMaxMin[x][y]; }
    bool resultsStale() const override { return stale; }
    QString SOThermalConductivityText() const override {
        return t.get(QStringLiteral("SOThermalConductivityText"));
    }
    QString SOThermalConductivityUnitsLabel() const override {
        return t.get(QStringLiteral("SOThermalConductivityUnitsLabel"));
    }
    QString SOThermalDiffusivityText() const override {
        return t.get(QStringLiteral("SOThermalDiffusivityText"));
    }
    QString SOThermalDiffusivityUnitsLabel() const override {
        return t.get(QStringLiteral("SOThermalDiffusivityUnitsLabel"));
    }
    QString SOTimeText(int i) const override { return t.get(QStringLiteral("SOTimeText"), i); }
    QString SOTimeUnitsLabel(int i) const override { return t.get(QStringLiteral("SOTimeUnitsLabel"), i); }
    QString PIPipeResistanceCombo(int i) const override {
        return t.get(QStringLiteral("PIPipeResistanceCombo"), i);
    }
    QString PIPipeResistanceText(int i) const override {
        return t.get(QStringLiteral("PIPipeResistanceText"), i);
    }
    QString PIPipeResistanceUnitsLabel(int i) const override {
        return t.get(QStringLiteral("PIPipeResistanceUnitsLabel"), i);
    }
    bool PIConfigurationOptionValue(int i) const override { return configuration == i; }
    QString PIConfigurationOptionCaption(int i) const override {
        return t.get(QStringLiteral("PIConfigurationOption"), i);
    }
    bool PIPlacementOptionValue(int i) const override { return placement == i; }
    QString PIPlacementOptionCaption(int i) const override {
        return t.get(QStringLiteral("PIPlacementOption"), i);
    }
    QString PIBoreholeDiameterText() const override {
        return t.get(QStringLiteral("PIBoreholeDiameterText"));
    }
    QString PIBoreholeDiameterUnitsLabel(int i) const override {
        return t.get(QStringLiteral("PIBoreholeDiameterUnitsLabel"), i);
    }
    QString PIGroutConductivityText(int i) const override {
        return t.get(QStringLiteral("PIGroutConductivityText"), i);
    }
    QString PIGroutThermalConductivityUnitsLabel(int i) const override {
        return t.get(QStringLiteral("PIGroutThermalConductivityUnitsLabel"), i);
    }
    QString PIThermalResistanceLabel() const override {
        return t.get(QStringLiteral("PIThermalResistanceLabel"));
    }
    QString PIThermalResistanceText() const override {
        return t.get(QStringLiteral("PIThermalResistanceText"));
    }
    QString PIThermalResistanceUnitsLabel() const override {
        return t.get(QStringLiteral("PIThermalResistanceUnitsLabel"));
    }
    int coaxialSourceMode() const override { return coaxialSource; }
    QString PIPileCombo() const override { return t.get(QStringLiteral("PIPileCombo")); }
    QString PIPileDiameterText(int i) const override {
        return t.get(QStringLiteral("PIPileDiameterText"), i);
    }
    QString PIPileDiameterUnitsLabel(int i) const override {
        return t.get(QStringLiteral("PIPileDiameterUnitsLabel"), i);
    }
    QString PICementConductivityText() const override {
        return t.get(QStringLiteral("PICementConductivityText"));
    }
    QString PAPatternRowsText(int i) const override { return t.get(QStringLiteral("PAPatternRowsText"), i); }
    QString PASeparationLabel(int i) const override { return t.get(QStringLiteral("PASeparationLabel"), i); }
    QString PASeparationText(int i) const override { return t.get(QStringLiteral("PASeparationText"), i); }
    QString PASeparationUnitsLabel(int i) const override {
        return t.get(QStringLiteral("PASeparationUnitsLabel"), i);
    }
    QString PABoresPerParallelLoopLabel() const override {
        return t.get(QStringLiteral("PABoresPerParallelLoopLabel"));
    }
    QString PABoresPerParallelLoopText() const override {
        return t.get(QStringLiteral("PABoresPerParallelLoopText"));
    }
    QString PAFileNameText(int i) const override { return t.get(QStringLiteral("PAFileNameText"), i); }
    bool gridFileChosen() const override { return gridFile; }
    int PAUseExternalFileCheck(int) const override { return useExternalFile; }
    int PAFixedLengthModeCheck() const override { return fixedLength; }
    QString PADepthOfInsulationText() const override {
        return t.get(QStringLiteral("PADepthOfInsulationText"));
    }
    QString PADepthOfInsulationUnitsLabel() const override {
        return t.get(QStringLiteral("PADepthOfInsulationUnitsLabel"));
    }
    int32_t numberOfTimeSteps() const override { return int32_t(steps.size()); }
    int32_t timeCountIn(int step) const override { return steps.at(size_t(step - 1)).time; }
    double PowerIn(int step) const override { return steps.at(size_t(step - 1)).v[0]; }
    double Qin(int step) const override { return steps.at(size_t(step - 1)).v[1]; }
    double TBoreIn(int step) const override { return steps.at(size_t(step - 1)).v[2]; }
    double TfIn(int step) const override { return steps.at(size_t(step - 1)).v[3]; }
    double ExWTIn(int step) const override { return steps.at(size_t(step - 1)).v[4]; }
    double EWTIn(int step) const override { return steps.at(size_t(step - 1)).v[5]; }
    double MinEWTIn(int step) const override { return steps.at(size_t(step - 1)).v[6]; }
    double MaxEWTIn(int step) const override { return steps.at(size_t(step - 1)).v[7]; }

    struct Step {
        int time;
        double v[8];
    };
    Texts t;
    QString link;
    ZoneReportSource* loadsHome = nullptr;
    int metric = 0;
    QString commentText;
    QString warning;                        // what the window shows over its results, "" for none
    QDate printDate = QDate::currentDate(); // the date its reports print
    ProjectInfo info;
    int16_t timeMode = 0;
    bool stale = false;
    double groundTemp = 62.0;
    double penalty[2] = {0.0, 0.0};
    double avgMaxMin[2][2] = {{0, 0}, {0, 0}};
    double pkMaxMin[2][2] = {{0, 0}, {0, 0}};
    int configuration = 0;
    int placement = 0;
    int coaxialSource = 0;
    int useExternalFile = 0;
    bool gridFile = false;
    int fixedLength = 0;
    std::vector<Step> steps;
};

// A time step of the field temperatures with every value the same.
inline FakeBoreholeWindow::Step step(int time, double value) {
    FakeBoreholeWindow::Step s{time, {}};
    for (double& v : s.v)
        v = value;
    return s;
}

// A zone with its heat pump.
inline std::shared_ptr<Zone> makeZone(const QString& title) {
    auto zone = newZoneWithPump();
    zone->setTitle(title);
    return zone;
}

} // namespace cvn::test
