#include "common/core/Resources.h"
#include "common/tests/RuleCoverage.h"
#include "conductivity/ui/frmConductivity.h"

#include "ConductivityTestSupport.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/TextFile.h"
#include "common/tests/InputChanges.h"
#include "common/tests/RuleSweep.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace cvn;
using namespace cvn::conductivity;
using namespace cvn::conductivity::testing;

namespace {

// Rows two minutes apart over `hours` hours: 3000 W and a mean loop
// temperature of 50 + 2 + 3 ln(t / 1 h) °F from row 1 on.
QStringList lineTestFile(double hours) {
    QStringList lines{
        QStringLiteral("Rig log"),
        QStringLiteral("\"#\",\"Time, GMT\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, F\"")};
    const QDateTime start(QDate(2024, 3, 15), QTime(8, 0), Qt::UTC);
    const int rows = static_cast<int>(hours * 30) + 1;
    for (int i = 0; i < rows; ++i) {
        const double h = i / 30.0;
        const double mean = i == 0 ? 50.0 : 52.0 + 3.0 * std::log(h);
        lines << QStringLiteral("%1,%2,12.5,240,%3,%4")
                     .arg(i + 1)
                     .arg(start.addSecs(120 * i).toString(QStringLiteral("M/d/yyyy H:mm:ss")))
                     .arg(mean - 0.25, 0, 'f', 6)
                     .arg(mean + 0.25, 0, 'f', 6);
    }
    return lines;
}

// A test whose loop temperature never rises: no line source fits it.
QStringList flatTestFile(double hours) {
    QStringList lines = lineTestFile(hours);
    for (int i = 2; i < lines.size(); ++i) {
        QStringList f = lines[i].split(QLatin1Char(','));
        f[4] = QStringLiteral("51.75");
        f[5] = QStringLiteral("52.25");
        lines[i] = f.join(QLatin1Char(','));
    }
    return lines;
}

// Conductivity of the line test by hand: 3000 W x 3.414 Btu/h per W over
// the bore length, divided by 4 pi (as 12.566368) and the slope of 3 °F.
double lineTestConductivity(double lengthFt) {
    return 3000.0 * 3.414 / lengthFt / (12.566368 * 3.0);
}

class ConductivityWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(englishTexts());
        clearMsgBoxLog();
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            return answer;
        });
        dataFolder =
            documentsFile(QStringLiteral("Thermal Conductivity/Thermal Conductivity Data Files"), true);
        QDir().mkpath(dataFolder);
        QDir(documentsPath()).remove(QStringLiteral("cvntc.ini"));
    }
    void TearDown() override {
        setMsgBoxAnswerer(nullptr);
        setFileDialogAnswerer(nullptr);
        if (window) {
            answer = vbNo;
            window->close();
        }
        delete graph.data();
    }
    QString writeData(const QString& name, const QStringList& lines) {
        const QString path = QDir(dataFolder).filePath(name);
        TextFileWriter w;
        for (const QString& l : lines)
            w.line(l);
        EXPECT_TRUE(w.commit(path));
        return path;
    }
    frmConductivity* open() {
        window = new frmConductivity;
        window->showGraphWindow = [this](frmEcGraph2DTC* g) {
            graph = g;
            g->resize(700, 480);
            g->show();
        };
        window->resize(520, 560);
        window->show();
        return window;
    }
    template <typename T> T* child(const QString& name) {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString shown(const char* name) { return child<QLineEdit>(QString::fromLatin1(name))->text(); }

    QStringList messages;
    int answer = vbOK;
    QString dataFolder;
    QPointer<frmConductivity> window;
    QPointer<frmEcGraph2DTC> graph;
};

TEST_F(ConductivityWindow, FreshWindowShowsItsDefaults) {
    open();
    EXPECT_EQ(shown("txtImportFileName"), QStringLiteral("None"));
    EXPECT_EQ(shown("txtWorkingConductivityFile"), QStringLiteral("None"));
    EXPECT_EQ(child<QTabWidget>("TCTabs")->currentIndex(), 0);
    EXPECT_EQ(shown("txtGroundTemp"), QStringLiteral("51.0"));
    EXPECT_EQ(shown("txtCalculationInterval_0"), QStringLiteral("12.0"));
    EXPECT_EQ(shown("txtCalculationInterval_1"), QStringLiteral("40.0"));
    EXPECT_EQ(shown("txtBoreholeLength"), QStringLiteral("250.0"));
    EXPECT_EQ(shown("txtBoreholeDiameter"), QStringLiteral("5.00"));
    window->MetricCheck()->setChecked(true);
    EXPECT_EQ(shown("txtGroundTemp"), QStringLiteral("10.6"));
    EXPECT_DOUBLE_EQ(window->test().groundTemperature, 51.0); // nothing stored back
    // Typing in the file-name box puts the name back.
    child<QLineEdit>("txtImportFileName")->setText(QStringLiteral("typed"));
    EXPECT_EQ(shown("txtImportFileName"), QStringLiteral("None"));
}

TEST_F(ConductivityWindow, OutOfRangeEntriesTakeTheirBadEntryValues) {
    open();
    cvn::test::typeAndLeave(child<QLineEdit>("txtGroundTemp"), QStringLiteral("213"));
    EXPECT_DOUBLE_EQ(window->test().groundTemperature, 62.0);
    EXPECT_EQ(shown("txtGroundTemp"), QStringLiteral("62.0"));
    cvn::test::typeAndLeave(child<QLineEdit>("txtBoreholeLength"), QStringLiteral("10001"));
    EXPECT_DOUBLE_EQ(window->test().boreholeLength, 300.0);
    cvn::test::typeAndLeave(child<QLineEdit>("txtQualityThreshold_1"), QStringLiteral("101"));
    EXPECT_DOUBLE_EQ(window->test().qualityThreshold[1][0], 5.0);
    // Nothing was calculated yet: there are no results to mark out of date.
    EXPECT_EQ(window->resultsState(), ResultsState::None);
    EXPECT_FALSE(window->calculateStale());
}

TEST_F(ConductivityWindow, ImportEvaluatesTheTest) {
    writeData(QStringLiteral("line.csv"), lineTestFile(48.0));
    open();
    setFileDialogAnswerer(
        [this](const FileDialogCall&) { return QDir(dataFolder).filePath(QStringLiteral("line.csv")); });
    child<QLineEdit>("txtBoreholeLength")->setText(QStringLiteral("300"));
    window->TCImportCommand_Click();
    const ConductivityTest& t = window->test();
    EXPECT_EQ(t.endMarker, 48 * 30);
    EXPECT_EQ(shown("txtImportFileName"), QStringLiteral("line.csv"));
    // The rise is 2 + 3 ln t above 50 °F with the ground temperature at 51 °F: 1 + 3 ln t.
    ASSERT_TRUE(t.temperatureSlope.has_value());
    EXPECT_NEAR(*t.temperatureSlope, 3.0, 0.01);
    EXPECT_NEAR(t.thermalConductivity, 34.14 / (*t.temperatureSlope * 12.566368), 1e-9);
    EXPECT_EQ(child<QLabel>("lblResultValues_0")->text(), QStringLiteral("0.91"));
    EXPECT_EQ(child<QLabel>("lblResultUnits_0")->text(), QString::fromUtf8("Btu/(h*ft*°F)"));
    EXPECT_EQ(child<QLabel>("lblResultValues_5")->text(), QStringLiteral("3000.0"));
    EXPECT_EQ(child<QLabel>("lblResultValues_1")->text(), QStringLiteral("10.0"));
    // The bore length the results were worked out over stands beside them:
    // 3000 W at 10 W/ft is 300 ft.
    EXPECT_EQ(child<QLabel>("lblBoreholeLengthUsedValue")->text(), QStringLiteral("300.0"));
    EXPECT_EQ(child<QLabel>("lblBoreholeLengthUsedUnits")->text(), GetResourceText(3307));
    // No soil diffusivity was given: the diffusivity and the borehole
    // resistance read "not computed", and the page says why.
    ASSERT_EQ(t.thermalDiffusivity, 0.0);
    EXPECT_EQ(child<QLabel>("lblResultValues_4")->text(), GetResourceText(18703));
    EXPECT_EQ(child<QLabel>("lblResultValues_6")->text(), GetResourceText(18703));
    EXPECT_TRUE(child<QLabel>("lblNotComputedNote")->isVisibleTo(window));
    // Another length on the Bore page leaves the results (now out of date)
    // with the length they were worked out over.
    child<QLineEdit>("txtBoreholeLength")->setText(QStringLiteral("492"));
    EXPECT_EQ(child<QLabel>("lblBoreholeLengthUsedValue")->text(), QStringLiteral("300.0"));
    // The graph window opened, with the fitted line shown.
    ASSERT_TRUE(window->graphWindow());
    EXPECT_FALSE(window->graphWindow()->chkGROption(2)->isChecked()); // an import hides the fit
    EXPECT_FALSE(window->picHold()[0].isNull());
}

// A test longer than the 5501 rows the window keeps room for (ten days at
// two-minute steps: 7201 rows) is imported whole and evaluated: the same
// rise of 1 + 3 ln t, the same slope.
TEST_F(ConductivityWindow, ALongTestImportsWholeAndIsEvaluated) {
    writeData(QStringLiteral("long.csv"), lineTestFile(240.0));
    open();
    setFileDialogAnswerer(
        [this](const FileDialogCall&) { return QDir(dataFolder).filePath(QStringLiteral("long.csv")); });
    messages.clear();
    window->TCImportCommand_Click();
    const ConductivityTest& t = window->test();
    EXPECT_EQ(t.endMarker, 240 * 30) << messages.join(u'|').toStdString();
    EXPECT_EQ(shown("txtImportFileName"), QStringLiteral("long.csv"));
    ASSERT_TRUE(t.temperatureSlope.has_value());
    EXPECT_NEAR(*t.temperatureSlope, 3.0, 0.01);
}

// A file the import cannot read at all is named with why, and nothing else.
TEST_F(ConductivityWindow, AFolderInTheDataFilesPlaceIsNamedAsAFolder) {
    QDir().mkpath(QDir(dataFolder).filePath(QStringLiteral("folder.csv")));
    open();
    setFileDialogAnswerer(
        [this](const FileDialogCall&) { return QDir(dataFolder).filePath(QStringLiteral("folder.csv")); });
    messages.clear();
    window->TCImportCommand_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toStdString(),
              QStringLiteral("The file \"%1\" was not opened: it is a folder, not a file.")
                  .arg(QDir(dataFolder).filePath(QStringLiteral("folder.csv")))
                  .toStdString());
    EXPECT_EQ(window->test().endMarker, 0);
}

TEST_F(ConductivityWindow, NoGroundTemperatureAsksFirst) {
    writeData(QStringLiteral("line.csv"), lineTestFile(2.0));
    open();
    child<QLineEdit>("txtGroundTemp")->setText(QStringLiteral("0"));
    int dialogs = 0;
    setFileDialogAnswerer([&](const FileDialogCall&) {
        ++dialogs;
        return QDir(dataFolder).filePath(QStringLiteral("line.csv"));
    });
    window->TCImportCommand_Click();
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(child<QTabWidget>("TCTabs")->currentIndex(), 1);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("New CSV File Import:")));
    window->TCImportCommand_Click(); // the second import goes on
    EXPECT_EQ(dialogs, 1);
}

TEST_F(ConductivityWindow, ProjectSaveAndOpenAndClosePrompt) {
    writeData(QStringLiteral("line.csv"), lineTestFile(48.0));
    open();
    const QString project = documentsFile(QStringLiteral("Thermal Conductivity/site.qtc"), true);
    setFileDialogAnswerer([&](const FileDialogCall& call) {
        if (call.filter.contains(QStringLiteral("CSV")))
            return QDir(dataFolder).filePath(QStringLiteral("line.csv"));
        return project;
    });
    window->TCImportCommand_Click();
    child<QLineEdit>("INProjectNameText")->setText(QStringLiteral("Pilot bore"));
    ASSERT_TRUE(window->TCSaveCommand_Click());
    EXPECT_EQ(shown("txtWorkingConductivityFile"), QStringLiteral("site.qtc"));
    EXPECT_TRUE(QFile::exists(QDir(documentsPath()).filePath(QStringLiteral("cvntc.ini"))));
    const double k = window->test().thermalConductivity;

    // A failed open leaves the window as it was.
    const QString broken = documentsFile(QStringLiteral("Thermal Conductivity/broken.qtc"));
    {
        TextFileWriter w;
        w.line(QStringLiteral("Corvane Data File Version 10.0"));
        ASSERT_TRUE(w.commit(broken));
    }
    setFileDialogAnswerer([&](const FileDialogCall&) { return broken; });
    messages.clear();
    window->TCOpenCommand_Click();
    ASSERT_FALSE(messages.isEmpty());
    // It names the file and the first line it lacks.
    EXPECT_TRUE(messages.last().contains(QStringLiteral("broken.qtc")) &&
                messages.last().contains(QStringLiteral("line 2")))
        << messages.last().toStdString();
    EXPECT_EQ(window->test().info.projectName, QStringLiteral("Pilot bore"));

    // Opening the saved project re-imports its data and recalculates.
    setFileDialogAnswerer([&](const FileDialogCall&) { return project; });
    window->TCOpenCommand_Click();
    EXPECT_EQ(shown("INProjectNameText"), QStringLiteral("Pilot bore"));
    EXPECT_EQ(window->test().endMarker, 48 * 30);
    EXPECT_NEAR(window->test().thermalConductivity, k, 1e-12);

    // Closing after an edit: a save that did not happen keeps the window
    // open. The project has a file, so Yes writes that file (no dialog); here
    // the write fails, as on a full disk.
    child<QLineEdit>("txtBoreholeLength")->setText(QStringLiteral("310"));
    answer = vbYes;
    int dialogs = 0;
    setFileDialogAnswerer([&](const FileDialogCall&) {
        ++dialogs;
        return QString();
    });
    const QByteArray kept = [&] {
        QFile f(project);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    setWriteFaultHook([&](const QString& path) {
        return QFileInfo(path).fileName() == QFileInfo(project).fileName()
                   ? QStringLiteral("No space left on device")
                   : QString();
    });
    window->close();
    setWriteFaultHook(nullptr);
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    {
        QFile f(project);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), kept);
    }
    answer = vbCancel;
    window->close();
    EXPECT_TRUE(window->isVisible());
}

// What the user sets beside the run's inputs is kept and saved: the
// diffusivity calculator's conductivity (typed over the measured one) and
// the choice to write the graph data file. Each makes the window unsaved,
// and the project reopens with it, in either unit system.
TEST_F(ConductivityWindow, TheCalculatorsConductivityAndTheGraphDataChoiceAreSaved) {
    open();
    const QString project = documentsFile(QStringLiteral("Thermal Conductivity/kept.qtc"), true);
    ASSERT_TRUE(window->saveProjectTo(project));
    child<QCheckBox>("FLAutoEntryCheck")->click();
    cvn::test::typeAndLeave(child<QLineEdit>("txtDiffCalc_1"), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(window->test().thermalConductivity, 1.5);
    EXPECT_EQ(shown("txtDiffCalc_0"), QStringLiteral("1.80")); // 1.5 / (100 x 0.2) x 24
    EXPECT_TRUE(window->hasUnsavedChanges());
    ASSERT_TRUE(window->saveProjectTo(project));
    child<QCheckBox>("TCSaveGraphDataCheck")->click();
    EXPECT_TRUE(window->hasUnsavedChanges());
    ASSERT_TRUE(window->saveProjectTo(project));
    window->close();
    delete window.data();

    open();
    ASSERT_TRUE(window->openProjectFile(project));
    EXPECT_EQ(shown("txtDiffCalc_1"), QStringLiteral("1.50"));
    EXPECT_EQ(shown("txtDiffCalc_0"), QStringLiteral("1.80"));
    EXPECT_TRUE(child<QCheckBox>("TCSaveGraphDataCheck")->isChecked());
    EXPECT_FALSE(window->hasUnsavedChanges());
    // In metric: 1.0 W/(m K) is 0.5777892 Btu/(h ft °F), something to save.
    window->setMetricCheck(1);
    cvn::test::typeAndLeave(child<QLineEdit>("txtDiffCalc_1"), QStringLiteral("1.0"));
    EXPECT_NEAR(window->test().thermalConductivity, 0.5777892, 1e-12);
    window->setMetricCheck(0);
    EXPECT_EQ(shown("txtDiffCalc_1"), QStringLiteral("0.58"));
    EXPECT_TRUE(window->hasUnsavedChanges());
    child<QCheckBox>("TCSaveGraphDataCheck")->click();
    EXPECT_FALSE(window->test().saveGraphData);
}

TEST_F(ConductivityWindow, RefusedFileKeepsTheEarlierTest) {
    writeData(QStringLiteral("line.csv"), lineTestFile(48.0));
    QStringList bad = lineTestFile(1.0);
    bad[1] = QStringLiteral("\"#\",\"Step\",\"Time, GMT\"");
    writeData(QStringLiteral("bad.csv"), bad);
    open();
    QString next = QStringLiteral("line.csv");
    setFileDialogAnswerer([&](const FileDialogCall&) { return QDir(dataFolder).filePath(next); });
    window->TCImportCommand_Click();
    const double k = window->test().thermalConductivity;
    next = QStringLiteral("bad.csv");
    messages.clear();
    window->TCImportCommand_Click();
    ASSERT_FALSE(messages.isEmpty());
    // Named by the file, its line and the column.
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral(
        "The file \"bad.csv\" was not opened: line 2: column 2: Step  : is an invalid column name.")))
        << messages.last().toStdString();
    EXPECT_EQ(window->test().endMarker, 48 * 30);
    EXPECT_EQ(window->test().thermalConductivity, k);
    EXPECT_EQ(shown("txtImportFileName"), QStringLiteral("line.csv"));
}

TEST_F(ConductivityWindow, DiffusivityEstimatorFromSoilProperties) {
    open();
    QCheckBox* estimator = child<QCheckBox>("FLAutoEntryCheck");
    estimator->setChecked(true);
    EXPECT_EQ(shown("txtDiffCalc_0"), QStringLiteral("0.00")); // no conductivity yet
    child<QLineEdit>("txtDiffCalc_1")->setText(QStringLiteral("1.3"));
    // 1.3 / (100 x 0.2) x 24 = 1.56 ft²/day.
    EXPECT_NEAR(window->test().thermalDiffusivity, 1.56, 1e-12);
    EXPECT_EQ(shown("txtDiffCalc_0"), QStringLiteral("1.56"));
    child<QLineEdit>("txtDiffCalc_4")->setText(QStringLiteral("10"));
    EXPECT_EQ(shown("txtDiffCalc_0"), QStringLiteral("1.16"));
    cvn::test::typeAndLeave(child<QLineEdit>("txtDiffCalc_3"), QStringLiteral("10001"));
    EXPECT_DOUBLE_EQ(window->test().soilDryDensity, 165.0);
    estimator->setChecked(false);
    EXPECT_EQ(window->test().thermalDiffusivity, 0.0);
    EXPECT_EQ(shown("txtDiffCalc_0"), QStringLiteral("0.00"));
    EXPECT_FALSE(child<QLineEdit>("txtDiffCalc_1")->isVisibleTo(window));
}

TEST_F(ConductivityWindow, ResultsFollowTheMainWindowUnits) {
    writeData(QStringLiteral("line.csv"), lineTestFile(48.0));
    open();
    setFileDialogAnswerer(
        [this](const FileDialogCall&) { return QDir(dataFolder).filePath(QStringLiteral("line.csv")); });
    child<QLineEdit>("txtBoreholeLength")->setText(QStringLiteral("300"));
    window->TCImportCommand_Click();
    const double k = window->test().thermalConductivity;
    mainWindowHost().setUnitMenus(true, true);
    window->MetricCheck()->setChecked(true);
    EXPECT_EQ(child<QLabel>("lblResultUnits_0")->text(), QStringLiteral("W/(m*K)"));
    EXPECT_EQ(child<QLabel>("lblResultValues_0")->text(), Format(k / 0.5777892, u"###0.00"));
    EXPECT_EQ(child<QLabel>("lblResultValues_1")->text(), QStringLiteral("32.8")); // 10 W/ft / 0.3048
    EXPECT_EQ(shown("txtBoreholeLength"), QStringLiteral("91.4"));
    mainWindowHost().setUnitMenus(true, false);
    window->MetricCheck()->setChecked(false);
    EXPECT_EQ(child<QLabel>("lblResultUnits_0")->text(), QString::fromUtf8("Btu/(h*ft*°F)"));
}

TEST_F(ConductivityWindow, CalculationWritesTheGraphDataFileWhenAsked) {
    writeData(QStringLiteral("line.csv"), lineTestFile(6.0));
    open();
    setFileDialogAnswerer(
        [this](const FileDialogCall&) { return QDir(dataFolder).filePath(QStringLiteral("line.csv")); });
    child<QCheckBox>("TCSaveGraphDataCheck")->setChecked(true);
    child<QLineEdit>("txtCalculationInterval_0")->setText(QStringLiteral("1"));
    child<QLineEdit>("txtCalculationInterval_1")->setText(QStringLiteral("5"));
    window->TCImportCommand_Click();
    const QDir folder(
        documentsFile(QStringLiteral("Thermal Conductivity/Thermal Conductivity Report Data Files")));
    const QStringList files = folder.entryList({QStringLiteral("ThermalConcutivityData_*.txt")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QStringList lines = readTextLines(folder.filePath(files[0]));
    EXPECT_EQ(lines.size(), 10 + 6); // 7 table rows (hours 0 to 6): 6 data lines
    EXPECT_EQ(lines[3], QStringLiteral("Zone Filename: line.csv"));
}

TEST_F(ConductivityWindow, FailedSaveSaysSoAndKeepsTheWindowOpen) {
    open();
    child<QLineEdit>("txtBoreholeLength")->setText(QStringLiteral("310")); // something to save
    // A folder stands where the file should go: the folder is writable, the file is not.
    const QString blocked = documentsFile(QStringLiteral("Thermal Conductivity/blocked.qtc"), true);
    ASSERT_TRUE(QDir().mkpath(blocked));
    setFileDialogAnswerer([&](const FileDialogCall&) { return blocked; });
    messages.clear();
    EXPECT_FALSE(window->TCSaveCommand_Click());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(shown("txtWorkingConductivityFile"), QStringLiteral("None"));
    EXPECT_FALSE(QFile::exists(QDir(documentsPath()).filePath(QStringLiteral("cvntc.ini"))));
    answer = vbYes; // save on closing, and the save fails
    messages.clear();
    window->close();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(messages.size(), 2) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("Save Untitled.qtc before closing?"));
}

TEST_F(ConductivityWindow, FlowFromTheChosenRigModel) {
    QStringList lines = lineTestFile(2.0);
    lines[1] = QStringLiteral("\"#\",\"Time, GMT\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, "
                              "F\",\"Pressure, PSIG\",\"Pressure, PSIG\"");
    for (int i = 2; i < lines.size(); ++i)
        lines[i] += QStringLiteral(",12.0,15.0");
    writeData(QStringLiteral("pressure.csv"), lines);
    open();
    setFileDialogAnswerer(
        [this](const FileDialogCall&) { return QDir(dataFolder).filePath(QStringLiteral("pressure.csv")); });
    window->TCImportCommand_Click();
    // "Other" (no model file): coefficients 0 until fitted from 5, 10, 15 gpm at 1, 2, 3 psi.
    EXPECT_EQ(window->test().rows[5].loopFlowRate, 0.0);
    window->cmdCalculateCoefficients_Click();
    EXPECT_NEAR(window->test().rows[5].loopFlowRate, 15.0, 1e-9); // dp = 3 psi
    EXPECT_EQ(child<QLabel>("lblFlowCoefficients_1")->text(), QStringLiteral("5.000"));
}

TEST_F(ConductivityWindow, ResultsStateFollowsTheRuns) {
    writeData(QStringLiteral("line.csv"), lineTestFile(48.0));
    open();
    setFileDialogAnswerer(
        [this](const FileDialogCall&) { return QDir(dataFolder).filePath(QStringLiteral("line.csv")); });
    EXPECT_EQ(window->resultsState(), ResultsState::None);
    EXPECT_EQ(child<QLabel>("lblResultValues_0")->text(), QString()); // nothing to show yet
    window->TCImportCommand_Click();
    EXPECT_EQ(window->resultsState(), ResultsState::Current);
    EXPECT_NEAR(window->test().results.value().thermalConductivity, lineTestConductivity(250.0), 2e-3);
    EXPECT_EQ(child<QLabel>("lblResultValues_0")->text(), QStringLiteral("1.09"));
    EXPECT_FALSE(window->calculateStale());

    // An input change: the numbers stay, marked out of date on the button.
    child<QLineEdit>("txtBoreholeLength")->setText(QStringLiteral("300"));
    EXPECT_EQ(window->resultsState(), ResultsState::Stale);
    EXPECT_TRUE(window->calculateStale());
    EXPECT_EQ(child<QLabel>("lblResultValues_0")->text(), QStringLiteral("1.09"));
    window->cmdCalculate_Click();
    EXPECT_EQ(window->resultsState(), ResultsState::Current);
    EXPECT_NEAR(window->test().results.value().thermalConductivity, lineTestConductivity(300.0), 2e-3);
    EXPECT_EQ(child<QLabel>("lblResultValues_0")->text(), QStringLiteral("0.91"));
    // A second identical run stores identical results.
    const ConductivityResults first = window->test().results.value();
    window->cmdCalculate_Click();
    EXPECT_EQ(window->test().results.value(), first);
}

// A refused or failed run shows nothing new, keeps the record and its state,
// writes no graph data file and says why.
TEST_F(ConductivityWindow, RefusedRunsChangeNothing) {
    writeData(QStringLiteral("line.csv"), lineTestFile(48.0));
    writeData(QStringLiteral("flat.csv"), flatTestFile(48.0));
    const struct {
        const char* regime;
        std::function<void()> change;
        QString message;
    } cases[] = {
        {"no ground temperature", [this] { child<QLineEdit>("txtGroundTemp")->setText(QStringLiteral("0")); },
         QStringLiteral("Please set an undisturbed ground temperature")},
        {"a test whose temperature does not rise",
         [this] {
             setFileDialogAnswerer([this](const FileDialogCall&) {
                 return QDir(dataFolder).filePath(QStringLiteral("flat.csv"));
             });
             window->TCImportCommand_Click();
         },
         QStringLiteral("The test cannot be evaluated")},
        {"a bore diameter its rule refuses", [this] { window->test().boreholeDiameter = 0; },
         QStringLiteral("Borehole Diameter must be greater than 0 in.")},
    };
    for (const auto& c : cases) {
        open();
        setFileDialogAnswerer(
            [this](const FileDialogCall&) { return QDir(dataFolder).filePath(QStringLiteral("line.csv")); });
        window->TCImportCommand_Click();
        ASSERT_EQ(window->resultsState(), ResultsState::Current) << c.regime;
        const ConductivityResults before = window->test().results.value();
        const QString shownBefore = child<QLabel>("lblResultValues_0")->text();
        child<QCheckBox>("TCSaveGraphDataCheck")->setChecked(true);
        const QDir folder(documentsFile(
            QStringLiteral("Thermal Conductivity/Thermal Conductivity Report Data Files"), true));
        const int filesBefore = static_cast<int>(folder.entryList(QDir::Files).size());

        c.change();
        messages.clear();
        window->cmdCalculate_Click();
        ASSERT_FALSE(messages.isEmpty()) << c.regime;
        EXPECT_TRUE(messages.join(QLatin1Char(' ')).contains(c.message))
            << c.regime << ": " << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(window->resultsState(), ResultsState::Stale) << c.regime;
        EXPECT_EQ(window->test().results.value(), before) << c.regime;
        EXPECT_EQ(child<QLabel>("lblResultValues_0")->text(), shownBefore) << c.regime;
        EXPECT_TRUE(window->calculateStale()) << c.regime;
        EXPECT_EQ(folder.entryList(QDir::Files).size(), filesBefore) << c.regime;

        answer = vbNo;
        window->close();
        delete graph.data();
        answer = vbOK;
    }
}

TEST_F(ConductivityWindow, ReopenedProjectShowsWhatItShowedInItsState) {
    writeData(QStringLiteral("line.csv"), lineTestFile(48.0));
    open();
    const QString current = documentsFile(QStringLiteral("Thermal Conductivity/current.qtc"), true);
    const QString stale = documentsFile(QStringLiteral("Thermal Conductivity/stale.qtc"), true);
    QString target = current;
    setFileDialogAnswerer([&](const FileDialogCall& call) {
        if (call.filter.contains(QStringLiteral("CSV")))
            return QDir(dataFolder).filePath(QStringLiteral("line.csv"));
        return target;
    });
    window->TCImportCommand_Click();
    ASSERT_TRUE(window->TCSaveCommand_Click());
    const ConductivityResults saved = window->test().results.value();
    const QString savedText = child<QLabel>("lblResultValues_0")->text();
    child<QLineEdit>("txtBoreholeLength")->setText(QStringLiteral("300"));
    target = stale;
    ASSERT_TRUE(window->TCSaveCommand_Click());

    const struct {
        QString file;
        ResultsState state;
        const char* length;
    } cases[] = {{current, ResultsState::Current, "250.0"}, {stale, ResultsState::Stale, "300.0"}};
    for (const auto& c : cases) {
        target = c.file;
        window->TCOpenCommand_Click();
        EXPECT_EQ(window->resultsState(), c.state) << c.length;
        EXPECT_EQ(window->test().results.value(), saved) << c.length; // exactly, not recalculated
        EXPECT_EQ(child<QLabel>("lblResultValues_0")->text(), savedText) << c.length;
        EXPECT_EQ(window->calculateStale(), c.state == ResultsState::Stale) << c.length;
        EXPECT_EQ(shown("txtBoreholeLength"), QString::fromLatin1(c.length));
        EXPECT_EQ(window->test().endMarker, 48 * 30); // the rows are back
    }
}

TEST_F(ConductivityWindow, PrintNeedsCurrentResults) {
    open();
    int reports = 0;
    window->showReport = [&](frmConductivity&) { ++reports; };
    messages.clear();
    window->TCPrintCommand_Click();
    EXPECT_EQ(reports, 0);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(
        messages.last(),
        QStringLiteral("The design has not been calculated. Press Calculate before printing the report."));
}

// The boxes go by the same rules as the project file reader: a refused entry
// is replaced by the rule's value, and the box shows what the test holds.
TEST_F(ConductivityWindow, BoxesFollowTheInputRules) {
    open();
    const struct {
        const char* box;
        const char* typed;
        double ConductivityTest::*member;
        double held;
    } cases[] = {
        {"txtBoreholeLength", "10000", &ConductivityTest::boreholeLength, 10000},
        {"txtBoreholeLength", "10001", &ConductivityTest::boreholeLength, 300},
        {"txtBoreholeLength", "-5", &ConductivityTest::boreholeLength, 300},
        {"txtBoreholeDiameter", "10", &ConductivityTest::boreholeDiameter, 10},
        {"txtBoreholeDiameter", "10.5", &ConductivityTest::boreholeDiameter, 5},
        {"txtBoreholeDiameter", "-1", &ConductivityTest::boreholeDiameter, 5},
        {"txtGroutConductivity", "1,5", &ConductivityTest::groutConductivity, 1.5},
        {"txtGroutConductivity", "10.01", &ConductivityTest::groutConductivity, 0.85},
        {"txtGroundTemp", "212", &ConductivityTest::groundTemperature, 212},
        {"txtGroundTemp", "55,5", &ConductivityTest::groundTemperature, 55.5},
        {"txtDiffCalc_4", "101", &ConductivityTest::soilMoisture, 0},
    };
    for (const auto& c : cases) {
        QLineEdit* e = child<QLineEdit>(QString::fromLatin1(c.box));
        e->setFocus();
        e->setText(QString::fromLatin1(c.typed));
        e->clearFocus();
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(window->test().*c.member, c.held) << c.box << " " << c.typed;
    }
}

} // namespace

// Every input the widget walk finds on every page of the window is held by
// its rule, or is named here with the reason it needs none.
TEST_F(ConductivityWindow, EveryNumericInputOfEveryPageHasItsRule) {
    const QList<cvn::coverage::RuleExemption> exempt = {
        {"txtImportFileName", "shows the name of the data file imported"},
        {"txtWorkingConductivityFile", "shows the name of the test file in use"},
        {"txtDrillingMethod", "the drilling method: free text"},
        {"IN[A-Za-z0-9]*Text", "the information page: project and client names, addresses, free text"},
    };
    open();
    const QStringList missing = cvn::coverage::inputsWithoutRule(window, exempt);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(cvn::coverage::unusedExemptions(window, exempt).isEmpty());
}

// The data are an input: a project whose data file changed on disk after
// the save opens with its results out of date and says so; the same file
// (or one with the same bytes) opens current.
TEST_F(ConductivityWindow, ReopenedProjectWhoseDataFileChangedOpensStale) {
    const QString data = writeData(QStringLiteral("line.csv"), lineTestFile(48.0));
    open();
    const QString project = documentsFile(QStringLiteral("Thermal Conductivity/site.qtc"), true);
    setFileDialogAnswerer([&](const FileDialogCall& call) {
        if (call.filter.contains(QStringLiteral("CSV"))) return data;
        return project;
    });
    window->TCImportCommand_Click();
    ASSERT_TRUE((window->resultsState() == ResultsState::Current));
    ASSERT_TRUE(window->TCSaveCommand_Click());
    const ConductivityResults saved = window->test().results.value();
    EXPECT_FALSE(saved.dataFileChecksum.isEmpty());

    // The same bytes written again (a new time): current.
    writeData(QStringLiteral("line.csv"), lineTestFile(48.0));
    messages.clear();
    window->TCOpenCommand_Click();
    EXPECT_TRUE((window->resultsState() == ResultsState::Current))
        << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(window->test().results.value(), saved);

    // Other rows in the file: stale, the stored numbers kept, and a message
    // naming the file.
    QStringList changed = lineTestFile(48.0);
    changed[40] = changed[40].replace(QStringLiteral(",12.5,"), QStringLiteral(",12.4,"));
    writeData(QStringLiteral("line.csv"), changed);
    messages.clear();
    window->TCOpenCommand_Click();
    EXPECT_TRUE((window->resultsState() == ResultsState::Stale));
    EXPECT_EQ(window->test().results.value(), saved);
    EXPECT_TRUE(window->calculateStale());
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.join(QLatin1Char('\n')).contains(QStringLiteral("line.csv")));
    // A Calculate makes them current again, with the new file's fingerprint.
    window->cmdCalculate_Click();
    EXPECT_TRUE((window->resultsState() == ResultsState::Current));
    EXPECT_NE(window->test().results.value().dataFileChecksum, saved.dataFileChecksum);
}

namespace {

// A test whose rise bends away from a line in ln t (so every interval has a
// slope of its own), with one sensor set or two: the second set reads the
// first plus a drift of `drift` °F per hour.
QStringList bentTestFile(double hours, double bend, bool twoSets, double drift) {
    QString header =
        QStringLiteral("\"#\",\"Time, GMT\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, F\"");
    if (twoSets) header += QStringLiteral(",\"Temp, F\",\"Temp, F\"");
    QStringList lines{QStringLiteral("Rig log"), header};
    const QDateTime start(QDate(2024, 3, 15), QTime(8, 0), Qt::UTC);
    const int rows = static_cast<int>(hours * 30) + 1;
    for (int i = 0; i < rows; ++i) {
        const double h = i / 30.0;
        const double mean = i == 0 ? 50.0 : 52.0 + 3.0 * std::log(h) + bend * h;
        QString line = QStringLiteral("%1,%2,12.5,240,%3,%4")
                           .arg(i + 1)
                           .arg(start.addSecs(120 * i).toString(QStringLiteral("M/d/yyyy H:mm:ss")))
                           .arg(mean - 0.25, 0, 'f', 6)
                           .arg(mean + 0.25, 0, 'f', 6);
        if (twoSets)
            line += QStringLiteral(",%1,%2")
                        .arg(mean - 0.2 + drift * h * std::sin(i), 0, 'f', 6)
                        .arg(mean + 0.2 + drift * h * std::sin(i), 0, 'f', 6);
        lines << line;
    }
    return lines;
}

} // namespace

// A reopened project shows what the same inputs calculate: over varied
// projects (intervals typed after the import, one out of order, another bore
// length, two sensor sets), Calculate right after the open gives the very
// results the project opened with, or the project opens out of date and says
// why.
TEST_F(ConductivityWindow, ReopenedProjectShowsWhatCalculateGives) {
    const struct {
        const char* what;
        double bend;
        bool twoSets;
        double drift;
        const char *start, *end, *length;
    } cases[] = {
        {"defaults", 0.02, false, 0, nullptr, nullptr, nullptr},
        {"interval typed after the import", 0.02, false, 0, "6", "30", nullptr},
        {"interval out of order: the whole test", 0.02, false, 0, "40", "12", nullptr},
        {"another bore length", 0.03, false, 0, "10", "44", "310"},
        {"two sensor sets, interval typed after", 0.02, true, 0.05, "3", "20", nullptr},
        {"two sensor sets, the second steadier", 0.02, true, -0.002, "20", "46", nullptr},
    };
    const QString project = documentsFile(QStringLiteral("Thermal Conductivity/reopen.qtc"), true);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("bent%1.csv").arg(n++);
        const QString data = writeData(name, bentTestFile(48.0, c.bend, c.twoSets, c.drift));
        if (window) {
            answer = vbNo;
            window->close();
            delete window.data();
        }
        open();
        setFileDialogAnswerer([&](const FileDialogCall& call) {
            if (call.filter.contains(QStringLiteral("CSV"))) return data;
            return project;
        });
        window->TCImportCommand_Click();
        auto typeIn = [&](const char* box, const char* value) {
            if (!value) return;
            QLineEdit* e = child<QLineEdit>(QString::fromLatin1(box));
            e->setText(QString::fromLatin1(value));
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(e, &out);
        };
        typeIn("txtCalculationInterval_0", c.start);
        typeIn("txtCalculationInterval_1", c.end);
        typeIn("txtBoreholeLength", c.length);
        window->cmdCalculate_Click();
        ASSERT_TRUE((window->resultsState() == ResultsState::Current));
        ASSERT_TRUE(window->TCSaveCommand_Click());

        messages.clear();
        window->TCOpenCommand_Click();
        const ConductivityResults opened = window->test().results.value();
        const bool current = (window->resultsState() == ResultsState::Current);
        const QStringList said = messages;
        window->cmdCalculate_Click();
        const ConductivityResults again = window->test().results.value();
        if (current) {
            EXPECT_DOUBLE_EQ(opened.thermalConductivity, again.thermalConductivity);
            EXPECT_DOUBLE_EQ(opened.temperatureSlope, again.temperatureSlope);
            EXPECT_DOUBLE_EQ(opened.averagePower, again.averagePower);
            EXPECT_EQ(opened.qualityPassed, again.qualityPassed);
        } else {
            EXPECT_FALSE(said.isEmpty()) << "opened out of date without saying why";
        }
    }
}

// The note that says why the diffusivity and the borehole resistance are
// missing reads whole in every language, on a window of the size it opens
// with inside a 1024 x 768 screen: its lines all fit the height it is given.
TEST_F(ConductivityWindow, ReasonNoteIsWholeInEveryLanguage) {
    const QString data = writeData(QStringLiteral("line.csv"), lineTestFile(48.0));
    for (int lcid : {1033, 1041, 3082, 2052, 1042}) {
        SCOPED_TRACE(lcid);
        ASSERT_EQ(loadResourceLibrary(lcid), lcid);
        if (window) {
            answer = vbNo;
            window->close();
            delete window.data();
        }
        window = new frmConductivity;
        window->showGraphWindow = [this](frmEcGraph2DTC* g) {
            graph = g;
            g->show();
        };
        window->show(); // the size it opens with
        setFileDialogAnswerer([&](const FileDialogCall&) { return data; });
        window->TCImportCommand_Click();
        QApplication::processEvents();
        auto* note = child<QLabel>("lblNotComputedNote");
        ASSERT_TRUE(note->isVisible());
        EXPECT_LE(window->frameGeometry().height(), 768 - 100); // inside the main window's area
        EXPECT_GE(note->height(), note->heightForWidth(note->width()))
            << note->width() << " x " << note->height();
        // The values beside it, "not computed" among them, read whole too.
        for (int k = 0; k < 7; ++k) {
            auto* value = child<QLabel>(QStringLiteral("lblResultValues_%1").arg(k).toLatin1().constData());
            EXPECT_GE(value->width(), value->sizeHint().width()) << k << " " << value->text().toStdString();
        }
    }
    ASSERT_EQ(loadResourceLibrary(1033), 1033);
}

namespace {

// Tests a run draws: a few dozen, or CORVANE_ROAD_DESIGNS.
int roadTests() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("CORVANE_ROAD_DESIGNS", &ok);
    return ok && n > 0 ? n : 40;
}

// What the window shows: every box and result.
std::map<QString, QString> shownValues(QWidget* window) {
    std::map<QString, QString> out;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !e->objectName().startsWith(QLatin1String("qt_")))
            out[e->objectName()] = e->text();
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lblResult"))) out[l->objectName()] = l->text();
    return out;
}

} // namespace

// The whole road of a test, through the window: random tests (three boxes
// typed at once, each value inside the rule its box holds it to, over the
// evaluation of an imported rig file) are calculated, saved, closed and
// opened in a new window. Each run gives a finite conductivity above 0 or
// is refused naming an input; no message shows a solver's words; the
// project opens again without a word, showing every box and result as it
// did, in the same results state. The tests follow each other, so later
// ones carry the values of earlier ones.
TEST_F(ConductivityWindow, RandomTestsTypedCalculatedSavedAndReopenedAreSoundAndEqual) {
    writeData(QStringLiteral("line.csv"), lineTestFile(48.0));
    const QString project = documentsFile(QStringLiteral("Thermal Conductivity/road.qtc"), true);
    setFileDialogAnswerer([&](const FileDialogCall& call) {
        if (call.filter.contains(QStringLiteral("CSV")))
            return QDir(dataFolder).filePath(QStringLiteral("line.csv"));
        return project;
    });
    open();
    window->TCImportCommand_Click();
    ASSERT_EQ(window->resultsState(), ResultsState::Current) << messages.join('|').toStdString();

    std::mt19937 rng(20261219);
    const int tests = roadTests();
    int completed = 0, refused = 0;
    QStringList faults;
    for (int n = 0; n < tests && faults.size() < 12; ++n) {
        std::vector<std::pair<QLineEdit*, InputRule>> boxes;
        QStringList names;
        for (QWidget* w : inputWidgets(window))
            if (const InputRule* r = boundRule(w)) {
                if (!r->name.isEmpty()) names << r->name;
                auto* e = qobject_cast<QLineEdit*>(w);
                // Boxes on show (on their page): the soil's boxes only while
                // the diffusivity is worked out of them.
                bool shown = true;
                for (QWidget* p = e; e && p && p != window.data(); p = p->parentWidget())
                    shown = shown && !(p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget()));
                if (e && shown && e->isEnabled() && !e->isReadOnly() && r->min && r->max)
                    boxes.emplace_back(e, *r);
            }
        ASSERT_FALSE(boxes.empty());
        const auto namesAnInput = [&](const QString& said) {
            return std::any_of(names.begin(), names.end(),
                               [&](const QString& name) { return said.contains(name, Qt::CaseInsensitive); });
        };
        QStringList typed;
        std::vector<std::pair<QString, QString>> before; // each box typed into, with what it showed
        messages.clear();
        for (int k = 0; k < 3; ++k) {
            const auto& [e, rule] = boxes[std::uniform_int_distribution<size_t>(0, boxes.size() - 1)(rng)];
            const double held = cvn::test::randomSpreadValue(rule, rng);
            const QString text = QString::number(rule.unit.toDisplay(held, false), 'g', 12);
            typed << e->objectName() + QLatin1Char('=') + text;
            before.emplace_back(e->objectName(), e->text());
            coverage::typeAsUser(e, text);
            QApplication::processEvents();
        }
        const QString test = QStringLiteral("test %1 (%2)").arg(n).arg(typed.join(u' '));
        const auto fault = [&](const QString& what) { faults << test + QStringLiteral(": ") + what; };
        for (const QString& said : messages)
            if (cvn::test::showsSolverWords(said) || !namesAnInput(said))
                fault(QStringLiteral("typing said: ") + said);

        messages.clear();
        child<QPushButton>(QStringLiteral("cmdCalculate"))->click();
        const ResultsState state = window->resultsState();
        for (const QString& said : messages)
            if (cvn::test::showsSolverWords(said)) fault(QStringLiteral("Calculate said: ") + said);
        if (state == ResultsState::Current) {
            ++completed;
            const double k = window->test().results.value().thermalConductivity;
            if (!std::isfinite(k) || !(k > 0)) fault(QStringLiteral("a conductivity of %1").arg(k));
        } else {
            ++refused;
            if (messages.isEmpty())
                fault(QStringLiteral("Calculate ended without results and without a word"));
            else if (!namesAnInput(messages.join(u'|')))
                fault(QStringLiteral("refused naming no input: ") + messages.join(u'|'));
        }

        messages.clear();
        if (!window->TCSaveCommand_Click()) {
            fault(QStringLiteral("not saved: ") + messages.join(u'|'));
            break;
        }
        if (!messages.isEmpty()) fault(QStringLiteral("the save said: ") + messages.join(u'|'));
        const std::map<QString, QString> saved = shownValues(window);
        const bool staleShown = window->calculateStale();
        messages.clear();
        window->close();
        if (window && window->isVisible()) {
            fault(QStringLiteral("the window did not close: ") + messages.join(u'|'));
            break;
        }
        delete window.data();
        delete graph.data();

        open();
        window->TCOpenCommand_Click();
        if (!messages.isEmpty()) fault(QStringLiteral("reopening said: ") + messages.join(u'|'));
        if (window->resultsState() != state) fault(QStringLiteral("reopened in another results state"));
        if (window->calculateStale() != staleShown) fault(QStringLiteral("reopened with another stale mark"));
        const std::map<QString, QString> after = shownValues(window);
        for (const auto& [name, text] : saved)
            if (const auto it = after.find(name);
                it == after.end() || (it->second != text && !coverage::showsTheSame(it->second, text)))
                fault(name + QStringLiteral(" shows \"") + (it == after.end() ? QString() : it->second) +
                      QStringLiteral("\", \"") + text + QStringLiteral("\" when saved"));
        // A refused test's entries are taken back, so that one refusal does
        // not refuse every test after it.
        if (state != ResultsState::Current) {
            for (auto it = before.rbegin(); it != before.rend(); ++it)
                if (auto* e = window->findChild<QLineEdit*>(it->first)) coverage::typeAsUser(e, it->second);
            QApplication::processEvents();
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults (" << completed << " completed, " << refused
                                  << " refused):\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_GT(completed, 0);
}

// The estimator's diffusivity is k / (density x specific heat) x 24 h: with
// the defaults' 1.3 Btu/(h·ft·°F) and 0.2 Btu/(lb·°F), a dry density of
// 0.2 lb/ft³ gives 780 ft²/day, which the project file holds; one of 0.02
// gives 7800, past its 1000, and is refused naming the density, which keeps
// its 100 lb/ft³ (1.56 ft²/day).
TEST_F(ConductivityWindow, ASoilPropertyThatTakesTheEstimatedDiffusivityPastItsRuleIsRefused) {
    open();
    child<QCheckBox>(QStringLiteral("FLAutoEntryCheck"))->click();
    ASSERT_TRUE(window->test().diffusivityEstimator);
    // Conductivity, specific heat, dry density, moisture.
    const std::pair<const char*, const char*> soil[] = {
        {"txtDiffCalc_1", "1.3"}, {"txtDiffCalc_2", "0.2"}, {"txtDiffCalc_3", "100"}, {"txtDiffCalc_4", "0"}};
    for (const auto& [box, text] : soil)
        coverage::typeAsUser(child<QLineEdit>(QString::fromLatin1(box)), QString::fromLatin1(text));
    ASSERT_NEAR(window->test().thermalDiffusivity, 1.56, 1e-9);
    const QString density = conductivityInputRules().soilDryDensity.name;
    messages.clear();
    coverage::typeAsUser(child<QLineEdit>(QStringLiteral("txtDiffCalc_3")), QStringLiteral("0.2"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_NEAR(window->test().thermalDiffusivity, 780, 1e-9);
    coverage::typeAsUser(child<QLineEdit>(QStringLiteral("txtDiffCalc_3")), QStringLiteral("100"));
    messages.clear();
    coverage::typeAsUser(child<QLineEdit>(QStringLiteral("txtDiffCalc_3")), QStringLiteral("0.02"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(density)) << messages[0].toStdString();
    EXPECT_EQ(window->test().soilDryDensity, 100);
    EXPECT_NEAR(window->test().thermalDiffusivity, 1.56, 1e-9);
    EXPECT_EQ(shown("txtDiffCalc_3"), QStringLiteral("100.0"));
}
