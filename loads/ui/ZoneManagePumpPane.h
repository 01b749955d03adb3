#pragma once
// The zone manager's heat pumps: the catalogue lists of the heat-pump page
// (manufacturer, series and models of the series in use), the selected zone's
// pump (catalogue model and units, or a custom pump), its selection and
// details panels, the choice of the best model for a zone or for all, and the
// update of every zone's pump at the window's design conditions, with the
// notices of what an evaluation met outside a pump's ratings.
//
// Side 0 of the catalogue lists holds the series in use, side 1 the series of
// the selection and details panels (LoadsPumpSelection, with this window's
// policy).

#include "heatpumps/core/PumpCatalogueTarget.h"
#include "loads/core/ZoneManagePumps.h"
#include "loads/ui/LoadsMessages.h"
#include "loads/ui/LoadsPumpNotices.h"
#include "loads/ui/LoadsPumpSelection.h"
#include "loads/ui/ZoneManageControls.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace cvn {

class ZoneManageBoxes;

class ZoneManagePumpPane {
public:
    // What the pane asks of the window.
    struct Hooks {
        // Shows the zone of this index (after its pump changed).
        std::function<void(int)> showZone;
        // Fills the zone summary again when it is open.
        std::function<void()> refreshSummary;
    };

    ZoneManagePumpPane(QWidget* window, LoadsWindowData& data, PumpCatalogueLists& catalogue,
                       LoadsPaneControls& pane, ZoneManageControls& controls, ZoneManageBoxes& boxes,
                       Hooks hooks);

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
    LoadsPumpSelection::Policy choicePolicy();
    void showCleared();

    int listCount() const { return m_sel.listCount(); }
    int selectedIndex() const { return m_sel.selectedIndex(); }
    Zone* selectedZone() const { return m_sel.selectedZone(); }

    QWidget* m_window;
    LoadsWindowData& m_data;
    PumpCatalogueLists& m_catalogue;
    LoadsPaneControls& m_pane;
    ZoneManageControls& m_c;
    ZoneManageBoxes& m_boxes;
    ZoneManageSelection m_sel;
    Hooks m_hooks;
    LoadsPumpNotices m_notices;
    WindowPumpMessages m_pumpMessages{m_window};
    LoadsPumpSelection m_choice;
    PumpEvaluationFlags& m_flags;
    QString m_catalogueFailure;
    bool m_settingItems = false;
};

} // namespace cvn
