#pragma once
// The heat pump catalogue editor: manufacturers and their series (the
// catalogue index), the pumps of one open series (its series file) with
// their ratings, load-side corrections, fitted coefficients and a test point.
// All values are held in US customary units; MetricCheck switches the display.

#include "common/core/Units.h"
#include "heatpumps/core/CoefficientFitting.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpCatalogueIndex.h"
#include "heatpumps/core/PumpCatalogueRules.h"
#include "heatpumps/core/PumpMessages.h"
#include "heatpumps/core/PumpRecords.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace cvn {

class NumericBox;

class frmHPEdit : public QWidget, private PumpMessageSink {
    Q_OBJECT
public:
    explicit frmHPEdit(QWidget* parent = nullptr);
    ~frmHPEdit() override;

    // ---- Window state ----
    PumpCatalogueIndex catalogue;           // mfgList and mfgCount
    std::vector<cvn::pump> seriesPumps;     // the pumps of the open series, in list order
    std::array<int, 2> activeSeriesIndex{}; // (0) manufacturer, (1) its series whose file is open
    QStringList mfgComboItems;              // texts of MfgCombo / SelectMfgCombo
    QStringList seriesComboItems;           // texts of SeriesCombo after item 0
    QString infoFrameMode;                  // "newMfg", "newSeries" or "Return"
    bool existingMfgSelected = false;
    int selectedMfgIndex = 0;
    bool fillingControls = false;
    bool switchingUnits = false;
    bool seriesFileMissing = false;
    double seriesFileVersion = 0;
    // The open series file was not read to its end: saving would lose the
    // pumps not read, so it is refused.
    bool seriesReadIncomplete = false;
    int pumpCounter = 0; // running number of the default names of new pumps
    // The Test tab, per mode (0 cooling, 1 heating), English units.
    double testSourceEWT[2] = {0, 0};       // °F
    double testSourceFlow[2] = {0, 0};      // gpm
    double testLoadTemperature[2] = {0, 0}; // °F
    double testLoadFlow[2] = {0, 0};        // cfm or gpm, as the nominal flow
    double testCapacity[2] = {0, 0};        // kBtu/h
    double testPower[2] = {0, 0};           // kW
    double testCOP[2] = {0, 0};

    QCheckBox* MetricCheck() const { return m_metricCheck; }
    bool metric() const;
protected:
    using QWidget::metric; // the paint device's overload, beside ours
public:
    // The selected pump, or null when the list is empty.
    cvn::pump* currentPump();

    // ---- Window events ----
    void Form_Load();
    void Form_Activate();
    void MetricCheck_Click();
    void MfgCombo_Click();
    void SeriesCombo_Click();
    void SelectMfgCombo_Click();
    void ProceedCommand_Click();
    void CancelCommand_Click();
    void DeleteSeriesCommand_Click();
    void ExitCommand_Click();
    void EditSeriesCommand_Click();
    void NewCommand_Click();
    void CopyCommand_Click();
    void RemoveCommand_Click();
    void ReorderCommand_Click();
    void ClearCommand_Click();
    // False when the series could not be written (Save stays enabled).
    bool SaveCommand_Click();
    void PumpNamesList_Click();
    void CalculateCoefficientsCommand_Click(int index);
    void CoefficientsCalculateCommand_Click(int index);
    void TestCommand_Click();
    void PumpTypeOption_Click();
    void cmdZeroZap_Click(int index);

    // ---- Routines ----
    void FillManufacturerCombos();
    void FillSeriesCombo(const QString& text);
    void FillPumpInfoFrame();
    void SetTestDefaults();
    void SetPumpInfoFrameVariables();
    void SetPumpDataTabsVariables();
    void SetPumpDataTabsSwitchVariables();
    void ReadPumpList();
    void readPumps(const QString& fileName);
    bool WritePumpList();
    bool WritePumpFile(const QString& fileName);
    void ShowPumpData(int index);
    void CopyPumpData(int source, int target);
    void CreatePumpRecord(int index);

    // True when a coefficient or Test button carries the out-of-date mark.
    static bool isMarkedOutOfDate(const QPushButton* button);

    // Runs once when the window is closed (the opener clears its open flag there).
    std::function<void()> onUnload;
    // Called after the catalogue index or a series file was written, so that
    // open loads windows list the new manufacturers, series and pumps.
    std::function<void()> onCatalogueWritten;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a catalogue change may alter, taken before it so that a change
    // whose files could not be written leaves catalogue and window as they were.
    struct CatalogueSnapshot {
        PumpCatalogueIndex catalogue;
        std::vector<cvn::pump> seriesPumps;
        std::array<int, 2> activeSeriesIndex{};
        QString infoFrameMode;
        bool existingMfgSelected = false;
        bool seriesReadIncomplete = false;
        double seriesFileVersion = 0;
        int pumpCounter = 0;
        // Series files the change may write: their bytes, or none when absent.
        std::vector<std::pair<QString, std::optional<QByteArray>>> files;
    };
    CatalogueSnapshot takeSnapshot(const QStringList& seriesFileNames) const;
    void restoreSnapshot(const CatalogueSnapshot& snapshot);

    void showPumpMessage(const QString& text, PumpMessageStyle style, const QString& title) override;
    void buildWindow();
    QWidget* buildGeneralTab();
    QWidget* buildSourceTab(int mode);
    QWidget* buildCorrectionsTab(int set);
    QWidget* buildTestTab();
    // A data box named name_index (name alone for index -1); its entry
    // handling is bound by bindDataBoxes.
    QLineEdit* dataBox(const QString& name, int index, bool readOnly = false);
    void setComboItems(QComboBox* combo, const QStringList& items);
    void setInfoBoxesEditable(bool editable);
    void showPanels(bool noInfo, bool pumpInfo, bool insideInfo, bool pumpData);
    void afterSeriesStored();
    void refillManufacturerLists();
    // Save is on and the series file does not hold what Save would write
    // (Save goes off when it does).
    bool holdsUnsavedChanges();
    bool askSaveFirst(); // false: Cancel
    void markOutOfDate(QPushButton* button, bool red);
    static void write(QLineEdit* box, const QString& text);
    void selectPumpRow(int row);
    void setListCommands(bool enabled);
    void applyTestLabels(int mode);
    void showTestInputs();
    void showCoefficients(const cvn::pump& p);
    void typeLabels(const cvn::pump& p);
    PumpManufacturerInfo frameManufacturer() const;
    PumpSeriesInfo frameSeries() const;
    int pumpCount() const;

    // The numeric boxes of the data tabs, each under the rule of the number
    // it edits (`member`: none while no pump is selected), and what leaving
    // one does besides.
    void bindDataBoxes();
    NumericBox* ruleBox(QLineEdit* edit, PumpField field, std::function<double*()> member,
                        std::function<const UnitConversion&()> unit, const char16_t* pattern,
                        std::function<void()> afterLeave, bool zeroOutOfUse = false);

    // The boxes bound to a number of the selected pump, with that number.
    std::vector<std::pair<QLineEdit*, std::function<double*()>>> m_pumpBoxes;
    // After a refused save: the refused pump selected, and the box holding
    // the number its refusal names shown on its tab with the focus.
    void showRefusedEntry(const PumpSeriesRefused& refused);

    CoefficientFitter m_fitter;
    QCheckBox* m_metricCheck = nullptr;
    QWidget* PumpStylePicture = nullptr;
    QWidget* NoInfoPicture = nullptr;
    QWidget* PumpInfoPicture = nullptr;
    QWidget* InsidePumpInfoPicture = nullptr;
    QWidget* PumpDataPicture = nullptr;
    QComboBox* MfgCombo = nullptr;
    QComboBox* SeriesCombo = nullptr;
    QComboBox* SelectMfgCombo = nullptr;
    QGroupBox* PumpInfoFrame = nullptr;
    QGroupBox* ManufacturerAddressFrame = nullptr;
    QGroupBox* SeriesInfoFrame = nullptr;
    QLineEdit* ManufacturerAddressText[5] = {};
    QLabel* ManufacturerAddressLabel[5] = {};
    QLineEdit* SeriesInfoText[2] = {};
    QLabel* SeriesInfoLabel[3] = {};
    QDateEdit* SeriesInfoDTPicker = nullptr;
    QPushButton* ProceedCommand = nullptr;
    QPushButton* CancelCommand = nullptr;
    QLabel* NoPumpInfoLabel = nullptr;
    QListWidget* PumpNamesList = nullptr;
    QPushButton* NewCommand = nullptr;
    QPushButton* CopyCommand = nullptr;
    QPushButton* RemoveCommand = nullptr;
    QPushButton* ReorderCommand = nullptr;
    QPushButton* ClearCommand = nullptr;
    QPushButton* SaveCommand = nullptr;
    QPushButton* EditSeriesCommand = nullptr;
    QPushButton* DeleteSeriesCommand = nullptr;
    QPushButton* ExitCommand = nullptr;
    QTabWidget* PumpDataTabs = nullptr;
    QLabel* PumpDataNoPumpsLabel = nullptr;

    // General tab
    QLineEdit* PumpModelText = nullptr;
    QRadioButton* PumpTypeOption[2] = {};
    QLineEdit* txtRecommendedFlow[2] = {};
    QLineEdit* txtRecommendedPressureDrop[2] = {};
    QLabel* lblRecommend[6] = {};
    QGroupBox* PumpTabsFrame[4] = {};
    QGroupBox* PumpModelFrame = nullptr;
    QGroupBox* PumpTypeFrame = nullptr;
    QGroupBox* frmManufacturersRecommendations = nullptr;
    // Source tabs [mode]
    QLineEdit* FlowRateText[2][2] = {};    // Cooling/HeatingFlowRateText
    QLineEdit* EWTText[2][3] = {};         // Cooling/HeatingEWTText
    QLineEdit* CapacityText[2][2][3] = {}; // [mode][flow][row] FR1/FR2 capacity
    QLineEdit* PowerText[2][2][3] = {};
    QLineEdit* FlowFactorText[2][2] = {};
    QLineEdit* CoefficientsCapacityText[2][3] = {};
    QLineEdit* CoefficientsPowerText[2][3] = {};
    QPushButton* CalculateCoefficientsCommand[2] = {};
    // Correction tabs [mode]
    QLineEdit* ELTText[2][5] = {};
    QLineEdit* PercentNominalText[2][5] = {};
    QLineEdit* CorrectionsCapacityFactorText[2][10] = {};
    QLineEdit* CorrectionsPowerFactorText[2][10] = {};
    QLineEdit* CorrectionsCapacityCoefficientsText[2][8] = {};
    QLineEdit* CorrectionsPowerCoefficientsText[2][8] = {};
    QLineEdit* NominalFlowText = nullptr;
    QPushButton* CoefficientsCalculateCommand[2] = {};
    QPushButton* cmdZeroZap[8] = {};
    QGroupBox* CorrectionsFrame[2] = {};
    // Test tab [mode]
    QLineEdit* TestSourceEWTText[2] = {};
    QLineEdit* TestSourceFlowText[2] = {};
    QLineEdit* TestLoadELTText[2] = {};
    QLineEdit* TestLoadFlowText[2] = {};
    QLabel* TestCapacityLabel[2] = {};
    QLabel* TestPowerLabel[2] = {};
    QLabel* TestCOPLabel[2] = {};
    QPushButton* TestCommand = nullptr;
    // Captions and unit labels, by their names
    QLabel* ELTLabel[4] = {};
    QLabel* NominalFlowRateLabel[3] = {};
    QLabel* FlowRateUnitsLabel[5] = {};
    QLabel* EWTUnitsLabel[3] = {};
    QLabel* ELTUnitsLabel[4] = {};
    QLabel* CapacityUnitsLabel[5] = {};
    QLabel* PowerUnitsLabel[3] = {};
    QLabel* COPLabel[2] = {};
    QList<QPair<QWidget*, int>> m_captions; // control and resource id, set by the caption routines

    bool m_unloaded = false;
};

} // namespace cvn
