#pragma once
// A loads window made for the tests: every control of the loads pane under
// its object name, the members and catalogue lists the shared procedures use,
// and a record of the window routines they called. Selecting a zone in the
// list shows it, as the real windows do.

#include "heatpumps/core/PumpCatalogueTarget.h"
#include "loads/ui/ImportLoadsCommand.h"
#include "loads/ui/LoadsDetailsPane.h"
#include "loads/ui/LoadsTransfers.h"
#include "loads/ui/LoadsWindow.h"

#include <QStringList>
#include <QWidget>

namespace cvn::test {

// The pane's members set to the children of root that carry their object
// names (the fake window makes its controls by name only).
void bindByName(cvn::LoadsPaneControls& pane, QWidget* root);

class FakeLoadsWindow : public QWidget, public cvn::LoadsWindow {
public:
    explicit FakeLoadsWindow(Kind kind);

    Kind loadsKind() const override { return m_kind; }
    QWidget* loadsWidget() override { return this; }
    cvn::LoadsWindowData& loadsData() override { return data; }
    cvn::LoadsPaneControls& loadsPane() override { return pane; }
    cvn::PumpCatalogueTarget& pumpNames() override { return catalogue; }
    cvn::PumpSeriesTarget& pumpSeries() override { return catalogue; }
    void SetFluidsTabbedPaneVariables() override { calls << "SetFluidsTabbedPaneVariables"; }
    void SetFluidsTabbedPaneSwitchVariables() override { calls << "SetFluidsTabbedPaneSwitchVariables"; }
    void SetHeatPumpTabbedPaneSwitchVariables() override { calls << "SetHeatPumpTabbedPaneSwitchVariables"; }
    void SetLoadsTabbedPaneSwitchVariables() override { calls << "SetLoadsTabbedPaneSwitchVariables"; }
    void InitializeHeatPumpLists() override { calls << "InitializeHeatPumpLists"; }
    // The window's parts over its values and controls; the routines they ask
    // for are recorded.
    cvn::ZoneList zoneList() override;
    cvn::ZoneFiles zoneFiles() override;
    // The zones a transfer writes into, each shown again by the details.
    cvn::TransferTarget transferTarget() const { return details.transferTarget(pane.LOZoneList); }

    // What the Import command reads and writes of the window.
    cvn::ImportTarget importTarget() {
        return {this,
                &data,
                m_kind == Kind::ZoneManager,
                pane.LOZoneList,
                pane.cbxHourlyData,
                pane.txtImport1,
                pane.LOPrintCommand};
    }
    // The list's entries, and how many there are.
    QStringList entries() const;
    int listCount() const { return static_cast<int>(entries().size()); }
    // A control by object name.
    template <typename T> T* control(const QString& name) const { return findChild<T*>(name); }
    // Whether a command is enabled.
    bool enabled(const char* name) const;

    cvn::LoadsWindowData data;
    cvn::LoadsPaneControls pane;
    cvn::PumpCatalogueLists catalogue;
    // The loads details over the pane's controls.
    cvn::LoadsDetailsPane details;
    QStringList calls;
    // Number of times a box's change handler fired while settingUnits was down.
    int storesWhileNotSetting = 0;

private:
    Kind m_kind;
};

} // namespace cvn::test
