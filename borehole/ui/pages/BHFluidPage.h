#pragma once
// The Fluid page of the borehole window: design heat pump inlet temperatures
// and flow, the circulating fluid, its concentration, freezing point, design
// temperature and properties, typed by hand or taken from the fluid tables
// ("Automatic Entry Mode").
//
// It is handed the design's values (BHPageValues) and asks the window, the
// linked loads window and the bore page only what its Hooks say.

#include "borehole/ui/pages/BHFluidControls.h"
#include "borehole/ui/pages/BHInletSide.h"
#include "borehole/ui/pages/BHPageValues.h"
#include "common/ui/OutermostChange.h"
#include "engineering/core/FluidFreezing.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

namespace cvn {

class LoadsModule;
class NumericBox;

class BHFluidPage : public QWidget, public BHFluidControls, public BHInletSide {
    Q_OBJECT
public:
    // What the page asks of the window.
    struct Hooks {
        // Ticks or clears MetricCheck; a change runs the window's unit switch.
        std::function<void(bool metric)> setMetricCheck;
        // The main window's Units > Metric check mark (the lists and the fluid tables follow it).
        std::function<bool()> mainMetric;
        // The parent of the page's message boxes.
        std::function<QWidget*()> messageParent;
        // Hides the splash window and opens a browser window on an address
        // (width in twips, 0 for the browser's own width).
        std::function<void(const QString& address, int widthTwips)> openBrowser;
        // The linked loads window when the window is linked to an open one; nullptr otherwise.
        std::function<LoadsModule*()> linkedLoads;
        // Refreshes the heat pump range warning (and, while design.leavingInletBox
        // is set and no loads transfer runs, pushes both inlet temperatures).
        std::function<void()> showPumpRangeError;
        // The bore page works out a coaxial bore's resistance again (the fluid's
        // properties enter it).
        std::function<void()> calculateBoreResistance;
    };

    BHFluidPage(BHPageValues values, Hooks hooks, QWidget* parent = nullptr);
    ~BHFluidPage() override;

    // ---- Page routines ------------------------------------------------------
    void SetFluidTabCaptions();
    void SetFluidTabUnits() override;
    void ShowFluidType();
    void FillFreezingPointList();
    void FillDesignTemperatureList();
    void SelectFreezingPoint();
    void SelectDesignTemperature();
    void LookUpAntifreezePercent();
    void LookUpFluidProperties();
    void setInletControlsEnabled(bool enabled) override;
    void showInletTemps() override;
    // The window's activation: lays the page out for the residential or commercial view.
    void applyView(bool residential);
    // Inlet temperature boxes 2 and 3 of the top panel (cooling, heating) become
    // the twins of boxes 0 and 1; unit labels and the caption label are dressed
    // with the page.
    void attachTopPanel(QLineEdit* coolingText, QLineEdit* heatingText, QLabel* coolingUnits,
                        QLabel* heatingUnits, QLabel* inletCaption);

    // ---- Handlers (public so the window and tests run them as the events would)
    void FLFluidTypeCombo_Click();
    void FLFluidTypeCombo_Change();
    void FLFluidTypeCombo_LostFocus();
    void optPercent_Click(int index);
    void FLTablesButton_Click();
    void FLAutoEntryCheck_Click();
    void FLFreezePointCombo_Click();
    void PIDesignTemperatureCombo_Click();
    void FLInletTempText_Enter(int index);
    void FLInletTempText_LostFocus(int index) override;
    void FLFlowRateText_Enter();
    void FLFlowRateText_LostFocus();
    void FLPercentAntifreezeText_LostFocus();
    // Writes a text into the fluid list's box as typing would (runs the change handling when it differs).
    void setFluidListText(const QString& text);

    // The numeric boxes: inlet temperature 0..3 (2 and 3 once attached), and the page's others.
    NumericBox* inletTempBox(int index) const;
    NumericBox* flowRateBox() const { return m_flowRate; }
    NumericBox* percentBox() const { return m_percent; }
    NumericBox* designTemperatureBox() const { return m_designTemp; }
    NumericBox* specificHeatBox() const { return m_specificHeat; }
    NumericBox* densityBox() const { return m_density; }

private:
    // Tells, once per cause, a design temperature below the fluid's freezing
    // point, after the outermost fluid handler.
    void tellFreezingDesignTemperature();
    ChangeDepth m_fluidChange{0, [this] { tellFreezingDesignTemperature(); }};
    DesignTemperatureFreezes m_designTempFreezes;

private:
    BoreholeDesign& d() const;
    void buildControls();
    void makeBoxes();
    // Water chosen in the list: its properties, and the percentage box shows 100 and is locked.
    void chooseWater();
    void showPercent(double value, const QString& pattern);
    void showProperties();
    void temperatureZeroRule(int index);
    void pushInletTemp(int mode);
    void pushFlowRate(bool updatePumps);
    void percentStep(int delta);
    void noDataShown(bool shown);
    QString basisText() const;
    bool isMetric() const;

    BHPageValues m_v;
    Hooks m_hooks;
    std::array<NumericBox*, 4> m_inlet{};
    NumericBox* m_flowRate = nullptr;
    NumericBox* m_percent = nullptr;
    NumericBox* m_designTemp = nullptr;
    NumericBox* m_specificHeat = nullptr;
    NumericBox* m_density = nullptr;
    bool m_noDataShown = false; // FLFrameNDA shown (also while the page itself is hidden)
    int m_savedSettingUnits = 0;
};

} // namespace cvn
