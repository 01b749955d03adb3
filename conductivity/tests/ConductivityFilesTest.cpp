#include "conductivity/core/ConductivityFiles.h"
#include "common/core/Format.h"
#include "common/tests/FileFieldTable.h"
#include "common/tests/LineKinds.h"
#include "conductivity/core/LineSourceAnalysis.h"
#include "conductivity/core/TestRigModels.h"

#include "ConductivityTestSupport.h"
#include "common/core/Folders.h"
#include "common/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <map>

using namespace cvn::conductivity;
using namespace cvn::conductivity::testing;

namespace {

ConductivityTest newWindowTest() {
    ConductivityTest t;
    t.testRigModels = {TCUnit{"Other", {0.5, 1.5, 2.5}}, TCUnit{"Rig A", {1, 2, 3}}};
    t.initializeDefaults(QDate(2024, 3, 15));
    return t;
}

TEST(ProjectFile, RoundTripKeepsEveryValue) {
    ConductivityTest t = newWindowTest();
    t.info.projectName = "Pilot bore";
    t.info.country = "Canada";
    t.info.comments = "first line\nsecond\nthird";
    t.info.projectEndDate = QDate(2024, 3, 18);
    t.info.projectAddress = "1 Main St";
    t.info.designerEmail = "a@b.c";
    t.importFileName = "rig.csv";
    t.groundTemperature = 53.25;
    t.intervalTime = {10.0, 44.5, 0};
    t.boreholeLength = 320;
    t.drillingMethod = "Air rotary";
    t.qualityThreshold[3][1] = 17.5;
    ConductivityResults res;
    res.qualityPassed.fill(true);
    res.qualityPassed[5] = false;
    res.thermalConductivity = 1.25;
    res.temperatureSlope = 3.2;
    res.temperatureSlopeMetric = 3.2 / 1.8;
    res.averageHeatFlux = 10.5;
    res.averagePower = 3000.25;
    res.averageFlowRate = 7.5;
    res.thermalDiffusivity = 0.85;
    res.boreholeResistance = 0.3125;
    t.results.take(res, conductivityInputsDigest(t));
    t.groundTemperatureEstimator = true; // an input changed since: the results are stale
    t.thermalDiffusivity = 0.9;
    t.testRigModelIndex = 1;
    t.thermalConductivity = 1.5; // typed over the run's 1.25 in the diffusivity calculator
    t.saveGraphData = true;

    const QStringList lines = projectFileLines(t);
    // Three comment lines, the results state, the data file's fingerprint,
    // the calculator's conductivity and the graph data choice.
    ASSERT_EQ(lines.size(), 96 + 3 + 3);
    EXPECT_EQ(lines[lines.size() - 4], QStringLiteral("stale"));
    EXPECT_EQ(lines[0], QStringLiteral("Corvane Data File Version 10.0"));
    EXPECT_EQ(lines[1], QStringLiteral("Thermal Conductivity Design"));
    EXPECT_EQ(lines[16], QStringLiteral("3"));
    EXPECT_EQ(lines[4], QStringLiteral("#2024-03-15#"));

    ConductivityTest back = newWindowTest();
    const ProjectReadResult r = readProjectFile(lines, back);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.notice.isEmpty());
    EXPECT_EQ(back.info.projectName, t.info.projectName);
    EXPECT_EQ(back.info.country, "Canada");
    EXPECT_EQ(back.info.comments, t.info.comments);
    EXPECT_EQ(back.info.projectEndDate, QDate(2024, 3, 18));
    EXPECT_EQ(back.info.projectAddress, "1 Main St");
    EXPECT_EQ(back.info.designerEmail, "a@b.c");
    EXPECT_EQ(back.importFileName, "rig.csv");
    EXPECT_DOUBLE_EQ(back.groundTemperature, 53.25);
    EXPECT_DOUBLE_EQ(back.intervalTime[1], 44.5);
    EXPECT_DOUBLE_EQ(back.boreholeLength, 320);
    EXPECT_EQ(back.drillingMethod, "Air rotary");
    EXPECT_DOUBLE_EQ(back.qualityThreshold[3][1], 17.5);
    EXPECT_FALSE(back.qualityPassed[5]);
    // The calculator's conductivity as typed; the run's stays the run's.
    EXPECT_DOUBLE_EQ(back.thermalConductivity, 1.5);
    EXPECT_DOUBLE_EQ(back.results.value().thermalConductivity, 1.25);
    EXPECT_TRUE(back.saveGraphData);
    EXPECT_DOUBLE_EQ(*back.temperatureSlope, 3.2);
    // The record comes back whole, in its state.
    EXPECT_EQ(conductivityResultsState(back), cvn::ResultsState::Stale);
    EXPECT_EQ(back.results.value(), res);
    EXPECT_TRUE(back.groundTemperatureEstimator);
    EXPECT_DOUBLE_EQ(back.thermalDiffusivity, 0.9); // the input, not the run's 0.85
    EXPECT_EQ(back.testRigModelIndex, 1);
}

TEST(ProjectFile, EmptyCommentAndUncalculatedResults) {
    ConductivityTest t = newWindowTest();
    const QStringList lines = projectFileLines(t);
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines[96], QStringLiteral("none"));
    EXPECT_EQ(lines[97], QString()); // no results, no data file's fingerprint
    EXPECT_EQ(lines[16], QStringLiteral("1"));
    EXPECT_EQ(lines[17], QString());
    const int k = 18;
    EXPECT_EQ(lines[k + 17 - 1], QString()); // temperatureSlope never calculated
    ConductivityTest back = newWindowTest();
    ASSERT_TRUE(readProjectFile(lines, back).ok);
    EXPECT_EQ(back.info.comments, QString());
    EXPECT_EQ(back.temperatureSlope.value_or(-1), 0.0);
    EXPECT_EQ(conductivityResultsState(back), cvn::ResultsState::None);
}

TEST(ProjectFile, OlderVersionsTakeTheirFallbacks) {
    ConductivityTest t = newWindowTest();
    t.info.projectAddress = "kept only from 6.6";
    t.groundTemperature = 55;
    t.soilMoisture = 10;
    ConductivityResults res;
    res.thermalConductivity = 1.3;
    t.results.take(res, conductivityInputsDigest(t));
    QStringList lines = projectFileLines(t);
    lines = lines.mid(0, lines.size() - 4); // older files end before the results state
    for (const char* version : {"6.5", "7.0"}) {
        lines[0] = QStringLiteral("Corvane Data File Version ") + version;
        ConductivityTest back = newWindowTest();
        ASSERT_TRUE(readProjectFile(lines, back).ok) << version;
        EXPECT_TRUE(back.groundTemperatureEstimator) << version;
        EXPECT_TRUE(back.diffusivityEstimator) << version;
        EXPECT_EQ(back.groundTemperature, 0.0) << version;
        // The diffusivity comes from the calculator: 1.3 / (96.24 x 0.28) x 24.
        EXPECT_NEAR(back.thermalDiffusivity, 1.3 / (96.24 * 0.28) * 24, 1e-12) << version;
        EXPECT_EQ(back.info.projectAddress, QString(version) == "6.5" ? QString() : t.info.projectAddress);
        EXPECT_EQ(conductivityResultsState(back), cvn::ResultsState::None) << version;
    }
}

// A file written before the window kept the calculator's conductivity and
// the graph data choice ends at the data file's fingerprint (or at the
// results state): the calculator takes the stored run's conductivity, and
// no graph data file is written.
TEST(ProjectFile, FilesEndingAtTheFingerprintTakeTheRunsConductivity) {
    ConductivityTest t = newWindowTest();
    ConductivityResults res;
    res.thermalConductivity = 1.25;
    res.dataFileChecksum = QStringLiteral("7d1f");
    t.importChecksum = res.dataFileChecksum;
    t.results.take(res, conductivityInputsDigest(t));
    t.thermalConductivity = 1.5;
    t.saveGraphData = true;
    const QStringList lines = projectFileLines(t);
    for (const int dropped : {2, 3}) {
        ConductivityTest back = newWindowTest();
        const ProjectReadResult r = readProjectFile(lines.mid(0, lines.size() - dropped), back);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_DOUBLE_EQ(back.thermalConductivity, 1.25) << dropped;
        EXPECT_FALSE(back.saveGraphData) << dropped;
        EXPECT_EQ(conductivityResultsState(back), cvn::ResultsState::Current) << dropped;
    }
    // Cut between the two: the file ends before its last line.
    ConductivityTest back = newWindowTest();
    EXPECT_FALSE(readProjectFile(lines.mid(0, lines.size() - 1), back).ok);
}

TEST(ProjectFile, RecordAndStateRoundTripInEveryState) {
    for (const cvn::ResultsState state :
         {cvn::ResultsState::None, cvn::ResultsState::Current, cvn::ResultsState::Stale}) {
        ConductivityTest t = newWindowTest();
        ConductivityResults res;
        res.thermalConductivity = 1.0 / 3.0; // needs all 15 digits
        res.temperatureSlope = 2.718281828459045;
        res.averagePower = 2999.999;
        res.boreholeResistance = 0.21;
        res.qualityPassed.fill(false);
        res.qualityPassed[2] = true;
        res.dataFileChecksum = QStringLiteral("7d1f");
        // Calculated with the test's inputs and data; stale once an input changed.
        t.importChecksum = res.dataFileChecksum;
        if (state != cvn::ResultsState::None) t.results.take(res, conductivityInputsDigest(t));
        if (state == cvn::ResultsState::Stale) t.boreholeLength += 1;
        ASSERT_EQ(conductivityResultsState(t), state);
        ConductivityTest back = newWindowTest();
        const ProjectReadResult r = readProjectFile(projectFileLines(t), back);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(conductivityResultsState(back), state);
        EXPECT_EQ(projectFileLines(back), projectFileLines(t));
        EXPECT_EQ(back.results.value(), t.results.value());
        EXPECT_NEAR(back.results.value().thermalConductivity, t.results.value().thermalConductivity, 1e-15);
    }
}

// Each line of the file is read whole and by its input's rule; the first
// refused value names the file and the line, and the open reports failure.
TEST(ProjectFile, StrictReaderRefusesNamingFileAndLine) {
    ASSERT_TRUE(englishTexts());
    ConductivityTest t = newWindowTest();
    t.results.take(ConductivityResults{}, conductivityInputsDigest(t));
    const QStringList lines = projectFileLines(t);
    const int k = 18; // one comment line
    const struct {
        const char* regime;
        int line; // 1-based
        QString text;
        QString what;
    } cases[] = {
        {"foreign header", 1, QStringLiteral("Zone Data File Version 10.0"),
         QStringLiteral("\"site.qtc\" is not a design file of this program.")},
        {"foreign kind", 2, QStringLiteral("Borehole Design"),
         QStringLiteral("\"site.qtc\" is not a design file of this program.")},
        {"comment count not a number", 17, QStringLiteral("x"),
         QStringLiteral("Comments: \"x\" is not a number.")},
        {"length not a number", k + 5, QStringLiteral("abc"),
         QStringLiteral("Borehole Length: \"abc\" is not a number.")},
        {"negative length", k + 5, QStringLiteral("-492"),
         QStringLiteral("Borehole Length must be greater than 0 ft.")},
        {"length with text behind", k + 5, QStringLiteral("300ft"),
         QStringLiteral("Borehole Length: \"300ft\" is not a number.")},
        {"ground temperature beyond boiling", k + 2, QStringLiteral("1e308"),
         QStringLiteral("Undisturbed Ground Temperature must be between 0 °F and 212 °F.")},
        {"interval not a number", k + 4, QStringLiteral("NaN"),
         QStringLiteral("Calculation Interval: \"NaN\" is not a number.")},
        {"no grout conductivity", k + 9, QStringLiteral("0"),
         QStringLiteral("Grout Thermal Conductivity must be greater than 0 Btu/(h·ft·°F).")},
        {"pipe size beyond the catalogue", k + 8, QStringLiteral("24"),
         QStringLiteral("Pipe Size must be between 0 and 23.")},
        {"threshold over 100 percent", k + 23, QStringLiteral("150"),
         QStringLiteral("Threshold must be between 0 % and 100 %.")},
        {"conductivity result not a number", k + 16, QStringLiteral("abc"),
         QStringLiteral("Thermal Conductivity: \"abc\" is not a number.")},
        {"estimator neither 0 nor 1", k + 75, QStringLiteral("2"),
         QStringLiteral("Automatic Estimator Mode must be between 0 and 1.")},
        {"unknown results state", k + 79, QStringLiteral("maybe"),
         QStringLiteral("Results state: \"maybe\" is not one of none, current or stale.")},
    };
    for (const auto& c : cases) {
        QStringList bad = lines;
        ASSERT_LT(c.line - 1, bad.size()) << c.regime;
        bad[c.line - 1] = c.text;
        ConductivityTest back = newWindowTest();
        const ProjectReadResult r = readProjectFile(bad, back, QStringLiteral("site.qtc"));
        EXPECT_FALSE(r.ok) << c.regime;
        EXPECT_EQ(r.error.toStdString(), QStringLiteral("The file \"site.qtc\" was not opened: line %1: %2")
                                             .arg(c.line)
                                             .arg(c.what)
                                             .toStdString())
            << c.regime;
    }
    // In range and at the limits, the same lines read.
    const struct {
        int line;
        const char* text;
    } accepted[] = {{k + 2, "0"},    {k + 2, "212"}, {k + 5, "10000"},
                    {k + 23, "100"}, {k + 8, "23"},  {k + 5, " 300 "}};
    for (const auto& a : accepted) {
        QStringList ok = lines;
        ok[a.line - 1] = QString::fromLatin1(a.text);
        ConductivityTest back = newWindowTest();
        const ProjectReadResult r = readProjectFile(ok, back, QStringLiteral("site.qtc"));
        EXPECT_TRUE(r.ok) << a.line << " " << a.text << ": " << r.error.toStdString();
    }
}

TEST(ProjectFile, ModelsFromTheFileOrFromTheList) {
    ASSERT_TRUE(englishTexts());
    ConductivityTest t = newWindowTest();
    t.testRigModels[0].flowCoefficients = {7, 8, 9};
    t.testRigModelIndex = 0;
    QStringList lines = projectFileLines(t);
    const int modelLine = 18 + 56 - 1;
    EXPECT_EQ(lines[modelLine], QStringLiteral("Other"));
    lines[modelLine] = QStringLiteral("Retired rig");
    ConductivityTest back = newWindowTest();
    const ProjectReadResult r = readProjectFile(lines, back);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.notice, QStringLiteral("Thermal Conductivity Unit not in list.  Using default."));
    EXPECT_EQ(back.testRigModelIndex, 0);
    EXPECT_DOUBLE_EQ(back.testRigModels[0].flowCoefficients[2], 9);

    lines[modelLine] = QStringLiteral("Rig A");
    ConductivityTest listed = newWindowTest();
    ASSERT_TRUE(readProjectFile(lines, listed).ok);
    EXPECT_EQ(listed.testRigModelIndex, 1);
    EXPECT_DOUBLE_EQ(listed.testRigModels[1].flowCoefficients[2], 3); // the list's, not the file's
}

TEST(ProjectFile, BrokenFilesReportTheirError) {
    ConductivityTest t = newWindowTest();
    QStringList lines = projectFileLines(t);
    QStringList cut = lines.mid(0, 60);
    ConductivityTest back = newWindowTest();
    const ProjectReadResult r = readProjectFile(cut, back);
    EXPECT_FALSE(r.ok);
    // A file cut short names the first line it lacks.
    EXPECT_TRUE(r.error.contains(QStringLiteral("line 61"))) << r.error.toStdString();

    QStringList badBool = lines;
    badBool[18 + 25 - 1] = QStringLiteral("perhaps");
    ConductivityTest b2 = newWindowTest();
    // Named by its line, without the number of a type mismatch (13).
    const QString bad = readProjectFile(badBool, b2).error;
    EXPECT_TRUE(bad.contains(QStringLiteral("line 43"))) << bad.toStdString();
    EXPECT_FALSE(bad.endsWith(QStringLiteral(" - 13"))) << bad.toStdString();

    ConductivityTest b3 = newWindowTest();
    EXPECT_EQ(readProjectFile(QStringLiteral("/no/such/file.qtc"), b3).error,
              QStringLiteral("The file \"/no/such/file.qtc\" was not opened: it does not exist."));
}

TEST(ProjectFile, FileNameAndFolderRelativeToTheDocuments) {
    ConductivityTest t;
    takeProjectFileName(t, "/docs/Thermal Conductivity/Site/a.qtc", "/docs");
    EXPECT_EQ(t.workingFileName, "a.qtc");
    EXPECT_EQ(t.projectSubfolder, "Thermal Conductivity/Site");
    takeProjectFileName(t, "/docs/b.qtc", "/docs");
    EXPECT_EQ(t.projectSubfolder, QString());
    takeProjectFileName(t, "/elsewhere/c.qtc", "/docs");
    EXPECT_EQ(t.projectSubfolder, "Thermal Conductivity");
    EXPECT_TRUE(t.projectFileKnown);
}

TEST(SettingsFile, FiftySixLinesInTheirOrder) {
    ConductivityTest t = newWindowTest();
    t.testRigModelIndex = 0;
    const QStringList lines = settingsFileLines(t);
    ASSERT_EQ(lines.size(), 56);
    EXPECT_EQ(lines[0], QStringLiteral("Corvane Initialization File Version 10.0"));
    EXPECT_EQ(lines[1], QStringLiteral("Thermal Conductivity"));
    EXPECT_EQ(lines[3], QStringLiteral("12"));
    EXPECT_EQ(lines[16], QStringLiteral("1.5")); // (0, 0)
    EXPECT_EQ(lines[17], QStringLiteral("10"));  // (0, 1)
    EXPECT_EQ(lines[18], QStringLiteral("5"));   // (1, 0)
    EXPECT_EQ(lines[38], QStringLiteral("Other"));
    EXPECT_EQ(lines.mid(39, 3), (QStringList{"0.5", "1.5", "2.5"}));
    EXPECT_EQ(lines.mid(42, 6), (QStringList{"5", "10", "15", "1", "2", "3"}));
}

TEST(ModelFile, EnglishMetricAndBrokenLists) {
    ASSERT_TRUE(englishTexts());
    const TestRigModelList english =
        readTestRigModels({"title", "notes", "English", "2", "Rig A", "1", "2", "3", "Rig B", "4", "5", "6"});
    ASSERT_EQ(english.models.size(), 3u);
    EXPECT_EQ(english.models[0].name, "Other");
    EXPECT_EQ(english.models[2].name, "Rig B");
    EXPECT_DOUBLE_EQ(english.models[2].flowCoefficients[1], 5);

    const TestRigModelList metric =
        readTestRigModels({"t", "n", "METRIC", "1", "Rig M", "0.0630902", "0.0091505", "0.0013272"});
    ASSERT_EQ(metric.models.size(), 2u);
    for (double c : metric.models[1].flowCoefficients)
        EXPECT_NEAR(c, 1.0, 1e-12);

    const TestRigModelList badWord = readTestRigModels({"t", "n", "English ", "1", "Rig", "1", "2", "3"});
    EXPECT_EQ(badWord.models.size(), 1u);
    EXPECT_EQ(badWord.message,
              QStringLiteral("Unit designation in file must be either 'English' or 'Metric'."));

    // A file cut inside its second model: "Other" alone, and a message that
    // names the file and the line the file ends before (it once said nothing).
    const TestRigModelList cut =
        readTestRigModels({"t", "n", "English", "2", "Rig A", "1", "2", "3", "Rig B", "4"}, "rigs.txt");
    EXPECT_EQ(cut.models.size(), 1u);
    ASSERT_TRUE(cut.refusal.has_value());
    EXPECT_EQ(cut.refusal->line, 11);
    EXPECT_TRUE(cut.message.contains("rigs.txt")) << cut.message.toStdString();
}

// A coefficient that is no number (once read as 0), one of 1E+308 in a
// metric file (once infinity after the conversion), a count that is no
// whole number: "Other" alone, with a message naming the file, the line and
// the input.
TEST(ModelFile, RefusedNumbersNameFileLineAndInput) {
    ASSERT_TRUE(englishTexts());
    const struct {
        QStringList lines;
        int line;
    } cases[] = {
        {{"t", "n", "English", "3", "A", "1", "2", "3", "B", "1", "abc", "3", "C", "1", "2", "3"}, 11},
        {{"t", "n", "Metric", "1", "M", "1e308", "2", "3"}, 6},
        {{"t", "n", "Metric", "1", "M", "1", "2", "-1e308"}, 8},
        {{"t", "n", "English", "1.5", "A", "1", "2", "3"}, 4},
        {{"t", "n", "English", "3", "A", "1", "2", "3", "B", "1", "2", "3", "C", "1"}, 15},
        // A project keeps its model by name: a name given twice (or "Other",
        // the fitted model's) would reopen a saved project with another model.
        {{"t", "n", "English", "2", "Rig A", "1", "2", "3", "Rig A", "4", "5", "6"}, 9},
        {{"t", "n", "English", "1", "Other", "1", "2", "3"}, 5},
    };
    for (const auto& c : cases) {
        const TestRigModelList list = readTestRigModels(c.lines, "/docs/ModelCoefficients.txt");
        EXPECT_EQ(list.models.size(), 1u) << c.line;
        ASSERT_TRUE(list.refusal.has_value()) << c.line;
        EXPECT_EQ(list.refusal->line, c.line);
        EXPECT_TRUE(list.message.contains("/docs/ModelCoefficients.txt")) << list.message.toStdString();
    }
}

// A documents folder without a model list (a new one) offers "Other" and
// says nothing; a list that is there but cannot be read is named for what
// it is, not as a missing pump file.
TEST(ModelFile, AMissingListSaysNothingAndAnUnreadableOneIsNamed) {
    ASSERT_TRUE(englishTexts());
    const QString path = testRigModelsPath();
    QFile::remove(path);
    QDir(path).removeRecursively();
    ConductivityTest missing;
    EXPECT_EQ(LoadTestRigModels(missing), QString());
    ASSERT_EQ(missing.testRigModels.size(), 1u);
    EXPECT_EQ(missing.testRigModels[0].name, QStringLiteral("Other"));

    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the list should be
    ConductivityTest unreadable;
    EXPECT_EQ(
        LoadTestRigModels(unreadable),
        QStringLiteral("The list of test rig models could not be read:\nThe file \"") + path +
            QStringLiteral("\" was not opened: it is a folder, not a file.\n\nOnly \"Other\" is offered "
                           "until the file can be read."));
    EXPECT_EQ(unreadable.testRigModels.size(), 1u);
    QDir(path).removeRecursively();
}

// Every number line of a model file, found through the reader's own field
// list, edited to out of range, 0, negative, 1E+308, NaN, text and empty.
TEST(ModelFile, EveryNumberLineReadByItsRule) {
    ASSERT_TRUE(englishTexts());
    for (const char* unit : {"English", "Metric"}) {
        const QStringList good{"t", "n", unit, "2", "Rig A", "0.5", "2.25", "-0.125", "Rig B", "4", "5", "6"};
        const auto text = [](const TCUnit& m, int k, bool metric) {
            const double f[] = {0.0630902, 0.0091505, 0.0013272};
            return cvn::fileNumber(metric ? m.flowCoefficients[k] * f[k] : m.flowCoefficients[k]);
        };
        const bool metric = QString::fromLatin1(unit) == "Metric";
        const cvn::test::FieldWalk walk = cvn::test::walkFileFields(
            testRigModelFields(good), good, "rigs.txt",
            [&](const QStringList& lines) {
                const TestRigModelList list = readTestRigModels(lines, "rigs.txt");
                cvn::test::FieldRead r{
                    !list.refusal && list.message.isEmpty(), list.refusal, list.message, {}};
                if (!r.ok) return r;
                // The program never writes the file: the list read is written
                // the way the file holds it, to be read again.
                r.written = QStringList{"t", "n", unit, QString::number(list.models.size() - 1)};
                for (size_t i = 1; i < list.models.size(); ++i) {
                    r.written << list.models[i].name;
                    for (int k = 0; k < 3; ++k)
                        r.written << text(list.models[i], k, metric);
                }
                return r;
            },
            // Metric coefficients are held in US units: written back through the factor.
            !metric);
        EXPECT_EQ(walk.fields, 7) << unit;
        // A fitted quadratic's coefficients take any sign, 0 among them.
        EXPECT_EQ(walk.tookNegative.size(), 3u) << unit;
    }
}

TEST(ModelFile, CoefficientsOfOtherFromTheFitPoints) {
    ConductivityTest t = newWindowTest();
    ASSERT_TRUE(calculateCoefficients(t)); // 5, 10, 15 gpm at 1, 2, 3 psi
    EXPECT_NEAR(t.testRigModels[0].flowCoefficients[0], 0, 1e-9);
    EXPECT_NEAR(t.testRigModels[0].flowCoefficients[1], 5, 1e-9);
    t.fitPressureDrop = {1, 2, 4};
    t.fitFlowRate = {3, 6, 14};
    ASSERT_TRUE(calculateCoefficients(t));
    EXPECT_NEAR(t.testRigModels[0].flowCoefficients[2], 1.0 / 3.0, 1e-9);
    t.fitPressureDrop = {0, 0, 0};
    EXPECT_FALSE(calculateCoefficients(t));
    EXPECT_NEAR(t.testRigModels[0].flowCoefficients[2], 1.0 / 3.0, 1e-9); // kept
}

TEST(GraphDataFile, HeaderLinesAndPrintZones) {
    ASSERT_TRUE(englishTexts());
    ConductivityTest t = newWindowTest();
    fillLineTest(t, 3.0, 2, 2.0, 3.0);
    FillGraphDataTable(t);
    const QDateTime now(QDate(2024, 3, 15), QTime(14, 5, 9));
    EXPECT_EQ(graphDataFileName(now), QStringLiteral("ThermalConcutivityData_03-15-2024_14_05_09.txt"));
    QStringList lines = graphDataFileLines(t, now);
    ASSERT_EQ(lines.size(), 10 + 3); // N = 4: three data lines
    EXPECT_EQ(lines[2], QStringLiteral("Filename: "));
    EXPECT_EQ(lines[5], QStringLiteral("Units: English"));
    EXPECT_EQ(lines[8].count(QStringLiteral("°F")), 4);
    EXPECT_TRUE(lines[8].endsWith(QStringLiteral("( gpm )")));
    // Line 1 of the data: number 1 in column 1, hour 0 at column 15.
    EXPECT_EQ(lines[10].left(15), QStringLiteral("1             ."));
    t.metric = true;
    lines = graphDataFileLines(t, now);
    EXPECT_EQ(lines[5], QStringLiteral("Units: Metric"));
    EXPECT_TRUE(lines[8].endsWith(QStringLiteral("( L/s )")));
}

TEST(DesignerDetailsFile, OnlyVersionSevenAndLaterGiveDetails) {
    QStringList lines{"Corvane Designer File Version 7.0",
                      "x",
                      "3",
                      "Ann Lee",
                      "5",
                      "6",
                      "7",
                      "8",
                      "9",
                      "10",
                      "555-0100",
                      "12",
                      "ann@example.com",
                      "14"};
    for (const char* header : {"Designer File Version 7.0", "Designer File Version 9.1"}) {
        lines[0] = QString::fromLatin1(header);
        const std::optional<DesignerDetails> d = readDesignerDetails(lines);
        ASSERT_TRUE(d.has_value()) << header;
        EXPECT_EQ(d->name, "Ann Lee");
        EXPECT_EQ(d->phone, "555-0100");
        EXPECT_EQ(d->email, "ann@example.com");
    }
    lines[0] = QStringLiteral("Designer File Version 6.5");
    EXPECT_FALSE(readDesignerDetails(lines).has_value());
}

} // namespace

// Every line of the project file is read by its rule, or stands on one of
// the two commented lists below: the lines that take any number (the stored
// results, the coefficients of "Other", the truth lines) and the text lines.
// A number line read without its rule (a plain conversion, a read of any
// number) moves to one of the lists and fails here.
TEST(ProjectFile, EveryLineIsReadByItsRuleOrListed) {
    ASSERT_TRUE(englishTexts());
    ConductivityTest t = newWindowTest();
    t.info.comments = "One line";
    t.importFileName = "bore1.csv";
    const QStringList good = projectFileLines(t);
    auto reads = [](const QStringList& lines) {
        ConductivityTest back = newWindowTest();
        return readProjectFile(lines, back, "P.qtc").ok;
    };
    const cvn::test::LineKinds kinds = cvn::test::lineKinds(good, reads, 1, int(good.size()));
    ASSERT_EQ(good.size(), 100);
    QList<int> anyNumber;
    anyNumber << cvn::test::lineRange(34, 38) << 40; // the results: conductivity, slopes, flux, power, flow
    for (int i = 0; i <= 10; ++i)
        anyNumber << 43 + 3 * i;               // each quality test's verdict, a truth line
    anyNumber << cvn::test::lineRange(75, 77); // the coefficients of the model, any sign
    anyNumber << 92;                           // the stored borehole resistance
    anyNumber << 99; // the calculator's conductivity: a run's, which no upper limit bounds (not below 0)
    std::sort(anyNumber.begin(), anyNumber.end());
    EXPECT_EQ(kinds.anyNumber, anyNumber);
    // The project's texts (3-4, 7-16; the dates refuse text), the comment
    // (18), the data file (19), the drilling method (28), the model's name
    // (74), the address, phone and e-mail lines (86-91) and the data file's
    // fingerprint (98).
    QList<int> text{3, 4};
    text << cvn::test::lineRange(7, 16) << 18 << 19 << 28 << 74 << cvn::test::lineRange(86, 91) << 98;
    EXPECT_EQ(kinds.text, text);
}

// Each line of a written project file set in turn to an empty line, text,
// NaN and 1E+09 of either sign: refused naming the file and that line, or
// (a text line, or a value inside the line's rule) read back equal.
TEST(ProjectFile, EveryLineEditedIsRefusedNamingItOrReadBackEqual) {
    ASSERT_TRUE(englishTexts());
    ConductivityTest t = newWindowTest();
    t.info.comments = "One line";
    t.importFileName = "bore1.csv";
    const QStringList good = projectFileLines(t);
    // Lines that hold neither: each with the reason.
    const std::map<int, const char*> exempt{
        {34, "a stored result: the test's results are none, so none is kept"},
        {35, "a stored result"},
        {36, "a stored result"},
        {37, "a stored result"},
        {38, "a stored result"},
        {40, "a stored result"},
        {92, "the stored borehole resistance"},
        {98, "the data file's fingerprint of the results: the test has none, so none is kept"},
        {74, "the model's name: one not in the list reads as Other, with a notice"},
        {75, "a coefficient of the model: kept for Other only"},
        {76, "a coefficient of the model: kept for Other only"},
        {77, "a coefficient of the model: kept for Other only"},
    };
    std::map<int, const char*> listedLines = exempt;
    for (int i = 0; i <= 10; ++i) // each quality test's verdict, a truth line: a number reads as its truth
        listedLines[43 + 3 * i] = "a truth line: 1E+09 reads as True, written back as the word";
    QList<int> notHeld;
    int refused = 0, read = 0;
    for (int line = 1; line <= good.size(); ++line)
        for (const QString& edit : {QString(), QStringLiteral("abc"), QStringLiteral("nan"),
                                    QStringLiteral("1e9"), QStringLiteral("-1e9")}) {
            SCOPED_TRACE(QStringLiteral("line %1 = \"%2\"").arg(line).arg(edit).toStdString());
            QStringList edited = good;
            edited[line - 1] = edit;
            ConductivityTest back = newWindowTest();
            const ProjectReadResult r = readProjectFile(edited, back, QStringLiteral("Road.qtc"));
            bool held = true;
            if (!r.ok) {
                ++refused;
                // The file and the line: in the readers' refusal, or in a
                // truth line's "Type mismatch (Road.qtc, line 43) - 13".
                held = r.error.startsWith(
                           QStringLiteral("The file \"Road.qtc\" was not opened: line %1: ").arg(line)) ||
                       r.error.contains(QStringLiteral("(Road.qtc, line %1)").arg(line));
            } else {
                ++read;
                // Read back equal: a text line as the text, a number as the number.
                const QString again = projectFileLines(back).value(line - 1);
                bool number = false;
                const double value = edit.toDouble(&number);
                held = number && std::isfinite(value) ? again.toDouble() == value : again == edit;
            }
            if (!held && !notHeld.contains(line)) notHeld << line;
        }
    QList<int> listed;
    for (const auto& [line, why] : listedLines)
        listed << line;
    EXPECT_EQ(notHeld, listed);
    std::cout << refused << " edits refused, " << read << " read back\n";
}
