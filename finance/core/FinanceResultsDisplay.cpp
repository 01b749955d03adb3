#include "finance/core/FinanceResultsDisplay.h"

#include "common/core/Format.h"
#include "common/core/Units.h"
#include "finance/core/FinanceCostBreakdown.h"
#include "finance/core/FinanceEntryRules.h"

#include <cmath>

namespace cvn::fin {

QString periodText(double years, const TextSource& text, const QLocale& locale) {
    const QString number = Format(years, u"###0", locale);
    return number + QLatin1Char(' ') + text(number == QLatin1String("1") ? 19580 : 2511);
}

int shownPeriodYears(const FinanceModel& m) {
    return m.results.hasResults() ? m.results.value().years : m.wholeYears();
}

QString periodCaption(int textId, const FinanceModel& m, const TextSource& text, const QLocale& locale) {
    return text(textId) + QStringLiteral(" (") + periodText(shownPeriodYears(m), text, locale) +
           QLatin1Char(')');
}

FinanceYearlyAmounts financeYearlyAmounts(const FinanceModel& m, bool metric) {
    FinanceYearlyAmounts a;
    const SystemDetails& g = m.geoSystem;
    const SystemDetails& h = m.hybridSystem;
    const double water = metric ? fu::LitrePerGallon : 1.0;
    for (int mode = 0; mode < 2; ++mode) {
        a.geothermalPower[mode] = g.annualPower[mode];
        a.hybridPower[mode] = h.annualPower[mode];
        a.totalPower[mode] = m.geoTotalPower[mode];
        a.water[mode] = h.annualWaterAmount[mode] * water;
        const int source = m.sources.indexOf(h.fuelType[mode], kWater);
        if (source > kElectricity)
            a.otherFuel[mode] = fuelAmountToDisplay(source, h.annualFuelAmount[mode], metric);
    }
    a.geothermalPower[2] = g.totalAnnualPower;
    a.hybridPower[2] = h.totalAnnualPower;
    a.totalPower[2] = m.geoTotalPower[2];
    a.water[2] = h.totalAnnualWaterAmount * water;
    return a;
}

FinanceResultsTexts financeResultsTexts(const FinanceModel& m, const TextSource& text,
                                        const QLocale& locale) {
    FinanceResultsTexts t;
    auto money = [&](double v) { return moneyText(v, locale); };
    // An amount that lowers a cost: in parentheses when above 0.
    auto credit = [&](double v) { return money(-v); };
    // A metric that may be negative: its magnitude in parentheses when below 0.
    auto signedValue = [&](double v, QStringView pattern) {
        return v < 0 ? QLatin1Char('(') + Format(-v, pattern, locale) + QLatin1Char(')')
                     : Format(v, pattern, locale);
    };
    const FinanceResults& r = m.results.value();
    auto salvageCounted = [&](double v) { return r.salvageCounted && v > 0 ? -v : 0.0; };
    auto salvage = [&](double v) { return money(salvageCounted(v)); };

    const int c = m.currentAltSystem;
    t.currentSystem = Format(c + 1, u"####", locale);
    t.co2Units = text(m.metricDisplay ? 11129 : 11128);
    t.npvSavingsCaption = periodCaption(6710, m, text, locale);
    t.totalCO2Caption = periodCaption(6712, m, text, locale);
    if (!m.results.hasResults()) return t;

    const bool haveAlternate = c >= 0 && c < r.alternates;
    const AnnualCosts& ga = r.geoAnnual;
    const LifeCycleCosts& gl = r.geoLifecycle;
    const int annualIndex[6] = {0, 1, 12, 2, 3, 4};
    // Each total is the sum of the lines shown above it, as they are shown:
    // the reports' breakdown's Total column, so that both print the same.
    const CostBreakdown shown = geoCostBreakdown(m);
    const double geoAnnualTotal = centsValue(shown.annualTotal.total);
    const double geoAnnual[6] = {ga.Energy,      ga.CO2Emissions,        ga.Water,
                                 ga.Maintenance, ga.MechanicalRoomLease, geoAnnualTotal};
    for (int i = 0; i < 6; ++i)
        t.geothermal[annualIndex[i]] = money(geoAnnual[i]);
    const int lifeIndex[8] = {5, 6, 13, 7, 8, 9, 14, 15};
    const double geoLife[8] = {gl.Energy,
                               gl.CO2Emissions,
                               gl.Water,
                               gl.Maintenance,
                               gl.MechanicalRoomLease,
                               gl.Installation,
                               gl.SubsurfaceEquipmentCost,
                               gl.controlsInstallationCost};
    for (int i = 0; i < 8; ++i)
        t.geothermal[lifeIndex[i]] = money(geoLife[i]);
    t.geothermal[16] = credit(r.totalTaxCredit);
    t.geothermal[17] = credit(r.geoDepreciation);
    t.geothermal[18] = money(gl.replacementCost);
    t.geothermal[10] = salvage(gl.Salvage);
    const double geoLifecycleTotal = centsValue(shown.lifecycleTotal);
    t.geothermal[11] = money(geoLifecycleTotal);
    if (!haveAlternate) return t;

    // Every number of the alternate's column and of the metrics is the same alternate's.
    const FinanceAlternateResults& alt = r.alternate[size_t(c)];
    const AnnualCosts& aa = alt.annual;
    const LifeCycleCosts& al = alt.lifecycle;
    const CostBreakdown altShown = alternateCostBreakdown(m, c);
    const double altAnnualTotal = centsValue(altShown.annualTotal.total);
    const double altAnnual[6] = {aa.Energy,      aa.CO2Emissions,        aa.Water,
                                 aa.Maintenance, aa.MechanicalRoomLease, altAnnualTotal};
    for (int i = 0; i < 6; ++i)
        t.alternate[annualIndex[i]] = money(altAnnual[i]);
    const double altLife[8] = {al.Energy,
                               al.CO2Emissions,
                               al.Water,
                               al.Maintenance,
                               al.MechanicalRoomLease,
                               al.Installation,
                               0,
                               al.controlsInstallationCost};
    for (int i = 0; i < 8; ++i)
        t.alternate[lifeIndex[i]] = money(altLife[i]);
    t.alternate[14] = QString::fromUtf16(kNotApplicableText);
    t.alternate[16] = QString::fromUtf16(kNotApplicableText);
    t.alternate[17] = credit(alt.depreciation);
    t.alternate[18] = money(al.replacementCost);
    t.alternate[10] = salvage(al.Salvage);
    const double altLifecycleTotal = centsValue(altShown.lifecycleTotal);
    t.alternate[11] = money(altLifecycleTotal);
    for (int i = 0; i < 6; ++i)
        t.altSystemName[i] = alt.equipmentName[size_t(i % 2)];

    const FinanceMetrics& x = alt.metrics;
    const double f = m.metricDisplay ? fu::TonnePerTonExact : 1.0;
    // The savings of the totals on show, so that they are the savings column's sum.
    t.geothermal[19] = money(altAnnualTotal - geoAnnualTotal);
    t.geothermal[20] = money(altLifecycleTotal - geoLifecycleTotal);
    t.geothermal[21] = signedValue(x.annualCO2Reduction * f, u"#,###,##0.00");
    t.geothermal[23] = signedValue(x.totalCO2Reduction * f, u"#,###,##0.00");
    t.geothermal[24] = Format(x.simplePayback, u"#,##0.0", locale);
    const double R = x.internalRateOfReturn;
    if (R == kNoRateOfReturn)
        t.geothermal[26] = text(6588);
    else if (R == kNoCashFlowData)
        t.geothermal[26] = QStringLiteral("---");
    else if (R == 0)
        t.geothermal[26] = QStringLiteral("0.0");
    else
        t.geothermal[26] = signedValue(R, u"#,##0.0");
    t.rateOfReturnNote = text(18501);
    t.geothermal[27] = money(x.annualRHI);
    t.geothermal[28] = money(x.totalRHIPresentWorth);
    return t;
}

} // namespace cvn::fin
