// Comma-separated load files, read and applied to a zone as the import does.
#include "common/core/VbError.h"
#include "fuzz/FuzzSupport.h"
#include "loads/core/LoadsFiles.h"
#include "loads/core/LoadsImport.h"
#include "loads/core/Zone.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const LoadsCsvFile f = readLoadsCsvFile(fuzz::inputFile(data, size, QStringLiteral("loads.csv")));
        Zone zone;
        applyLoadsCsv(f, zone, f.kW, false);
    } catch (const VbError&) {
    }
    return 0;
}
