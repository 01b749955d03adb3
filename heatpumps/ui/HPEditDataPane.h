#pragma once
// The heat pump editor's data pane: the captions and unit labels of the pump
// data tabs, the display of one pump and the numeric boxes that edit it, each
// under the catalogue's rule of its number. It works on the controls, the
// test-tab entries and the filling flag the window hands it, and reaches the
// pumps through its host's functions.

#include "common/core/Units.h"
#include "heatpumps/core/PumpCatalogueRules.h"
#include "heatpumps/core/PumpRecords.h"
#include "heatpumps/ui/HPEditLayout.h"

#include <QObject>
#include <functional>
#include <utility>
#include <vector>

namespace cvn {

class NumericBox;

// The Test tab, per mode (0 cooling, 1 heating), English units.
struct PumpTestEntries {
    double testSourceEWT[2] = {0, 0};       // °F
    double testSourceFlow[2] = {0, 0};      // gpm
    double testLoadTemperature[2] = {0, 0}; // °F
    double testLoadFlow[2] = {0, 0};        // cfm or gpm, as the nominal flow
    double testCapacity[2] = {0, 0};        // kBtu/h
    double testPower[2] = {0, 0};           // kW
    double testCOP[2] = {0, 0};
};

class HPEditDataPane : public QObject {
public:
    struct Host {
        std::function<bool()> metric;                         // the window's MetricCheck
        std::function<cvn::pump*()> currentPump;              // the selected pump, or null
        std::function<const std::vector<cvn::pump>&()> pumps; // the open series, in list order
        // After a command of the pane has run: the window shows what it
        // derives from the pumps again (its unsaved changes).
        std::function<void()> changed;
    };
    // fillingControls is set while the pane fills the boxes (and read by
    // it); switchingUnits while the window shows other units.
    HPEditDataPane(HPEditLayout& ui, PumpTestEntries& tests, bool& fillingControls,
                   const bool& switchingUnits, Host host, QObject* owner);

    void SetPumpInfoFrameVariables();
    void SetPumpDataTabsVariables();
    void SetPumpDataTabsSwitchVariables();
    void ShowPumpData(int index);
    void PumpTypeOption_Click();
    void cmdZeroZap_Click(int index);
    void applyTestLabels(int mode);
    void showCoefficients(const cvn::pump& p);

    // The boxes bound to a number of the selected pump, with that number.
    const std::vector<std::pair<QLineEdit*, std::function<double*()>>>& pumpBoxes() const {
        return m_pumpBoxes;
    }

private:
    void typeLabels(const cvn::pump& p);
    void showTestInputs();
    // The numeric boxes of the data tabs, each under the rule of the number
    // it edits (`member`: none while no pump is selected), and what leaving
    // one does besides.
    void bindDataBoxes();
    NumericBox* ruleBox(QLineEdit* edit, PumpField field, std::function<double*()> member,
                        std::function<const UnitConversion&()> unit, const char16_t* pattern,
                        std::function<void()> afterLeave, bool zeroOutOfUse = false);

    HPEditLayout& m_ui;
    PumpTestEntries& m_tests;
    bool& m_fillingControls;
    const bool& m_switchingUnits;
    Host m_host;
    std::vector<std::pair<QLineEdit*, std::function<double*()>>> m_pumpBoxes;
};

} // namespace cvn
