// The Piping page of the horizontal window: pipe size, type, diameters and resistance.
#include "horizontal/ui/pages/HZPipePage.h"

#include "engineering/core/PipeDiameterList.h"
#include "horizontal/core/EnergySlabSlinky.h"
#include "horizontal/core/FluidSoilProperties.h"
#include "horizontal/core/HorizontalDesign.h"
#include "horizontal/ui/pages/HZPageContext.h"
#include "horizontal/ui/pages/HZPageSupport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace cvn::hz {

using namespace pages;

HZPipePage::HZPipePage(HZPageContext& context) : HZPage(context, "PIFrame") {
    m_ctx.pages().pipe = this;
    buildControls();
}

HZPipePage::~HZPipePage() = default;

void HZPipePage::buildControls() {
    auto* g = new QGridLayout(this);
    int r = 0;
    PIPipeDiameterCombo = named(new QComboBox(this), "PIPipeDiameterCombo");
    PIPipeResistanceLabel[3] = addRow(g, r, "PIPipeResistanceLabel", 3, PIPipeDiameterCombo).caption;
    for (int k = 0; k < 2; ++k) {
        PIPipeResistanceCombo[size_t(k)] = named(new QComboBox(this), "PIPipeResistanceCombo", k);
        PIPipeResistanceLabel[size_t(1 + k)] =
            addRow(g, r, "PIPipeResistanceLabel", 1 + k, PIPipeResistanceCombo[size_t(k)]).caption;
        connect(PIPipeResistanceCombo[size_t(k)], &QComboBox::activated, this,
                [this] { PIPipeCombo_Click(); });
    }
    connect(PIPipeDiameterCombo, &QComboBox::activated, this, [this] { PIPipeCombo_Click(); });
    for (int k = 0; k < 2; ++k) {
        auto* e = PIPipeDiameterText[size_t(k)] = named(new QLineEdit(this), "PIPipeDiameterText", k);
        // Each key gives the pipe's resistance again from the diameter; an
        // entry that ends where it began (its shown text typed back, or
        // refused) gives back the resistance held when it began, one the user
        // typed among them.
        auto resistanceAtEntry = std::make_shared<EntryStart>();
        NumericBox* diameter = m_ctx.box(
            e,
            ruled(horizontalRule(k == 0 ? HzInput::PipeOuterDiameter : HzInput::PipeInnerDiameter),
                  "##0.000"),
            [this, k] { return m_d.pipeDiameter[size_t(k)]; },
            [this, k, resistanceAtEntry](double v) {
                resistanceAtEntry->note(m_d.pipeResistance);
                m_d.pipeDiameter[size_t(k)] = v;
                UpdatePipeResistance(m_d);
                if (m_d.energySlabModeOn) calculateEnergySlabThermalResistance(m_d);
                if (!m_settingUnits) m_ctx.SetAllUnits();
            });
        diameter->afterLeave = [this, k, diameter, resistanceAtEntry] {
            const std::optional<double> held = std::exchange(resistanceAtEntry->value, std::nullopt);
            const std::optional<double> began = diameter->leftEntryStart();
            if (!held || (began && m_d.pipeDiameter[size_t(k)] != *began)) return;
            m_d.pipeResistance = *held;
            if (m_d.energySlabModeOn) calculateEnergySlabThermalResistance(m_d);
            m_ctx.SetAllUnits();
        };
        addRow(g, r, "PIPipeDiameterLabel", k, e, "PIPipeDiameterUnitsLabel", k)
            .into(PIPipeDiameterLabel[size_t(k)], PIPipeDiameterUnitsLabel[size_t(k)]);
    }
    auto* rp = PIPipeResistanceText = named(new QLineEdit(this), "PIPipeResistanceText");
    // Above an energy slab the pipe's resistance is added to the slab's: one
    // that takes their sum past what the file holds is refused on leaving.
    auto start = std::make_shared<EntryStart>();
    const auto setResistance = [this](double v) { m_d.pipeResistance = v; };
    NumericBox* resistance = m_ctx.box(
        rp, ruled(horizontalRule(HzInput::PipeResistance), "##0.0000"), [this] { return m_d.pipeResistance; },
        [this, start, setResistance](double v) {
            start->note(m_d.pipeResistance);
            setResistance(v);
        });
    resistance->afterLeave = [this, start, setResistance] {
        if (!m_d.energySlabModeOn) {
            start->value.reset();
            return;
        }
        refuseDerivedEntry(m_ctx, *start, setResistance); // the resistance held before is put back
        calculateEnergySlabThermalResistance(m_d);
        m_ctx.SetAllUnits();
    };
    addRow(g, r, "PIPipeResistanceLabel", 0, rp, "PIPipeResistanceUnitsLabel", -1)
        .into(PIPipeResistanceLabel[0], PIPipeResistanceUnitsLabel);
    auto* slab = named(new QLineEdit(this), "PIEnergySlabThermalResistanceText");
    slab->setReadOnly(true);
    m_ctx.box(
        slab, ruled(slabPipeResistanceRule(), "##0.0000"), [this] { return m_d.energySlabResistance; },
        [](double) {});
    PIEnergySlabThermalResistanceFrame = named(new QGroupBox(this), "PIEnergySlabThermalResistanceFrame");
    auto* sl = new QHBoxLayout(PIEnergySlabThermalResistanceFrame);
    sl->addWidget(slab);
    PIEnergySlabResistanceUnitsLabel = named(new QLabel(this), "PIEnergySlabResistanceUnitsLabel");
    sl->addWidget(PIEnergySlabResistanceUnitsLabel);
    g->addWidget(PIEnergySlabThermalResistanceFrame, r++, 0, 1, 3);
    PIPipeTablesCommand = named(new QPushButton(this), "PIPipeTablesCommand");
    connect(PIPipeTablesCommand, &QPushButton::clicked, this, [this] { PIPipeTablesCommand_Click(); });
    g->addWidget(PIPipeTablesCommand, r++, 0, 1, 2);
    g->setRowStretch(r, 1);
    g->setColumnStretch(3, 1);
}

void HZPipePage::setCaptions() {
    const bool metric = m_ctx.metric();
    PIPipeTablesCommand->setText(rt(2422, "Check Pipe Tables"));
    PIPipeResistanceLabel[3]->setText(rt(2438, "Pipe Size:"));
    PIPipeResistanceLabel[1]->setText(rt(2436, "Pipe Type:"));
    PIPipeResistanceLabel[2]->setText(rt(2437, "Flow Type:"));
    PIPipeDiameterLabel[0]->setText(rt(2439, "Outer Diameter"));
    PIPipeDiameterLabel[1]->setText(rt(2440, "Inner Diameter"));
    for (QLabel* unit : PIPipeDiameterUnitsLabel)
        unit->setText(metric ? rt(2416, "mm") : rt(2417, "in"));
    PIPipeResistanceLabel[0]->setText(rt(2408, "Pipe Resistance:"));
    PIPipeResistanceUnitsLabel->setText(metric ? rt(2404, "m*K/W") : rt(2405, "h*ft*°F/Btu"));
    PIEnergySlabThermalResistanceFrame->setTitle(rt(14444, "Energy Slab Thermal Resistance"));
    PIEnergySlabResistanceUnitsLabel->setText(metric ? rt(2404, "m*K/W") : rt(2405, "h*ft*°F/Btu"));
}

void HZPipePage::applyView(bool residential) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             PIPipeResistanceLabel[0], PIPipeResistanceText, PIPipeResistanceUnitsLabel,
             PIPipeDiameterLabel[0], PIPipeDiameterLabel[1], PIPipeDiameterText[0], PIPipeDiameterText[1],
             PIPipeDiameterUnitsLabel[0], PIPipeDiameterUnitsLabel[1]})
        w->setVisible(!residential);
}

void HZPipePage::fillLists() {
    PIPipeDiameterCombo->clear();
    for (int i = 0; i < modPipeDiameterList::PipeSizeCount; ++i)
        PIPipeDiameterCombo->addItem(modPipeDiameterList::GetPipeSizeName(i));
    PIPipeResistanceCombo[0]->clear();
    for (int i = 0; i < modPipeDiameterList::PipeTypeCount; ++i)
        PIPipeResistanceCombo[0]->addItem(modPipeDiameterList::GetPipeTypeName(i));
    PIPipeResistanceCombo[1]->clear();
    for (int i = 0; i < 3; ++i)
        PIPipeResistanceCombo[1]->addItem(rt(2450 + i, "Turbulent"));
}

void HZPipePage::showState() {
    PIPipeDiameterCombo->setCurrentIndex(m_d.pipeSize);
    PIPipeResistanceCombo[0]->setCurrentIndex(m_d.pipeType);
    PIPipeResistanceCombo[1]->setCurrentIndex(m_d.flowType);
    PIEnergySlabThermalResistanceFrame->setVisible(m_d.energySlabModeOn);
}

void HZPipePage::PIPipeCombo_Click() {
    if (m_settingUnits) return;
    const int size = std::max(0, PIPipeDiameterCombo->currentIndex());
    const int type = std::max(0, PIPipeResistanceCombo[0]->currentIndex());
    const int flow = std::max(0, PIPipeResistanceCombo[1]->currentIndex());
    // The pipe chosen again is no other pipe: its diameters, typed or not, stay.
    if (size == m_d.pipeSize && type == m_d.pipeType && flow == m_d.flowType) return;
    m_d.pipeSize = size;
    m_d.pipeType = type;
    m_d.flowType = flow;
    const double outer = modPipeDiameterList::GetPipeDiameter(0, m_d.pipeSize, m_d.pipeType);
    const double inner = modPipeDiameterList::GetPipeDiameter(1, m_d.pipeSize, m_d.pipeType);
    if (outer > 0 && inner > 0) m_d.pipeDiameter = {outer, inner};
    UpdatePipeResistance(m_d);
    if (m_d.energySlabModeOn) calculateEnergySlabThermalResistance(m_d);
    m_ctx.MarkCalculationStale();
    m_ctx.SetAllUnits();
}

void HZPipePage::PIPipeTablesCommand_Click() {
    m_ctx.host().openBrowser(tablePageAddress(m_ctx.host(), QStringLiteral("PipeTables")), 0);
}

} // namespace cvn::hz
