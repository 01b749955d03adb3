// The borehole defaults file cvnbh.ini and the designer details file
// cvndes.ini. A new design with the defaults read saves, opens again the
// same and, given a block of loads, runs its Calculate.
// Fuzz target libraries: borehole_core
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "common/core/TextFile.h"
#include "fuzz/BoreholeCalculate.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::inputFile(data, size, QStringLiteral("cvnbh.ini"));
    // A defaults file is taken whole or refused with a message that says why.
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, fuzz::documentsFolder());
    const QStringList before = boreholeSettingsFileLines(d);
    const SettingsFileResult r = readBoreholeSettingsFile(path, d, false, QString());
    if (!r.ok && r.message.isEmpty()) fuzz::broken("a refusal without a message");
    if (!r.ok && boreholeSettingsFileLines(d) != before) fuzz::broken("a refused file changed the design");
    cvn::ProjectInfo info;
    readDesignerDetails(path, info);
    if (!r.ok) return 0;
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return boreholeSettingsFileFields(TextLines::fromFile(path)); });
    // As the window's new design: the cooling range from what was read.
    d.coolingRange = d.unitOutletTemp[0] - d.inletTemp[0];
    const QString saved = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("New.cvn"));
    if (!writeBoreholeDesignFile(saved, d).ok)
        fuzz::broken("a design with the defaults read cannot be saved");
    fuzz::borehole::sameFile(saved, boreholeDesignFileLines(d),
                             "a design with the defaults read does not open again the same");
    fuzz::borehole::calculateDesignDay(d);
    return 0;
}
