// The box rules and lists the finance window's pages share.
#include "finance/ui/FinancePageBoxes.h"

#include "common/core/NumberText.h"
#include "common/ui/NumericBox.h"
#include "finance/core/FinanceEntryRules.h"
#include "finance/core/FinanceInputRules.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace cvn::fin {

QString colon(const QString& s) {
    return s + QLatin1Char(':');
}

// A whole number of hours a year, replaced by 0 outside the rule's range
// (the reader's); the box rounds a typed fraction to whole hours (half to
// even), where the reader takes whole hours only.
BoxConfig hoursConfig() {
    BoxConfig c;
    c.pattern = P0;
    c.inputRule = financeInputRules().fullLoadHours;
    c.inputRule->integer = false;
    c.inputRule->replacement = 0.0;
    return c;
}

int16_t wholeHours(double v) {
    const double r = roundHalfEven(v);
    return r >= 0 && r <= 8928 ? int16_t(r) : int16_t(0);
}

BoxConfig nonNegative(const QString& pattern, UnitConversion unit) {
    BoxConfig c;
    c.pattern = pattern;
    c.unit = unit;
    c.minValue = 0;
    return c;
}

// An equipment or fuel list. Its text is one of the names it offers, or the
// name the analysis holds (a file may hold one the list does not offer, such
// as a cooling tower); nothing can be typed, since a typed name that is none
// of the known ones would change nothing of the analysis yet stay on show.
QComboBox* combo(QWidget* parent, const QString& name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->lineEdit()->setReadOnly(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
// A box held to the rule the project file reader holds its field to; a
// refused entry gets the box's own replacement when the rule names none.
BoxConfig ruledBy(BoxConfig c, const InputRule& rule) {
    c.inputRule = rule;
    c.inputRule->unit = c.unit;
    if (!c.inputRule->replacement) c.inputRule->replacement = c.rangeDefault;
    return c;
}

// A box that shows its value in another unit than the one held: the rule
// judges the value held, and the box converts what it shows and what is
// typed.
BoxConfig convertedBy(BoxConfig c, const InputRule& rule, Conversion shownFromHeld,
                      Conversion heldFromShown) {
    c.shownFromHeld = std::move(shownFromHeld);
    c.heldFromShown = std::move(heldFromShown);
    return ruledBy(std::move(c), rule);
}

// An efficiency held as a COP or a fraction, shown in the unit of `unit`:
// 0 for no equipment, or within the rule of an efficiency in use.
BoxConfig efficiencyConfig(std::function<EfficiencyUnit()> unit) {
    BoxConfig c = convertedBy(
        nonNegative(), financeInputRules().unitEfficiency,
        [unit](double held, bool) { return efficiencyToDisplay(unit(), held); },
        [unit](double shown, bool) { return efficiencyFromEntry(unit(), shown).value_or(shown); });
    c.accepts = [unit](double held) { return acceptsEfficiency(unit(), held); };
    return c;
}

// The message of an efficiency box follows the unit of its equipment (a
// percent is held to 100 % by the box's own check): it is set again when the
// user comes into the box and as the user types, before leaving says it.
EfficiencyRuleFollower::EfficiencyRuleFollower(NumericBox* box, std::function<EfficiencyUnit()> unit)
    : QObject(box), m_box(box), m_edit(box->edit()), m_unit(std::move(unit)) {
    m_edit->installEventFilter(this);
    connect(box->edit(), &QLineEdit::textChanged, this, [this] { follow(); });
}

bool EfficiencyRuleFollower::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::FocusIn) follow();
    return QObject::eventFilter(watched, event);
}

void EfficiencyRuleFollower::follow() {
    if (!m_box->config().inputRule) return;
    m_box->config().inputRule->messageId = unitEfficiencyRule(m_unit()).messageId;
}

// The water usage rate: gpm per ton held, L/s per kW shown in metric units.
BoxConfig waterUsageConfig() {
    BoxConfig c = convertedBy(
        nonNegative(P2), financeInputRules().waterUsage,
        [](double held, bool metric) { return waterUsageToDisplay(held, metric); },
        [](double shown, bool metric) { return waterUsageFromEntry(shown, metric); });
    c.metricPattern = QStringLiteral("###0.0000");
    return c;
}
} // namespace cvn::fin
