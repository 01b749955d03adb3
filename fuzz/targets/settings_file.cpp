// The borehole defaults file cvnbh.ini and the designer details file
// cvndes.ini.
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "fuzz/FuzzSupport.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::inputFile(data, size, QStringLiteral("cvnbh.ini"));
    // The defaults file is read line by line as far as it goes (the values
    // before a bad line stay); a refusal must say why.
    BoreholeDesign d;
    const SettingsFileResult r = readBoreholeSettingsFile(path, d, false, QString());
    if (!r.ok && r.message.isEmpty()) fuzz::broken("a refusal without a message");
    ProjectInfo info;
    readDesignerDetails(path, info);
    return 0;
}
