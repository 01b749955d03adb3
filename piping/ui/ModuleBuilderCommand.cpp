// The tree commands that run the GHX module builder dialog and generate its units.
#include "piping/ui/ModuleBuilderCommand.h"

#include "common/core/Resources.h"
#include "piping/ui/frmGHXModuleOptions.h"

namespace cvn::piping {

GenerationResult runModuleBuilderCommand(QWidget* parent, PipingDesign& design, GHXBuilderSettings& settings,
                                         int16_t moduleType, const QString& selectedKey,
                                         const ModuleBuilderShow& show) {
    static const int groupBase[] = {12466, 12451, 12452}; // "GHX Module", "Manifold", "Pre Manifold"
    if (moduleType < GHXModuleType || moduleType > PreSubheaderModuleType) return {};
    frmGHXModuleOptions dialog(parent);
    dialog.options = GHXModuleOptions::fromPresets(
        design.presets, moduleType, proposeGroupName(design.network, GetResourceText(groupBase[moduleType])));
    if (show) {
        show(dialog);
    } else {
        dialog.exec();
    }
    if (dialog.GHXBuilderCancelPressed()) return {};

    if (moduleType == GHXModuleType) {
        TransferGHXModuleListIn(settings, dialog.options);
        if (settings.returnType == kDirectReturn)
            return AddGHXModuleUnits(design.network, settings, selectedKey);
        if (settings.returnType == kReverseReturn)
            return AddReverseReturnGHXModuleUnits(design.network, settings, selectedKey);
        return {};
    }
    if (moduleType == SubheaderModuleType) {
        TransferSubheaderModuleListIn(settings, dialog.options);
    } else {
        TransferPreSubheaderModuleListIn(settings, dialog.options);
    }
    return AddSubheaderUnits(design.network, settings, selectedKey,
                             moduleType == PreSubheaderModuleType ? 1 : 0);
}

} // namespace cvn::piping
