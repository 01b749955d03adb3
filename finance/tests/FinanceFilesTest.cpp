// The project file (.fin) and the defaults file (cvnfi.ini): line layout,
// round trip, older versions and files that cannot be read whole.
#include "finance/core/FinanceFiles.h"
#include "FinanceTestCase.h"
#include "common/core/Folders.h"
#include "common/tests/FileFieldTable.h"
#include "common/tests/LineKinds.h"
#include "finance/core/FinanceInputRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace cvn::fin::test {

class FinanceFiles : public FinanceTest {
protected:
    // A model that differs from the defaults in every kind of line.
    void useDistinctValues() {
        useWorkedCase();
        m.geoSystem.equipmentName[kCooling] = QStringLiteral("Heat pump, two-stage");
        m.geoSystem.eqvFullLoadHours[kHeating] = 1234;
        m.geoSystem.waterUsage[kCooling] = 1.0 / 3.0;
        m.hybridSystem.fuelType[kCooling] = QStringLiteral("Propane");
        m.alternateSystem[3].installationArea[kHeating] = 123.456789012345;
        m.altLifecycleCosts[4].Salvage = kNoSalvage;
        m.discountRate = 5.25;
        m.numberOfYears = 25;
        m.currentAltSystem = 3;
        m.currentInflationSource = 6;
        m.utility[2].nightCost[1] = 0.75;
        m.currentCostSystemType = 8;
        m.currentCostFuelSlot = 2;
        m.systemTypeCosts[9].salvageValue[3] = 0.125;
        m.systemTypeCosts[4].replacementPeriod[2] = 17;
        m.systemTypeCosts[4].controlsCost[2] = 1.5e-7;
        m.co2Data = {5, 1.25, 22.5};
        m.floorSpace = 12500;
        m.leaseValue = 2.75;
        m.taxData.fixedTaxCredit = 5000;
        m.taxData.geothermalDepreciationSchedule = 7;
        m.taxData.renewableHeatIncentive = 0.07;
        m.macrsCheck = true;
        m.salvageCheck = true;
        m.subsurfaceCostPerLength = 12.5;
        m.subsurfaceCostPerArea = 3.25;
        m.pipeLengthBasis = false;
        m.totalPipeLength = 4321;
        m.totalArea = 9876;
        m.importOption = true;
        m.maintenanceInflationRate = 3.5;
    }
};

TEST_F(FinanceFiles, LineCountsOfTheStandardModel) {
    // Project: header, two system blocks of 65, 6 + 8 cost lines, the count,
    // five alternates of 65 + 6 + 8, six settings, 8 sources of 6 lines, four
    // table settings, 11 rows of 1 + 8 x 4, 3 + 3 + 4 + 2 + 2 lines; then 4 +
    // 2 + 2 + 1 + 2 lines, 11 x 8 x 2 lines and one; then the results state
    // (a new model has none: the one line "none").
    const int toRow24 = 1 + 2 * 65 + 6 + 8 + 1 + 5 * 79 + 6 + 8 * 6 + 4 + 11 * 33 + 14;
    EXPECT_EQ(toRow24, 976);
    EXPECT_EQ(financeProjectLines(m).size(), toRow24 + 11 + 176 + 1 + 1);
    EXPECT_EQ(financeProjectLines(m).size(), 1165);
    EXPECT_EQ(financeProjectLines(m).last(), QStringLiteral("none"));
    // Defaults: two header lines, 5 settings, 48, 4, 363, 10 lines to 432.
    const QStringList ini = financeDefaultsLines(m);
    EXPECT_EQ(ini.size(), 619);
    EXPECT_EQ(ini[0], QStringLiteral("Corvane Initialization File Version 10.0"));
    EXPECT_EQ(ini[1], QStringLiteral("Finance"));
    EXPECT_EQ(ini[432], QStringLiteral("10")); // line 433: the geothermal depreciation period
    EXPECT_EQ(financeProjectLines(m)[0], QStringLiteral("Corvane Finance Data File Version 10.1"));
}

TEST_F(FinanceFiles, ProjectRoundTripKeepsEveryValue) {
    useDistinctValues();
    ASSERT_TRUE(calculate().ok());
    const QString path = documentsFile(QStringLiteral("finance/RoundTrip.fin"), true);
    ASSERT_TRUE(writeFinanceProject(m, path).ok);

    FinanceModel back;
    InitializeFinanceDefaults(back, englishTexts());
    back.project.projectName = QStringLiteral("kept");
    const FinanceFileResult r = readFinanceProject(back, path);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.version, 10.1);
    EXPECT_EQ(financeProjectLines(back), financeProjectLines(m));
    // The results record comes back whole, in its state.
    EXPECT_EQ(financeResultsState(back), ResultsState::Current);
    EXPECT_TRUE(back.results.value() == m.results.value());
    EXPECT_NEAR(back.geoSystem.waterUsage[kCooling], 1.0 / 3.0, 1e-15); // 15 significant digits
    EXPECT_EQ(back.alternateSystem[3].installationArea[kHeating], 123.456789012345);
    EXPECT_EQ(back.systemTypeCosts[4].controlsCost[2], 1.5e-7);
    EXPECT_EQ(back.altLifecycleCosts[4].Salvage, kNoSalvage);
    EXPECT_TRUE(back.macrsCheck);
    EXPECT_FALSE(back.pipeLengthBasis);
    EXPECT_TRUE(back.importOption);
    EXPECT_TRUE(back.importedFromDesign); // Manual not chosen: the values count as imported
    EXPECT_EQ(back.project.projectName, QStringLiteral("kept"));
}

TEST_F(FinanceFiles, HeaderVersionIsTheNumberAfterVersion) {
    const struct {
        const char* header;
        std::optional<double> version;
    } cases[] = {
        {"Corvane Finance Data File Version 10.0", 10.0},
        {"Corvane Finance Data File Version 10.12", 10.12}, // not .12
        {"Version 7.10", 7.1},
        {"Version 12", 12.0},
        {"Anything at all 7.3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(financeHeaderVersion(QString::fromLatin1(c.header)), c.version) << c.header;
}

// Both readers open the versions this program writes and older ones; a file
// of a later version, or a first line stating none, is refused on line 1,
// naming the file, and leaves the model as it was.
TEST_F(FinanceFiles, ReadersRefuseANewerVersionOrNone) {
    useDistinctValues();
    const QString noVersion = GetResourceText(16307);
    const auto newer = [](const char* version, const char* newest) {
        return GetResourceText(16202).arg(QLatin1String(version), QLatin1String(newest));
    };
    struct Case {
        const char* header;
        bool project;    // else the defaults file
        QString refusal; // empty: opens
    };
    const std::vector<Case> cases{
        {"Corvane Finance Data File Version 10.1", true, {}},
        {"Corvane Finance Data File Version 10.12", true, newer("10.12", "10.1")},
        {"Corvane Finance Data File Version 11.0", true, newer("11", "10.1")},
        {"Corvane Finance Data File Version 99", true, newer("99", "10.1")},
        {"Corvane Finance Data File", true, noVersion},
        {"Corvane Initialization File Version 10.0", false, {}},
        {"Corvane Initialization File Version 10.12", false, newer("10.12", "10.0")},
        {"Corvane Initialization File Version 11.0", false, newer("11", "10.0")},
        {"Corvane Initialization File Version 99", false, newer("99", "10.0")},
        {"Corvane Initialization File", false, noVersion},
    };
    for (const Case& c : cases) {
        QStringList lines = c.project ? financeProjectLines(m) : financeDefaultsLines(m);
        lines[0] = QString::fromLatin1(c.header);
        FinanceModel back;
        InitializeFinanceDefaults(back, englishTexts());
        const QStringList before = financeProjectLines(back);
        const QString file = QStringLiteral("read.fin");
        const FinanceFileResult r = c.project ? readFinanceProjectLines(back, lines, file)
                                              : readFinanceDefaultsLines(back, lines, file);
        EXPECT_EQ(r.ok, c.refusal.isEmpty()) << c.header;
        if (c.refusal.isEmpty()) continue;
        ASSERT_TRUE(r.refusal.has_value()) << c.header;
        EXPECT_EQ(r.refusal->file, file) << c.header;
        EXPECT_EQ(r.refusal->line, 1) << c.header;
        EXPECT_EQ(r.refusal->what, c.refusal) << c.header;
        EXPECT_TRUE(r.message.contains(file)) << c.header;
        EXPECT_EQ(financeProjectLines(back), before) << c.header;
    }
}

// A file cut short, of either kind: refused at the line after its last,
// naming the file, with the version its first line gave, and the model
// keeps what it held.
TEST_F(FinanceFiles, AFileCutShortLeavesTheModelAsItWas) {
    useDistinctValues();
    struct Case {
        const char* what;
        bool project; // else the defaults file
        int kept;     // lines left of the file
        double version;
    };
    const Case cases[] = {
        {"project after its header", true, 1, 10.1},
        {"project half way", true, 500, 10.1},
        {"defaults after its heading", false, 2, 10.0},
        {"defaults half way", false, 200, 10.0},
    };
    for (const Case& c : cases) {
        const QStringList lines =
            (c.project ? financeProjectLines(m) : financeDefaultsLines(m)).mid(0, c.kept);
        FinanceModel back;
        InitializeFinanceDefaults(back, englishTexts());
        const QStringList before = financeProjectLines(back);
        const QString file = QStringLiteral("short.fin");
        const FinanceFileResult r = c.project ? readFinanceProjectLines(back, lines, file)
                                              : readFinanceDefaultsLines(back, lines, file);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.errorNumber, ErrPastEndOfFile) << c.what;
        EXPECT_DOUBLE_EQ(r.version, c.version) << c.what;
        ASSERT_TRUE(r.refusal.has_value()) << c.what;
        EXPECT_EQ(r.refusal->file, file) << c.what;
        EXPECT_EQ(r.refusal->line, c.kept + 1) << c.what;
        EXPECT_EQ(financeProjectLines(back), before) << c.what;
    }
}

TEST_F(FinanceFiles, OlderProjectStopsAfterTheOptionRows) {
    useDistinctValues();
    QStringList lines = financeProjectLines(m).mid(0, 976);
    lines[0] = QStringLiteral("Corvane Finance Data File Version 7.2");
    FinanceModel back;
    InitializeFinanceDefaults(back, englishTexts());
    const FinanceFileResult r = readFinanceProjectLines(back, lines, QStringLiteral("a.fin"));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(back.discountRate, 5.25);                         // row 8
    EXPECT_EQ(back.taxData.fixedTaxCredit, 5000);               // row 22
    EXPECT_EQ(back.taxData.geothermalDepreciationSchedule, 10); // row 25 keeps the window's value
    EXPECT_FALSE(back.macrsCheck);
    EXPECT_EQ(back.maintenanceInflationRate, 4);
    EXPECT_TRUE(back.pipeLengthBasis);
}

TEST_F(FinanceFiles, LineFormsAsRead) {
    QStringList lines = financeProjectLines(m);
    const int hoursLine = 1 + 1 + 12 + 2; // header, name, 12 totals, equipment, fuel
    // Full-load hours are whole hours of a year: anything else is refused on
    // its line (it was once read by its leading number, "12abc" as 12).
    const struct {
        const char* text;
        int hours; // -1: refused
    } cases[] = {{"2000", 2000}, {" 8760 ", 8760}, {"2.5", -1}, {"  12abc", -1}, {"", -1},
                 {"-7", -1},     {"8761", -1},     {"1,5", -1}, {"nan", -1},     {"abc", -1}};
    for (const auto& c : cases) {
        lines[hoursLine] = QString::fromLatin1(c.text);
        FinanceModel back = m;
        const FinanceFileResult r = readFinanceProjectLines(back, lines, QStringLiteral("a.fin"));
        if (c.hours < 0) {
            EXPECT_FALSE(r.ok) << c.text;
            ASSERT_TRUE(r.refusal.has_value()) << c.text;
            EXPECT_EQ(r.refusal->line, hoursLine + 1) << c.text;
            EXPECT_EQ(back.geoSystem.eqvFullLoadHours[kCooling], m.geoSystem.eqvFullLoadHours[kCooling]);
            continue;
        }
        ASSERT_TRUE(r.ok) << c.text;
        EXPECT_EQ(back.geoSystem.eqvFullLoadHours[kCooling], c.hours) << c.text;
    }
    // Check lines: " 1 " ticks and " 0 " clears, blanks around them aside;
    // flag lines: "True" or "False" in any case. Anything else was once read
    // as "no" and saved as such: now it is refused on its line.
    const int macrsLine = 976 + 4;
    lines = financeProjectLines(m);
    lines[macrsLine] = QStringLiteral("0");
    lines[macrsLine + 1] = QStringLiteral("1");
    lines[972] = QStringLiteral("true");           // Import line
    lines[973] = QStringLiteral(" FALSE ");        // Manual line
    lines[macrsLine + 4] = QStringLiteral("True"); // basis: the pipe length
    FinanceModel back = m;
    ASSERT_TRUE(readFinanceProjectLines(back, lines, QStringLiteral("a.fin")).ok);
    EXPECT_FALSE(back.macrsCheck);
    EXPECT_TRUE(back.salvageCheck);
    EXPECT_TRUE(back.importOption);
    EXPECT_TRUE(back.importedFromDesign);
    EXPECT_TRUE(back.pipeLengthBasis);
    for (const auto& [line, text] :
         {std::pair{macrsLine, "-1"}, std::pair{macrsLine + 1, " 2 "}, std::pair{972, ""},
          std::pair{973, "yes"}, std::pair{macrsLine + 4, "1"}}) {
        QStringList bad = financeProjectLines(m);
        bad[line] = QString::fromLatin1(text);
        FinanceModel untouched = m;
        const FinanceFileResult r = readFinanceProjectLines(untouched, bad, QStringLiteral("a.fin"));
        EXPECT_FALSE(r.ok) << text;
        ASSERT_TRUE(r.refusal.has_value()) << text;
        EXPECT_EQ(r.refusal->line, line + 1) << text;
        EXPECT_TRUE(r.refusal->what.contains(QString::fromLatin1(text).trimmed())) << r.message.toStdString();
    }
}

// Every number line of the project and defaults files, found through the
// readers' own field lists, edited to out of range, 0, negative, 1E+308, NaN,
// text and empty: refused naming the file, the line and the input, or read,
// written and read back to the same file.
TEST_F(FinanceFiles, EveryNumberLineReadByItsRule) {
    useDistinctValues();
    ASSERT_TRUE(calculate().ok()); // the results lines are written too
    const QString file = QStringLiteral("/jobs/job.fin");
    const cvn::test::FieldWalk project = cvn::test::walkFileFields(
        financeProjectFields(m), financeProjectLines(m), file, [&](const QStringList& lines) {
            FinanceModel back = m;
            const FinanceFileResult r = readFinanceProjectLines(back, lines, file);
            return cvn::test::FieldRead{r.ok, r.refusal, r.message,
                                        r.ok ? financeProjectLines(back) : QStringList()};
        });
    EXPECT_GT(project.fields, 1000);
    const QString ini = QStringLiteral("cvnfi.ini");
    const cvn::test::FieldWalk defaults = cvn::test::walkFileFields(
        financeDefaultsFields(m), financeDefaultsLines(m), ini, [&](const QStringList& lines) {
            FinanceModel back = m;
            const FinanceFileResult r = readFinanceDefaultsLines(back, lines, ini);
            return cvn::test::FieldRead{r.ok, r.refusal, r.message,
                                        r.ok ? financeDefaultsLines(back) : QStringList()};
        });
    EXPECT_GT(defaults.fields, 400);
    // Only amounts the analysis computes (costs, savings, a salvage) may be
    // negative: a salvage or a saving is money back.
    const std::optional<double> computedMin = financeInputRules().computed.min;
    QSet<QString> results;
    for (const FileField& f : financeProjectFields(m))
        if (f.rule.min == computedMin) results.insert(f.rule.name);
    EXPECT_GT(results.size(), 60);
    EXPECT_EQ(project.tookNegative, results);
    EXPECT_EQ(defaults.tookNegative, QSet<QString>{GetResourceText(6719)}); // each cost-table slot's salvage
    // Every input may be 0 but the analysis period (at least one year): 0
    // hours, capacity, efficiency, pump or area means "none of it" in the
    // formulas, and 0 % or $0 is a rate or price of nothing.
    for (const QSet<QString>& zero : {project.tookZero, defaults.tookZero})
        EXPECT_FALSE(zero.contains(financeInputRules().analysisPeriod.name));
    EXPECT_TRUE(project.tookZero.contains(financeInputRules().unitEfficiency.name));
}

// The results are current exactly while the inputs the calculation reads are
// those of its run. Every number line the reader lists (not a list kept
// here), changed to another value its rule takes and read: a line that holds
// an input gives another digest of the inputs, so that results calculated
// before are stale; an amount the calculation computes (in the inputs part
// or the results record) leaves the digest as it was. Names that enter no
// calculation and the choices of what a page shows leave it too; the check
// boxes, a cost table's names and the equipment and fuel names enter it.
TEST_F(FinanceFiles, EveryInputLineEntersTheInputsDigest) {
    useDistinctValues();
    ASSERT_TRUE(calculate().ok());
    ASSERT_EQ(financeResultsState(m), ResultsState::Current);
    const QStringList good = financeProjectLines(m);
    const QByteArray digest = financeInputsDigest(m);
    const std::optional<double> computedMin = financeInputRules().computed.min;
    QStringList notInDigest, resultsInDigest;
    int inputs = 0, results = 0;
    for (const FileField& f : financeProjectFields(m)) {
        if (f.structural) continue; // a count or a choice: it decides which lines follow
        const QString line = good[f.line - 1];
        bool isNumber = false;
        const double was = line.toDouble(&isNumber);
        ASSERT_TRUE(isNumber) << f.line << ": " << line.toStdString();
        std::optional<double> other;
        for (double v : {was + 1, was * 1.1, was - 1, was / 2, f.rule.min.value_or(0) + 1}) {
            if (f.heldWhole || f.rule.integer) v = std::round(v);
            if (v != was && f.rule.accepts(v)) {
                other = v;
                break;
            }
        }
        if (!other) continue;
        QStringList lines = good;
        lines[f.line - 1] = QString::number(*other, 'g', 15);
        FinanceModel back = m;
        if (!readFinanceProjectLines(back, lines, QStringLiteral("x.fin")).ok)
            continue; // the line's value refused with others
        const QString what =
            QStringLiteral("line %1 (%2): %3 -> %4").arg(f.line).arg(f.rule.name, line, lines[f.line - 1]);
        if (f.rule.min == computedMin) {
            ++results;
            if (financeInputsDigest(back) != digest) resultsInDigest << what;
        } else {
            ++inputs;
            if (financeInputsDigest(back) == digest) notInDigest << what;
        }
    }
    EXPECT_GT(inputs, 300);
    EXPECT_GT(results, 300);
    EXPECT_TRUE(notInDigest.isEmpty()) << notInDigest.size() << " inputs out of the digest:\n"
                                       << notInDigest.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(resultsInDigest.isEmpty()) << resultsInDigest.join(QLatin1Char('\n')).toStdString();

    const struct {
        const char* what;
        std::function<void(FinanceModel&)> change;
        bool input;
    } kinds[] = {
        {"the alternate on show", [](FinanceModel& x) { x.currentAltSystem = 1; }, false},
        {"the energy source on show", [](FinanceModel& x) { x.currentInflationSource = 2; }, false},
        {"the cost-table row on show", [](FinanceModel& x) { x.currentCostSystemType = 3; }, false},
        {"the cost-table slot on show", [](FinanceModel& x) { x.currentCostFuelSlot = 4; }, false},
        {"a system's name", [](FinanceModel& x) { x.alternateSystem[2].name = QStringLiteral("Plant B"); },
         false},
        {"an energy source's name", [](FinanceModel& x) { x.utility[3].name = QStringLiteral("LPG"); },
         false},
        {"the incentives' name", [](FinanceModel& x) { x.taxData.name = QStringLiteral("State"); }, false},
        {"the units shown", [](FinanceModel& x) { x.metricDisplay = !x.metricDisplay; }, false},
        {"the MACRS check", [](FinanceModel& x) { x.macrsCheck = !x.macrsCheck; }, true},
        {"the salvage check", [](FinanceModel& x) { x.salvageCheck = !x.salvageCheck; }, true},
        {"the subsurface basis", [](FinanceModel& x) { x.pipeLengthBasis = !x.pipeLengthBasis; }, true},
        {"an equipment name",
         [](FinanceModel& x) { x.alternateSystem[0].equipmentName[kCooling] = QStringLiteral("Boiler"); },
         true},
        {"a fuel", [](FinanceModel& x) { x.hybridSystem.fuelType[kHeating] = QStringLiteral("Propane"); },
         true},
        {"a cost-table row's name",
         [](FinanceModel& x) { x.systemTypeCosts[2].name = QStringLiteral("Other"); }, true},
        {"a cost-table slot's fuel",
         [](FinanceModel& x) { x.systemTypeCosts[2].fuelType[1] = QStringLiteral("Wood"); }, true},
    };
    for (const auto& k : kinds) {
        FinanceModel changed = m;
        k.change(changed);
        EXPECT_EQ(financeResultsState(changed), k.input ? ResultsState::Stale : ResultsState::Current)
            << k.what;
        // Written and read back, in the state it had.
        FinanceModel back;
        InitializeFinanceDefaults(back, englishTexts());
        ASSERT_TRUE(readFinanceProjectLines(back, financeProjectLines(changed), QStringLiteral("x.fin")).ok);
        EXPECT_EQ(financeResultsState(back), financeResultsState(changed)) << k.what;
    }
}

// The efficiency of a system: 0 (no equipment) or from 0.01 to 100; the
// analysis gave a life-cycle total of -6.4E+304 $ for a COP of -1E-300 and
// moved the savings with no message for a COP of -5.
// Every stored result (an amount the analysis computed, in the inputs part
// or the results record) refused on its line names that result, never the
// bare "Value" they were all once read as.
TEST_F(FinanceFiles, RefusedResultsNameTheResultAndItsLine) {
    useDistinctValues();
    ASSERT_TRUE(calculate().ok());
    const QString file = QStringLiteral("/jobs/job.fin");
    const QStringList good = financeProjectLines(m);
    const auto refusalAt = [&](int line) {
        QStringList lines = good;
        lines[line - 1] = QStringLiteral("1E+301");
        FinanceModel back = m;
        return readFinanceProjectLines(back, lines, file);
    };
    // Where each result lies, counted from the layout: a system block is its
    // name, 12 totals, then per mode 2 names, hours, capacity, efficiency, the
    // pump input power, 5 inputs and 15 amounts. The results record ends the
    // file: state, years, salvage flag, 6 annual and 14 life-cycle costs, tax
    // credits, depreciation, the count, then five alternates of 32 lines.
    const int n = int(good.size());
    const int state = n - 5 * 32 - 25;
    const struct {
        int line;
        const char* name;
    } cases[] = {
        {3, "Water amount, annual total"},
        {14, "CO2 emissions cost, life-cycle total"},
        {20, "Circulation pump input power (cooling)"},
        {26, "CO2 amount, annual (cooling)"},
        {34, "Power cost, annual (cooling)"},
        {40, "Water cost, life-cycle (cooling)"},
        {46, "Circulation pump input power (heating)"},
        {state + 3, "CO2 emissions cost, annual"},
        {state + 8, "Water cost, annual"},
        {state + 9, "Energy cost, life-cycle"},
        {state + 15, "Installation cost after incentives, life-cycle"},
        {state + 22, "Total installation cost, life-cycle"},
        {state + 24, "Depreciation"},
        {n - 11, "Total cost, life-cycle"},
        {n - 5, "Simple Payback"},
        {n - 1, "NPV Total RHI"},
        {n, "IRR"},
    };
    for (const auto& c : cases) {
        const FinanceFileResult r = refusalAt(c.line);
        ASSERT_TRUE(r.refusal.has_value()) << c.name;
        EXPECT_EQ(r.refusal->line, c.line) << c.name;
        EXPECT_TRUE(r.refusal->what.startsWith(QString::fromUtf8(c.name))) << r.refusal->what.toStdString();
    }
    // Every result line, found through the reader's own field list.
    const std::optional<double> computedMin = financeInputRules().computed.min;
    int walked = 0;
    for (const FileField& f : financeProjectFields(m)) {
        if (f.rule.min != computedMin) continue;
        ++walked;
        const FinanceFileResult r = refusalAt(f.line);
        ASSERT_TRUE(r.refusal.has_value()) << f.line;
        EXPECT_EQ(r.refusal->line, f.line);
        EXPECT_NE(f.rule.name, GetResourceText(16400)) << "line " << f.line;
        EXPECT_TRUE(r.refusal->what.startsWith(f.rule.name)) << r.refusal->what.toStdString();
    }
    EXPECT_GT(walked, 500);
}

TEST_F(FinanceFiles, EfficiencyAndAreaRefused) {
    useDistinctValues();
    const QStringList good = financeProjectLines(m);
    const int copLine = 1 + 1 + 12 + 2 + 1 + 1 + 1; // the geothermal cooling COP
    const int hybridAreaLine = 89;                  // the hybrid's cooling installation area
    ASSERT_EQ(good[copLine - 1].toDouble(), m.geoSystem.unitEfficiency[kCooling]);
    ASSERT_EQ(good[hybridAreaLine - 1].toDouble(), m.hybridSystem.installationArea[kCooling]);
    const struct {
        int line;
        const char* text;
        bool read;
    } cases[] = {{copLine, "-1e-300", false},    {copLine, "-5", false},  {copLine, "1e-300", false},
                 {copLine, "0.009", false},      {copLine, "0", true},    {copLine, "0.01", true},
                 {copLine, "100", true},         {copLine, "101", false}, {hybridAreaLine, "1E+299", false},
                 {hybridAreaLine, "1E+07", true}};
    for (const auto& c : cases) {
        QStringList lines = good;
        lines[c.line - 1] = QString::fromLatin1(c.text);
        FinanceModel back = m;
        const FinanceFileResult r = readFinanceProjectLines(back, lines, QStringLiteral("p.fin"));
        EXPECT_EQ(r.ok, c.read) << c.text << " " << r.message.toStdString();
        if (!c.read) {
            ASSERT_TRUE(r.refusal.has_value());
            EXPECT_EQ(r.refusal->line, c.line);
            continue;
        }
        // What opens, saves and opens again as it was.
        FinanceModel again = m;
        ASSERT_TRUE(readFinanceProjectLines(again, financeProjectLines(back), QStringLiteral("a.fin")).ok)
            << c.text;
        EXPECT_EQ(financeProjectLines(again), financeProjectLines(back)) << c.text;
    }
}

TEST_F(FinanceFiles, UnreadableProjectChangesNothing) {
    useDistinctValues();
    const QStringList good = financeProjectLines(m);
    FinanceModel before;
    InitializeFinanceDefaults(before, englishTexts());
    const QStringList untouched = financeProjectLines(before);
    const int alternatesLine = 1 + 2 * 65 + 6 + 8;
    const struct {
        const char* what;
        QStringList lines;
        int error;
    } cases[] = {
        {"cut short", good.mid(0, 600), 62},
        {"seven alternates",
         [&] {
             QStringList l = good;
             l[alternatesLine] = QStringLiteral("7");
             return l;
         }(),
         9},
        // Once error 6 (beyond 16 bits); now refused by the hours' own rule.
        {"hours beyond a year",
         [&] {
             QStringList l = good;
             l[16] = QStringLiteral("40000");
             return l;
         }(),
         380},
        {"negative source count",
         [&] {
             QStringList l = good;
             l[alternatesLine + 1 + 5 * 79 + 5] = QStringLiteral("-1");
             return l;
         }(),
         9},
    };
    for (const auto& c : cases) {
        FinanceModel back = before;
        const FinanceFileResult r = readFinanceProjectLines(back, c.lines, QStringLiteral("a.fin"));
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.errorNumber, c.error) << c.what;
        if (c.error == 380) // a rule's refusal names the input
            EXPECT_TRUE(r.message.contains(financeInputRules().fullLoadHours.name))
                << r.message.toStdString();
        else // named by its file and line, with no error number
            EXPECT_FALSE(r.message.endsWith(QStringLiteral(" - %1").arg(c.error))) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QStringLiteral("\"a.fin\" was not opened: line ")))
            << r.message.toStdString();
        EXPECT_EQ(financeProjectLines(back), untouched) << c.what;
    }
    FinanceModel back = before;
    const FinanceFileResult missing = readFinanceProject(back, documentsFile(QStringLiteral("none.fin")));
    EXPECT_EQ(missing.errorNumber, 53);
    // Named in words, with no error number.
    EXPECT_TRUE(missing.message.contains(QStringLiteral("none.fin\" was not opened: ")))
        << missing.message.toStdString();
    EXPECT_FALSE(missing.message.endsWith(QStringLiteral(" - 53"))) << missing.message.toStdString();
}

// Values the analysis's rules refuse: the file is not opened, the message names
// the file and the line, and the model stays as it was. Lines counted from 1:
// the discount rate is line 542 and the analysis period 543 (after the header,
// two system blocks of 65, 14 cost lines, the count and five alternates of 79),
// the CO2 cost, delay and rate lines 963 to 965; the results state is the last line.
TEST_F(FinanceFiles, RefusedValuesNameFileAndLine) {
    useDistinctValues();
    ASSERT_TRUE(calculate().ok());
    const QStringList good = financeProjectLines(m);
    ASSERT_EQ(good[542], QStringLiteral("25"));   // line 543
    ASSERT_EQ(good[964], QStringLiteral("1.25")); // line 965
    const struct {
        int line;
        const char* text;
        const char* why;
    } cases[] = {
        {543, "abc", "an analysis period that is no number"},
        {543, "1e300", "an analysis period of 1e300 years"},
        {543, "0", "an analysis period of 0 years"},
        {543, "nan", "an analysis period that is NaN"},
        {542, "-100", "a discount rate of -100 %"},
        {542, "12abc", "text after the discount rate"},
        {965, "-5", "a CO2 rate of -5 lb/kWh"},
        {963, "-0.01", "a negative CO2 cost"},
        {964, "-1", "a negative CO2 delay"},
        // The results: the state, 25 geothermal lines and the count, five alternates of 32 lines
        // (names, 6 + 14 cost lines, depreciation, 9 metrics); the last line the fifth's rate of return.
        {int(good.size()), "x", "a result that is no number"},
        {int(good.size()) - 5 * 32 - 25, "maybe", "a results state that is none of none, current, stale"},
    };
    const FinanceModel before = m;
    const QStringList untouched = financeProjectLines(before);
    for (const auto& c : cases) {
        QStringList lines = good;
        lines[c.line - 1] = QString::fromLatin1(c.text);
        FinanceModel back = before;
        const FinanceFileResult r = readFinanceProjectLines(back, lines, QStringLiteral("/jobs/job.fin"));
        EXPECT_FALSE(r.ok) << c.why;
        ASSERT_TRUE(r.refusal.has_value()) << c.why;
        EXPECT_EQ(r.refusal->file, QStringLiteral("/jobs/job.fin")) << c.why;
        EXPECT_EQ(r.refusal->line, c.line) << c.why;
        EXPECT_TRUE(r.message.contains(QStringLiteral("/jobs/job.fin"))) << r.message.toStdString();
        EXPECT_EQ(financeProjectLines(back), untouched) << c.why;
        EXPECT_EQ(financeResultsState(back), ResultsState::Current) << c.why;
    }
    // The defaults file reads its ruled lines by the same rules: a CO2 rate of -5 on its line 425
    // (two header lines, 5 settings, 48 source lines, 4 table settings, 363 cost lines, cost, delay).
    QStringList ini = financeDefaultsLines(m);
    ASSERT_EQ(ini[424], QStringLiteral("1.25"));
    ini[424] = QStringLiteral("-5");
    FinanceModel back = before;
    const FinanceFileResult r = readFinanceDefaultsLines(back, ini, QStringLiteral("cvnfi.ini"));
    ASSERT_TRUE(r.refusal.has_value());
    EXPECT_EQ(r.refusal->line, 425);
    EXPECT_EQ(back.co2Data.rate, 1.25);
}

// The state of the results goes through the file as it was: none, current or
// stale; a file older than the results record opens with none.
TEST_F(FinanceFiles, ResultsStateRoundTrip) {
    useDistinctValues();
    FinanceModel none = m;
    ASSERT_TRUE(calculate().ok());
    FinanceModel stale = m;
    stale.discountRate = 6; // an input changed after the run
    ASSERT_EQ(financeResultsState(none), ResultsState::None);
    ASSERT_EQ(financeResultsState(m), ResultsState::Current);
    ASSERT_EQ(financeResultsState(stale), ResultsState::Stale);
    for (const FinanceModel* model : {&none, &m, &stale}) {
        FinanceModel back;
        InitializeFinanceDefaults(back, englishTexts());
        ASSERT_TRUE(readFinanceProjectLines(back, financeProjectLines(*model), QStringLiteral("a.fin")).ok);
        EXPECT_EQ(financeResultsState(back), financeResultsState(*model));
        EXPECT_TRUE(back.results.value() == model->results.value());
        EXPECT_EQ(financeProjectLines(back), financeProjectLines(*model));
    }
    // The input of the run typed back: current again, and written so.
    stale.discountRate = m.discountRate;
    EXPECT_EQ(financeResultsState(stale), ResultsState::Current);
    EXPECT_EQ(financeProjectLines(stale), financeProjectLines(m));
    // A 10.0 file (no results lines) opens without results, even over a calculated model.
    QStringList older = financeProjectLines(none);
    older[0] = QStringLiteral("Corvane Finance Data File Version 10.0");
    older.removeLast();
    FinanceModel back = m;
    ASSERT_TRUE(readFinanceProjectLines(back, older, QStringLiteral("a.fin")).ok);
    EXPECT_EQ(financeResultsState(back), ResultsState::None);
}

TEST_F(FinanceFiles, FailedWriteSaysWhy) {
    // A folder where the file should go: nothing can be written there, even as root.
    const QString path = documentsFile(QStringLiteral("Taken.fin"));
    ASSERT_TRUE(QDir().mkpath(path));
    const FinanceFileResult project = writeFinanceProject(m, path);
    EXPECT_FALSE(project.ok);
    EXPECT_FALSE(project.message.isEmpty());
    EXPECT_FALSE(writeFinanceDefaults(m, path).ok);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(FinanceFiles, DefaultsRoundTripAndOlderVersion) {
    useDistinctValues();
    ASSERT_TRUE(writeFinanceDefaults(m).ok);
    FinanceModel back;
    InitializeFinanceDefaults(back, englishTexts(), [](FinanceModel& f, const QString& path) {
        ASSERT_TRUE(readFinanceDefaults(f, path).ok);
    });
    EXPECT_FALSE(back.defaultsFileMissing);
    EXPECT_EQ(financeDefaultsLines(back), financeDefaultsLines(m));
    EXPECT_EQ(back.totalArea, 9876);                         // the area basis carries the area
    EXPECT_EQ(back.totalPipeLength, 20);                     // and leaves the pipe length at its default
    EXPECT_EQ(back.geoSystem.eqvFullLoadHours[kCooling], 0); // no system values in the defaults
    EXPECT_TRUE(back.project.projectName.isEmpty());

    QStringList older = financeDefaultsLines(m).mid(0, 432);
    older[0] = QStringLiteral("Corvane Initialization File Version 7.2");
    FinanceModel old;
    InitializeFinanceDefaults(old, englishTexts());
    ASSERT_TRUE(readFinanceDefaultsLines(old, older, QStringLiteral("cvnfi.ini")).ok);
    EXPECT_EQ(old.taxData.fixedTaxCredit, 5000);
    EXPECT_FALSE(old.macrsCheck);
    EXPECT_EQ(old.subsurfaceCostPerLength, 0);
    EXPECT_EQ(old.maintenanceInflationRate, 4);
    QFile::remove(financeDefaultsPath());
}

TEST_F(FinanceFiles, DefaultsFlagsAndCounts) {
    QStringList lines = financeDefaultsLines(m);
    lines[436] = QStringLiteral("0"); // MACRS
    lines[437] = QStringLiteral("1"); // salvage
    lines[440] = QStringLiteral("0"); // area basis: the next line is the area
    lines[441] = QStringLiteral("555");
    FinanceModel back = m;
    ASSERT_TRUE(readFinanceDefaultsLines(back, lines, QStringLiteral("cvnfi.ini")).ok);
    EXPECT_FALSE(back.macrsCheck);
    EXPECT_TRUE(back.salvageCheck);
    EXPECT_FALSE(back.pipeLengthBasis);
    EXPECT_EQ(back.totalArea, 555);
    // A flag line holds 1 or 0: "-1", "abc", NaN or 1E+300 were once read as 0
    // and saved so; now they are refused on their line.
    for (const int line : {437, 438, 441})
        for (const char* text : {"-1", "abc", "nan", "-5", "1e300", ""}) {
            QStringList bad = financeDefaultsLines(m);
            bad[line - 1] = QString::fromLatin1(text);
            FinanceModel untouched = m;
            const FinanceFileResult r = readFinanceDefaultsLines(untouched, bad, QStringLiteral("cvnfi.ini"));
            EXPECT_FALSE(r.ok) << line << " " << text;
            ASSERT_TRUE(r.refusal.has_value()) << line << " " << text;
            EXPECT_EQ(r.refusal->line, line) << text;
            EXPECT_EQ(untouched.macrsCheck, m.macrsCheck);
        }

    // Seven energy sources: every later line moves up by six.
    lines = financeDefaultsLines(m);
    lines[6] = QStringLiteral("7");
    lines.erase(lines.begin() + 7 + 6 * 7, lines.begin() + 7 + 6 * 8);
    back = m;
    back.utility[7].name = QStringLiteral("untouched");
    ASSERT_TRUE(readFinanceDefaultsLines(back, lines, QStringLiteral("cvnfi.ini")).ok);
    EXPECT_EQ(back.energySourceCount, 7);
    EXPECT_EQ(back.utility[7].name, QStringLiteral("untouched"));
    EXPECT_EQ(back.numberOfCostSystems, 11);
    EXPECT_EQ(back.co2Data.cost, 20);

    // Cut short: named by the file and its first missing line, and nothing taken.
    back = m;
    back.discountRate = 9;
    const FinanceFileResult r =
        readFinanceDefaultsLines(back, financeDefaultsLines(m).mid(0, 300), QStringLiteral("cvnfi.ini"));
    EXPECT_EQ(r.errorNumber, 62);
    EXPECT_TRUE(r.message.contains(QStringLiteral("\"cvnfi.ini\" was not opened: line 301: ")))
        << r.message.toStdString();
    EXPECT_EQ(back.discountRate, 9);
}

// Every number line of the project and defaults files is read by its rule:
// each line edited to text and to 1E+308 is refused, but the text lines
// (names: those that hold neither a number nor a flag word). A number line read
// without its rule (a plain conversion, a read of any number) fails here
// even where the field walk above does not list it.
TEST_F(FinanceFiles, EveryNumberLineOfEitherFileIsReadByItsRule) {
    useDistinctValues();
    ASSERT_TRUE(calculate().ok());
    const struct {
        bool project;
        int lines;
    } files[] = {{true, 1350}, {false, 619}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.project ? "project" : "defaults");
        const QStringList good = f.project ? financeProjectLines(m) : financeDefaultsLines(m);
        ASSERT_EQ(good.size(), f.lines);
        auto reads = [&](const QStringList& lines) {
            FinanceModel back = m;
            return (f.project ? readFinanceProjectLines(back, lines, QStringLiteral("/jobs/job.fin"))
                              : readFinanceDefaultsLines(back, lines, QStringLiteral("cvnfi.ini")))
                .ok;
        };
        const cvn::test::LineKinds kinds = cvn::test::lineKinds(good, reads, 2, int(good.size()));
        EXPECT_EQ(kinds.anyNumber, QList<int>{});
        QList<int> text; // the check and flag lines refuse text as the number lines do
        for (int l = 2; l <= good.size(); ++l) { // line 1: the header, whose version is read
            bool number = false;
            (void)good[l - 1].toDouble(&number);
            // Names, fuels, "True" and "False"; the results state word is read
            // by its own rule (it refuses text).
            const bool stateWord = QStringList{"none", "current", "stale"}.contains(good[l - 1]);
            // The flag lines ("True", "False") refuse text as the numbers do.
            const bool flagWord = QStringList{"True", "False"}.contains(good[l - 1]);
            if (!number && !stateWord && !flagWord) text << l;
        }
        std::sort(text.begin(), text.end());
        for (int l : text)
            if (!kinds.text.contains(l))
                ADD_FAILURE() << "line " << l << " [" << good[l - 1].toStdString() << "] refuses text";
        for (int l : kinds.text)
            if (!text.contains(l))
                ADD_FAILURE() << "line " << l << " [" << good[l - 1].toStdString() << "] takes text";
    }
}
} // namespace cvn::fin::test

namespace cvn::fin::test {

// Every line of a written project and defaults file set in turn, whole, to
// "", "abc", "nan", "-5" and "1e300", and each file cut after every line:
// the reader refuses naming the file and that line (the line after the last
// for a file cut short), or the edit is a name or a value its line's rule
// takes, and the file read writes that line again as it was edited. A flag
// line that read "abc" as "no", or a number line that read "nan" as 0, would
// write another line than it read, and fails here.
TEST_F(FinanceFiles, EveryLineEditedOrCutIsRefusedOnItsLineOrReadBackAsEdited) {
    useDistinctValues();
    ASSERT_TRUE(calculate().ok());
    const QStringList edits{QString(), QStringLiteral("abc"), QStringLiteral("nan"), QStringLiteral("-5"),
                            QStringLiteral("1e300")};
    const auto same = [](const QString& written, const QString& edit) {
        bool a = false, b = false;
        const double x = written.toDouble(&a), y = edit.toDouble(&b);
        return a && b && std::isfinite(x) && std::isfinite(y) ? x == y : written == edit;
    };
    for (const bool project : {true, false}) {
        SCOPED_TRACE(project ? "project" : "defaults");
        const QString file = project ? QStringLiteral("/jobs/job.fin") : QStringLiteral("cvnfi.ini");
        const QStringList good = project ? financeProjectLines(m) : financeDefaultsLines(m);
        const auto read = [&](const QStringList& lines, QStringList& written) {
            FinanceModel back = m;
            const FinanceFileResult r = project ? readFinanceProjectLines(back, lines, file)
                                                : readFinanceDefaultsLines(back, lines, file);
            if (r.ok) written = project ? financeProjectLines(back) : financeDefaultsLines(back);
            return r;
        };
        int refused = 0, taken = 0;
        // Line 1 states the version, which the version tests try; line 2 of
        // the defaults file is a caption the reader passes over.
        for (int line = project ? 2 : 3; line <= good.size(); ++line) {
            for (const QString& edit : edits) {
                if (edit == good[line - 1]) continue;
                QStringList lines = good, written;
                lines[line - 1] = edit;
                const FinanceFileResult r = read(lines, written);
                const std::string what = "line " + std::to_string(line) + " [" +
                                         good[line - 1].toStdString() + "] = \"" + edit.toStdString() + "\"";
                if (!r.ok) {
                    ++refused;
                    ASSERT_TRUE(r.refusal.has_value()) << what << ": " << r.message.toStdString();
                    EXPECT_EQ(r.refusal->file, file) << what;
                    EXPECT_EQ(r.refusal->line, line) << what << ": " << r.message.toStdString();
                    EXPECT_FALSE(r.refusal->what.isEmpty()) << what;
                    EXPECT_TRUE(r.message.contains(file)) << what;
                    continue;
                }
                ++taken;
                ASSERT_EQ(written.size(), good.size()) << what;
                EXPECT_TRUE(same(written[line - 1], edit))
                    << what << " written as " << written[line - 1].toStdString();
                QStringList again;
                EXPECT_TRUE(read(written, again).ok) << what;
                EXPECT_EQ(again, written) << what;
            }
        }
        for (int cut = 1; cut < good.size(); ++cut) {
            QStringList written;
            const FinanceFileResult r = read(good.mid(0, cut), written);
            EXPECT_FALSE(r.ok) << "cut after line " << cut;
            if (r.ok) continue;
            ASSERT_TRUE(r.refusal.has_value()) << "cut after line " << cut;
            EXPECT_EQ(r.refusal->line, cut + 1)
                << "cut after line " << cut << ": " << r.message.toStdString();
        }
        // Both kinds are met: the names take any text, the number lines refuse text.
        EXPECT_GT(refused, 1000);
        EXPECT_GT(taken, 100);
    }
}

// The results a project file keeps are those its reader takes back: within
// 1E+300 either side. A record with one past that, in any of its parts, is
// named before it is saved; the worked case's own record is not.
TEST_F(FinanceFiles, ResultsBeyondWhatAFileKeepsAreNamedBeforeTheyAreSaved) {
    useWorkedCase();
    ASSERT_TRUE(calculate().ok());
    EXPECT_FALSE(storedResultsRefusal(m)) << storedResultsRefusal(m)->toStdString();
    const FinanceResults kept = m.results.value();
    const std::vector<std::pair<const char*, std::function<void(FinanceResults&)>>> cases{
        {"a life-cycle total of 4E+303", [](FinanceResults& r) { r.geoLifecycle.Total = 4e303; }},
        {"an annual energy cost of -1E+301", [](FinanceResults& r) { r.geoAnnual.Energy = -1e301; }},
        {"an alternate's payback of 1.0000001E+300",
         [](FinanceResults& r) { r.alternate[0].metrics.simplePayback = 1.0000001e300; }},
        {"an infinite depreciation", [](FinanceResults& r) { r.geoDepreciation = HUGE_VAL; }},
    };
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        FinanceResults r = kept;
        spoil(r);
        m.results.take(r, financeInputsDigest(m));
        const std::optional<QString> why = storedResultsRefusal(m);
        ASSERT_TRUE(why.has_value());
        // What a saved project with it would meet on reopening.
        FinanceModel back;
        InitializeFinanceDefaults(back);
        EXPECT_FALSE(readFinanceProjectLines(back, financeProjectLines(m), QStringLiteral("x.fin")).ok);
    }
}

} // namespace cvn::fin::test
