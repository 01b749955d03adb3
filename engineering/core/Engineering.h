#pragma once
// The whole engineering calculation library in one include.

#include "engineering/core/CoaxialResistance.h"
#include "engineering/core/EngineeringTypes.h"
#include "engineering/core/EquationSolver.h"
#include "engineering/core/FittingList.h"
#include "engineering/core/FluidsList.h"
#include "engineering/core/GFunction.h"
#include "engineering/core/GFunctionTable.h"
#include "engineering/core/GroundResistances.h"
#include "engineering/core/GroundTemperature.h"
#include "engineering/core/PileDiameterList.h"
#include "engineering/core/PipeDiameterList.h"
#include "engineering/core/PipeResistance.h"
#include "engineering/core/RequiredLength.h"
#include "engineering/core/Soils.h"
#include "engineering/core/TemperaturePenalty.h"
#include "engineering/core/ZoneLoadProcessing.h"
