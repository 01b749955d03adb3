#pragma once
// The controls of the heat pump editor, as a form class: setupUi lays them
// out in the window, names them and connects each command to the function
// the window hands it. It holds no catalogue state and runs no rule.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace cvn {

class HPEditLayout {
public:
    // What the controls run, each as the window hands it.
    struct Commands {
        std::function<void()> mfg, series, metric, selectMfg, proceed, cancel;
        std::function<void()> pumpChosen; // a row of the pump list chosen
        std::function<void()> newPump, copy, remove, reorder, clear, save, editSeries, deleteSeries, exit;
        std::function<void()> pumpModelEdited, pumpType, test;
        std::function<void(int)> calculateCoefficients, coefficientsCalculate, zeroZap;
    };
    // Lays the controls out in window; the series boxes' events go to entryFilter.
    void setupUi(QWidget* window, Commands commands, QObject* entryFilter);

    // The four panels shown or hidden, as the window's state has them.
    void showPanels(bool noInfo, bool pumpInfo, bool insideInfo, bool pumpData);
    void clearPumpList(); // without the selection handling
    // A list's items, its first one chosen, without its click handling.
    static void setComboItems(QComboBox* combo, const QStringList& items);
    void setInfoBoxesEditable(bool editable);
    void setListCommands(bool enabled); // the list commands that need a pump
    // The text of a box, put without running its change handling.
    static void write(QLineEdit* box, const QString& text);
    // The red out-of-date mark of a coefficient or Test button, on or off.
    static void markOutOfDate(QPushButton* button, bool red);
    // True when a coefficient or Test button carries that mark.
    static bool isMarkedOutOfDate(const QPushButton* button);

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

private:
    QWidget* buildGeneralTab();
    QWidget* buildSourceTab(int mode);
    QWidget* buildCorrectionsTab(int set);
    QWidget* buildTestTab();
    // A data box named name_index (name alone for index -1); its entry
    // handling is bound by the data pane.
    QLineEdit* dataBox(const QString& name, int index, bool readOnly = false);

    QWidget* m_form = nullptr;
    Commands m_commands;
};

} // namespace cvn
