// The import of a design's values into the finance analysis.
#include "finance/core/FinanceImport.h"
#include "FinanceTestCase.h"
#include "finance/core/FinanceCalculation.h"
#include "finance/core/FinanceFiles.h"

namespace cvn::fin::test {

class FinanceImport : public FinanceTest {
protected:
    static FinanceImportSource::Zone zone(std::array<double, 4> cooling, double coolingHours,
                                          std::array<double, 4> heating = {}, double heatingHours = 0) {
        FinanceImportSource::Zone z;
        for (size_t b = 0; b < 4; ++b) {
            z.gains[b][0] = cooling[b];
            z.gains[b][1] = heating[b];
        }
        z.hours = {coolingHours, heatingHours};
        return z;
    }
    FinanceImportSource boreholeDesign() {
        FinanceImportSource s;
        s.formName = QStringLiteral("frmBHDesign");
        s.fileName = QStringLiteral("Site.cvn");
        s.caption = QStringLiteral("Borehole Design 1");
        s.linked = true;
        s.linkType = QStringLiteral("frmAvgBlock");
        s.numberOfYears = 30;
        s.zones = {zone({80, 100, 90, 0}, 1200, {50, 60, 70, 65}, 1500)};
        s.seasonalCOP = {4.5, 3.8};
        // Units that carry both peaks, evaluated by a Design Day.
        s.units[0] = {QStringLiteral("\"NV-060\" × 2"), 150, false, 0, 0};
        s.units[1] = {QStringLiteral("\"NV-060\" × 2"), 90, false, 0, 0};
        s.extraKW = {2.2, 1.8, 0.7, 0.4, 0.3, 0.25, 0.2};
        s.pumpMotorEfficiency = 82;
        s.project.projectName = QStringLiteral("Site");
        s.project.city = QStringLiteral("Lyon");
        s.project.currentDate = QDate(2026, 5, 4);
        s.pipeLength = 4800;
        s.area = 999; // not offered by a borehole design
        s.resultsState = ResultsState::Current;
        return s;
    }
};

TEST_F(FinanceImport, AverageBlockDesign) {
    m.project.comments = QStringLiteral("kept");
    m.totalArea = 77;
    const FinanceImportResult r = importFromDesign(m, boreholeDesign());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.baseName, QStringLiteral("Site"));
    EXPECT_EQ(r.suggestedFileName, QStringLiteral("Site.fin"));
    EXPECT_FALSE(r.areaBasisAvailable);
    const SystemDetails& g = m.geoSystem;
    // The units' capacity, carrying the largest block load (100, 70) over
    // the zone's hours: 100 x 1200 / 150 = 800 h, 70 x 1500 / 90 = 1166.7 h.
    EXPECT_EQ(g.installedCapacity[kCooling], 150);
    EXPECT_EQ(g.installedCapacity[kHeating], 90);
    EXPECT_EQ(g.eqvFullLoadHours[kCooling], 800);
    EXPECT_EQ(g.eqvFullLoadHours[kHeating], 1167);
    EXPECT_TRUE(r.notes.isEmpty()) << r.notes.join('|').toStdString();
    EXPECT_EQ(g.unitEfficiency[kHeating], 3.8);
    EXPECT_EQ(g.circulationPumpInputPower[kCooling], 2.2);
    EXPECT_EQ(g.circulationPumpPower[kHeating], 1.8);
    EXPECT_EQ(g.circulationPumpMotorEfficiency[kCooling], 82);
    EXPECT_EQ(g.annualAdditionalPower[kHeating], 0.7);
    // No supplemental share: no hybrid, and the alternates run the building's hours.
    EXPECT_EQ(m.hybridSystem.installedCapacity[kCooling], 0);
    EXPECT_EQ(m.hybridSystem.unitEfficiency[kHeating], 0.8);
    EXPECT_DOUBLE_EQ(m.hybridSystem.annualAdditionalPower[kCooling], 0.4 + 0.25); // tower pump + fan
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(m.alternateSystem[k].eqvFullLoadHours[kHeating], 1500);
    EXPECT_EQ(m.numberOfYears, 30);
    EXPECT_EQ(m.totalPipeLength, 4800);
    EXPECT_EQ(m.totalArea, 77);
    EXPECT_TRUE(m.pipeLengthBasis);
    EXPECT_TRUE(m.importOption);
    EXPECT_TRUE(m.importedFromDesign);
    EXPECT_EQ(m.importedFileName, QStringLiteral("Site.fin"));
    EXPECT_EQ(m.project.city, QStringLiteral("Lyon"));
    EXPECT_EQ(m.project.comments, QStringLiteral("kept"));
}

TEST_F(FinanceImport, ZoneManagerSumsTheZones) {
    FinanceImportSource s = boreholeDesign();
    s.linkType = QStringLiteral("frmZoneManage");
    // Building blocks 30, 40, 30, 0: peak 40; energy 30 x 1000 + 20 x 500.
    // Heating: blocks 25, 5, 0, 0 in one zone alone: peak 25 at the zone's 700 hours.
    s.zones = {zone({10, 30, 20, 0}, 1000, {25, 5, 0, 0}, 700), zone({20, 10, 10, 0}, 500)};
    const FinanceImportResult r = importFromDesign(m, s);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    // The alternates carry the building: its hours.
    EXPECT_EQ(m.alternateSystem[0].eqvFullLoadHours[kHeating], 700);
    EXPECT_EQ(m.alternateSystem[0].eqvFullLoadHours[kCooling], 1000);
    // The units carry it all (150 > 40, 90 > 25): 25 x 700 / 90 = 194.4 h,
    // 40 000 / 150 = 266.7 h.
    EXPECT_EQ(m.geoSystem.eqvFullLoadHours[kHeating], 194);
    EXPECT_EQ(m.geoSystem.eqvFullLoadHours[kCooling], 267);
}

// Each loads window as the source, with one mode without load (a cooling-
// or a heating-only building): the mode with load is imported as worked by
// hand, the other with no capacity and no hours. Zone Manager: blocks
// 10+20, 30+10, 20+10, 0 give a peak of 40; the energy 30 x 1000 + 20 x 500
// over it, 1000 h for the alternates, 40 000 / 150 (or / 90) for the units.
// Average Block: the largest block, 100, at the zone's 1200 h; 120 000 /
// 150 for the cooling units, and the heating units' 90 short of it at their
// capacity all 1200 h. With load in neither mode nothing is imported, from
// either.
TEST_F(FinanceImport, EverySourceWithOneModeMissing) {
    struct Case {
        const char* source;
        bool zoneManager;
        int missing;     // the mode without load, -1: both
        double capacity; // the units'
        int hours;       // the units'
        int buildingHours;
    };
    const Case cases[] = {
        {"Zone Manager, cooling only", true, kHeating, 150, 267, 1000},
        {"Zone Manager, heating only", true, kCooling, 90, 444, 1000},
        {"Zone Manager, neither", true, -1, 0, 0, 0},
        {"Average Block, cooling only", false, kHeating, 150, 800, 1200},
        {"Average Block, heating only", false, kCooling, 90, 1200, 1200}, // short of 100: at capacity
        {"Average Block, neither", false, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        FinanceModel model = m;
        FinanceImportSource s = boreholeDesign();
        const std::array<double, 4> none{};
        const bool coolingLoad = c.missing == kHeating, heatingLoad = c.missing == kCooling;
        if (c.zoneManager) {
            s.linkType = QStringLiteral("frmZoneManage");
            const std::array<double, 4> a{10, 30, 20, 0}, b{20, 10, 10, 0};
            s.zones = {zone(coolingLoad ? a : none, 1000, heatingLoad ? a : none, 1000),
                       zone(coolingLoad ? b : none, 500, heatingLoad ? b : none, 500)};
        } else {
            const std::array<double, 4> a{80, 100, 90, 0};
            s.zones = {zone(coolingLoad ? a : none, 1200, heatingLoad ? a : none, 1200)};
        }
        const FinanceImportResult r = importFromDesign(model, s);
        if (c.missing < 0) {
            EXPECT_FALSE(r.ok) << c.source;
            EXPECT_EQ(r.message, QStringLiteral("The linked zones have no peak load: nothing was imported."))
                << c.source;
            EXPECT_FALSE(model.importedFromDesign) << c.source;
            continue;
        }
        ASSERT_TRUE(r.ok) << c.source << ": " << r.message.toStdString();
        const int loaded = 1 - c.missing;
        EXPECT_EQ(model.geoSystem.installedCapacity[loaded], c.capacity) << c.source;
        EXPECT_EQ(model.geoSystem.eqvFullLoadHours[loaded], c.hours) << c.source;
        EXPECT_EQ(model.alternateSystem[0].eqvFullLoadHours[loaded], c.buildingHours) << c.source;
        EXPECT_EQ(model.geoSystem.installedCapacity[c.missing], 0) << c.source;
        EXPECT_EQ(model.geoSystem.eqvFullLoadHours[c.missing], 0) << c.source;
        EXPECT_EQ(model.alternateSystem[0].eqvFullLoadHours[c.missing], 0) << c.source;
    }
}

// The geothermal energy of an import is the one the design's run gave its
// units, whatever the building's peak: capacity x full-load hours / COP
// with the units' capacity and the heat they moved over it, worked by hand
// (kWh = kBtu / (COP x 3.412)). The load the units leave is said, with the
// units' name and the amounts, and is in no energy. A 158 kBtu/h cooling
// peak at 2000 h asks 316 000 kBtu a year.
TEST_F(FinanceImport, TheGeothermalEnergyIsTheRunsOwn) {
    struct Case {
        const char* what;
        FinanceImportSource::Units units;
        double supplemental; // kBtu a year of a hybrid share
        bool metric;
        double capacity;
        int hours;
        double energy;    // kWh a year of the units
        const char* told; // the amounts of the note, empty: none
    };
    const QString name = QStringLiteral("\"NV-024\" × 1");
    const Case cases[] = {
        // A run that summed its steps: 50 000 kBtu for 2990.6 kWh at COP 4.9.
        {"summed, short",
         {name, 25, true, 50000 / (4.9 * 3.412), 50000},
         0,
         false,
         25,
         2000,
         50000 / (4.9 * 3.412),
         "50,000 kBtu of the 316,000 kBtu a year asked of them. The 266,000 kBtu"},
        // The sum's hours round to whole ones: 50 010 / 25 = 2000.4.
        {"summed, hours rounded",
         {name, 25, true, 50010 / (4.9 * 3.412), 50010},
         0,
         false,
         25,
         2000,
         50000 / (4.9 * 3.412),
         "50,010 kBtu of the 316,000 kBtu"},
        // A Design Day: the units' capacity over the building's 2000 h.
        {"Design Day, short",
         {name, 25, false, 0, 0},
         0,
         false,
         25,
         2000,
         50000 / (4.9 * 3.412),
         "50,000 kBtu of the 316,000 kBtu"},
        {"Design Day, in metric",
         {name, 25, false, 0, 0},
         0,
         true,
         25,
         2000,
         50000 / (4.9 * 3.412),
         "14,654 kWh of the 92,610 kWh"},
        // Units above the peak carry the whole 316 000 kBtu: 1580 h at 200.
        {"Design Day, carried", {name, 200, false, 0, 0}, 0, false, 200, 1580, 316000 / (4.9 * 3.412), ""},
        // A hybrid share of 116 000 kBtu leaves the ground 200 000 kBtu.
        {"Design Day, hybrid",
         {name, 200, false, 0, 0},
         116000,
         false,
         200,
         1000,
         200000 / (4.9 * 3.412),
         ""},
        // Units without ratings in the mode carry none of it.
        {"no capacity", {name, 0, true, 0, 0}, 0, false, 0, 0, 0, "0 kBtu of the 316,000 kBtu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FinanceModel model = m;
        FinanceImportSource s = boreholeDesign();
        s.zones = {zone({100, 158, 120, 0}, 2000)};
        s.seasonalCOP = {4.9, 0};
        s.extraKW = {};
        s.metric = c.metric;
        s.units[0] = c.units;
        s.supplementalLoad = {c.supplemental, 0};
        s.supplementalHours = {c.supplemental / 200, 0};
        const FinanceImportResult r = importFromDesign(model, s);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        const SystemDetails& g = model.geoSystem;
        EXPECT_EQ(g.installedCapacity[kCooling], c.capacity);
        EXPECT_EQ(g.eqvFullLoadHours[kCooling], c.hours);
        EXPECT_EQ(g.unitEfficiency[kCooling], 4.9);
        // The alternates carry the building: its 2000 h, or with the hybrid's
        // 200 kBtu/h at 580 h, (580 x 200 + 2000 x 158) / 358 = 1206.7.
        EXPECT_EQ(model.alternateSystem[0].eqvFullLoadHours[kCooling], c.supplemental > 0 ? 1207 : 2000);
        CalculateGeoAnnualEnergy(model);
        EXPECT_NEAR(g.annualPower[kCooling], c.energy, 1e-9 * c.energy);
        if (*c.told == 0) {
            EXPECT_TRUE(r.notes.isEmpty()) << r.notes.join('|').toStdString();
            continue;
        }
        ASSERT_EQ(r.notes.size(), 1);
        EXPECT_TRUE(r.notes[0].contains(QString::fromUtf8(c.told))) << r.notes[0].toStdString();
        EXPECT_TRUE(r.notes[0].contains(name + QStringLiteral(" carry"))) << r.notes[0].toStdString();
        EXPECT_TRUE(r.notes[0].contains(QStringLiteral("cooling"))) << r.notes[0].toStdString();
    }
}

TEST_F(FinanceImport, HybridShareWeighsTheAlternateHours) {
    FinanceImportSource s = boreholeDesign();
    s.zones = {zone({100, 0, 0, 0}, 1200)};
    s.supplementalLoad = {50 * 300, 0};
    s.supplementalHours = {300, 0};
    ASSERT_TRUE(importFromDesign(m, s).ok);
    EXPECT_EQ(m.hybridSystem.installedCapacity[kCooling], 50);
    EXPECT_EQ(m.hybridSystem.eqvFullLoadHours[kCooling], 300);
    EXPECT_EQ(m.alternateSystem[2].eqvFullLoadHours[kCooling], 900); // (300 x 50 + 1200 x 100) / 150
    EXPECT_EQ(m.alternateSystem[2].eqvFullLoadHours[kHeating], 0);   // no capacity at all
    EXPECT_EQ(weightedEqvHours(1, 1, 1, 2), 2);                      // 1.5 rounds to the even 2
    EXPECT_EQ(weightedEqvHours(1, 2, 1, 3), 2);                      // 2.5 rounds to the even 2
}

TEST_F(FinanceImport, HorizontalDesignOffersTheArea) {
    FinanceImportSource s = boreholeDesign();
    s.formName = QStringLiteral("frmHZDesign");
    s.fileName.clear();
    s.caption = QStringLiteral("Horizontal Design 2");
    const FinanceImportResult r = importFromDesign(m, s);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.areaBasisAvailable);
    EXPECT_EQ(m.totalArea, 999);
    EXPECT_EQ(r.suggestedFileName, QStringLiteral("Horizontal Design 2.fin"));
}

TEST_F(FinanceImport, FailedImportChangesNothing) {
    const QStringList before = financeProjectLines(m);
    FinanceImportSource unlinked = boreholeDesign();
    unlinked.linked = false;
    FinanceImportSource noPeak = boreholeDesign();
    noPeak.linkType = QStringLiteral("frmZoneManage");
    noPeak.zones = {zone({0, -5, 0, 0}, 1000)};
    FinanceImportSource tooManyHours = boreholeDesign();
    tooManyHours.zones[0].hours[1] = 40000;
    // Lengths of earlier inputs, or of no run, are not the design's.
    FinanceImportSource stale = boreholeDesign();
    stale.resultsState = ResultsState::Stale;
    FinanceImportSource neverCalculated = boreholeDesign();
    neverCalculated.resultsState = ResultsState::None;
    // Units of 1 kBtu/h that moved 40 000 kBtu would run 40 000 h a year.
    FinanceImportSource unitsBeyondTheHours = boreholeDesign();
    unitsBeyondTheHours.units[0] = {QStringLiteral("\"NV-006\" × 1"), 1, true, 9000, 40000};
    for (const FinanceImportSource& s :
         {unlinked, noPeak, tooManyHours, stale, neverCalculated, unitsBeyondTheHours}) {
        const FinanceImportResult r = importFromDesign(m, s);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.message.isEmpty());
        if (s.resultsState != ResultsState::Current) {
            EXPECT_TRUE(r.message.contains(s.caption)) << r.message.toStdString();
        }
        if (s.units[0].capacity == 1) { // the units beyond the hours
            for (const char* said : {"Borehole Design 1, cooling", "\"NV-006\" × 1", "40,000 full-load hours",
                                     "capacity of 1.0 kBtu/h"})
                EXPECT_TRUE(r.message.contains(QString::fromUtf8(said))) << r.message.toStdString();
        }
        EXPECT_EQ(financeProjectLines(m), before);
        EXPECT_FALSE(m.importedFromDesign);
    }
}

// A design whose heat pumps have no efficiency in a mode with a load (none
// chosen) had no energy worked out: the import says what is missing, names
// the design and the mode, and takes nothing (not an efficiency of 0 and
// an energy of 0.00). A mode without load needs no heat pump.
TEST_F(FinanceImport, AnEfficiencyNoRunComputedIsNotImported) {
    const QStringList before = financeProjectLines(m);
    struct Case {
        const char* what;
        std::array<double, 2> cop;
        bool heatingLoad;
        const char* missing; // the mode named; empty: imported
    } cases[] = {
        {"no heat pump in either mode", {0, 0}, true, "cooling"},
        {"none for heating", {4.5, 0}, true, "heating"},
        {"none for cooling", {0, 3.8}, true, "cooling"},
        {"none for heating, which has no load", {4.5, 0}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FinanceModel model = m;
        FinanceImportSource s = boreholeDesign();
        s.seasonalCOP = c.cop;
        if (!c.heatingLoad) s.zones = {zone({80, 100, 90, 0}, 1200)};
        const FinanceImportResult r = importFromDesign(model, s);
        if (*c.missing == 0) {
            EXPECT_TRUE(r.ok) << r.message.toStdString();
            EXPECT_EQ(model.geoSystem.unitEfficiency[kCooling], 4.5);
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.contains(s.caption)) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QString::fromLatin1(c.missing))) << r.message.toStdString();
        EXPECT_EQ(financeProjectLines(model), before);
        EXPECT_FALSE(model.importedFromDesign);
    }
}

} // namespace cvn::fin::test
