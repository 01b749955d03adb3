#include "designframe/core/UnitsShortfall.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "designframe/core/DesignCommon.h"
#include "engineering/core/ZoneLoadProcessing.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/Zone.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace cvn {

namespace {
constexpr int TextShortfall = 19531; // The heat pumps %1 carry %2 in %3, %4 short of the peak load of %5 ...
constexpr int TextModeCooling = 2839, TextModeHeating = 2840;
constexpr int TextUnrated = 19743;    // Heat pump "%1" has no %2 ratings: no %2 capacity is credited to it.
constexpr int TextNoneChosen = 18250; // No heat pump is chosen for these loads: ...

QString load(double kbtuh, bool metric) {
    return metric ? Format(kbtuh * units::KwPerKbtuh, u"###0.0") + QStringLiteral(" kW")
                  : Format(kbtuh, u"###0.0") + QStringLiteral(" kBtu/h");
}
} // namespace

QString designUnitsText(const DesignCommon& d) {
    std::vector<std::pair<QString, int>> units;
    const int zones = std::min<int>(d.zoneNumber, static_cast<int>(d.ZoneList.size()));
    for (int i = 0; i < zones; ++i) {
        const std::shared_ptr<Zone>& z = d.ZoneList[static_cast<size_t>(i)];
        if (!z || !z->pump()) continue;
        const QString name = z->pump()->name.isEmpty() ? z->title() : z->pump()->name;
        if (name.isEmpty()) continue;
        auto at = std::find_if(units.begin(), units.end(), [&](const auto& u) { return u.first == name; });
        if (at == units.end())
            units.emplace_back(name, z->pump()->number);
        else
            at->second += z->pump()->number;
    }
    QStringList named;
    for (const auto& [name, n] : units)
        named << QStringLiteral("\"%1\" × %2").arg(name).arg(n);
    return named.join(QStringLiteral(", "));
}

QString unitsShortfallText(const DesignCommon& d, int mode, double capacity, double peakLoad, bool metric,
                           const std::function<QString(int)>& text) {
    if (!(peakLoad > 0) || !(capacity < peakLoad)) return {};
    const auto t = [&](int id) { return text ? text(id) : GetResourceText(id); };
    const QString units = designUnitsText(d);
    const QString said =
        t(TextShortfall)
            .arg(units, load(capacity, metric), t(mode == 0 ? TextModeCooling : TextModeHeating).toLower(),
                 load(peakLoad - capacity, metric), load(peakLoad, metric));
    // Zones whose pumps the design no longer holds: the units go unnamed.
    return units.isEmpty() ? said.simplified() : said;
}

QString unitsWithoutRatingsText(const DesignCommon& d, int mode, const std::function<QString(int)>& text) {
    const auto t = [&](int id) { return text ? text(id) : GetResourceText(id); };
    const int m = mode == 1 ? 1 : 0;
    QStringList said;
    const int zones = std::min<int>(d.zoneNumber, static_cast<int>(d.ZoneList.size()));
    for (int i = 0; i < zones; ++i) {
        const std::shared_ptr<Zone>& z = d.ZoneList[static_cast<size_t>(i)];
        if (!z || !z->pump()) continue;
        const MiniPump& p = *z->pump();
        double load = 0;
        for (int b = 0; b < 4; ++b)
            load = std::max(load, z->gains(b, m));
        // Catalogue units chosen for a load of the mode that give it nothing
        // and give the other mode their capacity: their catalogue rates them
        // in the other mode alone.
        const bool chosen =
            p.customPump == 0 && p.number > 0 && !p.name.isEmpty() && p.name != QLatin1String("No Pump");
        const bool otherModeRated = p.capacity[1 - m] > 0;
        if (!chosen || !otherModeRated || !(load > 0) || p.capacity[m] > 0 || p.watts[m] > 0) continue;
        const QString line =
            t(TextUnrated).arg(p.name, t(m == 0 ? TextModeCooling : TextModeHeating).toLower());
        if (!said.contains(line)) said << line;
    }
    return said.join(QLatin1Char('\n'));
}

QString unitsNotComputedText(const DesignCommon& d, int mode, const std::function<QString(int)>& text) {
    const QString unrated = unitsWithoutRatingsText(d, mode, text);
    if (!unrated.isEmpty()) return unrated;
    return text ? text(TextNoneChosen) : GetResourceText(TextNoneChosen);
}

int missingHeatPumpMessage(const DesignCommon& d, const std::array<double, 2>& peakLoad,
                           const std::array<double, 2>& heatPumpCOP) {
    const int missing = modCalculations::MissingHeatPumpMessage(peakLoad, heatPumpCOP);
    if (missing == 0) return 0;
    for (int m = 0; m < 2; ++m)
        if (peakLoad[m] > 0 && modCalculations::HeatPumpDataMissing(heatPumpCOP[m]) &&
            unitsWithoutRatingsText(d, m).isEmpty())
            return missing;
    return 0;
}

QString missingHeatPumpText(const DesignCommon& d, const std::array<double, 2>& peakLoad,
                            const std::array<double, 2>& heatPumpCOP) {
    const int missing = missingHeatPumpMessage(d, peakLoad, heatPumpCOP);
    if (missing == 0) return {};
    const int zones = std::min<int>(d.zoneNumber, static_cast<int>(d.ZoneList.size()));
    for (int i = 0; missing == 9021 && i < zones; ++i) {
        const std::shared_ptr<Zone>& z = d.ZoneList[static_cast<size_t>(i)];
        if (!z || !z->pump() || z->pump()->capacity[0] > 0 || z->pump()->capacity[1] > 0) continue;
        if (const std::optional<QString> named = noPumpDataText(*z->pump())) return *named;
    }
    return GetResourceText(missing);
}

std::vector<QString> unitsShortfallNotes(const DesignCommon& d, const double capacity[2],
                                         const double peakLoad[2], bool metric) {
    std::vector<QString> notes;
    for (int m = 0; m < 2; ++m)
        if (const QString t = unitsShortfallText(d, m, capacity[m], peakLoad[m], metric); !t.isEmpty())
            notes.push_back(t);
    return notes;
}

} // namespace cvn
