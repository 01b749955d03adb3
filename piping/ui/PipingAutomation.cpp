// The piping window's generation commands and the import of the piping system builder's network.
#include "piping/ui/PipingAutomation.h"

#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "piping/ui/AutomationPane.h"
#include "piping/ui/CirculationPumpPanel.h"
#include "piping/ui/ModuleBuilderCommand.h"
#include "piping/ui/PipingFluidPanel.h"
#include "piping/ui/PipingWindowBase.h"

#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <optional>

namespace cvn::piping {

namespace {
constexpr int TextImportUndone = 18608; // the calculation did not complete: nothing imported
} // namespace

PipingAutomation::PipingAutomation(PipingWindowBase& w) : QObject(&w), m_window(w) {
    setObjectName(QStringLiteral("PipingAutomation"));
    auto* scroll = new QScrollArea(w.PIDefaultValuesPage);
    scroll->setWidgetResizable(true);
    pane = new AutomationPane(w.design);
    scroll->setWidget(pane);
    w.PIDefaultValuesPage->layout()->addWidget(scroll);

    connect(&w, &PipingWindowBase::panesNeedRefresh, this, [this] { refreshPane(true); });
    connect(&w, &PipingWindowBase::unitSystemChanged, this, [this] { refreshPane(false); });
    w.importPipingSystem = [this](const QString& parentKey) { ImportPipingSystem(parentKey); };
    const std::pair<const char*, int16_t> commands[] = {{"Add GHX Module", GHXModuleType},
                                                        {"Add Subheader", SubheaderModuleType},
                                                        {"Add Pre Subheader", PreSubheaderModuleType}};
    for (const auto& [command, type] : commands) {
        const int16_t moduleType = type;
        w.treeCommandHandlers.insert(QString::fromLatin1(command),
                                     [this, moduleType] { addModule(moduleType); });
    }
}

void PipingAutomation::refreshPane(bool captions) {
    pane->setMetric(m_window.metric());
    pane->updatingControls = true;
    if (captions) pane->SetAutomationPaneVariables();
    pane->SetAutomationPaneSwitchVariables();
    pane->updatingControls = false;
}

void PipingAutomation::showGenerated(const QString& topKey) {
    PipingWindowBase& w = m_window;
    w.RefreshTreeView();
    if (!topKey.isEmpty()) {
        w.selectAndShowNode(topKey);
    }
    emit w.captionsNeedRefresh();
}

void PipingAutomation::addModule(int16_t moduleType) {
    PipingWindowBase& w = m_window;
    // With a node under the mouse the element goes below it; else it is a new root.
    const QString parent = w.design.network.tree.contains(w.popupNodeKey) ? w.popupNodeKey : QString();
    const GenerationResult r =
        runModuleBuilderCommand(&w, w.design, settings, moduleType, parent, showModuleBuilder);
    w.GHXBuilderCancelPressed = r.addedKeys.isEmpty() && r.topKey.isEmpty();
    if (!r.topKey.isEmpty()) showGenerated(r.topKey);
    // Save follows the design's unsaved changes (the window shows it).
    for (QPushButton* b : {w.PIPrintCommand, w.PIImportCommand, w.PIClearCommand})
        if (b && !r.topKey.isEmpty()) b->setEnabled(true);
}

void PipingAutomation::ImportPipingSystem(const QString& parentKey) {
    PipingWindowBase& w = m_window;
    const PipingSystemSource source = pipingSystemSource ? pipingSystemSource() : PipingSystemSource{};
    if (!source.model) {
        MsgBox(&w, GetResourceText(13123));
        return;
    }
    const QString parent = w.design.network.tree.contains(parentKey) ? parentKey : QString();
    // An import that calculates is undone when its calculation does not
    // complete: a failed export leaves the window as it was, so that the
    // next export is not refused for the units this one left.
    const bool calculates = w.systemImportType == 1;
    std::optional<PipingDesign> before;
    if (calculates) before = deepCopy(w.design);
    const GHXBuilderSettings settingsBefore = settings;
    const QString captionBefore = w.windowTitle();
    const PipingImportResult r = piping::ImportPipingSystem(w.design, settings, *source.model, source.caption,
                                                            parent, w.systemImportType);
    if (!r.windowCaption.isEmpty()) w.setWindowTitle(r.windowCaption);
    if (r.status == PipingImportResult::Imported) {
        // The panes show the flows, fluid, peak load and sizes taken over.
        w.fluidPanel->updatingControls = true;
        w.fluidPanel->SetFluidInformationPaneVariables();
        w.fluidPanel->SetFluidInformationPaneSwitchVariables();
        w.fluidPanel->updatingControls = false;
        refreshPane(false);
        w.pumpPanel->SetCirculationPumpPaneVariables();
        if (!r.tree.addedKeys.isEmpty()) showGenerated(r.selectKey);
    }
    for (const QString& message : r.messages)
        MsgBox(&w, message);
    if (r.status != PipingImportResult::Imported) return;
    w.PITabs->setCurrentIndex(0);
    if (!r.calculate) return;
    // A calculation that does not complete undoes the whole import below:
    // the run need not keep a copy of the imported design as well.
    PipingCalculation* calculation = w.calculation();
    if (calculation && before) calculation->putsDesignBack = false;
    const CalculationOutcome outcome = w.CalculateAllModes();
    if (calculation) calculation->putsDesignBack = true;
    if (outcome == CalculationOutcome::Completed || !before) return;
    settings = settingsBefore;
    w.putDesignBack(std::move(*before), captionBefore);
    refreshPane(true);
    MsgBox(&w, GetResourceText(TextImportUndone));
}

} // namespace cvn::piping
