#pragma once
// The Average Block Loads window's heat pump: the catalogue lists, the
// selection and details panels, the custom pump, and the evaluation of the
// block's representative pump at the window's design conditions, with the
// notices of what an evaluation met outside the pump's ratings.
//
// Side 0 of the catalogue lists holds the series in use, side 1 the series of
// the selection and details panels (LoadsPumpSelection, with this pane's
// policy).
//
// The pane is handed the loads it rates and the catalogue lists it reads
// (LoadsModel), the commands it asks of the window (Hooks), and, once the
// window's layout has made them, the controls it uses (Controls).

#include "heatpumps/core/PumpMessages.h"
#include "heatpumps/core/PumpRecords.h"
#include "loads/core/LoadsModel.h"
#include "loads/ui/LoadsPumpNotices.h"
#include "loads/ui/LoadsPumpSelection.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QWidget;

namespace cvn {

class WindowPumpMessages;

class AvgBlockPumpPane {
public:
    // What the pane asks of the window.
    struct Hooks {
        std::function<void(int)> displayZone;  // shows the zone of this index
        std::function<void()> calculateTotals; // the year's totals and peaks again
        std::function<void()> clearRangeError; // the entering-water range notice taken away
        std::function<void()> afterPumpChosen; // the design conditions shown again after Select Pump
    };
    // The controls the pane reads and writes: the zone list, the unit switch,
    // the selection panel's frame and lists, and the controls of the
    // selection and details panels.
    struct Controls {
        QPointer<QListWidget> zoneList;
        QPointer<QCheckBox> metricCheck;
        QPointer<QGroupBox> selectFrame;
        QPointer<QComboBox> mfgCombo, seriesCombo, pumpNameCombo;
        LoadsPumpSelection::Controls choice;
    };

    // window: the window the pane's messages are shown over.
    AvgBlockPumpPane(QWidget* window, LoadsModel& model, Hooks hooks);
    ~AvgBlockPumpPane();
    // The controls, once the window's layout has made them.
    void bind(const Controls& controls);

    // New loads: no evaluation under way, the selection panel filled afresh.
    void resetFlags();
    void forgetSelectionPanel() { m_choice.forgetSelectionPanel(); }
    // The selection and details panels, the custom pump and Clear (shared with the other loads window).
    LoadsPumpSelection& choice() { return m_choice; }
    const LoadsPumpSelection& choice() const { return m_choice; }
    QString seriesKey(int mfg, int series);

    // The first selected entry of the zone list with a zone, else -1.
    int selectedZone() const;
    Zone* zone(int index) const;

    void InitializeHeatPumpLists();
    // Why the catalogue's last reading left the window no heat pumps (held
    // back while the window was not open yet); empty when it did not.
    const QString& catalogueFailure() const { return m_catalogueFailure; }
    void SetPumpValues(const pump& model, int number, int internalIndex);
    // The model with the zone list's selection as it stands.
    LoadsModel& model();
    void LOUpdatePumpsCommand_Click();
    // The update a design run asks for: it tells the notices itself.
    void updatePumpsForDesignRun();
    bool LOGetActivePump(pump& target);
    void LOGetWatts(const pump& inPump, MiniPump& outPump, int internalIndex, double inInletTemp,
                    double coolingLoad, double heatingLoad);

    // The pump the entering-water range is checked against.
    bool rangeCheckPumpSet() const { return m_rangeCheckPumpSet; }
    void forgetRangeCheckPump() { m_rangeCheckPumpSet = false; }
    const pump& rangeCheckPump() const { return m_rangeCheckPump; }

private:
    PumpMessageSink& pumpMessages();
    LoadsPumpSelection::Policy choicePolicy();
    void readSeries(int mfg, int series, int side);
    void readSeries(int mfg, int series, int side, PumpMessageSink& messages);
    void fillManufacturerCombo(bool setText, int entry);
    bool loadZoneSeries(int zoneIndex, int& found);
    static int16_t leadingUnits(const QString& text);
    int LOZoneListCount() const;

    bool metric() const;

    QWidget* m_window;
    LoadsModel& m_model;
    LoadsWindowData& m_data;
    PumpCatalogueLists& m_catalogue;
    Controls m_c;
    Hooks m_hooks;
    std::unique_ptr<WindowPumpMessages> m_pumpMessages;
    LoadsPumpNotices m_notices;
    LoadsPumpSelection m_choice;
    PumpEvaluationFlags& m_flags;
    pump m_rangeCheckPump;
    bool m_rangeCheckPumpSet = false;
    QString m_catalogueFailure;
};

} // namespace cvn
