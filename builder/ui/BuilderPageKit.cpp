// The helpers the builder window's pages share: names, captions, pipe lists and bound boxes.
#include "builder/ui/BuilderPageKit.h"

#include "builder/core/BuilderRules.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/NumericBox.h"
#include "common/ui/RuleGuard.h"
#include "engineering/core/PipeDiameterList.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

namespace cvn::psbui {

namespace {

// Runs a function when its widget receives an event of a type.
class EventHook : public QObject {
public:
    EventHook(QWidget* w, QEvent::Type type, std::function<void()> f)
        : QObject(w), m_type(type), m_f(std::move(f)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == m_type && m_f) m_f();
        return QObject::eventFilter(o, e);
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_f;
};

} // namespace

QString arrayName(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QString rt(int id) {
    return GetResourceText(id);
}

QString unitWord(bool metric) {
    return rt(metric ? 3306 : 3307);
}

QLabel* extraCaption(BuilderPageHooks& h, int index) {
    auto* l = named(new QLabel, arrayName("lblExtra", index));
    h.extraCaptions.append(l);
    return l;
}

void onEvent(QWidget* w, QEvent::Type type, std::function<void()> f) {
    new EventHook(w, type, std::move(f));
}

ListCommands listColumn(QBoxLayout* into, const QString& stem) {
    auto* left = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* face, const char* command) {
        return named(new QPushButton(QString::fromUtf8(face)),
                     QStringLiteral("btn") + stem + QLatin1String(command));
    };
    ListCommands c;
    c.add = button("+", "New");
    c.copy = button("++", "Copy");
    c.remove = button("−", "Remove");
    c.sort = button("A-Z", "Renumber");
    c.clear = button("✕", "Clear");
    c.summary = button("☰", "Summary");
    for (QPushButton* b : {c.add, c.copy, c.remove, c.sort, c.clear, c.summary}) {
        b->setFixedWidth(32);
        buttons->addWidget(b);
    }
    // Packed close: the list column is no wider than its six buttons.
    buttons->setSpacing(2);
    buttons->addStretch();
    left->addLayout(buttons);
    c.list = named(new QListWidget, QStringLiteral("lst") + stem);
    left->addWidget(c.list);
    into->addLayout(left, 1);
    return c;
}

QTreeWidget* summaryTable(const QString& name) {
    auto* t = named(new QTreeWidget, name);
    t->setRootIsDecorated(false);
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t->header()->setSortIndicator(0, Qt::AscendingOrder);
    t->hide();
    return t;
}

QWidget* nothingFrame(const QString& frameName, const QString& labelName, QLabel** label) {
    auto* frame = named(new QGroupBox, frameName);
    auto* l = new QVBoxLayout(frame);
    auto* caption = named(new QLabel, labelName);
    if (label) *label = caption;
    l->addWidget(caption, 0, Qt::AlignCenter);
    frame->setAutoFillBackground(true);
    frame->hide();
    return frame;
}

std::optional<int> readCount(const QString& text) {
    // A count the rule refuses is none either: the guard tells it on leaving
    // and the box keeps what it held, which no step has overwritten meanwhile.
    const std::optional<double> v = parseTypedNumber(text, displayLocale());
    if (!v || !psb::rules::count().accepts(*v)) return std::nullopt;
    return static_cast<int>(*v);
}

QComboBox* pipeList(const QString& name) {
    auto* c = named(new QComboBox, name);
    c->setMinimumContentsLength(14);
    return c;
}

QStringList pipeSizeNames() {
    QStringList names;
    for (int i = 0; i < modPipeDiameterList::PipeSizeCount; ++i)
        names << modPipeDiameterList::GetPipeSizeName(i);
    return names;
}

QStringList pipeTypeNames() {
    static const int ids[] = {2490, 2460, 2491, 2461, 2470, 2462, 2471, 2463, 2492, 2464, 2493, 2465, 2472,
                              2466, 2494, 2467, 2495, 2468, 2496, 2469, 2473, 2497, 2474, 2498, 2475, 2476};
    QStringList names;
    for (int id : ids)
        names << GetResourceText(id);
    if (GetResourceText(1101) == QLatin1String("_JP."))
        for (int id = 2477; id <= 2489; ++id)
            names << GetResourceText(id);
    return names;
}

void fillList(QComboBox* c, const QStringList& entries, const QString& shown) {
    const QSignalBlocker block(c);
    c->clear();
    c->addItems(entries);
    c->setCurrentIndex(c->findText(shown));
}

void toggleSummary(QTreeWidget* summary, int currentRow, QPushButton* newButton,
                   const QList<QPushButton*>& others, const std::function<void()>& fill) {
    if (currentRow < 0) {
        summary->hide();
        for (QPushButton* b : others)
            b->setEnabled(false);
        return;
    }
    summary->setVisible(summary->isHidden());
    if (!summary->isHidden()) {
        summary->raise();
        fill();
        newButton->setEnabled(false);
        for (QPushButton* b : others)
            b->setEnabled(false);
    } else {
        newButton->setEnabled(true);
        for (QPushButton* b : others)
            b->setEnabled(true);
    }
}

void fillSummary(QTreeWidget* summary, bool metric, const std::array<int, 5>& headerIds,
                 const QList<SummaryRow>& rows) {
    summary->clear();
    const QString u = QStringLiteral(" (") + unitWord(metric) + QStringLiteral(")");
    summary->setHeaderLabels({rt(headerIds[0]), rt(headerIds[1]), rt(headerIds[2]) + u, rt(headerIds[3]) + u,
                              rt(headerIds[4]) + u});
    summary->setSortingEnabled(false);
    const UnitConversion length = UnitConversion::scale(units::MetrePerFoot);
    for (const SummaryRow& row : rows)
        summary->addTopLevelItem(
            new QTreeWidgetItem({row.name, Format(row.count, u"###0"),
                                 Format(length.toDisplay(row.lengths[0], metric), u"###0.0"),
                                 Format(length.toDisplay(row.lengths[1], metric), u"###0.0"),
                                 Format(length.toDisplay(row.lengths[2], metric), u"###0.0")}));
    const Qt::SortOrder order = summary->header()->sortIndicatorOrder();
    summary->setSortingEnabled(true);
    summary->sortByColumn(0, order);
    summary->clearSelection();
}

NumericBox* lengthBox(const BuilderPageHooks& h, QObject* parent, QLineEdit* edit, double maxFt,
                      double zeroDefault, bool alwaysReformat, std::function<double*()> member) {
    namespace rules = psb::rules;
    BoxConfig c;
    c.rule = ReadRule::Locale;
    c.unit = UnitConversion::scale(units::MetrePerFoot);
    c.pattern = QStringLiteral("###0.0");
    c.minValue = 0.0;
    c.maxValue = maxFt;
    c.rangeDefault = 0.0;
    c.mismatchValue = 0.0;
    c.zeroDefault = zeroDefault;
    if (alwaysReformat) c.variants |= VariantR;
    BoxContext ctx;
    ctx.metric = [&h] { return h.metric(); };
    ctx.settingUnits = [&h] { return *h.updatingControls; };
    auto* box = new NumericBox(
        edit, c, ctx,
        [member] {
            const double* m = member();
            return m ? *m : 0.0;
        },
        [member](double v) {
            if (double* m = member()) *m = v;
        },
        parent);
    const QString name = edit->objectName();
    bindRule(box, name.contains(QStringLiteral("Extra"))        ? rules::extraLength()
                  : name.contains(QStringLiteral("Separation")) ? rules::separation()
                                                                : rules::length());
    keepUntilTyped(box);
    return box;
}

namespace {

// Watches a box's edit ahead of the box (installed after it, so asked
// first): when the focus leaves a box whose text is as it was when the focus
// came, the box's zero rule is off for that leaving.
class UntypedLeave : public QObject {
public:
    explicit UntypedLeave(NumericBox* box) : QObject(box), m_box(box), m_watched(box->edit()) {
        box->edit()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Compared as plain objects, and acted on only while the box is still
        // a line edit: a box being destroyed sends its last focus-out from
        // the QWidget destructor, when it is no longer a QLineEdit.
        if (watched != m_watched || !qobject_cast<QLineEdit*>(watched)) return false;
        if (event->type() == QEvent::FocusIn) {
            m_entered = m_box->edit()->text();
        } else if (event->type() == QEvent::FocusOut) {
            const bool untyped = m_entered && *m_entered == m_box->edit()->text();
            m_entered.reset();
            BoxConfig& c = m_box->config();
            if (untyped && c.zeroDefault != 0.0 && !(c.variants & VariantZ)) {
                // Off for the box's own leaving, which follows this filter
                // in the same delivery; on again once the event is handled.
                c.variants |= VariantZ;
                QMetaObject::invokeMethod(
                    this, [this] { m_box->config().variants &= ~unsigned(VariantZ); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    NumericBox* m_box;
    QObject* m_watched;               // the box's edit, for the comparison only
    std::optional<QString> m_entered; // the text when the focus came
};

} // namespace

void keepUntilTyped(NumericBox* box) {
    new UntypedLeave(box);
}

void bindRule(NumericBox* box, InputRule rule) {
    BoxConfig& c = box->config();
    if (c.minValue) rule.min = std::max(*rule.min, *c.minValue);
    if (c.maxValue) rule.max = std::min(*rule.max, *c.maxValue);
    c.inputRule = rule;
    // A refused entry, a number or text that is no number, leaves what the
    // system held (never the range default, nor the zero rule on top of it).
    c.followsDesign = true;
    c.variants |= VariantL;
}

void guardCount(QObject* parent, QLineEdit* edit, int captionId) {
    RuleGuard::Binding b;
    b.rule = psb::rules::count();
    b.rule.name = inputNameOfCaption(captionId);
    new RuleGuard(edit, std::move(b), parent);
}

} // namespace cvn::psbui
