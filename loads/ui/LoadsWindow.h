#pragma once
// The two loads windows (the zone manager frmZoneManage and the average
// block loads window frmAvgBlock) as the tests and the main window's file
// checks drive them: their kind, their members (LoadsWindowData), the
// controls of their loads pane (LoadsPaneControls), their catalogue lists, a
// few of their own routines and their zone list and zone file parts. Both
// windows implement it beside cvn::LoadsModule, the contract they offer to
// the design windows; no part of a window is handed it.

#include "heatpumps/core/PumpCatalogueTarget.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/ui/LoadsPaneControls.h"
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

    // The window's parts, bound to its values, its controls and its routines.
    // The zone list: its zones shown in the window's loads details, its
    // conditions reset by the design-condition pane's two routines.
    virtual ZoneList zoneList() = 0;
    // The zone file commands: after an open the window's catalogue lists are
    // read again and its pane's unit captions set; Clear resets its zone list.
    virtual ZoneFiles zoneFiles() = 0;
};

} // namespace cvn
