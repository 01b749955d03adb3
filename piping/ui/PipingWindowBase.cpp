// The piping window's base putting its automation in place: the hooks the
// automation asks through, the tree commands it answers and the import it runs.
#include "piping/ui/PipingWindowBase.h"

#include "piping/ui/CirculationPumpPanel.h"
#include "piping/ui/PipingAutomation.h"
#include "piping/ui/PipingFluidPanel.h"

#include <QPushButton>
#include <QTabWidget>
#include <utility>

namespace cvn::piping {

void PipingWindowBase::installAutomation() {
    PipingAutomationHooks hooks;
    hooks.metric = [this] { return metric(); };
    hooks.popupNodeKey = [this] { return popupNodeKey; };
    hooks.systemImportType = [this] { return systemImportType; };
    hooks.builderCancelled = [this](bool cancelled) { GHXBuilderCancelPressed = cancelled; };
    hooks.refreshTree = [this] { RefreshTreeView(); };
    hooks.selectAndShowNode = [this](const QString& key) { selectAndShowNode(key); };
    hooks.captionsNeedRefresh = [this] { emit captionsNeedRefresh(); };
    hooks.designCommandsOffered = [this] {
        for (QPushButton* b : {PIPrintCommand, PIImportCommand, PIClearCommand})
            if (b) b->setEnabled(true);
    };
    hooks.fluidShown = [this] {
        fluidPanel->updatingControls = true;
        fluidPanel->SetFluidInformationPaneVariables();
        fluidPanel->SetFluidInformationPaneSwitchVariables();
        fluidPanel->updatingControls = false;
    };
    hooks.pumpsShown = [this] { pumpPanel->SetCirculationPumpPaneVariables(); };
    hooks.layoutPageShown = [this] { PITabs->setCurrentIndex(0); };
    hooks.calculation = [this] { return calculation(); };
    hooks.calculateAllModes = [this] { return CalculateAllModes(); };
    hooks.putDesignBack = [this](PipingDesign before, const QString& caption) {
        putDesignBack(std::move(before), caption);
    };
    automation = new PipingAutomation(design, PIDefaultValuesPage, std::move(hooks), this);

    PipingAutomation* a = automation;
    connect(this, &PipingWindowBase::panesNeedRefresh, a, [a] { a->refreshPane(true); });
    connect(this, &PipingWindowBase::unitSystemChanged, a, [a] { a->refreshPane(false); });
    importPipingSystem = [a](const QString& parentKey) { a->ImportPipingSystem(parentKey); };
    const std::pair<const char*, int16_t> commands[] = {{"Add GHX Module", GHXModuleType},
                                                        {"Add Subheader", SubheaderModuleType},
                                                        {"Add Pre Subheader", PreSubheaderModuleType}};
    for (const auto& command : commands) {
        const int16_t moduleType = command.second;
        treeCommandHandlers.insert(QString::fromLatin1(command.first),
                                   [a, moduleType] { a->addModule(moduleType); });
    }
}

} // namespace cvn::piping
