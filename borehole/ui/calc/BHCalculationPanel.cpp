// The borehole window's calculation side: the engine's host and view, its commands and results.
#include "borehole/ui/calc/BHCalculationPanel.h"
#include "common/core/Units.h"

#include "borehole/core/HybridSystem.h"
#include "borehole/core/ResultsDisplay.h"
#include "designframe/ui/DesignWindowHost.h"
#include "borehole/ui/frmEcGraph3DForm.h"
#include "borehole/ui/pages/BHBorePage.h"
#include "borehole/ui/pages/BHSoilPage.h"
#include "borehole/ui/pages/BHFluidPage.h"
#include "borehole/ui/pages/BHPatternPage.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/UpDownArrows.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/ChartOpener.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/KeptLoadsSource.h"
#include "loads/core/AvgBlockLoadsSource.h"
#include "loads/core/Zone.h"

#include <QApplication>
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
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace cvn {

namespace {

const QColor kCooling(48, 48, 136);
const QColor kHeating(187, 80, 80);
const QColor kGrey(119, 119, 119);
const QColor kDarkGrey(85, 85, 85);
const QColor kRed(255, 0, 0);

QString rt(int id, const char* english) {
    return ResourceTextOr(id, QString::fromUtf8(english));
}

void setTextColour(QWidget* widget, const QColor& colour) {
    if (!widget) return;
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    widget->setPalette(p);
}

QColor rgb(unsigned value) {
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// The result rows of the panel: caption index 2, values 0 and 1.
const char* const kRows[] = {"CATotalLengthLabel",   "CABoreholeLengthLabel", "CABoreholeNumberLabel",
                             "CAUnitInletLabel",     "CAUnitOutletLabel",     "CAPeakLoadLabel",
                             "CATotalCapacityLabel", "CAPeakDemandLabel",     "CAPumpCOPLabel",
                             "CASystemCOPLabel",     "CAEnergyUsageLabel",    "CAFlowRateLabel",
                             "CASoilTempChangeLabel"};

// A caption that may take two lines where the page is narrow.
QLabel* wrapped(QLabel* label) {
    label->setWordWrap(true);
    return label;
}

QString indexed(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

} // namespace

// ---- construction -------------------------------------------------------------------------

BHCalculationPanel::BHCalculationPanel(BHCalculationWindow& window) : w(window), d(window.design()) {
    m_calc = std::make_unique<bh::BoreholeCalculation>(d, *this, *this);
    buildResultsPage();
    buildStrip();
    buildQuickEntry();
    if (w.cancelHourlyButton())
        connect(w.cancelHourlyButton(), &QPushButton::clicked, this, [this] { cmdCancelHrly_Click(); });
}

BHCalculationPanel::~BHCalculationPanel() = default;

template <typename T> T* BHCalculationPanel::named(const QString& objectName) const {
    for (QWidget* root : {m_page.data(), m_strip.data(), m_quick.data()})
        if (root)
            if (T* t = root->findChild<T*>(objectName)) return t;
    return w.controlsRoot().findChild<T*>(objectName);
}

QLabel* BHCalculationPanel::label(const char* name, int index) const {
    return named<QLabel>(indexed(name, index));
}
QWidget* BHCalculationPanel::widget(const char* name, int index) const {
    return named<QWidget>(indexed(name, index));
}

void BHCalculationPanel::buildResultsPage() {
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("BHResultsPage"));
    auto* outer = new QVBoxLayout(m_page);
    auto* frame = new QGroupBox(m_page);
    frame->setObjectName(QStringLiteral("CATitleFrame"));
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    // Tight rows: the fourteen result rows and the two frames below fit a
    // 1000-pixel screen also in the taller CJK fonts.
    grid->setVerticalSpacing(2);
    auto add = [&](const QString& name, int row, int col, QWidget* parent) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        grid->addWidget(l, row, col);
        return l;
    };
    add(QStringLiteral("CATopLabel_0"), 0, 1, frame);
    add(QStringLiteral("CATopLabel_1"), 0, 2, frame);
    int row = 1;
    for (const char* r : kRows) {
        // A caption longer than the page is wide (Spanish, at the main
        // window's default size) wraps rather than cutting the values off.
        wrapped(add(indexed(r, 2), row, 0, frame));
        add(indexed(r, 0), row, 1, frame)->setAlignment(Qt::AlignRight);
        add(indexed(r, 1), row, 2, frame)->setAlignment(Qt::AlignRight);
        ++row;
    }
    grid->setColumnStretch(0, 1); // room goes to the captions first
    // Heat pumps that cannot carry the peak load: said below the rows.
    auto* note = new QLabel(frame);
    note->setObjectName(QStringLiteral("CACapacityNoteLabel"));
    grid->addWidget(note, row++, 0, 1, 3);
    wrapped(note);
    setTextColour(note, Qt::red);
    note->hide();
    // Spare labels, kept hidden.
    for (const char* r : {"CAUnitInletLabel", "CAUnitOutletLabel"})
        for (int i : {3, 4, 8, 9})
            add(indexed(r, i), 0, 3, frame)->hide();
    for (int i : {3, 4})
        add(indexed("CAPumpCOPLabel", i), 0, 3, frame)->hide();

    auto* commands = new QHBoxLayout;
    grid->addLayout(commands, row++, 0, 1, 3);
    auto button = [&](const QString& name, QLayout* layout, QWidget* parent) {
        auto* b = new QPushButton(parent);
        b->setObjectName(name);
        layout->addWidget(b);
        return b;
    };
    auto* calc = button(QStringLiteral("CACalculateCommand_0"), commands, frame);
    calc->setAutoFillBackground(true);
    auto* mode = new QComboBox(frame);
    mode->setObjectName(QStringLiteral("CATimeModeCbox_0"));
    commands->addWidget(mode);
    for (const char* b : {"CATimeDataCommand", "CATimeDataHourlyCommand", "CATimeGraphCommand",
                          "CATimeNewGraphCommand", "CATimeEcGraphCommand"})
        button(indexed(b, 0), commands, frame)->hide();
    button(QStringLiteral("CAPSBCommand"), commands, frame);
    for (int i = 0; i < 2; ++i) {
        auto* peak = new QCheckBox(frame);
        peak->setObjectName(indexed("CAPeakOnlyCheck", i));
        setTextColour(peak, kGrey);
        peak->hide();
        if (i == 0) peak->setText(rt(1512, "Peak"));
    }
    auto* gcheck = new QCheckBox(rt(16103, "Use G Function"), frame);
    gcheck->setObjectName(QStringLiteral("CAGFunctionCheck"));
    gcheck->hide();

    // Cooling tower / boiler frame.
    auto* tower = new QGroupBox(m_page);
    tower->setObjectName(QStringLiteral("CAHybridFrame"));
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
    auto tadd = [&](const QString& name, int r, int c) {
        auto* l = new QLabel(tower);
        l->setObjectName(name);
        tg->addWidget(l, r, c);
        return l;
    };
    wrapped(tadd(QStringLiteral("CACondenserCapacityLabel_4"), 0, 1))->setText(rt(2141, "Cooling Tower"));
    wrapped(tadd(QStringLiteral("CACondenserCapacityLabel_5"), 0, 3))->setText(rt(9088, "Boiler"));
    wrapped(tadd(QStringLiteral("CAPercentHybridLabel_4"), 1, 0))->setText(rt(9089, "Load Balance"));
    tadd(QStringLiteral("CAPercentHybridLabel_0"), 1, 1);
    tadd(QStringLiteral("CAPercentHybridLabel_1"), 1, 3);
    for (int i = 0; i < 2; ++i) {
        auto* s = new QSlider(Qt::Horizontal, tower);
        s->setObjectName(indexed("CAHybridSlider", i));
        s->setRange(0, 10);
        s->setSingleStep(1);
        s->setPageStep(5);
        s->hide();
    }
    wrapped(tadd(QStringLiteral("CACondenserCapacityLabel_2"), 2, 0));
    tadd(QStringLiteral("CACondenserCapacityLabel_0"), 2, 1);
    tadd(QStringLiteral("CACondenserCapacityLabel_1"), 2, 2);
    wrapped(tadd(QStringLiteral("CACondenserCapacityLabel_3"), 2, 3));
    wrapped(tadd(QStringLiteral("CACoolingTowerFlowRateLabel_2"), 3, 0));
    tadd(QStringLiteral("CACoolingTowerFlowRateLabel_0"), 3, 1);
    wrapped(tadd(QStringLiteral("CACoolingTowerRangeLabel_2"), 4, 0));
    tadd(QStringLiteral("CACoolingTowerRangeLabel_0"), 4, 1);
    wrapped(tadd(QStringLiteral("CACoolingTowerHoursLabel_2"), 5, 0));
    tadd(QStringLiteral("CACoolingTowerHoursLabel_0"), 5, 1);
    struct UpDown {
        const char* name;
        int row, maximum;
    } updowns[] = {{"CACondenserCapacityUpDown", 2, 10000},
                   {"CACoolingTowerFlowRateUpDown", 3, 100000},
                   {"CACoolingRangeUpDown", 4, 50}};
    for (const UpDown& u : updowns) {
        auto* sb = new QSpinBox(tower);
        sb->setObjectName(QString::fromLatin1(u.name));
        sb->setRange(0, u.maximum);
        sb->setSingleStep(1);
        showArrowsOnly(sb); // the label beside it shows the value
        tg->addWidget(sb, u.row, 4);
    }

    // Hybrid system frame.
    auto* hybrid = new QGroupBox(m_page);
    hybrid->setObjectName(QStringLiteral("CAHybridFrame2"));
    outer->addWidget(hybrid);
    auto* hg = new QGridLayout(hybrid);
    auto hadd = [&](const QString& name, int r, int c) {
        auto* l = new QLabel(hybrid);
        l->setObjectName(name);
        hg->addWidget(l, r, c);
        return l;
    };
    hadd(QStringLiteral("CAHybridLabel_0"), 0, 1);
    hadd(QStringLiteral("CAHybridLabel_1"), 0, 3);
    hadd(QStringLiteral("CAPercentPeakLabel"), 1, 0);
    hadd(QStringLiteral("CAPercentTotalLabel"), 2, 0);
    for (int m = 0; m < 2; ++m) {
        for (int kind = 0; kind < 2; ++kind) {
            auto* s = new QSlider(Qt::Horizontal, hybrid);
            s->setObjectName(indexed(kind == 0 ? "CAHybridPeakSlider" : "CAHybridTotalSlider", m));
            s->setRange(0, 100);
            s->setSingleStep(1);
            s->setPageStep(1);
            s->setTickInterval(20);
            s->setTickPosition(QSlider::TicksBelow);
            hg->addWidget(s, 1 + kind, 1 + 2 * m);
            hadd(indexed(kind == 0 ? "CAPercentPeakHybridLabel" : "CAPercentTotalHybridLabel", m), 1 + kind,
                 2 + 2 * m);
        }
    }
    auto* on = new QCheckBox(rt(16104, "Hybrid On"), hybrid);
    on->setObjectName(QStringLiteral("cbHybridOn"));
    on->hide();
    on->setEnabled(false);
    auto* hb = new QHBoxLayout;
    hg->addLayout(hb, 3, 0, 1, 5);
    button(QStringLiteral("cmdUpdateLoads"), hb, hybrid)->setAutoFillBackground(true);
    button(QStringLiteral("cmdResetLoads"), hb, hybrid);
    button(QStringLiteral("cmdSummaryLoads"), hb, hybrid)->setEnabled(false);
    outer->addStretch(1);

    // Events.
    connect(calc, &QPushButton::clicked, this, [this] { CACalculateCommand_Click(0); });
    connect(mode, qOverload<int>(&QComboBox::activated), this, [this](int) { CATimeModeCbox_Click(0); });
    connect(named<QPushButton>(QStringLiteral("CATimeDataCommand_0")), &QPushButton::clicked, this,
            [this] { CATimeDataCommand_Click(0); });
    connect(named<QPushButton>(QStringLiteral("CATimeDataHourlyCommand_0")), &QPushButton::clicked, this,
            [this] { CATimeDataHourlyCommand_Click(); });
    connect(named<QPushButton>(QStringLiteral("CAPSBCommand")), &QPushButton::clicked, this,
            [this] { CAPSBCommand_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(named<QCheckBox>(indexed("CAPeakOnlyCheck", i)), &QCheckBox::toggled, this,
                [this, i] { CAPeakOnlyCheck_Click(i); });
        connect(named<QSlider>(indexed("CAHybridSlider", i)), &QSlider::valueChanged, this,
                [this, i] { CAHybridSlider_Change(i); });
        connect(named<QSlider>(indexed("CAHybridPeakSlider", i)), &QSlider::valueChanged, this,
                [this, i] { CAHybridPeakSlider_Change(i); });
        connect(named<QSlider>(indexed("CAHybridTotalSlider", i)), &QSlider::valueChanged, this,
                [this, i] { CAHybridTotalSlider_Change(i); });
    }
    connect(gcheck, &QCheckBox::toggled, this, [this] { CAGFunctionCheck_Click(); });
    connect(on, &QCheckBox::toggled, this, [this] { cbHybridOn_Click(); });
    connect(named<QPushButton>(QStringLiteral("cmdUpdateLoads")), &QPushButton::clicked, this,
            [this] { cmdUpdateLoads_Click(); });
    connect(named<QPushButton>(QStringLiteral("cmdResetLoads")), &QPushButton::clicked, this,
            [this] { cmdResetLoads_Click(); });
    connect(named<QPushButton>(QStringLiteral("cmdSummaryLoads")), &QPushButton::clicked, this,
            [this] { cmdSummaryLoads_Click(); });
    connect(named<QSpinBox>(QStringLiteral("CACondenserCapacityUpDown")),
            qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
                if (m_settingTower) return;
                stepTowerLabel("CACondenserCapacityUpDown", "CACondenserCapacityLabel", v, m_towerLowest[0]);
                CACondenserCapacityUpDown_Change();
            });
    connect(named<QSpinBox>(QStringLiteral("CACoolingRangeUpDown")), qOverload<int>(&QSpinBox::valueChanged),
            this, [this](int v) {
                if (m_settingTower) return;
                stepTowerLabel("CACoolingRangeUpDown", "CACoolingTowerRangeLabel", v, m_towerLowest[1]);
                CACoolingRangeUpDown_Change();
            });
    connect(named<QSpinBox>(QStringLiteral("CACoolingTowerFlowRateUpDown")),
            qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
                if (m_settingTower) return;
                stepTowerLabel("CACoolingTowerFlowRateUpDown", "CACoolingTowerFlowRateLabel", v, 0.0);
                CACoolingTowerFlowRateUpDown_Change();
            });
}

void BHCalculationPanel::buildStrip() {
    m_strip = new QWidget;
    m_strip->setObjectName(QStringLiteral("BHResultsStrip"));
    auto* grid = new QGridLayout(m_strip);
    auto add = [&](const QString& name, int r, int c) {
        auto* l = new QLabel(m_strip);
        l->setObjectName(name);
        grid->addWidget(l, r, c);
        return l;
    };
    add(QStringLiteral("BHTitleLabel_0"), 0, 0);
    add(QStringLiteral("CATopLabel_2"), 0, 1);
    add(QStringLiteral("CATopLabel_3"), 0, 2);
    add(QStringLiteral("CAUnitInletLabel_5"), 1, 0);
    add(QStringLiteral("CAUnitInletLabel_6"), 1, 1);
    add(QStringLiteral("CAUnitInletLabel_7"), 1, 2);
    add(QStringLiteral("CAUnitOutletLabel_5"), 2, 0);
    add(QStringLiteral("CAUnitOutletLabel_6"), 2, 1);
    add(QStringLiteral("CAUnitOutletLabel_7"), 2, 2);
    add(QStringLiteral("BHTitleLabel_1"), 0, 3);
    add(QStringLiteral("CATopLabel_4"), 0, 4);
    add(QStringLiteral("CATopLabel_5"), 0, 5);
    add(QStringLiteral("CATotalLengthLabel_3"), 1, 3);
    add(QStringLiteral("CATotalLengthLabel_4"), 1, 4);
    add(QStringLiteral("CATotalLengthLabel_5"), 1, 5);
    add(QStringLiteral("CABoreholeLengthLabel_3"), 2, 3);
    add(QStringLiteral("CABoreholeLengthLabel_4"), 2, 4);
    add(QStringLiteral("CABoreholeLengthLabel_5"), 2, 5);
}

void BHCalculationPanel::buildQuickEntry() {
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
    label(QStringLiteral("BHTitleLabel_11"), v);
    auto* modeRow = new QHBoxLayout;
    v->addLayout(modeRow);
    auto* mode = new QComboBox(m_quick);
    mode->setObjectName(QStringLiteral("CATimeModeCbox_1"));
    modeRow->addWidget(mode);
    button(QStringLiteral("CARecallLast"), modeRow)->hide();
    label(QStringLiteral("BHTitleLabel_10"), v);
    auto* calcRow = new QHBoxLayout;
    v->addLayout(calcRow);
    auto* calc = button(QStringLiteral("CACalculateCommand_1"), calcRow);
    calc->setAutoFillBackground(true);
    for (const char* b : {"CATimeDataCommand", "CATimeDataHourlyCommand", "CATimeGraphCommand",
                          "CATimeNewGraphCommand", "CATimeEcGraphCommand"})
        button(indexed(b, 1), calcRow)->hide();
    auto* inlets = new QHBoxLayout;
    v->addLayout(inlets);
    label(QStringLiteral("FLInletTempLabel_2"), inlets);
    edit(QStringLiteral("FLInletTempText_2"), inlets);
    label(QStringLiteral("FLdegCLabel_2"), inlets);
    edit(QStringLiteral("FLInletTempText_3"), inlets);
    label(QStringLiteral("FLdegCLabel_3"), inlets);
    auto* time = new QHBoxLayout;
    v->addLayout(time);
    label(QStringLiteral("SOTimeLabel_2"), time);
    edit(QStringLiteral("SOTimeText_2"), time);
    label(QStringLiteral("SOTimeUnitsLabel_2"), time);
    label(QStringLiteral("BHTitleLabel_9"), v);
    auto* gridFrame = new QWidget(m_quick);
    gridFrame->setObjectName(QStringLiteral("CATopFrame_2"));
    v->addWidget(gridFrame);
    auto* gf = new QGridLayout(gridFrame);
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(gridFrame);
        l->setObjectName(indexed("PARowsLabel", i + 2));
        gf->addWidget(l, i, 0);
        auto* e = new QLineEdit(gridFrame);
        e->setObjectName(indexed("PAPatternRowsText", i + 2));
        gf->addWidget(e, i, 1);
    }
    auto* sl = new QLabel(gridFrame);
    sl->setObjectName(QStringLiteral("PASeparationLabel_1"));
    gf->addWidget(sl, 2, 0);
    auto* se = new QLineEdit(gridFrame);
    se->setObjectName(QStringLiteral("PASeparationText_1"));
    gf->addWidget(se, 2, 1);
    auto* su = new QLabel(gridFrame);
    su->setObjectName(QStringLiteral("PASeparationUnitsLabel_1"));
    gf->addWidget(su, 2, 2);
    auto* lengthRow = new QHBoxLayout;
    v->addLayout(lengthRow);
    label(QStringLiteral("PASeparationLabel_3"), lengthRow);
    edit(QStringLiteral("PASeparationText_3"), lengthRow);
    label(QStringLiteral("PASeparationUnitsLabel_3"), lengthRow);
    auto* options = new QHBoxLayout;
    v->addLayout(options);
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(m_quick);
        r->setObjectName(indexed("PALengthModeOption", i));
        options->addWidget(r);
    }
    auto* fileRow = new QHBoxLayout;
    v->addLayout(fileRow);
    auto* use = new QCheckBox(m_quick);
    use->setObjectName(QStringLiteral("PAUseExternalFileCheck_0"));
    fileRow->addWidget(use);
    label(QStringLiteral("PARowsLabel_5"), fileRow);
    edit(QStringLiteral("PAFileNameText_1"), fileRow);
    auto* bores = new QHBoxLayout;
    v->addLayout(bores);
    label(QStringLiteral("CABoreholeNumberLabel_3"), bores);
    label(QStringLiteral("CABoreholeNumberLabel_4"), bores);
    label(QStringLiteral("BHTitleLabel_7"), v);
    for (int i = 2; i < 4; ++i) {
        auto* s = new QSlider(Qt::Horizontal, m_quick);
        s->setObjectName(indexed("CAHybridSlider", i));
        s->setRange(0, 10);
        s->hide();
        label(indexed("CAPercentHybridLabel", i), v)->hide();
        connect(s, &QSlider::valueChanged, this, [this, i] { CAHybridSlider_Change(i); });
    }
    v->addStretch(1);
    connect(calc, &QPushButton::clicked, this, [this] { CACalculateCommand_Click(1); });
    connect(mode, qOverload<int>(&QComboBox::activated), this, [this](int) { CATimeModeCbox_Click(1); });
    connect(named<QPushButton>(QStringLiteral("CARecallLast")), &QPushButton::clicked, this,
            [this] { CARecallLast_Click(); });
    connect(named<QPushButton>(QStringLiteral("CATimeDataCommand_1")), &QPushButton::clicked, this,
            [this] { CATimeDataCommand_Click(1); });
    connect(named<QPushButton>(QStringLiteral("CATimeDataHourlyCommand_1")), &QPushButton::clicked, this,
            [this] { CATimeDataHourlyCommand_Click(); });
}

// ---- commands -------------------------------------------------------------------------------

void BHCalculationPanel::CACalculateCommand_Click(int index) {
    m_calc->calculate(index);
    // A run that stopped part way leaves the bore's worked-out values as its
    // inputs give them.
    w.followDerivedResistances();
}

void BHCalculationPanel::CATimeDataCommand_Click(int) {
    m_calc->monthlySimulation();
}

void BHCalculationPanel::CATimeDataHourlyCommand_Click() {
    m_calc->hourlySimulation();
}

void BHCalculationPanel::cmdCancelHrly_Click() {
    m_calc->cancelHourly();
}

// A design file just read: the capacities of the pulled zones at their peak
// blocks, for the panel. The design's own results (peak loads, heat pump
// power) stay as the file holds them, so the reopened design shows what was
// saved; the blocks are found on a copy.
void BHCalculationPanel::calculatePartLoadRatios() {
    BoreholeDesign scratch = d;
    bh::DesignDaySizing sizing(scratch, m_calc->designDay(), {});
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
}

void BHCalculationPanel::CATimeModeCbox_Click(int index) {
    auto* box = named<QComboBox>(indexed("CATimeModeCbox", index));
    if (!box) return;
    const int method = box->currentIndex();
    const bool was = d.settingUnits;
    d.settingUnits = true;
    // The method is an input of this design alone (the time-step methods run
    // in fixed length mode); it changes no input of another window, and the
    // results of another method are no longer those of the inputs held.
    m_calc->selectDesignMethod(method == 1 || method == 2 ? method : 0, false);
    d.settingUnits = was;
    showDesignMethod();
    MarkCalculationStale();
}

// The controls of the design's method, as the design holds it; nothing of
// the design changes.
void BHCalculationPanel::showDesignMethod() {
    const int method = d.timeModeValue;
    const bool timeStep = method == 1 || method == 2;
    for (int i = 0; i < 2; ++i)
        if (auto* box = named<QComboBox>(indexed("CATimeModeCbox", i))) {
            const QSignalBlocker block(box);
            box->setCurrentIndex(method);
        }
    BHPatternPage* pattern = w.pages().pattern;
    if (pattern) pattern->showLengthMode();
    if (auto* fixedOption = named<QRadioButton>(QStringLiteral("PALengthModeOption_0")))
        fixedOption->setEnabled(true);
    if (auto* tempOption = named<QRadioButton>(QStringLiteral("PALengthModeOption_1")))
        tempOption->setEnabled(!timeStep);
    if (pattern && pattern->PAFixedLengthModeCheck) pattern->PAFixedLengthModeCheck->setEnabled(!timeStep);
    setTextColour(label("CAEnergyUsageLabel", 2), Qt::black);
    for (int i = 0; i < 3; ++i)
        if (QWidget* l = widget("CAEnergyUsageLabel", i)) l->setVisible(timeStep);
    if (QWidget* recall = named<QWidget>(QStringLiteral("CARecallLast"))) recall->setVisible(timeStep);
    if (!timeStep) {
        for (int i = 0; i < 3; ++i) {
            if (QWidget* l = widget("CASoilTempChangeLabel", i)) l->setEnabled(true);
            if (QWidget* l = widget("CASystemCOPLabel", i)) l->setEnabled(true);
        }
        for (int i = 0; i < 2; ++i)
            if (QWidget* b = widget("CATimeNewGraphCommand", i)) b->hide();
    }
    SetResultsCaptions();
    ShowResults();
    for (int m = 0; m < 2; ++m) {
        for (const char* n : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
            setTextColour(label(n, m), rgb(d.methodColor()));
            setTextColour(label(n, m + 6), rgb(d.methodColor()));
        }
        for (const char* n : {"CAPumpCOPLabel", "CAEnergyUsageLabel", "CASystemCOPLabel"})
            setTextColour(label(n, m), rgb(d.methodColor()));
    }
}

void BHCalculationPanel::CARecallLast_Click() {
    m_calc->compareMethods();
}

void BHCalculationPanel::CAPSBCommand_Click() {
    if (pipingBuilderOpener()) {
        pipingBuilderOpener()(*this);
        return;
    }
    MsgBox(&w.controlsRoot(), GetResourceText(16368), vbOKOnly);
}

// ---- stale mark and highlighting -------------------------------------------------------------

// The window's stale mark: the record and the colour of its Calculate buttons.
void BHCalculationPanel::MarkCalculationStale() {
    w.MarkCalculationStale();
}

void BHCalculationPanel::clearCalculationStale() {
    w.clearCalculationStaleMark();
}

void BHCalculationPanel::setModeColour(const char* name, int index, const QColor& colour) {
    setTextColour(widget(name, index), colour);
}

namespace {
void towerFrameColours(const std::function<void(const char*, int, const QColor&)>& set, QWidget* frame,
                       bool withPercentLabels) {
    setTextColour(frame, Qt::black);
    if (withPercentLabels) {
        set("CAPercentHybridLabel", 0, kCooling);
        set("CAPercentHybridLabel", 2, kCooling);
        set("CAPercentHybridLabel", 1, kHeating);
        set("CAPercentHybridLabel", 3, kHeating);
        set("CAPercentHybridLabel", 4, Qt::black);
    }
    for (int i = 0; i < 4; ++i)
        set("CACondenserCapacityLabel", i, Qt::black);
    set("CACondenserCapacityLabel", 4, kCooling);
    set("CACondenserCapacityLabel", 5, kHeating);
    for (const char* n :
         {"CACoolingTowerFlowRateLabel", "CACoolingTowerHoursLabel", "CACoolingTowerRangeLabel"}) {
        set(n, 0, Qt::black);
        set(n, 2, Qt::black);
    }
    set("CAPeakOnlyCheck", 0, Qt::black);
}
} // namespace

void BHCalculationPanel::HighlightControllingSide(int greyMode) {
    const int g = greyMode == 0 ? 0 : 1, c = 1 - g;
    const QColor modeColour = c == 0 ? kCooling : kHeating;
    auto set = [this](const char* n, int i, const QColor& col) { setModeColour(n, i, col); };
    towerFrameColours(set, named<QWidget>(QStringLiteral("CAHybridFrame")), true);
    set("CATopLabel", g, kGrey);
    set("CATopLabel", g + 2, kGrey);
    set("CATopLabel", c, modeColour);
    set("CATopLabel", c + 2, modeColour);
    set("CABoreholeLengthLabel", g, kGrey);
    set("CABoreholeLengthLabel", g + 4, kGrey);
    set("CABoreholeLengthLabel", c, modeColour);
    set("CABoreholeLengthLabel", c + 4, modeColour);
    set("CABoreholeLengthLabel", 2, Qt::black);
    set("CABoreholeLengthLabel", 3, Qt::black);
    for (const char* r : kRows) {
        if (QLatin1String(r) == QLatin1String("CABoreholeLengthLabel")) continue;
        set(r, g, kGrey);
        set(r, c, Qt::black);
        set(r, 2, Qt::black);
    }
    set("CATotalLengthLabel", g + 4, kGrey);
    set("CATotalLengthLabel", c + 4, Qt::black);
    set("CATotalLengthLabel", 3, Qt::black);
    set("CABoreholeNumberLabel", 4, kDarkGrey);
    for (const char* n : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
        set(n, g + 6, kGrey);
        set(n, c + 6, Qt::black);
    }
    if (d.timeModeValue == 1 || d.timeModeValue == 2) colourTimeStepResults();
}

void BHCalculationPanel::HighlightFixedLengthResults(int) {
    auto set = [this](const char* n, int i, const QColor& col) { setModeColour(n, i, col); };
    towerFrameColours(set, named<QWidget>(QStringLiteral("CAHybridFrame")), false);
    set("CATopLabel", 0, kCooling);
    set("CATopLabel", 2, kCooling);
    set("CATopLabel", 1, kHeating);
    set("CATopLabel", 3, kHeating);
    set("CABoreholeLengthLabel", 0, kCooling);
    set("CABoreholeLengthLabel", 4, kCooling);
    set("CABoreholeLengthLabel", 1, kHeating);
    set("CABoreholeLengthLabel", 5, kHeating);
    set("CABoreholeLengthLabel", 2, Qt::black);
    set("CABoreholeLengthLabel", 3, Qt::black);
    for (const char* r : kRows) {
        if (QLatin1String(r) == QLatin1String("CABoreholeLengthLabel")) continue;
        for (int i = 0; i < 3; ++i)
            set(r, i, Qt::black);
    }
    for (int i : {3, 4, 5})
        set("CATotalLengthLabel", i, Qt::black);
    for (const char* n : {"CAUnitInletLabel", "CAUnitOutletLabel"})
        for (int i : {6, 7})
            set(n, i, Qt::black);
    set("CABoreholeNumberLabel", 4, Qt::black);
    if (d.timeModeValue == 1 || d.timeModeValue == 2) colourTimeStepResults();
}

void BHCalculationPanel::colourTimeStepResults() {
    const QColor c = rgb(d.methodColor());
    for (int m = 0; m < 2; ++m) {
        for (const char* n : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
            setModeColour(n, m, c);
            setModeColour(n, m + 6, c);
        }
        for (const char* n : {"CAPumpCOPLabel", "CAEnergyUsageLabel", "CASystemCOPLabel"})
            setModeColour(n, m, c);
    }
    for (int i = 0; i < 3; ++i)
        if (QWidget* l = widget("CAEnergyUsageLabel", i)) l->show();
}

// ---- captions and values ----------------------------------------------------------------------

void BHCalculationPanel::SetResultsCaptions() {
    auto set = [this](const char* n, int i, const QString& t) {
        if (QLabel* l = label(n, i)) l->setText(t);
    };
    const QString two = QStringLiteral("  ");
    set("BHTitleLabel", 0, two + rt(9026, "Temperatures"));
    set("BHTitleLabel", 1, two + rt(9027, "Lengths"));
    set("BHTitleLabel", 7, two + rt(13119, "Piping Design"));
    set("BHTitleLabel", 9, two + rt(9030, "Grid Layout"));
    set("BHTitleLabel", 10, two + rt(9028, "Calculations"));
    set("BHTitleLabel", 11, two + rt(9029, "Design Method"));
    if (auto* b = named<QPushButton>(QStringLiteral("CAPSBCommand"))) {
        b->setText(rt(13120, "Piping Builder"));
        b->setToolTip(rt(13127, "Export data to Piping System Builder"));
    }
    if (auto* f = named<QGroupBox>(QStringLiteral("CATitleFrame")))
        f->setTitle(rt(2101, "Calculation of Required Bore Lengths"));
    for (int i : {0, 2, 4})
        set("CATopLabel", i, rt(2102, "COOLING"));
    for (int i : {1, 3, 5})
        set("CATopLabel", i, rt(2103, "HEATING"));
    for (int i : {2, 3, 5})
        set("CABoreholeNumberLabel", i, rt(2106, "Borehole Number:"));
    set("CAPeakDemandLabel", 2, rt(2115, "Peak Demand (kW):"));
    set("CASystemCOPLabel", 2, rt(2118, "System COP:"));
    const bool timeStep = d.timeModeValue == 1 || d.timeModeValue == 2;
    if (timeStep) {
        set("CAEnergyUsageLabel", 2,
            rt(6539, "Avg. Annual Power") + QStringLiteral(" (") + rt(5105, "kWh") + QStringLiteral("):"));
        set("CASystemCOPLabel", 2, rt(2434, "Average") + QLatin1Char(' ') + rt(2118, "System COP:"));
    }
    for (int i = 0; i < 3; ++i)
        if (QWidget* l = widget("CAEnergyUsageLabel", i)) l->setVisible(timeStep);
    for (int i = 0; i < 2; ++i) {
        if (auto* b = named<QPushButton>(indexed("CACalculateCommand", i))) b->setText(rt(2002, "Calculate"));
        if (auto* b = named<QPushButton>(indexed("CATimeDataCommand", i)))
            b->setText(rt(9041, "Monthly Data"));
        if (auto* b = named<QPushButton>(indexed("CATimeDataHourlyCommand", i)))
            b->setText(rt(11802, "Hourly Data"));
        if (auto* b = named<QPushButton>(indexed("CATimeEcGraphCommand", i))) b->setText(rt(5111, "hr"));
    }
    if (auto* f = named<QGroupBox>(QStringLiteral("CAHybridFrame")))
        f->setTitle(rt(9042, "Optional Cooling Tower/Boiler"));
    // The load balance the design holds, as its sliders show it.
    for (int i = 0; i < 4; ++i)
        set("CAPercentHybridLabel", i,
            QString::number(int(d.hybridLoadPercent[size_t(i % 2)])) + QLatin1Char('%'));
    set("CACoolingTowerHoursLabel", 2, rt(2148, "Annual Operating Hours (hr/yr)") + QLatin1Char(':'));
    set("CAHybridLabel", 0, rt(2839, "Cooling"));
    set("CAHybridLabel", 1, rt(2840, "Heating"));
    if (QLabel* l = named<QLabel>(QStringLiteral("CAPercentPeakLabel")))
        l->setText(rt(12877, "Peaks") + QLatin1Char(':'));
    if (QLabel* l = named<QLabel>(QStringLiteral("CAPercentTotalLabel")))
        l->setText(rt(12878, "Totals") + QLatin1Char(':'));
    if (auto* b = named<QPushButton>(QStringLiteral("cmdUpdateLoads"))) b->setText(rt(9065, "Update"));
    if (auto* b = named<QPushButton>(QStringLiteral("cmdResetLoads"))) b->setText(rt(12853, "Reset"));
    if (auto* b = named<QPushButton>(QStringLiteral("cmdSummaryLoads"))) b->setText(rt(12854, "Summary"));
    for (int i = 0; i < 2; ++i) {
        if (w.calcProgressLabel(i)) {
            w.calcProgressLabel(i)->setText(i == 0 ? ProgramText(15019, QStringLiteral("Initializing..."))
                                                     : ProgramText(15011, QStringLiteral("Processing...")));
            w.calcProgressLabel(i)->hide();
        }
        if (w.gFunctionProgress(i)) w.gFunctionProgress(i)->hide();
    }
    const bool hybridOn = named<QCheckBox>(QStringLiteral("cbHybridOn"))->isChecked();
    if (hybridOn) {
        setHybridFrameCaption(true);
        const bool was = d.settingUnits;
        d.settingUnits = true;
        for (int m = 0; m < 2; ++m) {
            named<QSlider>(indexed("CAHybridPeakSlider", m))
                ->setValue(int(roundHalfEven(d.percentPeakHybrid[m])));
            named<QSlider>(indexed("CAHybridTotalSlider", m))
                ->setValue(int(roundHalfEven(d.percentTotalHybrid[m])));
            set("CAPercentPeakHybridLabel", m, generalNumber(d.percentPeakHybrid[m]) + QLatin1Char('%'));
            set("CAPercentTotalHybridLabel", m,
                QString::number(CInt(d.percentTotalHybrid[m])) + QLatin1Char('%'));
        }
        d.settingUnits = was;
    } else {
        if (auto* f = named<QGroupBox>(QStringLiteral("CAHybridFrame2")))
            f->setTitle(rt(12855, "Optional Hybrid System: ") + rt(9001, "Off"));
        for (int m = 0; m < 2; ++m) {
            set("CAPercentPeakHybridLabel", m, QStringLiteral("0 %"));
            set("CAPercentTotalHybridLabel", m, QStringLiteral("0 %"));
        }
    }
    // The two commands beside the design method say what they do.
    if (auto* r = named<QPushButton>(QStringLiteral("CARecallLast"))) {
        r->setText(rt(6591, "Compare Mode Results"));
        r->setToolTip(rt(6591, "Compare Mode Results"));
    }
    for (int i = 0; i < 2; ++i)
        if (auto* b = named<QPushButton>(indexed("CATimeNewGraphCommand", i))) {
            b->setText(rt(6500, "Graph of Results"));
            b->setToolTip(rt(6500, "Graph of Results"));
        }
    if (d.energyPileMode)
        for (int i : {2, 3, 5})
            set("CABoreholeNumberLabel", i, rt(14410, "Energy Pile Number") + QLatin1Char(':'));
    d.settingUnits = false;
}

void BHCalculationPanel::ShowResults() {
    // The heat pump of block loads (linked or kept) gives the time-step methods a pump COP.
    const bool linkedAvg = m_calc->hasBlockLoads();
    // While a run is under way the panel follows its working values; else it
    // shows the design's results record, and no numbers when there is none.
    const bool running = m_calc->busy();
    const bh::DesignAsCalculated shown = running
                                             ? bh::DesignAsCalculated{d, m_calc->designDay(), m_calc->simulation()}
                                             : bh::designAsCalculated(d, m_calc->designDay(), m_calc->simulation());
    bh::ResultsPanelTexts t =
        bh::resultsPanelTexts(shown.design, shown.state, shown.sim, {metric(), linkedAvg},
                              [](int id) { return ResourceTextOr(id, QString::number(id)); });
    if (!running && !d.results.hasResults()) bh::clearResultValues(t);
    auto set = [this](const char* n, int i, const QString& text) {
        if (QLabel* l = label(n, i)) l->setText(text);
    };
    set("CATotalLengthLabel", 2, t.totalLengthCaption);
    set("CATotalLengthLabel", 3, t.totalLengthCaption);
    set("CABoreholeLengthLabel", 2, t.boreLengthCaption);
    set("CABoreholeLengthLabel", 3, t.boreLengthCaption);
    set("CAUnitInletLabel", 2, t.unitInletCaption);
    set("CAUnitInletLabel", 5, t.unitInletCaption);
    set("CAUnitOutletLabel", 2, t.unitOutletCaption);
    set("CAUnitOutletLabel", 5, t.unitOutletCaption);
    set("CATotalCapacityLabel", 2, t.totalCapacityCaption);
    set("CAPeakLoadLabel", 2, t.peakLoadCaption);
    set("CAPumpCOPLabel", 2, t.pumpCOPCaption);
    set("CASystemCOPLabel", 2, t.systemCOPCaption);
    set("CAFlowRateLabel", 2, t.flowRateCaption);
    set("CACondenserCapacityLabel", 1, t.boilerCaption);
    set("CACondenserCapacityLabel", 2, t.condenserCaption);
    set("CACoolingTowerFlowRateLabel", 2, t.towerFlowCaption);
    set("CACoolingTowerRangeLabel", 2, t.rangeCaption);
    set("CASoilTempChangeLabel", 2, t.soilTempChangeCaption);
    for (int m = 0; m < 2; ++m) {
        const bh::ModeResultTexts& v = t.mode[m];
        set("CAUnitInletLabel", m, v.unitInlet);
        set("CAUnitInletLabel", m + 6, v.unitInlet);
        checkHeatPumpInletRange();
        set("CATotalLengthLabel", m, v.totalLength);
        set("CATotalLengthLabel", m + 4, v.totalLength);
        set("CABoreholeLengthLabel", m, v.boreLength);
        set("CABoreholeLengthLabel", m + 4, v.boreLength);
        set("CAUnitOutletLabel", m, v.unitOutlet);
        set("CAUnitOutletLabel", m + 6, v.unitOutlet);
        set("CAPeakLoadLabel", m, v.peakLoad);
        set("CATotalCapacityLabel", m, v.totalCapacity);
        set("CAFlowRateLabel", m, v.flowRate);
        set("CASoilTempChangeLabel", m, v.soilTempChange);
        set("CAPumpCOPLabel", m, v.pumpCOP);
        set("CASystemCOPLabel", m, v.systemCOP);
        for (const char* n : {"CATotalCapacityLabel", "CAPumpCOPLabel", "CASystemCOPLabel"})
            if (QWidget* l = widget(n, m)) l->setToolTip(v.capacityNote);
        if (QWidget* l = widget("CAPumpCOPLabel", m)) l->setEnabled(v.pumpCOPEnabled);
        if (t.timeStepMethod && v.pumpCOPEnabled) setModeColour("CAPumpCOPLabel", m, rgb(d.methodColor()));
    }
    if (QLabel* note = named<QLabel>(QStringLiteral("CACapacityNoteLabel"))) {
        QStringList notes;
        for (const bh::ModeResultTexts& v : t.mode)
            if (!v.capacityNote.isEmpty() && !notes.contains(v.capacityNote)) notes << v.capacityNote;
        if (!t.governingYear.isEmpty()) notes << t.governingYear;
        note->setText(notes.join(QLatin1Char('\n')));
        note->setVisible(!notes.isEmpty());
    }
    for (int i = 0; i < 3; ++i)
        if (QWidget* l = widget("CASoilTempChangeLabel", i)) l->setEnabled(t.soilTempChangeEnabled);
    set("CACondenserCapacityLabel", 3, t.boilerCapacity);
    // The tower frame's own boxes are inputs: it shows what the design holds.
    if (running || d.results.hasResults()) {
        showTowerValues();
    } else {
        set("CACondenserCapacityLabel", 0, t.condenserCapacity);
        set("CACoolingTowerFlowRateLabel", 0, t.towerFlow);
        set("CACoolingTowerRangeLabel", 0, t.coolingRange);
        set("CACoolingTowerHoursLabel", 0, t.towerHours);
    }
    for (int m = 0; m < 2; ++m) {
        set("CAPeakDemandLabel", m, t.mode[m].peakDemand);
        set("CABoreholeNumberLabel", m, t.mode[m].boreholeNumber);
        set("CAEnergyUsageLabel", m, t.mode[m].energyUsage);
    }
    // Beside the rows the count is that of the rows held, whatever results
    // are on show (after a refused run they are those of other rows).
    for (int i : {4, 6})
        set("CABoreholeNumberLabel", i, Format(d.numberOfBoreholes, u"###0"));
    showTowerBoxes(t.coolingRangeMinimum, t.condenserCapacityMinimum);
    clearCalculationStale();
}

// The tower up-downs show the values the design holds (as their labels do):
// a minimum never pushes a box past the value held.
void BHCalculationPanel::showTowerBoxes(double rangeMinimum, double capacityMinimum) {
    const bool m = metric();
    const int range = int(CLng(m ? units::fDiffToC(d.coolingRange) : d.coolingRange));
    const int capacity = int(CLng(m ? d.condenserCapacity * units::KwPerKbtuh : d.condenserCapacity));
    const int flow = int(CLng(m ? d.coolingTowerFlow * units::LitrePerGallon : d.coolingTowerFlow));
    m_towerLowest = {arrowLowest(capacityMinimum, m ? d.condenserCapacity * units::KwPerKbtuh : d.condenserCapacity),
                     arrowLowest(rangeMinimum, m ? units::fDiffToC(d.coolingRange) : d.coolingRange)};
    m_settingTower = true;
    auto place = [this](const char* name, double lowest, int value) {
        auto* box = named<QSpinBox>(QString::fromLatin1(name));
        box->setMinimum(arrowMinimum(lowest));
        box->setValue(value);
    };
    place("CACoolingRangeUpDown", m_towerLowest[1], range);
    place("CACondenserCapacityUpDown", m_towerLowest[0], capacity);
    place("CACoolingTowerFlowRateUpDown", 0, flow);
    m_settingTower = false;
}

// An arrow of a tower up-down steps the value its label shows to the next
// whole number in that direction (2.8 goes up to 3.0 and down to 2.0, never
// below the lowest value), and the box then holds what the label shows. The
// change handler that follows takes the value stepped to, not its rounded text.
void BHCalculationPanel::stepTowerLabel(const char* boxName, const char* labelName, int boxValue,
                                        double lowest) {
    QLabel* l = label(labelName, 0);
    const double next = arrowStep(Val(l->text()), boxValue, lowest);
    l->setText(Format(next, u"###0.0"));
    m_towerStep = next;
    m_settingTower = true;
    named<QSpinBox>(QString::fromLatin1(boxName))->setValue(int(next));
    m_settingTower = false;
}

double BHCalculationPanel::towerShown(const char* labelName) {
    const double shown = m_towerStep.value_or(Val(label(labelName, 0)->text()));
    m_towerStep.reset();
    return shown;
}

// ---- the cooling tower / boiler frame ---------------------------------------------------------

void BHCalculationPanel::CAHybridSlider_Change(int index) {
    if (d.settingUnits) return;
    const int mode = index >= 2 ? index - 2 : index;
    auto* slider = named<QSlider>(indexed("CAHybridSlider", index));
    auto* twin = named<QSlider>(indexed("CAHybridSlider", index < 2 ? index + 2 : index - 2));
    if (d.hybridRecalculation) {
        const QSignalBlocker a(slider), b(twin);
        slider->setValue(int(d.hybridLoadPercent[mode]));
        twin->setValue(int(d.hybridLoadPercent[mode]));
        return;
    }
    d.hybridLoadPercent[mode] = slider->value();
    for (int i : {mode, mode + 2})
        if (QLabel* l = label("CAPercentHybridLabel", i))
            l->setText(QString::number(slider->value()) + QLatin1Char('%'));
    d.hybridRecalculation = true;
    m_calc->calculate(0);
    d.hybridRecalculation = false;
}

void BHCalculationPanel::showTowerValues() {
    const bool m = metric();
    label("CACoolingTowerHoursLabel", 0)->setText(Format(d.coolingTowerHours, u"####0"));
    label("CACondenserCapacityLabel", 0)
        ->setText(Format(m ? d.condenserCapacity * units::KwPerKbtuh : d.condenserCapacity, u"###0.0"));
    label("CACoolingTowerFlowRateLabel", 0)
        ->setText(Format(m ? d.coolingTowerFlow * units::LitrePerGallon : d.coolingTowerFlow, u"###0.0"));
    label("CACoolingTowerRangeLabel", 0)
        ->setText(Format(m ? units::fDiffToC(d.coolingRange) : d.coolingRange, u"###0.0"));
}

namespace {
bh::TowerState towerOf(const BoreholeDesign& d) {
    return {d.condenserCapacity, d.minCondenserCapacity, d.coolingTowerFlow, d.coolingRange,
            d.coolingTowerHours};
}
void storeTower(BoreholeDesign& d, const bh::TowerState& t) {
    d.condenserCapacity = t.condenserCapacity;
    d.minCondenserCapacity = t.minCondenserCapacity;
    d.coolingTowerFlow = t.coolingTowerFlowRate;
    d.coolingRange = t.coolingRange;
    d.coolingTowerHours = t.coolingTowerHours;
}
} // namespace

void BHCalculationPanel::CACondenserCapacityUpDown_Change() {
    if (d.settingUnits) return;
    const double shown = towerShown("CACondenserCapacityLabel");
    bh::TowerState t = towerOf(d);
    bh::setCondenserCapacity(
        t, metric() ? shown / units::KwPerKbtuh : shown,
        {d.fluidDensity, d.specificHeat, m_calc->designDay().annualLoadTonHours[0], d.hybridLoadPercent[0]});
    storeTower(d, t);
    m_settingTower = true;
    named<QSpinBox>(QStringLiteral("CACondenserCapacityUpDown"))
        ->setMinimum(CLng(metric() ? d.minCondenserCapacity * units::KwPerKbtuh : d.minCondenserCapacity));
    m_settingTower = false;
    showTowerValues();
}

void BHCalculationPanel::CACoolingRangeUpDown_Change() {
    if (d.settingUnits) return;
    const double shown = towerShown("CACoolingTowerRangeLabel");
    bh::TowerState t = towerOf(d);
    bh::setCoolingRange(
        t, metric() ? units::cDiffToF(shown) : shown,
        {d.fluidDensity, d.specificHeat, m_calc->designDay().annualLoadTonHours[0], d.hybridLoadPercent[0]});
    storeTower(d, t);
    showTowerValues();
}

void BHCalculationPanel::CACoolingTowerFlowRateUpDown_Change() {
    if (d.settingUnits) return;
    const double shown = towerShown("CACoolingTowerFlowRateLabel");
    bh::TowerState t = towerOf(d);
    bh::setTowerFlow(
        t, metric() ? shown / units::LitrePerGallon : shown,
        {d.fluidDensity, d.specificHeat, m_calc->designDay().annualLoadTonHours[0], d.hybridLoadPercent[0]});
    storeTower(d, t);
    showTowerValues();
}

void BHCalculationPanel::CAPeakOnlyCheck_Click(int index) {
    if (index < 0 || index > 1) raise(ErrSubscript);
    d.peakOnly[index] = named<QCheckBox>(indexed("CAPeakOnlyCheck", index))->isChecked() ? 1 : 0;
    d.hybridRecalculation = true;
    m_calc->calculate(0);
    d.hybridRecalculation = false;
}

void BHCalculationPanel::CAGFunctionCheck_Click() {
    d.useGFunction = named<QCheckBox>(QStringLiteral("CAGFunctionCheck"))->isChecked();
}

void BHCalculationPanel::setGFunctionCheck(bool ticked) {
    auto* box = named<QCheckBox>(QStringLiteral("CAGFunctionCheck"));
    if (box->isChecked() == ticked)
        CAGFunctionCheck_Click();
    else
        box->setChecked(ticked);
}

// ---- the hybrid system frame -------------------------------------------------------------------

void BHCalculationPanel::setHybridFrameCaption(bool on) {
    auto* frame = named<QGroupBox>(QStringLiteral("CAHybridFrame2"));
    if (!frame) return;
    frame->setTitle(rt(12855, "Optional Hybrid System: ") + (on ? rt(9000, "On") : rt(9001, "Off")));
    setTextColour(frame, on ? kRed : kGrey);
    QFont f = frame->font();
    f.setBold(on);
    frame->setFont(f);
}

void BHCalculationPanel::CAHybridPeakSlider_Change(int index) {
    const int m = index >= 2 ? index - 2 : index;
    auto* peak = named<QSlider>(indexed("CAHybridPeakSlider", m));
    auto* total = named<QSlider>(indexed("CAHybridTotalSlider", m));
    double old = 0;
    if (!d.settingUnits) {
        if (d.hybridRecalculation) {
            const QSignalBlocker block(peak);
            peak->setValue(int(roundHalfEven(d.percentPeakHybrid[m])));
            return;
        }
        old = d.percentPeakHybrid[m];
        d.percentPeakHybrid[m] = peak->value();
        label("CAPercentPeakHybridLabel", m)
            ->setText(QString::number(CInt(d.percentPeakHybrid[m])) + QLatin1Char('%'));
    }
    const bh::TotalSliderState s =
        bh::totalSliderAfterPeak(d.percentPeakHybrid[m], d.percentTotalHybrid[m], total->maximum(),
                                 total->isEnabled(), d.includesHourlyData);
    {
        const QSignalBlocker block(total);
        total->setEnabled(s.enabled);
        total->setMaximum(s.maximum);
        total->setValue(s.value);
    }
    if (d.percentPeakHybrid[m] == old) return;
    auto* update = named<QPushButton>(QStringLiteral("cmdUpdateLoads"));
    QPalette p = update->palette();
    p.setColor(QPalette::Button, kRed);
    update->setPalette(p);
    if (s.totalChanged) {
        d.percentTotalHybrid[m] = s.percentTotal;
        label("CAPercentTotalHybridLabel", m)
            ->setText(QString::number(CInt(d.percentTotalHybrid[m])) + QLatin1Char('%'));
    }
}

void BHCalculationPanel::CAHybridTotalSlider_Change(int index) {
    const int m = index >= 2 ? index - 2 : index;
    auto* total = named<QSlider>(indexed("CAHybridTotalSlider", m));
    if (d.settingUnits) return;
    if (d.hybridRecalculation) {
        const QSignalBlocker block(total);
        total->setValue(int(roundHalfEven(d.percentTotalHybrid[m])));
        return;
    }
    const double old = d.percentTotalHybrid[m];
    d.percentTotalHybrid[m] = total->value();
    label("CAPercentTotalHybridLabel", m)->setText(QString::number(total->value()) + QLatin1Char('%'));
    if (d.percentTotalHybrid[m] != old) {
        auto* update = named<QPushButton>(QStringLiteral("cmdUpdateLoads"));
        QPalette p = update->palette();
        p.setColor(QPalette::Button, kRed);
        update->setPalette(p);
    }
}

void BHCalculationPanel::cmdUpdateLoads_Click() {
    const double peak[2] = {d.percentPeakHybrid[0], d.percentPeakHybrid[1]};
    const double total[2] = {d.percentTotalHybrid[0], d.percentTotalHybrid[1]};
    const bh::HybridFactors f = bh::hybridFactors(peak, total);
    auto* update = named<QPushButton>(QStringLiteral("cmdUpdateLoads"));
    auto buttonFace = [update] {
        QPalette p = update->palette();
        p.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
        update->setPalette(p);
    };
    if (f.nothingToApply()) {
        cmdResetLoads_Click();
        return;
    }
    const bool linked = (d.linkKind() == WindowKind::ZoneManager && zoneManagerOpen()) ||
                        (d.linkKind() == WindowKind::AverageBlock && averageBlockOpen());
    // The loads Calculate reads: the linked open loads window's, else the
    // zones the design keeps (the window's own block loads are not read here).
    const LoadsSource loads = designLoadsSource(d, linked, nullptr);
    if (const std::optional<QString> none = noLoadsToSplitRefusal(loads)) {
        cmdResetLoads_Click();
        message(*none, vbOKOnly | vbInformation);
        buttonFace();
        return;
    }
    if (linked) {
        createNewLoads(d.timeModeValue == 0, f.total, f.peak);
    } else if (!splitOwnLoads(d.timeModeValue == 0, f.total, f.peak, loads)) {
        buttonFace();
        return;
    }
    auto* on = named<QCheckBox>(QStringLiteral("cbHybridOn"));
    {
        const QSignalBlocker block(on);
        on->setEnabled(true);
        on->setChecked(true);
    }
    d.cbHybridOn = 1;
    setHybridFrameCaption(true);
    named<QPushButton>(QStringLiteral("cmdSummaryLoads"))->setEnabled(true);
    if (linked)
        w.transferLoadsIn();
    else
        MarkCalculationStale(); // the design's own loads changed
    buttonFace();
}

// The zones the design keeps are split as their loads window would split
// them, always from the loads as entered: a split they hold goes first.
bool BHCalculationPanel::splitOwnLoads(bool designDay, const double totalFactor[2],
                                       const double peakFactor[2], const LoadsSource& loads) {
    if (d.cbHybridOn == 1) restoreOwnLoadsBeforeSplit();
    const LoadsSplitRecord split = keptLoadsSplit(loads, d.loadsSplit.by, designDay, totalFactor, peakFactor);
    try {
        if (!splitKeptLoads(d, split)) return false;
    } catch (const VbError& e) {
        message(e.messageText(), vbOKOnly);
        return false;
    }
    d.loadsSplit = split;
    return true;
}

void BHCalculationPanel::cmdResetLoads_Click() {
    w.resetHybridLoadsSplit();
}

void BHCalculationPanel::resetHybridPanel() {
    for (int m = 0; m < 2; ++m) {
        for (const char* n : {"CAHybridPeakSlider", "CAHybridTotalSlider"}) {
            auto* s = named<QSlider>(indexed(n, m));
            const QSignalBlocker block(s);
            s->setValue(0);
        }
    }
    for (int m = 0; m < 2; ++m)
        CAHybridPeakSlider_Change(m);
    for (int m = 0; m < 2; ++m)
        CAHybridTotalSlider_Change(m);
    auto* on = named<QCheckBox>(QStringLiteral("cbHybridOn"));
    {
        const QSignalBlocker block(on);
        on->setChecked(false);
        on->setEnabled(false);
    }
    d.cbHybridOn = 0;
    setHybridFrameCaption(false);
    auto* update = named<QPushButton>(QStringLiteral("cmdUpdateLoads"));
    QPalette p = update->palette();
    p.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
    update->setPalette(p);
    named<QPushButton>(QStringLiteral("cmdSummaryLoads"))->setEnabled(false);
}

void BHCalculationPanel::restoreOwnLoadsBeforeSplit() {
    restoreKeptLoadsBeforeSplit(d, d.timeModeValue == 0);
    MarkCalculationStale();
}

void BHCalculationPanel::cbHybridOn_Click() {
    if (!named<QCheckBox>(QStringLiteral("cbHybridOn"))->isChecked()) cmdResetLoads_Click();
}

void BHCalculationPanel::cmdSummaryLoads_Click() {
    if (ChartOpener* charts = chartOpener()) charts->openHybridSummary(w.designCaption());
}

void BHCalculationPanel::setHybridTotalControlsEnabled(bool enabled) {
    for (const QString& n :
         {QStringLiteral("CAPercentTotalLabel"), QStringLiteral("CAHybridTotalSlider_0"),
          QStringLiteral("CAHybridTotalSlider_1"), QStringLiteral("CAPercentTotalHybridLabel_0"),
          QStringLiteral("CAPercentTotalHybridLabel_1")})
        if (QWidget* wdg = named<QWidget>(n)) wdg->setEnabled(enabled);
}

void BHCalculationPanel::setHybridTotalSlider(int mode, int value) {
    auto* s = named<QSlider>(indexed("CAHybridTotalSlider", mode));
    const QSignalBlocker block(s);
    s->setValue(value);
    label("CAPercentTotalHybridLabel", mode)->setText(QString::number(value) + QLatin1Char('%'));
}

void BHCalculationPanel::applyView(bool) {}

// ---- bh::CalculationHost ---------------------------------------------------------------------------

int BHCalculationPanel::message(const QString& text, int style) {
    return MsgBox(&w.controlsRoot(), text, style);
}

void BHCalculationPanel::pumpNotice(const QString& text) {
    w.tellUnitsNotice(text);
}

void BHCalculationPanel::animateLinkLights(int mode) {
    // One step of the animation per call, at most one each 50 ms: the lights
    // move on while the run goes on, and the window's pending events are let
    // through. A long run calls this thousands of times a second, and each
    // step lays out and paints the window again.
    if (mode == 0 || mode == 1) {
        QElapsedTimer& moved = m_lightMoved[size_t(mode)];
        if (moved.isValid() && moved.elapsed() < 50) return;
        moved.start();
    }
    static const int order[4] = {0, 2, 4, 6};
    const int step = m_lightStep++ % 4;
    const int lit = mode == 0 ? order[step] : order[3 - step];
    LoadsModule* loads = mode == 1 ? linkedLoads() : nullptr;
    for (int i : order) {
        if (loads)
            loads->setImgLinkLight(i, i == lit);
        else
            w.showLinkLight(i, i == lit);
    }
    QCoreApplication::processEvents();
}

void BHCalculationPanel::processEvents() {
    QCoreApplication::processEvents();
}

bool BHCalculationPanel::zoneManagerOpen() const {
    return w.designHost().zoneManager() != nullptr;
}
bool BHCalculationPanel::averageBlockOpen() const {
    return w.designHost().avgBlock() != nullptr;
}

LoadsModule* BHCalculationPanel::linkedLoads() const {
    return w.linkedLoadsWindow();
}

void BHCalculationPanel::transferLoadsVariablesIn() {
    w.transferLoadsIn();
}

void BHCalculationPanel::transferLoadsVariablesInWithoutPause() {
    const int pause = w.loadsTransferPauseMs();
    const auto restore = qScopeGuard([&] { w.setLoadsTransferPauseMs(pause); });
    w.setLoadsTransferPauseMs(0);
    w.transferLoadsIn();
}

void BHCalculationPanel::sendInletTemperatures(double cooling, double heating) {
    LoadsModule* lw = linkedLoads();
    if (!lw) return;
    lw->setInletTemp(0, cooling);
    lw->setInletTemp(1, heating);
    lw->updatePumpsForDesignRun();
    lw->setCommandEnabled(LoadsCommand::LOSaveCommand, true);
    lw->SetFluidsTabbedPaneSwitchVariables();
}

std::optional<std::array<double, 2>> BHCalculationPanel::loadsInletTemperatures() {
    LoadsModule* lw = linkedLoads();
    if (!lw) return std::nullopt;
    return std::array<double, 2>{lw->inletTemp(0), lw->inletTemp(1)};
}

LoadsModel* BHCalculationPanel::averageBlockLoads() {
    LoadsModule* a = w.designHost().avgBlock();
    return a && a->kind() == WindowKind::AverageBlock ? &a->model() : nullptr;
}

QString BHCalculationPanel::workingZoneFile() {
    LoadsModule* lw = linkedLoads();
    return lw ? lw->workingZoneFile() : d.workingZoneFile;
}

CalcStatus BHCalculationPanel::recalculateBoreholeResistance() {
    BHBorePage* bore = w.pages().bore;
    return bore ? bore->recalculateShown() : CalcStatus::success();
}

void BHCalculationPanel::refreshFluidAndPatternPages() {
    // The values are written into the boxes for display only: no box reacts.
    // Every page that shows a value a run may change (the bore's resistance
    // included): after a refused run the boxes show what the design holds
    // again, not what the run worked out on its way.
    const bool was = d.settingUnits;
    d.settingUnits = true;
    if (BHFluidPage* fluid = w.pages().fluid) fluid->SetFluidTabUnits();
    if (BHPatternPage* pattern = w.pages().pattern) pattern->SetPatternTabUnits();
    if (BHBorePage* bore = w.pages().bore) bore->SetBoreTabUnits();
    if (BHSoilPage* soil = w.pages().soil) soil->SetSoilTabUnits();
    d.settingUnits = was;
}

void BHCalculationPanel::checkHeatPumpInletRange() {
    w.CheckHeatPumpInletRange();
}
void BHCalculationPanel::writeEnergyPlusFile() {
    w.IDFout();
}
void BHCalculationPanel::setExportApsEnabled(bool enabled) {
    w.designHost().setCommandEnabled(HostCommand::ExportAPS, enabled);
}

void BHCalculationPanel::createNewLoads(bool designDay, const double totalFactor[2],
                                        const double peakFactor[2]) {
    LoadsModule* lw = linkedLoads();
    if (!lw) return;
    lw->createNewLoads(designDay, totalFactor, peakFactor);
    // The design keeps which split its loads hold, to split them again when
    // it holds them without a loads window.
    LoadsSplitRecord& s = d.loadsSplit;
    s.by = lw->kind() == WindowKind::ZoneManager ? LoadsSplitBy::ZoneManager : LoadsSplitBy::AverageBlock;
    s.designDay = designDay;
    for (int m = 0; m < 2; ++m) {
        s.totalFraction[m] = totalFactor[m];
        s.peakFraction[m] = peakFactor[m];
    }
}

void BHCalculationPanel::resetLoads() {
    // Only a split has loads to put back: loads edited since stay as they are.
    if (LoadsModule* lw = linkedLoads())
        if (lw->hybridModeOn()) lw->cmdResetLoads_Click();
}

bool BHCalculationPanel::stripGraphButtonVisible() const {
    QWidget* b = widget("CATimeNewGraphCommand", 1);
    return b && !b->isHidden();
}

QString BHCalculationPanel::documentsFolder() const {
    return documentsPath();
}

// ---- bh::CalculationView ------------------------------------------------------------------------

bool BHCalculationPanel::metric() const {
    return w.metricCheck();
}

void BHCalculationPanel::hidePreviousTimeStepResults() {
    for (const char* n : {"CAUnitInletLabel", "CAUnitOutletLabel"})
        for (int i : {3, 4, 8, 9})
            if (QWidget* l = widget(n, i)) l->hide();
    for (int i : {3, 4})
        if (QWidget* l = widget("CAPumpCOPLabel", i)) l->hide();
    for (const char* n : {"CATimeDataCommand", "CATimeGraphCommand", "CATimeDataHourlyCommand",
                          "CATimeNewGraphCommand", "CATimeEcGraphCommand"})
        for (int i = 0; i < 2; ++i)
            if (QWidget* b = widget(n, i)) b->hide();
}

void BHCalculationPanel::resetLoadBalanceControls() {
    const bool was = d.settingUnits;
    d.settingUnits = true;
    for (int i = 0; i < 4; ++i) {
        auto* s = named<QSlider>(indexed("CAHybridSlider", i));
        const QSignalBlocker block(s);
        s->setValue(0);
        if (QLabel* l = label("CAPercentHybridLabel", i)) l->setText(QStringLiteral("0%"));
    }
    d.settingUnits = was;
}

void BHCalculationPanel::arrangeTimeStepButtons(bool afterDesignDay, bool linkedAvg, bool hourlyData) {
    const bool strip = w.resultsStripShown();
    auto show = [this](const char* n, int i, bool visible) {
        if (QWidget* b = widget(n, i)) b->setVisible(visible);
    };
    if (!linkedAvg) {
        for (const char* n :
             {"CATimeDataCommand", "CATimeGraphCommand", "CATimeDataHourlyCommand", "CATimeEcGraphCommand"})
            for (int i = 0; i < 2; ++i)
                show(n, i, false);
        if (afterDesignDay)
            show("CATimeNewGraphCommand", strip ? 1 : 0, true);
        else
            for (int i = 0; i < 2; ++i)
                show("CATimeNewGraphCommand", i, false);
        return;
    }
    show("CATimeNewGraphCommand", strip ? 1 : 0, true);
    if (!strip) {
        show("CATimeModeCbox", 0, true);
        if (QWidget* b = widget("CATimeModeCbox", 0)) b->setEnabled(true);
    }
    show("CATimeModeCbox", 1, true);
    if (QWidget* b = widget("CATimeModeCbox", 1)) b->setEnabled(true);
    for (int i = 0; i < 2; ++i) {
        if (QWidget* b = widget("CATimeGraphCommand", i)) b->setEnabled(true);
        if (QWidget* b = widget("CATimeEcGraphCommand", i)) b->setEnabled(true);
    }
    if (!hourlyData)
        for (int i = 0; i < 2; ++i)
            show("CATimeDataHourlyCommand", i, false);
}

void BHCalculationPanel::showGraphButton() {
    const bool strip = w.resultsStripShown();
    if (QWidget* b = widget("CATimeNewGraphCommand", 1)) b->setVisible(strip);
    if (QWidget* b = widget("CATimeNewGraphCommand", 0)) b->setVisible(!strip);
}

void BHCalculationPanel::setProcessing(bool visible) {
    if (QLabel* l = w.calcProgressLabel(1)) {
        l->setText(ProgramText(15011, QStringLiteral("Processing...")));
        l->setVisible(visible);
    }
}

void BHCalculationPanel::setProgress(int bar, bool visible, double value) {
    QProgressBar* p = w.gFunctionProgress(bar == 0 ? 0 : 1);
    if (!p) return;
    p->setVisible(visible);
    // The new value is drawn with the window's next paint, not at once (as
    // the bar would draw it itself), so that a run's many steps cost no
    // more paints than its other events.
    p->setUpdatesEnabled(false);
    p->setValue(visible ? int(value) : p->minimum());
    p->setUpdatesEnabled(true);
    if (bar == 0 && w.calcProgressLabel(0)) w.calcProgressLabel(0)->setVisible(visible);
}

void BHCalculationPanel::setProgressCaption(const QString& caption) {
    if (QLabel* l = w.calcProgressLabel(1)) {
        l->setText(caption);
        l->setVisible(true);
    }
}

void BHCalculationPanel::setCancelVisible(bool visible) {
    if (w.cancelHourlyButton()) w.cancelHourlyButton()->setVisible(visible);
}

// A time-step run hands over the extremes of its inlet temperatures. They are
// results, shown on the panel's peak inlet rows; the inlet boxes keep showing
// the inlet temperatures the design holds, as they do when it is reopened.
void BHCalculationPanel::setInletBoxes(double, double) {
    const bool m = metric();
    for (int i = 0; i < 4; ++i) {
        const double f = d.inletTemp[size_t(i % 2)];
        if (auto* e = named<QLineEdit>(indexed("FLInletTempText", i))) {
            const QSignalBlocker block(e);
            e->setText(Format(m ? units::fToC(f) : f, u"###0.0"));
        }
    }
}

void BHCalculationPanel::setAnnualEnergy(double cooling, double heating) {
    if (QLabel* l = label("CAEnergyUsageLabel", 0)) l->setText(bh::annualEnergyText(cooling));
    if (QLabel* l = label("CAEnergyUsageLabel", 1)) l->setText(bh::annualEnergyText(heating));
}

void BHCalculationPanel::copyBoreholeNumberCaption() {
    const QString t = label("CABoreholeNumberLabel", 0)->text();
    for (int i : {4, 6})
        if (QLabel* l = label("CABoreholeNumberLabel", i)) l->setText(t);
}

bool BHCalculationPanel::quendraInputBoxTicked() const {
    if (auto* box = w.controlsRoot().findChild<QCheckBox*>(QStringLiteral("chkQNRTxt"))) return box->isChecked();
    return d.quendraWriteInput == 1;
}

void BHCalculationPanel::setBusy(bool busy) {
    for (const char* n :
         {"CACalculateCommand", "CATimeDataCommand", "CATimeDataHourlyCommand", "CATimeModeCbox"})
        for (int i = 0; i < 2; ++i)
            if (QWidget* b = widget(n, i)) b->setEnabled(!busy);
    if (QWidget* r = named<QWidget>(QStringLiteral("CARecallLast"))) r->setEnabled(!busy);
    if (!busy) {
        // The run is over: the panel shows the design's results again.
        SetResultsCaptions();
        ShowResults();
    }
}

void BHCalculationPanel::setDesignMethod(int method) {
    for (int i = 0; i < 2; ++i)
        if (auto* box = named<QComboBox>(indexed("CATimeModeCbox", i))) {
            const QSignalBlocker block(box);
            box->setCurrentIndex(method);
        }
    CATimeModeCbox_Click(0);
}

void BHCalculationPanel::showComparison() {
    if (ChartOpener* charts = chartOpener()) charts->openCompareResults(m_compareWindow, w.designCaption());
}

std::function<void(BHCalculationPanel&)>& BHCalculationPanel::pipingBuilderOpener() {
    static std::function<void(BHCalculationPanel&)> f;
    return f;
}

} // namespace cvn
