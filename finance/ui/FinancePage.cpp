// The finance pages' boxes and the helpers every page builds its controls with.
#include "finance/ui/FinancePage.h"

#include "common/ui/NumericBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace cvn::fin {

std::optional<QString> textShownBy(const QWidget* control) {
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    return std::nullopt;
}

FinanceBoxes::FinanceBoxes(QWidget* parent, std::function<bool()> metric,
                           std::function<bool()> fillingControls)
    : m_parent(parent), m_metric(std::move(metric)), m_filling(std::move(fillingControls)) {}

NumericBox* FinanceBoxes::bind(QLineEdit* e, const BoxConfig& config, std::function<double()> get,
                               std::function<void(double)> set) {
    BoxContext context;
    context.metric = m_metric;
    context.settingUnits = m_filling;
    auto* b = new NumericBox(e, config, context, std::move(get), std::move(set), m_parent);
    // A typed value its rule refuses is replaced at once; the message says
    // why, naming the input and its range.
    m_boxes[e->objectName()] = b;
    return b;
}

NumericBox* FinanceBoxes::box(const QString& objectName) const {
    const auto it = m_boxes.find(objectName);
    return it == m_boxes.end() ? nullptr : it->second;
}

FinancePage::FinancePage(const FinancePageContext& context)
    : m(context.model), m_parent(context.parent), m_metric(context.metric), m_boxes(context.boxes) {}

QLabel* FinancePage::lbl(const QString& name, const QString& text) {
    auto* l = new QLabel(text, m_parent);
    l->setObjectName(name);
    return own(l);
}

QLineEdit* FinancePage::edit(const QString& name) {
    auto* e = new QLineEdit(m_parent);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    return own(e);
}

NumericBox* FinancePage::bind(QLineEdit* e, const BoxConfig& config, std::function<double()> get,
                              std::function<void(double)> set) {
    NumericBox* b = m_boxes.bind(e, config, std::move(get), std::move(set));
    m_ownBoxes.emplace(e->objectName(), b);
    return b;
}

NumericBox* FinancePage::box(const QString& objectName) const {
    const auto it = m_ownBoxes.find(objectName);
    return it == m_ownBoxes.end() ? nullptr : it->second;
}

} // namespace cvn::fin
