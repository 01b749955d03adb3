#pragma once
// The Average Block Loads window's monthly table: its cell editor, keyboard
// entry and clipboard pastes (each cell through the monthly load's rule),
// its commands (hourly data, the design-day loads derived from the table,
// the pastes and clears), the year's totals and peaks, the tool commands of
// the design-day pane (equivalent full-load hours) and the loads charts.

#include "loads/core/AvgBlockHybrid.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/ui/LoadsPaneControls.h"

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace cvn {

class AvgBlockHybridCommands;
class LoadsWindow;

class AvgBlockMonthlyPane {
public:
    // What the pane asks of the window.
    struct Hooks {
        std::function<Zone*(int)> zone;       // the zone of this index, or null
        std::function<int()> selectedZone;    // the selected zone's index, or -1
        std::function<void(int)> displayZone; // shows the zone of this index
        std::function<void()> hybridRefusal;  // says that split loads take no entry
        std::function<void(int)> setCbxHourlyData;
    };
    // The window's controls of the table's frame.
    struct Controls {
        const std::array<QPointer<QPushButton>, 8>& cmdImport;
        const QPointer<QGroupBox>& fraImport;
    };

    AvgBlockMonthlyPane(QWidget* window, LoadsWindow& loadsWindow, LoadsWindowData& data,
                        LoadsPaneControls& pane, AvgBlockLoads& loads, AvgBlockHybridCommands& hybrid,
                        const Controls& controls, Hooks hooks);

    void calculateTotalsAndPeakMax();
    void cmdImport_Click(int Index);
    void lblTotal_Click(int Index);
    void lblPeak_Click(int Index);
    void LOEqvHoursCommand_Click(int Index);
    void loadsGraphCommand_Click();
    // The cell editor's events.
    void txtImport1_Change(const QString& text);
    void txtImport1_LostFocus();
    void txtImport1_KeyPress(int key);
    // What the loads chart shows of the last graph command.
    double totalLoadsGraph(int month, int mode) const { return m_totalLoadsGraph[month][mode]; }
    double peakLoadsGraph(int month, int mode) const { return m_peakLoadsGraph[month][mode]; }

private:
    struct EditorCell {
        enum Column { None, Total, Peak } column = None;
        int mode = 0;
        int row = 0;
    };
    EditorCell findEditorCell() const;
    void placeEditor(QLabel* cell);
    void setEditorTextQuietly(const QString& text);
    void PasteMonthlyColumn();
    // The cell's value; the refusal when its rule refused it (the cell is then 0).
    std::optional<QString> storePastedCell(Zone& z, int month, int column, double entry, bool metric);
    bool PasteMonthlyTable(); // false: nothing taken
    void deriveDesignDayFromTable();

    QWidget* m_window;
    LoadsWindow& m_loadsWindow;
    LoadsWindowData& m_data;
    LoadsPaneControls& m_pane;
    AvgBlockLoads& m_loads;
    AvgBlockHybridCommands& m_hybrid;
    const std::array<QPointer<QPushButton>, 8>& m_cmdImport;
    const QPointer<QGroupBox>& m_fraImport;
    Hooks m_hooks;
    double m_totalLoadsGraph[13][3] = {};
    double m_peakLoadsGraph[13][3] = {};
    double m_savedTotalLoads[13][2] = {};
    double m_savedPeakLoads[13][2] = {};
    double m_savedHours[2] = {0, 0};
    int m_editorQuiet = 0;
};

} // namespace cvn
