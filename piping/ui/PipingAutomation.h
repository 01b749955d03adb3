#pragma once
// The piping window's automatic generation: the automation pane on the
// default-values page, the tree commands "Add GHX Module", "Add Subheader"
// and "Add Pre Subheader", and the import of the piping system builder's
// network (ImportPipingSystem), which the window's Import button and the main
// window's "Add New Piping System" commands reach through the window's
// importPipingSystem hook.

#include "piping/core/PipingGeneration.h"

#include <QObject>
#include <functional>

namespace cvn::piping {

class AutomationPane;
class frmGHXModuleOptions;
class PipingWindowBase;

class PipingAutomation : public QObject {
    Q_OBJECT
public:
    explicit PipingAutomation(PipingWindowBase& window);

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

private:
    void refreshPane(bool captions);
    void showGenerated(const QString& topKey);

    PipingWindowBase& m_window;
};

} // namespace cvn::piping
