// Borehole design files (.cvn): a file is refused or read whole; a design
// that is read holds only values the window's boxes accept, and the results
// panel can form its texts from it in both unit systems.
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/ResultsDisplay.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BoreholeDesign d;
    const BoreholeDesign before = d;
    const DesignFileResult r = readBoreholeDesignFile(
        fuzz::inputFile(data, size, QStringLiteral("House.cvn")), d, fuzz::documentsFolder());
    if (!r.ok) {
        if (r.message.isEmpty()) fuzz::broken("a refusal without a message");
        if (d.flowRate != before.flowRate || d.project.projectName != before.project.projectName)
            fuzz::broken("a refused file changed the design");
        return 0;
    }
    // Every value its input's rule takes.
    for (int m = 0; m < 2; ++m) {
        const bool sound =
            boreholeRule(m == 0 ? BhInput::CoolingInlet : BhInput::HeatingInlet).accepts(d.inletTemp[m]) &&
            boreholeRule(BhInput::OutletTemperature).accepts(d.unitOutletTemp[m]) &&
            boreholeRule(BhInput::LoadAirTemperature).accepts(d.inletLoadAirTemp[m]) &&
            boreholeRule(BhInput::LoadWaterTemperature).accepts(d.inletLoadWaterTemp[m]);
        if (!sound) fuzz::broken("a temperature outside its rule");
    }
    if (!boreholeRule(BhInput::RowsAcross).accepts(d.patternRows[0]) ||
        !boreholeRule(BhInput::RowsDown).accepts(d.patternRows[1]) || d.numberOfBoreholes < 0)
        fuzz::broken("a pattern outside its rule");
    if (!boreholeRule(BhInput::BoreholeResistance).accepts(d.boreholeResistance))
        fuzz::broken("a resistance outside its rule");
    for (double v : {d.totalLength[0], d.totalLength[1], d.minCondenserCapacity, d.coolingTowerHours})
        if (!std::isfinite(v)) fuzz::broken("a value that is not finite");
    bh::DesignDayState state;
    bh::SimulationResults sim;
    const bh::TextSource text = [](int id) { return QString::number(id); };
    for (bool metric : {false, true}) {
        bh::ResultsDisplayContext context;
        context.metric = metric;
        bh::resultsPanelTexts(d, state, sim, context, text);
    }
    return 0;
}
