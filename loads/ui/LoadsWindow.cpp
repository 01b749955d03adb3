// What the procedures shared by the two loads windows need of the window they work on.
#include "loads/ui/LoadsWindow.h"

#include "loads/ui/LoadsDetailsPane.h"
#include "loads/ui/LoadsZoneListPane.h"

#include <QCheckBox>

namespace cvn {

QString LoadsWindow::formName() const {
    return loadsKind() == Kind::ZoneManager ? QStringLiteral("frmZoneManage") : QStringLiteral("frmAvgBlock");
}

void setHourlyMark(LoadsWindow& w, bool on) {
    setHourlyMark(w.loadsData(), w.loadsPane().cbxHourlyData, on);
}

namespace {

// The loads details over the window's pane controls.
LoadsDetailsPane detailsOf(LoadsWindow& w) {
    LoadsDetailsPane details(w.loadsData(), w.isZoneManager());
    details.bind(loadsDetailsControlsOf(w.loadsPane()));
    return details;
}

} // namespace

ZoneList zoneListOf(LoadsWindow& w) {
    LoadsWindow* window = &w;
    ZoneList list;
    list.data = &w.loadsData();
    list.zoneManager = w.isZoneManager();
    list.pumpNames = &w.pumpNames();
    list.pumpSeries = &w.pumpSeries();
    list.controls = zoneListControlsOf(w.loadsPane());
    list.showZone = [window](int i) { detailsOf(*window).ShowZoneData(i); };
    list.resetConditions = [window] {
        window->SetFluidsTabbedPaneVariables();
        window->SetFluidsTabbedPaneSwitchVariables();
    };
    return list;
}

ZoneFiles zoneFilesOf(LoadsWindow& w) {
    LoadsWindow* window = &w;
    ZoneFiles files;
    files.dialogParent = w.loadsWidget();
    files.data = &w.loadsData();
    files.zoneManager = w.isZoneManager();
    files.pumpNames = &w.pumpNames();
    files.controls = zoneListControlsOf(w.loadsPane());
    files.refillPumpLists = [window] { window->InitializeHeatPumpLists(); };
    files.showUnits = [window] {
        if (window->isZoneManager())
            window->SetHeatPumpTabbedPaneSwitchVariables();
        else
            window->SetLoadsTabbedPaneSwitchVariables();
    };
    files.reset = [window] { ResetLoadsModule(zoneListOf(*window)); };
    return files;
}

TransferTarget transferTargetOf(LoadsWindow& w) {
    LoadsWindow* window = &w;
    return {&w.loadsData(), w.loadsPane().LOZoneList,
            [window](int i) { detailsOf(*window).ShowZoneData(i); }};
}

} // namespace cvn
