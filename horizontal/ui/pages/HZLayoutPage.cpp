// The Configuration page of the horizontal window: pipe arrangement and trench layout.
#include "horizontal/ui/pages/HZLayoutPage.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/LinkedPumps.h"
#include "designframe/ui/RelatedBoxes.h"
#include "horizontal/core/EnergySlabSlinky.h"
#include "horizontal/core/HorizontalCalculation.h"
#include "horizontal/core/HorizontalDesign.h"
#include "horizontal/core/TrenchLengths.h"
#include "horizontal/ui/pages/HZPageContext.h"
#include "horizontal/ui/pages/HZPageSupport.h"
#include "horizontal/ui/pages/HZSoilPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

namespace cvn::hz {

using namespace pages;

namespace {

// Holds a box of the layout to the rules over its input and another
// (layoutEntryRefusal): an entry that would break one is refused, naming
// both, and the other input never moves. `typed` is the input an entry is
// of, `held` its value, `put` sets an entry on a copy of the design.
void holdToLayout(BoxConfig& c, const HorizontalDesign& d, std::function<HzInput()> typed,
                  std::function<double()> held, std::function<void(HorizontalDesign&, double)> put) {
    holdToRelation(c, held, [&d, typed, put](double v, bool metric) {
        HorizontalDesign with = d;
        put(with, v);
        return layoutEntryRefusal(with, typed(), v, metric);
    });
}

} // namespace

HZLayoutPage::HZLayoutPage(HZPageContext& context) : HZPage(context, "PAFrame_0") {
    m_ctx.pages().layout = this;
    buildControls();
}

HZLayoutPage::~HZLayoutPage() = default;

void HZLayoutPage::buildControls() {
    auto* v = new QVBoxLayout(this);
    buildArrangement(v);
    buildTrenchLayout(v);
    buildPipesInTrench(v);
    buildEnergySlab(v);
    buildLengthMode(v);
    v->addStretch();
}

// The arrangement of the pipes in a trench.
void HZLayoutPage::buildArrangement(QVBoxLayout* v) {
    PAFrame[2] = named(new QGroupBox(this), "PAFrame", 2);
    auto* ag = new QHBoxLayout(PAFrame[2]);
    for (int i = 0; i < 5; ++i) {
        PAConfigurationOption[size_t(i)] = named(new QRadioButton(this), "PAConfigurationOption", i);
        ag->addWidget(PAConfigurationOption[size_t(i)]);
        connect(PAConfigurationOption[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !m_settingUnits) PAConfigurationOption_Click(i);
        });
    }
    v->addWidget(PAFrame[2]);
}

// The trench layout: separation, depth, width and the number of trenches.
void HZLayoutPage::buildTrenchLayout(QVBoxLayout* v) {
    PAFrame[1] = named(new QGroupBox(this), "PAFrame", 1);
    auto* tg = new QGridLayout(PAFrame[1]);
    const HzInput trenchInputs[3] = {HzInput::TrenchSeparation, HzInput::TrenchDepth, HzInput::TrenchWidth};
    for (int k = 0; k < 3; ++k) {
        auto* e = PASeparationText[size_t(k)] = named(new QLineEdit(this), "PASeparationText", k);
        BoxConfig c = ruled(horizontalRule(trenchInputs[k]));
        if (k == 2) c.metricPattern = QStringLiteral("###0");
        const HzInput input = trenchInputs[k];
        holdToLayout(
            c, m_d, [input] { return input; }, [this, k] { return m_d.trenchDimension[size_t(k)]; },
            [k](HorizontalDesign& with, double v) { with.trenchDimension[size_t(k)] = v; });
        auto start = std::make_shared<EntryStart>();
        NumericBox* b = m_ctx.box(
            e, c, [this, k] { return m_d.trenchDimension[size_t(k)]; },
            [this, k, start](double v) {
                start->note(m_d.trenchDimension[size_t(k)]);
                m_d.trenchDimension[size_t(k)] = v;
                if (k == 0) {
                    if (m_d.fixedLengthModeOn) CalculateTrenchNumberFromAreaAndSeparation(m_d);
                }
                if (k == 1) {
                    calculateDepthGroundTemperatures(m_d);
                    m_ctx.pages().soil->showCorrectedTemperatures();
                }
            });
        b->afterLeave = [this, k, start] {
            // The focus passing through (this box or its twin) changes
            // nothing: what follows from the trench's dimensions is worked
            // out again only after an entry stored a value.
            if (!start->value) return;
            refuseDerivedEntry(m_ctx, *start, [this, k](double v) { m_d.trenchDimension[size_t(k)] = v; });
            // (The box refused a depth its layers, a width its pipes, a
            // separation its trenches do not fit.)
            if (m_d.fixedLengthModeOn)
                CalculateTrenchNumberFromAreaAndSeparation(m_d);
            else
                layOutFieldWidth(m_d);
            m_ctx.SetAllUnits();
        };
        PASeparationLabel[size_t(k)] = named(new QLabel(this), "PASeparationLabel", k);
        PASeparationUnitsLabel[size_t(k)] = named(new QLabel(this), "PASeparationUnitsLabel", k);
        tg->addWidget(PASeparationLabel[size_t(k)], k, 0);
        tg->addWidget(e, k, 1);
        tg->addWidget(PASeparationUnitsLabel[size_t(k)], k, 2);
    }
    auto* tn = PASeparationText[6] = named(new QLineEdit(this), "PASeparationText", 6);
    BoxConfig tc = ruled(horizontalRule(HzInput::TrenchNumber), "###0");
    auto trenchStart = std::make_shared<EntryStart>();
    NumericBox* tb = m_ctx.box(
        tn, tc, [this] { return double(m_d.trenchNumber); },
        [this, trenchStart](double v) {
            trenchStart->note(m_d.trenchNumber);
            m_d.trenchNumber = int(roundHalfEven(v));
        });
    tb->afterLeave = [this, trenchStart] {
        if (!trenchStart->value) return; // no entry stored: nothing follows
        refuseDerivedEntry(m_ctx, *trenchStart, [this](double v) { m_d.trenchNumber = int(v); });
        layOutFieldWidth(m_d);
        m_ctx.SetAllUnits();
    };
    PAConfigurationUpDown = named(new QSpinBox(this), "PAConfigurationUpDown", 0);
    PAConfigurationUpDown->setRange(1, 1000);
    connect(PAConfigurationUpDown, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_settingUnits || m_d.fixedLengthModeOn || value == m_d.trenchNumber) return;
        EntryStart start;
        start.note(m_d.trenchNumber);
        m_d.trenchNumber = value;
        if (refuseDerivedEntry(m_ctx, start, [this](double v) { m_d.trenchNumber = int(v); }))
            return m_ctx.SetAllUnits();
        layOutFieldWidth(m_d);
        m_ctx.MarkCalculationStale();
        m_ctx.SetAllUnits();
    });
    PASeparationLabel[6] = named(new QLabel(this), "PASeparationLabel", 6);
    tg->addWidget(PASeparationLabel[6], 3, 0);
    tg->addWidget(tn, 3, 1);
    tg->addWidget(PAConfigurationUpDown, 3, 2);
    auto* details = named(new QPushButton(QStringLiteral("?"), this), "CODetailsButton");
    connect(details, &QPushButton::clicked, this, [this] { CODetailsButton_Click(); });
    tg->addWidget(details, 0, 3);
    v->addWidget(PAFrame[1]);
}

// The pipes in a trench (straight pipes) or the slinky coil.
void HZLayoutPage::buildPipesInTrench(QVBoxLayout* v) {
    PAFrame[3] = named(new QGroupBox(this), "PAFrame", 3);
    auto* ig = new QGridLayout(PAFrame[3]);
    for (int k = 0; k < 3; ++k) {
        auto* e = PAInTrenchConfigurationText[size_t(k)] =
            named(new QLineEdit(this), "PAInTrenchConfigurationText", k);
        BoxConfig c = ruled(horizontalRule(HzInput::VerticalSeparation));
        c.metricPattern = QStringLiteral("###0");
        const auto member = [k](HorizontalDesign& d) -> double& {
            if (k == 0) return d.slinkyDimension[0];
            if (k == 2) return d.pipeSeparation[1];
            return isSlinky(d.configurationType) ? d.slinkyDimension[1] : d.pipeSeparation[0];
        };
        holdToLayout(
            c, m_d,
            [this, k] {
                if (k == 0) return HzInput::LoopPitch;
                if (k == 2) return HzInput::HorizontalSeparation;
                return isSlinky(m_d.configurationType) ? HzInput::LoopDiameter : HzInput::VerticalSeparation;
            },
            [this, member] { return member(m_d); },
            [member](HorizontalDesign& with, double v) { member(with) = v; });
        NumericBox* b = m_ctx.box(
            e, c,
            // Each box edits one member whatever the arrangement shows: the
            // loop pitch, the loop diameter or the vertical separation, the
            // horizontal separation (a box hidden in an arrangement still
            // holds its member, never a 0 of none).
            [this, k]() -> double {
                if (k == 0) return m_d.slinkyDimension[0];
                if (k == 2) return m_d.pipeSeparation[1];
                return isSlinky(m_d.configurationType) ? m_d.slinkyDimension[1] : m_d.pipeSeparation[0];
            },
            [this, k](double v) {
                if (k == 0)
                    m_d.slinkyDimension[0] = v;
                else if (k == 2)
                    m_d.pipeSeparation[1] = v;
                else if (isSlinky(m_d.configurationType))
                    m_d.slinkyDimension[1] = v;
                else
                    m_d.pipeSeparation[0] = v;
            });
        m_inTrenchBoxes[size_t(k)] = b;
        b->afterLeave = [this, k] { inTrenchBoxLeft(k); };
        PAInTrenchLabel[size_t(k)] = named(new QLabel(this), "PAInTrenchConfigurationLabel", k);
        ig->addWidget(PAInTrenchLabel[size_t(k)], k, 0);
        ig->addWidget(e, k, 1);
        PAInTrenchConfigurationUnitsLabel[size_t(k)] =
            named(new QLabel(this), "PAInTrenchConfigurationUnitsLabel", k);
        ig->addWidget(PAInTrenchConfigurationUnitsLabel[size_t(k)], k, 2);
    }
    auto* pipes = PAPipeNumberText = named(new QLineEdit(this), "PAPipeNumberText");
    // More layers than the trench is deep for (or, with the Offset, pipes
    // wider than it) are refused, naming both: the trench never moves.
    BoxConfig pc = ruled(horizontalRule(HzInput::PipesPerTrench), "###0");
    holdToLayout(
        pc, m_d, [] { return HzInput::PipesPerTrench; }, [this] { return double(m_d.pipeNumber); },
        [](HorizontalDesign& with, double v) {
            with.pipeNumber = pipesPerTrenchOfEntry(with.configurationType, v);
        });
    NumericBox* pipeCount = m_ctx.box(
        pipes, pc, [this] { return double(m_d.pipeNumber); },
        [this](double v) { m_d.pipeNumber = pipesPerTrenchOfEntry(m_d.configurationType, v); });
    pipeCount->afterLeave = [this] { m_ctx.SetAllUnits(); };
    PAPipeNumberLabel = named(new QLabel(this), "PAPipeNumberLabel");
    ig->addWidget(PAPipeNumberLabel, 3, 0);
    ig->addWidget(pipes, 3, 1);
    PAOffsetCheck = named(new QCheckBox(this), "PAOffsetCheck");
    connect(PAOffsetCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (m_settingUnits) return;
        // Staggered pipes need a wider trench: a trench too narrow for them
        // refuses the Offset, naming its width (which never moves).
        HorizontalDesign with = m_d;
        with.offsetOn = on ? 1 : 0;
        if (const auto refused = layoutChoiceRefusal(m_d, with, PAOffsetCheck->text(), m_ctx.metric())) {
            say(*refused);
            const QSignalBlocker block(PAOffsetCheck);
            PAOffsetCheck->setChecked(m_d.offsetOn != 0);
            return;
        }
        m_d.offsetOn = on ? 1 : 0;
        m_ctx.MarkCalculationStale();
    });
    ig->addWidget(PAOffsetCheck, 4, 1);
    v->addWidget(PAFrame[3]);
}

// The energy slab: its depth, pipe spacing and layers.
void HZLayoutPage::buildEnergySlab(QVBoxLayout* v) {
    PAEnergySlabFrame = named(new QGroupBox(this), "PAEnergySlabFrame");
    auto* eg = new QGridLayout(PAEnergySlabFrame);
    auto slabBox = [&](const char* name, int index, BoxConfig c, std::function<double()> get,
                       std::function<void(double)> set, int row, int col) {
        auto* e = named(new QLineEdit(this), name, index);
        // Each entry is held to what the layout derives from it (the pipe
        // lines from the spacing, the slab's resistance from its layers):
        // one the file cannot keep is refused on leaving, naming it.
        auto start = std::make_shared<EntryStart>();
        NumericBox* b = m_ctx.box(e, c, get, [start, get, set](double v) {
            start->note(get());
            set(v);
        });
        b->afterLeave = [this, start, set] {
            refuseDerivedEntry(m_ctx, *start, set);
            // (The box refused layers thicker than the slab is deep.)
            blendEnergySlabLayers(m_d);
            // The slab's resistance follows its layers in a slab's layout only.
            if (m_d.energySlabModeOn) calculateEnergySlabThermalResistance(m_d);
            CalculatePipeLinesFromWidthAndSpacing();
            calculateDepthGroundTemperatures(m_d);
            m_ctx.SetAllUnits();
        };
        eg->addWidget(e, row, col);
        return e;
    };
    // The slab's two layers fit within its depth: an entry of either that
    // would break it is refused, naming both.
    BoxConfig depth = zeroStays(ruled(horizontalRule(HzInput::SlabDepth), "###0.00"));
    holdToLayout(
        depth, m_d, [] { return HzInput::SlabDepth; }, [this] { return m_d.energySlabDepth; },
        [](HorizontalDesign& with, double v) { with.energySlabDepth = v; });
    PAEnergySlabDepthText = slabBox(
        "PAEnergySlabDepthText", 0, depth, [this] { return m_d.energySlabDepth; },
        [this](double v) { m_d.energySlabDepth = v; }, 0, 1);
    PAEnergySlabPipeSpacingText = slabBox(
        "PAEnergySlabPipeSpacingText", 0, ruled(horizontalRule(HzInput::SlabPipeSpacing), "###0.00"),
        [this] { return m_d.energySlabPipeSpacing; }, [this](double v) { m_d.energySlabPipeSpacing = v; }, 1,
        1);
    for (int k = 0; k < 2; ++k) {
        PAEnergySlabLabel[size_t(k)] = named(new QLabel(this), "PAEnergySlabLabel", k);
        eg->addWidget(PAEnergySlabLabel[size_t(k)], k, 0);
    }
    for (int k = 0; k < 2; ++k) {
        PAEnergySlabColumnLabel[size_t(k)] = named(new QLabel(this), "PAEnergySlabColumnLabel", k);
        eg->addWidget(PAEnergySlabColumnLabel[size_t(k)], 2, 1 + k);
    }
    for (int layer = 0; layer < 2; ++layer) {
        BoxConfig thickness = zeroStays(ruled(horizontalRule(HzInput::SlabThickness), "###0.00"));
        holdToLayout(
            thickness, m_d, [] { return HzInput::SlabThickness; },
            [this, layer] { return m_d.energySlabThickness[size_t(layer)]; },
            [layer](HorizontalDesign& with, double v) { with.energySlabThickness[size_t(layer)] = v; });
        slabBox(
            "PAEnergySlabThicknessText", layer, thickness,
            [this, layer] { return m_d.energySlabThickness[size_t(layer)]; },
            [this, layer](double v) { m_d.energySlabThickness[size_t(layer)] = v; }, 3, 1 + layer);
        slabBox(
            "PAEnergySlabThermalConductivityText", layer,
            zeroStays(ruled(horizontalRule(HzInput::SlabConductivity), "###0.00")),
            [this, layer] { return m_d.energySlabConductivity[size_t(layer)]; },
            [this, layer](double v) { m_d.energySlabConductivity[size_t(layer)] = v; }, 4, 1 + layer);
        slabBox(
            "PAEnergySlabThermalDiffusivityText", layer,
            zeroStays(ruled(horizontalRule(HzInput::SlabDiffusivity), "###0.00")),
            [this, layer] { return m_d.energySlabDiffusivity[size_t(layer)]; },
            [this, layer](double v) { m_d.energySlabDiffusivity[size_t(layer)] = v; }, 5, 1 + layer);
    }
    for (int k = 3; k < 6; ++k) {
        PAEnergySlabLabel[size_t(k - 1)] = named(new QLabel(this), "PAEnergySlabLabel", k - 1);
        eg->addWidget(PAEnergySlabLabel[size_t(k - 1)], k, 0);
    }
    PAPipeLinesLabel[0] = named(new QLabel(this), "PAPipeLinesLabel", 0);
    PAPipeLinesLabel[1] = named(new QLabel(this), "PAPipeLinesLabel", 1);
    eg->addWidget(PAPipeLinesLabel[0], 6, 0);
    eg->addWidget(PAPipeLinesLabel[1], 6, 1);
    auto* slabDetails = named(new QPushButton(QStringLiteral("?"), this), "COSlabDetailsButton");
    connect(slabDetails, &QPushButton::clicked, this, [this] { COSlabDetailsButton_Click(); });
    eg->addWidget(slabDetails, 0, 3);
    v->addWidget(PAEnergySlabFrame);
}

// The length mode, the fixed area and the prediction time.
void HZLayoutPage::buildLengthMode(QVBoxLayout* v) {
    PAFrame[4] = named(new QGroupBox(this), "PAFrame", 4);
    auto* mg = new QGridLayout(PAFrame[4]);
    PAFixedLengthModeCheck = named(new QCheckBox(this), "PAFixedLengthModeCheck");
    connect(PAFixedLengthModeCheck, &QCheckBox::toggled, this,
            [this](bool on) { PAFixedLengthModeCheck_Click(on); });
    mg->addWidget(PAFixedLengthModeCheck, 0, 0, 1, 3);
    for (int k = 0; k < 2; ++k) {
        auto* e = PAFixedAreaText[size_t(k)] = named(new QLineEdit(this), "PAFixedAreaText", k);
        auto start = std::make_shared<EntryStart>();
        NumericBox* b = m_ctx.box(
            e, ruled(horizontalRule(k == 0 ? HzInput::FieldWidth : HzInput::FieldLength)),
            [this, k] { return m_d.fixedAreaDimensions[size_t(k)]; },
            [this, k, start](double v) {
                start->note(m_d.fixedAreaDimensions[size_t(k)]);
                m_d.fixedAreaDimensions[size_t(k)] = v;
                m_d.savedFixedAreaDimensions[size_t(k)] = v;
            });
        b->afterLeave = [this, k, start] {
            refuseDerivedEntry(m_ctx, *start, [this, k](double v) {
                m_d.fixedAreaDimensions[size_t(k)] = v;
                m_d.savedFixedAreaDimensions[size_t(k)] = v;
            });
            if (m_d.fixedLengthModeOn) CalculateTrenchNumberFromAreaAndSeparation(m_d);
            CalculatePipeLinesFromWidthAndSpacing();
            m_ctx.SetAllUnits();
        };
        PAFixedAreaLabel[size_t(k)] = named(new QLabel(this), "PAFixedAreaLabel", k);
        PAFixedAreaUnitsLabel[size_t(k)] = named(new QLabel(this), "PAFixedAreaUnitsLabel", k);
        mg->addWidget(PAFixedAreaLabel[size_t(k)], 1 + k, 0);
        mg->addWidget(e, 1 + k, 1);
        mg->addWidget(PAFixedAreaUnitsLabel[size_t(k)], 1 + k, 2);
    }
    PATimeText = named(new QLineEdit(this), "PATimeText", 0);
    m_ctx.box(
        PATimeText, ruled(horizontalRule(HzInput::PredictionTime), "###0.0"),
        [this] { return m_d.numberOfYears; }, [this](double v) { m_d.numberOfYears = v; });
    PATimeLabel = named(new QLabel(this), "PATimeLabel", 0);
    PATimeUnitsLabel = named(new QLabel(this), "PATimeUnitsLabel", 0);
    mg->addWidget(PATimeLabel, 3, 0);
    mg->addWidget(PATimeText, 3, 1);
    mg->addWidget(PATimeUnitsLabel, 3, 2);
    v->addWidget(PAFrame[4]);
}

void HZLayoutPage::say(const QString& raised) {
    MsgBox(m_ctx.messageParent(), raised, vbExclamation);
}

void HZLayoutPage::CODetailsButton_Click() {
    m_ctx.host().openBrowser(helpPageAddress(QStringLiteral("Trenchinfo")), 13000);
}

void HZLayoutPage::COSlabDetailsButton_Click() {
    m_ctx.host().openBrowser(helpPageAddress(QStringLiteral("EnergySlabInfo")), 13000);
}

void HZLayoutPage::inTrenchBoxLeft(int k) {
    // (The box refused a loop or separation its trench does not hold.) The
    // field's layout follows the horizontal separation.
    if (!isSlinky(m_d.configurationType) && k == 2) {
        if (m_d.fixedLengthModeOn)
            CalculateTrenchNumberFromAreaAndSeparation(m_d);
        else
            layOutFieldWidth(m_d);
    }
    m_ctx.SetAllUnits();
}

void HZLayoutPage::CalculatePipeLinesFromWidthAndSpacing() {
    if (m_d.energySlabModeOn) m_d.energySlabPipeLines = slabPipeLinesOf(m_d);
    if (PAPipeLinesLabel[1]) PAPipeLinesLabel[1]->setText(Format(m_d.energySlabPipeLines, u"###0"));
}

void HZLayoutPage::PAConfigurationOption_Click(int index) {
    const int previous = m_d.configurationType;
    HorizontalDesign with = m_d;
    if (isSlinky(index)) {
        with.pipeNumber = 1;
        with.offsetOn = 0;
        with.trenchDimension[2] = index == SlinkyAtDepth ? 8 : with.slinkyDimension[1];
    } else if (previous != index) {
        // A new standard arrangement starts with its fewest pipes, no Offset
        // and the width its pipes take side by side.
        with.pipeNumber = index + 1;
        with.offsetOn = 0;
        with.trenchDimension[2] = index == ThreeColumns ? 2 * with.pipeSeparation[1] : with.pipeSeparation[1];
    }
    with.configurationType = index;
    // An arrangement its trench cannot hold (trenches too close for its
    // width, a depth too shallow for its layers) is refused, naming the
    // input: the trench keeps its arrangement, and no other input moves.
    if (const auto refused =
            layoutChoiceRefusal(m_d, with, PAConfigurationOption[size_t(index)]->text(), m_ctx.metric())) {
        say(*refused);
        m_ctx.SetAllUnits();
        return;
    }
    if (isSlinky(index) && m_d.pipeSize > 4)
        MsgBox(m_ctx.messageParent(), rt(5043, "Pipe size too large for slinky."), vbOKOnly);
    m_d.pipeNumber = with.pipeNumber;
    m_d.offsetOn = with.offsetOn;
    m_d.trenchDimension[2] = with.trenchDimension[2];
    m_d.configurationType = index;
    if (!isSlinky(index)) layOutFieldWidth(m_d);
    calculateDepthGroundTemperatures(m_d);
    m_ctx.MarkCalculationStale();
    m_ctx.SetAllUnits();
}

void HZLayoutPage::PAFixedLengthModeCheck_Click(bool ticked) {
    if (m_settingUnits) return;
    if (ticked == m_d.fixedLengthModeOn) return;
    m_ctx.hideProgressLabel();
    if (ticked) {
        m_d.fixedLengthModeOn = true;
        m_d.heldInletTemp = m_d.inletTemp;
        m_d.heldOutletTemp = m_d.outletTemp;
        m_d.heldTemperatures = true;
        // The option's own handling sets the temperatures of fixed area mode.
        m_ctx.chooseLengthMode(0);
        CalculateTrenchNumberFromAreaAndSeparation(m_d);
    } else {
        // A design that arrived in the mode keeps the temperatures it holds.
        if (std::exchange(m_d.heldTemperatures, false)) {
            m_d.inletTemp = m_d.heldInletTemp;
            m_d.outletTemp = m_d.heldOutletTemp;
        }
        m_d.fixedLengthModeOn = false;
        m_ctx.chooseLengthMode(1);
        CalculateWidthFromTrenchNumberAndSeparation(m_d);
        const ModeValues& lengths = m_d.results.value().requiredLength;
        m_ctx.HighlightControllingSide(lengths[0] > lengths[1] ? 1 : 0);
    }
    LoadsModule* lw = m_ctx.linkedLoadsWindow();
    if (lw) {
        lw->setInletTemp(0, m_d.inletTemp[0]);
        lw->setInletTemp(1, m_d.inletTemp[1]);
        lw->SetFluidsTabbedPaneSwitchVariables();
    }
    CalculateTrenchAndPipeLengths(m_d);
    m_ctx.MarkCalculationStale();
    m_ctx.SetAllUnits();
    if (lw && !m_d.transferringLoads) updateLinkedPumps(*lw);
}
void HZLayoutPage::setCaptions() {
    const bool metric = m_ctx.metric();
    const QString ftOrM = metric ? rt(3306, "m") : rt(3307, "ft");
    const QString inOrCm = metric ? rt(5022, "cm") : rt(2417, "in");
    PAFrame[1]->setTitle(rt(5011, "Trench Layout"));
    PAFrame[3]->setTitle(rt(5012, "Pipe Configuration in Trench"));
    PAFrame[2]->setTitle(rt(2501, "Ground Field Arrangement"));
    PAFrame[4]->setTitle(rt(14432, "Fixed Area Mode"));
    for (int i = 0; i < 5; ++i)
        PAConfigurationOption[size_t(i)]->setText(QString::number(i + 1));
    PASeparationLabel[0]->setText(unitCaption(rt(5013, "Separation"), ftOrM));
    PASeparationLabel[1]->setText(unitCaption(rt(5014, "Depth"), ftOrM));
    PASeparationLabel[2]->setText(unitCaption(rt(5015, "Width"), inOrCm));
    PASeparationLabel[6]->setText(rt(5005, "Trench Number"));
    const bool slinky = isSlinky(m_d.configurationType);
    PAInTrenchLabel[0]->setText(unitCaption(rt(5017, "Loop Pitch"), inOrCm));
    PAInTrenchLabel[1]->setText(
        unitCaption(slinky ? rt(5018, "Loop Diameter") : rt(5016, "Vertical Separation"), inOrCm));
    PAInTrenchLabel[2]->setText(unitCaption(rt(5034, "Horizontal Separation"), inOrCm));
    // The unit beside each box, which the reports print after the value.
    for (QLabel* unit : PAInTrenchConfigurationUnitsLabel)
        unit->setText(inOrCm);
    PAPipeNumberLabel->setText(rt(5020, "Total Number of Pipes"));
    PAOffsetCheck->setText(rt(5035, "Offset"));
    PAEnergySlabFrame->setTitle(rt(14431, "Energy Slab Parameters"));
    PAEnergySlabLabel[0]->setText(unitCaption(rt(14435, "Total Depth"), ftOrM));
    PAEnergySlabLabel[1]->setText(unitCaption(rt(14436, "Pipe Spacing"), ftOrM));
    PAEnergySlabColumnLabel[0]->setText(rt(14437, "Energy Slab"));
    PAEnergySlabColumnLabel[1]->setText(rt(14438, "Insulation"));
    PAEnergySlabLabel[2]->setText(unitCaption(rt(12806, "Thickness"), ftOrM));
    PAEnergySlabLabel[3]->setText(unitCaption(rt(2445, "Thermal Conductivity"),
                                              metric ? rt(2306, "W/(m*K)") : rt(2307, "Btu/(h*ft*°F)")));
    PAEnergySlabLabel[4]->setText(
        unitCaption(rt(2308, "Thermal Diffusivity"), metric ? rt(2309, "m^2/day") : rt(2310, "ft^2/day")));
    PAPipeLinesLabel[0]->setText(rt(14439, "Pipe Lines") + u':');
    PAFixedLengthModeCheck->setText(rt(14432, "Fixed Area Mode"));
    PAFixedAreaLabel[0]->setText(unitCaption(rt(5015, "Width"), ftOrM));
    PAFixedAreaLabel[1]->setText(unitCaption(rt(12401, "Length"), ftOrM));
    PATimeLabel->setText(rt(2510, "Prediction Time:"));
    PATimeUnitsLabel->setText(rt(2511, "years"));
}

void HZLayoutPage::applyView(bool residential) {
    for (QWidget* w : std::initializer_list<QWidget*>{PATimeLabel, PATimeText, PATimeUnitsLabel})
        w->setVisible(!residential);
}

void HZLayoutPage::showState() {
    const bool slab = m_d.energySlabModeOn;
    const bool slinky = isSlinky(m_d.configurationType);
    if (m_d.configurationType >= 0 && m_d.configurationType < 5)
        PAConfigurationOption[size_t(m_d.configurationType)]->setChecked(true);
    PAFrame[2]->setVisible(!slab);
    PAFrame[1]->setVisible(!slab);
    PAFrame[3]->setVisible(!slab);
    PAEnergySlabFrame->setVisible(slab);
    // A row's caption and unit go with its box.
    for (int k : {0, 2}) {
        const bool shown = (k == 0) == slinky;
        PAInTrenchConfigurationText[size_t(k)]->setVisible(shown);
        PAInTrenchLabel[size_t(k)]->setVisible(shown);
        PAInTrenchConfigurationUnitsLabel[size_t(k)]->setVisible(shown);
    }
    PAInTrenchConfigurationText[1]->setReadOnly(slinky);
    // The pipes-in-trench boxes take the loop pitch and diameter, or the separations.
    for (int k = 0; k < 3; ++k)
        if (NumericBox* b = m_inTrenchBoxes[size_t(k)]) {
            const HzInput input = k == 0   ? HzInput::LoopPitch
                                  : k == 2 ? HzInput::HorizontalSeparation
                                  : slinky ? HzInput::LoopDiameter
                                           : HzInput::VerticalSeparation;
            const InputRule rule = horizontalRule(input);
            b->config().inputRule = rule;
            b->config().zeroDefault = rule.replacement.value_or(0.0);
        }
    PAPipeNumberText->setEnabled(!slinky);
    PAInTrenchConfigurationText[2]->setEnabled(m_d.configurationType > 0);
    PAOffsetCheck->setVisible(!slinky);
    PAOffsetCheck->setChecked(m_d.offsetOn != 0);
    PAFixedLengthModeCheck->setChecked(m_d.fixedLengthModeOn);
    PASeparationText[6]->setEnabled(!m_d.fixedLengthModeOn);
    PAConfigurationUpDown->setEnabled(!m_d.fixedLengthModeOn);
    PAConfigurationUpDown->setValue(std::clamp(m_d.trenchNumber, 1, 1000));
    for (int k = 0; k < 2; ++k)
        PAFixedAreaText[size_t(k)]->setEnabled(fieldDimensionEntered(m_d, k));
    PAPipeLinesLabel[1]->setText(Format(m_d.energySlabPipeLines, u"###0"));
}

} // namespace cvn::hz
