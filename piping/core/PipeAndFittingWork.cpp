#include "piping/core/PipeAndFittingWork.h"

#include "engineering/core/PipeDiameterList.h"

namespace cvn::piping {

namespace {

PipeFittingPtr copyFitting(const PipeFitting& from) {
    auto f = std::make_shared<PipeFitting>();
    f->fittingTypeID = from.fittingTypeID;
    f->eqvLength = from.eqvLength;
    f->name = from.name;
    f->pipeSize = from.pipeSize;
    f->pipeType = from.pipeType;
    f->volume = from.volume;
    return f;
}

void zeroFlows(PipeFitting& f, int flowCount) {
    f.ReDimFittingFlowInfo(flowCount);
    for (int m = 0; m < flowCount; ++m)
        f.fittingFlowInfo[m] = std::make_shared<FlowInfo>();
}

void lookUpDiameters(Pipe& pipe) {
    pipe.pipeDiameter[0] = modPipeDiameterList::GetPipeDiameter(0, pipe.pipeSize, pipe.pipeType);
    pipe.pipeDiameter[1] = modPipeDiameterList::GetPipeDiameter(1, pipe.pipeSize, pipe.pipeType);
}

} // namespace

void PipeAndFittingWork::TransferPipeAndFittingListsOut(const PipingUnit& unit) {
    for (int p = 0; p < 2; ++p) {
        const Pipe& from = *unit.pipeSection[p];
        auto pipe = std::make_shared<Pipe>();
        pipe->ID = from.ID;
        pipe->name = from.name;
        pipe->Length = from.Length;
        pipe->extraEqvLength = from.extraEqvLength;
        pipe->pipeSize = from.pipeSize;
        pipe->pipeType = from.pipeType;
        pipe->pipeFluidVolume = from.pipeFluidVolume;
        pipe->pipeDiameter = from.pipeDiameter;
        workPipeList[static_cast<size_t>(p)] = pipe;
    }
    for (int c = 0; c < kFittingListCount; ++c) {
        auto list = std::make_shared<PipeFittingList>();
        if (c < unit.fittingCategoryCount) {
            const PipeFittingList& from = *unit.fittingList[c];
            list->fittingCount = from.fittingCount;
            list->ReDimFitting(from.fittingCount);
            for (int j = 0; j < from.fittingCount; ++j) {
                const PipeFitting& f = *from.fitting[j];
                PipeFittingPtr copy = copyFitting(f);
                copy->ReDimFittingFlowInfo(unit.flowCount);
                for (int m = 0; m < unit.flowCount; ++m)
                    copy->fittingFlowInfo[m] = std::make_shared<FlowInfo>(*f.fittingFlowInfo[m]);
                list->fitting[j] = copy;
            }
        }
        workFittingList[static_cast<size_t>(c)] = list;
    }
    flowCountOut = unit.flowCount;
    workingPipingElementName = unit.name;
}

void PipeAndFittingWork::TransferPipeAndFittingListsIn(PipingUnit& unit) const {
    for (int p = 0; p < 2; ++p) {
        const Pipe& from = *workPipeList[static_cast<size_t>(p)];
        Pipe& pipe = *unit.pipeSection[p];
        pipe.extraEqvLength = from.extraEqvLength;
        pipe.ID = from.ID;
        pipe.Length = from.Length;
        pipe.name = from.name;
        pipe.pipeFluidVolume = from.pipeFluidVolume;
        pipe.pipeSize = from.pipeSize;
        pipe.pipeType = from.pipeType;
        lookUpDiameters(pipe);
    }
    unit.ReDimFittingList(kFittingListCount - 1);
    for (int c = 0; c < kFittingListCount; ++c) {
        const PipeFittingList& from = *workFittingList[static_cast<size_t>(c)];
        auto list = std::make_shared<PipeFittingList>();
        list->fittingCount = from.fittingCount;
        list->ReDimFitting(from.fittingCount);
        for (int j = 0; j < from.fittingCount; ++j) {
            PipeFittingPtr f = copyFitting(*from.fitting[j]);
            zeroFlows(*f, unit.flowCount);
            list->fitting[j] = f;
        }
        unit.fittingList[c] = list;
    }
}

void PipeAndFittingWork::setPipeSize(int i, int16_t size, bool copyToOther) {
    Pipe& pipe = *workPipeList.at(static_cast<size_t>(i));
    pipe.pipeSize = size;
    lookUpDiameters(pipe);
    if (copyToOther) {
        Pipe& other = *workPipeList.at(static_cast<size_t>(1 - i));
        other.pipeSize = pipe.pipeSize;
        other.pipeDiameter = pipe.pipeDiameter;
    }
    UpdatePipeVolumes();
}

void PipeAndFittingWork::setPipeType(int i, int16_t type, bool copyToOther) {
    Pipe& pipe = *workPipeList.at(static_cast<size_t>(i));
    pipe.pipeType = type;
    lookUpDiameters(pipe);
    if (copyToOther) {
        Pipe& other = *workPipeList.at(static_cast<size_t>(1 - i));
        other.pipeType = pipe.pipeType;
        other.pipeDiameter = pipe.pipeDiameter;
    }
    UpdatePipeVolumes();
}

void PipeAndFittingWork::setPipeLength(int i, double length, bool copyToOther) {
    const double v = length < 0 ? 0 : length;
    workPipeList.at(static_cast<size_t>(i))->Length = v;
    if (copyToOther) workPipeList.at(static_cast<size_t>(1 - i))->Length = v;
}

void PipeAndFittingWork::setPipeExtraLength(int i, double length, bool copyToOther) {
    const double v = length < 0 ? 0 : length;
    workPipeList.at(static_cast<size_t>(i))->extraEqvLength = v;
    if (copyToOther) workPipeList.at(static_cast<size_t>(1 - i))->extraEqvLength = v;
}

void PipeAndFittingWork::UpdatePipeVolumes() {
    for (const PipePtr& pipe : workPipeList)
        pipe->pipeFluidVolume = pipe->CalculateVolume();
}

int PipeAndFittingWork::addFitting(int category, const QString& name) {
    PipeFittingList& list = *workFittingList.at(static_cast<size_t>(category));
    if (list.fittingCount >= 32767) raise(ErrOverflow);
    const Pipe& on = *workPipeList[category == EndFittings ? 0 : 1];
    auto f = std::make_shared<PipeFitting>();
    f->fittingTypeID = kNoneFitting;
    f->name = name;
    f->pipeSize = on.pipeSize;
    f->pipeType = on.pipeType;
    list.fittingCount = static_cast<int16_t>(list.fittingCount + 1);
    list.ReDimPreserveFitting(list.fittingCount - 1);
    list.fitting[list.fittingCount - 1] = f;
    return list.fittingCount - 1;
}

bool PipeAndFittingWork::deleteFitting(int category, int s) {
    PipeFittingList& list = *workFittingList.at(static_cast<size_t>(category));
    if (s < 0 || s >= list.fittingCount) return false;
    std::vector<PipeFittingPtr> kept;
    for (int j = 0; j < list.fittingCount; ++j)
        if (j != s) kept.push_back(copyFitting(*list.fitting[j]));
    list.fittingCount = static_cast<int16_t>(kept.size());
    list.ReDimFitting(list.fittingCount);
    for (int j = 0; j < list.fittingCount; ++j) {
        zeroFlows(*kept[static_cast<size_t>(j)], flowCountOut);
        list.fitting[j] = kept[static_cast<size_t>(j)];
    }
    return true;
}

bool applyFittingCatalogue(PipeFitting& fitting, const FittingCatalogue& catalogue) {
    // "Other" and the balancing valve carry the user's (or the iteration's) values.
    if (fitting.fittingTypeID == kOtherFitting || fitting.fittingTypeID == kBalancingValveFitting)
        return true;
    fitting.eqvLength = 0;
    fitting.volume = 0;
    if (fitting.fittingTypeID < 0) return true;
    const FittingValueTable& table = catalogue.listOfFittings;
    if (!table.contains(fitting.pipeType, fitting.pipeSize, fitting.fittingTypeID, 1)) return false;
    fitting.eqvLength = table.at(fitting.pipeType, fitting.pipeSize, fitting.fittingTypeID, 0);
    fitting.volume = table.at(fitting.pipeType, fitting.pipeSize, fitting.fittingTypeID, 1);
    // A pipe type or size the table lists without a value for this fitting is not covered.
    return fitting.eqvLength > 0;
}

bool chooseFittingType(PipeFitting& fitting, int16_t typeId, const FittingCatalogue& catalogue) {
    const bool ownBefore =
        fitting.fittingTypeID == kOtherFitting || fitting.fittingTypeID == kBalancingValveFitting;
    fitting.fittingTypeID = typeId;
    // A fitting that becomes "Other" or a valve starts from nothing, not from the catalogue's values.
    if (!ownBefore && (typeId == kOtherFitting || typeId == kBalancingValveFitting)) {
        fitting.eqvLength = 0;
        fitting.volume = 0;
    }
    return applyFittingCatalogue(fitting, catalogue);
}

} // namespace cvn::piping

#include "common/core/Resources.h"

namespace cvn::piping {

QStringList pipeTypeListNames() {
    static const int ids[] = {2490, 2460, 2491, 2461, 2470, 2462, 2471, 2463, 2492, 2464, 2493, 2465, 2472,
                              2466, 2494, 2467, 2495, 2468, 2496, 2469, 2473, 2497, 2474, 2498, 2475, 2476};
    QStringList names;
    for (int id : ids)
        names << GetResourceText(id);
    if (GetResourceText(1101) == QLatin1String("_JP."))
        for (int id = 2477; id <= 2489; ++id)
            names << GetResourceText(id);
    return names;
}

QStringList pipeSizeListNames() {
    QStringList names;
    for (int k = 0; k < 24; ++k)
        names << GetResourceText(12240 + k);
    return names;
}

} // namespace cvn::piping
