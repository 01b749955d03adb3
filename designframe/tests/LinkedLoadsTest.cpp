// The one list of carried quantities: what the transfers copy, what the
// comparison and the digest see, for the rules of each kind of design.
#include "designframe/core/LinkedLoads.h"

#include "borehole/core/BoreholeDesign.h"
#include "common/core/Resources.h"
#include "designframe/tests/FakeLoadsModule.h"
#include "designframe/tests/HeldLoadsInputs.h"
#include "horizontal/core/HorizontalDesign.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"
#include "surfacewater/core/SurfaceWaterDesign.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace cvn;
using cvn::test::FakeLoadsModule;

namespace {

struct LinkedFakeHost : LinkedLoadsHost {
    int stale = 0;
    void setLinkLight(int, bool) override {}
    void pause() override {}
    QString zoneWord() const override { return QStringLiteral("Zone"); }
    QString untitledWord() const override { return QStringLiteral("Untitled"); }
    void showPulledDesignConditions() override {}
    void calculatedLoadsChanged() override { ++stale; }
};

// A kind of design with the state its rules follow.
struct KindRow {
    const char* what;
    std::function<std::unique_ptr<DesignCommon>()> make;
    std::function<LoadsRules(DesignCommon&)> rules;
};

const std::vector<KindRow>& kinds() {
    static const std::vector<KindRow> rows{
        {"borehole, Design Day", [] { return std::make_unique<BoreholeDesign>(); },
         [](DesignCommon& d) { return boreholeLoadsRules(static_cast<BoreholeDesign&>(d)); }},
        {"borehole, fixed length",
         [] {
             auto d = std::make_unique<BoreholeDesign>();
             d->fixedLengthMode = true;
             return d;
         },
         [](DesignCommon& d) { return boreholeLoadsRules(static_cast<BoreholeDesign&>(d)); }},
        {"borehole, Monthly",
         [] {
             auto d = std::make_unique<BoreholeDesign>();
             d->timeModeValue = 1;
             return d;
         },
         [](DesignCommon& d) { return boreholeLoadsRules(static_cast<BoreholeDesign&>(d)); }},
        {"horizontal", [] { return std::make_unique<hz::HorizontalDesign>(); },
         [](DesignCommon& d) { return hz::horizontalLoadsRules(static_cast<hz::HorizontalDesign&>(d)); }},
        {"horizontal, fixed length",
         [] {
             auto d = std::make_unique<hz::HorizontalDesign>();
             d->fixedLengthModeOn = true;
             return d;
         },
         [](DesignCommon& d) { return hz::horizontalLoadsRules(static_cast<hz::HorizontalDesign&>(d)); }},
        {"surface water", [] { return std::make_unique<SurfaceWaterDesign>(); },
         [](DesignCommon& d) { return surfaceWaterLoadsRules(static_cast<SurfaceWaterDesign&>(d)); }},
    };
    return rows;
}
constexpr int kKinds = 6;

// Whether a change of each carried quantity enters the calculation, kind by
// kind in the order of kinds() (a catalogue heat pump): Y enters, n does not,
// - the kind does not carry it. Written out here, not taken from the table:
// a quantity added to the table needs its row.
const std::map<std::string, const char*>& expectations() {
    static const std::map<std::string, const char*> rows{
        // kinds:                                BH  BHfix BHmon HZ HZfix SW
        {"block loads", "YYYYYY"},
        {"hours at the monthly peak", "YYYYYY"},
        {"monthly total loads", "YYYYYY"},
        {"monthly peak loads", "YYYYYY"},
        {"equivalent full-load hours", "YYYYYY"},
        {"hours before the split", "nnnnn-"},
        {"block loads before the split", "nnnnn-"},
        {"monthly totals before the split", "nnnnn-"},
        {"monthly peaks before the split", "nnnnn-"},
        {"days a week", "YYYYYY"},
        {"zone title", "nnnnnn"},
        // The performance of a catalogue pump is the outcome of a run that
        // works out the inlet temperatures; the pump chosen then stands for it.
        {"heat pump efficiency", "YnnYnY"},
        {"heat pump power", "YnnYnY"},
        {"heat pump capacity", "YnnYnY"},
        {"heat pump source flow", "YnnYnY"},
        {"heat pump part-load factor", "YnnYnY"},
        {"rating load-side entering temperature", "YYYYYY"},
        {"rating load-side flow", "YYYYYY"},
        {"heat pump manufacturer", "nYYnYn"},
        {"heat pump series", "nYYnYn"},
        {"heat pump model", "nYYnYn"},
        {"heat pump type", "nYYnYn"},
        {"heat pump units", "YYYYYY"},
        {"heat pump typed by hand", "nYYnYn"},
        {"heat pump nominal flow", "YYYYYY"},
        {"hourly loads", "YYYnn-"},
        {"hourly loads before the split", "nnnnn-"},
        {"number of zones", "YYYYYY"},
        {"heat pump series of the loads", "nnnnnn"},
        {"zone file folder", "nnnnnn"},
        {"zone file saved", "nnnnnn"},
        {"zone file", "nnnnnn"},
        {"hourly loads held", "YYYnn-"},
        {"hourly data file", "nnnnn-"},
        {"loop flow", "YYYYYY"},
        // Item 1 of the horizontal design: its pull compared the zones alone.
        {"inlet temperatures", "YnnYnY"},
        {"selected zone", "nnnnnn"},
        {"annual load totals", "nnnnnn"},
        {"peak load totals", "nnnnnn"},
        {"peaks", "nnnnnn"},
        {"hours of the totals", "nnnnnn"},
    };
    return rows;
}

CarriedValue changed(const CarriedValue& v) {
    if (const double* n = std::get_if<double>(&v)) return *n == 0 ? 1.0 : (*n == 1 ? 0.0 : *n + 1);
    return std::get<QString>(v) + QStringLiteral("x");
}

// The elements of a quantity a case changes: every one, or for the year of
// hourly loads its ends and one between.
std::vector<int> elements(const CarriedQuantity& q) {
    if (q.carrier == Carrier::FirstZoneHourly) return {0, 8759, 8760 + 4000, 2 * 8760 - 1};
    std::vector<int> all;
    for (int i = 0; i < q.count; ++i)
        all.push_back(i);
    return all;
}

// A loads window holding n zones (with hourly loads in the first when hourly).
FakeLoadsModule filledLoads(int n, bool hourly) {
    FakeLoadsModule loads;
    loads.fill(n);
    loads.flow = 3;
    loads.inlet[0] = 85;
    loads.inlet[1] = 40;
    loads.series = QStringLiteral("Maker Series");
    loads.zoneFile = QStringLiteral("a.zon");
    loads.zoneDir = QStringLiteral("/zones");
    loads.fileCheck = true;
    if (hourly) {
        loads.hourly = true;
        loads.hourlyFile = QStringLiteral("year.csv");
        loads.zones[0]->ReDimHourlyLoads(8760);
        loads.zones[0]->ReDimOrigHourlyLoads(8760);
        for (int h = 0; h < 8760; h += 7)
            loads.zones[0]->setHourlyLoads(h, h % 2, 1.0 + h / 1000.0);
    }
    return loads;
}

// Every member of a zone and its heat pump set from a seed, without the
// table: zones of two seeds differ in everything a zone holds.
void seedZone(Zone& z, double seed) {
    z.ReDimHourlyLoads(8760);
    z.ReDimOrigHourlyLoads(8760);
    for (int m = 0; m < 2; ++m) {
        for (int b = 0; b < 5; ++b) {
            z.setGains(b, m, seed + b + 10 * m);
            z.setOrigGains(b, m, seed + 2 * b + 10 * m);
        }
        for (int c = 0; c < 13; ++c) {
            z.setTotalLoads(c, m, seed * 100 + c);
            z.setPeakLoads(c, m, seed * 200 + c);
            z.setOrigTotalLoads(c, m, seed * 300 + c);
            z.setOrigPeakLoads(c, m, seed * 400 + c);
        }
        for (int h = 0; h < 8760; h += 97) {
            z.setHourlyLoads(h, m, seed + h);
            z.setOrigHourlyLoads(h, m, seed + 2 * h);
        }
        z.setHoursAtPeak(m, seed + m);
        z.setOrigHours(m, seed * 5 + m);
        MiniPump& p = *z.pump();
        p.efficiency[m] = seed + 0.1;
        p.watts[m] = seed + 0.2;
        p.capacity[m] = seed + 0.3;
        p.flowRate[m] = seed + 0.4;
        p.plf[m] = seed + 0.5;
        p.elt[m] = seed + 0.6;
        p.elf[m] = seed + 0.7;
    }
    for (int m = 0; m < 3; ++m)
        z.setHours(m, seed * 1000 + m);
    z.setDays(seed);
    z.setName(QStringLiteral("name %1").arg(seed));
    z.setTitle(QStringLiteral("title %1").arg(seed));
    MiniPump& p = *z.pump();
    p.customPump = int16_t(int(seed) % 2);
    p.number = int16_t(seed);
    p.nominalFlow = int16_t(seed + 1);
    p.pumpType = int16_t(int(seed + 1) % 2);
    p.name = QStringLiteral("model %1").arg(seed);
    p.mfgName = QStringLiteral("maker %1").arg(seed);
    p.seriesName = QStringLiteral("series %1").arg(seed);
}

std::string expectationOf(const CarriedQuantity& q) {
    const auto it = expectations().find(q.name);
    return it == expectations().end() ? std::string() : std::string(it->second);
}

} // namespace

// Every carried quantity has its row of expectations, and the table says the same.
TEST(CarriedQuantities, EveryQuantityHasItsExpectedRuleInEveryKind) {
    QSet<QString> names;
    forEachCarriedQuantity([&](const CarriedQuantity& q) {
        SCOPED_TRACE(q.name);
        EXPECT_FALSE(names.contains(QString::fromLatin1(q.name))) << "named twice";
        names.insert(QString::fromLatin1(q.name));
        const std::string row = expectationOf(q);
        ASSERT_EQ(row.size(), size_t(kKinds)) << "no expectation written for it";
        for (int k = 0; k < kKinds; ++k) {
            const KindRow& kind = kinds()[size_t(k)];
            auto d = kind.make();
            const LoadsRules rules = kind.rules(*d);
            EXPECT_EQ(carries(rules, q), row[size_t(k)] != '-') << kind.what;
            EXPECT_EQ(entersCalculation(rules, q, rules.inletIsInput), row[size_t(k)] == 'Y') << kind.what;
        }
    });
    EXPECT_EQ(size_t(names.size()), expectations().size());
}

// One row per carried quantity and element, for the rules of each kind: a
// change in a quantity that enters the calculation is seen by the
// comparison and by the digest; any other change by neither.
TEST(CarriedQuantities, TheComparisonAndTheDigestSeeEveryChangeThatEntersTheCalculation) {
    for (const KindRow& kind : kinds()) {
        SCOPED_TRACE(kind.what);
        forEachCarriedQuantity([&](const CarriedQuantity& q) {
            SCOPED_TRACE(q.name);
            auto d = kind.make();
            const LoadsRules rules = kind.rules(*d);
            if (!carries(rules, q)) return;
            const bool hourly = q.carrier == Carrier::FirstZoneHourly;
            FakeLoadsModule loads = filledLoads(hourly ? 1 : 2, hourly);
            LinkedFakeHost host;
            pullLoads(*d, loads, rules, host);
            ASSERT_EQ(d->includesHourlyData, hourly && rules.carriesHourly);
            const QByteArray digest = loadsDigest(*d, rules);
            const bool enters = expectationOf(q)[size_t(&kind - &kinds()[0])] == 'Y';
            for (int i : elements(q)) {
                SCOPED_TRACE(i);
                // A design that took the same loads (zones of its own), then the one value changed.
                auto other = kind.make();
                pullLoads(*other, loads, kind.rules(*other), host);
                if (q.carrier == Carrier::Design)
                    q.setDesign(*other, i, changed(q.ofDesign(*other, i)));
                else
                    q.setZone(*other->ZoneList[0], i, changed(q.ofZone(*other->ZoneList[0], i)));
                const LoadsRules otherRules = kind.rules(*other);
                EXPECT_EQ(affectsCalculation(*d, *other, otherRules), enters);
                EXPECT_EQ(affectsCalculation(*other, *d, otherRules), enters);
                EXPECT_EQ(loadsDigest(*other, otherRules) != digest, enters);
            }
        });
    }
}

// The pull marks the results stale exactly when a quantity it takes that
// enters the calculation changed in the loads window: changed there through
// the table's own setters, so every quantity the pull takes is tried.
TEST(CarriedQuantities, APullMarksTheResultsStaleWhenWhatItTakesChangesTheCalculation) {
    for (const KindRow& kind : kinds()) {
        SCOPED_TRACE(kind.what);
        forEachCarriedQuantity([&](const CarriedQuantity& q) {
            SCOPED_TRACE(q.name);
            auto d = kind.make();
            const LoadsRules rules = kind.rules(*d);
            if (!carries(rules, q)) return;
            // Values the loads window works out or derives are not set from outside.
            if (q.carrier == Carrier::Design && !q.setLoads) return;
            const bool hourly = q.carrier == Carrier::FirstZoneHourly;
            const bool enters = expectationOf(q)[size_t(&kind - &kinds()[0])] == 'Y';
            for (int i : elements(q)) {
                SCOPED_TRACE(i);
                FakeLoadsModule loads = filledLoads(hourly ? 1 : 2, hourly);
                LinkedFakeHost host;
                pullLoads(*d, loads, rules, host);
                if (q.carrier == Carrier::Design) {
                    // The zone count of the list box goes with the number of zones.
                    if (QLatin1String(q.name) == QLatin1String("number of zones")) continue;
                    q.setLoads(loads, i, changed(q.ofDesign(*d, i)));
                } else {
                    q.setZone(*loads.zones[0], i, changed(q.ofZone(*loads.zones[0], i)));
                }
                host.stale = 0;
                pullLoads(*d, loads, rules, host);
                // The inlet temperatures a run works out stay the design's
                // where the kind does not take them.
                const bool takes = q.enters != Enters::InletIsInput || rules.inletIsInput;
                EXPECT_EQ(host.stale, enters && takes ? 1 : 0);
            }
        });
    }
}

// The list covers the copy: a design that took one loads window's values,
// given every listed quantity of a design that took another's, holds that
// design's loads exactly. A quantity the pull copied without listing it
// (so never compared, never in the digest) would be left behind here: adding
// `zone->setTitle(source->title())` to the pull with the "zone title" row
// taken out of the table makes this test fail.
TEST(CarriedQuantities, EverythingThePullTakesIsInTheList) {
    for (const KindRow& kind : kinds()) {
        SCOPED_TRACE(kind.what);
        for (const bool hourly : {false, true}) {
            SCOPED_TRACE(hourly ? "hourly" : "block");
            const int zones = hourly ? 1 : 3;
            FakeLoadsModule a = filledLoads(zones, hourly);
            FakeLoadsModule b = filledLoads(zones, hourly);
            // b differs from a in every value the loads window holds.
            b.series += QStringLiteral("b");
            b.zoneDir += QStringLiteral("b");
            b.zoneFile += QStringLiteral("b");
            b.fileCheck = !a.fileCheck;
            b.hourlyFile += QStringLiteral("b");
            b.flow += 1;
            b.inlet[0] += 1;
            b.inlet[1] += 1;
            b.selected.assign(size_t(zones), false);
            b.selected[0] = true;
            a.selected.assign(size_t(zones), false);
            a.selected[size_t(zones - 1)] = true;
            b.saveEnabled = !a.saveEnabled;
            for (int s = 0; s < 3; ++s)
                for (int m = 0; m < 2; ++m) {
                    b.sums[s][m] = a.sums[s][m] + 10 + s;
                    b.peaks[s][m] = a.peaks[s][m] + 20 + m;
                    b.hoursR[s][m] = a.hoursR[s][m] + 30;
                }
            b.zoneNum = a.zoneNum + 1;
            for (int z = 0; z < zones; ++z) {
                seedZone(*a.zones[size_t(z)], 1 + z);
                seedZone(*b.zones[size_t(z)], 10 + z);
            }
            // The design's project information is handed over, never taken.
            a.info.projectName = QStringLiteral("theirs");
            b.info.projectName = QStringLiteral("other");

            auto fromA = kind.make();
            auto fromB = kind.make();
            LinkedFakeHost host;
            pullLoads(*fromA, a, kind.rules(*fromA), host);
            pullLoads(*fromB, b, kind.rules(*fromB), host);
            ASSERT_FALSE(fromA->ZoneList[0]->sameValues(*fromB->ZoneList[0]));

            // Every listed quantity of fromA into fromB.
            const LoadsRules rules = kind.rules(*fromB);
            forEachCarriedQuantity([&](const CarriedQuantity& q) {
                if (!carries(rules, q)) return;
                for (int i = 0; i < q.count; ++i) {
                    if (q.carrier == Carrier::Design) {
                        q.setDesign(*fromB, i, q.ofDesign(*fromA, i));
                        continue;
                    }
                    for (int z = 0; z < fromA->zoneCount; ++z)
                        if (q.carrier == Carrier::EachZone || z == 0)
                            q.setZone(*fromB->ZoneList[size_t(z)], i,
                                      q.ofZone(*fromA->ZoneList[size_t(z)], i));
                }
            });
            // The whole of what both designs hold in common is now equal.
            const DesignCommon& x = *fromA;
            const DesignCommon& y = *fromB;
            EXPECT_EQ(x.myID, y.myID);
            EXPECT_EQ(x.Counter, y.Counter);
            EXPECT_EQ(x.FileName, y.FileName);
            EXPECT_EQ(x.directoryName, y.directoryName);
            EXPECT_EQ(x.currentFileCheck, y.currentFileCheck);
            EXPECT_EQ(x.linkType, y.linkType);
            EXPECT_EQ(x.zoneNumber, y.zoneNumber);
            EXPECT_EQ(x.zoneCount, y.zoneCount);
            ASSERT_EQ(x.ZoneList.size(), y.ZoneList.size());
            for (size_t z = 0; z < x.ZoneList.size(); ++z) {
                ASSERT_EQ(x.ZoneList[z] == nullptr, y.ZoneList[z] == nullptr) << z;
                if (x.ZoneList[z]) {
                    EXPECT_TRUE(x.ZoneList[z]->sameValues(*y.ZoneList[z])) << "zone " << z;
                }
            }
            EXPECT_EQ(x.workingZoneFile, y.workingZoneFile);
            EXPECT_EQ(x.workingZoneDirectory, y.workingZoneDirectory);
            EXPECT_EQ(x.workingFileCheck, y.workingFileCheck);
            EXPECT_EQ(x.includesHourlyData, y.includesHourlyData);
            EXPECT_EQ(x.hourlyDataFileName, y.hourlyDataFileName);
            EXPECT_EQ(x.activeSeries, y.activeSeries);
            EXPECT_EQ(x.selectedZoneIndex, y.selectedZoneIndex);
            EXPECT_EQ(x.transferringLoads, y.transferringLoads);
            EXPECT_EQ(x.peakSum, y.peakSum);
            EXPECT_EQ(x.totalSum, y.totalSum);
            EXPECT_EQ(x.peakMaxRef, y.peakMaxRef);
            EXPECT_EQ(x.hoursRef, y.hoursRef);
            EXPECT_EQ(x.project, y.project);
            EXPECT_EQ(x.flowRate, y.flowRate);
            EXPECT_EQ(x.inletTemp, y.inletTemp);
            EXPECT_EQ(x.loadsDigest, y.loadsDigest);
            EXPECT_EQ(loadsDigest(x, rules), loadsDigest(y, rules));
        }
    }
}

// Loads that went through a zone file and back give the digest they had
// before: read back exactly from a file written now, and rounded from a file
// written before the numbers kept every digit of their double (15
// significant digits).
TEST(CarriedQuantities, TheDigestOfLoadsReadBackFromAZoneFileIsTheSame) {
    for (const KindRow& kind : kinds()) {
        SCOPED_TRACE(kind.what);
        FakeLoadsModule loads = filledLoads(2, false);
        for (const auto& z : loads.zones) {
            z->setGains(1, 0, 100.0 / 3.0);
            z->setTotalLoads(6, 0, 41000.0 / 7.0);
            z->pump()->efficiency[0] = 36.0 / (3.0 * 3.412);
            z->pump()->plf[1] = 2.0 / 3.0;
            z->setHours(0, 1234.56789012345678);
        }
        auto d = kind.make();
        LinkedFakeHost host;
        pullLoads(*d, loads, kind.rules(*d), host);
        const QByteArray before = loadsDigest(*d, kind.rules(*d));

        std::vector<std::shared_ptr<Zone>> zones(d->ZoneList.begin(), d->ZoneList.begin() + d->zoneCount);
        ZoneFileConditions c;
        c.flowRate = d->flowRate;
        c.inletTemp[0] = d->inletTemp[0];
        c.inletTemp[1] = d->inletTemp[1];
        c.activeSeries = d->activeSeries;
        const QStringList now = zoneFileLines(zones, c, false, noHourlyFileText());
        QStringList older;
        for (const QString& l : now) {
            bool number = false;
            const double v = l.toDouble(&number);
            older << (number ? QString::number(v, 'g', 15) : l);
        }
        ASSERT_NE(older, now) << "no number needed more than 15 digits";
        for (const bool rounded : {false, true}) {
            SCOPED_TRACE(rounded ? "15 digits" : "every digit");
            const QString path = QDir::temp().filePath(QStringLiteral("carried-loads-digest.zon"));
            ASSERT_TRUE(writeZoneFile(path, rounded ? older : now));
            const ZoneFileContent back = readZoneFile(path, QStringLiteral("Zone"), QString());
            QFile::remove(path);
            FakeLoadsModule read = loads;
            read.zones = back.zones;
            auto reopened = kind.make();
            pullLoads(*reopened, read, kind.rules(*reopened), host);
            EXPECT_EQ(loadsDigest(*reopened, kind.rules(*reopened)), before);
        }
    }
}

TEST(CarriedQuantities, TheDigestIsASha256InHexadecimalDigits) {
    BoreholeDesign d;
    const QByteArray digest = loadsDigest(d, boreholeLoadsRules(d));
    EXPECT_EQ(digest.size(), 64);
    EXPECT_EQ(digest, digest.toLower());
    bool ok = true;
    for (char c : digest)
        ok = ok && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    EXPECT_TRUE(ok);
}

// The transfers of each kind against a loads window: what the kinds do
// differently is what their rules say.
TEST(LinkedLoads, EachKindsTransfersDoWhatItsRulesSay) {
    struct Case {
        const char* what;
        int kind;
        bool hourlyTaken;         // a single zone's hourly loads come with the pull
        bool origsTaken;          // the loads before the split come with the zones
        const char* hoursAndDays; // the loads window's call about its hours and days boxes
        bool claims;              // the pull claims the loads window
    };
    const Case cases[] = {
        {"borehole", 0, true, true, "showHoursAndDaysControls", false},
        {"horizontal", 3, true, true, "showHoursAndDaysControls", false},
        {"surface water", 5, false, false, "hideHoursAndDaysControls", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KindRow& kind = kinds()[size_t(c.kind)];
        FakeLoadsModule loads = filledLoads(1, true);
        loads.linkId = 77;
        auto d = kind.make();
        d->myID = 5;
        LinkedFakeHost host;
        pullLoads(*d, loads, kind.rules(*d), host);
        EXPECT_EQ(d->includesHourlyData, c.hourlyTaken);
        EXPECT_EQ(d->ZoneList[0]->origTotalLoads(3, 1), c.origsTaken ? 603 : 0);
        EXPECT_TRUE(loads.calls.contains(QString::fromLatin1(c.hoursAndDays)));
        EXPECT_EQ(loads.linkId, c.claims ? 5 : 77);
        EXPECT_EQ(host.stale, 1);

        // The push: a surface water design names the loads window's files after itself.
        FakeLoadsModule back;
        d->workingZoneFile.clear();
        pushLoads(*d, back, kind.rules(*d), host);
        EXPECT_EQ(back.zoneText, c.claims ? QStringLiteral("Untitled.zon") : QString());
        EXPECT_EQ(back.hourly, c.hourlyTaken);
        EXPECT_EQ(back.zones[0]->origTotalLoads(3, 1), c.origsTaken ? 603 : 0);
    }
}

// Item 1: a calculated horizontal design whose loads window changed its
// cooling inlet or its flow goes stale at the next pull, as the borehole and
// surface water designs do; a fixed-length design, whose run works the inlet
// temperatures out, does not for its inlets.
TEST(LinkedLoads, AChangedFlowOrInletInTheLoadsWindowMarksEveryKindStale) {
    for (const KindRow& kind : kinds()) {
        SCOPED_TRACE(kind.what);
        for (const char* what : {"flow", "inlet"}) {
            SCOPED_TRACE(what);
            FakeLoadsModule loads = filledLoads(2, false);
            loads.flow = 3.0;
            loads.inlet[0] = 90;
            auto d = kind.make();
            LinkedFakeHost host;
            pullLoads(*d, loads, kind.rules(*d), host);
            host.stale = 0;
            if (QLatin1String(what) == QLatin1String("flow"))
                loads.flow = 3.6;
            else
                loads.inlet[0] = 95;
            pullLoads(*d, loads, kind.rules(*d), host);
            const bool outcome = !kind.rules(*d).inletIsInput;
            EXPECT_EQ(host.stale, QLatin1String(what) == QLatin1String("inlet") && outcome ? 0 : 1);
        }
    }
}

// Reopening: the loads window takes the design's zone file and its own
// design conditions; a digest that differs says the loads changed.
TEST(LinkedLoads, AReopenedDesignKeepsItsConditionsAndComparesItsDigest) {
    for (const KindRow& kind : kinds()) {
        SCOPED_TRACE(kind.what);
        FakeLoadsModule loads = filledLoads(2, false);
        auto d = kind.make();
        LinkedFakeHost host;
        pullLoads(*d, loads, kind.rules(*d), host);
        EXPECT_EQ(loadsSinceSave(*d, kind.rules(*d)), LoadsSinceSave::NotRecorded);
        d->loadsDigest = loadsDigest(*d, kind.rules(*d));
        d->flowRate = 2.75;
        d->inletTemp = {91, 38};
        d->myID = 3;

        FakeLoadsModule reopened = filledLoads(2, false);
        ASSERT_TRUE(takeLoadsWindowBack(*d, reopened, [] { return 7; }));
        openDesignZoneFile(*d, reopened, kind.rules(*d));
        EXPECT_EQ(reopened.linkId, 3);
        EXPECT_TRUE(reopened.calls.contains(QStringLiteral("LOOpenZoneFile")));
        EXPECT_EQ(reopened.flow, 2.75);
        const LoadsRules rules = kind.rules(*d);
        EXPECT_EQ(reopened.inlet[1], rules.inletIsInput ? 38 : 40);
        auto back = kind.make();
        back->loadsDigest = d->loadsDigest;
        back->flowRate = 2.75;
        back->inletTemp = {91, 38};
        pullLoads(*back, reopened, kind.rules(*back), host);
        EXPECT_EQ(back->flowRate, 2.75);
        EXPECT_EQ(back->inletTemp[1], 38);
        // The flow changed since the loads were saved (the design held 3).
        EXPECT_EQ(loadsSinceSave(*back, kind.rules(*back)), LoadsSinceSave::Changed);
        back->flowRate = 3;
        EXPECT_EQ(loadsSinceSave(*back, kind.rules(*back)),
                  rules.inletIsInput ? LoadsSinceSave::Changed : LoadsSinceSave::Same);
        back->inletTemp = {85, 40};
        EXPECT_EQ(loadsSinceSave(*back, kind.rules(*back)), LoadsSinceSave::Same);
        back->ZoneList[1]->setGains(1, 0, 41);
        EXPECT_EQ(loadsSinceSave(*back, kind.rules(*back)), LoadsSinceSave::Changed);
    }
}

// Every quantity the transfers carry into a calculation is seen by the
// digest the loads window keeps of its loads at a transfer: a value entered
// there since (through the table's own setters) makes it differ; a name, a
// title or a file does not.
TEST(LinkedLoads, TheLoadsWindowsDigestSeesEveryLoadEnteredThere) {
    forEachCarriedQuantity([&](const CarriedQuantity& q) {
        SCOPED_TRACE(q.name);
        if (q.carrier == Carrier::Design && (!q.setLoads || !q.ofLoads)) return;
        if (QLatin1String(q.name) == QLatin1String("number of zones")) return; // the list's lines
        const bool hourly = q.carrier == Carrier::FirstZoneHourly;
        for (int i : elements(q)) {
            SCOPED_TRACE(i);
            FakeLoadsModule loads = filledLoads(hourly ? 1 : 2, hourly);
            const QByteArray before = loadsWindowDigest(loads);
            loads.setLoadsAtLastTransfer(before);
            EXPECT_FALSE(enteredSinceTransfer(loads));
            if (q.carrier == Carrier::Design) {
                // A quantity the loads window does not hold (none to show) has nothing to change.
                const std::optional<CarriedValue> held = q.ofLoads(loads, i);
                if (!held) continue;
                q.setLoads(loads, i, changed(*held));
            } else
                q.setZone(*loads.zones[0], i, changed(q.ofZone(*loads.zones[0], i)));
            EXPECT_EQ(enteredSinceTransfer(loads), q.enters != Enters::Never);
        }
    });
}

// A design brought forward beside a loads window that shows another
// design's loads takes them where the user entered them since a design last
// took them, where they are its zone file's (one file by two spellings
// included), where they are another zone file's loads their file does not
// hold, and where they are loads of no file that a design took from it; it
// gives its own only where what the loads window holds is kept (in its zone
// file, or by the design that gave it, naming none), or to a loads window
// without zones.
TEST(LinkedLoads, ADesignBroughtForwardNeverGivesItsLoadsOverWhatWasEntered) {
    const QString docs = QDir::tempPath();
    struct Case {
        const char* what;
        int zones;         // of the loads window
        bool entered;      // a load changed there since the last transfer
        bool unsaved;      // its loads differ from its zone file
        const char* named; // its zone file, "" for none
        const char* mine;  // the design's zone file, "" for none
        bool given;        // the loads are the copy a design gave the loads window
        int designZones;   // of the design
        bool pushesWithoutZones;
        LoadsOnActivation expected;
    };
    using A = LoadsOnActivation;
    const Case cases[] = {
        {"another file's loads, kept in it", 1, false, false, "a.zon", "b.zon", true, 1, false, A::Give},
        {"entered since, then saved", 1, true, false, "a.zon", "b.zon", true, 1, false, A::Take},
        {"entered since, unsaved", 1, true, true, "a.zon", "b.zon", true, 1, false, A::Take},
        {"the design's own zone file", 1, false, false, "a.zon", "a.zon", true, 1, false, A::Take},
        {"its own file by another spelling", 1, false, false, "a.zon", "./x/../a.zon", true, 1, false,
         A::Take},
        {"another design's loads its file lacks", 1, false, true, "a.zon", "b.zon", true, 1, false, A::Take},
        {"another design's loads of no file", 1, false, true, "", "b.zon", true, 1, false, A::Give},
        {"loads of no file a design took", 1, false, true, "", "b.zon", false, 1, false, A::Take},
        {"untitled beside untitled", 1, false, true, "", "", true, 1, false, A::Give},
        {"untitled loads taken, beside untitled", 1, false, true, "", "", false, 1, false, A::Take},
        {"entered, untitled beside untitled", 1, true, true, "", "", true, 1, false, A::Take},
        {"no zones to keep", 0, false, false, "a.zon", "a.zon", true, 1, false, A::Give},
        {"no zones on either side", 0, false, false, "", "", true, 0, false, A::Nothing},
        {"no zones, a kind that pushes without", 0, false, false, "", "", true, 0, true, A::Give},
        {"a design without zones takes", 1, false, false, "a.zon", "a.zon", true, 0, false, A::Take},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeLoadsModule loads = filledLoads(2, false);
        if (c.zones == 0) loads.listLines.clear();
        loads.zoneDir = docs;
        loads.zoneFile = QLatin1String(c.named);
        loads.fileCheck = !loads.zoneFile.isEmpty();
        loads.saveEnabled = c.unsaved;
        loads.setLoadsAtLastTransfer(loadsWindowDigest(loads));
        if (c.given) loads.setLoadsAtLastGift(loadsWindowDigest(loads));
        if (c.entered && c.zones > 0) loads.zones[0]->setGains(1, 0, 77);
        BoreholeDesign d;
        d.zoneNumber = c.designZones;
        const QString mine = QLatin1String(c.mine);
        d.workingZoneDirectory =
            mine.contains(u'/') ? docs + QStringLiteral("/") + mine.section(u'/', 0, -2) : docs;
        d.workingZoneFile = mine.section(u'/', -1);
        d.workingFileCheck = !mine.isEmpty();
        EXPECT_EQ(loadsOnActivation(d, loads, c.pushesWithoutZones), c.expected);
    }
}

// A loads window with unsaved zones is asked about before anything changes:
// Cancel opens nothing and leaves the loads window as it was; Yes saves its
// zones (a save that does not complete opens nothing); No lets the design's
// zone file replace them. The zones go to the design they were made for first.
TEST(LinkedLoads, TakingTheLoadsWindowBackAsksAboutItsUnsavedZones) {
    struct Case {
        const char* what;
        int answer;
        bool saveCompletes;
        bool taken;      // the design takes the loads window back
        bool handedBack; // TransferCall: the zones went to their design
        bool saved;      // LOSaveCommand_Click
    };
    const Case cases[] = {
        {"Cancel", 2, true, false, false, false},
        {"Yes, saved", 6, true, true, true, true},
        {"Yes, save cancelled", 6, false, false, true, true},
        {"No", 7, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct Saving : FakeLoadsModule {
            bool completes = true;
            void LOSaveCommand_Click() override {
                calls << QStringLiteral("LOSaveCommand_Click");
                if (completes) saveEnabled = false;
            }
        } loads;
        loads.fill(1);
        loads.saveEnabled = true;
        loads.linkId = 8;
        loads.completes = c.saveCompletes;
        SurfaceWaterDesign d;
        d.myID = 2;
        d.linkType = QStringLiteral("frmAvgBlock");
        int asked = 0;
        EXPECT_EQ(takeLoadsWindowBack(d, loads, [&] { return ++asked, c.answer; }), c.taken);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(loads.calls.contains(QStringLiteral("TransferCall 2")), c.handedBack);
        EXPECT_EQ(loads.calls.contains(QStringLiteral("LOSaveCommand_Click")), c.saved);
        EXPECT_EQ(d.linkType, QStringLiteral("frmAvgBlock")) << "the design is opened or not at all";
        if (!c.handedBack) {
            EXPECT_EQ(loads.calls, QStringList()) << "Cancel changes nothing";
        }
    }
    // Nothing unsaved: no question.
    FakeLoadsModule saved;
    saved.fill(1);
    SurfaceWaterDesign d;
    EXPECT_TRUE(takeLoadsWindowBack(d, saved, [] {
        ADD_FAILURE() << "asked with nothing unsaved";
        return 2;
    }));
}

// ---- The check before a run ----------------------------------------------------

namespace {

// Numbers a run reads that pass no loads rule, and why.
const char* const kReadWithoutRule[] = {
    "heat pump part-load factor", // worked out by the pump evaluation (above 1 for a short pump)
    "heat pump type",             // the pump chosen: water-to-air or water-to-water
    "heat pump typed by hand",    // a flag
    "heat pump nominal flow",     // a 16-bit whole number the catalogue gives
    "number of zones",            // the zones the design holds are walked, whatever the count
    "hourly loads held",          // a flag
};

bool readWithoutRule(const CarriedQuantity& q) {
    for (const char* name : kReadWithoutRule)
        if (std::string(name) == q.name) return true;
    return false;
}

// A design holding two zones of sound loads (a year of hourly loads in the
// first) at 3 gpm per ton and inlets of 85 and 40 F.
void holdSoundLoads(DesignCommon& d) {
    d.flowRate = 3;
    d.inletTemp = {85, 40};
    d.ReDimZoneList(1);
    for (int k = 0; k < 2; ++k) {
        auto z = newZoneWithPump();
        z->setName(linkedZoneName(QStringLiteral("Zone"), k + 1));
        z->ReDimHourlyLoads(8760);
        for (int m = 0; m < 2; ++m) {
            z->setGains(1, m, 40);
            z->setHours(m, 1000);
            z->pump()->capacity[m] = 30;
            z->pump()->efficiency[m] = 4;
            z->setHourlyLoads(100, m, 12);
        }
        z->setDays(5);
        d.ZoneList[size_t(k)] = z;
    }
    d.zoneNumber = d.zoneCount = 2;
    d.includesHourlyData = true;
}

void setHeld(DesignCommon& d, const CarriedQuantity& q, int i, double v) {
    if (q.carrier == Carrier::Design)
        q.setDesign(d, i, v);
    else
        q.setZone(*d.ZoneList[q.carrier == Carrier::FirstZoneHourly ? 0 : 1], i, v);
}

} // namespace

// Every loads input is the rule of a carried quantity that runs check, or
// is listed as one no run reads from the loads a design holds.
TEST(HeldLoadsCheck, EveryLoadsInputIsCheckedBeforeARunOrListedWhy) {
    for (int i = 0; i < int(LoadsInput::Count); ++i) {
        const LoadsInput input = LoadsInput(i);
        SCOPED_TRACE(loadsRule(input).name.toStdString());
        EXPECT_NE(test::heldInput(input).has_value(), test::notHeld(input))
            << "checked in the held loads, or listed as not held: one of the two";
    }
}

// Every number that enters some kind's run passes a loads rule before it,
// or is listed with the reason it needs none.
TEST(HeldLoadsCheck, EveryNumberARunReadsHasItsRule) {
    FakeLoadsModule loads = filledLoads(1, true);
    forEachCarriedQuantity([&](const CarriedQuantity& q) {
        SCOPED_TRACE(q.name);
        bool read = false;
        for (const KindRow& kind : kinds()) {
            auto d = kind.make();
            read = read || entersCalculation(kind.rules(*d), q, true);
        }
        const CarriedValue sample =
            q.carrier == Carrier::Design ? q.ofDesign(DesignCommon{}, 0) : q.ofZone(*loads.zones[0], 0);
        if (!read || !std::holds_alternative<double>(sample)) return;
        EXPECT_NE(q.rule.has_value(), readWithoutRule(q)) << "a rule, or listed as needing none";
    });
}

// Each kind refuses every value a run reads outside its rule, below the
// minimum and above the maximum, naming the zone and the input; a value the
// kind's runs do not read refuses nothing.
TEST(HeldLoadsCheck, EachKindRefusesEveryValueOutsideItsRuleNamingZoneAndInput) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the inputs' names are texts of the library
    for (const KindRow& kind : kinds()) {
        SCOPED_TRACE(kind.what);
        auto d = kind.make();
        holdSoundLoads(*d);
        const LoadsRules rules = kind.rules(*d);
        ASSERT_FALSE(heldLoadsRefusal(*d, rules).has_value())
            << heldLoadsRefusal(*d, rules).value_or(QString()).toStdString();
        forEachCarriedQuantity([&](const CarriedQuantity& q) {
            if (!q.rule) return;
            SCOPED_TRACE(q.name);
            for (int i : elements(q)) {
                for (bool above : {false, true}) {
                    auto held = kind.make();
                    holdSoundLoads(*held);
                    const LoadsInput input = *ruleOfValue(q, i);
                    setHeld(*held, q, i, test::outside(input, above));
                    const std::optional<QString> why = heldLoadsRefusal(*held, rules);
                    if (!checkedBeforeRun(rules, q)) {
                        EXPECT_FALSE(why.has_value()) << i << ": " << why.value_or(QString()).toStdString();
                        continue;
                    }
                    ASSERT_TRUE(why.has_value()) << "value " << i << (above ? " above" : " below");
                    const QString zone = q.carrier == Carrier::Design     ? QString()
                                         : q.carrier == Carrier::EachZone ? QStringLiteral("Zone 2: ")
                                                                          : QStringLiteral("Zone 1: ");
                    EXPECT_TRUE(why->startsWith(zone + loadsRule(input).name)) << why->toStdString();
                }
            }
        });
    }
}

// The block loads a time-step method reads: their loop flow, their zones
// and the year of hourly loads of the first.
TEST(HeldLoadsCheck, BlockLoadsOutsideTheirRulesAreRefusedNamingTheInput) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the inputs' names are texts of the library
    const double nan = std::nan("");
    struct Case {
        const char* what;
        std::function<void(LoadsModel&)> edit;
        const char* named; // nullptr: every input passes
    };
    const Case cases[] = {
        {"as held", [](LoadsModel&) {}, nullptr},
        {"loop flow 0.5", [](LoadsModel& m) { m.data.flowRate = 0.5; }, "Loop flow rate"},
        {"hourly load NaN", [nan](LoadsModel& m) { m.blockZone()->setHourlyLoads(4000, 1, nan); },
         "Zone 1: Hourly load"},
        {"hourly load 1e308", [](LoadsModel& m) { m.blockZone()->setHourlyLoads(0, 0, 1e308); },
         "Zone 1: Hourly load"},
        {"block load 1e308", [](LoadsModel& m) { m.blockZone()->setGains(0, 0, 1e308); },
         "Zone 1: Block load"},
        {"hours NaN", [nan](LoadsModel& m) { m.blockZone()->setHours(1, nan); }, "Zone 1: Hours"},
    };
    BoreholeDesign design;
    design.timeModeValue = 2;
    const LoadsRules rules = boreholeLoadsRules(design);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadsModel m;
        m.data.ReDimZoneList(0);
        auto z = newZoneWithPump();
        z->setName(QStringLiteral("Zone 1"));
        z->ReDimHourlyLoads(8760);
        z->setHourlyLoads(10, 0, 50);
        m.data.ZoneList[0] = z;
        m.data.zoneNumber = 1;
        m.data.includesHourlyData = true;
        c.edit(m);
        const std::optional<QString> why = blockLoadsRefusal(m, rules);
        if (!c.named) {
            EXPECT_FALSE(why.has_value()) << why.value_or(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(why.has_value());
        EXPECT_TRUE(why->startsWith(QString::fromUtf8(c.named))) << why->toStdString();
    }
}
