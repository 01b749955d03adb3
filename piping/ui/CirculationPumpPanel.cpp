// The piping window's Circulation Pumps tab: the pump list, its commands and the selected pump's values.
#include "piping/ui/CirculationPumpPanel.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "piping/core/PipingInputRules.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace cvn::piping {

namespace {

QString text(int id) {
    return ResourceTextOr(id, QString());
}

template <typename W> W* named(W* w, const char* name, int index = -1) {
    w->setObjectName(index < 0 ? QString::fromLatin1(name)
                               : QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index));
    return w;
}

constexpr double kFlowMetric = kLitresPerSecondPerGpm;

// Runs a function when a widget loses the focus.
class FocusOutHook : public QObject {
public:
    FocusOutHook(QWidget* w, std::function<void()> fn) : QObject(w), m_fn(std::move(fn)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut && m_fn) m_fn();
        return false;
    }

private:
    std::function<void()> m_fn;
};

} // namespace

CirculationPumpPanel::CirculationPumpPanel(PipingDesign& design, QWidget* parent)
    : QWidget(parent), m_design(design) {
    setObjectName(QStringLiteral("CirculationPumpPanel"));
    buildControls();
    updatingControls = true;
    SetCirculationPumpPaneVariables();
    SetCirculationPumpPaneSwitchVariables();
    updatingControls = false;
    const bool any = m_design.network.circPumpCount() > 0;
    Frame5->setVisible(any);
    enableListCommands(any);
    for (const CirculationPumpPtr& p : m_design.network.circPump)
        totalCircPumpPower += p->inputPower;
    SetCirculationPumpPaneVariables();
}

CirculationPumpPanel::~CirculationPumpPanel() = default;

void CirculationPumpPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The tab shows the design as it is now (a run sets linked pumps' power).
    const bool saved = updatingControls;
    updatingControls = true;
    SetCirculationPumpPaneVariables();
    updatingControls = saved;
}

void CirculationPumpPanel::buildControls() {
    auto* outer = new QVBoxLayout(this);
    lblPipingTitle[1] = named(new QLabel(this), "lblPipingTitle", 1);
    outer->addWidget(lblPipingTitle[1]);
    auto* commands = new QHBoxLayout;
    PICircPumpNewCommand = named(new QPushButton(text(16803), this), "PICircPumpNewCommand");
    PICircPumpCopyCommand = named(new QPushButton(text(4215), this), "PICircPumpCopyCommand");
    PICircPumpRemoveCommand = named(new QPushButton(text(16804), this), "PICircPumpRemoveCommand");
    PICircPumpRenumberCommand = named(new QPushButton(text(12020), this), "PICircPumpRenumberCommand");
    PICircPumpClearCommand = named(new QPushButton(text(2833), this), "PICircPumpClearCommand");
    PICircPumpSummaryCommand = named(new QPushButton(text(12854), this), "PICircPumpSummaryCommand");
    for (QPushButton* b : {PICircPumpNewCommand, PICircPumpCopyCommand, PICircPumpRemoveCommand,
                           PICircPumpRenumberCommand, PICircPumpClearCommand, PICircPumpSummaryCommand})
        commands->addWidget(b);
    outer->addLayout(commands);

    auto* body = new QHBoxLayout;
    CircPumpList = named(new QListWidget(this), "CircPumpList");
    body->addWidget(CircPumpList);
    Frame5 = named(new QFrame(this), "Frame5");
    auto* grid = new QGridLayout(Frame5);
    lblPipingTitle[9] = named(new QLabel(Frame5), "lblPipingTitle", 9);
    grid->addWidget(lblPipingTitle[9], 0, 0, 1, 2);
    for (int i = 0; i < 6; ++i)
        PICirculationPumpLabel[static_cast<size_t>(i)] = named(new QLabel(this), "PICirculationPumpLabel", i);
    PICirculationPumpNameText = named(new QLineEdit(Frame5), "PICirculationPumpNameText");
    txtLinkedElement = named(new QLineEdit(Frame5), "txtLinkedElement");
    txtLinkedElement->setReadOnly(true);
    for (int i = 0; i < 2; ++i) {
        EKWPumpPowerText[static_cast<size_t>(i)] = named(new QLineEdit(Frame5), "EKWPumpPowerText", i);
        EKWPumpPowerLabel[static_cast<size_t>(i)] = named(new QLabel(Frame5), "EKWPumpPowerLabel", i);
        EKWPumpEfficiencyLabel[static_cast<size_t>(i)] =
            named(new QLabel(Frame5), "EKWPumpEfficiencyLabel", i);
    }
    EKWPumpPowerText[0]->setReadOnly(true);
    EKWPumpEfficiencyText = named(new QLineEdit(Frame5), "EKWPumpEfficiencyText", 0);
    EKWPumpEfficiencyLabel[1]->setText(QStringLiteral("%"));
    lblCircPumpPressureDrop = named(new QLabel(Frame5), "lblCircPumpPressureDrop");
    txtCircPumpPressureDrop = named(new QLineEdit(Frame5), "txtCircPumpPressureDrop");
    lblCircPumpFlowRate = named(new QLabel(Frame5), "lblCircPumpFlowRate");
    txtCircPumpFlowRate = named(new QLineEdit(Frame5), "txtCircPumpFlowRate");
    int row = 1;
    auto addRow = [&](QWidget* label, QWidget* box, QWidget* extra = nullptr) {
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        if (extra) grid->addWidget(extra, row, 2);
        ++row;
    };
    addRow(PICirculationPumpLabel[4], PICirculationPumpNameText);
    addRow(PICirculationPumpLabel[5], txtLinkedElement);
    addRow(EKWPumpPowerLabel[1], EKWPumpPowerText[1]);
    addRow(EKWPumpEfficiencyLabel[0], EKWPumpEfficiencyText, EKWPumpEfficiencyLabel[1]);
    addRow(EKWPumpPowerLabel[0], EKWPumpPowerText[0]);
    addRow(lblCircPumpPressureDrop, txtCircPumpPressureDrop);
    addRow(lblCircPumpFlowRate, txtCircPumpFlowRate);
    body->addWidget(Frame5);
    PINoCirculationPumpsEnteredLabel = named(new QLabel(this), "PINoCirculationPumpsEnteredLabel");
    body->addWidget(PINoCirculationPumpsEnteredLabel);
    lsvCircPumps = named(new QTreeWidget(this), "lsvCircPumps");
    lsvCircPumps->setRootIsDecorated(false);
    lsvCircPumps->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lsvCircPumps->hide();
    body->addWidget(lsvCircPumps);
    outer->addLayout(body);
    cmdCircPumpSummaryExport =
        named(new QPushButton(QStringLiteral("Export"), this), "cmdCircPumpSummaryExport");
    cmdCircPumpSummaryExport->hide();
    outer->addWidget(cmdCircPumpSummaryExport);

    frmCircPumpPower = named(new QFrame(this), "frmCircPumpPower");
    auto* totals = new QGridLayout(frmCircPumpPower);
    for (int i = 0; i < 4; ++i)
        totals->addWidget(PICirculationPumpLabel[static_cast<size_t>(i)], i / 2, i % 2);
    outer->addWidget(frmCircPumpPower);
    outer->addStretch();
    Frame5->hide();

    connect(PICircPumpNewCommand, &QPushButton::clicked, this, [this] { PICircPumpNewCommand_Click(); });
    connect(PICircPumpCopyCommand, &QPushButton::clicked, this, [this] { PICircPumpCopyCommand_Click(); });
    connect(PICircPumpRemoveCommand, &QPushButton::clicked, this,
            [this] { PICircPumpRemoveCommand_Click(); });
    connect(PICircPumpRenumberCommand, &QPushButton::clicked, this,
            [this] { PICircPumpRenumberCommand_Click(); });
    connect(PICircPumpClearCommand, &QPushButton::clicked, this, [this] { PICircPumpClearCommand_Click(); });
    connect(PICircPumpSummaryCommand, &QPushButton::clicked, this,
            [this] { PICircPumpSummaryCommand_Click(); });
    connect(CircPumpList, &QListWidget::currentRowChanged, this, [this] { CircPumpList_Click(); });
    connect(PICirculationPumpNameText, &QLineEdit::textChanged, this, [this] { pumpNameChanged(); });
    new FocusOutHook(PICirculationPumpNameText, [this] { pumpNameLeft(); });
    makeBoxes();
    connect(lsvCircPumps->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_summarySortColumn = column;
        m_summarySortOrder =
            m_summarySortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        lsvCircPumps->sortItems(m_summarySortColumn, m_summarySortOrder);
    });
}

// The selected pump's boxes, each by its rule of the piping rules: a
// refused entry leaves what the pump held and says why. The power and efficiency derive the input power and
// mark the results stale; the duty boxes change nothing else (a run overwrites a linked pump's duty).
void CirculationPumpPanel::makeBoxes() {
    const PipingInputRules rules = pipingInputRules();
    auto ruled = [](const InputRule& rule, const char* pattern, unsigned variants) {
        BoxConfig c;
        c.unit = rule.unit;
        c.pattern = QString::fromLatin1(pattern);
        c.inputRule = rule;
        c.rangeDefault = rule.replacement.value_or(0.0);
        // A refused entry, text that is no number included, leaves what the pump held.
        c.followsDesign = true;
        c.variants = variants | VariantL;
        return c;
    };
    auto member = [this](double CirculationPumpInfo::*field) {
        return std::make_pair(
            [this, field] {
                const CirculationPumpInfo* pump = selectedPump();
                return pump ? pump->*field : 0.0;
            },
            [this, field](double v) {
                if (CirculationPumpInfo* pump = selectedPump()) pump->*field = v;
            });
    };
    BoxContext context;
    context.metric = [this] { return m_metric; };
    context.settingUnits = [this] { return updatingControls; };

    // The power is held in kW, typed and shown in hP in English units and in
    // kW in metric units: the conversion applies while the metric switch is off.
    BoxConfig power = ruled(rules.pumpPower, "###0.00", VariantZ);
    power.unit = UnitConversion::scale(1.0 / units::KwPerHp);
    BoxContext shaft = context;
    shaft.metric = [this] { return !m_metric; };
    auto [getPower, setPower] = member(&CirculationPumpInfo::pumpPower);
    m_powerBox = new NumericBox(EKWPumpPowerText[1], power, shaft, getPower, setPower, this);
    m_powerBox->afterStore = [this] { UpdateCirculationPumpPower(); };
    m_powerBox->afterLeave = [this] {
        if (const CirculationPumpInfo* pump = selectedPump(); pump && pump->pumpPower == 0)
            UpdateCirculationPumpPower();
    };

    // An efficiency left at 0 (an emptied box) becomes 100 %.
    BoxConfig efficiency = ruled(rules.pumpMotorEfficiency, "#0", VariantNone);
    efficiency.zeroDefault = rules.pumpMotorEfficiency.replacement.value_or(100.0);
    auto [getEfficiency, setEfficiency] = member(&CirculationPumpInfo::pumpMotorEfficiency);
    m_efficiencyBox =
        new NumericBox(EKWPumpEfficiencyText, efficiency, context, getEfficiency, setEfficiency, this);
    m_efficiencyBox->afterStore = [this] {
        if (const CirculationPumpInfo* pump = selectedPump(); pump && pump->pumpMotorEfficiency != 0)
            UpdateCirculationPumpPower();
    };
    m_efficiencyBox->afterLeave = [this] { UpdateCirculationPumpPower(); };

    // The duty: leaving shows a zero in the display format, whatever the window is doing.
    BoxConfig head = ruled(rules.pumpPressureDrop, "###0.0", VariantZ | VariantU);
    head.metricPattern = QStringLiteral("###0.00");
    auto [getHead, setHead] = member(&CirculationPumpInfo::pressureDrop);
    m_pressureDropBox = new NumericBox(txtCircPumpPressureDrop, head, context, getHead, setHead, this);
    // The flow is read as the box shows it: one decimal in gpm, two in L/s.
    BoxConfig flow = ruled(rules.pumpFlowRate, "###0.0", VariantZ | VariantU);
    flow.metricPattern = QStringLiteral("###0.00");
    auto setFlow = [this](double gpm) {
        CirculationPumpInfo* pump = selectedPump();
        if (!pump) return;
        pump->flowRate = m_metric ? std::round(gpm * kFlowMetric * 100.0) / 100.0 / kFlowMetric
                                  : std::round(gpm * 10.0) / 10.0;
    };
    m_flowRateBox = new NumericBox(txtCircPumpFlowRate, flow, context,
                                   member(&CirculationPumpInfo::flowRate).first, setFlow, this);
}

void CirculationPumpPanel::setMetric(bool metric) {
    m_metric = metric;
    updatingControls = true;
    SetCirculationPumpPaneSwitchVariables();
    updatingControls = false;
}

int CirculationPumpPanel::selectedCircPumpIndex() const {
    return CircPumpList->currentRow();
}

CirculationPumpInfo* CirculationPumpPanel::selectedPump() const {
    const int i = selectedCircPumpIndex();
    if (i < 0 || i >= m_design.network.circPumpCount()) return nullptr;
    return m_design.network.circPump[static_cast<size_t>(i)].get();
}

// Writes a box as code: while updatingControls is clear the box's own
// handling stores what it shows.
void CirculationPumpPanel::setBoxText(QLineEdit* box, const QString& t) {
    // A value written for display is never stored back from its rounded text.
    if (box->text() == t) return;
    const bool saved = updatingControls;
    updatingControls = true;
    box->setText(t);
    updatingControls = saved;
}

void CirculationPumpPanel::selectQuietly(int index) {
    const bool saved = updatingControls;
    updatingControls = true;
    CircPumpList->setCurrentRow(index);
    updatingControls = saved;
}

void CirculationPumpPanel::enableListCommands(bool enabled) {
    for (QPushButton* b : {PICircPumpCopyCommand, PICircPumpRemoveCommand, PICircPumpRenumberCommand,
                           PICircPumpSummaryCommand, PICircPumpClearCommand})
        b->setEnabled(enabled);
}

// ---------------------------------------------------------------------------
// Refresh

void CirculationPumpPanel::SetCirculationPumpPaneVariables() {
    PINoCirculationPumpsEnteredLabel->setText(text(12119));
    lblPipingTitle[1]->setText(QStringLiteral(" ") + text(12200));
    lblPipingTitle[9]->setText(QStringLiteral(" ") + text(12202));
    PICirculationPumpLabel[0]->setText(text(12201) + QStringLiteral(" (") + text(2605) +
                                       QStringLiteral("):"));
    PICirculationPumpLabel[2]->setText(text(12211) + QStringLiteral(":"));
    PICirculationPumpLabel[4]->setText(text(2836) + QStringLiteral(":"));
    PICirculationPumpLabel[5]->setText(text(12021) + QStringLiteral(":"));
    EKWPumpPowerLabel[0]->setText(text(12209) + QStringLiteral(" (") + text(2605) + QStringLiteral("):"));
    EKWPumpEfficiencyLabel[0]->setText(text(12210) + QStringLiteral(":"));
    PICircPumpNewCommand->setToolTip(text(12203));
    PICircPumpCopyCommand->setToolTip(text(12204));
    PICircPumpRemoveCommand->setToolTip(text(12205));
    PICircPumpRenumberCommand->setToolTip(text(12020));
    PICircPumpClearCommand->setToolTip(text(12207));
    PICircPumpSummaryCommand->setToolTip(text(12208));

    const int remembered = CircPumpList->currentRow();
    {
        const bool saved = updatingControls;
        updatingControls = true;
        CircPumpList->clear();
        for (const CirculationPumpPtr& p : m_design.network.circPump)
            CircPumpList->addItem(p->name);
        if (CircPumpList->count() > 0)
            CircPumpList->setCurrentRow(remembered >= 0 && remembered < CircPumpList->count() ? remembered
                                                                                              : 0);
        updatingControls = saved;
    }
    // The total is the design's pumps' own: worked out whenever it is shown,
    // not only when a pump's power is edited.
    totalCircPumpPower = 0;
    for (const CirculationPumpPtr& p : m_design.network.circPump)
        totalCircPumpPower += p->inputPower;
    PICirculationPumpLabel[1]->setText(Format(totalCircPumpPower, u"###0.0"));
    PICirculationPumpLabel[3]->setText(Format(CircPumpList->count(), u"#0"));
    PINoCirculationPumpsEnteredLabel->setVisible(CircPumpList->count() == 0);
    const CirculationPumpInfo* pump = selectedPump();
    if (!pump) return;
    Frame5->show();
    setBoxText(PICirculationPumpNameText, pump->name);
    txtLinkedElement->setText(pump->associatedName);
    EKWPumpPowerText[0]->setText(Format(pump->inputPower, u"###0.0"));
    m_efficiencyBox->show();
}

void CirculationPumpPanel::SetCirculationPumpPaneSwitchVariables() {
    EKWPumpPowerLabel[1]->setText(text(2603) + QStringLiteral(" (") + text(m_metric ? 2605 : 2606) +
                                  QStringLiteral("):"));
    lblCircPumpPressureDrop->setText(text(12212) + QStringLiteral(" (") + text(m_metric ? 11542 : 3411) +
                                     QStringLiteral("):"));
    lblCircPumpFlowRate->setText(text(12213) + QStringLiteral(" (") + text(m_metric ? 2873 : 3215) +
                                 QStringLiteral("):"));
    if (selectedPump()) {
        // Shown, never stored back from the rounded text.
        for (NumericBox* box : {m_powerBox, m_pressureDropBox, m_flowRateBox})
            box->show();
    }
    if (lsvCircPumps->isVisible()) SetupCircPumpSummaryListView();
}

void CirculationPumpPanel::UpdateCirculationPumpPower() {
    CirculationPumpInfo* pump = selectedPump();
    if (updatingControls || !pump) return;
    pump->inputPower = PipingNetwork::InputPower(pump->pumpPower, pump->pumpMotorEfficiency);
    EKWPumpPowerText[0]->setText(Format(pump->inputPower, u"###0.0"));
    totalCircPumpPower = 0;
    for (const CirculationPumpPtr& p : m_design.network.circPump)
        totalCircPumpPower += p->inputPower;
    SetCirculationPumpPaneVariables();
}

// ---------------------------------------------------------------------------
// Boxes

void CirculationPumpPanel::pumpNameChanged() {
    const int s = selectedCircPumpIndex();
    if (s < 0 || s >= m_design.network.circPumpCount()) return;
    const QString name = PICirculationPumpNameText->text();
    for (int i = 0; i < CircPumpList->count(); ++i)
        if (CircPumpList->item(i)->text() == name) return; // a name already borne is refused
    m_design.network.RenamePump(s, name);
    CircPumpList->item(s)->setText(name);
    emit pumpsChanged();
}

void CirculationPumpPanel::pumpNameLeft() {
    CirculationPumpInfo* pump = selectedPump();
    if (!pump) return;
    if (pump->name != PICirculationPumpNameText->text()) {
        const bool saved = updatingControls;
        updatingControls = true;
        PICirculationPumpNameText->setText(pump->name);
        updatingControls = saved;
    }
    if (!pump->associationKey.isEmpty()) emit elementChanged(pump->associationKey);
}

void CirculationPumpPanel::pumpPowerLeft() {
    m_powerBox->leave();
}

void CirculationPumpPanel::efficiencyLeft() {
    m_efficiencyBox->leave();
}

void CirculationPumpPanel::pressureDropLeft() {
    m_pressureDropBox->leave();
}

void CirculationPumpPanel::flowRateLeft() {
    m_flowRateBox->leave();
}

// ---------------------------------------------------------------------------
// List and commands

void CirculationPumpPanel::CircPumpList_Click() {
    if (updatingControls || selectedCircPumpIndex() < 0) return;
    UpdateCirculationPumpPower();
    SetCirculationPumpPaneVariables();
    SetCirculationPumpPaneSwitchVariables();
}

void CirculationPumpPanel::PICircPumpNewCommand_Click() {
    const int n = m_design.network.AddNewPump();
    enableListCommands(true);
    Frame5->show();
    selectQuietly(-1);
    SetCirculationPumpPaneVariables();
    selectQuietly(n);
    SetCirculationPumpPaneVariables();
    SetCirculationPumpPaneSwitchVariables();
    emit pumpsChanged();
}

void CirculationPumpPanel::PICircPumpCopyCommand_Click() {
    const int s = selectedCircPumpIndex();
    if (s < 0) return;
    const int n = m_design.network.CopyPump(s);
    SetCirculationPumpPaneVariables();
    CircPumpList->setCurrentRow(n); // the list's handling shows the copy
    emit pumpsChanged();
}

void CirculationPumpPanel::PICircPumpRemoveCommand_Click() {
    const int s = selectedCircPumpIndex();
    if (s < 0 || s >= m_design.network.circPumpCount()) return;
    const QString key = m_design.network.circPump[static_cast<size_t>(s)]->associationKey;
    m_design.network.RemovePump(s);
    if (!key.isEmpty()) emit elementChanged(key);
    const int n = m_design.network.circPumpCount();
    if (n == 0) {
        Frame5->hide();
        enableListCommands(false);
    }
    totalCircPumpPower = 0;
    for (const CirculationPumpPtr& p : m_design.network.circPump)
        totalCircPumpPower += p->inputPower;
    // The pump behind the gap moves up; removing the last selects the new last.
    const int keep = n == 0 ? -1 : (s == n ? s - 1 : s);
    SetCirculationPumpPaneVariables();
    selectQuietly(keep);
    SetCirculationPumpPaneVariables();
    SetCirculationPumpPaneSwitchVariables();
    emit pumpsChanged();
}

void CirculationPumpPanel::PICircPumpRenumberCommand_Click() {
    auto& pumps = m_design.network.circPump;
    if (pumps.empty()) return;
    // Code-unit order of the names, as a plain text comparison gives it.
    std::stable_sort(
        pumps.begin(), pumps.end(),
        [](const CirculationPumpPtr& a, const CirculationPumpPtr& b) { return a->name < b->name; });
    selectQuietly(-1);
    SetCirculationPumpPaneVariables();
    selectQuietly(-1);
    CircPumpList->setCurrentRow(0); // the list's handling shows pump 0
    emit pumpsChanged();
}

void CirculationPumpPanel::PICircPumpClearCommand_Click() {
    QStringList keys;
    for (const CirculationPumpPtr& p : m_design.network.circPump)
        if (!p->associationKey.isEmpty()) keys << p->associationKey;
    m_design.network.ClearPumps();
    for (const QString& key : keys)
        emit elementChanged(key);
    enableListCommands(false);
    PICircPumpNewCommand->setEnabled(true);
    Frame5->hide();
    totalCircPumpPower = 0;
    selectQuietly(-1);
    SetCirculationPumpPaneVariables();
    emit pumpsChanged();
}

void CirculationPumpPanel::PICircPumpSummaryCommand_Click() {
    if (selectedCircPumpIndex() < 0) {
        lsvCircPumps->hide();
        cmdCircPumpSummaryExport->hide();
        for (QPushButton* b : {PICircPumpCopyCommand, PICircPumpRemoveCommand, PICircPumpRenumberCommand,
                               PICircPumpClearCommand})
            b->setEnabled(false);
        return;
    }
    const bool show = lsvCircPumps->isHidden();
    lsvCircPumps->setVisible(show);
    cmdCircPumpSummaryExport->setVisible(show);
    if (show) SetupCircPumpSummaryListView();
    for (QPushButton* b : {PICircPumpNewCommand, PICircPumpCopyCommand, PICircPumpRemoveCommand,
                           PICircPumpRenumberCommand, PICircPumpClearCommand})
        b->setEnabled(!show);
}

void CirculationPumpPanel::SetupCircPumpSummaryListView() {
    lsvCircPumps->clear();
    lsvCircPumps->setColumnCount(4);
    lsvCircPumps->setHeaderLabels(
        {text(2836), text(11545) + QStringLiteral(" (") + text(m_metric ? 11542 : 3411) + QStringLiteral(")"),
         text(3213) + QStringLiteral(" (") + text(m_metric ? 2873 : 3215) + QStringLiteral(")"),
         text(5159) + QStringLiteral(" (") + text(2605) + QStringLiteral(")")});
    int n = 0;
    for (const CirculationPumpPtr& p : m_design.network.circPump) {
        auto* row = new QTreeWidgetItem(lsvCircPumps);
        row->setData(0, Qt::UserRole, QStringLiteral("K%1").arg(++n));
        row->setText(0, p->name);
        row->setText(1, m_metric ? Format(p->pressureDrop * units::KpaPerFtHead, u"###0.00")
                                 : Format(p->pressureDrop, u"###0.0"));
        row->setText(2, m_metric ? Format(p->flowRate * kFlowMetric, u"###0.00")
                                 : Format(p->flowRate, u"###0.0"));
        row->setText(3, Format(p->inputPower, u"###0.0"));
    }
    lsvCircPumps->sortItems(m_summarySortColumn, m_summarySortOrder);
    if (lsvCircPumps->topLevelItemCount() > 0) {
        lsvCircPumps->scrollToItem(lsvCircPumps->topLevelItem(0));
        lsvCircPumps->clearSelection();
    }
}

} // namespace cvn::piping
