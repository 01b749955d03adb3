#pragma once
// The graphs and exports of the borehole window's calculation side: the
// g-function map (its window and the surface it draws), the EnergyPlus object
// written after each calculation, and the time graphs (the monthly and hourly
// charts, and the by-year chart with its yearly runs). It is handed the
// design, the main window's host, the status strip's and the graph commands'
// controls and the few things it asks of the window (Hooks); the window's own
// members of the same names hand over to it.

#include "contracts/core/ChartOpener.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace cvn {

class BHCalculationSide;
class BoreholeDesign;
class DesignWindowHost;
class GMapChart;
class LoadsModule;
class frmEcGraph3DForm;
class GMapField;

class BHGraphs {
public:
    // The controls the graphs show their progress on and enable.
    struct Controls {
        QProgressBar* mapProgress = nullptr; // the status strip's first progress bar (pbrGFunction_0)
        QLabel* yearProgress = nullptr;      // the by-year runs' progress (CAProgressLabel)
        QPushButton* cancel = nullptr;       // the status strip's Cancel (cmdCancelHrly)
        // The graph commands of the Results page (0) and the quick-entry panel (1).
        std::array<QPushButton*, 2> newGraph{}, graph{}, ecGraph{};
    };
    // What the graphs ask of the window that hosts them.
    struct Hooks {
        std::function<bool()> metric;              // the window's Metric On/Off
        std::function<QString()> caption;          // by which the chart windows find the window
        std::function<LoadsModule*()> linkedLoads; // the linked open loads window, or none
        std::function<bool(int)> linkLightShown;
        std::function<void(int, bool)> showLinkLight;
        // While held, unit notices are kept and told once at the release
        // (trials: runs at other conditions than the design's).
        std::function<void(bool)> holdNotices;
        std::function<void()> releaseNotices;
        std::function<void()> transferLoadsIn; // takes the linked loads window's values
        std::function<void()> resetProgressLabel;
        std::function<void()> showFluidUnits; // the Fluid page shows the design's values again
    };

    // window: the widget the map's lights wait on while it shows, and the
    // parent of the graphs' messages. ownsHost: host went with the window.
    // calculation: the window's calculation side (none where a test installed none).
    BHGraphs(BoreholeDesign& design, DesignWindowHost& host, bool ownsHost, QWidget& window,
             BHCalculationSide* calculation, const Controls& controls, Hooks hooks);

    void GMapButton_Click();
    void GraphGFunction(GMapChart& chart, double width, double height, const GMapField& map,
                        int16_t customGrid);
    void IDFout();
    // The graph commands are enabled where a chart opener is installed.
    void updateGraphCommandsEnabled();
    void CATimeNewGraphCommand_Click(int index);
    void CATimeGraphCommand_Click(int index);
    void CATimeEcGraphCommand_Click(int index);
    void GraphTemperaturesByYear();
    // The map window the last map command opened (none when it has closed).
    frmEcGraph3DForm* gMapWindow() const;
    // The Cancel button during the by-year runs.
    void cancelByYear() { m_byYearCancelled = true; }
    // The map's link lights pause this long at each step in milliseconds,
    // running forwards then back (30 and 50; tests may shorten them).
    void setLightPauses(int forwardMs, int backMs) {
        m_lightForwardMs = forwardMs;
        m_lightBackMs = backMs;
    }

private:
    void openResultsChart(ResultsGraphKind kind);

    BoreholeDesign& m_d;
    DesignWindowHost& m_host;
    bool m_ownsHost;
    QWidget& m_window;
    BHCalculationSide* m_calc;
    Controls m_controls;
    Hooks m_hooks;
    bool m_chartingByYear = false; // the by-year graph's yearly runs are under way
    bool m_byYearCancelled = false;
    QPointer<frmEcGraph3DForm> m_gMapWindow;
    int m_lightForwardMs = 30;
    int m_lightBackMs = 50;
};

} // namespace cvn
