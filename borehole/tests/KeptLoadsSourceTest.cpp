// The loads a borehole calculation reads: a linked open loads window's, or
// the zones the design keeps itself. Kept loads run every design method as
// the same loads do through a linked Average Block Loads window.

#include "designframe/core/KeptLoadsSource.h"
#include "borehole/core/BoreholeCalculation.h"
#include "borehole/tests/QuietCalculationView.h"
#include "borehole/tests/StandardDesign.h"

#include "common/core/Resources.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpMessages.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/Zone.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace cvn;
using namespace cvn::bh;

namespace {

// The standard block zone with monthly loads: cooling totals 8000 kBtu
// (16000 May to September), heating 6000 (12000 November to March), peaks
// 80 / 50 kBtu/h (90 in July); with hours, a year of hourly loads.
std::shared_ptr<Zone> blockZone(bool hours) {
    BoreholeDesign standard;
    test::addBlockZone(standard);
    const std::shared_ptr<Zone> z = standard.ZoneList[0];
    for (int c = 0; c < 12; ++c) {
        z->setTotalLoads(c, 0, 8000.0 * (1 + (c >= 4 && c <= 8)));
        z->setTotalLoads(c, 1, 6000.0 * (1 + (c <= 2 || c >= 10)));
        z->setPeakLoads(c, 0, c == 6 ? 90000 : 80000);
        z->setPeakLoads(c, 1, 50000);
    }
    if (hours) {
        z->ReDimHourlyLoads(8760);
        for (int h = 0; h < 8760; ++h) {
            z->setHourlyLoads(h, 0, (h / 24) % 365 > 120 && (h / 24) % 365 < 270 ? 40.0 : 5.0);
            z->setHourlyLoads(h, 1, (h / 24) % 365 < 90 || (h / 24) % 365 > 300 ? 35.0 : 3.0);
        }
    }
    return z;
}

LoadsModel windowWith(std::shared_ptr<Zone> z, bool hourly) {
    LoadsModel m;
    m.data.ReDimZoneList(0);
    m.data.ZoneList[0] = std::move(z);
    m.data.zoneNumber = 1;
    m.data.includesHourlyData = hourly;
    return m;
}

} // namespace

// Which loads the source gives, by where the design's loads are.
TEST(KeptLoadsSource, GivesBlockLoadsOfAnAverageBlockWindowOrOfOneKeptZone) {
    LoadsModel block = windowWith(blockZone(true), true);
    LoadsModel emptyBlock;
    const KeptLoads oneZone{{blockZone(true)}, true, 2.5};
    const KeptLoads oneZoneNoHours{{blockZone(false)}, true, 2.5}; // says hourly, holds no year
    const KeptLoads twoZones{{blockZone(false), blockZone(false)}, false, 3.0};
    struct Case {
        const char* what;
        std::function<LoadsSource()> make;
        LoadsOrigin origin;
        bool blockLoads;
        bool hourly;
    };
    const Case cases[] = {
        {"linked Average Block window",
         [&] { return LoadsSource::choose(true, WindowKind::AverageBlock, &block, oneZone); },
         LoadsOrigin::LinkedWindow, true, true},
        {"linked Average Block window without a zone",
         [&] { return LoadsSource::choose(true, WindowKind::AverageBlock, &emptyBlock, oneZone); },
         LoadsOrigin::LinkedWindow, false, false},
        {"linked Zone Manager",
         [&] { return LoadsSource::choose(true, WindowKind::ZoneManager, nullptr, oneZone); },
         LoadsOrigin::LinkedWindow, false, false},
        {"one kept zone with hourly loads",
         [&] { return LoadsSource::choose(false, WindowKind::None, nullptr, oneZone); }, LoadsOrigin::Kept,
         true, true},
        {"one kept zone without its year of hours",
         [&] { return LoadsSource::choose(false, WindowKind::None, nullptr, oneZoneNoHours); },
         LoadsOrigin::Kept, true, false},
        {"two kept zones", [&] { return LoadsSource::choose(false, WindowKind::None, nullptr, twoZones); },
         LoadsOrigin::Kept, false, false},
        {"no zones", [&] { return LoadsSource::choose(false, WindowKind::None, nullptr, KeptLoads{}); },
         LoadsOrigin::None, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadsSource s = c.make();
        EXPECT_EQ(s.origin(), c.origin);
        EXPECT_EQ(s.carriesBlockLoads(), c.blockLoads);
        EXPECT_EQ(s.blockLoads() != nullptr, c.blockLoads);
        EXPECT_EQ(s.includesHourlyData(), c.hourly);
    }
    // The linked window's loads are the window's own.
    EXPECT_EQ(LoadsSource::choose(true, WindowKind::AverageBlock, &block, oneZone).blockLoads(), &block);
}

// Kept block loads read as the window reads its own: zone 0 is the block,
// its totals add up the months, the loop flow is the design's.
TEST(KeptLoadsSource, KeptBlockLoadsAreTheFirstZonesMonthsAndTheDesignsFlow) {
    const std::shared_ptr<Zone> z = blockZone(false);
    LoadsSource s = LoadsSource::kept(keptLoadsOf({z, nullptr}, 1, false, 2.5));
    LoadsModel* m = s.blockLoads();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->blockZone(), z);
    EXPECT_EQ(m->data.flowRate, 2.5);
    // 7 months of 8000 and 5 of 16000; 7 of 6000 and 5 of 12000.
    EXPECT_EQ(m->yearTotals(), (std::array<double, 2>{136000, 102000}));
    EXPECT_EQ(m->monthlyPeak(6, 0), 90000);
    EXPECT_EQ(m->monthlyPeak(1, 1), 50000);
    // A zone count beyond the list, or empty slots, count only the zones held.
    EXPECT_EQ(keptLoadsOf({z, nullptr}, 5, false, 3).zones.size(), 1u);
    EXPECT_TRUE(keptLoadsOf({z}, 0, false, 3).zones.empty());
}

namespace {

struct Host : CalculationHost {
    QTemporaryDir docs;
    std::vector<QString> messages;
    bool avgOpen = true;
    LoadsModel block;
    int message(const QString& t, int) override {
        messages.push_back(t);
        return 6; // Yes
    }
    void animateLinkLights(int) override {}
    void processEvents() override {}
    bool zoneManagerOpen() const override { return false; }
    bool averageBlockOpen() const override { return avgOpen; }
    void transferLoadsVariablesIn() override {}
    void sendInletTemperatures(double, double) override {}
    LoadsModel* averageBlockLoads() override { return avgOpen ? &block : nullptr; }
    QString workingZoneFile() override { return QStringLiteral("block.zon"); }
    CalcStatus recalculateBoreholeResistance() override { return CalcStatus::success(); }
    void refreshFluidAndPatternPages() override {}
    void checkHeatPumpInletRange() override {}
    void writeEnergyPlusFile() override {}
    void setExportApsEnabled(bool) override {}
    bool stripGraphButtonVisible() const override { return false; }
    QString documentsFolder() const override { return docs.path(); }
};

struct View : test::QuietCalculationView {
    bool timeStepButtons = false;
    void arrangeTimeStepButtons(bool, bool blockLoads, bool) override { timeStepButtons = blockLoads; }
};

// The standard field around one block zone of monthly and hourly loads, over
// two years; linked to the Average Block Loads window or keeping the zone.
BoreholeDesign design(bool linked, std::shared_ptr<Zone> zone) {
    BoreholeDesign d;
    test::standardBlockDesign(d);
    d.ZoneList[0] = std::move(zone);
    d.includesHourlyData = d.ZoneList[0]->hourlyLoadsSized();
    d.numberOfYears = 2;
    if (linked) d.linkType = QStringLiteral("frmAvgBlock");
    return d;
}

// The run: Design Day, then the method (the time-step methods at the bore
// length Design Day found).
BoreholeResults runMethod(BoreholeDesign& d, Host& host, int method) {
    View view;
    BoreholeCalculation calc(d, host, view);
    calc.setTextSource([](int id) { return QString::number(id); });
    calc.calculate(0);
    EXPECT_TRUE(calc.lastRunCompleted());
    if (method != 0) {
        calc.selectDesignMethod(method);
        calc.calculate(0);
    }
    EXPECT_TRUE(calc.lastRunCompleted());
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Current));
    EXPECT_EQ(view.timeStepButtons, true) << "the time-step commands follow block loads";
    return d.results.value();
}

} // namespace

// Each method on kept loads with no loads window gives the record the same
// loads give through a linked Average Block Loads window, and a Design Day
// length that satisfies the length equation.
TEST(KeptLoadsSource, EveryMethodOnKeptLoadsGivesTheLinkedResult) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    for (int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        const std::shared_ptr<Zone> zone = blockZone(true);
        BoreholeDesign linked = design(true, zone);
        Host linkedHost;
        linkedHost.block = windowWith(zone, true);
        const BoreholeResults viaWindow = runMethod(linked, linkedHost, method);

        BoreholeDesign kept = design(false, blockZone(true));
        Host keptHost;
        keptHost.avgOpen = false;
        const BoreholeResults ofKept = runMethod(kept, keptHost, method);
        EXPECT_EQ(ofKept, viaWindow);
        EXPECT_EQ(keptHost.messages, linkedHost.messages);
    }
}

// Design Day on kept loads: L (tg - (tin + tout)/2 - Tp) equals
// 1000 [qa Rga + (Rb + PLF Rgm + Fsc Rgd)(s Q - 3.412 W)] with Fsc 1.04 (one
// loop per bore at 3 gpm per ton).
TEST(KeptLoadsSource, DesignDayLengthOnKeptLoadsSatisfiesTheLengthEquation) {
    BoreholeDesign d = design(false, blockZone(false));
    Host host;
    host.avgOpen = false;
    View view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    ASSERT_TRUE(calc.lastRunCompleted());
    const DesignDayState& s = calc.designDay();
    const double* R = s.groundResistances.data();
    int sized = 0;
    for (int m = 0; m < 2; ++m) {
        if (!(d.totalLength[m] > 0)) continue;
        ++sized;
        const double sign = m == 0 ? -1 : 1;
        const double N = 1000 * (R[0] * d.annualGroundLoad +
                                 (d.boreholeResistance + R[1] * s.partLoadFactor[m] + 1.04 * R[2]) *
                                     (sign * d.peakLoad[m] - 3.412 * d.heatPumpPower[m]));
        const double B =
            d.groundTemp - (d.inletTemp[m] + d.unitOutletTemp[m]) / 2.0 - d.temperaturePenalty[m];
        EXPECT_NEAR(d.totalLength[m] * B / N, 1.0, 0.02) << m;
    }
    EXPECT_GT(sized, 0);
}

// Kept loads that lack what a method needs are refused saying so, and leave
// the results as they were.
TEST(KeptLoadsSource, KeptLoadsWithoutWhatAMethodNeedsAreRefusedSayingSo) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    struct Case {
        const char* what;
        int method;
        std::function<void(BoreholeDesign&)> lack;
        int text;
    };
    const Case cases[] = {
        {"Monthly without monthly loads", 1,
         [](BoreholeDesign& d) {
             for (int c = 0; c < 12; ++c)
                 for (int m = 0; m < 2; ++m)
                     d.ZoneList[0]->setTotalLoads(c, m, 0);
         },
         9047},
        {"Hourly without hourly loads", 2, [](BoreholeDesign& d) { d.includesHourlyData = false; }, 6535},
        {"Monthly on two kept zones", 1,
         [](BoreholeDesign& d) {
             d.ReDimZoneList(2);
             d.ZoneList[0] = blockZone(true);
             d.ZoneList[1] = blockZone(false);
             d.zoneNumber = 2;
         },
         9047},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoreholeDesign d = design(false, blockZone(true));
        Host host;
        host.avgOpen = false;
        View view;
        BoreholeCalculation calc(d, host, view);
        calc.calculate(0);
        ASSERT_TRUE((resultsStateOf(d) == ResultsState::Current));
        calc.selectDesignMethod(c.method);
        c.lack(d);
        const BoreholeResults before = d.results.value();
        host.messages.clear();
        calc.calculate(0);
        EXPECT_FALSE(calc.lastRunCompleted());
        EXPECT_TRUE((resultsStateOf(d) == ResultsState::Stale));
        EXPECT_EQ(d.results.value(), before);
        ASSERT_FALSE(host.messages.empty());
        // The missing monthly loads are said with where they are entered.
        const QString said =
            c.text == 9047 ? QStringLiteral("This feature requires monthly loads data\n\nEnter the monthly "
                                            "loads in the Average Block Loads window, link it to this design "
                                            "(LOADS > Link), then calculate again.")
                           : GetResourceText(c.text);
        EXPECT_EQ(host.messages.back(), said);
    }
}

namespace {

struct NoPumpMessages : PumpMessageSink {
    void showPumpMessage(const QString&, PumpMessageStyle, const QString&) override {}
};

// The zone's pump made the first pump of the first series of the installed
// catalogue, one unit; the names are read as a loads window reads them.
struct CataloguePump {
    QString mfgName, seriesName, name;

    static CataloguePump first() {
        NoPumpMessages quiet;
        LoadsModel probe;
        ReadPumpManufacturerList(probe.catalogue, quiet);
        const PumpList* mfg = nullptr;
        for (int i = 0; i < probe.catalogue.cvnMfgCount() && !mfg; ++i)
            if (probe.catalogue.cvnPumpNames(i).seriesCount > 0) mfg = &probe.catalogue.cvnPumpNames(i);
        if (!mfg) return {};
        ReadPumpSeriesFile(mfg->seriesInfo[0].FileName, 0, probe.catalogue, quiet);
        if (probe.catalogue.Size(0) == 0) return {};
        return {mfg->mfgInfo.mfgName, mfg->seriesInfo[0].seriesName, probe.catalogue.PumpList(0, 0).name};
    }

    std::shared_ptr<Zone> into(std::shared_ptr<Zone> z) const {
        z->pump()->customPump = 0;
        z->pump()->number = 1;
        z->pump()->elt[0] = 67; // air entering the unit, °F
        z->pump()->elt[1] = 70;
        z->pump()->mfgName = mfgName;
        z->pump()->seriesName = seriesName;
        z->pump()->name = name;
        return z;
    }
};

} // namespace

// A kept zone whose pump the heat pump catalogue holds runs with that pump,
// as the linked Average Block Loads window runs with it: the Monthly run
// says nothing of a missing pump, works out a pump COP and gives the linked
// record.
TEST(KeptLoadsSource, KeptLoadsRunWithTheirCataloguePumpAsTheWindowDoes) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    ASSERT_NO_FATAL_FAILURE(test::installSampleCatalogue());
    NoPumpMessages quiet;
    const CataloguePump catalogued = CataloguePump::first();
    ASSERT_FALSE(catalogued.name.isEmpty());

    const std::shared_ptr<Zone> zone = catalogued.into(blockZone(true));
    BoreholeDesign linked = design(true, zone);
    Host linkedHost;
    linkedHost.block = windowWith(zone, true);
    ReadPumpManufacturerList(linkedHost.block.catalogue, quiet);
    linkedHost.block.selectedZones = {0}; // the block zone, selected as the window shows it
    const BoreholeResults viaWindow = runMethod(linked, linkedHost, 1);

    BoreholeDesign kept = design(false, catalogued.into(blockZone(true)));
    Host keptHost;
    keptHost.avgOpen = false;
    const BoreholeResults ofKept = runMethod(kept, keptHost, 1);
    const QString noPump = GetResourceText(9021);
    EXPECT_EQ(std::count(keptHost.messages.begin(), keptHost.messages.end(), noPump), 0);
    EXPECT_GT(ofKept.peakPumpCOP[0], 0.0);
    EXPECT_GT(ofKept.monthlyPeakPower[0], 0.0);
    EXPECT_EQ(ofKept, viaWindow);
}

// A design's kept loads read the heat pump catalogue only for a zone whose
// units the catalogue holds: zones with typed pumps or without units read
// none at Calculate. Where a zone's pump is the catalogue's, its notes are
// those of the catalogue read whole beforehand, as a loads window holds it.
TEST(KeptLoadsSource, ReadTheCatalogueOnlyForAZonesCataloguePump) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    ASSERT_NO_FATAL_FAILURE(test::installSampleCatalogue());
    const CataloguePump catalogued = CataloguePump::first();
    ASSERT_FALSE(catalogued.name.isEmpty());
    const auto typed = [](std::shared_ptr<Zone> z) {
        z->pump()->customPump = 1;
        z->pump()->number = 2;
        z->pump()->name = QStringLiteral("Typed unit");
        return z;
    };
    const auto noUnits = [](std::shared_ptr<Zone> z) {
        z->pump()->customPump = 0;
        z->pump()->number = 0;
        return z;
    };
    // Entering temperatures outside the sample pumps' ratings, so that a
    // catalogue pump's notes are not empty.
    const std::array<double, 2> inlet{125.0, 15.0};
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Zone>> zones;
        bool readsCatalogue;
    };
    const Case cases[] = {
        {"block zone, typed pump", {typed(blockZone(false))}, false},
        {"block zone, no units", {noUnits(blockZone(false))}, false},
        {"block zone, catalogue pump", {catalogued.into(blockZone(false))}, true},
        {"two zones, typed pumps", {typed(blockZone(false)), typed(blockZone(false))}, false},
        {"two zones, no units and typed", {noUnits(blockZone(false)), typed(blockZone(false))}, false},
        {"two zones, typed and catalogue pump",
         {typed(blockZone(false)), catalogued.into(blockZone(false))},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadsSource loads = LoadsSource::kept(keptLoadsOf(c.zones, int(c.zones.size()), false, 3.0));
        const std::vector<QString> notes = designDayPumpNotes(loads, inlet, false);
        LoadsModel* model = c.zones.size() == 1 ? loads.blockLoads() : loads.zoneLoads();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->catalogue.cvnMfgCount() > 0, c.readsCatalogue);

        // The same zones in a model that read the catalogue's list first.
        LoadsModel whole;
        NoPumpMessages quiet;
        whole.pumpMessages = &quiet;
        ReadPumpManufacturerList(whole.catalogue, quiet);
        ASSERT_GT(whole.catalogue.cvnMfgCount(), 0);
        whole.data.ReDimZoneList(int(c.zones.size()));
        for (size_t i = 0; i < c.zones.size(); ++i)
            whole.data.ZoneList[i] = c.zones[i];
        whole.data.zoneNumber = int(c.zones.size());
        whole.data.zoneCount = int(c.zones.size());
        whole.data.flowRate = 3.0;
        whole.selectedZones = {0};
        const std::vector<QString> wholeNotes =
            c.zones.size() == 1 ? whole.designPumpNotes(inlet, false) : whole.zonePumpNotes(inlet, false);
        EXPECT_EQ(notes, wholeNotes);
        EXPECT_EQ(!notes.empty(), c.readsCatalogue);
    }
}
