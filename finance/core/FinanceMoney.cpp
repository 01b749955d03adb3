#include "finance/core/FinanceMoney.h"

#include "common/core/Format.h"

#include <cmath>

namespace cvn::fin {

QString moneyText(double value, const QLocale& locale) {
    return Format(value, kMoneyPattern, locale);
}

QString moneyText(double value) {
    return moneyText(value, displayLocale());
}

double shownMoney(double value) {
    // The caption's own pattern and rounding, without its grouping and brackets.
    return QLocale::c().toDouble(Format(value, u"0.00", QLocale::c()));
}

double shownMoneyTotal(std::initializer_list<double> parts) {
    // Whole cents, so that adding many parts adds no error of its own; in a
    // double, which holds them exactly to 2^53 and cannot overflow beyond.
    double cents = 0;
    for (double p : parts)
        cents += std::round(shownMoney(p) * 100);
    return cents / 100;
}

} // namespace cvn::fin
