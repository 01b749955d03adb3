// The heat pump editor driven as a user drives it: lists, the information
// frame, the pump list commands and the data boxes, found by their names;
// and its number boxes under the catalogue's rules, found by walking it.
#include "heatpumps/ui/frmHPEdit.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpCatalogueRules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Types a text key by key as a user does, then leaves the box.
void type(QLineEdit* e, const QString& text) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(e, &out);
}

QString pumpsFolder() {
    return QDir(appDataPath()).filePath(QStringLiteral("pumps"));
}

class HeatPumpEditor : public ::testing::Test {
protected:
    void SetUp() override {
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        QDir(pumpsFolder()).removeRecursively();
        QDir().mkpath(pumpsFolder());
        clearMsgBoxLog();
        setMsgBoxAnswerer(
            [this](const MsgBoxCall&) { return answers.isEmpty() ? vbOK : answers.takeFirst(); });
    }
    void TearDown() override { setMsgBoxAnswerer({}); }

    void copySample() {
        const QDir from(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps"));
        for (const QString& f : from.entryList(QDir::Files))
            QFile::copy(from.filePath(f), QDir(pumpsFolder()).filePath(f));
    }
    void writeEmptyIndex() { ASSERT_TRUE(WritePumpListFile(PumpListFilePath(true), {})); }

    template <typename T> static T* get(QWidget& w, const QString& name) {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QLineEdit* box(QWidget& w, const char* name, int i = -1) {
        return get<QLineEdit>(w, i < 0 ? QString::fromLatin1(name)
                                       : QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
    }
    static QPushButton* button(QWidget& w, const char* name, int i = -1) {
        return get<QPushButton>(w, i < 0 ? QString::fromLatin1(name)
                                         : QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
    }
    static QString text(QWidget& w, const char* name, int i) {
        auto* l = get<QLabel>(w, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        return l ? l->text() : QString();
    }
    // Types a text and leaves the box.
    static void enter(QLineEdit* e, const QString& t) {
        e->setText(t);
        leave(e);
    }
    static void leave(QWidget* e) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    static void choose(QComboBox* c, const QString& itemText) {
        const int i = c->findText(itemText, Qt::MatchExactly);
        ASSERT_GE(i, 0) << itemText.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Adds a manufacturer with its first series through the information frame.
    void addManufacturer(frmHPEdit& w, const QString& mfg, const QString& series, const QString& file) {
        choose(get<QComboBox>(w, "MfgCombo"), " -- New Series --");
        choose(get<QComboBox>(w, "SelectMfgCombo"), " -- New Manufacturer --");
        box(w, "ManufacturerAddressText", 0)->setText(mfg);
        box(w, "ManufacturerAddressText", 1)->setText("7 Dock Street");
        box(w, "SeriesInfoText", 0)->setText(series);
        box(w, "SeriesInfoText", 1)->setText(file);
        get<QDateEdit>(w, "SeriesInfoDTPicker")->setDate(QDate(2025, 3, 4));
        button(w, "ProceedCommand")->click();
    }
    static QStringList items(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    static QStringList fileLines(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    // An editor with one series "heron" holding one new pump.
    void openWithOnePump(frmHPEdit& w) {
        writeEmptyIndex();
        w.Form_Load();
        addManufacturer(w, "Acme", "Heron", "heron");
        button(w, "NewCommand")->click();
        ASSERT_EQ(w.seriesPumps.size(), 1u);
    }

    // A new pump with cooling ratings a save takes: 30 kBtu/h for 2.5 kW at
    // 6 gpm at every cooling point, its coefficients fitted.
    void newRatedPump(frmHPEdit& w) {
        button(w, "NewCommand")->click();
        rateCurrentPump(w);
    }
    void rateCurrentPump(frmHPEdit& w, const QString& capacity = QStringLiteral("30"),
                         const QString& power = QStringLiteral("2.5")) {
        const auto named = [&](const QString& name) { return w.findChild<QLineEdit*>(name); };
        type(named(QStringLiteral("CoolingFlowRateText_0")), QStringLiteral("6"));
        for (int r = 0; r < 3; ++r) {
            type(named(QStringLiteral("CoolingFR1CapacityText_%1").arg(r)), capacity);
            type(named(QStringLiteral("CoolingFR1PowerText_%1").arg(r)), power);
        }
        w.findChild<QPushButton*>(QStringLiteral("CalculateCoefficientsCommand_0"))->click();
    }

    QList<int> answers;
};

} // namespace

TEST_F(HeatPumpEditor, StartsWithTheFixedListItemsOfAnEmptyIndex) {
    writeEmptyIndex();
    frmHPEdit w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), "Edit/Add Heat Pumps");
    EXPECT_EQ(items(get<QComboBox>(w, "MfgCombo")),
              (QStringList{" Select Manufacturer or 'New Series'", " -- New Series --"}));
    EXPECT_EQ(items(get<QComboBox>(w, "SelectMfgCombo")),
              (QStringList{" Select Manufacturer or 'New Manufacturer'", " -- New Manufacturer --"}));
    auto* series = get<QComboBox>(w, "SeriesCombo");
    EXPECT_EQ(series->count(), 0);
    EXPECT_EQ(series->placeholderText(), " Series Name");
    EXPECT_FALSE(w.findChild<QWidget*>("NoInfoPicture")->isHidden());
    EXPECT_TRUE(w.findChild<QWidget*>("PumpDataPicture")->isHidden());
    EXPECT_TRUE(msgBoxLog().isEmpty());
    // The six tabs and the unit-dependent test header.
    auto* tabs = get<QTabWidget>(w, "PumpDataTabs");
    QStringList tabTexts;
    for (int i = 0; i < tabs->count(); ++i)
        tabTexts << tabs->tabText(i);
    EXPECT_EQ(tabTexts,
              (QStringList{"General", "Cooling", "Heating", "Load Temperatures", "Load Flows", "Test"}));
    EXPECT_EQ(text(w, "COPLabel", 0), "EER/");
    EXPECT_EQ(text(w, "COPLabel", 1), "COP");
    EXPECT_EQ(text(w, "lblRecommend", 4), "( gpm )");
    w.MetricCheck()->setChecked(true);
    EXPECT_EQ(text(w, "COPLabel", 0), "COP");
    EXPECT_EQ(text(w, "COPLabel", 1), "");
    EXPECT_EQ(text(w, "lblRecommend", 4), "( L/min )");
}

// The command buttons speak the loaded library's language.
TEST_F(HeatPumpEditor, CommandCaptionsComeFromTheLanguageLibrary) {
    writeEmptyIndex();
    const struct {
        const char* button;
        const char* english;
    } commands[] = {{"NewCommand", "New"},
                    {"CopyCommand", "Copy"},
                    {"RemoveCommand", "Remove"},
                    {"ReorderCommand", "Sort"},
                    {"ClearCommand", "Clear"},
                    {"SaveCommand", "Save"},
                    {"EditSeriesCommand", "Edit Series"},
                    {"DeleteSeriesCommand", "Delete Series"},
                    {"ExitCommand", "Exit"}};
    {
        frmHPEdit w;
        w.Form_Load();
        for (const auto& c : commands)
            EXPECT_EQ(button(w, c.button)->text(), QLatin1String(c.english));
    }
    for (int lcid : {0x411, 0xC0A, 0x804, 0x412}) {
        if (loadResourceLibrary(lcid) != lcid) continue; // that library is not built
        frmHPEdit w;
        w.Form_Load();
        for (const auto& c : commands) {
            const QString shown = button(w, c.button)->text();
            EXPECT_FALSE(shown.isEmpty()) << c.button;
            EXPECT_NE(shown, QLatin1String(c.english)) << c.button << " in " << lcid;
        }
    }
    loadResourceLibrary(1033);
}

TEST_F(HeatPumpEditor, NewManufacturerAndSeriesAreWrittenAndChecked) {
    writeEmptyIndex();
    frmHPEdit w;
    w.Form_Load();
    addManufacturer(w, "Acme", "Heron", "heron.hpd"); // the typed extension goes
    EXPECT_TRUE(msgBoxLog().isEmpty());
    EXPECT_EQ(w.infoFrameMode, "newMfg");
    EXPECT_FALSE(w.findChild<QWidget*>("PumpDataPicture")->isHidden());
    EXPECT_TRUE(get<QTabWidget>(w, "PumpDataTabs")->isHidden());
    EXPECT_EQ(fileLines(PumpSeriesFilePath("heron")), (QStringList{"Acme Heron List Version 10.0", "0"}));
    PumpListFileContents index = ParsePumpListFile(PumpListFilePath());
    ASSERT_EQ(index.manufacturers.size(), 1);
    EXPECT_EQ(index.manufacturers[0].mfgInfo.addressLine1, "7 Dock Street");
    EXPECT_EQ(index.manufacturers[0].seriesInfo[0].FileName, "heron");
    EXPECT_EQ(index.manufacturers[0].seriesInfo[0].currentDate, QDate(2025, 3, 4));

    // Refusals: each shows its message and stores nothing.
    struct Case {
        const char* mfg;
        const char* series;
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"Acme", "Other", "", "Please recheck the entry fields."},
        {"Acme", "Other", "other", "Manufacturer already exists."},
        {"Bolt", "Other", "heron", "Filename already exists."},
        {"Bolt", "Other", "sub/other", nullptr},
        {"Bolt", "Other", "..\\other", nullptr},
    };
    for (const Case& c : cases) {
        clearMsgBoxLog();
        addManufacturer(w, c.mfg, c.series, c.file);
        ASSERT_EQ(msgBoxLog().size(), 1) << c.file;
        if (c.message) {
            EXPECT_EQ(msgBoxLog()[0].text, c.message);
        }
        EXPECT_FALSE(w.findChild<QWidget*>("InsidePumpInfoPicture")->isHidden()); // the frame stays open
        EXPECT_EQ(ParsePumpListFile(PumpListFilePath()).mfgCount, 1);
    }
    EXPECT_EQ(QDir(pumpsFolder()).entryList(QDir::Files).size(), 2);

    // A new series of the existing manufacturer, sorted before the first.
    button(w, "CancelCommand")->click();
    choose(get<QComboBox>(w, "MfgCombo"), " -- New Series --");
    choose(get<QComboBox>(w, "SelectMfgCombo"), " Acme");
    EXPECT_TRUE(box(w, "ManufacturerAddressText", 0)->isReadOnly());
    EXPECT_EQ(box(w, "ManufacturerAddressText", 1)->text(), "7 Dock Street");
    box(w, "SeriesInfoText", 0)->setText("Alder");
    box(w, "SeriesInfoText", 1)->setText("alder");
    button(w, "ProceedCommand")->click();
    EXPECT_EQ(w.activeSeriesIndex, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(items(get<QComboBox>(w, "SeriesCombo")), (QStringList{" Select Series", " Alder", " Heron"}));
    EXPECT_EQ(get<QComboBox>(w, "SeriesCombo")->currentText(), " Alder");
    index = ParsePumpListFile(PumpListFilePath());
    ASSERT_EQ(index.manufacturers[0].seriesCount, 2);
    EXPECT_EQ(index.manufacturers[0].seriesInfo[0].seriesName, "Alder");
}

TEST_F(HeatPumpEditor, PumpsAreEditedFittedTestedAndSaved) {
    writeEmptyIndex();
    frmHPEdit w;
    w.Form_Load();
    addManufacturer(w, "Acme", "Heron", "heron");
    button(w, "NewCommand")->click();
    ASSERT_EQ(get<QListWidget>(w, "PumpNamesList")->count(), 1);
    EXPECT_EQ(get<QListWidget>(w, "PumpNamesList")->item(0)->text(), "Pump 1");
    EXPECT_TRUE(button(w, "SaveCommand")->isEnabled());
    EXPECT_EQ(box(w, "CoolingEWTText", 0)->text(), "75.0");

    // Cooling ratings at 75, 85, 95 °F on a quadratic: capacity 60 - 0.2 t,
    // power 1 + 0.0001 t^2; flows 6 and 9 gpm.
    enter(box(w, "CoolingFlowRateText", 0), "6");
    enter(box(w, "CoolingFlowRateText", 1), "9");
    EXPECT_EQ(box(w, "HeatingFlowRateText", 1)->text(), "9");
    EXPECT_EQ(w.testSourceFlow[0], 7.5);
    EXPECT_TRUE(frmHPEdit::isMarkedOutOfDate(button(w, "CalculateCoefficientsCommand", 1)));
    const double t[3] = {75, 85, 95};
    for (int r = 0; r < 3; ++r) {
        enter(box(w, "CoolingFR1CapacityText", r), QString::number(60 - 0.2 * t[r]));
        enter(box(w, "CoolingFR1PowerText", r), QString::number(1 + 0.0001 * t[r] * t[r]));
        enter(box(w, "CoolingFR2CapacityText", r), QString::number(1.1 * (60 - 0.2 * t[r])));
        enter(box(w, "CoolingFR2PowerText", r), QString::number(0.9 * (1 + 0.0001 * t[r] * t[r])));
    }
    button(w, "CalculateCoefficientsCommand", 0)->click();
    EXPECT_FALSE(frmHPEdit::isMarkedOutOfDate(button(w, "CalculateCoefficientsCommand", 0)));
    const pump& p = w.seriesPumps[0];
    EXPECT_NEAR(p.coefficients.capacity[0][0], 60, 1e-9);
    EXPECT_NEAR(p.coefficients.capacity[1][0], -0.2, 1e-11);
    EXPECT_NEAR(p.coefficients.watts[2][0], 0.0001, 1e-12);
    EXPECT_NEAR(p.flowCf[0][0], 1.1, 1e-12);
    EXPECT_NEAR(p.flowCf[1][0], 0.9, 1e-12);
    EXPECT_EQ(box(w, "CoolingFlowFactorText", 0)->text(), "1.10");

    // Test at 85 °F, no load corrections (factors 1), source flow 6 gpm:
    // 60 - 17 = 43 kBtu/h and 1.7225 kW; COP 43 * 0.2931 / 1.7225.
    enter(box(w, "TestSourceEWTText", 0), "85");
    enter(box(w, "TestSourceFlowText", 0), "6");
    EXPECT_TRUE(frmHPEdit::isMarkedOutOfDate(button(w, "TestCommand")));
    button(w, "TestCommand")->click();
    EXPECT_NEAR(w.testCapacity[0], 43, 1e-9);
    EXPECT_NEAR(w.testPower[0], 1.7225, 1e-9);
    EXPECT_NEAR(w.testCOP[0], 43 * 0.2931 / 1.7225, 1e-9);
    EXPECT_EQ(text(w, "TestCapacityLabel", 0), "43.0");
    EXPECT_EQ(text(w, "TestPowerLabel", 0), "1.72");
    EXPECT_EQ(text(w, "TestCOPLabel", 0), "25.0"); // EER: COP x 3.412 = 24.96

    // Rename, save, and the file holds what was entered.
    box(w, "PumpModelText")->setText("HX-36");
    EXPECT_EQ(get<QListWidget>(w, "PumpNamesList")->item(0)->text(), "HX-36");
    button(w, "SaveCommand")->click();
    EXPECT_FALSE(button(w, "SaveCommand")->isEnabled());
    const PumpSeriesFileContents back = ParsePumpSeriesFile(PumpSeriesFilePath("heron"));
    ASSERT_EQ(back.pumps.size(), 1u);
    EXPECT_EQ(back.pumps[0].name, "HX-36");
    EXPECT_EQ(back.pumps[0].ewt[3].flowRate[1].flowRate, 9);
    EXPECT_NEAR(back.pumps[0].coefficients.capacity[1][0], -0.2, 1e-11);
    EXPECT_EQ(back.pumps[0].mfgInfo.mfgName, "Acme");
}

TEST_F(HeatPumpEditor, EntriesStoreTypedValuesAndRepairOnLeaving) {
    writeEmptyIndex();
    frmHPEdit w;
    w.Form_Load();
    addManufacturer(w, "Acme", "Heron", "heron");
    newRatedPump(w);
    w.SaveCommand_Click();
    const pump& p = w.seriesPumps[0];

    // Text that is no number is not stored while typed; leaving says why and
    // shows the value held.
    QLineEdit* factor = box(w, "CoolingCorrectionsCapacityFactorText", 2);
    clearMsgBoxLog();
    factor->setText("abc");
    EXPECT_EQ(p.eat[2].capacityCorrection[0], 1);
    EXPECT_FALSE(button(w, "SaveCommand")->isEnabled());
    leave(factor);
    EXPECT_EQ(p.eat[2].capacityCorrection[0], 1);
    EXPECT_EQ(factor->text(), "1.000");
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_EQ(msgBoxLog()[0].text, "Capacity correction factor: \"abc\" is not a number.\n"
                                   "Capacity correction factor is kept at 1.000.");
    EXPECT_TRUE(frmHPEdit::isMarkedOutOfDate(button(w, "CoefficientsCalculateCommand", 0)));
    EXPECT_FALSE(frmHPEdit::isMarkedOutOfDate(button(w, "CoefficientsCalculateCommand", 1)));
    // The refused entry changed no number of the pump: nothing to save.
    EXPECT_FALSE(button(w, "SaveCommand")->isEnabled());

    // Each box takes what the catalogue reader takes and nothing else: a
    // refused entry leaves the value held (its default here) and names the input.
    struct Case {
        const char* box;
        int index;
        const char* typed;
        double (*stored)(const pump&);
        double expected;
        const char* shown;   // after leaving
        const char* refused; // the message's start; nullptr: taken, no message
    };
    const Case cases[] = {
        {"CoolingEWTText", 0, "303", [](const pump& q) { return q.ewt[3].temperature; }, 75, "75.0",
         "Rated entering water temperature must be between -58 °F and 302 °F."},
        {"HeatingEWTText", 2, "212", [](const pump& q) { return q.ewt[2].temperature; }, 212, "212", nullptr},
        {"HeatingEWTText", 0, "nan", [](const pump& q) { return q.ewt[0].temperature; }, 35, "35.0",
         "Rated entering water temperature: \"nan\" is not a number."},
        {"CoolingFR2CapacityText", 1, "-5",
         [](const pump& q) { return q.ewt[4].flowRate[1].HeatMode[0].capacity; }, 0, "0.0", "Rated capacity"},
        {"HeatingFR2PowerText", 0, "1e308",
         [](const pump& q) { return q.ewt[0].flowRate[1].HeatMode[1].watts; }, 0, "0.00",
         "Rated power must be between 0 kW and 100000 kW."},
        // The rated pump's first flow, 6 gpm, is held.
        {"CoolingFlowRateText", 0, "", [](const pump& q) { return q.ewt[3].flowRate[0].flowRate; }, 6, "6.0",
         "Rated flow rate must be between 0 gpm and 100000 gpm."},
        {"CoolingFlowRateText", 1, "-0", [](const pump& q) { return q.ewt[3].flowRate[1].flowRate; }, 0,
         "0.0", nullptr},
        {"HeatingFlowRateText", 0, "-3", [](const pump& q) { return q.ewt[3].flowRate[0].flowRate; }, 6,
         "6.0", "Rated flow rate"},
        // The reader takes up to 1000 % of the nominal flow: so does the box.
        {"HeatingPercentNominalText", 1, "1000.5", [](const pump& q) { return q.elf[1].percent[1]; }, 90,
         "90.0", "Load flow percent must be between 0 % and 1000 %."},
        {"CoolingPercentNominalText", 1, "1000", [](const pump& q) { return q.elf[1].percent[0]; }, 1000,
         "1000", nullptr},
        // A correction factor beyond 100 was once taken and made the file unreadable.
        {"HeatingCorrectionsPowerFactorText", 7, "200",
         [](const pump& q) { return q.elf[2].wattsCorrection[1]; }, 1, "1.000",
         "Power correction factor must be between 0 and 100."},
        // A zone holds the nominal flow as a 16-bit whole number.
        {"NominalFlowText", -1, "32768", [](const pump& q) { return q.nominalFlow; }, 0, "0",
         "Nominal load flow must be between 0 and 32767."},
        {"NominalFlowText", -1, "32767", [](const pump& q) { return q.nominalFlow; }, 32767, "32767",
         nullptr},
        {"txtRecommendedFlow", 1, "-3", [](const pump& q) { return q.recommendedFlow[1]; }, 0, "0.0",
         "Recommended flow rate"},
        {"txtRecommendedPressureDrop", 0, "inf", [](const pump& q) { return q.recommendedPressureDrop[0]; },
         0, "0.0", "Recommended pressure drop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        clearMsgBoxLog();
        enter(box(w, c.box, c.index), QString::fromLatin1(c.typed));
        EXPECT_EQ(c.stored(p), c.expected);
        EXPECT_FALSE(std::signbit(c.stored(p)));
        EXPECT_EQ(box(w, c.box, c.index)->text(), QString::fromUtf8(c.shown));
        if (!c.refused) {
            EXPECT_TRUE(msgBoxLog().isEmpty()) << msgBoxLog()[0].text.toStdString();
            continue;
        }
        ASSERT_EQ(msgBoxLog().size(), 1);
        EXPECT_TRUE(msgBoxLog()[0].text.startsWith(QString::fromUtf8(c.refused)))
            << msgBoxLog()[0].text.toStdString();
    }
    enter(box(w, "NominalFlowText"), "0");

    // Metric entries are converted to the units held.
    w.MetricCheck()->setChecked(true);
    enter(box(w, "txtRecommendedFlow", 0), "12.5");
    EXPECT_NEAR(p.recommendedFlow[0], 12.5 / 3.785412, 1e-12);
    enter(box(w, "CoolingELTText", 1), "0");
    EXPECT_EQ(p.eat[1].temperature[0], 0);
    enter(box(w, "CoolingELTText", 1), "100");
    EXPECT_DOUBLE_EQ(p.eat[1].temperature[0], 212);
    enter(box(w, "CoolingFR1CapacityText", 0), "2.931");
    EXPECT_NEAR(p.ewt[3].flowRate[0].HeatMode[0].capacity, 10, 1e-12);
    enter(box(w, "NominalFlowText"), "100"); // water to air: L/s
    EXPECT_NEAR(p.nominalFlow, 100 / 0.4719474, 1e-9);
    EXPECT_EQ(box(w, "TestLoadFlowText", 1)->text(), "100");
    EXPECT_EQ(w.testLoadFlow[1], p.nominalFlow);
}

TEST_F(HeatPumpEditor, DisplayFollowsTheUnitsAndKeepsStoredValues) {
    writeEmptyIndex();
    frmHPEdit w;
    w.Form_Load();
    addManufacturer(w, "Acme", "Heron", "heron");
    button(w, "NewCommand")->click();
    pump& p = w.seriesPumps[0];
    p.nominalFlow = 400;
    p.ewt[3].flowRate[0].HeatMode[0].capacity = 36;
    p.ewt[3].flowRate[0].HeatMode[0].watts = 3;
    p.ewt[0].temperature = 0;
    p.eat[4].temperature[0] = 0;
    p.recommendedPressureDrop[0] = 10;
    p.recommendedFlow[1] = 3.3021;
    w.ShowPumpData(0);
    EXPECT_EQ(box(w, "NominalFlowText")->text(), "400");
    EXPECT_EQ(text(w, "NominalFlowRateLabel", 1), "CFM");
    EXPECT_EQ(text(w, "NominalFlowRateLabel", 2), "( CFM )");
    EXPECT_EQ(box(w, "CoolingFR1CapacityText", 0)->text(), "36.0");
    EXPECT_EQ(box(w, "CoolingFR1PowerText", 0)->text(), "3.00");
    button(w, "CoefficientsCalculateCommand", 1)->click(); // the fit leaves its button plain
    frmHPEdit::isMarkedOutOfDate(button(w, "CoefficientsCalculateCommand", 1));
    enter(box(w, "CoolingELTText", 0), "61"); // marks the temperature fit
    w.MetricCheck()->setChecked(true);
    EXPECT_EQ(box(w, "NominalFlowText")->text(), "189");
    EXPECT_EQ(text(w, "NominalFlowRateLabel", 1), "L/s");
    EXPECT_EQ(box(w, "CoolingFR1CapacityText", 0)->text(), "10.6");
    EXPECT_EQ(box(w, "CoolingFR1PowerText", 0)->text(), "3.00");
    EXPECT_EQ(box(w, "HeatingEWTText", 0)->text(), "-17.8");
    EXPECT_EQ(box(w, "CoolingELTText", 4)->text(), "0.0");
    EXPECT_EQ(box(w, "txtRecommendedPressureDrop", 0)->text(), "3.0");
    EXPECT_TRUE(frmHPEdit::isMarkedOutOfDate(button(w, "CoefficientsCalculateCommand", 0)));
    // Showing stores nothing back.
    w.MetricCheck()->setChecked(false);
    EXPECT_EQ(p.nominalFlow, 400);
    EXPECT_EQ(p.recommendedFlow[1], 3.3021);
    EXPECT_EQ(box(w, "txtRecommendedFlow", 1)->text(), "3.3");

    // Water to water: labels, test defaults, nominal flow pattern.
    get<QRadioButton>(w, "PumpTypeOption_1")->click();
    EXPECT_EQ(p.pumpType, 1);
    EXPECT_EQ(text(w, "ELTLabel", 0), "EWT");
    EXPECT_EQ(text(w, "NominalFlowRateLabel", 1), "gpm");
    EXPECT_EQ(box(w, "NominalFlowText")->text(), "400.0");
    EXPECT_EQ(box(w, "TestLoadELTText", 1)->text(), "100.0");
    EXPECT_EQ(w.testLoadTemperature[0], 55);
}

TEST_F(HeatPumpEditor, ListCommandsKeepNamesAndValuesTogether) {
    writeEmptyIndex();
    frmHPEdit w;
    w.Form_Load();
    addManufacturer(w, "Acme", "Heron", "heron");
    auto* list = get<QListWidget>(w, "PumpNamesList");
    for (const char* name : {"b", "A", "c"}) {
        button(w, "NewCommand")->click();
        box(w, "PumpModelText")->setText(QString::fromLatin1(name));
        enter(box(w, "CoolingEWTText", 0), QString::number(60 + list->count()));
    }
    EXPECT_EQ(w.seriesPumps[2].ewt[3].temperature, 63);
    EXPECT_EQ(w.seriesPumps[2].ewt[4].temperature, 85); // from the pump before it
    button(w, "ReorderCommand")->click();
    EXPECT_EQ(list->item(0)->text(), "A");
    EXPECT_EQ(list->item(1)->text(), "b");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(w.seriesPumps[0].ewt[3].temperature, 62);
    EXPECT_EQ(w.seriesPumps[1].ewt[3].temperature, 61);
    EXPECT_EQ(w.seriesPumps.size(), 3u);

    list->setCurrentRow(1);
    button(w, "CopyCommand")->click();
    EXPECT_EQ(list->item(3)->text(), "b Copy");
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(w.seriesPumps[3].ewt[3].temperature, 61);
    button(w, "NewCommand")->click();
    EXPECT_EQ(list->item(4)->text(), "Pump 5");

    // Remove: No changes nothing; the last entry selects the one before it.
    answers = {vbNo};
    button(w, "RemoveCommand")->click();
    EXPECT_EQ(list->count(), 5);
    answers = {vbYes};
    button(w, "RemoveCommand")->click();
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 3);
    list->setCurrentRow(0);
    answers = {vbYes};
    button(w, "RemoveCommand")->click();
    EXPECT_EQ(list->item(0)->text(), "b");
    EXPECT_EQ(w.seriesPumps[0].ewt[3].temperature, 61);
    EXPECT_EQ(box(w, "PumpModelText")->text(), "b");
}

TEST_F(HeatPumpEditor, RemovingTheLastPumpCanBeSaved) {
    writeEmptyIndex();
    frmHPEdit w;
    w.Form_Load();
    addManufacturer(w, "Acme", "Heron", "heron");
    newRatedPump(w);
    ASSERT_TRUE(w.SaveCommand_Click());
    ASSERT_EQ(ParsePumpSeriesFile(PumpSeriesFilePath("heron")).count, 1);
    answers = {vbYes};
    button(w, "RemoveCommand")->click();
    EXPECT_TRUE(get<QTabWidget>(w, "PumpDataTabs")->isHidden());
    EXPECT_FALSE(button(w, "CopyCommand")->isEnabled());
    EXPECT_TRUE(button(w, "SaveCommand")->isEnabled());
    button(w, "SaveCommand")->click();
    EXPECT_EQ(fileLines(PumpSeriesFilePath("heron")), (QStringList{"Acme Heron List Version 10.0", "0"}));
}

TEST_F(HeatPumpEditor, SampleCatalogueOpensAndAPartlyReadSeriesIsNotSavedOver) {
    copySample();
    frmHPEdit w;
    w.Form_Load();
    choose(get<QComboBox>(w, "MfgCombo"), " Norvale Thermal");
    choose(get<QComboBox>(w, "SeriesCombo"), " NV Console");
    auto* list = get<QListWidget>(w, "PumpNamesList");
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(0)->text(), "NV-024");
    EXPECT_FALSE(get<QTabWidget>(w, "PumpDataTabs")->isHidden());
    EXPECT_FALSE(button(w, "SaveCommand")->isEnabled());
    EXPECT_TRUE(msgBoxLog().isEmpty());

    // Cut the file inside its last pump's additions.
    const QString path = PumpSeriesFilePath("NorvaleNV");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray full = f.readAll();
    f.close();
    const QByteArray cut = full.left(full.size() - 40);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(cut);
    f.close();
    choose(get<QComboBox>(w, "SeriesCombo"), " NV Console");
    ASSERT_FALSE(msgBoxLog().isEmpty());
    // Named by the file and its first missing line.
    EXPECT_TRUE(msgBoxLog().back().text.startsWith("The file \"NorvaleNV.hpd\" was not opened: line "))
        << msgBoxLog().back().text.toStdString();
    ASSERT_GT(list->count(), 0); // the pumps read completely
    EXPECT_LT(list->count(), 4);
    box(w, "PumpModelText")->setText("NV-024X");
    clearMsgBoxLog();
    EXPECT_FALSE(w.SaveCommand_Click());
    EXPECT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(button(w, "SaveCommand")->isEnabled());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), cut);
}

TEST_F(HeatPumpEditor, ClosingAsksWhileChangesAreUnsaved) {
    writeEmptyIndex();
    auto* w = new frmHPEdit;
    QPointer<frmHPEdit> alive(w);
    int unloads = 0;
    w->onUnload = [&unloads] { ++unloads; };
    w->Form_Load();
    addManufacturer(*w, "Acme", "Heron", "heron");
    newRatedPump(*w);
    answers = {vbCancel};
    EXPECT_FALSE(w->close());
    EXPECT_EQ(unloads, 0);
    EXPECT_EQ(msgBoxLog().back().text, "Save the current pump set?");
    answers = {vbYes};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(ParsePumpSeriesFile(PumpSeriesFilePath("heron")).count, 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(HeatPumpEditor, DeletingTheOnlySeriesRemovesTheManufacturer) {
    writeEmptyIndex();
    frmHPEdit w;
    w.Form_Load();
    addManufacturer(w, "Acme", "Heron", "heron");
    answers = {vbYes};
    button(w, "DeleteSeriesCommand")->click();
    EXPECT_EQ(items(get<QComboBox>(w, "MfgCombo")),
              (QStringList{" Select Manufacturer or 'New Series'", " -- New Series --"}));
    EXPECT_EQ(ParsePumpListFile(PumpListFilePath()).mfgCount, 0);
    EXPECT_TRUE(QFile::exists(PumpSeriesFilePath("heron"))); // the series file stays
    EXPECT_FALSE(w.findChild<QWidget*>("NoInfoPicture")->isHidden());
}

// A change whose index could not be written leaves the catalogue, its files
// and the window as they were: a folder stands where the index file goes.
TEST_F(HeatPumpEditor, FailedCatalogueWriteLeavesCatalogueAndWindowAsTheyWere) {
    writeEmptyIndex();
    frmHPEdit w;
    w.Form_Load();
    addManufacturer(w, "Acme", "Heron", "heron");
    ASSERT_TRUE(msgBoxLog().isEmpty());
    const QStringList combosBefore = items(get<QComboBox>(w, "MfgCombo"));
    const QStringList filesBefore = QDir(pumpsFolder()).entryList(QDir::Files);
    QFile index(PumpListFilePath());
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QByteArray indexBytes = index.readAll();
    index.close();
    ASSERT_TRUE(QFile::remove(PumpListFilePath()));
    ASSERT_TRUE(QDir().mkpath(PumpListFilePath()));

    // A new manufacturer: the index made a folder is said once, naming it,
    // and nothing is written.
    clearMsgBoxLog();
    addManufacturer(w, "Bolt", "Wren", "wren");
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(msgBoxLog().front().text.startsWith(
        QStringLiteral("The file \"%1\" is now a folder").arg(QDir::toNativeSeparators(PumpListFilePath()))))
        << msgBoxLog().front().text.toStdString();
    EXPECT_EQ(w.catalogue.mfgCount, 1);
    EXPECT_EQ(items(get<QComboBox>(w, "MfgCombo")), combosBefore);
    EXPECT_FALSE(QFileInfo::exists(PumpSeriesFilePath("wren"))); // no series file without an index entry
    EXPECT_FALSE(w.findChild<QWidget*>("InsidePumpInfoPicture")->isHidden()); // the frame stays open

    // Deleting the series: refused the same way.
    button(w, "CancelCommand")->click();
    choose(get<QComboBox>(w, "MfgCombo"), " Acme");
    choose(get<QComboBox>(w, "SeriesCombo"), " Heron");
    clearMsgBoxLog();
    answers = {vbYes};
    button(w, "DeleteSeriesCommand")->click();
    EXPECT_EQ(w.catalogue.mfgCount, 1);
    EXPECT_EQ(w.catalogue.mfgList[0].seriesCount, 1);
    EXPECT_EQ(items(get<QComboBox>(w, "MfgCombo")), combosBefore);

    // With the index writable again, the same manufacturer goes in.
    ASSERT_TRUE(QDir(PumpListFilePath()).removeRecursively());
    ASSERT_TRUE(writeFileAtomically(PumpListFilePath(), indexBytes));
    EXPECT_EQ(QDir(pumpsFolder()).entryList(QDir::Files), filesBefore);
    button(w, "CancelCommand")->click();
    clearMsgBoxLog();
    addManufacturer(w, "Bolt", "Wren", "wren");
    EXPECT_TRUE(msgBoxLog().isEmpty());
    EXPECT_EQ(w.catalogue.mfgCount, 2);
    EXPECT_EQ(ParsePumpListFile(PumpListFilePath()).mfgCount, 2);
    EXPECT_TRUE(QFileInfo::exists(PumpSeriesFilePath("wren")));
}

// Every tab of the pump data reads whole in every language, with no scroll
// arrows, on a window that fits a 1024 x 768 screen.
TEST_F(HeatPumpEditor, PumpDataTabsReadWholeInEveryLanguage) {
    copySample();
    for (int lcid : {1033, 1041, 3082, 2052, 1042}) {
        ASSERT_EQ(loadResourceLibrary(lcid), lcid);
        frmHPEdit w;
        w.Form_Load();
        choose(get<QComboBox>(w, "MfgCombo"), " Norvale Thermal");
        choose(get<QComboBox>(w, "SeriesCombo"), " NV Console");
        w.show();
        QApplication::processEvents();
        auto* tabs = get<QTabWidget>(w, QStringLiteral("PumpDataTabs"));
        ASSERT_NE(tabs, nullptr);
        QTabBar* bar = tabs->tabBar();
        EXPECT_GE(bar->width(), bar->sizeHint().width()) << lcid; // no scroll arrows
        for (int i = 0; i < bar->count(); ++i) {
            const int needed = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            EXPECT_GE(bar->tabRect(i).width(), needed) << lcid << " " << bar->tabText(i).toStdString();
        }
        EXPECT_LE(w.frameGeometry().width(), 1024) << lcid;
        w.close();
    }
    loadResourceLibrary(1033);
}

namespace {

// The boxes of the editor that take no number, or show one the window computed.
const QList<coverage::RuleExemption> kExempt = {
    {"ManufacturerAddressText_\\d|SeriesInfoText_\\d",
     "the manufacturer's address and the series: free text"},
    {"PumpModelText", "the model's name: free text"},
    // Read-only: what the fits made of the ratings. The check before a save
    // holds each of them to its rule.
    {"(Cooling|Heating)(CoefficientsCapacity|CoefficientsPower|CorrectionsCapacityCoefficients|"
     "CorrectionsPowerCoefficients|FlowFactor)Text_\\d",
     "fitted coefficients and flow factors, shown only"},
};

// The line edits the walk finds bound to a rule.
QList<QLineEdit*> ruledBoxes(const QWidget* w) {
    QList<QLineEdit*> out;
    for (QWidget* input : inputWidgets(w))
        if (auto* e = qobject_cast<QLineEdit*>(input); e && boundRule(e)) out << e;
    return out;
}

// The Test entries, as the window holds them.
std::vector<double> testEntries(const frmHPEdit& w) {
    std::vector<double> v;
    for (int m = 0; m < 2; ++m)
        v.insert(v.end(),
                 {w.testSourceEWT[m], w.testSourceFlow[m], w.testLoadTemperature[m], w.testLoadFlow[m]});
    return v;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// ---- The number boxes under the catalogue's rules ----

// Every input the walk finds is bound to its rule or named above with the
// reason it needs none; and every rule a box is bound to is one of the
// catalogue's, so the box takes what the reader reads and nothing else.
TEST_F(HeatPumpEditor, EveryNumberBoxHasTheCataloguesRule) {
    frmHPEdit w;
    ASSERT_NO_FATAL_FAILURE(openWithOnePump(w));
    const QStringList missing = coverage::inputsWithoutRule(&w, kExempt);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(coverage::unusedExemptions(&w, kExempt).isEmpty());
    const QList<QLineEdit*> boxes = ruledBoxes(&w);
    // Per mode: 2 rated flows, 3 source temperatures, 12 ratings, 5 load
    // temperatures, 5 percents, 20 factors, 4 Test entries; the nominal flow
    // and the 4 recommendations.
    EXPECT_EQ(boxes.size(), 2 * (2 + 3 + 12 + 5 + 5 + 20 + 4) + 1 + 4);
    for (QLineEdit* e : boxes) {
        const InputRule& bound = *boundRule(e);
        bool catalogues = false;
        for (int f = 0; f <= int(PumpField::TestLoadFlow) && !catalogues; ++f) {
            const InputRule r = pumpFieldRule(PumpField(f));
            catalogues = r.name == bound.name && r.min == bound.min && r.max == bound.max &&
                         r.integer == bound.integer && r.replacement == bound.replacement;
        }
        EXPECT_TRUE(catalogues) << e->objectName().toStdString();
    }
}

// A bad entry in any box, typed key by key, is not taken: the pump and the
// Test entries stay as they were (not what the entry's first characters
// were on the way) and one message names the input. "-0" is 0.
TEST_F(HeatPumpEditor, BadEntriesInEveryBoxLeaveThePumpAsItWas) {
    frmHPEdit w;
    ASSERT_NO_FATAL_FAILURE(openWithOnePump(w));
    for (QLineEdit* e : ruledBoxes(&w)) {
        const InputRule& rule = *boundRule(e);
        for (const char* entry : {"abc", "nan", "1e308", "", "-1e6"}) {
            SCOPED_TRACE(e->objectName().toStdString() + " <- \"" + entry + "\"");
            const pump before = w.seriesPumps[0];
            const std::vector<double> tests = testEntries(w);
            clearMsgBoxLog();
            type(e, QString::fromLatin1(entry));
            EXPECT_TRUE(w.seriesPumps[0] == before);
            // (Leaving a middle rating point sets the Test source temperature to it.)
            if (e->objectName().startsWith(QStringLiteral("Test"))) {
                EXPECT_EQ(testEntries(w), tests);
            }
            ASSERT_EQ(msgBoxLog().size(), 1);
            EXPECT_TRUE(msgBoxLog()[0].text.startsWith(rule.name)) << msgBoxLog()[0].text.toStdString();
        }
        SCOPED_TRACE(e->objectName().toStdString() + " <- \"-0\"");
        clearMsgBoxLog();
        type(e, QStringLiteral("-0"));
        EXPECT_TRUE(msgBoxLog().isEmpty());
        EXPECT_FALSE(e->text().contains(u'-')) << e->text().toStdString();
    }
}

// Save runs the check over every pump before it writes: ratings whose fit
// gives a COP no heat pump has are refused naming the pump and the mode, and
// the series file stays as it was, byte for byte.
TEST_F(HeatPumpEditor, SaveWritesNothingItsCheckRefuses) {
    frmHPEdit w;
    ASSERT_NO_FATAL_FAILURE(openWithOnePump(w));
    const QString path = PumpSeriesFilePath(QStringLiteral("heron"));
    // A new pump has no ratings: it is not saved, and the message says what is missing.
    const QByteArray before = fileBytes(path);
    clearMsgBoxLog();
    EXPECT_FALSE(w.SaveCommand_Click());
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_EQ(msgBoxLog()[0].text,
              QStringLiteral("The pump \"Pump 1\" has no ratings: enter a capacity and a "
                             "power above 0 for cooling or heating."));
    EXPECT_EQ(fileBytes(path), before);
    rateCurrentPump(w);
    ASSERT_TRUE(w.SaveCommand_Click());
    const QByteArray saved = fileBytes(path);
    ASSERT_FALSE(saved.isEmpty());

    // 300 kBtu/h for 1 kW at every cooling point: a COP of 88.
    rateCurrentPump(w, QStringLiteral("300"), QStringLiteral("1"));
    ASSERT_NEAR(w.seriesPumps[0].coefficients.capacity[0][0], 300, 1e-6);
    clearMsgBoxLog();
    EXPECT_FALSE(w.SaveCommand_Click());
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(
        msgBoxLog()[0].text.startsWith(QStringLiteral("The series was not saved: pump \"Pump 1\": Cooling")))
        << msgBoxLog()[0].text.toStdString();
    EXPECT_TRUE(msgBoxLog()[0].text.contains(QStringLiteral("COP of 87.9")))
        << msgBoxLog()[0].text.toStdString();
    EXPECT_EQ(fileBytes(path), saved);
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("SaveCommand"))->isEnabled());

    // 30 kBtu/h for 2.5 kW (a COP of 3.5) saves.
    rateCurrentPump(w);
    clearMsgBoxLog();
    EXPECT_TRUE(w.SaveCommand_Click());
    EXPECT_TRUE(msgBoxLog().isEmpty());
    const PumpSeriesFileContents back = ParsePumpSeriesFile(path);
    ASSERT_EQ(back.pumps.size(), 1u);
    EXPECT_EQ(back.pumps[0].ewt[4].flowRate[0].HeatMode[0].capacity, 30);
}

// Save refuses a pump whose curves its ratings do not back, typed into the
// boxes as a user types them: ratings changed after their fit (a third of
// what the curves give), ratings at a rated flow of 0 (in either mode: the
// heating tab shows the same flow), and curves left after every rating of
// their mode was cleared. The message names the pump, the input and the
// values; the pump's tab shows with that box in focus; the file stays as it
// was; Calculate makes the first save.
TEST_F(HeatPumpEditor, SaveRefusesCurvesTheRatingsDoNotBack) {
    frmHPEdit w;
    ASSERT_NO_FATAL_FAILURE(openWithOnePump(w));
    rateCurrentPump(w); // 30 kBtu/h, 2.5 kW at 6 gpm, fitted
    ASSERT_TRUE(w.SaveCommand_Click());
    const QString path = PumpSeriesFilePath(QStringLiteral("heron"));
    const auto named = [&](const QString& name) { return w.findChild<QLineEdit*>(name); };
    struct Case {
        const char* what;
        std::function<void()> type;
        const char* box;  // the box in focus afterwards
        const char* says; // what the message holds after the pump's name
        int tab;          // 1 cooling, 2 heating
    };
    const Case cases[] = {
        {"ratings a third of their curves",
         [&] {
             for (int r = 0; r < 3; ++r)
                 type(named(QStringLiteral("CoolingFR1CapacityText_%1").arg(r)), QStringLiteral("10"));
         },
         "CoolingFR1CapacityText_0",
         "Cooling: Rated capacity: Heat pump \"Pump 1\", cooling: at 75.0 °F entering water and 6.0 gpm its "
         "fitted "
         "curves give a capacity of 30.0 kBtu/h where its rating is 10.0 kBtu/h, more than the 5 %",
         1},
        {"cooling ratings at a flow of 0",
         [&] { type(named(QStringLiteral("CoolingFlowRateText_0")), QStringLiteral("0")); },
         "CoolingFlowRateText_0",
         "Cooling: Rated flow rate: Heat pump \"Pump 1\" has cooling ratings at a rated source flow of 0", 1},
        {"heating ratings at a flow of 0",
         [&] {
             type(named(QStringLiteral("HeatingFlowRateText_0")), QStringLiteral("0"));
             for (int r = 0; r < 3; ++r) {
                 type(named(QStringLiteral("CoolingFR1CapacityText_%1").arg(r)), QStringLiteral("0"));
                 type(named(QStringLiteral("CoolingFR1PowerText_%1").arg(r)), QStringLiteral("0"));
                 type(named(QStringLiteral("HeatingFR1CapacityText_%1").arg(r)), QStringLiteral("24"));
                 type(named(QStringLiteral("HeatingFR1PowerText_%1").arg(r)), QStringLiteral("2"));
             }
             w.findChild<QPushButton*>(QStringLiteral("CalculateCoefficientsCommand_0"))->click();
             w.findChild<QPushButton*>(QStringLiteral("CalculateCoefficientsCommand_1"))->click();
         },
         "HeatingFlowRateText_0",
         "Heating: Rated flow rate: Heat pump \"Pump 1\" has heating ratings at a rated source flow of 0", 2},
        {"cooling curves without ratings",
         [&] {
             for (int r = 0; r < 3; ++r)
                 type(named(QStringLiteral("CoolingFR1CapacityText_%1").arg(r)), QStringLiteral("0"));
         },
         "CoolingFR1CapacityText_0",
         "Cooling: Rated capacity: Heat pump \"Pump 1\" has fitted cooling curves but no cooling rating", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rateCurrentPump(w);
        ASSERT_TRUE(w.SaveCommand_Click());
        const QByteArray saved = fileBytes(path);
        get<QTabWidget>(w, "PumpDataTabs")->setCurrentIndex(0);
        c.type();
        clearMsgBoxLog();
        EXPECT_FALSE(w.SaveCommand_Click());
        ASSERT_EQ(msgBoxLog().size(), 1);
        EXPECT_TRUE(msgBoxLog()[0].text.startsWith(
            QStringLiteral("The series was not saved: pump \"Pump 1\": ") + QString::fromUtf8(c.says)))
            << msgBoxLog()[0].text.toStdString();
        EXPECT_EQ(fileBytes(path), saved);
        EXPECT_TRUE(button(w, "SaveCommand")->isEnabled());
        EXPECT_EQ(get<QTabWidget>(w, "PumpDataTabs")->currentIndex(), c.tab);
        ASSERT_NE(w.focusWidget(), nullptr);
        EXPECT_EQ(w.focusWidget()->objectName(), QString::fromLatin1(c.box));
    }
    // Fitted again from the ratings typed, the curves give them back: saved.
    rateCurrentPump(w);
    type(named(QStringLiteral("CoolingFR1CapacityText_1")), QStringLiteral("10"));
    EXPECT_FALSE(w.SaveCommand_Click());
    button(w, "CalculateCoefficientsCommand", 0)->click();
    clearMsgBoxLog();
    EXPECT_TRUE(w.SaveCommand_Click()) << msgBoxLog().value(0).text.toStdString();
}

// Save refuses a correction point typed after its curve was fitted, as the
// catalogue reader does: a new pump's corrections are the curve 1 through
// points of 1 (load temperatures 61 to 73 °F in cooling, load flows of 80 to
// 120 % of a nominal flow). A cooling factor of 1.2 at 61 °F, or a flow
// factor of 0.5 at 100 % once a nominal flow is given, is more than 5 % off
// the curve's 1.000; 1.04 is within it. The message names the mode, the
// box's input and both values; the corrections tab shows with the box in
// focus, and the file stays as it was.
TEST_F(HeatPumpEditor, SaveRefusesCorrectionPointsTheCurvesLeave) {
    frmHPEdit w;
    ASSERT_NO_FATAL_FAILURE(openWithOnePump(w));
    rateCurrentPump(w);
    ASSERT_TRUE(w.SaveCommand_Click());
    const QString path = PumpSeriesFilePath(QStringLiteral("heron"));
    const auto named = [&](const QString& name) { return w.findChild<QLineEdit*>(name); };
    const struct {
        const char* what;
        const char* box;
        const char* value;
        bool nominalFlow;
        const char* says; // none: saved
        int tab;          // 3 load temperature corrections, 4 load flow corrections
    } cases[] = {
        {"temperature point 1.2", "CoolingCorrectionsCapacityFactorText_0", "1.2", false,
         "Cooling: Capacity correction factor: Heat pump \"Pump 1\", cooling: at a load-side entering "
         "temperature of 61.0 °F its fitted capacity correction curve gives a factor of 1.000 where its "
         "correction point is 1.200, more than the 5 %",
         3},
        {"flow point 0.5", "CoolingCorrectionsPowerFactorText_7", "0.5", true,
         "Cooling: Power correction factor: Heat pump \"Pump 1\", cooling: at a load-side flow of 100 % its "
         "fitted power correction curve gives a factor of 1.000 where its correction point is 0.500",
         4},
        {"temperature point 1.04, within the fit", "CoolingCorrectionsCapacityFactorText_2", "1.04", false,
         nullptr, 0},
        {"flow point 0.5 without a nominal flow", "CoolingCorrectionsPowerFactorText_7", "0.5", false,
         nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        type(named(QStringLiteral("NominalFlowText")),
             c.nominalFlow ? QStringLiteral("1000") : QStringLiteral("0"));
        ASSERT_TRUE(w.SaveCommand_Click()) << msgBoxLog().value(0).text.toStdString();
        const QByteArray saved = fileBytes(path);
        get<QTabWidget>(w, "PumpDataTabs")->setCurrentIndex(0);
        type(named(QString::fromLatin1(c.box)), QString::fromLatin1(c.value));
        clearMsgBoxLog();
        if (!c.says) {
            // Within what the reader takes, but not the points the curves were
            // fitted through: saved as they are once the user says so.
            answers = {vbNo};
            EXPECT_TRUE(w.SaveCommand_Click()) << msgBoxLog().value(0).text.toStdString();
            ASSERT_EQ(msgBoxLog().size(), 1);
            EXPECT_TRUE(msgBoxLog()[0].text.contains(QStringLiteral("\nPump 1: Load ")))
                << msgBoxLog()[0].text.toStdString();
        } else {
            EXPECT_FALSE(w.SaveCommand_Click());
            ASSERT_EQ(msgBoxLog().size(), 1);
            EXPECT_TRUE(msgBoxLog()[0].text.startsWith(
                QStringLiteral("The series was not saved: pump \"Pump 1\": ") + QString::fromUtf8(c.says)))
                << msgBoxLog()[0].text.toStdString();
            EXPECT_EQ(fileBytes(path), saved);
            EXPECT_EQ(get<QTabWidget>(w, "PumpDataTabs")->currentIndex(), c.tab);
            ASSERT_NE(w.focusWidget(), nullptr);
            EXPECT_EQ(w.focusWidget()->objectName(), QString::fromLatin1(c.box));
        }
        type(named(QString::fromLatin1(c.box)), QStringLiteral("1"));
    }
}

// Unsaved is derived from what Save would write (the open series' file)
// against what the editor last read or wrote: walked over every control of
// the editor found in its widget tree, an event that changes no pump (focus
// in and out, Return, Escape, the item a list holds chosen again) leaves
// Save off and the close asks nothing; a value typed turns Save on and the
// close asks; the value typed back leaves nothing to save.
TEST_F(HeatPumpEditor, UnsavedFollowsWhatSaveWouldWriteOverEveryControl) {
    copySample();
    auto* w = new frmHPEdit;
    QPointer<frmHPEdit> alive(w);
    w->Form_Load();
    w->show();
    choose(get<QComboBox>(*w, "MfgCombo"), " Norvale Thermal");
    choose(get<QComboBox>(*w, "SeriesCombo"), " NV Console");
    ASSERT_EQ(get<QListWidget>(*w, "PumpNamesList")->count(), 4);
    QPushButton* save = button(*w, "SaveCommand");
    const QByteArray kept = [] {
        QFile f(PumpSeriesFilePath("NorvaleNV"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const auto settle = [] {
        QApplication::processEvents();
        QApplication::processEvents();
    };
    settle();
    ASSERT_FALSE(save->isEnabled());

    // Events without a change, on every input of every tab.
    QStringList changedBy;
    QSet<QWidget*> walked;
    QTabWidget* tabs = get<QTabWidget>(*w, "PumpDataTabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        settle();
        for (QWidget* input : inputWidgets(w)) {
            // Choosing the series again shows its first tab: the tab walked is shown again.
            if (tabs->currentIndex() != tab) tabs->setCurrentIndex(tab);
            if (!input->isEnabled() || !input->isVisibleTo(w)) continue;
            // The lists that choose what is shown: the same item chosen again.
            if (auto* c = qobject_cast<QComboBox*>(input)) {
                if (c->currentIndex() >= 0) emit c->activated(c->currentIndex());
            } else if (auto* l = qobject_cast<QListWidget*>(input)) {
                if (l->currentRow() >= 0) l->setCurrentRow(l->currentRow());
            } else if (qobject_cast<QAbstractButton*>(input)) {
                continue; // a check box or option clicked is a change
            }
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason), out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(input, &in);
            QTest::keyClick(input, Qt::Key_Return);
            QTest::keyClick(input, Qt::Key_Escape);
            QApplication::sendEvent(input, &out);
            settle();
            walked.insert(input);
            if (save->isEnabled()) {
                changedBy << input->objectName();
                ASSERT_TRUE(w->SaveCommand_Click()); // back to what the file holds, for the next control
                settle();
            }
        }
    }
    EXPECT_GT(walked.size(), 40) << "the walk reached too few controls";
    EXPECT_TRUE(changedBy.isEmpty()) << "Save turned on without a change: "
                                     << changedBy.join(QStringLiteral(", ")).toStdString();
    {
        QFile f(PumpSeriesFilePath("NorvaleNV"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), kept) << "the walk wrote the series";
    }
    tabs->setCurrentIndex(0);
    settle();

    // Nothing changed: closing asks nothing.
    clearMsgBoxLog();
    answers = {vbCancel};
    EXPECT_TRUE(w->close()) << msgBoxLog().value(0).text.toStdString();
    EXPECT_TRUE(msgBoxLog().isEmpty());
    answers.clear();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(alive.isNull());

    // A value typed is a change: Save on, and the close asks; typed back, nothing to save.
    w = new frmHPEdit;
    alive = w;
    w->Form_Load();
    w->show();
    choose(get<QComboBox>(*w, "MfgCombo"), " Norvale Thermal");
    choose(get<QComboBox>(*w, "SeriesCombo"), " NV Console");
    settle();
    save = button(*w, "SaveCommand");
    QLineEdit* capacity = box(*w, "CoolingFR1CapacityText", 1);
    const QString was = capacity->text();
    type(capacity, QString::number(was.toDouble() + 1));
    settle();
    EXPECT_TRUE(save->isEnabled());
    clearMsgBoxLog();
    answers = {vbCancel};
    EXPECT_FALSE(w->close());
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_EQ(msgBoxLog()[0].text, "Save the current pump set?");
    type(capacity, was);
    settle();
    EXPECT_FALSE(save->isEnabled());
    clearMsgBoxLog();
    answers = {vbCancel};
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(msgBoxLog().isEmpty()) << msgBoxLog().value(0).text.toStdString();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile f(PumpSeriesFilePath("NorvaleNV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kept);
}

namespace {

// What the editor shows of its catalogue position against what it holds:
// with pump data shown (or the series' information open for editing), both
// lists name the open series, the pump list names its pumps, and while
// nothing is unsaved they are the pumps its file holds. Otherwise nothing is
// held to save.
void expectListsAgreeWithData(frmHPEdit& w, const char* what) {
    SCOPED_TRACE(what);
    auto* mfg = w.findChild<QComboBox*>(QStringLiteral("MfgCombo"));
    auto* series = w.findChild<QComboBox*>(QStringLiteral("SeriesCombo"));
    auto* list = w.findChild<QListWidget*>(QStringLiteral("PumpNamesList"));
    auto* save = w.findChild<QPushButton*>(QStringLiteral("SaveCommand"));
    auto* data = w.findChild<QWidget*>(QStringLiteral("PumpDataPicture"));
    auto* frame = w.findChild<QWidget*>(QStringLiteral("PumpInfoPicture"));
    // Edit Series opens the frame with its manufacturer list locked.
    const bool editingSeries =
        frame->isVisibleTo(&w) && !w.findChild<QComboBox*>(QStringLiteral("SelectMfgCombo"))->isEnabled();
    if (!data->isVisibleTo(&w) && !editingSeries) {
        EXPECT_FALSE(save->isEnabled());
        return;
    }
    const PumpList& m = w.catalogue.mfgList[w.activeSeriesIndex[0]];
    const PumpSeriesInfo& s = m.seriesInfo[w.activeSeriesIndex[1]];
    EXPECT_EQ(mfg->currentText(), QLatin1Char(' ') + m.mfgInfo.mfgName);
    EXPECT_EQ(series->currentText(), QLatin1Char(' ') + s.seriesName);
    QStringList shown, held;
    for (int i = 0; i < list->count(); ++i) {
        shown << list->item(i)->text();
        held << w.seriesPumps[size_t(i)].name;
    }
    EXPECT_EQ(shown, held);
    if (save->isEnabled()) return;
    struct Quiet : PumpMessageSink {
        void showPumpMessage(const QString&, PumpMessageStyle, const QString&) override {}
    } quiet;
    QStringList inFile;
    for (const pump& p : ReadPumpSeries(s.FileName, quiet).pumps)
        inFile << p.name;
    EXPECT_EQ(shown, inFile) << s.FileName.toStdString();
}

} // namespace

// Every list of the editor a user can choose in while a series with an edit
// is open, every other item of it, and each answer to "Save the current pump
// set?": afterwards the lists name the series whose pumps are shown, Save and
// Delete Series act on that one, and Cancel leaves every list, the edit and
// its unsaved state as they were. Run over the shipped catalogue (Norvale's NV
// Console open) and over one where two manufacturers each have a series "BW
// Split" (Brightwater's, the second in the index, open).
TEST_F(HeatPumpEditor, ListChoicesAndTheSaveQuestionKeepListsAndDataTogether) {
    for (const bool sameSeriesNames : {false, true}) {
        QDir(pumpsFolder()).removeRecursively();
        QDir().mkpath(pumpsFolder());
        copySample();
        // Norvale's series renamed "BW Split", and Brightwater's "BW Split" opened.
        const QString mfgName =
            sameSeriesNames ? QStringLiteral(" Brightwater Climate") : QStringLiteral(" Norvale Thermal");
        const QString seriesName = QStringLiteral(" ") + (sameSeriesNames ? "BW Split" : "NV Console");
        const QString file = sameSeriesNames ? QStringLiteral("BrightwaterBWS") : QStringLiteral("NorvaleNV");
        if (sameSeriesNames) {
            const QString index = PumpListFilePath(true);
            QStringList lines = fileLines(index);
            ASSERT_TRUE(lines.contains(QStringLiteral("NV Console")));
            lines.replace(lines.indexOf(QStringLiteral("NV Console")), QStringLiteral("BW Split"));
            QFile f(index);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        }
        const QByteArray norvale = fileBytes(PumpSeriesFilePath(file));
        // Each case on a fresh editor with the series open and its first pump's flow edited.
        const auto opened = [&](frmHPEdit& w) {
            QFile::remove(PumpSeriesFilePath(file));
            {
                QFile f(PumpSeriesFilePath(file));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(norvale);
            }
            w.Form_Load();
            choose(get<QComboBox>(w, "MfgCombo"), mfgName);
            choose(get<QComboBox>(w, "SeriesCombo"), seriesName);
            expectListsAgreeWithData(w, "opened");
            type(box(w, "txtRecommendedFlow", 0), QStringLiteral("6.6"));
            ASSERT_TRUE(button(w, "SaveCommand")->isEnabled());
        };
        int cases = 0;
        // The series' pumps shown, or its information open by Edit Series.
        for (const bool editingSeries : {false, true}) {
            frmHPEdit probe;
            opened(probe);
            if (editingSeries) button(probe, "EditSeriesCommand")->click();
            const QList<QComboBox*> lists = probe.findChildren<QComboBox*>();
            for (int l = 0; l < lists.size(); ++l) {
                if (!lists[l]->isVisibleTo(&probe) || !lists[l]->isEnabled()) continue;
                for (int item = 0; item < lists[l]->count(); ++item) {
                    if (item == lists[l]->currentIndex()) continue;
                    for (const int answer : {vbYes, vbNo, vbCancel}) {
                        const std::string what = lists[l]->objectName().toStdString() + " item " +
                                                 std::to_string(item) + " answer " + std::to_string(answer) +
                                                 (sameSeriesNames ? " (same series names)" : "");
                        SCOPED_TRACE(what);
                        frmHPEdit w;
                        ASSERT_NO_FATAL_FAILURE(opened(w));
                        if (editingSeries) button(w, "EditSeriesCommand")->click();
                        QComboBox* list = w.findChildren<QComboBox*>()[l];
                        const QString mfgBefore = get<QComboBox>(w, "MfgCombo")->currentText();
                        const QString seriesBefore = get<QComboBox>(w, "SeriesCombo")->currentText();
                        clearMsgBoxLog();
                        answers = {answer};
                        list->setCurrentIndex(item);
                        emit list->activated(item);
                        ASSERT_EQ(msgBoxLog().size(), 1);
                        EXPECT_EQ(msgBoxLog()[0].text, "Save the current pump set?");
                        ++cases;
                        expectListsAgreeWithData(w, what.c_str());
                        const bool kept = answer == vbCancel;
                        if (kept) {
                            EXPECT_EQ(get<QComboBox>(w, "MfgCombo")->currentText(), mfgBefore);
                            EXPECT_EQ(get<QComboBox>(w, "SeriesCombo")->currentText(), seriesBefore);
                        } else {
                            EXPECT_EQ(list->currentIndex(), item); // the choice made
                        }
                        EXPECT_EQ(fileBytes(PumpSeriesFilePath(file)) == norvale, answer != vbYes);
                        if (!kept) continue;
                        // The edit is held, unsaved, and Save writes it into the series shown.
                        EXPECT_EQ(get<QWidget>(w, "PumpDataPicture")->isVisibleTo(&w), !editingSeries);
                        EXPECT_EQ(w.seriesPumps[0].recommendedFlow[0], 6.6);
                        EXPECT_TRUE(button(w, "SaveCommand")->isEnabled());
                        ASSERT_TRUE(w.SaveCommand_Click());
                        struct Quiet : PumpMessageSink {
                            void showPumpMessage(const QString&, PumpMessageStyle, const QString&) override {}
                        } quiet;
                        EXPECT_EQ(ReadPumpSeries(file, quiet).pumps.at(0).recommendedFlow[0], 6.6);
                        expectListsAgreeWithData(w, "saved");
                    }
                }
            }
        }
        // In both states the manufacturer list (three other items) and the
        // series list (its prompt and the other series), each with three answers.
        EXPECT_EQ(cases, 2 * 3 * (sameSeriesNames ? 5 : 4));
    }
}

// Calculate Coefficients on a pump whose ratings were not changed changes
// nothing: on every pump of the shipped series, each of the four buttons
// leaves Save disabled and the file as it was. A rating changed without a
// new fit (NV-024's cooling capacity at 75 °F, 25.7 to 25.9 kBtu/h, then
// Exit and Yes) is saved only after a question naming the pump and its
// coefficients: Yes fits and saves coefficients that give 25.9 back, No
// saves the old ones as they are, Cancel saves nothing and keeps the series
// open with the edit.
TEST_F(HeatPumpEditor, SavedCoefficientsAreTheRatingsFitOrTheUserSaidSo) {
    copySample();
    const QString path = PumpSeriesFilePath(QStringLiteral("NorvaleNV"));
    const QByteArray read = fileBytes(path);
    {
        frmHPEdit w;
        w.Form_Load();
        choose(get<QComboBox>(w, "MfgCombo"), " Norvale Thermal");
        choose(get<QComboBox>(w, "SeriesCombo"), " NV Console");
        auto* list = get<QListWidget>(w, "PumpNamesList");
        ASSERT_EQ(list->count(), 4);
        const QList<QPushButton*> fits = {
            button(w, "CalculateCoefficientsCommand", 0), button(w, "CalculateCoefficientsCommand", 1),
            button(w, "CoefficientsCalculateCommand", 0), button(w, "CoefficientsCalculateCommand", 1)};
        for (int row = 0; row < list->count(); ++row) {
            list->setCurrentRow(row);
            const pump before = w.seriesPumps[size_t(row)];
            for (QPushButton* fit : fits) {
                fit->click();
                EXPECT_FALSE(button(w, "SaveCommand")->isEnabled()) << row << fit->objectName().toStdString();
            }
            EXPECT_TRUE(w.seriesPumps[size_t(row)] == before) << row;
        }
        EXPECT_TRUE(msgBoxLog().isEmpty());
        w.ExitCommand_Click();
        EXPECT_TRUE(msgBoxLog().isEmpty());
    }
    EXPECT_EQ(fileBytes(path), read);

    struct Quiet : PumpMessageSink {
        void showPumpMessage(const QString&, PumpMessageStyle, const QString&) override {}
    } quiet;
    const auto coolingAt75 = [](const pump& p) {
        const auto& c = p.coefficients.capacity;
        return c[0][0] + c[1][0] * 75 + c[2][0] * 75 * 75;
    };
    for (const int answer : {vbCancel, vbNo, vbYes}) {
        SCOPED_TRACE(answer);
        QFile::remove(path);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(read);
        }
        frmHPEdit w;
        w.Form_Load();
        choose(get<QComboBox>(w, "MfgCombo"), " Norvale Thermal");
        choose(get<QComboBox>(w, "SeriesCombo"), " NV Console");
        const pump asRead = w.seriesPumps[0];
        ASSERT_NEAR(asRead.ewt[3].flowRate[0].HeatMode[0].capacity, 25.7, 1e-12);
        type(box(w, "CoolingFR1CapacityText", 0), QStringLiteral("25.9"));
        clearMsgBoxLog();
        answers = {vbYes, answer};
        button(w, "ExitCommand")->click();
        ASSERT_EQ(msgBoxLog().size(), 2);
        EXPECT_EQ(msgBoxLog()[0].text, "Save the current pump set?");
        EXPECT_TRUE(msgBoxLog()[1].text.contains(QStringLiteral("\nNV-024: Cooling\n")))
            << msgBoxLog()[1].text.toStdString();
        EXPECT_FALSE(msgBoxLog()[1].text.contains(QStringLiteral("NV-036")));
        if (answer == vbCancel) {
            EXPECT_EQ(fileBytes(path), read);
            EXPECT_TRUE(get<QWidget>(w, "PumpDataPicture")->isVisibleTo(&w));
            EXPECT_TRUE(button(w, "SaveCommand")->isEnabled());
            EXPECT_EQ(w.seriesPumps[0].ewt[3].flowRate[0].HeatMode[0].capacity, 25.9);
            continue;
        }
        const std::vector<pump> saved = ReadPumpSeries(QStringLiteral("NorvaleNV"), quiet).pumps;
        ASSERT_EQ(saved.size(), 4u);
        EXPECT_EQ(saved[0].ewt[3].flowRate[0].HeatMode[0].capacity, 25.9);
        if (answer == vbNo)
            EXPECT_TRUE(saved[0].coefficients == asRead.coefficients);
        else
            EXPECT_NEAR(coolingAt75(saved[0]), 25.9, 1e-9);
        for (size_t i = 1; i < saved.size(); ++i)
            EXPECT_TRUE(saved[i].coefficients == w.seriesPumps[i].coefficients) << i;
    }
}
