#pragma once
// The rules of the builder's inputs (range, units, the caption that names the
// value in messages), in the units the model holds: ft, gpm, F, lb/ft3,
// Btu/(lb F), lbf s/ft2. The builder file's reader refuses a value its rule
// refuses, naming file and line, so no value a rule refuses reaches a model.

#include "common/core/InputRules.h"

namespace cvn::psb::rules {

InputRule count();             // circuits, units, manifolds, modules: 0 to 32767
InputRule length();            // pipe, section and runout lengths, ft
InputRule extraLength();       // extra equivalent lengths, ft
InputRule separation();        // circuit separation, ft
InputRule pipeSize();          // an index of the pipe size list
InputRule pipeType();          // an index of the pipe type list
InputRule circuitsPerUnit();   // circuits per installation unit (0.5: a circuit through two units)
InputRule subCircuits();       // installation units a circuit passes through, 1 to 3
InputRule flowPathType();      // 0 straight, 1 U-bend, 2 coaxial
InputRule configuration();     // 0 single, 1 double, 2 triple U-tube, 3 coaxial
InputRule returnType();        // 0 reverse return, 1 direct return
InputRule switchValue();       // 0 off, 1 on
InputRule fluidType();         // 0..6 the fluid list, 7 another fluid
InputRule flowRate();          // gpm
InputRule temperature();       // F
InputRule percentAntifreeze(); // %
InputRule density();           // lb/ft3
InputRule specificHeat();      // Btu/(lb F)
InputRule fluidValue();        // viscosity and gravity: any finite number (below 0: no fluid data)

} // namespace cvn::psb::rules
