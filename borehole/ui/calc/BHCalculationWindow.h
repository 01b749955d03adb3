#pragma once
// What the calculation panel of the borehole window needs of the window that
// hosts it, beyond what the input pages need (BHPageContext): the window's
// status strip controls, its stale mark, its loads transfer and link lights,
// its unit notices, its EnergyPlus object and its export to the piping
// builder; the graphs (BHGraphs) take it too. The window implements this
// interface and hands it to the panel; the panel never reaches the window
// class itself.

#include "borehole/ui/pages/BHPageContext.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace cvn {

class BHCalculationSide;
class DesignWindowHost;

class BHCalculationWindow : public BHPageContext {
public:
    // Hands the design to the piping builder; false where no builder is installed.
    virtual bool exportToPipingBuilder() = 0;
    // The widget the window's own controls are found under by their objectName.
    virtual QWidget& controlsRoot() = 0;
    // The main window that hosts the design window.
    virtual DesignWindowHost& designHost() const = 0;
    // The window's caption, by which the chart windows find it.
    virtual QString designCaption() const = 0;
    // The window made its own host (none was given), which goes with it.
    virtual bool ownsDesignHost() const = 0;
    // The window's calculation side (none where a test installed none).
    virtual BHCalculationSide* calculationPanel() const = 0;

    // ---- The window's status strip ----------------------------------------------
    virtual QPushButton* cancelHourlyButton() const = 0;          // cmdCancelHrly
    virtual QLabel* calcProgressLabel(int index) const = 0;       // CACalcProgressLabel_0, _1
    virtual QProgressBar* gFunctionProgress(int index) const = 0; // pbrGFunction_0, _1
    virtual QLabel* progressLabel() const = 0;                    // CAProgressLabel
    // The results frame of the expanded layout (CATopFrame_0) shows.
    virtual bool resultsStripShown() const = 0;
    // The Bore page's box that writes the coaxial input file (chkQNRTxt;
    // none where the window has no Bore page).
    virtual const QCheckBox* quendraInputBox() = 0;

    // Before a run: a zone file changed under the program is told once (false:
    // the user cancelled, nothing runs).
    virtual bool zoneFileAllowsRun() = 0;

    // ---- Stale mark, loads and lights ----------------------------------------------
    // What the bore works out of its inputs follows them at once.
    virtual void followDerivedResistances() = 0;
    virtual void clearCalculationStaleMark() = 0;
    // Takes the linked loads window's values (with the window's pause).
    virtual void transferLoadsIn() = 0;
    virtual int loadsTransferPauseMs() const = 0;
    virtual void setLoadsTransferPauseMs(int ms) = 0;
    // The hybrid split back off, the loads as before it.
    virtual void resetHybridLoadsSplit() = 0;
    virtual void tellUnitsNotice(const QString& text) = 0;
    // While held, unit notices are kept and told once at the release.
    // trials: runs at other conditions than the design's (the graph by year).
    virtual void holdNotices(bool trials) = 0;
    virtual void releaseNotices() = 0;
    virtual void showLinkLight(int index, bool lit) = 0;
    virtual bool linkLightShown(int index) const = 0;
    // Writes the EnergyPlus object of the design after a calculation.
    virtual void IDFout() = 0;
};

} // namespace cvn
