#include "piping/core/PipingDesign.h"

namespace cvn::piping {

PipingDesign::PipingDesign() {
    flowRate[0] = 30;
    flowRate[1] = 60;
    flowRate[2] = 90;
}
PipingDesign::PipingDesign(const PipingDesign&) = default;
PipingDesign& PipingDesign::operator=(const PipingDesign&) = default;
PipingDesign::~PipingDesign() = default;

AutomationPresets::AutomationPresets() {
    const int16_t outlets[] = {8, 5, 5};
    const double separations[] = {20, 6, 6};
    const int16_t outletSizes[] = {7, 7, 9}; // 2 in., 2 in., 3 in.
    const int16_t leadSizes[] = {7, 9, 11};  // 2 in., 3 in., 4 in.
    const int16_t returnTypes[] = {kReverseReturn, kDirectReturn, kDirectReturn};
    for (int t = 0; t <= 2; ++t) {
        sectionOutletNumber[t] = outlets[t];
        sectionOutletSeparation[t] = separations[t];
        sectionOutletExtraSeparation[t] = 0;
        sectionOutletPipeSize[t] = outletSizes[t];
        sectionOutletPipeType[t] = 1; // SDR11
        leadPipeDistance[t] = 200;
        leadPipeExtraDistance[t] = 0;
        leadPipeSize[t] = leadSizes[t];
        leadPipeType[t] = 1;
        returnType[t] = returnTypes[t];
    }
}

PipeSizeOptions::PipeSizeOptions() {
    for (int i = 0; i < kCatalogueSizeCount; ++i) {
        pipeSizeAvailable[i] = i < pipeSizeCount;
        // SDR11 up to 2 1/2 in. (size 8), SDR13.5 from 3 in.
        pipeTypeBySize[i] = i <= 8 ? 1 : 22;
    }
}

namespace {

template <typename T> std::shared_ptr<T> copied(const std::shared_ptr<T>& p) {
    return p ? std::make_shared<T>(*p) : nullptr;
}

template <typename T, size_t N> void copyEach(VbArray<std::shared_ptr<T>, N>& items) {
    if (items.count() == 0) return;
    for (int i = items.lbound(); i <= items.ubound(); ++i)
        items[i] = copied(items[i]);
}

} // namespace

PipingDesign deepCopy(const PipingDesign& design) {
    PipingDesign copy = design;
    for (PipingUnitPtr& unit : copy.network.pipingUnits) {
        unit = copied(unit);
        if (!unit) continue;
        copyEach(unit->pipeSection);
        if (unit->pipeSection.count() > 0)
            for (int p = unit->pipeSection.lbound(); p <= unit->pipeSection.ubound(); ++p)
                if (unit->pipeSection[p]) copyEach(unit->pipeSection[p]->pipeFlowInfo);
        copyEach(unit->fittingList);
        if (unit->fittingList.count() > 0)
            for (int c = unit->fittingList.lbound(); c <= unit->fittingList.ubound(); ++c) {
                PipeFittingListPtr& list = unit->fittingList[c];
                if (!list) continue;
                copyEach(list->fitting);
                if (list->fitting.count() == 0) continue;
                for (int j = list->fitting.lbound(); j <= list->fitting.ubound(); ++j)
                    if (list->fitting[j]) copyEach(list->fitting[j]->fittingFlowInfo);
            }
    }
    for (CirculationPumpPtr& pump : copy.network.circPump)
        pump = copied(pump);
    return copy;
}

} // namespace cvn::piping
