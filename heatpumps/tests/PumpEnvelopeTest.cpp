// Every pump of the shipped catalogue is evaluated inside its rated envelope
// only: inside it the model gives its own ratings back, outside it the
// nearest rated point is used and named, and a result the ratings do not
// allow is refused naming the pump.
#include "heatpumps/core/PumpEnvelope.h"

#include "RecordingSink.h"
#include "SampleCatalogue.h"
#include "common/core/TextFile.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace cvn;
using namespace cvn::test;

namespace {

class PumpEnvelopeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadTestTexts(); }
    void SetUp() override {
        pumps = shippedPumps();
        ASSERT_EQ(pumps.size(), 10u);
    }
    const pump& named(const char* name) const {
        for (const pump& p : pumps)
            if (p.name == QLatin1String(name)) return p;
        ADD_FAILURE() << name;
        return pumps.front();
    }
    std::vector<pump> pumps;
};

bool writeLines(const QString& path, const QStringList& lines) {
    return writeFileAtomically(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// The rating row k (0 first, 1 second rated flow) of source point pt.
const HeatMode& rating(const pump& p, int pt, int k, int mode) {
    return p.ewt[pt].flowRate[k].HeatMode[mode];
}

} // namespace

// The catalogue's README: cooling rated at 75, 85 and 95 F, heating at 35, 50
// and 70 F entering water, at 2.25 and 3 gpm per ton; NV-024 (2 tons) at 4.5
// and 6 gpm.
TEST_F(PumpEnvelopeTest, EnvelopeIsWhatTheRatingsCover) {
    for (const pump& p : pumps) {
        SCOPED_TRACE(p.name.toStdString());
        const PumpEnvelope e = pumpEnvelope(p);
        const double sourceEnds[2][2] = {{75, 95}, {35, 70}};
        for (int mode = 0; mode < 2; ++mode) {
            const PumpModeEnvelope& m = e.mode[mode];
            EXPECT_TRUE(m.hasRatings);
            EXPECT_EQ(m.sourceTemperature.low, sourceEnds[mode][0]);
            EXPECT_EQ(m.sourceTemperature.high, sourceEnds[mode][1]);
            EXPECT_NEAR(m.sourceFlow.high / m.sourceFlow.low, 3 / 2.25, 2e-3); // flows rounded to 0.01 gpm
            EXPECT_TRUE(m.loadTemperature.rated);
            EXPECT_LT(m.loadTemperature.low, m.loadTemperature.high);
        }
    }
    const PumpModeEnvelope nv = pumpEnvelope(named("NV-024")).mode[0];
    EXPECT_EQ(nv.sourceFlow.low, 4.5);
    EXPECT_EQ(nv.sourceFlow.high, 6.0);
}

// At each of its rating rows (source point, rated flow) every pump gives its
// own catalogue rating back within 2 %, with nothing outside the envelope.
TEST_F(PumpEnvelopeTest, RatingRowsComeBack) {
    int rows = 0;
    for (const pump& p : pumps)
        for (int mode = 0; mode < 2; ++mode) {
            const int first = mode == 0 ? 3 : 0;
            for (int pt = first; pt < first + 3; ++pt)
                for (int k = 0; k < 2; ++k) {
                    SCOPED_TRACE(p.name.toStdString() + " mode " + std::to_string(mode) + " point " +
                                 std::to_string(pt) + " flow " + std::to_string(k));
                    const PumpCondition c{p.ewt[pt].temperature, p.eat[2].temperature[mode], p.nominalFlow,
                                          p.ewt[pt].flowRate[k].flowRate};
                    const PumpAtRatings r = evaluatePumpAtRatings(p, mode, c);
                    EXPECT_FALSE(r.refusal);
                    EXPECT_TRUE(r.beyond.empty());
                    EXPECT_NEAR(r.performance.capacity / rating(p, pt, k, mode).capacity, 1.0, 0.02);
                    EXPECT_NEAR(r.performance.power / rating(p, pt, k, mode).watts, 1.0, 0.02);
                    ++rows;
                }
        }
    EXPECT_EQ(rows, 10 * 2 * 3 * 2);
}

// Outside its envelope a pump is evaluated at the nearest rated point, named:
// NV-024 at 38.4 gpm per unit (one unit at 3 gpm per ton for 46.3 kW) and
// 95 F gives its rating at 6 gpm and 95 F; at 120 F and 1 gpm, its rating at
// 95 F and 4.5 gpm.
TEST_F(PumpEnvelopeTest, NearestRatedPointOutside) {
    const pump& p = named("NV-024");
    const double load = p.eat[2].temperature[0];
    const struct {
        double source, flow;
        int pt, k;
        std::vector<PumpQuantity> beyond;
    } cases[] = {
        {95, 38.4, 5, 1, {PumpQuantity::SourceFlow}},
        {120, 1.0, 5, 0, {PumpQuantity::SourceTemperature, PumpQuantity::SourceFlow}},
        {60, 5.0, 3, -1, {PumpQuantity::SourceTemperature}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const PumpAtRatings r = evaluatePumpAtRatings(p, 0, {c.source, load, p.nominalFlow, c.flow});
        ASSERT_FALSE(r.refusal);
        ASSERT_EQ(r.beyond.size(), c.beyond.size());
        for (std::size_t i = 0; i < c.beyond.size(); ++i)
            EXPECT_EQ(r.beyond[i].quantity, c.beyond[i]);
        if (c.k >= 0) {
            EXPECT_NEAR(r.performance.capacity / rating(p, c.pt, c.k, 0).capacity, 1.0, 0.02);
            EXPECT_NEAR(r.performance.power / rating(p, c.pt, c.k, 0).watts, 1.0, 0.02);
        } else {
            // 5 gpm lies a third of the way from 4.5 to 6 gpm at the 75 F point
            const double q =
                rating(p, 3, 0, 0).capacity + (rating(p, 3, 1, 0).capacity - rating(p, 3, 0, 0).capacity) / 3;
            EXPECT_NEAR(r.performance.capacity / q, 1.0, 0.02);
        }
    }
}

// Every pump, both modes, over a grid of source temperatures, source flows,
// load temperatures and load flows inside and outside the envelope: either a
// result inside the ratings' bounds (capacity and power above 0 and within
// the rated values widened by the corrections, a COP at most the best rated
// COP so widened), or a refusal naming the pump. Outside the envelope the
// quantities beyond it are named.
TEST_F(PumpEnvelopeTest, EveryPumpOverAGridIsBoundedOrRefused) {
    int evaluations = 0;
    for (const pump& p : pumps)
        for (int mode = 0; mode < 2; ++mode) {
            const int first = mode == 0 ? 3 : 0;
            // the ratings' bounds, worked from the rating rows and correction points
            double mostCapacity = 0, mostPower = 0, mostCOP = 0;
            double lowT = 1e9, highT = -1e9, lowQ = 1e9, highQ = -1e9;
            for (int pt = first; pt < first + 3; ++pt)
                for (int k = 0; k < 2; ++k) {
                    const HeatMode& h = rating(p, pt, k, mode);
                    mostCapacity = std::max(mostCapacity, h.capacity);
                    mostPower = std::max(mostPower, h.watts);
                    mostCOP = std::max(mostCOP, h.capacity / (h.watts * 3.412));
                    lowT = std::min(lowT, p.ewt[pt].temperature);
                    highT = std::max(highT, p.ewt[pt].temperature);
                    lowQ = std::min(lowQ, p.ewt[pt].flowRate[k].flowRate);
                    highQ = std::max(highQ, p.ewt[pt].flowRate[k].flowRate);
                }
            double capacityFactor = 1, powerFactor = 1, ratio = 1;
            for (int k = 0; k <= 4; ++k) {
                capacityFactor = std::max(capacityFactor, p.eat[k].capacityCorrection[mode]);
                powerFactor = std::max(powerFactor, p.eat[k].wattsCorrection[mode]);
                ratio = std::max(ratio, p.eat[k].capacityCorrection[mode] / p.eat[k].wattsCorrection[mode]);
            }
            double flowRatio = 1, flowCapacity = 1, flowPower = 1;
            for (int k = 0; k <= 4; ++k) {
                flowCapacity = std::max(flowCapacity, p.elf[k].capacityCorrection[mode]);
                flowPower = std::max(flowPower, p.elf[k].wattsCorrection[mode]);
                flowRatio =
                    std::max(flowRatio, p.elf[k].capacityCorrection[mode] / p.elf[k].wattsCorrection[mode]);
            }
            const double allow = 1.05;
            const double loads[] = {p.eat[0].temperature[mode] - 30, p.eat[2].temperature[mode],
                                    p.eat[4].temperature[mode] + 30};
            for (double t : {lowT - 40, lowT - 1, lowT, (lowT + highT) / 2, highT, highT + 1, highT + 60})
                for (double q : {0.1 * lowQ, lowQ, (lowQ + highQ) / 2, highQ, 3 * highQ, 20 * highQ})
                    for (double load : loads)
                        for (double percent : {0.0, 40.0, 100.0, 300.0}) {
                            SCOPED_TRACE(p.name.toStdString() + " mode " + std::to_string(mode) + " t " +
                                         std::to_string(t) + " q " + std::to_string(q) + " load " +
                                         std::to_string(load) + " % " + std::to_string(percent));
                            const PumpAtRatings r =
                                evaluatePumpAtRatings(p, mode, {t, load, percent * p.nominalFlow / 100, q});
                            ++evaluations;
                            const bool outside = t < lowT || t > highT || q < lowQ || q > highQ ||
                                                 load < p.eat[0].temperature[mode] ||
                                                 load > p.eat[4].temperature[mode] ||
                                                 (percent != 0 && (percent < 80 || percent > 120));
                            EXPECT_EQ(!r.beyond.empty(), outside);
                            if (r.refusal) {
                                EXPECT_TRUE(r.refusal->contains(p.name));
                                EXPECT_EQ(r.performance.capacity, 0);
                                continue;
                            }
                            const PumpPerformance& f = r.performance;
                            EXPECT_GT(f.capacity, 0);
                            EXPECT_GT(f.power, 0);
                            EXPECT_LE(f.capacity, mostCapacity * capacityFactor * flowCapacity * allow);
                            EXPECT_LE(f.power, mostPower * powerFactor * flowPower * allow);
                            EXPECT_LE(f.capacity / (f.power * 3.412), mostCOP * ratio * flowRatio * allow);
                            // and no efficiency a water-source heat pump cannot have
                            EXPECT_LT(f.capacity / (f.power * 3.412), 10);
                        }
        }
    EXPECT_EQ(evaluations, 10 * 2 * 7 * 6 * 3 * 4);
}

// A coefficient that turns the fitted capacity negative inside the envelope
// is refused, naming the pump, the mode and what the curves give; a mode
// without ratings is not evaluated against any.
TEST_F(PumpEnvelopeTest, UnsoundCurvesAreRefusedNamingThePump) {
    pump p = named("NV-024");
    p.coefficients.capacity[2][0] = -5;
    const PumpAtRatings r = evaluatePumpAtRatings(p, 0, {85, p.eat[2].temperature[0], 0, 5});
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(r.performance.capacity, 0);
    EXPECT_TRUE(
        r.refusal->startsWith(QStringLiteral("Heat pump \"NV-024\", cooling: its fitted curves give a "
                                             "capacity of -")))
        << r.refusal->toStdString();
    EXPECT_TRUE(r.refusal->contains(QStringLiteral("at 85.0 °F entering water")));

    pump high = named("NV-024");
    high.coefficients.watts[0][1] *= 0.2; // a fifth of the power: a COP far above the ratings
    const PumpAtRatings h = evaluatePumpAtRatings(high, 1, {50, high.eat[2].temperature[1], 0, 5});
    ASSERT_TRUE(h.refusal);
    EXPECT_TRUE(h.refusal->contains(QStringLiteral("heating")));
    EXPECT_TRUE(h.refusal->contains(QStringLiteral("COP")));
}

TEST_F(PumpEnvelopeTest, NoticeNamesQuantityCountAndLoopFlow) {
    const PumpBeyond flow{PumpQuantity::SourceFlow, 38.4, 4.5, 6.0, 6.0};
    EXPECT_EQ(pumpBeyondNotice(QStringLiteral("NV-024"), 0, flow, false, 1, QStringLiteral("20.0 gpm/ton")),
              QStringLiteral(
                  "Heat pump \"NV-024\", cooling: a loop flow of 20.0 gpm/ton over a unit count of 1 gives a "
                  "source flow per unit of 38.4 gpm, outside its rated 4.5 gpm to 6.0 gpm; the "
                  "rating at 6.0 gpm is used."));
    // 38.4 gpm is 145.4 L/min
    EXPECT_TRUE(
        pumpBeyondNotice(QStringLiteral("NV-024"), 0, flow, true).contains(QStringLiteral("145.4 L/min")));
    const PumpBeyond t{PumpQuantity::SourceTemperature, 30, 35, 70, 35};
    EXPECT_EQ(
        pumpBeyondNotice(QStringLiteral("NV-024"), 1, t, false),
        QStringLiteral("Heat pump \"NV-024\", heating: the source entering water temperature of 30.0 °F "
                       "is outside its rated 35.0 °F to 70.0 °F; the rating at 35.0 °F is used."));

    // A mode of one rating row is rated at one value: the notice names it as
    // that value, not as a range from it to itself ("85.0 °F to 85.0 °F").
    struct OneValue {
        PumpBeyond beyond;
        int units;
        const char* loopFlow;
        const char* notice;
    };
    const OneValue oneValue[] = {
        {{PumpQuantity::SourceTemperature, 62, 85, 85, 85},
         0,
         "",
         "Heat pump \"NV-024\", cooling: the source entering water temperature of 62.0 °F is not the "
         "85.0 °F it is rated at; that rating is used."},
        {{PumpQuantity::SourceFlow, 18.7, 6, 6, 6},
         1,
         "4.0 gpm/ton",
         "Heat pump \"NV-024\", cooling: a loop flow of 4.0 gpm/ton over a unit count of 1 gives a source "
         "flow per unit of 18.7 gpm, not the 6.0 gpm it is rated at; that rating is used."},
        {{PumpQuantity::SourceFlow, 18.7, 6, 6, 6},
         0,
         "",
         "Heat pump \"NV-024\", cooling: the source flow per unit of 18.7 gpm is not the 6.0 gpm it is "
         "rated at; that rating is used."},
    };
    for (const OneValue& c : oneValue)
        EXPECT_EQ(pumpBeyondNotice(QStringLiteral("NV-024"), 0, c.beyond, false, c.units,
                                   QString::fromUtf8(c.loopFlow)),
                  QString::fromUtf8(c.notice));

    PumpBeyondNotes notes;
    PumpAtRatings twice;
    twice.beyond = {t};
    notes.note(QStringLiteral("NV-024"), 1, twice, false);
    notes.note(QStringLiteral("NV-024"), 1, twice, false);
    EXPECT_EQ(notes.texts().size(), 1u);
}

// A series file line that gives a pump a negative capacity or power in its
// envelope refuses the file, naming the file, the line and the field. The
// lines are counted by hand in NorvaleNV.hpd: NV-024's numbers start on line
// 16; 96 rating numbers, then per coefficient power i and mode the capacity,
// power, capacity correction and power correction coefficients.
TEST_F(PumpEnvelopeTest, ReaderRefusesACoefficientLineGivingNegativeValues) {
    const QString path = PumpSeriesFilePath(QStringLiteral("NorvaleNV"));
    const QStringList original = readTextLines(path);
    // A source curve so changed leaves its own ratings first, and is refused
    // for that: the value at the rating is named (a correction curve its
    // points, the factor at the point).
    const struct {
        int line;
        const char* value;
        const char* startsWith;
        const char* contains;
    } cases[] = {
        // c2 of the cooling capacity (i 2, mode 0): 16 + 96 + 16
        {128, "-5", "Capacity coefficient: Heat pump \"NV-024\", cooling: at ", "capacity of -"},
        // c0 of the cooling power (i 0, mode 0): 16 + 96 + 1
        {113, "-50", "Power coefficient: Heat pump \"NV-024\", cooling: at ", "power of -"},
        // c0 of the heating load-temperature correction of capacity (i 0, mode 1): 16 + 96 + 6;
        // a correction curve so changed leaves its own points first: 1.21 - 101.21 - 0.003 x 60
        {118, "-100",
         "Capacity correction coefficient: Heat pump \"NV-024\", heating: at a load-side entering "
         "temperature "
         "of 60.0 °F",
         "gives a factor of -100.180 where its correction point is 1.030"},
        // not a number at all
        {128, "abc", "Capacity coefficient: \"abc\" is not a number.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QStringList lines = original;
        lines[c.line - 1] = QString::fromLatin1(c.value);
        ASSERT_TRUE(writeLines(path, lines));
        const PumpSeriesFileContents read = ParsePumpSeriesFile(path);
        ASSERT_TRUE(read.error.refusal);
        EXPECT_TRUE(read.pumps.empty());
        EXPECT_EQ(read.error.refusal->file, QStringLiteral("NorvaleNV.hpd"));
        EXPECT_EQ(read.error.refusal->line, c.line);
        EXPECT_TRUE(read.error.refusal->what.startsWith(QString::fromUtf8(c.startsWith)))
            << read.error.refusal->what.toStdString();
        EXPECT_TRUE(read.error.refusal->what.contains(QString::fromUtf8(c.contains)))
            << read.error.refusal->what.toStdString();
    }
    ASSERT_TRUE(writeLines(path, original));
    EXPECT_FALSE(ParsePumpSeriesFile(path).error.refusal);
}

// The rated flow units at a load are evaluated at, which every notice saying
// "the rating at ... is used" takes: one NV-024 (rated 4.5 to 6 gpm, about 24
// kBtu/h at 85 F) carrying 20 kBtu/h takes 3 x 20 / 12 = 5 gpm at 3 gpm/ton
// (inside: 5 gpm) and 16.7 gpm at 10 gpm/ton (the nearest rated, 6 gpm);
// carrying 100 kBtu/h, 1.2 times its capacity or more, it has its capacity
// at its first rated flow, 4.5 gpm, whatever the loop gives.
TEST_F(PumpEnvelopeTest, TheFlowUsedIsTheOneTheCapacityIsFor) {
    const pump& p = named("NV-024");
    const struct {
        double load, flowPerTon, used;
    } cases[] = {{20, 3, 5.0}, {20, 10, 6.0}, {100, 3, 4.5}, {100, 10, 4.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load * 100 + c.flowPerTon);
        const PumpUnitsAtLoad u =
            evaluatePumpUnits(p, 0, {85, p.eat[2].temperature[0], 0, 0}, c.load, 1, c.flowPerTon);
        ASSERT_FALSE(u.refusal);
        EXPECT_NEAR(u.flowUsed, c.used, 1e-9);
        // The capacity is the unit's at that flow.
        const PumpAtRatings at = evaluatePumpAtRatings(p, 0, {85, p.eat[2].temperature[0], 0, c.used});
        EXPECT_NEAR(u.capacity, at.performance.capacity, 1e-9);
        EXPECT_EQ(pumpFlowUsed(p, 0, c.flowPerTon * c.load / 12, c.load, 1, u.unitCapacity), u.flowUsed);
    }
}

namespace {

bool sameRange(const RatedRange& a, const RatedRange& b) {
    return a.rated == b.rated && a.low == b.low && a.high == b.high;
}

bool sameEnvelope(const PumpEnvelope& a, const PumpEnvelope& b) {
    for (int mode = 0; mode < 2; ++mode) {
        const PumpModeEnvelope &x = a.mode[mode], &y = b.mode[mode];
        if (!sameRange(x.sourceTemperature, y.sourceTemperature) || !sameRange(x.sourceFlow, y.sourceFlow) ||
            !sameRange(x.loadTemperature, y.loadTemperature) ||
            !sameRange(x.loadFlowPercent, y.loadFlowPercent) || x.mostCapacity != y.mostCapacity ||
            x.mostPower != y.mostPower || x.mostCOP != y.mostCOP || x.hasRatings != y.hasRatings)
            return false;
    }
    return true;
}

// Two evaluations of units alike to the last bit, with the same notices.
void expectSameUnits(const PumpUnitsAtLoad& a, const PumpUnitsAtLoad& b) {
    EXPECT_EQ(a.capacity, b.capacity);
    EXPECT_EQ(a.watts, b.watts);
    EXPECT_EQ(a.unitFlow, b.unitFlow);
    EXPECT_EQ(a.flowUsed, b.flowUsed);
    EXPECT_EQ(a.firstFlow, b.firstFlow);
    EXPECT_EQ(a.unitCapacity, b.unitCapacity);
    EXPECT_EQ(a.refusal, b.refusal);
    ASSERT_EQ(a.beyond.size(), b.beyond.size());
    for (size_t i = 0; i < a.beyond.size(); ++i) {
        EXPECT_EQ(a.beyond[i].quantity, b.beyond[i].quantity);
        EXPECT_EQ(a.beyond[i].value, b.beyond[i].value);
        EXPECT_EQ(a.beyond[i].low, b.beyond[i].low);
        EXPECT_EQ(a.beyond[i].high, b.beyond[i].high);
        EXPECT_EQ(a.beyond[i].used, b.beyond[i].used);
    }
}

// One number of a pump record, and whether the envelope is worked out from it.
struct PumpInput {
    std::string name;
    std::function<double&(pump&)> at;
    bool envelopeReads;
};

// Every number of a pump record: its rating points (the spare ones too),
// load-side temperature and flow corrections, nominal flow, coefficients and
// flow factors.
std::vector<PumpInput> everyPumpInput() {
    std::vector<PumpInput> in;
    const auto add = [&](std::string name, std::function<double&(pump&)> at, bool reads) {
        in.push_back({std::move(name), std::move(at), reads});
    };
    const std::string m[] = {"[0]", "[1]", "[2]"};
    for (int pt = 0; pt <= 6; ++pt) {
        const std::string at = "ewt[" + std::to_string(pt) + "]";
        add(
            at + ".temperature", [pt](pump& p) -> double& { return p.ewt[pt].temperature; }, pt <= 5);
        for (int k = 0; k <= 3; ++k) {
            const std::string row = at + ".flowRate[" + std::to_string(k) + "]";
            add(
                row + ".flowRate", [pt, k](pump& p) -> double& { return p.ewt[pt].flowRate[k].flowRate; },
                pt <= 5 && k <= 1);
            for (int mode = 0; mode <= 2; ++mode) {
                // Cooling is rated at points 3 to 5, heating at 0 to 2.
                const bool rated = k <= 1 && (mode == 0 ? pt >= 3 && pt <= 5 : mode == 1 && pt <= 2);
                add(
                    row + ".HeatMode" + m[mode] + ".capacity",
                    [pt, k, mode](pump& p) -> double& {
                        return p.ewt[pt].flowRate[k].HeatMode[mode].capacity;
                    },
                    rated);
                add(
                    row + ".HeatMode" + m[mode] + ".watts",
                    [pt, k, mode](pump& p) -> double& { return p.ewt[pt].flowRate[k].HeatMode[mode].watts; },
                    rated);
            }
        }
    }
    for (int k = 0; k <= 5; ++k) {
        const std::string e = "eat[" + std::to_string(k) + "]", l = "elf[" + std::to_string(k) + "]";
        for (int mode = 0; mode <= 2; ++mode) {
            const bool reads = k <= 4 && mode <= 1;
            add(
                e + ".temperature" + m[mode],
                [k, mode](pump& p) -> double& { return p.eat[k].temperature[mode]; }, reads);
            add(
                e + ".capacityCorrection" + m[mode],
                [k, mode](pump& p) -> double& { return p.eat[k].capacityCorrection[mode]; }, reads);
            add(
                e + ".wattsCorrection" + m[mode],
                [k, mode](pump& p) -> double& { return p.eat[k].wattsCorrection[mode]; }, reads);
            add(
                l + ".capacityCorrection" + m[mode],
                [k, mode](pump& p) -> double& { return p.elf[k].capacityCorrection[mode]; }, reads);
            add(
                l + ".wattsCorrection" + m[mode],
                [k, mode](pump& p) -> double& { return p.elf[k].wattsCorrection[mode]; }, reads);
            if (mode <= 1)
                add(
                    l + ".percent" + m[mode],
                    [k, mode](pump& p) -> double& { return p.elf[k].percent[mode]; }, reads);
        }
    }
    add(
        "nominalFlow", [](pump& p) -> double& { return p.nominalFlow; }, true);
    const struct {
        const char* name;
        VbArray<VbArray<double>> coefficients::*table;
    } tables[] = {{"capacity", &coefficients::capacity},
                  {"watts", &coefficients::watts},
                  {"capacityCorrection", &coefficients::capacityCorrection},
                  {"wattsCorrection", &coefficients::wattsCorrection},
                  {"capacityFlowCorrection", &coefficients::capacityFlowCorrection},
                  {"wattsFlowCorrection", &coefficients::wattsFlowCorrection}};
    for (const auto& t : tables)
        for (int i = 0; i <= 3; ++i)
            for (int mode = 0; mode <= 1; ++mode)
                add(
                    std::string("coefficients.") + t.name + "[" + std::to_string(i) + "]" + m[mode],
                    [table = t.table, i, mode](pump& p) -> double& {
                        return (p.coefficients.*table)[i][mode];
                    },
                    false);
    for (int kind = 0; kind <= 1; ++kind)
        for (int mode = 0; mode <= 1; ++mode)
            add(
                "flowCf[" + std::to_string(kind) + "]" + m[mode],
                [kind, mode](pump& p) -> double& { return p.flowCf[kind][mode]; }, false);
    return in;
}

} // namespace

// Units evaluated on a pump held with its envelope give, to the last bit, what
// they give with the envelope worked out afresh, whichever number of the
// record differs: every number the envelope is worked out from changes the
// held envelope with it, and no other number changes it. (A pump with a
// nominal flow and load-flow points, so those numbers count too.)
TEST_F(PumpEnvelopeTest, AHeldEnvelopeIsTheOneItsOwnDataGives) {
    pump base = named("NV-036");
    base.nominalFlow = 400; // cfm
    const double percent[] = {80, 90, 100, 110, 120}, capacity[] = {0.95, 0.98, 1, 1.01, 1.02},
                 watts[] = {1.03, 1.01, 1, 0.99, 0.98};
    for (int k = 0; k <= 4; ++k)
        for (int mode = 0; mode < 2; ++mode) {
            base.elf[k].percent[mode] = percent[k];
            base.elf[k].capacityCorrection[mode] = capacity[k];
            base.elf[k].wattsCorrection[mode] = watts[k];
        }
    const PumpEnvelope baseEnvelope = pumpEnvelope(base);
    const std::vector<PumpInput> inputs = everyPumpInput();
    ASSERT_EQ(inputs.size(), 7u * (1 + 4 * 7) + 6u * 17 + 1 + 6 * 8 + 4);
    int read = 0;
    for (const PumpInput& input : inputs) {
        SCOPED_TRACE(input.name);
        pump changed = base;
        double& x = input.at(changed);
        // Past every rated value of its kind (a nominal flow: none at all).
        x = &x == &changed.nominalFlow ? 0.0 : 3 * x + 50;
        // The data before the change held first, as a run before an edit holds it.
        const RatedPump before(base);
        EXPECT_TRUE(sameEnvelope(before.envelope(), baseEnvelope));
        const RatedPump held(changed);
        EXPECT_TRUE(sameEnvelope(held.envelope(), pumpEnvelope(changed)));
        EXPECT_EQ(!sameEnvelope(held.envelope(), baseEnvelope), input.envelopeReads);
        read += input.envelopeReads;
        for (int mode = 0; mode < 2; ++mode) {
            const RatedRange source = pumpEnvelope(base).mode[mode].sourceTemperature;
            const double load = base.eat[2].temperature[mode],
                         nominal = base.ewt[3].flowRate[1].HeatMode[mode].capacity;
            for (const double t : {source.low - 10, (source.low + source.high) / 2, source.high + 10})
                for (const double e : {load, load + 40})
                    for (const double loadFlow : {0.0, 300.0})     // cfm; 300: below the rated 80 %
                        for (const double share : {0.3, 0.9, 3.0}) // of two units' rated capacity
                            for (const double flowPerTon : {1.5, 3.0, 12.0}) {
                                const PumpCondition c{t, e, loadFlow, 0};
                                expectSameUnits(
                                    evaluatePumpUnits(held, mode, c, 2 * share * nominal, 2, flowPerTon),
                                    evaluatePumpUnits(changed, mode, c, 2 * share * nominal, 2, flowPerTon));
                            }
        }
    }
    // 6 temperatures, 12 flows, 12 capacities and 12 powers of the rating
    // points, 5 x 3 x 2 load-temperature and 5 x 3 x 2 load-flow numbers,
    // and the nominal flow.
    EXPECT_EQ(read, 6 + 12 + 12 + 12 + 30 + 30 + 1);
}

// A notice's cause: its values masked, the names kept, so that the same
// units at other conditions give one cause and other units or modes another.
TEST(PumpNoticeCause, SameCauseWhateverTheNumbers) {
    const QString at187 = QStringLiteral(
        "Heat pump \"NV-060\", cooling: a loop flow of 4 gpm/ton over a unit count of 1 gives a source flow "
        "per "
        "unit of 18.7 gpm, outside its rated 11.3 gpm to 15.0 gpm; the rating at 11.3 gpm is used.");
    QString at207 = at187;
    at207.replace(QStringLiteral("18.7"), QStringLiteral("20.7"));
    EXPECT_EQ(pumpNoticeCause(at187), pumpNoticeCause(at207));
    QString otherPump = at187;
    otherPump.replace(QStringLiteral("NV-060"), QStringLiteral("NV-036"));
    EXPECT_NE(pumpNoticeCause(at187), pumpNoticeCause(otherPump));
    QString otherMode = at187;
    otherMode.replace(QStringLiteral("cooling"), QStringLiteral("heating"));
    EXPECT_NE(pumpNoticeCause(at187), pumpNoticeCause(otherMode));
    const QString shortBy =
        QStringLiteral("The heat pumps \"NV-024\" × 1 carry 23.1 kBtu/h in cooling, 1,976.9 "
                       "kBtu/h short of the peak load of 2,000.0 kBtu/h.");
    QString shortByMore = shortBy;
    shortByMore.replace(QStringLiteral("23.1"), QStringLiteral("25.7"))
        .replace(QStringLiteral("1,976.9"), QStringLiteral("1,974.3"));
    EXPECT_EQ(pumpNoticeCause(shortBy), pumpNoticeCause(shortByMore));
    EXPECT_EQ(pumpNoticeCause(QStringLiteral("-3.5 at 40")), QStringLiteral("# at #"));
}
