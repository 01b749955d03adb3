#pragma once
// The graphs and exports of the borehole window's calculation side: the
// g-function map (its window and the surface it draws), the EnergyPlus object
// written after each calculation, and the time graphs (the monthly and hourly
// charts, and the by-year chart with its yearly runs). It takes what it needs
// of the window through BHCalculationWindow; the window's own members of the
// same names hand over to it.

#include "contracts/core/ChartOpener.h"

#include <QPointer>
#include <cstdint>

namespace cvn {

class BHCalculationWindow;
class BoreholeDesign;
class GMapChart;
class frmEcGraph3DForm;
class GMapField;

class BHGraphs {
public:
    explicit BHGraphs(BHCalculationWindow& window);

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
    frmEcGraph3DForm* gMapWindow() const { return m_gMapWindow.data(); }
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

    BHCalculationWindow& w;
    BoreholeDesign& m_d;
    bool m_chartingByYear = false; // the by-year graph's yearly runs are under way
    bool m_byYearCancelled = false;
    QPointer<frmEcGraph3DForm> m_gMapWindow;
    int m_lightForwardMs = 30;
    int m_lightBackMs = 50;
};

} // namespace cvn
