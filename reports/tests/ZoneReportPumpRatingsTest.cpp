// The zone report prints a zone's heat pump as its loads window evaluated
// it, held to the pump's catalogue ratings: a design whose loop flow drives
// each unit's source flow far past the rated flows prints the ratings at the
// highest rated flow, never the curves pushed beyond them.
#include "common/core/Resources.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "loads/core/AvgBlockPerformance.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/core/ZoneManagePumps.h"
#include "reports/core/ZoneReportTables.h"
#include "reports/tests/ReportFixtures.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::test;

namespace {

double number(const ReportValues& row, const QString& column) {
    for (const auto& [name, v] : row)
        if (name == column) return v.toString().toDouble();
    ADD_FAILURE() << "no column " << column.toStdString();
    return 0;
}

std::vector<pump> shippedPumps() {
    std::vector<pump> out;
    const QDir folder(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps"));
    for (const QString& file : folder.entryList({QStringLiteral("*.hpd")}, QDir::Files, QDir::Name)) {
        const PumpSeriesFileContents series = ParsePumpSeriesFile(folder.filePath(file));
        EXPECT_EQ(series.error.number, 0) << file.toStdString() << series.error.messageText.toStdString();
        out.insert(out.end(), series.pumps.begin(), series.pumps.end());
    }
    return out;
}

// The catalogue's rating row of a pump at its 85 °F cooling and 50 °F heating
// points and its second (highest) rated source flow.
const HeatMode& topRating(const pump& p, int mode) {
    const int point = mode == 0 ? 4 : 1;
    EXPECT_EQ(p.ewt[point].temperature, mode == 0 ? 85 : 50);
    return p.ewt[point].flowRate[1].HeatMode[mode];
}

// One loads window's evaluation of a pump for a zone at the design conditions.
using Evaluate = std::function<std::vector<QString>(const pump&, Zone&, const LoadsWindowData&)>;

} // namespace

// Every shipped pump, one unit carrying half its rated capacity in both modes
// at 50 gpm per ton (about 2 gpm per kBtu/h, some eight times its rated
// flows), chosen in either loads window: the window says so, and the zone
// report prints the catalogue's rating at the highest rated flow (within the
// 2 % the fitted curves keep to their rating rows): capacity and power of
// both modes, the cooling EER (capacity over power, Btu/Wh) and the heating
// COP (capacity over power x 3.412).
TEST(ZoneReportPumpRatings, PrintedPumpValuesAreTheRatingsWhenTheFlowIsBeyondThem) {
    // The catalogue reader and the notices read the program's English texts.
    struct RestoreTexts {
        ~RestoreTexts() { loadResourceLibraryFile(QStringLiteral(REPORTS_TEST_TEXTS)); }
    } restore;
    if (!loadResourceLibraryFile(QStringLiteral(CORVANE_BINARY_DIR "/resources/libCVN2018Lib409.so")))
        GTEST_SKIP() << "the English language library is not built";
    const std::vector<pump> pumps = shippedPumps();
    ASSERT_EQ(pumps.size(), 10u);
    const std::pair<const char*, Evaluate> windows[] = {
        {"Zone Manager",
         [](const pump& p, Zone& z, const LoadsWindowData& d) { return SetPumpValues(p, 1, z, d, {}); }},
        {"Average Block",
         [](const pump& p, Zone& z, const LoadsWindowData& d) {
             AvgBlockConditions c;
             for (int m = 0; m < 2; ++m) {
                 c.inletTemp[m] = d.inletTemp[m];
                 c.inletLoadAirTemp[m] = d.inletLoadAirTemp[m];
                 c.inletLoadWaterTemp[m] = d.inletLoadWaterTemp[m];
             }
             c.flowRate = d.flowRate;
             return avgBlockSetPumpValues(p, 1, z, c);
         }},
    };
    int printed = 0;
    for (const auto& [window, evaluate] : windows)
        for (const pump& p : pumps) {
            SCOPED_TRACE(std::string(window) + " " + p.name.toStdString());
            LoadsWindowData d;
            d.inletTemp[0] = 85;
            d.inletTemp[1] = 50;
            d.flowRate = 50;
            for (int m = 0; m < 2; ++m) // the rated load-side condition
                (p.pumpType != 0 ? d.inletLoadWaterTemp : d.inletLoadAirTemp)[m] = p.eat[2].temperature[m];
            FakeLoadsWindow loads(QStringLiteral("frmZoneManage"));
            loads.zones = {makeZone(QStringLiteral("Office"))};
            Zone& z = *loads.zones[0];
            for (int b = 0; b < 4; ++b)
                for (int m = 0; m < 2; ++m)
                    z.setGains(b, m, topRating(p, m).capacity / (b == 1 ? 2 : 4));
            const std::vector<QString> notes = evaluate(p, z, d);
            ASSERT_EQ(notes.size(), 2u); // the flow per unit of each mode
            for (const QString& n : notes)
                EXPECT_TRUE(n.contains(QStringLiteral("\"%1\"").arg(p.name)) &&
                            n.contains(QStringLiteral("source flow per unit")))
                    << n.toStdString();

            const ZoneReportRows rows = zoneReportRows(loads);
            ASSERT_EQ(rows.pumps.size(), 1u);
            const ReportValues& row = rows.pumps[0];
            const HeatMode& cool = topRating(p, 0);
            const HeatMode& heat = topRating(p, 1);
            EXPECT_NEAR(number(row, QStringLiteral("Capacity Cool")) / cool.capacity, 1, 0.02);
            EXPECT_NEAR(number(row, QStringLiteral("Capacity Heat")) / heat.capacity, 1, 0.02);
            EXPECT_NEAR(number(row, QStringLiteral("Watts Cool")) / cool.watts, 1, 0.02);
            EXPECT_NEAR(number(row, QStringLiteral("Watts Heat")) / heat.watts, 1, 0.02);
            EXPECT_NEAR(number(row, QStringLiteral("COP Cool")) / (cool.capacity / cool.watts), 1, 0.04);
            EXPECT_NEAR(number(row, QStringLiteral("COP Heat")) / (heat.capacity / (heat.watts * 3.412)), 1,
                        0.04);
            ++printed;
        }
    EXPECT_EQ(printed, 20);
}
