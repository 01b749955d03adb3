#pragma once
// What the Results page of the finance window shows after a calculation: the
// texts of its value labels (lblGeothermalCosts 0 to 28, lblAlternateCosts 0
// to 18), the equipment names of the alternate on show and the captions that
// carry the analysis period or the CO2 unit. The finance reports read these
// texts back as numbers, so they keep their display patterns.

#include "finance/core/FinanceModel.h"
#include "finance/core/FinanceMoney.h"

#include <QLocale>
#include <initializer_list>
#include <optional>

namespace cvn::fin {

// What a money cell shows where the row does not apply (an alternate
// system's subsurface cost and tax credits), on the window and every report.
inline constexpr char16_t kNotApplicableText[] = u"---";

// An analysis period with its unit, as the window and the reports name it:
// "1 year", "20 years" (the unit after the number as it is shown).
QString periodText(double years, const TextSource& text = resourceTexts(), const QLocale& locale = QLocale());

// The years the Results page's period captions name: those of the results
// on show (current or stale), or, with none, the analysis period entered.
int shownPeriodYears(const FinanceModel& m);
// A caption that names the period: the text and " (" + periodText + ")",
// "NPV Total Savings (20 years)". The window writes these two captions from
// the analysis as it is whenever its state is shown, so that no redraw (an
// open, a unit switch, an alternate shown) names other years.
QString periodCaption(int textId, const FinanceModel& m, const TextSource& text = resourceTexts(),
                      const QLocale& locale = QLocale());

struct FinanceResultsTexts {
    QString geothermal[29];    // lblGeothermalCosts; 22 and 25 have no label
    QString alternate[19];     // lblAlternateCosts
    QString altSystemName[6];  // lblAltSystemName: even indexes cooling, odd heating equipment
    QString currentSystem;     // lblCurrentSystem(1)
    QString npvSavingsCaption; // "NPV Total Savings (20 years)"
    QString totalCO2Caption;   // "Total CO2 Reduction (20 years)"
    QString co2Units;          // "tons" or "tonnes"
    // Which rate of return is shown when several zero the net present value
    // (the tip of the rate's label).
    QString rateOfReturnNote;
};

// The geothermal side's yearly amounts as the Geothermal page and the
// reports show them, by mode (0 cooling, 1 heating, 2 both): electricity in
// kWh, the hybrid's water in gallons (litres in metric) and its other fuel in
// its unit (fuelAmountUnitId); no other fuel where the mode burns none. The
// reports' life-cycle amounts are these times the analysis period, so a total
// and its parts come from the same numbers.
struct FinanceYearlyAmounts {
    double geothermalPower[3] = {};
    double hybridPower[3] = {};
    double totalPower[3] = {};
    double water[3] = {};
    std::optional<double> otherFuel[2];
};
FinanceYearlyAmounts financeYearlyAmounts(const FinanceModel& m, bool metric);

FinanceResultsTexts financeResultsTexts(const FinanceModel& m, const TextSource& text = resourceTexts(),
                                        const QLocale& locale = QLocale());

} // namespace cvn::fin
