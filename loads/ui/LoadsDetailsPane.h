#pragma once
// The loads details of both loads windows: one zone of the window's values
// shown in the zone pane (design-day loads, hours, days, heat pump and, in
// the average block loads window, the monthly table), converted to the
// window's unit system. Written once for the zone manager and the average
// block loads window (zoneManager tells which).
//
// The pane is handed the window's values it shows and, once the window's
// layout has made them, the controls it writes (Controls).

#include "loads/core/LoadsWindowData.h"
#include "loads/ui/LoadsTransfers.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace cvn {

struct LoadsPaneControls;

class LoadsDetailsPane {
public:
    // The controls the pane writes; a control the window does not have
    // stays null and is skipped.
    struct Controls {
        template <int N> using Labels = std::array<QPointer<QLabel>, N>;
        template <int N> using Boxes = std::array<QPointer<QLineEdit>, N>;

        // The window's unit switch (checked: metric).
        QPointer<QCheckBox> metricCheck;
        // The zone pane: its caption names the zone (zone manager) or the window.
        QPointer<QGroupBox> zoneFrame;
        // The pump's selection and details panels, closed as a zone is shown,
        // and the load-side frames of the pump's type.
        QPointer<QGroupBox> selectFrame, detailsFrame, inletAirFrame, inletWaterFrame;
        QPointer<QLineEdit> zoneReferenceText, pumpNameText, daysText, nominalFlowText;
        QPointer<QCheckBox> customPumpCheck;
        // Per mode (0 cooling, 1 heating).
        Boxes<2> hoursText, powerText, plfText, copText, capacityText, sourceFlowText, unitsText,
            hoursAtPeakText;
        Boxes<8> gainsText;                  // 0..3 cooling blocks, 4..7 heating blocks
        Boxes<4> loadTempText, loadFlowText; // 0, 1 water side; 2, 3 air side
        // Manufacturer, series, type and flow unit of the pump (1, 3, 5, 7).
        Labels<12> detailsLabel;
        // The average block's monthly table: unit headings, totals and peaks.
        Labels<10> tableTitle;
        Labels<26> totalCell, peakCell;
    };

    LoadsDetailsPane(LoadsWindowData& data, bool zoneManager) : m_data(&data), m_zoneManager(zoneManager) {}
    // The controls, once the window's layout has made them.
    void bind(const Controls& controls) { m_c = controls; }

    // Fills the pane from zone zoneIndex of the window's values, converted to
    // the pane's unit system. Writes nothing into the zone; the settingUnits
    // flag of the values is raised while the boxes are written.
    void ShowZoneData(int zoneIndex) const;

    // The zones a transfer writes into (the zone of each selected entry of
    // zoneList), each shown again here.
    TransferTarget transferTarget(const QListWidget* zoneList) const;

private:
    LoadsWindowData* m_data;
    bool m_zoneManager;
    Controls m_c;
};

// The pane's controls among a loads window's pane controls (both windows
// name them alike), for the window's binding.
LoadsDetailsPane::Controls loadsDetailsControlsOf(const LoadsPaneControls& pane);

} // namespace cvn
