// The zone manager window as a user drives it: zones built from typed loads,
// heat pumps chosen from the shipped sample catalogue, the zone summary, the
// zone file and the closing prompt. Expected pump values come from the
// catalogue's own rating tables (interpolated linearly in source flow); the
// load figures are worked by hand.
#include "loads/ui/frmZoneManage.h"

#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "loads/core/Zone.h"
#include "loads/tests/LoadsTestSupport.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"

#include "loads/ui/ZoneManageHost.h"
#include "loads/ui/ZoneManagePaste.h"
#include <QApplication>
#include <QFocusEvent>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace cvn;

namespace {

// Leaving a box, as the focus moving elsewhere does.
void leave(QWidget* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

// A rating of the catalogue at the source flow q, on the line through its two rated flows.
double interpolate(double f0, double v0, double f1, double v1, double q) {
    return v0 + (q - f0) / (f1 - f0) * (v1 - v0);
}

class ZoneManageWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (cvn::loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        ASSERT_NO_FATAL_FAILURE(cvn::test::installSampleCatalogue());
        cvn::setMsgBoxAnswerer({});
        cvn::clearMsgBoxLog();
        cvn::setFileDialogAnswerer({});
        window = new frmZoneManage;
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (window) {
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete window.data();
        }
        cvn::setMsgBoxAnswerer({});
        cvn::setFileDialogAnswerer({});
    }

    template <typename T = QWidget> T* control(const QString& name) const {
        T* w = window->findChild<T*>(name);
        if (!w) ADD_FAILURE() << "no control " << name.toStdString();
        return w;
    }
    void click(const char* name) { control<QAbstractButton>(QString::fromLatin1(name))->click(); }
    void type(const QString& box, const QString& text) { control<QLineEdit>(box)->setText(text); }
    double shown(const QString& box) { return cvn::Val(control<QLineEdit>(box)->text()); }
    QString label(const QString& name) { return control<QLabel>(name)->text(); }

    // A new zone with its cooling and heating block loads and hours typed in.
    void newZone(std::array<double, 4> cooling, std::array<double, 4> heating, int coolingHours,
                 int heatingHours) {
        click("LONewCommand");
        for (int b = 0; b < 4; ++b) {
            type(QStringLiteral("LOGainsText_%1").arg(b), QString::number(cooling[b]));
            type(QStringLiteral("LOGainsText_%1").arg(4 + b), QString::number(heating[b]));
        }
        type(QStringLiteral("LOHoursText_0"), QString::number(coolingHours));
        type(QStringLiteral("LOHoursText_1"), QString::number(heatingHours));
    }

    // Design conditions at the catalogue's rating points: 85 °F cooling, 50 °F heating.
    void ratingConditions() {
        type(QStringLiteral("LOInletTempText_0"), QStringLiteral("85"));
        type(QStringLiteral("LOInletTempText_1"), QStringLiteral("50"));
    }

    QPointer<frmZoneManage> window;
};

TEST_F(ZoneManageWindowTest, TwoZonesWithPumpsAndTheirSummary) {
    ASSERT_EQ(window->cvnTotalSeriesCount(), 3);
    // The series in use: the first series of the first manufacturer.
    EXPECT_EQ(window->activeSeries(), QStringLiteral("Norvale ThermalNV Console"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("HPManufacturerCombo"))->currentText(),
              QStringLiteral(" Norvale Thermal"));
    EXPECT_EQ(control<QListWidget>(QStringLiteral("HPPumpList"))->count(), 4);

    // Design conditions at the catalogue's rating points: 85 °F cooling, 50 °F heating.
    type(QStringLiteral("LOInletTempText_0"), QStringLiteral("85"));
    type(QStringLiteral("LOInletTempText_1"), QStringLiteral("50"));
    EXPECT_EQ(window->inletTemp(0), 85);
    EXPECT_EQ(window->inletTemp(1), 50);
    control<QTabWidget>(QStringLiteral("tabLoads"))->setCurrentIndex(1);

    // Zone 1: peaks of 27 kBtu/h, so one 3-ton unit runs at 3 gpm/ton x 27 / 12 =
    // 6.75 gpm, its first rated flow: 36.0 kBtu/h and 2.6 kW cooling at 85 °F,
    // 30.5 kBtu/h and 2.25 kW heating at 50 °F.
    newZone({20, 27, 25, 10}, {27, 15, 10, 20}, 1000, 1500);
    click("LOSelectCommand");
    EXPECT_TRUE(control(QStringLiteral("LOSelectFrame"))->isVisible());
    EXPECT_EQ(control<QComboBox>(QStringLiteral("LOMfgCombo"))->currentText(),
              QStringLiteral(" Norvale Thermal"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("LOSeriesCombo"))->currentText(),
              QStringLiteral(" NV Console"));
    control<QComboBox>(QStringLiteral("LOPumpNameCombo"))->setCurrentText(QStringLiteral("NV-036"));
    type(QStringLiteral("LONumberOfUnitsText_1"), QStringLiteral("1"));
    click("LOSelectPumpCommand");
    EXPECT_FALSE(control(QStringLiteral("LOSelectFrame"))->isVisible());
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("LOCustomPumpCheck"))->isChecked());
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("LOPumpNameText"))->text(), QStringLiteral("NV-036"));
    const double cap1c = 36.0, cap1h = 30.5, kw1c = 2.6, kw1h = 2.25;
    EXPECT_NEAR(shown(QStringLiteral("LOCapacityText_0")), cap1c, 0.01 * cap1c + 0.05);
    EXPECT_NEAR(shown(QStringLiteral("LOCapacityText_1")), cap1h, 0.01 * cap1h + 0.05);
    EXPECT_NEAR(shown(QStringLiteral("LOFlowRateText_0")), 6.75, 0.05);
    EXPECT_NEAR(shown(QStringLiteral("LOPLFText_0")), 27 / cap1c, 0.01);

    // Zone 2: peaks of 44 (cooling) and 35 (heating). One 3-ton unit falls short
    // (36 < 44); one 4-ton unit covers both (47 at 9 gpm, 48 at 12 gpm; 40.7 and
    // 41.9 heating) and leaves less surplus than the 5-ton one.
    newZone({30, 40, 44, 20}, {35, 25, 20, 30}, 800, 1200);
    click("LOAutoSelectCommand");
    const auto zone2 = window->ZoneList(1);
    ASSERT_TRUE(zone2);
    EXPECT_EQ(zone2->pump()->name, QStringLiteral("NV-048"));
    EXPECT_EQ(zone2->pump()->number, 1);
    EXPECT_EQ(zone2->pump()->customPump, 0);
    // Its units run at 3 x 44 / 12 = 11 gpm cooling and 3 x 35 / 12 = 8.75 gpm heating.
    const double cap2c = interpolate(9, 47, 12, 48, 11), kw2c = interpolate(9, 3.4, 12, 3.3, 11);
    const double cap2h = interpolate(9, 40.7, 12, 41.9, 8.75);
    EXPECT_NEAR(zone2->pump()->capacity[0], cap2c, 0.01 * cap2c);
    EXPECT_NEAR(zone2->pump()->capacity[1], cap2h, 0.01 * cap2h);
    EXPECT_NEAR(zone2->pump()->flowRate[0], 11, 1e-9);

    // The summary: cooling block sums (50, 67, 69, 30) peak 4 p.m. - 8 p.m. at 69;
    // heating sums (62, 40, 30, 50) peak 8 a.m. - noon at 62.
    click("LOSummaryCommand");
    EXPECT_TRUE(control(QStringLiteral("LOSummaryPicture"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("LONewCommand"))->isEnabled());
    EXPECT_EQ(label(QStringLiteral("LOPeakLoadPeriodLabel_0")), QStringLiteral("4 p.m. - 8 p.m."));
    EXPECT_EQ(label(QStringLiteral("LOPeakLoadPeriodLabel_1")), QStringLiteral("8 a.m. - Noon"));
    EXPECT_EQ(label(QStringLiteral("LOPeakLoadLabel_0")), QStringLiteral("69.0"));
    EXPECT_EQ(label(QStringLiteral("LOPeakLoadLabel_1")), QStringLiteral("62.0"));
    EXPECT_NEAR(cvn::Val(label(QStringLiteral("LOTotalCapacityLabel_0"))), cap1c + cap2c,
                0.01 * (cap1c + cap2c) + 0.05);
    // Peak demand in the 4 p.m. - 8 p.m. block: each zone's power times its block load over its capacity.
    const double demand = kw1c * 25 / cap1c + kw2c * 44 / cap2c;
    EXPECT_NEAR(cvn::Val(label(QStringLiteral("LOPeakDemandLabel_0"))), demand, 0.02 * demand + 0.05);
    const double kw2h = interpolate(9, 3.0, 12, 3.03, 8.75);
    const double heatingDemand = kw1h * 27 / cap1h + kw2h * 35 / cap2h;
    EXPECT_NEAR(cvn::Val(label(QStringLiteral("LOPeakDemandLabel_1"))), heatingDemand,
                0.02 * heatingDemand + 0.05);

    QListWidget* cooling = control<QListWidget>(QStringLiteral("LOZoneSummaryList_0"));
    ASSERT_EQ(cooling->count(), 2);
    const QString line1 = cooling->item(0)->text();
    const QString line2 = cooling->item(1)->text();
    EXPECT_EQ(line1.left(37), QStringLiteral("1  NV-036   1  20.0  27.0  25.0  10.0"));
    EXPECT_EQ(line2.left(37), QStringLiteral("2  NV-048   1  30.0  40.0  44.0  20.0"));
    EXPECT_NEAR(cvn::Val(line1.mid(37, 7)), cap1c, 0.01 * cap1c + 0.05);
    EXPECT_EQ(line1.mid(44, 5), QStringLiteral("  2.6"));
    // Cooling efficiency as EER: capacity over power.
    EXPECT_NEAR(cvn::Val(line1.mid(49, 6)), cap1c / kw1c, 0.03 * cap1c / kw1c);
    QListWidget* heating = control<QListWidget>(QStringLiteral("LOZoneSummaryList_1"));
    ASSERT_EQ(heating->count(), 2);
    EXPECT_EQ(heating->item(1)->text().left(37), QStringLiteral("2  NV-048   1  35.0  25.0  20.0  30.0"));

    // Summary again closes the panel.
    click("LOSummaryCommand");
    EXPECT_FALSE(control(QStringLiteral("LOSummaryPicture"))->isVisible());
    EXPECT_TRUE(control(QStringLiteral("LONewCommand"))->isEnabled());
    EXPECT_TRUE(window->LOSaveCommandEnabled());
    // The zone report command exists and stays disabled until reports can be printed.
    EXPECT_FALSE(control(QStringLiteral("LOPrintCommand"))->isEnabled());
}

TEST_F(ZoneManageWindowTest, OutOfRangeEntriesTakeTheirDefaults) {
    struct Case {
        const char* box;
        const char* text;
        std::function<double()> stored;
        double expected;
        const char* shows; // nullptr: the box keeps what was typed
    };
    click("LONewCommand");
    auto zone = [this] { return window->ZoneList(0); };
    const Case cases[] = {
        {"LOInletTempText_0", "212", [&] { return window->inletTemp(0); }, 212, nullptr},
        {"LOInletTempText_0", "212.1", [&] { return window->inletTemp(0); }, 90, "90.0"},
        {"LOInletTempText_1", "300", [&] { return window->inletTemp(1); }, 40, "40.0"},
        {"FLFlowRateText", "213", [&] { return window->flowRate(); }, 3, "3.0"},
        {"LOGainsText_2", "-5", [&] { return zone()->gains(2, 0); }, 0, "0.0"},
        {"LOHoursText_0", "8761", [&] { return zone()->hours(0); }, 0, "0"},
        // Not all one number: nothing of it is taken, the hours held stay.
        {"LOHoursText_1", "12abc", [&] { return zone()->hours(1); }, 0, "0"},
        {"LODaysperWeekText", "8", [&] { return zone()->days(); }, 7, "7.0"},
        {"LOPLFText_0", "1.5", [&] { return zone()->pump()->plf[0]; }, 1, "1.0"},
        {"LOCOPText_0", "12", [&] { return zone()->pump()->efficiency[0]; }, 12 / 3.412, nullptr},
        {"LONumberOfUnitsText_0", "2.5", [&] { return double(zone()->pump()->number); }, 2, nullptr},
        {"LONumberOfUnitsText_0", "0", [&] { return double(zone()->pump()->number); }, 1, "1"},
        {"LONumberOfUnitsText_0", "99999", [&] { return double(zone()->pump()->number); }, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box + std::string(" <- ") + c.text);
        cvn::clearMsgBoxLog();
        type(QString::fromLatin1(c.box), QString::fromLatin1(c.text));
        leave(control(QString::fromLatin1(c.box)));
        EXPECT_NEAR(c.stored(), c.expected, 1e-9);
        // A value replaced by its default says so, naming the input.
        if (c.shows) {
            ASSERT_EQ(cvn::msgBoxLog().size(), 1);
            EXPECT_TRUE(cvn::msgBoxLog().front().text.contains(QStringLiteral(" must be ")) ||
                        cvn::msgBoxLog().front().text.contains(QStringLiteral(" is not a number.")))
                << cvn::msgBoxLog().front().text.toStdString();
        }
        if (c.shows) {
            EXPECT_EQ(control<QLineEdit>(QString::fromLatin1(c.box))->text(), QString::fromLatin1(c.shows));
        }
    }
    // 0 units are refused by the zone file's own rule for a pump's units.
    cvn::clearMsgBoxLog();
    type(QStringLiteral("LONumberOfUnitsText_0"), QStringLiteral("0"));
    leave(control(QStringLiteral("LONumberOfUnitsText_0")));
    ASSERT_EQ(cvn::msgBoxLog().size(), 1);
    EXPECT_TRUE(cvn::msgBoxLog().front().text.startsWith(
        QStringLiteral("Number of units must be between 1 and 10000.\n")))
        << cvn::msgBoxLog().front().text.toStdString();
    EXPECT_EQ(zone()->pump()->number, 1);
    // Typed pump data made the pump a custom pump.
    EXPECT_EQ(zone()->pump()->customPump, 1);
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("LOCustomPumpCheck"))->isChecked());
}

TEST_F(ZoneManageWindowTest, ClosingAsksToSaveAndReopensTheZones) {
    click("LONewCommand");
    type(QStringLiteral("LOGainsText_1"), QStringLiteral("42.5"));

    // Yes, then a cancelled save dialog: the window stays open with its zones.
    QStringList asked;
    cvn::setMsgBoxAnswerer([&](const cvn::MsgBoxCall& c) {
        asked << c.text;
        return int(cvn::vbYes);
    });
    cvn::setFileDialogAnswerer([](const cvn::FileDialogCall&) { return QString(); });
    EXPECT_FALSE(window->close());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Save Untitled.zon before closing?"));
    EXPECT_TRUE(window->LOSaveCommandEnabled());

    // Yes with a file: written, the save mark cleared, the window closes.
    const QString path = QDir(cvn::documentsPath()).filePath(QStringLiteral("office.zon"));
    cvn::setFileDialogAnswerer([&](const cvn::FileDialogCall&) { return path; });
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(path));
    delete window.data();

    // A new window reads it back.
    window = new frmZoneManage;
    window->show();
    cvn::setFileDialogAnswerer([&](const cvn::FileDialogCall&) { return path; });
    click("LOOpenCommand");
    ASSERT_EQ(window->LOZoneListCount(), 1);
    EXPECT_EQ(window->ZoneList(0)->gains(1, 0), 42.5);
    EXPECT_EQ(window->workingZoneFile(), QStringLiteral("office.zon"));
    EXPECT_FALSE(window->LOSaveCommandEnabled());
    // Nothing to save: closing asks nothing.
    asked.clear();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(asked.isEmpty());
}

// A design window reaches the split through the loads-window contract; the
// zone manager splits by the fractions whatever the design method.
TEST_F(ZoneManageWindowTest, ContractSplitTakesTheFractionsWhateverTheDesignMethod) {
    newZone({10, 20, 30, 0}, {0, 0, 0, 0}, 1000, 0);
    newZone({30, 20, 10, 0}, {0, 0, 0, 0}, 2000, 0);
    cvn::LoadsModule& loads = *window;
    const double tf[2] = {0.8, 1}, pf[2] = {0.5, 1};
    for (bool designDay : {false, true}) {
        loads.createNewLoads(designDay, tf, pf);
        EXPECT_TRUE(window->hybridModeOn()) << designDay;
        // Zone B's 30 kBtu/h peak halved to 15; the hours follow 80 % of the
        // energy: 2000 x 0.8 x 30 / 15 = 3200 h (not compounded by the second call).
        EXPECT_EQ(window->ZoneList(1)->gains(0, 0), 15) << designDay;
        EXPECT_NEAR(window->ZoneList(1)->hours(0), 3200, 1e-9) << designDay;
    }
    loads.cmdResetLoads_Click();
    EXPECT_EQ(window->ZoneList(1)->gains(0, 0), 30);
}

TEST_F(ZoneManageWindowTest, HybridSplitOfTheZones) {
    // Zone A (10, 20, 30, 0) for 1000 h and zone B (30, 20, 10, 0) for 2000 h, custom pumps.
    newZone({10, 20, 30, 0}, {0, 0, 0, 0}, 1000, 0);
    newZone({30, 20, 10, 0}, {0, 0, 0, 0}, 2000, 0);
    const double tf[2] = {0.8, 1}, pf[2] = {0.5, 1};
    window->createNewLoads(tf, pf);
    EXPECT_TRUE(window->hybridModeOn());
    EXPECT_EQ(window->peakMaxRef(0, 0), 40000);
    EXPECT_NEAR(window->totalSum(1, 0), 72000, 1e-6);
    EXPECT_NEAR(window->hoursRef(2, 0), 900, 1e-6);
    EXPECT_EQ(control<QGroupBox>(QStringLiteral("LODesignLoadsFrame"))->title(),
              QStringLiteral("Hybrid Design Day Loads"));
    EXPECT_NEAR(window->ZoneList(1)->hours(0), 3200, 1e-9);

    window->cmdResetLoads_Click();
    EXPECT_FALSE(window->hybridModeOn());
    EXPECT_EQ(window->ZoneList(0)->gains(2, 0), 30);
    EXPECT_EQ(window->ZoneList(1)->hours(0), 2000);
    EXPECT_NEAR(window->totalSum(1, 0), 90000, 1e-6);
    EXPECT_EQ(control<QGroupBox>(QStringLiteral("LODesignLoadsFrame"))->title(),
              QStringLiteral("Design Day Loads"));
}

cvn::StandaloneLoadsHost& standaloneHost() {
    return dynamic_cast<cvn::StandaloneLoadsHost&>(cvn::loadsHost());
}

TEST_F(ZoneManageWindowTest, MetricEntryAndDisplayKeepTheValuesHeld) {
    window->setMetricCheck(1);
    // 90 °F shown as 32.2 °C; showing it stores nothing back.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("LOInletTempText_0"))->text(), QStringLiteral("32.2"));
    EXPECT_EQ(window->inletTemp(0), 90);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("FLFlowRateText"))->text(), QStringLiteral("11.4"));

    type(QStringLiteral("LOInletTempText_0"), QStringLiteral("35"));
    EXPECT_NEAR(window->inletTemp(0), 95, 1e-9);
    type(QStringLiteral("LOInletTempText_0"), QStringLiteral("-20")); // -4 °F: out of range
    leave(control(QStringLiteral("LOInletTempText_0")));
    EXPECT_EQ(window->inletTemp(0), 90);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("LOInletTempText_0"))->text(), QStringLiteral("32.2"));
    type(QStringLiteral("FLFlowRateText"), QStringLiteral("12"));
    EXPECT_NEAR(window->flowRate(), 12 / 3.785412, 1e-12);

    // 0 °C leaving the heating water box: 32 °F is replaced by the default
    // 100 °F (37.8 °C), and the window says so.
    type(QStringLiteral("HPLoadInletText_3"), QStringLiteral("0"));
    cvn::clearMsgBoxLog();
    leave(control(QStringLiteral("HPLoadInletText_3")));
    EXPECT_EQ(window->inletLoadWaterTemp(1), 100);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("HPLoadInletText_3"))->text(), QStringLiteral("37.8"));
    ASSERT_EQ(cvn::msgBoxLog().size(), 1);
    EXPECT_EQ(cvn::msgBoxLog().front().text,
              QStringLiteral("Load-side entering temperature: 0.0 °C is replaced by the default, 37.8 °C."));
    // Without zones the load-side box leaves the save mark alone.
    EXPECT_FALSE(window->LOSaveCommandEnabled());

    click("LONewCommand");
    type(QStringLiteral("LOGainsText_0"), QStringLiteral("2.931"));
    EXPECT_NEAR(window->ZoneList(0)->gains(0, 0), 10, 1e-12);

    window->setMetricCheck(0);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("LOInletTempText_0"))->text(), QStringLiteral("90.0"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("LOGainsText_0"))->text(), QStringLiteral("10.0"));
    EXPECT_EQ(window->inletTemp(0), 90);

    // 0 °F typed in the heating air box gives its default 70 °F with one message.
    type(QStringLiteral("HPLoadInletText_1"), QStringLiteral("0"));
    cvn::clearMsgBoxLog();
    leave(control(QStringLiteral("HPLoadInletText_1")));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("HPLoadInletText_1"))->text(), QStringLiteral("70.0"));
    EXPECT_EQ(cvn::msgBoxLog().size(), 1u);
}

TEST_F(ZoneManageWindowTest, ResidentialViewTakesRunningTimesAndPastedLoads) {
    click("LONewCommand");
    type(QStringLiteral("LOHoursText_0"), QStringLiteral("4380"));
    standaloneHost().m_residential = true;
    window->Form_Activate();
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("LOHoursText_0"))->text(), QStringLiteral("50.00"));
    EXPECT_TRUE(control(QStringLiteral("LOGainsText_0"))->isHidden());
    EXPECT_FALSE(control(QStringLiteral("LOGainsText_1"))->isHidden());
    EXPECT_FALSE(control(QStringLiteral("cmdImport_0"))->isHidden());

    const std::pair<const char*, double> entries[] = {{"100", 8760}, {"101", 0}, {"50", 4380}};
    for (auto [text, hours] : entries) {
        type(QStringLiteral("LOHoursText_0"), QString::fromLatin1(text));
        leave(control(QStringLiteral("LOHoursText_0")));
        EXPECT_NEAR(window->ZoneList(0)->hours(0), hours, 1e-9) << text;
    }

    QGuiApplication::clipboard()->setText(QStringLiteral("40\t35\r\n25\t30\r\n"));
    click("cmdImport_0");
    EXPECT_EQ(window->ZoneList(0)->gains(1, 0), 40);
    EXPECT_EQ(window->ZoneList(0)->gains(1, 1), 35);
    EXPECT_NEAR(window->ZoneList(0)->hours(0), 2190, 1e-9);
    EXPECT_NEAR(window->ZoneList(0)->hours(1), 2628, 1e-9);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("LOHoursText_1"))->text(), QStringLiteral("30.00"));
    standaloneHost().m_residential = false;
}

TEST_F(ZoneManageWindowTest, LinkMembersAndSavePrompts) {
    auto& host = dynamic_cast<cvn::StandaloneZoneManageHost&>(cvn::zoneManageHost());
    host.transferCalls.clear();
    window->TransferCall(4); // not linked yet
    window->setDesignLinkID(3);
    window->TransferCall(3); // the window's own design window
    window->TransferCall(5);
    EXPECT_EQ(host.transferCalls, QList<int>{3});
    EXPECT_FALSE(window->outOfRangeErrorCool());
    EXPECT_FALSE(window->outOfRangeErrorHeat());

    // Nothing to save: the design window's prompt answers No at once.
    EXPECT_EQ(window->checkZoneFile(), cvn::vbNo);
    click("LONewCommand");
    cvn::setMsgBoxAnswerer([](const cvn::MsgBoxCall&) { return int(cvn::vbCancel); });
    cvn::clearMsgBoxLog();
    EXPECT_EQ(window->checkZoneFile(), cvn::vbCancel);
    ASSERT_EQ(cvn::msgBoxLog().size(), 2);
    EXPECT_EQ(cvn::msgBoxLog()[1].text, QStringLiteral("Project file not saved."));
    // The abandoned design save answers nothing else: the closing prompt
    // still asks about the unsaved zones.
    cvn::clearMsgBoxLog();
    EXPECT_EQ(window->CheckForSave(), -1);
    EXPECT_EQ(cvn::msgBoxLog().size(), 1);
}

TEST_F(ZoneManageWindowTest, CatalogueSeriesInUse) {
    QComboBox* mfg = control<QComboBox>(QStringLiteral("HPManufacturerCombo"));
    QComboBox* series = control<QComboBox>(QStringLiteral("HPSeriesCombo"));
    // Picking a manufacturer makes its first series the one in use.
    mfg->setCurrentIndex(1);
    window->HPManufacturerCombo_Click();
    EXPECT_EQ(window->activeSeries(), QStringLiteral("Brightwater ClimateBW Split"));
    EXPECT_EQ(series->currentText(), QStringLiteral(" BW Split"));
    EXPECT_EQ(control<QListWidget>(QStringLiteral("HPPumpList"))->count(), 3);
    series->setCurrentIndex(1);
    window->HPSeriesCombo_Click();
    EXPECT_EQ(window->activeSeries(), QStringLiteral("Brightwater ClimateBW Hydro"));
    EXPECT_EQ(control<QListWidget>(QStringLiteral("HPPumpList"))->item(0)->text(), QStringLiteral("BWH-036"));
    // No zone: no unsaved change. A new zone takes the series in use and its pump type.
    EXPECT_FALSE(window->LOSaveCommandEnabled());
    click("LONewCommand");
    const cvn::MiniPump& p = *window->ZoneList(0)->pump();
    EXPECT_EQ(p.seriesName, QStringLiteral("BW Hydro"));
    EXPECT_EQ(p.pumpType, 1);
    EXPECT_EQ(p.elt[0], 55); // the water-to-water load-side temperatures
    EXPECT_EQ(p.elt[1], 100);
}

// In the zone manager the selection panel browses the catalogue for the
// zone: a series picked there lists its models but the series in use stays.
TEST_F(ZoneManageWindowTest, SeriesPickedInTheSelectionPanelLeavesTheSeriesInUse) {
    control<QTabWidget>(QStringLiteral("tabLoads"))->setCurrentIndex(1);
    newZone({20, 27, 25, 10}, {27, 15, 10, 20}, 1000, 1500);
    click("LOSelectCommand");
    auto* mfg = control<QComboBox>(QStringLiteral("LOMfgCombo"));
    auto* series = control<QComboBox>(QStringLiteral("LOSeriesCombo"));
    const QString before = window->activeSeries();
    const int brightwater = mfg->findText(QStringLiteral(" Brightwater Climate"));
    ASSERT_GE(brightwater, 0);
    mfg->setCurrentIndex(brightwater);
    emit mfg->activated(brightwater);
    ASSERT_EQ(series->itemText(1), QStringLiteral(" BW Hydro"));
    series->setCurrentIndex(1);
    emit series->activated(1);
    EXPECT_EQ(window->activeSeries(), before);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("LOPumpNameCombo"))->itemText(0), QStringLiteral("BWH-036"));
}

// In the zone manager Details of a catalogue pump whose series is not named
// (a zone file naming no manufacturer) locks the whole load side, flows as
// well as temperatures; Return opens them again.
TEST_F(ZoneManageWindowTest, DetailsOfAnUnnamedSeriesLocksTheLoadSideFlows) {
    ratingConditions();
    control<QTabWidget>(QStringLiteral("tabLoads"))->setCurrentIndex(1);
    newZone({20, 27, 25, 10}, {27, 15, 10, 20}, 1000, 1500);
    click("LOAutoSelectCommand");
    cvn::MiniPump& p = *window->ZoneList(0)->pump();
    ASSERT_EQ(p.customPump, 0);
    p.mfgName.clear();
    const auto enabled = [&](const char* stem, int k) {
        return control<QLineEdit>(QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(k))->isEnabled();
    };
    click("LODetailsCommand");
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(enabled("LOInletLoadsTempText", k)) << k;
        EXPECT_FALSE(enabled("LOInletLoadsFlowText", k)) << k;
    }
    click("LOReturnCommand");
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(enabled("LOInletLoadsTempText", k)) << k;
        EXPECT_TRUE(enabled("LOInletLoadsFlowText", k)) << k;
    }
}

TEST_F(ZoneManageWindowTest, DetailsCustomPumpsClearAndUpdate) {
    ratingConditions();
    control<QTabWidget>(QStringLiteral("tabLoads"))->setCurrentIndex(1);
    // One 4-ton unit, as in the two-zone case.
    newZone({0, 44, 0, 0}, {35, 0, 0, 0}, 1000, 1000);
    click("LOAutoSelectCommand");
    const auto zone = window->ZoneList(0);
    ASSERT_EQ(zone->pump()->name, QStringLiteral("NV-048"));

    // Details: the air side of the catalogue pump; its cooling EAT out of range becomes 67 °F.
    click("LODetailsCommand");
    EXPECT_FALSE(control(QStringLiteral("LODetailsFrame"))->isHidden());
    EXPECT_FALSE(control(QStringLiteral("LOInletAirFrame"))->isHidden());
    EXPECT_EQ(label(QStringLiteral("LODetailsLabel_1")), QStringLiteral("Norvale Thermal"));
    type(QStringLiteral("LOInletLoadsTempText_2"), QStringLiteral("250"));
    EXPECT_EQ(zone->pump()->elt[0], 67);
    type(QStringLiteral("LOInletLoadsFlowText_2"), QStringLiteral("1400"));
    EXPECT_EQ(zone->pump()->elf[0], 1400);
    click("LOReturnCommand");
    // Evaluated again with the zone's own load side, still the catalogue pump.
    EXPECT_TRUE(control(QStringLiteral("LODetailsFrame"))->isHidden());
    EXPECT_EQ(zone->pump()->customPump, 0);
    EXPECT_EQ(zone->pump()->elf[0], 1400);

    // Lower loads: at 7.5 and 6.25 gpm the 3-ton unit gives about 36.2 and 30.3 kBtu/h
    // (ratings 36 / 36.7 and 30.5 / 31.4 at 6.75 / 9 gpm), the 2-ton one only 24.
    type(QStringLiteral("LOGainsText_1"), QStringLiteral("30"));
    type(QStringLiteral("LOGainsText_4"), QStringLiteral("25"));
    cvn::clearMsgBoxLog();
    window->LOUpdatePumpsCommand_Click();
    EXPECT_EQ(zone->pump()->name, QStringLiteral("NV-036"));
    EXPECT_EQ(zone->pump()->elf[0], 1200); // another model: its nominal flow
    // The pump the zone had is not replaced without a word.
    ASSERT_EQ(cvn::msgBoxLog().size(), 1);
    EXPECT_EQ(cvn::msgBoxLog()[0].text,
              QString::fromUtf8("Zone 1: The heat pump \"NV-048\" × 1 was replaced by \"NV-036\" × 1."));

    // A capacity entered makes it a custom pump, which the update leaves alone.
    type(QStringLiteral("LOCapacityText_0"), QStringLiteral("50"));
    leave(control(QStringLiteral("LOCapacityText_0")));
    EXPECT_EQ(zone->pump()->customPump, 1);
    EXPECT_TRUE(zone->pump()->mfgName.isEmpty());
    EXPECT_EQ(zone->pump()->name, QStringLiteral("NV-036"));
    EXPECT_EQ(label(QStringLiteral("LODetailsLabel_1")), QStringLiteral("Custom Pump"));
    const double watts = zone->pump()->watts[0];
    cvn::clearMsgBoxLog();
    window->LOUpdatePumpsCommand_Click();
    EXPECT_TRUE(cvn::msgBoxLog().isEmpty());
    EXPECT_EQ(zone->pump()->capacity[0], 50);
    EXPECT_EQ(zone->pump()->watts[0], watts);

    // Clear: an empty custom pump of one unit.
    click("LOClearPumpsCommand");
    const cvn::MiniPump& p = *zone->pump();
    EXPECT_TRUE(p.name.isEmpty());
    EXPECT_EQ(p.customPump, 1);
    EXPECT_EQ(p.number, 1);
    EXPECT_EQ(p.capacity[0], 0);
    EXPECT_EQ(p.elt[1], 70);
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("LOCustomPumpCheck"))->isChecked());
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("LOPowerText_0"))->text(), QStringLiteral("0.00"));
}

// One Update tells every zone whose series is gone, in one message.
TEST_F(ZoneManageWindowTest, UpdateReportsTheZonesWhoseSeriesIsGoneOnce) {
    ratingConditions();
    newZone({0, 30, 0, 0}, {25, 0, 0, 0}, 1000, 1000);
    click("LOAutoSelectCommand");
    window->ZoneList(0)->pump()->seriesName = QStringLiteral("Retired");
    cvn::clearMsgBoxLog();
    window->LOUpdatePumpsCommand_Click();
    ASSERT_EQ(cvn::msgBoxLog().size(), 1);
    EXPECT_EQ(cvn::msgBoxLog()[0].text,
              QStringLiteral("Zone 1 pump not found in pump list.  No changes made."));
    EXPECT_EQ(window->ZoneList(0)->pump()->name, QStringLiteral("NV-036"));
    newZone({0, 30, 0, 0}, {25, 0, 0, 0}, 1000, 1000);
    click("LOAutoSelectCommand");
    window->ZoneList(1)->pump()->seriesName = QStringLiteral("Retired");
    cvn::clearMsgBoxLog();
    window->LOUpdatePumpsCommand_Click();
    ASSERT_EQ(cvn::msgBoxLog().size(), 1);
    EXPECT_EQ(cvn::msgBoxLog()[0].text,
              QStringLiteral("Zone 1 pump not found in pump list.  No changes made.\n"
                             "Zone 2 pump not found in pump list.  No changes made."));
}

TEST_F(ZoneManageWindowTest, EnterAndLeavingTheLoopBoxes) {
    window->activateWindow();
    QLineEdit* heating = control<QLineEdit>(QStringLiteral("LOInletTempText_1"));
    // An emptied box is no temperature: Enter puts the default back and says why.
    type(QStringLiteral("LOInletTempText_1"), QString());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    cvn::clearMsgBoxLog();
    QApplication::sendEvent(heating, &enter);
    EXPECT_EQ(window->inletTemp(1), 40);
    EXPECT_EQ(heating->text(), QStringLiteral("40.0"));
    ASSERT_FALSE(cvn::msgBoxLog().isEmpty());
    EXPECT_TRUE(cvn::msgBoxLog().front().text.contains(QStringLiteral("Loop entering water temperature")));
    // 0 typed is 32 °F.
    type(QStringLiteral("LOInletTempText_1"), QStringLiteral("0"));
    QApplication::sendEvent(heating, &enter);
    EXPECT_EQ(window->inletTemp(1), 32);
    EXPECT_EQ(heating->text(), QStringLiteral("32.0"));
    EXPECT_FALSE(window->LOSaveCommandEnabled()) << "a window without zones has nothing to save";

    // Metric: 0 °C stores 32 °F, and leaving the box shows 0.0 again.
    window->setMetricCheck(1);
    type(QStringLiteral("LOInletTempText_0"), QStringLiteral("0"));
    leave(control(QStringLiteral("LOInletTempText_0")));
    EXPECT_EQ(window->inletTemp(0), 32);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("LOInletTempText_0"))->text(), QStringLiteral("0.0"));

    // An emptied flow box followed by Enter: 3 gpm/ton, shown as 11.4 (L/min)/3.5 kW.
    type(QStringLiteral("FLFlowRateText"), QString());
    QApplication::sendEvent(control(QStringLiteral("FLFlowRateText")), &enter);
    EXPECT_EQ(window->flowRate(), 3.0);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("FLFlowRateText"))->text(), QStringLiteral("11.4"));

    // The working zone file box shows the file's name again when left.
    type(QStringLiteral("LOWorkingZoneText"), QStringLiteral("typed"));
    leave(control(QStringLiteral("LOWorkingZoneText")));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("LOWorkingZoneText"))->text(), window->workingZoneFile());
}

TEST_F(ZoneManageWindowTest, ImportIntoSplitZonesStartsFromTheLoadsBeforeTheSplit) {
    newZone({10, 20, 30, 0}, {0, 0, 0, 0}, 1000, 0);
    newZone({30, 20, 10, 0}, {0, 0, 0, 0}, 2000, 0);
    const double tf[2] = {0.8, 1}, pf[2] = {0.5, 1};
    window->createNewLoads(tf, pf);
    ASSERT_EQ(window->ZoneList(0)->gains(2, 0), 15);
    // The import dialog is closed without a file: nothing was imported, so
    // the split stays as it was.
    cvn::setFileDialogAnswerer([](const cvn::FileDialogCall&) { return QString(); });
    click("LOImportCommand");
    EXPECT_TRUE(window->hybridModeOn());
    EXPECT_EQ(window->ZoneList(0)->gains(2, 0), 15);
    EXPECT_EQ(window->ZoneList(0)->origGains(2, 0), 30);
    // 0.8 x 2000 h x 30 / 15 kBtu/h.
    EXPECT_EQ(window->ZoneList(1)->hours(0), 3200);
    EXPECT_EQ(control<QGroupBox>(QStringLiteral("LODesignLoadsFrame"))->title(),
              QStringLiteral("Hybrid Design Day Loads"));
    // Reset puts the loads as entered back.
    window->cmdResetLoads_Click();
    EXPECT_FALSE(window->hybridModeOn());
    EXPECT_EQ(window->ZoneList(0)->gains(2, 0), 30);
    EXPECT_EQ(window->ZoneList(1)->hours(0), 2000);
}

TEST(ZoneManagePlacementTest, WindowsStepByTheWindowCount) {
    // n = count + 1, k = n - 4 x round(n / 4), halves to even; 5000 + 300 k, 500 + 300 k twips.
    const std::pair<int, QPoint> cases[] = {{0, {5300, 800}}, {1, {5600, 1100}}, {2, {4700, 200}},
                                            {3, {5000, 500}}, {5, {4400, -100}}, {8, {5300, 800}}};
    for (auto [count, twips] : cases)
        EXPECT_EQ(frmZoneManage::formPositionTwips(count), twips) << count;
}

TEST(ZoneManagePasteTest, RowsAndCellsOfPastedLoads) {
    using Cell = std::optional<double>;
    struct Case {
        const char* what;
        QString text;
        bool present;
        Cell load0, load1, hours0, hours1;
        bool refused = false;
    };
    const Cell none;
    const Case cases[] = {
        // 25 % and 30 % of 8760 hours: 2190 and 2628.
        {"two rows", QStringLiteral("40\t35\r\n25\t30\r\n"), true, 40, 35, 2190, 2628},
        {"line feeds alone", QStringLiteral("40\t35\n25\t30\n"), true, 40, 35, 2190, 2628},
        // A missing row or cell pastes nothing there: the zone keeps it.
        {"one row", QStringLiteral("40\t35\r\n"), true, 40, 35, none, none},
        {"third row and column ignored", QStringLiteral("40\t35\t9\r\n25\t30\t9\r\n7\t7\r\n"), true, 40, 35,
         2190, 2628},
        // A row copied without its line end is pasted all the same.
        {"unended last row", QStringLiteral("40\t35\r\n25\t30"), true, 40, 35, 2190, 2628},
        {"no line end", QStringLiteral("40\t35"), true, 40, 35, none, none},
        {"an empty cell", QStringLiteral("\t35\r\n"), true, none, 35, none, none},
        {"nothing", QString(), false, none, none, none, none},
        // Text where a number belongs, or a number with text after it, takes nothing.
        {"letters", QStringLiteral("x\r\n50\r\n"), true, none, none, none, none, true},
        {"a number with its unit", QStringLiteral("40\t35\r\n50kw\t30\r\n"), true, none, none, none, none,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cvn::PastedZoneLoads p = cvn::parsePastedZoneLoads(c.text);
        EXPECT_EQ(p.present, c.present);
        EXPECT_EQ(p.refusal.has_value(), c.refused);
        if (c.refused) continue;
        EXPECT_EQ(p.maximumLoad[0], c.load0);
        EXPECT_EQ(p.maximumLoad[1], c.load1);
        EXPECT_EQ(p.hours[0].has_value(), c.hours0.has_value());
        EXPECT_EQ(p.hours[1].has_value(), c.hours1.has_value());
        if (p.hours[0] && c.hours0) EXPECT_NEAR(*p.hours[0], *c.hours0, 1e-9);
        if (p.hours[1] && c.hours1) EXPECT_NEAR(*p.hours[1], *c.hours1, 1e-9);
    }
}

} // namespace
