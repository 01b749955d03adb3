#pragma once
// The thermal conductivity window: one thermal response test with its
// results, bore, flow, diffusivity and project information pages, its
// import, calculation, project file and report commands.

#include "common/core/FileClaim.h"
#include "common/core/KnownFiles.h"
#include "common/core/SavedFile.h"
#include "conductivity/core/ConductivityTest.h"
#include "conductivity/ui/frmEcGraph2DTC.h"
#include "contracts/core/UnitSwitchWindow.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace cvn {

class ConductivityDiffusivityPane;
class DerivedStateView;
class ConductivityInfoPane;
class ConductivityResultsPane;
class NumericBox;

// What the report prints of the window's boxes, captions and lists, as they
// show now.
struct ConductivityShownTexts {
    QString intervalStart, intervalEnd;
    QString groundTemperature, groundTemperatureUnits, boreholeLength, boreholeLengthUnits;
    QString boreholeDiameter, boreholeDiameterUnits, pipeSize, groutConductivity, groutConductivityUnits;
    QString drillingMethod, drillingTime;
    // The soil's specific heat, dry density and moisture, and their units.
    std::array<QString, 3> soilValues, soilUnits;
    QString modelName;
    // Power deviation, power variation, temperature, flow rate, slope
    // stability, water flow test.
    std::array<QString, 6> thresholds;
};

class frmConductivity : public QWidget, public HoldsClaimedFiles, public UnitSwitchWindow {
    Q_OBJECT
public:
    // The project file it opened or last saved.
    std::vector<Held> heldFiles() const override {
        if (m_filePath.isEmpty()) return {};
        return {{m_filePath, &m_fileClaim}};
    }
    explicit frmConductivity(QWidget* parent = nullptr);
    ~frmConductivity() override;

    conductivity::ConductivityTest& test() { return m_test; }
    const conductivity::ConductivityTest& test() const { return m_test; }
    QCheckBox* MetricCheck() const { return m_metricCheck; }
    void setMetricCheck(int value) override;
    bool metric() const { return m_metricCheck->isChecked(); }

protected:
    using QWidget::metric; // the paint device's overload, beside ours
public:
    // The graph window, while one is open.
    frmEcGraph2DTC* graphWindow() const { return m_graph.data(); }
    // The four graph pictures of the last calculation (the report prints them).
    const std::array<QImage, 4>& picHold() const { return m_picHold; }
    // The results' state against the inputs and test data the window holds now.
    ResultsState resultsState() const;
    // The Calculate button carries the stale mark: the results on show were
    // calculated, but an input or the test data changed since.
    bool calculateStale() const { return resultsState() == ResultsState::Stale; }
    // What Save would write differs from what the window last wrote or read
    // (or held when it was made): the close question follows it.
    bool hasUnsavedChanges() const;
    // The Calculate Coefficients button carries the stale mark: the fit
    // points differ from those the coefficients were fitted to (or read with).
    bool coefficientsStale() const;

    // ---- Commands ----
    void TCImportCommand_Click();
    void cmdCalculate_Click();
    // True when the file was written.
    bool TCSaveCommand_Click();
    // Writes the project to path (no dialog); true when it was written.
    bool saveProjectTo(const QString& path);
    void TCOpenCommand_Click();
    // Reads the project file at `path` into the window (false, saying why, when it was not read).
    bool openProjectFile(const QString& path);
    void TCPrintCommand_Click();
    void cmdGrphButton_Click();
    void cmdCalculateCoefficients_Click();
    // True when the window is to stay open.
    bool PromptSaveConductivityProject();

    // ---- What the main window supplies ----
    std::function<void()> onUnload;
    std::function<void()> showSoilTables;
    std::function<bool()> includeDesignerDetails; // Settings > Include Designer Details in Projects
    // Shows a new graph window beside this one (as a child of the main window).
    std::function<void(frmEcGraph2DTC*)> showGraphWindow;
    // Shows the report of this window (the report layer's preview).
    std::function<void(frmConductivity&)> showReport;

    // ---- What the report reads ----
    QString resultValueText(int row) const;
    QString resultUnitText(int row) const;
    ConductivityShownTexts shownTexts() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBorePage(QWidget* page);
    void buildFlowPage(QWidget* page);

    void InitializeConductivityDefaults();
    void refreshAll();
    void SetBorePaneVariables();
    void SetBorePaneSwitchVariables();
    void SetFlowRateCaptions();
    void SetFlowRateUnits();
    void MetricCheck_Click();
    void GTAutoEntryCheck_Click();
    void cbxModelName_Click();
    void cbxPipeDiameter_Click();
    bool CheckPipesFitBorehole();
    void groundTemperatureLeft();
    void showFileNames();
    // The stale marks of the two Calculate buttons, from the data: shown
    // again after every change (DerivedStateView), never marked.
    void showState();
    // The fit points the flow coefficients in use were fitted to.
    std::pair<std::array<double, 3>, std::array<double, 3>> fitPoints() const;
    QString dataFolder() const;

    conductivity::ConductivityTest m_test;
    bool m_updatingControls = false;
    bool m_unloaded = false;
    QString m_filePath;      // the project file saved or opened, whole; empty for none
    FileClaim m_fileClaim;   // that file, while this window holds it
    KnownFiles m_knownFiles; // that file as the window last read or wrote it
    SavedContent m_saved;    // what the window last wrote or read, or held when made
    std::pair<std::array<double, 3>, std::array<double, 3>> m_fittedPoints{};
    // The ground temperature typed before the estimator was switched on in
    // this window: switched off again, the test holds it again.
    std::optional<double> m_typedGroundTemperature;
    DerivedStateView* m_stateView = nullptr;
    std::array<QImage, 4> m_picHold;
    QPointer<frmEcGraph2DTC> m_graph;

    QCheckBox* m_metricCheck = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_importName = nullptr;
    QLineEdit* m_projectName = nullptr;
    ConductivityResultsPane* m_results = nullptr;
    ConductivityDiffusivityPane* m_diffusivity = nullptr;
    ConductivityInfoPane* m_information = nullptr;
    // The Bore and Flow pages' captions and the Bore page's frame, shown
    // again in the language library's texts.
    struct PageCaptions {
        QLabel *boreTitle = nullptr, *length = nullptr, *ground = nullptr, *diameter = nullptr,
               *pipe = nullptr, *grout = nullptr, *drillingMethod = nullptr, *drillingTime = nullptr,
               *drillingTimeUnits = nullptr;
        QGroupBox* reference = nullptr;
        QLabel *flowTitle = nullptr, *model = nullptr, *coefficientsTitle = nullptr;
    } m_captions;
    // Bore
    QCheckBox* m_gtAuto = nullptr;
    QComboBox* m_pipe = nullptr;
    QLineEdit* m_drillingMethod = nullptr;
    std::array<QLabel*, 4> m_boreUnits{};
    // Flow
    QComboBox* m_model = nullptr;
    std::array<QLabel*, 3> m_coefficients{};
    std::array<QLabel*, 4> m_fitDescriptor{};
    QPushButton* m_calcCoefficients = nullptr;
    std::vector<QWidget*> m_fitInputs;
    // Numeric boxes by member
    NumericBox *m_groundBox = nullptr, *m_lengthBox = nullptr, *m_diameterBox = nullptr,
               *m_groutBox = nullptr, *m_drillingTimeBox = nullptr;
    std::array<NumericBox*, 3> m_fitFlowBox{}, m_fitDropBox{};
};

} // namespace cvn
