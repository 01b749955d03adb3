#include "reports/core/BoreholeReportPart.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "contracts/core/ProjectReportSource.h"
#include "contracts/core/ZoneReportSource.h"
#include "reports/core/ReportText.h"

#include <QDate>
#include <optional>

namespace cvn {

namespace {

using reportparts::withUnit;
const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const MonthLabels[] = {"JanuaryLabel",   "FebruaryLabel", "MarchLabel",    "AprilLabel",
                                   "MayLabel",       "JuneLabel",     "JulyLabel",     "AugustLabel",
                                   "SeptemberLabel", "OctoberLabel",  "NovemberLabel", "DecemberLabel"};

AvgBlockReportSource& linkedAvgBlock(BoreholeReportSource& w) {
    ZoneReportSource* home = w.reportLoadsHome();
    if (!home) raise(ErrObjectNotSet);
    auto* a = dynamic_cast<AvgBlockReportSource*>(home);
    if (!a) throw missingMemberError();
    return *a;
}

// Stage 1: the loads section of rptBHLoads2 and rptBHLoadsTemps2, copied from
// the linked loads window.
std::optional<QString> loadsSectionText(const QString& name, BoreholeReportSource& w) {
    static const QHash<QString, int> fixed = {
        {QStringLiteral("LoadsDataLabel"), 2009},
        {QStringLiteral("DesignDayLoadsLabel"), 2818},
        {QStringLiteral("TimeOfDayLabel"), 2819},
        {QStringLiteral("HeatGainsLabel"), 2820},
        {QStringLiteral("HeatLossesLabel"), 2821},
        {QStringLiteral("EightToNoonLabel"), 2824},
        {QStringLiteral("NoonToFourLabel"), 2825},
        {QStringLiteral("FourToEightLabel"), 2826},
        {QStringLiteral("EightToEightLabel"), 2827},
        {QStringLiteral("HoursLabel"), 2828},
        {QStringLiteral("CoolingAnnualEquivHoursLabel"), 2102},
        {QStringLiteral("HeatingAnnualEquivHoursLabel"), 2103},
        {QStringLiteral("DaysPerWeekLabel"), 2830},
        {QStringLiteral("MonthlyLoadsNextPageLabel"), 9058},
        // Monthly table headings.
        {QStringLiteral("CoolingLoadsLabel"), 2839},
        {QStringLiteral("HeatingLoadsLabel"), 2840},
        {QStringLiteral("TotalCoolingLabel"), 1511},
        {QStringLiteral("TotalHeatingLabel"), 1511},
        {QStringLiteral("TotalLabel"), 1511},
        {QStringLiteral("PeakCoolingLabel"), 1512},
        {QStringLiteral("PeakHeatingLabel"), 1512},
        {QStringLiteral("PeakHoursLabel"), 9017},
    };
    if (const auto it = fixed.find(name); it != fixed.end()) return GetResourceText(it.value());
    for (int m = 0; m < 12; ++m)
        if (name == QLatin1String(MonthLabels[m])) return GetResourceText(5113 + m);

    const bool metric = w.MetricCheck() == 1;
    if (name == QLatin1String("HeatGainsUnitsLabel") || name == QLatin1String("HeatLossesUnitsLabel"))
        return GetResourceText(metric ? 4234 : 2823);
    if (name == QLatin1String("TotalCoolingUnits") || name == QLatin1String("TotalHeatingUnits"))
        return GetResourceText(metric ? 9020 : 9019);
    if (name == QLatin1String("PeakCoolingUnits") || name == QLatin1String("PeakHeatingUnits"))
        return GetResourceText(metric ? 4234 : 4235);

    // A design linked to no loads window has no loads to list: the block
    // keeps its headings and leaves its cells blank.
    const bool linked = !w.linkType().isEmpty();
    auto isValue = [&name]() {
        static const QStringList prefixes = {
            QStringLiteral("GainsEightToNoon"),  QStringLiteral("GainsNoonToFour"),
            QStringLiteral("GainsFourToEight"),  QStringLiteral("GainsEightToEight"),
            QStringLiteral("LossesEightToNoon"), QStringLiteral("LossesNoonToFour"),
            QStringLiteral("LossesFourToEight"), QStringLiteral("LossesEightToEight"),
            QStringLiteral("TextTotalCool"),     QStringLiteral("TextPeakCool"),
            QStringLiteral("TextTotalHeat"),     QStringLiteral("TextPeakHeat")};
        for (const QString& p : prefixes)
            if (name.startsWith(p)) return true;
        return name == QLatin1String("CoolingAnnualEquivHoursTextLabel") ||
               name == QLatin1String("HeatingAnnualEquivHoursTextLabel") ||
               name == QLatin1String("DaysOccupiedTextLabel");
    };
    if (!linked) return isValue() ? std::optional<QString>(QString()) : std::nullopt;

    static const QStringList periods = {QStringLiteral("EightToNoon"), QStringLiteral("NoonToFour"),
                                        QStringLiteral("FourToEight"), QStringLiteral("EightToEight")};
    for (int i = 0; i < 4; ++i) {
        if (name == QStringLiteral("Gains") + periods[i] + QStringLiteral("TextLabel"))
            return linkedAvgBlock(w).LOGainsText(i);
        if (name == QStringLiteral("Losses") + periods[i] + QStringLiteral("TextLabel"))
            return linkedAvgBlock(w).LOGainsText(4 + i);
    }
    if (name == QLatin1String("CoolingAnnualEquivHoursTextLabel")) return linkedAvgBlock(w).LOHoursText(0);
    if (name == QLatin1String("HeatingAnnualEquivHoursTextLabel")) return linkedAvgBlock(w).LOHoursText(1);
    if (name == QLatin1String("DaysOccupiedTextLabel")) return linkedAvgBlock(w).LODaysperWeekText();

    if (name.startsWith(QLatin1String("TextTotalCool")) || name.startsWith(QLatin1String("TextPeakCool")) ||
        name.startsWith(QLatin1String("TextTotalHeat")) || name.startsWith(QLatin1String("TextPeakHeat"))) {
        const bool total = name.startsWith(QLatin1String("TextTotal"));
        const int prefix = total ? 13 : 12; // "TextTotalCool", "TextPeakCool"
        const bool heat = name.mid(prefix - 4, 4) == QLatin1String("Heat");
        const QString month = name.mid(prefix);
        int index = -1;
        if (month.isEmpty())
            index = 12;
        else
            for (int m = 0; m < 12; ++m)
                if (month == QLatin1String(Months[m])) index = m;
        if (index < 0) return std::nullopt;
        if (heat) index += 13;
        AvgBlockReportSource& a = linkedAvgBlock(w);
        return total ? a.lblTotal(index) : a.lblPeak(index);
    }
    return std::nullopt;
}

// The title, the borehole numbers and lengths, and the fixed captions.
std::optional<QString> headingText(const QString& name, BoreholeReportSource& w) {
    auto res = [](int id) { return std::optional<QString>(GetResourceText(id)); };

    if (name == QLatin1String("TitleLabel"))
        return GetResourceText(2001) + QLatin1Char(' ') + GetResourceText(9101) + QStringLiteral(" - ") +
               reportDateText(w.reportDate());
    if (name == QLatin1String("BoreholeNumberCoolingTextLabel")) return w.CABoreholeNumberLabel(0);
    if (name == QLatin1String("BoreholeNumberHeatingTextLabel")) return w.CABoreholeNumberLabel(1);
    if (name == QLatin1String("BoreholeLengthCoolingTextLabel")) return w.CABoreholeLengthLabel(0);
    if (name == QLatin1String("BoreholeLengthHeatingTextLabel")) return w.CABoreholeLengthLabel(1);
    if (name == QLatin1String("BoreholeNumberLabel")) return w.CABoreholeNumberLabel(2);
    if (name == QLatin1String("GoverningYearTextLabel")) return w.governingYearNote();
    if (name == QLatin1String("BoreholeLengthLabel")) return w.CABoreholeLengthLabel(2);

    static const QHash<QString, int> fixed = {
        {QStringLiteral("PatternLabel"), 2006},
        {QStringLiteral("PredictionTimeLabel"), 2509},
        {QStringLiteral("PipeSizeLabel"), 2436},
        {QStringLiteral("FlowTypeLabel"), 2437},
        {QStringLiteral("PipeResistanceLabel"), 2408},
        {QStringLiteral("BoreholeDiameterLabel"), 2424},
        {QStringLiteral("FixedLengthModeLabel"), 9004},
        {QStringLiteral("fixedLengthModeLabel"), 9004}, // the short layout's
        {QStringLiteral("Label1"), 1012},               // the residential heat pump heading
        {QStringLiteral("LoadsCategoryLabel"), 2009},
        {QStringLiteral("ExternalGridFileModeLabel"), 9051},
        {QStringLiteral("TimeLabel"), 2510},
        {QStringLiteral("OptionalCoolingTowerLabel"), 2839},
        {QStringLiteral("BoilerLabel"), 2840},
        {QStringLiteral("MonthlyInletTempResultsLabel"), 9014},
        {QStringLiteral("MonthTextLabel"), 9011},
        {QStringLiteral("AverageTempLabel"), 9005},
        {QStringLiteral("PeakTempLabel"), 9008},
        {QStringLiteral("MaxATLabel"), 9006},
        {QStringLiteral("MinATLabel"), 9007},
        {QStringLiteral("MaxPTLabel"), 9009},
        {QStringLiteral("MinPTLabel"), 9010},
        {QStringLiteral("KeyLabel"), 9088},
        {QStringLiteral("KeyQLabel"), 9089},
        {QStringLiteral("KeyPowerLabel"), 9090},
        {QStringLiteral("TimeLabelUnitsLabel"), 9094},
        {QStringLiteral("QLabelUnitsLabel"), 9095},
        {QStringLiteral("PowerLabelUnitsLabel"), 9096},
        {QStringLiteral("TBoreholeLabelUnitsLabel"), 9097},
        {QStringLiteral("TfLabelUnitsLabel"), 9098},
        {QStringLiteral("ExWTLabelUnitsLabel"), 9099},
        {QStringLiteral("EWTLabelUnitsLabel"), 10000},
        {QStringLiteral("MinEWTLabelUnitsLabel"), 10001},
        {QStringLiteral("MaxEWTLabelUnitsLabel"), 10002},
        {QStringLiteral("TimeUnitsLabel"), 9091},
    };
    if (const auto it = fixed.find(name); it != fixed.end()) return res(it.value());
    static const QHash<QString, int> colon = {
        {QStringLiteral("ThermalConductivityLabel"), 2445},
        {QStringLiteral("ThermalDiffusivityLabel"), 5139},
        {QStringLiteral("ConfigurationLabel"), 2429},
        {QStringLiteral("RadialPlacementLabel"), 2432},
        {QStringLiteral("GroutThermalConductivityLabel"), 2426},
        {QStringLiteral("ArrangementLabel"), 2502},
        {QStringLiteral("ExternalGridFileNameLabel"), 1002},
        {QStringLiteral("LongTermSoilTemperaturesLabel"), 9317},
        {QStringLiteral("LongTermSoilTemperaturesCoolingLabel"), 2839},
        {QStringLiteral("LongTermSoilTemperaturesHeatingLabel"), 2840},
        {QStringLiteral("CoolingTowerPumpLabel"), 2622},
        {QStringLiteral("CoolingTowerFanLabel"), 2623},
        {QStringLiteral("PileSizeLabel"), 14408},
        {QStringLiteral("PileExternalDiameterLabel"), 14402},
        {QStringLiteral("PileWallThicknessLabel"), 14403},
        {QStringLiteral("PileCementConductivityLabel"), 14404},
        {QStringLiteral("PileGroutConductivityLabel"), 14407},
        {QStringLiteral("PileInsulationDepthLabel"), 14417},
    };
    if (const auto it = colon.find(name); it != colon.end()) return resourceWithColon(it.value());
    return std::nullopt;
}

// The soil, piping and bore inputs.
std::optional<QString> soilAndBoreText(const QString& name, const QString& reportName,
                                       BoreholeReportSource& w) {
    if (name == QLatin1String("ThermalConductivityTextLabel"))
        return withUnit(w.SOThermalConductivityText(), w.SOThermalConductivityUnitsLabel());
    if (name == QLatin1String("ThermalDiffusivityTextLabel"))
        return withUnit(w.SOThermalDiffusivityText(), w.SOThermalDiffusivityUnitsLabel());

    // Piping and bore.
    if (name == QLatin1String("PipeSizeTextLabel")) {
        if (!w.PIConfigurationOptionValue(3))
            return reportName == QLatin1String("rptBH")
                       ? w.PIPipeDiameterCombo(0) + QStringLiteral(" - ") + w.PIPipeResistanceCombo(0)
                       : w.PIPipeDiameterCombo(0);
        switch (w.coaxialSourceMode()) {
        case 0:
            return w.PIPipeDiameterCombo(0) + QLatin1Char('/') + w.PIPipeDiameterCombo(1);
        case 1:
            return GetResourceText(12721);
        default:
            return GetResourceText(12720);
        }
    }
    if (name == QLatin1String("FlowTypeTextLabel")) {
        if (!w.PIConfigurationOptionValue(3))
            return reportName == QLatin1String("rptBH")
                       ? w.PIPipeResistanceCombo(1)
                       : w.PIPipeResistanceCombo(1) + QStringLiteral(" - ") + w.PIPipeResistanceCombo(0);
        const int mode = w.coaxialSourceMode();
        if (mode == 1 || mode == 2) return GetResourceText(2452) + QLatin1Char('/') + GetResourceText(2450);
        return GetResourceText(2452);
    }
    if (name == QLatin1String("PipeResistanceTextLabel"))
        return withUnit(w.PIPipeResistanceText(0), w.PIPipeResistanceUnitsLabel(0));
    if (name == QLatin1String("ConfigurationTextLabel")) {
        if (w.PIConfigurationOptionValue(3)) return GetResourceText(12700);
        std::optional<QString> chosen;
        for (int i = 0; i <= 2; ++i)
            if (w.PIConfigurationOptionValue(i)) chosen = w.PIConfigurationOptionCaption(i);
        return chosen;
    }
    if (name == QLatin1String("RadialPlacementTextLabel")) {
        std::optional<QString> chosen;
        for (int i = 0; i <= 2; ++i)
            if (w.PIPlacementOptionValue(i)) chosen = w.PIPlacementOptionCaption(i);
        return chosen;
    }
    if (name == QLatin1String("BoreholeDiameterTextLabel"))
        return withUnit(w.PIBoreholeDiameterText(), w.PIBoreholeDiameterUnitsLabel(0));
    if (name == QLatin1String("GroutThermalConductivityTextLabel"))
        return withUnit(w.PIGroutConductivityText(0), w.PIGroutThermalConductivityUnitsLabel(0));
    if (name == QLatin1String("BoreholeThermalResistanceLabel")) return w.PIThermalResistanceLabel();
    if (name == QLatin1String("BoreholeThermalResistanceTextLabel"))
        return withUnit(w.PIThermalResistanceText(), w.PIThermalResistanceUnitsLabel());
    return std::nullopt;
}

// The ground field pattern, or the grid file that replaces it.
std::optional<QString> fieldPatternText(const QString& name, BoreholeReportSource& w) {
    // Decided by the design itself, not by the caption its file box shows
    // (which is a different text in every language).
    auto noGridFile = [&] { return !w.gridFileChosen(); };
    if (name == QLatin1String("ArrangementTextLabel") || name == QLatin1String("ArrangementSmallTextLabel")) {
        if (noGridFile()) return w.PAPatternRowsText(0) + QStringLiteral(" x ") + w.PAPatternRowsText(1);
        return GetResourceText(name == QLatin1String("ArrangementTextLabel") ? 9053 : 9057);
    }
    if (name == QLatin1String("BoreholeSeparationLabel")) return w.PASeparationLabel(0);
    if (name == QLatin1String("BoreholeSeparationTextLabel") ||
        name == QLatin1String("BoreholeSeparationSmallTextLabel")) {
        if (noGridFile()) return withUnit(w.PASeparationText(0), w.PASeparationUnitsLabel(0));
        return GetResourceText(name == QLatin1String("BoreholeSeparationTextLabel") ? 9053 : 9057);
    }
    if (name == QLatin1String("BoresPerCircuitLabel")) return w.PABoresPerParallelLoopLabel();
    if (name == QLatin1String("BoresPerCircuitTextLabel") ||
        name == QLatin1String("BoresPerCircuitSmallTextLabel")) {
        if (noGridFile()) return w.PABoresPerParallelLoopText();
        return GetResourceText(name == QLatin1String("BoresPerCircuitTextLabel") ? 9053 : 9057);
    }
    if (name == QLatin1String("FixedLengthModeTextLabel"))
        return GetResourceText(w.PAFixedLengthModeCheck() == 1 ? 9000 : 9001);
    if (name == QLatin1String("ExternalGridFileModeTextLabel"))
        return GetResourceText(noGridFile() ? 9052 : 9054);
    if (name == QLatin1String("ExternalFileModeTextLabel"))
        return w.PAUseExternalFileCheck(0) == 1 ? w.PAFileNameText(0) : QStringLiteral(" ");
    if (name == QLatin1String("TotalBoreholeNumberLabel")) return w.CABoreholeNumberLabel(5);
    if (name == QLatin1String("TotalBoreholeNumberTextLabel")) return w.CABoreholeNumberLabel(6);
    return std::nullopt;
}

// The result lines: prediction time, ground temperature change, long-term soil temperatures.
std::optional<QString> resultLineText(const QString& name, BoreholeReportSource& w, bool metric) {
    if (name == QLatin1String("TimeTextLabel")) return withUnit(w.SOTimeText(0), w.SOTimeUnitsLabel(0));
    if (name == QLatin1String("GroundTemperatureChangeLabel")) return w.CASoilTempChangeLabel(2);
    if (name == QLatin1String("GroundTemperatureChangeCoolingTextLabel")) return w.CASoilTempChangeLabel(0);
    if (name == QLatin1String("GroundTemperatureChangeHeatingTextLabel")) return w.CASoilTempChangeLabel(1);
    if (name == QLatin1String("LongTermSoilTemperaturesCoolingTextLabel") ||
        name == QLatin1String("LongTermSoilTemperaturesHeatingTextLabel")) {
        const int mode = name.contains(QLatin1String("Cooling")) ? 0 : 1;
        return longTermSoilTemperatureText(w.GetGroundTemp(), w.GetTemperaturePenalty(mode), metric) +
               QLatin1Char(' ') + w.SOGroundTempUnitsLabel();
    }
    return std::nullopt;
}

// The hybrid block: the shares of the cooling tower and boiler.
std::optional<QString> hybridText(const QString& name, BoreholeReportSource& w) {
    if (auto share = hybridShareText(name, w)) return share;
    if (name == QLatin1String("CoolingTowerHoursLabel")) return w.CACoolingTowerHoursLabel(2);
    if (name == QLatin1String("CoolingTowerHoursTextLabel")) return w.CACoolingTowerHoursLabel(0);
    if (name == QLatin1String("CoolingTowerPumpTextLabel"))
        return withUnit(w.EKWPumpPowerText(3), w.EKWPumpPowerUnitsLabel(3));
    if (name == QLatin1String("CoolingTowerFanTextLabel"))
        return withUnit(w.EKWPumpPowerText(5), w.EKWPumpPowerUnitsLabel(5));
    return std::nullopt;
}

// The monthly inlet temperature block.
std::optional<QString> inletTemperatureText(const QString& name, BoreholeReportSource& w, bool metric) {
    if (name == QLatin1String("TempTextLabel")) return GetResourceText(metric ? 9012 : 9013);
    auto temperature = [&](double f) { return Format(metric ? units::fToC(f) : f, u"##0.0"); };
    auto step = [](double s) { return Format(s, u"##0"); };
    if (name == QLatin1String("MaxATTempTextLabel")) return temperature(w.inletAvgMaxMin(0, 0));
    if (name == QLatin1String("MinATTempTextLabel")) return temperature(w.inletAvgMaxMin(1, 0));
    if (name == QLatin1String("MaxATMonthTextLabel")) return step(w.inletAvgMaxMin(0, 1));
    if (name == QLatin1String("MinATMonthTextLabel")) return step(w.inletAvgMaxMin(1, 1));
    if (name == QLatin1String("MaxPTTempTextLabel")) return temperature(w.inletPkMaxMin(0, 0));
    if (name == QLatin1String("MinPTTempTextLabel")) return temperature(w.inletPkMaxMin(1, 0));
    if (name == QLatin1String("MaxPTMonthTextLabel")) return step(w.inletPkMaxMin(0, 1));
    if (name == QLatin1String("MinPTMonthTextLabel")) return step(w.inletPkMaxMin(1, 1));
    if (name == QLatin1String("QUnitsLabel")) return GetResourceText(metric ? 9093 : 9092);
    static const QStringList temperatureUnits = {
        QStringLiteral("TBoreholeUnitsLabel"), QStringLiteral("TfUnitsLabel"),
        QStringLiteral("ExWTUnitsLabel"),      QStringLiteral("EWTUnitsLabel"),
        QStringLiteral("MinEWTUnitsLabel"),    QStringLiteral("MaxEWTUnitsLabel")};
    if (temperatureUnits.contains(name)) return GetResourceText(metric ? 4231 : 4232);
    return std::nullopt;
}

// The energy piles.
std::optional<QString> energyPileText(const QString& name, BoreholeReportSource& w) {
    if (name == QLatin1String("PileSizeTextLabel")) return w.PIPileCombo();
    if (name == QLatin1String("PileExternalDiameterTextLabel"))
        return withUnit(w.PIPileDiameterText(0), w.PIPileDiameterUnitsLabel(0));
    if (name == QLatin1String("PileWallThicknessTextLabel"))
        return withUnit(w.PIPileDiameterText(1), w.PIPileDiameterUnitsLabel(1));
    if (name == QLatin1String("PileCementConductivityTextLabel"))
        return withUnit(w.PICementConductivityText(), w.PIGroutThermalConductivityUnitsLabel(0));
    if (name == QLatin1String("PileGroutConductivityTextLabel"))
        return withUnit(w.PIGroutConductivityText(1), w.PIGroutThermalConductivityUnitsLabel(0));
    if (name == QLatin1String("PileInsulationDepthTextLabel"))
        return withUnit(w.PADepthOfInsulationText(), w.PADepthOfInsulationUnitsLabel());
    return std::nullopt;
}

// Stage 2: design inputs (pattern, soil, piping, bore), results, hybrid
// shares, temperature block and energy piles.
std::optional<QString> designInputText(const QString& name, const QString& reportName,
                                       BoreholeReportSource& w) {
    const bool metric = w.MetricCheck() == 1;
    if (auto text = headingText(name, w)) return text;
    if (auto text = soilAndBoreText(name, reportName, w)) return text;
    if (auto text = fieldPatternText(name, w)) return text;
    if (auto text = resultLineText(name, w, metric)) return text;
    if (auto text = hybridText(name, w)) return text;
    if (auto text = inletTemperatureText(name, w, metric)) return text;
    if (auto text = energyPileText(name, w)) return text;
    return std::nullopt;
}

// Stage 3: the loads data note of rptBHLoads2 (linked to the average block window).
std::optional<QString> loadsDataText(const QString& name, BoreholeReportSource& w) {
    if (name == QLatin1String("MonthlyLoadsDataLabel")) return GetResourceText(9015);
    if (name == QLatin1String("HourlyLoadsDataLabel")) return GetResourceText(14300);
    if (name == QLatin1String("HourlyLoadsDataIncludedLabel")) return resourceWithColon(12102);
    if (name == QLatin1String("HourlyLoadsDataFileNameLabel")) return resourceWithColon(1503);
    if (name == QLatin1String("HourlyLoadsDataIncludedTextLabel") ||
        name == QLatin1String("HourlyLoadsDataFileNameTextLabel")) {
        if (w.linkType().isEmpty()) return GetResourceText(9052); // no loads window, no hourly data
        ZoneReportSource* home = w.reportLoadsHome();
        if (!home) raise(ErrObjectNotSet);
        if (!home->includesHourlyData()) return GetResourceText(9052);
        if (name == QLatin1String("HourlyLoadsDataIncludedTextLabel")) return GetResourceText(11523);
        linkedAvgBlock(w);
        return home->LOWorkingZoneText();
    }
    return std::nullopt;
}

} // namespace

QString longTermSoilTemperatureText(double groundTempF, double penaltyF, bool metric) {
    const double t = metric ? units::fToC(groundTempF) - units::fDiffToC(penaltyF) : groundTempF - penaltyF;
    const double rounded = CDbl(Format(t, u"###0.0"), displayLocale());
    return generalNumber(rounded);
}

QString geoShareText(const QString& hybridPercentCaption) {
    return Format(100.0 - Val(hybridPercentCaption), u"##0") + QLatin1Char('%');
}

void FillBoreholeReportPart(ReportLayout& report, BoreholeReportSource& window) {
    const QString reportName = report.name;
    const int sections = std::min<int>(3, int(report.sections.size()));
    for (int i = 0; i < sections; ++i) {
        auto& controls = report.sections[size_t(i)].controls;
        const int count = int(controls.size());
        for (int j = 0; j < count; ++j) {
            ReportControl& c = controls[size_t(j)];
            if (const auto text = loadsSectionText(c.name, window)) {
                SetProjectReportLabel(c, *text);
                continue;
            }
            if (const auto text = designInputText(c.name, reportName, window)) {
                SetProjectReportLabel(c, *text);
                continue;
            }
            if (reportName == QLatin1String("rptBHLoads") &&
                (window.linkType().isEmpty() ||
                 windowKindOfFormName(window.linkType()) == WindowKind::AverageBlock))
                if (const auto text = loadsDataText(c.name, window)) SetProjectReportLabel(c, *text);
        }
    }
}

} // namespace cvn
