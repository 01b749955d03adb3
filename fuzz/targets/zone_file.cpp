// Zone files (.zon): read whole or refused with the program's error.
#include "common/core/VbError.h"
#include "fuzz/FuzzSupport.h"
#include "loads/core/ZoneFile.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        readZoneFile(fuzz::inputFile(data, size, QStringLiteral("House.zon")), QStringLiteral("Zone"),
                     QStringLiteral("Maker Series"));
    } catch (const VbError&) {
    }
    return 0;
}
