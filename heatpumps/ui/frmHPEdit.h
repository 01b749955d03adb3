#pragma once
// The heat pump catalogue editor: manufacturers and their series (the
// catalogue index), the pumps of one open series (its series file) with
// their ratings, load-side corrections, fitted coefficients and a test point.
// All values are held in US customary units; MetricCheck switches the display.

#include "common/core/FileClaim.h"
#include "common/core/KnownFiles.h"
#include "common/core/SavedFile.h"
#include "common/core/Units.h"
#include "contracts/core/UnitSwitchWindow.h"
#include "heatpumps/core/CoefficientFitting.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpCatalogueIndex.h"
#include "heatpumps/core/PumpCatalogueRules.h"
#include "heatpumps/core/PumpMessages.h"
#include "heatpumps/core/PumpRecords.h"
#include "heatpumps/ui/HPEditDataPane.h"
#include "heatpumps/ui/HPEditLayout.h"

#include <QCheckBox>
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

class DerivedStateView;
class NumericBox;

// The Test tab's entries (testSourceEWT and the rest) are the window's own, as PumpTestEntries.
class frmHPEdit : public QWidget,
                  public UnitSwitchWindow,
                  public PumpTestEntries,
                  public HoldsClaimedFiles,
                  private PumpMessageSink,
                  private HPEditLayout {
    Q_OBJECT
public:
    // The catalogue index it may write, and the open series' file.
    std::vector<Held> heldFiles() const override {
        std::vector<Held> held{{PumpListFilePath(), &m_listClaim}};
        if (!m_seriesPath.isEmpty()) held.push_back({m_seriesPath, &m_seriesClaim});
        return held;
    }
    explicit frmHPEdit(QWidget* parent = nullptr);
    ~frmHPEdit() override;

    // ---- Window state ----
    PumpCatalogueIndex catalogue;           // mfgList and mfgCount
    std::vector<cvn::pump> seriesPumps;     // the pumps of the open series, in list order
    std::array<int, 2> activeSeriesIndex{}; // (0) manufacturer, (1) its series whose file is open
    QString m_seriesListOf;                 // the manufacturer the series list holds the series of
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

    QCheckBox* MetricCheck() const { return m_metricCheck; }
    void setMetricCheck(int value) override { m_metricCheck->setChecked(value != 0); }
    bool metric() const;

protected:
    using QWidget::metric; // the paint device's overload, beside ours
public:
    using HPEditLayout::isMarkedOutOfDate; // a coefficient or Test button's out-of-date mark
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
    // Reads a series file into the window; its messages go to `messages`
    // (the window's message boxes when none).
    void readPumps(const QString& fileName, PumpMessageSink* messages = nullptr);
    bool WritePumpList();
    bool WritePumpFile(const QString& fileName);
    void ShowPumpData(int index);
    void CopyPumpData(int source, int target);
    void CreatePumpRecord(int index);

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
        SavedContent saved;
        // Series files the change may write: their bytes, or none when absent.
        std::vector<std::pair<QString, std::optional<QByteArray>>> files;
    };
    CatalogueSnapshot takeSnapshot(const QStringList& seriesFileNames) const;
    void restoreSnapshot(const CatalogueSnapshot& snapshot);

    void showPumpMessage(const QString& text, PumpMessageStyle style, const QString& title) override;
    void PumpModelText_Change();
    void afterSeriesStored();
    void refillManufacturerLists();
    // Unsaved changes: what Save would write (the open series' file) differs
    // from what the window last wrote or read of it. Derived, never marked:
    // it alone decides the Save button and the questions before the set is
    // left; an event that changes no pump changes nothing.
    bool holdsUnsavedChanges() const;
    QStringList heldSeriesLines() const;      // what Save would write now; none without a series
    void showSaveState();                     // the Save button from holdsUnsavedChanges
    void noteSeriesHeld(const QString& path); // the open series as its file `path` holds it (read or written)
    void noteNoSeriesHeld();                  // no series open: nothing to save, no series claimed
    bool askSaveFirst();                      // false: Cancel
    // Before a list choice leaves the open series: the save question while
    // it is unsaved; false (the lists back on the series held) on Cancel.
    bool mayLeaveSeries();
    void selectPumpRow(int row);
    PumpManufacturerInfo frameManufacturer() const;
    PumpSeriesInfo frameSeries() const;
    int pumpCount() const;

    // After a refused save: the refused pump selected, and the box holding
    // the number its refusal names shown on its tab with the focus.
    void showRefusedEntry(const PumpSeriesRefused& refused);

    CoefficientFitter m_fitter;
    HPEditDataPane* m_data = nullptr; // the pump data tabs
    SavedContent m_saved;             // the open series as its file holds it; none without a series
    FileClaim m_seriesClaim;          // the open series' file, while this editor holds it
    FileClaim m_listClaim;            // the catalogue index, while this editor may write it
    KnownFiles m_knownFiles;          // the index and the open series as the editor last read or wrote them
    bool m_listTaken = false;         // the index is read again once the edit that would write it is undone
    QString m_seriesPath;             // the open series' file; empty without a series
    DerivedStateView* m_stateView = nullptr;

    bool m_unloaded = false;
};

} // namespace cvn
