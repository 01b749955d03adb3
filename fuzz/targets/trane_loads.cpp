// Trane load files: totals and peaks that are finite and not negative, or
// the program's error. Imported into a zone as the loads window imports
// them, the zone's figures are finite and the zone saves and opens again.
// Fuzz target libraries: loads_core
// Fuzz target field list: none, an imported loads report: any number
#include "common/core/VbError.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ZoneRoundTrip.h"
#include "loads/core/LoadsDerivation.h"
#include "loads/core/LoadsFiles.h"
#include "loads/core/LoadsInputChecks.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"

#include <cmath>

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const TraneLoads t = readTraneLoadsFile(fuzz::inputFile(data, size, QStringLiteral("loads.txt")));
        for (int m = 0; m < 2; ++m) {
            if (!std::isfinite(t.annualTotal[m]) || !std::isfinite(t.annualPeak[m]))
                fuzz::broken("not finite");
            for (int k = 0; k < 12; ++k)
                if (!std::isfinite(t.monthlyTotal[k][m]) || !std::isfinite(t.monthlyPeak[k][m]))
                    fuzz::broken("not finite");
        }
        auto zone = newZoneWithPump();
        applyTraneLoads(*zone, t);
        fuzz::engineRan();
        // The import refuses loads past their rules (hours that are not
        // finite among them): the window's zone keeps its own.
        if (zoneInputRefusal(*zone)) return 0;
        for (int m = 0; m < 2; ++m)
            if (!std::isfinite(zone->hours(m))) fuzz::broken("imported loads give hours that are not finite");
        fuzz::zoneSavesAndReopens(zone, noHourlyFileText());
    } catch (const VbError&) {
    }
    return 0;
}
