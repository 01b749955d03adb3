#pragma once
// The Average Block Loads window's monthly table: its cell editor, keyboard
// entry and clipboard pastes (each cell through the monthly load's rule),
// its commands (hourly data, the design-day loads derived from the table,
// the pastes and clears), the year's totals and peaks, the tool commands of
// the design-day pane (equivalent full-load hours) and the loads charts.
//
// The pane is handed the window's loads (its values and the block loads with
// their hybrid split), the commands it asks of the window (Hooks), and, once
// the window's layout has made them, the controls it uses (Controls).

#include "loads/core/AvgBlockHybrid.h"
#include "loads/core/LoadsWindowData.h"

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cvn {

class AvgBlockHybridCommands;
class frmImport1;

class AvgBlockMonthlyPane {
public:
    // What the pane asks of the window.
    struct Hooks {
        std::function<Zone*(int)> zone;       // the zone of this index, or null
        std::function<int()> selectedZone;    // the selected zone's index, or -1
        std::function<void(int)> displayZone; // shows the zone of this index
        std::function<void()> hybridRefusal;  // says that split loads take no entry
        std::function<void(int)> setCbxHourlyData;
        // The loads of an open import window or of the hours calculator
        // transferred into the window's loads.
        std::function<void(frmImport1&)> transferFromImportWindow;
        std::function<void()> transferFromCalculator;
    };
    // The controls the pane reads and writes: the unit switch, the table's
    // cell editor and cells (13 a mode: 12 months and the year), the
    // design-day and table frames, the Import command, and the table frame's
    // commands and frame.
    struct Controls {
        QPointer<QCheckBox> metricCheck;
        QPointer<QLineEdit> editor;
        std::array<QPointer<QLabel>, 26> totalCell, peakCell;
        QPointer<QWidget> designDayFrame, tableFrame;
        QPointer<QAbstractButton> importCommand;
        std::array<QPointer<QPushButton>, 8> cmdImport;
        QPointer<QGroupBox> fraImport;
    };

    AvgBlockMonthlyPane(QWidget* window, LoadsWindowData& data, AvgBlockLoads& loads,
                        AvgBlockHybridCommands& hybrid, Hooks hooks);
    // The controls, once the window's layout has made them.
    void bind(const Controls& controls) { m_c = controls; }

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
    // The value a cell holds (a total in kBtu, a peak in Btu/h), and setting it.
    double cellValue(const Zone& z, const EditorCell& c) const;
    void setCellValue(Zone& z, const EditorCell& c, double v);
    void placeEditor(QLabel* cell);
    void setEditorTextQuietly(const QString& text);
    void PasteMonthlyColumn();
    // The value a pasted cell stores, or why its rule refuses it.
    struct PastedCell {
        double stored = 0;
        std::optional<QString> refusal;
    };
    static PastedCell pastedCell(int column, double entry, bool metric);
    // A refused cell refuses the whole paste: said, naming the input, and
    // nothing is taken (true); false when every cell is taken.
    // saysNothingPasted: the reason says so already.
    bool refusePaste(const std::optional<QString>& why, bool saysNothingPasted);
    bool PasteMonthlyTable(); // false: nothing taken
    void deriveDesignDayFromTable();

    bool metric() const;

    QWidget* m_window;
    LoadsWindowData& m_data;
    AvgBlockLoads& m_loads;
    AvgBlockHybridCommands& m_hybrid;
    Controls m_c;
    Hooks m_hooks;
    double m_totalLoadsGraph[13][3] = {};
    double m_peakLoadsGraph[13][3] = {};
    double m_savedTotalLoads[13][2] = {};
    double m_savedPeakLoads[13][2] = {};
    double m_savedHours[2] = {0, 0};
    int m_editorQuiet = 0;
    // The cell the editor edits, as it was when the entry began: the value
    // it held and the text it showed for it (a text that reads as the same
    // number is that value typed back, no entry).
    struct EditorEntry {
        EditorCell cell;
        double held = 0;
        QString shown;
    };
    std::optional<EditorEntry> m_entry;
    EditorEntry& entryOf(const EditorCell& c, Zone& z);
};

} // namespace cvn
