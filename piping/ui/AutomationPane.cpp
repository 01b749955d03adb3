// The piping window's automation panel: the presets of the GHX module builder and the header auto-size pipes.
#include "piping/ui/AutomationPane.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/NumericBox.h"
#include "engineering/core/PipeDiameterList.h"
#include "piping/core/PipeAndFittingWork.h"
#include "piping/core/PipingInputRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace cvn::piping {

namespace {

using modPipeDiameterList::GetPipeSizeIndex;
using modPipeDiameterList::GetPipeTypeIndex;
using modPipeDiameterList::GetPipeTypeName;

QString text(int id) {
    return GetResourceText(id);
}
QString title(int id) {
    return QStringLiteral(" ") + text(id);
}
QString field(int id) {
    return text(id) + QStringLiteral(":");
}
QString withUnit(int id, int unitId) {
    return text(id) + QStringLiteral(" (") + text(unitId) + QStringLiteral("):");
}

template <typename W> W* named(W* w, const char* name, int index = -1) {
    w->setObjectName(index < 0 ? QString::fromLatin1(name)
                               : QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index));
    return w;
}

QLineEdit* edit(const char* name, int index = -1) {
    return named(new QLineEdit, name, index);
}
QComboBox* combo(const char* name, int index = -1, bool editable = false) {
    auto* c = named(new QComboBox, name, index);
    c->setEditable(editable);
    // A pipe type list shows the type's name even where the list holds
    // none, so it keeps its text box; the type is taken only from a
    // choice in the list, so nothing can be typed into it.
    if (editable) c->lineEdit()->setReadOnly(true);
    return c;
}
QLabel* label(const char* name, int index = -1) {
    return named(new QLabel, name, index);
}

// A row of a caption with a pipe size and a pipe type list.
void sizeTypeRow(QGridLayout* g, int row, QLabel* l, QComboBox* size, QComboBox* type) {
    g->addWidget(l, row, 0);
    g->addWidget(size, row, 1);
    g->addWidget(type, row, 2);
}
// A row of a caption with a length, and its extra length with its caption.
void lengthRow(QGridLayout* g, int row, QLabel* l, QLineEdit* length, QLabel* extraLabel, QLineEdit* extra) {
    g->addWidget(l, row, 0);
    g->addWidget(length, row, 1);
    g->addWidget(extraLabel, row, 2);
    g->addWidget(extra, row, 3);
}

// A box's config held to the reader's rule of its field; a refused entry
// (text that is no number included) leaves what the design held.
BoxConfig ruled(BoxConfig c, InputRule rule) {
    rule.unit = c.unit;
    c.inputRule = std::move(rule);
    c.followsDesign = true;
    c.variants |= VariantL;
    return c;
}
// A rule named as its box's caption names the input (the reader's rule may
// serve several inputs under one name).
InputRule calledBy(InputRule rule, int captionId) {
    rule.name = inputNameOfCaption(captionId);
    return rule;
}
// The rule of the extra length beside the length a caption names.
InputRule extraOf(InputRule rule, int captionId) {
    rule.name = inputNameOfCaption(12004) + QLatin1Char(' ') + inputNameOfCaption(captionId);
    return rule;
}
// A count's box rounds a typed fraction (half to even), where the reader
// takes whole numbers only: the same range, fractions let through.
InputRule rounded(InputRule rule) {
    rule.integer = false;
    return rule;
}
// An analytic limit's box: its entries from `lo` to `hi`, `fallback` for any other.
BoxConfig limit(const char* pattern, double lo, double hi, double fallback, unsigned variants = 0) {
    BoxConfig c;
    c.pattern = QString::fromLatin1(pattern);
    c.minValue = lo;
    c.maxValue = hi;
    c.rangeDefault = fallback;
    c.zeroDefault = fallback;
    c.mismatchValue = fallback;
    c.variants = variants;
    return c;
}

// A 16-bit field takes the number rounded half to even; beyond the 16-bit range it keeps its value.
void storeWhole(int16_t& field, double v) {
    const double r = roundHalfEven(v);
    if (r >= -32768 && r <= 32767) field = static_cast<int16_t>(r);
}

// The purging limits are shown with the factors cut short: 3.78 L per gallon
// and 2.989066 kPa per ft of head; typed values convert with the full factors.
const double kFlowShown = std::floor(units::LitrePerGallon * 100) / 100 / 60.0; // L/s per gpm, as shown
const double kHeadShown = std::floor(units::KpaPerFtHead * 1e6) / 1e6; // kPa per ft of head, as shown
const double kFlowEntry = units::LitrePerGallon / 60.0;                // L/s per gpm, as typed
constexpr int kListedSizes = 22;                                       // 3/8 in. .. 20 in.

} // namespace

AutomationPane::AutomationPane(PipingDesign& design, QWidget* parent) : QWidget(parent), m_design(design) {
    setObjectName(QStringLiteral("AutomationPane"));
    buildPane();
    makeBoxes();
}

AutomationPane::~AutomationPane() = default;

void AutomationPane::buildPane() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    lblPipingTitle = named(new QLabel(this), "lblPipingTitle", 0);
    v->addWidget(lblPipingTitle);
    AUTabs = named(new QTabWidget(this), "AUTabs");
    v->addWidget(AUTabs);
    for (auto& l : lblGHXTitle)
        l = new QLabel;
    for (size_t i = 0; i < lblGHXTitle.size(); ++i)
        named(lblGHXTitle[i], "lblGHXTitle", int(i));
    for (size_t i = 0; i < lblExtra.size(); ++i)
        lblExtra[i] = named(new QLabel, "lblExtra", int(i));

    buildElementPages();
    buildPipeSizesPage();
    buildAnalyticsPage();
    buildBalancingValvesPage();
    connectLists();
}

// The element pages: runout, section outlets (headers) and return style per module type.
void AutomationPane::buildElementPages() {
    const int runoutTitle[] = {0, 3, 6};
    const int sectionTitle[] = {-1, 4, 7};
    const int returnTitle[] = {2, 5, 8};
    for (int t = 0; t < 3; ++t) {
        txtCircuitNumber[t] = edit("txtCircuitNumber", t);
        txtSectionOutletSeparation[t] = edit("txtSectionOutletSeparation", t);
        txtSectionOutletExtraSeparation[t] = edit("txtSectionOutletExtraSeparation", t);
        txtLeadPipeDistance[t] = edit("txtLeadPipeDistance", t);
        txtLeadPipeExtraDistance[t] = edit("txtLeadPipeExtraDistance", t);
        cbxSectionOutletPipeSize[t] = combo("cbxSectionOutletPipeSize", t);
        cbxSectionOutletPipeType[t] = combo("cbxSectionOutletPipeType", t, true);
        cbxLeadPipeSize[t] = combo("cbxLeadPipeSize", t);
        cbxLeadPipeType[t] = combo("cbxLeadPipeType", t, true);
        cbxReturnType[t] = combo("cbxReturnType", t);
        lblCircuitNumber[t] = label("lblCircuitNumber", t);
        lblSectionOutletPipeSize[t] = label("lblSectionOutletPipeSize", t);
        lblCircuitSeparation[t] = label("lblCircuitSeparation", t);
        lblLeadDistance[t] = label("lblLeadDistance", t);
        lblLeadPipeSize[t] = label("lblLeadPipeSize", t);
        lblReturnType[t] = label("lblReturnType", t);
    }
    txtCircuitLength = edit("txtCircuitLength");
    txtCircuitExtraLength = edit("txtCircuitExtraLength");
    txtCircuitsPerParallelLoop = edit("txtCircuitsPerParallelLoop");
    txtCircuitsPerOneWayLength = edit("txtCircuitsPerOneWayLength");
    cbxCircuitPipeSize = combo("cbxCircuitPipeSize");
    cbxCircuitPipeType = combo("cbxCircuitPipeType", -1, true);
    lblCircuitLength = label("lblCircuitLength", 0);
    lblCircuitPipeSize = label("lblCircuitPipeSize");
    lblCircuitsPerParallelLoop = label("lblCircuitsPerParallelLoop");
    lblTotalCircuitsPerOneWayLength = label("lblTotalCircuitsPerOneWayLength");

    // Extra lengths: circuit (0), section outlets (1..3), lead pipes (4..6).
    for (int t = 0; t < 3; ++t) {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        int row = 0;
        g->addWidget(lblGHXTitle[size_t(runoutTitle[t])], row++, 0, 1, 4);
        lengthRow(g, row++, lblLeadDistance[t], txtLeadPipeDistance[t], lblExtra[size_t(4 + t)],
                  txtLeadPipeExtraDistance[t]);
        sizeTypeRow(g, row++, lblLeadPipeSize[t], cbxLeadPipeSize[t], cbxLeadPipeType[t]);
        QGridLayout* headers = g;
        if (t == 0) {
            PICircuitInfoTabs = named(new QTabWidget, "PICircuitInfoTabs");
            auto* circuits = new QWidget;
            auto* c = new QGridLayout(circuits);
            int r = 0;
            c->addWidget(lblGHXTitle[1], r++, 0, 1, 4);
            c->addWidget(lblCircuitNumber[0], r, 0);
            c->addWidget(txtCircuitNumber[0], r++, 1);
            lengthRow(c, r++, lblCircuitLength, txtCircuitLength, lblExtra[0], txtCircuitExtraLength);
            sizeTypeRow(c, r++, lblCircuitPipeSize, cbxCircuitPipeSize, cbxCircuitPipeType);
            c->addWidget(lblCircuitsPerParallelLoop, r, 0);
            c->addWidget(txtCircuitsPerParallelLoop, r++, 1);
            c->addWidget(lblTotalCircuitsPerOneWayLength, r, 0);
            c->addWidget(txtCircuitsPerOneWayLength, r++, 1);
            c->setRowStretch(r, 1);
            auto* header = new QWidget;
            headers = new QGridLayout(header);
            PICircuitInfoTabs->addTab(circuits, QString());
            PICircuitInfoTabs->addTab(header, QString());
            g->addWidget(PICircuitInfoTabs, row++, 0, 1, 4);
        }
        int hr = headers == g ? row : 0;
        if (sectionTitle[t] >= 0) headers->addWidget(lblGHXTitle[size_t(sectionTitle[t])], hr++, 0, 1, 4);
        if (t != 0) {
            headers->addWidget(lblCircuitNumber[t], hr, 0);
            headers->addWidget(txtCircuitNumber[t], hr++, 1);
        }
        lengthRow(headers, hr++, lblCircuitSeparation[t], txtSectionOutletSeparation[t],
                  lblExtra[size_t(1 + t)], txtSectionOutletExtraSeparation[t]);
        sizeTypeRow(headers, hr++, lblSectionOutletPipeSize[t], cbxSectionOutletPipeSize[t],
                    cbxSectionOutletPipeType[t]);
        if (headers != g) {
            headers->setRowStretch(hr, 1);
        } else {
            row = hr;
        }
        g->addWidget(lblGHXTitle[size_t(returnTitle[t])], row++, 0, 1, 4);
        g->addWidget(lblReturnType[t], row, 0);
        g->addWidget(cbxReturnType[t], row++, 1);
        g->setRowStretch(row, 1);
        AUTabs->addTab(page, QString());
    }
}

// The pipe sizes page: the sizes the auto-size may take, and the type of each size.
void AutomationPane::buildPipeSizesPage() {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    g->addWidget(lblGHXTitle[9], 0, 0, 1, 2);
    lsvPipeSizes = named(new QListWidget, "lsvPipeSizes");
    lsvPipeSizes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->addWidget(lsvPipeSizes, 1, 0, 1, 2);
    frmPipeTypes = named(new QGroupBox, "frmPipeTypes");
    auto* f = new QGridLayout(frmPipeTypes);
    for (int i = 0; i < 2; ++i)
        lblPipeTypeAssignment[size_t(i)] = label("lblPipeTypeAssignment", i);
    cbxPipeTypeAssignmentSize = combo("cbxPipeTypeAssignmentSize");
    cbxPipeTypeAssignmentType = combo("cbxPipeTypeAssignmentType", -1, true);
    f->addWidget(lblPipeTypeAssignment[0], 0, 0);
    f->addWidget(cbxPipeTypeAssignmentSize, 0, 1);
    f->addWidget(lblPipeTypeAssignment[1], 1, 0);
    f->addWidget(cbxPipeTypeAssignmentType, 1, 1);
    g->addWidget(frmPipeTypes, 2, 0, 1, 2);
    AUTabs->addTab(page, QString());
}

// The analytics page: the limits the summary holds the results to.
void AutomationPane::buildAnalyticsPage() {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    txtMinReynolds = edit("txtMinReynolds");
    txtMaxReynolds = edit("txtMaxReynolds");
    txtMaxPDperGHX = edit("txtMaxPDperGHX");
    txtPressureDropImbalance = edit("txtPressureDropImbalance");
    // No file keeps the largest imbalance and no run reads it: the box shows
    // its fixed value and takes no entry that would be lost.
    txtPressureDropImbalance->setReadOnly(true);
    txtPeakLoad = edit("txtPeakLoad");
    txtMaxPurgeFlowRate = edit("txtMaxPurgeFlowRate");
    txtMaxPurgePD = edit("txtMaxPurgePD");
    txtPurgePumpMotorEfficiency = edit("txtPurgePumpMotorEfficiency");
    lblReynoldsRange = label("lblReynoldsRange");
    lblto = label("lblto");
    lblPressureDropMaxWarning = label("lblPressureDropMaxWarning");
    lblMaximumImbalance = label("lblMaximumImbalance");
    lblPeakLoad = label("lblPeakLoad", 2);
    lblMaxPurgeFlowRate = label("lblMaxPurgeFlowRate");
    lblMaxPurgePD = label("lblMaxPurgePD");
    lblPurgePumpMotorEfficiency = label("lblPurgePumpMotorEfficiency");
    lblPipeDiametertoDepth = label("lblPipeDiametertoDepth");
    int row = 0;
    g->addWidget(lblGHXTitle[10], row++, 0, 1, 4);
    g->addWidget(lblReynoldsRange, row, 0);
    g->addWidget(txtMinReynolds, row, 1);
    g->addWidget(lblto, row, 2);
    g->addWidget(txtMaxReynolds, row++, 3);
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {lblPressureDropMaxWarning, txtMaxPDperGHX},
        {lblMaximumImbalance, txtPressureDropImbalance},
        {lblPeakLoad, txtPeakLoad},
        {lblMaxPurgeFlowRate, txtMaxPurgeFlowRate},
        {lblMaxPurgePD, txtMaxPurgePD},
        {lblPurgePumpMotorEfficiency, txtPurgePumpMotorEfficiency}};
    for (const auto& [l, e] : rows) {
        g->addWidget(l, row, 0);
        g->addWidget(e, row++, 1);
    }
    g->addWidget(lblPipeDiametertoDepth, row++, 0, 1, 4);
    g->setRowStretch(row, 1);
    AUTabs->addTab(page, QString());
}

// The balancing valves page.
void AutomationPane::buildBalancingValvesPage() {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    g->addWidget(lblGHXTitle[11], 0, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        lblBalancingValve[size_t(i)] = label("lblBalancingValve", i);
        txtBalancingValve[size_t(i)] = edit("txtBalancingValve", i);
        g->addWidget(lblBalancingValve[size_t(i)], i + 1, 0);
        g->addWidget(txtBalancingValve[size_t(i)], i + 1, 1);
    }
    g->setRowStretch(4, 1);
    AUTabs->addTab(page, QString());
}

// The pipe size and type lists and the return type lists take the user's choice.
void AutomationPane::connectLists() {
    using Field = std::function<int16_t&(AutomationPresets&)>;
    const auto onSize = [this](QComboBox* c, Field f) {
        connect(c, &QComboBox::activated, this, [this, c, f] { sizeChosen(c, f(m_design.presets)); });
    };
    const auto onType = [this](QComboBox* c, Field f) {
        connect(c, &QComboBox::activated, this, [this, c, f] { typeChosen(c, f(m_design.presets)); });
    };
    onSize(cbxCircuitPipeSize, [](AutomationPresets& p) -> int16_t& { return p.circuitPipeSize; });
    onType(cbxCircuitPipeType, [](AutomationPresets& p) -> int16_t& { return p.circuitPipeType; });
    for (int t = 0; t < 3; ++t) {
        onSize(cbxSectionOutletPipeSize[t],
               [t](AutomationPresets& p) -> int16_t& { return p.sectionOutletPipeSize[t]; });
        onType(cbxSectionOutletPipeType[t],
               [t](AutomationPresets& p) -> int16_t& { return p.sectionOutletPipeType[t]; });
        onSize(cbxLeadPipeSize[t], [t](AutomationPresets& p) -> int16_t& { return p.leadPipeSize[t]; });
        onType(cbxLeadPipeType[t], [t](AutomationPresets& p) -> int16_t& { return p.leadPipeType[t]; });
        connect(cbxReturnType[t], &QComboBox::currentIndexChanged, this,
                [this, t] { cbxReturnType_Click(t); });
    }
    connect(cbxPipeTypeAssignmentSize, &QComboBox::activated, this,
            [this] { cbxPipeTypeAssignmentSize_Click(); });
    connect(cbxPipeTypeAssignmentType, &QComboBox::activated, this,
            [this] { cbxPipeTypeAssignmentType_Click(); });
    connect(lsvPipeSizes, &QListWidget::itemChanged, this, &AutomationPane::lsvPipeSizes_ItemCheck);
}

NumericBox* AutomationPane::add(QLineEdit* e, BoxConfig c, std::function<double()> get,
                                std::function<void(double)> set, bool whole) {
    BoxContext context;
    context.metric = [this] { return m_metric; };
    context.settingUnits = [this] { return updatingControls; };
    auto* box = new NumericBox(e, std::move(c), context, std::move(get), std::move(set), this);
    m_boxes.push_back(box);
    (whole ? m_wholeBoxes : m_unitBoxes).push_back(box);
    return box;
}

// Every box by its input's rule, the one the piping file reader holds the
// same field to.
void AutomationPane::makeBoxes() {
    const PipingInputRules rules = pipingInputRules();
    makePresetBoxes(rules);
    makeValveBoxes(rules);
    makeAnalyticBoxes(rules);
}

// The GHX module presets: counts and lengths.
void AutomationPane::makePresetBoxes(const PipingInputRules& rules) {
    // Counts: the leading number, whole, 0 and above (a negative count becomes 1).
    BoxConfig count;
    count.rule = ReadRule::LeadingNumber;
    count.pattern = QStringLiteral("###0");
    count.minValue = 0;
    count.rangeDefault = 1;
    count.zeroDefault = 1;
    count.variants = VariantG | VariantU;
    // Fields are reached through the design each time: opening a file replaces its arrays.
    using Whole = std::function<int16_t&()>;
    using Real = std::function<double&()>;
    const auto countBox = [&](QLineEdit* e, const InputRule& rule, Whole f) {
        add(
            e, ruled(count, rounded(rule)), [f] { return double(f()); },
            [f](double v) { storeWhole(f(), v); }, true);
    };
    for (int t = 0; t < 3; ++t)
        countBox(txtCircuitNumber[t], calledBy(rules.outletCount, t == 0 ? 3104 : 12462),
                 [this, t]() -> int16_t& { return m_design.presets.sectionOutletNumber[t]; });
    countBox(txtCircuitsPerParallelLoop, calledBy(rules.circuitCount, 12474),
             [this]() -> int16_t& { return m_design.presets.circuitsPerParallelLoop; });
    countBox(txtCircuitsPerOneWayLength, calledBy(rules.circuitCount, 12475),
             [this]() -> int16_t& { return m_design.presets.circuitsPerOneWayLength; });

    // Lengths in ft (m when metric), 0 to 10000 ft.
    const auto lengthBox = [&](QLineEdit* e, const InputRule& rule, Real f, double outOfRange,
                               double leaveValue) {
        BoxConfig c;
        c.unit = UnitConversion::scale(units::MetrePerFoot);
        c.pattern = QStringLiteral("###0.0");
        c.minValue = 0;
        c.maxValue = 10000;
        c.rangeDefault = outOfRange;
        c.zeroDefault = leaveValue;
        c.mismatchValue = 0;
        c.variants = VariantU;
        add(
            e, ruled(c, rule), [f] { return f(); }, [f](double v) { f() = v; }, false);
    };
    for (int t = 0; t < 3; ++t) {
        const int separation = t == 0 ? 12456 : 12463;
        lengthBox(
            txtSectionOutletSeparation[t], calledBy(rules.separation, separation),
            [this, t]() -> double& { return m_design.presets.sectionOutletSeparation[t]; }, 10, 10);
        lengthBox(
            txtSectionOutletExtraSeparation[t], extraOf(rules.separation, separation),
            [this, t]() -> double& { return m_design.presets.sectionOutletExtraSeparation[t]; }, 0, 0);
        lengthBox(
            txtLeadPipeDistance[t], calledBy(rules.separation, 12458),
            [this, t]() -> double& { return m_design.presets.leadPipeDistance[t]; }, 100, 100);
        lengthBox(
            txtLeadPipeExtraDistance[t], extraOf(rules.separation, 12458),
            [this, t]() -> double& { return m_design.presets.leadPipeExtraDistance[t]; }, 0, 0);
    }
    lengthBox(
        txtCircuitLength, calledBy(rules.pipeLength, 12457),
        [this]() -> double& { return m_design.presets.oneWayCircuitLength; }, 20, 300);
    lengthBox(
        txtCircuitExtraLength, extraOf(rules.extraLength, 12457),
        [this]() -> double& { return m_design.presets.oneWayCircuitExtraLength; }, 0, 0);
}

// Balancing valves: each box its own limit (text that is no number is
// refused like any other box's, and leaves the other two as they were).
void AutomationPane::makeValveBoxes(const PipingInputRules& rules) {
    AnalyticInputs& a = m_design.analytic;
    const int16_t failure[] = {10, 1000, 10};
    const double outOfRange[] = {10, 1000, 20};
    const double maxima[] = {1000, 10000, 1000};
    int16_t* valveFields[] = {&a.balancingValveThreshold, &a.balancingValveFittingRate,
                              &a.balancingValveIterationLimit};
    const InputRule* valveRules[] = {&rules.valveThreshold, &rules.valveFittingRate,
                                     &rules.valveIterationLimit};
    for (int i = 0; i < 3; ++i) {
        BoxConfig c;
        c.pattern = i == 1 ? QStringLiteral("####0") : QStringLiteral("###0");
        c.minValue = 1;
        c.maxValue = maxima[i];
        c.rangeDefault = outOfRange[i];
        c.zeroDefault = failure[i];
        c.variants = VariantG | VariantU;
        int16_t* f = valveFields[i];
        add(
            txtBalancingValve[size_t(i)], ruled(c, rounded(calledBy(*valveRules[i], 13130 + i))),
            [f] { return double(*f); }, [f](double v) { storeWhole(*f, v); }, true);
    }
}

void AutomationPane::makeAnalyticBoxes(const PipingInputRules& rules) {
    AnalyticInputs& a = m_design.analytic;
    add(
        txtMinReynolds, ruled(limit("###0", 0, 10000, 2500), calledBy(rules.reynoldsNumber, 13034)),
        [&a] { return a.minReynoldsNumber; }, [&a](double v) { a.minReynoldsNumber = v; }, true);
    add(
        txtMaxReynolds,
        ruled(limit("###0", 0, 10000, 4000), rounded(calledBy(rules.maxReynoldsNumber, 13034))),
        [&a] { return double(a.maxReynoldsNumber); }, [&a](double v) { storeWhole(a.maxReynoldsNumber, v); },
        true);
    BoxConfig pd = limit("###0.0", 0, 1000, 35, VariantU);
    pd.unit = UnitConversion::scale(units::KpaPerFtHead);
    add(
        txtMaxPDperGHX, ruled(pd, rules.maxPressureDrop), [&a] { return a.maxGHXPressureDrop; },
        [&a](double v) { a.maxGHXPressureDrop = v; }, false);
    add(
        txtPressureDropImbalance,
        ruled(limit("###0", 0, 100, 10, VariantG | VariantU), rules.pressureDropImbalance),
        [&a] { return a.maxPressureDropImbalance; }, [&a](double v) { a.maxPressureDropImbalance = v; },
        false);
    BoxConfig load = limit("###0.0", 0, 100000, 0, VariantZ);
    load.unit = UnitConversion::scale(units::KwPerKbtuh);
    add(
        txtPeakLoad, ruled(load, rules.peakLoad), [&a] { return a.peakLoad; },
        [&a](double v) { a.peakLoad = v; }, false);
    BoxConfig efficiency = limit("#0", 0, 100, 60);
    efficiency.accepts = [](double v) { return v > 0 && v <= 100; };
    add(
        txtPurgePumpMotorEfficiency, ruled(efficiency, rules.motorEfficiency),
        [&a] { return a.purgePumpMotorEfficiency; }, [&a](double v) { a.purgePumpMotorEfficiency = v; },
        true);
    BoxConfig purgeFlow = limit("###0.0", 1, 1000, 165, VariantZ);
    purgeFlow.unit = UnitConversion::scale(kFlowShown, kFlowEntry);
    add(
        txtMaxPurgeFlowRate, ruled(purgeFlow, calledBy(rules.maxPurgeFlowRate, 13163)),
        [&a] { return a.maxPurgeFlowRate; }, [&a](double v) { a.maxPurgeFlowRate = v; }, false);
    BoxConfig purgePD = limit("###0.0", 0, 500, 100);
    purgePD.unit = UnitConversion::scale(kHeadShown, units::KpaPerFtHead);
    add(
        txtMaxPurgePD, ruled(purgePD, calledBy(rules.maxPressureDrop, 13164)),
        [&a] { return a.maxPurgePressureDrop; }, [&a](double v) { a.maxPurgePressureDrop = v; }, false);
}

NumericBox* AutomationPane::box(const QString& objectName) const {
    for (NumericBox* b : m_boxes)
        if (b->edit()->objectName() == objectName) return b;
    return nullptr;
}

void AutomationPane::fillSizeList(QComboBox* combo, int16_t sizeIndex) {
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(pipeSizeListNames());
    combo->setCurrentIndex(sizeIndex);
}

void AutomationPane::fillTypeList(QComboBox* combo, int16_t typeIndex) {
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(pipeTypeListNames());
    // Types and list positions differ: the name is put into the box.
    combo->setCurrentIndex(combo->findText(GetPipeTypeName(typeIndex)));
    combo->setEditText(GetPipeTypeName(typeIndex));
}

void AutomationPane::SetAutomationPaneVariables() {
    const AutomationPresets& p = m_design.presets;
    const PipeSizeOptions& o = m_design.sizeOptions;
    lblPipingTitle->setText(title(12450));
    const int tabs[] = {13099, 12451, 12452, 12495, 13032, 13139};
    for (int i = 0; i < 6; ++i)
        AUTabs->setTabText(i, text(tabs[i]));
    PICircuitInfoTabs->setTabText(0, text(12013));
    PICircuitInfoTabs->setTabText(1, text(12012));
    lblCircuitNumber[0]->setText(text(3104));
    lblSectionOutletPipeSize[0]->setText(field(12505));
    lblCircuitsPerParallelLoop->setText(field(12474));
    lblTotalCircuitsPerOneWayLength->setText(field(12475));
    lblCircuitPipeSize->setText(text(3403));
    lblPipeTypeAssignment[0]->setText(text(2438));
    lblPipeTypeAssignment[1]->setText(text(2436));
    frmPipeTypes->setTitle(text(13128));
    lblGHXTitle[1]->setText(title(12453));
    lblGHXTitle[4]->setText(title(12461));
    lblGHXTitle[7]->setText(title(12461));
    lblGHXTitle[10]->setText(title(13033));
    lblGHXTitle[0]->setText(title(12466) + QStringLiteral(" ") + text(12454));
    lblGHXTitle[3]->setText(title(12451) + QStringLiteral(" ") + text(12454));
    lblGHXTitle[6]->setText(title(12452) + QStringLiteral(" ") + text(12454));
    for (int i : {2, 5, 8})
        lblGHXTitle[size_t(i)]->setText(title(12455));
    lblGHXTitle[9]->setText(title(12496));
    for (QLabel* l : lblExtra)
        l->setText(text(12004));
    lblReynoldsRange->setText(text(13034));
    lblto->setText(text(13051));
    lblMaximumImbalance->setText(text(13036) + QStringLiteral(" ") + text(12881) + QStringLiteral(":"));
    lblPipeDiametertoDepth->setText(text(13037));
    lblGHXTitle[11]->setText(title(13129));
    for (int i = 0; i < 3; ++i)
        lblBalancingValve[size_t(i)]->setText(field(13130 + i));
    lblPurgePumpMotorEfficiency->setText(field(13159));

    fillSizeList(cbxCircuitPipeSize, p.circuitPipeSize);
    fillTypeList(cbxCircuitPipeType, p.circuitPipeType);
    for (int t = 1; t < 3; ++t) {
        lblCircuitNumber[t]->setText(field(12462));
        lblSectionOutletPipeSize[t]->setText(field(12464));
    }
    for (int t = 0; t < 3; ++t) {
        lblLeadPipeSize[t]->setText(field(12459));
        lblReturnType[t]->setText(field(12460));
        fillSizeList(cbxSectionOutletPipeSize[t], p.sectionOutletPipeSize[t]);
        fillTypeList(cbxSectionOutletPipeType[t], p.sectionOutletPipeType[t]);
        fillSizeList(cbxLeadPipeSize[t], p.leadPipeSize[t]);
        fillTypeList(cbxLeadPipeType[t], p.leadPipeType[t]);
        const QSignalBlocker block(cbxReturnType[t]);
        cbxReturnType[t]->clear();
        cbxReturnType[t]->addItems({text(12467), text(12468)});
        cbxReturnType[t]->setCurrentIndex(p.returnType[t]);
    }
    fillSizeList(cbxPipeTypeAssignmentSize, o.pipeTypeAssignmentSize);
    if (o.pipeSizeAvailable.contains(o.pipeTypeAssignmentSize))
        fillTypeList(cbxPipeTypeAssignmentType, o.pipeTypeBySize[o.pipeTypeAssignmentSize]);
    for (NumericBox* b : m_wholeBoxes)
        b->show();
}

void AutomationPane::SetAutomationPaneSwitchVariables() {
    const int length = m_metric ? 3306 : 3307;
    lblCircuitSeparation[0]->setText(withUnit(12456, length));
    lblCircuitSeparation[1]->setText(withUnit(12463, length));
    lblCircuitSeparation[2]->setText(withUnit(12463, length));
    lblCircuitLength->setText(withUnit(12457, length));
    for (QLabel* l : lblLeadDistance)
        l->setText(withUnit(12458, length));
    const QString twoBlanks = QStringLiteral(" "); // with " (": two blanks before the unit
    if (m_metric) {
        lblPressureDropMaxWarning->setText(text(13035) + twoBlanks + QStringLiteral(" (") + text(11542) +
                                           QStringLiteral("):"));
        lblPeakLoad->setText(text(2113));
        lblMaxPurgeFlowRate->setText(text(13163) + twoBlanks + QStringLiteral(" (") + text(2873) +
                                     QStringLiteral("):"));
        lblMaxPurgePD->setText(text(13164) + twoBlanks + QStringLiteral(" (") + text(11542) +
                               QStringLiteral("):"));
    } else {
        lblPressureDropMaxWarning->setText(text(13035) + QStringLiteral(" ") + text(13048) +
                                           QStringLiteral(":"));
        lblPeakLoad->setText(text(2114));
        lblMaxPurgeFlowRate->setText(text(13163) + twoBlanks + QStringLiteral(" (") + text(3215) +
                                     QStringLiteral("):"));
        lblMaxPurgePD->setText(text(13164) + twoBlanks + QStringLiteral(" (") + text(3411) +
                               QStringLiteral("):"));
    }
    for (NumericBox* b : m_unitBoxes)
        b->show();
    FillPipeSizeList();
}

void AutomationPane::FillPipeSizeList() {
    const PipeSizeOptions& o = m_design.sizeOptions;
    const QSignalBlocker block(lsvPipeSizes);
    lsvPipeSizes->clear();
    for (int i = 0; i < kListedSizes; ++i) {
        auto* item = new QListWidgetItem(text((m_metric ? 12650 : 12600) + i) + QStringLiteral(" - ") +
                                         GetPipeTypeName(o.pipeTypeBySize[i]));
        item->setData(Qt::UserRole, QStringLiteral("K%1").arg(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(o.pipeSizeAvailable[i] ? Qt::Checked : Qt::Unchecked);
        lsvPipeSizes->addItem(item);
    }
    lsvPipeSizes->scrollToTop();
    lsvPipeSizes->clearSelection();
}

void AutomationPane::sizeChosen(QComboBox* combo, int16_t& f) {
    if (updatingControls) return;
    f = static_cast<int16_t>(GetPipeSizeIndex(combo->currentText()));
}

void AutomationPane::typeChosen(QComboBox* combo, int16_t& f) {
    if (updatingControls) return;
    f = static_cast<int16_t>(GetPipeTypeIndex(combo->currentText()));
}

void AutomationPane::cbxReturnType_Click(int i) {
    const int index = cbxReturnType[size_t(i)]->currentIndex();
    if (index >= 0) m_design.presets.returnType[i] = static_cast<int16_t>(index);
}

void AutomationPane::cbxPipeTypeAssignmentSize_Click() {
    if (updatingControls) return;
    PipeSizeOptions& o = m_design.sizeOptions;
    o.pipeTypeAssignmentSize =
        static_cast<int16_t>(GetPipeSizeIndex(cbxPipeTypeAssignmentSize->currentText()));
    const QSignalBlocker block(cbxPipeTypeAssignmentType);
    cbxPipeTypeAssignmentType->setEditText(GetPipeTypeName(o.pipeTypeBySize[o.pipeTypeAssignmentSize]));
}

void AutomationPane::cbxPipeTypeAssignmentType_Click() {
    if (updatingControls) return;
    PipeSizeOptions& o = m_design.sizeOptions;
    o.pipeTypeBySize[o.pipeTypeAssignmentSize] =
        static_cast<int16_t>(GetPipeTypeIndex(cbxPipeTypeAssignmentType->currentText()));
    FillPipeSizeList();
}

void AutomationPane::lsvPipeSizes_ItemCheck(QListWidgetItem* item) {
    const int position = lsvPipeSizes->row(item);
    if (position < 0) return;
    lsvPipeSizes->clearSelection();
    m_design.sizeOptions.pipeSizeAvailable[position] = item->checkState() == Qt::Checked;
}

} // namespace cvn::piping
