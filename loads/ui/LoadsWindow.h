#pragma once
// What the procedures shared by the two loads windows (the zone manager
// frmZoneManage and the average block loads window frmAvgBlock) need of the
// window they work on: its kind, its members (LoadsWindowData), the controls
// of its loads pane (LoadsPaneControls), its catalogue lists and a few of its
// own routines. Both windows implement it beside cvn::LoadsModule, the
// contract they offer to the design windows; the LoadsModule members that
// name the same things forward to the data and controls held here.

#include "heatpumps/core/PumpCatalogueTarget.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/ui/LoadsPaneControls.h"
#include "loads/ui/LoadsTransfers.h"
#include "loads/ui/ZoneFileCommands.h"
#include "loads/ui/ZoneListOperations.h"

#include <QString>

class QWidget;

namespace cvn {

class LoadsWindow {
public:
    enum class Kind { ZoneManager, AverageBlock };
    virtual ~LoadsWindow() = default;

    virtual Kind loadsKind() const = 0;
    // "frmZoneManage" or "frmAvgBlock".
    QString formName() const;
    bool isZoneManager() const { return loadsKind() == Kind::ZoneManager; }

    // The window itself: parent of its dialogs and message boxes.
    virtual QWidget* loadsWidget() = 0;
    virtual LoadsWindowData& loadsData() = 0;
    virtual LoadsPaneControls& loadsPane() = 0;
    // The catalogue index (cvnPumpNames) and the two pump lists (PumpList) of the window.
    virtual PumpCatalogueTarget& pumpNames() = 0;
    virtual PumpSeriesTarget& pumpSeries() = 0;

    // The window's own routines the shared procedures call.
    // Captions of the design-condition pane.
    virtual void SetFluidsTabbedPaneVariables() = 0;
    // The design-condition pane in the window's unit system.
    virtual void SetFluidsTabbedPaneSwitchVariables() = 0;
    // Unit captions of the heat-pump pane (zone manager).
    virtual void SetHeatPumpTabbedPaneSwitchVariables() {}
    // Unit labels of the loads pane (average block loads window).
    virtual void SetLoadsTabbedPaneSwitchVariables() {}
    // Reads the catalogue index again and refills the manufacturer and series lists.
    virtual void InitializeHeatPumpLists() = 0;
};

// Marks whether the window's loads include hourly data, in its data and its
// hourly data box.
void setHourlyMark(LoadsWindow& w, bool on);

// The window's parts, bound to its values, its controls and its routines.
// The zones of the window a transfer writes into, each shown again by ShowZoneData.
TransferTarget transferTargetOf(LoadsWindow& window);
// The zone list: its zones shown by ShowZoneData, its conditions reset by the
// design-condition pane's two routines.
ZoneList zoneListOf(LoadsWindow& window);
// The zone file commands: after an open the window's catalogue lists are read
// again and its pane's unit captions set; Clear resets its zone list.
ZoneFiles zoneFilesOf(LoadsWindow& window);

} // namespace cvn
