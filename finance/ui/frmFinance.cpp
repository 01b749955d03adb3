// The finance window's frame: loading, activation, the unit switch, the
// Results page, Calculate, the project and defaults files, the import from a
// design window, printing and closing.

#include "finance/ui/frmFinance.h"

#include "common/core/FileClaim.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/ui/ChangedFile.h"
#include "common/ui/ClaimedFile.h"
#include "common/ui/DerivedStateView.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "finance/core/FinanceCalculation.h"
#include "finance/core/FinanceDefaults.h"
#include "finance/core/FinanceFiles.h"
#include "finance/core/FinanceInputRules.h"
#include "finance/core/FinanceResultsDisplay.h"
#include "finance/core/FinanceYearlyTables.h"
#include "finance/ui/FinanceConventionalPage.h"
#include "finance/ui/FinanceCostPages.h"
#include "finance/ui/FinanceGeothermalPage.h"
#include "finance/ui/frmFinanceImport.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace cvn::fin {

namespace {
const QString kFinanceFilter =
    QStringLiteral("All Files (*.*)|*.*|Text Files(*.txt)|*.txt|Finance Files (*.fin)|*.fin");
const QColor kStaleColour(160, 208, 160);

// The Results page's rows: caption label, caption text ids, value label index.
struct ResultRow {
    int captionLabel;
    QList<int> ids; // joined with ":  "
    int value;      // lblGeothermalCosts / lblAlternateCosts index; -1 a section head
};
} // namespace

frmFinance::frmFinance(QWidget* parent)
    : QWidget(parent), m_graph(std::make_unique<FinanceGraphAdapter>(m)),
      m_geothermal(std::make_unique<FinanceGeothermalPage>(
          pageContext(),
          FinanceGeothermalHooks{
              [this] { return m_loaded; }, [this](int basis) { m_costs->showBasis(basis); },
              [this] { m_costs->allowAreaBasis(true); },
              [this](int mode) { m_conventional->showAlternateCapacity(mode); },
              [this](int mode, int16_t hours) { m_conventional->showAlternateHours(mode, hours); },
              [this] { m_conventional->ShowAltAnnualEnergy(); }})),
      m_conventional(std::make_unique<FinanceConventionalPage>(
          pageContext(), FinanceConventionalHooks{[this] { updCurrentSystem_Change(0); },
                                                  [this](const QString& page) { showHelpPage(page); }})),
      m_costs(std::make_unique<FinanceCostPages>(
          pageContext(), FinanceCostHooks{[this](int index) { optLA_Click(index); },
                                          [this](const QString& page) { showHelpPage(page); }})) {
    setObjectName(QStringLiteral("frmFinance"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* top = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    m_metricCheck = new QCheckBox(ProgramText(15005, QStringLiteral("Metric On/Off")), this);
    m_metricCheck->setObjectName(QStringLiteral("MetricCheck"));
    buttons->addWidget(m_metricCheck);
    for (const char* name : {"FIOpenCommand", "FISaveCommand", "FIPrintCommand", "btnFinanceImport"}) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(own(b));
    }
    auto* file = edit(QStringLiteral("txtWorkingFinanceFile"));
    file->setReadOnly(true);
    buttons->addWidget(file, 1);
    top->addLayout(buttons);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("sstFinance1"));
    m_tabs->addTab(buildResultsPage(), QString());
    m_tabs->addTab(m_geothermal->buildGeothermalPage(), QString());
    m_tabs->addTab(m_conventional->buildConventionalPage(), QString());
    m_tabs->addTab(m_costs->buildUtilitiesPage(), QString());
    m_tabs->addTab(m_costs->buildOtherCostsPage(), QString());
    m_tabs->addTab(m_costs->buildIncentivesPage(), QString());
    top->addWidget(m_tabs, 1);

    connect(m_metricCheck, &QCheckBox::toggled, this, [this] { MetricCheck_Click(); });
    connect(ctl<QPushButton>(QStringLiteral("FIOpenCommand")), &QPushButton::clicked, this,
            [this] { FIOpenCommand_Click(); });
    connect(ctl<QPushButton>(QStringLiteral("FISaveCommand")), &QPushButton::clicked, this,
            [this] { FISaveCommand_Click(); });
    connect(ctl<QPushButton>(QStringLiteral("FIPrintCommand")), &QPushButton::clicked, this,
            [this] { FIPrintCommand_Click(); });
    connect(ctl<QPushButton>(QStringLiteral("btnFinanceImport")), &QPushButton::clicked, this,
            [this] { btnFinanceImport_Click(); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int now) {
        const int left = m_currentTab;
        m_currentTab = now;
        sstFinance1_Click(left);
    });
    m_graph->setGeometry([this] { return int(std::lround(pos().y() * 15.0)); },
                         [this] { return int(std::lround(height() * 15.0)); });
    // Whatever changes the analysis, through any control of any page, shows
    // its state again: a control added to a page needs nothing of its own.
    m_stateView = new DerivedStateView(this, [this] { showResultsState(); });
}

ResultsState frmFinance::resultsState() const {
    return financeResultsState(m);
}

bool frmFinance::hasUnsavedChanges() const {
    return m_saved.differs(financeProjectLines(m));
}

frmFinance::~frmFinance() = default;

QString frmFinance::T_(int id) const {
    return GetResourceText(id);
}

bool frmFinance::metric() const {
    return m_metricCheck && m_metricCheck->isChecked();
}

QLabel* frmFinance::lbl(const QString& name, const QString& text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    return own(l);
}

QLineEdit* frmFinance::edit(const QString& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    return own(e);
}

NumericBox* frmFinance::bind(QLineEdit* e, const BoxConfig& config, std::function<double()> get,
                             std::function<void(double)> set) {
    return m_boxes.bind(e, config, std::move(get), std::move(set));
}

NumericBox* frmFinance::box(const QString& objectName) const {
    return m_boxes.box(objectName);
}

FinancePageContext frmFinance::pageContext() {
    return {this, m, [this] { return metric(); }, m_boxes};
}

std::optional<QString> frmFinance::shownText(const QString& name) const {
    if (std::optional<QString> own = textShownBy(ctl(name))) return own;
    for (const FinancePage* page :
         std::initializer_list<const FinancePage*>{m_geothermal.get(), m_conventional.get(), m_costs.get()})
        if (std::optional<QString> shown = page->shownText(name)) return shown;
    return std::nullopt;
}

void frmFinance::showResultsState() {
    auto* calc = ctl<QPushButton>(QStringLiteral("CACalculateCommand_0"));
    if (!calc) return;
    const ResultsState state = resultsState();
    // The Calculate button carries the stale mark until the results are current;
    // stale numbers stay readable but greyed, so none passes for current.
    // Each keystroke in a box comes here: a style sheet is set again only
    // when it changes, as setting one re-polishes its control.
    const QString calcStyle = state == ResultsState::Current
                                  ? QString()
                                  : QStringLiteral("background-color: %1;").arg(kStaleColour.name());
    if (calc->styleSheet() != calcStyle) calc->setStyleSheet(calcStyle);
    const QString valueStyle = state == ResultsState::Stale ? QStringLiteral("color: gray;") : QString();
    for (QLabel* l : m_valueLabels)
        if (l && l->styleSheet() != valueStyle) l->setStyleSheet(valueStyle);
    if (auto* graph = ctl<QPushButton>(QStringLiteral("finGraphCommand")))
        graph->setVisible(m.results.hasResults());
    // The captions that name the period name the years of what is shown,
    // however the analysis came to be what it is (typed, run, opened).
    for (const auto& [label, id] : {std::pair{28, 6710}, std::pair{31, 6712}})
        if (auto* l = ctl<QLabel>(QStringLiteral("lblFinancialComparison_%1").arg(label)))
            if (const QString caption = periodCaption(id, m); l->text() != caption) l->setText(caption);
    // Save is offered while there is something to save; a new analysis, or
    // one as its file holds it, holds nothing the user could lose.
    if (auto* save = ctl<QPushButton>(QStringLiteral("FISaveCommand"))) save->setEnabled(hasUnsavedChanges());
}

// ---- Loading and activation ----------------------------------------------------------------

void frmFinance::Form_Load() {
    resize(int(7250 / 15.0) + 260, int(8100 / 15.0) + 120);
    setWindowTitle(T_(11000));
    const int tabIds[6] = {9025, 11002, 11003, 11004, 11005, 11071};
    for (int i = 0; i < 6; ++i)
        m_tabs->setTabText(i, T_(tabIds[i]));
    const struct {
        const char* name;
        int tip;
    } tips[] = {{"FIOpenCommand", 11285},
                {"FISaveCommand", 11286},
                {"FIPrintCommand", 1010},
                {"btnFinanceImport", 1500},
                {"finGraphCommand", 6501}};
    for (const auto& t : tips)
        if (auto* b = ctl<QPushButton>(QString::fromLatin1(t.name))) {
            b->setToolTip(T_(t.tip));
            if (b->text().isEmpty()) b->setText(T_(t.tip));
        }
    // The buttons read the command's own word ("Open", "Save"); the whole
    // caption is their tip.
    ctl<QPushButton>(QStringLiteral("FIOpenCommand"))->setText(T_(1005));
    ctl<QPushButton>(QStringLiteral("FISaveCommand"))->setText(T_(1007));

    fillingControls = true;
    InitializeFinanceDefaults(m, resourceTexts(), [this](FinanceModel& model, const QString& path) {
        const FinanceFileResult r = readFinanceDefaults(model, path);
        if (!r.ok) ShowErrorMessage(this, r.message);
    });
    m.metricDisplay = metric();
    ShowFinanceResults();
    SetResultsUnitLabels();
    // Manual to begin with; the basis is the pipe length, or what the defaults file chose.
    ctl<QRadioButton>(QStringLiteral("optImport_1"))->setChecked(true);
    optImport_Click(1);
    // The pages check the basis's options themselves.
    optLA_Click(m.defaultsFileMissing || m.pipeLengthBasis ? 0 : 1);
    m_costs->showDepreciationChecks();
    macrsCheck_Click();
    // The alternate on show may come from the defaults file: both up-downs
    // show it, so that what the Conventional page edits is the one they name.
    syncAlternateUpDowns();
    showAllPages();
    fillingControls = false;
    ctl<QPushButton>(QStringLiteral("finGraphCommand"))->hide();
    m_loaded = true;
    // A new analysis holds nothing the user could lose: closing it asks nothing.
    m_saved.setSaved(financeProjectLines(m));
    m_stateView->showNow();
}

void frmFinance::showAllPages() {
    SetGeothermalTabCaptions();
    ShowGeothermalTabValues();
    SetConventionalTabCaptions();
    ShowConventionalTabValues();
    SetUtilitiesTabCaptions();
    ShowUtilitiesTabValues();
    SetOtherCostsTabCaptions();
    ShowOtherCostsTabValues();
    ShowIncentivesTab();
    m_boxes.nameByCaptions();
}

void frmFinance::Form_Activate() {
    MainWindowHost& host = mainWindowHost();
    for (MainCommand c : {MainCommand::ToolbarSave, MainCommand::ToolbarPrint, MainCommand::FilePrint,
                          MainCommand::FilePrintSetup, MainCommand::FileSaveAs, MainCommand::FileSave})
        host.setCommandEnabled(c, false);
    host.setUnitMenus(true, metric());
}

void frmFinance::MetricCheck_Click() {
    m.metricDisplay = metric();
    if (!m_loaded) return;
    const bool was = fillingControls;
    fillingControls = true;
    SetResultsUnitLabels();
    ShowFinanceResults();
    ShowGeothermalTabValues();
    ShowConventionalTabValues();
    ShowUtilitiesTabValues();
    ShowOtherCostsTabValues();
    ShowIncentivesTab();
    fillingControls = was;
    if (isActiveWindow() || (parentWidget() && parentWidget()->isActiveWindow()))
        mainWindowHost().setUnitMenus(true, metric());
}

void frmFinance::macrsCheck_Click() {
    m_costs->macrsCheck_Click();
}

void frmFinance::finGraphCommand_Click() {
    if (openGraph) openGraph();
}

void frmFinance::sstFinance1_Click(int /*previousTab*/) {
    // Changing pages changes no input: the results keep their state.
    showResultsState();
}

// ---- Results page -----------------------------------------------------------------------------

QWidget* frmFinance::buildResultsPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(lbl(QStringLiteral("lblFinanceTitle_3")), 0, 0, 1, 4);
    auto* importBox = new QGroupBox(page);
    auto* importRow = new QHBoxLayout(importBox);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(importBox);
        o->setObjectName(QStringLiteral("optImport_%1").arg(i));
        own(o);
        importRow->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, i] { optImport_Click(i); });
    }
    grid->addWidget(importBox, 1, 0, 1, 2);
    auto* years = edit(QStringLiteral("txtYears"));
    BoxConfig yc;
    yc.pattern = QStringLiteral("###0");
    yc.inputRule = financeInputRules().analysisPeriod;
    yc.mismatchValue = 1;
    bind(
        years, yc, [this] { return m.numberOfYears; },
        [this](double v) { m.numberOfYears = std::fabs(v) < 1e9 ? roundHalfEven(v) : 1; });
    grid->addWidget(years, 1, 2);
    grid->addWidget(lbl(QStringLiteral("lblYearsUnit")), 1, 3);

    auto* calc = new QPushButton(page);
    calc->setObjectName(QStringLiteral("CACalculateCommand_0"));
    own(calc);
    connect(calc, &QPushButton::clicked, this, [this] { CACalculateCommand_Click(); });
    grid->addWidget(calc, 2, 0);
    auto* graph = new QPushButton(page);
    graph->setObjectName(QStringLiteral("finGraphCommand"));
    own(graph);
    connect(graph, &QPushButton::clicked, this, [this] { finGraphCommand_Click(); });
    grid->addWidget(graph, 2, 1);
    grid->addWidget(lbl(QStringLiteral("lblFinancialComparison_0")), 2, 2);
    auto* alt = new QSpinBox(page);
    alt->setObjectName(QStringLiteral("updCurrentSystem_1"));
    alt->setRange(1, kMaxAlternates);
    connect(alt, &QSpinBox::valueChanged, this, [this] { updCurrentSystem_Change(1); });
    grid->addWidget(alt, 2, 3);
    m_alternateUpDown = own(alt);
    m_alternateLabel = lbl(QStringLiteral("lblCurrentSystem_1"));
    grid->addWidget(m_alternateLabel, 2, 4);

    auto* results = new QTabWidget(page);
    results->setObjectName(QStringLiteral("sstResults"));
    // Tab 0 life-cycle, 1 annual, 2 analysis.
    const QList<ResultRow> lifecycle{{8, {6703}, -1},         {9, {11254}, 5},        {10, {11255}, 6},
                                     {17, {2224}, 13},        {11, {11256}, 7},       {12, {11257}, 8},
                                     {18, {6704}, -1},        {13, {11259, 9215}, 9}, {21, {11259, 6705}, 14},
                                     {22, {11259, 6706}, 15}, {23, {6707}, 16},       {25, {6708}, 17},
                                     {26, {9215, 6709}, 18},  {14, {11260}, 10},      {15, {11261}, 11}};
    const QList<ResultRow> annual{{2, {6703}, -1}, {3, {11254}, 0}, {4, {11255}, 1}, {16, {2224}, 12},
                                  {5, {11256}, 2}, {6, {11257}, 3}, {7, {11258}, 4}};
    const QList<ResultRow> analysis{{27, {11258, 11266}, 19}, {28, {6710}, 20},  {29, {6711}, 21},
                                    {31, {6712}, 23},         {32, {11268}, 24}, {34, {6713}, 26},
                                    {35, {6714}, 27},         {36, {6715}, 28}};
    const int heads[3] = {1, 20, 24};
    int tab = 0;
    for (const QList<ResultRow>* rows : {&lifecycle, &annual, &analysis}) {
        auto* w = new QWidget(results);
        auto* g = new QGridLayout(w);
        g->addWidget(lbl(QStringLiteral("lblFinancialComparison_%1").arg(heads[tab])), 0, 1);
        if (tab < 2) {
            g->addWidget(lbl(QStringLiteral("lblAltSystemName_%1").arg(2 * tab)), 0, 2);
            g->addWidget(lbl(QStringLiteral("lblAltSystemName_%1").arg(2 * tab + 1)), 1, 2);
        } else {
            g->addWidget(lbl(QStringLiteral("lblFinancialComparison_19")), 1, 0);
            g->addWidget(lbl(QStringLiteral("lblAltSystemName_4")), 0, 2);
            g->addWidget(lbl(QStringLiteral("lblAltSystemName_5")), 1, 2);
        }
        int r = 2;
        int unit = 0;
        for (const ResultRow& row : *rows) {
            QStringList parts;
            for (int id : row.ids)
                parts << T_(id);
            QString caption = parts.join(QStringLiteral(":  "));
            if (tab == 2 && row.captionLabel == 27) caption = T_(11258) + QLatin1Char(' ') + T_(11266);
            g->addWidget(lbl(QStringLiteral("lblFinancialComparison_%1").arg(row.captionLabel), caption), r,
                         0);
            if (row.value >= 0) {
                auto* gv = lbl(QStringLiteral("lblGeothermalCosts_%1").arg(row.value));
                gv->setAlignment(Qt::AlignRight);
                m_valueLabels << gv;
                g->addWidget(gv, r, 1);
                if (tab < 2) {
                    auto* av = lbl(QStringLiteral("lblAlternateCosts_%1").arg(row.value));
                    av->setAlignment(Qt::AlignRight);
                    m_valueLabels << av;
                    g->addWidget(av, r, 2);
                } else {
                    g->addWidget(lbl(QStringLiteral("lblAnalysisUnits_%1").arg(unit++)), r, 2);
                }
            }
            ++r;
        }
        g->setRowStretch(r, 1);
        results->addTab(w, T_(6700 + tab));
        ++tab;
    }
    grid->addWidget(results, 3, 0, 1, 5);
    grid->setRowStretch(3, 1);
    return page;
}

void frmFinance::ShowFinanceResults() {
    showResultsState();
    const FinanceResultsTexts t = financeResultsTexts(m);
    for (int i = 0; i < 29; ++i)
        if (auto* l = ctl<QLabel>(QStringLiteral("lblGeothermalCosts_%1").arg(i)))
            l->setText(t.geothermal[i]);
    if (auto* l = ctl<QLabel>(QStringLiteral("lblGeothermalCosts_26"))) l->setToolTip(t.rateOfReturnNote);
    for (int i = 0; i < 19; ++i)
        if (auto* l = ctl<QLabel>(QStringLiteral("lblAlternateCosts_%1").arg(i))) l->setText(t.alternate[i]);
    for (int i = 0; i < 6; ++i)
        ctl<QLabel>(QStringLiteral("lblAltSystemName_%1").arg(i))->setText(t.altSystemName[i]);
    m_alternateLabel->setText(t.currentSystem);
}

void frmFinance::SetResultsUnitLabels() {
    const FinanceResultsTexts t = financeResultsTexts(m);
    ctl<QLabel>(QStringLiteral("lblFinanceTitle_3"))->setText(QLatin1Char(' ') + T_(11250));
    ctl<QPushButton>(QStringLiteral("CACalculateCommand_0"))->setText(T_(2002));
    ctl<QLabel>(QStringLiteral("lblFinancialComparison_0"))->setText(T_(11253));
    for (int i : {1, 20, 24})
        ctl<QLabel>(QStringLiteral("lblFinancialComparison_%1").arg(i))->setText(T_(11002));
    ctl<QLabel>(QStringLiteral("lblFinancialComparison_19"))->setText(T_(6716));
    ctl<QLabel>(QStringLiteral("lblFinancialComparison_28"))->setText(t.npvSavingsCaption);
    ctl<QLabel>(QStringLiteral("lblFinancialComparison_31"))->setText(t.totalCO2Caption);
    const QString dollars = QLatin1Char('(') + T_(11141) + QLatin1Char(')');
    const QString units[8] = {dollars,  dollars,   t.co2Units, t.co2Units,
                              T_(2511), T_(11064), dollars,    dollars};
    for (int i = 0; i < 8; ++i)
        ctl<QLabel>(QStringLiteral("lblAnalysisUnits_%1").arg(i))->setText(units[i]);
}

void frmFinance::optImport_Click(int index) {
    auto* import = ctl<QRadioButton>(QStringLiteral("optImport_0"));
    auto* manual = ctl<QRadioButton>(QStringLiteral("optImport_1"));
    (index == 0 ? import : manual)->setChecked(true);
    import->setStyleSheet(index == 0 ? QString() : QStringLiteral("color: rgb(128,128,128);"));
    manual->setStyleSheet(index == 1 ? QString() : QStringLiteral("color: rgb(128,128,128);"));
    auto* years = ctl<QLineEdit>(QStringLiteral("txtYears"));
    m.importOption = index == 0;
    if (index == 1) {
        years->setEnabled(true);
        years->setStyleSheet(QStringLiteral("background-color: white;"));
        m.importedFromDesign = false;
    } else {
        years->setEnabled(false);
    }
}

void frmFinance::updCurrentSystem_Change(int index) {
    QSpinBox* spin = index == 0 ? m_conventional->alternateUpDown() : m_alternateUpDown;
    // An alternate the analysis does not hold cannot be put on show: the up-down goes back.
    if (spin->value() - 1 >= m.numberOfAlternateSystems) {
        const QSignalBlocker block(spin);
        spin->setValue(m.currentAltSystem + 1);
        return;
    }
    // One alternate on show on both pages; its results come from the record, computing nothing.
    m.currentAltSystem = int16_t(spin->value() - 1);
    syncAlternateUpDowns();
    showFinanceResults(m);
    const bool was = fillingControls;
    fillingControls = true;
    SetConventionalTabCaptions();
    ShowConventionalTabValues();
    ShowFinanceResults();
    SetResultsUnitLabels();
    fillingControls = was;
}

void frmFinance::syncAlternateUpDowns() {
    // The Conventional page's (0) and the Results page's (1).
    const std::pair<QSpinBox*, QLabel*> shown[2] = {
        {m_conventional->alternateUpDown(), m_conventional->alternateLabel()},
        {m_alternateUpDown, m_alternateLabel}};
    for (const auto& upDownAndLabel : shown) {
        {
            const QSignalBlocker block(upDownAndLabel.first);
            upDownAndLabel.first->setValue(m.currentAltSystem + 1);
        }
        upDownAndLabel.second->setText(Format(m.currentAltSystem + 1, QStringLiteral("###")));
    }
}

// ---- Calculate --------------------------------------------------------------------------------

bool frmFinance::runCalculate(bool suppressFiles) {
    m.csvWriteSuppressed = suppressFiles;
    const FinanceRun run = CalculateFinance(m);
    m.csvWriteSuppressed = false;
    if (!run.ok()) {
        MsgBox(this, run.check.message, vbExclamation);
        return false;
    }
    if (!run.fileError.isEmpty()) MsgBox(this, run.fileError, vbExclamation);
    for (int mode : {kCooling, kHeating})
        m_geothermal->showCirculationPumpInputPower(mode);
    ShowGeoAnnualEnergy();
    ShowFinanceResults();
    SetResultsUnitLabels();
    return true;
}

void frmFinance::CACalculateCommand_Click() {
    runCalculate(false);
}

// ---- Project and defaults files ---------------------------------------------------------------

QString frmFinance::proposedFolder() const {
    if (financeFileCheck) return joinPath(documentsPath(), financeDirectory);
    return financeProjectFolder();
}

void frmFinance::rememberFile(const QString& path) {
    const QFileInfo info(path);
    m_filePath = info.absoluteFilePath();
    m.financeFileName = info.fileName();
    const QString docs = canonicalPath(documentsPath());
    const QString folder = canonicalPath(info.absolutePath());
    if (folder == docs)
        financeDirectory.clear();
    else if (folder.startsWith(docs + QLatin1Char('/')))
        financeDirectory = folder.mid(docs.size() + 1);
    else
        financeDirectory = kFinanceFolderName;
    financeFileCheck = true;
    ctl<QLineEdit>(QStringLiteral("txtWorkingFinanceFile"))->setText(m.financeFileName);
}

bool frmFinance::FISaveCommand_Click() {
    QString name;
    if (financeFileCheck)
        name = m.financeFileName;
    else
        name = m.importedFileName.isEmpty() ? T_(1204) + QStringLiteral(".fin") : m.importedFileName;
    QDir().mkpath(proposedFolder());
    const QString path = GetSaveFileName(this, QString(), kFinanceFilter, joinPath(proposedFolder(), name));
    if (path.isEmpty()) return false;
    return saveFinanceFile(path);
}

std::optional<QString> frmFinance::writtenValuesRefusal() const {
    if (const std::optional<InputRefusal> refused = financeProjectRefusal(m)) return refused->what;
    return std::nullopt;
}

bool frmFinance::saveFinanceFile(const QString& path) {
    // Never over a project that another running copy of the program holds,
    // nor over what another program wrote there since, unasked.
    FileClaim claim = m_fileClaim;
    if (!mayWriteOver(this, claim, m_knownFiles, path, [&] { return openFinanceFile(path); })) return false;
    const FinanceFileResult r = writeFinanceProject(m, path);
    if (!r.ok) {
        ShowErrorMessage(this, r.message);
        return false;
    }
    rememberFile(path);
    m_fileClaim = claim;
    m_knownFiles.note(path);
    m_saved.setSaved(financeProjectLines(m));
    m_stateView->showNow();
    const FinanceFileResult defaults = writeFinanceDefaults(m);
    if (!defaults.ok) ShowErrorMessage(this, defaults.message);
    return true;
}

void frmFinance::FIOpenCommand_Click() {
    QDir().mkpath(proposedFolder());
    const QString initial = financeFileCheck ? joinPath(proposedFolder(), m.financeFileName)
                                             : proposedFolder() + QLatin1Char('/');
    const QString path = GetOpenFileName(this, QString(), kFinanceFilter, initial);
    if (path.isEmpty()) return;
    openFinanceFile(path);
}

bool frmFinance::openFinanceFile(const QString& path) {
    // A project open in another running copy of the program is written there.
    const ClaimForOpen claim = claimForOpen(this, m_fileClaim, path);
    if (!claim.open) return false;
    const FinanceFileResult r = readFinanceProject(m, path);
    if (!r.ok) {
        MsgBox(this, r.message, vbExclamation);
        return false;
    }
    rememberFile(path);
    m_fileClaim = claim.claim;
    m_knownFiles.note(path);
    fillingControls = true;
    const bool imported = m.importedFromDesign;
    // The options take the file's states; the pages are shown after, from the model.
    m_loaded = false;
    optImport_Click(m.importOption ? 0 : 1);
    optLA_Click(m.pipeLengthBasis ? 0 : 1);
    m_loaded = true;
    m.importedFromDesign = imported;
    m_costs->showDepreciationChecks();
    macrsCheck_Click();
    syncAlternateUpDowns();
    // The results as the file holds them, in their state: nothing is recalculated.
    showFinanceResults(m);
    ShowFinanceResults();
    SetResultsUnitLabels();
    showAllPages();
    ShowGeoAnnualEnergy();
    fillingControls = false;
    // What was read, as the window would write it again.
    m_saved.setSaved(financeProjectLines(m));
    m_stateView->showNow();
    return true;
}

// ---- Import from a design window --------------------------------------------------------------

void frmFinance::btnFinanceImport_Click() {
    m.importedFromDesign = false;
    const QList<DesignChoice> choices = designChoices ? designChoices() : QList<DesignChoice>();
    if (choices.isEmpty()) {
        MsgBox(this, T_(11283), vbExclamation);
        return;
    }
    QStringList captions;
    for (const DesignChoice& c : choices)
        captions << c.caption;
    const int chosen = frmFinanceImport::choose(this, captions);
    QStringList notes;
    if (chosen < 0) {
        setWindowTitle(T_(11000));
        if (!ctl<QRadioButton>(QStringLiteral("optImport_1"))->isChecked()) optImport_Click(1);
    } else {
        const FinanceImportSource source = choices[chosen].read();
        const FinanceImportResult r = importFromDesign(m, source);
        if (!r.ok) {
            MsgBox(this, r.message, vbExclamation);
            return;
        }
        notes = r.notes;
        setWindowTitle(T_(11000) + QStringLiteral(" - ") + r.baseName);
        fillingControls = true;
        optImport_Click(0);
        if (m_metricCheck->isChecked() != source.metric) m_metricCheck->setChecked(source.metric);
        m_loaded = false; // the pages are shown below, from the imported values
        optLA_Click(0);
        m_loaded = true;
        m_geothermal->allowAreaBasis(r.areaBasisAvailable);
        m_costs->allowAreaBasis(r.areaBasisAvailable);
        m.importedFromDesign = true;
        fillingControls = false;
    }
    runCalculate(true);
    fillingControls = true;
    ShowConventionalTabValues();
    SetConventionalTabCaptions();
    ShowGeothermalTabValues();
    SetGeothermalTabCaptions();
    ShowFinanceResults();
    SetResultsUnitLabels();
    fillingControls = false;
    // The load the design's units leave, which the analysis does not price.
    if (!notes.isEmpty()) MsgBox(this, notes.join(QStringLiteral("\n\n")), vbInformation);
}

// ---- Print and close ---------------------------------------------------------------------------

void frmFinance::FIPrintCommand_Click() {
    // An analysis that cannot be calculated prints no report: the message
    // above says why, and the results on show are not this analysis's.
    if (!runCalculate(false)) return;
    if (printReports)
        printReports();
    else {
        // Until the finance reports are built, say so in the user's language.
        auto* print = ctl<QPushButton>(QStringLiteral("FIPrintCommand"));
        QString what = print ? print->toolTip() : QString();
        if (what.isEmpty() && print) what = print->text().remove(QLatin1Char('&'));
        MsgBox(this, ProgramText(15004, QStringLiteral("%1: not available in this version.")).arg(what),
               vbInformation);
    }
}

int frmFinance::PromptSaveFinanceProject() {
    QString name = m.financeFileName;
    if (name.isEmpty()) name = m.importedFileName;
    if (name.isEmpty()) name = T_(1204) + QStringLiteral(".fin");
    // Only what the window would write and has not written or read is asked
    // about, whatever another window's save did.
    if (!hasUnsavedChanges()) return 0;
    const int answer = MsgBox(this, T_(1202) + QLatin1Char(' ') + name + QLatin1Char(' ') + T_(1203),
                              vbYesNoCancel | vbQuestion, T_(1205));
    if (answer == vbCancel) return -1;
    // A project that has a file is saved to it, a new one through the save
    // dialog; a save that was cancelled or failed keeps the window, so
    // nothing is lost.
    if (answer == vbYes && !(financeFileCheck && QFileInfo(m_filePath).isFile() ? saveFinanceFile(m_filePath)
                                                                                : FISaveCommand_Click()))
        return -1;
    return 0;
}

void frmFinance::closeEvent(QCloseEvent* event) {
    if (PromptSaveFinanceProject() == -1) {
        event->ignore();
        return;
    }
    if (onUnload) onUnload();
    event->accept();
}

// ---- The pages' routines, run by their pages ----------------------------------------------

void frmFinance::optLA_Click(int index) {
    m_geothermal->optLA_Click(index);
}

void frmFinance::SetGeothermalTabCaptions() {
    m_geothermal->SetGeothermalTabCaptions();
    // The window's own controls that are captioned with the Geothermal page.
    ctl<QRadioButton>(QStringLiteral("optImport_0"))->setText(T_(1500));
    ctl<QRadioButton>(QStringLiteral("optImport_1"))->setText(T_(11070));
    ctl<QLabel>(QStringLiteral("lblYearsUnit"))->setText(T_(2511));
    box(QStringLiteral("txtYears"))->show();
}

void frmFinance::ShowGeothermalTabValues() {
    m_geothermal->ShowGeothermalTabValues();
}

void frmFinance::ApplyHybridEquipmentType(int mode) {
    m_geothermal->ApplyHybridEquipmentType(mode);
}

void frmFinance::cbxHybridEquipmentType_Click(int index) {
    m_geothermal->cbxHybridEquipmentType_Click(index);
}

void frmFinance::cbxHybridFuelType_Click(int index) {
    m_geothermal->cbxHybridFuelType_Click(index);
}

void frmFinance::ShowGeoAnnualEnergy() {
    m_geothermal->ShowGeoAnnualEnergy();
}

void frmFinance::SetConventionalTabCaptions() {
    m_conventional->SetConventionalTabCaptions();
}

void frmFinance::ShowConventionalTabValues() {
    m_conventional->ShowConventionalTabValues();
}

void frmFinance::ApplyAltEquipmentType(int mode) {
    m_conventional->ApplyAltEquipmentType(mode);
}

void frmFinance::cbxAltEquipmentType_Click(int index) {
    m_conventional->cbxAltEquipmentType_Click(index);
}

void frmFinance::cbxAltFuelType_Click(int index) {
    m_conventional->cbxAltFuelType_Click(index);
}

void frmFinance::ShowAltAnnualEnergy() {
    m_conventional->ShowAltAnnualEnergy();
}

void frmFinance::SetUtilitiesTabCaptions() {
    m_costs->SetUtilitiesTabCaptions();
}

void frmFinance::ShowUtilitiesTabValues() {
    m_costs->ShowUtilitiesTabValues();
}

void frmFinance::cbxEnergyInflationRate_Click() {
    m_costs->cbxEnergyInflationRate_Click();
}

void frmFinance::SetOtherCostsTabCaptions() {
    m_costs->SetOtherCostsTabCaptions();
}

void frmFinance::SyncCostSelection() {
    m_costs->SyncCostSelection();
}

void frmFinance::ShowOtherCostsTabValues() {
    m_costs->ShowOtherCostsTabValues();
}

void frmFinance::cbxSystemMaintenanceType_Click() {
    m_costs->cbxSystemMaintenanceType_Click();
}

void frmFinance::cbxMaintenanceFuelType_Click() {
    m_costs->cbxMaintenanceFuelType_Click();
}

void frmFinance::ShowIncentivesTab() {
    m_costs->ShowIncentivesTab();
}

// The main window's Metric and English commands.
void frmFinance::setMetricCheck(int value) {
    m_metricCheck->setChecked(value != 0);
}

} // namespace cvn::fin
