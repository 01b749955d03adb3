// The controls of the borehole calculation side: the Results page, the results strip and the quick-entry
// panel.
#include "borehole/ui/calc/BHResultsLayout.h"

#include "borehole/core/BoreholeDesign.h"
#include "borehole/ui/calc/BHPanelSupport.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/UpDownArrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstring>
#include <optional>
#include <tuple>

namespace cvn {

using namespace bhpanel;

namespace {
// The families' names in the window's layout, in ResultsLabel's order.
const char* const kLabelNames[kResultsLabelFamilies] = {"CATotalLengthLabel",
                                                        "CABoreholeLengthLabel",
                                                        "CABoreholeNumberLabel",
                                                        "CAUnitInletLabel",
                                                        "CAUnitOutletLabel",
                                                        "CAPeakLoadLabel",
                                                        "CATotalCapacityLabel",
                                                        "CAPeakDemandLabel",
                                                        "CAPumpCOPLabel",
                                                        "CASystemCOPLabel",
                                                        "CAEnergyUsageLabel",
                                                        "CAFlowRateLabel",
                                                        "CASoilTempChangeLabel",
                                                        "CATopLabel",
                                                        "BHTitleLabel",
                                                        "CACondenserCapacityLabel",
                                                        "CAPercentHybridLabel",
                                                        "CACoolingTowerFlowRateLabel",
                                                        "CACoolingTowerRangeLabel",
                                                        "CACoolingTowerHoursLabel",
                                                        "CAHybridLabel",
                                                        "CAPercentPeakHybridLabel",
                                                        "CAPercentTotalHybridLabel"};
const char* const kCommandNames[kResultsCommands] = {"CACalculateCommand",      "CATimeDataCommand",
                                                     "CATimeDataHourlyCommand", "CATimeGraphCommand",
                                                     "CATimeNewGraphCommand",   "CATimeEcGraphCommand"};
constexpr ResultsCommand kTimeStepCommands[] = {ResultsCommand::TimeData, ResultsCommand::TimeDataHourly,
                                                ResultsCommand::TimeGraph, ResultsCommand::TimeNewGraph,
                                                ResultsCommand::TimeEcGraph};
} // namespace

BHResultsLayout::BHResultsLayout(BoreholeDesign& design) : d(design) {}

BHResultsLayout::~BHResultsLayout() = default;

std::optional<ResultsLabel> BHResultsLayout::familyNamed(const char* name) {
    for (size_t f = 0; f < kResultsLabelFamilies; ++f)
        if (std::strcmp(kLabelNames[f], name) == 0) return ResultsLabel(f);
    return std::nullopt;
}

QLabel* BHResultsLayout::makeLabel(ResultsLabel family, int index, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(indexed(kLabelNames[size_t(family)], index));
    ctl.labels[size_t(family)][size_t(index)] = l;
    return l;
}

void BHResultsLayout::buildResultsPage() {
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("BHResultsPage"));
    auto* outer = new QVBoxLayout(m_page);
    buildResultsFrame(outer);
    buildTowerFrame(outer);
    buildHybridFrame(outer);
    outer->addStretch(1);
    connectResultsPage();
}

namespace {

// A button named `name` on `parent`, at the end of `layout`.
QPushButton* pushButton(const QString& name, QLayout* layout, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    layout->addWidget(b);
    return b;
}

} // namespace

// The results (CATitleFrame): a row of each result, the capacity note
// and the row of commands.
void BHResultsLayout::buildResultsFrame(QVBoxLayout* outer) {
    using L = ResultsLabel;
    auto* frame = new QGroupBox(m_page);
    frame->setObjectName(QStringLiteral("CATitleFrame"));
    ctl.titleFrame = frame;
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    // Tight rows: the fourteen result rows and the two frames below fit a
    // 1000-pixel screen also in the taller CJK fonts.
    grid->setVerticalSpacing(2);
    auto add = [&](L family, int index, int row, int col, QWidget* parent) {
        QLabel* l = makeLabel(family, index, parent);
        grid->addWidget(l, row, col);
        return l;
    };
    add(L::Top, 0, 0, 1, frame);
    add(L::Top, 1, 0, 2, frame);
    int row = 1;
    for (L r : kResultRows) {
        // A caption longer than the page is wide (Spanish, at the main
        // window's default size) wraps rather than cutting the values off.
        wrapped(add(r, 2, row, 0, frame));
        add(r, 0, row, 1, frame)->setAlignment(Qt::AlignRight);
        add(r, 1, row, 2, frame)->setAlignment(Qt::AlignRight);
        ++row;
    }
    grid->setColumnStretch(0, 1); // room goes to the captions first
    // Heat pumps that cannot carry the peak load: said below the rows.
    auto* note = new QLabel(frame);
    note->setObjectName(QStringLiteral("CACapacityNoteLabel"));
    ctl.capacityNote = note;
    grid->addWidget(note, row++, 0, 1, 3);
    wrapped(note);
    setTextColour(note, Qt::red);
    note->hide();
    // Spare labels, kept hidden.
    for (L r : {L::UnitInlet, L::UnitOutlet})
        for (int i : {3, 4, 8, 9})
            add(r, i, 0, 3, frame)->hide();
    for (int i : {3, 4})
        add(L::PumpCOP, i, 0, 3, frame)->hide();
    buildCommandRow(grid, row, frame);
}

// The Calculate button, the method list and the commands of the method,
// at `row` of the results' grid.
void BHResultsLayout::buildCommandRow(QGridLayout* grid, int row, QGroupBox* frame) {
    auto* commands = new QHBoxLayout;
    grid->addLayout(commands, row, 0, 1, 3);
    auto* calc = pushButton(QStringLiteral("CACalculateCommand_0"), commands, frame);
    ctl.commands[size_t(ResultsCommand::Calculate)][0] = calc;
    calc->setAutoFillBackground(true);
    auto* mode = new QComboBox(frame);
    mode->setObjectName(QStringLiteral("CATimeModeCbox_0"));
    ctl.timeMode[0] = mode;
    commands->addWidget(mode);
    for (ResultsCommand c : kTimeStepCommands) {
        QPushButton* b = pushButton(indexed(kCommandNames[size_t(c)], 0), commands, frame);
        ctl.commands[size_t(c)][0] = b;
        b->hide();
    }
    ctl.pipingBuilder = pushButton(QStringLiteral("CAPSBCommand"), commands, frame);
    for (int i = 0; i < 2; ++i) {
        auto* peak = new QCheckBox(frame);
        peak->setObjectName(indexed("CAPeakOnlyCheck", i));
        ctl.peakOnly[size_t(i)] = peak;
        setTextColour(peak, kGrey);
        peak->hide();
        if (i == 0) peak->setText(rt(1512, "Peak"));
    }
    auto* gcheck = new QCheckBox(rt(16103, "Use G Function"), frame);
    gcheck->setObjectName(QStringLiteral("CAGFunctionCheck"));
    ctl.gFunction = gcheck;
    gcheck->hide();
}

// The cooling tower and boiler (CAHybridFrame): their loads, sizes and arrows.
void BHResultsLayout::buildTowerFrame(QVBoxLayout* outer) {
    using L = ResultsLabel;
    auto* tower = new QGroupBox(m_page);
    tower->setObjectName(QStringLiteral("CAHybridFrame"));
    ctl.towerFrame = tower;
    outer->addWidget(tower);
    auto* tg = new QGridLayout(tower);
    tg->setVerticalSpacing(2);
    // The captions wrap where the page is narrow, but keep a few words a line.
    const int charWidth = tower->fontMetrics().averageCharWidth();
    tg->setColumnMinimumWidth(0, 18 * charWidth);
    tg->setColumnMinimumWidth(1, 10 * charWidth);
    tg->setColumnMinimumWidth(3, 12 * charWidth);
    tg->setColumnStretch(0, 2);
    tg->setColumnStretch(3, 1);
    auto tadd = [&](L family, int index, int r, int c) {
        QLabel* l = makeLabel(family, index, tower);
        tg->addWidget(l, r, c);
        return l;
    };
    wrapped(tadd(L::CondenserCapacity, 4, 0, 1))->setText(rt(2141, "Cooling Tower"));
    wrapped(tadd(L::CondenserCapacity, 5, 0, 3))->setText(rt(9088, "Boiler"));
    wrapped(tadd(L::PercentHybrid, 4, 1, 0))->setText(rt(9089, "Load Balance"));
    tadd(L::PercentHybrid, 0, 1, 1);
    tadd(L::PercentHybrid, 1, 1, 3);
    for (int i = 0; i < 2; ++i) {
        auto* s = new QSlider(Qt::Horizontal, tower);
        s->setObjectName(indexed("CAHybridSlider", i));
        ctl.hybridSlider[size_t(i)] = s;
        s->setRange(0, 10);
        s->setSingleStep(1);
        s->setPageStep(5);
        s->hide();
    }
    wrapped(tadd(L::CondenserCapacity, 2, 2, 0));
    tadd(L::CondenserCapacity, 0, 2, 1);
    tadd(L::CondenserCapacity, 1, 2, 2);
    wrapped(tadd(L::CondenserCapacity, 3, 2, 3));
    wrapped(tadd(L::TowerFlowRate, 2, 3, 0));
    tadd(L::TowerFlowRate, 0, 3, 1);
    wrapped(tadd(L::TowerRange, 2, 4, 0));
    tadd(L::TowerRange, 0, 4, 1);
    wrapped(tadd(L::TowerHours, 2, 5, 0));
    tadd(L::TowerHours, 0, 5, 1);
    struct UpDown {
        const char* name;
        int row, maximum;
        QSpinBox** box;
    } updowns[] = {{"CACondenserCapacityUpDown", 2, 10000, &ctl.condenserUpDown},
                   {"CACoolingTowerFlowRateUpDown", 3, 100000, &ctl.flowUpDown},
                   {"CACoolingRangeUpDown", 4, 50, &ctl.rangeUpDown}};
    for (const UpDown& u : updowns) {
        auto* sb = new QSpinBox(tower);
        sb->setObjectName(QString::fromLatin1(u.name));
        *u.box = sb;
        sb->setRange(0, u.maximum);
        sb->setSingleStep(1);
        showArrowsOnly(sb); // the label beside it shows the value
        tg->addWidget(sb, u.row, 4);
    }
}

// The hybrid system (CAHybridFrame2): its sliders of the shares of peak
// and total loads and its load commands.
void BHResultsLayout::buildHybridFrame(QVBoxLayout* outer) {
    using L = ResultsLabel;
    auto* hybrid = new QGroupBox(m_page);
    hybrid->setObjectName(QStringLiteral("CAHybridFrame2"));
    ctl.hybridFrame = hybrid;
    outer->addWidget(hybrid);
    auto* hg = new QGridLayout(hybrid);
    auto hadd = [&](QLabel* l, int r, int c) {
        hg->addWidget(l, r, c);
        return l;
    };
    hadd(makeLabel(L::Hybrid, 0, hybrid), 0, 1);
    hadd(makeLabel(L::Hybrid, 1, hybrid), 0, 3);
    for (auto [name, kept, r] : {std::tuple{"CAPercentPeakLabel", &ctl.percentPeakLabel, 1},
                                 std::tuple{"CAPercentTotalLabel", &ctl.percentTotalLabel, 2}}) {
        auto* l = new QLabel(hybrid);
        l->setObjectName(QString::fromLatin1(name));
        *kept = l;
        hadd(l, r, 0);
    }
    for (int m = 0; m < 2; ++m) {
        for (int kind = 0; kind < 2; ++kind) {
            auto* s = new QSlider(Qt::Horizontal, hybrid);
            s->setObjectName(indexed(kind == 0 ? "CAHybridPeakSlider" : "CAHybridTotalSlider", m));
            (kind == 0 ? ctl.peakSlider : ctl.totalSlider)[size_t(m)] = s;
            s->setRange(0, 100);
            s->setSingleStep(1);
            s->setPageStep(1);
            s->setTickInterval(20);
            s->setTickPosition(QSlider::TicksBelow);
            hg->addWidget(s, 1 + kind, 1 + 2 * m);
            hadd(makeLabel(kind == 0 ? L::PercentPeakHybrid : L::PercentTotalHybrid, m, hybrid), 1 + kind,
                 2 + 2 * m);
        }
    }
    auto* on = new QCheckBox(rt(16104, "Hybrid On"), hybrid);
    on->setObjectName(QStringLiteral("cbHybridOn"));
    ctl.hybridOn = on;
    on->hide();
    on->setEnabled(false);
    auto* hb = new QHBoxLayout;
    hg->addLayout(hb, 3, 0, 1, 5);
    ctl.updateLoads = pushButton(QStringLiteral("cmdUpdateLoads"), hb, hybrid);
    ctl.updateLoads->setAutoFillBackground(true);
    ctl.resetLoads = pushButton(QStringLiteral("cmdResetLoads"), hb, hybrid);
    ctl.summaryLoads = pushButton(QStringLiteral("cmdSummaryLoads"), hb, hybrid);
    ctl.summaryLoads->setEnabled(false);
}

void BHResultsLayout::connectResultsPage() {
    using L = ResultsLabel;
    connect(command(ResultsCommand::Calculate, 0), &QPushButton::clicked, this,
            [this] { CACalculateCommand_Click(0); });
    connect(ctl.timeMode[0], qOverload<int>(&QComboBox::activated), this,
            [this](int) { CATimeModeCbox_Click(0); });
    connect(command(ResultsCommand::TimeData, 0), &QPushButton::clicked, this,
            [this] { CATimeDataCommand_Click(0); });
    connect(command(ResultsCommand::TimeDataHourly, 0), &QPushButton::clicked, this,
            [this] { CATimeDataHourlyCommand_Click(); });
    connect(ctl.pipingBuilder, &QPushButton::clicked, this, [this] { CAPSBCommand_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(ctl.peakOnly[size_t(i)], &QCheckBox::toggled, this, [this, i] { CAPeakOnlyCheck_Click(i); });
        connect(ctl.hybridSlider[size_t(i)], &QSlider::valueChanged, this,
                [this, i] { CAHybridSlider_Change(i); });
        connect(ctl.peakSlider[size_t(i)], &QSlider::valueChanged, this,
                [this, i] { CAHybridPeakSlider_Change(i); });
        connect(ctl.totalSlider[size_t(i)], &QSlider::valueChanged, this,
                [this, i] { CAHybridTotalSlider_Change(i); });
    }
    connect(ctl.gFunction, &QCheckBox::toggled, this, [this] { CAGFunctionCheck_Click(); });
    connect(ctl.hybridOn, &QCheckBox::toggled, this, [this] { cbHybridOn_Click(); });
    connect(ctl.updateLoads, &QPushButton::clicked, this, [this] { cmdUpdateLoads_Click(); });
    connect(ctl.resetLoads, &QPushButton::clicked, this, [this] { cmdResetLoads_Click(); });
    connect(ctl.summaryLoads, &QPushButton::clicked, this, [this] { cmdSummaryLoads_Click(); });
    connect(ctl.condenserUpDown, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (m_settingTower) return;
        stepTowerLabel(ctl.condenserUpDown, L::CondenserCapacity, v, m_towerLowest[0]);
        CACondenserCapacityUpDown_Change();
    });
    connect(ctl.rangeUpDown, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (m_settingTower) return;
        stepTowerLabel(ctl.rangeUpDown, L::TowerRange, v, m_towerLowest[1]);
        CACoolingRangeUpDown_Change();
    });
    connect(ctl.flowUpDown, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (m_settingTower) return;
        stepTowerLabel(ctl.flowUpDown, L::TowerFlowRate, v, 0.0);
        CACoolingTowerFlowRateUpDown_Change();
    });
}

void BHResultsLayout::buildStrip() {
    using L = ResultsLabel;
    m_strip = new QWidget;
    m_strip->setObjectName(QStringLiteral("BHResultsStrip"));
    auto* grid = new QGridLayout(m_strip);
    auto add = [&](L family, int index, int r, int c) {
        grid->addWidget(makeLabel(family, index, m_strip), r, c);
    };
    add(L::Title, 0, 0, 0);
    add(L::Top, 2, 0, 1);
    add(L::Top, 3, 0, 2);
    add(L::UnitInlet, 5, 1, 0);
    add(L::UnitInlet, 6, 1, 1);
    add(L::UnitInlet, 7, 1, 2);
    add(L::UnitOutlet, 5, 2, 0);
    add(L::UnitOutlet, 6, 2, 1);
    add(L::UnitOutlet, 7, 2, 2);
    add(L::Title, 1, 0, 3);
    add(L::Top, 4, 0, 4);
    add(L::Top, 5, 0, 5);
    add(L::TotalLength, 3, 1, 3);
    add(L::TotalLength, 4, 1, 4);
    add(L::TotalLength, 5, 1, 5);
    add(L::BoreholeLength, 3, 2, 3);
    add(L::BoreholeLength, 4, 2, 4);
    add(L::BoreholeLength, 5, 2, 5);
}

void BHResultsLayout::buildQuickEntry() {
    m_quick = new QWidget;
    m_quick->setObjectName(QStringLiteral("BHQuickEntryPanel"));
    auto* v = new QVBoxLayout(m_quick);
    auto label = [&](const QString& name, QLayout* layout) {
        auto* l = new QLabel(m_quick);
        l->setObjectName(name);
        layout->addWidget(l);
        return l;
    };
    auto edit = [&](const QString& name, QLayout* layout) {
        auto* e = new QLineEdit(m_quick);
        e->setObjectName(name);
        layout->addWidget(e);
        return e;
    };
    auto button = [&](const QString& name, QLayout* layout) {
        auto* b = new QPushButton(m_quick);
        b->setObjectName(name);
        layout->addWidget(b);
        return b;
    };
    auto family = [&](ResultsLabel f, int index, QLayout* layout) {
        QLabel* l = makeLabel(f, index, m_quick);
        layout->addWidget(l);
        return l;
    };
    family(ResultsLabel::Title, 11, v);
    auto* modeRow = new QHBoxLayout;
    v->addLayout(modeRow);
    auto* mode = new QComboBox(m_quick);
    mode->setObjectName(QStringLiteral("CATimeModeCbox_1"));
    ctl.timeMode[1] = mode;
    modeRow->addWidget(mode);
    ctl.recallLast = button(QStringLiteral("CARecallLast"), modeRow);
    ctl.recallLast->hide();
    family(ResultsLabel::Title, 10, v);
    auto* calcRow = new QHBoxLayout;
    v->addLayout(calcRow);
    auto* calc = button(QStringLiteral("CACalculateCommand_1"), calcRow);
    ctl.commands[size_t(ResultsCommand::Calculate)][1] = calc;
    calc->setAutoFillBackground(true);
    for (ResultsCommand c : kTimeStepCommands) {
        QPushButton* b = button(indexed(kCommandNames[size_t(c)], 1), calcRow);
        ctl.commands[size_t(c)][1] = b;
        b->hide();
    }
    auto* inlets = new QHBoxLayout;
    v->addLayout(inlets);
    BHTopPanelControls& twins = ctl.twins;
    twins.inletTempLabel = label(QStringLiteral("FLInletTempLabel_2"), inlets);
    twins.inletTempText[0] = edit(QStringLiteral("FLInletTempText_2"), inlets);
    twins.inletTempUnitsLabel[0] = label(QStringLiteral("FLdegCLabel_2"), inlets);
    twins.inletTempText[1] = edit(QStringLiteral("FLInletTempText_3"), inlets);
    twins.inletTempUnitsLabel[1] = label(QStringLiteral("FLdegCLabel_3"), inlets);
    auto* time = new QHBoxLayout;
    v->addLayout(time);
    twins.predictionTimeLabel = label(QStringLiteral("SOTimeLabel_2"), time);
    twins.predictionTimeText = edit(QStringLiteral("SOTimeText_2"), time);
    twins.predictionTimeUnitsLabel = label(QStringLiteral("SOTimeUnitsLabel_2"), time);
    family(ResultsLabel::Title, 9, v);
    auto* gridFrame = new QWidget(m_quick);
    gridFrame->setObjectName(QStringLiteral("CATopFrame_2"));
    twins.gridFrame = gridFrame;
    v->addWidget(gridFrame);
    auto* gf = new QGridLayout(gridFrame);
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(gridFrame);
        l->setObjectName(indexed("PARowsLabel", i + 2));
        twins.rowsLabel[i] = l;
        gf->addWidget(l, i, 0);
        auto* e = new QLineEdit(gridFrame);
        e->setObjectName(indexed("PAPatternRowsText", i + 2));
        twins.patternRowsText[i] = e;
        gf->addWidget(e, i, 1);
    }
    auto* sl = new QLabel(gridFrame);
    sl->setObjectName(QStringLiteral("PASeparationLabel_1"));
    twins.separationLabel = sl;
    gf->addWidget(sl, 2, 0);
    auto* se = new QLineEdit(gridFrame);
    se->setObjectName(QStringLiteral("PASeparationText_1"));
    twins.separationText = se;
    gf->addWidget(se, 2, 1);
    auto* su = new QLabel(gridFrame);
    su->setObjectName(QStringLiteral("PASeparationUnitsLabel_1"));
    twins.separationUnitsLabel = su;
    gf->addWidget(su, 2, 2);
    auto* lengthRow = new QHBoxLayout;
    v->addLayout(lengthRow);
    twins.lengthLabel = label(QStringLiteral("PASeparationLabel_3"), lengthRow);
    twins.lengthText = edit(QStringLiteral("PASeparationText_3"), lengthRow);
    twins.lengthUnitsLabel = label(QStringLiteral("PASeparationUnitsLabel_3"), lengthRow);
    auto* options = new QHBoxLayout;
    v->addLayout(options);
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(m_quick);
        r->setObjectName(indexed("PALengthModeOption", i));
        twins.lengthModeOption[i] = r;
        options->addWidget(r);
    }
    auto* fileRow = new QHBoxLayout;
    v->addLayout(fileRow);
    auto* use = new QCheckBox(m_quick);
    use->setObjectName(QStringLiteral("PAUseExternalFileCheck_0"));
    twins.useExternalFileCheck = use;
    fileRow->addWidget(use);
    twins.fileNameLabel = label(QStringLiteral("PARowsLabel_5"), fileRow);
    twins.fileNameText = edit(QStringLiteral("PAFileNameText_1"), fileRow);
    auto* bores = new QHBoxLayout;
    v->addLayout(bores);
    family(ResultsLabel::BoreholeNumber, 3, bores);
    twins.boreCountLabel = family(ResultsLabel::BoreholeNumber, 4, bores);
    family(ResultsLabel::Title, 7, v);
    for (int i = 2; i < 4; ++i) {
        auto* s = new QSlider(Qt::Horizontal, m_quick);
        s->setObjectName(indexed("CAHybridSlider", i));
        ctl.hybridSlider[size_t(i)] = s;
        s->setRange(0, 10);
        s->hide();
        family(ResultsLabel::PercentHybrid, i, v)->hide();
        connect(s, &QSlider::valueChanged, this, [this, i] { CAHybridSlider_Change(i); });
    }
    v->addStretch(1);
    connect(calc, &QPushButton::clicked, this, [this] { CACalculateCommand_Click(1); });
    connect(mode, qOverload<int>(&QComboBox::activated), this, [this](int) { CATimeModeCbox_Click(1); });
    connect(ctl.recallLast, &QPushButton::clicked, this, [this] { CARecallLast_Click(); });
    connect(command(ResultsCommand::TimeData, 1), &QPushButton::clicked, this,
            [this] { CATimeDataCommand_Click(1); });
    connect(command(ResultsCommand::TimeDataHourly, 1), &QPushButton::clicked, this,
            [this] { CATimeDataHourlyCommand_Click(); });
}

// The tower up-downs show the values the design holds (as their labels do):
// a minimum never pushes a box past the value held.
void BHResultsLayout::showTowerBoxes(double rangeMinimum, double capacityMinimum) {
    const bool m = metric();
    const int range = int(CLng(m ? units::fDiffToC(d.coolingRange) : d.coolingRange));
    const int capacity = int(CLng(m ? d.condenserCapacity * units::KwPerKbtuh : d.condenserCapacity));
    const int flow = int(CLng(m ? d.coolingTowerFlow * units::LitrePerGallon : d.coolingTowerFlow));
    m_towerLowest = {
        arrowLowest(capacityMinimum, m ? d.condenserCapacity * units::KwPerKbtuh : d.condenserCapacity),
        arrowLowest(rangeMinimum, m ? units::fDiffToC(d.coolingRange) : d.coolingRange)};
    m_settingTower = true;
    auto place = [](QSpinBox* box, double lowest, int value) {
        box->setMinimum(arrowMinimum(lowest));
        box->setValue(value);
    };
    place(ctl.rangeUpDown, m_towerLowest[1], range);
    place(ctl.condenserUpDown, m_towerLowest[0], capacity);
    place(ctl.flowUpDown, 0, flow);
    m_settingTower = false;
}

// An arrow of a tower up-down steps the value its label shows to the next
// whole number in that direction (2.8 goes up to 3.0 and down to 2.0, never
// below the lowest value), and the box then holds what the label shows. The
// change handler that follows takes the value stepped to, not its rounded text.
void BHResultsLayout::stepTowerLabel(QSpinBox* box, ResultsLabel family, int boxValue, double lowest) {
    QLabel* l = label(family, 0);
    const double next = arrowStep(Val(l->text()), boxValue, lowest);
    l->setText(Format(next, u"###0.0"));
    m_towerStep = next;
    m_settingTower = true;
    box->setValue(int(next));
    m_settingTower = false;
}

double BHResultsLayout::towerShown(ResultsLabel family) {
    const double shown = m_towerStep.value_or(Val(label(family, 0)->text()));
    m_towerStep.reset();
    return shown;
}

} // namespace cvn
