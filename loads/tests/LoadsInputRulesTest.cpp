// The check before loads reach an engine: the first input of the loop
// conditions or of a zone outside its rule, named in the message.
#include "loads/core/LoadsInputRules.h"
#include "loads/core/LoadsInputChecks.h"

#include "loads/core/LoadsWindowData.h"
#include "loads/core/Zone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace cvn;

namespace {

LoadsWindowData twoZones() {
    LoadsWindowData d;
    d.ReDimZoneList(1);
    for (int k = 0; k < 2; ++k) {
        auto z = std::make_shared<Zone>();
        z->setName(QStringLiteral("Zone %1").arg(k + 1));
        for (int b = 0; b < 4; ++b)
            z->setGains(b, 0, 20 + b);
        z->setHours(0, 1200);
        z->setDays(5);
        d.ZoneList[k] = z;
    }
    d.zoneNumber = 2;
    return d;
}

} // namespace

TEST(LoadsInputRulesTest, FirstRefusedInputIsNamed) {
    struct Case {
        const char* what;
        std::function<void(LoadsWindowData&)> edit;
        const char* named; // nullptr: every input passes
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"as entered", [](LoadsWindowData&) {}, nullptr},
        // The limits themselves pass: 1 and 50 gpm/ton, 1e5 kBtu/h, 8760 h, 24 h.
        {"limits",
         [](LoadsWindowData& d) {
             d.flowRate = 1;
             d.ZoneList[1]->setGains(3, 1, 1e5);
             d.ZoneList[1]->setHours(1, 8760);
             d.ZoneList[1]->setHoursAtPeak(0, 24);
         },
         nullptr},
        {"loop flow 0.5", [](LoadsWindowData& d) { d.flowRate = 0.5; }, "Loop flow rate"},
        {"loop flow 50.01", [](LoadsWindowData& d) { d.flowRate = 50.01; }, "Loop flow rate"},
        {"cooling inlet NaN", [nan](LoadsWindowData& d) { d.inletTemp[0] = nan; },
         "Loop entering water temperature"},
        {"block load 1e308", [](LoadsWindowData& d) { d.ZoneList[1]->setGains(2, 0, 1e308); },
         "Zone 2: Block load"},
        {"block load infinite",
         [](LoadsWindowData& d) { d.ZoneList[0]->setGains(0, 1, std::numeric_limits<double>::infinity()); },
         "Zone 1: Block load"},
        {"hours 8761", [](LoadsWindowData& d) { d.ZoneList[0]->setHours(0, 8761); }, "Zone 1: Hours"},
        {"days 8", [](LoadsWindowData& d) { d.ZoneList[1]->setDays(8); }, "Zone 2: Days per week"},
        {"monthly peak 1.1e8 Btu/h", [](LoadsWindowData& d) { d.ZoneList[0]->setPeakLoads(6, 0, 1.1e8); },
         "Zone 1: Monthly load"},
        {"negative hours at peak", [](LoadsWindowData& d) { d.ZoneList[1]->setHoursAtPeak(1, -1); },
         "Zone 2: Hours at peak"},
    };
    for (const Case& c : cases) {
        LoadsWindowData d = twoZones();
        c.edit(d);
        const std::optional<QString> why = loadsInputRefusal(d);
        if (!c.named) {
            EXPECT_FALSE(why.has_value()) << c.what << ": " << why.value_or(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(why.has_value()) << c.what;
        EXPECT_TRUE(why->startsWith(QString::fromUtf8(c.named))) << c.what << ": " << why->toStdString();
    }
}

// Every input has a row: a name, a finite range, and a replacement its own
// rule takes (a box never puts a refused value in place of a refused one).
TEST(LoadsInputRulesTest, EveryInputHasARuleWhoseReplacementItTakes) {
    for (const LoadsInput input : everyInput<LoadsInput>()) {
        const InputRule r = loadsRule(input);
        SCOPED_TRACE(int(input));
        EXPECT_FALSE(r.name.isEmpty());
        ASSERT_TRUE(r.min && r.max);
        EXPECT_TRUE(std::isfinite(*r.min) && std::isfinite(*r.max) && *r.min < *r.max);
        if (r.replacement) {
            EXPECT_TRUE(r.accepts(*r.replacement)) << r.name.toStdString();
        }
        EXPECT_FALSE(r.accepts(std::nan(""))) << r.name.toStdString();
    }
}

// A zone's heat pump with a capacity and no units never reaches an engine:
// the pre-run check refuses it by the zone file's own rule for a pump's units.
TEST(LoadsInputRulesTest, APumpWithACapacityNeedsUnits) {
    const struct {
        double capacity;
        int units;
        bool refused;
    } cases[] = {{0, 0, false}, {0, 1, false}, {24, 0, true}, {24, 1, false}, {24, 10000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.capacity) + " x " + std::to_string(c.units));
        Zone z;
        z.setName(QStringLiteral("Zone 1"));
        z.setPump(std::make_shared<MiniPump>());
        z.pump()->capacity[1] = c.capacity;
        z.pump()->number = static_cast<int16_t>(c.units);
        const std::optional<QString> why = zoneInputRefusal(z);
        EXPECT_EQ(why.has_value(), c.refused);
        if (why) {
            EXPECT_EQ(*why, QStringLiteral("Zone 1: Number of units must be between 1 and 10000."));
        }
    }
}
