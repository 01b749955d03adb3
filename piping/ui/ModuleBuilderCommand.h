#pragma once
// The tree commands "Add GHX Module", "Add Subheader" and "Add Pre Subheader":
// the GHX module builder dialog, seeded from the automation presets of the
// module type with a proposed group name, and on OK the generation of the
// element below the selected node (as a new root when none is selected).

#include "piping/core/PipingGeneration.h"

#include <functional>

class QWidget;

namespace cvn::piping {

class frmGHXModuleOptions;

// Shows the dialog modally; tests answer it instead.
using ModuleBuilderShow = std::function<void(frmGHXModuleOptions& dialog)>;

// moduleType: GHXModuleType, SubheaderModuleType or PreSubheaderModuleType.
// Nothing is made (an empty result) when the dialog was not confirmed with
// OK, or for a GHX module whose return type is neither reverse nor direct.
GenerationResult runModuleBuilderCommand(QWidget* parent, PipingDesign& design, GHXBuilderSettings& settings,
                                         int16_t moduleType, const QString& selectedKey,
                                         const ModuleBuilderShow& show = {});

} // namespace cvn::piping
