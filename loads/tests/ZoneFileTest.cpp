#include "loads/core/ZoneFile.h"

#include "LoadsTestSupport.h"
#include "common/core/InputRules.h"
#include "common/core/TextFile.h"
#include "common/tests/FileFieldTable.h"
#include "loads/core/LoadsIO.h"

#include "common/tests/LineKinds.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

// The 30 lines of one zone record.
QStringList zoneRecord(const QString& title, int pumpType) {
    return {"10",   "20",   "30", "40", // cooling blocks
            "1",    "2",    "3",  "4",  // heating blocks
            "1000", "800",              // hours
            "4",    "2.5",  "36", "9",     "0.85",
            "80", // cooling pump
            "3.5",  "2",    "30", "9",     "0.7",
            "70", // heating pump
            "5",  // days
            title,  "Acme", "AX", "AX036", QString::number(pumpType),
            "2",    "0"};
}

void expectZoneRecord(const cvn::Zone& z, const QString& title, int pumpType) {
    EXPECT_EQ(z.gains(0, 0), 10);
    EXPECT_EQ(z.gains(3, 0), 40);
    EXPECT_EQ(z.gains(0, 1), 1);
    EXPECT_EQ(z.gains(3, 1), 4);
    EXPECT_EQ(z.hours(0), 1000);
    EXPECT_EQ(z.hours(1), 800);
    const cvn::MiniPump& p = *z.pump();
    EXPECT_EQ(p.efficiency[0], 4);
    EXPECT_EQ(p.watts[0], 2.5);
    EXPECT_EQ(p.capacity[0], 36);
    EXPECT_EQ(p.flowRate[0], 9);
    EXPECT_EQ(p.plf[0], 0.85);
    EXPECT_EQ(p.elt[0], 80);
    EXPECT_EQ(p.efficiency[1], 3.5);
    EXPECT_EQ(p.elt[1], 70);
    EXPECT_EQ(z.days(), 5);
    EXPECT_EQ(z.title(), title);
    EXPECT_EQ(p.mfgName, "Acme");
    EXPECT_EQ(p.seriesName, "AX");
    EXPECT_EQ(p.name, "AX036");
    EXPECT_EQ(p.pumpType, pumpType);
    EXPECT_EQ(p.number, 2);
    EXPECT_EQ(p.customPump, 0);
}

class ZoneFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(ZoneFileTest, Version1HoldsOnlyTheZoneRecords) {
    QStringList lines{"Zone Data File Version 1.0", "2"};
    lines += zoneRecord("Office", 1);
    lines += zoneRecord("", 0);
    cvn::test::writeLines(path("old.zon"), lines);

    const cvn::ZoneFileContent c = cvn::readZoneFile(path("old.zon"), "Zone", "AcmeAX");
    EXPECT_EQ(c.version, 1.0);
    ASSERT_EQ(c.zones.size(), 2u);
    expectZoneRecord(*c.zones[0], "Office", 1);
    expectZoneRecord(*c.zones[1], "", 0);
    EXPECT_EQ(c.zones[0]->name(), "Zone 1");
    EXPECT_EQ(c.zones[1]->name(), "Zone 2");
    for (const auto& z : c.zones) {
        EXPECT_EQ(z->pump()->elf[0], 0);
        EXPECT_EQ(z->pump()->elf[1], 0);
        EXPECT_EQ(z->pump()->nominalFlow, 0);
        EXPECT_EQ(z->hoursAtPeak(0), 3);
        EXPECT_EQ(z->hoursAtPeak(1), 3);
        EXPECT_EQ(z->totalLoads(6, 1), 0);
    }
    EXPECT_EQ(c.conditions.flowRate, 3.0);
    EXPECT_EQ(c.conditions.inletTemp[0], 85);
    EXPECT_EQ(c.conditions.inletTemp[1], 50);
    EXPECT_EQ(c.conditions.activeSeries, "AcmeAX");
    EXPECT_EQ(c.conditions.inletLoadAirTemp[0], 67);
    EXPECT_EQ(c.conditions.inletLoadAirTemp[1], 70);
    EXPECT_EQ(c.conditions.inletLoadWaterTemp[0], 55);
    EXPECT_EQ(c.conditions.inletLoadWaterTemp[1], 100);
    EXPECT_TRUE(c.hourlyDataFile.isEmpty());
    // first zone water-to-water: the water temperatures, although the second is water-to-air
    EXPECT_EQ(cvn::temporaryInletTempFor(c, 0), 55);
    EXPECT_EQ(cvn::temporaryInletTempFor(c, 1), 100);
}

TEST_F(ZoneFileTest, Version2HasLoopConditionsButNoSeries) {
    QStringList lines{"Zone Data File Version 2.0", "1"};
    lines += zoneRecord("A", 0);
    lines += QStringList{"400", "380", "410"}; // nominal flow, load-side flows
    lines += QStringList{"2.5", "90", "45"};   // loop conditions
    cvn::test::writeLines(path("v2.zon"), lines);

    const cvn::ZoneFileContent c = cvn::readZoneFile(path("v2.zon"), "Zone", "FirstSeries");
    EXPECT_EQ(c.zones[0]->pump()->nominalFlow, 400);
    EXPECT_EQ(c.zones[0]->pump()->elf[1], 410);
    EXPECT_EQ(c.conditions.flowRate, 2.5);
    EXPECT_EQ(c.conditions.inletTemp[0], 90);
    EXPECT_EQ(c.conditions.inletTemp[1], 45);
    EXPECT_EQ(c.conditions.activeSeries, "FirstSeries");
    EXPECT_EQ(c.conditions.inletLoadWaterTemp[1], 100);
    EXPECT_EQ(cvn::temporaryInletTempFor(c, 0), 67);
}

// Two zones with every stored member set, named as a reading names them.
std::vector<std::shared_ptr<cvn::Zone>> sampleZones() {
    std::vector<std::shared_ptr<cvn::Zone>> zones;
    for (int k = 0; k < 2; ++k) {
        auto z = cvn::newZoneWithPump();
        z->setName(QStringLiteral("Zone %1").arg(k + 1));
        z->setTitle(k == 0 ? QStringLiteral("Lobby, east side") : QString());
        for (int b = 0; b < 4; ++b)
            for (int m = 0; m < 2; ++m)
                z->setGains(b, m, 10.25 * (b + 1) + m + k);
        z->setHours(0, 1234.5);
        z->setHours(1, 987 + k);
        z->setDays(5.5);
        cvn::MiniPump& p = *z->pump();
        p.mfgName = QStringLiteral("Acme Ütility");
        p.seriesName = QStringLiteral("AX");
        p.name = QStringLiteral("AX0%1").arg(36 + k);
        p.pumpType = static_cast<int16_t>(k);
        p.number = 3;
        p.customPump = 1;
        p.nominalFlow = 1200;
        for (int m = 0; m < 2; ++m) {
            p.efficiency[m] = 4.2 + m;
            p.watts[m] = 2.75;
            p.capacity[m] = 36.125;
            p.flowRate[m] = 9.5;
            p.plf[m] = 0.8125;
            p.elt[m] = 67 + 3 * m;
            p.elf[m] = 380 + m;
            z->setHoursAtPeak(m, 2.5 + m);
            for (int month = 0; month < 12; ++month) {
                z->setTotalLoads(month, m, 1000.5 * (month + 1) + m);
                z->setPeakLoads(month, m, 12345.75 + month);
            }
        }
        zones.push_back(z);
    }
    return zones;
}

cvn::ZoneFileConditions sampleConditions() {
    cvn::ZoneFileConditions d;
    d.flowRate = 2.75;
    d.inletTemp[0] = 88.5;
    d.inletTemp[1] = 42;
    d.activeSeries = QStringLiteral("AcmeAX");
    d.inletLoadAirTemp[0] = 66;
    d.inletLoadAirTemp[1] = 71;
    d.inletLoadWaterTemp[0] = 54;
    d.inletLoadWaterTemp[1] = 105;
    return d;
}

TEST_F(ZoneFileTest, WrittenFileReadsBackEqual) {
    const auto zones = sampleZones();
    const QStringList lines = cvn::zoneFileLines(zones, sampleConditions(), false, "hourly.csv");
    ASSERT_TRUE(cvn::writeZoneFile(path("a.zon"), lines));
    // 2 + 30 N + 3 N + 3 + 5 + 50 N + 1 lines
    EXPECT_EQ(cvn::readTextLines(path("a.zon")).size(), 2 + 83 * 2 + 9);
    EXPECT_EQ(lines[0], "Zone Data File Version 10.0");
    EXPECT_EQ(lines[1], "2");

    const cvn::ZoneFileContent c = cvn::readZoneFile(path("a.zon"), "Zone", "unused");
    EXPECT_EQ(c.version, 10.0);
    ASSERT_EQ(c.zones.size(), 2u);
    for (int k = 0; k < 2; ++k)
        EXPECT_TRUE(c.zones[k]->sameValues(*zones[k])) << k;
    const cvn::ZoneFileConditions d = sampleConditions();
    EXPECT_EQ(c.conditions.flowRate, d.flowRate);
    EXPECT_EQ(c.conditions.inletTemp[0], d.inletTemp[0]);
    EXPECT_EQ(c.conditions.activeSeries, d.activeSeries);
    EXPECT_EQ(c.conditions.inletLoadAirTemp[1], d.inletLoadAirTemp[1]);
    EXPECT_EQ(c.conditions.inletLoadWaterTemp[1], d.inletLoadWaterTemp[1]);
    EXPECT_EQ(c.hourlyDataFile, "hourly.csv");
}

TEST_F(ZoneFileTest, HybridModeWritesTheLoadsFromBeforeTheSplit) {
    auto zones = sampleZones();
    cvn::Zone& z = *zones[0];
    for (int m = 0; m < 2; ++m) {
        for (int b = 0; b < 4; ++b)
            z.setOrigGains(b, m, 100 + b);
        z.setOrigHours(m, 2000);
        for (int month = 0; month < 12; ++month) {
            z.setOrigTotalLoads(month, m, 7000);
            z.setOrigPeakLoads(month, m, 70000);
        }
    }
    ASSERT_TRUE(cvn::writeZoneFile(path("h.zon"),
                                   cvn::zoneFileLines(zones, sampleConditions(), true, "No Hourly File")));
    const cvn::ZoneFileContent c = cvn::readZoneFile(path("h.zon"), "Zone", "");
    const cvn::Zone& r = *c.zones[0];
    EXPECT_EQ(r.gains(2, 1), 102);
    EXPECT_EQ(r.hours(0), 2000);
    EXPECT_EQ(r.totalLoads(5, 0), 7000);
    EXPECT_EQ(r.peakLoads(5, 1), 70000);
    EXPECT_EQ(r.hoursAtPeak(1), 3.5) << "hours at peak as they are";
    EXPECT_EQ(r.origGains(2, 1), 0) << "the reading fills the split members only";
}

TEST_F(ZoneFileTest, BadFiles) {
    const QStringList full = cvn::zoneFileLines(sampleZones(), sampleConditions(), false, "No Hourly File");
    const struct {
        const char* what;
        int keep; // lines kept of a complete file
        int error;
    } cases[] = {
        {"no zone count", 1, 62},
        {"inside the second zone", 40, 62},
        {"inside the monthly loads", 100, 62},
        {"without the hourly line", static_cast<int>(full.size()) - 1, 62},
    };
    for (const auto& c : cases) {
        cvn::test::writeLines(path("bad.zon"), full.mid(0, c.keep));
        try {
            cvn::readZoneFile(path("bad.zon"), "Zone", "");
            ADD_FAILURE() << c.what;
        } catch (const cvn::VbError& e) {
            EXPECT_EQ(e.number(), c.error) << c.what;
            // Named: the file and its first missing line.
            EXPECT_TRUE(e.messageText().startsWith(
                QStringLiteral(
                    "The file \"bad.zon\" was not opened: line %1: the file ends before this line, "
                    "which holds ")
                    .arg(c.keep + 1)))
                << c.what << ": " << e.messageText().toStdString();
        }
    }
    try {
        cvn::readZoneFile(path("missing.zon"), "Zone", "");
        ADD_FAILURE();
    } catch (const cvn::VbError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

// The version is the whole number after "Version ": 10.12 is later than the
// 10.0 this program writes (read as .12 its monthly loads would be skipped)
// and is refused on line 1, naming the file, as is any later version and a
// header that states none.
TEST_F(ZoneFileTest, TheVersionIsReadWholeAndANewerVersionIsRefused) {
    const auto zones = sampleZones();
    QStringList lines = cvn::zoneFileLines(zones, sampleConditions(), false, "No Hourly File");
    const struct {
        const char* header;
        bool read;
        double version;
    } cases[] = {
        {"Zone Data File Version 10.12", false, 10.12},
        {"Zone Data File Version 10.0", true, 10.0},
        {"Zone Data File Version 7", true, 7},
        {"Zone Data File Version 11.0", false, 11},
        {"Zone Data File Version 99", false, 99},
        {"Zone Data File Version x", false, 0},
        {"Zone Data File", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        lines[0] = QString::fromLatin1(c.header);
        cvn::test::writeLines(path("v.zon"), lines);
        try {
            const cvn::ZoneFileContent r = cvn::readZoneFile(path("v.zon"), "Zone", "");
            EXPECT_TRUE(c.read);
            EXPECT_DOUBLE_EQ(r.version, c.version);
            ASSERT_EQ(r.zones.size(), 2u);
            // Version 5 and later files hold the monthly loads.
            EXPECT_EQ(r.zones[0]->totalLoads(6, 0), zones[0]->totalLoads(6, 0));
            EXPECT_EQ(r.hourlyDataFile, "No Hourly File");
        } catch (const cvn::InputRefused& e) {
            EXPECT_FALSE(c.read);
            EXPECT_EQ(e.refusal().file, "v.zon");
            EXPECT_EQ(e.refusal().line, 1);
        }
    }
}

// The zone file that keeps a design's own zones sits beside the design file.
TEST_F(ZoneFileTest, ADesignsOwnZoneFileSitsBesideIt) {
    EXPECT_EQ(cvn::designZoneFilePath("/work/files/House.cvn"), "/work/files/House.zon");
    EXPECT_EQ(cvn::designZoneFilePath("/work/files/House.v2.cvn"), "/work/files/House.v2.zon");
    const QStringList lines = cvn::zoneFileLines(sampleZones(), sampleConditions(), false, "No Hourly File");
    ASSERT_TRUE(cvn::writeZoneFile(path("own.zon"), lines));
    EXPECT_TRUE(cvn::zoneFileHolds(path("own.zon"), lines));
    QStringList other = lines;
    other[2] = "11";
    EXPECT_FALSE(cvn::zoneFileHolds(path("own.zon"), other));
    EXPECT_FALSE(cvn::zoneFileHolds(path("none.zon"), lines));
}

TEST_F(ZoneFileTest, NegativeOrAbsurdLoadsHoursAndDaysAreRefused) {
    const struct {
        const char* what;
        int index; // in the zone record, which starts on line 3
        const char* value;
    } cases[] = {
        {"a negative block load", 0, "-10"},
        {"a block load of 1E+300", 3, "1E+300"},
        {"negative hours", 8, "-1"},
        {"negative days", 22, "-5"},
    };
    for (const auto& c : cases) {
        QStringList lines{"Zone Data File Version 1.0", "1"};
        QStringList rec = zoneRecord("A", 0);
        rec[c.index] = QString::fromLatin1(c.value);
        lines += rec;
        cvn::test::writeLines(path("bad.zon"), lines);
        try {
            cvn::readZoneFile(path("bad.zon"), "Zone", "");
            ADD_FAILURE() << c.what;
        } catch (const cvn::VbError& e) {
            // The message names the file, the line and the input.
            EXPECT_EQ(e.number(), 380) << c.what;
            EXPECT_TRUE(e.messageText().contains(QStringLiteral("bad.zon"))) << e.messageText().toStdString();
            const auto* refused = dynamic_cast<const cvn::ZoneFieldRefused*>(&e);
            ASSERT_NE(refused, nullptr) << c.what;
            EXPECT_EQ(refused->refusal().line, c.index + 3) << c.what;
            EXPECT_TRUE(e.messageText().contains(QStringLiteral("line %1").arg(c.index + 3)))
                << e.messageText().toStdString();
        }
    }
}

// A number line is one number and nothing else: "12.5 kBtu" and "none" were
// once read by their leading number (12.5 and 0), and a whole-number member
// was rounded; each is now refused on its line.
TEST_F(ZoneFileTest, NumbersAreReadWhole) {
    const struct {
        int index; // in the zone record, which starts on line 3
        const char* value;
    } cases[] = {{0, "12.5 kBtu"}, {1, "none"}, {27, "2.5"}, {28, "3.5"}, {9, ""}};
    for (const auto& c : cases) {
        QStringList lines{"Zone Data File Version 1.0", "1"};
        QStringList rec = zoneRecord("A", 0);
        rec[c.index] = QString::fromLatin1(c.value);
        lines += rec;
        cvn::test::writeLines(path("n.zon"), lines);
        try {
            cvn::readZoneFile(path("n.zon"), "Zone", "");
            ADD_FAILURE() << c.value;
        } catch (const cvn::ZoneFieldRefused& e) {
            EXPECT_EQ(e.refusal().line, c.index + 3) << c.value;
        }
    }
}

// The heat pump and conditions fields that once opened whatever they held:
// capacity -48, power "abc", COP NaN, 0 or -2 units of a heat pump with a
// capacity, a loop flow of 1E+300 and a loop inlet of 1E+09 °F.
TEST_F(ZoneFileTest, HeatPumpAndConditionsOutOfRuleAreRefused) {
    const QStringList good = cvn::zoneFileLines(sampleZones(), sampleConditions(), false, "No Hourly File");
    // Lines: header, count, then 30 per zone; the conditions follow the two
    // zones' records and their 3 lines each.
    const int conditions = 2 + 2 * 30 + 2 * 3 + 1;
    const struct {
        int line;
        const char* value;
    } cases[] = {{3 + 12, "-48"}, {3 + 11, "abc"},       {3 + 10, "NaN"},         {3 + 28, "0"},
                 {3 + 28, "-2"},  {conditions, "1e300"}, {conditions + 1, "1e9"}, {3 + 15, "1e9"}};
    for (const auto& c : cases) {
        QStringList lines = good;
        lines[c.line - 1] = QString::fromLatin1(c.value);
        cvn::test::writeLines(path("p.zon"), lines);
        try {
            cvn::readZoneFile(path("p.zon"), "Zone", "");
            ADD_FAILURE() << c.line << " " << c.value;
        } catch (const cvn::ZoneFieldRefused& e) {
            EXPECT_EQ(e.refusal().line, c.line) << c.value;
            EXPECT_EQ(e.refusal().file, "p.zon");
        }
    }
}

// Every number line of a zone file, found through the reader's own field
// list, edited to out of range, 0, negative, 1E+308, NaN, text and empty.
TEST_F(ZoneFileTest, EveryNumberLineReadByItsRule) {
    const QStringList good = cvn::zoneFileLines(sampleZones(), sampleConditions(), false, "No Hourly File");
    cvn::test::writeLines(path("good.zon"), good);
    const cvn::FileFields fields = cvn::zoneFileFields(path("good.zon"));
    const cvn::test::FieldWalk walk =
        cvn::test::walkFileFields(fields, good, "f.zon", [&](const QStringList& lines) {
            cvn::test::writeLines(path("f.zon"), lines);
            cvn::test::FieldRead r;
            try {
                const cvn::ZoneFileContent c = cvn::readZoneFile(path("f.zon"), "Zone", "");
                r.ok = true;
                r.written = cvn::zoneFileLines(c.zones, c.conditions, false, c.hourlyDataFile);
            } catch (const cvn::ZoneFieldRefused& e) {
                r.refusal = e.refusal();
                r.message = e.messageText();
            } catch (const cvn::VbError& e) {
                r.message = e.messageText();
            }
            return r;
        });
    EXPECT_GT(walk.fields, 150);
    // No number of the file may be negative but the load-side entering
    // temperatures (°F below 0 are cold, not wrong).
    const cvn::ZoneFileRules& r = cvn::zoneFileRules();
    EXPECT_EQ(walk.tookNegative, (QSet<QString>{r.loadTemperature.name, r.loopTemperature.name}));
    // 0 is read where it means "none": a load, hours, a heat pump not yet
    // chosen (COP, power, capacity, flow, factor, nominal and load flows), days,
    // the water-to-air type, the catalogue flag, and 0 °F; never a loop flow.
    EXPECT_FALSE(walk.tookZero.contains(r.loopFlow.name));
    EXPECT_FALSE(walk.tookZero.contains(r.units.name)) << "a heat pump with a capacity has units";
}

TEST(HourlyFileEntryTest, NamesInTheHourlyFolderAreStoredRelative) {
    const QString folder = cvn::hourlyDataFolder();
    EXPECT_TRUE(folder.endsWith("/Loads Files/Hourly Data Files/"));
    EXPECT_EQ(cvn::hourlyFileEntry(folder + "year.csv"), "year.csv");
    EXPECT_EQ(cvn::hourlyFileEntry(folder + "sub/year.csv"), "sub/year.csv");
    EXPECT_EQ(cvn::hourlyFileEntry("year.csv"), "year.csv") << "a relative name stays as it is";
    EXPECT_EQ(cvn::hourlyFileEntry("/elsewhere/a/very/long/folder/name/year.csv"), "year.csv")
        << "a file that cannot be copied in: its bare name (the reading says it is missing)";
}

// A file imported from elsewhere is copied into the hourly data folder, so
// the zone file names it there and reads it again; a file of the same name
// there holding other loads is kept, and the copy takes the next free name.
TEST(HourlyFileEntryTest, AFileFromElsewhereIsCopiedIntoTheHourlyFolder) {
    QTemporaryDir elsewhere;
    const QString folder = cvn::hourlyDataFolder();
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    write(elsewhere.filePath("import.csv"), "year one");
    EXPECT_EQ(cvn::hourlyFileEntry(elsewhere.filePath("import.csv")), "import.csv");
    EXPECT_EQ(read(folder + "import.csv"), "year one");
    EXPECT_EQ(cvn::hourlyFileEntry(elsewhere.filePath("import.csv")), "import.csv")
        << "saved again: the same copy";
    QDir().mkpath(elsewhere.filePath("other"));
    write(elsewhere.filePath("other/import.csv"), "year two");
    EXPECT_EQ(cvn::hourlyFileEntry(elsewhere.filePath("other/import.csv")), "import (2).csv");
    EXPECT_EQ(read(folder + "import.csv"), "year one");
    EXPECT_EQ(read(folder + "import (2).csv"), "year two");
}

} // namespace

// Every line of a zone file is read by its rule but the text lines of the
// list below: each line edited to text and to 1E+308 is refused, so a number
// line read without its rule (a plain conversion, a read of any number)
// fails here even where the field walk above does not list it.
TEST_F(ZoneFileTest, EveryLineIsReadByItsRuleButTheTexts) {
    const QStringList good = cvn::zoneFileLines(sampleZones(), sampleConditions(), false, "No Hourly File");
    auto reads = [&](const QStringList& lines) {
        cvn::test::writeLines(path("k.zon"), lines);
        try {
            (void)cvn::readZoneFile(path("k.zon"), "Zone", "");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    const cvn::test::LineKinds kinds = cvn::test::lineKinds(good, reads, 1, int(good.size()));
    ASSERT_EQ(good.size(), 177);
    EXPECT_EQ(kinds.anyNumber, QList<int>{});
    // Of each zone record: its title, the heat pump's maker, series and
    // model; the loop conditions' series; the hourly data file.
    EXPECT_EQ(kinds.text, (QList<int>{26, 27, 28, 29, 56, 57, 58, 59, 72, 177}));
}
