#include "conductivity/ui/frmConductivity.h"

#include "ConductivityTestSupport.h"
#include "common/Folders.h"
#include "common/TextFile.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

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
    child<QLineEdit>("txtGroundTemp")->setText(QStringLiteral("213"));
    EXPECT_DOUBLE_EQ(window->test().groundTemperature, 62.0);
    EXPECT_EQ(shown("txtGroundTemp"), QStringLiteral("62.0"));
    child<QLineEdit>("txtBoreholeLength")->setText(QStringLiteral("10001"));
    EXPECT_DOUBLE_EQ(window->test().boreholeLength, 300.0);
    child<QLineEdit>("txtQualityThreshold_1")->setText(QStringLiteral("101"));
    EXPECT_DOUBLE_EQ(window->test().qualityThreshold[1][0], 5.0);
    EXPECT_TRUE(window->calculateStale());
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
    // The graph window opened, with the fitted line shown.
    ASSERT_TRUE(window->graphWindow());
    EXPECT_FALSE(window->graphWindow()->chkGROption(2)->isChecked()); // an import hides the fit
    EXPECT_FALSE(window->picHold()[0].isNull());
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
    EXPECT_TRUE(messages.last().endsWith(QStringLiteral(" - 62")));
    EXPECT_EQ(window->test().info.projectName, QStringLiteral("Pilot bore"));

    // Opening the saved project re-imports its data and recalculates.
    setFileDialogAnswerer([&](const FileDialogCall&) { return project; });
    window->TCOpenCommand_Click();
    EXPECT_EQ(shown("INProjectNameText"), QStringLiteral("Pilot bore"));
    EXPECT_EQ(window->test().endMarker, 48 * 30);
    EXPECT_NEAR(window->test().thermalConductivity, k, 1e-12);

    // Closing: a cancelled save keeps the window open.
    answer = vbYes;
    setFileDialogAnswerer([](const FileDialogCall&) { return QString(); });
    window->close();
    EXPECT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    answer = vbCancel;
    window->close();
    EXPECT_TRUE(window->isVisible());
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
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Step  : is an invalid column name.")));
    EXPECT_EQ(window->test().endMarker, 48 * 30);
    EXPECT_EQ(window->test().thermalConductivity, k);
    EXPECT_EQ(shown("txtImportFileName"), QStringLiteral("line.csv"));
}

} // namespace
