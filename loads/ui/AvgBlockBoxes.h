#pragma once
// The Average Block Loads window's numeric boxes over the block zone's
// design-day loads, its heat pump and the design conditions: made once over
// the controls, shown by the window and read back when left. The zone's
// title and pump name are stored as typed.
//
// The boxes are handed the window's values, the controls they read (Controls)
// and the commands they ask of the window when left (Hooks).

#include "common/core/Units.h"
#include "common/ui/NumericBox.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/LoadsWindowData.h"

#include <QPointer>
#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace cvn {

class Zone;
struct MiniPump;

class AvgBlockBoxes {
public:
    // What a box asks of the rest of the window.
    struct Hooks {
        // The selected zone and the block zone, or null.
        std::function<Zone*()> selectedZone;
        std::function<Zone*()> blockZone;
        // The entries of the zone list.
        std::function<int()> zoneCount;
        // A load typed outside a hybrid split is the load as entered.
        std::function<void()> createOrigGains;
        // The loop entering water checked against the pump's range.
        std::function<void()> rangeCheck;
        // A box of the pumps' conditions (entering water, loop flow, part
        // load) was left.
        std::function<void(const NumericBox&)> loopBoxLeft;
        // The pumps evaluated again, telling what lies outside their ratings
        // only when the user changed a condition (after Enter).
        std::function<void()> updatePumpsForDesignRun;
        // The Update command (Enter in a part-load box).
        std::function<void()> updatePumps;
    };
    // The controls the boxes are made over: the unit switch, the design-day
    // loads (0..3 cooling blocks, 4..7 heating), hours, days, the zone's
    // title and pump name, the loop entering water (per mode) and loop flow,
    // the pump's load-side temperatures (0, 1 water side; 2, 3 air side),
    // custom check and data boxes (per mode), the monthly table's hours at
    // peak and the selection panel's units.
    struct Controls {
        QPointer<QCheckBox> metricCheck;
        std::array<QPointer<QLineEdit>, 8> gainsText;
        std::array<QPointer<QLineEdit>, 2> hoursText;
        QPointer<QLineEdit> daysText, zoneReferenceText, pumpNameText;
        std::array<QPointer<QLineEdit>, 2> inletTempText;
        QPointer<QLineEdit> flowRateText;
        std::array<QPointer<QLineEdit>, 4> loadTempText;
        QPointer<QCheckBox> customPumpCheck;
        std::array<QPointer<QLineEdit>, 2> capacityText, powerText, copText, sourceFlowText, plfText,
            hoursAtPeakText;
        QPointer<QLineEdit> selectUnitsText;
    };

    // window: the boxes' parent and the window their messages are shown over.
    AvgBlockBoxes(QWidget* window, LoadsWindowData& data);
    void makeBoxes(const Controls& controls, Hooks hooks);

    NumericBox* gainsBox[8] = {};
    NumericBox* hoursBox[2] = {};
    NumericBox* daysBox = nullptr;
    NumericBox* inletTempBox[2] = {};
    NumericBox* flowBox = nullptr;
    NumericBox* loadTempBox[4] = {};
    NumericBox* capacityBox[2] = {};
    NumericBox* powerBox[2] = {};
    NumericBox* copBox[2] = {};
    NumericBox* sourceFlowBox[2] = {};
    NumericBox* plfBox[2] = {};
    NumericBox* hoursAtPeakBox[2] = {};
    NumericBox* selectUnitsBox = nullptr;

private:
    bool metric() const;
    // The boxes' context: the window's unit switch and its guard.
    BoxContext context() const;
    Zone* selectedZone() const;
    // A box over e held by its rule (c.inputRule).
    NumericBox* add(QLineEdit* e, BoxConfig c, const BoxContext& context, std::function<double()> get,
                    std::function<void(double)> set);
    void makeDesignDayBoxes();
    void watchZoneNames();
    void makeLoopBoxes();
    void makeLoadTempBoxes();
    void markCustomPump();
    // A pump data box over the field of the selected zone's pump, shown in
    // English units as the field times englishFactor(metric).
    NumericBox* makeSpecBox(QLineEdit* e, UnitConversion unit, const char* pattern, LoadsInput input,
                            std::function<double&(MiniPump&)> field,
                            std::function<double(bool)> englishFactor);
    void makePumpBoxes(int m);
    void makeHoursAtPeakBoxes();
    void makeSelectUnitsBox();

    QWidget* m_window;
    LoadsWindowData& m_data;
    Controls m_c;
    Hooks m_hooks;
    double m_selectUnits = 1; // the units typed in the selection panel
};

} // namespace cvn
