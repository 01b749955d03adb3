// The comma-separated data file of a thermal response test rig.
#include "common/core/VbError.h"
#include "conductivity/core/TestRigDataFile.h"
#include "fuzz/FuzzSupport.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const conductivity::TestRigData d =
            conductivity::readTestRigDataFile(fuzz::inputFile(data, size, QStringLiteral("rig.csv")));
        if (d.temperatureColumns < 0) fuzz::broken("a negative number of temperature columns");
        if (d.status == conductivity::TestRigData::Refused && d.message.isEmpty())
            fuzz::broken("a refusal without a message");
    } catch (const VbError&) {
        // The window turns these into its message.
    }
    return 0;
}
