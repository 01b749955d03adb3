#include "finance/core/FinanceModel.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"

namespace cvn::fin {

FinanceModel::FinanceModel() = default;
FinanceModel::FinanceModel(const FinanceModel&) = default;
FinanceModel& FinanceModel::operator=(const FinanceModel&) = default;
FinanceModel::~FinanceModel() = default;

TextSource resourceTexts() {
    return [](int id) { return GetResourceText(id); };
}

EnergySourceNames EnergySourceNames::fromTexts(const TextSource& text) {
    static const int ids[8] = {11110, 11111, 11112, 11113, 11114, 11115, 11152, 2224};
    EnergySourceNames names;
    for (int k = 0; k < 8; ++k)
        names.name[k] = text(ids[k]);
    return names;
}

int EnergySourceNames::indexOf(const QString& fuel, int count) const {
    for (int k = 0; k < count && k < 8; ++k)
        if (fuel == name[k]) return k;
    return -1;
}

FinanceGraphData::FinanceGraphData() {
    clear();
}

void FinanceGraphData::clear() {
    graphDataAnnual.redim(0, 2);
    graphDataLifecycle.redim(0, 2);
    for (int s = 0; s <= 2; ++s) {
        graphDataAnnual[s].redim(0, 13);
        graphDataLifecycle[s].redim(0, 13);
    }
    graphDataAnalysis.redim(0, 13);
    graphGeoAnnualMax = graphAltAnnualMax = 0;
    graphGeoLifecycleVarMax = graphAltLifecycleVarMax = 0;
    graphGeoLifecycleFixMax = graphAltLifecycleFixMax = 0;
    graphAnalysisMax = 0;
    graphAltSystem.clear();
}

int FinanceModel::wholeYears() const {
    return static_cast<int>(roundHalfEven(numberOfYears));
}

} // namespace cvn::fin
