#pragma once
// The zone manager's controls, built into the window with their objectNames
// and kept in the window's control sets, captions left to the window's texts;
// the window wires them.

#include <QFont>

class QWidget;

namespace cvn {

struct LoadsPaneControls;
struct ZoneManageControls;

class ZoneManageLayout {
public:
    ZoneManageLayout(QWidget* window, LoadsPaneControls& pane, ZoneManageControls& controls);

    // Builds every control of the window, each kept in its member of the
    // shared loads pane's controls or of the window's own.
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
    LoadsPaneControls& m_p;
    ZoneManageControls& m_c;
};

} // namespace cvn
