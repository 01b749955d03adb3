#pragma once
// What the Results page of the finance window shows after a calculation: the
// texts of its value labels (lblGeothermalCosts 0 to 28, lblAlternateCosts 0
// to 18), the equipment names of the alternate on show and the captions that
// carry the analysis period or the CO2 unit. The finance reports read these
// texts back as numbers, so they keep their display patterns.

#include "finance/core/FinanceModel.h"

#include <QLocale>

namespace cvn::fin {

struct FinanceResultsTexts {
    QString geothermal[29];    // lblGeothermalCosts; 22 and 25 have no label
    QString alternate[19];     // lblAlternateCosts
    QString altSystemName[6];  // lblAltSystemName: even indexes cooling, odd heating equipment
    QString currentSystem;     // lblCurrentSystem(1)
    QString npvSavingsCaption; // "NPV Total Savings (20 years)"
    QString totalCO2Caption;   // "Total CO2 Reduction (20 years)"
    QString co2Units;          // "tons" or "tonnes"
};

FinanceResultsTexts financeResultsTexts(const FinanceModel& m, const TextSource& text = resourceTexts(),
                                        const QLocale& locale = QLocale());

} // namespace cvn::fin
