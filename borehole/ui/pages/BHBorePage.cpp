// The Bore page of the borehole window: pipes, configuration, grout and the bore resistance.
#include "borehole/ui/pages/BHBorePage.h"
#include "common/core/Units.h"

#include "borehole/core/BorePresets.h"
#include "borehole/core/BoreholeResistance.h"
#include "borehole/ui/pages/BHPageSupport.h"
#include "borehole/ui/pages/BHQuendraPane.h"
#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "designframe/ui/RelatedBoxes.h"
#include "engineering/core/PileDiameterList.h"
#include "engineering/core/PipeDiameterList.h"
#include "engineering/core/PipeResistance.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace cvn {

using namespace bhpages;
namespace pipes = modPipeDiameterList;

namespace {
constexpr double kMmPerInch = 304.8 / 12.0;
constexpr double kResistanceMetric = units::BtuhftFPerWmk; // m K/W per h ft F/Btu

void setSelected(QComboBox* combo, int index) {
    combo->setProperty("programChange", true);
    combo->setCurrentIndex(index);
    combo->setProperty("programChange", false);
}

void setOption(QRadioButton* option, bool on) {
    option->setProperty("programChange", true);
    option->setChecked(on);
    option->setProperty("programChange", false);
}
} // namespace

BHBorePage::BHBorePage(BHPageValues values, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_v(std::move(values)), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("BHBorePage"));
    buildControls();
    makeBoxes();
    m_quendra = new BHQuendraPane(BHQuendraHooks{*this, m_v, m_hooks.mainMetric, m_hooks.messageParent,
                                                 [this] { return calculateResistance(); },
                                                 [this] { showPipeResistanceSource(); },
                                                 [this] {
                                                     SetBoreTabCaptions();
                                                     SetBoreTabUnits();
                                                 }},
                                  this);
}

BHBorePage::~BHBorePage() = default;

BoreholeDesign& BHBorePage::d() const {
    return m_v.design;
}

bool BHBorePage::isMetric() const {
    return m_v.metricCheck();
}

// ---------------------------------------------------------------------------
// Controls

void BHBorePage::buildControls() {
    buildOn(this);

    // Events
    for (int pipe = 0; pipe < 2; ++pipe) {
        QComboBox* c = PIPipeDiameterCombo[static_cast<size_t>(pipe)];
        connect(c, &QComboBox::currentIndexChanged, this, [this, c, pipe](int) {
            if (!c->property("programChange").toBool()) PIPipeDiameterCombo_Click(pipe);
        });
    }
    for (int i = 0; i < 4; ++i) {
        QComboBox* c = PIPipeResistanceCombo[static_cast<size_t>(i)];
        connect(c, &QComboBox::currentIndexChanged, this, [this, c, i](int) {
            if (!c->property("programChange").toBool()) PIPipeResistanceCombo_Click(i);
        });
    }
    for (int i = 0; i < 4; ++i) {
        QRadioButton* b = PIConfigurationOption[static_cast<size_t>(i)];
        connect(b, &QRadioButton::toggled, this, [this, b, i](bool on) {
            if (on && !b->property("programChange").toBool()) PIConfigurationOption_Click(i);
        });
    }
    for (int i = 0; i < 3; ++i) {
        QRadioButton* b = PIPlacementOption[static_cast<size_t>(i)];
        connect(b, &QRadioButton::toggled, this, [this, b, i](bool on) {
            if (on && !b->property("programChange").toBool()) PIPlacementOption_Click(i);
        });
    }
    connect(PIPipeTablesCommand, &QPushButton::clicked, this, [this] { PIPipeTablesCommand_Click(); });
    connect(PIPileCombo, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!PIPileCombo->property("programChange").toBool()) PIPileCombo_Click();
    });
}

// The page's boxes take any number: their rules and their own checks judge it.
static bool acceptsAny(double) {
    return true;
}

void BHBorePage::makeBoxes() {
    const BoxContext ctx = boxContext(m_v);
    makePipeBoxes(ctx);
    makeBoreAndGroutBoxes(ctx);
    makePileBoxes(ctx);
    makeResistanceBox(ctx);
}

// The U-tube pipes' diameters (outer and inner of each pipe) and resistances.
void BHBorePage::makePipeBoxes(const BoxContext& ctx) {
    for (int i = 0; i < 4; ++i) {
        const int pipe = i / 2, k = i % 2;
        BoxConfig c;
        c.unit = UnitConversion::scale(kMmPerInch);
        c.pattern = QStringLiteral("###0.000");
        c.metricPattern = QStringLiteral("###0.00");
        c.accepts = acceptsAny;
        c.variants = VariantZ;
        c = ruled(c, k == 0 ? BhInput::PipeOuterDiameter : BhInput::PipeInnerDiameter);
        // Pipes the bore does not hold are refused, naming both (no bore widens).
        if (k == 0)
            holdToRelation(
                c, [this, pipe] { return d().borePipeDiameter[static_cast<size_t>(pipe)][0]; },
                [this, pipe](double v, bool metric) {
                    return pipeOutsideEntryRefusal(d(), pipe, v, metric);
                });
        auto* box = new NumericBox(
            PIPipeDiameterText[static_cast<size_t>(i)], c, ctx,
            [this, pipe, k] {
                return d().borePipeDiameter[static_cast<size_t>(pipe)][static_cast<size_t>(k)];
            },
            [this, pipe, k](double v) {
                d().borePipeDiameter[static_cast<size_t>(pipe)][static_cast<size_t>(k)] = v;
            },
            this);
        // Keys work the resistance out again; an entry ending where it began gives back the one it began
        // with.
        auto resistanceAtEntry = std::make_shared<std::optional<double>>();
        box->afterStore = [this, box, pipe, k, resistanceAtEntry] {
            auto& dia = d().borePipeDiameter;
            const double v = dia[static_cast<size_t>(pipe)][static_cast<size_t>(k)];
            if (v > 1000 || v < 0) showText(box, box->displayText()); // stays stored, shown again
            d().gapWidth = (d().boreholeDiameter - dia[1][0]) / 2;
            if (!*resistanceAtEntry) *resistanceAtEntry = d().pipeResistance[static_cast<size_t>(pipe)];
            if (v == 0) return;
            if (pipe == 0) {
                if (dia[0][1] < dia[0][0] && uTubeFitDiameter(d().configuration, dia[0][0]) <
                                                 d().boreholeDiameter + kBoreFitTolerance) {
                    UpdatePipeResistance(0);
                    calculateResistance();
                }
            } else if (dia[1][1] < dia[1][0] && dia[1][0] < d().boreholeDiameter + kBoreFitTolerance) {
                UpdatePipeResistance(1);
                calculateResistance();
            }
        };
        box->afterLeave = [this, box, pipe, k, resistanceAtEntry] {
            const auto& dia = d().borePipeDiameter;
            const auto held = std::exchange(*resistanceAtEntry, std::nullopt), began = box->leftEntryStart();
            if (held && (!began || dia[size_t(pipe)][size_t(k)] == *began))
                d().pipeResistance[size_t(pipe)] = *held;
            const double fits = d().boreholeDiameter + kBoreFitTolerance, outer = dia[size_t(pipe)][0];
            if (dia[size_t(pipe)][size_t(k)] == 0 || dia[size_t(pipe)][1] > outer ||
                (pipe == 0 ? uTubeFitDiameter(d().configuration, outer) : outer) > fits) {
                showText(box, box->displayText());
                UpdatePipeResistance(pipe);
            }
            calculateResistance();
        };
        m_pipeDiameter[static_cast<size_t>(i)] = told(box, m_v);
    }

    for (int pipe = 0; pipe < 2; ++pipe) {
        BoxConfig c;
        c.unit = UnitConversion::scale(kResistanceMetric);
        c.pattern = QStringLiteral("###0.000");
        c.accepts = acceptsAny;
        c.variants = VariantS | VariantZ | VariantR;
        auto* box = new NumericBox(
            PIPipeResistanceText[static_cast<size_t>(pipe)], ruled(c, BhInput::PipeResistance), ctx,
            [this, pipe] { return d().pipeResistance[static_cast<size_t>(pipe)]; },
            [this, pipe](double v) { d().pipeResistance[static_cast<size_t>(pipe)] = v; }, this);
        box->afterStore = [this, pipe] {
            const double v = d().pipeResistance[static_cast<size_t>(pipe)];
            if (v > 1000 || v < 0) UpdatePipeResistance(pipe);
        };
        box->afterLeave = [this] { calculateResistance(); };
        m_pipeResistance[static_cast<size_t>(pipe)] = box;
    }
}

// The bore's diameter and the grout's (two boxes) and cement's conductivity.
void BHBorePage::makeBoreAndGroutBoxes(const BoxContext& ctx) {
    BoxConfig bd;
    bd.unit = UnitConversion::scale(kMmPerInch);
    bd.pattern = QStringLiteral("###0.00");
    bd.metricPattern = QStringLiteral("###0.0");
    bd.accepts = acceptsAny;
    bd.variants = VariantZ;
    bd = ruled(bd, BhInput::BoreholeDiameter);
    // A bore its pipes do not fit is refused, naming both (it never widens).
    holdToRelation(
        bd, [this] { return d().boreholeDiameter; },
        [this](double bore, bool metric) { return boreDiameterEntryRefusal(d(), bore, metric); });
    m_boreDiameter = told(new NumericBox(
                              PIBoreholeDiameterText, bd, ctx, [this] { return d().boreholeDiameter; },
                              [this](double v) { d().boreholeDiameter = v; }, this),
                          m_v);
    m_boreDiameter->afterLeave = [this] { PIBoreholeDiameterText_LostFocus(); };

    for (int i = 0; i < 2; ++i) {
        BoxConfig g;
        g.unit = UnitConversion::scale(1.0 / kResistanceMetric);
        g.pattern = QStringLiteral("###0.00");
        g.accepts = acceptsAny;
        g.zeroDefault = 0.85;
        g.variants = VariantS;
        auto* box =
            told(new NumericBox(
                     PIGroutConductivityText[static_cast<size_t>(i)], ruled(g, BhInput::GroutConductivity),
                     ctx, [this] { return d().groutConductivity; },
                     [this](double v) { d().groutConductivity = v; }, this),
                 m_v);
        box->afterStore = [this] {
            if (d().groutConductivity > 10 || d().groutConductivity < 0) {
                d().groutConductivity = 0.85;
                for (NumericBox* b : m_grout)
                    if (b) showText(b, b->displayText());
            }
        };
        box->afterLeave = [this] {
            for (NumericBox* b : m_grout)
                if (b) showText(b, b->displayText());
            calculateResistance();
        };
        m_grout[static_cast<size_t>(i)] = box;
    }

    BoxConfig cem;
    cem.unit = UnitConversion::scale(1.0 / kResistanceMetric);
    cem.pattern = QStringLiteral("###0.00");
    cem.minValue = 0;
    cem.maxValue = 10;
    cem.zeroDefault = 2.0;
    cem.variants = VariantR;
    m_cement = told(new NumericBox(
                        PICementConductivityText, ruled(cem, BhInput::CementConductivity), ctx,
                        [this] { return d().cementConductivity; },
                        [this](double v) { d().cementConductivity = v; }, this),
                    m_v);
    m_cement->afterStore = [this] { calculateResistance(); };
}

// The pile's diameter and wall thickness.
void BHBorePage::makePileBoxes(const BoxContext& ctx) {
    for (int i = 0; i < 2; ++i) {
        BoxConfig c;
        c.unit = UnitConversion::scale(kMmPerInch);
        c.pattern = QStringLiteral("###0.00");
        c.metricPattern = QStringLiteral("###0");
        c.accepts = acceptsAny;
        c.variants = VariantZ;
        auto* box = new NumericBox(
            PIPileDiameterText[static_cast<size_t>(i)],
            ruled(c, i == 0 ? BhInput::PileDiameter : BhInput::PileWallThickness), ctx,
            [this, i] { return d().pileDimension[static_cast<size_t>(i)]; },
            [this, i](double v) { d().pileDimension[static_cast<size_t>(i)] = v; }, this);
        box->afterStore = [this, box, i] {
            const double v = d().pileDimension[static_cast<size_t>(i)];
            if (v > 1000 || v < 0) showText(box, box->displayText());
            if (v != 0 && d().pileDimension[1] < d().pileDimension[0]) {
                UpdatePipeResistance(0);
                calculateResistance();
            }
        };
        box->afterLeave = [this, box, i] {
            if (d().pileDimension[static_cast<size_t>(i)] == 0 ||
                d().pileDimension[1] > d().pileDimension[0]) {
                showText(box, box->displayText());
                UpdatePipeResistance(0);
                calculateResistance();
            }
        };
        m_pileDiameter[static_cast<size_t>(i)] = told(box, m_v);
    }
}

// The borehole resistance: computed from the others, or typed.
void BHBorePage::makeResistanceBox(const BoxContext& ctx) {
    BoxConfig rb;
    rb.unit = UnitConversion::scale(kResistanceMetric);
    rb.pattern = QStringLiteral("###0.000");
    rb.accepts = acceptsAny;
    rb.variants = VariantS | VariantZ;
    rb.notANumberText = text(18703); // not computed
    m_resistance = told(new NumericBox(
                            PIThermalResistanceText, ruled(rb, BhInput::BoreholeResistance), ctx,
                            [this] { return d().boreholeResistance; },
                            [this](double v) { d().boreholeResistance = v; }, this),
                        m_v);
    followsBore(m_resistance, BhInput::BoreholeResistance, m_v);
    new BeforeLeave(PIThermalResistanceText, [this] {
        // One not calculated stays so: leaving the box calculates nothing.
        if (d().settingUnits || !resistanceCalculated(d().boreholeResistance)) return;
        if (d().boreholeResistance > 1000 || !(d().boreholeResistance > 0)) d().boreholeResistance = 0;
    });
}

// ---------------------------------------------------------------------------
// Resistances

void BHBorePage::UpdatePipeResistance(int pipe) {
    if (m_hooks.openingDesignFile()) return;
    const size_t p = static_cast<size_t>(pipe);
    // Diameters that give no resistance inside its rule (no inner diameter,
    // an inner one not below the outer one) leave the previous value, which
    // the design file reads again; Calculate names the diameters.
    if (const std::optional<double> r = derivedPipeResistance(d(), pipe)) d().pipeResistance[p] = *r;
    d().settingUnits = true;
    showText(
        m_pipeResistance[p],
        Format(isMetric() ? d().pipeResistance[p] * kResistanceMetric : d().pipeResistance[p], u"###0.000"));
    d().settingUnits = false;
}

CalcStatus BHBorePage::calculateResistance() {
    if (d().settingUnits) return m_resistanceStatus;
    const ResistanceResult r = calculateBoreholeResistance(d(), m_hooks.openingDesignFile());
    m_resistanceStatus = r.status;
    if (r.source == ResistanceSource::Coaxial) SetBoreTabUnits();
    d().settingUnits = true;
    showText(m_resistance); // "not computed" for one not calculated
    d().settingUnits = false;
    return m_resistanceStatus;
}

CalcStatus BHBorePage::recalculateShown() {
    const CalcStatus status = calculateResistance();
    const bool was = d().settingUnits;
    d().settingUnits = true;
    SetBoreTabUnits();
    d().settingUnits = was;
    return status;
}

void BHBorePage::showPipeResistanceSource() {
    // A coaxial bore's pipe resistances are worked out of its pipes and its
    // flow at every change: shown, not typed.
    for (QLineEdit* e : PIPipeResistanceText)
        e->setReadOnly(d().configuration == 3);
    // So is its borehole resistance, unless a probe's entered one; a U-tube
    // bore's is worked out of its pipes and grout at every Calculate, so a
    // value typed there would be replaced without a word: it is shown only.
    PIThermalResistanceText->setReadOnly(!(d().configuration == 3 && d().coaxialSourceMode != 0));
}

void BHBorePage::PIPipeResistanceText_LostFocus(int pipe) {
    m_pipeResistance[static_cast<size_t>(pipe)]->leave();
}

void BHBorePage::PIThermalResistanceText_LostFocus() {
    if (!d().settingUnits && resistanceCalculated(d().boreholeResistance) &&
        (d().boreholeResistance > 1000 || !(d().boreholeResistance > 0)))
        d().boreholeResistance = 0;
    m_resistance->leave();
}

bool BHBorePage::CheckPipesFitBorehole() {
    const std::optional<QString> why = pipesDoNotFitText(d(), isMetric());
    if (!why) return true;
    MsgBox(m_hooks.messageParent(), *why, vbOKOnly);
    return false;
}

// ---------------------------------------------------------------------------
// Pipes

void BHBorePage::takeCatalogueDiameters(int pipe) {
    const size_t p = static_cast<size_t>(pipe);
    for (int k = 0; k < 2; ++k) {
        try {
            d().borePipeDiameter[p][static_cast<size_t>(k)] =
                pipes::GetPipeDiameter(k, d().pipeSize[p], d().pipeType[p]);
        } catch (const VbError&) {
        }
    }
}

void BHBorePage::writeListDiameters(int pipe) {
    const bool metric = isMetric();
    const size_t p = static_cast<size_t>(pipe);
    d().settingUnits = true;
    for (int k = 0; k < 2; ++k) {
        const double in = d().borePipeDiameter[p][static_cast<size_t>(k)];
        showText(m_pipeDiameter[p * 2 + static_cast<size_t>(k)],
                 metric ? Format(in * kMmPerInch, u"###0.0") : Format(in, u"###0.00"));
    }
    d().settingUnits = false;
}

void BHBorePage::PIPipeDiameterCombo_Click(int pipe) {
    const size_t p = static_cast<size_t>(pipe);
    QComboBox* list = PIPipeDiameterCombo[p];
    const int old = d().pipeSize[p];
    const int idx = list->currentIndex();
    d().pipeSize[p] = (idx >= 0 && list->itemText(idx) == list->currentText())
                          ? idx
                          : pipes::GetPipeSizeIndex(list->currentText());
    takeCatalogueDiameters(pipe);
    if (!CheckPipesFitBorehole()) {
        d().pipeSize[p] = old;
        takeCatalogueDiameters(pipe);
        list->setCurrentIndex(old); // runs this handling again for the old size
    }
    d().gapWidth = (d().boreholeDiameter - d().borePipeDiameter[1][0]) / 2;
    writeListDiameters(pipe);
    UpdatePipeResistance(pipe);
    calculateResistance();
    m_v.markStale();
}

void BHBorePage::PIPipeResistanceCombo_Click(int index) {
    QComboBox* list = PIPipeResistanceCombo[static_cast<size_t>(index)];
    if (index == 0 || index == 2) {
        const int pipe = index / 2;
        d().pipeType[static_cast<size_t>(pipe)] = pipes::GetPipeTypeIndex(list->currentText());
        takeCatalogueDiameters(pipe);
        d().gapWidth = (d().boreholeDiameter - d().borePipeDiameter[1][0]) / 2;
        writeListDiameters(pipe);
        UpdatePipeResistance(pipe);
        calculateResistance();
        m_v.markStale();
    } else if (index == 1 || index == 3) {
        const int pipe = (index - 1) / 2;
        const QString t = list->currentText();
        for (int f = 0; f < 3; ++f)
            if (t == text(2450 + f)) d().flowRegime[static_cast<size_t>(pipe)] = f;
        if (!d().settingUnits) {
            UpdatePipeResistance(pipe);
            calculateResistance();
            m_v.markStale();
        }
    }
}

void BHBorePage::PIPipeDiameterText_LostFocus(int index) {
    m_pipeDiameter[static_cast<size_t>(index)]->leave();
}

void BHBorePage::PIConfigurationOption_Click(int c, bool byUser) {
    // A kind of bore whose pipes this bore cannot hold is refused, as the pipe
    // list refuses a size: the fit check says so; kind and diameter stay.
    if (byUser && c != d().configuration) {
        const int kept = d().configuration;
        d().configuration = c;
        const bool fits = CheckPipesFitBorehole();
        d().configuration = kept;
        if (!fits) {
            if (kept >= 0 && kept <= 3) setOption(PIConfigurationOption[static_cast<size_t>(kept)], true);
            return;
        }
    }
    d().configuration = c;
    if (c >= 0 && c <= 3) setOption(PIConfigurationOption[static_cast<size_t>(c)], true);
    PIFrame[1]->setVisible(true);
    const bool coaxial = c == 3;
    for (int f : {8, 9, 10, 11, 13})
        PIFrame[static_cast<size_t>(f)]->setVisible(coaxial);
    PIFrame[3]->setVisible(!coaxial);
    if (!coaxial) PIFrame[12]->setVisible(false);
    PIPipeResistanceCombo[1]->setVisible(!coaxial);
    PIPipeResistanceCombo[3]->setVisible(false);
    showPipeResistanceSource();
    UpdateQuendraPanel();
    PIPlacementOption_Click(d().pipePlacement);
    if (!d().settingUnits) {
        // A probe's preset resistance comes with the user's choice of bore,
        // not with showing a design's bore again (its own entry stays).
        if (coaxial && (d().coaxialSourceMode == 1 || d().coaxialSourceMode == 2)) {
            if (byUser) d().boreholeResistance = probePresetResistance(d());
        } else if (coaxial) {
            UpdatePipeResistance(1);
        } else {
            UpdatePipeResistance(0);
        }
        calculateResistance();
        m_v.markStale();
    }
}

void BHBorePage::PIPlacementOption_Click(int index) {
    d().pipePlacement = static_cast<int16_t>(index);
    if (index >= 0 && index <= 2) setOption(PIPlacementOption[static_cast<size_t>(index)], true);
    // The shape factor follows the placement (placementShapeFactor) wherever it is used.
    if (!d().settingUnits) {
        UpdatePipeResistance(0);
        calculateResistance();
        m_v.markStale();
    }
}

void BHBorePage::ReapplyBoreConfiguration() {
    PIPlacementOption_Click(d().pipePlacement);
    PIConfigurationOption_Click(d().configuration, false);
}

void BHBorePage::PIPipeTablesCommand_Click() {
    if (m_hooks.openBrowser)
        m_hooks.openBrowser(
            languageHelpPage(languageTablePageName(QStringLiteral("PipeTables"), m_hooks.mainMetric())), 0);
}

// ---------------------------------------------------------------------------
// Borehole, grout, cement and piles

void BHBorePage::showGapWidth() {
    const bool metric = isMetric();
    PIBoreholeDiameterLabel[2]->setText(
        Format(metric ? d().gapWidth * kMmPerInch : d().gapWidth, u"###0.00"));
}

void BHBorePage::PIBoreholeDiameterText_LostFocus() {
    if (d().settingUnits) return;
    // (The box refused a bore its pipes do not fit, and any beyond its rule.)
    d().gapWidth = (d().boreholeDiameter - d().borePipeDiameter[1][0]) / 2;
    if (showText(m_boreDiameter)) m_v.markStale();
    showGapWidth();
    calculateResistance();
    d().gFunctionStale = true;
}

void BHBorePage::PIGroutConductivityText_LostFocus(int index) {
    m_grout[static_cast<size_t>(index)]->leave();
}

void BHBorePage::PICementConductivityText_LostFocus() {
    m_cement->leave();
}

void BHBorePage::PIPileDiameterText_LostFocus(int index) {
    m_pileDiameter[static_cast<size_t>(index)]->leave();
}

void BHBorePage::PIPileCombo_Click() {
    const int idx = PIPileCombo->currentIndex();
    const QString t = PIPileCombo->currentText();
    d().pileSizeIndex = (idx >= 0 && idx <= 8 && PIPileCombo->itemText(idx) == t)
                            ? idx
                            : modPileDiameterList::GetPileDiameterIndex(t);
    const int type = d().pileSizeIndex;
    if (type == 0) {
        for (QLineEdit* e : PIPileDiameterText) {
            e->setEnabled(true);
            e->setStyleSheet(QString());
        }
        return;
    }
    for (QLineEdit* e : PIPileDiameterText) {
        e->setEnabled(false);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: palette(button); }"));
    }
    const PileSizeMm mm = cataloguePile(type);
    d().pileDimension = {pileMmToInches(mm.externalDiameter), pileMmToInches(mm.wallThickness)};
    d().boreholeDiameter = d().pileDimension[0];
    const bool metric = isMetric();
    bool changed = false;
    for (int i = 0; i < 2; ++i) {
        const double in = d().pileDimension[static_cast<size_t>(i)];
        changed |= showText(m_pileDiameter[static_cast<size_t>(i)],
                            metric ? Format(in * kMmPerInch, u"###0") : Format(in, u"###0.00"));
    }
    changed |= showText(m_boreDiameter, metric ? Format(d().boreholeDiameter * kMmPerInch, u"###0.0")
                                               : Format(d().boreholeDiameter, u"###0.00"));
    // What the boxes' own change handling does with the written values, on the exact values.
    if (changed && !d().settingUnits) {
        UpdatePipeResistance(0);
        calculateResistance();
        m_v.markStale();
    }
}

// ---------------------------------------------------------------------------
// Captions and units

void BHBorePage::selectComboText(QComboBox* combo, const QString& t) {
    const int i = combo->findText(t);
    combo->setProperty("programChange", true);
    combo->setCurrentIndex(i);
    if (combo->isEditable()) combo->setEditText(t);
    combo->setProperty("programChange", false);
}

void BHBorePage::SetBoreTabCaptions() {
    PIFrame[0]->setTitle(text(2401));
    PIFrame[1]->setTitle(text(2402));
    BHTitleLabel[12]->setText(QStringLiteral("  ") + text(2402));
    PIThermalResistanceLabel->setText(text(2403) + QStringLiteral(":"));
    PIFrame[2]->setTitle(text(2407));
    BHTitleLabel[13]->setText(QStringLiteral("  ") + text(2407));
    PIFrame[3]->setTitle(text(2432));
    PIFrame[6]->setTitle(text(2429));

    ReapplyBoreConfiguration();

    PIPipeResistanceLabel[0]->setText(text(2408));
    PIPipeResistanceLabel[1]->setText(text(2436));
    PIPipeResistanceLabel[2]->setText(text(2437));
    PIPipeResistanceLabel[3]->setText(text(2438));
    PIPipeResistanceLabel[4]->setText(text(12709) + QStringLiteral(":"));
    PIPipeResistanceLabel[5]->setText(QStringLiteral("(") + text(12418) + QStringLiteral(") ") + text(12711) +
                                      QStringLiteral(":"));
    m_quendra->setCaptions();

    // Pipe type lists (26 entries; the Japanese library adds JAPAN1..13) and the flow type lists.
    static const int typeIds[] = {2490, 2460, 2491, 2461, 2470, 2462, 2471, 2463, 2492,
                                  2464, 2493, 2465, 2472, 2466, 2494, 2467, 2495, 2468,
                                  2496, 2469, 2473, 2497, 2474, 2498, 2475, 2476};
    QStringList types;
    for (int id : typeIds)
        types << text(id);
    if (text(1101) == QStringLiteral("_JP."))
        for (int id = 2477; id <= 2489; ++id)
            types << text(id);
    for (int i : {0, 2}) {
        QComboBox* t = PIPipeResistanceCombo[static_cast<size_t>(i)];
        QComboBox* f = PIPipeResistanceCombo[static_cast<size_t>(i + 1)];
        for (QComboBox* c : {t, f})
            c->setProperty("programChange", true);
        t->clear();
        t->addItems(types);
        f->clear();
        f->addItems({text(2450), text(2451), text(2452)});
        f->setCurrentIndex(0);
        for (QComboBox* c : {t, f})
            c->setProperty("programChange", false);
    }
    PIPipeDiameterLabel[0]->setText(text(2439) + QStringLiteral(":"));
    PIPipeDiameterLabel[1]->setText(text(2440) + QStringLiteral(":"));

    QStringList sizes;
    for (int id = 12240; id <= 12263; ++id)
        sizes << text(id);
    for (int pipe = 0; pipe < 2; ++pipe) {
        QComboBox* c = PIPipeDiameterCombo[static_cast<size_t>(pipe)];
        c->setProperty("programChange", true);
        c->clear();
        c->addItems(sizes);
        c->setCurrentIndex(d().pipeSize[static_cast<size_t>(pipe)]);
        c->setProperty("programChange", false);
    }
    // The stored choices are shown; the lists' handlers do not run, so the
    // stored diameters and flow types stay as they are.
    for (int pipe = 0; pipe < 2; ++pipe) {
        selectComboText(PIPipeResistanceCombo[static_cast<size_t>(pipe * 2)],
                        pipes::GetPipeTypeName(d().pipeType[static_cast<size_t>(pipe)]));
        setSelected(PIPipeResistanceCombo[static_cast<size_t>(pipe * 2 + 1)],
                    d().flowRegime[static_cast<size_t>(pipe)]);
    }

    PIFrame[1]->setVisible(true);
    const bool coaxial = d().configuration == 3;
    for (int f : {8, 9, 10, 11})
        PIFrame[static_cast<size_t>(f)]->setVisible(coaxial);
    PIFrame[3]->setVisible(!coaxial);
    PIPipeResistanceCombo[1]->setVisible(!coaxial);
    PIPipeResistanceCombo[3]->setVisible(false);
    showPipeResistanceSource();

    if (d().energyPileMode) {
        BHTitleLabel[12]->setText(QStringLiteral("  ") + text(14413));
        PIThermalResistanceLabel->setText(text(14412) + QStringLiteral(":"));
    }

    PIPileCombo->setProperty("programChange", true);
    PIPileCombo->clear();
    PIPileCombo->addItem(text(11204));
    for (int id = 14450; id <= 14457; ++id)
        PIPileCombo->addItem(text(id));
    PIPileCombo->setCurrentIndex(d().pileSizeIndex >= 0 && d().pileSizeIndex <= 8 ? d().pileSizeIndex : -1);
    PIPileCombo->setProperty("programChange", false);
    for (QLineEdit* e : PIPileDiameterText) {
        e->setEnabled(d().pileSizeIndex == 0);
        e->setStyleSheet(d().pileSizeIndex == 0
                             ? QString()
                             : QStringLiteral("QLineEdit { background: palette(button); }"));
    }

    PIFrame[7]->setTitle(text(14401));
    PIPileTypeLabel->setText(text(14408) + QStringLiteral(":"));
    PIPileDiameterLabel[0]->setText(text(14402) + QStringLiteral(":"));
    PIPileDiameterLabel[1]->setText(text(14403) + QStringLiteral(":"));
    PICementConductivityLabel->setText(text(14404) + QStringLiteral(":"));
    PIGroutConductivityLabel[1]->setText(text(14407) + QStringLiteral(":"));

    pipes::InitializePipeDiameterList();

    PIPipeTablesCommand->setText(text(2422));
    PIFrame[4]->setTitle(text(2423));
    PIBoreholeDiameterLabel[0]->setText(text(2424));
    PIBoreholeDiameterLabel[1]->setText(text(12703) + QStringLiteral(":"));
    PIFrame[5]->setTitle(text(2425));
    PIGroutConductivityLabel[0]->setText(text(2445) + QStringLiteral(":"));
    PIConfigurationOption[0]->setText(text(2430));
    PIConfigurationOption[1]->setText(text(2431));
    PIConfigurationOption[2]->setText(text(14405));
    PIConfigurationOption[3]->setText(text(12700));
    PIPlacementOption[0]->setText(text(2433));
    PIPlacementOption[1]->setText(text(2434));
    PIPlacementOption[2]->setText(text(2435));

    m_quendra->showChoices();

    PIPipeResistanceLabel[7]->setText(text(2438));
    PIPipeResistanceLabel[8]->setText(text(2438));
    PIPipeResistanceLabel[9]->setText(text(2436));
    PIPipeResistanceLabel[10]->setText(text(2436));
    PICoaxialPipeLabel[2]->setText(text(12418));
    PICoaxialPipeLabel[3]->setText(text(12419));
    showHeldLabels();
}

// What the bore works out of its inputs, shown at each change as when the design is shown.
void BHBorePage::showHeldLabels() {
    workOutShownBoreValues(d());
    PIPipeResistanceLabel[6]->setText(Format(d().reynoldsNumber[0], u"###0"));
    showGapWidth();
    for (size_t p : {size_t{0}, size_t{1}}) {
        const double in = d().borePipeDiameter[p][0], shown = isMetric() ? in * kMmPerInch : in;
        PIPipeResistanceLabel[11 + 2 * p]->setText(Format(shown, isMetric() ? u"###0.0" : u"###0.00"));
        PIPipeResistanceLabel[15 + p]->setText(pipes::GetPipeTypeName(d().pipeType[p]));
    }
}

void BHBorePage::SetBoreTabUnits() {
    showHeldLabels();
    const bool metric = isMetric();
    const QString rUnit = text(metric ? 2404 : 2405), dUnit = text(metric ? 2416 : 2417),
                  kUnit = text(metric ? 2427 : 2428);
    const auto say = [](const auto& labels, const QString& unit) {
        for (QLabel* l : labels)
            l->setText(unit);
    };
    PIThermalResistanceUnitsLabel->setText(rUnit);
    say(PIPipeResistanceUnitsLabel, rUnit);
    say(PIPipeDiameterUnitsLabel, dUnit);
    say(PIPileDiameterUnitsLabel, dUnit);
    say(PIBoreholeDiameterUnitsLabel, dUnit);
    PICementThermalConductivityUnitsLabel->setText(kUnit);
    say(PIGroutThermalConductivityUnitsLabel, kUnit);
    PIPipeResistanceLabel[12]->setText(dUnit);
    PIPipeResistanceLabel[14]->setText(dUnit);
    const auto mm = [metric](double in) { return metric ? in * units::MetrePerFoot * 1000 / 12 : in; };
    showValue(m_resistance, metric ? d().boreholeResistance * kResistanceMetric : d().boreholeResistance,
              QStringLiteral("###0.000"));
    for (int i = 0; i < 4; ++i)
        showValue(m_pipeDiameter[static_cast<size_t>(i)],
                  mm(d().borePipeDiameter[static_cast<size_t>(i / 2)][static_cast<size_t>(i % 2)]),
                  metric ? QStringLiteral("###0.00") : QStringLiteral("###0.000"));
    for (int i = 0; i < 2; ++i)
        showValue(m_pileDiameter[static_cast<size_t>(i)], mm(d().pileDimension[static_cast<size_t>(i)]),
                  metric ? QStringLiteral("###0") : QStringLiteral("###0.00"));
    for (int i = 0; i < 2; ++i)
        showValue(m_pipeResistance[static_cast<size_t>(i)],
                  metric ? d().pipeResistance[static_cast<size_t>(i)] * kResistanceMetric
                         : d().pipeResistance[static_cast<size_t>(i)],
                  QStringLiteral("###0.000"));
    showValue(m_boreDiameter, mm(d().boreholeDiameter),
              metric ? QStringLiteral("###0.0") : QStringLiteral("###0.00"));
    showValue(m_cement, metric ? d().cementConductivity / kResistanceMetric : d().cementConductivity,
              QStringLiteral("###0.00"));
    for (NumericBox* g : m_grout)
        showValue(g, metric ? d().groutConductivity / kResistanceMetric : d().groutConductivity,
                  QStringLiteral("###0.00"));
    m_quendra->showUnits(metric);
}

void BHBorePage::showEnergyPileFrame(bool shown) {
    PIFrame[7]->setVisible(shown);
}

} // namespace cvn
