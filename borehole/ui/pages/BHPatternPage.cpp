// The Pattern page of the borehole window: the field's rows, separation and grid files.
#include "borehole/ui/pages/BHPatternPage.h"

#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/PatternLayout.h"
#include "borehole/ui/pages/BHGridFilePane.h"
#include "borehole/ui/pages/BHInletSide.h"
#include "borehole/ui/pages/BHPageSet.h"
#include "borehole/ui/pages/BHPageSupport.h"
#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/GridDataOpener.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/LinkedPumps.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace cvn {

using namespace bhpages;

namespace {
constexpr double kFeetToMetres = units::MetrePerFoot;
}

BHPatternPage::BHPatternPage(BHPageValues values, Hooks hooks, BHInletSide* inlets, QWidget* parent)
    : QWidget(parent), m_v(std::move(values)), m_hooks(std::move(hooks)), m_inlets(inlets),
      m_grid(gridFileHooks()) {
    setObjectName(QStringLiteral("BHPatternPage"));
    buildControls();
    makeBoxes();
}

BHPatternPage::~BHPatternPage() = default;

BHGridFileHooks BHPatternPage::gridFileHooks() {
    return BHGridFileHooks{PAUseExternalFileCheck,
                           PAFileNameText,
                           PAGridBrowseCommand,
                           PARowsLabel,
                           CATopFrame2,
                           [this]() -> BoreholeDesign& { return d(); },
                           [this] { return m_hooks.messageParent(); },
                           [this] { return isMetric(); },
                           [this] { return m_hooks.mainMetric(); },
                           [this] { return m_gridLayoutActive; },
                           [this](int mode) { SwitchPatternInputs(mode); },
                           [this] { showBoreCount(); },
                           [this](bool ticked) { m_hooks.setGFunctionCheck(ticked); },
                           [this](bool enabled) {
                               if (m_hooks.setExportAutoCadGridEnabled)
                                   m_hooks.setExportAutoCadGridEnabled(enabled);
                           },
                           [this] { m_v.markStale(); },
                           [this] { return m_hooks.windowClaims ? m_hooks.windowClaims() : nullptr; }};
}

BoreholeDesign& BHPatternPage::d() const {
    return m_v.design;
}

bool BHPatternPage::isMetric() const {
    return m_v.metricCheck();
}

// ---------------------------------------------------------------------------
// Controls

void BHPatternPage::buildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* grid = named(new QGroupBox(this), "PAFrame", 0);
    auto* g = new QGridLayout(grid);
    BHTitleLabel[2] = named(new QLabel(grid), "BHTitleLabel", 2);
    g->addWidget(BHTitleLabel[2], 0, 0, 1, 4);
    for (int i = 0; i < 2; ++i) {
        PARowsLabel[static_cast<size_t>(i)] = named(new QLabel(grid), "PARowsLabel", i);
        PAPatternRowsText[static_cast<size_t>(i)] = named(new QLineEdit(grid), "PAPatternRowsText", i);
        g->addWidget(PARowsLabel[static_cast<size_t>(i)], 1 + i, 0);
        g->addWidget(PAPatternRowsText[static_cast<size_t>(i)], 1 + i, 1);
    }
    for (int i : {0, 2}) {
        PASeparationLabel[static_cast<size_t>(i)] = named(new QLabel(grid), "PASeparationLabel", i);
        PASeparationText[static_cast<size_t>(i)] = named(new QLineEdit(grid), "PASeparationText", i);
        PASeparationUnitsLabel[static_cast<size_t>(i)] = named(new QLabel(grid), "PASeparationUnitsLabel", i);
        const int row = i == 0 ? 3 : 4;
        g->addWidget(PASeparationLabel[static_cast<size_t>(i)], row, 0);
        g->addWidget(PASeparationText[static_cast<size_t>(i)], row, 1);
        g->addWidget(PASeparationUnitsLabel[static_cast<size_t>(i)], row, 2);
    }
    CABoreholeNumberLabel[6] = named(new QLabel(grid), "CABoreholeNumberLabel", 6);
    g->addWidget(CABoreholeNumberLabel[6], 1, 2, 2, 1);
    PADepthOfInsulationLabel = named(new QLabel(grid), "PADepthOfInsulationLabel");
    PADepthOfInsulationText = named(new QLineEdit(grid), "PADepthOfInsulationText");
    PADepthOfInsulationUnitsLabel = named(new QLabel(grid), "PADepthOfInsulationUnitsLabel");
    g->addWidget(PADepthOfInsulationLabel, 5, 0);
    g->addWidget(PADepthOfInsulationText, 5, 1);
    g->addWidget(PADepthOfInsulationUnitsLabel, 5, 2);

    PAUseExternalFileCheck[1] = named(new QCheckBox(grid), "PAUseExternalFileCheck", 1);
    g->addWidget(PAUseExternalFileCheck[1], 6, 0, 1, 2);
    PARowsLabel[4] = named(new QLabel(grid), "PARowsLabel", 4);
    PAFileNameText[0] = named(new QLineEdit(BHGridFilePane::noFileText(), grid), "PAFileNameText", 0);
    g->addWidget(PARowsLabel[4], 7, 0);
    g->addWidget(PAFileNameText[0], 7, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        PAGridBrowseCommand[static_cast<size_t>(i)] = named(new QPushButton(grid), "PAGridBrowseCommand", i);
        buttons->addWidget(PAGridBrowseCommand[static_cast<size_t>(i)]);
    }
    GBCommand = named(new QPushButton(grid), "GBCommand");
    GMapButton = named(new QPushButton(grid), "GMapButton");
    buttons->addWidget(GBCommand);
    buttons->addWidget(GMapButton);
    g->addLayout(buttons, 8, 0, 1, 4);
    outer->addWidget(grid);

    auto* circuit = named(new QGroupBox(this), "PAFrame", 1);
    // Each frame's heading on a line of its own, as the first frame's, and
    // its inputs below it.
    auto* circuitRows = new QVBoxLayout(circuit);
    auto* c = new QHBoxLayout;
    BHTitleLabel[4] = named(new QLabel(circuit), "BHTitleLabel", 4);
    PABoresPerParallelLoopLabel = named(new QLabel(circuit), "PABoresPerParallelLoopLabel");
    PABoresPerParallelLoopText = named(new QLineEdit(circuit), "PABoresPerParallelLoopText");
    circuitRows->addWidget(BHTitleLabel[4]);
    circuitRows->addLayout(c);
    c->addWidget(PABoresPerParallelLoopLabel);
    c->addWidget(PABoresPerParallelLoopText);
    c->addStretch(1);
    outer->addWidget(circuit);

    auto* mode = named(new QGroupBox(this), "PAFrame", 2);
    auto* modeRows = new QVBoxLayout(mode);
    auto* m = new QHBoxLayout;
    BHTitleLabel[3] = named(new QLabel(mode), "BHTitleLabel", 3);
    PAFixedLengthModeCheck = named(new QCheckBox(mode), "PAFixedLengthModeCheck");
    modeRows->addWidget(BHTitleLabel[3]);
    modeRows->addLayout(m);
    m->addWidget(PAFixedLengthModeCheck);
    // The length mode options; a top panel that has its own takes their place (attachTopPanel).
    for (int i = 0; i < 2; ++i) {
        PALengthModeOption[static_cast<size_t>(i)] = named(new QRadioButton(mode), "PALengthModeOption", i);
        m->addWidget(PALengthModeOption[static_cast<size_t>(i)]);
    }
    PALengthModeOption[1]->setChecked(true);
    outer->addWidget(mode);
    outer->addStretch(1);

    for (int i = 0; i < 4; ++i)
        PAGridBrowseCommand[static_cast<size_t>(i)]->setEnabled(i == 3);
    PAGridBrowseCommand[2]->setVisible(false);
    PARowsLabel[4]->setEnabled(false);
    PAFileNameText[0]->setEnabled(false);
    for (int i : {2}) {
        PASeparationLabel[static_cast<size_t>(i)]->setEnabled(false);
        PASeparationText[static_cast<size_t>(i)]->setEnabled(false);
        PASeparationUnitsLabel[static_cast<size_t>(i)]->setEnabled(false);
    }

    connect(PAFixedLengthModeCheck, &QCheckBox::toggled, this,
            [this](bool) { PAFixedLengthModeCheck_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(PALengthModeOption[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) PALengthModeOption_Click(i);
        });
    connect(PAUseExternalFileCheck[1], &QCheckBox::toggled, this,
            [this](bool) { PAUseExternalFileCheck_Click(1); });
    connect(PAFileNameText[0], &QLineEdit::textChanged, this, [this](const QString&) {
        if (!m_grid.fileNameWriting()) PAFileNameText_Change(0);
    });
    for (int i = 0; i < 4; ++i)
        connect(PAGridBrowseCommand[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { PAGridBrowseCommand_Click(i); });
    connect(GBCommand, &QPushButton::clicked, this, [this] { GBCommand_Click(); });
}

void BHPatternPage::makeBoxes() {
    auto ctx = boxContext(m_v);
    for (int i = 0; i < 2; ++i) {
        BoxConfig r;
        r.rule = ReadRule::Locale; // "4,5" is no row count, not 4
        r.pattern = QStringLiteral("###0");
        // Only whole rows whose field fits the bore count: the count and the
        // grid the g-function uses stay the same.
        r.accepts = [this, i](double v) {
            return soundGridRows(v, d().patternRows[static_cast<size_t>(1 - i)]);
        };
        // Whole rows within the rule that make too many bores with the other
        // count: said with the count they make, not as the rule's range.
        r.refusedWhy = [this, i](double v, bool) {
            const double other = d().patternRows[static_cast<size_t>(1 - i)];
            return i == 0 ? tooManyBoresText(v, other) : tooManyBoresText(other, v);
        };
        r.zeroDefault = 1;
        r.variants = VariantG | VariantR; // leaving shows the count held
        auto* box = new NumericBox(
            PAPatternRowsText[static_cast<size_t>(i)],
            ruled(r, i == 0 ? BhInput::RowsAcross : BhInput::RowsDown), ctx,
            [this, i] { return d().patternRows[static_cast<size_t>(i)]; },
            [this, i](double v) { d().patternRows[static_cast<size_t>(i)] = v; }, this);
        box->afterStore = [this] {
            d().numberOfBoreholes = rectangularBoreCount(d().patternRows[0], d().patternRows[1]);
            showBoreCount();
        };
        box->afterLeave = [this, i] { PAPatternRowsText_LostFocus(i); };
        m_rows[static_cast<size_t>(i)] = told(box, m_v);
    }

    BoxConfig s;
    s.unit = UnitConversion::scale(kFeetToMetres);
    s.pattern = QStringLiteral("###0.0");
    s.accepts = [](double v) { return v > 0 && v <= 100; };
    s.zeroDefault = 20;
    m_separation[0] = told(new NumericBox(
                               PASeparationText[0], ruled(s, BhInput::Separation), ctx,
                               [this] { return d().separationDistance; },
                               [this](double v) { d().separationDistance = v; }, this),
                           m_v);
    m_separation[0]->afterStore = [this] { d().gFunctionStale = true; };

    BoxConfig l;
    l.unit = UnitConversion::scale(kFeetToMetres);
    l.pattern = QStringLiteral("###0.0");
    l.minValue = 0;
    l.maxValue = 10000;
    l.zeroDefault = 300;
    l.nonZeroShown = true; // a bore of 0.01 ft is no empty entry
    m_separation[2] =
        told(new NumericBox(
                 PASeparationText[2], ruled(l, BhInput::BoreLength), ctx,
                 [this] { return d().fixedBoreLength; }, [this](double v) { d().fixedBoreLength = v; }, this),
             m_v);
    followsBore(m_separation[2], BhInput::BoreLength, m_v);
    // The page's length box shows a replaced value with one decimal, the top panel's without.
    auto lengthPatterns = [this] {
        NumericBox* page = m_separation[2];
        NumericBox* top = m_separation[3];
        if (!top) return;
        if (page->edit()->text() == page->displayText())
            showText(top, top->displayText());
        else if (top->edit()->text() == top->displayText())
            showText(page, page->displayText());
    };
    m_separation[2]->afterStore = [this, lengthPatterns] {
        d().gFunctionStale = true;
        lengthPatterns();
    };
    m_separation[2]->afterLeave = [this, lengthPatterns] {
        d().gFunctionStale = true;
        lengthPatterns();
    };

    BoxConfig ins;
    ins.unit = UnitConversion::scale(kFeetToMetres);
    ins.pattern = QStringLiteral("###0.00");
    ins.minValue = 0;
    ins.maxValue = 100000;
    ins.variants = VariantZ | VariantU;
    m_insulation =
        told(new NumericBox(
                 PADepthOfInsulationText, ruled(ins, BhInput::InsulationDepth), ctx,
                 [this] { return d().insulationDepth; }, [this](double v) { d().insulationDepth = v; }, this),
             m_v);

    BoxConfig bpc;
    bpc.rule = ReadRule::Locale;
    bpc.pattern = QStringLiteral("###0");
    bpc.accepts = [](double v) {
        const double r = roundHalfEven(v);
        return r >= 0 && r <= 3;
    };
    bpc.zeroDefault = 1;
    bpc.variants = VariantU | VariantG | VariantR; // leaving shows the whole count held
    m_boresPerCircuit = told(new NumericBox(
                                 PABoresPerParallelLoopText, ruled(bpc, BhInput::BoresPerCircuit), ctx,
                                 [this] { return double(d().parallelLoop); },
                                 [this](double v) { d().parallelLoop = CInt(v); }, this),
                             m_v);
}

void BHPatternPage::attachTopPanel(const BHTopPanelControls& c) {
    auto ctx = boxContext(m_v);
    for (int i = 0; i < 2; ++i) {
        const int idx = i + 2;
        QLineEdit* e = c.patternRowsText[i];
        PARowsLabel[static_cast<size_t>(idx)] = c.rowsLabel[i];
        if (c.rowsLabel[i] && c.rowsLabel[i]->objectName().isEmpty())
            named(c.rowsLabel[i], "PARowsLabel", idx);
        if (!e) continue;
        if (e->objectName().isEmpty()) named(e, "PAPatternRowsText", idx);
        PAPatternRowsText[static_cast<size_t>(idx)] = e;
        auto* box = new NumericBox(
            e, m_rows[static_cast<size_t>(i)]->config(), ctx,
            [this, i] { return d().patternRows[static_cast<size_t>(i)]; },
            [this, i](double v) { d().patternRows[static_cast<size_t>(i)] = v; }, this);
        box->afterStore = m_rows[static_cast<size_t>(i)]->afterStore;
        box->afterRefused = m_rows[static_cast<size_t>(i)]->afterRefused;
        box->afterLeave = [this, idx] { PAPatternRowsText_LostFocus(idx); };
        NumericBox::makeTwins(m_rows[static_cast<size_t>(i)], box);
        m_rows[static_cast<size_t>(idx)] = box;
        showText(box, PAPatternRowsText[static_cast<size_t>(i)]->text());
    }
    auto attachTwin = [&](QLineEdit* e, QLabel* label, QLabel* units, int page, int top) {
        PASeparationLabel[static_cast<size_t>(top)] = label;
        PASeparationUnitsLabel[static_cast<size_t>(top)] = units;
        if (label && label->objectName().isEmpty()) named(label, "PASeparationLabel", top);
        if (units && units->objectName().isEmpty()) named(units, "PASeparationUnitsLabel", top);
        if (!e) return;
        if (e->objectName().isEmpty()) named(e, "PASeparationText", top);
        PASeparationText[static_cast<size_t>(top)] = e;
        NumericBox* pageBox = m_separation[static_cast<size_t>(page)];
        BoxConfig cfg = pageBox->config();
        if (top == 3) cfg.pattern = QStringLiteral("###0");
        auto* box = new NumericBox(
            e, cfg, ctx, [this, page] { return page == 0 ? d().separationDistance : d().fixedBoreLength; },
            [this, page](double v) { (page == 0 ? d().separationDistance : d().fixedBoreLength) = v; }, this);
        box->afterStore = pageBox->afterStore;
        box->afterLeave = pageBox->afterLeave;
        box->afterRefused = pageBox->afterRefused;
        NumericBox::makeTwins(pageBox, box);
        m_separation[static_cast<size_t>(top)] = box;
        if (page == 2) followsBore(box, BhInput::BoreLength, m_v);
        showText(box, PASeparationText[static_cast<size_t>(page)]->text());
    };
    attachTwin(c.separationText, c.separationLabel, c.separationUnitsLabel, 0, 1);
    attachTwin(c.lengthText, c.lengthLabel, c.lengthUnitsLabel, 2, 3);
    if (PASeparationText[3]) {
        PASeparationText[3]->setEnabled(d().fixedLengthMode);
        if (PASeparationLabel[3]) PASeparationLabel[3]->setEnabled(d().fixedLengthMode);
        if (PASeparationUnitsLabel[3]) PASeparationUnitsLabel[3]->setEnabled(d().fixedLengthMode);
    }

    if (c.lengthModeOption[0] && c.lengthModeOption[1]) {
        for (int i = 0; i < 2; ++i) {
            QRadioButton* own = PALengthModeOption[static_cast<size_t>(i)];
            QRadioButton* top = c.lengthModeOption[i];
            if (top->objectName().isEmpty()) named(top, "PALengthModeOption", i);
            const bool checked = own->isChecked();
            own->disconnect(this);
            own->setVisible(false);
            own->setObjectName(QString());
            PALengthModeOption[static_cast<size_t>(i)] = top;
            {
                QSignalBlocker block(top);
                top->setChecked(checked);
            }
            connect(top, &QRadioButton::toggled, this, [this, i](bool on) {
                if (on) PALengthModeOption_Click(i);
            });
        }
    }
    if (c.useExternalFileCheck) {
        if (c.useExternalFileCheck->objectName().isEmpty())
            named(c.useExternalFileCheck, "PAUseExternalFileCheck", 0);
        PAUseExternalFileCheck[0] = c.useExternalFileCheck;
        connect(c.useExternalFileCheck, &QCheckBox::toggled, this,
                [this](bool) { PAUseExternalFileCheck_Click(0); });
    }
    if (c.fileNameText) {
        if (c.fileNameText->objectName().isEmpty()) named(c.fileNameText, "PAFileNameText", 1);
        PAFileNameText[1] = c.fileNameText;
        c.fileNameText->setEnabled(PAFileNameText[0]->isEnabled());
        {
            QSignalBlocker block(c.fileNameText);
            c.fileNameText->setText(PAFileNameText[0]->text());
        }
        connect(c.fileNameText, &QLineEdit::textChanged, this, [this](const QString&) {
            if (!m_grid.fileNameWriting()) PAFileNameText_Change(1);
        });
    }
    PARowsLabel[5] = c.fileNameLabel;
    if (c.fileNameLabel && c.fileNameLabel->objectName().isEmpty()) named(c.fileNameLabel, "PARowsLabel", 5);
    CABoreholeNumberLabel[4] = c.boreCountLabel;
    if (c.boreCountLabel && c.boreCountLabel->objectName().isEmpty())
        named(c.boreCountLabel, "CABoreholeNumberLabel", 4);
    CATopFrame2 = c.gridFrame;
    if (c.gridFrame && c.gridFrame->objectName().isEmpty()) named(c.gridFrame, "CATopFrame", 2);
}

// ---------------------------------------------------------------------------
// Rows and the bore count

void BHPatternPage::showBoreCount() {
    const QString t = Format(d().numberOfBoreholes, u"###0");
    for (int i : {4, 6})
        if (QLabel* l = CABoreholeNumberLabel[static_cast<size_t>(i)]) l->setText(t);
}

void BHPatternPage::PAPatternRowsText_LostFocus(int index) {
    if (d().settingUnits) return;
    const int k = index < 2 ? index : index - 2;
    auto& rows = d().patternRows;
    if (rows[static_cast<size_t>(k)] == 0) {
        rows[static_cast<size_t>(k)] = 1;
        m_rows[static_cast<size_t>(index)]->show();
    }
    for (int j = 0; j < 2; ++j) {
        try {
            (void)wholeRows(rows[static_cast<size_t>(j)]);
        } catch (const VbError&) {
            // A row count beyond 16 bits cannot be a field: it becomes 1.
            rows[static_cast<size_t>(j)] = 1;
            if (m_rows[static_cast<size_t>(j)]) m_rows[static_cast<size_t>(j)]->show();
            d().numberOfBoreholes = rectangularBoreCount(rows[0], rows[1]);
            showBoreCount();
        }
    }
    d().rowsAcross = wholeRows(rows[0]);
    d().rowsDown = wholeRows(rows[1]);
    // The count follows what the boxes now show (a refused "abc" shows 1).
    d().numberOfBoreholes = rectangularBoreCount(rows[0], rows[1]);
    showBoreCount();
    d().gFunctionStale = true;
}

// ---------------------------------------------------------------------------
// Length mode

void BHPatternPage::setInletControlsEnabled(bool enabled) {
    if (m_inlets) m_inlets->setInletControlsEnabled(enabled);
}

void BHPatternPage::showLengthBoxes() {
    // Each by its own pattern (the top panel's without decimals).
    showText(m_separation[2]);
    if (m_separation[3]) showText(m_separation[3]);
}

void BHPatternPage::PAFixedLengthModeCheck_Click() {
    if (m_hooks.resetProgressLabel) m_hooks.resetProgressLabel();
    const bool on = PAFixedLengthModeCheck->isChecked();
    auto& dd = d();
    if (on) {
        dd.fixedLengthMode = true;
        m_inletTempBeforeFixedLength = dd.inletTemp;
        m_outletTempBeforeFixedLength = dd.unitOutletTemp;
        if (!PALengthModeOption[0]->isChecked()) PALengthModeOption[0]->setChecked(true);
        if (m_hooks.showDesignMethodBoxIfResultsHidden) m_hooks.showDesignMethodBoxIfResultsHidden();
        dd.numberOfTimeSteps = 0;
    } else {
        dd.fixedLengthMode = false;
        if (m_inletTempBeforeFixedLength)
            dd.inletTemp = *std::exchange(m_inletTempBeforeFixedLength, std::nullopt);
        if (m_outletTempBeforeFixedLength)
            dd.unitOutletTemp = *std::exchange(m_outletTempBeforeFixedLength, std::nullopt);
        if (!PALengthModeOption[1]->isChecked()) PALengthModeOption[1]->setChecked(true);
        if (m_hooks.hideTimeDataButtons) m_hooks.hideTimeDataButtons();
        dd.numberOfTimeSteps = 0;
    }
    for (int i : {2, 3}) {
        for (QWidget* w : {static_cast<QWidget*>(PASeparationLabel[static_cast<size_t>(i)]),
                           static_cast<QWidget*>(PASeparationText[static_cast<size_t>(i)]),
                           static_cast<QWidget*>(PASeparationUnitsLabel[static_cast<size_t>(i)])})
            if (w) w->setEnabled(on);
    }
    PALengthModeOption[on ? 0 : 1]->setStyleSheet(QStringLiteral("color: black;"));
    setInletControlsEnabled(!on);
    if (on)
        m_hooks.highlightFixedLengthResults(0);
    else
        m_hooks.highlightControllingSide(dd.totalLength[0] > dd.totalLength[1] ? 1 : 0);

    if (LoadsModule* loads = m_hooks.linkedLoads()) {
        loads->setInletTemp(0, dd.inletTemp[0]);
        loads->setInletTemp(1, dd.inletTemp[1]);
        loads->SetFluidsTabbedPaneSwitchVariables();
    }
    if (m_hooks.hideTimeDataButtons) m_hooks.hideTimeDataButtons();
    // The length mode is an input: the results shown are those of the other mode.
    if (!dd.settingUnits) m_v.markStale();
    m_hooks.showResults();
    if (m_inlets) m_inlets->SetFluidTabUnits();
    SetPatternTabUnits();
    if (LoadsModule* loads = m_hooks.linkedLoads(); loads && !dd.transferringLoads) updateLinkedPumps(*loads);
}

void BHPatternPage::showLengthMode() {
    const bool on = d().fixedLengthMode;
    {
        const QSignalBlocker a(PAFixedLengthModeCheck), b(PALengthModeOption[0]), c(PALengthModeOption[1]);
        PAFixedLengthModeCheck->setChecked(on);
        PALengthModeOption[on ? 0 : 1]->setChecked(true);
    }
    for (int i : {2, 3})
        for (QWidget* w : {static_cast<QWidget*>(PASeparationLabel[static_cast<size_t>(i)]),
                           static_cast<QWidget*>(PASeparationText[static_cast<size_t>(i)]),
                           static_cast<QWidget*>(PASeparationUnitsLabel[static_cast<size_t>(i)])})
            if (w) w->setEnabled(on);
    setInletControlsEnabled(!on);
    SetPatternTabUnits();
}

void BHPatternPage::PALengthModeOption_Click(int index) {
    if (m_hooks.resetProgressLabel) m_hooks.resetProgressLabel();
    auto& dd = d();
    if (index == 0) {
        const bool selected = PALengthModeOption[0]->isChecked();
        if (PAFixedLengthModeCheck->isChecked() != selected) PAFixedLengthModeCheck->setChecked(selected);
        dd.inletTemp = {90.0, 40.0};
        if (m_inlets) m_inlets->showInletTemps();
        dd.inletOutOfRangeCool = false;
        dd.inletOutOfRangeHeat = false;
        if (LoadsModule* loads = m_hooks.linkedLoads()) {
            loads->setInletTemp(0, dd.inletTemp[0]);
            loads->setInletTemp(1, dd.inletTemp[1]);
            updateLinkedPumps(*loads);
        }
    } else if (index == 1) {
        const bool selected = PALengthModeOption[1]->isChecked();
        if (PAFixedLengthModeCheck->isChecked() == selected) PAFixedLengthModeCheck->setChecked(!selected);
        if (m_inlets) m_inlets->FLInletTempText_LostFocus(1);
        m_hooks.checkHeatPumpInletRange();
    }
}

// ---------------------------------------------------------------------------
// Grid files

void BHPatternPage::SwitchPatternInputs(int mode) {
    if (mode != 0 && mode != 1) return;
    const bool enable = mode == 1;
    for (int i = 0; i < 4; ++i) {
        if (PARowsLabel[static_cast<size_t>(i)]) PARowsLabel[static_cast<size_t>(i)]->setEnabled(enable);
        if (PAPatternRowsText[static_cast<size_t>(i)])
            PAPatternRowsText[static_cast<size_t>(i)]->setEnabled(enable);
    }
    for (int i = 0; i < 2; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(PASeparationLabel[static_cast<size_t>(i)]),
                           static_cast<QWidget*>(PASeparationUnitsLabel[static_cast<size_t>(i)]),
                           static_cast<QWidget*>(PASeparationText[static_cast<size_t>(i)])})
            if (w) w->setEnabled(enable);
    }
    m_gridLayoutActive = !enable;
    m_hooks.setGFunctionCheck(!enable);
}

void BHPatternPage::PAFileNameText_Change(int index) {
    m_grid.fileNameChanged(index);
}
bool BHPatternPage::ReadGridFile() {
    return m_grid.readGridFile();
}
void BHPatternPage::PAUseExternalFileCheck_Click(int index) {
    m_grid.useExternalFileClicked(index);
}
void BHPatternPage::PAGridBrowseCommand_Click(int index) {
    m_grid.browse(index);
}

void BHPatternPage::GBCommand_Click() {
    if (m_hooks.openGridBuilder) m_hooks.openGridBuilder();
}

bool BHPatternPage::moduleConnected() const {
    return m_grid.moduleConnected();
}
bool BHPatternPage::usesExternalGridFile() const {
    return std::any_of(PAUseExternalFileCheck.begin(), PAUseExternalFileCheck.end(),
                       [](const QCheckBox* box) { return box && box->isChecked(); });
}
void BHPatternPage::setModuleConnected(bool connected) {
    m_grid.setModuleConnected(connected);
}
void BHPatternPage::RedimGridArray(int gridCount) {
    m_grid.RedimGridArray(gridCount);
}
void BHPatternPage::RedimACGridArray(int gridCount) {
    m_grid.RedimACGridArray(gridCount);
}
void BHPatternPage::importGridBuilder() {
    m_grid.importGridBuilder();
}

void BHPatternPage::SetPatternTabCaptions() {
    BHTitleLabel[2]->setText(QStringLiteral(" ") + text(2502));
    BHTitleLabel[4]->setText(QStringLiteral(" ") + text(2507));
    BHTitleLabel[3]->setText(QStringLiteral(" ") + text(9004));
    PALengthModeOption[0]->setText(text(9035));
    PALengthModeOption[1]->setText(text(9032));
    for (int i : {0, 2})
        if (QLabel* l = PARowsLabel[static_cast<size_t>(i)]) l->setText(text(9022));
    for (int i : {1, 3})
        if (QLabel* l = PARowsLabel[static_cast<size_t>(i)]) l->setText(text(9023));
    PASeparationLabel[0]->setText(text(2506));
    if (PASeparationLabel[1]) PASeparationLabel[1]->setText(text(5013) + QStringLiteral(":"));
    for (int i : {4, 5})
        if (QLabel* l = PARowsLabel[static_cast<size_t>(i)]) l->setText(text(1503) + QStringLiteral(":"));
    for (QCheckBox* c : PAUseExternalFileCheck)
        if (c) c->setText(text(9036));
    PAGridBrowseCommand[0]->setText(text(9038));
    PAGridBrowseCommand[1]->setText(text(9039));
    PAGridBrowseCommand[2]->setText(text(6607));
    PAGridBrowseCommand[3]->setText(text(6608));
    PAGridBrowseCommand[3]->setToolTip(QString());
    PAFixedLengthModeCheck->setText(text(9040));
    PASeparationLabel[2]->setText(text(9033));
    if (PASeparationLabel[3])
        PASeparationLabel[3]->setText(ProgramText(15017, QStringLiteral("Borehole Length:")));
    PABoresPerParallelLoopLabel->setText(text(9024) + QStringLiteral(":"));
    GMapButton->setText(text(6502));
    GBCommand->setText(text(14200));
    if (d().energyPileMode) {
        if (PASeparationLabel[3]) PASeparationLabel[3]->setText(text(14411) + QStringLiteral(":"));
        PASeparationLabel[0]->setText(text(14414) + QStringLiteral(":"));
        BHTitleLabel[4]->setText(QStringLiteral("  ") + text(14415));
        PABoresPerParallelLoopLabel->setText(text(14415) + QStringLiteral(":"));
        PADepthOfInsulationLabel->setText(text(14417) + QStringLiteral(":"));
    }

    // The rows boxes show the stored rows, and the bore count follows them
    // (unless a grid layout gives the count).
    for (int i = 0; i < 4; ++i)
        if (NumericBox* b = m_rows[static_cast<size_t>(i)]) b->show();
    if (!m_gridLayoutActive) {
        try {
            const int count = rectangularBoreCount(d().patternRows[0], d().patternRows[1]);
            if (count != d().numberOfBoreholes) {
                d().numberOfBoreholes = count;
                m_v.markStale();
            }
        } catch (const VbError&) {
        }
    }
    showBoreCount();
    showValue(m_boresPerCircuit, d().parallelLoop, QStringLiteral("###0"));

    QCheckBox* check0 = PAUseExternalFileCheck[0] ? PAUseExternalFileCheck[0] : PAUseExternalFileCheck[1];
    if (!check0->isChecked() && d().useExternalGrid != 0) {
        for (QCheckBox* c : PAUseExternalFileCheck)
            if (c && !c->isChecked()) c->setChecked(true);
    } else if (check0->isChecked() && d().useExternalGrid == 0) {
        for (QCheckBox* c : PAUseExternalFileCheck)
            if (c && c->isChecked()) c->setChecked(false);
    }

    PAFixedLengthModeCheck->setEnabled(d().timeModeValue == 0);
    PALengthModeOption[0]->setEnabled(true);
    // The length mode as the design holds it: showing it changes nothing
    // (no start temperatures, no push to the loads window).
    if (PAFixedLengthModeCheck->isChecked() != d().fixedLengthMode) showLengthMode();
}

void BHPatternPage::SetPatternTabUnits() {
    const bool metric = isMetric();
    const QString unit = text(metric ? 3306 : 3307);
    for (QLabel* l : PASeparationUnitsLabel)
        if (l) l->setText(unit);
    if (d().energyPileMode) PADepthOfInsulationUnitsLabel->setText(unit);
    for (int i : {0, 1})
        if (NumericBox* b = m_separation[static_cast<size_t>(i)])
            showValue(b, metric ? d().separationDistance * kFeetToMetres : d().separationDistance,
                      QStringLiteral("###0.0"));
    // The bore length the design holds, in either mode: a completed sizing
    // hands its per-bore length to fixedBoreLength, and a refused run leaves
    // it (the last run's total over a bore count changed since is no length
    // of this design).
    showLengthBoxes();
    // Shown whatever the mode: a box hidden outside energy piles still holds
    // what the design does, never an empty text its rule would refuse.
    showValue(m_insulation, metric ? d().insulationDepth * kFeetToMetres : d().insulationDepth,
              QStringLiteral("###0.00"));
}

void BHPatternPage::applyView(bool residential) {
    for (QWidget* w :
         {static_cast<QWidget*>(PAUseExternalFileCheck[0]), static_cast<QWidget*>(PAUseExternalFileCheck[1]),
          static_cast<QWidget*>(PAGridBrowseCommand[0]), static_cast<QWidget*>(PAGridBrowseCommand[1]),
          static_cast<QWidget*>(PAGridBrowseCommand[3]), static_cast<QWidget*>(PARowsLabel[4]),
          static_cast<QWidget*>(PAFileNameText[0]), static_cast<QWidget*>(GBCommand),
          static_cast<QWidget*>(GMapButton)})
        if (w) w->setVisible(!residential);
    PAGridBrowseCommand[2]->setVisible(false);
    SetPatternTabCaptions();
}

} // namespace cvn
