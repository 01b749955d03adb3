#include "horizontal/core/HorizontalCalculation.h"
#include "horizontal/core/HorizontalInputRules.h"

#include "HorizontalFixture.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "designframe/core/DesignFrameTexts.h"
#include "engineering/core/PipeResistance.h"
#include "horizontal/core/EnergySlabSlinky.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/core/HorizontalResults.h"
#include "horizontal/core/TrenchLengths.h"
#include "loads/core/LoadsInputRules.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <tuple>

using namespace cvn;
using namespace cvn::hz;
using cvn::hz::test::standardDesign;

namespace {

// The standard design's loads worked out by hand.
// Cooling blocks 42, 58, 59, 16 -> peak 59 in block 2; heating 30, 23, 27, 39 -> peak 39 in block 3.
constexpr double kPeak[2] = {59, 39};
// Power at the peak: cooling zone 1 at 35/48 of 3.5 kW, zone 2 at full 2.0 kW;
// heating zone 1 at 25/36 of 3.0 kW, zone 2 at 14/18 of 1.6 kW.
const double kPower[2] = {3.5 * 35 / 48 + 2.0, 3.0 * 25 / 36 + 1.6 * 14 / 18};

double dailyEnergy(int mode) {
    const double z1[2][4] = {{30, 40, 35, 10}, {20, 15, 18, 25}},
                 z2[2][4] = {{12, 18, 24, 6}, {10, 8, 9, 14}};
    double e = 0;
    for (int b = 0; b < 4; ++b)
        e += (b == 3 ? 12 : 4) * (z1[mode][b] * 5 / 7 + z2[mode][b]);
    return e;
}

double annualGroundLoad() {
    const double copC = (48 + 24) / 3.412 / (3.5 + 2.0), copH = (36 + 18) / 3.412 / (3.0 + 1.6);
    const double tonHoursC = 40.0 / 12 * 1000 + 24.0 / 12 * 1200,
                 tonHoursH = 25.0 / 12 * 800 + 14.0 / 12 * 900;
    return ((copC + 1) / copC * -tonHoursC + (copH - 1) / copH * tonHoursH) * 12 / 8760;
}

double outlet(const HorizontalDesign& d, int mode) {
    const double s = mode == 0 ? -1 : 1;
    const double flow = 3.0 * kPeak[mode] / 12;
    return d.inletTemp[mode] -
           1000 * (s * kPeak[mode] - 3.412 * kPower[mode]) / (flow * 1.0 * 0.1337 * 62.4 * 60);
}

// The three-pulse length of a mode from the design's final state, with the
// pipe-side resistance rp.
double lengthEquation(const HorizontalDesign& d, int mode, double rp) {
    const double s = mode == 0 ? -1 : 1;
    const double plf = dailyEnergy(mode) / (24 * kPeak[mode]);
    const auto& r = d.groundResistances;
    const double heat = s * kPeak[mode] - 3.412 * kPower[mode];
    return 1000 * (annualGroundLoad() * r[0] + heat * (rp + plf * r[1] + r[2])) /
           (d.correctedGroundTemperature[mode] - (d.inletTemp[mode] + outlet(d, mode)) / 2 -
            d.temperaturePenalty[mode]);
}

// Neighbouring-trench penalty by the stored-heat rings, with E1 integrated numerically.
double ringPenalty(double separation, int trenches, double alpha, double k, double years, double qa,
                   double length) {
    const double r0 = separation / 2, w = (25 - r0) / 3;
    double t1 = 0;
    for (int j = 0; j < 3; ++j) {
        const double r1 = r0 + j * w, r2 = r1 + w;
        const double x = (r1 + r2) / 2 / (2 * std::sqrt(365 * years * alpha));
        const double dT =
            1000 * qa * cvn::hz::test::expIntegral(x * x) / 2 / (length * 2 * 3.14159265358979 * k);
        t1 += dT * 3.14159265358979 * (r2 * r2 - r1 * r1) / (separation * separation);
    }
    // one row: two end trenches with one neighbour, the others with two
    const double weight = 0.1 * 2 + 0.25 * (trenches - 2);
    return t1 * weight / trenches / 2;
}

} // namespace

TEST(HorizontalLoads, StepsOfTheStandardDesign) {
    HorizontalDesign d = standardDesign();
    findPeakLoads(d);
    calculatePartLoadRatios(d);
    calculatePartLoadFactors(d);
    calculateSystemCOP(d);
    calculateLoadTonHours(d);
    sizeHybridSystem(d);
    for (int m = 0; m < 2; ++m) {
        EXPECT_DOUBLE_EQ(d.peakLoad[m], kPeak[m]);
        EXPECT_NEAR(d.peakPower[m], kPower[m], 1e-12);
        EXPECT_NEAR(d.partLoadFactor[m], dailyEnergy(m) / (24 * kPeak[m]), 1e-12);
    }
    EXPECT_EQ(d.peakBlock, (ModeIndexes{2, 3}));
    EXPECT_NEAR(d.annualGroundLoad, annualGroundLoad(), 1e-9);
    EXPECT_EQ(d.seasonalCOP, d.heatPumpCOP);
}

// A run whose fluid goes below its freezing point stands and says so, naming
// the fluid, its freezing point, the coldest temperature and what raises it:
// the side's inlet or the flow for a sized field, the field's length for a
// fixed one. Water freezes at 32 F; the standard design's heating side
// leaves its heat pumps at 35 - 5.7 F by hand (outlet()), the fixture's
// propylene glycol at 32 % by weight freezes at 5 F.
TEST(HorizontalCalculate, FluidBelowItsFreezingPointIsTold) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    struct Case {
        const char* regime;
        bool water;
        double heatingInlet;
        double fieldLength; // 0: sized
        std::vector<const char*> told;
    };
    const Case cases[] = {
        {"water, sized at 35 F in",
         true,
         35,
         0,
         {"Water freezes at 32.0 °F", "heat pump outlet temperature in heating", "Heating inlet temperature",
          "Flow rate"}},
        {"water, sized at 40 F in", true, 40, 0, {}},
        {"propylene glycol, sized at 35 F in", false, 35, 0, {}},
        {"water, a fixed field of 100 ft", true, 40, 100, {"Water freezes at 32.0 °F", "Field length"}},
        {"propylene glycol, a fixed field of 300 ft", false, 40, 300, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regime);
        HorizontalDesign d = standardDesign();
        if (c.water) {
            d.fluidType = 0;
            d.percentAntifreeze = 100;
            d.fluidName = QStringLiteral("Water");
        }
        d.inletTemp[1] = c.heatingInlet;
        if (c.fieldLength > 0) {
            d.fixedLengthModeOn = true;
            d.fixedAreaDimensions[1] = c.fieldLength;
        }
        const CalculateOutcome out = Calculate(d);
        ASSERT_TRUE(out.ok());
        if (c.fieldLength == 0) {
            // By hand, and what the results show.
            EXPECT_NEAR(d.outletTemp[1], outlet(d, 1), 1e-9);
        }
        const bool below = std::min({d.inletTemp[0], d.inletTemp[1], d.outletTemp[0], d.outletTemp[1]}) <
                           (c.water ? 32.0 : 5.0);
        EXPECT_EQ(below, !c.told.empty());
        QStringList said;
        for (const CalcMessage& m : out.messages)
            said << m.text(resourceTexts());
        if (c.told.empty()) {
            EXPECT_TRUE(said.isEmpty()) << said.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
        for (const char* part : c.told)
            EXPECT_TRUE(said[0].contains(QString::fromUtf8(part))) << part << ": " << said[0].toStdString();
    }
}

TEST(HorizontalCalculate, SizesTheTrenchesByTheLengthEquation) {
    HorizontalDesign d = standardDesign();
    const CalculateOutcome out = Calculate(d);
    ASSERT_TRUE(out.ok());
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Current));
    EXPECT_EQ(d.results.value(), runResults(d)); // the record holds what the run found
    EXPECT_LT(out.passes, 100);
    for (int m = 0; m < 2; ++m) {
        EXPECT_NEAR(d.outletTemp[m], outlet(d, m), 1e-9);
        EXPECT_GT(d.requiredLength[m], 100);
        EXPECT_NEAR(d.requiredLength[m], lengthEquation(d, m, d.pipeResistance), 1e-6 * d.requiredLength[m]);
        // converged: the last pass changed the length by at most 0.1 %
        EXPECT_LE(std::abs(1 - d.previousLength[m] / d.requiredLength[m]), 0.001);
        // the penalty of the neighbouring trenches for the length found
        EXPECT_NEAR(d.temperaturePenalty[m],
                    ringPenalty(20, 4, 0.62, 0.75, 10, annualGroundLoad(), d.requiredLength[m]),
                    0.003 * std::abs(d.temperaturePenalty[m]));
    }
    // cooling dominates the ground load: the ground warms up and the penalty is negative
    EXPECT_LT(d.temperaturePenalty[0], 0);
    // the controlling mode and the figures handed on
    const int m = d.requiredLength[0] > d.requiredLength[1] ? 0 : 1;
    EXPECT_EQ(d.heatCoolIndex, m);
    EXPECT_EQ(d.totalPipeLengthPerMode, d.requiredLength);
    EXPECT_DOUBLE_EQ(d.fixedAreaDimensions[1], d.requiredLength[m] / 8); // 4 trenches x 2 pipes
    EXPECT_DOUBLE_EQ(d.savedFixedAreaDimensions[1], d.fixedAreaDimensions[1]);
    EXPECT_DOUBLE_EQ(d.totalLengthFinance, d.requiredLength[m]);
    // The finance area is the trenches' ground: 4 trenches, each as long as
    // its pipes (the field length) and 8 in wide; the pipes in a trench share it.
    EXPECT_NEAR(d.totalAreaFinance, 4 * d.fixedAreaDimensions[1] * (8.0 / 12.0), 1e-9 * d.totalAreaFinance);
}

// The finance area is the trenched ground, the quantity the finance window's
// per-area cost prices: the same field hands over the same area whether it
// was sized or given as a fixed field.
TEST(HorizontalCalculate, BothModesHandOverTheTrenchedAreaOfTheSameField) {
    const struct {
        int trenches, pipes;
        double widthInches;
        const char* regime;
    } cases[] = {
        {4, 2, 8, "four trenches of two pipes, 8 in wide"},
        {2, 1, 6, "two trenches of one pipe, 6 in wide"},
        {6, 2, 24, "six trenches of two pipes, 24 in wide"},
        {1, 2, 12, "one trench of two pipes, a foot wide"},
    };
    for (const auto& c : cases) {
        HorizontalDesign d = standardDesign();
        d.trenchNumber = c.trenches;
        d.pipeNumber = c.pipes;
        d.trenchDimension[2] = c.widthInches;
        ASSERT_TRUE(Calculate(d).ok()) << c.regime;
        const int m = d.requiredLength[0] > d.requiredLength[1] ? 0 : 1;
        // The pipe of the controlling mode lies in trenches of `pipes` pipes.
        const double trenchLength = d.requiredLength[m] / c.pipes;
        const double byHand = trenchLength * c.widthInches / 12.0;
        EXPECT_NEAR(d.totalAreaFinance, byHand, 1e-9 * byHand) << c.regime;
        const double sizedArea = d.totalAreaFinance;

        // The field found, given as a fixed field of 80 ft across: the same trenches.
        d.fixedLengthModeOn = true;
        ASSERT_TRUE(Calculate(d).ok()) << c.regime;
        EXPECT_NEAR(d.totalAreaFinance, sizedArea, 1e-9 * sizedArea) << c.regime;
        EXPECT_LT(d.totalAreaFinance, d.fixedAreaDimensions[0] * d.fixedAreaDimensions[1]) << c.regime;
    }
}

TEST(HorizontalCalculate, FixedFieldGivesBackTheDesignInletTemperature) {
    HorizontalDesign d = standardDesign();
    ASSERT_TRUE(Calculate(d).ok());
    const int c = d.heatCoolIndex;
    const double designInlet = d.inletTemp[c];
    // The field the design asked for: its inlet temperature comes back.
    d.fixedLengthModeOn = true;
    d.inletTemp = {85, 40};
    const CalculateOutcome out = Calculate(d);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(d.heatCoolIndex, 0);
    EXPECT_NEAR(d.inletTemp[c], designInlet, 0.15);
    // The other mode has more pipe than it needs: a milder temperature than its design value.
    if (c == 0)
        EXPECT_GT(d.inletTemp[1], 35);
    else
        EXPECT_LT(d.inletTemp[0], 90);
    EXPECT_EQ(d.systemFlow[0], d.systemFlow[1]);
    EXPECT_EQ(d.requiredLength[0], d.requiredLength[1]);
}

namespace {
// An energy slab 24 ft wide of 6 pipe lines 2 ft apart.
void makeEnergySlab(HorizontalDesign& d) {
    d.energySlabModeOn = true;
    d.energySlabPipeLines = 6;
    d.energySlabPipeSpacing = 2;
    d.fixedAreaDimensions[0] = 24;
    calculateEnergySlabThermalResistance(d);
}
} // namespace

// A fixed field hands on (to finance, the builder, the comparison and the
// report) the field it holds, as its page shows it, on every run: the first
// run starts from the design inlets and the next from the inlets the field
// gave, and the length their equation would ask for is not the field's. By
// hand for a field 300 ft long: 4 trenches of 2 pipes, 2400 ft of pipe in
// 1200 ft of trench; 4 slinky trenches, 1200 ft of trench; a slab of 6 pipe
// lines, 1800 ft of pipe along a slab 300 ft long.
TEST(HorizontalCalculate, AFixedFieldHandsOnTheFieldOnEveryRun) {
    struct Case {
        const char* regime;
        int configuration;
        bool slab;
        int pipes;
        double pipe, trench; // ft, by hand (pipe 0: the coil, not worked here)
    };
    const Case cases[] = {
        {"one column", OneColumn, false, 2, 2400, 1200},
        {"energy slab", OneColumn, true, 1, 1800, 300},
    };
    // A slinky is not offered in fixed area mode: refused, naming both.
    {
        HorizontalDesign d = standardDesign();
        d.configurationType = SlinkyAtDepth;
        d.fixedLengthModeOn = true;
        const CalculateOutcome out = Calculate(d);
        EXPECT_FALSE(out.ok());
        ASSERT_EQ(out.messages.size(), 1u);
        const QString said = out.messages[0].text(resourceTexts());
        EXPECT_TRUE(said.contains(QStringLiteral("arrangement 4")) &&
                    said.contains(QStringLiteral("Fixed Area")))
            << said.toStdString();
    }
    for (const Case& c : cases) {
        HorizontalDesign d = standardDesign();
        d.configurationType = c.configuration;
        d.pipeNumber = c.pipes;
        if (c.slab) makeEnergySlab(d);
        d.fixedLengthModeOn = true;
        d.fixedAreaDimensions[1] = 300;
        std::vector<double> handed;
        for (int run = 1; run <= 2; ++run) {
            const CalculateOutcome out = Calculate(d);
            ASSERT_TRUE(out.ok()) << c.regime << ", run " << run;
            const HorizontalResults& r = d.results.value();
            const ResultsPanelTexts shown = resultsPanelTexts(d, false, resourceTexts());
            const double pipe = c.pipe > 0 ? c.pipe : r.totalPipeLengthPerMode[0];
            for (int m = 0; m < 2; ++m) {
                EXPECT_EQ(r.totalPipeLengthPerMode[m], pipe) << c.regime << ", run " << run;
                EXPECT_EQ(shown.mode[m].totalPipeLength, Format(pipe, u"####0.0")) << c.regime;
            }
            EXPECT_NEAR(r.totalLengthFinance, pipe, 1e-9 * pipe) << c.regime << ", run " << run;
            EXPECT_NEAR(GetTotalInstallationLength(d), c.trench, 1e-9 * c.trench)
                << c.regime << ", run " << run;
            handed.push_back(r.requiredLength[0]);
            handed.push_back(r.requiredLength[1]);
            handed.push_back(GetTotalPipeLength(d));
        }
        // The lengths the other windows read (GetL of each mode, the pipe
        // length) are the same on both runs.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(handed[i], handed[i + 3]) << c.regime << ", value " << i;
    }
}

// What every layout hands on is what its page shows, fixed or sized, on two
// identical runs: finance takes the pipe length of the longer mode, GetL of
// each mode the mode's pipe length (a slinky field its trench length), the
// builder the trenches' length (the trench count times the length of one
// trench shown; a slab's length along its pipe lines). The page shows lengths to 0.1 ft, so a handed length
// lies within 0.05 ft of it (times the count it is multiplied by).
TEST(HorizontalCalculate, EveryLayoutHandsOnWhatItsPageShows) {
    struct Layout {
        const char* name;
        int configuration;
        bool slab;
        int pipes;
    };
    const Layout layouts[] = {
        {"one column", OneColumn, false, 2},
        {"two columns", TwoColumns, false, 2},
        {"two columns, two layers", TwoColumns, false, 4},
        {"three columns", ThreeColumns, false, 3},
        {"three columns, two layers", ThreeColumns, false, 6},
        {"slinky at depth", SlinkyAtDepth, false, 1},
        {"slinky below depth", SlinkyBelowDepth, false, 1},
        {"energy slab", OneColumn, true, 1},
    };
    // Every configuration is in the table.
    for (int configuration = OneColumn; configuration <= SlinkyBelowDepth; ++configuration)
        EXPECT_TRUE(std::any_of(std::begin(layouts), std::end(layouts), [&](const Layout& l) {
            return l.configuration == configuration;
        })) << configuration;
    auto value = [](const QString& text) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        EXPECT_TRUE(ok) << text.toStdString();
        return v;
    };
    for (const Layout& l : layouts) {
        for (const bool fixed : {true, false}) {
            // A slinky is not offered in fixed area mode (refused, tested above).
            if (fixed && isSlinky(l.configuration)) continue;
            const std::string regime = std::string(l.name) + (fixed ? ", fixed" : ", sized");
            HorizontalDesign d = standardDesign();
            d.configurationType = l.configuration;
            d.pipeNumber = l.pipes;
            d.trenchDimension[2] = 48; // wide enough for every layout's columns
            if (l.slab) makeEnergySlab(d);
            d.fixedLengthModeOn = fixed;
            d.fixedAreaDimensions[1] = 300;
            std::vector<QString> firstShown;
            std::vector<double> firstHanded;
            for (int run = 1; run <= 2; ++run) {
                SCOPED_TRACE(regime + ", run " + std::to_string(run));
                const CalculateOutcome out = Calculate(d);
                ASSERT_TRUE(out.ok());
                const HorizontalResults& r = d.results.value();
                const ResultsPanelTexts shown = resultsPanelTexts(d, false, resourceTexts());
                const int longest = GetLongestIndex(d);
                const bool slinky = isSlinky(l.configuration);
                const double trenches = l.slab ? 1 : d.trenchNumber;
                std::vector<QString> texts;
                for (int m = 0; m < 2; ++m) {
                    const ModeResultTexts& t = shown.mode[m];
                    texts.insert(texts.end(),
                                 {t.totalLength, t.trenchLength, t.totalPipeLength, t.trenchNumber});
                    const double pipe = value(t.totalPipeLength), trench = value(t.trenchLength);
                    if (slinky)
                        EXPECT_NEAR(r.requiredLength[m], trenches * l.pipes * trench, 0.05 * trenches) << m;
                    else
                        EXPECT_NEAR(r.requiredLength[m], pipe, 0.05) << m;
                }
                EXPECT_NEAR(r.totalLengthFinance, value(shown.mode[longest].totalPipeLength), 0.05);
                const double trench = value(shown.mode[longest].trenchLength);
                EXPECT_NEAR(GetTotalInstallationLength(d), trenches * trench, 0.05 * trenches);
                const std::vector<double> handed = {r.requiredLength[0], r.requiredLength[1],
                                                    GetTotalPipeLength(d), GetTotalInstallationLength(d),
                                                    r.totalLengthFinance};
                if (run == 1) {
                    firstShown = texts;
                    firstHanded = handed;
                    continue;
                }
                // The second, identical run shows and hands on the same.
                EXPECT_EQ(texts, firstShown);
                for (size_t i = 0; i < handed.size(); ++i)
                    EXPECT_NEAR(handed[i], firstHanded[i], 0.05) << "value " << i;
            }
        }
    }
}

TEST(HorizontalCalculate, FixedFieldTooSmallStopsNamingTheInletTemperature) {
    HorizontalDesign d = standardDesign();
    ASSERT_TRUE(Calculate(d).ok());
    const ResultsState state = resultsStateOf(d);
    // A field of 10 ft by 10 ft for loads that need hundreds of feet of
    // trench: the cooling inlet would settle far above 212 F, which no
    // design file may hold. The run stops, naming the input, and keeps the
    // inlet temperatures the design had.
    d.fixedLengthModeOn = true;
    d.fixedAreaDimensions = {10, 10};
    d.inletTemp = {85, 40};
    const CalculateOutcome out = Calculate(d);
    ASSERT_FALSE(out.ok());
    ASSERT_EQ(out.messages.size(), 1u);
    // The field, the inlet it would drive past its rule, and the ground.
    const QString why = out.messages[0].literal;
    for (HzInput named : {HzInput::FieldLength, HzInput::CoolingInlet, HzInput::GroundTemperature})
        EXPECT_TRUE(why.contains(horizontalRule(named).name)) << why.toStdString();
    EXPECT_EQ(d.inletTemp[0], 85);
    EXPECT_EQ(d.inletTemp[1], 40);
    // The results stay those of the inputs before the change: stale.
    EXPECT_EQ(state, ResultsState::Current);
    EXPECT_EQ(resultsStateOf(d), ResultsState::Stale);
}

TEST(HorizontalCalculate, AnOutletPastWhatTheSizingHoldsIsRefusedNamingTheFlowAndTheFluid) {
    HorizontalDesign d = standardDesign();
    ASSERT_TRUE(Calculate(d).ok());
    const ResultsState state = resultsStateOf(d);
    const ModeValues outlets = d.outletTemp;
    // 1 gpm/ton of 40 lb/ft3 at 0.3 Btu/(lb F), each at its Calculate
    // rule's end: 12 000 / (1 x 0.3 x 0.1337 x 40 x 60) = 124.7 F across the
    // heat pumps less the share their power gives (about 30 % at a COP
    // near 3.4): about 88 F, past -58 F below a heating inlet of 25 F.
    d.flowRate = 1.0;
    d.inletTemp[1] = 25;
    d.fluidDensity = 40;
    d.specificHeat = 0.3;
    const CalculateOutcome out = Calculate(d);
    ASSERT_FALSE(out.ok());
    ASSERT_EQ(out.messages.size(), 1u);
    const CalcStatus outletFailure = CalcStatus::fail(CalcFailure::OutletOutOfRange);
    EXPECT_EQ(out.messages[0].id, outletFailure.textId()) << out.messages[0].literal.toStdString();
    for (const char* named : {"loop flow rate", "fluid density", "specific heat"})
        EXPECT_TRUE(outletFailure.message().contains(QLatin1String(named))) << named;
    // The results stay those of the inputs before the change: stale.
    EXPECT_EQ(state, ResultsState::Current);
    EXPECT_EQ(resultsStateOf(d), ResultsState::Stale);
    EXPECT_EQ(d.outletTemp, outlets);
}

TEST(HorizontalCalculate, HeatingOnlyLeavesCoolingWithoutLength) {
    HorizontalDesign d = standardDesign();
    cvn::hz::test::setZones(d, {{{0, 0, 0, 0}, {20, 15, 18, 25}, 5, {0, 800}, {48, 36}, {3.5, 3.0}}});
    const CalculateOutcome out = Calculate(d);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(d.requiredLength[0], 0);
    EXPECT_EQ(d.temperaturePenalty[0], 0);
    EXPECT_FALSE(d.lengthFailed[0]); // no load: 0 is the answer
    EXPECT_GT(d.requiredLength[1], 0);
    EXPECT_EQ(d.heatCoolIndex, 1);
}

TEST(HorizontalCalculate, WideSeparationHasNoPenalty) {
    HorizontalDesign d = standardDesign();
    d.trenchDimension[0] = 60;
    const CalculateOutcome out = Calculate(d);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(d.temperaturePenalty, (ModeValues{0, 0}));
    EXPECT_EQ(out.passes, 1);
    for (int m = 0; m < 2; ++m)
        EXPECT_NEAR(d.requiredLength[m], lengthEquation(d, m, d.pipeResistance), 1e-6 * d.requiredLength[m]);
}

TEST(HorizontalCalculate, SingleTrenchHasNoPenalty) {
    HorizontalDesign d = standardDesign();
    d.trenchNumber = 1;
    ASSERT_TRUE(Calculate(d).ok());
    EXPECT_EQ(d.neighbourCounts, (NeighbourCounts{1, 0, 0, 0, 0}));
    EXPECT_EQ(d.temperaturePenalty, (ModeValues{0, 0}));
}

TEST(HorizontalCalculate, ThreeTrenchesCountTheirNeighbours) {
    HorizontalDesign d = standardDesign();
    d.trenchNumber = 3;
    ASSERT_TRUE(Calculate(d).ok());
    EXPECT_EQ(d.neighbourCounts, (NeighbourCounts{0, 2, 1, 0, 0}));
    for (int m = 0; m < 2; ++m)
        EXPECT_NEAR(d.temperaturePenalty[m],
                    ringPenalty(20, 3, 0.62, 0.75, 10, annualGroundLoad(), d.requiredLength[m]),
                    0.003 * std::abs(d.temperaturePenalty[m]));
}

// A cooling inlet below the ground the pipes see leaves the cooling side no
// length: the run is refused before any step, naming the ground at the
// pipes' depth and what sets it, and no length is written.
TEST(HorizontalCalculate, TemperaturesOnTheWrongSideAreRefused) {
    // The refusal's words are the frame's texts, read from the library.
    ASSERT_EQ(loadResourceLibrary(1033), 1033) << "the language libraries must be built";
    HorizontalDesign d = standardDesign();
    d.inletTemp[0] = 45; // a cooling inlet below the ground temperature
    d.requiredLength = {111, 222};
    const CalculateOutcome out = Calculate(d);
    EXPECT_EQ(out.result, CalculateResult::InvalidInput);
    ASSERT_EQ(out.messages.size(), 1u);
    const QString why = out.messages[0].text(cvn::hz::test::englishText);
    EXPECT_TRUE(why.contains(QStringLiteral("Cooling inlet temperature: 45 °F"))) << why.toStdString();
    EXPECT_TRUE(why.contains(horizontalRule(HzInput::AirTemperatureSwing).name)) << why.toStdString();
    EXPECT_EQ(d.requiredLength, (ModeValues{111, 222}));
    EXPECT_FALSE(d.lengthFailed[0]);
}

TEST(HorizontalCalculate, SlinkyScalesTheLengthAndRestoresThePipe) {
    HorizontalDesign d = standardDesign();
    d.configurationType = SlinkyAtDepth;
    d.pipeNumber = 1;
    d.slinkyDimension = {18, 36};
    d.pipeResistance = 0.123; // typed on the pipe page: kept
    const ModeValues diameter = d.pipeDiameter;
    ASSERT_TRUE(Calculate(d).ok());
    EXPECT_EQ(d.pipeDiameter, diameter);
    EXPECT_EQ(d.pipeResistance, 0.123);
    // The loop is sized as a pipe pair of sqrt(2) times the diameter, then scaled by the curve factor.
    const double rp =
        modCalculations::CalculatePipeResistance(2, 0, 0, 1.315 * std::sqrt(2.0), 1.029 * std::sqrt(2.0)) / 2;
    for (int m = 0; m < 2; ++m) {
        const double plf = dailyEnergy(m) / (24 * kPeak[m]);
        const double factor = CalculateSlinkyLengthFactor(18, plf * 100);
        EXPECT_NEAR(d.requiredLength[m] * 250 / factor, lengthEquation(d, m, rp),
                    1e-6 * d.requiredLength[m] * 250 / factor)
            << m;
    }
    const int k = d.requiredLength[0] > d.requiredLength[1] ? 0 : 1;
    EXPECT_NEAR(d.fixedAreaDimensions[1], d.requiredLength[k] / 4, 0.05); // one decimal
    EXPECT_DOUBLE_EQ(d.fixedAreaDimensions[1] * 10, std::round(d.fixedAreaDimensions[1] * 10));
}

TEST(HorizontalCalculate, EnergySlabUsesTheSlabResistance) {
    HorizontalDesign d = standardDesign();
    d.energySlabModeOn = true;
    d.energySlabPipeLines = 6;
    d.energySlabPipeSpacing = 2;
    d.energySlabDepth = 6;
    d.fixedAreaDimensions[0] = 24;
    CheckEnergySlabDepths(d);
    calculateEnergySlabThermalResistance(d);
    ASSERT_GT(d.energySlabResistance, d.pipeResistance);
    ASSERT_TRUE(Calculate(d).ok());
    EXPECT_EQ(d.pipeNumber, 6);
    // 24 ft across at 2 x 2 ft: six strips, two end ones with one neighbour
    EXPECT_EQ(d.neighbourCounts, (NeighbourCounts{0, 2, 4, 0, 0}));
    const int m = d.totalPipeLengthPerMode[0] > d.totalPipeLengthPerMode[1] ? 0 : 1;
    EXPECT_DOUBLE_EQ(d.fixedAreaDimensions[1], d.totalPipeLengthPerMode[m] / 6);
}

TEST(HorizontalCalculate, EnergySlabLayersDeeperThanTheSlab) {
    HorizontalDesign d = standardDesign();
    d.energySlabModeOn = true;
    d.energySlabPipeLines = 6;
    d.energySlabPipeSpacing = 2;
    d.fixedAreaDimensions[0] = 24;
    d.energySlabThickness = {2, 1};
    d.energySlabDepth = 2.5;
    d.soilDiffusivity = 0.5; // changed after the slab inputs: the blend follows it
    calculateEnergySlabThermalResistance(d);
    const CalculateOutcome out = Calculate(d);
    ASSERT_TRUE(out.ok());
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].id, SlabDepthsMessage);
    EXPECT_DOUBLE_EQ(d.energySlabDepth, 3);
    EXPECT_NEAR(d.slabEffectiveDiffusivity, 0.6 * 2 / 3 + 0.1 / 3, 1e-12);

    d.energySlabDepth = 6;
    ASSERT_TRUE(Calculate(d).ok());
    EXPECT_NEAR(d.slabEffectiveDiffusivity, 0.5 * 0.5 + 0.6 / 3 + 0.1 / 6, 1e-12);
}

TEST(HorizontalCalculate, EnergySlabLayersDeeperThanTheDepthRuleStopTheRun) {
    // Each layer is held to half the deepest slab (50000 ft), so the two
    // together never pass the depth's rule (100000 ft): the slab is deepened
    // to them, 100000 exactly included, and a thicker layer is refused by its
    // own rule before the slab could be deepened past what the file holds.
    const struct {
        double thickness[2];
        bool ok;
    } cases[] = {{{50000, 50000}, true}, {{50000.5, 40000}, false}, {{100000, 100000}, false}};
    for (const auto& c : cases) {
        HorizontalDesign d = standardDesign();
        d.energySlabModeOn = true;
        d.energySlabPipeLines = 6;
        d.energySlabPipeSpacing = 2;
        d.fixedAreaDimensions[0] = 24;
        d.energySlabThickness = {c.thickness[0], c.thickness[1]};
        d.energySlabDepth = 6;
        calculateEnergySlabThermalResistance(d);
        const CalculateOutcome out = Calculate(d);
        EXPECT_EQ(out.ok(), c.ok) << c.thickness[1];
        if (c.ok) continue;
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_TRUE(out.messages[0].literal.contains(horizontalRule(HzInput::SlabThickness).name))
            << out.messages[0].literal.toStdString();
        EXPECT_EQ(d.energySlabDepth, 6);
    }
}

TEST(HorizontalCalculate, ResidentialLimit) {
    HorizontalDesign d = standardDesign();
    cvn::hz::test::setZones(d,
                            {{{150, 140, 130, 100}, {90, 80, 70, 60}, 5, {1000, 800}, {160, 100}, {12, 9}}});
    CalculateHooks residential;
    residential.residentialView = true;
    CalculateOutcome out = Calculate(d, residential);
    ASSERT_TRUE(out.ok());
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].id, MsgResidentialApproach);

    cvn::hz::test::setZones(d,
                            {{{250, 140, 130, 100}, {90, 80, 70, 60}, 5, {1000, 800}, {260, 100}, {20, 9}}});
    const HorizontalResults shown = d.results.value();
    out = Calculate(d, residential);
    EXPECT_EQ(out.result, CalculateResult::NotConverged);
    ASSERT_EQ(out.messages.size(), 3u);
    EXPECT_EQ(out.messages[0].id, MsgResidentialApproach);
    EXPECT_EQ(out.messages[1].id, MsgResidentialLimit);
    EXPECT_EQ(out.messages[2].text(cvn::hz::test::englishText),
              "Calculation Failed: Results do not converge.  Please modify design and recalculate.");
    // The failed run shows nothing new: the last results stay, marked stale.
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Stale));
    EXPECT_EQ(d.results.value(), shown);
    EXPECT_TRUE(Calculate(d).ok()); // outside the residential view the same loads are designed
}

TEST(HorizontalCalculate, NoLoadsLeaveTheResultsAlone) {
    HorizontalDesign d = standardDesign();
    d.requiredLength = {111, 222};
    d.totalPipeLengthPerMode = {333, 444};
    d.peakLoad = {55, 44};
    d.installedCapacity = {66, 55};
    d.hybridPeakPercent = {20, 10};
    takeRunResults(d);
    const HorizontalResults shown = d.results.value();
    d.ZoneList.clear();
    d.zoneNumber = 0;
    CalculateOutcome out = Calculate(d);
    EXPECT_EQ(out.result, CalculateResult::NoLoads);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text(cvn::hz::test::englishText), cvn::noLoadsRefusalText());
    // Nothing is rewritten: the hybrid share, the peaks and the capacities stay.
    EXPECT_EQ(d.hybridPeakPercent, (ModeValues{20, 10}));
    EXPECT_EQ(d.peakLoad, (ModeValues{55, 44}));
    EXPECT_EQ(d.installedCapacity, (ModeValues{66, 55}));

    cvn::hz::test::setZones(d, {{{0, 0, 0, 0}, {0, 0, 0, 0}, 5, {0, 0}, {48, 36}, {3.5, 3.0}}});
    out = Calculate(d);
    EXPECT_EQ(out.result, CalculateResult::NoLoads);
    EXPECT_EQ(out.messages.at(0).text(cvn::hz::test::englishText), cvn::noLoadsRefusalText());
    EXPECT_EQ(d.requiredLength, (ModeValues{111, 222}));
    EXPECT_EQ(d.totalPipeLengthPerMode, (ModeValues{333, 444}));
    EXPECT_EQ(d.peakLoad, (ModeValues{55, 44}));
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Stale));
    EXPECT_EQ(d.results.value(), shown);
}

TEST(HorizontalCalculate, InputsThatLeaveNoSoundResult) {
    // The inputs' names are texts of the library, whatever test ran before.
    ASSERT_EQ(loadResourceLibrary(1033), 1033) << "the language libraries must be built";
    struct Case {
        const char* what;
        std::function<void(HorizontalDesign&)> change;
        QString message;
    } cases[] = {
        // The rules refuse these first, naming the input.
        {"zero soil conductivity", [](HorizontalDesign& d) { d.soilConductivity = 0; },
         horizontalRule(HzInput::SoilConductivity).refusal(0)},
        {"zero soil diffusivity", [](HorizontalDesign& d) { d.soilDiffusivity = 0; },
         horizontalRule(HzInput::SoilDiffusivity).refusal(0)},
        {"no prediction time", [](HorizontalDesign& d) { d.numberOfYears = 0; },
         horizontalRule(HzInput::PredictionTime).refusal(0)},
        // The flow the design holds with its loads: checked with them, first.
        {"no flow", [](HorizontalDesign& d) { d.flowRate = 0; }, loadsRule(LoadsInput::LoopFlow).refusal(0)},
        {"no fluid density", [](HorizontalDesign& d) { d.fluidDensity = 0; },
         horizontalRule(HzInput::FluidDensity).refusal(0)},
        {"inner diameter above the outer",
         [](HorizontalDesign& d) {
             d.pipeDiameter = {1.0, 1.2};
         },
         ProgramText(18940, QStringLiteral("%1 must be greater than %2."))
             .arg(horizontalRule(HzInput::PipeOuterDiameter).name,
                  horizontalRule(HzInput::PipeInnerDiameter).name)},
        {"field narrower than one trench separation",
         [](HorizontalDesign& d) {
             d.fixedLengthModeOn = true;
             d.trenchNumber = 0;
         },
         "The field area holds no trench at this trench separation."},
        {"no trench", [](HorizontalDesign& d) { d.trenchNumber = 0; },
         [] {
             InputRule atLeastOne = horizontalRule(HzInput::TrenchNumber);
             atLeastOne.min = 1;
             return atLeastOne.refusal(0);
         }()},
        {"no pipe lines in the slab",
         [](HorizontalDesign& d) {
             d.energySlabModeOn = true;
             d.energySlabPipeLines = 0;
         },
         "The energy slab needs at least one pipe line."},
        {"zero slab diffusivity",
         [](HorizontalDesign& d) {
             d.energySlabModeOn = true;
             d.energySlabThickness = {2, 1};
             d.energySlabDepth = 3; // no soil above the pipes, and layers without diffusivity
             d.energySlabDiffusivity = {0, 0};
         },
         "The soil thermal diffusivity must be greater than zero."},
    };
    for (const Case& c : cases) {
        HorizontalDesign d = standardDesign();
        d.requiredLength = {111, 222};
        d.totalPipeLengthPerMode = {333, 444};
        c.change(d);
        const CalculateOutcome out = Calculate(d);
        EXPECT_EQ(out.result, CalculateResult::InvalidInput) << c.what;
        ASSERT_FALSE(out.messages.empty()) << c.what;
        EXPECT_EQ(out.messages[0].text(cvn::hz::test::englishText), c.message) << c.what;
        EXPECT_EQ(d.requiredLength, (ModeValues{111, 222})) << c.what;
        EXPECT_EQ(d.totalPipeLengthPerMode, (ModeValues{333, 444})) << c.what;
        EXPECT_EQ(resultsStateOf(d), ResultsState::None) << c.what;
    }
}

// The design checks speak the user's language: in Japanese and Spanish no
// message of a refused design is the English text.
TEST(HorizontalCalculate, RefusedInputsAreExplainedInTheUsersLanguage) {
    const struct {
        const char* what;
        std::function<void(HorizontalDesign&)> change;
    } cases[] = {
        {"zero soil conductivity", [](HorizontalDesign& d) { d.soilConductivity = 0; }},
        {"zero soil diffusivity", [](HorizontalDesign& d) { d.soilDiffusivity = 0; }},
        {"no flow", [](HorizontalDesign& d) { d.flowRate = 0; }},
        {"no fluid density", [](HorizontalDesign& d) { d.fluidDensity = 0; }},
        {"inner diameter above the outer",
         [](HorizontalDesign& d) {
             d.pipeDiameter = {1.0, 1.2};
         }},
        {"no pipe in the trench", [](HorizontalDesign& d) { d.pipeNumber = 0; }},
        {"no trench", [](HorizontalDesign& d) { d.trenchNumber = 0; }},
        {"no trench in the field",
         [](HorizontalDesign& d) {
             d.fixedLengthModeOn = true;
             d.trenchNumber = 0;
         }},
        {"no field length",
         [](HorizontalDesign& d) {
             d.fixedLengthModeOn = true;
             d.fixedAreaDimensions[1] = 0;
         }},
        {"no slinky pitch",
         [](HorizontalDesign& d) {
             d.configurationType = cvn::hz::SlinkyAtDepth;
             d.slinkyDimension[0] = 0;
         }},
        {"no pipe lines in the slab",
         [](HorizontalDesign& d) {
             d.energySlabModeOn = true;
             d.energySlabPipeLines = 0;
         }},
        {"no pipe spacing in the slab",
         [](HorizontalDesign& d) {
             d.energySlabModeOn = true;
             d.energySlabPipeSpacing = 0;
         }},
    };
    const auto messages = [&](const auto& c) {
        HorizontalDesign d = standardDesign();
        c.change(d);
        QStringList texts;
        for (const CalcMessage& m : ValidateDesign(d))
            texts << m.text(resourceTexts());
        return texts;
    };
    ASSERT_EQ(loadResourceLibrary(1033), 1033) << "the language libraries must be built";
    std::vector<QStringList> english;
    for (const auto& c : cases) {
        english.push_back(messages(c));
        EXPECT_FALSE(english.back().isEmpty()) << c.what;
    }
    for (int lcid : {1041, 3082, 2052, 1042}) {
        ASSERT_EQ(loadResourceLibrary(lcid), lcid);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const QStringList texts = messages(cases[i]);
            ASSERT_EQ(texts.size(), english[i].size()) << lcid << " " << cases[i].what;
            for (qsizetype k = 0; k < texts.size(); ++k) {
                EXPECT_FALSE(texts[k].isEmpty() || texts[k].startsWith(QLatin1Char('*'))) << cases[i].what;
                EXPECT_NE(texts[k], english[i][k])
                    << lcid << " " << cases[i].what << ": " << texts[k].toStdString();
            }
        }
    }
    loadResourceLibrary(1033);
}

// A pipe type known only by its outer diameter (SCH40-OD and SCH80-OD) has
// no bore: the design is refused for that reason, in the user's language.
TEST(HorizontalCalculate, PipeKnownOnlyByItsOuterDiameterIsRefusedForThatReason) {
    const struct {
        int lcid;
        const char* start;
    } languages[] = {
        {1033, "The selected pipe type gives only its outer diameter"},
        {1041, "選択した管種は外径しか分かりません"},
        {3082, "El tipo de tubería seleccionado solo indica su diámetro exterior"},
        {2052, "所选管型只给出外径"},
        {1042, "선택한 배관 종류는 외경만 알려져 있습니다"},
    };
    for (const auto& language : languages) {
        if (loadResourceLibrary(language.lcid) == 0) GTEST_SKIP() << "the language libraries are not built";
        HorizontalDesign d = standardDesign();
        d.pipeDiameter = {1.315, 0.0};
        const CalculateOutcome out = Calculate(d);
        EXPECT_EQ(out.result, CalculateResult::InvalidInput) << language.lcid;
        ASSERT_EQ(out.messages.size(), 1u) << language.lcid;
        const QString text = out.messages[0].text(resourceTexts());
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(language.start)))
            << language.lcid << ": " << text.toStdString();
    }
    loadResourceLibrary(1033);
}

TEST(HorizontalHybrid, LoadBalanceSizesTheTowerAndShortensTheLoop) {
    HorizontalDesign d = standardDesign();
    ASSERT_TRUE(Calculate(d).ok());
    const ModeValues fullLength = d.requiredLength;
    ASSERT_TRUE(SetLoadBalance(d, 0, 30).ok());
    EXPECT_FALSE(d.hybridRecalculating);
    EXPECT_NEAR(d.condenserCapacity, 0.3 * 59, 1e-9);
    EXPECT_NEAR(d.minimumCondenserCapacity, 0.3 * 59, 1e-9);
    const double tonHours = 40.0 / 12 * 1000 + 24.0 / 12 * 1200;
    EXPECT_NEAR(d.coolingTowerHours, 12 * 0.3 * tonHours / (0.3 * 59), 1e-9);
    EXPECT_NEAR(d.coolingTowerFlow, 1000 * 0.3 * 59 / (10 * 1.0 * 60 * 0.1337 * 62.4), 1e-9);
    EXPECT_EQ(d.peakLoad[0], 59); // the panel shows the whole building's peak
    EXPECT_LT(d.requiredLength[0], fullLength[0]);
    EXPECT_EQ(d.boilerCapacity, 0);

    // A plain Calculate drops the hybrid system again.
    ASSERT_TRUE(Calculate(d).ok());
    EXPECT_EQ(d.hybridPeakPercent, (ModeValues{0, 0}));
    EXPECT_EQ(d.condenserCapacity, 0);
    EXPECT_EQ(d.coolingTowerHours, 0);
    EXPECT_EQ(d.requiredLength, fullLength);
}

// The hybrid system's efficiency at each share of a mode's peak off the
// ground loop: the whole peak load against the heat pumps' whole power at
// peak (by hand: 35 of 48 kBtu/h at 3.5 kW plus 24 of 24 at 2.0 kW in
// cooling, 25 of 36 at 3.0 plus 14 of 18 at 1.6 in heating; the standard
// design has no extra power). The panel's peak load and peak demand are of
// the same share, and the system never shows more than its units' COP.
class HorizontalHybridShare : public ::testing::TestWithParam<std::tuple<int, double>> {};

TEST_P(HorizontalHybridShare, SystemCOPIsTheWholeSystemsAndNeverAboveTheUnits) {
    const auto [mode, share] = GetParam();
    HorizontalDesign d = standardDesign();
    ASSERT_TRUE(SetLoadBalance(d, mode, share).ok());
    const double power[2] = {3.5 * 35 / 48 + 2.0, 3.0 * 25 / 36 + 1.6 * 14 / 18}; // kW
    const double load[2] = {59, 39};                                              // kBtu/h
    const double unitCOP[2] = {72 / 3.412 / 5.5, 54 / 3.412 / 4.6};
    for (int m = 0; m < 2; ++m) {
        EXPECT_NEAR(d.systemCOP[m], load[m] / 3.412 / power[m], 1e-9) << "mode " << m;
        EXPECT_NEAR(d.heatPumpCOP[m], unitCOP[m], 1e-9) << "mode " << m;
        EXPECT_LE(d.systemCOP[m], d.heatPumpCOP[m]) << "mode " << m;
        EXPECT_NEAR(d.peakLoad[m], load[m], 1e-9) << "mode " << m;
        EXPECT_NEAR(d.peakPower[m], power[m], 1e-9) << "mode " << m;
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, HorizontalHybridShare,
                         ::testing::Combine(::testing::Values(0, 1),
                                            ::testing::Values(0.0, 10.0, 25.0, 50.0, 75.0, 90.0, 100.0)),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param) == 0 ? "Cooling" : "Heating") + "Share" +
                                    std::to_string(int(std::get<1>(i.param))) + "Percent";
                         });

TEST(HorizontalHybrid, PeakOnlyKeepsTheAnnualLoadInTheGround) {
    HorizontalDesign d = standardDesign();
    ASSERT_TRUE(SetLoadBalance(d, 1, 40).ok());
    EXPECT_NEAR(d.boilerCapacity, 0.4 * 39, 1e-9);
    EXPECT_NEAR(d.annualGroundLoad, annualGroundLoad(), 1e-9); // peak only (the default)
    ASSERT_TRUE(SetPeakOnly(d, 1, false).ok());
    const double copH = (36 + 18) / 3.412 / (3.0 + 1.6);
    const double heatingShare = (copH - 1) / copH * (25.0 / 12 * 800 + 14.0 / 12 * 900) * 12 / 8760;
    EXPECT_NEAR(d.annualGroundLoad, annualGroundLoad() - 0.4 * heatingShare, 1e-9);
}

TEST(HorizontalHybrid, TowerUpDowns) {
    HorizontalDesign d = standardDesign();
    d.totalTonHours = {6000, 0};
    d.hybridPeakPercent = {25, 0};
    d.minimumCondenserCapacity = 20;
    d.coolingRange = 10;
    const double water = 62.4 * 60 * 0.1337 * 1.0;

    SetCondenserCapacity(d, 40);
    EXPECT_NEAR(d.coolingTowerHours, 12 * 0.25 * 6000 / 40, 1e-9);
    EXPECT_NEAR(d.coolingTowerFlow, 40 * 1000 / (water * 10), 1e-9);

    // A wider range at the same flow raises the capacity.
    const double flow = d.coolingTowerFlow;
    SetCoolingRange(d, 12);
    EXPECT_NEAR(d.condenserCapacity, water * flow * 12 / 1000, 1e-9);
    EXPECT_NEAR(d.coolingTowerFlow, flow, 1e-12);
    // A range that would take the capacity below its minimum keeps the minimum and raises the flow.
    SetCoolingRange(d, 2);
    EXPECT_DOUBLE_EQ(d.condenserCapacity, 20);
    EXPECT_NEAR(d.coolingTowerFlow, 20 * 1000 / (water * 2), 1e-9);
    EXPECT_NEAR(d.coolingTowerHours, 12 * 0.25 * 6000 / 20, 1e-9);

    // A flow that would take the capacity below the minimum is refused.
    const double kept = d.coolingTowerFlow;
    EXPECT_FALSE(SetCoolingTowerFlow(d, 1));
    EXPECT_EQ(d.coolingTowerFlow, kept);
    EXPECT_DOUBLE_EQ(d.condenserCapacity, 20);
    EXPECT_TRUE(SetCoolingTowerFlow(d, kept * 2));
    EXPECT_NEAR(d.condenserCapacity, 40, 1e-9);
}

// An error raised inside a run is a failed run: no result, a message, and
// the design exactly as it was (it once escaped the Calculate and left the
// window with its buttons disabled and the design half-changed).
TEST(HorizontalCalculate, AnErrorInsideTheRunLeavesTheDesignAsItWas) {
    HorizontalDesign d = standardDesign();
    ASSERT_TRUE(Calculate(d).ok());
    d.numberOfYears = 12;
    const QStringList before = horizontalDesignFileLines(d);
    CalculateHooks h; // linked: the run shows its steps on the link lights
    h.linkedLoadsOpen = [] { return true; };
    h.transferLoadsVariablesIn = [] {};
    h.animateLinkLights = [](int, int) { throw VbError(ErrOverflow); };
    const CalculateOutcome out = Calculate(d, h);
    EXPECT_FALSE(out.ok());
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].id, MsgRunFailed);
    EXPECT_EQ(horizontalDesignFileLines(d), before);
    EXPECT_EQ(resultsStateOf(d), ResultsState::Stale);
}

// Heat pumps too small for the peak load run at full power and carry their
// capacity: the system COP is that of the load carried, never above the
// unit's own, and the run says so. Heat pumps without data (none chosen)
// leave the run without heat pump power, which it says too, and their
// capacity and COPs are no results.
TEST(HorizontalCalculate, UnitsShortOfThePeakOrMissingAreSaidAndNotShownAsResults) {
    const auto text = [](int id) {
        return id == 19531   ? QStringLiteral("%1 carry %2 in %3, %4 short of %5")
               : id == 2839  ? QStringLiteral("Cooling")
               : id == 18703 ? QStringLiteral("n/c")
                             : QString::number(id);
    };
    // The run's messages are in the user's language.
    ASSERT_EQ(loadResourceLibrary(1033), 1033) << "the language libraries must be built";
    struct Case {
        const char* regime;
        double capacity, watts, extraKW; // cooling unit; extra items 0 and 2 split 2:1
        double systemEER;                // by hand; 0: not computed
    } cases[] = {
        // 36 kBtu/h carried at 2.6 kW: EER 36 / 2.6 = 13.85 (not 300 / 2.6 = 115.4).
        {"one 36 kBtu/h unit against 300 kBtu/h", 36, 2.6, 0, 36 / 2.6},
        // The same with 1.5 kW of pumps: 36 / 4.1 = 8.78.
        {"the same with 1.5 kW of pumps", 36, 2.6, 1.5, 36 / 4.1},
        {"no heat pump chosen", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regime);
        HorizontalDesign d = standardDesign();
        const double heatCapacity = c.capacity > 0 ? 36 : 0, heatWatts = c.capacity > 0 ? 3.0 : 0;
        test::setZones(d, {{{250, 300, 280, 100},
                            {20, 15, 18, 25},
                            5,
                            {200, 1500},
                            {c.capacity, heatCapacity},
                            {c.watts, heatWatts}}});
        // A zone without a heat pump chosen shows "(Select)" (a named unit
        // without data is named by the run instead).
        d.ZoneList[0]->pump()->name = c.capacity > 0 ? QStringLiteral("NV-036") : GetResourceText(2837);
        d.ZoneList[0]->pump()->number = 1;
        d.extraKW[0] = c.extraKW * 2 / 3;
        d.extraKW[2] = c.extraKW / 3;
        const CalculateOutcome out = Calculate(d);
        ASSERT_TRUE(out.ok());
        const ResultsPanelTexts t = resultsPanelTexts(d, false, text);
        if (c.systemEER > 0) {
            EXPECT_NEAR(d.peakPower[0], c.watts, 1e-12); // the unit at full power
            EXPECT_NEAR(d.systemCOP[0] * 3.412, c.systemEER, 1e-9);
            EXPECT_LE(d.systemCOP[0], d.heatPumpCOP[0] + 1e-12);
            // The units named, with what they carry and the 300 - 36 = 264 kBtu/h they do not.
            // A notice about the units, told once for its cause.
            const CalcMessage said{
                0,
                QStringLiteral(
                    "The heat pumps \"NV-036\" × 1 carry 36.0 kBtu/h in cooling, 264.0 kBtu/h short of "
                    "the peak load of 300.0 kBtu/h. The results use the units' capacity: peak demand "
                    "and system COP are those of the load they carry."),
                {},
                {},
                true};
            EXPECT_EQ(out.messages, (std::vector<CalcMessage>{said}));
            EXPECT_EQ(t.mode[0].pumpNote,
                      QStringLiteral(
                          "\"NV-036\" × 1 carry 36.0 kBtu/h in cooling, 264.0 kBtu/h short of 300.0 kBtu/h"));
            EXPECT_EQ(t.mode[0].totalCapacity, QStringLiteral("36.0"));
            EXPECT_TRUE(t.mode[1].pumpNote.isEmpty()); // 36 kBtu/h carries the 25 kBtu/h heating peak
            // Half of the cooling peak on a tower: the units still carry 36
            // kBtu/h at full power, the same EER (it read 27.7 with the
            // power at the ground's share).
            ASSERT_TRUE(SetLoadBalance(d, 0, 50).ok());
            EXPECT_NEAR(d.systemCOP[0] * 3.412, c.systemEER, 1e-9);
        } else {
            // The ground takes the building's load alone: no heat pump power.
            EXPECT_EQ(d.peakPower, (ModeValues{0, 0}));
            // Said in the run's unit notice, once for its cause.
            ASSERT_EQ(out.messages.size(), 1u);
            EXPECT_TRUE(out.messages[0].unitNotice);
            EXPECT_EQ(out.messages[0].literal, GetResourceText(9021));
            for (int m = 0; m < 2; ++m) {
                EXPECT_EQ(t.mode[m].totalCapacity, QStringLiteral("n/c"));
                EXPECT_EQ(t.mode[m].pumpCOP, QStringLiteral("n/c"));
                EXPECT_EQ(t.mode[m].systemCOP, QStringLiteral("n/c"));
                EXPECT_EQ(t.mode[m].peakDemand, QStringLiteral("n/c")); // no "0.0"
                EXPECT_EQ(t.mode[m].pumpNote, QStringLiteral("18250"));
            }
        }
    }
}
