#pragma once
// The whole engineering calculation library in one include.

#include "engineering/CoaxialResistance.h"
#include "engineering/EngineeringTypes.h"
#include "engineering/EquationSolver.h"
#include "engineering/FittingList.h"
#include "engineering/FluidsList.h"
#include "engineering/GFunction.h"
#include "engineering/GFunctionTable.h"
#include "engineering/GroundResistances.h"
#include "engineering/GroundTemperature.h"
#include "engineering/PileDiameterList.h"
#include "engineering/PipeDiameterList.h"
#include "engineering/PipeResistance.h"
#include "engineering/RequiredLength.h"
#include "engineering/Soils.h"
#include "engineering/TemperaturePenalty.h"
#include "engineering/ZoneLoadProcessing.h"
