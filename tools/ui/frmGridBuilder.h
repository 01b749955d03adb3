#pragma once
// The Grid Builder: the boreholes of a vertical ground heat exchanger laid
// out as a list of points, edited by hand or generated as rectangular,
// hollow-square and circular patterns, kept in grid files and handed to a
// borehole design window.

#include "common/core/FileClaim.h"
#include "common/core/KnownFiles.h"
#include "common/core/SavedFile.h"
#include "common/core/Units.h"
#include "tools/core/GridBuilder.h"
#include "tools/ui/CalculatorWindow.h"
#include "tools/ui/GridPointViews.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QChartView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace cvn::tools {

// What the export hands over: the grid file's name (relative to the "Grid
// Files" folder) and the points in metres.
struct GridHandOver {
    QString gridFile;
    std::vector<std::array<double, 2>> metres;
};

class frmGridBuilder : public CalculatorWindow, public HoldsClaimedFiles {
    Q_OBJECT
public:
    // The grid file it opened or last saved.
    std::vector<Held> heldFiles() const override {
        if (m_filePath.isEmpty()) return {};
        return {{m_filePath, &m_fileClaim}};
    }
    explicit frmGridBuilder(QWidget* parent = nullptr);

    // The export to a borehole design window (installed by the main window):
    // chooses the window and hands the layout over. Not installed: no window
    // can take it.
    std::function<void(const GridHandOver&)> exportGrid;

    const GridPointList& gridPoints() const { return m_points; }
    int pointCount() const { return static_cast<int>(m_points.size()); }
    int selectedPoint() const { return m_selectedPoint; }
    int16_t currentGroup() const { return m_currentGroup; }
    const AutoBuildParameters& autoBuildParameters() const { return m_autoBuild; }
    QString gridFile() const { return m_gridFile; }
    QString saveFolder() const { return m_saveFolder; }
    QString saveFileName() const { return m_saveFileName; }
    // Points on show that no file holds (its file deleted or written over
    // since included): closing the window would lose them.
    bool hasUnsavedChanges() const {
        return !m_points.empty() && (m_points != m_filePoints || m_fileAsWritten.changed());
    }

    // Commands (public so that the main window and tests run them as the buttons do).
    void cmdGridPoint_Click(int index);
    void cmdReview_Click();
    void cmdAutoBuild_Click();
    // False when nothing was written (cancelled or failed).
    bool cmdSaveFile_Click();
    // The points written to the file they were opened from or last saved
    // to, without a dialog; the Save dialog when they have none.
    bool saveToOwnFile();
    void cmdOpenFile_Click();
    // Reads the grid file at `path` into the window (false, saying why, when it was not read).
    bool openGridFile(const QString& path);
    void cmdExportGrid_Click();
    void cmdPrint_Click();
    void cmdGridBuilder_Click(int index);
    void lstGrid_Click();
    void lsvGrid_ColumnClick(int column);

    void RefreshGridControls();
    void RefreshGridList();

protected:
    void ShowValuesInUnits() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildGridListPane(QVBoxLayout* left);
    void buildAutoBuildPane(QVBoxLayout* left);
    void buildFileRow(QVBoxLayout* outer);
    void connectControls();
    // The input rules of the boxes.
    void guardBoxes();
    void SetCaptions();
    void ResetGridState();
    void SetAutoBuildOptions();
    void PlotGridPoints();
    void FillReviewList();
    void showAutoBuildLengths(bool circle);
    bool mayClose();
    void selectRow(int row);
    int selectedRow() const;
    void refreshKeepingRow();
    // A point is chosen: the one the X, Y and group boxes show and change.
    bool hasSelectedPoint() const { return m_selectedPoint >= 1 && m_selectedPoint <= pointCount(); }
    // The point's boxes take entries only while there is a point to change
    // (on: the list shows it); else they are disabled, showing what the
    // next point added would be given.
    void enablePointBoxes(bool on);
    void writeBox(QLineEdit* box, const QString& text);
    bool metricShown() const { return metric(); }
    double lengthFactor() const { return metricShown() ? units::MetrePerFoot : 1.0; }
    QString unitText() const;

    void txtGridCoordinates_Change(int index);
    void txtGroup_Change(int index);
    void txtGroup_LostFocus(int index);
    void txtCount_Change(int index);
    void txtCount_LostFocus(int index);
    void txtDistance_Change(int index);
    void txtLength_LostFocus(QLineEdit* box, double stored);
    void txtOffset_Change(int index);
    void cbxAutoBuild_Click();

    GridPointList m_points;
    GridPointList m_filePoints;    // as last saved or opened
    FileAsWritten m_fileAsWritten; // that file's bytes then: gone or written over, the points are unsaved
    int m_selectedPoint = 0;
    int16_t m_currentGroup = 1;
    AutoBuildParameters m_autoBuild;
    int m_lastAutoBuildPattern = 0;
    QString m_gridFile;
    QString m_saveFolder;
    QString m_saveFileName;
    bool m_fileSaved = false;
    QString m_filePath;      // the file opened or last saved; empty for none
    FileClaim m_fileClaim;   // that file, while this window holds it
    KnownFiles m_knownFiles; // that file as the window last read or wrote it
    // False, after a message, when the points would not make a file that opens again.
    bool savableGrid();
    bool writeGridFile(const QString& path);
    bool m_refreshing = false;
    bool m_closeAsked = false; // the Close button asked before the close

    QWidget* picGrid = nullptr;
    QChartView* ecGraph1 = nullptr;
    std::unique_ptr<GridPointViews> m_views; // the plot and the review list
    QTreeWidget* lsvGrid = nullptr;
    QGroupBox* frmGrid = nullptr;
    std::array<QLabel*, 2> lblGridTitle{};
    QListWidget* lstGrid = nullptr;
    std::array<QPushButton*, 3> cmdGridPoint{};
    QPushButton* cmdReview = nullptr;
    QGroupBox* frmGridPointData = nullptr;
    QLabel* lblX = nullptr;
    QLabel* lblY = nullptr;
    std::array<QLabel*, 2> lblGroup{};
    std::array<QLineEdit*, 2> txtGridCoordinates{};
    std::array<QLineEdit*, 2> txtGroup{};
    QGroupBox* frmAutoBuild = nullptr;
    QComboBox* cbxAutoBuild = nullptr;
    std::array<QLineEdit*, 4> txtCount{};
    std::array<QLineEdit*, 4> txtDistance{};
    QGroupBox* frmOffset = nullptr;
    std::array<QLineEdit*, 2> txtOffset{};
    std::array<QLabel*, 12> lblAutoBuild{};
    QGroupBox* frmSides = nullptr;
    std::array<QCheckBox*, 4> chkSides{};
    QPushButton* cmdAutoBuild = nullptr;
    std::array<QPushButton*, 1> cmdGridBuilder{};
    QPushButton* cmdOpenFile = nullptr;
    QPushButton* cmdSaveFile = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExportGrid = nullptr;
    QLineEdit* txtGridFile = nullptr;
};

} // namespace cvn::tools
