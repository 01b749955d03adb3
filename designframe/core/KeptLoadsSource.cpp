#include "designframe/core/KeptLoadsSource.h"
#include "designframe/core/DesignFrameTexts.h"

#include "designframe/core/DesignCommon.h"

#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpMessages.h"
#include "loads/core/Zone.h"

#include <QDir>

namespace cvn {

namespace {

// A catalogue read for a calculation says nothing: a missing series leaves
// the loads without a representative pump, which the run reports itself.
class QuietPumpMessages : public PumpMessageSink {
public:
    void showPumpMessage(const QString&, PumpMessageStyle, const QString&) override {}
};

std::shared_ptr<LoadsModel> blockModelOf(const KeptLoads& k) {
    auto m = std::make_shared<LoadsModel>();
    const int n = int(k.zones.size());
    m->data.ReDimZoneList(n);
    for (int i = 0; i < n; ++i)
        m->data.ZoneList[i] = k.zones[size_t(i)];
    m->data.zoneNumber = n;
    m->data.zoneCount = n;
    m->data.includesHourlyData = k.includesHourlyData;
    m->data.flowRate = k.flowRate;
    m->selectedZones = {0};
    static QuietPumpMessages quiet;
    m->pumpMessages = &quiet;
    // The manufacturer index, so that a zone's series can be found, read
    // when a zone's pump is first looked for; the reader leaves the current
    // folder where it found it.
    m->readManufacturerList = [](PumpCatalogueLists& catalogue) {
        const QString current = QDir::currentPath();
        if (QFileInfo::exists(PumpListFilePath())) ReadPumpManufacturerList(catalogue, quiet);
        QDir::setCurrent(current);
    };
    return m;
}

} // namespace

KeptLoads keptLoadsOf(const std::vector<std::shared_ptr<Zone>>& zoneList, int zoneNumber,
                      bool includesHourlyData, double flowRate) {
    KeptLoads k;
    for (int i = 0; i < zoneNumber && i < int(zoneList.size()); ++i)
        if (zoneList[size_t(i)]) k.zones.push_back(zoneList[size_t(i)]);
    k.includesHourlyData = includesHourlyData;
    k.flowRate = flowRate;
    return k;
}

bool splitKeptLoads(DesignCommon& d, const LoadsSplitRecord& split) {
    const KeptLoads kept = keptLoadsOf(d.ZoneList, d.zoneNumber, d.includesHourlyData, d.flowRate);
    LoadsSplitTotals t;
    if (!applyLoadsSplit(split, kept.zones, d.includesHourlyData, t)) return false;
    for (size_t s = 0; s < 3; ++s)
        for (size_t m = 0; m < 2; ++m) {
            d.totalSum[s][m] = t.totalSum[s][m];
            d.peakMaxRef[s][m] = t.peakMaxRef[s][m];
            d.peakSum[s][m] = t.peakMaxRef[s][m];
            d.hoursRef[s][m] = t.hoursRef[s][m];
        }
    return true;
}

void restoreKeptLoadsBeforeSplit(DesignCommon& d, bool designDaySplit) {
    for (int i = 0; i < d.zoneNumber && i < int(d.ZoneList.size()); ++i)
        if (const std::shared_ptr<Zone>& z = d.ZoneList[size_t(i)])
            restoreLoadsBeforeSplit(*z, designDaySplit, d.includesHourlyData && i == 0);
    for (size_t m = 0; m < 2; ++m)
        for (DesignCommon::PerSeriesMode* t : {&d.totalSum, &d.peakSum, &d.peakMaxRef, &d.hoursRef}) {
            (*t)[1][m] = (*t)[0][m];
            (*t)[2][m] = 0;
        }
}

LoadsSplitRecord keptLoadsSplit(const LoadsSource& loads, LoadsSplitBy lastSplitBy, bool designDay,
                                const double totalFraction[2], const double peakFraction[2]) {
    LoadsSplitRecord split;
    split.by = !loads.carriesBlockLoads() || lastSplitBy == LoadsSplitBy::ZoneManager
                   ? LoadsSplitBy::ZoneManager
                   : LoadsSplitBy::AverageBlock;
    split.designDay = designDay;
    for (int m = 0; m < 2; ++m) {
        split.totalFraction[m] = totalFraction[m];
        split.peakFraction[m] = peakFraction[m];
    }
    return split;
}

LoadsSource LoadsSource::linkedWindow(LoadsModel* window, WindowKind kind) {
    LoadsSource s;
    s.m_origin = LoadsOrigin::LinkedWindow;
    s.m_kind = kind;
    s.m_window = window;
    return s;
}

LoadsSource LoadsSource::kept(KeptLoads loads) {
    LoadsSource s;
    if (loads.zones.empty()) return s;
    s.m_origin = LoadsOrigin::Kept;
    s.m_keptLoads = std::move(loads);
    return s;
}

LoadsSource LoadsSource::choose(bool linkedOpen, WindowKind linkedKind, LoadsModel* window, KeptLoads kept) {
    if (!linkedOpen) return LoadsSource::kept(std::move(kept));
    LoadsSource s = linkedWindow(window, linkedKind);
    s.m_keptLoads = std::move(kept); // the window's zones as the design took them in
    return s;
}

bool LoadsSource::carriesBlockLoads() const {
    switch (m_origin) {
    case LoadsOrigin::LinkedWindow:
        return m_kind == WindowKind::AverageBlock && m_window && m_window->blockZone() != nullptr;
    case LoadsOrigin::Kept:
        return m_keptLoads.zones.size() == 1;
    case LoadsOrigin::None:
        break;
    }
    return false;
}

LoadsModel* LoadsSource::blockLoads() {
    if (!carriesBlockLoads()) return nullptr;
    if (m_origin == LoadsOrigin::LinkedWindow) return m_window;
    if (!m_kept) m_kept = blockModelOf(m_keptLoads);
    return m_kept.get();
}

bool LoadsSource::includesHourlyData() const {
    if (!carriesBlockLoads()) return false;
    if (m_origin == LoadsOrigin::LinkedWindow) return m_window->includesHourlyData();
    const std::shared_ptr<Zone>& z = m_keptLoads.zones.front();
    return m_keptLoads.includesHourlyData && z->hourlyLoadsSized() && z->hourlyLoadsUBound() >= 8759;
}

LoadsSource designLoadsSource(const DesignCommon& d, bool linkedOpen, LoadsModel* linkedModel) {
    const WindowKind kind = d.linkKind();
    return LoadsSource::choose(linkedOpen, kind, kind == WindowKind::AverageBlock ? linkedModel : nullptr,
                               keptLoadsOf(d.ZoneList, d.zoneNumber, d.includesHourlyData, d.flowRate));
}

std::optional<QString> noLoadsToSplitRefusal(const LoadsSource& loads) {
    if (loads.origin() != LoadsOrigin::None) return std::nullopt;
    return noLoadsRefusalText();
}

LoadsModel* LoadsSource::zoneLoads() {
    if (carriesBlockLoads() || m_keptLoads.zones.empty()) return nullptr;
    if (!m_zones) {
        m_zones = blockModelOf(m_keptLoads);
        m_zones->selectedZones.clear();
    }
    return m_zones.get();
}

std::vector<QString> designDayPumpNotes(LoadsSource& loads, const std::array<double, 2>& inletTemp,
                                        bool metric) {
    if (LoadsModel* block = loads.blockLoads()) return block->designPumpNotes(inletTemp, metric);
    if (LoadsModel* zones = loads.zoneLoads()) return zones->zonePumpNotes(inletTemp, metric);
    return {};
}

} // namespace cvn
