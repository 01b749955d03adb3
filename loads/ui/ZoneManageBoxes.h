#pragma once
// The zone manager's numeric boxes over the design conditions, the selected
// zone's loads and its heat pump: made once over the controls, shown by the
// window and read back when left.
//
// The boxes are handed the window's values, the zone list's selection, the
// controls they are made over (Controls) and the commands they ask of the
// window when left (Hooks).

#include "common/core/VbArray.h"
#include "common/ui/NumericBox.h"
#include "heatpumps/core/PumpRecords.h"
#include "loads/core/Zone.h"
#include "loads/ui/ZoneManageControls.h"

#include <QPointer>
#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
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

    // The controls the boxes are made over: the unit switch, the loop
    // entering water (per mode) and loop flow, the heat-pump page's load-side
    // entering temperatures (0, 1 air; 2, 3 water) and its pump list (where
    // Enter in a loop box sends the focus), the design-day loads (0..3
    // cooling blocks, 4..7 heating), hours and days, the pump's data boxes
    // and units (per mode), and the details panel's load-side temperatures
    // and flows (0, 1 water side; 2, 3 air side).
    struct Controls {
        QPointer<QCheckBox> metricCheck;
        std::array<QPointer<QLineEdit>, 2> inletTempText;
        QPointer<QLineEdit> flowRateText;
        std::array<QPointer<QLineEdit>, 4> loadInletText;
        QPointer<QListWidget> pumpList;
        std::array<QPointer<QLineEdit>, 8> gainsText;
        std::array<QPointer<QLineEdit>, 2> hoursText;
        QPointer<QLineEdit> daysText;
        std::array<QPointer<QLineEdit>, 2> capacityText, powerText, copText, sourceFlowText, plfText,
            unitsText;
        std::array<QPointer<QLineEdit>, 4> loadTempText, loadFlowText;
    };

    // window: the boxes' parent and the window their messages are shown over.
    ZoneManageBoxes(QWidget* window, LoadsWindowData& data, const ZoneManageSelection& selection);
    void makeBoxes(const Controls& controls, Hooks hooks);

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
    bool metric() const;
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

    QWidget* m_window;
    LoadsWindowData& m_data;
    const ZoneManageSelection& m_sel;
    Controls m_c;
    Hooks m_hooks;
};

} // namespace cvn
