/*
 * Fills the labels of a surface water report from the printing window, matching each control by
 * its name. The entry point walks the first sections of the layout and offers each name to three
 * lookups in turn: results, then inputs, then piping. A lookup returns nullopt for a name it does
 * not know, which passes the control to the next one; a control unknown to all three keeps its
 * designed text. Window members that take an index use 0 for cooling or summer and 1 for heating
 * or winter in the paired rows, while the header piping tables run on to 3.
 */
#include "reports/core/SurfaceWaterReportPart.h"

#include "common/core/Resources.h"
#include "contracts/core/ProjectReportSource.h"
#include "reports/core/ReportText.h"

#include <optional>

namespace cvn {

namespace {

using reportparts::Blank;
using reportparts::withUnit;

using Array = QString (SurfaceWaterReportSource::*)(int) const;

// Title and calculation results.
std::optional<QString> resultsText(const QString& name, SurfaceWaterReportSource& w, const QDate& today) {
    // The date is the one handed in by the caller, so the title does not depend on the clock here.
    if (name == QLatin1String("TitleLabel"))
        return GetResourceText(3001) + Blank + GetResourceText(9101) + QStringLiteral(" - ") +
               reportDateText(today);
    if (name == QLatin1String("CoolingLabel6")) return GetResourceText(2102);
    if (name == QLatin1String("HeatingLabel6")) return GetResourceText(2103);
    if (name == QLatin1String("NumberOfCircuitsLabel")) return GetResourceText(3104);
    if (name == QLatin1String("MaxParallelCircuitsLabel")) return GetResourceText(3105);
    // Rows whose heading is the window's own row caption (element 2).
    static const QHash<QString, Array> captioned = {
        {QStringLiteral("CircuitLength"), &SurfaceWaterReportSource::CALoopLengthLabel},
        {QStringLiteral("ApproachTemp"), &SurfaceWaterReportSource::CAApproachTempLabel},
        {QStringLiteral("TotalLoss"), &SurfaceWaterReportSource::CATotalLossLabel},
        {QStringLiteral("HeaderLoss"), &SurfaceWaterReportSource::CAHeaderLossLabel},
        {QStringLiteral("CircuitLoss"), &SurfaceWaterReportSource::CALoopLossLabel},
        {QStringLiteral("SystemFlowRate"), &SurfaceWaterReportSource::CAFlowRateLabel},
        {QStringLiteral("PrimaryHeaderFlowRate"), &SurfaceWaterReportSource::CAPrimaryHeaderFlowRateLabel},
        {QStringLiteral("BranchHeaderFlowRate"), &SurfaceWaterReportSource::CABranchHeaderFlowRateLabel},
        {QStringLiteral("CircuitFlowRate"), &SurfaceWaterReportSource::CACircuitFlowRateLabel},
    };
    // These two rows have values but no caption in the window: their headings are the resource
    // texts 3104 and 3105 above. Held apart from the captioned rows, they are never asked for
    // element 2.
    static const QHash<QString, Array> values = {
        {QStringLiteral("NumberOfCircuits"), &SurfaceWaterReportSource::CALoopNumberLabel},
        {QStringLiteral("MaxParallelCircuits"), &SurfaceWaterReportSource::CAMaxParallelLoopNumberLabel},
    };
    // The test is on the end of the name, so numbered controls such as CoolingTextLabel1 do not
    // enter here and are left to the later lookups.
    if (name.endsWith(QLatin1String("CoolingTextLabel")) ||
        name.endsWith(QLatin1String("HeatingTextLabel"))) {
        const bool cooling = name.endsWith(QLatin1String("CoolingTextLabel"));
        // Both endings are 16 characters long, so one cut serves either:
        // CircuitLengthCoolingTextLabel leaves CircuitLength, which is read at element 0, and the
        // heating control of that row at element 1. A new ending of another length would need its
        // own cut.
        const QString x = name.chopped(16);
        // The heating system flow is the common results row's.
        if (!cooling && x == QLatin1String("SystemFlowRate")) return std::nullopt;
        Array getter = captioned.value(x, nullptr);
        if (!getter) getter = values.value(x, nullptr);
        // Names of other blocks can share the ending. SubHeaderCoolingTextLabel leaves SubHeader,
        // found in neither table, and must return nullopt here so that pipingText can answer it.
        if (!getter) return std::nullopt;
        return (w.*getter)(cooling ? 0 : 1);
    }
    // Value controls end in "Label" too, so this test has to follow the one for the longer
    // endings. CircuitLengthLabel loses 5 characters and prints element 2 of the CircuitLength
    // row; SoilTypeLabel leaves SoilType, which is not in the table, and falls through to the next
    // lookup.
    if (name.endsWith(QLatin1String("Label"))) {
        const auto it = captioned.find(name.chopped(5));
        if (it != captioned.end()) return (w.*(it.value()))(2);
    }
    return std::nullopt;
}

// Minimum circuit flow, soil at the header and the water body.
std::optional<QString> inputText(const QString& name, SurfaceWaterReportSource& w) {
    // Headings that are plain resource texts. A name with a trailing digit can repeat a heading
    // for another block: SummerLabel and SummerLabel1 both print 3314.
    static const QHash<QString, int> fixed = {
        {QStringLiteral("CoolingLabel1"), 2203},
        {QStringLiteral("HeatingLabel1"), 2204},
        {QStringLiteral("DepthOfHeaderLabel"), 3305},
        {QStringLiteral("SoilTypeLabel"), 3308},
        {QStringLiteral("RegionalSwingLabel"), 3312},
        {QStringLiteral("WinterLabel"), 3313},
        {QStringLiteral("SummerLabel"), 3314},
        {QStringLiteral("ExtremeDayLabel"), 9116},
        {QStringLiteral("CorrectedTempLabel"), 9117},
        {QStringLiteral("SurfaceWaterPropertiesLabel"), 3501},
        {QStringLiteral("SurfaceWaterTypeLabel"), 3507},
        {QStringLiteral("SurfaceAreaLabel"), 3513},
        {QStringLiteral("CircuitPipeDepthLabel"), 3516},
        {QStringLiteral("TemperatureAtAvgDepthLabel"), 9118},
        {QStringLiteral("SummerLabel1"), 3314},
        {QStringLiteral("WinterLabel1"), 3313},
    };
    if (const auto it = fixed.find(name); it != fixed.end()) return GetResourceText(it.value());
    if (name == QLatin1String("MinimumCircuitFlowRateLabel")) return resourceWithColon(3212);
    if (name == QLatin1String("CircuitLabel")) return resourceWithColon(9119);
    if (name == QLatin1String("HeaderLabel")) return resourceWithColon(9120);
    // The unit is read from the same element as the value, so the two stay matched if cooling and
    // heating show different units.
    if (name == QLatin1String("CoolingTextLabel1"))
        return withUnit(w.FLMinFlowText(0), w.FLMinFlowUnitsLabel(0));
    if (name == QLatin1String("HeatingTextLabel1"))
        return withUnit(w.FLMinFlowText(1), w.FLMinFlowUnitsLabel(1));
    if (name == QLatin1String("DepthOfHeaderTextLabel"))
        return withUnit(w.SOHeaderDepthText(), w.SOHeaderDepthUnitsLabel());
    if (name == QLatin1String("SoilTypeTextLabel")) return w.SOSoilTypeCombo();
    if (name == QLatin1String("RegionalSwingTextLabel"))
        return withUnit(w.SOAirTempSwingText(), w.SOSwingdegCLabel());
    // In the soil block winter is element 1 and summer element 0, although the winter control is
    // tested first. The days print without a unit.
    if (name == QLatin1String("ExtremeDayWinterLabel")) return w.SODayText(1);
    if (name == QLatin1String("ExtremeDaySummerLabel")) return w.SODayText(0);
    // Both corrected temperatures and the regional swing take their unit from one window label,
    // which has no index.
    if (name == QLatin1String("CorrectedTempWinterLabel"))
        return withUnit(w.SOCorrectedTempText(1), w.SOSwingdegCLabel());
    if (name == QLatin1String("CorrectedTempSummerLabel"))
        return withUnit(w.SOCorrectedTempText(0), w.SOSwingdegCLabel());
    if (name == QLatin1String("SurfaceWaterTypeTextLabel")) return w.WASurfaceWaterTypeCombo();
    if (name == QLatin1String("SurfaceAreaTextLabel"))
        return withUnit(w.WASurfaceAreaText(), w.WASurfaceAreaUnitsLabel());
    if (name == QLatin1String("CircuitPipeDepthTextLabel"))
        return withUnit(w.WALoopPipeDepthText(), w.WALoopPipeDepthUnitsLabel());
    // Unlike the soil temperatures, the water temperatures have a unit label for each season, read
    // with the index of the value.
    if (name == QLatin1String("CircuitSummerTextLabel"))
        return withUnit(w.WALoopTempText(0), w.WALoopTempUnitsLabel(0));
    if (name == QLatin1String("CircuitWinterTextLabel"))
        return withUnit(w.WALoopTempText(1), w.WALoopTempUnitsLabel(1));
    if (name == QLatin1String("HeaderSummerTextLabel"))
        return withUnit(w.WAHeaderTempText(0), w.WAHeaderTempUnitsLabel(0));
    if (name == QLatin1String("HeaderWinterTextLabel"))
        return withUnit(w.WAHeaderTempText(1), w.WAHeaderTempUnitsLabel(1));
    return std::nullopt;
}

// Circuit and header piping.
std::optional<QString> pipingText(const QString& name, SurfaceWaterReportSource& w) {
    static const QHash<QString, int> fixed = {
        {QStringLiteral("CircuitParametersLabel"), 3402}, {QStringLiteral("CircuitPipeSizeLabel"), 3403},
        {QStringLiteral("EqvLengthLabel"), 3412},         {QStringLiteral("CoolingLabel4"), 2203},
        {QStringLiteral("HeatingLabel4"), 2204},          {QStringLiteral("HeaderParametersLabel"), 3413},
        {QStringLiteral("MainHeaderLabel"), 3424},        {QStringLiteral("SubHeaderLabel"), 3425},
        {QStringLiteral("NumberOfHeadersLabel"), 3414},   {QStringLiteral("HeaderPipeSizeLabel"), 2438},
        {QStringLiteral("CoolingLabel5"), 2203},          {QStringLiteral("HeatingLabel5"), 2204},
    };
    if (const auto it = fixed.find(name); it != fixed.end()) return GetResourceText(it.value());
    if (name == QLatin1String("CircuitStyleLabel")) return resourceWithColon(3405);
    if (name == QLatin1String("HeaderLengthLabel")) return resourceWithColon(3419);
    if (name == QLatin1String("CircuitPipeSizeTextLabel")) return w.PILoopPipeSizeCombo();
    // Only the first slinky option is asked: when it is set its caption prints, otherwise the
    // first coil caption does, without the coil option being checked.
    if (name == QLatin1String("CircuitStyleTextLabel"))
        return w.PISlinkyOptionValue(0) ? w.PISlinkyOptionCaption(0) : w.PICoilOptionCaption(0);
    if (name == QLatin1String("EqvLengthTextLabel"))
        return withUnit(w.PIExtraEqvLengthText(), w.PIExtraEqvLengthUnitsLabel());
    // The heading is the window's own frame caption, so whatever the caption says about the loss
    // goes into the report unchanged apart from the colon.
    if (name == QLatin1String("CircuitHeadLossPerXLabel")) return w.PIHeadLossFrame() + QLatin1Char(':');
    if (name == QLatin1String("CoolingTextLabel4"))
        return withUnit(w.PILoopHeadLossText(0), w.PILoopHeadLossUnitsLabel(0));
    if (name == QLatin1String("HeatingTextLabel4"))
        return withUnit(w.PILoopHeadLossText(1), w.PILoopHeadLossUnitsLabel(1));
    // For header counts and pipe sizes element 0 is the main header and element 1 the branch or
    // sub header, not cooling and heating.
    if (name == QLatin1String("NumberOfHeadersTextLabel")) return w.PIHeaderNumberText(0);
    if (name == QLatin1String("NumberOfBranchHeadersTextLabel")) return w.PIHeaderNumberText(1);
    if (name == QLatin1String("HeaderPipeSizeTextLabel")) return w.PIHeaderPipeSizeCombo(0);
    if (name == QLatin1String("SubHeaderPipeSizeTextLabel")) return w.PIHeaderPipeSizeCombo(1);
    if (name == QLatin1String("InWaterLabel")) return w.PIHeaderLengthLabel(0);
    if (name == QLatin1String("InSoilLabel")) return w.PIHeaderLengthLabel(1);
    if (name == QLatin1String("HeaderHeadLossPerXLabel"))
        return w.PIHeaderHeadLossFrame(0) + QLatin1Char(':');
    // One array holds both headers: 0 and 1 are the main header in water and in soil, 2 and 3 the
    // sub header in the same order. The captions above exist once for both and come from elements
    // 0 and 1.
    static const QHash<QString, int> lengths = {
        {QStringLiteral("InWaterTextLabel"), 0},
        {QStringLiteral("InSoilTextLabel"), 1},
        {QStringLiteral("InWaterSubHeaderTextLabel"), 2},
        {QStringLiteral("InSoilSubHeaderTextLabel"), 3},
    };
    if (const auto it = lengths.find(name); it != lengths.end())
        return withUnit(w.PIHeaderLengthText(it.value()), w.PIHeaderLengthUnitsLabel(it.value()));
    // The same layout by season: main header cooling and heating at 0 and 1, sub header at 2 and
    // 3. SubHeaderHeatingTextLabel therefore prints loss 3 with unit 3.
    static const QHash<QString, int> losses = {
        {QStringLiteral("CoolingTextLabel5"), 0},
        {QStringLiteral("HeatingTextLabel5"), 1},
        {QStringLiteral("SubHeaderCoolingTextLabel"), 2},
        {QStringLiteral("SubHeaderHeatingTextLabel"), 3},
    };
    if (const auto it = losses.find(name); it != losses.end())
        return withUnit(w.PIHeaderHeadLossText(it.value()), w.PIHeaderHeadLossUnitsLabel(it.value()));
    return std::nullopt;
}

} // namespace

// Changes labels in place and adds or removes no controls, so the references taken in the loop
// stay valid.
void FillSurfaceWaterReportPart(ReportLayout& report, SurfaceWaterReportSource& window, const QDate& today) {
    // At most the first three sections are filled; a layout with fewer is walked to its end, and
    // later sections are left untouched.
    const int sections = std::min<int>(3, int(report.sections.size()));
    for (int i = 0; i < sections; ++i) {
        auto& controls = report.sections[size_t(i)].controls;
        const int count = int(controls.size());
        for (int j = 0; j < count; ++j) {
            ReportControl& c = controls[size_t(j)];
            // The first lookup that knows the name wins, and the window is read only for a name
            // that matches.
            std::optional<QString> text = resultsText(c.name, window, today);
            if (!text) text = inputText(c.name, window);
            if (!text) text = pipingText(c.name, window);
            // The test is for a present text, not a non-empty one: an empty field in the window
            // blanks the label, while an unknown name leaves caption, font and growth as designed.
            if (text) SetProjectReportLabel(c, *text);
        }
    }
}

} // namespace cvn
