// The Results page texts and the chart data of a calculation.
#include "FinanceTestCase.h"
#include "common/core/Format.h"
#include "finance/core/FinanceFiles.h"
#include "finance/core/FinanceGraphAdapter.h"
#include "finance/core/FinanceResultsDisplay.h"

#include <algorithm>

#include "charts/core/FinanceGraph.h"

namespace cvn::fin::test {

class FinanceResults : public FinanceTest {
protected:
    FinanceResultsTexts texts() { return financeResultsTexts(m, englishTexts(), QLocale(QLocale::English)); }
};

// A period of one year is named in the singular, in each language's own
// word; the number is the one shown (1.4 years shows as 1).
TEST(FinancePeriod, OneYearIsNamedInTheSingular) {
    const auto words = [](const char* year, const char* years) {
        return TextSource([=](int id) {
            return QString::fromUtf8(id == 19580 ? year : id == 2511 ? years : "?");
        });
    };
    const struct {
        const char* what;
        TextSource text;
        double years;
        const char* shown;
    } cases[] = {
        {"English, one", words("year", "years"), 1, "1 year"},
        {"English, twenty", words("year", "years"), 20, "20 years"},
        {"English, shown as one", words("year", "years"), 1.4, "1 year"},
        {"English, shown as two", words("year", "years"), 1.5, "2 years"},
        {"Spanish, one", words("año", "años"), 1, "1 año"},
        {"Spanish, thirty", words("año", "años"), 30, "30 años"},
        {"none", words("year", "years"), 0, "0 years"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(periodText(c.years, c.text, QLocale(QLocale::English)), QString::fromUtf8(c.shown))
            << c.what;
}

// A total is the sum of its parts as their captions show them, whatever the
// unrounded sum rounds to; each part rounds as its caption does (half away
// from zero on its decimal form, so 1.005 shows as 1.01).
TEST(FinanceShownTotals, ATotalIsTheSumOfItsPartsAsShown) {
    const struct {
        const char* what;
        std::initializer_list<double> parts;
        double total;
        const char* english;
        const char* spanish;
    } cases[] = {
        {"two halves below the cent: the sum rounds up, the parts down",
         {3115.494, 3115.494},
         6230.98,
         "6,230.98",
         "6.230,98"},
        {"three parts each shown as nothing", {0.004, 0.004, 0.004}, 0.0, "0.00", "0,00"},
        {"halfway parts round away from zero", {0.125, 0.125}, 0.26, "0.26", "0,26"},
        {"and so do negative ones", {-0.125, -0.125}, -0.26, "(0.26)", "(0,26)"},
        {"a decimal halfway the binary value falls short of", {1.005, 2.005}, 3.02, "3.02", "3,02"},
        {"a credit that shows as nothing", {100.0, -0.004}, 100.0, "100.00", "100,00"},
        {"many small parts", {0.333, 0.333, 0.333, 0.333, 0.333, 0.333}, 1.98, "1.98", "1,98"},
        {"no parts", {}, 0.0, "0.00", "0,00"},
        // Beyond 2^63 cents: a sum that no whole number of cents in 64 bits holds.
        {"parts whose cents pass 64 bits",
         {7.5e16, 3.5e16},
         1.1e17,
         "110,000,000,000,000,000.00",
         "110.000.000.000.000.000,00"},
    };
    for (const auto& c : cases) {
        const double total = shownMoneyTotal(c.parts);
        EXPECT_DOUBLE_EQ(total, c.total) << c.what;
        EXPECT_EQ(moneyText(total, QLocale(QLocale::English)), QLatin1String(c.english)) << c.what;
        EXPECT_EQ(moneyText(total, QLocale(QLocale::Spanish, QLocale::Spain)), QLatin1String(c.spanish))
            << c.what;
    }
}

TEST_F(FinanceResults, CostLabelsAndChartData) {
    useWorkedCase();
    m.taxData.fixedTaxCredit = 1234.5;
    m.currentAltSystem = 2;
    m.numberOfYears = 25;
    ASSERT_TRUE(calculate().ok());
    const FinanceResultsTexts t = texts();
    EXPECT_EQ(t.geothermal[16], QStringLiteral("(1,234.50)"));
    EXPECT_EQ(m.graph.graphDataLifecycle[0][8], 1234.5); // with its own sign in the chart data
    EXPECT_EQ(t.geothermal[10], QStringLiteral("0.00")); // salvage off
    EXPECT_EQ(t.alternate[14], QStringLiteral("---"));
    EXPECT_EQ(t.alternate[16], QStringLiteral("---"));
    EXPECT_EQ(t.geothermal[2], QStringLiteral("3,500.00")); // annual maintenance
    EXPECT_EQ(t.altSystemName[0], QStringLiteral("Air-cooled Chiller"));
    EXPECT_EQ(t.altSystemName[5], QStringLiteral("Boiler"));
    EXPECT_EQ(t.currentSystem, QStringLiteral("3"));
    EXPECT_EQ(t.npvSavingsCaption, QStringLiteral("NPV Total Savings (25 years)"));
    EXPECT_EQ(t.totalCO2Caption, QStringLiteral("Total CO2 Reduction (25 years)"));

    // The chart window reads the same data through the adapter.
    FinanceGraphAdapter adapter(m);
    adapter.setGeometry([] { return 300; }, [] { return 6000; });
    const FinanceGraphSource& source = adapter;
    EXPECT_EQ(source.graphAltSystem(), QStringLiteral("3"));
    EXPECT_EQ(source.graphDataAnnual(0, 3), 3500.0);
    EXPECT_EQ(source.graphDataLifecycle(0, 8), 1234.5);
    EXPECT_EQ(source.heightTwips(), 6000);
    // The maxima leave out the totals: the geothermal annual maximum is its largest line.
    const AnnualCosts& a = m.geoAnnualCosts;
    EXPECT_EQ(source.graphGeoAnnualMax(),
              std::max({a.Energy, a.CO2Emissions, a.Water, a.Maintenance, a.MechanicalRoomLease}));
    EXPECT_EQ(source.graphAltAnnualMax(), 0); // alternate 3 costs nothing to run

    // The finance chart window's annual chart: the five cost lines of each system.
    ChartModel chart;
    CreateFinanceGraph(chart, 1, &adapter, false, englishTexts());
    ASSERT_EQ(chart.seriesCount(), 2);
    ASSERT_EQ(chart.series(0).points.size(), 5);
    EXPECT_EQ(chart.series(0).points[3].y(), 3500.0);
    EXPECT_EQ(chart.series(1).name, QStringLiteral("Conv-3"));
}

TEST_F(FinanceResults, MetricsLabels) {
    // The metrics shown are those the results record holds for the alternate on show.
    auto hold = [&](const cvn::fin::FinanceMetrics& x) {
        cvn::fin::FinanceResults r;
        r.alternates = 1;
        r.alternate[0].metrics = x;
        // The savings shown are those of the totals shown: costs that give them.
        r.alternate[0].annual.Energy = r.alternate[0].annual.Total = x.annualSavings;
        r.alternate[0].lifecycle.Energy = r.alternate[0].lifecycle.Total = x.lifecycleSavings;
        m.currentAltSystem = 0;
        m.results.take(r, financeInputsDigest(m));
        showFinanceResults(m);
    };
    // The markers and 0 draw no bar.
    const struct {
        double irr;
        const char* shown;
        double chart;
    } rates[] = {{-5.2, "(5.2)", -5.2},
                 {0, "0.0", 0},
                 {12.34, "12.3", 12.34},
                 {kNoCashFlowData, "---", 0},
                 {kNoRateOfReturn, "N/A", 0}};
    for (const auto& r : rates) {
        cvn::fin::FinanceMetrics x;
        x.internalRateOfReturn = r.irr;
        hold(x);
        EXPECT_EQ(texts().geothermal[26], QString::fromLatin1(r.shown));
        EXPECT_EQ(m.graph.graphDataAnalysis[5], r.chart);
    }
    cvn::fin::FinanceMetrics x;
    x.annualSavings = -1234.5;
    x.lifecycleSavings = -10;
    x.annualCO2Reduction = 10;
    m.metricDisplay = true;
    hold(x);
    const FinanceResultsTexts t = texts();
    EXPECT_EQ(t.geothermal[19], QStringLiteral("(1,234.50)"));
    EXPECT_EQ(m.graph.graphDataAnalysis[0], -1234.5);
    EXPECT_EQ(m.graph.graphAnalysisMax, 0); // both savings negative
    EXPECT_EQ(t.geothermal[21], QStringLiteral("9.07"));
    EXPECT_EQ(t.co2Units, QStringLiteral("tonnes"));
    EXPECT_DOUBLE_EQ(m.graph.graphDataAnalysis[2], 9.0718474);
}

// A new analysis shows no numbers; a stale record keeps its numbers (the window
// marks them out of date); every alternate's column and metrics come from the
// same alternate of the record.
TEST_F(FinanceResults, RecordStatesAndAlternatesOnShow) {
    useWorkedCase();
    m.alternateSystem[1] = m.alternateSystem[0];
    m.alternateSystem[1].unitEfficiency[kCooling] = 2; // a worse chiller
    for (const QString& shown : texts().geothermal)
        EXPECT_TRUE(shown.isEmpty());
    ASSERT_TRUE(calculate().ok());
    ASSERT_EQ(financeResultsState(m), ResultsState::Current);
    const cvn::fin::FinanceResults held = m.results.value();
    for (int c = 0; c < m.numberOfAlternateSystems; ++c) {
        m.currentAltSystem = int16_t(c);
        showFinanceResults(m);
        const FinanceResultsTexts t = texts();
        const FinanceAlternateResults& a = held.alternate[size_t(c)];
        // Savings = the alternate's annual total less the geothermal one, from the same record.
        const double savings = a.annual.Total - held.geoAnnual.Total;
        EXPECT_EQ(t.alternate[4], Format(a.annual.Total, u"#,###,##0.00", QLocale(QLocale::English)));
        EXPECT_NEAR(m.annualSavings, savings, 1e-9) << c;
        EXPECT_EQ(m.graph.graphDataAnnual[1][5], a.annual.Total) << c;
        EXPECT_TRUE(m.results.value() == held); // showing computes and changes nothing
    }
    // Alternate 2 runs its chiller at COP 2 against COP 3: it saves 120 kBtu/h x 1000 h /
    // 3.412 x (1/2 - 1/3) kWh more at 0.09 $/kWh each year, its CO2 aside.
    const double moreKwh = 120.0 * 1000 / 3.412 * (0.5 - 1.0 / 3);
    EXPECT_NEAR(held.alternate[1].metrics.annualSavings - held.alternate[0].metrics.annualSavings,
                0.09 * moreKwh + 20 * 1.5 * moreKwh / 2000, 1e-6);
    m.discountRate += 1; // an input changed: the numbers are stale, still shown
    ASSERT_EQ(financeResultsState(m), ResultsState::Stale);
    m.currentAltSystem = 0;
    EXPECT_FALSE(texts().geothermal[11].isEmpty());
}

} // namespace cvn::fin::test
