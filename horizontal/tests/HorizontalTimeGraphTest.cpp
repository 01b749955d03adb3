#include "horizontal/core/HorizontalTimeGraph.h"

#include "HorizontalFixture.h"
#include "common/core/Resources.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::hz;
using cvn::hz::test::standardDesign;

namespace {

HorizontalDesign designed(double years) {
    HorizontalDesign d = standardDesign();
    d.numberOfYears = years;
    EXPECT_TRUE(Calculate(d).ok());
    return d;
}

// The field's inlet temperatures after y years, by a fixed-field Calculate of its own.
ModeValues yearInlet(const HorizontalDesign& design, int y) {
    HorizontalDesign d = design;
    d.fixedLengthModeOn = true;
    d.numberOfYears = y;
    d.inletTemp = d.correctedGroundTemperature;
    EXPECT_TRUE(Calculate(d).ok());
    return d.inletTemp;
}

} // namespace

TEST(HorizontalTimeGraph, MonthlyWaveBetweenTheYearlyTemperatures) {
    const HorizontalDesign d = designed(3);
    const HorizontalDesign before = d;
    const auto s = CalculateTimeGraph(d, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->numberOfTimeSteps, 36);
    EXPECT_EQ(s->graphType, 1);
    ASSERT_EQ(s->EWTIn.size(), 37u);
    const ModeValues y1 = yearInlet(d, 1), y2 = yearInlet(d, 2), y3 = yearInlet(d, 3);
    EXPECT_NEAR(s->EWTIn[5], y1[0], 1e-9);  // the year's cooling peak (year 0 copies year 1)
    EXPECT_NEAR(s->EWTIn[11], y1[1], 1e-9); // and its heating trough
    EXPECT_NEAR(s->EWTIn[17], (7 * y1[0] + 5 * y2[0]) / 12, 1e-9);
    EXPECT_NEAR(s->EWTIn[36], std::sin(3.14159265358979 / 6 * 34) * (y3[0] - y3[1]) / 2 + (y3[0] + y3[1]) / 2,
                1e-9);
    EXPECT_EQ(s->EWTIn[0], 0);
    // Viewing the graph leaves the design as it was.
    EXPECT_EQ(d.requiredLength, before.requiredLength);
    EXPECT_EQ(d.inletTemp, before.inletTemp);
    EXPECT_EQ(d.numberOfYears, 3);

    const auto metric = CalculateTimeGraph(d, true);
    ASSERT_TRUE(metric);
    EXPECT_NEAR(metric->EWTIn[5], (y1[0] - 32) * 5 / 9, 1e-9);
    EXPECT_NEAR(metric->EWTIn[0], -160.0 / 9, 1e-9);
}

TEST(HorizontalTimeGraph, PredictionTimesWithoutAGraph) {
    struct Case {
        const char* what;
        double years;
        int configurationType;
        bool graph;
        int steps;
    } cases[] = {
        {"10.6 years: 11 runs, 127 months", 10.6, OneColumn, true, 127},
        {"10.4 years: month 120 needs year 11", 10.4, OneColumn, false, 0},
        {"below half a year", 0.4, OneColumn, false, 0},
        {"slinky arrangement", 10, SlinkyAtDepth, false, 0},
    };
    for (const Case& c : cases) {
        HorizontalDesign d = designed(10);
        d.numberOfYears = c.years;
        d.configurationType = c.configurationType;
        const auto s = CalculateTimeGraph(d, false);
        EXPECT_EQ(s.has_value(), c.graph) << c.what;
        if (s) {
            EXPECT_EQ(s->numberOfTimeSteps, c.steps) << c.what;
        }
    }
}

// Without a graph the user is told what gives one: a Calculate first, or
// straight pipes in place of a slinky loop.
TEST(HorizontalTimeGraph, NoGraphSaysWhatGivesOne) {
    if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
    const QString noData = QStringLiteral("No Data Available\n\n");
    HorizontalDesign fresh = standardDesign();
    ASSERT_FALSE(fresh.results.hasResults());
    EXPECT_EQ(timeGraphRefusalText(fresh),
              noData +
                  "Press Calculate first: the graph shows the entering fluid temperatures over the years "
                  "for the trench length it calculates.");
    HorizontalDesign slinky = designed(10);
    slinky.configurationType = SlinkyAtDepth;
    EXPECT_EQ(timeGraphRefusalText(slinky),
              noData + "The graph is drawn for straight pipes only; it is not available for slinky loops.");
}
