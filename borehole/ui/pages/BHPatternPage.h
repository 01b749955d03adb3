#pragma once
// The Pattern page of the borehole window: the rectangular field (rows
// across and down, separation), bores per circuit, depth of insulation, the
// fixed length mode, and the grid layouts taken from grid files or handed
// over by the Grid Builder.
//
// It is handed the design's values (BHPageValues), the Fluid page's inlet
// temperatures (BHInletSide) and asks the window only what its Hooks say.

#include "borehole/core/GridFiles.h"
#include "borehole/core/GridImportTarget.h"
#include "borehole/ui/pages/BHGridFilePane.h"
#include "borehole/ui/pages/BHPageValues.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cvn {

class BHInletSide;
class ClaimedFiles;
class LoadsModule;
class NumericBox;
struct BHTopPanelControls;

class BHPatternPage : public QWidget, public GridImportTarget {
    Q_OBJECT
public:
    // What the page asks of the window.
    struct Hooks {
        // The main window's Units > Metric check mark (the grid file written follows it).
        std::function<bool()> mainMetric;
        // The parent of the page's message boxes.
        std::function<QWidget*()> messageParent;
        // The linked loads window when the window is linked to an open one; nullptr otherwise.
        std::function<LoadsModule*()> linkedLoads;
        // Checks both inlet temperatures against the heat pumps' rated range.
        std::function<void()> checkHeatPumpInletRange;
        // Tools > Grid Builder.
        std::function<void()> openGridBuilder;
        // Enables or disables File > Export > Grid File to AutoCad.
        std::function<void(bool enabled)> setExportAutoCadGridEnabled;
        // ---- The calculation side ----
        // Ticks or clears "Use G Function", running its click handling.
        std::function<void(bool ticked)> setGFunctionCheck;
        // Writes the last results into the results labels.
        std::function<void()> showResults;
        std::function<void(int coolingControls)> highlightControllingSide;
        std::function<void(int value)> highlightFixedLengthResults;
        // The length mode switch: the progress label hidden at its width of 2055 twips.
        std::function<void()> resetProgressLabel;
        // The length mode switch: the design method box shown while the results frame is hidden.
        std::function<void()> showDesignMethodBoxIfResultsHidden;
        // The time-data and graph buttons hidden.
        std::function<void()> hideTimeDataButtons;
        // Where the window keeps the claims of the files it saves (the grid file written).
        std::function<ClaimedFiles*()> windowClaims;
    };

    // inlets: the Fluid page's inlet temperatures (none: the length mode leaves them).
    BHPatternPage(BHPageValues values, Hooks hooks, BHInletSide* inlets, QWidget* parent = nullptr);
    ~BHPatternPage() override;

    // ---- Page routines ------------------------------------------------------
    void SetPatternTabCaptions();
    void SetPatternTabUnits();
    // True when the grid file named by the design was read whole.
    bool ReadGridFile();
    // The grid file the design's runs rest on (BHGridFilePane::usedGridFile),
    // what the page read of it, and its reading again.
    QString usedGridFile() const { return m_grid.usedGridFile(); }
    KnownFiles& knownGridFiles() { return m_grid.knownGridFiles(); }
    bool readGridFileAgain() { return m_grid.readGridFileAgain(); }
    // 0 grid layout (rectangular inputs disabled, "Use G Function" ticked), 1 rectangular grid.
    void SwitchPatternInputs(int mode);
    void applyView(bool residential);
    // The top panel's rows, separation and length boxes, the length mode
    // options, the external-file check box, the file-name box and the bore count label.
    void attachTopPanel(const BHTopPanelControls& controls);

    // ---- Handlers -----------------------------------------------------------------
    void PAPatternRowsText_LostFocus(int index);
    void PAFixedLengthModeCheck_Click();
    // The length mode's controls as the design holds it (nothing changes).
    void showLengthMode();
    void PALengthModeOption_Click(int index);
    void PAUseExternalFileCheck_Click(int index);
    void PAFileNameText_Change(int index);
    void PAGridBrowseCommand_Click(int index);
    void GBCommand_Click();

    // ---- Grid Builder hand-over and AutoCAD export ----------------------------------
    bool moduleConnected() const override;
    // A "use an external grid file" box is ticked: the field is laid out as
    // its grid file has it.
    bool usesExternalGridFile() const;
    void setModuleConnected(bool connected) override;
    int boreNumGB() const override { return m_grid.boreNumGB(); }
    void setBoreNumGB(int count) override { m_grid.setBoreNumGB(count); }
    QString gridFileNameGB() const override { return m_grid.gridFileNameGB(); }
    void setGridFileNameGB(const QString& name) override { m_grid.setGridFileNameGB(name); }
    double gridFileData2(int point, int coordinate) const override {
        return m_grid.gridFileData2(point, coordinate);
    }
    void setGridFileData2(int point, int coordinate, double metres) override {
        m_grid.setGridFileData2(point, coordinate, metres);
    }
    double ACGridData(int point, int coordinate) const override {
        return m_grid.ACGridData(point, coordinate);
    }
    void setACGridData(int point, int coordinate, double metres) override {
        m_grid.setACGridData(point, coordinate, metres);
    }
    void RedimGridArray(int gridCount) override;
    void RedimACGridArray(int gridCount) override;
    void importGridBuilder() override;

    // The positions of the last grid file read whole (metres).
    const GridArray& previousGridData() const { return m_grid.previousGridData(); }
    int previousGridCount() const { return m_grid.previousGridCount(); }

    NumericBox* rowsBox(int index) const { return m_rows[static_cast<size_t>(index)]; }
    NumericBox* separationBox(int index) const { return m_separation[static_cast<size_t>(index)]; }
    NumericBox* insulationBox() const { return m_insulation; }
    NumericBox* boresPerCircuitBox() const { return m_boresPerCircuit; }

    // ---- Controls (page); the top panel's are attached -----------------------------------
    std::array<QLabel*, 5> BHTitleLabel{}; // 2, 3, 4
    std::array<QLabel*, 6> PARowsLabel{};
    std::array<QLineEdit*, 4> PAPatternRowsText{};
    std::array<QLabel*, 4> PASeparationLabel{};
    std::array<QLineEdit*, 4> PASeparationText{};
    std::array<QLabel*, 4> PASeparationUnitsLabel{};
    QLabel* PADepthOfInsulationLabel = nullptr;
    QLineEdit* PADepthOfInsulationText = nullptr;
    QLabel* PADepthOfInsulationUnitsLabel = nullptr;
    QLabel* PABoresPerParallelLoopLabel = nullptr;
    QLineEdit* PABoresPerParallelLoopText = nullptr;
    QCheckBox* PAFixedLengthModeCheck = nullptr;
    std::array<QRadioButton*, 2> PALengthModeOption{};
    std::array<QCheckBox*, 2> PAUseExternalFileCheck{};
    std::array<QLineEdit*, 2> PAFileNameText{};
    std::array<QPushButton*, 4> PAGridBrowseCommand{};
    std::array<QLabel*, 7> CABoreholeNumberLabel{}; // 4 (top panel), 6 (page)
    QWidget* CATopFrame2 = nullptr;
    QPushButton* GBCommand = nullptr;
    QPushButton* GMapButton = nullptr; // the window connects its g-function map

private:
    BoreholeDesign& d() const;
    void buildControls();
    void makeBoxes();
    void showBoreCount();
    BHGridFileHooks gridFileHooks();
    void showLengthBoxes(); // the bore length the design holds, in both length boxes
    void setInletControlsEnabled(bool enabled);
    bool isMetric() const;

    BHPageValues m_v;
    Hooks m_hooks;
    BHInletSide* m_inlets;
    std::array<NumericBox*, 4> m_rows{};
    std::array<NumericBox*, 4> m_separation{};
    NumericBox* m_insulation = nullptr;
    NumericBox* m_boresPerCircuit = nullptr;
    // The inlet and outlet temperatures the design held when Fixed Length
    // was ticked in this window: given back when it is unticked (none for a
    // design that arrived with it ticked, whose temperatures then stay).
    std::optional<std::array<double, 2>> m_inletTempBeforeFixedLength;
    std::optional<std::array<double, 2>> m_outletTempBeforeFixedLength;
    bool m_gridLayoutActive = false; // SwitchPatternInputs(0) in force
    BHGridFilePane m_grid;           // the grid files (after the controls it is handed)
};

} // namespace cvn
