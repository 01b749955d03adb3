// The builder window's pages: their controls, the numeric boxes bound to the
// model, and the handlers of the boxes, lists and options.
#include "builder/ui/frmPipingSystemBuilder.h"

#include "builder/core/BuilderFluid.h"
#include "builder/core/BuilderRules.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "common/ui/RuleGuard.h"
#include "engineering/core/PipeDiameterList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cvn {

using namespace psb;
using modPipeDiameterList::GetPipeSizeIndex;
using modPipeDiameterList::GetPipeSizeName;
using modPipeDiameterList::GetPipeTypeIndex;
using modPipeDiameterList::GetPipeTypeName;

namespace {

template <class T> T* named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}
QString arrayName(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// Runs a function when a widget loses the focus.
class FocusLeave : public QObject {
public:
    FocusLeave(QWidget* w, std::function<void()> f) : QObject(w), m_f(std::move(f)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut && m_f) m_f();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

// A count box's reading: the leading number rounded half to even; none when
// it does not fit 16 bits.
std::optional<int> readCount(const QString& text) {
    const double v = roundHalfEven(Val(text));
    if (v > 32767.0 || v < -32768.0) return std::nullopt;
    return static_cast<int>(v);
}

QComboBox* pipeList(const QString& name) {
    auto* c = named(new QComboBox, name);
    c->setMinimumContentsLength(14);
    return c;
}

} // namespace

// ---- Pipe lists ------------------------------------------------------------------------------------

namespace psbui {

QStringList pipeSizeNames() {
    QStringList names;
    for (int i = 0; i < modPipeDiameterList::PipeSizeCount; ++i)
        names << GetPipeSizeName(i);
    return names;
}

// The pipe types in the order the lists show them; the 13 Japanese types only
// with the Japanese library.
QStringList pipeTypeNames() {
    static const int ids[] = {2490, 2460, 2491, 2461, 2470, 2462, 2471, 2463, 2492, 2464, 2493, 2465, 2472,
                              2466, 2494, 2467, 2495, 2468, 2496, 2469, 2473, 2497, 2474, 2498, 2475, 2476};
    QStringList names;
    for (int id : ids)
        names << GetResourceText(id);
    if (GetResourceText(1101) == QLatin1String("_JP."))
        for (int id = 2477; id <= 2489; ++id)
            names << GetResourceText(id);
    return names;
}

void fillList(QComboBox* c, const QStringList& entries, const QString& shown) {
    const QSignalBlocker block(c);
    c->clear();
    c->addItems(entries);
    c->setCurrentIndex(c->findText(shown));
}

} // namespace psbui

namespace rules = psb::rules;
using psbui::fillList;
using psbui::pipeSizeNames;
using psbui::pipeTypeNames;

NumericBox* frmPipingSystemBuilder::lengthBox(QLineEdit* edit, double maxFt, double zeroDefault,
                                              bool alwaysReformat, std::function<double*()> member) {
    BoxConfig c;
    c.rule = ReadRule::Locale;
    c.unit = UnitConversion::scale(units::MetrePerFoot);
    c.pattern = QStringLiteral("###0.0");
    c.minValue = 0.0;
    c.maxValue = maxFt;
    c.rangeDefault = 0.0;
    c.mismatchValue = 0.0;
    c.zeroDefault = zeroDefault;
    if (alwaysReformat) c.variants |= VariantR;
    BoxContext ctx;
    ctx.metric = [this] { return metric(); };
    ctx.settingUnits = [this] { return updatingControls; };
    auto* box = new NumericBox(
        edit, c, ctx,
        [member] {
            const double* m = member();
            return m ? *m : 0.0;
        },
        [member](double v) {
            if (double* m = member()) *m = v;
        },
        this);
    m_boxes << box;
    const QString name = edit->objectName();
    bindRule(box, name.contains(QStringLiteral("Extra"))        ? rules::extraLength()
                  : name.contains(QStringLiteral("Separation")) ? rules::separation()
                                                                : rules::length());
    return box;
}

void frmPipingSystemBuilder::guardCount(QLineEdit* edit, int captionId) {
    RuleGuard::Binding b;
    b.rule = rules::count();
    b.rule.name = inputNameOfCaption(captionId);
    b.rule.integer = false; // the box rounds a typed fraction, half to even
    b.read = [](const QString& text) -> std::optional<double> { return Val(text); }; // its leading number
    new RuleGuard(edit, std::move(b), this);
}

void frmPipingSystemBuilder::bindRule(NumericBox* box, InputRule rule) {
    BoxConfig& c = box->config();
    if (c.minValue) rule.min = std::max(*rule.min, *c.minValue);
    if (c.maxValue) rule.max = std::min(*rule.max, *c.maxValue);
    rule.replacement = c.rangeDefault;
    c.inputRule = rule;
}

// ---- Circuits ------------------------------------------------------------------------------------------

QWidget* frmPipingSystemBuilder::buildCircuitTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(named(new QLabel, QStringLiteral("lblCircuitInformation_0")));
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    int row = 0;
    m_totalCircuitNumber = named(new QLineEdit, QStringLiteral("txtTotalCircuitNumber"));
    grid->addWidget(named(new QLabel, QStringLiteral("lblCircuitNumber")), row, 0);
    grid->addWidget(m_totalCircuitNumber, row++, 1);
    m_singleCircuitLength = named(new QLineEdit, QStringLiteral("txtSingleCircuitPipeLength"));
    m_circuitExtraLength = named(new QLineEdit, QStringLiteral("txtCircuitExtraLength"));
    grid->addWidget(named(new QLabel, QStringLiteral("lblSingleCircuitPipeLengthText_1")), row, 0);
    grid->addWidget(m_singleCircuitLength, row, 1);
    grid->addWidget(named(new QLabel, arrayName("lblExtra", 4)), row, 2);
    grid->addWidget(m_circuitExtraLength, row++, 3);
    m_loopsPerUnit = named(new QLineEdit, QStringLiteral("txtCircuitLoopsPerInstallationUnit"));
    grid->addWidget(named(new QLabel, QStringLiteral("lblCircuitLoopsPerInstallationUnit")), row, 0);
    grid->addWidget(m_loopsPerUnit, row++, 1);

    // Never shown: the installation units and the circuit separation.
    auto* hidden = named(new QWidget, QStringLiteral("frmLayoutParams"));
    auto* hg = new QGridLayout(hidden);
    m_unitNumber = named(new QLineEdit, QStringLiteral("txtInstallationUnitNumber"));
    m_unitLength = named(new QLineEdit, QStringLiteral("txtInstallationUnitLength"));
    m_circuitSeparation = named(new QLineEdit, QStringLiteral("txtCircuitSeparation"));
    m_circuitSeparationExtra = named(new QLineEdit, QStringLiteral("txtCircuitSeparationExtraLength"));
    hg->addWidget(named(new QLabel, QStringLiteral("lblBoreorTrenchNumber")), 0, 0);
    hg->addWidget(m_unitNumber, 0, 1);
    hg->addWidget(named(new QLabel, QStringLiteral("lblInstallationUnitLength")), 1, 0);
    hg->addWidget(m_unitLength, 1, 1);
    hg->addWidget(named(new QLabel, arrayName("lblCircuitSeparation", 0)), 2, 0);
    hg->addWidget(m_circuitSeparation, 2, 1);
    hg->addWidget(named(new QLabel, arrayName("lblExtra", 2)), 2, 2);
    hg->addWidget(m_circuitSeparationExtra, 2, 3);
    hidden->hide();
    v->addWidget(hidden);

    auto* options = new QHBoxLayout;
    auto* flow = named(new QGroupBox, QStringLiteral("frmCircuitFlowPathType"));
    auto* fl = new QVBoxLayout(flow);
    for (int i = 0; i < 3; ++i) {
        m_flowPath[size_t(i)] = named(new QRadioButton, arrayName("optCircuitFlowPathType", i));
        fl->addWidget(m_flowPath[size_t(i)]);
        connect(m_flowPath[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) flowPathClicked(i);
        });
    }
    auto* trips = named(new QGroupBox, QStringLiteral("frmLoopsPerCircuit"));
    auto* tl = new QVBoxLayout(trips);
    for (int i = 0; i < 3; ++i) {
        m_trips[size_t(i)] =
            named(new QRadioButton(QString::number(i + 1)), arrayName("optBoreTripsPerCircuit", i));
        tl->addWidget(m_trips[size_t(i)]);
        connect(m_trips[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) tripsClicked(i);
        });
    }
    options->addWidget(flow);
    options->addWidget(trips);
    v->addLayout(options);

    m_pipeFrame = named(new QGroupBox, QStringLiteral("Frame7"));
    auto* pg = new QGridLayout(m_pipeFrame);
    m_coaxialHeadings[0] = named(new QLabel, arrayName("PICoaxialPipeLabel", 0));
    m_coaxialHeadings[1] = named(new QLabel, arrayName("PICoaxialPipeLabel", 1));
    pg->addWidget(m_coaxialHeadings[0], 0, 1);
    pg->addWidget(m_coaxialHeadings[1], 0, 2);
    m_circuitPipeSize = pipeList(QStringLiteral("cbxCircuitPipeSize"));
    m_circuitPipeType = pipeList(QStringLiteral("cbxCircuitPipeType"));
    m_outerPipeSize = pipeList(QStringLiteral("cbxCoaxialOuterPipeSize"));
    m_outerPipeType = pipeList(QStringLiteral("cbxCoaxialOuterPipeType"));
    pg->addWidget(named(new QLabel, QStringLiteral("lblCircuitPipeSize")), 1, 0);
    pg->addWidget(m_circuitPipeSize, 1, 1);
    pg->addWidget(m_outerPipeSize, 1, 2);
    pg->addWidget(named(new QLabel, QStringLiteral("lblCircuitPipeType")), 2, 0);
    pg->addWidget(m_circuitPipeType, 2, 1);
    pg->addWidget(m_outerPipeType, 2, 2);
    v->addWidget(m_pipeFrame);
    v->addStretch();

    // Count boxes: the leading number, rounded half to even, 16-bit.
    connect(m_totalCircuitNumber, &QLineEdit::textChanged, this,
            &frmPipingSystemBuilder::circuitCountChanged);
    new FocusLeave(m_totalCircuitNumber, [this] { circuitCountLeft(); });
    guardCount(m_totalCircuitNumber, 13066);
    guardCount(m_unitNumber, 16374);
    connect(m_unitNumber, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (const auto n = readCount(text)) m_b.installationUnitNumber = std::max(1, *n);
    });

    NumericBox* single =
        lengthBox(m_singleCircuitLength, 10000, 300.0, true, [this] { return &m_b.singleCircuitPipeLength; });
    single->afterLeave = [this] { singleCircuitLengthLeft(); };
    NumericBox* extra =
        lengthBox(m_circuitExtraLength, 10000, 0.0, false, [this] { return &m_b.circuitExtraLength; });
    extra->afterLeave = [this] { circuitExtraLengthLeft(); };
    m_circuitBoxes << single << extra;
    m_circuitBoxes << lengthBox(m_unitLength, 100000, 0.0, false,
                                [this] { return &m_b.installationUnitLength; });
    m_circuitBoxes << lengthBox(m_circuitSeparation, 10000, 0.0, false,
                                [this] { return &m_b.circuitSeparation; });
    m_circuitBoxes << lengthBox(m_circuitSeparationExtra, 10000, 0.0, false,
                                [this] { return &m_b.circuitSeparationExtraLength; });
    {
        BoxConfig c;
        c.rule = ReadRule::Locale;
        c.pattern = QStringLiteral("###0.00");
        c.minValue = 1.0;
        c.maxValue = 100000.0;
        c.rangeDefault = 1.0;
        c.mismatchValue = 1.0;
        c.zeroDefault = 1.0;
        BoxContext ctx;
        ctx.settingUnits = [this] { return updatingControls; };
        auto* loops = new NumericBox(
            m_loopsPerUnit, c, ctx, [this] { return m_b.circuitLoopsPerInstallationUnit; },
            [this](double v) { m_b.circuitLoopsPerInstallationUnit = v; }, this);
        m_boxes << loops;
        m_circuitBoxes << loops;
        bindRule(loops, rules::circuitsPerUnit());
    }

    connect(m_circuitPipeType, &QComboBox::currentIndexChanged, this, [this] {
        m_b.circuitPipeType = GetPipeTypeIndex(m_circuitPipeType->currentText());
        m_b.ApplyCircuitSettingsToModules();
    });
    connect(m_circuitPipeSize, &QComboBox::currentIndexChanged, this, [this] {
        m_b.circuitPipeSize = GetPipeSizeIndex(m_circuitPipeSize->currentText());
        m_b.ApplyCircuitSettingsToModules();
        CheckCircuitLengthHeadLoss();
        CheckModuleFlushing();
    });
    // The outer pipe's type reaches the circuits at once, like its size.
    connect(m_outerPipeType, &QComboBox::currentIndexChanged, this, [this] {
        m_b.coaxialOuterPipeType = GetPipeTypeIndex(m_outerPipeType->currentText());
        m_b.ApplyCircuitSettingsToModules();
    });
    connect(m_outerPipeSize, &QComboBox::currentIndexChanged, this, [this] {
        m_b.coaxialOuterPipeSize = GetPipeSizeIndex(m_outerPipeSize->currentText());
        m_b.ApplyCircuitSettingsToModules();
    });
    return page;
}

void frmPipingSystemBuilder::circuitCountChanged(const QString& text) {
    if (const auto n = readCount(text)) m_b.totalCircuitNumber = std::max(0, *n);
}

void frmPipingSystemBuilder::circuitCountLeft() {
    {
        const QSignalBlocker block(m_totalCircuitNumber);
        m_totalCircuitNumber->setText(Format(m_b.totalCircuitNumber, u"###0"));
    }
    m_b.totalCircuitPipeLength = m_b.singleCircuitPipeLength * m_b.totalCircuitNumber;
    SetReportPaneVariables();
    SetReportPaneSwitchVariables();
}

void frmPipingSystemBuilder::singleCircuitLengthLeft() {
    m_b.totalCircuitPipeLength = m_b.totalCircuitNumber * m_b.singleCircuitPipeLength;
    m_b.ApplyCircuitSettingsToModules();
    SetReportPaneVariables();
    SetReportPaneSwitchVariables();
    CheckCircuitLengthHeadLoss();
}

void frmPipingSystemBuilder::circuitExtraLengthLeft() {
    m_b.ApplyCircuitSettingsToModules();
}

void frmPipingSystemBuilder::flowPathClicked(int index) {
    if (updatingControls) return;
    m_b.circuitFlowPathType = index;
    const bool coaxial = index == 2;
    for (QLabel* l : m_coaxialHeadings)
        l->setVisible(coaxial);
    m_outerPipeSize->setVisible(coaxial);
    m_outerPipeType->setVisible(coaxial);
    m_b.ApplyCircuitSettingsToModules();
}

void frmPipingSystemBuilder::tripsClicked(int index) {
    if (updatingControls) return;
    if (index >= 0 && index <= 2) m_b.installationUnitTripsPerCircuit = index + 1;
}

// ---- Modules ---------------------------------------------------------------------------------------------

QWidget* frmPipingSystemBuilder::buildModuleTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(named(new QLabel, QStringLiteral("lblModuleInformation")));
    auto* top = new QHBoxLayout;
    top->addWidget(named(new QLabel, QStringLiteral("lblManifold")));
    m_moduleManifold = named(new QSpinBox, QStringLiteral("updModuleManifold"));
    m_moduleManifold->setMinimum(1);
    m_moduleManifold->setMaximum(32767);
    top->addWidget(m_moduleManifold);
    m_activeManifoldName = named(new QLabel, QStringLiteral("lblActiveManifoldName"));
    top->addWidget(m_activeManifoldName, 1);
    top->addWidget(named(new QLabel, QStringLiteral("lblManifoldModuleNumber")));
    m_numberOfModules[0] = named(new QLabel, arrayName("lblNumberOfModules", 0));
    top->addWidget(m_numberOfModules[0]);
    v->addLayout(top);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    m_moduleNew = named(new QPushButton(QStringLiteral("+")), QStringLiteral("btnModuleNew"));
    m_moduleCopy = named(new QPushButton(QStringLiteral("++")), QStringLiteral("btnModuleCopy"));
    m_moduleRemove = named(new QPushButton(QStringLiteral("−")), QStringLiteral("btnModuleRemove"));
    m_moduleSort = named(new QPushButton(QStringLiteral("A-Z")), QStringLiteral("btnModuleRenumber"));
    m_moduleClear = named(new QPushButton(QStringLiteral("✕")), QStringLiteral("btnModuleClear"));
    m_moduleSummaryButton = named(new QPushButton(QStringLiteral("☰")), QStringLiteral("btnModuleSummary"));
    for (QPushButton* b :
         {m_moduleNew, m_moduleCopy, m_moduleRemove, m_moduleSort, m_moduleClear, m_moduleSummaryButton}) {
        b->setFixedWidth(32);
        buttons->addWidget(b);
    }
    // Packed close: the list column is no wider than its six buttons.
    buttons->setSpacing(2);
    buttons->addStretch();
    left->addLayout(buttons);
    m_moduleList = named(new QListWidget, QStringLiteral("lstModule"));
    left->addWidget(m_moduleList);
    body->addLayout(left, 1);

    auto* stackHost = new QWidget;
    auto* stack = new QStackedLayout(stackHost);
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* fields = new QWidget;
    auto* fg = new QGridLayout(fields);
    int row = 0;
    fg->addWidget(named(new QLabel, QStringLiteral("lblModuleParameters")), row++, 0, 1, 4);
    m_moduleName = named(new QLineEdit, QStringLiteral("txtModuleName"));
    fg->addWidget(named(new QLabel, QStringLiteral("lblModuleName")), row, 0);
    fg->addWidget(m_moduleName, row++, 1, 1, 3);
    m_moduleCircuitNumber = named(new QLineEdit, QStringLiteral("txtModuleCircuitNumber"));
    fg->addWidget(named(new QLabel, QStringLiteral("lblModuleCircuitNumber")), row, 0);
    fg->addWidget(m_moduleCircuitNumber, row++, 1);
    m_returnType = named(new QComboBox, QStringLiteral("cbxModuleReturnType"));
    fg->addWidget(named(new QLabel, QStringLiteral("lblModuleReturnType")), row, 0);
    fg->addWidget(m_returnType, row++, 1, 1, 2);
    auto* sep = named(new QLineEdit, QStringLiteral("txtModuleCircuitSeparationLength"));
    auto* sepExtra = named(new QLineEdit, QStringLiteral("txtModuleCircuitSeparationExtraLength"));
    fg->addWidget(named(new QLabel, arrayName("lblCircuitSeparation", 1)), row, 0);
    fg->addWidget(sep, row, 1);
    fg->addWidget(named(new QLabel, arrayName("lblExtra", 10)), row, 2);
    fg->addWidget(sepExtra, row++, 3);
    auto* runout = named(new QGroupBox, QStringLiteral("frmModuleRunoutParameters"));
    auto* rg = new QGridLayout(runout);
    m_moduleRunoutSize = pipeList(QStringLiteral("cbxModuleRunoutPipeSize"));
    m_moduleRunoutType = pipeList(QStringLiteral("cbxModuleRunoutPipeType"));
    rg->addWidget(named(new QLabel, QStringLiteral("lblModuleRunoutPipeSize")), 0, 0);
    rg->addWidget(m_moduleRunoutSize, 0, 1);
    rg->addWidget(m_moduleRunoutType, 0, 2, 1, 2);
    auto* supply = named(new QLineEdit, QStringLiteral("txtModuleRunoutSupplyLength"));
    auto* supplyExtra = named(new QLineEdit, QStringLiteral("txtModuleRunoutSupplyExtraLength"));
    auto* ret = named(new QLineEdit, QStringLiteral("txtModuleRunoutReturnLength"));
    auto* retExtra = named(new QLineEdit, QStringLiteral("txtModuleRunoutReturnExtraLength"));
    rg->addWidget(named(new QLabel, QStringLiteral("lblModuleRunoutSupplyLength")), 1, 0);
    rg->addWidget(supply, 1, 1);
    rg->addWidget(named(new QLabel, arrayName("lblExtra", 3)), 1, 2);
    rg->addWidget(supplyExtra, 1, 3);
    rg->addWidget(named(new QLabel, QStringLiteral("lblModuleRunoutReturnLength")), 2, 0);
    rg->addWidget(ret, 2, 1);
    rg->addWidget(named(new QLabel, arrayName("lblExtra", 6)), 2, 2);
    rg->addWidget(retExtra, 2, 3);
    fg->addWidget(runout, row++, 0, 1, 4);
    fg->setRowStretch(row, 1);
    m_moduleSummary = named(new QTreeWidget, QStringLiteral("lsvModules"));
    m_moduleSummary->setRootIsDecorated(false);
    m_moduleSummary->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_moduleSummary->header()->setSortIndicator(0, Qt::AscendingOrder);
    m_moduleSummary->hide();
    m_noModules = named(new QGroupBox, QStringLiteral("frmNoModules"));
    auto* nm = new QVBoxLayout(m_noModules);
    nm->addWidget(named(new QLabel, QStringLiteral("lblNoModules")), 0, Qt::AlignCenter);
    m_noModules->setAutoFillBackground(true);
    m_noModules->hide();
    m_noManifolds[1] = named(new QGroupBox, arrayName("frmNoManifolds", 1));
    auto* nf = new QVBoxLayout(m_noManifolds[1]);
    nf->addWidget(named(new QLabel, arrayName("lblNoManifolds", 1)), 0, Qt::AlignCenter);
    m_noManifolds[1]->setAutoFillBackground(true);
    m_noManifolds[1]->hide();
    stack->addWidget(fields);
    stack->addWidget(m_moduleSummary);
    stack->addWidget(m_noModules);
    stack->addWidget(m_noManifolds[1]);
    body->addWidget(stackHost, 2);
    v->addLayout(body, 1);

    connect(m_moduleNew, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnModuleNew_Click);
    connect(m_moduleCopy, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnModuleCopy_Click);
    connect(m_moduleRemove, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnModuleRemove_Click);
    connect(m_moduleSort, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnModuleRenumber_Click);
    connect(m_moduleClear, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnModuleClear_Click);
    connect(m_moduleSummaryButton, &QPushButton::clicked, this,
            &frmPipingSystemBuilder::btnModuleSummary_Click);
    connect(m_moduleList, &QListWidget::currentRowChanged, this, [this] { moduleListClicked(); });
    connect(m_moduleCircuitNumber, &QLineEdit::textChanged, this,
            &frmPipingSystemBuilder::moduleCircuitCountChanged);
    new FocusLeave(m_moduleCircuitNumber, [this] { moduleCircuitCountLeft(); });
    guardCount(m_moduleCircuitNumber, 3104);
    connect(m_returnType, &QComboBox::currentIndexChanged, this, &frmPipingSystemBuilder::returnTypeClicked);
    connect(m_moduleName, &QLineEdit::textChanged, this, &frmPipingSystemBuilder::moduleNameChanged);
    new FocusLeave(m_moduleName, [this] {
        const ModuleConstructor* m = m_b.currentModuleRecord();
        if (m && m_moduleList->currentRow() >= 0 && m_moduleName->text() != m->name) {
            const QSignalBlocker block(m_moduleName);
            m_moduleName->setText(m->name);
        }
    });
    connect(m_moduleManifold, &QSpinBox::valueChanged, this, &frmPipingSystemBuilder::moduleManifoldChanged);
    connect(m_moduleRunoutSize, &QComboBox::currentIndexChanged, this, [this] {
        if (!updatingControls)
            if (ModuleConstructor* m = m_b.currentModuleRecord())
                m->runouts()->pipeSize = GetPipeSizeIndex(m_moduleRunoutSize->currentText());
        CheckModuleFlushing();
    });
    connect(m_moduleRunoutType, &QComboBox::currentIndexChanged, this, [this] {
        if (!updatingControls)
            if (ModuleConstructor* m = m_b.currentModuleRecord())
                m->runouts()->pipeType = GetPipeTypeIndex(m_moduleRunoutType->currentText());
    });

    // The length boxes act on the module of the list's current entry.
    auto module = [this]() -> ModuleConstructor* {
        const ManifoldConstructor* f = m_b.currentManifoldRecord();
        const int j = m_moduleList->currentRow();
        if (!f || j < 0 || j >= f->GetModuleUBound()) return nullptr;
        return f->module(j);
    };
    auto runoutOf = [module]() -> Runout* {
        ModuleConstructor* m = module();
        return m ? m->runouts() : nullptr;
    };
    m_moduleBoxes << lengthBox(sep, 10000, 1.0, false, [module]() -> double* {
        ModuleConstructor* m = module();
        return m ? &m->circuitSeparation : nullptr;
    });
    m_moduleBoxes << lengthBox(sepExtra, 1000, 0.0, false, [module]() -> double* {
        ModuleConstructor* m = module();
        return m ? &m->circuitSeparationExtraLength : nullptr;
    });
    m_moduleBoxes << lengthBox(supply, 10000, 1.0, false, [runoutOf]() -> double* {
        Runout* r = runoutOf();
        return r ? &r->supplyLength : nullptr;
    });
    m_moduleBoxes << lengthBox(supplyExtra, 1000, 0.0, false, [runoutOf]() -> double* {
        Runout* r = runoutOf();
        return r ? &r->supplyExtraLength : nullptr;
    });
    m_moduleBoxes << lengthBox(ret, 10000, 1.0, false, [runoutOf]() -> double* {
        Runout* r = runoutOf();
        return r ? &r->returnLength : nullptr;
    });
    m_moduleBoxes << lengthBox(retExtra, 1000, 0.0, false, [runoutOf]() -> double* {
        Runout* r = runoutOf();
        return r ? &r->returnExtraLength : nullptr;
    });
    return page;
}

void frmPipingSystemBuilder::moduleListClicked() {
    if (updatingControls) return;
    const int row = m_moduleList->currentRow();
    if (row < 0) return;
    m_b.currentModule = row;
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    CheckCircuitLengthHeadLoss();
    CheckModuleFlushing();
}

void frmPipingSystemBuilder::moduleCircuitCountChanged(const QString& text) {
    ModuleConstructor* m = m_b.currentModuleRecord();
    if (!m || m_moduleList->currentRow() < 0) return;
    const auto n = readCount(text);
    if (!n) return; // a count beyond 16 bits leaves the module's count as it was
    m->circuitNumber = std::max(0, *n);
    CheckModuleFlushing();
}

void frmPipingSystemBuilder::moduleCircuitCountLeft() {
    ModuleConstructor* m = m_b.currentModuleRecord();
    if (!m || m_moduleList->currentRow() < 0) return;
    const int n = m->circuitNumber;
    {
        const QSignalBlocker block(m_moduleCircuitNumber);
        m_moduleCircuitNumber->setText(Format(n, u"###0"));
    }
    m_b.buildModuleCircuits(*m, n);
    ReviewModuleDesign();
    if (m->returnType == 0 && (n == 1 || n == 2)) {
        m->returnType = 1;
        const QSignalBlocker block(m_returnType);
        m_returnType->setCurrentIndex(1);
    }
    SetReportPaneVariables();
    SetReportPaneSwitchVariables();
    CheckModuleFlushing();
}

void frmPipingSystemBuilder::returnTypeClicked(int index) {
    ModuleConstructor* m = m_b.currentModuleRecord();
    if (!m || index < 0) return;
    m->returnType = index;
    if (updatingControls) return;
    if (m->returnType == 0 && (m->circuitNumber == 1 || m->circuitNumber == 2)) {
        m_returnType->setCurrentIndex(1); // stores 1 through this handler
        MsgBox(this,
               ResourceTextOr(13141,
                              QStringLiteral("Reverse Return system requires a minimum of 2 cascaded Reverse "
                                             "Return pipe pairs (3 Circuits).")),
               vbOKOnly);
    }
}

void frmPipingSystemBuilder::moduleNameChanged(const QString& text) {
    const int j = m_moduleList->currentRow();
    ModuleConstructor* m = m_b.currentModuleRecord();
    if (j < 0 || !m) return;
    for (int k = 0; k < m_moduleList->count(); ++k)
        if (m_moduleList->item(k)->text() == text) return;
    m->name = text;
    m_moduleList->item(j)->setText(text);
}

void frmPipingSystemBuilder::moduleManifoldChanged(int v) {
    if (updatingControls) return;
    if (v > m_b.manifoldEntryCounter) {
        m_moduleManifold->setValue(v - 1);
        return;
    }
    if (v < 1) return;
    m_b.currentManifold = v - 1;
    m_activeManifoldName->setText(m_b.manifold(m_b.currentManifold)->name);
    {
        const QSignalBlocker block(m_manifoldList);
        m_manifoldList->setCurrentRow(m_b.currentManifold);
    }
    SetManifoldTabbedPaneVariables();
    SetManifoldTabbedPaneSwitchVariables();
    m_b.currentModule = 0;
    {
        const QSignalBlocker block(m_moduleList);
        m_moduleList->setCurrentRow(-1); // the manifold's first module is shown
    }
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
    ManifoldConstructor* f = m_b.manifold(m_b.currentManifold);
    if (f->GetModuleUBound() != 0) {
        CheckCircuitLengthHeadLoss();
        CheckModuleFlushing();
    } else {
        f->moduleNumber = 0;
    }
}

// ---- Manifolds
// ---------------------------------------------------------------------------------------------

QWidget* frmPipingSystemBuilder::buildManifoldTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(named(new QLabel, QStringLiteral("lblManifoldInformation")));
    auto* top = new QHBoxLayout;
    top->addWidget(named(new QLabel, QStringLiteral("lblNumberofManifolds")));
    m_totalManifolds = named(new QLabel, QStringLiteral("lblTotalNumberOfManifolds"));
    top->addWidget(m_totalManifolds);
    top->addStretch();
    v->addLayout(top);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    m_manifoldNew = named(new QPushButton(QStringLiteral("+")), QStringLiteral("btnManifoldNew"));
    m_manifoldCopy = named(new QPushButton(QStringLiteral("++")), QStringLiteral("btnManifoldCopy"));
    m_manifoldRemove = named(new QPushButton(QStringLiteral("−")), QStringLiteral("btnManifoldRemove"));
    m_manifoldSort = named(new QPushButton(QStringLiteral("A-Z")), QStringLiteral("btnManifoldRenumber"));
    m_manifoldClear = named(new QPushButton(QStringLiteral("✕")), QStringLiteral("btnManifoldClear"));
    m_manifoldSummaryButton =
        named(new QPushButton(QStringLiteral("☰")), QStringLiteral("btnManifoldSummary"));
    for (QPushButton* b : {m_manifoldNew, m_manifoldCopy, m_manifoldRemove, m_manifoldSort, m_manifoldClear,
                           m_manifoldSummaryButton}) {
        b->setFixedWidth(32);
        buttons->addWidget(b);
    }
    // Packed close: the list column is no wider than its six buttons.
    buttons->setSpacing(2);
    buttons->addStretch();
    left->addLayout(buttons);
    m_manifoldList = named(new QListWidget, QStringLiteral("lstManifold"));
    left->addWidget(m_manifoldList);
    body->addLayout(left, 1);

    auto* stackHost = new QWidget;
    auto* stack = new QStackedLayout(stackHost);
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* fields = new QWidget;
    auto* fg = new QGridLayout(fields);
    int row = 0;
    fg->addWidget(named(new QLabel, QStringLiteral("lblManifoldParameters")), row++, 0, 1, 4);
    m_manifoldName = named(new QLineEdit, QStringLiteral("txtManifoldName"));
    fg->addWidget(named(new QLabel, QStringLiteral("lblManifoldName")), row, 0);
    fg->addWidget(m_manifoldName, row++, 1, 1, 3);
    fg->addWidget(named(new QLabel, arrayName("lblNumberOfModules", 2)), row, 0);
    m_numberOfModules[1] = named(new QLabel, arrayName("lblNumberOfModules", 1));
    fg->addWidget(m_numberOfModules[1], row++, 1);
    m_flowThrough = named(new QCheckBox, QStringLiteral("chkFlowThroughManifold"));
    m_balancingValve = named(new QCheckBox, QStringLiteral("chkBalancingValve"));
    fg->addWidget(m_flowThrough, row, 0, 1, 2);
    fg->addWidget(m_balancingValve, row++, 2, 1, 2);

    auto* primary = named(new QGroupBox, QStringLiteral("frmManifoldPrimaryPipeParameters"));
    auto* pg = new QGridLayout(primary);
    m_manifoldPipeSize = pipeList(QStringLiteral("cbxManifoldPipeSize"));
    m_manifoldPipeType = pipeList(QStringLiteral("cbxManifoldPipeType"));
    auto* section = named(new QLineEdit, QStringLiteral("txtManifoldSectionLength"));
    auto* sectionExtra = named(new QLineEdit, QStringLiteral("txtManifoldSectionExtraLength"));
    pg->addWidget(named(new QLabel, QStringLiteral("lblManifoldPipeSize")), 0, 0);
    pg->addWidget(m_manifoldPipeSize, 0, 1);
    pg->addWidget(m_manifoldPipeType, 0, 2, 1, 2);
    pg->addWidget(named(new QLabel, QStringLiteral("lblManifoldSectionLength")), 1, 0);
    pg->addWidget(section, 1, 1);
    pg->addWidget(named(new QLabel, arrayName("lblExtra", 1)), 1, 2);
    pg->addWidget(sectionExtra, 1, 3);
    auto* runout = named(new QGroupBox, QStringLiteral("frmManifoldRunoutParameters"));
    auto* rg = new QGridLayout(runout);
    m_manifoldRunoutSize = pipeList(QStringLiteral("cbxManifoldRunoutPipeSize"));
    m_manifoldRunoutType = pipeList(QStringLiteral("cbxManifoldRunoutPipeType"));
    auto* supply = named(new QLineEdit, QStringLiteral("txtManifoldSupplyLength"));
    auto* supplyExtra = named(new QLineEdit, QStringLiteral("txtManifoldSupplyExtraLength"));
    auto* ret = named(new QLineEdit, QStringLiteral("txtManifoldReturnLength"));
    auto* retExtra = named(new QLineEdit, QStringLiteral("txtManifoldReturnExtraLength"));
    rg->addWidget(named(new QLabel, QStringLiteral("lblManifoldRunoutPipeSize")), 0, 0);
    rg->addWidget(m_manifoldRunoutSize, 0, 1);
    rg->addWidget(m_manifoldRunoutType, 0, 2, 1, 2);
    rg->addWidget(named(new QLabel, QStringLiteral("lblManifoldRunoutSupplyLength")), 1, 0);
    rg->addWidget(supply, 1, 1);
    rg->addWidget(named(new QLabel, arrayName("lblExtra", 0)), 1, 2);
    rg->addWidget(supplyExtra, 1, 3);
    rg->addWidget(named(new QLabel, QStringLiteral("lblManifoldRunoutReturnLength")), 2, 0);
    rg->addWidget(ret, 2, 1);
    rg->addWidget(named(new QLabel, arrayName("lblExtra", 5)), 2, 2);
    rg->addWidget(retExtra, 2, 3);
    // Over the pipe frames while the manifold is flow-through.
    auto* pipes = new QWidget;
    auto* pipesStack = new QStackedLayout(pipes);
    pipesStack->setStackingMode(QStackedLayout::StackAll);
    auto* pipeFrames = new QWidget;
    auto* pf = new QVBoxLayout(pipeFrames);
    pf->setContentsMargins(0, 0, 0, 0);
    pf->addWidget(primary);
    pf->addWidget(runout);
    m_flowThroughFrame = named(new QGroupBox, QStringLiteral("frmFlowThroughManifold"));
    m_flowThroughFrame->setAutoFillBackground(true);
    m_flowThroughFrame->hide();
    pipesStack->addWidget(pipeFrames);
    pipesStack->addWidget(m_flowThroughFrame);
    fg->addWidget(pipes, row++, 0, 1, 4);
    fg->setRowStretch(row, 1);

    m_manifoldSummary = named(new QTreeWidget, QStringLiteral("lsvManifolds"));
    m_manifoldSummary->setRootIsDecorated(false);
    m_manifoldSummary->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_manifoldSummary->header()->setSortIndicator(0, Qt::AscendingOrder);
    m_manifoldSummary->hide();
    m_noManifolds[0] = named(new QGroupBox, arrayName("frmNoManifolds", 0));
    auto* nf = new QVBoxLayout(m_noManifolds[0]);
    nf->addWidget(named(new QLabel, arrayName("lblNoManifolds", 0)), 0, Qt::AlignCenter);
    m_noManifolds[0]->setAutoFillBackground(true);
    m_noManifolds[0]->hide();
    stack->addWidget(fields);
    stack->addWidget(m_manifoldSummary);
    stack->addWidget(m_noManifolds[0]);
    body->addWidget(stackHost, 2);
    v->addLayout(body, 1);

    connect(m_manifoldNew, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnManifoldNew_Click);
    connect(m_manifoldCopy, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnManifoldCopy_Click);
    connect(m_manifoldRemove, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnManifoldRemove_Click);
    connect(m_manifoldSort, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnManifoldRenumber_Click);
    connect(m_manifoldClear, &QPushButton::clicked, this, &frmPipingSystemBuilder::btnManifoldClear_Click);
    connect(m_manifoldSummaryButton, &QPushButton::clicked, this,
            &frmPipingSystemBuilder::btnManifoldSummary_Click);
    connect(m_manifoldList, &QListWidget::currentRowChanged, this, [this] { manifoldListClicked(); });
    connect(m_flowThrough, &QCheckBox::toggled, this, [this] { flowThroughClicked(); });
    connect(m_balancingValve, &QCheckBox::toggled, this, [this](bool on) {
        if (updatingControls) return;
        if (ManifoldConstructor* f = m_b.currentManifoldRecord()) f->balancingValves = on;
    });
    connect(m_manifoldName, &QLineEdit::textChanged, this, &frmPipingSystemBuilder::manifoldNameChanged);
    new FocusLeave(m_manifoldName, [this] {
        const int i = m_manifoldList->currentRow();
        if (i < 0 || i >= m_b.manifoldEntryCounter) return;
        const QString name = m_b.manifold(i)->name;
        if (m_manifoldName->text() != name) {
            const QSignalBlocker block(m_manifoldName);
            m_manifoldName->setText(name);
        }
    });
    auto record = [this]() -> ManifoldConstructor* {
        const int i = m_manifoldList->currentRow();
        if (i < 0 || i >= m_b.manifoldEntryCounter) return nullptr;
        return m_b.manifold(i);
    };
    connect(m_manifoldPipeSize, &QComboBox::currentIndexChanged, this, [this, record] {
        if (ManifoldConstructor* f = record())
            f->pipeSize = GetPipeSizeIndex(m_manifoldPipeSize->currentText());
    });
    connect(m_manifoldPipeType, &QComboBox::currentIndexChanged, this, [this, record] {
        if (ManifoldConstructor* f = record())
            f->pipeType = GetPipeTypeIndex(m_manifoldPipeType->currentText());
    });
    connect(m_manifoldRunoutSize, &QComboBox::currentIndexChanged, this, [this, record] {
        if (ManifoldConstructor* f = record())
            f->runouts()->pipeSize = GetPipeSizeIndex(m_manifoldRunoutSize->currentText());
    });
    connect(m_manifoldRunoutType, &QComboBox::currentIndexChanged, this, [this, record] {
        if (ManifoldConstructor* f = record())
            f->runouts()->pipeType = GetPipeTypeIndex(m_manifoldRunoutType->currentText());
    });
    m_manifoldBoxes << lengthBox(section, 10000, 0.0, true, [record]() -> double* {
        ManifoldConstructor* f = record();
        return f ? &f->sectionLength : nullptr;
    });
    m_manifoldBoxes << lengthBox(sectionExtra, 1000, 0.0, true, [record]() -> double* {
        ManifoldConstructor* f = record();
        return f ? &f->sectionExtraLength : nullptr;
    });
    m_manifoldBoxes << lengthBox(supply, 10000, 1.0, false, [record]() -> double* {
        ManifoldConstructor* f = record();
        return f ? &f->runouts()->supplyLength : nullptr;
    });
    m_manifoldBoxes << lengthBox(supplyExtra, 1000, 0.0, false, [record]() -> double* {
        ManifoldConstructor* f = record();
        return f ? &f->runouts()->supplyExtraLength : nullptr;
    });
    m_manifoldBoxes << lengthBox(ret, 10000, 1.0, false, [record]() -> double* {
        ManifoldConstructor* f = record();
        return f ? &f->runouts()->returnLength : nullptr;
    });
    m_manifoldBoxes << lengthBox(retExtra, 1000, 0.0, false, [record]() -> double* {
        ManifoldConstructor* f = record();
        return f ? &f->runouts()->returnExtraLength : nullptr;
    });
    return page;
}

void frmPipingSystemBuilder::manifoldListClicked() {
    if (updatingControls) return;
    const int row = m_manifoldList->currentRow();
    if (row < 0) return;
    m_b.currentManifold = row;
    SetManifoldTabbedPaneVariables();
    SetManifoldTabbedPaneSwitchVariables();
    SetModuleTabbedPaneVariables();
    SetModuleTabbedPaneSwitchVariables();
}

void frmPipingSystemBuilder::flowThroughClicked() {
    const bool on = m_flowThrough->isChecked();
    if (ManifoldConstructor* f = m_b.currentManifoldRecord()) f->flowThrough = on;
    m_flowThroughFrame->setVisible(on);
    m_balancingValve->setVisible(!on);
    m_balancingValve->setEnabled(!on);
}

void frmPipingSystemBuilder::manifoldNameChanged(const QString& text) {
    const int i = m_manifoldList->currentRow();
    if (i < 0 || i >= m_b.manifoldEntryCounter) return;
    for (int k = 0; k < m_manifoldList->count(); ++k)
        if (m_manifoldList->item(k)->text() == text) return;
    m_b.manifold(i)->name = text;
    m_manifoldList->item(i)->setText(text);
}

// ---- Pre-manifold ---------------------------------------------------------------------------------------

QWidget* frmPipingSystemBuilder::buildPreManifoldTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(named(new QLabel, QStringLiteral("lblPreManifoldInformation")));
    m_usePreManifold = named(new QCheckBox, QStringLiteral("chkUsePreManifold"));
    v->addWidget(m_usePreManifold);
    auto* primary = named(new QGroupBox, QStringLiteral("frmPreManifoldPrimaryPipeParameters"));
    auto* pg = new QGridLayout(primary);
    m_preSize = pipeList(QStringLiteral("cbxPreManifoldPipeSize"));
    m_preType = pipeList(QStringLiteral("cbxPreManifoldPipeType"));
    auto* section = named(new QLineEdit, QStringLiteral("txtPreManifoldSectionLength"));
    auto* sectionExtra = named(new QLineEdit, QStringLiteral("txtPreManifoldSectionExtraLength"));
    pg->addWidget(named(new QLabel, QStringLiteral("lblPreManifoldPipeSize")), 0, 0);
    pg->addWidget(m_preSize, 0, 1);
    pg->addWidget(m_preType, 0, 2, 1, 2);
    pg->addWidget(named(new QLabel, QStringLiteral("lblPreManifoldSectionLength")), 1, 0);
    pg->addWidget(section, 1, 1);
    pg->addWidget(named(new QLabel, arrayName("lblExtra", 7)), 1, 2);
    pg->addWidget(sectionExtra, 1, 3);
    v->addWidget(primary);
    auto* runout = named(new QGroupBox, QStringLiteral("frmPreManifoldRunoutParameters"));
    auto* rg = new QGridLayout(runout);
    m_preRunoutSize = pipeList(QStringLiteral("cbxPreManifoldRunoutPipeSize"));
    m_preRunoutType = pipeList(QStringLiteral("cbxPreManifoldRunoutPipeType"));
    auto* supply = named(new QLineEdit, QStringLiteral("txtPreManifoldSupplyLength"));
    auto* supplyExtra = named(new QLineEdit, QStringLiteral("txtPreManifoldSupplyExtraLength"));
    auto* ret = named(new QLineEdit, QStringLiteral("txtPreManifoldReturnLength"));
    auto* retExtra = named(new QLineEdit, QStringLiteral("txtPreManifoldReturnExtraLength"));
    rg->addWidget(named(new QLabel, QStringLiteral("lblPreManifoldRunoutPipeSize")), 0, 0);
    rg->addWidget(m_preRunoutSize, 0, 1);
    rg->addWidget(m_preRunoutType, 0, 2, 1, 2);
    rg->addWidget(named(new QLabel, QStringLiteral("lblPreManifoldRunoutSupplyLength")), 1, 0);
    rg->addWidget(supply, 1, 1);
    rg->addWidget(named(new QLabel, arrayName("lblExtra", 8)), 1, 2);
    rg->addWidget(supplyExtra, 1, 3);
    rg->addWidget(named(new QLabel, QStringLiteral("lblPreManifoldRunoutReturnLength")), 2, 0);
    rg->addWidget(ret, 2, 1);
    rg->addWidget(named(new QLabel, arrayName("lblExtra", 9)), 2, 2);
    rg->addWidget(retExtra, 2, 3);
    v->addWidget(runout);
    v->addStretch();

    connect(m_usePreManifold, &QCheckBox::toggled, this,
            [this](bool on) { m_b.usePreManifold = on ? 1 : 0; });
    connect(m_preSize, &QComboBox::currentIndexChanged, this,
            [this] { m_b.preManifold()->pipeSize = GetPipeSizeIndex(m_preSize->currentText()); });
    connect(m_preType, &QComboBox::currentIndexChanged, this,
            [this] { m_b.preManifold()->pipeType = GetPipeTypeIndex(m_preType->currentText()); });
    connect(m_preRunoutSize, &QComboBox::currentIndexChanged, this, [this] {
        m_b.preManifold()->runouts()->pipeSize = GetPipeSizeIndex(m_preRunoutSize->currentText());
    });
    connect(m_preRunoutType, &QComboBox::currentIndexChanged, this, [this] {
        m_b.preManifold()->runouts()->pipeType = GetPipeTypeIndex(m_preRunoutType->currentText());
    });
    m_preBoxes << lengthBox(section, 10000, 0.0, true, [this] { return &m_b.preManifold()->sectionLength; });
    m_preBoxes << lengthBox(sectionExtra, 10000, 0.0, true,
                            [this] { return &m_b.preManifold()->sectionExtraLength; });
    m_preBoxes << lengthBox(supply, 10000, 1.0, false,
                            [this] { return &m_b.preManifold()->runouts()->supplyLength; });
    m_preBoxes << lengthBox(supplyExtra, 1000, 0.0, false,
                            [this] { return &m_b.preManifold()->runouts()->supplyExtraLength; });
    m_preBoxes << lengthBox(ret, 10000, 1.0, false,
                            [this] { return &m_b.preManifold()->runouts()->returnLength; });
    m_preBoxes << lengthBox(retExtra, 10000, 0.0, false,
                            [this] { return &m_b.preManifold()->runouts()->returnExtraLength; });
    return page;
}

// ---- Fluid
// -------------------------------------------------------------------------------------------------

QWidget* frmPipingSystemBuilder::buildFluidTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(named(new QLabel, QStringLiteral("lblFluidInformation")));
    auto* g = new QGridLayout;
    v->addLayout(g);
    int row = 0;
    m_systemFlowRate = named(new QLineEdit, QStringLiteral("txtSystemFlowRate"));
    g->addWidget(named(new QLabel, QStringLiteral("lblSystemPeakFlowRate")), row, 0);
    g->addWidget(m_systemFlowRate, row++, 1);
    m_autoEntry = named(new QCheckBox, QStringLiteral("FLAutoEntryCheck"));
    g->addWidget(m_autoEntry, row++, 0, 1, 3);
    m_fluidType = named(new QComboBox, QStringLiteral("FLFluidTypeCombo"));
    m_fluidType->setEditable(true);
    m_fluidType->setInsertPolicy(QComboBox::NoInsert);
    g->addWidget(named(new QLabel, QStringLiteral("FLFluidTypeLabel")), row, 0);
    g->addWidget(m_fluidType, row++, 1, 1, 2);
    m_freezePoint = named(new QComboBox, QStringLiteral("FLFreezePointCombo"));
    for (int i = 0; i < 3; ++i)
        m_freezingLabels[size_t(i)] = named(new QLabel, arrayName("FLFreezingPointLabel", i));
    g->addWidget(m_freezingLabels[0], row, 0);
    g->addWidget(m_freezePoint, row, 1);
    g->addWidget(m_freezingLabels[1], row, 2);
    g->addWidget(m_freezingLabels[2], row++, 3);
    m_percent = named(new QLineEdit, QStringLiteral("FLPercentAntifreezeText"));
    g->addWidget(m_percent, row, 1);
    g->addWidget(named(new QLabel(QStringLiteral("%")), QStringLiteral("FLPercentLabel")), row++, 2);
    for (int i = 0; i < 2; ++i) {
        m_optPercent[size_t(i)] = named(new QRadioButton, arrayName("optPercent", i));
        g->addWidget(m_optPercent[size_t(i)], row, 1 + i);
        connect(m_optPercent[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) percentBasisClicked(i);
        });
    }
    ++row;
    m_designTemperature = named(new QComboBox, QStringLiteral("PIDesignTemperatureCombo"));
    g->addWidget(named(new QLabel, QStringLiteral("FLDesignTemperatureLabel")), row, 0);
    g->addWidget(m_designTemperature, row, 1);
    g->addWidget(named(new QLabel, QStringLiteral("FLDesignTemperatureUnitsLabel")), row++, 2);

    m_propertyFrame = named(new QGroupBox, arrayName("FLFrame", 4));
    auto* pg = new QGridLayout(m_propertyFrame);
    pg->addWidget(named(new QLabel, arrayName("lblPipingTitle", 5)), 0, 0, 1, 3);
    m_specificHeat = named(new QLineEdit, QStringLiteral("FLSpecificHeatText"));
    m_density = named(new QLineEdit, QStringLiteral("FLFluidDensityText"));
    m_viscosity = named(new QLineEdit, QStringLiteral("FLViscosityText"));
    pg->addWidget(named(new QLabel, QStringLiteral("FLSpecificHeatLabel")), 1, 0);
    pg->addWidget(m_specificHeat, 1, 1);
    pg->addWidget(named(new QLabel, QStringLiteral("FLSpecificHeatUnitsLabel")), 1, 2);
    pg->addWidget(named(new QLabel, QStringLiteral("FLDensityLabel")), 2, 0);
    pg->addWidget(m_density, 2, 1);
    pg->addWidget(named(new QLabel, QStringLiteral("FLDensityUnitsLabel")), 2, 2);
    pg->addWidget(named(new QLabel, QStringLiteral("FLViscosityLabel")), 3, 0);
    pg->addWidget(m_viscosity, 3, 1);
    pg->addWidget(named(new QLabel, QStringLiteral("FLViscosityUnitsLabel")), 3, 2);
    g->addWidget(m_propertyFrame, row++, 0, 1, 4);
    m_noData = named(new QGroupBox, QStringLiteral("FLFrameNDA"));
    auto* nd = new QVBoxLayout(m_noData);
    nd->addWidget(named(new QLabel, QStringLiteral("lblNDAvail")));
    m_noData->hide();
    g->addWidget(m_noData, row++, 0, 1, 4);
    auto* tables = named(new QPushButton, QStringLiteral("FLTablesButton"));
    g->addWidget(tables, row++, 0);
    connect(tables, &QPushButton::clicked, this, [this] {
        if (openFluidTables) openFluidTables();
    });
    v->addStretch();

    connect(m_fluidType, &QComboBox::activated, this, &frmPipingSystemBuilder::fluidTypeChosen);
    connect(m_fluidType, &QComboBox::editTextChanged, this, &frmPipingSystemBuilder::fluidTypeEdited);
    new FocusLeave(m_fluidType, [this] {
        m_b.otherFluidName = m_b.fluidType == 7 ? m_fluidType->currentText() : QString();
    });
    connect(m_autoEntry, &QCheckBox::toggled, this, [this] { SetAutoFluidEntryLayout(); });
    connect(m_freezePoint, &QComboBox::currentIndexChanged, this,
            &frmPipingSystemBuilder::freezingPointChosen);
    connect(m_designTemperature, &QComboBox::currentIndexChanged, this,
            &frmPipingSystemBuilder::designTemperatureChosen);

    BoxContext ctx;
    ctx.metric = [this] { return metric(); };
    ctx.settingUnits = [this] { return updatingControls; };
    auto box = [&](QLineEdit* e, BoxConfig c, double* member) {
        auto* b = new NumericBox(
            e, c, ctx, [member] { return *member; }, [member](double x) { *member = x; }, this);
        m_boxes << b;
        m_fluidBoxes << b;
        return b;
    };
    {
        BoxConfig c;
        c.unit = UnitConversion::scale(units::LitrePerGallonBuilder);
        c.minValue = 0.0;
        c.maxValue = 100000.0;
        c.zeroDefault = 50.0;
        m_flowBox = new NumericBox(
            m_systemFlowRate, c, ctx, [this] { return m_b.systemFlowRate; },
            [this](double x) { m_b.systemFlowRate = x; }, this);
        m_boxes << m_flowBox;
        bindRule(m_flowBox, rules::flowRate());
    }
    {
        BoxConfig c;
        c.unit = UnitConversion::scale(units::KjKgKPerBtuLbF, units::KjKgKPerBtuLbFEntry);
        c.pattern = QStringLiteral("###0.000");
        c.minValue = 0.0;
        c.maxValue = 10000.0;
        c.rangeDefault = c.zeroDefault = 1.0;
        bindRule(box(m_specificHeat, c, &m_b.specificHeat), rules::specificHeat());
    }
    {
        BoxConfig c;
        c.unit = UnitConversion::scale(units::KgM3PerLbFt3);
        c.pattern = QStringLiteral("###0.00");
        c.minValue = 0.0;
        c.maxValue = 10000.0;
        c.rangeDefault = c.zeroDefault = 62.4;
        bindRule(box(m_density, c, &m_b.fluidDensity), rules::density());
    }
    {
        BoxConfig c;
        c.unit = UnitConversion::scale(units::CentipoisePerLbfSFt2);
        c.pattern = QStringLiteral("0.00#E-#");
        c.metricPattern = QStringLiteral("###0.000");
        c.minValue = 0.0;
        c.maxValue = 10000.0;
        c.rangeDefault = c.zeroDefault = 3.73849e-05;
        // A zero viscosity is no fluid: it takes the water value on leaving.
        bindRule(box(m_viscosity, c, &m_b.viscosity), rules::fluidValue());
    }
    {
        BoxConfig c;
        c.pattern = QStringLiteral("###0");
        c.minValue = 0.0;
        c.maxValue = 100.0;
        c.rangeDefault = 20.0;
        c.mismatchValue = 20.0;
        c.variants = VariantZ;
        bindRule(box(m_percent, c, &m_b.percentAntifreeze), rules::percentAntifreeze());
    }
    return page;
}

void frmPipingSystemBuilder::fluidTypeChosen(int) {
    m_noData->hide();
    m_percent->setEnabled(true);
    m_optPercent[1]->setEnabled(true);
    const QString text = m_fluidType->currentText();
    m_b.fluidType = 7;
    for (int t = 0; t <= 6; ++t)
        if (text == GetResourceText(2224 + t)) {
            m_b.fluidType = t;
            break;
        }
    if (m_b.fluidType == 0) {
        m_percent->setText(QStringLiteral("100"));
        m_percent->setEnabled(false);
        m_b.percentAntifreeze = 100.0;
        m_b.specificHeat = 1.0;
        m_b.fluidDensity = 62.4;
    } else {
        if (m_b.fluidType == 7) m_b.otherFluidName = text;
        if (m_b.fluidType == 5 || m_b.fluidType == 6) {
            m_b.byWeightOn = true;
            const QSignalBlocker b0(m_optPercent[0]), b1(m_optPercent[1]);
            m_optPercent[0]->setChecked(true);
            if (m_autoEntry->isChecked()) m_optPercent[1]->setEnabled(false);
        }
        if (m_freezePoint->currentIndex() != 6)
            m_freezePoint->setCurrentIndex(6); // the lowest freezing point, with its choice handling
        else
            freezingPointChosen(6);
    }
    const int entry = lookUpAntifreezePercent(m_b);
    if (entry >= 0) {
        const QSignalBlocker block(m_freezePoint);
        m_freezePoint->setCurrentIndex(entry);
    }
    try {
        lookUpFluidProperties(m_b, m_freezePoint->currentIndex(), m_designTemperature->currentIndex());
    } catch (const VbError& e) {
        MsgBox(this, e.description(), vbOKOnly);
    }
    SetFluidsTabbedPaneSwitchVariables();
    showConcentration();
}

void frmPipingSystemBuilder::fluidTypeEdited(const QString& text) {
    if (updatingControls) return;
    m_percent->setEnabled(true);
    if (text == GetResourceText(2224)) {
        m_b.fluidType = 0;
        m_percent->setText(QStringLiteral("100"));
        m_percent->setEnabled(false);
        m_b.specificHeat = 1.0;
        m_b.fluidDensity = 62.4;
        m_b.viscosity = 3.7384927e-05;
        return;
    }
    for (int t = 1; t <= 6; ++t)
        if (text == GetResourceText(2224 + t)) {
            m_b.fluidType = t;
            if (t >= 5) {
                m_b.byWeightOn = true;
                const QSignalBlocker b0(m_optPercent[0]), b1(m_optPercent[1]);
                m_optPercent[0]->setChecked(true);
            }
            return;
        }
    m_b.fluidType = 7;
    m_b.otherFluidName = text;
}

void frmPipingSystemBuilder::freezingPointChosen(int index) {
    if (updatingControls || index < 0) return;
    m_noData->hide();
    static const double freezing[7] = {32, 30, 25, 20, 15, 10, 5};
    m_b.freezingTemp = freezing[index];
    if (index == 0 && m_b.fluidType != 0) {
        m_b.fluidType = 0;
        m_b.percentAntifreeze = 100.0;
        const QSignalBlocker block(m_fluidType);
        ShowFluidType();
        m_percent->setEnabled(false);
    }
    lookUpAntifreezePercent(m_b);
    if (m_autoEntry->isChecked()) {
        const int entry = roundDesignTemperature(m_b);
        if (entry >= 0) {
            const QSignalBlocker block(m_designTemperature);
            m_designTemperature->setCurrentIndex(entry);
        }
        try {
            lookUpFluidProperties(m_b, index, m_designTemperature->currentIndex());
        } catch (const VbError& e) {
            MsgBox(this, e.description(), vbOKOnly);
        }
    }
    showFluidProperties();
    showConcentration();
}

void frmPipingSystemBuilder::designTemperatureChosen(int index) {
    static const double temps[7] = {50, 40, 32, 30, 25, 20, 15};
    if (index >= 0) m_b.designTemp = temps[index];
    try {
        lookUpFluidProperties(m_b, m_freezePoint->currentIndex(), index);
    } catch (const VbError& e) {
        MsgBox(this, e.description(), vbOKOnly);
    }
    showFluidProperties();
    SetFluidsTabbedPaneVariables();
}

void frmPipingSystemBuilder::percentBasisClicked(int index) {
    if (!updatingControls) m_b.byWeightOn = index == 0;
    lookUpAntifreezePercent(m_b);
    showConcentration();
}

void frmPipingSystemBuilder::showFluidProperties() {
    const bool was = updatingControls;
    updatingControls = true;
    for (NumericBox* b : m_fluidBoxes)
        if (b->edit() != m_percent) b->show();
    updatingControls = was;
    m_noData->setVisible(!m_b.fluidDataAvailable);
}

void frmPipingSystemBuilder::showConcentration() {
    // Water has no freezing point to choose.
    m_freezePoint->setEnabled(m_b.fluidType != 0);
    const QString basis = GetResourceText(m_b.byWeightOn ? 12506 : 12507);
    if (!m_noData->isHidden()) {
        m_freezingLabels[2]->setText(QStringLiteral("--") + basis);
        return;
    }
    m_freezingLabels[2]->setText(Format(m_b.percentAntifreeze, u"##0.0") + basis);
    for (NumericBox* b : m_fluidBoxes)
        if (b->edit() == m_percent) b->setTextQuietly(Format(m_b.percentAntifreeze, u"##0.0"));
}

} // namespace cvn
