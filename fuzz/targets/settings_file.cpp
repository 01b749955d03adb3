// The borehole defaults file cvnbh.ini and the designer details file
// cvndes.ini.
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "fuzz/FuzzSupport.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::inputFile(data, size, QStringLiteral("cvnbh.ini"));
    // A defaults file is taken whole or refused with a message that says why.
    BoreholeDesign d;
    const QStringList before = boreholeSettingsFileLines(d);
    const SettingsFileResult r = readBoreholeSettingsFile(path, d, false, QString());
    if (!r.ok && r.message.isEmpty()) fuzz::broken("a refusal without a message");
    if (!r.ok && boreholeSettingsFileLines(d) != before) fuzz::broken("a refused file changed the design");
    ProjectInfo info;
    readDesignerDetails(path, info);
    return 0;
}
