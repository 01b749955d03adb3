// Random analyses, the whole road of the core the window calls: several
// inputs of a project set at once to values their rules take (through the
// project file's own field list, so every ruled line can be drawn),
// Calculate, the project written and read back. Each run completes with
// sound results that a project file holds and that reopen equal, or is
// refused with a message naming an input; no message shows a solver's
// words. A system that runs on an efficiency of 0 is always refused.
#include "CaptionCents.h"
#include "FinanceTestCase.h"
#include "common/core/Format.h"
#include "common/tests/RuleSweep.h"
#include "finance/core/FinanceCostBreakdown.h"
#include "finance/core/FinanceEntryRules.h"
#include "finance/core/FinanceFiles.h"
#include "finance/core/FinanceInputRules.h"
#include "finance/core/FinanceResultsDisplay.h"

#include <QProcessEnvironment>

#include <cmath>

#include <iostream>
#include <random>

namespace cvn::fin::test {

namespace {

const QString kRoadFile = QStringLiteral("/jobs/road.fin");

// The money lines of each total on the Results page (lblGeothermalCosts and
// lblAlternateCosts): the total first, then the lines above it.
struct ShownTotal {
    const char* what;
    int total;
    std::vector<int> geothermalParts, alternateParts;
};
const ShownTotal kShownTotals[] = {
    {"annual total", 4, {0, 1, 12, 2, 3}, {0, 1, 12, 2, 3}},
    {"life-cycle total",
     11,
     {5, 6, 13, 7, 8, 9, 14, 15, 16, 17, 18, 10},
     {5, 6, 13, 7, 8, 9, 15, 17, 18, 10}},
};

// Each total shown is the sum of its lines as shown, in every language's
// number form, and the savings are those of the totals shown; the unrounded
// total lies within half a cent a line of it. Returns how many totals differ
// from their unrounded sum, rounded: the cases the rule is for.
int checkShownTotals(const FinanceModel& a) {
    int differing = 0;
    const FinanceResults& r = a.results.value();
    const bool alternate = a.currentAltSystem >= 0 && a.currentAltSystem < r.alternates;
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Japanese),
          QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::Chinese), QLocale(QLocale::Korean)}) {
        const FinanceResultsTexts t = financeResultsTexts(a, resourceTexts(), locale);
        long long totals[2][2] = {}; // [annual, life-cycle][geothermal, alternate]
        for (size_t k = 0; k < std::size(kShownTotals); ++k) {
            const ShownTotal& s = kShownTotals[k];
            for (int side = 0; side < (alternate ? 2 : 1); ++side) {
                const QString* texts = side == 0 ? t.geothermal : t.alternate;
                long long sum = 0;
                for (int part : side == 0 ? s.geothermalParts : s.alternateParts)
                    sum += captionCents(texts[part], locale);
                totals[k][side] = captionCents(texts[s.total], locale);
                EXPECT_EQ(totals[k][side], sum)
                    << s.what << (side ? " (alternate)" : " (geothermal)") << " in "
                    << locale.name().toStdString() << ": " << texts[s.total].toStdString();
                const double exact =
                    k == 0 ? (side ? r.alternate[size_t(a.currentAltSystem)].annual.Total : r.geoAnnual.Total)
                           : (side ? r.alternate[size_t(a.currentAltSystem)].lifecycle.Total
                                   : r.geoLifecycle.Total);
                const size_t lines = (side == 0 ? s.geothermalParts : s.alternateParts).size();
                EXPECT_LE(std::abs(double(sum) - exact * 100), 0.5 * double(lines) + 1e-6 * std::abs(exact))
                    << s.what << ": the lines shown are the total's own";
                if (locale.language() == QLocale::English && std::llround(exact * 100) != sum) ++differing;
            }
        }
        if (!alternate) continue;
        EXPECT_EQ(captionCents(t.geothermal[19], locale), totals[0][1] - totals[0][0]) << "annual savings";
        EXPECT_EQ(captionCents(t.geothermal[20], locale), totals[1][1] - totals[1][0])
            << "life-cycle savings";
    }
    return differing;
}

// How many analyses showed each line of each total other than 0
// ([annual, life-cycle][geothermal, alternate][line of the Results page]).
struct LinesInUse {
    int count[2][2][29] = {};
    void add(const FinanceModel& a) {
        const FinanceResultsTexts t = financeResultsTexts(a, resourceTexts(), QLocale::c());
        const bool alternate = a.currentAltSystem >= 0 && a.currentAltSystem < a.results.value().alternates;
        for (size_t k = 0; k < std::size(kShownTotals); ++k)
            for (int side = 0; side < (alternate ? 2 : 1); ++side)
                for (int line : side == 0 ? kShownTotals[k].geothermalParts : kShownTotals[k].alternateParts)
                    if (captionCents((side == 0 ? t.geothermal : t.alternate)[line], QLocale::c()) != 0)
                        ++count[k][side][line];
    }
};

// The reports' cost tables split each line by mode near its own cooling and
// heating costs (the heating cell takes the line's rounding: a cent a part
// it is made of), and every row adds up.
void checkBreakdownSplits(const FinanceModel& a) {
    const CostBreakdown b = geoCostBreakdown(a);
    const SystemDetails& g = a.geoSystem;
    const SystemDetails& h = a.hybridSystem;
    for (int period = 0; period < 2; ++period) {
        const bool annual = period == 0;
        const ShownCostRow* rows = annual ? b.annual : b.lifecycle;
        auto both = [](const ModeArray& x, const ModeArray& y) {
            ModeArray sum = modeArray();
            for (int mode : {kCooling, kHeating})
                sum[mode] = x[mode] + y[mode];
            return sum;
        };
        const ModeArray costs[kCostBreakdownLines] = {
            annual ? g.annualPowerCost : g.lifecyclePowerCost,
            annual ? h.annualPowerCost : h.lifecyclePowerCost,
            annual ? both(g.annualPowerCost, h.annualPowerCost)
                   : both(g.lifecyclePowerCost, h.lifecyclePowerCost),
            annual ? h.annualOtherEnergyCost : h.lifecycleOtherEnergyCost,
            annual ? h.annualWaterCost : h.lifecycleWaterCost,
            annual ? both(g.annualCO2Cost, h.annualCO2Cost) : both(g.lifecycleCO2Cost, h.lifecycleCO2Cost),
            annual ? both(g.annualMaintenanceCost, h.annualMaintenanceCost)
                   : both(g.lifeCycleMaintenanceCost, h.lifeCycleMaintenanceCost),
            annual ? both(g.annualMechanicalRoomLeaseCost, h.annualMechanicalRoomLeaseCost)
                   : both(g.lifeCycleMechanicalRoomLeaseCost, h.lifeCycleMechanicalRoomLeaseCost),
        };
        // The power parts take what the energy line leaves beside the other
        // fuel: within the rounding error of the largest line's sum.
        double largest = 0;
        for (const ModeArray& c : costs)
            largest = std::max({largest, std::abs(c[0]), std::abs(c[1])});
        for (int line = 0; line < kCostBreakdownLines; ++line) {
            const ShownCostRow& r = rows[line];
            const double scale = 1e-12 * largest * 100;
            EXPECT_EQ(r.total, r.cooling + r.heating) << period << " " << line;
            EXPECT_LE(std::abs(double(r.cooling) - costs[line][0] * 100), 1.0 + scale)
                << period << " " << line;
            EXPECT_LE(std::abs(double(r.heating) - costs[line][1] * 100), 3.0 + scale)
                << period << " " << line;
        }
    }
}

// The optional costs of an analysis, each in use in most designs so that a
// total that leaves any line out is met: replacements and salvage of every
// system's equipment, controls, the ground loop, a tax credit, rooms leased by
// every system, and water used by the hybrid's cooler and the alternate's; amounts with
// parts of a cent.
void drawOptionalCosts(FinanceModel& a, std::mt19937& rng) {
    std::uniform_real_distribution<double> u(0, 1);
    auto some = [&] { return rng() % 4 != 0; };
    auto amount = [&](double most) { return std::round(u(rng) * most * 1e4) / 1e4; };
    if (some()) {
        const int16_t period = int16_t(1 + rng() % 25);
        for (int t = 0; t < a.numberOfCostSystems; ++t)
            for (int s = 0; s < a.numberOfFuelTypes; ++s)
                a.systemTypeCosts[t].replacementPeriod[s] = period;
    }
    if (some())
        for (int t = 0; t < a.numberOfCostSystems; ++t)
            for (int s = 0; s < a.numberOfFuelTypes; ++s)
                a.systemTypeCosts[t].controlsCost[s] = amount(1.5);
    if (some()) a.taxData.fixedTaxCredit = amount(5000);
    if (some()) a.taxData.percentageTaxCredit = amount(30);
    a.salvageCheck = some();
    for (SystemDetails* s : {&a.geoSystem, &a.hybridSystem, &a.alternateSystem[0]})
        if (some()) s->installationArea[rng() % 2] = amount(400);
    if (some()) {
        a.hybridSystem.installedCapacity[kCooling] = amount(100);
        a.hybridSystem.eqvFullLoadHours[kCooling] = amount(2000);
        a.hybridSystem.waterUsage[kCooling] = amount(0.1);
        a.hybridSystem.unitEfficiency[kCooling] = 0.5 + amount(4);
    }
    if (some()) {
        a.subsurfaceCostPerLength = amount(30);
        a.totalPipeLength = 1 + amount(20000);
    }
    if (some()) a.alternateSystem[0].waterUsage[kCooling] = amount(0.1);
}

// Designs a run draws: a few hundred, or CORVANE_ROAD_DESIGNS.
int designCount(int normal) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("CORVANE_ROAD_DESIGNS", &ok);
    return ok && n > 0 ? n : normal;
}

// A value of a rule as a user would give it: 0, the least value other than
// 0, either end, or spread over the range.
double drawn(const InputRule& rule, std::mt19937& rng) {
    std::uniform_int_distribution<int> kind(0, 9);
    const int k = kind(rng);
    const auto take = [&](double v) { return rule.accepts(v) ? v : cvn::test::randomSpreadValue(rule, rng); };
    if (k == 0) return take(0);
    if (k == 1 && rule.leastNonZero) return take(*rule.leastNonZero);
    if (k == 2) return take(*rule.max);
    return cvn::test::randomSpreadValue(rule, rng);
}

// The systems of an analysis with the lists their equipment is named from.
struct RunningSystem {
    const SystemDetails* s;
    const QList<EquipmentType>* types[2];
};
std::vector<RunningSystem> systemsOf(const FinanceModel& m) {
    std::vector<RunningSystem> out{{&m.geoSystem, {nullptr, nullptr}},
                                   {&m.hybridSystem, {&hybridEquipmentTypes(0), &hybridEquipmentTypes(1)}}};
    // The alternate on show (the one the savings compare with), and every
    // other alternate in use that has an efficiency in either mode.
    for (int i = 0; i <= 5; ++i)
        if (i == m.currentAltSystem ||
            (i < m.numberOfAlternateSystems &&
             (m.alternateSystem[i].unitEfficiency[0] != 0 || m.alternateSystem[i].unitEfficiency[1] != 0)))
            out.push_back(
                {&m.alternateSystem[i], {&alternateEquipmentTypes(0), &alternateEquipmentTypes(1)}});
    return out;
}

// A mode that runs (hours and capacity) on an efficiency of 0, with an
// efficiency the window takes (not a cooling tower).
bool runsOnNoEfficiency(const FinanceModel& m) {
    for (const RunningSystem& r : systemsOf(m))
        for (int mode : {kCooling, kHeating}) {
            const SystemDetails& s = *r.s;
            if (s.unitEfficiency[mode] != 0 || s.eqvFullLoadHours[mode] == 0 ||
                s.installedCapacity[mode] == 0)
                continue;
            const EquipmentType* type =
                r.types[mode] ? findEquipment(*r.types[mode], s.equipmentName[mode], resourceTexts())
                              : nullptr;
            if (!r.types[mode] || efficiencyUnit(mode, type, false) != EfficiencyUnit::Unknown) return true;
        }
    return false;
}

// The geothermal system's electricity a year, kWh, worked from its inputs:
// per mode the heat pumps' capacity over COP x 3.412 and the additional
// power with the circulation pump's input (its power over the motor
// efficiency), each for the full-load hours.
double geoPowerWorked(const FinanceModel& m) {
    const SystemDetails& g = m.geoSystem;
    double kwh = 0;
    for (int mode : {kCooling, kHeating}) {
        const double hours = g.eqvFullLoadHours[mode];
        const double pump = g.circulationPumpMotorEfficiency[mode] == 0
                                ? 0
                                : g.circulationPumpPower[mode] * 100 / g.circulationPumpMotorEfficiency[mode];
        const double pumps =
            g.unitEfficiency[mode] == 0 ? 0 : g.installedCapacity[mode] / (g.unitEfficiency[mode] * 3.412);
        kwh += (pumps + g.annualAdditionalPower[mode] + pump) * hours;
    }
    return kwh;
}

} // namespace

class FinanceRoad : public FinanceTest {};

TEST_F(FinanceRoad, RandomAnalysesAreSoundOrRefusedNamingAnInput) {
    useWorkedCase();
    ASSERT_TRUE(calculate().ok());
    const FileFields fields = financeProjectFields(m);
    const QStringList standard = financeProjectLines(m);
    // The input fields: those read by a rule of an input (not counts, choices or results).
    std::vector<const FileField*> inputs;
    for (const FileField& f : fields)
        if (!f.structural && f.rule.name != financeInputRules().computed.name) inputs.push_back(&f);
    ASSERT_GT(inputs.size(), 500u);

    std::mt19937 rng(20260307);
    const int designs = designCount(300);
    int completed = 0, refused = 0, idle = 0, roundedApart = 0;
    LinesInUse inUse;
    for (int d = 0; d < designs; ++d) {
        SCOPED_TRACE("design " + std::to_string(d));
        FinanceModel optional = m;
        drawOptionalCosts(optional, rng);
        QStringList lines = financeProjectLines(optional);
        ASSERT_EQ(lines.size(), standard.size());
        std::uniform_int_distribution<int> howMany(3, 12);
        std::uniform_int_distribution<size_t> which(0, inputs.size() - 1);
        std::string set;
        for (int k = howMany(rng); k > 0; --k) {
            const FileField& f = *inputs[which(rng)];
            // An efficiency: 0 (no equipment) or in use, from 0.01.
            const bool efficiency = f.rule.messageId != 0;
            const double v = efficiency && rng() % 3 == 0
                                 ? 0.0
                                 : drawn(efficiency ? financeInputRules().unitEfficiencyInUse : f.rule, rng);
            lines[f.line - 1] = f.heldWhole ? fileInteger(int16_t(v)) : fileNumber(v);
            set += " line " + std::to_string(f.line) + " = " + lines[f.line - 1].toStdString();
        }
        SCOPED_TRACE(set);
        FinanceModel a = m;
        const FinanceFileResult read = readFinanceProjectLines(a, lines, kRoadFile);
        ASSERT_TRUE(read.ok) << "values their rules take are read: " << read.message.toStdString();
        a.csvWriteSuppressed = true;
        const bool noEfficiency = runsOnNoEfficiency(a);
        const FinanceRun run =
            CalculateFinance(a, {englishTexts(), QDateTime(QDate(2026, 3, 7), QTime(9, 0))});
        const QString why = run.check.message;
        EXPECT_FALSE(cvn::test::showsSolverWords(why)) << why.toStdString();
        if (!run.ok()) {
            ++refused;
            EXPECT_FALSE(cvn::test::ruleNamed(financeInputRules(), why).isEmpty()) << why.toStdString();
            if (noEfficiency) {
                ++idle;
                EXPECT_TRUE(why.contains(financeInputRules().unitEfficiency.name)) << why.toStdString();
            }
            continue;
        }
        ++completed;
        EXPECT_FALSE(noEfficiency) << "a system ran on an efficiency of 0";
        // The results: finite, within what the file's reader takes, and the
        // geothermal electricity as worked here.
        const double worked = geoPowerWorked(a);
        EXPECT_NEAR(a.geoSystem.totalAnnualPower, worked, 1e-12 * std::max(1.0, worked));
        const QStringList written = financeProjectLines(a);
        const InputRule& computed = financeInputRules().computed;
        for (const QString& line : written) {
            bool number = false;
            const double v = line.toDouble(&number);
            EXPECT_TRUE(!number || computed.accepts(v)) << line.toStdString();
        }
        roundedApart += checkShownTotals(a);
        inUse.add(a);
        checkBreakdownSplits(a);
        const FinanceResultsTexts t = financeResultsTexts(a, englishTexts(), QLocale::c());
        for (const QString& s : t.geothermal)
            EXPECT_FALSE(cvn::test::showsSolverWords(s)) << s.toStdString();
        for (const QString& s : t.alternate)
            EXPECT_FALSE(cvn::test::showsSolverWords(s)) << s.toStdString();
        FinanceModel back = m;
        const FinanceFileResult again = readFinanceProjectLines(back, written, kRoadFile);
        ASSERT_TRUE(again.ok) << again.message.toStdString();
        EXPECT_EQ(financeProjectLines(back), written);
        EXPECT_TRUE(back.results.value() == a.results.value());
        const QStringList ini = financeDefaultsLines(a);
        FinanceModel backIni = m;
        ASSERT_TRUE(readFinanceDefaultsLines(backIni, ini, QStringLiteral("cvnfi.ini")).ok);
        EXPECT_EQ(financeDefaultsLines(backIni), ini);
        if (HasFatalFailure()) return;
    }
    // Both outcomes are met, and the refusal of an idle efficiency among them
    // (a few dozen analyses may draw no refusal at all).
    EXPECT_GT(completed, designs / 4);
    if (designs >= 100) {
        // Totals whose unrounded sum rounds away from their lines are met.
        EXPECT_GT(roundedApart, 0);
        EXPECT_GT(refused, 0);
        EXPECT_GT(idle, 0);
        // Every line of every total is met in use, so a total that leaves one
        // out is met too.
        for (size_t k = 0; k < std::size(kShownTotals); ++k)
            for (int side = 0; side < 2; ++side)
                for (int line : side == 0 ? kShownTotals[k].geothermalParts : kShownTotals[k].alternateParts)
                    EXPECT_GT(inUse.count[k][side][line], designs / 20)
                        << kShownTotals[k].what << (side ? " (alternate)" : " (geothermal)") << ", line "
                        << line;
    }
    std::cout << completed << " of " << designs << " analyses completed, " << refused << " refused (" << idle
              << " for an efficiency of 0)\n";
}

// The faults this road was built against, worked by hand: an installation
// area of 1E-300 ft² (once a payback of 4E+303 years, saved and then refused
// on reopening) and a conventional system of 0 EER (once an energy of 0 and a
// lower life-cycle cost than the geothermal one, with no word).
TEST_F(FinanceRoad, TinyAreaAndIdleEfficiencyAreRefusedNamingThem) {
    useWorkedCase();
    const FinanceInputRules& r = financeInputRules();
    struct Case {
        const char* what;
        std::function<void(FinanceModel&)> set;
        QString named; // empty: completes
    };
    const Case cases[] = {
        {"area 1E-300 ft²", [](FinanceModel& x) { x.alternateSystem[0].installationArea[kCooling] = 1e-300; },
         r.installationArea.name},
        {"area 1E-06 ft²",
         [](FinanceModel& x) { x.alternateSystem[0].installationArea[kCooling] = 1e-6; },
         {}},
        {"motor 1E-300 %",
         [](FinanceModel& x) { x.geoSystem.circulationPumpMotorEfficiency[kCooling] = 1e-300; },
         r.pumpMotorEfficiency.name},
        {"lease 1E-300 $", [](FinanceModel& x) { x.leaseValue = 1e-300; }, r.price.name},
        {"chiller of 0 EER", [](FinanceModel& x) { x.alternateSystem[0].unitEfficiency[kCooling] = 0; },
         r.unitEfficiency.name},
        {"heat pumps of COP 0", [](FinanceModel& x) { x.geoSystem.unitEfficiency[kHeating] = 0; },
         r.unitEfficiency.name},
        // An alternate not on show is held to it as well, told by its number.
        {"second alternate's chiller of 0 EER",
         [](FinanceModel& x) {
             x.numberOfAlternateSystems = 2;
             x.alternateSystem[1] = x.alternateSystem[0];
             x.alternateSystem[1].unitEfficiency[kCooling] = 0;
         },
         r.unitEfficiency.name},
        {"third alternate, not in use, of 0 EER",
         [](FinanceModel& x) {
             x.numberOfAlternateSystems = 2;
             x.alternateSystem[1] = x.alternateSystem[0];
             x.alternateSystem[2] = x.alternateSystem[0];
             x.alternateSystem[2].unitEfficiency[kCooling] = 0;
         },
         {}},
        {"second alternate never set up: no efficiency in either mode",
         [](FinanceModel& x) {
             x.numberOfAlternateSystems = 2;
             x.alternateSystem[1] = x.alternateSystem[0];
             x.alternateSystem[1].unitEfficiency[kCooling] = 0;
             x.alternateSystem[1].unitEfficiency[kHeating] = 0;
         },
         {}},
        {"no chiller, no efficiency",
         [](FinanceModel& x) {
             x.alternateSystem[0].unitEfficiency[kCooling] = 0;
             x.alternateSystem[0].eqvFullLoadHours[kCooling] = 0;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FinanceModel a = m;
        c.set(a);
        a.csvWriteSuppressed = true;
        const FinanceRun run =
            CalculateFinance(a, {englishTexts(), QDateTime(QDate(2026, 3, 7), QTime(9, 0))});
        EXPECT_EQ(run.ok(), c.named.isEmpty()) << run.check.message.toStdString();
        if (!c.named.isEmpty()) {
            EXPECT_TRUE(run.check.message.startsWith(c.named)) << run.check.message.toStdString();
            EXPECT_EQ(financeResultsState(a), ResultsState::None);
        }
    }
}

} // namespace cvn::fin::test
