#pragma once
// The zone manager's controls, built into the window with their objectNames,
// captions left to the window's texts; the window wires them.

#include <QFont>

class QWidget;

namespace cvn {

struct ZoneManageControls;

class ZoneManageLayout {
public:
    ZoneManageLayout(QWidget* window, ZoneManageControls& controls);

    // Builds every control of the window (the shared loads pane's by name,
    // the others into the controls).
    void buildControls();
    // The fixed-pitch font of the zone summary's lines.
    static QFont summaryFont();

private:
    void buildHeatPumpPane(QWidget* page);
    void buildLoadsPane(QWidget* page);
    QWidget* buildZoneFrame();
    QWidget* buildSpecificationsFrame();
    QWidget* buildSelectFrame();
    QWidget* buildDetailsFrame();
    QWidget* buildSummaryPicture();

    QWidget* m_window;
    ZoneManageControls& m_c;
};

} // namespace cvn
