// The finance pages' boxes and the helpers every page builds its controls with.
#include "finance/ui/FinancePage.h"

#include "common/ui/NumericBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace cvn::fin {

std::optional<QString> textShownBy(const QWidget* control) {
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    return std::nullopt;
}

namespace {

// The caption of a box's row: the first label left of it in its grid that is
// more than a joining word, without its colon and its unit.
QString rowCaption(const QLineEdit* e) {
    QWidget* parent = e->parentWidget();
    auto* grid = parent ? qobject_cast<QGridLayout*>(parent->layout()) : nullptr;
    const int at = grid ? grid->indexOf(e) : -1;
    if (at < 0) return {};
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    static const QRegularExpression unit(QStringLiteral("\\s*\\([^)]*\\)"));
    for (int c = 0; c < column; ++c) {
        QLayoutItem* item = grid->itemAtPosition(row, c);
        if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr) {
            QString text = label->text();
            text.remove(unit);
            text.remove(QLatin1Char(':'));
            text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString()); // an access key's mark
            if (text.trimmed().size() > 2) return text.trimmed();
        }
    }
    return {};
}

} // namespace

// Many inputs share a rule of the file reader ("Percentage", "Price"): a box
// names its input in messages by the caption of its row (in the window's
// language, as it shows now): once the window's captions are set, and again
// when the user comes into it (a caption that follows a choice).
class NamedByCaption : public QObject {
public:
    explicit NamedByCaption(NumericBox* box) : QObject(box), m_box(box), m_edit(box->edit()) {
        m_edit->installEventFilter(this);
    }
    void name() {
        std::optional<InputRule>& rule = m_box->config().inputRule;
        // A rule with a message of its own (an efficiency's) says that one.
        if (!rule || rule->messageId != 0 || !m_box->edit()) return;
        if (m_ruleName.isEmpty()) m_ruleName = rule->name;
        const QString caption = rowCaption(m_box->edit());
        // A caption that says the rule's own name (or is said in it) leaves it.
        const bool agrees = caption.contains(m_ruleName, Qt::CaseInsensitive) ||
                            m_ruleName.contains(caption, Qt::CaseInsensitive);
        rule->name = caption.isEmpty() || agrees ? m_ruleName : caption;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_edit && event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched))
            name();
        return false;
    }

private:
    NumericBox* m_box;
    QObject* m_edit; // compared as an object only
    QString m_ruleName;
};

FinanceBoxes::FinanceBoxes(QWidget* parent, std::function<bool()> metric,
                           std::function<bool()> fillingControls)
    : m_parent(parent), m_metric(std::move(metric)), m_filling(std::move(fillingControls)) {}

NumericBox* FinanceBoxes::bind(QLineEdit* e, const BoxConfig& config, std::function<double()> get,
                               std::function<void(double)> set) {
    BoxContext context;
    context.metric = m_metric;
    context.settingUnits = m_filling;
    // A typed value its rule refuses (text that is no number included)
    // leaves what the analysis held; the message says why, naming the input
    // and its range.
    BoxConfig kept = config;
    kept.followsDesign = true;
    kept.variants |= VariantL;
    auto* b = new NumericBox(e, kept, context, std::move(get), std::move(set), m_parent);
    m_namers.push_back(new NamedByCaption(b));
    m_boxes[e->objectName()] = b;
    return b;
}

void FinanceBoxes::nameByCaptions() {
    for (NamedByCaption* n : m_namers)
        n->name();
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
