#pragma once
// What the borehole calculation side (BHResultsView, BHCalculationPanel)
// asks of the window that hosts it, and the window's status strip controls
// it shows a run's progress on. The window fills both; the side is handed
// them with the design and the main window's host, never the window.

#include "engineering/core/EngineeringTypes.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace cvn {

class LoadsModule;

// The window's status strip, as far as a run shows on it.
struct BHStatusControls {
    QPushButton* cancel = nullptr;           // cmdCancelHrly
    std::array<QLabel*, 2> calcProgress{};   // CACalcProgressLabel_0, _1
    std::array<QProgressBar*, 2> progress{}; // pbrGFunction_0, _1
};

struct BHCalculationHooks {
    // ---- The window's values ----
    std::function<bool()> metric;            // its Metric On/Off: values are shown in its units
    std::function<QString()> caption;        // by which the chart windows find the window
    std::function<bool()> resultsStripShown; // the results frame of the expanded layout shows
    // The Bore page's box that writes the coaxial input file (chkQNRTxt):
    // its tick, or none where the window has no Bore page.
    std::function<std::optional<bool>()> quendraInputTicked;

    // ---- Before and after a run ----
    // A file the design rests on (its zone, hourly or grid file) changed under the program is
    // told once (false: the user cancelled, nothing runs).
    std::function<bool()> zoneFileAllowsRun;
    // A Calculate through the design frame's run: the zone file told first,
    // and a run that says it did not complete leaves the linked loads window
    // as it was before it (true when it completed).
    std::function<bool(const std::function<bool()>& run)> runCalculation;
    // What the bore works out of its inputs follows them at once.
    std::function<void()> followDerivedResistances;
    // The inputs changed: the window repaints its Calculate buttons (and the bore follows).
    std::function<void()> markStale;
    std::function<void()> clearStaleMark;
    std::function<void()> checkHeatPumpInletRange;
    std::function<void()> writeEnergyPlusObject;
    // Hands the design to the piping builder; false where no builder is installed.
    std::function<bool()> exportToPipingBuilder;

    // ---- Loads ----
    std::function<LoadsModule*()> linkedLoads; // the linked open loads window, or none
    std::function<void()> transferLoadsIn;     // with the window's pause
    std::function<void()> transferLoadsInWithoutPause;
    std::function<void()> resetHybridLoadsSplit; // the hybrid split back off, the loads as before it

    // ---- Notices and lights ----
    std::function<void(const QString&)> tellUnitsNotice;
    std::function<void(const QString&)> tellRunNotice; // of the design itself (its fluid freezing)
    // While held, unit notices are kept and told once at the release (trials:
    // runs at other conditions than the design's).
    std::function<void(bool)> holdNotices;
    std::function<void()> releaseNotices;
    std::function<void(int, bool)> showLinkLight;

    // ---- The input pages ----
    // The Pattern page shows the length mode the design holds; timeStep: a
    // time-step method holds the length fixed.
    std::function<void(bool)> showLengthMode;
    // The Bore page works its resistance out again from what it shows.
    std::function<CalcStatus()> recalculateBoreResistance;
    // Every page that shows a value a run may change shows the design's again.
    std::function<void()> showPagesValues;
    // The Fluid page's inlet boxes show the design's inlet temperatures.
    std::function<void()> showPageInlets;
    // The Pattern page's count of bores shows this text.
    std::function<void(const QString&)> showPageBoreCount;
};

} // namespace cvn
