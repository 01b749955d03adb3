#pragma once
// The coaxial probe (Quendra) part of the borehole window's Bore page: the
// source list and its presets, the probe panel's toggles, the cooling and
// heating options with their cycle times, the single-bore flow, the
// resistance choice and the input-file and flow checks. It works on the
// page's controls and the design's values, and calls the page and the window
// only through the hooks it is handed.

#include "borehole/ui/pages/BHBoreControls.h"
#include "borehole/ui/pages/BHPageValues.h"
#include "engineering/core/EngineeringTypes.h"

#include <QObject>
#include <array>
#include <functional>

class QWidget;

namespace cvn {

class BoreholeDesign;
class NumericBox;

// What the probe pane needs of its page.
struct BHQuendraHooks {
    BHBoreControls& controls;
    BHPageValues values;
    // The main window's Units > Metric check mark: the single-bore flow box follows it.
    std::function<bool()> mainMetric;
    // The parent of the pane's message boxes.
    std::function<QWidget*()> messageParent;
    std::function<CalcStatus()> calculateResistance;
    std::function<void()> showPipeResistanceSource;
    // The page's captions and units shown again (the pane holds settingUnits around it).
    std::function<void()> showCaptionsAndUnits;
};

class BHQuendraPane : public QObject {
    Q_OBJECT
public:
    BHQuendraPane(BHQuendraHooks hooks, QObject* parent);

    void setCaptions();
    // The stored source, cycle times and options shown (in the page's captions).
    void showChoices();
    void showUnits(bool metric);

    void UpdateQuendraPanel();
    void PICoaxialSourceCombo_Click();
    void PICoaxialSourceCombo_Change();
    void cmdCoaxialToggle_Click(int index);
    void optQuendraCooling_Click(int index);
    void optQuendraHeating_Click(int index);
    void txtQuendraCycleTime_Change(int index);
    void txtQuendraCycleTime_LostFocus(int index);
    void txtSingleBoreFlowRate_LostFocus();
    void optQuendraCalculateBTR_Click(int index);
    void chkQNRTxt_Click();
    void chkAutoAdjustFlow_Click();

    NumericBox* cycleTimeBox(int index) const { return m_cycleTime[static_cast<size_t>(index)]; }
    NumericBox* singleBoreFlowBox() const { return m_singleBoreFlow; }

private:
    BoreholeDesign& d() const;
    void makeBoxes();
    void connectEvents();
    void applySourcePresets(int mode);
    // The single-bore flow box's text is no number or the number 0.
    bool flowTextReadsZero() const;

    BHQuendraHooks m_h;
    BHBoreControls& m_c;
    const BHPageValues& m_v;
    std::array<NumericBox*, 2> m_cycleTime{};
    NumericBox* m_singleBoreFlow = nullptr;
    bool m_flowTextReadsZero = false;
};

} // namespace cvn
