// The statement every design kind makes when its heat pumps carry less than
// a peak load: the units named over the zones, and what they carry, the
// shortfall and the peak in the design's units.
#include "designframe/core/UnitsShortfall.h"

#include "designframe/core/DesignCommon.h"
#include "loads/core/Zone.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {

QString text(int id) {
    return id == 19531  ? QStringLiteral("%1 | %2 | %3 | %4 | %5")
           : id == 2839 ? QStringLiteral("Cooling")
           : id == 2840 ? QStringLiteral("Heating")
                        : QString();
}

struct Unit {
    const char* model; // empty: a pump without a model name
    int number;
    const char* zoneTitle;
};

DesignCommon designWith(std::initializer_list<Unit> units) {
    DesignCommon d;
    for (const Unit& u : units) {
        auto z = newZoneWithPump();
        z->setTitle(QString::fromUtf8(u.zoneTitle));
        z->pump()->name = QString::fromUtf8(u.model);
        z->pump()->number = static_cast<int16_t>(u.number);
        d.ZoneList.push_back(z);
    }
    d.zoneNumber = static_cast<int>(d.ZoneList.size());
    return d;
}

} // namespace

TEST(UnitsShortfall, NamesTheUnitsAndTheShortfall) {
    const struct {
        const char* what;
        DesignCommon d;
        int mode;
        double capacity, peak; // kBtu/h
        bool metric;
        const char* said; // empty: nothing to say
    } cases[] = {
        {"one unit short in cooling", designWith({{"NV-024", 1, "Zone 1"}}), 0, 23.1, 100, false,
         "\"NV-024\" × 1 | 23.1 kBtu/h | cooling | 76.9 kBtu/h | 100.0 kBtu/h"},
        // 72 x 0.2931 = 21.1 kW carried, 28 x 0.2931 = 8.2 kW short of 29.3 kW.
        {"zones adding their units, in kW",
         designWith(
             {{"NV-024", 2, "East"}, {"BWS-030", 1, "West"}, {"NV-024", 1, "North"}, {"", 1, "Lobby"}}),
         1, 72, 100, true,
         "\"NV-024\" × 3, \"BWS-030\" × 1, \"Lobby\" × 1 | 21.1 kW | heating | 8.2 kW | 29.3 kW"},
        {"units carrying the peak", designWith({{"NV-024", 5, "Zone 1"}}), 0, 115.5, 100, false, ""},
        {"exactly the peak", designWith({{"NV-024", 5, "Zone 1"}}), 0, 100, 100, false, ""},
        {"no load", designWith({{"NV-024", 1, "Zone 1"}}), 1, 17.5, 0, false, ""},
        // Zones the design no longer holds: the units go unnamed.
        {"no zones", designWith({}), 0, 23.1, 100, false,
         "| 23.1 kBtu/h | cooling | 76.9 kBtu/h | 100.0 kBtu/h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unitsShortfallText(c.d, c.mode, c.capacity, c.peak, c.metric, text),
                  QString::fromUtf8(c.said))
            << c.what;
}
