#pragma once
// Boxes held to a rule over their input and another input of the design
// (designframe/core/RelatedInputs.h): the box refuses an entry that breaks
// the rule, leaving the value its input held, and says why naming both
// inputs; the other input is never moved. The value the input holds already
// is no entry that breaks it: the focus passing through a box, or its own
// value typed back, changes nothing and says nothing, whatever the other
// input holds.

#include "common/ui/NumericBox.h"

#include <QString>
#include <functional>
#include <optional>

namespace cvn {

// Why the design would break the rule with `entry` (the value typed, in the
// units held) in the box's input; none when the rule holds.
using RelatedRefusal = std::function<std::optional<QString>(double entry, bool metric)>;

// Adds the rule to the box's configuration, beside what it accepts already.
// `held` gives the value the box's input holds.
void holdToRelation(BoxConfig& config, std::function<double()> held, RelatedRefusal refusal);

} // namespace cvn
