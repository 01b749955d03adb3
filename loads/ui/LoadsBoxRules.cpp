// The numeric-box rules both loads windows set up alike (units of a pump, Enter in the loop-flow box).
#include "loads/ui/LoadsBoxRules.h"

#include "common/core/NumberText.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/ZoneFileRules.h"

namespace cvn {

BoxConfig pumpUnitsBoxConfig() {
    BoxConfig c;
    c.rule = ReadRule::LeadingNumber;
    c.pattern = QStringLiteral("###0");
    c.accepts = [](double v) { return roundHalfEven(v) >= 1; };
    // The zone file holds a pump with a capacity only with units: so does
    // the box, which rounds what it is given to a whole number itself.
    c.inputRule = narrowedTo(loadsRule(LoadsInput::PumpUnits), zoneFileRules().unitsOfAPump);
    c.inputRule->integer = false;
    return c;
}

void enterLoopFlow(NumericBox& box, double& flowRate) {
    box.leave();
    if (flowRate == 0) {
        flowRate = 3.0;
        box.show();
    }
}

} // namespace cvn
