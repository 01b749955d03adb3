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

namespace cvn {

using namespace bhpanel;

BHResultsLayout::BHResultsLayout(BHCalculationWindow& window) : w(window), d(window.design()) {}

BHResultsLayout::~BHResultsLayout() = default;

QLabel* BHResultsLayout::label(const char* name, int index) const {
    return named<QLabel>(indexed(name, index));
}

QWidget* BHResultsLayout::widget(const char* name, int index) const {
    return named<QWidget>(indexed(name, index));
}

void BHResultsLayout::buildResultsPage() {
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

void BHResultsLayout::buildStrip() {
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

// The tower up-downs show the values the design holds (as their labels do):
// a minimum never pushes a box past the value held.
void BHResultsLayout::showTowerBoxes(double rangeMinimum, double capacityMinimum) {
    const bool m = w.metricCheck();
    const int range = int(CLng(m ? units::fDiffToC(d.coolingRange) : d.coolingRange));
    const int capacity = int(CLng(m ? d.condenserCapacity * units::KwPerKbtuh : d.condenserCapacity));
    const int flow = int(CLng(m ? d.coolingTowerFlow * units::LitrePerGallon : d.coolingTowerFlow));
    m_towerLowest = {
        arrowLowest(capacityMinimum, m ? d.condenserCapacity * units::KwPerKbtuh : d.condenserCapacity),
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
void BHResultsLayout::stepTowerLabel(const char* boxName, const char* labelName, int boxValue,
                                     double lowest) {
    QLabel* l = label(labelName, 0);
    const double next = arrowStep(Val(l->text()), boxValue, lowest);
    l->setText(Format(next, u"###0.0"));
    m_towerStep = next;
    m_settingTower = true;
    named<QSpinBox>(QString::fromLatin1(boxName))->setValue(int(next));
    m_settingTower = false;
}

double BHResultsLayout::towerShown(const char* labelName) {
    const double shown = m_towerStep.value_or(Val(label(labelName, 0)->text()));
    m_towerStep.reset();
    return shown;
}

} // namespace cvn
