#pragma once
// Money amounts as the finance window and the finance reports show them: the
// caption's pattern and rounding, and totals that add up as their shown parts.

#include <QLocale>
#include <QString>
#include <initializer_list>

namespace cvn::fin {

// Money as the finance window and every finance report print it, in every
// language: grouped, two decimals, a negative amount as its magnitude in
// parentheses ("(4,639.43)"), never with a minus sign.
inline constexpr char16_t kMoneyPattern[] = u"#,###,##0.00;(#,###,##0.00)";
QString moneyText(double value, const QLocale& locale);
QString moneyText(double value);
// An amount as its money caption shows it: to the cent, by the caption's own
// rounding.
double shownMoney(double value);
// A money total as a reader adds up the captions of its parts: each part as
// it is shown, then summed. The total printed beside its parts is this one,
// never the unrounded sum rounded (which can lie a cent or more away from
// the parts on show).
double shownMoneyTotal(std::initializer_list<double> parts);

} // namespace cvn::fin
