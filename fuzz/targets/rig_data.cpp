// The comma-separated data file of a thermal response test rig.
#include "common/core/VbError.h"
#include "conductivity/core/TestRigDataFile.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

using namespace cvn;
using namespace cvn::conductivity;

namespace {

bool within(double v, double min, double max) {
    return std::isfinite(v) && v >= min && v <= max;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const TestRigData d = readTestRigDataFile(fuzz::inputFile(data, size, QStringLiteral("rig.csv")));
        if (d.temperatureColumns < 0) fuzz::broken("a negative number of temperature columns");
        if (d.status == TestRigData::Refused && d.message.isEmpty())
            fuzz::broken("a refusal without a message");
        if (d.status != TestRigData::Read) return 0;
        if (d.rows.empty()) fuzz::broken("a test without rows was read");
        if (d.skippedRows < 0 || (d.skippedRows > 0 && d.firstSkippedLine < 3))
            fuzz::broken("left-out rows without their first line");
        // Every row kept holds values a test can use.
        const double tMin = units::cToF(MinLoopTemperatureC), tMax = units::cToF(MaxLoopTemperatureC);
        for (const TestRow& r : d.rows) {
            if (!within(r.heaterCurrent, 0, MaxHeaterCurrent) ||
                !within(r.heaterVoltage, 0, MaxHeaterVoltage))
                fuzz::broken("a heater value outside its range was kept");
            for (int k = 0; k < 2; ++k)
                if (!within(r.loopTemperature[k], tMin - 1e-9, tMax + 1e-9))
                    fuzz::broken("a loop temperature outside its range was kept");
            if (!r.sampleTime.isValid()) fuzz::broken("a row without a time was kept");
        }
    } catch (const VbError&) {
        // The window turns these into its message.
    }
    return 0;
}
