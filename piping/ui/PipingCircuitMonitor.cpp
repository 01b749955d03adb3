// The piping window's circuit monitor and flow-mode selector.
#include "piping/ui/PipingCircuitMonitor.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/NumericBox.h"
#include "piping/core/PipingInputRules.h"
#include "piping/core/PipingResultTexts.h"
#include "piping/ui/PipingSummaryPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace cvn::piping {

namespace {
QString R(int id) {
    return GetResourceText(id);
}
} // namespace

PipingCircuitMonitor::PipingCircuitMonitor(PipingNetwork& network, std::function<bool()> metric,
                                           QWidget* parent)
    : QFrame(parent), m_network(network), m_metric(std::move(metric)) {
    auto* g = new QGridLayout(this);
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("PICircuitLengthLabel_%1").arg(i));
        PICircuitLengthLabel[size_t(i)] = l;
    }
    PITotalCircuitLengthText = new QLineEdit(this);
    PITotalCircuitLengthText->setObjectName(QStringLiteral("PITotalCircuitLengthText"));
    PITotalCircuitNumberText = new QLineEdit(this);
    PITotalCircuitNumberText->setObjectName(QStringLiteral("PITotalCircuitNumberText"));
    // Headings row, then the length row and the number row.
    g->addWidget(PICircuitLengthLabel[3], 0, 1);
    g->addWidget(PICircuitLengthLabel[1], 0, 2);
    g->addWidget(PICircuitLengthLabel[2], 0, 3);
    g->addWidget(PICircuitLengthLabel[0], 1, 0);
    g->addWidget(PITotalCircuitLengthText, 1, 1);
    g->addWidget(PICircuitLengthLabel[4], 1, 2);
    g->addWidget(PICircuitLengthLabel[5], 1, 3);
    g->addWidget(PICircuitLengthLabel[6], 2, 0);
    g->addWidget(PITotalCircuitNumberText, 2, 1);
    g->addWidget(PICircuitLengthLabel[7], 2, 2);
    g->addWidget(PICircuitLengthLabel[8], 2, 3);

    BoxContext context;
    context.metric = [this] { return m_metric && m_metric(); };
    context.settingUnits = [this] { return updatingControls; };
    // Required length: the whole text in the user's locale, metres to feet;
    // no number stores 0, a negative value 0 and the box shows "0.0".
    BoxConfig length;
    length.rule = ReadRule::Locale;
    length.unit = UnitConversion::scale(units::MetrePerFoot);
    length.pattern = QStringLiteral("###0.0");
    length.minValue = 0;
    length.rangeDefault = 0;
    length.mismatchValue = 0;
    length.variants = VariantZ | VariantU;
    const PipingInputRules rules = pipingInputRules();
    length.inputRule = rules.requiredCircuitLength;
    length.inputRule->unit = length.unit;
    // A refused entry, text that is no number included, leaves what was held.
    length.followsDesign = true;
    length.variants |= VariantL;
    lengthBox = new NumericBox(
        PITotalCircuitLengthText, length, context, [this] { return m_network.monitor.requiredCircuitLength; },
        [this](double v) { m_network.monitor.requiredCircuitLength = v; }, this);
    lengthBox->afterLeave = [this] { CountIncludedCircuits(); };
    // Required number: the leading number, rounded halves to even; beyond
    // the 16-bit range ignored; a negative number stores 0 and shows "0".
    BoxConfig number;
    number.rule = ReadRule::LeadingNumber;
    number.pattern = QStringLiteral("###0");
    number.accepts = [](double v) { return roundHalfEven(v) >= 0 || roundHalfEven(v) < -32768; };
    number.rangeDefault = 0;
    number.variants = VariantZ | VariantU;
    // Beyond the count's range: refused, the box keeps what it held.
    number.inputRule = rules.requiredCircuitNumber;
    number.followsDesign = true;
    number.variants |= VariantL;
    numberBox = new NumericBox(
        PITotalCircuitNumberText, number, context,
        [this] { return double(m_network.monitor.requiredCircuitNumber); },
        [this](double v) {
            const double r = roundHalfEven(v);
            if (r < -32768 || r > 32767) return;
            m_network.monitor.requiredCircuitNumber = int16_t(r);
        },
        this);
    numberBox->afterLeave = [this] { CountIncludedCircuits(); };
}

void PipingCircuitMonitor::SetCircuitMonitorVariables() {
    PICircuitLengthLabel[3]->setText(R(12101));
    PICircuitLengthLabel[1]->setText(R(12102));
    PICircuitLengthLabel[2]->setText(R(12103));
    PICircuitLengthLabel[6]->setText(R(12105) + QLatin1Char(':'));
    CountIncludedCircuits();
}

void PipingCircuitMonitor::SetCircuitMonitorSwitchVariables() {
    showCounts();
}

void PipingCircuitMonitor::CountIncludedCircuits() {
    m_network.CountIncludedCircuits();
    showCounts();
}

void PipingCircuitMonitor::showRequired() {
    lengthBox->show();
    numberBox->show();
}

void PipingCircuitMonitor::showCounts() {
    const CircuitMonitorTexts t = circuitMonitorTexts(m_network.monitor, m_metric && m_metric());
    PICircuitLengthLabel[0]->setText(t.lengthHeading);
    const std::pair<QLabel*, const SummaryLabel*> cells[] = {{PICircuitLengthLabel[4], &t.included[0]},
                                                             {PICircuitLengthLabel[7], &t.included[1]},
                                                             {PICircuitLengthLabel[5], &t.remaining[0]},
                                                             {PICircuitLengthLabel[8], &t.remaining[1]}};
    for (const auto& [label, text] : cells) {
        label->setText(text->text);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, resultColour(text->colour));
        label->setPalette(p);
    }
}

// ---- Flow-mode selector ----

PipingFlowModeSelector::PipingFlowModeSelector(int16_t& currentFlowMode, QObject* parent)
    : QObject(parent), m_mode(currentFlowMode) {}

void PipingFlowModeSelector::attach(QComboBox* selector0, QComboBox* selector1) {
    m_combo = {selector0, selector1};
    for (int i = 0; i < 2; ++i)
        if (m_combo[size_t(i)])
            connect(m_combo[size_t(i)], &QComboBox::activated, this,
                    [this, i] { FlowRateTypeCombo_Click(i); });
}

void PipingFlowModeSelector::fill() {
    for (const auto& c : m_combo) {
        if (!c) continue;
        const QSignalBlocker block(c);
        c->clear();
        c->addItems({R(12005), R(9215), R(12006)});
    }
    showMode();
}

void PipingFlowModeSelector::showMode() {
    for (const auto& c : m_combo) {
        if (!c) continue;
        const QSignalBlocker block(c);
        c->setCurrentIndex(m_mode);
    }
}

void PipingFlowModeSelector::FlowRateTypeCombo_Click(int i) {
    if (m_updating || i < 0 || i > 1 || !m_combo[size_t(i)]) return;
    const int chosen = m_combo[size_t(i)]->currentIndex();
    if (chosen >= 0 && chosen < kFlowModeCount) m_mode = int16_t(chosen);
    m_updating = true;
    if (QComboBox* twin = m_combo[size_t(1 - i)]) {
        const QSignalBlocker block(twin);
        twin->setCurrentIndex(m_mode);
    }
    m_updating = false;
    emit modeChosen(m_mode);
}

// ---- Result buttons of the calculation row ----

PipingResultButtons::PipingResultButtons(QWidget* row, QPushButton* review, QPushButton* display,
                                         QPushButton* purging, QPushButton* balancingValve,
                                         QPushButton* exportReview)
    : QObject(row) {
    auto make = [row](QPushButton* existing, const char* name, const QString& text) {
        if (existing) return existing;
        auto* b = new QPushButton(text, row);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    cmdReview = make(review, "cmdReview", QStringLiteral("R"));
    cmdDisplayOptions = make(display, "cmdDisplayOptions", QStringLiteral("D"));
    cmdPurgingOptions = make(purging, "cmdPurgingOptions", QStringLiteral("P"));
    cmdBalancingValve = make(balancingValve, "cmdBalancingValve_0", QStringLiteral("BV"));
    cmdExportReview = make(exportReview, "cmdExportReview", QStringLiteral("CSV"));
    cmdBalancingValve->setEnabled(false);
    cmdBalancingValve->setVisible(false);
    cmdPurgingOptions->setVisible(false);
    cmdExportReview->setVisible(false);
}

void PipingResultButtons::setTexts() {
    cmdDisplayOptions->setToolTip(R(12493));
    cmdPurgingOptions->setToolTip(R(12499));
    cmdReview->setToolTip(R(12125));
}

void PipingResultButtons::arrange(int mode, QPushButton* cmdCalculate0, QPushButton* cmdCalculate1,
                                  bool autoSizeHeaders, bool autoAdjustFlow, QCheckBox* chkAutoSize,
                                  QCheckBox* chkAutoFlow, QPushButton* cmdBalancingValve1) {
    if (mode < 0 || mode >= kFlowModeCount) return;
    std::vector<QPushButton*> order;
    if (mode == PurgeFlowMode) order.push_back(cmdPurgingOptions);
    order.push_back(cmdReview);
    order.push_back(cmdDisplayOptions);
    if (mode == PeakLoadFlowMode) order.push_back(cmdBalancingValve);
    order.push_back(cmdExportReview);
    // 60 twips between buttons.
    constexpr int gap = 4;
    int left = cmdCalculate0 ? cmdCalculate0->geometry().right() + 1 + gap : 0;
    const int top = cmdCalculate0 ? cmdCalculate0->y() : 0;
    for (QPushButton* b : order) {
        b->move(left, top);
        left = b->geometry().right() + 1 + gap;
    }
    cmdPurgingOptions->setVisible(mode == PurgeFlowMode);
    const bool bv = mode == PeakLoadFlowMode && cmdBalancingValve->isEnabled();
    cmdBalancingValve->setVisible(bv);
    if (cmdBalancingValve1)
        cmdBalancingValve1->setVisible(mode == PeakLoadFlowMode && cmdBalancingValve1->isEnabled());
    QString caption = R(2002);
    bool size = false, flow = false;
    if (mode == PurgeFlowMode) {
        if (autoSizeHeaders) {
            caption = R(12502);
            size = flow = true;
        } else if (autoAdjustFlow) {
            caption = R(12503);
            flow = true;
        }
    }
    for (QPushButton* c : {cmdCalculate0, cmdCalculate1})
        if (c) c->setText(caption);
    // A box whose value changes runs its own click handling.
    if (chkAutoSize && chkAutoSize->isChecked() != size) chkAutoSize->click();
    if (chkAutoFlow && chkAutoFlow->isChecked() != flow) chkAutoFlow->click();
}

} // namespace cvn::piping
