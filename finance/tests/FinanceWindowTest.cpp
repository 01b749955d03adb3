// The finance window driven as a user would: its boxes, lists, options and
// buttons found by name, the file dialogs and message boxes answered.
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/tests/InputChanges.h"
#include "common/tests/RuleCoverage.h"
#include "common/tests/RuleSweep.h"
#include "common/tests/WriteFault.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "finance/core/FinanceFiles.h"
#include "finance/ui/frmFinance.h"
#include "finance/ui/frmFinanceImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace cvn::fin::test {

// The entries in which two lists differ, for a readable failure. Numbers
// agree when they agree to 13 significant digits: a file holds 15, so a value
// computed from inputs read back may differ in its last digits.
inline QStringList differences(const QStringList& a, const QStringList& b) {
    QStringList out;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) == b.value(i)) continue;
        bool okA = false, okB = false;
        const double x = a.value(i).toDouble(&okA), y = b.value(i).toDouble(&okB);
        if (okA && okB && std::fabs(x - y) <= 1e-13 * std::max(1.0, std::fabs(x))) continue;
        out << QStringLiteral("%1: %2 | %3").arg(i).arg(a.value(i), b.value(i));
    }
    return out;
}

class FinanceWindow : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef FINANCE_TEST_TEXTS
        static const bool loaded = loadResourceLibraryFile(QStringLiteral(FINANCE_TEST_TEXTS));
        ASSERT_TRUE(loaded);
#else
        GTEST_SKIP() << "the English language library is not part of this build";
#endif
        QFile::remove(financeDefaultsPath());
        setMsgBoxAnswerer([this](const MsgBoxCall& call) {
            messages << call.text;
            return answer;
        });
        w = open();
    }
    void TearDown() override {
        setMsgBoxAnswerer(nullptr);
        setFileDialogAnswerer(nullptr);
        frmFinanceImport::answerer() = nullptr;
        for (QPointer<frmFinance>& p : windows)
            if (p) {
                answer = vbNo;
                delete p.data();
            }
        QFile::remove(financeDefaultsPath());
    }
    frmFinance* open() {
        auto* f = new frmFinance;
        f->Form_Load();
        windows << f;
        return f;
    }
    template <typename T = QWidget> T* c(const QString& name, frmFinance* in = nullptr) {
        T* found = (in ? in : w)->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Types a text into a box (replacing what it holds) and leaves it.
    void type(const QString& name, const QString& text, frmFinance* in = nullptr) {
        frmFinance* f = in ? in : w;
        auto* e = c<QLineEdit>(name, f);
        e->clear(); // as a user selects the text and types over it
        e->setText(text);
        f->box(name)->leave();
        QCoreApplication::processEvents(); // the event over: the window shows its state
    }
    QString text(const QString& name, frmFinance* in = nullptr) {
        if (auto* e = (in ? in : w)->findChild<QLineEdit*>(name)) return e->text();
        return c<QLabel>(name, in)->text();
    }
    void choose(const QString& comboName, const QString& item, frmFinance* in = nullptr) {
        auto* combo = c<QComboBox>(comboName, in);
        const int i = combo->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        QCoreApplication::processEvents();
    }
    void setMetric(bool on, frmFinance* in = nullptr) {
        (in ? in : w)->MetricCheck()->setChecked(on);
    }
    FinanceModel& m() {
        return w->model();
    }

    frmFinance* w = nullptr;
    QList<QPointer<frmFinance>> windows;
    QStringList messages;
    int answer = vbOK;
};

TEST_F(FinanceWindow, NewWindowStartsFromTheDefaults) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Finance Module"));
    auto* tabs = c<QTabWidget>(QStringLiteral("sstFinance1"));
    const QStringList captions{"Results",   "Geothermal",  "Conventional",
                               "Utilities", "Other Costs", "Incentives"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    // No defaults file: Manual and the pipe-length basis.
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("optImport_1"))->isChecked());
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("optLA_0"))->isChecked());
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("optLA_2"))->isChecked());
    EXPECT_TRUE(c<QLineEdit>(QStringLiteral("txtYears"))->isEnabled());
    EXPECT_EQ(text(QStringLiteral("txtYears")), QStringLiteral("20"));
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("finGraphCommand"))->isVisibleTo(w));
    EXPECT_EQ(text(QStringLiteral("lbLAunits")), QStringLiteral("(ft)"));
    EXPECT_EQ(text(QStringLiteral("lblHybridOtherFuel_1")), QStringLiteral("None"));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cbxHybridEquipmentType_1"))->currentText(),
              QStringLiteral("Boiler"));
    EXPECT_EQ(text(QStringLiteral("lblHybridEfficiencyUnits_3")), QStringLiteral("%"));
    EXPECT_EQ(text(QStringLiteral("lblFinancialComparison_28")),
              QStringLiteral("NPV Total Savings (20 years)"));
    EXPECT_EQ(c<QSpinBox>(QStringLiteral("updCurrentSystem_1"))->maximum(), 5); // every alternate
    EXPECT_EQ(c<QSpinBox>(QStringLiteral("updCurrentSystem_0"))->maximum(), 5);
}

TEST_F(FinanceWindow, GeothermalEntriesAreStoredInUsUnits) {
    const SystemDetails& g = m().geoSystem;
    const SystemDetails& h = m().hybridSystem;
    struct Case {
        bool metric;
        const char* box;
        const char* typed;
        std::function<double()> stored;
        double expected;             // worked by hand
        const char* shown = nullptr; // the box after leaving, when rewritten
    };
    const Case cases[] = {
        // A refused entry leaves the value held (a new analysis's 20 years,
        // then the 22 typed), and the box shows it again.
        {false, "txtYears", "0", [&] { return m().numberOfYears; }, 20, "20"},
        {false, "txtYears", "1000", [&] { return m().numberOfYears; }, 20, "20"},
        {false, "txtYears", "20.5", [&] { return m().numberOfYears; }, 20},
        {false, "txtYears", "21.5", [&] { return m().numberOfYears; }, 22},
        {false, "txtYears", "40000", [&] { return m().numberOfYears; }, 22, "22"},
        {false, "txtYears", "abc", [&] { return m().numberOfYears; }, 22, "22"},
        // At most the hours of a year, as the project file reader takes them
        // (8928 was once taken here, and its saved project could not be read).
        {false, "txtGeoEqvFullLoadHours_0", "8760", [&] { return double(g.eqvFullLoadHours[0]); }, 8760},
        {false, "txtGeoEqvFullLoadHours_0", "8761", [&] { return double(g.eqvFullLoadHours[0]); }, 8760,
         "8760"},
        {false, "txtGeoEqvFullLoadHours_1", "-1", [&] { return double(g.eqvFullLoadHours[1]); }, 0, "0"},
        {false, "txtGeoEqvFullLoadHours_1", "12.5", [&] { return double(g.eqvFullLoadHours[1]); }, 12},
        {true, "txtGeoInstalledCapacity_0", "10", [&] { return g.installedCapacity[0]; }, 10 / 0.2931},
        {true, "txtGeoInstalledCapacity_0", "-3", [&] { return g.installedCapacity[0]; }, 10 / 0.2931,
         "10.0"},
        {false, "txtGeoSeasonalEfficiency_0", "13.648", [&] { return g.unitEfficiency[0]; }, 4.0},
        {true, "txtGeoSeasonalEfficiency_0", "4", [&] { return g.unitEfficiency[0]; }, 4.0},
        {false, "txtGeoSeasonalEfficiency_1", "4", [&] { return g.unitEfficiency[1]; }, 4.0},
        {false, "txtGeoCirculationPumpPower_0", "1", [&] { return g.circulationPumpPower[0]; }, 0.74571},
        {true, "txtGeoCirculationPumpPower_0", "1", [&] { return g.circulationPumpPower[0]; }, 1},
        {false, "txtGeoCirculationPumpPower_1", "13500", [&] { return g.circulationPumpPower[1]; }, 0, "0.0"},
        {true, "txtGeoCirculationPumpPower_1", "20000", [&] { return g.circulationPumpPower[1]; }, 0, "0.0"},
        {false, "txtGeoCirculationPumpMotorEfficiency_0", "101",
         [&] { return g.circulationPumpMotorEfficiency[0]; }, 0, "0.0"},
        {true, "txtGeoInstallationArea_0", "10", [&] { return g.installationArea[0]; }, 107.639104},
        {true, "txtHybridInstallationArea_0", "10", [&] { return h.installationArea[0]; }, 107.6},
        {true, "txtHybridWaterUsage_1", "0.05", [&] { return h.waterUsage[1]; },
         0.05 / 0.063082 * 12 * 0.2931},
        {false, "txtHybridUnitEfficiency_1", "85", [&] { return h.unitEfficiency[1]; }, 0.85},
        // A boiler's efficiency is at most 100 %: 1110 % is refused, the 100 % held stays.
        {false, "txtHybridUnitEfficiency_1", "100", [&] { return h.unitEfficiency[1]; }, 1.0},
        {false, "txtHybridUnitEfficiency_1", "1110", [&] { return h.unitEfficiency[1]; }, 1.0, "100.0"},
        {true, "txtLAbox", "100", [&] { return m().totalPipeLength; }, 100 / 0.3048},
        // Refused: the 100 m held (328.084 ft) stays.
        {true, "txtLAbox", "-5", [&] { return m().totalPipeLength; }, 100 / 0.3048, "100.0"},
        {false, "txtLAbox", "-5", [&] { return m().totalPipeLength; }, 100 / 0.3048, "328.1"},
        {false, "txtLAbox", "letters", [&] { return m().totalPipeLength; }, 100 / 0.3048, "328.1"},
        {true, "txtSubsurfaceCosts_0", "10", [&] { return m().subsurfaceCostPerLength; }, 3.048},
    };
    for (const Case& k : cases) {
        setMetric(k.metric);
        type(QString::fromLatin1(k.box), QString::fromLatin1(k.typed));
        EXPECT_NEAR(k.stored(), k.expected, 1e-9) << k.box << " " << k.typed;
        if (k.shown) {
            EXPECT_EQ(text(QString::fromLatin1(k.box)), QString::fromLatin1(k.shown))
                << k.box << " " << k.typed;
        }
    }
    // The boiler's 1110 % is said in percent, naming the input.
    messages.clear();
    type(QStringLiteral("txtHybridUnitEfficiency_1"), QStringLiteral("1110"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(
        QStringLiteral("Unit efficiency must be 0 (no equipment) or from 1 % to 100 %.\n")))
        << messages[0].toStdString();
    // The subsurface equipment cost follows the pipe length and its cost:
    // 328.084 ft at 3.048 $/ft.
    EXPECT_NEAR(m().geoLifecycleCosts.SubsurfaceEquipmentCost, 100 / 0.3048 * 3.048, 1e-9);
    // Motor efficiency 90 with 0.74571 kW of pump power: 0.82857 kW of input, shown 0.8.
    setMetric(false);
    type(QStringLiteral("txtGeoCirculationPumpPower_0"), QStringLiteral("1"));
    type(QStringLiteral("txtGeoCirculationPumpMotorEfficiency_0"), QStringLiteral("90"));
    EXPECT_NEAR(g.circulationPumpInputPower[0], 0.74571 / 0.9, 1e-9);
    EXPECT_EQ(text(QStringLiteral("lblGeoCirculationPumpInputPower_0")), QStringLiteral("0.8"));
}

TEST_F(FinanceWindow, CapacitiesAndHoursReachTheAlternates) {
    type(QStringLiteral("txtGeoInstalledCapacity_0"), QStringLiteral("100"));
    type(QStringLiteral("txtGeoEqvFullLoadHours_0"), QStringLiteral("1000"));
    type(QStringLiteral("txtHybridInstalledCapacity_0"), QStringLiteral("50"));
    type(QStringLiteral("txtHybridEqvFullLoadHours_0"), QStringLiteral("400"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m().alternateSystem[i].installedCapacity[0], 150);
        EXPECT_EQ(m().alternateSystem[i].eqvFullLoadHours[0], 800); // (400 x 50 + 1000 x 100) / 150
    }
    EXPECT_EQ(text(QStringLiteral("lblAltEqvHours_0")), QStringLiteral("800"));
    EXPECT_EQ(text(QStringLiteral("txtAltInstalledCapacity_0")), QStringLiteral("150.0"));
    EXPECT_TRUE(c<QPushButton>(QStringLiteral("FISaveCommand"))->isEnabled());
}

TEST_F(FinanceWindow, HybridEquipmentRules) {
    SystemDetails& h = m().hybridSystem;
    h.unitEfficiency[1] = 0.8;
    choose(QStringLiteral("cbxHybridEquipmentType_1"), QStringLiteral("Air-Source Heat Pump"));
    EXPECT_EQ(text(QStringLiteral("txtHybridUnitEfficiency_1")), QStringLiteral("0.8"));
    EXPECT_EQ(text(QStringLiteral("lblHybridEfficiencyUnits_3")), QStringLiteral("COP"));
    choose(QStringLiteral("cbxHybridEquipmentType_1"), QStringLiteral("Boiler"));
    EXPECT_EQ(text(QStringLiteral("txtHybridUnitEfficiency_1")), QStringLiteral("80.0"));
    EXPECT_EQ(h.unitEfficiency[1], 0.8);
    // A stored coal with a woodstove becomes wood; electricity with a gas-fired heat pump natural gas.
    h.fuelType[1] = QStringLiteral("Coal");
    choose(QStringLiteral("cbxHybridEquipmentType_1"), QStringLiteral("Woodstove"));
    EXPECT_EQ(h.fuelType[1], QStringLiteral("Wood"));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cbxHybridFuelType_1"))->count(), 2);
    h.fuelType[1] = QStringLiteral("Electricity");
    choose(QStringLiteral("cbxHybridEquipmentType_1"), QStringLiteral("Gas-Fired Heat Pump"));
    EXPECT_EQ(h.fuelType[1], QStringLiteral("Natural Gas"));
    // A natural-gas choice shows its amount unit, therms (kWh in metric).
    choose(QStringLiteral("cbxHybridFuelType_1"), QStringLiteral("Natural Gas"));
    EXPECT_EQ(text(QStringLiteral("lblHybridOtherFuelUnits_1")), QStringLiteral("therm"));
    EXPECT_EQ(text(QStringLiteral("lblHybridOtherFuelUnits_3")), QStringLiteral("Natural Gas"));
    // A natural-gas boiler of 100 kBtu/h at 80 % for 1000 h burns 1000 x 100 / 0.8 / 100 = 1250
    // therms; in metric 1250 x 29.3071070 (100000 Btu of 1055.05585 J) = 36633.88 kWh.
    choose(QStringLiteral("cbxHybridEquipmentType_1"), QStringLiteral("Boiler"));
    choose(QStringLiteral("cbxHybridFuelType_1"), QStringLiteral("Natural Gas"));
    type(QStringLiteral("txtHybridInstalledCapacity_1"), QStringLiteral("100"));
    type(QStringLiteral("txtHybridEqvFullLoadHours_1"), QStringLiteral("1000"));
    EXPECT_EQ(text(QStringLiteral("lblHybridOtherFuel_1")), QStringLiteral("1250.0"));
    setMetric(true);
    EXPECT_EQ(text(QStringLiteral("lblHybridOtherFuelUnits_1")), QStringLiteral("kWh"));
    EXPECT_EQ(text(QStringLiteral("lblHybridOtherFuel_1")), QStringLiteral("36633.9"));
    setMetric(false);
    // Water-cooled chiller at COP 4: 12 / (3.412 x 4) = 0.879 kW/Ton in English units.
    h.unitEfficiency[0] = 4;
    choose(QStringLiteral("cbxHybridEquipmentType_0"), QStringLiteral("Water-cooled Chiller"));
    EXPECT_EQ(text(QStringLiteral("txtHybridUnitEfficiency_0")), QStringLiteral("0.88"));
    EXPECT_EQ(text(QStringLiteral("lblHybridEfficiencyUnits_2")), QStringLiteral("kW/Ton"));
    type(QStringLiteral("txtHybridUnitEfficiency_0"), QStringLiteral("0.6"));
    EXPECT_NEAR(h.unitEfficiency[0], 12 / 3.412 / 0.6, 1e-12);
}

TEST_F(FinanceWindow, BasisOptionsStayInStep) {
    c<QRadioButton>(QStringLiteral("optLA_3"))->click();
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("optLA_1"))->isChecked());
    EXPECT_FALSE(c<QLineEdit>(QStringLiteral("txtSubsurfaceCosts_0"))->isEnabled());
    EXPECT_TRUE(c<QLineEdit>(QStringLiteral("txtSubsurfaceCosts_1"))->isEnabled());
    m().totalArea = 1000;
    setMetric(true);
    EXPECT_EQ(text(QStringLiteral("txtLAbox")), QStringLiteral("92.9"));
    EXPECT_EQ(text(QStringLiteral("lbLAunits")), QStringLiteral("(m^2)"));
    // Refused: the 1000 ft^2 held stays.
    type(QStringLiteral("txtLAbox"), QStringLiteral("-1"));
    EXPECT_EQ(m().totalArea, 1000.0);
    EXPECT_EQ(text(QStringLiteral("txtLAbox")), QStringLiteral("92.9"));
    type(QStringLiteral("txtSubsurfaceCosts_1"), QStringLiteral("10.76"));
    EXPECT_NEAR(m().subsurfaceCostPerArea, 1.0, 1e-12);
    c<QRadioButton>(QStringLiteral("optLA_0"))->click();
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("optLA_2"))->isChecked());
    EXPECT_EQ(text(QStringLiteral("lbLAunits")), QStringLiteral("(m)"));
}

TEST_F(FinanceWindow, ConventionalPage) {
    setMetric(true);
    type(QStringLiteral("txtAltInstalledCapacity_0"), QStringLiteral("29.31"));
    EXPECT_NEAR(m().alternateSystem[0].installedCapacity[0], 100, 1e-9);
    setMetric(false);
    EXPECT_EQ(text(QStringLiteral("txtAltInstalledCapacity_0")), QStringLiteral("100.0"));
    EXPECT_EQ(text(QStringLiteral("lblCoolingExtraAnnualKWUnits_1")), QStringLiteral("kBtu/hr"));
    choose(QStringLiteral("cbxAltEquipmentType_0"), QStringLiteral("Water-cooled Chiller"));
    type(QStringLiteral("txtAltUnitEfficiency_0"), QStringLiteral("0.8"));
    EXPECT_NEAR(m().alternateSystem[0].unitEfficiency[0], 12 / (3.412 * 0.8), 1e-12);
    type(QStringLiteral("txtAltWaterUsage_1"), QStringLiteral("-5"));
    EXPECT_EQ(text(QStringLiteral("txtAltWaterUsage_1")), QStringLiteral("0.00"));
    // Boiler on coal, then a gas-fired heat pump: natural gas, shown as a COP.
    m().alternateSystem[0].fuelType[1] = QStringLiteral("Coal");
    choose(QStringLiteral("cbxAltEquipmentType_1"), QStringLiteral("Gas-Fired Heat Pump"));
    EXPECT_EQ(m().alternateSystem[0].fuelType[1], QStringLiteral("Natural Gas"));
    EXPECT_EQ(text(QStringLiteral("lblHeaterEfficiencyUnits_0")), QStringLiteral("COP"));
    // Another alternate, and back: each keeps its own values.
    c<QSpinBox>(QStringLiteral("updCurrentSystem_0"))->setValue(4);
    EXPECT_EQ(m().currentAltSystem, 3);
    EXPECT_EQ(text(QStringLiteral("lblCurrentSystem_0")), QStringLiteral("4"));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cbxAltEquipmentType_0"))->currentText(),
              QStringLiteral("Air-cooled Chiller"));
    c<QSpinBox>(QStringLiteral("updCurrentSystem_0"))->setValue(1);
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cbxAltEquipmentType_0"))->currentText(),
              QStringLiteral("Water-cooled Chiller"));
    EXPECT_EQ(text(QStringLiteral("txtAltUnitEfficiency_0")), QStringLiteral("0.80"));
}

TEST_F(FinanceWindow, UtilitiesPage) {
    EXPECT_EQ(text(QStringLiteral("txtSummerRate_3")), QStringLiteral("3.50"));
    EXPECT_EQ(text(QStringLiteral("txtWinterRate_7")), QStringLiteral("0.0015"));
    setMetric(true);
    EXPECT_EQ(text(QStringLiteral("txtSummerRate_3")), QStringLiteral("0.925"));
    EXPECT_EQ(text(QStringLiteral("txtWinterRate_7")), QStringLiteral("0.0004"));
    EXPECT_EQ(text(QStringLiteral("lblSummerRateUnit_2")), QStringLiteral("$ / kWh"));
    // The rate shown (0.05 for 1.50 $/therm) typed back is no change; another is.
    type(QStringLiteral("txtSummerRate_2"), QStringLiteral("0.05"));
    EXPECT_EQ(m().utility[2].cost[0], 1.5);
    type(QStringLiteral("txtSummerRate_2"), QStringLiteral("0.04"));
    EXPECT_NEAR(m().utility[2].cost[0], 0.04 * 1e5 * 1055.05585262 / 3.6e6, 1e-12); // 1.1722843 $/therm
    setMetric(false);
    EXPECT_EQ(text(QStringLiteral("txtSummerRate_2")), QStringLiteral("1.17"));
    setMetric(true);
    EXPECT_EQ(text(QStringLiteral("txtSummerRate_2")), QStringLiteral("0.04"));
    // An emptied box holds no number: refused, the rate held stays.
    const double winterRate = m().utility[0].cost[1];
    type(QStringLiteral("txtWinterRate_0"), QString());
    EXPECT_EQ(m().utility[0].cost[1], winterRate);
    // The fuel inflation box edits the chosen source only.
    choose(QStringLiteral("cbxEnergyInflationRate"), QStringLiteral("Coal"));
    EXPECT_EQ(text(QStringLiteral("txtInflationRate_1")), QStringLiteral("4.0"));
    type(QStringLiteral("txtInflationRate_1"), QStringLiteral("6.5"));
    EXPECT_EQ(m().utility[kCoal].inflationRate, 6.5);
    EXPECT_EQ(m().utility[kWood].inflationRate, 4);
    // A negative discount rate is refused: the rate held stays.
    type(QStringLiteral("txtInflationRate_0"), QStringLiteral("4.5"));
    type(QStringLiteral("txtInflationRate_0"), QStringLiteral("-2"));
    EXPECT_EQ(m().discountRate, 4.5);
    EXPECT_EQ(text(QStringLiteral("txtInflationRate_0")), QStringLiteral("4.5"));
}

TEST_F(FinanceWindow, OtherCostsPage) {
    const char* english[] = {"txtEmissions_0",      "1.5",    "txtEmissions_1",      "20.00",
                             "txtEmissions_2",      "2",      "txtMechanicalRoom_2", "10,000",
                             "txtMechanicalRoom_0", "160.00", "txtMechanicalRoom_1", "1.25"};
    for (int i = 0; i < 12; i += 2)
        EXPECT_EQ(text(QString::fromLatin1(english[i])), QString::fromLatin1(english[i + 1])) << english[i];
    setMetric(true);
    const char* metricTexts[] = {"txtEmissions_0",      "0.7",  "txtEmissions_1",      "22.05",
                                 "txtMechanicalRoom_2", "929",  "txtMechanicalRoom_0", "1721.60",
                                 "txtMechanicalRoom_1", "13.45"};
    for (int i = 0; i < 10; i += 2)
        EXPECT_EQ(text(QString::fromLatin1(metricTexts[i])), QString::fromLatin1(metricTexts[i + 1]))
            << metricTexts[i];
    type(QStringLiteral("txtMechanicalRoom_2"), QStringLiteral("100"));
    EXPECT_NEAR(m().floorSpace, 1076, 1e-9);
    setMetric(false);
    choose(QStringLiteral("cbxSystemMaintenanceType"), QStringLiteral("Boiler"));
    choose(QStringLiteral("cbxMaintenanceFuelType"), QStringLiteral("Biomass"));
    EXPECT_EQ(text(QStringLiteral("txtEquipmentCosts_0")), QStringLiteral("2.00"));
    EXPECT_EQ(text(QStringLiteral("txtEquipmentCosts_1")), QStringLiteral("0.25"));
    choose(QStringLiteral("cbxSystemMaintenanceType"), QStringLiteral("Gas-Fired Heat Pump"));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cbxMaintenanceFuelType"))->currentText(),
              QStringLiteral("Natural Gas"));
    EXPECT_EQ(text(QStringLiteral("txtEquipmentCosts_0")), QStringLiteral("3.50"));
    EXPECT_EQ(text(QStringLiteral("txtEquipmentCosts_1")), QStringLiteral("0.19"));
    type(QStringLiteral("txtEquipmentCosts_3"), QStringLiteral("12.5"));
    EXPECT_EQ(m().systemTypeCosts[5].replacementPeriod[2], 12);
    type(QStringLiteral("txtEquipmentCosts_3"), QStringLiteral("13.5"));
    EXPECT_EQ(m().systemTypeCosts[5].replacementPeriod[2], 14);
    EXPECT_EQ(text(QStringLiteral("txtEquipmentCosts_3")), QStringLiteral("14"));
    // No number: refused, the CO2 cost held ($20.00 a ton) stays.
    type(QStringLiteral("txtEmissions_1"), QStringLiteral("abc"));
    EXPECT_EQ(m().co2Data.cost, 20.0);
    choose(QStringLiteral("cbxSystemMaintenanceType"), QStringLiteral("Cooling Tower"));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cbxMaintenanceFuelType"))->count(), 1);
}

TEST_F(FinanceWindow, IncentivesPage) {
    type(QStringLiteral("txtTaxCredit_0"), QStringLiteral("150"));
    EXPECT_EQ(m().taxData.percentageTaxCredit, 0);
    EXPECT_EQ(text(QStringLiteral("txtTaxCredit_0")), QStringLiteral("0.0"));
    // The two credits exclude each other: one is refused while the other is
    // held, naming both, and neither moves; with the other at 0 it is taken.
    type(QStringLiteral("txtTaxCredit_0"), QStringLiteral("30"));
    messages.clear();
    type(QStringLiteral("txtTaxCredit_1"), QStringLiteral("5000"));
    EXPECT_EQ(m().taxData.percentageTaxCredit, 30);
    EXPECT_EQ(m().taxData.fixedTaxCredit, 0);
    EXPECT_EQ(text(QStringLiteral("txtTaxCredit_0")), QStringLiteral("30.0"));
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Fixed Tax Credit was not set to")) &&
                messages[0].contains(QStringLiteral("as Investment Tax Credit is 30")))
        << messages[0].toStdString();
    type(QStringLiteral("txtTaxCredit_0"), QStringLiteral("0"));
    type(QStringLiteral("txtTaxCredit_1"), QStringLiteral("5000"));
    EXPECT_EQ(m().taxData.percentageTaxCredit, 0);
    EXPECT_EQ(m().taxData.fixedTaxCredit, 5000);
    messages.clear();
    type(QStringLiteral("txtTaxCredit_0"), QStringLiteral("26"));
    EXPECT_EQ(m().taxData.percentageTaxCredit, 0);
    EXPECT_EQ(m().taxData.fixedTaxCredit, 5000);
    EXPECT_EQ(messages.size(), 1);
    type(QStringLiteral("txtTaxCredit_2"), QStringLiteral("7.5"));
    EXPECT_EQ(m().taxData.conventionalDepreciationSchedule, 8);
    type(QStringLiteral("txtTaxCredit_2"), QStringLiteral("8.5"));
    EXPECT_EQ(m().taxData.conventionalDepreciationSchedule, 8);
    setMetric(true);
    EXPECT_EQ(text(QStringLiteral("txtTaxCredit_6")), QStringLiteral("0.17"));
    EXPECT_EQ(text(QStringLiteral("lblTaxCreditUnits_6")), QStringLiteral("$ / kWh"));
    // The incentive shown typed back is no change; another value is stored.
    const double incentive = m().taxData.renewableHeatIncentive;
    type(QStringLiteral("txtTaxCredit_6"), QStringLiteral("0.17"));
    EXPECT_EQ(m().taxData.renewableHeatIncentive, incentive);
    type(QStringLiteral("txtTaxCredit_6"), QStringLiteral("0.18"));
    EXPECT_NEAR(m().taxData.renewableHeatIncentive, 0.18 * 0.2931, 1e-12);
    c<QCheckBox>(QStringLiteral("macrsCheck"))->click();
    EXPECT_FALSE(c<QLineEdit>(QStringLiteral("txtTaxCredit_3"))->isEnabled());
    EXPECT_TRUE(m().macrsCheck);
}

// The page captions the finance input reports copy come from the library in
// every language, never the English words.
TEST_F(FinanceWindow, PageCaptionsFollowTheLanguageLibrary) {
    struct Caption {
        const char* label;
        int id;
        bool title; // group titles start with a blank, row labels end in a colon
    };
    const Caption captions[] = {{"lblFinanceTitle_7", 16408, true},   {"lblInflation_0", 16409, false},
                                {"lblInflation_2", 16411, false},     {"lblFinanceTitle_8", 16412, true},
                                {"lblFinanceTitle_9", 16413, true},   {"lblFinanceTitle_5", 16414, true},
                                {"lblEmissions_0", 16415, false},     {"lblEmissions_2", 16417, false},
                                {"lblFacilityCosts_1", 16420, false}, {"lblFacilityCosts_3", 16421, false},
                                {"lblFinanceTitle_11", 16422, true},  {"lblTaxCredit_0", 16423, false},
                                {"lblTaxCredit_5", 16425, false},     {"lblTaxCredit_3", 16428, false}};
    QHash<QString, QString> english;
    for (const Caption& cap : captions)
        english.insert(QString::fromLatin1(cap.label), text(QString::fromLatin1(cap.label)));
    QHash<QString, QString> englishLabels;
    for (QLabel* l : open()->findChildren<QLabel*>())
        englishLabels.insert(l->objectName(), l->text());
    EXPECT_EQ(english.value(QStringLiteral("lblFinanceTitle_8")), QStringLiteral(" Emissions Costs"));
    EXPECT_EQ(english.value(QStringLiteral("lblTaxCredit_0")), QStringLiteral("Investment Tax Credit:"));
    for (int lcid : {0x411, 0xC0A, 0x804, 0x412}) {
        const QString file = QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") + resourceLibraryName(lcid) +
                             QStringLiteral(".so");
        if (!QFileInfo::exists(file)) continue;
        unloadResourceLibrary();
        ASSERT_TRUE(loadResourceLibraryFile(file));
        frmFinance* f = open();
        // No label of any page keeps an English word where the language has
        // its own (units and product names stay as they are).
        for (QLabel* l : f->findChildren<QLabel*>()) {
            const QString shown = l->text();
            if (shown.isEmpty() || shown != englishLabels.value(l->objectName())) continue;
            static const QRegularExpression word(QStringLiteral("[A-Za-z]{4,}"));
            // Units and names, and a word Spanish spells alike.
            static const QStringList units{QStringLiteral("tonne"), QStringLiteral("Gallon"),
                                           QStringLiteral("therm"), QStringLiteral("kBtu"),
                                           QStringLiteral("MACRS"), QStringLiteral("TOTAL")};
            bool english = false;
            for (auto m = word.globalMatch(shown); m.hasNext();)
                english = english || !units.contains(m.next().captured());
            EXPECT_FALSE(english) << l->objectName().toStdString() << " = " << shown.toStdString() << " in "
                                  << lcid;
        }
        for (const Caption& cap : captions) {
            const QString name = QString::fromLatin1(cap.label);
            const QString t = GetResourceText(cap.id);
            EXPECT_EQ(text(name, f), cap.title ? QStringLiteral(" ") + t : t + QStringLiteral(":"))
                << name.toStdString() << " in " << lcid;
            EXPECT_NE(text(name, f), english.value(name)) << name.toStdString() << " in " << lcid;
        }
    }
    unloadResourceLibrary();
#ifdef FINANCE_TEST_TEXTS
    ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(FINANCE_TEST_TEXTS)));
#endif
}

TEST_F(FinanceWindow, UnitSwitchTwiceGivesTheSameTexts) {
    QStringList before;
    const QList<QLineEdit*> edits = w->findChildren<QLineEdit*>();
    for (QLineEdit* e : edits)
        before << e->text();
    setMetric(true);
    setMetric(false);
    QStringList after;
    for (QLineEdit* e : edits)
        after << e->text();
    EXPECT_EQ(after, before);
}

TEST_F(FinanceWindow, OnlyAnInputChangeMarksTheResultsStale) {
    auto* tabs = c<QTabWidget>(QStringLiteral("sstFinance1"));
    auto* calc = c<QPushButton>(QStringLiteral("CACalculateCommand_0"));
    auto* save = c<QPushButton>(QStringLiteral("FISaveCommand"));
    auto stale = [&] { return calc->styleSheet().contains(QStringLiteral("#a0d0a0")); };
    EXPECT_TRUE(stale()); // a new analysis has no results
    EXPECT_EQ(w->resultsState(), ResultsState::None);
    EXPECT_TRUE(text(QStringLiteral("lblGeothermalCosts_11")).isEmpty());
    calc->click();
    EXPECT_FALSE(stale());
    EXPECT_EQ(w->resultsState(), ResultsState::Current);
    EXPECT_TRUE(c<QPushButton>(QStringLiteral("finGraphCommand"))->isVisibleTo(w));
    // Going through the pages changes no input.
    for (int page : {2, 4, 0, 5, 0})
        tabs->setCurrentIndex(page);
    EXPECT_FALSE(stale());
    EXPECT_EQ(w->resultsState(), ResultsState::Current);
    // Each kind of input: a box, a list, an option, a check box.
    const std::function<void()> changes[] = {
        [&] { type(QStringLiteral("txtGeoInstalledCapacity_0"), QStringLiteral("77")); },
        [&] { choose(QStringLiteral("cbxAltEquipmentType_0"), QStringLiteral("Unitary Air Conditioner")); },
        [&] { c<QRadioButton>(QStringLiteral("optLA_1"))->click(); },
        [&] { c<QCheckBox>(QStringLiteral("salvageCheck"))->click(); },
        [&] { c<QCheckBox>(QStringLiteral("macrsCheck"))->click(); },
    };
    const QString path = documentsFile(QStringLiteral("Finance/Marks.fin"), true);
    int n = 0;
    for (const auto& change : changes) {
        calc->click();
        ASSERT_TRUE(w->saveFinanceFile(path)) << n;
        ASSERT_FALSE(save->isEnabled()) << n; // its file holds it all
        ASSERT_FALSE(stale()) << n;
        const QString total = text(QStringLiteral("lblGeothermalCosts_11"));
        change();
        QCoreApplication::processEvents();
        EXPECT_TRUE(stale()) << n;
        EXPECT_EQ(w->resultsState(), ResultsState::Stale) << n;
        EXPECT_TRUE(save->isEnabled()) << n; // a close would ask to save the change
        // The old numbers stay readable, greyed, until the next Calculate.
        EXPECT_EQ(text(QStringLiteral("lblGeothermalCosts_11")), total) << n;
        EXPECT_FALSE(c<QLabel>(QStringLiteral("lblGeothermalCosts_11"))->styleSheet().isEmpty()) << n;
        ++n;
    }
}

// Runs that are refused change nothing on show: the record, its state, the
// numbers and the per-year files stay as they were, and a message says why.
TEST_F(FinanceWindow, RefusedRunsShowNothingNew) {
    auto* calc = c<QPushButton>(QStringLiteral("CACalculateCommand_0"));
    calc->click();
    type(QStringLiteral("txtGeoInstalledCapacity_0"), QStringLiteral("80"));
    ASSERT_EQ(w->resultsState(), ResultsState::Stale);
    const QString dataFolder = joinPath(documentsPath(), QStringLiteral("Finance/Finance Data"));
    const struct {
        const char* what;
        std::function<void(FinanceModel&)> spoil;
    } cases[] = {
        {"no alternate", [](FinanceModel& f) { f.numberOfAlternateSystems = 0; }},
        {"a negative replacement period",
         [](FinanceModel& f) { f.systemTypeCosts[2].replacementPeriod[0] = -3; }},
        {"a negative CO2 rate", [](FinanceModel& f) { f.co2Data.rate = -5; }},
        {"a circulation pump of 20000 kW",
         [](FinanceModel& f) { f.geoSystem.circulationPumpPower[1] = 20000; }},
        {"a pipe length of 2E+09 ft", [](FinanceModel& f) { f.totalPipeLength = 2e9; }},
        {"an analysis period of 1e300 years", [](FinanceModel& f) { f.numberOfYears = 1e300; }},
        {"rates beyond the range of numbers",
         [](FinanceModel& f) {
             for (int k = 0; k <= kWater; ++k)
                 f.utility[k].inflationRate = 10000;
             f.numberOfYears = 200;
         }},
    };
    for (const auto& c : cases) {
        const FinanceModel before = m();
        auto results = [&] {
            QStringList l;
            for (QLabel* label : w->findChildren<QLabel*>())
                if (label->objectName().startsWith(QStringLiteral("lblGeothermalCosts")) ||
                    label->objectName().startsWith(QStringLiteral("lblAlternateCosts")))
                    l << label->objectName() + '=' + label->text();
            return l;
        };
        const QStringList shown = results();
        c.spoil(m());
        QDir(dataFolder).removeRecursively();
        messages.clear();
        calc->click();
        EXPECT_EQ(messages.size(), 1) << c.what;
        EXPECT_EQ(w->resultsState(), ResultsState::Stale) << c.what;
        EXPECT_TRUE(m().results.value() == before.results.value()) << c.what;
        EXPECT_EQ(results(), shown) << c.what;
        EXPECT_TRUE(!QDir(dataFolder).exists() || QDir(dataFolder).isEmpty()) << c.what;
        m() = before;
    }
}

// Choosing an alternate, on either page, puts the same alternate on show on
// both and never mixes alternates on the Results page.
TEST_F(FinanceWindow, AlternateOnShowIsOneAlternate) {
    // Alternate 2 differs from alternate 1 by a worse chiller.
    m().alternateSystem[1] = m().alternateSystem[0];
    m().alternateSystem[1].eqvFullLoadHours[kCooling] = 1000;
    m().alternateSystem[1].installedCapacity[kCooling] = 120;
    m().alternateSystem[1].unitEfficiency[kCooling] = 2;
    m().geoSystem.eqvFullLoadHours[kCooling] = 1000;
    m().geoSystem.installedCapacity[kCooling] = 120;
    m().geoSystem.unitEfficiency[kCooling] = 4;
    c<QPushButton>(QStringLiteral("CACalculateCommand_0"))->click();
    const cvn::fin::FinanceResults held = m().results.value();
    auto* results = c<QSpinBox>(QStringLiteral("updCurrentSystem_1"));
    auto* conventional = c<QSpinBox>(QStringLiteral("updCurrentSystem_0"));
    const QLocale locale;
    for (int pick = 0; pick < 4; ++pick) {
        const int alternate = pick % 2 + 1;
        (pick < 2 ? conventional : results)->setValue(alternate);
        EXPECT_EQ(results->value(), alternate);
        EXPECT_EQ(conventional->value(), alternate);
        const FinanceAlternateResults& a = held.alternate[size_t(alternate - 1)];
        // The annual total of the column and the savings beside it are the same alternate's.
        EXPECT_EQ(text(QStringLiteral("lblAlternateCosts_4")),
                  Format(a.annual.Total, u"#,###,##0.00", locale));
        const double savings = a.annual.Total - held.geoAnnual.Total;
        EXPECT_EQ(text(QStringLiteral("lblGeothermalCosts_19")),
                  savings < 0 ? '(' + Format(-savings, u"#,###,##0.00", locale) + ')'
                              : Format(savings, u"#,###,##0.00", locale));
        EXPECT_EQ(w->resultsState(), ResultsState::Current); // a choice of view, not an input
    }
    // Alternates the analysis does not hold cannot be put on show.
    m().numberOfAlternateSystems = 3;
    results->setValue(5);
    EXPECT_EQ(results->value(), 2);
    EXPECT_EQ(conventional->value(), 2);
}

// Every input typed into the window, saved, the window closed, the file
// opened in a new window: every box shows what was typed and the analysis
// holds the same inputs and results.
TEST_F(FinanceWindow, SaveCloseAndReopenKeepsEveryInput) {
    const char* entries[][2] = {
        {"txtGeoEqvFullLoadHours_0", "1100"},
        {"txtGeoEqvFullLoadHours_1", "1300"},
        {"txtGeoInstalledCapacity_0", "120.0"},
        {"txtGeoInstalledCapacity_1", "96.5"},
        {"txtGeoSeasonalEfficiency_0", "17.1"},
        {"txtGeoSeasonalEfficiency_1", "3.9"},
        {"txtGeoAdditionalPower_0", "0.4"},
        {"txtGeoAdditionalPower_1", "0.6"},
        {"txtGeoCirculationPumpPower_0", "2.0"},
        {"txtGeoCirculationPumpPower_1", "1.5"},
        {"txtGeoCirculationPumpMotorEfficiency_0", "85.0"},
        {"txtGeoCirculationPumpMotorEfficiency_1", "80.0"},
        {"txtGeoInstallationArea_0", "120.0"},
        {"txtGeoInstallationArea_1", "60.0"},
        {"txtHybridEqvFullLoadHours_0", "300"},
        {"txtHybridEqvFullLoadHours_1", "250"},
        {"txtHybridInstalledCapacity_0", "40.0"},
        {"txtHybridInstalledCapacity_1", "35.0"},
        {"txtHybridUnitEfficiency_0", "11.5"},
        {"txtHybridUnitEfficiency_1", "92.0"},
        {"txtHybridAdditionalPower_0", "0.3"},
        {"txtHybridAdditionalPower_1", "0.2"},
        {"txtHybridInstallationArea_0", "30.0"},
        {"txtHybridInstallationArea_1", "25.0"},
        {"txtHybridWaterUsage_0", "3.00"},
        {"txtHybridWaterUsage_1", "0.50"},
        {"txtLAbox", "4800.0"},
        {"txtYears", "25"},
        {"txtAltUnitEfficiency_0", "10.5"},
        {"txtAltUnitEfficiency_1", "82.0"},
        {"txtAltAdditionalPower_0", "1.2"},
        {"txtAltAdditionalPower_1", "0.8"},
        {"txtAltInstallationArea_0", "200.0"},
        {"txtAltInstallationArea_1", "150.0"},
        {"txtAltWaterUsage_0", "2.50"},
        {"txtAltWaterUsage_1", "0.10"},
        {"txtInflationRate_0", "5.5"},
        {"txtInflationRate_1", "2.5"},
        {"txtInflationRate_2", "3.5"},
        {"txtEmissions_0", "1.3"},
        {"txtEmissions_1", "25.00"},
        {"txtEmissions_2", "3"},
        {"txtMechanicalRoom_0", "175.00"},
        {"txtMechanicalRoom_1", "1.75"},
        {"txtMechanicalRoom_2", "12,500"},
        {"txtSubsurfaceCosts_0", "14.50"},
        {"txtEquipmentCosts_0", "6.25"},
        {"txtEquipmentCosts_1", "0.15"},
        {"txtEquipmentCosts_3", "20"},
        {"txtEquipmentCosts_4", "0.75"},
        {"txtTaxCredit_0", "26.0"},
        {"txtTaxCredit_2", "30"},
        {"txtTaxCredit_3", "12"},
        {"txtTaxCredit_4", "40.0"},
        {"txtTaxCredit_5", "21.0"},
        {"txtTaxCredit_6", "0.08"},
    };
    for (int i = 0; i < 8; ++i) {
        type(QStringLiteral("txtSummerRate_%1").arg(i), QString::number(0.25 + i, 'f', i == 7 ? 4 : 2));
        type(QStringLiteral("txtWinterRate_%1").arg(i), QString::number(0.5 + i, 'f', i == 7 ? 4 : 2));
    }
    choose(QStringLiteral("cbxHybridEquipmentType_0"), QStringLiteral("Air-cooled Chiller"));
    choose(QStringLiteral("cbxHybridFuelType_0"), QStringLiteral("Propane"));
    choose(QStringLiteral("cbxHybridEquipmentType_1"), QStringLiteral("Furnace"));
    choose(QStringLiteral("cbxHybridFuelType_1"), QStringLiteral("Fuel Oil"));
    choose(QStringLiteral("cbxAltEquipmentType_0"), QStringLiteral("Unitary Air Conditioner"));
    choose(QStringLiteral("cbxAltEquipmentType_1"), QStringLiteral("Furnace"));
    choose(QStringLiteral("cbxAltFuelType_1"), QStringLiteral("Propane"));
    choose(QStringLiteral("cbxEnergyInflationRate"), QStringLiteral("Propane"));
    for (const auto& e : entries)
        type(QString::fromLatin1(e[0]), QString::fromLatin1(e[1]));
    c<QCheckBox>(QStringLiteral("macrsCheck"))->click();
    c<QCheckBox>(QStringLiteral("salvageCheck"))->click();
    c<QPushButton>(QStringLiteral("CACalculateCommand_0"))->click();
    ASSERT_EQ(w->resultsState(), ResultsState::Current) << messages.join('|').toStdString();

    QStringList shown;
    const QList<QLineEdit*> edits = w->findChildren<QLineEdit*>();
    for (QLineEdit* e : edits)
        if (e->objectName() != QLatin1String("txtWorkingFinanceFile"))
            shown << e->objectName() + '=' + e->text();
    const QStringList lines = financeProjectLines(m());

    QStringList dialogs;
    const QString path = documentsFile(QStringLiteral("Finance/Job 7.fin"), true);
    setFileDialogAnswerer([&](const FileDialogCall& call) {
        dialogs << call.initialPath;
        return path;
    });
    c<QPushButton>(QStringLiteral("FISaveCommand"))->click();
    EXPECT_TRUE(dialogs.value(0).endsWith(QStringLiteral("/Finance/Untitled.fin")))
        << dialogs.value(0).toStdString();
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("FISaveCommand"))->isEnabled());
    EXPECT_EQ(text(QStringLiteral("txtWorkingFinanceFile")), QStringLiteral("Job 7.fin"));
    EXPECT_EQ(w->financeDirectory, QStringLiteral("Finance")); // the folder of the per-year files too
    EXPECT_TRUE(QFile::exists(financeDefaultsPath()));
    messages.clear();
    EXPECT_TRUE(w->close()); // nothing unsaved: no prompt
    EXPECT_TRUE(messages.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w = open();
    c<QPushButton>(QStringLiteral("FIOpenCommand"))->click();
    EXPECT_EQ(text(QStringLiteral("txtWorkingFinanceFile")), QStringLiteral("Job 7.fin"));
    EXPECT_EQ(differences(financeProjectLines(m()), lines), QStringList());
    QStringList reopened;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e->objectName() != QLatin1String("txtWorkingFinanceFile"))
            reopened << e->objectName() + '=' + e->text();
    EXPECT_EQ(differences(reopened, shown), QStringList());
    EXPECT_TRUE(c<QCheckBox>(QStringLiteral("macrsCheck"))->isChecked());
    EXPECT_TRUE(c<QCheckBox>(QStringLiteral("salvageCheck"))->isChecked());
    EXPECT_EQ(c<QComboBox>(QStringLiteral("cbxHybridFuelType_0"))->currentText(), QStringLiteral("Propane"));
    // The defaults file of the save starts the next new window.
    frmFinance* fresh = open();
    EXPECT_EQ(text(QStringLiteral("txtInflationRate_0"), fresh), QStringLiteral("5.5"));
    EXPECT_EQ(text(QStringLiteral("txtGeoEqvFullLoadHours_0"), fresh), QStringLiteral("0"));
}

// Varied analyses (alternate on show, units, salvage, state of the results)
// calculated, saved, closed and opened in a new window: every box, every
// result on show, the alternate on show and the state come back as they were,
// with nothing recalculated.
TEST_F(FinanceWindow, ReopenShowsWhatWasSaved) {
    const struct {
        int alternate;
        bool metric;
        bool salvage;
        bool stale;
        int years;
    } cases[] = {
        {1, false, false, false, 20}, {3, true, true, false, 25},  {5, false, true, true, 12},
        {2, true, false, true, 40},   {4, false, false, false, 1},
    };
    int n = 0;
    for (const auto& k : cases) {
        frmFinance* f = open();
        setMetric(k.metric, f);
        // The inputs as a user enters them; every alternate with its own chiller.
        type(QStringLiteral("txtGeoEqvFullLoadHours_0"), QStringLiteral("900"), f);
        type(QStringLiteral("txtGeoInstalledCapacity_0"), QStringLiteral("110.0"), f);
        type(QStringLiteral("txtGeoSeasonalEfficiency_0"), QStringLiteral("15.4"), f);
        type(QStringLiteral("txtYears"), QString::number(k.years), f);
        for (int i = 0; i < 5; ++i) {
            c<QSpinBox>(QStringLiteral("updCurrentSystem_0"), f)->setValue(i + 1);
            type(QStringLiteral("txtAltUnitEfficiency_0"), QString::number(8.5 + i, 'f', 1), f);
        }
        FinanceModel& a = f->model();
        if (k.salvage) c<QCheckBox>(QStringLiteral("salvageCheck"), f)->click();
        c<QSpinBox>(QStringLiteral("updCurrentSystem_1"), f)->setValue(k.alternate);
        c<QPushButton>(QStringLiteral("CACalculateCommand_0"), f)->click();
        ASSERT_EQ(financeResultsState(a), ResultsState::Current) << n << messages.join('|').toStdString();
        if (k.stale) c<QCheckBox>(QStringLiteral("macrsCheck"), f)->click();
        QCoreApplication::processEvents(); // the click over: the window shows its state

        auto snapshot = [&](frmFinance* in) {
            QStringList l;
            for (QLabel* label : in->findChildren<QLabel*>())
                if (label->objectName().startsWith(QStringLiteral("lbl")))
                    l << label->objectName() + '=' + label->text();
            for (QLineEdit* e : in->findChildren<QLineEdit*>())
                if (e->objectName() != QLatin1String("txtWorkingFinanceFile"))
                    l << e->objectName() + '=' + e->text();
            for (QSpinBox* spin : in->findChildren<QSpinBox*>())
                l << spin->objectName() + '=' + QString::number(spin->value());
            l << QStringLiteral("calc=") +
                     c<QPushButton>(QStringLiteral("CACalculateCommand_0"), in)->styleSheet();
            l.sort();
            return l;
        };
        const QStringList shown = snapshot(f);
        const QStringList lines = financeProjectLines(a);
        const cvn::fin::FinanceResults held = a.results.value();
        const ResultsState state = financeResultsState(a);
        const QString path = documentsFile(QStringLiteral("Finance/Case %1.fin").arg(n), true);
        ASSERT_TRUE(f->saveFinanceFile(path)) << n;
        EXPECT_TRUE(f->close()) << n; // saved: no prompt
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        frmFinance* g = open();
        setMetric(k.metric, g);
        ASSERT_TRUE(g->openFinanceFile(path)) << n;
        EXPECT_EQ(g->resultsState(), state) << n;
        EXPECT_TRUE(g->model().results.value() == held) << n;
        EXPECT_EQ(differences(financeProjectLines(g->model()), lines), QStringList()) << n;
        EXPECT_EQ(differences(snapshot(g), shown), QStringList()) << n;
        EXPECT_FALSE(c<QPushButton>(QStringLiteral("FISaveCommand"), g)->isEnabled()) << n;
        ++n;
    }
}

TEST_F(FinanceWindow, ClosePromptKeepsTheWindowUnlessAnswered) {
    int unloads = 0;
    w->onUnload = [&] { ++unloads; };
    type(QStringLiteral("txtGeoInstalledCapacity_0"), QStringLiteral("50"));
    answer = vbCancel;
    EXPECT_FALSE(w->close());
    EXPECT_EQ(messages.value(0), QStringLiteral("Save Untitled.fin before closing?"));
    // Yes, then the save dialog cancelled: the window stays with its work.
    answer = vbYes;
    setFileDialogAnswerer([](const FileDialogCall&) { return QString(); });
    EXPECT_FALSE(w->close());
    EXPECT_EQ(m().geoSystem.installedCapacity[0], 50);
    EXPECT_EQ(unloads, 0);
    answer = vbNo;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(unloads, 1);
}

TEST_F(FinanceWindow, ImportFromADesignWindow) {
    FinanceImportSource design;
    design.formName = QStringLiteral("frmHZDesign");
    design.fileName = QStringLiteral("Site.cvn");
    design.linked = true;
    design.linkType = QStringLiteral("frmAvgBlock");
    design.metric = true;
    design.numberOfYears = 30;
    FinanceImportSource::Zone z;
    z.hours = {1200, 1500};
    z.gains[1] = {100, 70};
    design.zones = {z};
    design.seasonalCOP = {4.5, 3.8};
    // Units above both peaks, as the design's Design Day evaluated them.
    design.units[0] = {QStringLiteral("\"NV-060\" × 3"), 120, false, 0, 0};
    design.units[1] = {QStringLiteral("\"NV-060\" × 3"), 80, false, 0, 0};
    design.pipeLength = 3000;
    design.resultsState = ResultsState::Current; // a calculated design
    design.area = 5000;
    design.project.projectName = QStringLiteral("Site");
    FinanceImportSource unlinked = design;
    unlinked.linked = false;
    w->designChoices = [&] {
        return QList<frmFinance::DesignChoice>{{QStringLiteral("Horizontal 1"), [&] { return design; }},
                                               {QStringLiteral("Borehole 2"), [&] { return unlinked; }}};
    };
    // The unlinked design: a message and nothing changed.
    frmFinanceImport::answerer() = [](frmFinanceImport& d) {
        EXPECT_EQ(d.lstFinanceDesignModule()->currentRow(), 1); // the last entry is offered
        d.cmdOK_Click();
    };
    const QStringList before = financeProjectLines(m());
    c<QPushButton>(QStringLiteral("btnFinanceImport"))->click();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(financeProjectLines(m()), before);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Finance Module"));

    frmFinanceImport::answerer() = [](frmFinanceImport& d) {
        d.lstFinanceDesignModule()->setCurrentRow(0);
        d.cmdOK_Click();
    };
    messages.clear();
    c<QPushButton>(QStringLiteral("btnFinanceImport"))->click();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Finance Module - Site"));
    EXPECT_TRUE(w->MetricCheck()->isChecked());
    EXPECT_EQ(m().geoSystem.installedCapacity[0], 120); // the units', carrying the peak of 100
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString(); // they carry it all
    EXPECT_EQ(m().numberOfYears, 30);
    EXPECT_EQ(text(QStringLiteral("txtYears")), QStringLiteral("30"));
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("optImport_0"))->isChecked());
    EXPECT_FALSE(c<QLineEdit>(QStringLiteral("txtYears"))->isEnabled());
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("optLA_1"))->isEnabled());
    EXPECT_TRUE(m().importedFromDesign);
    EXPECT_EQ(text(QStringLiteral("txtLAbox")), QStringLiteral("914.4")); // 3000 ft in metres
    EXPECT_EQ(m().project.projectName, QStringLiteral("Site"));
    // The close prompt names the design's file.
    answer = vbCancel;
    messages.clear();
    w->close();
    EXPECT_EQ(messages.value(0), QStringLiteral("Save Site.fin before closing?"));

    // Cancel: Manual again, the title bare, and the analysis recalculated.
    frmFinanceImport::answerer() = [](frmFinanceImport& d) { d.cmdCancel_Click(); };
    c<QPushButton>(QStringLiteral("btnFinanceImport"))->click();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Finance Module"));
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("optImport_1"))->isChecked());

    w->designChoices = [] { return QList<frmFinance::DesignChoice>(); };
    messages.clear();
    c<QPushButton>(QStringLiteral("btnFinanceImport"))->click();
    EXPECT_EQ(messages.value(0), QStringLiteral("No design modules open for import."));
}

TEST_F(FinanceWindow, UnreadableProjectChangesNothing) {
    const QString path = documentsFile(QStringLiteral("Broken.fin"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Corvane Finance Data File Version 10.0\r\nGeothermal\r\n");
    f.close();
    type(QStringLiteral("txtGeoInstalledCapacity_0"), QStringLiteral("55"));
    const QStringList before = financeProjectLines(m());
    EXPECT_FALSE(w->openFinanceFile(path));
    // Named: the file, its first missing line and what that line holds.
    EXPECT_TRUE(
        messages.value(0).contains(QStringLiteral("Broken.fin\" was not opened: line 3: the file ends "
                                                  "before this line, which holds ")))
        << messages.value(0).toStdString();
    EXPECT_EQ(financeProjectLines(m()), before);
    EXPECT_EQ(text(QStringLiteral("txtGeoInstalledCapacity_0")), QStringLiteral("55.0"));
    EXPECT_TRUE(text(QStringLiteral("txtWorkingFinanceFile")).isEmpty());
}

// Every message the window's Open and Save give on a file they cannot read
// or write names the file in words: no line of it ends in an error number
// (" - 62", " - 75"), and none shows a solver's words. Open: a missing file, a
// folder, a later version, the saved project cut at every line and every line
// made text; Save: the project and the defaults file failing as on a full
// disk and in a folder that cannot be written.
TEST_F(FinanceWindow, OpenAndSaveMessagesNameTheFileAndNoErrorNumber) {
    static const QRegularExpression errorNumber(QStringLiteral(" - \\d+\\s*$"),
                                                QRegularExpression::MultilineOption);
    int checked = 0;
    const auto check = [&](const QString& what, const QString& fileName) {
        ASSERT_EQ(messages.size(), 1) << what.toStdString() << ": " << messages.join('|').toStdString();
        const QString& said = messages[0];
        EXPECT_FALSE(errorNumber.match(said).hasMatch()) << what.toStdString() << ": " << said.toStdString();
        EXPECT_FALSE(cvn::test::showsSolverWords(said)) << what.toStdString() << ": " << said.toStdString();
        EXPECT_TRUE(said.contains(fileName)) << what.toStdString() << ": " << said.toStdString();
        messages.clear();
        ++checked;
    };
    c<QPushButton>(QStringLiteral("CACalculateCommand_0"))->click();
    ASSERT_EQ(w->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    messages.clear();
    const QString path = documentsFile(QStringLiteral("Finance/Site.fin"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(w->saveFinanceFile(path)) << messages.join('|').toStdString();
    const QStringList good = financeProjectLines(m());
    messages.clear();

    // The lines written as Bad.fin and opened: true when the window took them.
    const QString bad = documentsFile(QStringLiteral("Finance/Bad.fin"));
    const auto opens = [&](const QStringList& lines) {
        QFile f(bad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString& l : lines)
            f.write(l.toUtf8() + "\r\n");
        f.close();
        return w->openFinanceFile(bad);
    };
    EXPECT_FALSE(w->openFinanceFile(documentsFile(QStringLiteral("Finance/None.fin"))));
    check(QStringLiteral("a missing file"), QStringLiteral("None.fin"));
    QDir().mkpath(documentsFile(QStringLiteral("Finance/Folder.fin")));
    EXPECT_FALSE(w->openFinanceFile(documentsFile(QStringLiteral("Finance/Folder.fin"))));
    check(QStringLiteral("a folder"), QStringLiteral("Folder.fin"));
    QStringList later = good;
    later[0] = QStringLiteral("Corvane Finance Data File Version 99.0");
    EXPECT_FALSE(opens(later));
    check(QStringLiteral("a later version"), QStringLiteral("Bad.fin"));
    for (qsizetype n = 0; n < good.size(); ++n) {
        EXPECT_FALSE(opens(good.mid(0, n))) << n;
        check(QStringLiteral("cut after line %1").arg(n), QStringLiteral("Bad.fin"));
    }
    for (qsizetype l = 0; l < good.size(); ++l) {
        QStringList edited = good;
        edited[l] = QStringLiteral("abc");
        // A text line takes any text: the file opens.
        if (!opens(edited)) check(QStringLiteral("line %1 made text").arg(l + 1), QStringLiteral("Bad.fin"));
        messages.clear();
    }

    for (const QString& reason : faults::writeFaultReasons()) {
        {
            faults::WriteFault fault(reason);
            EXPECT_FALSE(w->saveFinanceFile(path));
            check(QStringLiteral("the project not written: ") + reason, QStringLiteral("Site.fin"));
        }
        // The project written, the defaults file not.
        setWriteFaultHook(
            [&](const QString& p) { return p.endsWith(QStringLiteral("cvnfi.ini")) ? reason : QString(); });
        EXPECT_TRUE(w->saveFinanceFile(path));
        setWriteFaultHook(nullptr);
        check(QStringLiteral("the defaults not written: ") + reason, QStringLiteral("cvnfi.ini"));
    }
    EXPECT_GT(checked, good.size());
}

} // namespace cvn::fin::test

// Every input the widget walk finds on every page of the window is held by
// its rule, or is named here with the reason it needs none.
using FinanceWindowForRules = cvn::fin::test::FinanceWindow;
TEST_F(FinanceWindowForRules, EveryNumericInputOfEveryPageHasItsRule) {
    const QList<cvn::coverage::RuleExemption> exempt = {
        {"txtWorkingFinanceFile", "shows the name of the project file in use"},
        {"updCurrentSystem_\\d", "arrows choosing the system shown, held to the systems there are"},
    };
    const QStringList missing = cvn::coverage::inputsWithoutRule(w, exempt);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(cvn::coverage::unusedExemptions(w, exempt).isEmpty());
}

namespace cvn::fin::test {

// Boxes that show a value in another unit than the one held: what is typed
// is converted to the unit held and judged by the input's rule there; a value
// the rule refuses is replaced (by 0, or for the quantity by the basis's
// 20 ft), and the box shows what the analysis then holds. What a box accepts
// the project file writes and reads back as the same value.
TEST_F(FinanceWindow, BoxesShownInAnotherUnitHoldTheirRuleInTheUnitHeld) {
    using Member = std::function<double&(FinanceModel&)>;
    const Member geoPump0 = [](FinanceModel& x) -> double& { return x.geoSystem.circulationPumpPower[0]; };
    const Member geoCop0 = [](FinanceModel& x) -> double& { return x.geoSystem.unitEfficiency[0]; };
    const Member geoCop1 = [](FinanceModel& x) -> double& { return x.geoSystem.unitEfficiency[1]; };
    const Member hybWater0 = [](FinanceModel& x) -> double& { return x.hybridSystem.waterUsage[0]; };
    const Member hybCop0 = [](FinanceModel& x) -> double& { return x.hybridSystem.unitEfficiency[0]; };
    const Member altWater0 = [](FinanceModel& x) -> double& { return x.alternateSystem[0].waterUsage[0]; };
    const Member altEff1 = [](FinanceModel& x) -> double& { return x.alternateSystem[0].unitEfficiency[1]; };
    const Member pipe = [](FinanceModel& x) -> double& { return x.totalPipeLength; };
    const struct {
        bool metric;
        const char* list; // an equipment list to choose from first, or none
        const char* equipment;
        const char* box;
        const char* typed;
        Member member;
        double held;
        const char* shown;
        bool refused = false; // the 1 held before stays
    } cases[] = {
        // 10 hp x 0.74571 = 7.4571 kW; at most 10000 kW.
        {false, nullptr, nullptr, "txtGeoCirculationPumpPower_0", "10", geoPump0, 7.4571, "10.0"},
        {true, nullptr, nullptr, "txtGeoCirculationPumpPower_0", "7.5", geoPump0, 7.5, "7.5"},
        {true, nullptr, nullptr, "txtGeoCirculationPumpPower_0", "10001", geoPump0, 1, "1.0", true},
        // EER 17.06 / 3.412 = COP 5; EER 0.03 is COP 0.0088, below 0.01 (COP 1 held: EER 3.412).
        {false, nullptr, nullptr, "txtGeoSeasonalEfficiency_0", "17.06", geoCop0, 5, "17.1"},
        {false, nullptr, nullptr, "txtGeoSeasonalEfficiency_0", "0.03", geoCop0, 1, "3.4", true},
        {true, nullptr, nullptr, "txtGeoSeasonalEfficiency_0", "5", geoCop0, 5, "5.0"},
        {false, nullptr, nullptr, "txtGeoSeasonalEfficiency_1", "101", geoCop1, 1, "1.0", true},
        // gpm per ton as typed, at most 100.
        {false, nullptr, nullptr, "txtHybridWaterUsage_0", "3", hybWater0, 3, "3.00"},
        {false, nullptr, nullptr, "txtHybridWaterUsage_0", "150", hybWater0, 1, "1.00", true},
        // 0.054 L/s per kW / 0.063082 x 12 x 0.2931 = 3.010834 gpm per ton.
        {true, nullptr, nullptr, "txtAltWaterUsage_0", "0.054", altWater0, 0.054 / 0.063082 * 12 * 0.2931,
         "0.0540"},
        // A water-cooled chiller in kW/ton (two decimals, as drawn for a COP
        // other than 0): 0.03 kW/ton is COP 12 / 3.412 / 0.03 = 117.2, above 100
        // (COP 1 held: 12 / 3.412 = 3.52 kW/ton).
        {false, "cbxHybridEquipmentType_0", "Water-cooled Chiller", "txtHybridUnitEfficiency_0", "0.03",
         hybCop0, 1, "3.52", true},
        {false, "cbxHybridEquipmentType_0", "Water-cooled Chiller", "txtHybridUnitEfficiency_0", "0.7",
         hybCop0, 12 / 3.412 / 0.7, "0.70"},
        // A boiler in %: 85 % is 0.85; 0.5 % is 0.005, below 0.01 (1 held: 100 %).
        {false, "cbxAltEquipmentType_1", "Boiler", "txtAltUnitEfficiency_1", "85", altEff1, 0.85, "85.0"},
        {false, "cbxAltEquipmentType_1", "Boiler", "txtAltUnitEfficiency_1", "0.5", altEff1, 1, "100.0",
         true},
        // The pipe length: 100 m / 0.3048 = 328.084 ft; beyond 1E+09 ft refused (1 ft held: 0.3 m).
        {false, nullptr, nullptr, "txtLAbox", "500", pipe, 500, "500.0"},
        {true, nullptr, nullptr, "txtLAbox", "100", pipe, 100 / 0.3048, "100.0"},
        {true, nullptr, nullptr, "txtLAbox", "1e9", pipe, 1, "0.3", true},
    };
    c<QRadioButton>(QStringLiteral("optLA_0"))->click();
    for (const auto& k : cases) {
        const QString box = QString::fromLatin1(k.box);
        SCOPED_TRACE(box.toStdString() + " = " + k.typed + (k.metric ? " (metric)" : ""));
        setMetric(k.metric);
        k.member(m()) = 1; // held before: a value every rule takes
        if (k.list) choose(QString::fromLatin1(k.list), QString::fromLatin1(k.equipment));
        messages.clear();
        type(box, QString::fromLatin1(k.typed));
        EXPECT_NEAR(k.member(m()), k.held, 1e-12 * std::max(1.0, k.held));
        // Every box shows the value held by its pattern once it is left.
        const bool refused = k.refused;
        EXPECT_EQ(text(box), QString::fromLatin1(k.shown));
        EXPECT_EQ(w->box(box)->displayText(), QString::fromLatin1(k.shown));
        // A refused value is told, naming the input.
        ASSERT_EQ(messages.size(), refused ? 1 : 0) << messages.join('|').toStdString();
        if (refused) {
            EXPECT_TRUE(messages[0].contains(cvn::boundRule(c(box))->name)) << messages[0].toStdString();
        }
        // Written and read back as held.
        FinanceModel back = m();
        k.member(back) = -7;
        const FinanceFileResult r =
            readFinanceProjectLines(back, financeProjectLines(m()), QStringLiteral("a.fin"));
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_NEAR(k.member(back), k.member(m()), 1e-14 * std::max(1.0, k.held));
    }
}

// A box and the project file reader hold an input to the same range: the rule
// every ruled box of the window is bound to is the rule of a field the reader
// reads (its range; the box names the input by its caption where the
// reader's rule serves several inputs).
TEST_F(FinanceWindow, EveryRuledBoxHoldsItsInputToTheReadersRange) {
    const FileFields fields = financeProjectFields(m());
    int ruled = 0;
    for (QWidget* input : cvn::inputWidgets(w)) {
        const InputRule* rule = cvn::boundRule(input);
        if (!rule) continue;
        ++ruled;
        const bool read = std::any_of(fields.begin(), fields.end(), [rule](const FileField& f) {
            return f.rule.min == rule->min && f.rule.max == rule->max &&
                   f.rule.minExclusive == rule->minExclusive && f.rule.maxExclusive == rule->maxExclusive;
        });
        EXPECT_TRUE(read) << input->objectName().toStdString() << ": " << rule->name.toStdString();
    }
    EXPECT_GT(ruled, 60);
}

// A Save onto a full disk or into a folder that cannot be written: every
// message names the file that was not written (the project, then the
// defaults it would have kept).
TEST_F(FinanceWindow, AFailedSaveNamesTheFileItCouldNotWrite) {
    const QString path = QDir(documentsPath()).filePath("Costs.fin");
    setFileDialogAnswerer([&](const FileDialogCall&) { return path; });
    for (const QString& reason : cvn::faults::writeFaultReasons()) {
        SCOPED_TRACE(reason.toStdString());
        messages.clear();
        {
            const cvn::faults::WriteFault fault(reason);
            EXPECT_FALSE(w->FISaveCommand_Click());
            ASSERT_FALSE(fault.failed.isEmpty());
        }
        ASSERT_FALSE(messages.isEmpty());
        for (const QString& m : messages) {
            EXPECT_TRUE(m.contains(QDir::toNativeSeparators(path))) << m.toStdString();
            EXPECT_TRUE(m.contains(reason)) << m.toStdString();
        }
        EXPECT_FALSE(QFile::exists(path));
    }
    setFileDialogAnswerer(nullptr);
}

} // namespace cvn::fin::test

namespace cvn::fin::test {

// What every input of a finance window shows, by name.
QStringList shownInputs(const frmFinance* f) {
    QStringList l;
    for (QWidget* input : inputWidgets(f)) {
        QString shown;
        if (auto* e = qobject_cast<QLineEdit*>(input))
            shown = e->text();
        else if (auto* list = qobject_cast<QComboBox*>(input))
            shown = list->currentText();
        else if (auto* button = qobject_cast<QAbstractButton*>(input))
            shown = button->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear");
        else if (auto* spin = qobject_cast<QSpinBox*>(input))
            shown = QString::number(spin->value());
        if (input->objectName() != QLatin1String("txtWorkingFinanceFile"))
            l << input->objectName() + '=' + shown;
    }
    return l;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every choice of the window (each list, tick, option and up-down of the
// control tree) changed as a user does, saved and opened in a new window:
// the window shows what it showed (the cost table's row and fuel among
// them), says saved, and a save at once writes the same bytes.
TEST_F(FinanceWindow, EveryChoiceSavedIsShownAsItWasOnceOpened) {
    QStringList choices;
    for (QWidget* input : inputWidgets(w))
        if (input->isEnabled() && !qobject_cast<QLineEdit*>(input) && input != w->MetricCheck())
            choices << input->objectName(); // the units shown are no choice of the project
    ASSERT_GT(choices.size(), 12);
    int n = 0;
    for (const QString& name : choices) {
        SCOPED_TRACE(name.toStdString());
        frmFinance* f = open();
        QWidget* input = c<QWidget>(name, f);
        if (auto* list = qobject_cast<QComboBox*>(input)) {
            if (list->count() < 2) continue;
            const int next = (list->currentIndex() + 1) % list->count();
            list->setCurrentIndex(next);
            emit list->activated(next);
        } else if (auto* spin = qobject_cast<QSpinBox*>(input)) {
            spin->setValue(spin->value() % spin->maximum() + 1);
        } else if (auto* button = qobject_cast<QAbstractButton*>(input)) {
            button->click();
        }
        QCoreApplication::processEvents();
        const QStringList shown = shownInputs(f);
        const QString path = documentsFile(QStringLiteral("Finance/Choice %1.fin").arg(++n), true);
        ASSERT_TRUE(f->saveFinanceFile(path));
        frmFinance* g = open();
        ASSERT_TRUE(g->openFinanceFile(path));
        QCoreApplication::processEvents();
        EXPECT_EQ(differences(shownInputs(g), shown), QStringList());
        EXPECT_FALSE(g->hasUnsavedChanges());
        const QString again = documentsFile(QStringLiteral("Finance/Choice %1 again.fin").arg(n), true);
        ASSERT_TRUE(g->saveFinanceFile(again));
        EXPECT_TRUE(fileBytes(again) == fileBytes(path)) << "opened and saved at once, the file changed";
        delete f;
        delete g;
    }
}

// Ctrl+Z in a box the user came back to gives back what it held before the
// entry, whatever the box shows on leaving (the entry by its pattern): every
// box of the control tree, the window saved again.
TEST_F(FinanceWindow, UndoInABoxLeftGivesBackWhatItHeld) {
    const QStringList lines = financeProjectLines(m());
    int undone = 0;
    for (QWidget* input : inputWidgets(w)) {
        auto* e = qobject_cast<QLineEdit*>(input);
        if (!e || !numericBoxOf(e) || !e->isEnabled() || e->isReadOnly()) continue;
        SCOPED_TRACE(e->objectName().toStdString());
        const QString before = e->text();
        messages.clear();
        const QString typed = before.startsWith('7') ? QStringLiteral("8") : QStringLiteral("7");
        cvn::coverage::typeAsUser(e, typed);
        QCoreApplication::processEvents();
        if (!messages.isEmpty()) {
            // Refused: the box shows what it held again.
            EXPECT_EQ(e->text(), before);
            continue;
        }
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason), out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &in);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QApplication::sendEvent(e, &out);
        QCoreApplication::processEvents();
        EXPECT_EQ(e->text(), before);
        ++undone;
    }
    EXPECT_GT(undone, 40);
    EXPECT_EQ(differences(financeProjectLines(m()), lines), QStringList());
    EXPECT_FALSE(w->hasUnsavedChanges());
}

} // namespace cvn::fin::test
