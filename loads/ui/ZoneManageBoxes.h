#pragma once
// The zone manager's numeric boxes over the design conditions, the selected
// zone's loads and its heat pump: made once over the controls, shown by the
// window and read back when left.

#include "common/core/VbArray.h"
#include "common/ui/NumericBox.h"
#include "heatpumps/core/PumpRecords.h"
#include "loads/core/Zone.h"
#include "loads/ui/ZoneManageControls.h"

#include <functional>

class QWidget;

namespace cvn {

class NumericBox;

class ZoneManageBoxes {
public:
    // What a box asks of the rest of the window when it is left.
    struct Hooks {
        // Typed pump data make the selected zone's pump a custom pump.
        std::function<void()> markCustomPump;
        // A loop box (entering water, loop flow) was left.
        std::function<void(const NumericBox&)> loopBoxLeft;
    };

    ZoneManageBoxes(QWidget* window, LoadsWindowData& data, LoadsPaneControls& pane,
                    ZoneManageControls& controls, const ZoneManageSelection& selection);
    void makeBoxes(Hooks hooks);

    NumericBox* inletTempBox[2] = {};
    NumericBox* flowBox = nullptr;
    NumericBox* hpLoadInletBox[4] = {};
    NumericBox* gainsBox[8] = {};
    NumericBox* hoursBox[2] = {};
    NumericBox* daysBox = nullptr;
    NumericBox* capacityBox[2] = {};
    NumericBox* powerBox[2] = {};
    NumericBox* copBox[2] = {};
    NumericBox* sourceFlowBox[2] = {};
    NumericBox* plfBox[2] = {};
    NumericBox* unitsBox[2] = {};
    NumericBox* loadTempBox[4] = {};
    NumericBox* loadFlowBox[4] = {};

private:
    void makeLoopBoxes();
    void makeLoadInletBoxes();
    void makeDesignDayBoxes();
    void makePumpBoxes();
    void makeLoadSideBoxes();
    // The boxes' contexts: with the window's unit switch, or the guard alone.
    BoxContext unitContext() const;
    BoxContext plainContext() const;
    // A value of the selected zone (0 without one), and its store.
    std::function<double()> zoneValue(std::function<double(const Zone&)> read) const;
    std::function<void(double)> zoneStore(std::function<void(Zone&, double)> write) const;
    // An element of the selected zone's pump data.
    std::function<double()> pumpValue(VbArray<double> MiniPump::*member, int m) const;
    std::function<void(double)> pumpStore(VbArray<double> MiniPump::*member, int m) const;

    Zone* selectedZone() const { return m_sel.selectedZone(); }
    int listCount() const { return m_sel.listCount(); }

    QWidget* m_window;
    LoadsWindowData& m_data;
    LoadsPaneControls& m_pane;
    ZoneManageControls& m_c;
    const ZoneManageSelection& m_sel;
    Hooks m_hooks;
};

} // namespace cvn
