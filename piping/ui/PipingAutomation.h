#pragma once
// The piping window's automatic generation: the automation pane on the
// default-values page, the tree commands "Add GHX Module", "Add Subheader"
// and "Add Pre Subheader", and the import of the piping system builder's
// network (ImportPipingSystem), which the window's Import button and the main
// window's "Add New Piping System" commands reach through the window's
// importPipingSystem hook.

#include "piping/core/PipingCalculation.h"
#include "piping/core/PipingGeneration.h"

#include <QObject>
#include <functional>

class QWidget;

namespace cvn::piping {

class AutomationPane;
class frmGHXModuleOptions;

// What the automation asks of the window.
struct PipingAutomationHooks {
    std::function<bool()> metric;               // the window's unit switch
    std::function<QString()> popupNodeKey;      // the node under the mouse at the last press ("" none)
    std::function<int()> systemImportType;      // 1: the import also calculates all flow modes
    std::function<void(bool)> builderCancelled; // the module builder was cancelled (or not)
    // The tree rebuilt, a node selected with its properties, the captions rebuilt.
    std::function<void()> refreshTree;
    std::function<void(const QString& key)> selectAndShowNode;
    std::function<void()> captionsNeedRefresh;
    std::function<void()> designCommandsOffered; // Print, Import and Clear: there is a design
    // An import's values shown on the fluid and pump pages, then the Layout page.
    std::function<void()> fluidShown;
    std::function<void()> pumpsShown;
    std::function<void()> layoutPageShown;
    // The window's calculation, its Calculate All, and the design put back as it was.
    std::function<PipingCalculation*()> calculation;
    std::function<CalculationOutcome()> calculateAllModes;
    std::function<void(PipingDesign, const QString& caption)> putDesignBack;
};

class PipingAutomation : public QObject {
    Q_OBJECT
public:
    // The pane goes on `page`; `window` is the parent of its messages and
    // dialogs, and carries the caption an import sets.
    PipingAutomation(PipingDesign& design, QWidget* page, PipingAutomationHooks hooks, QWidget* window);

    // The open builder (its network and caption), set by the main window;
    // no model while no builder window is open.
    std::function<PipingSystemSource()> pipingSystemSource;
    // Answers the module builder dialog in tests; modal when not set.
    std::function<void(frmGHXModuleOptions&)> showModuleBuilder;

    // Imports the builder's network below parentKey ("" top level), as the
    // window's systemImportType says.
    void ImportPipingSystem(const QString& parentKey);
    // "Add GHX Module" (0), "Add Subheader" (1), "Add Pre Subheader" (2) on the node under the mouse.
    void addModule(int16_t moduleType);

    GHXBuilderSettings settings; // GHXBuilderSettings of the window
    AutomationPane* pane = nullptr;

    // The pane shows the design's values again (its captions too), or in
    // the new unit system.
    void refreshPane(bool captions);

private:
    void showGenerated(const QString& topKey);

    PipingDesign& m_design;
    PipingAutomationHooks m_hooks;
    QWidget* m_window;
};

} // namespace cvn::piping
