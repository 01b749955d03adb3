#pragma once
// The conductivity window's import of a rig data file, as its Import command
// runs it on a test: the rows taken, the sensor sets judged, the loop flow
// and the hourly graph table formed. Shared by the fuzz targets of the rig
// data file and the project file (which imports the data file it names).

#include "conductivity/core/ConductivityTest.h"
#include "conductivity/core/LineSourceAnalysis.h"
#include "conductivity/core/TestRigDataFile.h"

#include <algorithm>

namespace cvn::fuzz {

inline void importRigData(conductivity::ConductivityTest& test, const conductivity::TestRigData& data) {
    using namespace conductivity;
    test.importChecksum = data.checksum;
    test.clearTestData();
    test.hasFlowCounts = data.hasFlowCounts;
    test.hasRigFlowData = data.hasPressure || data.hasFlowCounts;
    for (size_t i = 0; i < data.rows.size(); ++i) {
        TestRow row = data.rows[i];
        if (data.hasPressure)
            row.flowMeterCounts = test.rows[i].flowMeterCounts;
        else if (!data.hasFlowCounts)
            row.flowMeterCounts = 0;
        test.rows[i] = row;
    }
    test.endMarker = std::max(0, static_cast<int>(data.rows.size()) - 1);
    (void)evaluateSensorSets(test, data.temperatureColumns);
    CalculateLoopFlowRates(test);
    FillGraphDataTable(test);
}

} // namespace cvn::fuzz
