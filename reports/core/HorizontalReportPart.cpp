/*
 * Gives the controls of a horizontal report their texts, picked by control name.
 * FillHorizontalReportPass walks the leading sections of the layout and offers each control's name
 * to resultsText, inputText, layoutText and hybridText in turn; the first to return a text ends
 * the search. An empty optional means that the name is not that function's, so a control that none
 * of them knows keeps the caption it already has. Values are read from the window at each call,
 * and only the name tables are kept between calls.
 */
#include "reports/core/HorizontalReportPart.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "contracts/core/ProjectReportSource.h"
#include "reports/core/BoreholeReportPart.h"
#include "reports/core/ReportText.h"

#include <optional>

namespace cvn {

namespace {

using reportparts::Blank;
using reportparts::withUnit;

// A value and its unit caption, joined by one blank.
bool slinky(const HorizontalReportSource& w) {
    // Options 3 and 4 are the two slinky layouts; layoutText treats 0, 1 and 2 as the standard
    // arrangements.
    return w.PAConfigurationOption(3) || w.PAConfigurationOption(4);
}

// Title and calculation results.
std::optional<QString> resultsText(const QString& name, HorizontalReportSource& w, const QDate& today) {
    if (name == QLatin1String("TitleLabel"))
        return GetResourceText(5001) + Blank + GetResourceText(9101) + QStringLiteral(" - ") +
               reportDateText(today);
    using Getter = QString (HorizontalReportSource::*)(int) const;
    // Each getter takes an element: 0 for the cooling value, 1 for the heating value, 2 for the
    // caption. SingleTrenchPipeLengthHeatingTextLabel, for instance, loses the suffix
    // HeatingTextLabel and ends in CAPipeLengthPerTrenchLabel(1).
    static const QHash<QString, Getter> rows = {
        {QStringLiteral("TrenchNumber"), &HorizontalReportSource::CATrenchNumberLabel},
        {QStringLiteral("SingleTrenchLength"), &HorizontalReportSource::CATrenchLengthLabel},
        {QStringLiteral("TotalPipeLength"), &HorizontalReportSource::CATotalPipeLengthLabel},
        {QStringLiteral("SingleTrenchPipeLength"), &HorizontalReportSource::CAPipeLengthPerTrenchLabel},
    };
    for (const auto& [suffix, element] :
         {std::pair{QStringLiteral("CoolingTextLabel"), 0}, std::pair{QStringLiteral("HeatingTextLabel"), 1},
          std::pair{QStringLiteral("Label"), 2}}) {
        if (!name.endsWith(suffix)) continue;
        const auto it = rows.find(name.chopped(suffix.size()));
        // A stem that is not in the table does not end the search: FieldAreaLabel leaves the stem
        // FieldArea, finds no row and goes on to the tests below the loop.
        if (it != rows.end()) return (w.*(it.value()))(element);
    }
    if (name == QLatin1String("FieldAreaLabel")) return GetResourceText(14434);
    if (name == QLatin1String("FieldAreaTextLabel")) return w.PATotalAreaLabel(1);
    return std::nullopt;
}

// Soil, piping, prediction time and long-term soil temperatures.
std::optional<QString> inputText(const QString& name, const QString& reportName, HorizontalReportSource& w) {
    static const QHash<QString, int> fixed = {
        {QStringLiteral("RegionalSwingLabel"), 3312},  {QStringLiteral("WinterLabel"), 3313},
        {QStringLiteral("SummerLabel"), 3314},         {QStringLiteral("ExtremeDayLabel"), 9116},
        {QStringLiteral("PipeSizeLabel"), 2436},       {QStringLiteral("FlowTypeLabel"), 2437},
        {QStringLiteral("PipeResistanceLabel"), 2408}, {QStringLiteral("PredictionTimeLabel"), 2509},
        {QStringLiteral("TimeLabel"), 2510},
    };
    if (const auto it = fixed.find(name); it != fixed.end()) return GetResourceText(it.value());
    // These captions go through resourceWithColon, while those of the table above are used as
    // stored, so a new caption belongs in the table that matches its printed form.
    static const QHash<QString, int> withColon = {
        {QStringLiteral("ThermalConductivityLabel"), 2445},
        {QStringLiteral("ThermalDiffusivityLabel"), 5139},
        {QStringLiteral("LongTermSoilTemperaturesLabel"), 9317},
        {QStringLiteral("LongTermSoilTemperaturesCoolingLabel"), 2839},
        {QStringLiteral("LongTermSoilTemperaturesHeatingLabel"), 2840},
    };
    if (const auto it = withColon.find(name); it != withColon.end()) return resourceWithColon(it.value());

    if (name == QLatin1String("ThermalConductivityTextLabel"))
        return withUnit(w.SOThermalConductivityText(), w.SOThermalConductivityUnitsLabel());
    if (name == QLatin1String("ThermalDiffusivityTextLabel"))
        return withUnit(w.SOThermalDiffusivityText(), w.SOThermalDiffusivityUnitsLabel());
    if (name == QLatin1String("RegionalSwingTextLabel"))
        return withUnit(w.SOAirTempSwingText(), w.SOSwingdegCLabel());
    // Index 1 is winter and 0 is summer, in line with heating 1 and cooling 0 elsewhere in these
    // functions.
    if (name == QLatin1String("ExtremeDayWinterLabel")) return w.SODayText(1);
    if (name == QLatin1String("ExtremeDaySummerLabel")) return w.SODayText(0);

    // The detailed report joins the pipe type to the pipe size, the concise
    // and residential reports join it to the flow type.
    const bool detailed = reportName == QLatin1String("rptHZ");
    // Combo 0 of the resistance pair is the pipe type and combo 1 the flow type. The two tests on
    // `detailed` must stay opposite, or the pipe type would be printed twice or not at all.
    if (name == QLatin1String("PipeSizeTextLabel"))
        return detailed ? w.PIPipeDiameterCombo(0) + QStringLiteral(" - ") + w.PIPipeResistanceCombo(0)
                        : w.PIPipeDiameterCombo(0);
    if (name == QLatin1String("FlowTypeTextLabel"))
        return detailed ? w.PIPipeResistanceCombo(1)
                        : w.PIPipeResistanceCombo(1) + QStringLiteral(" - ") + w.PIPipeResistanceCombo(0);
    if (name == QLatin1String("PipeResistanceTextLabel"))
        return withUnit(w.PIPipeResistanceText(), w.PIPipeResistanceUnitsLabel());
    if (name == QLatin1String("TimeTextLabel")) return withUnit(w.PATimeText(0), w.PATimeUnitsLabel(0));
    if (name == QLatin1String("LongTermSoilTemperaturesCoolingTextLabel") ||
        name == QLatin1String("LongTermSoilTemperaturesHeatingTextLabel")) {
        // Both modes start from the same ground temperature and differ only in the penalty that is
        // read for the mode.
        const int mode = name == QLatin1String("LongTermSoilTemperaturesCoolingTextLabel") ? 0 : 1;
        return withUnit(longTermSoilTemperatureText(w.GetGroundTemp(), w.GetTemperaturePenalty(mode),
                                                    w.MetricCheck() == 1),
                        w.SOGroundTempUnitsLabel());
    }
    return std::nullopt;
}

// Trench layout and pipe configuration.
std::optional<QString> layoutText(const QString& name, HorizontalReportSource& w) {
    if (name == QLatin1String("TrenchLayoutLabel")) return GetResourceText(5011);
    if (name == QLatin1String("NumberOfTrenchesLabel")) return resourceWithColon(5005);
    if (name == QLatin1String("NumberOfTrenchesTextLabel")) return w.PASeparationText(6);
    // The position in this list is the index handed to the PASeparation getters, so the order must
    // stay separation 0, depth 1, width 2. The number of trenches uses the same text getter with
    // index 6 and prints no unit.
    static const QStringList trench = {QStringLiteral("TrenchSeparation"), QStringLiteral("TrenchDepth"),
                                       QStringLiteral("TrenchWidth")};
    for (int k = 0; k < trench.size(); ++k) {
        if (name == trench[k] + QStringLiteral("Label")) return w.PASeparationLabel(k);
        if (name == trench[k] + QStringLiteral("TextLabel"))
            return withUnit(w.PASeparationText(k), w.PASeparationUnitsLabel(k));
    }
    if (name == QLatin1String("FixedAreaModeLabel")) return GetResourceText(14433);
    // Only a check state of exactly 1 selects resource 9000; any other state prints 9001.
    if (name == QLatin1String("FixedAreaModeTextLabel"))
        return GetResourceText(w.PAFixedLengthModeCheck() == 1 ? 9000 : 9001);

    if (name == QLatin1String("PipeConfigurationInTrenchLabel")) return GetResourceText(5012);
    if (name == QLatin1String("PipeConfigurationLabel")) return resourceWithColon(5037);
    if (name == QLatin1String("PipeConfigurationTextLabel")) return GetResourceText(slinky(w) ? 3407 : 5039);
    if (name == QLatin1String("PipeLayoutLabel"))
        return slinky(w) ? resourceWithColon(5038) : GetResourceText(5038) + QStringLiteral(" [X x Y]:");
    if (name == QLatin1String("PipeLayoutTextLabel")) {
        // Within this branch slinky() has already held, so option 3 not being set means that
        // option 4 is.
        if (slinky(w)) return GetResourceText(w.PAConfigurationOption(3) ? 5040 : 5041);
        // Arrangement 2 is also the fallback when neither option 0 nor option 1 reports itself as
        // chosen.
        const int option = w.PAConfigurationOption(0) ? 0 : w.PAConfigurationOption(1) ? 1 : 2;
        return standardPipeLayoutText(option, w.PAInTrenchConfigurationLabel(3), w.PAOffsetCheck() != 0);
    }
    // A slinky's text box 0 is the loop pitch and 1 the loop diameter; a
    // standard arrangement's 1 and 2 are its vertical and horizontal
    // separations, printed only where the arrangement has them.
    const bool vertical = name.startsWith(QLatin1String("PipeVerticalSeparationOrPitch"));
    const bool horizontal = name.startsWith(QLatin1String("PipeHorizontalSeparationOrDiameter"));
    if (vertical || horizontal) {
        // The longer endings keep the two kinds apart: PipeVerticalSeparationOrPitchTextLabel ends
        // in TextLabel but not in OrPitchLabel, so it counts as a value and never as a caption.
        const bool caption =
            name.endsWith(QLatin1String("OrPitchLabel")) || name.endsWith(QLatin1String("OrDiameterLabel"));
        const bool value = name.endsWith(QLatin1String("TextLabel"));
        if (!caption && !value) return std::nullopt;
        if (slinky(w)) {
            const int box = vertical ? 0 : 1;
            if (caption) return resourceWithColon(vertical ? 5017 : 5018);
            return withUnit(w.PAInTrenchConfigurationText(box), w.PAInTrenchConfigurationUnitsLabel(box));
        }
        const int box = vertical ? 1 : 2;
        // A blank is returned instead of an empty optional, because an empty optional would leave
        // the control's present caption standing. The test comes before the caption is chosen, so
        // caption and value disappear together.
        if (!w.PAInTrenchConfigurationTextEnabled(box)) return QStringLiteral(" ");
        if (caption) return resourceWithColon(vertical ? 5016 : 5034);
        return withUnit(w.PAInTrenchConfigurationText(box), w.PAInTrenchConfigurationUnitsLabel(box));
    }
    return std::nullopt;
}

// Hybrid shares and cooling-tower power.
std::optional<QString> hybridText(const QString& name, HorizontalReportSource& w) {
    if (name == QLatin1String("OptionalCoolingTowerLabel")) return GetResourceText(2839);
    if (name == QLatin1String("BoilerLabel")) return GetResourceText(2840);
    // hybridShareText answers with an optional too, so a name it does not know goes on to the
    // tower power tests.
    if (auto share = hybridShareText(name, w)) return share;
    if (name == QLatin1String("CoolingTowerPumpLabel")) return resourceWithColon(2622);
    if (name == QLatin1String("CoolingTowerPumpTextLabel"))
        return withUnit(w.EKWPumpPowerText(3), w.EKWPumpPowerUnitsLabel(3));
    if (name == QLatin1String("CoolingTowerFanLabel")) return resourceWithColon(2623);
    if (name == QLatin1String("CoolingTowerFanTextLabel"))
        return withUnit(w.EKWPumpPowerText(5), w.EKWPumpPowerUnitsLabel(5));
    return std::nullopt;
}

} // namespace

QString standardPipeLayoutText(int option, const QString& numberOfPipes, bool offset) {
    const int x = option + 1;
    QString s = QString::number(x) + QStringLiteral(" x ");
    // With one row the text is printed as it was entered, without being parsed. Otherwise it is
    // divided: option 1 with "6" gives "2 x 3", and option 2 with "6" gives "3 x 2". An uneven
    // split is not rounded to whole pipes, so option 1 with "5" gives "2 x 2.5".
    s += x == 1 ? numberOfPipes : generalNumber(Val(numberOfPipes) / x);
    if (offset) s += QStringLiteral("  ") + GetResourceText(5035);
    return s;
}

void FillHorizontalReportPass(ReportLayout& report, HorizontalReportSource& window, const QDate& today) {
    const QString reportName = report.name;
    // The limit keeps later sections out of this pass, and the minimum lets a layout with fewer
    // than three sections through without reading past its end.
    const int sections = std::min<int>(3, int(report.sections.size()));
    for (int i = 0; i < sections; ++i) {
        auto& controls = report.sections[size_t(i)].controls;
        const int count = int(controls.size());
        for (int j = 0; j < count; ++j) {
            ReportControl& c = controls[size_t(j)];
            // What counts is whether an optional holds a value, not whether its text is empty: an
            // empty string or a single blank stops the chain and is written to the control. A name
            // handled by two functions would get the text of the earlier one.
            std::optional<QString> text = resultsText(c.name, window, today);
            if (!text) text = inputText(c.name, reportName, window);
            if (!text) text = layoutText(c.name, window);
            if (!text) text = hybridText(c.name, window);
            if (text) SetProjectReportLabel(c, *text);
        }
    }
}

} // namespace cvn
