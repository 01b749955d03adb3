#pragma once
// The box rules and lists the finance window's pages share: each box is held
// to the rule the project file reader holds its field to, shows its value in
// the unit the switch asks for, and the lists offer only the names they hold.

#include "common/ui/NumericBox.h"
#include "finance/core/FinanceEntryRules.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QComboBox;
class QEvent;
class QWidget;

namespace cvn::fin {

// The display patterns of the pages' boxes and labels.
inline const QString P0 = QStringLiteral("###0");
inline const QString P1 = QStringLiteral("###0.0");
inline const QString P2 = QStringLiteral("###0.00");

QString colon(const QString& s);

// A whole number of hours a year, replaced by 0 outside the rule's range
// (the reader's); the box rounds a typed fraction to whole hours (half to
// even), where the reader takes whole hours only.
BoxConfig hoursConfig();
int16_t wholeHours(double v);

// A box of a quantity that is never negative.
BoxConfig nonNegative(const QString& pattern = P1, UnitConversion unit = UnitConversion::none());

// An equipment or fuel list. Its text is one of the names it offers, or the
// name the analysis holds (a file may hold one the list does not offer, such
// as a cooling tower); nothing can be typed.
QComboBox* combo(QWidget* parent, const QString& name);

// A box held to the rule the project file reader holds its field to; a
// refused entry gets the box's own replacement when the rule names none.
BoxConfig ruledBy(BoxConfig c, const InputRule& rule);

// A box that shows its value in another unit than the one held: the rule
// judges the value held, and the box converts what it shows and what is
// typed.
using Conversion = std::function<double(double, bool)>;
BoxConfig convertedBy(BoxConfig c, const InputRule& rule, Conversion shownFromHeld, Conversion heldFromShown);

// An efficiency held as a COP or a fraction, shown in the unit of `unit`:
// 0 for no equipment, or within the rule of an efficiency in use.
BoxConfig efficiencyConfig(std::function<EfficiencyUnit()> unit);

// The message of an efficiency box follows the unit of its equipment (a
// percent is held to 100 % by the box's own check): it is set again when the
// user comes into the box and as the user types, before leaving says it.
class EfficiencyRuleFollower : public QObject {
public:
    EfficiencyRuleFollower(NumericBox* box, std::function<EfficiencyUnit()> unit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    NumericBox* m_box;
    QObject* m_edit;
    std::function<EfficiencyUnit()> m_unit;
};

// The water usage rate: gpm per ton held, L/s per kW shown in metric units.
BoxConfig waterUsageConfig();

} // namespace cvn::fin
