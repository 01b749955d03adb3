// The coaxial probe (Quendra) part of the borehole window's Bore page: its boxes, options and presets.
#include "borehole/ui/pages/BHQuendraPane.h"

#include "borehole/core/BorePresets.h"
#include "borehole/core/BoreholeResistance.h"
#include "borehole/ui/pages/BHPageSupport.h"
#include "common/core/NumberText.h"
#include "common/core/Units.h"
#include "common/ui/MessageBox.h"
#include "engineering/core/PipeDiameterList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <utility>

namespace cvn {

using namespace bhpages;
namespace pipes = modPipeDiameterList;

namespace {
constexpr double kQuendraGpmPerLps = units::GpmPerLitreSecond;
} // namespace

BHQuendraPane::BHQuendraPane(BHQuendraHooks hooks, QObject* parent)
    : QObject(parent), m_h(std::move(hooks)), m_c(m_h.controls), m_v(m_h.values) {
    makeBoxes();
    connectEvents();
}

BoreholeDesign& BHQuendraPane::d() const {
    return m_v.design;
}

void BHQuendraPane::connectEvents() {
    connect(m_c.PICoaxialSourceCombo, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_c.PICoaxialSourceCombo->property("programChange").toBool()) PICoaxialSourceCombo_Click();
    });
    connect(m_c.PICoaxialSourceCombo->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString&) { PICoaxialSourceCombo_Change(); });
    for (int i = 0; i < 5; ++i)
        connect(m_c.cmdCoaxialToggle[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdCoaxialToggle_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(m_c.optQuendraCooling[static_cast<size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool on) {
                    if (on) optQuendraCooling_Click(i);
                });
    for (int i = 0; i < 2; ++i) {
        connect(m_c.optQuendraHeating[static_cast<size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool on) {
                    if (on) optQuendraHeating_Click(i);
                });
        connect(m_c.optQuendraCalculateBTR[static_cast<size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool on) {
                    if (on) optQuendraCalculateBTR_Click(i);
                });
    }
    connect(m_c.chkQNRTxt, &QCheckBox::toggled, this, [this](bool) { chkQNRTxt_Click(); });
    connect(m_c.chkAutoAdjustFlow, &QCheckBox::toggled, this, [this](bool) { chkAutoAdjustFlow_Click(); });
}

void BHQuendraPane::makeBoxes() {
    const auto always = [](double) { return true; };
    auto ctx = boxContext(m_v);
    for (int i = 0; i < 2; ++i) {
        BoxConfig c;
        c.pattern = QStringLiteral("####0");
        c.minValue = 0;
        c.maxValue = 1000000;
        c.variants = VariantG | VariantU | VariantZ;
        auto* box = new NumericBox(
            m_c.txtQuendraCycleTime[static_cast<size_t>(i)], ruled(c, BhInput::CycleTime), ctx,
            [this, i] { return static_cast<double>(d().quendraCycleTime[static_cast<size_t>(i)]); },
            [this, i](double v) {
                // Out of 0..1,000,000 the range default follows; a whole number
                // beyond 16 bits raises error 6 and leaves the member unchanged.
                if (v < 0 || v > 1000000) return;
                d().quendraCycleTime[static_cast<size_t>(i)] = CInt(v);
            },
            this);
        new BeforeLeave(m_c.txtQuendraCycleTime[static_cast<size_t>(i)], [this, i, box] {
            if (!m_c.txtQuendraCycleTime[static_cast<size_t>(i)]->text().trimmed().isEmpty()) return;
            d().quendraCycleTime[static_cast<size_t>(i)] = 1200;
            showText(box, box->displayText());
        });
        m_cycleTime[static_cast<size_t>(i)] = followsBore(told(box, m_v), BhInput::CycleTime, m_v);
    }

    BoxContext flowCtx = boxContext(m_v, false);
    flowCtx.metric = m_h.mainMetric;
    BoxConfig fl;
    fl.unit = UnitConversion::scale(1.0 / kQuendraGpmPerLps);
    fl.pattern = QStringLiteral("###0.00");
    fl.metricPattern = QStringLiteral("###0.0000");
    fl.accepts = always;
    fl.variants = VariantZ;
    m_singleBoreFlow =
        told(new NumericBox(
                 m_c.txtSingleBoreFlowRate, ruled(fl, BhInput::BoreFlowRate), flowCtx,
                 [this] { return d().boreFlowRate; },
                 [this](double v) { d().boreFlowRate = (v < 0 || v > 100000) ? 0.0 : v; }, this),
             m_v);
    followsBore(m_singleBoreFlow, BhInput::BoreFlowRate, m_v);
    // Leaving reads the text as it stands, by the box's own rule, before the
    // box shows anything: "0,5" is half a gallon, not a text that reads zero.
    new BeforeLeave(m_c.txtSingleBoreFlowRate, [this] { m_flowTextReadsZero = flowTextReadsZero(); });
    m_singleBoreFlow->afterLeave = [this] {
        // A 0 the box took (never one its rule refused: the flow it held stays).
        if (m_flowTextReadsZero && d().boreFlowRate == 0) d().boreFlowRate = 3.0;
        showText(m_singleBoreFlow, m_singleBoreFlow->displayText());
        m_h.calculateResistance();
    };
}

void BHQuendraPane::setCaptions() {
    m_c.chkAutoAdjustFlow->setText(text(12710));
    m_c.PICoaxialPipeLabel[0]->setText(text(12701));
    m_c.PICoaxialPipeLabel[1]->setText(text(12702));
    m_c.PIFrame[16]->setTitle(text(2407));
    m_c.PIFrame[14]->setTitle(text(2840));
    m_c.PIFrame[15]->setTitle(text(2839));
    m_c.optQuendraCalculateBTR[0]->setText(text(12729));
    m_c.optQuendraCalculateBTR[1]->setText(text(12730));
    m_c.PIFrame[17]->setTitle(text(2403));
    m_c.optQuendraHeating[0]->setText(text(12725));
    m_c.optQuendraHeating[1]->setText(text(9052));
    m_c.optQuendraCooling[0]->setText(text(12725));
    m_c.optQuendraCooling[1]->setText(text(12726));
    m_c.optQuendraCooling[2]->setText(text(9052));
    m_c.BHTitleLabel[22]->setText(text(12727) + QStringLiteral(":"));
    m_c.BHTitleLabel[23]->setText(text(12727) + QStringLiteral(":"));
    m_c.BHTitleLabel[21]->setText(text(12722) + QStringLiteral(":"));
    m_c.BHTitleLabel[24]->setText(text(12732));
    m_c.BHTitleLabel[25]->setText(text(12732));
}

void BHQuendraPane::showChoices() {
    if (!d().settingUnits) {
        m_c.PICoaxialSourceCombo->setProperty("programChange", true);
        m_c.PICoaxialSourceCombo->clear();
        m_c.PICoaxialSourceCombo->addItems({text(11070), text(12721), text(12720)});
        const int m = d().coaxialSourceMode;
        if (m >= 0 && m <= 2)
            m_c.PICoaxialSourceCombo->setCurrentIndex(m);
        else
            m_c.PICoaxialSourceCombo->setCurrentIndex(-1);
        m_c.PICoaxialSourceCombo->setProperty("programChange", false);
    }

    for (int i = 0; i < 2; ++i)
        showText(m_cycleTime[static_cast<size_t>(i)],
                 Format(d().quendraCycleTime[static_cast<size_t>(i)], u"####0"));
    for (int i = 0; i < 3; ++i)
        m_c.optQuendraCooling[static_cast<size_t>(i)]->setChecked(d().quendraOption[0] == i);
    for (int i = 0; i < 2; ++i)
        m_c.optQuendraHeating[static_cast<size_t>(i)]->setChecked(d().quendraOption[1] == i);
    m_c.chkQNRTxt->setChecked(d().quendraWriteInput != 0);
    {
        // The flow adjustment the design holds (shown, not stored back).
        const QSignalBlocker quiet(m_c.chkAutoAdjustFlow);
        m_c.chkAutoAdjustFlow->setChecked(d().chkAutoAdjustFlow == 1);
    }
    const int btr = 1 - d().quendraCalculateBTR;
    if (btr >= 0 && btr <= 1) m_c.optQuendraCalculateBTR[static_cast<size_t>(btr)]->setChecked(true);
    UpdateQuendraPanel();
}

void BHQuendraPane::showUnits(bool metric) {
    m_c.lblSingleBoreFlowRateUnits->setText(text(metric ? 2873 : 3215));
    showValue(m_singleBoreFlow, metric ? d().boreFlowRate / kQuendraGpmPerLps : d().boreFlowRate,
              metric ? QStringLiteral("###0.0000") : QStringLiteral("###0.00"));
}

void BHQuendraPane::applySourcePresets(int mode) {
    const CoaxialSourcePreset p = coaxialSourcePreset(mode);
    d().pipeSize = p.pipeSize;
    d().borePipeDiameter = p.pipeDiameter;
    d().pipeType = p.pipeType;
    for (int i = 0; i < 2; ++i)
        d().pipeWallConductivity[static_cast<size_t>(i)] =
            pipes::GetPipeThermalConductivity(p.pipeType[static_cast<size_t>(i)]);
    d().flowRegime = {0, 0};
    d().boreholeDiameter = p.boreholeDiameter;
    d().gapWidth = (d().boreholeDiameter - d().borePipeDiameter[1][0]) / 2;
    d().boreFlowRate = p.singleBoreFlowRate;
    d().boreholeResistance = probePresetResistance(d());
}

void BHQuendraPane::PICoaxialSourceCombo_Click() {
    const int mode = m_c.PICoaxialSourceCombo->currentIndex();
    d().coaxialSourceMode = mode;
    if (mode == 1 || mode == 2) {
        m_c.cmdCoaxialToggle[0]->setVisible(true);
        m_c.PIFrame[12]->setVisible(true);
        applySourcePresets(mode);
        d().quendraRunOk = true;
        if (!d().fixedLengthMode) MsgBox(m_h.messageParent(), text(12723), vbOKOnly);
        if (d().timeModeValue != 1)
            MsgBox(m_h.messageParent(), text(12724) + QStringLiteral("\n\n") + text(12736), vbOKOnly);
    } else {
        d().quendraRunOk = true;
        applySourcePresets(0);
        m_c.cmdCoaxialToggle[0]->setVisible(false);
        m_c.PIFrame[12]->setVisible(false);
        m_h.calculateResistance();
    }
    m_h.showPipeResistanceSource();
    d().settingUnits = true;
    m_h.showCaptionsAndUnits();
    d().settingUnits = false;
}

void BHQuendraPane::PICoaxialSourceCombo_Change() {
    if (d().settingUnits) return;
    const int idx = m_c.PICoaxialSourceCombo->currentIndex();
    if (idx == 1 || idx == 2) {
        m_c.cmdCoaxialToggle[0]->setVisible(true);
    } else {
        m_c.cmdCoaxialToggle[0]->setVisible(false);
        m_c.PIFrame[12]->setVisible(false);
    }
}

void BHQuendraPane::UpdateQuendraPanel() {
    const bool locked = d().configuration == 3 && (d().coaxialSourceMode == 1 || d().coaxialSourceMode == 2);
    for (QComboBox* c : {m_c.PIPipeDiameterCombo[0], m_c.PIPipeDiameterCombo[1], m_c.PIPipeResistanceCombo[0],
                         m_c.PIPipeResistanceCombo[2]})
        c->setEnabled(!locked);
    for (QLineEdit* e : m_c.PIPipeDiameterText)
        e->setEnabled(!locked);
    m_c.PIFrame[12]->setVisible(locked);
    m_c.cmdCoaxialToggle[0]->setVisible(locked);
}

void BHQuendraPane::cmdCoaxialToggle_Click(int index) {
    if (index == 0)
        m_c.PIFrame[12]->setVisible(true);
    else if (index == 1)
        m_c.PIFrame[12]->setVisible(false);
    else if (index == 2 || index == 3)
        MsgBox(m_h.messageParent(), text(12728), vbOKOnly);
    else if (index == 4)
        MsgBox(m_h.messageParent(), text(12731), vbOKOnly);
}

void BHQuendraPane::optQuendraCooling_Click(int index) {
    d().quendraOption[0] = index;
}
void BHQuendraPane::optQuendraHeating_Click(int index) {
    d().quendraOption[1] = index;
}
void BHQuendraPane::optQuendraCalculateBTR_Click(int index) {
    d().quendraCalculateBTR = 1 - index;
}
void BHQuendraPane::chkQNRTxt_Click() {
    d().quendraWriteInput = m_c.chkQNRTxt->isChecked() ? 1 : 0;
}
void BHQuendraPane::chkAutoAdjustFlow_Click() {
    d().chkAutoAdjustFlow = m_c.chkAutoAdjustFlow->isChecked() ? 1 : 0;
}

void BHQuendraPane::txtQuendraCycleTime_Change(int index) {
    m_cycleTime[static_cast<size_t>(index)]->textChanged(
        m_c.txtQuendraCycleTime[static_cast<size_t>(index)]->text());
}

void BHQuendraPane::txtQuendraCycleTime_LostFocus(int index) {
    QLineEdit* e = m_c.txtQuendraCycleTime[static_cast<size_t>(index)];
    if (e->text().trimmed().isEmpty()) {
        d().quendraCycleTime[static_cast<size_t>(index)] = 1200;
        showText(m_cycleTime[static_cast<size_t>(index)], QStringLiteral("1200"));
    }
    m_cycleTime[static_cast<size_t>(index)]->leave();
}

bool BHQuendraPane::flowTextReadsZero() const {
    return m_singleBoreFlow && m_singleBoreFlow->textReadsZero();
}

void BHQuendraPane::txtSingleBoreFlowRate_LostFocus() {
    m_flowTextReadsZero = flowTextReadsZero();
    m_singleBoreFlow->leave();
}

} // namespace cvn
