#include "borehole/ui/calc/BHCalculationPanel.h"

#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "designframe/tests/FakeLoadsModule.h"

#include "borehole/tests/StandardDesign.h"
#include "borehole/ui/BHReportSource.h"
#include "borehole/ui/frmBHDesign.h"
#include "borehole/ui/frmEcGraph3DForm.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "loads/core/Zone.h"

#include "common/core/NumberText.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace cvn;

namespace {

struct Window {
    Window() : previous(frmBHDesign::calculationSideFactory()) {
        installBoreholeCalculationSide();
        w = std::make_unique<frmBHDesign>(&host);
        w->Form_Load();
        clearMsgBoxLog();
        panel = dynamic_cast<BHCalculationPanel*>(w->calculationSide());
    }
    ~Window() {
        w.reset();
        frmBHDesign::calculationSideFactory() = previous; // other tests keep their own window
    }
    std::function<std::unique_ptr<BHCalculationSide>(frmBHDesign&)> previous;
    StandaloneDesignHost host;
    std::unique_ptr<frmBHDesign> w;
    BHCalculationPanel* panel = nullptr;
    template <typename T> T* find(const char* name) { return w->findChild<T*>(QString::fromLatin1(name)); }
};

} // namespace

TEST(BHCalculationPanel, ControlsCarryTheirNames) {
    Window win;
    ASSERT_NE(win.panel, nullptr);
    for (const char* name :
         {"CACalculateCommand_0", "CACalculateCommand_1", "CATimeModeCbox_0", "CATimeModeCbox_1",
          "CATotalLengthLabel_0", "CABoreholeLengthLabel_5", "CAUnitInletLabel_7", "CAHybridFrame",
          "CAHybridFrame2", "CAHybridPeakSlider_1", "cmdUpdateLoads", "CACondenserCapacityUpDown",
          "CAGFunctionCheck", "CAPeakOnlyCheck_1", "CARecallLast", "CAPSBCommand", "FLInletTempText_2",
          "PAPatternRowsText_3", "CATopFrame_2"})
        EXPECT_NE(win.find<QWidget>(name), nullptr) << name;
}

TEST(BHCalculationPanel, CalculateShowsResultsClearsTheStaleMarkAndHighlights) {
    Window win;
    BoreholeDesign& d = win.w->design();
    test::standardBlockDesign(d);
    win.panel->MarkCalculationStale();
    auto* calc = win.find<QPushButton>("CACalculateCommand_0");
    EXPECT_EQ(calc->palette().color(QPalette::Button), QColor(255, 224, 208));
    EXPECT_EQ(win.find<QPushButton>("CACalculateCommand_1")->palette().color(QPalette::Button),
              QColor(255, 224, 208));
    calc->click();
    for (const MsgBoxCall& c : msgBoxLog())
        ADD_FAILURE() << c.text.toStdString();
    ASSERT_GT(d.totalLength[0], 0);
    EXPECT_NE(calc->palette().color(QPalette::Button), QColor(255, 224, 208));
    EXPECT_EQ(win.find<QLabel>("CATotalLengthLabel_0")->text(), Format(d.totalLength[0], u"###0.0"));
    EXPECT_EQ(win.find<QLabel>("CATotalLengthLabel_4")->text(), Format(d.totalLength[0], u"###0.0"));
    // The mode with the longer field is shown in its colour, the other in grey.
    const int controlling = d.totalLength[0] > d.totalLength[1] ? 0 : 1;
    const QColor modeColour = controlling == 0 ? QColor(48, 48, 136) : QColor(187, 80, 80);
    EXPECT_EQ(win.find<QLabel>(controlling == 0 ? "CATopLabel_0" : "CATopLabel_1")
                  ->palette()
                  .color(QPalette::WindowText),
              modeColour);
    EXPECT_EQ(win.find<QLabel>(controlling == 0 ? "CAPeakLoadLabel_1" : "CAPeakLoadLabel_0")
                  ->palette()
                  .color(QPalette::WindowText),
              QColor(119, 119, 119));
    EXPECT_EQ(win.panel->calculation().heatCoolIndex(), controlling);
}

TEST(BHCalculationPanel, EveryNewWindowHasTheCalculationPanel) {
    StandaloneDesignHost host;
    frmBHDesign w(&host); // no factory installed by the test
    EXPECT_NE(dynamic_cast<BHCalculationPanel*>(w.calculationSide()), nullptr);
    EXPECT_NE(w.findChild<QPushButton*>(QStringLiteral("CACalculateCommand_0")), nullptr);
}

// The length boxes of a new design show the bore length the design holds
// (300 ft, which the g-function map and the EnergyPlus object use), not a
// per-bore length of no calculation (0): a box shows what its design holds.
TEST(BHCalculationPanel, ShownPerBoreLengthIsNotTakenAsTheFixedBoreLength) {
    QFile::remove(joinPath(documentsPath(), kBoreholeSettingsFileName));
    Window win;
    BoreholeDesign& d = win.w->design();
    EXPECT_FALSE(d.fixedLengthMode);
    EXPECT_EQ(win.find<QLineEdit>("PASeparationText_2")->text(), QStringLiteral("300.0"));
    EXPECT_EQ(d.fixedBoreLength, 300.0);
    win.w->setMetricCheck(1); // the unit switch shows the boxes again
    win.w->setMetricCheck(0);
    EXPECT_EQ(d.fixedBoreLength, 300.0);
    EXPECT_FALSE(win.panel->savedDesignResults() == nullptr);
}

TEST(BHCalculationPanel, ChoosingMonthlyFixesTheLengthAndLocksTheLengthMode) {
    Window win;
    BoreholeDesign& d = win.w->design();
    test::standardBlockDesign(d);
    win.panel->CACalculateCommand_Click(0);
    const double bore = std::max(d.totalLength[0], d.totalLength[1]) / 9;
    const BoreholeDesign::PerMode inletBefore = d.inletTemp;
    const BoreholeResults resultsBefore = d.results.value();
    auto* box = win.find<QComboBox>("CATimeModeCbox_0");
    box->setCurrentIndex(1);
    win.panel->CATimeModeCbox_Click(0);
    EXPECT_EQ(d.timeModeValue, 1);
    EXPECT_EQ(win.find<QComboBox>("CATimeModeCbox_1")->currentIndex(), 1);
    EXPECT_TRUE(d.fixedLengthMode);
    EXPECT_NEAR(d.fixedBoreLength, bore, 1e-9);
    EXPECT_FALSE(win.find<QRadioButton>("PALengthModeOption_1")->isEnabled());
    EXPECT_FALSE(win.find<QWidget>("CARecallLast")->isHidden());
    // The method changes no input, and the results of the Design Day run stay
    // (no placeholders), marked stale until the next Calculate.
    EXPECT_EQ(d.inletTemp, inletBefore);
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Stale));
    EXPECT_EQ(d.results.value(), resultsBefore);
    box->setCurrentIndex(0);
    win.panel->CATimeModeCbox_Click(0);
    EXPECT_EQ(d.timeModeValue, 0);
    EXPECT_TRUE(win.find<QRadioButton>("PALengthModeOption_1")->isEnabled());
    EXPECT_TRUE(d.fixedLengthMode); // Design Day leaves the length mode as it is
}

// Update hands the loads window the ground shares of the sliders, 1 - percent
// / 100, with the design method's flag; the zone manager gets the same call.
TEST(BHCalculationPanel, UpdateHandsTheGroundSharesToTheLoadsWindow) {
    for (const char* form : {"frmZoneManage", "frmAvgBlock"}) {
        Window win;
        test::FakeLoadsModule lw{QString::fromLatin1(form)};
        lw.fill(1);
        win.w->setTransferPauseMs(0);
        if (QLatin1String(form) == QLatin1String("frmZoneManage"))
            win.host.zoneManagerWindow = &lw;
        else
            win.host.avgBlockWindow = &lw;
        win.w->setLinkType(QString::fromLatin1(form));
        win.w->setLoadsHome(&lw);
        win.find<QSlider>("CAHybridPeakSlider_0")->setValue(50);
        win.find<QSlider>("CAHybridTotalSlider_0")->setValue(20);
        win.find<QSlider>("CAHybridPeakSlider_1")->setValue(10);
        lw.calls.clear();
        win.find<QPushButton>("cmdUpdateLoads")->click();
        EXPECT_TRUE(lw.calls.contains(QStringLiteral("createNewLoads(true, 0.8 1, 0.5 0.9)"))) << form;
        win.host.zoneManagerWindow = nullptr;
        win.host.avgBlockWindow = nullptr;
    }
}

// A side with a load that needs no length of its own (the run says why)
// shows no length, in the results rows and in the top frame; and heat pumps
// without data show no capacity or COP, with the reason below the rows.
TEST(BHCalculationPanel, ValuesTheRunDidNotWorkOutShowNoNumber) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    const QString notComputed = GetResourceText(18703);
    Window win;
    BoreholeDesign& d = win.w->design();
    test::standardBlockDesign(d);
    // A long cooling season warms the field; the small heating load then
    // needs no bore of its own.
    const double heat[4] = {10, 5, 5, 10};
    for (int b = 0; b < 4; ++b)
        d.ZoneList[0]->setGains(b, 1, heat[b]);
    d.ZoneList[0]->setHours(0, 4000);
    d.ZoneList[0]->setHours(1, 50);
    win.find<QPushButton>("CACalculateCommand_0")->click();
    ASSERT_EQ(msgBoxLog().size(), 1u);
    EXPECT_EQ(msgBoxLog()[0].text, GetResourceText(18043));
    ASSERT_GT(d.totalLength[0], 1.0);
    ASSERT_EQ(d.totalLength[1], 0.0);
    for (const char* name : {"CATotalLengthLabel_1", "CATotalLengthLabel_5", "CABoreholeLengthLabel_1",
                             "CABoreholeLengthLabel_5"})
        EXPECT_EQ(win.find<QLabel>(name)->text(), notComputed) << name;
    EXPECT_EQ(win.find<QLabel>("CATotalLengthLabel_0")->text(), Format(d.totalLength[0], u"###0.0"));
    // No note on the units; the year the length is sized for alone.
    const QString years = Format(d.numberOfYears, u"###0");
    const QString yearNote = win.find<QLabel>("CACapacityNoteLabel")->text();
    EXPECT_TRUE(yearNote == GetResourceText(19544).arg(QStringLiteral("1"), years) ||
                yearNote == GetResourceText(19544).arg(years, years))
        << yearNote.toStdString();

    // No heat pump chosen: the run says so, and the units' rows show no number.
    clearMsgBoxLog();
    for (int m = 0; m < 2; ++m) {
        d.ZoneList[0]->pump()->capacity[m] = 0;
        d.ZoneList[0]->pump()->watts[m] = 0;
    }
    win.find<QPushButton>("CACalculateCommand_0")->click();
    ASSERT_FALSE(msgBoxLog().empty());
    EXPECT_EQ(msgBoxLog()[0].text, GetResourceText(9021));
    for (const char* name : {"CATotalCapacityLabel_0", "CAPumpCOPLabel_0", "CASystemCOPLabel_0",
                             "CATotalCapacityLabel_1", "CAPumpCOPLabel_1", "CASystemCOPLabel_1"})
        EXPECT_EQ(win.find<QLabel>(name)->text(), notComputed) << name;
    auto* note = win.find<QLabel>("CACapacityNoteLabel");
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().startsWith(GetResourceText(18250)));
}

// A field the yearly rejection warms, with a heating peak three times the
// standard one: the last year's sizing finds the heating side needs no
// length of its own, the first year's sizes it, and its length governs.
// The run shows the first year's sizing whole: the heating length with no
// message that it needs none, the year it is sized for, and the long-term
// soil temperature change of that field; the report and the design file
// carry the same.
TEST(BHCalculationPanel, AFieldSizedForItsFirstYearShowsThatSizingsMessages) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    Window win;
    BoreholeDesign& d = win.w->design();
    test::standardBlockDesign(d);
    d.ZoneList[0]->setHours(0, 3000);
    d.ZoneList[0]->setHours(1, 150);
    for (int b = 0; b < 4; ++b)
        d.ZoneList[0]->setGains(b, 1, 3 * d.ZoneList[0]->gains(b, 1));
    d.inletTemp[0] = 95;
    d.separationDistance = 10;
    win.find<QPushButton>("CACalculateCommand_0")->click();
    // The one message: the units' 72 kBtu/h of heating are 150 - 72 = 78
    // short of the tripled peak (the fixture's zone names no units).
    const QString shortOf = QStringLiteral(
        "The heat pumps carry 72.0 kBtu/h in heating, 78.0 kBtu/h short of the peak load of 150.0 kBtu/h. "
        "The "
        "results use the units' capacity: peak demand and system COP are those of the load they carry.");
    for (const MsgBoxCall& c : msgBoxLog())
        if (c.text != shortOf) ADD_FAILURE() << c.text.toStdString();
    EXPECT_EQ(msgBoxLog().size(), 1u);
    ASSERT_TRUE((resultsStateOf(d) == ResultsState::Current));
    EXPECT_EQ(d.results.value().governingYear, 1);
    ASSERT_GT(d.totalLength[1], d.totalLength[0]);
    ASSERT_GT(d.totalLength[0], 1.0);
    const QString yearNote = GetResourceText(19544).arg(QStringLiteral("1"), QStringLiteral("10"));
    const QString notes = win.find<QLabel>("CACapacityNoteLabel")->text();
    EXPECT_TRUE(notes.contains(yearNote)) << notes.toStdString();
    for (int m = 0; m < 2; ++m) {
        EXPECT_EQ(win.find<QLabel>(m == 0 ? "CATotalLengthLabel_0" : "CATotalLengthLabel_1")->text(),
                  Format(d.totalLength[m], u"###0.0"));
        const QString change =
            win.find<QLabel>(m == 0 ? "CASoilTempChangeLabel_0" : "CASoilTempChangeLabel_1")->text();
        EXPECT_NEAR(Val(change), -d.temperaturePenalty[m], 0.05 + 1e-9) << change.toStdString();
    }
    const std::unique_ptr<BoreholeReportSource> report = makeBoreholeReportSource(*win.w);
    EXPECT_EQ(report->governingYearNote(), yearNote);
    for (int m = 0; m < 2; ++m)
        EXPECT_EQ(report->GetTemperaturePenalty(m), d.temperaturePenalty[m]);
    BoreholeDesign reopened;
    ASSERT_TRUE(readBoreholeDesignLines(boreholeDesignFileLines(d), reopened, documentsPath()).ok);
    EXPECT_EQ(reopened.results.value(), d.results.value());
    EXPECT_EQ(reopened.temperaturePenalty, d.temperaturePenalty);
}

// The lowest cooling range (the units' outlet less inlet temperature) is
// the default range and the arrows reach it again: in metric 5 F is
// 5 / 1.8 = 2.78 C, shown as 2.8, and an arrow down from 3.0 comes back to
// it (its box stopped at 3 and 2.8 was lost). The design then holds the
// lowest range itself, not the 2.8 of its label (5.04 F).
TEST(BHCalculationPanel, TowerArrowsReachTheLowestCoolingRangeAgain) {
    Window win;
    BoreholeDesign& d = win.w->design();
    test::standardBlockDesign(d);
    win.find<QPushButton>("CACalculateCommand_0")->click();
    const double lowest = d.unitOutletTemp[0] - d.inletTemp[0];
    ASSERT_GT(lowest, 1.0);
    d.coolingRange = lowest;
    win.w->setMetricCheck(1);
    auto* box = win.find<QSpinBox>("CACoolingRangeUpDown");
    auto* label = win.find<QLabel>("CACoolingTowerRangeLabel_0");
    ASSERT_TRUE(box && label);
    const QString shownLowest = Format(lowest / 1.8, u"###0.0");
    EXPECT_EQ(label->text(), shownLowest);
    for (int round = 0; round < 2; ++round) {
        box->stepBy(+1);
        EXPECT_NE(label->text(), shownLowest);
        box->stepBy(-1);
        box->stepBy(-1); // already at the lowest: stays there
        EXPECT_EQ(label->text(), shownLowest) << round;
        EXPECT_NEAR(d.coolingRange, lowest, 1e-9) << round;
    }
    win.w->setMetricCheck(0);
}

// A tower up-down's arrow moves the value its label shows to the next whole
// number in that direction, and the box then holds what the label shows:
// 5.04 °F of cooling range shows as 2.8 °C, goes up to 3.0 and down to 2.0
// (not from 2.8 to 4.0 while the box held 3).
TEST(BHCalculationPanel, TowerArrowsStepTheValueTheirLabelShows) {
    Window win;
    BoreholeDesign& d = win.w->design();
    test::standardBlockDesign(d);
    d.coolingRange = 5.04; // 2.8 °C
    win.find<QPushButton>("CACalculateCommand_0")->click();
    win.w->setMetricCheck(1);
    const struct {
        const char *box, *label;
    } tower[] = {{"CACoolingRangeUpDown", "CACoolingTowerRangeLabel_0"},
                 {"CACondenserCapacityUpDown", "CACondenserCapacityLabel_0"}};
    for (const auto& t : tower) {
        SCOPED_TRACE(t.box);
        auto* box = win.find<QSpinBox>(t.box);
        auto* label = win.find<QLabel>(t.label);
        ASSERT_TRUE(box && label);
        for (int direction : {+1, +1, -1}) {
            const double before = Val(label->text());
            box->stepBy(direction);
            const double after = Val(label->text());
            EXPECT_EQ(after, double(box->value())) << label->text().toStdString();
            EXPECT_GT(direction * (after - before), 0.0);
            EXPECT_LE(std::abs(after - before), 1.0 + 1e-9);
        }
    }
    win.w->setMetricCheck(0);
}

// A run that is refused tells why over the panel as the run leaves it: the
// design put back, not the values of its trial (a fixed field's 180 ft and
// its temperatures over a design never calculated, or over the results it
// had). Nine bores of 20 ft cannot carry twenty times the standard loads:
// that run is refused once it has worked on them. Two bores 5 cm apart
// stand inside one another: the field is refused before any trial, and the
// panel stays as it was.
TEST(BHCalculationPanel, ARefusedRunIsToldOverThePanelAsTheRunLeavesIt) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    const auto labels = [](QWidget& w) {
        std::map<QString, QString> texts;
        for (const QLabel* l : w.findChildren<QLabel*>())
            if (l->objectName().startsWith(QLatin1String("CA"))) texts[l->objectName()] = l->text();
        return texts;
    };
    const struct {
        const char* what;
        std::function<void(BoreholeDesign&)> refused;
    } cases[] = {
        {"fixed field too short",
         [](BoreholeDesign& d) {
             d.fixedLengthMode = true;
             d.fixedBoreLength = 20;
             for (int b = 0; b < 4; ++b)
                 for (int m = 0; m < 2; ++m)
                     d.ZoneList[0]->setGains(b, m, 20 * d.ZoneList[0]->gains(b, m));
         }},
        {"bores inside one another",
         [](BoreholeDesign& d) {
             QDir().mkpath(documentsPath() + QStringLiteral("/Grid Files"));
             QFile f(documentsPath() + QStringLiteral("/Grid Files/close.grd"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("Metric\r\n0,0\r\n0.05,0\r\n");
             f.close();
             d.useExternalGrid = 1;
             d.gridFileName = QStringLiteral("close.grd");
             d.numberOfBoreholes = 2;
             d.useGFunction = true;
             d.gFunctionStale = true;
         }},
    };
    for (const auto& c : cases)
        for (const bool calculatedBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.what) +
                         (calculatedBefore ? ", calculated before" : ", never calculated"));
            Window win;
            BoreholeDesign& d = win.w->design();
            test::standardBlockDesign(d);
            auto* calculate = win.find<QPushButton>("CACalculateCommand_0");
            if (calculatedBefore) {
                calculate->click();
                ASSERT_TRUE((resultsStateOf(d) == ResultsState::Current));
            }
            c.refused(d);
            // The window's pages show the design as it now is.
            win.panel->refreshFluidAndPatternPages();
            win.panel->ShowResults();
            std::vector<std::map<QString, QString>> behind;
            setMsgBoxAnswerer([&](const MsgBoxCall&) {
                behind.push_back(labels(*win.w));
                return int(vbOK);
            });
            calculate->click();
            setMsgBoxAnswerer(nullptr);
            ASSERT_FALSE(win.panel->calculation().lastRunCompleted());
            ASSERT_FALSE(behind.empty());
            const std::map<QString, QString> after = labels(*win.w);
            for (const auto& shown : behind)
                for (const auto& [name, text] : after)
                    EXPECT_EQ(shown.at(name), text) << name.toStdString();
        }
}
