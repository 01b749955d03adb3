// Heat pumps too small for the building, through the program's real windows:
// one NV-024 (rated 16 to 26 kBtu/h) for a 100 kBtu/h cooling and 50 kBtu/h
// heating peak. The Average Block Loads window shows the unit's own
// capacity, power and COP, never the load, and tells the shortfall naming the
// unit; the Zone Manager shows the same unit alike. Every design kind's
// Design Day then shows the unit's capacity, a peak demand the unit can draw
// and a COP its ratings allow, says which units fall short and by how much,
// and shows the same after Save As and reopening.
#include "DesignWindowsFixture.h"

#include "common/core/Folders.h"
#include "finance/ui/frmFinance.h"
#include "finance/ui/frmFinanceImport.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpEnvelope.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

namespace cvn::app::test {
namespace {

// A model as the shipped catalogue holds it; none (no name) when it holds none of that name.
cvn::pump shipped(const QString& name) {
    const QDir dir(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps"));
    for (const QString& f : dir.entryList({QStringLiteral("*.hpd")}, QDir::Files))
        for (const cvn::pump& p : cvn::ParsePumpSeriesFile(dir.filePath(f)).pumps)
            if (p.name == name) return p;
    return {};
}
cvn::pump nv024() {
    cvn::pump p = shipped(QStringLiteral("NV-024"));
    EXPECT_FALSE(p.name.isEmpty()) << "NV-024 is not in the shipped catalogue";
    return p;
}

// The loop entering water of both loads windows: rated cooling water, and
// heating water below the winter water of a surface water design.
constexpr double kInlet[2] = {85, 38};

// The number a window's label shows, -1 without the label.
double labelValue(QWidget* w, const QString& name) {
    auto* l = w->findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name.toStdString();
    return l ? l->text().remove(QLatin1Char(',')).toDouble() : -1;
}

// NV-024 x 1 chosen in a loads window's selection panel.
void chooseOneUnit(DesignWindows& t, QWidget* loads) {
    t.click(loads, "LOSelectCommand");
    auto* models = t.in<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
    ASSERT_GE(models->findText(QStringLiteral("NV-024")), 0);
    models->setCurrentIndex(models->findText(QStringLiteral("NV-024")));
    models->setEditText(QStringLiteral("NV-024"));
    t.in<QLineEdit>(loads, QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("1"));
    t.click(loads, "LOSelectPumpCommand");
}

struct UnitsShort : DesignKinds {
    void chooseOneUnit(QWidget* loads) { test::chooseOneUnit(*this, loads); }
    QWidget* blockWithOneUnit() {
        QWidget* block = blockWithLoads(); // peaks 100 kBtu/h cooling, 50 heating
        for (int m = 0; m < 2; ++m)
            L(block)->setInletTemp(m, kInlet[m]);
        chooseOneUnit(block);
        return block;
    }
    static double shown(QWidget* w, const QString& name) {
        auto* l = w->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l ? l->text().remove(QLatin1Char(',')).toDouble() : -1;
    }
    static double box(QWidget* w, const QString& name) {
        auto* e = w->findChild<QLineEdit*>(name);
        EXPECT_NE(e, nullptr) << name.toStdString();
        return e ? e->text().remove(QLatin1Char(',')).toDouble() : -1;
    }
    // The messages that name the one unit short of a mode's peak, by the
    // sentence's own words: "NV-024" × 1, the mode, and the peak.
    int toldShort(const char* opening, const QString& mode, const QString& peak) const {
        int n = 0;
        for (const QString& m : messages)
            for (const QString& line : m.split(QLatin1Char('\n')))
                n += line.contains(QString::fromUtf8(opening)) && line.contains(mode) && line.contains(peak);
        return n;
    }
};

// What one NV-024 may show at the windows' entering water: its ratings'
// capacity and power (the shown values are rounded to 0.1), and the COP, as
// an EER in cooling in US units.
struct Allowed {
    double capacity, power, eer;
};
Allowed allowed(int mode, const cvn::pump& model = nv024(), int units = 1) {
    const cvn::PumpUnitsBound b = cvn::pumpUnitsBound(model, mode, units, kInlet[mode]);
    return {b.mostCapacity + 0.05, b.mostPower + 0.05, b.mostCOP * (mode == 0 ? 3.412 : 1.0) + 0.05};
}

// The finance window with the design (the only one open) imported.
const cvn::fin::FinanceModel* importIntoFinance(DesignWindows& t) {
    t.w->mnuFinance_Click();
    QApplication::processEvents();
    auto* finance = dynamic_cast<cvn::fin::frmFinance*>(t.w->ActiveForm());
    EXPECT_NE(finance, nullptr);
    if (!finance) return nullptr;
    cvn::fin::frmFinanceImport::answerer() = [](cvn::fin::frmFinanceImport& d) {
        d.lstFinanceDesignModule()->setCurrentRow(0);
        d.cmdOK_Click();
    };
    t.messages.clear();
    finance->btnFinanceImport_Click();
    cvn::fin::frmFinanceImport::answerer() = nullptr;
    EXPECT_TRUE(finance->model().importedFromDesign) << t.messages.join('|').toStdString();
    return &finance->model();
}

} // namespace

TEST_P(UnitsShort, DesignDayShowsTheUnitsCapacityAndSaysTheShortfall) {
    QWidget* block = blockWithOneUnit();
    // The loads window: the unit at its capacity, busy all the time, and told short of both peaks.
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m);
        const Allowed a = allowed(m);
        EXPECT_GT(box(block, QStringLiteral("LOCapacityText_%1").arg(m)), 0);
        EXPECT_LE(box(block, QStringLiteral("LOCapacityText_%1").arg(m)), a.capacity);
        EXPECT_LE(box(block, QStringLiteral("LOPowerText_%1").arg(m)), a.power);
        EXPECT_LE(box(block, QStringLiteral("LOCOPText_%1").arg(m)), a.eer);
        EXPECT_EQ(box(block, QStringLiteral("LOPLFText_%1").arg(m)), 1.0);
    }
    EXPECT_EQ(toldShort("Heat pump \"NV-024\" × 1, cooling:", QStringLiteral(" below "),
                        QStringLiteral("peak load of 100.0 kBtu/h")),
              1)
        << messages.join('|').toStdString();
    EXPECT_EQ(toldShort("Heat pump \"NV-024\" × 1, heating:", QStringLiteral(" below "),
                        QStringLiteral("peak load of 50.0 kBtu/h")),
              1);

    QWidget* design = newDesign();
    link(design);
    messages.clear();
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    // Said once a Calculate, naming the unit and the mode's peak.
    EXPECT_EQ(toldShort("The heat pumps \"NV-024\" × 1 carry", QStringLiteral(" in cooling, "),
                        QStringLiteral("short of the peak load of 100.0 kBtu/h")),
              1)
        << messages.join('|').toStdString();
    EXPECT_EQ(toldShort("The heat pumps \"NV-024\" × 1 carry", QStringLiteral(" in heating, "),
                        QStringLiteral("short of the peak load of 50.0 kBtu/h")),
              1);

    // The design's results, as calculated and as reopened from its file.
    const auto expectWithinTheUnit = [&](QWidget* w) {
        for (int m = 0; m < 2; ++m) {
            SCOPED_TRACE(m);
            const Allowed a = allowed(m);
            EXPECT_GT(shown(w, QStringLiteral("CATotalCapacityLabel_%1").arg(m)), 0);
            EXPECT_LE(shown(w, QStringLiteral("CATotalCapacityLabel_%1").arg(m)), a.capacity);
            EXPECT_LE(shown(w, QStringLiteral("CAPeakDemandLabel_%1").arg(m)), a.power);
            EXPECT_LE(shown(w, QStringLiteral("CAPumpCOPLabel_%1").arg(m)), a.eer);
            EXPECT_LE(shown(w, QStringLiteral("CASystemCOPLabel_%1").arg(m)), a.eer);
        }
    };
    std::map<QString, QString> before = shownTexts(design);
    expectWithinTheUnit(design);
    const QString path = QDir(documentsFolder()).filePath(QStringLiteral("one unit.cvn"));
    saveDesignAs(design, path);
    ASSERT_TRUE(closeWindow(design));
    QWidget* reopened = openDesignFile(path);
    ASSERT_NE(D(reopened), nullptr);
    expectWithinTheUnit(reopened);
    for (const char* label : {"CATotalCapacityLabel_0", "CATotalCapacityLabel_1", "CAPeakDemandLabel_0",
                              "CAPeakDemandLabel_1", "CAPumpCOPLabel_0", "CAPumpCOPLabel_1"})
        EXPECT_EQ(shownTexts(reopened)[QLatin1String(label)], before[QLatin1String(label)]) << label;
}

// The finance import of a design whose one unit falls short of both peaks,
// in every design kind: the geothermal system is the unit as the design
// shows it (its Total Unit Capacity, not the peak), busy at that capacity
// for all of the building's full-load hours (the hours the alternates run),
// so its energy is that capacity over those hours at the design's COP; the
// import says, once, naming the unit, how much of each mode's load a year
// the unit leaves out of the analysis.
TEST_P(UnitsShort, TheFinanceImportTakesTheUnitsAndSaysWhatTheyLeave) {
    blockWithOneUnit();
    QWidget* design = newDesign();
    link(design);
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    std::map<QString, QString> shownBefore = shownTexts(design);
    const cvn::fin::FinanceModel* m = importIntoFinance(*this);
    ASSERT_NE(m, nullptr);
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode);
        const cvn::fin::SystemDetails& g = m->geoSystem;
        EXPECT_NEAR(g.installedCapacity[mode],
                    shown(design, QStringLiteral("CATotalCapacityLabel_%1").arg(mode)), 0.05);
        EXPECT_LE(g.installedCapacity[mode], allowed(mode).capacity);
        EXPECT_GT(g.eqvFullLoadHours[mode], 0);
        EXPECT_EQ(g.eqvFullLoadHours[mode], m->alternateSystem[0].eqvFullLoadHours[mode]);
        EXPECT_EQ(g.unitEfficiency[mode], D(design)->seasonalCOP(mode));
    }
    const QStringList told = messages.filter(QStringLiteral("the heat pumps \"NV-024\" × 1 carry"));
    ASSERT_EQ(told.size(), 1) << messages.join('|').toStdString();
    for (const char* mode : {", cooling: ", ", heating: "})
        EXPECT_EQ(told[0].count(QLatin1String(mode)), 1) << told[0].toStdString();
    // Reading the design changed nothing of it.
    EXPECT_EQ(shownTexts(design), shownBefore);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnitsShort, ::testing::ValuesIn(kDesignKindItems), kindName);

// The borehole design's Monthly and Hourly methods with the same one unit
// for a year of hourly loads (peaks 120 kBtu/h cooling, 45 heating): the
// Total Unit Capacity is the unit's own, never the load, and the panel says
// the unit falls short, naming it and the shortfall; so again after Save As
// and reopening.
TEST_F(DesignWindows, BoreholeTimeStepMethodsShowTheUnitsCapacity) {
    yesTo = {GetResourceText(11805)}; // the hourly run takes a while
    QWidget* block = blockWithHourlyLoads(*this);
    ASSERT_TRUE(L(block)->includesHourlyData());
    for (int m = 0; m < 2; ++m)
        L(block)->setInletTemp(m, kInlet[m]);
    chooseOneUnit(*this, block);
    const cvn::pump model = nv024();
    // The most one unit's rating rows give, within the curves' fit.
    double most[2] = {0, 0};
    for (int m = 0; m < 2; ++m) {
        for (int point = 0; point < 6; ++point)
            for (int flow = 0; flow < 3; ++flow)
                most[m] = std::max(most[m], model.ewt[point].flowRate[flow].HeatMode[m].capacity);
        most[m] = most[m] * (1.0 + cvn::kFitAllowance) + 0.05;
    }
    QWidget* design = newDesign(kDesignKindItems[0]);
    link(design);
    dynamic_cast<frmBHDesign&>(*design).design().numberOfYears = 2; // a short hourly run
    calculate(design); // Design Day: the bore length the time-step methods run with
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    const auto expectTheUnitsOwn = [&](QWidget* w) {
        const QString note = in<QLabel>(w, QStringLiteral("CACapacityNoteLabel"))->text();
        for (int m = 0; m < 2; ++m) {
            SCOPED_TRACE(m);
            const double capacity = labelValue(w, QStringLiteral("CATotalCapacityLabel_%1").arg(m));
            const double peak = labelValue(w, QStringLiteral("CAPeakLoadLabel_%1").arg(m));
            EXPECT_EQ(peak, m == 0 ? 120.0 : 45.0);
            EXPECT_GT(capacity, 0);
            EXPECT_LE(capacity, most[m]);
            EXPECT_LT(capacity, peak);
            const QString mode = m == 0 ? QStringLiteral("cooling") : QStringLiteral("heating");
            const QString said =
                QStringLiteral("The heat pumps \"NV-024\" × 1 carry %1 kBtu/h in %2, %3 kBtu/h "
                               "short of the peak load of %4 kBtu/h")
                    .arg(QString::number(capacity, 'f', 1), mode, QString::number(peak - capacity, 'f', 1),
                         QString::number(peak, 'f', 1));
            EXPECT_TRUE(note.contains(said)) << note.toStdString() << "\n" << said.toStdString();
        }
    };
    std::map<QString, QString> shownBy[3];
    QString saved[3];
    for (const int method : {1, 2}) {
        SCOPED_TRACE(method == 1 ? "Monthly" : "Hourly");
        activate(design);
        auto* box = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
        box->setCurrentIndex(method);
        emit box->activated(method);
        messages.clear();
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        expectTheUnitsOwn(design);
        shownBy[method] = shownTexts(design);
        saved[method] = QDir(documentsFolder()).filePath(QStringLiteral("one unit %1.cvn").arg(method));
        saveDesignAs(design, saved[method]);
        ASSERT_TRUE(QFile::exists(saved[method]));
    }
    ASSERT_TRUE(closeWindow(design));
    for (const int method : {1, 2}) {
        SCOPED_TRACE(method == 1 ? "Monthly, reopened" : "Hourly, reopened");
        QWidget* reopened = openDesignFile(saved[method]);
        ASSERT_NE(dynamic_cast<frmBHDesign*>(reopened), nullptr);
        expectTheUnitsOwn(reopened);
        for (const char* label : {"CATotalCapacityLabel_0", "CATotalCapacityLabel_1", "CACapacityNoteLabel"})
            EXPECT_EQ(shownTexts(reopened)[QLatin1String(label)], shownBy[method].at(QLatin1String(label)))
                << label;
        ASSERT_TRUE(closeWindow(reopened));
    }
}

// The Zone Manager evaluates the same unit for the same peaks and entering
// water as the Average Block Loads window does, and shows the same numbers.
TEST_F(DesignWindows, BothLoadsWindowsShowOneUnitAlike) {
    QWidget* block = blockWithLoads();
    QWidget* zones = openLoads("mnuZoneManage");
    click(zones, "LONewCommand");
    const double cooling[4] = {80, 100, 90, 40}, heating[4] = {50, 20, 0, 30}; // peaks 100 and 50
    for (int b = 0; b < 4; ++b) {
        in<QLineEdit>(zones, QStringLiteral("LOGainsText_%1").arg(b))->setText(QString::number(cooling[b]));
        in<QLineEdit>(zones, QStringLiteral("LOGainsText_%1").arg(4 + b))
            ->setText(QString::number(heating[b]));
    }
    for (QWidget* loads : {block, zones}) {
        for (int m = 0; m < 2; ++m)
            L(loads)->setInletTemp(m, kInlet[m]);
        activate(loads);
        click(loads, "LOSelectCommand");
        auto* models = in<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
        models->setCurrentIndex(models->findText(QStringLiteral("NV-024")));
        models->setEditText(QStringLiteral("NV-024"));
        in<QLineEdit>(loads, QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("1"));
        click(loads, "LOSelectPumpCommand");
    }
    const cvn::MiniPump& a = *zone(block, 0).pump();
    const cvn::MiniPump& z = *zone(zones, 0).pump();
    ASSERT_EQ(a.name, QStringLiteral("NV-024"));
    ASSERT_EQ(z.name, QStringLiteral("NV-024"));
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m);
        EXPECT_GT(a.capacity[m], 0);
        EXPECT_DOUBLE_EQ(a.capacity[m], z.capacity[m]);
        EXPECT_DOUBLE_EQ(a.watts[m], z.watts[m]);
        EXPECT_DOUBLE_EQ(a.efficiency[m], z.efficiency[m]);
        EXPECT_DOUBLE_EQ(a.plf[m], z.plf[m]);
        EXPECT_DOUBLE_EQ(a.flowRate[m], z.flowRate[m]);
        for (const char* b : {"LOCapacityText_%1", "LOPowerText_%1", "LOCOPText_%1", "LOPLFText_%1"})
            EXPECT_EQ(in<QLineEdit>(block, QString::fromLatin1(b).arg(m))->text(),
                      in<QLineEdit>(zones, QString::fromLatin1(b).arg(m))->text())
                << b;
    }
}

// Every model the Average Block Loads window offers, 1 to 6 units, for the
// block's 100 / 50 kBtu/h peaks: from far too few units to more than enough,
// the boxes show no capacity or power beyond the units' ratings, no COP above
// the best rating and a part-load factor of 0 to 1, and a shortfall is told
// exactly when the capacity shown is below the peak.
TEST_F(DesignWindows, TheAverageBlockShowsEveryModelWithinItsRatings) {
    QWidget* block = blockWithLoads();
    for (int m = 0; m < 2; ++m)
        L(block)->setInletTemp(m, kInlet[m]);
    click(block, "LOSelectCommand");
    auto* models = in<QComboBox>(block, QStringLiteral("LOPumpNameCombo"));
    QStringList names;
    for (int i = 0; i < models->count(); ++i)
        if (!shipped(models->itemText(i)).name.isEmpty()) names << models->itemText(i);
    ASSERT_GE(names.size(), 3);
    const double peak[2] = {100, 50};
    int tooFew = 0, enough = 0;
    for (const QString& name : names) {
        const cvn::pump model = shipped(name);
        for (int units = 1; units <= 6; ++units) {
            SCOPED_TRACE(name.toStdString() + " x " + std::to_string(units));
            messages.clear();
            click(block, "LOSelectCommand");
            models->setCurrentIndex(models->findText(name));
            models->setEditText(name);
            in<QLineEdit>(block, QStringLiteral("LONumberOfUnitsText_1"))->setText(QString::number(units));
            click(block, "LOSelectPumpCommand");
            for (int m = 0; m < 2; ++m) {
                SCOPED_TRACE(m);
                const Allowed a = allowed(m, model, units);
                const auto value = [&](const char* b) {
                    return in<QLineEdit>(block, QString::fromLatin1(b).arg(m))->text().remove(',').toDouble();
                };
                const double capacity = value("LOCapacityText_%1");
                EXPECT_GT(capacity, 0);
                EXPECT_LE(capacity, a.capacity);
                EXPECT_LE(value("LOPowerText_%1"), a.power);
                EXPECT_LE(value("LOCOPText_%1"), a.eer);
                EXPECT_GE(value("LOPLFText_%1"), 0);
                EXPECT_LE(value("LOPLFText_%1"), 1);
                const QString mode = m == 0 ? QStringLiteral("cooling") : QStringLiteral("heating");
                const int told = [&] {
                    int n = 0;
                    for (const QString& msg : messages)
                        for (const QString& line : msg.split(QLatin1Char('\n')))
                            n += line.startsWith(QStringLiteral("Heat pump \"%1\" × %2, %3:")
                                                     .arg(name)
                                                     .arg(units)
                                                     .arg(mode)) &&
                                 line.contains(QStringLiteral(" below the peak load"));
                    return n;
                }();
                const bool shortOfPeak = zone(block, 0).pump()->capacity[m] < peak[m];
                EXPECT_EQ(told, shortOfPeak ? 1 : 0);
                (shortOfPeak ? tooFew : enough) += 1;
            }
        }
    }
    // The sweep holds units too few for a peak and units enough for one.
    EXPECT_GT(tooFew, 0);
    EXPECT_GT(enough, 0);
}

// The borehole design's Monthly and Hourly runs with one unit short of the
// hourly loads' peaks (120 and 45 kBtu/h): the finance import's energy of
// the units is the one the run summed and shows (within the half full-load
// hour to which the hours are rounded), not the peak over the building's
// full-load hours at the run's COP.
TEST_F(DesignWindows, TheFinanceImportTakesTheEnergyTheRunSummed) {
    yesTo = {GetResourceText(11805)}; // the hourly run takes a while
    QWidget* block = blockWithHourlyLoads(*this);
    for (int m = 0; m < 2; ++m)
        L(block)->setInletTemp(m, kInlet[m]);
    chooseOneUnit(*this, block);
    QWidget* design = newDesign(kDesignKindItems[0]);
    link(design);
    auto& bh = dynamic_cast<frmBHDesign&>(*design);
    bh.design().numberOfYears = 2;
    calculate(design);
    for (const int method : {1, 2}) {
        SCOPED_TRACE(method == 1 ? "Monthly" : "Hourly");
        activate(design);
        auto* box = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
        box->setCurrentIndex(method);
        emit box->activated(method);
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        const cvn::BoreholeResults& run = bh.design().results.value();
        const cvn::fin::FinanceModel* m = importIntoFinance(*this);
        ASSERT_NE(m, nullptr);
        for (int mode = 0; mode < 2; ++mode) {
            SCOPED_TRACE(mode);
            const cvn::fin::SystemDetails& g = m->geoSystem;
            const double summed =
                method == 1 ? run.energyUsed[size_t(mode)] / 2 : run.annualEnergy[size_t(mode)];
            const double shownEnergy = labelValue(design, QStringLiteral("CAEnergyUsageLabel_%1").arg(mode));
            ASSERT_GT(summed, 0);
            EXPECT_NEAR(shownEnergy, summed, 0.005 * summed); // the panel's three digits
            const double extras = (g.annualAdditionalPower[mode] + g.circulationPumpInputPower[mode]) *
                                  g.eqvFullLoadHours[mode];
            const double halfHour = g.installedCapacity[mode] * 0.5 / (g.unitEfficiency[mode] * 3.412);
            EXPECT_NEAR(g.annualPower[mode] - extras, summed, halfHour);
            // The building's peak over its hours would be far more.
            EXPECT_LT(g.annualPower[mode] - extras, 0.9 * (mode == 0 ? 120.0 : 45.0) *
                                                        m->alternateSystem[0].eqvFullLoadHours[mode] /
                                                        (g.unitEfficiency[mode] * 3.412));
        }
    }
}

} // namespace cvn::app::test
