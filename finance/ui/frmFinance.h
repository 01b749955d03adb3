#pragma once
// The finance window: the life-cycle cost of the geothermal system (with its
// hybrid supplement) against up to five conventional systems. It owns the
// finance analysis (FinanceModel) and shows it on six pages: Results,
// Geothermal, Conventional, Utilities, Other Costs and Incentives. Every box
// stores what the user types into the analysis, in US units whatever the
// unit switch; values the window writes for display are never stored back.
//
// What the window needs of the program (the design windows to import from,
// the finance chart window, help pages, reports, its registration) comes in
// through the hooks below, which the main window's wiring sets.

#include "common/core/FileClaim.h"
#include "common/core/KnownFiles.h"
#include "common/core/SavedFile.h"
#include "common/ui/NumericBox.h"
#include "contracts/core/UnitSwitchWindow.h"
#include "finance/core/FinanceGraphAdapter.h"
#include "finance/core/FinanceImport.h"
#include "finance/core/FinanceModel.h"
#include "finance/ui/FinancePage.h"
#include "finance/ui/FinanceReportAdapter.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace cvn {
class DerivedStateView;
class NumericBox;
struct BoxConfig;
} // namespace cvn

namespace cvn::fin {

class FinanceConventionalPage;
class FinanceCostPages;
class FinanceGeothermalPage;

// The window hands each page what it uses: the page context and the page's hooks.
class frmFinance : public QWidget, public EntryJudge, public HoldsClaimedFiles, public UnitSwitchWindow {
    Q_OBJECT
public:
    // The project file it opened or last saved.
    std::vector<Held> heldFiles() const override {
        if (m_filePath.isEmpty()) return {};
        return {{m_filePath, &m_fileClaim}};
    }
    explicit frmFinance(QWidget* parent = nullptr);
    // A value of the project file that its reader would refuse now: an entry
    // that makes one so is refused, naming the input typed.
    std::optional<QString> writtenValuesRefusal() const override;
    ~frmFinance() override;

    // ---- Hooks set by the program's wiring -----------------------------------------
    // A design window the import can read: its caption and a reader of its values.
    struct DesignChoice {
        QString caption;
        std::function<FinanceImportSource()> read;
    };
    std::function<QList<DesignChoice>()> designChoices;
    std::function<void()> openGraph;                       // a new finance chart window
    std::function<void(const QString& page)> openHelpPage; // "C02EmissionsRates", "WaterUsageRates"
    std::function<void()> printReports;                    // the finance reports of reportSource()
    std::function<void()> onUnload;                        // the window closes

    // ---- The analysis --------------------------------------------------------------------
    FinanceModel& model() { return m; }
    const FinanceModel& model() const { return m; }
    FinanceGraphAdapter& graphSource() { return *m_graph; }
    // What the finance reports read of the window.
    FinanceReportSource& reportSource() { return m_report; }
    // The results' state against the inputs the analysis holds now.
    ResultsState resultsState() const;
    // What Save would write differs from what the window last wrote or read
    // (or held when it was made): the close question and the Save button
    // follow it.
    bool hasUnsavedChanges() const;
    // The finance report chosen in the report selection dialog (1 to 5, 0 none).
    int16_t FIPrintOption = 0;
    bool fillingControls = false;
    QString financeDirectory;      // folder of the project file, relative to the documents folder
    bool financeFileCheck = false; // a project file was saved or opened in this window

    // ---- Window events -------------------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    QCheckBox* MetricCheck() const { return m_metricCheck; }
    void setMetricCheck(int value) override;
    void MetricCheck_Click();
    void CACalculateCommand_Click();
    bool FISaveCommand_Click(); // true when the project was written
    void FIOpenCommand_Click();
    void FIPrintCommand_Click();
    void btnFinanceImport_Click();
    void finGraphCommand_Click();
    void macrsCheck_Click();
    void optImport_Click(int index);
    void optLA_Click(int index);
    void updCurrentSystem_Change(int index);
    void sstFinance1_Click(int previousTab);
    // -1 when the user cancelled the close, 0 otherwise.
    int PromptSaveFinanceProject();
    // Opens a project file without the file dialog.
    bool openFinanceFile(const QString& path);
    // Saves to a path without the file dialog.
    bool saveFinanceFile(const QString& path);

    // ---- Page routines ----------------------------------------------------------------------
    void ShowFinanceResults();
    void SetResultsUnitLabels();
    void SetGeothermalTabCaptions();
    void ShowGeothermalTabValues();
    void ApplyHybridEquipmentType(int mode);
    void cbxHybridFuelType_Click(int index);
    void cbxHybridEquipmentType_Click(int index);
    void ShowGeoAnnualEnergy();
    void SetConventionalTabCaptions();
    void ShowConventionalTabValues();
    void ApplyAltEquipmentType(int mode);
    void cbxAltEquipmentType_Click(int index);
    void cbxAltFuelType_Click(int index);
    void ShowAltAnnualEnergy();
    void SetUtilitiesTabCaptions();
    void ShowUtilitiesTabValues();
    void cbxEnergyInflationRate_Click();
    void SetOtherCostsTabCaptions();
    void ShowOtherCostsTabValues();
    void SyncCostSelection();
    void cbxSystemMaintenanceType_Click();
    void cbxMaintenanceFuelType_Click();
    void ShowIncentivesTab();

    // The box of a control (tests drive boxes through these).
    NumericBox* box(const QString& objectName) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Builders.
    QWidget* buildResultsPage();
    QLabel* lbl(const QString& name, const QString& text = QString());
    QLineEdit* edit(const QString& name);
    NumericBox* bind(QLineEdit* edit, const BoxConfig& config, std::function<double()> get,
                     std::function<void(double)> set);
    // A control the window built, kept under its name (set before): the
    // window finds its own controls, never a page's.
    template <typename T> T* own(T* control) {
        m_controls.emplace(control->objectName(), control);
        return control;
    }
    template <typename T = QWidget> T* ctl(const QString& name) const {
        const auto it = m_controls.find(name);
        return it == m_controls.end() ? nullptr : qobject_cast<T*>(it->second);
    }
    FinancePageContext pageContext();
    // What the window's or a page's control of that name shows (the reports read it).
    std::optional<QString> shownText(const QString& name) const;
    QString T_(int id) const; // resource text
    bool metric() const;

protected:
    using QWidget::metric; // the paint device's overload, beside ours
private:
    // The Calculate button's mark and the value labels' look from the
    // results' state, and the Save button from the unsaved changes: shown
    // again after every change (DerivedStateView), derived, never marked.
    void showResultsState();
    // Both alternate up-downs show the alternate on show.
    void syncAlternateUpDowns();
    void showAllPages();
    bool runCalculate(bool suppressFiles); // false when the analysis could not be calculated
    void showHelpPage(const QString& page) {
        if (openHelpPage) openHelpPage(page);
    }
    QString proposedFolder() const;
    void rememberFile(const QString& path);

    FinanceModel m;
    std::unique_ptr<FinanceGraphAdapter> m_graph;
    std::map<QString, QWidget*> m_controls; // the window's own, by name
    // Every page's boxes, by name.
    FinanceBoxes m_boxes{this, [this] { return metric(); }, [this] { return fillingControls; }};
    FinanceReportAdapter m_report{
        m, FIPrintOption,
        FinanceReportHooks{[this] { return objectName(); }, [this] { return metric(); },
                           [this](const QString& name) { return shownText(name); }}};
    std::unique_ptr<FinanceGeothermalPage> m_geothermal;
    std::unique_ptr<FinanceConventionalPage> m_conventional;
    std::unique_ptr<FinanceCostPages> m_costs;
    // The Results page's value labels (lblGeothermalCosts_n, lblAlternateCosts_n),
    // greyed while their numbers are stale.
    QList<QPointer<QLabel>> m_valueLabels;
    // The Results page's up-down of the alternate on show and its label.
    QSpinBox* m_alternateUpDown = nullptr;
    QLabel* m_alternateLabel = nullptr;
    QCheckBox* m_metricCheck = nullptr;
    QTabWidget* m_tabs = nullptr;
    int m_currentTab = 0;
    bool m_loaded = false;
    QString m_filePath;      // the project file saved or opened, whole
    FileClaim m_fileClaim;   // that file, while this window holds it
    KnownFiles m_knownFiles; // that file as the window last read or wrote it
    SavedContent m_saved;    // what the window last wrote or read, or held when made
    DerivedStateView* m_stateView = nullptr;
};

} // namespace cvn::fin
