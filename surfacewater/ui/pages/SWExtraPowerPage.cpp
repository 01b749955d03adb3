// The Extra kW page of the surface water window: the circulation pump and other power.
#include "surfacewater/ui/pages/SWExtraPowerPage.h"

#include "engineering/core/ExtraPower.h"

#include "common/core/Format.h"
#include "common/core/Units.h"
#include "surfacewater/ui/SWHost.h"

#include <QFormLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace cvn {

using namespace swui;

SWExtraPowerPage::SWExtraPowerPage(SWPageContext& context, QWidget* parent) : SWPage(context, parent) {
    auto* v = new QVBoxLayout(this);
    auto* outer = EKWFrame[0] = newGroup(this, QStringLiteral("EKWFrame"), 0);
    auto* ov = new QVBoxLayout(outer);
    auto* pumps = EKWFrame[1] = newGroup(outer, QStringLiteral("EKWFrame"), 1);
    auto* pf = new QFormLayout(pumps);
    for (int i = 0; i < 3; ++i)
        EKWPumpPowerText[size_t(i)] = newEdit(i == 2 ? outer : pumps, QStringLiteral("EKWPumpPowerText"), i);
    auto powerRow = [this](QWidget* frame, QFormLayout* form, int i) {
        EKWPumpPowerLabel[size_t(i)] = newLabel(frame, QStringLiteral("EKWPumpPowerLabel"), i);
        EKWPumpPowerUnitsLabel[size_t(i)] = newLabel(frame, QStringLiteral("EKWPumpPowerUnitsLabel"), i);
        form->addRow(EKWPumpPowerLabel[size_t(i)],
                     withUnit(EKWPumpPowerText[size_t(i)], EKWPumpPowerUnitsLabel[size_t(i)]));
    };
    powerRow(pumps, pf, 1);
    EKWPumpEfficiencyText = newEdit(pumps, QStringLiteral("EKWPumpEfficiencyText"));
    for (int i = 0; i < 2; ++i)
        EKWPumpEfficiencyLabel[size_t(i)] = newLabel(pumps, QStringLiteral("EKWPumpEfficiencyLabel"), i);
    pf->addRow(EKWPumpEfficiencyLabel[0], withUnit(EKWPumpEfficiencyText, EKWPumpEfficiencyLabel[1]));
    powerRow(pumps, pf, 0);
    EKWPumpPowerCommand = newButton(pumps, QStringLiteral("EKWPumpPowerCommand"));
    pf->addRow(EKWPumpPowerCommand);
    ov->addWidget(pumps);
    auto* extra = EKWFrame[2] = newGroup(outer, QStringLiteral("EKWFrame"), 2);
    auto* ef = new QFormLayout(extra);
    EKWPumpPowerText[2]->setParent(extra);
    powerRow(extra, ef, 2);
    ov->addWidget(extra);
    v->addWidget(outer);
    v->addStretch();
}

// The pump power in hP (US) or kW (metric), the rest in kW.
void SWExtraPowerPage::bindBoxes() {
    // Held in kW; shown in hP in English units.
    BoxConfig shaft =
        ruled(cfg(ReadRule::Locale, UnitConversion::none(), "###0.0", 0.0, 10000.0, 0, VariantZ),
              SwInput::PumpShaftPower);
    shaft.shownFromHeld = [](double held, bool metric) { return metric ? held : held / units::KwPerHp; };
    shaft.heldFromShown = [](double shown, bool metric) { return metric ? shown : shown * units::KwPerHp; };
    NumericBox* pump = box(
        EKWPumpPowerText[1], shaft, [this] { return d().extraKW[1]; },
        [this](double v) { d().extraKW[1] = v; });
    pump->afterStore = [this] { UpdateRequiredInputPower(); };
    pump->afterLeave = [this] { UpdateRequiredInputPower(); };
    box(
        EKWPumpPowerText[2],
        ruled(cfg(ReadRule::Locale, UnitConversion::none(), "###0.0", 0.0, 10000.0, 0, VariantZ),
              SwInput::AdditionalPower),
        [this] { return d().extraKW[2]; }, [this](double v) { d().extraKW[2] = v; });
    // The required input power is worked out of the pump's power and its
    // motor's efficiency whenever either changes, as the other design
    // windows work it out: shown, not typed (a value typed there would be
    // replaced by the next entry of either).
    EKWPumpPowerText[0]->setReadOnly(true);
    EKWPumpPowerText[0]->setStyleSheet(QStringLiteral("QLineEdit { background: palette(button); }"));
    box(
        EKWPumpPowerText[0],
        ruled(cfg(ReadRule::Locale, UnitConversion::none(), "###0.0", 0.0, 10000.0, 0, VariantZ),
              SwInput::InputPower),
        [this] { return d().extraKW[0]; }, [](double) {});
    NumericBox* eff = box(
        EKWPumpEfficiencyText,
        ruled(cfg(ReadRule::Locale, UnitConversion::none(), "#0", 0.0, 100.0, 100.0, VariantG | VariantU),
              SwInput::PumpMotorEfficiency),
        [this] { return d().pumpMotorEfficiency; }, [this](double v) { d().pumpMotorEfficiency = v; });
    eff->afterStore = [this] { UpdateRequiredInputPower(); };
    eff->afterLeave = [this] { UpdateRequiredInputPower(); };
    connect(EKWPumpPowerCommand, &QPushButton::clicked, this,
            [this] { m_ctx.host().openPumpPowerCalculator(); });
}

void SWExtraPowerPage::setCaptions() {
    EKWFrame[0]->setTitle(rt(2601, "Additional Power Requirements"));
    EKWFrame[1]->setTitle(rt(2602, "Circulation Pumps"));
    EKWFrame[2]->setTitle(rt(2601, "Additional Power Requirements"));
    EKWPumpPowerLabel[0]->setText(rt(2607, "Required Input Power:"));
    EKWPumpPowerLabel[1]->setText(rt(2608, "Pump Power:"));
    EKWPumpPowerLabel[2]->setText(rt(2604, "Additional Power"));
    EKWPumpEfficiencyLabel[0]->setText(rt(2609, "Pump Motor Efficiency:"));
    EKWPumpEfficiencyLabel[1]->setText(QStringLiteral("%"));
    EKWPumpPowerUnitsLabel[0]->setText(rt(2605, "kW"));
    EKWPumpPowerUnitsLabel[2]->setText(rt(2605, "kW"));
    EKWPumpPowerCommand->setText(rt(5155, "Pump Power Calculator"));
}

void SWExtraPowerPage::SetExtraPowerTabUnits() {
    const bool metric = this->metric();
    const SettingUnitsScope setting(d());
    EKWPumpPowerUnitsLabel[1]->setText(rt(metric ? 2605 : 2606, metric ? "kW" : "hP"));
    showBoxes({EKWPumpPowerText[0], EKWPumpPowerText[1], EKWPumpPowerText[2], EKWPumpEfficiencyText});
}

void SWExtraPowerPage::UpdateRequiredInputPower() {
    d().extraKW[0] = requiredInputPower(d().extraKW[1], d().pumpMotorEfficiency);
    // Shown by its box: the member keeps its full value, shown as its box
    // shows it (0.04 kW as 0.04, never as 0.0).
    showBoxes({EKWPumpPowerText[0]});
}

} // namespace cvn
