#include "loads/ui/LoadsPane.h"

#include "FakeLoadsWindow.h"
#include "loads/core/ImportedLoads.h"
#include "loads/ui/LoadsDetailsPane.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"

#include <QFont>
#include <gtest/gtest.h>

using namespace cvn;

using cvn::test::FakeLoadsWindow;
using Kind = cvn::LoadsWindow::Kind;

namespace {

class LoadsPaneTest : public ::testing::Test {
protected:
    void SetUp() override { cvn::setLoadsHost(&host); }
    void TearDown() override { cvn::setLoadsHost(nullptr); }

    // A window holding one zone with a catalogue water-to-air pump.
    static void addZone(FakeLoadsWindow& w) {
        auto z = cvn::newZoneWithPump();
        z->setName("Zone 3");
        z->setTitle("Lobby");
        z->setGains(1, 0, 10);
        z->setGains(0, 1, 20);
        z->setHours(0, 876);
        z->setHours(1, 438);
        z->setDays(5);
        cvn::MiniPump& p = *z->pump();
        p.name = "AX036";
        p.mfgName = "Acme";
        p.seriesName = "AX";
        p.number = 2;
        p.capacity[0] = 36;
        p.efficiency[0] = 4;
        p.efficiency[1] = 3.5;
        p.flowRate[0] = 9;
        p.elt[0] = 85;
        p.watts[0] = 2.5;
        p.plf[0] = 0.85;
        p.nominalFlow = 400;
        p.elf[0] = 380;
        w.data.ReDimZoneList(0);
        w.data.ZoneList[0] = z;
    }
    QString text(FakeLoadsWindow& w, const char* name) {
        if (auto* e = w.control<QLineEdit>(name)) return e->text();
        if (auto* l = w.control<QLabel>(name)) return l->text();
        if (auto* b = w.control<QAbstractButton>(name)) return b->text();
        if (auto* g = w.control<QGroupBox>(name)) return g->title();
        return "<no control>";
    }

    cvn::StandaloneLoadsHost host;
};

TEST_F(LoadsPaneTest, CaptionsOfBothWindows) {
    FakeLoadsWindow zm(Kind::ZoneManager);
    cvn::SetLoadsPaneCaptions(zm.pane, zm.isZoneManager());
    EXPECT_EQ(zm.pane.LONewCommand->toolTip(), "Add a New Zone to the List");
    EXPECT_EQ(zm.pane.LOCopyCommand->toolTip(), "Copy/Add a New Zone to the List");
    EXPECT_EQ(text(zm, "LOLoadsLabel_0"), "Reference Label:");
    EXPECT_EQ(text(zm, "LOLoadsLabel_1"), "Annual Equivalent Full-Load Hours:");
    EXPECT_EQ(text(zm, "LODesignLoadsFrame"), "Design Day Loads");
    EXPECT_EQ(text(zm, "LOTimeOfDayLabel_4"), "8 p.m. - 8 a.m.");
    EXPECT_EQ(text(zm, "LODetailsLabel_8"), "EWT:");
    EXPECT_EQ(text(zm, "LODetailsLabel_6"), "Nominal Flow:");
    EXPECT_EQ(text(zm, "LOSummaryLabel_11"), "COP/");
    EXPECT_EQ(text(zm, "LOSummaryLabel_2"), "Design Day Loads (kBtu/Hr)");
    EXPECT_EQ(text(zm, "LOPeakLoadPeriodLabel_2"), "Peak Load Period:");
    EXPECT_EQ(text(zm, "LOPumpNameText"), "(Select)");

    FakeLoadsWindow ab(Kind::AverageBlock);
    ab.pane.LONumberOfUnitsLabel[0]->setText("layout");
    cvn::SetLoadsPaneCaptions(ab.pane, ab.isZoneManager());
    EXPECT_EQ(text(ab, "LOInletWaterFrame"), "Entering Water Temperatures and Flow Rate - Load");
    EXPECT_EQ(text(ab, "LONumberOfUnitsLabel_0"), "layout") << "zone manager rows are skipped";
}

TEST_F(LoadsPaneTest, HybridCaptionAndPumpNameKeepTheirText) {
    FakeLoadsWindow w(Kind::ZoneManager);
    QPalette pal = w.pane.LODesignLoadsFrame->palette();
    pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
    w.pane.LODesignLoadsFrame->setPalette(pal);
    w.pane.LODesignLoadsFrame->setTitle("Hybrid Design Day Loads");
    w.pane.LOPumpNameText->setText("AX036");
    cvn::SetLoadsPaneCaptions(w.pane, w.isZoneManager());
    EXPECT_EQ(text(w, "LODesignLoadsFrame"), "Hybrid Design Day Loads");
    EXPECT_EQ(text(w, "LOPumpNameText"), "AX036");

    FakeLoadsWindow opening(Kind::ZoneManager);
    host.m_openCall = true;
    cvn::SetLoadsPaneCaptions(opening.pane, opening.isZoneManager());
    EXPECT_EQ(text(opening, "LOPumpNameText"), "") << "an empty box stays empty while a design file opens";
}

TEST_F(LoadsPaneTest, UnitLabels) {
    const struct {
        bool metric;
        bool residential;
        const char* gains;
        const char* capacity;
        const char* efficiency;
        const char* flow;
        const char* temperature;
        const char* nominalFlow;
        const char* summary;
        const char* cop;
    } cases[] = {
        {false, false, "(kBtu/Hr)", "Capacity (kBtu/Hr)", "EER/COP", "Flow Rate (gpm)", "°F", "CFM",
         "Design Day Loads (kBtu/Hr)", "Heat Pump EER/COP:"},
        {true, false, "( kW )", "Capacity (kW)", "COP", "Flow Rate (L/min)", "°C", "L/s",
         "Design Day Loads ( kW )", "Heat Pump COP:"},
        {true, true, "( kW )", "Capacity (kW)", "COP", "Flow Rate (L/min)", "°C", "L/s",
         "Maximum Loads ( kW )", "Heat Pump COP:"},
    };
    for (const auto& c : cases) {
        FakeLoadsWindow w(Kind::ZoneManager);
        w.pane.MetricCheck->setChecked(c.metric);
        host.m_residential = c.residential;
        cvn::SetLoadsPaneUnitLabels(w.pane, w.isZoneManager());
        EXPECT_EQ(text(w, "LOGainsLabel_3"), QString::fromUtf8(c.gains));
        EXPECT_EQ(text(w, "LOSpecLabel_0"), QString::fromUtf8(c.capacity));
        EXPECT_EQ(text(w, "LOSpecLabel_2"), QString::fromUtf8(c.efficiency));
        EXPECT_EQ(text(w, "LOSpecLabel_3"), QString::fromUtf8(c.flow));
        EXPECT_EQ(text(w, "LOInletLoadsUnitsLabel_2"), QString::fromUtf8(c.temperature));
        EXPECT_EQ(text(w, "LODetailsLabel_7"), QString::fromUtf8(c.nominalFlow));
        EXPECT_EQ(text(w, "LOSummaryLabel_2"), QString::fromUtf8(c.summary));
        EXPECT_EQ(text(w, "LOPumpCOPLabel_2"), QString::fromUtf8(c.cop));
    }
}

TEST_F(LoadsPaneTest, ZoneValuesInBothUnitSystems) {
    const struct {
        bool metric;
        bool residential;
        const char* gain;
        const char* capacity;
        const char* coolingCop;
        const char* flow;
        const char* temperature;
        const char* hours;
        const char* nominal;
        const char* unit;
    } cases[] = {
        {false, false, "10.0", "36.0", "13.6", "9.0", "85.0", "876", "400", "CFM"},
        {true, false, "2.9", "10.6", "4.0", "34.1", "29.4", "876", "189", "L/s"},
        {false, true, "10.0", "36.0", "13.6", "9.0", "85.0", "10.00", "400", "CFM"},
    };
    for (const auto& c : cases) {
        FakeLoadsWindow w(Kind::ZoneManager);
        addZone(w);
        w.pane.MetricCheck->setChecked(c.metric);
        host.m_residential = c.residential;
        w.details.ShowZoneData(0);
        EXPECT_EQ(text(w, "LOGainsText_1"), c.gain);
        EXPECT_EQ(text(w, "LOCapacityText_0"), c.capacity);
        EXPECT_EQ(text(w, "LOCOPText_0"), c.coolingCop);
        EXPECT_EQ(text(w, "LOCOPText_1"), "3.5");
        EXPECT_EQ(text(w, "LOFlowRateText_0"), c.flow);
        EXPECT_EQ(text(w, "LOInletLoadsTempText_0"), c.temperature);
        EXPECT_EQ(text(w, "LOInletLoadsTempText_2"), c.temperature);
        EXPECT_EQ(text(w, "LOHoursText_0"), c.hours);
        EXPECT_EQ(text(w, "LOPowerText_0"), "2.50");
        EXPECT_EQ(text(w, "LOPLFText_0"), "0.85");
        EXPECT_EQ(text(w, "LONominalFlowText"), c.nominal);
        EXPECT_EQ(text(w, "LODetailsLabel_7"), c.unit);
        EXPECT_EQ(text(w, "LOZoneFrame"), "Zone 3 Loads Panel");
        EXPECT_EQ(text(w, "LONumberOfUnitsText_1"), "2");
        EXPECT_EQ(text(w, "LODetailsLabel_5"), "Water to Air");
        EXPECT_EQ(text(w, "LODaysperWeekText"), "5.0");
        EXPECT_FALSE(w.pane.LOInletWaterFrame->isVisibleTo(&w));
        EXPECT_TRUE(w.pane.LOInletAirFrame->isVisibleTo(&w));
        EXPECT_EQ(w.storesWhileNotSetting, 0) << "written values are not stored back";
        EXPECT_FALSE(w.data.settingUnits);
    }
}

TEST_F(LoadsPaneTest, WaterToWaterAndCustomPumps) {
    for (bool metric : {false, true}) {
        FakeLoadsWindow w(Kind::ZoneManager);
        addZone(w);
        cvn::MiniPump& p = *w.data.ZoneList[0]->pump();
        p.pumpType = 1;
        p.nominalFlow = 12;
        w.pane.MetricCheck->setChecked(metric);
        w.details.ShowZoneData(0);
        EXPECT_EQ(text(w, "LONominalFlowText"), metric ? "45" : "12.0");
        EXPECT_EQ(text(w, "LODetailsLabel_7"), metric ? "L/min" : "gpm");
        EXPECT_EQ(text(w, "LOInletLoadsFlowText_0"), metric ? "1438.5" : "380.0");
        EXPECT_TRUE(w.pane.LOInletWaterFrame->isVisibleTo(&w));
    }
    FakeLoadsWindow w(Kind::ZoneManager);
    addZone(w);
    w.data.ZoneList[0]->pump()->customPump = 1;
    w.details.ShowZoneData(0);
    EXPECT_EQ(text(w, "LODetailsLabel_1"), "Custom Pump");
    EXPECT_EQ(text(w, "LODetailsLabel_3"), "");
    EXPECT_EQ(text(w, "LODetailsLabel_5"), "");
    EXPECT_EQ(text(w, "LODetailsLabel_7"), "");
    EXPECT_FALSE(w.pane.LOInletWaterFrame->isVisibleTo(&w));
    EXPECT_FALSE(w.pane.LOInletAirFrame->isVisibleTo(&w));
    EXPECT_TRUE(w.pane.LOCustomPumpCheck->isChecked());
    EXPECT_EQ(text(w, "LOCapacityText_0"), "36.0");
}

TEST_F(LoadsPaneTest, GuardStaysRaisedWhenItWasRaised) {
    FakeLoadsWindow w(Kind::ZoneManager);
    addZone(w);
    w.data.settingUnits = true;
    w.details.ShowZoneData(0);
    EXPECT_TRUE(w.data.settingUnits);
}

TEST_F(LoadsPaneTest, AverageBlockMonthlyTable) {
    FakeLoadsWindow w(Kind::AverageBlock);
    addZone(w);
    cvn::Zone& z = *w.data.ZoneList[0];
    z.setPeakLoads(0, 0, 120000);
    z.setTotalLoads(0, 0, 4000);
    z.setHoursAtPeak(0, 3);
    w.data.yearTotal[0] = 4000;
    w.pane.LONumberOfUnitsText[0]->setText("untouched");
    cvn::SetImportedAnnualPeak(0, 120000);
    for (bool metric : {false, true}) {
        w.pane.MetricCheck->setChecked(metric);
        w.details.ShowZoneData(0);
        EXPECT_EQ(text(w, "lblPeak_0"), metric ? "35" : "120");
        EXPECT_EQ(text(w, "lblTotal_0"), metric ? "1172" : "4000");
        EXPECT_EQ(text(w, "lblTotal_12"), metric ? "1172" : "4000");
        EXPECT_EQ(text(w, "lblPeak_12"), "3.0");
        EXPECT_EQ(text(w, "lblTitle_1"), metric ? "(kWh)" : "(kBtu)");
        EXPECT_EQ(text(w, "lblTitle_7"), metric ? "(kW)" : "(kBtu/hr)");
        EXPECT_EQ(text(w, "LOZoneFrame"), "Average Block Loads");
        EXPECT_EQ(text(w, "LONumberOfUnitsText_0"), "untouched");
        EXPECT_EQ(text(w, "txtHoursAtPeak_0"), "3.0");
    }
}

TEST_F(LoadsPaneTest, PeakMonthMarkedBold) {
    const struct {
        const char* what;
        double peaks[12];
        double annualPeak;
        int boldMonth;
    } cases[] = {
        {"two months reach the peak: the later one", {5, 9, 1, 9, 0, 0, 0, 0, 0, 0, 0, 0}, 9, 3},
        {"annual peak above every month: January", {5, 9, 1, 9, 0, 0, 0, 0, 0, 0, 0, 0}, 10, 0},
        {"all zero with a zero annual peak: December", {0}, 0, 11},
    };
    for (const auto& c : cases) {
        FakeLoadsWindow w(Kind::AverageBlock);
        addZone(w);
        for (int m = 0; m < 12; ++m)
            w.data.ZoneList[0]->setPeakLoads(m, 1, c.peaks[m]);
        cvn::SetImportedAnnualPeak(1, c.annualPeak);
        w.details.ShowZoneData(0);
        for (int m = 0; m < 12; ++m)
            EXPECT_EQ(w.pane.lblPeak[13 + m]->font().bold(), m == c.boldMonth) << c.what << " month " << m;
    }
}

} // namespace
