// The borehole defaults file cvnbh.ini and the designer details file
// cvndes.ini: refused whole (nothing changed) or read within range.
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "fuzz/FuzzSupport.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::inputFile(data, size, QStringLiteral("cvnbh.ini"));
    BoreholeDesign d;
    d.flowRate = 3;
    const SettingsFileResult r = readBoreholeSettingsFile(path, d, false, QString());
    if (!r.ok && d.flowRate != 3) fuzz::broken("a refused settings file changed the design");
    if (r.ok && !designRange::flowPerTon.contains(d.flowRate)) fuzz::broken("a flow rate outside its range");
    ProjectInfo info;
    readDesignerDetails(path, info);
    return 0;
}
