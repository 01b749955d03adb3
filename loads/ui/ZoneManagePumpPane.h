#pragma once
// The zone manager's heat pumps: the catalogue lists of the heat-pump page
// (manufacturer, series and models of the series in use), the selected zone's
// pump (catalogue model and units, or a custom pump), its selection and
// details panels, the choice of the best model for a zone or for all, and the
// update of every zone's pump at the window's design conditions, with the
// notices of what an evaluation met outside a pump's ratings.
//
// Side 0 of the catalogue lists holds the series in use, side 1 the series of
// the selection and details panels (LoadsPumpSelection, with this pane's
// policy, choicePolicy()).
//
// The pane is handed the loads it rates and the catalogue lists it reads, the
// selection panels it asks to read and to show a custom pump, the two
// commands it asks of the window (Hooks), and, once the window's layout has
// made them, the controls it uses (Controls).

#include "heatpumps/core/PumpCatalogueTarget.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/core/ZoneManagePumps.h"
#include "loads/ui/LoadsMessages.h"
#include "loads/ui/LoadsPumpNotices.h"
#include "loads/ui/LoadsPumpSelection.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace cvn {

class NumericBox;

class ZoneManagePumpPane {
public:
    // What the pane asks of the window.
    struct Hooks {
        // Shows the zone of this index (after its pump changed).
        std::function<void(int)> showZone;
        // Fills the zone summary again when it is open.
        std::function<void()> refreshSummary;
    };

    // The controls the pane reads and writes: the zone list, the pump's name
    // and custom check, the unit system, the heat-pump page's lists and the
    // selected zone's pump boxes (per mode).
    struct Controls {
        QPointer<QListWidget> zoneList;
        QPointer<QLineEdit> pumpNameText;
        QPointer<QCheckBox> customPumpCheck;
        QPointer<QCheckBox> metricCheck;
        QComboBox* manufacturerCombo = nullptr;
        QComboBox* seriesCombo = nullptr;
        QListWidget* pumpList = nullptr;
        NumericBox* unitsBox[2] = {};
        NumericBox* capacityBox[2] = {};
        NumericBox* powerBox[2] = {};
        NumericBox* copBox[2] = {};
        NumericBox* sourceFlowBox[2] = {};
        NumericBox* plfBox[2] = {};
    };

    // dialogParent: the window the pane's messages are shown over. The
    // selection panels are the window's, built after the pane with its policy.
    ZoneManagePumpPane(QWidget* dialogParent, LoadsWindowData& data, PumpCatalogueLists& catalogue,
                       LoadsPumpSelection& choice, Hooks hooks);
    // The controls, once the window's layout and boxes are made.
    void bind(const Controls& controls) { m_c = controls; }
    // The selection panels' policy in this window.
    LoadsPumpSelection::Policy choicePolicy();

    // New loads: no evaluation under way, the selection panel filled afresh.
    void resetForNewLoads();
    bool beenHere() const { return m_choice.beenHere(); }
    // The selection and details panels, the custom pump and Clear (shared with the other loads window).
    LoadsPumpSelection& choice() { return m_choice; }
    const LoadsPumpSelection& choice() const { return m_choice; }

    // Reads a series file into side 0 (series in use) or 1 (selection panel).
    void readPumps(const QString& fileName, int side, bool quiet = false);

    // The heat-pump page's lists.
    void InitializeHeatPumpLists();
    // Why the catalogue's last reading left the window no heat pumps (held
    // back while the window was not open yet); empty when it did not.
    const QString& catalogueFailure() const { return m_catalogueFailure; }
    void HPManufacturerCombo_Click();
    void HPSeriesCombo_Click();

    // The selected zone's pump.
    void markCustomPump();
    // Evaluates n units of a catalogue model for zone index at the design conditions.
    void SetPumpValues(const pump& model, int numberOfUnits, int zoneIndex);
    // Tells what an evaluation met outside the pump's ratings.
    void tellPumpNotes(const std::vector<QString>& notes);
    // The best model of the series in use for the selected zone (its index), or 10000.
    int AutoFindBestPump();
    void LOAutoSelectCommand_Click();
    void LOAutoSelectAllCommand_Click();
    // The update a design run asks for: it tells the notices itself.
    void updatePumpsForDesignRun();
    void LOUpdatePumpsCommand_Click();

private:
    // Every zone's catalogue units rated at the conditions held: the model
    // that covers its loads best chosen again (Update), or the zone's own
    // model and count kept.
    void updatePumps(bool chooseAgain);
    void SetUpHPSeriesList(const QString& manufacturerText);
    void ShowHPPumpList();
    void showCleared();

    int listCount() const;
    // The selected zone (the list's current entry), or -1.
    int selectedIndex() const;
    // The selected zone, or null.
    Zone* selectedZone() const;
    // What an evaluation is part of (the selection panels').
    PumpEvaluationFlags& flags() { return m_choice.flags(); }

    QWidget* m_window;
    LoadsWindowData& m_data;
    PumpCatalogueLists& m_catalogue;
    LoadsPumpSelection& m_choice;
    Controls m_c;
    Hooks m_hooks;
    LoadsPumpNotices m_notices;
    WindowPumpMessages m_pumpMessages{m_window};
    QString m_catalogueFailure;
    bool m_settingItems = false;
};

} // namespace cvn
