#pragma once
// The conductivity window's import of a rig data file, as its Import command
// runs it on a test: the rows taken and the sensor sets judged (the core's
// takeRigData), the loop flow and the hourly graph table formed. Shared by the fuzz targets of the rig
// data file and the project file (which imports the data file it names).

#include "conductivity/core/ConductivityTest.h"
#include "conductivity/core/LineSourceAnalysis.h"
#include "conductivity/core/TestRigDataFile.h"

#include <algorithm>

namespace cvn::fuzz {

inline void importRigData(conductivity::ConductivityTest& test, const conductivity::TestRigData& data) {
    using namespace conductivity;
    (void)takeRigData(test, data);
    CalculateLoopFlowRates(test);
    FillGraphDataTable(test);
}

} // namespace cvn::fuzz
