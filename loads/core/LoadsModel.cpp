#include "loads/core/LoadsModel.h"

#include "common/core/Resources.h"

#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "heatpumps/core/PumpMessages.h"
#include "loads/core/AvgBlockPerformance.h"
#include "loads/core/AvgBlockTotals.h"
#include "loads/core/LoadsInputChecks.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneManagePumps.h"

#include <algorithm>
#include <utility>

namespace cvn {

LoadsModel::LoadsModel(const LoadsModel&) = default;
LoadsModel& LoadsModel::operator=(const LoadsModel&) = default;
LoadsModel::~LoadsModel() = default;

namespace {

// Keeps what the catalogue reader said, and passes it on when there is a sink.
class RememberingPumpMessages : public PumpMessageSink {
public:
    explicit RememberingPumpMessages(PumpMessageSink* next) : m_next(next) {}
    void showPumpMessage(const QString& text, PumpMessageStyle style, const QString& title) override {
        said = text;
        if (m_next) m_next->showPumpMessage(text, style, title);
    }
    QString said;

private:
    PumpMessageSink* m_next;
};

constexpr int TextPumpUnread = 19514;  // The heat pump "%1" could not be read from the catalogue: %2
constexpr int TextNotInSeries = 19516; // the series "%1" holds no pump of that name.
constexpr int TextNoPumpData = 20612;  // No pump data found for the heat pump "%1" × %2 ...

} // namespace

std::shared_ptr<Zone> LoadsModel::zone(int index) const {
    return data.ZoneList.contains(index) ? data.ZoneList[index] : nullptr;
}

double LoadsModel::monthlyTotal(int month, int mode) const {
    const std::shared_ptr<Zone> z = blockZone();
    return z ? z->totalLoads(month, mode) : 0.0;
}

double LoadsModel::monthlyPeak(int month, int mode) const {
    const std::shared_ptr<Zone> z = blockZone();
    return z ? z->peakLoads(month, mode) : 0.0;
}

double LoadsModel::hourlyLoad(int hour, int mode) const {
    const std::shared_ptr<Zone> z = blockZone();
    return z && z->hourlyLoadsSized() && hour <= z->hourlyLoadsUBound() ? z->hourlyLoads(hour, mode) : 0.0;
}

std::array<double, 2> LoadsModel::yearTotals() const {
    const std::shared_ptr<Zone> z = blockZone();
    if (!z) return {0, 0};
    const AvgBlockTableFigures f = calculateTableTotals(z.get());
    return {f.yearTotal[0], f.yearTotal[1]};
}

int LoadsModel::findZonePump(int zoneIndex) {
    const std::shared_ptr<Zone> z = zone(zoneIndex);
    if (!z) return -1;
    const MiniPump& p = *z->pump();
    const bool inMemory =
        catalogue.Size(0) > 0 && catalogue.PumpList(0, 0).seriesInfo.seriesName == p.seriesName;
    if (!inMemory) {
        if (readManufacturerList) std::exchange(readManufacturerList, nullptr)(catalogue);
        RememberingPumpMessages messages(pumpMessages);
        for (int m = 0; m < catalogue.cvnMfgCount(); ++m) {
            const PumpList& mfg = catalogue.cvnPumpNames(m);
            if (mfg.mfgInfo.mfgName != p.mfgName) continue;
            for (int s = 0; s < mfg.seriesCount; ++s)
                if (mfg.seriesInfo[s].seriesName == p.seriesName) {
                    ReadPumpSeriesFile(mfg.seriesInfo[s].FileName, 0, catalogue, messages);
                    m_lastReadMessage = messages.said;
                    break;
                }
        }
    }
    for (int k = 0; k < catalogue.Size(0); ++k)
        if (catalogue.PumpList(0, k).name == p.name) return k;
    return -1;
}

std::optional<pump> LoadsModel::representativePump() {
    unreadPump.reset();
    noPumpData.reset();
    bool shown = true;
    for (int i : selectedZones) {
        const std::shared_ptr<Zone> z = zone(i);
        if (!z) continue;
        // The zone shown carries a custom pump: no catalogue data to simulate
        // with, and the run says so naming its units.
        if (shown && z->pump()->customPump == 1) {
            noPumpData = noPumpDataText(*z->pump());
            return std::nullopt;
        }
        shown = false;
        m_lastReadMessage.clear();
        const int k = findZonePump(i);
        if (k >= 0) return activePumpCopy(catalogue.PumpList(0, k));
        // A catalogue pump the zone names that cannot be read: said, not passed over.
        const MiniPump& p = *z->pump();
        if (!unreadPump && p.number > 0 && !p.name.isEmpty() && p.name != QLatin1String("No Pump"))
            unreadPump = GetResourceText(TextPumpUnread)
                             .arg(p.name, m_lastReadMessage.isEmpty()
                                              ? GetResourceText(TextNotInSeries).arg(p.seriesName)
                                              : m_lastReadMessage);
    }
    return std::nullopt;
}

void LoadsModel::noteDesignPump(PumpBeyondNotes& notes, const std::array<double, 2>* inletTemp, bool metric) {
    // Units the catalogue holds, in the zone shown: no catalogue is read for
    // a typed pump or for a zone without units.
    if (selectedZones.empty()) return;
    const std::shared_ptr<Zone> z = zone(selectedZones.front());
    if (!z || !z->pump() || z->pump()->customPump == 1 || z->pump()->number <= 0) return;
    const std::optional<pump> p = representativePump();
    if (!p) return;
    const MiniPump& zp = *z->pump();
    const PumpEnvelope envelope = pumpEnvelope(*p);
    for (int m = 0; m < 2; ++m) {
        PumpUnitsAtLoad beyond;
        // The design's entering temperature, for a mode the units carry a load in.
        const RatedRange& source = envelope.mode[m].sourceTemperature;
        if (inletTemp && zonePeakBlockLoad(*z, m) > 0 && !source.holds((*inletTemp)[size_t(m)])) {
            const double t = (*inletTemp)[size_t(m)];
            beyond.beyond.push_back(
                PumpBeyond{PumpQuantity::SourceTemperature, t, source.low, source.high, source.nearest(t)});
        }
        // The rated flow used, as the choice of the units found it: from the
        // same evaluation.
        const double load = zonePeakBlockLoad(*z, m);
        const PumpUnitsAtLoad units = evaluatePumpUnits(
            *p, m, {inletTemp ? (*inletTemp)[size_t(m)] : data.inletTemp[m], zp.elt[m], 0.0, 0.0}, load,
            zp.number, data.flowRate, metric);
        const double flowUsed = units.flowUsed;
        // A mode the chosen units give nothing in, for their data's sake: the
        // pump is named as refused, not passed over as none chosen.
        if (units.refusal && load > 0) notes.add(*units.refusal);
        const std::optional<PumpBeyond> b = sourceFlowBeyond(*p, m, zp.flowRate[m] / zp.number, flowUsed);
        // Below the rated flows at part load the units cycle at their lowest rated flow.
        if (b && !(b->value < b->low && zp.capacity[m] >= load)) beyond.beyond.push_back(*b);
        if (!beyond.beyond.empty())
            notes.note(p->name, m, beyond, metric, zp.number,
                       loadsRule(LoadsInput::LoopFlow).valueText(data.flowRate, metric));
    }
}

std::vector<QString> LoadsModel::designPumpNotes(const std::array<double, 2>& inletTemp, bool metric) {
    PumpBeyondNotes notes;
    noteDesignPump(notes, &inletTemp, metric);
    return notes.texts();
}

std::vector<QString> LoadsModel::zonePumpNotes(const std::array<double, 2>& inletTemp, bool metric) {
    std::vector<QString> texts;
    for (int i = 0; i < data.zoneNumber; ++i) {
        const std::shared_ptr<Zone> z = zone(i);
        if (!z || !z->pump() || z->pump()->customPump == 1 || z->pump()->number <= 0) continue;
        const int k = findZonePump(i);
        if (k < 0) continue;
        PumpBeyondNotes notes; // each zone's units tell their own
        for (int m = 0; m < 2; ++m)
            (void)zonePumpUnits(catalogue.PumpList(0, k), m, *z, inletTemp[size_t(m)], data.flowRate, metric,
                                notes);
        for (const QString& t : notes.texts())
            if (std::find(texts.begin(), texts.end(), t) == texts.end()) texts.push_back(t);
    }
    return texts;
}

LoadsModel::Performance LoadsModel::performance(const pump& representative,
                                                std::shared_ptr<PumpBeyondNotes> notes) const {
    // The copy's envelope once for the run, not at each of its steps.
    return [zone = blockZone(), copy = RatedPump(representative), flow = data.flowRate,
            notes](double enteringTemp, double coolingLoad, double heatingLoad) {
        return zone ? avgBlockUnitsAtStep(copy, *zone, enteringTemp, coolingLoad, heatingLoad, flow,
                                          notes.get())
                    : PumpSteps{};
    };
}

std::optional<QString> LoadsModel::inputRefusal(bool metric) const {
    return loadsInputRefusal(data, metric);
}

std::optional<QString> noPumpDataText(const MiniPump& p) {
    constexpr int TextSelect = 2837; // "(Select)": the name of a pump not chosen
    if (p.name.isEmpty() || p.number <= 0 || p.name == QLatin1String("No Pump") ||
        p.name == GetResourceText(TextSelect))
        return std::nullopt;
    return GetResourceText(TextNoPumpData).arg(p.name).arg(p.number);
}

} // namespace cvn
