// The Fluid page of the borehole window: inlet temperatures, flow and the fluid's properties.
#include "borehole/ui/pages/BHFluidPage.h"

#include "borehole/ui/pages/BHPageSupport.h"
#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/LinkedPumps.h"
#include "engineering/core/FluidEntry.h"
#include "engineering/core/FluidsList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace cvn {

using namespace bhpages;

namespace {
constexpr double kCpMetricDisplay =
    units::KjKgKPerBtuLbF; // kJ/(kg K) per Btu/(lb F) on the page's unit display
constexpr double kCpMetricBox = units::KjKgKPerBtuLbFEntry; // the specific heat box's own factor
constexpr double kDensityMetric = units::KgM3PerLbFt3;
constexpr double kFlowMetric = units::LitrePerGallon;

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

BHFluidPage::BHFluidPage(BHPageValues values, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_v(std::move(values)), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("BHFluidPage"));
    buildControls();
    makeBoxes();
}

BHFluidPage::~BHFluidPage() = default;

BoreholeDesign& BHFluidPage::d() const {
    return m_v.design;
}

bool BHFluidPage::isMetric() const {
    return m_v.metricCheck();
}

NumericBox* BHFluidPage::inletTempBox(int index) const {
    if (index < 0 || index > 3) cvn::raise(ErrSubscript);
    return m_inlet[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------
// Controls

void BHFluidPage::buildControls() {
    buildOn(this);

    // Events
    connect(FLFluidTypeCombo, &QComboBox::currentIndexChanged, this, [this](int) {
        if (FLFluidTypeCombo->property("programChange").toBool()) return;
        FLFluidTypeCombo_Click();
    });
    connect(FLFluidTypeCombo->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString&) { FLFluidTypeCombo_Change(); });
    new FocusOutHook(FLFluidTypeCombo->lineEdit(), [this] { FLFluidTypeCombo_LostFocus(); });
    connect(FLFreezePointCombo, &QComboBox::currentIndexChanged, this, [this](int) {
        if (FLFreezePointCombo->property("programChange").toBool()) return;
        FLFreezePointCombo_Click();
    });
    connect(PIDesignTemperatureCombo, &QComboBox::currentIndexChanged, this, [this](int) {
        if (PIDesignTemperatureCombo->property("programChange").toBool()) return;
        PIDesignTemperatureCombo_Click();
    });
    connect(FLAutoEntryCheck, &QCheckBox::toggled, this, [this](bool) { FLAutoEntryCheck_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(optPercent[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optPercent_Click(i);
        });
    connect(FLTablesButton, &QPushButton::clicked, this, [this] { FLTablesButton_Click(); });
    connect(percentUp, &QToolButton::clicked, this, [this] { percentStep(1); });
    connect(percentDown, &QToolButton::clicked, this, [this] { percentStep(-1); });
}

void BHFluidPage::makeBoxes() {
    for (int m = 0; m < 2; ++m) {
        BoxConfig c;
        c.rule = ReadRule::Locale; // a decimal comma read as meant
        c.unit = UnitConversion::temperature();
        c.pattern = QStringLiteral("###0.0");
        c.minValue = 0;
        c.maxValue = 212;
        c.zeroDefault = 32;
        c.variants = VariantT;
        auto* box = told(new NumericBox(
                             FLInletTempText[static_cast<size_t>(m)],
                             ruled(c, m == 0 ? BhInput::CoolingInlet : BhInput::HeatingInlet),
                             boxContext(m_v), [this, m] { return d().inletTemp[static_cast<size_t>(m)]; },
                             [this, m](double v) { d().inletTemp[static_cast<size_t>(m)] = v; }, this),
                         m_v);
        box->afterLeave = [this] {
            d().leavingInletBox = true;
            m_hooks.showPumpRangeError();
            d().leavingInletBox = false;
        };
        box->onEnter = [this, m] {
            FLInletTempText_Enter(m);
            return true;
        };
        connect(FLInletTempText[static_cast<size_t>(m)], &QLineEdit::textChanged, this,
                [this] { m_hooks.showPumpRangeError(); });
        m_inlet[static_cast<size_t>(m)] = box;
    }

    BoxConfig flow;
    flow.rule = ReadRule::TwoDecimals;
    flow.unit = UnitConversion::scale(kFlowMetric);
    flow.pattern = QStringLiteral("###0.0");
    flow.minValue = 0;
    flow.maxValue = 212;
    flow.zeroDefault = 3.0;
    m_flowRate = told(new NumericBox(
                          FLFlowRateText, ruled(flow, BhInput::FlowRate), boxContext(m_v),
                          [this] { return d().flowRate; }, [this](double v) { d().flowRate = v; }, this),
                      m_v);
    m_flowRate->afterLeave = [this] { pushFlowRate(true); };
    m_flowRate->onEnter = [this] {
        FLFlowRateText_Enter();
        return true;
    };

    BoxConfig pct;
    pct.pattern = QString::fromLatin1(kStrengthBoxPattern);
    // Within 0..100, and within the strengths whose freezing point is published.
    pct.accepts = [this](double v) {
        return d().fluidType == 0 ||
               (v >= 0 && v <= 100 && withinPublishedStrength(d().fluidType, v, d().byWeightOn));
    };
    pct.refusedWhy = [this](double, bool) {
        return strengthRangeText(d().fluidType, d().byWeightOn,
                                 boreholeRule(BhInput::PercentAntifreeze).name);
    };
    pct.variants = VariantU | VariantZ | VariantG;
    m_percent = new NumericBox(
        FLPercentAntifreezeText, ruled(pct, BhInput::PercentAntifreeze), boxContext(m_v),
        [this] { return d().percentAntifreeze; },
        [this](double v) {
            // Water keeps its 100: a value outside 0..100 is not stored.
            if (d().fluidType == 0 && (v < 0 || v > 100)) return;
            d().percentAntifreeze = v;
        },
        this);
    told(m_percent, m_v)->afterLeave = [this] { tellFreezingDesignTemperature(); };
    new BeforeLeave(FLPercentAntifreezeText, [this] {
        if (!FLPercentAntifreezeText->text().trimmed().isEmpty()) return;
        d().percentAntifreeze = 20;
        showText(m_percent, QStringLiteral("20"));
    });

    BoxConfig dt;
    dt.unit = UnitConversion::temperature();
    dt.pattern = QStringLiteral("###0"); // whole degrees F, as the design temperature list shows them
    dt.metricPattern = QStringLiteral("###0.0");
    dt.minValue = 0;
    dt.maxValue = 212;
    dt.zeroDefault = 32;
    dt.variants = VariantT;
    m_designTemp =
        told(new NumericBox(
                 FLDesignTemperatureText, ruled(dt, BhInput::DesignTemperature), boxContext(m_v),
                 [this] { return d().designTemp; }, [this](double v) { d().designTemp = v; }, this),
             m_v);
    auto coaxialRecalc = [this] {
        if (d().configuration == 3) m_hooks.calculateBoreResistance();
    };
    m_designTemp->afterLeave = [this, coaxialRecalc] {
        // The list shows the temperature typed, as it does when the page is shown again.
        const bool metric = isMetric();
        PIDesignTemperatureCombo->setProperty("programChange", true);
        PIDesignTemperatureCombo->setEditText(
            Format(metric ? units::fToC(d().designTemp) : d().designTemp,
                   metric ? QStringLiteral("###0.0") : QStringLiteral("###0")));
        PIDesignTemperatureCombo->setProperty("programChange", false);
        coaxialRecalc();
        tellFreezingDesignTemperature();
    };

    BoxConfig cp;
    cp.unit = UnitConversion::scale(kCpMetricBox);
    cp.pattern = QStringLiteral("###0.00");
    cp.metricPattern = QStringLiteral("###0.000");
    cp.minValue = 0;
    cp.maxValue = 10000;
    cp.zeroDefault = water::SpecificHeat;
    m_specificHeat =
        told(new NumericBox(
                 FLSpecificHeatText, ruled(cp, BhInput::SpecificHeat), boxContext(m_v),
                 [this] { return d().specificHeat; }, [this](double v) { d().specificHeat = v; }, this),
             m_v);
    m_specificHeat->afterLeave = coaxialRecalc;

    BoxConfig rho;
    rho.unit = UnitConversion::scale(kDensityMetric);
    rho.pattern = QStringLiteral("###0.0");
    rho.minValue = 0;
    rho.maxValue = 10000;
    rho.zeroDefault = water::Density;
    m_density =
        told(new NumericBox(
                 FLFluidDensityText, ruled(rho, BhInput::FluidDensity), boxContext(m_v),
                 [this] { return d().fluidDensity; }, [this](double v) { d().fluidDensity = v; }, this),
             m_v);
    m_density->afterLeave = coaxialRecalc;
}

void BHFluidPage::attachTopPanel(QLineEdit* coolingText, QLineEdit* heatingText, QLabel* coolingUnits,
                                 QLabel* heatingUnits, QLabel* inletCaption) {
    QLineEdit* edits[2] = {coolingText, heatingText};
    QLabel* units[2] = {coolingUnits, heatingUnits};
    for (int m = 0; m < 2; ++m) {
        const int i = m + 2;
        FLdegCLabel[static_cast<size_t>(i)] = units[m];
        if (units[m] && units[m]->objectName().isEmpty()) named(units[m], "FLdegCLabel", i);
        QLineEdit* e = edits[m];
        if (!e) continue;
        if (e->objectName().isEmpty()) named(e, "FLInletTempText", i);
        FLInletTempText[static_cast<size_t>(i)] = e;
        BoxConfig c = m_inlet[static_cast<size_t>(m)]->config();
        auto* box = new NumericBox(
            e, c, boxContext(m_v), [this, m] { return d().inletTemp[static_cast<size_t>(m)]; },
            [this, m](double v) { d().inletTemp[static_cast<size_t>(m)] = v; }, this);
        box->afterLeave = m_inlet[static_cast<size_t>(m)]->afterLeave;
        box->afterRefused = m_inlet[static_cast<size_t>(m)]->afterRefused;
        box->onEnter = [this, i] {
            FLInletTempText_Enter(i);
            return true;
        };
        connect(e, &QLineEdit::textChanged, this, [this] { m_hooks.showPumpRangeError(); });
        NumericBox::makeTwins(m_inlet[static_cast<size_t>(m)], box);
        m_inlet[static_cast<size_t>(i)] = box;
        showText(box, FLInletTempText[static_cast<size_t>(m)]->text());
    }
    FLInletTempLabel[2] = inletCaption;
    if (inletCaption && inletCaption->objectName().isEmpty()) named(inletCaption, "FLInletTempLabel", 2);
}

// ---------------------------------------------------------------------------
// Inlet temperatures and flow

void BHFluidPage::setInletControlsEnabled(bool enabled) {
    for (QLineEdit* e : FLInletTempText)
        if (e) e->setEnabled(enabled);
    for (QLabel* l : FLdegCLabel)
        if (l) l->setEnabled(enabled);
    for (QLabel* l : FLInletTempLabel)
        if (l) l->setEnabled(enabled);
}

void BHFluidPage::showInletTemps() {
    for (NumericBox* b : m_inlet)
        if (b) showText(b);
}

void BHFluidPage::temperatureZeroRule(int index) {
    const int m = index < 2 ? index : index - 2;
    NumericBox* box = m_inlet[static_cast<size_t>(index)];
    double& t = d().inletTemp[static_cast<size_t>(m)];
    if (t == 0.0 || t == 32.0) {
        if (box && box->textReadsZero()) t = 32.0;
        if (box) box->show();
    }
}

void BHFluidPage::pushInletTemp(int mode) {
    LoadsModule* loads = m_hooks.linkedLoads();
    if (!loads) return;
    loads->setInletTemp(mode, d().inletTemp[static_cast<size_t>(mode)]);
    updateLinkedPumps(*loads);
    // The results state is judged by what the loads window now holds for the design.
    m_v.markStale();
}

void BHFluidPage::pushFlowRate(bool updatePumps) {
    LoadsModule* loads = m_hooks.linkedLoads();
    if (!loads) return;
    loads->setFlowRate(d().flowRate);
    if (updatePumps)
        updateLinkedPumps(*loads);
    else
        loads->SetFluidsTabbedPaneSwitchVariables();
    // The results state is judged by what the loads window now holds for the design.
    m_v.markStale();
}

void BHFluidPage::FLInletTempText_Enter(int index) {
    const int m = index < 2 ? index : index - 2;
    NumericBox* box = inletTempBox(index);
    if (!d().settingUnits) {
        temperatureZeroRule(index);
        pushInletTemp(m);
    }
    QLineEdit* e = box ? box->edit() : nullptr;
    const bool had = e && e->hasFocus();
    FLTablesButton->setFocus(Qt::OtherFocusReason);
    if (box && (!had || e->hasFocus())) box->leave();
    m_v.markStale();
}

void BHFluidPage::FLInletTempText_LostFocus(int index) {
    if (NumericBox* box = inletTempBox(index)) box->leave();
}

void BHFluidPage::FLFlowRateText_Enter() {
    if (!d().settingUnits) {
        if (d().flowRate == 0.0) {
            d().flowRate = 3.0;
            m_flowRate->show();
        }
        if (!d().transferringLoads) pushFlowRate(false);
    }
    const bool had = FLFlowRateText->hasFocus();
    FLTablesButton->setFocus(Qt::OtherFocusReason);
    if (!had || FLFlowRateText->hasFocus()) m_flowRate->leave();
    m_v.markStale();
}

void BHFluidPage::FLFlowRateText_LostFocus() {
    m_flowRate->leave();
}

void BHFluidPage::FLPercentAntifreezeText_LostFocus() {
    if (FLPercentAntifreezeText->text().trimmed().isEmpty()) {
        d().percentAntifreeze = 20;
        showText(m_percent, QStringLiteral("20"));
    }
    m_percent->leave();
}

void BHFluidPage::tellFreezingDesignTemperature() {
    if (m_fluidChange.depth > 0 || d().settingUnits) return;
    const InputRule& rule = boreholeRule(BhInput::DesignTemperature);
    if (auto notice = m_designTempFreezes.tell(fluidOf(d()), d().designTemp, rule, isMetric()))
        MsgBox(m_hooks.messageParent(), *notice, vbOKOnly);
}

// ---------------------------------------------------------------------------
// Fluid list and percentage

void BHFluidPage::chooseWater() {
    cvn::chooseWater(d());
    if (showText(m_percent, QStringLiteral("100"))) m_v.markStale();
    FLPercentAntifreezeText->setEnabled(false);
    FLPercentAntifreezeUpDown->setEnabled(false);
}

void BHFluidPage::setFluidListText(const QString& t) {
    // Shows the fluid the design holds; its properties stay as held (a
    // density or specific heat typed for water included), as they are only
    // when the user chooses or types a fluid.
    // The list's entry of that name is the one chosen, so that leaving the
    // list (which completes its text to an entry) chooses nothing new.
    const int entry = FLFluidTypeCombo->findText(t);
    if (FLFluidTypeCombo->currentText() == t && FLFluidTypeCombo->currentIndex() == entry) return;
    FLFluidTypeCombo->setProperty("programChange", true);
    if (entry >= 0)
        FLFluidTypeCombo->setCurrentIndex(entry);
    else
        FLFluidTypeCombo->setEditText(t);
    FLFluidTypeCombo->setProperty("programChange", false);
    const bool water = d().fluidType == 0;
    FLPercentAntifreezeText->setEnabled(!water);
    FLPercentAntifreezeUpDown->setEnabled(!water);
    SetFluidTabUnits();
}

void BHFluidPage::FLFluidTypeCombo_Click() {
    const OutermostChange change(m_fluidChange);
    noDataShown(false);
    FLPercentAntifreezeText->setEnabled(true);
    FLPercentAntifreezeUpDown->setEnabled(true);
    optPercent[1]->setEnabled(true);

    // The entry chosen: the list position while the text is the entry's own, else the first equal name.
    int chosen = -1;
    const QString t = FLFluidTypeCombo->currentText();
    const int idx = FLFluidTypeCombo->currentIndex();
    if (idx >= 0 && idx <= 6 && FLFluidTypeCombo->itemText(idx) == t) chosen = idx;
    for (int f = 0; chosen < 0 && f <= 6; ++f)
        if (t == text(2224 + f)) chosen = f;

    if (chosen == 0) {
        chooseWater();
    } else if (chosen >= 1 && chosen <= 4) {
        d().fluidType = chosen;
        FLFreezePointCombo->setCurrentIndex(FLFreezePointCombo->count() - 1);
    } else if (chosen == 5 || chosen == 6) {
        d().fluidType = chosen;
        FLFreezePointCombo->setCurrentIndex(FLFreezePointCombo->count() - 1);
        d().byWeightOn = true;
        optPercent[0]->setChecked(true);
        if (d().FLAutoEntryCheck != 0) optPercent[1]->setEnabled(false);
        optPercent[1]->setChecked(false);
    } else {
        d().fluidType = kNamedFluid;
        FLFreezePointCombo->setCurrentIndex(FLFreezePointCombo->count() - 1);
    }
    LookUpAntifreezePercent();
    LookUpFluidProperties();
    if (d().configuration == 3) m_hooks.calculateBoreResistance();
    SetFluidTabUnits();
    m_v.markStale();
}

void BHFluidPage::FLFluidTypeCombo_Change() {
    FLPercentAntifreezeText->setEnabled(true);
    FLPercentAntifreezeUpDown->setEnabled(true);
    const QString t = FLFluidTypeCombo->currentText();
    int matched = -1;
    for (int f = 0; matched < 0 && f <= 6; ++f)
        if (t == text(2224 + f)) matched = f;
    if (matched == 0) {
        chooseWater();
    } else if (matched > 0) {
        d().fluidType = matched;
    } else {
        d().fluidType = kNamedFluid;
        d().fluidName = t;
    }
    SetFluidTabUnits();
    m_v.markStale();
}

void BHFluidPage::FLFluidTypeCombo_LostFocus() {
    d().fluidName = d().fluidType == kNamedFluid ? FLFluidTypeCombo->currentText() : QString();
}

void BHFluidPage::optPercent_Click(int) {
    if (d().settingUnits) return;
    d().byWeightOn = optPercent[0]->isChecked();
    tellFreezingDesignTemperature();
}

void BHFluidPage::percentStep(int delta) {
    if (!FLPercentAntifreezeText->isEnabled()) return;
    double v = d().percentAntifreeze + delta;
    if (v < 0) v = 0;
    if (v > 100) v = 100;
    FLPercentAntifreezeText->setText(Format(v, u"###0"));
}

void BHFluidPage::FLTablesButton_Click() {
    if (m_hooks.openBrowser)
        m_hooks.openBrowser(
            languageHelpPage(languageTablePageName(QStringLiteral("FluidTables"), m_hooks.mainMetric())), 0);
}

// ---------------------------------------------------------------------------
// Automatic entry

QString BHFluidPage::basisText() const {
    return text(d().byWeightOn ? 12506 : 12507);
}

void BHFluidPage::noDataShown(bool shown) {
    m_noDataShown = shown;
    FLFrameNDA->setVisible(shown);
}

void BHFluidPage::FLAutoEntryCheck_Click() {
    const bool on = FLAutoEntryCheck->isChecked();
    d().FLAutoEntryCheck = on ? 1 : 0;
    if (on) {
        d().byWeightOn = true;
        {
            SettingUnitsScope guard(d());
            optPercent[0]->setChecked(true);
            optPercent[1]->setChecked(false);
        }
        optPercent[1]->setEnabled(false);
    } else {
        optPercent[1]->setEnabled(true);
    }
    noDataShown(false);
    PIDesignTemperatureCombo->setVisible(on);
    FLFreezePointCombo->setVisible(on);
    FLFreezePointCombo->setEnabled(on);
    FLPercentAntifreezeText->setVisible(!on);
    FLPercentAntifreezeUpDown->setVisible(!on);
    FLPercentLabel->setVisible(!on);
    FLFluidTypeCombo->setStyleSheet(on ? QString()
                                       : QStringLiteral("QComboBox { background: rgb(224, 224, 224); }"));
    if (on) {
        FLFreezingPointLabel[0]->setText(text(520) + QStringLiteral(":"));
        FLFreezingPointLabel[1]->setText(text(m_hooks.mainMetric() ? 2205 : 2206));
    } else {
        FLSpecificHeatLabel->setText(text(2216));
    }
    for (QLabel* l : FLFreezingPointLabel)
        l->setVisible(on);
    FLFrame[4]->setVisible(true);
    FLSpecificHeatText->setEnabled(!on);
    FLFluidDensityText->setEnabled(!on);
}

void BHFluidPage::showProperties() {
    SettingUnitsScope guard(d());
    const bool metric = isMetric();
    showValue(m_specificHeat, metric ? d().specificHeat * kCpMetricDisplay : d().specificHeat,
              QStringLiteral("###0.000"));
    showValue(m_density, metric ? d().fluidDensity * kDensityMetric : d().fluidDensity,
              QStringLiteral("###0.00"));
}

void BHFluidPage::FLFreezePointCombo_Click() {
    const OutermostChange change(m_fluidChange);
    if (d().settingUnits) return;
    noDataShown(false);
    const int e = FLFreezePointCombo->currentIndex();
    if (e < 0 || e > 6) return;
    d().freezingTemp = kFreezingPointsF[static_cast<size_t>(e)];
    if (e == 0) FLFluidTypeCombo->setCurrentIndex(0);
    LookUpAntifreezePercent();
    if (d().FLAutoEntryCheck != 0) {
        d().designTemp = roundHalfEven(d().designTemp + 0.2);
        const int entry = designTemperatureEntry(d().designTemp);
        if (entry >= 0) {
            PIDesignTemperatureCombo->setCurrentIndex(entry);
        } else if (d().designTemp == 0) {
            PIDesignTemperatureCombo->setCurrentIndex(0);
            d().designTemp = 50;
        }
        LookUpFluidProperties();
    }
    showProperties();
    if (d().configuration == 3) m_hooks.calculateBoreResistance();
}

void BHFluidPage::PIDesignTemperatureCombo_Click() {
    const OutermostChange change(m_fluidChange);
    if (d().settingUnits) return;
    const int e = PIDesignTemperatureCombo->currentIndex();
    if (e < 0 || e > 6) return;
    d().designTemp = kDesignTemperaturesF[static_cast<size_t>(e)];
    LookUpFluidProperties();
    showProperties();
}

void BHFluidPage::showPercent(double value, const QString& pattern) {
    // The box's change handling would store the number and mark the results
    // stale; the value itself is kept exactly as looked up.
    if (showText(m_percent, Format(value, pattern))) m_v.markStale();
}

void BHFluidPage::LookUpAntifreezePercent() {
    FLFreezePointCombo->setEnabled(d().fluidType != 0);
    const int f = d().fluidType;
    if (f == 0) {
        FLFreezePointCombo->setCurrentIndex(0);
        d().percentAntifreeze = 100;
        d().antifreezeSpecificGravity = 1.0;
    } else if (f >= 1 && f <= 6) {
        if (const auto g = antifreezeSpecificGravity(f)) d().antifreezeSpecificGravity = *g;
        const int e = freezingPointEntry(d().freezingTemp);
        if (e >= 0) {
            FLFreezePointCombo->setCurrentIndex(e);
            try {
                d().percentAntifreeze = automaticPercent(f, e, d().byWeightOn);
            } catch (const VbError& err) {
                MsgBox(m_hooks.messageParent(), err.description(), vbOKOnly);
            }
        }
    }
    if (m_noDataShown) {
        FLFreezingPointLabel[2]->setText(QStringLiteral("--"));
        return;
    }
    FLFreezingPointLabel[2]->setText(Format(d().percentAntifreeze, u"##0.0") + basisText());
    showPercent(d().percentAntifreeze, QStringLiteral("##0.0"));
}

void BHFluidPage::LookUpFluidProperties() {
    FluidState s{d().specificHeat, d().fluidDensity, d().viscosity, true};
    d().fluidDataFound = true;
    try {
        s = lookUpFluidProperties(fluidOf(d()), FLFreezePointCombo->currentIndex(),
                                  PIDesignTemperatureCombo->currentIndex(), s);
    } catch (const VbError& e) {
        MsgBox(m_hooks.messageParent(), e.description(), vbOKOnly);
        return;
    }
    d().specificHeat = s.specificHeat;
    d().fluidDensity = s.density;
    d().viscosity = s.viscosity;
    d().fluidDataFound = s.dataFound;
    noDataShown(!s.dataFound);
    // The strength shows again once its properties are found again.
    FLFreezingPointLabel[2]->setText(
        (s.dataFound ? Format(d().percentAntifreeze, u"##0.0") : QStringLiteral("--")) + basisText());
}

// ---------------------------------------------------------------------------
// Lists

void BHFluidPage::FillFreezingPointList() {
    m_hooks.setMetricCheck(m_hooks.mainMetric());
    FLFreezePointCombo->setProperty("programChange", true);
    FLFreezePointCombo->clear();
    FLFreezePointCombo->addItems(freezingPointTexts(isMetric()));
    FLFreezePointCombo->setCurrentIndex(-1);
    FLFreezePointCombo->setProperty("programChange", false);
    {
        SettingUnitsScope guard(d());
        FLFreezePointCombo->setCurrentIndex(0);
    }
    d().settingUnits = false;
}

void BHFluidPage::FillDesignTemperatureList() {
    m_hooks.setMetricCheck(m_hooks.mainMetric());
    PIDesignTemperatureCombo->setProperty("programChange", true);
    PIDesignTemperatureCombo->clear();
    PIDesignTemperatureCombo->addItems(designTemperatureTexts(isMetric()));
    PIDesignTemperatureCombo->setCurrentIndex(-1);
    PIDesignTemperatureCombo->setProperty("programChange", false);
    SelectDesignTemperature();
    // The list shows the design temperature held, as a refreshed list does,
    // not only its band's entry.
    const bool metric = isMetric();
    PIDesignTemperatureCombo->setEditText(Format(metric ? units::fToC(d().designTemp) : d().designTemp,
                                                 metric ? QStringLiteral("###0.0") : QStringLiteral("###0")));
}

void BHFluidPage::SelectFreezingPoint() {
    SettingUnitsScope guard(d());
    const int e = freezingPointEntry(d().freezingTemp);
    FLFreezePointCombo->setCurrentIndex(e < 0 ? 0 : e);
}

void BHFluidPage::SelectDesignTemperature() {
    SettingUnitsScope guard(d());
    PIDesignTemperatureCombo->setCurrentIndex(designTemperatureBandEntry(d().designTemp));
}

// ---------------------------------------------------------------------------
// Captions and units

void BHFluidPage::ShowFluidType() {
    const int f = d().fluidType;
    if (f >= 0 && f <= 6)
        setFluidListText(text(2224 + f));
    else if (f == kNamedFluid)
        setFluidListText(d().fluidName);
}

void BHFluidPage::SetFluidTabCaptions() {
    FLFrame[0]->setTitle(text(2201));
    FLFrame[1]->setTitle(text(2202));
    BHTitleLabel[0]->setText(QStringLiteral("  ") + text(2202));
    FLDesignTemperatureLabel->setText(text(12054) + QStringLiteral(":"));
    FLInletTempLabel[0]->setText(text(2203));
    FLInletTempLabel[1]->setText(text(2204));
    if (FLInletTempLabel[2]) FLInletTempLabel[2]->setText(text(9034));
    FLFrame[2]->setTitle(text(2207));
    BHTitleLabel[1]->setText(QStringLiteral("  ") + text(2207));
    FLFlowRateLabel->setText(text(3213));
    FLFrame[3]->setTitle(text(2211));
    BHTitleLabel[2]->setText(QStringLiteral("  ") + text(2211));
    FLFluidTypeLabel->setText(text(2223));

    showText(m_percent, generalNumber(d().percentAntifreeze));
    if (d().fluidType == 0) {
        FLPercentAntifreezeText->setEnabled(false);
        FLPercentAntifreezeUpDown->setEnabled(false);
    }

    FLFluidTypeCombo->setProperty("programChange", true);
    FLFluidTypeCombo->clear();
    for (int f = 0; f <= 6; ++f)
        FLFluidTypeCombo->addItem(text(2224 + f));
    FLFluidTypeCombo->setCurrentIndex(-1);
    FLFluidTypeCombo->setEditText(QString());
    FLFluidTypeCombo->setProperty("programChange", false);
    ShowFluidType();

    FLSpecificHeatLabel->setText(text(2216));
    FLDensityLabel->setText(text(2219));
    FLTablesButton->setText(text(2222));
    FLAutoEntryCheck->setText(text(9062));
    optPercent[0]->setText(text(12506));
    optPercent[1]->setText(text(12507));
    lblNDAvail->setText(text(12850));

    d().settingUnits = true;
    optPercent[d().byWeightOn ? 0 : 1]->setChecked(true);
    FLAutoEntryCheck->setChecked(d().FLAutoEntryCheck != 0);
    d().settingUnits = false;
    noDataShown(noFluidData(d())); // an opened design without data says so again

    if (m_noDataShown) {
        FLFreezingPointLabel[2]->setText(QStringLiteral("--"));
    } else {
        FLFreezingPointLabel[2]->setText(Format(d().percentAntifreeze, u"##0.0") + basisText());
        showText(m_percent, Format(d().percentAntifreeze, u"##0.0"));
    }
}

void BHFluidPage::SetFluidTabUnits() {
    const bool metric = isMetric();
    const QString deg = text(metric ? 2205 : 2206);
    for (QLabel* l : FLdegCLabel)
        if (l) l->setText(deg);
    FLFreezingPointLabel[1]->setText(deg);
    FLDesignTemperatureUnitsLabel->setText(deg);
    FLFlowRateUnitsLabel->setText(text(metric ? 2209 : 2210));
    FLSpecificHeatUnitsLabel->setText(text(metric ? 2217 : 2218));
    FLDensityUnitsLabel->setText(text(metric ? 2220 : 2221));

    auto temp = [metric](double f) { return metric ? units::fToC(f) : f; };
    for (int i = 0; i < 4; ++i)
        if (NumericBox* b = m_inlet[static_cast<size_t>(i)])
            showValue(b, temp(d().inletTemp[static_cast<size_t>(i % 2)]), QStringLiteral("###0.0"));
    showValue(m_flowRate, metric ? d().flowRate * kFlowMetric : d().flowRate, QStringLiteral("###0.0"));
    showValue(m_specificHeat, metric ? d().specificHeat * kCpMetricDisplay : d().specificHeat,
              metric ? QStringLiteral("###0.000") : QStringLiteral("###0.00"));
    showValue(m_density, metric ? d().fluidDensity * kDensityMetric : d().fluidDensity,
              QStringLiteral("###0.0"));

    const QString tempPattern = metric ? QStringLiteral("###0.0") : QStringLiteral("###0");
    FLFreezePointCombo->setProperty("programChange", true);
    FLFreezePointCombo->clear();
    FLFreezePointCombo->addItems(freezingPointTexts(metric));
    FLFreezePointCombo->setCurrentIndex(-1);
    FLFreezePointCombo->setEditText(Format(temp(d().freezingTemp), tempPattern));
    FLFreezePointCombo->setProperty("programChange", false);

    PIDesignTemperatureCombo->setProperty("programChange", true);
    PIDesignTemperatureCombo->clear();
    PIDesignTemperatureCombo->addItems(designTemperatureRefreshTexts(metric));
    PIDesignTemperatureCombo->setCurrentIndex(-1);
    PIDesignTemperatureCombo->setEditText(Format(temp(d().designTemp), tempPattern));
    PIDesignTemperatureCombo->setProperty("programChange", false);
    // The refilled list keeps the entry of the stored design temperature, so a
    // later lookup never meets an empty selection.
    SelectDesignTemperature();
    PIDesignTemperatureCombo->setEditText(Format(temp(d().designTemp), tempPattern));

    showValue(m_designTemp, temp(d().designTemp), tempPattern);
    SelectFreezingPoint();
}

void BHFluidPage::applyView(bool residential) {
    // A view shows the design; it changes none of its inputs.
    if (residential) {
        FLAutoEntryCheck->setVisible(false);
        FLFreezePointCombo->setVisible(true);
        for (QLabel* l : FLFreezingPointLabel)
            l->setVisible(true);
    } else {
        FLAutoEntryCheck->setVisible(true);
        const bool on = FLAutoEntryCheck->isChecked();
        FLFreezePointCombo->setVisible(on);
        for (QLabel* l : FLFreezingPointLabel)
            l->setVisible(on);
        PIDesignTemperatureCombo->setVisible(on);
    }
    for (QWidget* w : {static_cast<QWidget*>(FLSpecificHeatLabel), static_cast<QWidget*>(FLSpecificHeatText),
                       static_cast<QWidget*>(FLSpecificHeatUnitsLabel), static_cast<QWidget*>(FLDensityLabel),
                       static_cast<QWidget*>(FLFluidDensityText), static_cast<QWidget*>(FLDensityUnitsLabel)})
        w->setVisible(!residential);
}

} // namespace cvn
