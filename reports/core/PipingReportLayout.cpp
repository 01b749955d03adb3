#include "reports/core/PipingReportLayout.h"

#include "common/core/Resources.h"
#include "contracts/core/PipingReportSource.h"
#include "reports/core/ReportText.h"

#include <functional>
#include <optional>

namespace cvn {

namespace {

using reportparts::R;
using reportparts::walk;
// One line of the results block: caption and value label at the same top.
struct Line {
    const char* caption;
    const char* value;
    int top;
    int valueWidth;
};

const Line kLines[] = {
    {"TotalPipeLengthLabel", "TotalPipeLengthTextLabel", 405, 1125},
    {"TotalCircuitPipeLengthLabel", "TotalCircuitPipeLengthTextLabel", 675, 1125},
    {"GHXModuleNumberLabel", "GHXModuleNumberTextLabel", 918, 1155},
    {"CircuitNumberLabel", "CircuitNumberTextLabel", 1161, 1125},
    {"BalancingValvesIncludedLabel", "BalancingValvesIncludedTextLabel", 1404, 1125},
    {"SystemFluidTypeLabel", "SystemFluidTypeTextLabel", 1768, 2595},
    {"SystemFluidVolumeLabel", "SystemFluidVolumeTextLabel", 2011, 1125},
    {"AntiFreezePercentLabel", "AntiFreezePercentTextLabel", 2254, 2595},
    {"FreezePtProtectionLabel", "FreezePtProtectionTextLabel", 2497, 1125},
    {"MinimumDesignTempLabel", "MinimumDesignTempTextLabel", 2740, 1125},
    {"SystemFlowRateLabel", "SystemFlowRateTextLabel", 3678, 1125},
    {"SystemPressureDropLabel", "SystemPressureDropTextLabel", 3921, 1125},
    {"MaxModulePressureDropLabel", "MaxModulePressureDropTextLabel", 4164, 1125},
    {"ReynoldsNumberRangeLabel", nullptr, 4407, 0},
    {"TotalCircPumpPowerLabel", "TotalCircPumpPowerTextLabel", 5343, 1125},
    {"PowerScoreLabel", "PowerScoreTextLabel", 5586, 1125},
    {"PurgingFlowRateLabel", "PurgingFlowRateTextLabel", 6495, 3345},
    {"PurgingPressureDropLabel", "PurgingPressureDropTextLabel", 6738, 3345},
    {"PurgePumpPowerLabel", "PurgePumpPowerTextLabel", 6981, 3345},
};

} // namespace

ReportLayout buildPipingReportLayout() {
    ReportLayout layout;
    layout.layoutName = QStringLiteral("rptPIShort2");
    layout.name = QStringLiteral("rptPIShort2");
    layout.width = 8940;
    layout.windowWidth = 13500;
    layout.windowHeight = 10500;
    // One parent row (the results block) and its alternate-system chapter, which the detail lists (none).
    layout.chapters = {QStringLiteral("SystemDetails")};
    const QString face = QStringLiteral("Times New Roman");
    ReportLayoutBuilder b(layout);

    b.section(QStringLiteral("ReportHeader"), ReportSectionKind::ReportHeader, 915);
    b.label(QStringLiteral("CVNTitleLabel"), 144, 0, 8505, 285, QStringLiteral("Corvane"),
            reportFont(face, 14.25, true), ReportAlign::Center);
    b.label(QStringLiteral("TitleLabel"), 144, 375, 8505, 300,
            QStringLiteral("*Piping Summary Project Report"), reportFont(face, 12, true),
            ReportAlign::Center);
    b.picture(QStringLiteral("imgLogo"), 6624, 0, 2250, 765, true);
    b.section(QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);

    b.section(QStringLiteral("AltProjectID_Header"), ReportSectionKind::GroupHeader, 7494, 0);
    // Frames first, so that the labels print over them.
    b.box(QStringLiteral("Shape2"), 0, 288, 8940, 2880, QColor(0xE0, 0xE0, 0xE0), true);
    b.box(QStringLiteral("Shape1"), 0, 3600, 8940, 1200, Qt::white, false);
    b.box(QStringLiteral("Shape7"), 15, 5223, 8940, 750, Qt::white, false);
    b.box(QStringLiteral("Shape9"), 0, 6420, 8940, 930, Qt::white, false);
    const ReportFont heading = reportFont(face, 11.25, true);
    b.label(QStringLiteral("CalculationResultsLabel"), 0, 0, 8910, 255, QStringLiteral("*System Summary"),
            heading, ReportAlign::Center);
    b.label(QStringLiteral("OperationalPerformanceLabel"), 15, 3288, 8910, 240,
            QStringLiteral("*Operational Performance"), heading, ReportAlign::Center);
    b.label(QStringLiteral("PowerConsumptionLabel"), 15, 4923, 8910, 240,
            QStringLiteral("*Power Performance"), heading, ReportAlign::Center);
    b.label(QStringLiteral("PurgingPerformanceLabel"), 15, 6105, 8910, 240,
            QStringLiteral("*Purging Performance"), heading, ReportAlign::Center);
    const ReportFont caption = reportFont(face, 9);
    const ReportFont value = reportFont(face, 9.75, true);
    for (const Line& l : kLines) {
        b.label(QLatin1String(l.caption), 2020, l.top, 3500, 225, QStringLiteral("*Caption:"), caption);
        if (l.value)
            b.label(QLatin1String(l.value), 5610, l.top, l.valueWidth, 225, QStringLiteral("0.0"), value);
    }
    b.label(QStringLiteral("ReynoldsNumberRange1TextLabel"), 5616, 4407, 1155, 225, QStringLiteral("0"),
            value);
    b.label(QStringLiteral("ReynoldsNumberRange2TextLabel"), 6768, 4407, 1155, 225, QStringLiteral("0"),
            value);

    b.section(QStringLiteral("SystemDetails_Detail"), ReportSectionKind::Detail, 6, 1);
    b.section(QStringLiteral("AltProjectID_Footer"), ReportSectionKind::GroupFooter, 0, 0);
    b.section(QStringLiteral("PageFooter"), ReportSectionKind::PageFooter, 816);
    b.label(QStringLiteral("PageNumberLabel"), 3600, 432, 1440, 240, QStringLiteral("%p / %P"),
            reportFont(face, 9), ReportAlign::Center);
    b.picture(QStringLiteral("imgLogo2"), 0, 0, 1875, 630, false);
    b.section(QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return layout;
}

QString pipingReportTag() {
    return R(3002) + QLatin1Char(' ') + R(9101);
}

void FillPipingReportHeader(ReportLayout& report, const ReportLogo& logo, const QDate& date) {
    report.tag = pipingReportTag();
    report.caption = report.tag;
    walk(report, [&](ReportControl& c) {
        if (c.name == QLatin1String("imgLogo2")) {
            c.picture = GetResourceImage(32010);
            c.visible = true;
        } else if (c.name == QLatin1String("imgLogo")) {
            if (!logo.loadReportLogoFromFile)
                c.picture = GetResourceImage(32003);
            else
                applyReportLogo(c, logo);
        } else if (c.name == QLatin1String("CVNTitleLabel")) {
            SetReportLabel(c, R(1001));
        } else if (c.name == QLatin1String("TitleLabel")) {
            SetReportLabel(c, pipingReportTag() + QStringLiteral("  -  ") + reportDateText(date));
        }
    });
}

void FillPipingReportResults(ReportLayout& report, const PipingReportSource& window) {
    const bool metric = window.MetricCheck() == 1;
    const QString len = QStringLiteral(" (") + R(metric ? 3306 : 3307) + QStringLiteral("):");
    const QString temp = QStringLiteral(" (") + R(metric ? 2205 : 2206) + QStringLiteral("):");
    const QString kpa = QStringLiteral(" (") + R(11542) + QStringLiteral("):");
    const QString ftHd = QLatin1Char(' ') + R(13048) + QLatin1Char(':');
    const QString power = QStringLiteral(" (") + R(metric ? 2605 : 2606) + QStringLiteral("):");
    using C = PipingControl;
    auto shown = [&window](C control, int index) { return window.controlText(control, index); };
    auto text = [&](const QString& name) -> std::optional<QString> {
        // Captions.
        if (name == QLatin1String("CalculationResultsLabel")) return R(13038);
        if (name == QLatin1String("TotalPipeLengthLabel")) return R(5008) + len;
        if (name == QLatin1String("TotalCircuitPipeLengthLabel")) return R(13057) + len;
        if (name == QLatin1String("GHXModuleNumberLabel"))
            return R(13060) + QStringLiteral(" | ") + R(13061) + QStringLiteral(" | ") + R(13157) +
                   QLatin1Char(':');
        if (name == QLatin1String("CircuitNumberLabel")) return R(3104);
        if (name == QLatin1String("BalancingValvesIncludedLabel")) return R(13154);
        if (name == QLatin1String("SystemFluidTypeLabel")) return R(11018) + QLatin1Char(' ') + R(2223);
        if (name == QLatin1String("SystemFluidVolumeLabel"))
            return R(11018) + QLatin1Char(' ') + R(12076) + QStringLiteral(" (") + R(metric ? 11127 : 11126) +
                   QStringLiteral("):");
        if (name == QLatin1String("AntiFreezePercentLabel")) return R(13160) + QStringLiteral(" (%)");
        if (name == QLatin1String("FreezePtProtectionLabel")) return R(13161) + temp;
        if (name == QLatin1String("MinimumDesignTempLabel")) return R(13162) + temp;
        if (name == QLatin1String("OperationalPerformanceLabel")) return shown(C::lblOperations, 0);
        if (name == QLatin1String("SystemFlowRateLabel")) return R(metric ? 13053 : 2121);
        if (name == QLatin1String("SystemPressureDropLabel"))
            return R(11018) + QLatin1Char(' ') + R(11545) + (metric ? kpa : ftHd);
        if (name == QLatin1String("MaxModulePressureDropLabel")) return R(13054) + (metric ? kpa : ftHd);
        if (name == QLatin1String("ReynoldsNumberRangeLabel")) return R(13043) + QLatin1Char(':');
        if (name == QLatin1String("PowerConsumptionLabel")) return R(4236) + QLatin1Char(' ') + R(13041);
        if (name == QLatin1String("TotalCircPumpPowerLabel")) return R(12201) + power;
        if (name == QLatin1String("PowerScoreLabel")) return shown(C::lblDesignScore, 0);
        if (name == QLatin1String("PurgingPerformanceLabel"))
            return R(13042) + QLatin1Char(' ') + R(13041) + QStringLiteral(" (") + R(13010) + R(2224) +
                   QLatin1Char(')');
        if (name == QLatin1String("PurgingFlowRateLabel"))
            return R(12053) + (metric ? QStringLiteral(" (") + R(2873) + QStringLiteral("):")
                                      : QLatin1Char(' ') + R(9206) + QLatin1Char(':'));
        if (name == QLatin1String("PurgingPressureDropLabel")) return R(13046) + (metric ? kpa : ftHd);
        if (name == QLatin1String("PurgePumpPowerLabel")) return R(13158) + power;
        // Values, as the window shows them.
        struct Value {
            const char* label;
            C control;
            int index;
        };
        static const Value values[] = {
            {"TotalPipeLengthTextLabel", C::lblResultsTotalPipeLength, 1},
            {"TotalCircuitPipeLengthTextLabel", C::lblResultsTotalPipeLength, 3},
            {"GHXModuleNumberTextLabel", C::lblNumberofGHXModules, 1},
            {"CircuitNumberTextLabel", C::lblResultsNumberofCircuits, 1},
            {"BalancingValvesIncludedTextLabel", C::lblIncludedBalancingValves, 0},
            {"SystemFluidTypeTextLabel", C::lblResultsSystemFluidType, 1},
            {"SystemFluidVolumeTextLabel", C::lblResultsSystemFluidVolume, 1},
            {"AntiFreezePercentTextLabel", C::FLFreezingPointLabel, 2},
            {"FreezePtProtectionTextLabel", C::FLFreezePointCombo, 0},
            {"MinimumDesignTempTextLabel", C::PIDesignTemperatureCombo, 0},
            {"SystemFlowRateTextLabel", C::lblResultsSystemFlowRate, 1},
            {"SystemPressureDropTextLabel", C::lblResultsSystemPressureDrop, 1},
            {"MaxModulePressureDropTextLabel", C::lblResultsSystemPressureDrop, 3},
            {"ReynoldsNumberRange1TextLabel", C::lblResultsReynoldsRange, 1},
            {"ReynoldsNumberRange2TextLabel", C::lblResultsReynoldsRange, 2},
            {"TotalCircPumpPowerTextLabel", C::lblTotalCircPumpPower, 1},
            {"PowerScoreTextLabel", C::lblDesignScore, 1},
            {"PurgingFlowRateTextLabel", C::lblResultsPurgeFlowRate, 1},
            {"PurgingPressureDropTextLabel", C::lblResultsPurgePressureDrop, 1},
            {"PurgePumpPowerTextLabel", C::lblRequiredPurgePumpPower, 1},
        };
        for (const Value& v : values)
            if (name == QLatin1String(v.label)) return shown(v.control, v.index);
        return std::nullopt;
    };
    walk(report, [&](ReportControl& c) {
        if (c.name == QLatin1String("imgLogo2")) {
            c.picture = GetResourceImage(32010);
            c.visible = true;
            c.pictureAlignment = 0;
            return;
        }
        if (!c.isText()) return;
        if (const auto t = text(c.name)) SetReportLabel(c, *t);
    });
}

} // namespace cvn
