// The finance reports filled from the real finance window: the geothermal
// breakdown against values worked out by hand, the same numbers in English
// and metric units to display rounding, the comparison with the alternate on
// show, the inputs copied from the window, fresh alternate-system rows in the
// report database at every detailed print, the selection dialog and the
// Print command, and a caption that is no number named in a message.
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "finance/core/FinanceModel.h"
#include "finance/tests/CaptionCents.h"
#include "finance/ui/frmFinance.h"
#include "reports/core/FinanceReportFill.h"
#include "reports/core/ReportDatabase.h"
#include "reports/core/ReportPreparation.h"
#include "reports/ui/ReportCommands.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "reports/ui/frmFinanceOptions.h"
#include "reports/ui/frmPROptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <cmath>

using namespace cvn;

namespace {

QString englishLibrary() {
    return QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") + resourceLibraryName(1033) +
           QStringLiteral(".so");
}

double number(const QString& text) {
    QString t = text;
    bool negative = false;
    if (t.startsWith(QLatin1Char('('))) {
        negative = true;
        t = t.mid(1, t.size() - 2);
    }
    bool ok = false;
    const double v = QLocale(QLocale::English, QLocale::UnitedStates).toDouble(t, &ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return negative ? -v : v;
}

class FinanceReports : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(loadResourceLibraryFile(englishLibrary()));
        setMsgBoxAnswerer([this](const MsgBoxCall& call) {
            messages << call.text;
            return vbOK;
        });
        w = new fin::frmFinance;
        w->Form_Load();
    }
    void TearDown() override {
        setMsgBoxAnswerer(nullptr);
        setReportDialogHandler({});
        for (ReportPreviewWindow* p : openReportPreviews())
            delete p;
        w->findChild<QPushButton*>(QStringLiteral("FISaveCommand"))->setEnabled(false);
        delete w;
        loadResourceLibraryFile(QStringLiteral(REPORTS_TEST_TEXTS));
    }
    template <typename T = QWidget> T* c(const QString& name) {
        T* found = w->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void type(const QString& name, const QString& text) {
        auto* e = c<QLineEdit>(name);
        e->clear();
        e->setText(text);
        w->box(name)->leave();
    }
    void choose(const QString& comboName, const QString& item) {
        auto* combo = c<QComboBox>(comboName);
        const int i = combo->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    QString shown(const QString& name) {
        if (auto* e = w->findChild<QLineEdit*>(name)) return e->text();
        return c<QLabel>(name)->text();
    }
    // Geothermal heat pumps of 120 kBtu/h at COP 4 (EER 13.648) for 1000 h in
    // each mode, no circulation pump; a natural-gas boiler of 100 kBtu/h at
    // 80 % for 1000 h with 0.5 kW of additional power as the hybrid heater.
    void enterGeothermal() {
        w->MetricCheck()->setChecked(false);
        for (int mode : {0, 1}) {
            type(QStringLiteral("txtGeoInstalledCapacity_%1").arg(mode), QStringLiteral("120"));
            type(QStringLiteral("txtGeoEqvFullLoadHours_%1").arg(mode), QStringLiteral("1000"));
        }
        type(QStringLiteral("txtGeoSeasonalEfficiency_0"), QStringLiteral("13.648"));
        type(QStringLiteral("txtGeoSeasonalEfficiency_1"), QStringLiteral("4"));
        choose(QStringLiteral("cbxHybridEquipmentType_1"), QStringLiteral("Boiler"));
        choose(QStringLiteral("cbxHybridFuelType_1"), QStringLiteral("Natural Gas"));
        type(QStringLiteral("txtHybridInstalledCapacity_1"), QStringLiteral("100"));
        type(QStringLiteral("txtHybridEqvFullLoadHours_1"), QStringLiteral("1000"));
        type(QStringLiteral("txtHybridUnitEfficiency_1"), QStringLiteral("80"));
        type(QStringLiteral("txtHybridAdditionalPower_1"), QStringLiteral("0.5"));
    }
    // Alternate i: an electric air-cooled chiller at COP 3 and a natural-gas
    // boiler at 80 %, both of 120 kBtu/h.
    void enterAlternate(int i, const QString& cooling = QStringLiteral("Air-cooled Chiller"), double cop = 3,
                        double boiler = 0.8) {
        fin::SystemDetails& a = w->model().alternateSystem[i];
        a.equipmentName[0] = cooling;
        a.fuelType[0] = QStringLiteral("Electricity");
        a.installedCapacity[0] = 120;
        a.unitEfficiency[0] = cop;
        a.equipmentName[1] = QStringLiteral("Boiler");
        a.fuelType[1] = QStringLiteral("Natural Gas");
        a.installedCapacity[1] = 120;
        a.unitEfficiency[1] = boiler;
    }
    void calculate() { c<QPushButton>(QStringLiteral("CACalculateCommand_0"))->click(); }
    ReportLayout filled(FinanceReportKind kind) {
        return buildFilledFinanceReport(kind, w->reportSource(), ReportLogo{});
    }
    static QString caption(const ReportLayout& l, const char* name) {
        const ReportControl* control = l.control(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control ? control->caption : QString();
    }

    fin::frmFinance* w = nullptr;
    QStringList messages;
};

} // namespace

TEST_F(FinanceReports, BreakdownCellsAgreeWithHandValuesInBothUnitSystems) {
    enterGeothermal();
    enterAlternate(0); // the alternate on show runs on an efficiency of its own
    calculate();
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    // Geothermal electricity per mode: 120 / (4 x 3.412) x 1000 h = 8792.497 kWh;
    // at 0.09 $/kWh 791.32 $; over 20 years 175,849.9 kWh.
    // CO2 at 1.5 lb/kWh: 8792.497 x 1.5 / 2000 = 6.594 tons (5.982 tonnes).
    struct Cell {
        const char* name;
        const char* english;
        const char* metric; // null: the same text
    };
    const Cell cells[] = {
        {"lblAnnualGeothermalPowerCooling", "8,792.5", nullptr},
        {"lblAnnualGeothermalPowerTotal", "17,585.0", nullptr},
        {"lblLifecycleGeothermalPowerHeating", "175,849.9", nullptr},
        // The Total cells are their cooling and heating cells added as shown.
        {"lblLifecycleGeothermalPowerTotal", "351,699.8", nullptr},
        {"lblAnnualHybridPowerHeating", "500.0", nullptr},
        {"lblAnnualHybridPowerCooling", "0.0", nullptr},
        {"lblAnnualGeothermalPowerCostCooling", "791.32", nullptr},
        {"lblAnnualGeothermalPowerCostTotal", "1,582.65", nullptr},
        {"lblAnnualCO2EmissionsCooling", "6.6", "6.0"},
        {"lblLifecycleCO2EmissionsCooling", "131.9", "119.6"},
        // The cooling mode burns no fuel: its other-fuel cells print "None".
        {"lblAnnualOtherCooling", "None", nullptr},
        {"lblLifecycleOtherCooling", "None", nullptr},
        // The heater burns 1000 x 100 / 0.8 / 100 = 1250 therms of 100 kBtu a
        // year; in metric 1250 x 29.3071070 kWh a therm (100000 Btu of 1055.05585 J)
        // = 36,633.9 kWh. Over 20 years 25,000.0 therms (732,677.7 kWh): twenty times the model value,
        // not the rounded annual caption. Each amount prints with its unit.
        {"lblAnnualOtherHeating", "1,250.0 therm", "36,633.9 kWh"},
        {"lblLifecycleOtherHeating", "25,000.0 therm", "732,677.7 kWh"},
    };
    for (int metric : {0, 1}) {
        w->MetricCheck()->setChecked(metric == 1);
        calculate();
        for (FinanceReportKind kind : {FinanceReportKind::Concise, FinanceReportKind::Detailed}) {
            const ReportLayout l = filled(kind);
            for (const Cell& cell : cells) {
                const char* expected = metric && cell.metric ? cell.metric : cell.english;
                EXPECT_EQ(caption(l, cell.name), QString::fromUtf8(expected))
                    << cell.name << (metric ? " metric " : " English ") << l.layoutName.toStdString();
            }
            // The total power is the sum of its parts as shown, in the column's one
            // format: 2 x 8,792.5 + 500.0 = 18,085.0 kWh a year; over 20 years
            // 175,849.9 a mode, so the geothermal 351,699.8 and the hybrid 10,000.0
            // give 361,699.8 (not the unrounded 361,699.9 nor 20 x the rounded
            // caption, 361,700.0).
            EXPECT_EQ(caption(l, "lblAnnualTotalPowerTotal"), QStringLiteral("18,085.0"));
            EXPECT_EQ(caption(l, "lblLifecycleHybridPowerTotal"), QStringLiteral("10,000.0"));
            EXPECT_EQ(caption(l, "lblLifecycleTotalPowerTotal"), QStringLiteral("361,699.8"));
            EXPECT_NEAR(number(caption(l, "lblLifecycleTotalPowerTotal")),
                        number(caption(l, "lblLifecycleGeothermalPowerTotal")) +
                            number(caption(l, "lblLifecycleHybridPowerTotal")),
                        0.05);
            EXPECT_EQ(caption(l, "lblLifecycleTotalCostTotal"),
                      shown(QStringLiteral("lblGeothermalCosts_11")));
            EXPECT_EQ(caption(l, "lblAnnualWaterUsage"),
                      metric ? QStringLiteral("Water (Liters):") : QStringLiteral("Water (Gallons):"));
            EXPECT_EQ(caption(l, "lblAnnualCO2Emissions"), metric ? QStringLiteral("CO2 Emissions (tonnes): ")
                                                                  : QStringLiteral("CO2 Emissions (tons): "));
            EXPECT_EQ(caption(l, "lblLifecycleCosts"), QStringLiteral("NPV Lifecycle Costs ($) - 20 years"));
            EXPECT_EQ(caption(l, "lblLifecycleOtherCost"), QStringLiteral("Other Fuel (Natural Gas): "));
            // The amount rows name the fuel; the unit stands with each amount.
            EXPECT_EQ(caption(l, "lblAnnualOther"), QStringLiteral("Other Fuel (Natural Gas): "));
            // The label face is the report face of the language.
            EXPECT_EQ(l.control(QStringLiteral("lblAnnualGeothermalPowerCooling"))->font.name,
                      QStringLiteral("Times New Roman"));
        }
    }
    // The alternate band's captions of the detailed report.
    const ReportLayout detailed = filled(FinanceReportKind::Detailed);
    EXPECT_EQ(caption(detailed, "lblAltLifecycleInstallationEquipmentCost"),
              QStringLiteral("Installation Equipment:"));
    EXPECT_EQ(caption(detailed, "lblAltAnnualWaterUsage"), QStringLiteral("Water (Liters):"));
    EXPECT_EQ(caption(detailed, "lblCooling4"), QStringLiteral("Cooling"));
    EXPECT_EQ(caption(detailed, "Label3"), QStringLiteral("Cooling Equipment:"));
    EXPECT_EQ(caption(detailed, "Label4"), QStringLiteral("Heating Equipment:"));
    // The other-fuel caption of the band keeps to one line beside the fuel names.
    EXPECT_EQ(caption(detailed, "lblAltAnnualOther"), QStringLiteral("Other\u00a0Fuel: "));
    EXPECT_TRUE(caption(detailed, "TitleLabel").startsWith(QStringLiteral("Finance Module Report  -  ")));
}

TEST_F(FinanceReports, AnalysisComparesWithTheAlternateOnShow) {
    enterGeothermal();
    enterAlternate(0);
    calculate();
    const ReportLayout l = filled(FinanceReportKind::Analysis);
    EXPECT_EQ(caption(l, "lblAlternate1Column"), QStringLiteral("Air-cooled Chiller / Boiler"));
    EXPECT_EQ(caption(l, "lblAnnualTotalCostGeothermal"), shown(QStringLiteral("lblGeothermalCosts_4")));
    EXPECT_EQ(caption(l, "lblAnnualTotalCostAlternate1"), shown(QStringLiteral("lblAlternateCosts_4")));
    // Savings are alternate minus geothermal, worked out here from the window's texts.
    struct Savings {
        const char* cell;
        int line;
    };
    for (const Savings& s :
         {Savings{"lblAnnualTotalPowerCostSavings", 0}, Savings{"lblAnnualTotalCostTotalSavings", 4},
          Savings{"lblLifecycleTotalCostSavings", 11}}) {
        const double expected = number(shown(QStringLiteral("lblAlternateCosts_%1").arg(s.line))) -
                                number(shown(QStringLiteral("lblGeothermalCosts_%1").arg(s.line)));
        EXPECT_NEAR(number(caption(l, s.cell)), expected, 0.005) << s.cell;
    }
    // The CO2 tonnage from the cost and the price per ton is the model's own
    // CO2 amount (a second way to the same figure), over 20 years 20 times it.
    const fin::FinanceModel& m = w->model();
    const double geoTons = m.geoSystem.totalAnnualCO2Amount + m.hybridSystem.totalAnnualCO2Amount;
    EXPECT_NEAR(number(caption(l, "lblAnnualC02EmissionsTonsGeothermal")), geoTons, 0.06);
    EXPECT_NEAR(number(caption(l, "lblLifeCycleC02EmissionsVolumeGeothermal")), 20 * geoTons, 0.6);
    EXPECT_NEAR(number(caption(l, "lblAnnualC02EmissionsTonsAlternate1")),
                m.alternateSystem[0].totalAnnualCO2Amount, 0.06);
    EXPECT_EQ(caption(l, "lblAnnualC02EmissionsTons"), QStringLiteral("CO2 (tons):"));
    EXPECT_EQ(caption(l, "lblIRR"), QStringLiteral("IRR(%):"));
    EXPECT_EQ(caption(l, "lblSimplePayBack"), QStringLiteral("Simple Payback (years):"));
    EXPECT_EQ(caption(l, "lblIRRresult"), shown(QStringLiteral("lblGeothermalCosts_26")));
    EXPECT_EQ(caption(l, "lblLifecycleIncentivesCostAlternate1"), QStringLiteral("0.00"));
    EXPECT_EQ(caption(l, "lblLifecycleSubSurfaceCostAlternate1"), QStringLiteral("0.00"));

    // A price per ton of 0: no division, every tonnage 0.0.
    type(QStringLiteral("txtEmissions_1"), QStringLiteral("0"));
    calculate();
    const ReportLayout free = filled(FinanceReportKind::Analysis);
    for (const char* cell : {"lblAnnualC02EmissionsTonsGeothermal", "lblAnnualC02EmissionsTonsSavings",
                             "lblLifeCycleC02EmissionsVolumeAlternate1"})
        EXPECT_EQ(caption(free, cell), QStringLiteral("0.0")) << cell;
}

// Each column of the analysis adds up to its total row, to the cent, as a
// reader checks it, and the savings totals are the total row's savings.
TEST_F(FinanceReports, AnalysisColumnsAddUpToTheirTotals) {
    enterGeothermal();
    enterAlternate(0);
    // CO2 prices that give costs with parts of a cent, some of whose sums
    // round away from their parts.
    for (const char* price : {"17.33", "18.47", "19.61", "21.05", "23.19", "25.73", "27.91", "29.99"}) {
        SCOPED_TRACE(price);
        type(QStringLiteral("txtEmissions_1"), QLatin1String(price));
        calculate();
        const ReportLayout l = filled(FinanceReportKind::Analysis);
        auto cents = [&](const QString& cell) {
            return std::llround(number(caption(l, cell.toLatin1().constData())) * 100);
        };
        const struct {
            const char* what;
            std::vector<const char*> rows;
            const char* total;
            const char* savingsResult;
            std::vector<const char*> columns;
        } tables[] = {
            {"annual",
             {"lblAnnualTotalPowerCost", "lblAnnualCO2EmissionsCost", "lblAnnualWaterCost",
              "lblAnnualMaintenanceCost", "lblAnnualLeaseValueCost"},
             "lblAnnualTotalCost",
             "lblAnnualTotalSavingsResult",
             {"Geothermal", "Alternate1"}},
            {"life-cycle",
             {"lblLifecycleTotalPowerCost", "lblLifecycleCO2EmissionsCost", "lblLifecycleWaterCost",
              "lblLifecycleMaintenanceCost", "lblLifecycleLeaseValueCost",
              "lblLifecycleEquipmentInstallationCost", "lblLifecycleSubSurfaceCost",
              "lblLifecycleInstallationControlsCost", "lblLifecycleIncentivesCost",
              "lblLifecycleDepreciationCost", "lblLifecycleEquipmentReplacementCost",
              "lblLifecycleSalvageValueCost"},
             "lblLifecycleTotalCost",
             "lblNPVTotalSavingsResult",
             {"Geothermal", "Alternate1"}},
        };
        for (const auto& t : tables) {
            long long totals[2] = {};
            for (size_t k = 0; k < t.columns.size(); ++k) {
                const QString column = QLatin1String(t.columns[k]);
                long long sum = 0;
                for (const char* row : t.rows) {
                    const QString cell = QLatin1String(row) + column;
                    // The alternate has no subsurface row of its own.
                    if (l.control(cell)) sum += cents(cell);
                }
                totals[k] = cents(QLatin1String(t.total) + column);
                EXPECT_EQ(totals[k], sum) << t.what << ", " << t.columns[k];
            }
            const QString totalSavings =
                QLatin1String(t.total) + (QLatin1String(t.total) == QLatin1String("lblAnnualTotalCost")
                                              ? QStringLiteral("TotalSavings")
                                              : QStringLiteral("Savings"));
            EXPECT_EQ(cents(totalSavings), totals[1] - totals[0]) << t.what;
            EXPECT_EQ(cents(QLatin1String(t.savingsResult)), totals[1] - totals[0]) << t.what;
        }
    }
}

// The geothermal cost tables of the concise and detailed reports, in every
// language's number form, over prices whose costs carry parts of a cent and
// with every optional cost of the life cycle in use: each row's Total is its
// cooling and heating cells added, each column's total its lines added
// (the total power its two parts), and the Total column prints the Results
// page's lines and totals as the page shows them.
TEST_F(FinanceReports, BreakdownTablesAddUpAndAgreeWithTheResultsPage) {
    enterGeothermal();
    enterAlternate(0);
    fin::FinanceModel& m = w->model();
    // The life cycle's optional lines: a tax credit, salvage, and rooms
    // leased by every system.
    m.taxData.fixedTaxCredit = 1234.567;
    m.salvageCheck = true;
    m.geoSystem.installationArea[0] = 123.456;
    m.hybridSystem.installationArea[1] = 67.891;
    // A hybrid cooler that uses water: 60 kBtu/h for 500 h at 0.0371 gpm per ton.
    m.hybridSystem.installedCapacity[0] = 60;
    m.hybridSystem.eqvFullLoadHours[0] = 500;
    m.hybridSystem.waterUsage[0] = 0.0371;
    m.hybridSystem.annualAdditionalPower[0] = 0.777;
    m.hybridSystem.unitEfficiency[0] = 3.21;
    // A ground loop of 1234.5 ft at 17.777 $/ft.
    m.pipeLengthBasis = true;
    m.totalPipeLength = 1234.5;
    m.subsurfaceCostPerLength = 17.777;
    m.alternateSystem[0].waterUsage[0] = 0.0417;
    m.alternateSystem[0].installationArea[1] = 88.123;
    // Every row and slot of the cost table replaced every 7 years, with controls.
    for (int t = 0; t < m.numberOfCostSystems; ++t)
        for (int f = 0; f < m.numberOfFuelTypes; ++f) {
            m.systemTypeCosts[t].replacementPeriod[f] = 7;
            m.systemTypeCosts[t].controlsCost[f] = 0.3333;
        }

    const QLocale before;
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Japanese),
                               QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::Chinese),
                               QLocale(QLocale::Korean)};
    const char* const modes[3] = {"Cooling", "Heating", "Total"};
    // The lines each column adds up (the power parts are inside the total power).
    const std::vector<const char*> annualLines = {"TotalPowerCost",   "OtherCost",       "WaterCost",
                                                  "CO2EmissionsCost", "MaintenanceCost", "LeaseValueCost"};
    std::vector<const char*> lifeLines = annualLines;
    for (const char* line :
         {"InstallationSubSurfaceCost", "InstallationEquipmentCost", "InstallationControlsCost",
          "IncentivesCost", "DepreciationCost", "EquipmentReplacementCost", "SalvageValueCost"})
        lifeLines.push_back(line);
    // The Total column against the Results page's lines (lblGeothermalCosts).
    const struct {
        const char* cell;
        std::vector<const char*> parts; // cells of the Total column that make the page's line
        int pageLine;
    } pageLines[] = {
        {"lblAnnualTotalCostTotal", {"lblAnnualTotalCostTotal"}, 4},
        {"lblAnnualEnergy", {"lblAnnualTotalPowerCostTotal", "lblAnnualOtherCostTotal"}, 0},
        {"lblAnnualCO2EmissionsCostTotal", {"lblAnnualCO2EmissionsCostTotal"}, 1},
        {"lblAnnualWaterCostTotal", {"lblAnnualWaterCostTotal"}, 12},
        {"lblAnnualMaintenanceCostTotal", {"lblAnnualMaintenanceCostTotal"}, 2},
        {"lblAnnualLeaseValueCostTotal", {"lblAnnualLeaseValueCostTotal"}, 3},
        {"lblLifecycleEnergy", {"lblLifecycleTotalPowerCostTotal", "lblLifecycleOtherCostTotal"}, 5},
        {"lblLifecycleCO2EmissionsCostTotal", {"lblLifecycleCO2EmissionsCostTotal"}, 6},
        {"lblLifecycleWaterCostTotal", {"lblLifecycleWaterCostTotal"}, 13},
        {"lblLifecycleMaintenanceCostTotal", {"lblLifecycleMaintenanceCostTotal"}, 7},
        {"lblLifecycleLeaseValueCostTotal", {"lblLifecycleLeaseValueCostTotal"}, 8},
        {"lblLifecycleInstallationEquipmentCostTotal", {"lblLifecycleInstallationEquipmentCostTotal"}, 9},
        {"lblLifecycleInstallationSubSurfaceCostTotal", {"lblLifecycleInstallationSubSurfaceCostTotal"}, 14},
        {"lblLifecycleInstallationControlsCostTotal", {"lblLifecycleInstallationControlsCostTotal"}, 15},
        {"lblLifecycleIncentivesCostTotal", {"lblLifecycleIncentivesCostTotal"}, 16},
        {"lblLifecycleDepreciationCostTotal", {"lblLifecycleDepreciationCostTotal"}, 17},
        {"lblLifecycleEquipmentReplacementCostTotal", {"lblLifecycleEquipmentReplacementCostTotal"}, 18},
        {"lblLifecycleSalvageValueCostTotal", {"lblLifecycleSalvageValueCostTotal"}, 10},
        {"lblLifecycleTotalCostTotal", {"lblLifecycleTotalCostTotal"}, 11},
    };
    int roundedApart = 0;
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        for (double price : {17.33, 18.47, 21.05, 25.73, 29.99}) {
            SCOPED_TRACE(locale.name().toStdString() + ", CO2 at " + std::to_string(price));
            m.co2Data.cost = price;
            calculate();
            ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
            // The optional lines are in use, so a total that leaves one out fails.
            for (int line : {14, 15, 16, 17, 18, 10, 12})
                EXPECT_NE(
                    fin::test::captionCents(shown(QStringLiteral("lblGeothermalCosts_%1").arg(line)), locale),
                    0)
                    << "line " << line;
            for (FinanceReportKind kind : {FinanceReportKind::Concise, FinanceReportKind::Detailed}) {
                const ReportLayout l = filled(kind);
                auto cents = [&](const QString& cell) {
                    return fin::test::captionCents(caption(l, qPrintable(cell)), locale);
                };
                auto printed = [&](const QString& cell) {
                    const ReportControl* c = l.control(cell);
                    return c && c->visible;
                };
                for (const char* period : {"lblAnnual", "lblLifecycle"}) {
                    const bool annual = QLatin1String(period) == QLatin1String("lblAnnual");
                    const QString p = QLatin1String(period);
                    for (const char* line : annual ? annualLines : lifeLines) {
                        const QString row = p + QLatin1String(line);
                        if (!printed(row + QStringLiteral("Cooling"))) continue;
                        EXPECT_EQ(cents(row + QStringLiteral("Total")),
                                  cents(row + QStringLiteral("Cooling")) +
                                      cents(row + QStringLiteral("Heating")))
                            << row.toStdString();
                    }
                    for (const char* mode : modes) {
                        const QString column = QLatin1String(mode);
                        const QString total = p + QStringLiteral("TotalCost") + column;
                        if (!printed(total)) continue;
                        long long sum = 0;
                        for (const char* line : annual ? annualLines : lifeLines)
                            if (printed(p + QLatin1String(line) + column))
                                sum += cents(p + QLatin1String(line) + column);
                        EXPECT_EQ(cents(total), sum) << total.toStdString();
                        EXPECT_EQ(cents(p + QStringLiteral("TotalPowerCost") + column),
                                  cents(p + QStringLiteral("GeothermalPowerCost") + column) +
                                      cents(p + QStringLiteral("HybridPowerCost") + column))
                            << p.toStdString() << column.toStdString();
                    }
                    // The amounts tables, in tenths: each Total the cooling and heating
                    // cells added, the total power its two parts.
                    auto tenths = [&](const QString& cell) {
                        return fin::test::captionCents(caption(l, qPrintable(cell)), locale) / 10;
                    };
                    for (const char* line :
                         {"GeothermalPower", "HybridPower", "TotalPower", "WaterUsage", "CO2Emissions"}) {
                        const QString row = p + QLatin1String(line);
                        EXPECT_EQ(tenths(row + QStringLiteral("Total")),
                                  tenths(row + QStringLiteral("Cooling")) +
                                      tenths(row + QStringLiteral("Heating")))
                            << row.toStdString();
                    }
                    for (const char* mode : modes)
                        EXPECT_EQ(tenths(p + QStringLiteral("TotalPower") + QLatin1String(mode)),
                                  tenths(p + QStringLiteral("GeothermalPower") + QLatin1String(mode)) +
                                      tenths(p + QStringLiteral("HybridPower") + QLatin1String(mode)))
                            << p.toStdString() << mode;
                    // A row whose parts, as shown, add up to other than their sum rounded:
                    // the cases the rule is for.
                    const fin::ModeArray& g =
                        annual ? m.geoSystem.annualCO2Cost : m.geoSystem.lifecycleCO2Cost;
                    const fin::ModeArray& h =
                        annual ? m.hybridSystem.annualCO2Cost : m.hybridSystem.lifecycleCO2Cost;
                    auto c = [](double v) { return std::llround(v * 100); };
                    if (c(g[0] + h[0]) + c(g[1] + h[1]) != c(g[0] + h[0] + g[1] + h[1])) ++roundedApart;
                }
                for (const auto& line : pageLines) {
                    long long sum = 0;
                    for (const char* part : line.parts)
                        sum += cents(QLatin1String(part));
                    EXPECT_EQ(sum,
                              fin::test::captionCents(
                                  shown(QStringLiteral("lblGeothermalCosts_%1").arg(line.pageLine)), locale))
                        << line.cell << " " << l.layoutName.toStdString();
                }
            }
            // The alternate band of the detailed report, from the report
            // database: the same sums, and the totals of the alternate on show
            // are the Results page's.
            ASSERT_TRUE(
                prepareFinanceReport(FinanceReportKind::Detailed, w->reportSource(), ReportLogo{}).document);
            QString error;
            auto db = ReportDatabase::open(ReportDatabaseKind::Finance, &error);
            ASSERT_TRUE(db) << error.toStdString();
            const auto bands = db->rows(QStringLiteral("Conventional Systems Data Table"));
            ASSERT_EQ(bands.size(), 1u);
            const auto& band = bands[0];
            auto stored = [&](const QString& field) {
                EXPECT_TRUE(band.contains(field)) << field.toStdString();
                return std::llround(band.value(field).toDouble() * 100);
            };
            const struct {
                const char* stem;
                const char* total;
            } bandRows[] = {
                {"Annual Power Cost", "Total Annual Power Cost"},
                {"Annual Other Energy Cost", "Total Annual Other Energy Cost"},
                {"Annual Water Cost", "Total Annual Water Cost"},
                {"Annual CO2 Cost", "Total Annual CO2 Cost"},
                {"Annual Maintenance Cost", "Total Annual Maintenance Cost"},
                {"Annual Mechanical Room Lease Cost", "Total Annual Mechanical Room Lease Cost"},
                {"Lifecycle Power Cost", "Total Lifecycle Power Cost"},
                {"Lifecycle Other Energy Cost", "Total Lifecycle Other Energy Cost"},
                {"Lifecycle Water Cost", "Total Lifecycle Water Cost"},
                {"Lifecycle CO2 Cost", "Total Lifecycle CO2 Cost"},
                {"Lifecycle Maintenance Cost", "Total Lifecycle Maintenance Cost"},
                {"Lifecycle Mechanical Room Lease Cost", "Total Lifecycle Mechanical Room Lease Cost"},
                {"Lifecycle Installation Cost", "Total Lifecycle Installation Cost"},
                {"Annual Total Cost", "Total Annual Total Cost"},
            };
            long long annualSum[3] = {}, lifeSum = 0;
            for (const auto& row : bandRows) {
                const QString stem = QLatin1String(row.stem);
                const long long c = stored(stem + QStringLiteral(" Cooling")),
                                h = stored(stem + QStringLiteral(" Heating")),
                                t = stored(QLatin1String(row.total));
                EXPECT_EQ(t, c + h) << row.stem;
                if (stem == QLatin1String("Annual Total Cost")) continue;
                if (stem.startsWith(QLatin1String("Annual"))) {
                    annualSum[0] += c;
                    annualSum[1] += h;
                    annualSum[2] += t;
                } else {
                    lifeSum += t;
                }
            }
            EXPECT_EQ(stored(QStringLiteral("Annual Total Cost Cooling")), annualSum[0]);
            EXPECT_EQ(stored(QStringLiteral("Annual Total Cost Heating")), annualSum[1]);
            EXPECT_EQ(stored(QStringLiteral("Total Annual Total Cost")), annualSum[2]);
            for (const char* field :
                 {"Lifecycle Controls Total Costs", "Lifecycle Depreciation Total Costs",
                  "Lifecycle Equipment Replacement Total Costs", "Total Lifecycle Salvage Cost"})
                lifeSum += stored(QLatin1String(field));
            EXPECT_EQ(stored(QStringLiteral("Total Lifecycle Total Cost")), lifeSum);
            auto alternateLine = [&](int line) {
                return fin::test::captionCents(shown(QStringLiteral("lblAlternateCosts_%1").arg(line)),
                                               locale);
            };
            EXPECT_EQ(stored(QStringLiteral("Total Annual Total Cost")), alternateLine(4));
            EXPECT_EQ(stored(QStringLiteral("Total Lifecycle Total Cost")), alternateLine(11));
            EXPECT_EQ(stored(QStringLiteral("Total Annual Power Cost")) +
                          stored(QStringLiteral("Total Annual Other Energy Cost")),
                      alternateLine(0));
            EXPECT_EQ(stored(QStringLiteral("Lifecycle Equipment Replacement Total Costs")),
                      alternateLine(18));
            EXPECT_EQ(stored(QStringLiteral("Total Lifecycle Salvage Cost")), alternateLine(10));
            for (int line : {15, 17, 18, 10, 13, 3})
                EXPECT_NE(alternateLine(line), 0) << "alternate line " << line;
            // The analysis prints the same totals as the breakdown.
            const ReportLayout concise = filled(FinanceReportKind::Concise);
            const ReportLayout analysis = filled(FinanceReportKind::Analysis);
            EXPECT_EQ(caption(analysis, "lblAnnualTotalCostGeothermal"),
                      caption(concise, "lblAnnualTotalCostTotal"));
            EXPECT_EQ(caption(analysis, "lblLifecycleTotalCostGeothermal"),
                      caption(concise, "lblLifecycleTotalCostTotal"));
        }
    }
    QLocale::setDefault(before);
    EXPECT_GT(roundedApart, 0);
}

TEST_F(FinanceReports, InputsReportsPrintTheWindowsTexts) {
    enterGeothermal();
    for (int metric : {0, 1}) {
        w->MetricCheck()->setChecked(metric == 1);
        calculate();
        for (FinanceReportKind kind : {FinanceReportKind::ConciseInputs, FinanceReportKind::DetailedInputs}) {
            const ReportLayout l = filled(kind);
            EXPECT_EQ(caption(l, "PeakCapacityCoolingTextLabel"),
                      shown(QStringLiteral("txtGeoInstalledCapacity_0")));
            EXPECT_EQ(caption(l, "HybridTypeHeatingTextLabel"), QStringLiteral("Boiler"));
            EXPECT_EQ(caption(l, "FuelTypeHeatingTextLabel"), QStringLiteral("Natural Gas"));
            EXPECT_EQ(caption(l, "PeakCapacityLabel"), metric ? QStringLiteral("Peak Capacity: (kW)")
                                                              : QStringLiteral("Peak Capacity: (kBtu/hr)"));
            // The geothermal unit costs come from the cost table: per m2 ten
            // point seven six times the cost per ft2.
            const double perSqft = w->model().systemTypeCosts[0].installationCost[0];
            EXPECT_EQ(caption(l, "EquipmentInstallationCostsTextLabel"),
                      QString::number(metric ? perSqft * 10.76 : perSqft, 'f', 2));
            EXPECT_EQ(caption(l, "ElectricityInflationRateTextLabel"), QStringLiteral("3.0"));
            EXPECT_EQ(caption(l, "ElectricityCostsSummerTextLabel"),
                      shown(QStringLiteral("txtSummerRate_0")));
            EXPECT_TRUE(caption(l, "TitleLabel").startsWith(QStringLiteral("Finance Inputs Report  -  ")));
        }
    }
    // The geothermal depreciation schedule: straight line with its years, or MACRS.
    w->MetricCheck()->setChecked(false);
    c<QCheckBox>(QStringLiteral("macrsCheck"))->setChecked(false);
    w->macrsCheck_Click();
    type(QStringLiteral("txtTaxCredit_3"), QStringLiteral("10"));
    ReportLayout l = filled(FinanceReportKind::DetailedInputs);
    EXPECT_EQ(caption(l, "GeothermalDepreciationScheduleTextLabel"),
              QStringLiteral("Geo. Depreciation (straight line) - 10 ") +
                  shown(QStringLiteral("lblTaxCreditUnits_3")));
    EXPECT_EQ(caption(l, "AltSystemCapacityLabel"), QStringLiteral("Hybrid System Capacity: (kBtu/hr)"));
    c<QCheckBox>(QStringLiteral("macrsCheck"))->setChecked(true);
    w->macrsCheck_Click();
    l = filled(FinanceReportKind::ConciseInputs);
    EXPECT_EQ(caption(l, "GeothermalDepreciationScheduleTextLabel"), QStringLiteral("MACRS"));
    EXPECT_EQ(l.control(QStringLiteral("ConventionalDepreciationScheduleTextLabel")), nullptr);
}

TEST_F(FinanceReports, DetailedPrintsWriteFreshAlternateRows) {
    enterGeothermal();
    // Alternates 1 and 3 qualify; 2 has no efficiency (one of 0 in a mode
    // that runs, beside one given in the other, is refused at Calculate).
    enterAlternate(0, QStringLiteral("Water-cooled Chiller"), 5.0, 0.85);
    enterAlternate(1);
    const double secondCooling = w->model().alternateSystem[1].unitEfficiency[0];
    w->model().alternateSystem[1].unitEfficiency[0] = 0;
    w->model().alternateSystem[1].unitEfficiency[1] = 0;
    enterAlternate(2);
    calculate();
    ReportPreparation p =
        prepareFinanceReport(FinanceReportKind::DetailedInputs, w->reportSource(), ReportLogo{});
    ASSERT_TRUE(p.document) << p.databaseError.toStdString();
    QString error;
    auto db = ReportDatabase::open(ReportDatabaseKind::Finance, &error);
    ASSERT_TRUE(db) << error.toStdString();
    auto rows = db->rows(QStringLiteral("Conventional Systems Data Table"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(QStringLiteral("System ID")).toInt(), 1);
    EXPECT_EQ(rows[1].value(QStringLiteral("System ID")).toInt(), 3);
    // A water-cooled chiller at COP 5 is 12 / (3.412 x 5) kW per ton; a boiler at 0.85 is 85 %.
    EXPECT_NEAR(rows[0].value(QStringLiteral("Unit Efficiency Cooling")).toDouble(), 0.70340, 5e-6);
    EXPECT_NEAR(rows[0].value(QStringLiteral("Unit Efficiency Heating")).toDouble(), 85.0, 1e-9);
    EXPECT_NEAR(rows[1].value(QStringLiteral("Unit Efficiency Cooling")).toDouble(), 10.236, 1e-9);
    EXPECT_EQ(rows[0].value(QStringLiteral("Project ID")).toInt(), 1);
    // No replacement period in the cost table: no salvage, not the engine's marker of it.
    ASSERT_EQ(w->model().alternateSystem[0].totalLifecycleSalvageCost, fin::kNoSalvage);
    EXPECT_EQ(rows[0].value(QStringLiteral("Total Lifecycle Salvage Cost")).toDouble(), 0.0);
    // The report lists one band per row.
    ASSERT_EQ(p.document->data().count(), 1);
    EXPECT_EQ(p.document->data().rows[0].chapter(QStringLiteral("SystemDetails")).count(), 2);

    // A concise print leaves the rows as they are; the next detailed print
    // writes them afresh from the window: now all three qualify.
    w->model().alternateSystem[1].unitEfficiency[0] = secondCooling;
    w->model().alternateSystem[1].unitEfficiency[1] = 0.9;
    calculate();
    ASSERT_TRUE(prepareFinanceReport(FinanceReportKind::Concise, w->reportSource(), ReportLogo{}).document);
    EXPECT_EQ(db->rows(QStringLiteral("Conventional Systems Data Table")).size(), 2u);
    w->MetricCheck()->setChecked(true);
    calculate();
    ASSERT_TRUE(prepareFinanceReport(FinanceReportKind::Detailed, w->reportSource(), ReportLogo{}).document);
    rows = db->rows(QStringLiteral("Conventional Systems Data Table"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].value(QStringLiteral("System ID")).toInt(), 2);
    const fin::SystemDetails& a = w->model().alternateSystem[0];
    // Metric: the COP as stored, capacities in kW, water in litres, CO2 in tonnes.
    EXPECT_NEAR(rows[0].value(QStringLiteral("Unit Efficiency Cooling")).toDouble(), 5.0, 1e-12);
    EXPECT_NEAR(rows[0].value(QStringLiteral("Installed Capacity Cooling")).toDouble(), 120 * 0.2931, 1e-9);
    // The band's cells are stored as they print (tenths, cents), each total
    // the sum of its cells: within their rounding of the model's values.
    auto field = [&](const char* name) { return rows[0].value(QLatin1String(name)).toDouble(); };
    EXPECT_NEAR(field("Total Annual CO2 Amount"), a.totalAnnualCO2Amount * 0.907185, 0.1);
    EXPECT_DOUBLE_EQ(field("Total Annual CO2 Amount"),
                     field("Annual CO2 Amount Cooling") + field("Annual CO2 Amount Heating"));
    EXPECT_NEAR(field("Total Lifecycle Total Cost"),
                a.totalLifeCycleTotalCost - w->model().taxData.altDepreciation[0], 0.06);
}

// Wherever a report prints an amount of fuel, its unit stands with it and
// follows the unit switch: natural gas in therms of 100 kBtu in English
// units, in kWh (100000 Btu of 1055.05585262 J a therm, the factor its price converts with) in
// metric; an electric mode burns none.
TEST_F(FinanceReports, OtherFuelAmountsPrintWithTheirUnitInBothUnitSystems) {
    enterGeothermal();
    enterAlternate(0);
    for (int metric : {0, 1}) {
        w->MetricCheck()->setChecked(metric == 1);
        calculate();
        // The alternate's boiler: 120 kBtu/h at 80 % for its full-load hours.
        const double hours = w->model().alternateSystem[0].eqvFullLoadHours[1];
        ASSERT_GT(hours, 100.0);
        const double kBtu = 120 * hours / 0.8;
        const QString expected =
            metric ? Format(kBtu / 100 * (1e5 * 1055.05585262 / 3.6e6), u"#,##0.0") + QStringLiteral(" kWh")
                   : Format(kBtu / 100, u"#,##0.0") + QStringLiteral(" therm");
        ReportPreparation p =
            prepareFinanceReport(FinanceReportKind::Detailed, w->reportSource(), ReportLogo{});
        ASSERT_TRUE(p.document) << p.databaseError.toStdString();
        int page = -1;
        QRect rect;
        QString text;
        ASSERT_TRUE(
            p.document->findControl(QStringLiteral("txtAnnualFuelAmountHeating"), &page, &rect, &text));
        EXPECT_EQ(text, expected) << (metric ? "metric" : "English");
        ASSERT_TRUE(
            p.document->findControl(QStringLiteral("txtAnnualFuelAmountCooling"), &page, &rect, &text));
        EXPECT_EQ(text, QStringLiteral("None"));
        // The geothermal block: the hybrid heater's gas with its unit, the fuel named in the row title.
        const ReportLayout& l = p.document->layout();
        const QString unit = metric ? QStringLiteral(" kWh") : QStringLiteral(" therm");
        ASSERT_TRUE(p.document->findControl(QStringLiteral("lblAnnualOtherHeating"), &page, &rect, &text));
        EXPECT_TRUE(text.endsWith(unit)) << text.toStdString();
        ASSERT_TRUE(p.document->findControl(QStringLiteral("lblLifecycleOtherHeating"), &page, &rect, &text));
        EXPECT_TRUE(text.endsWith(unit)) << text.toStdString();
        EXPECT_EQ(caption(l, "lblAnnualOtherCooling"), QStringLiteral("None"));
        EXPECT_EQ(caption(l, "lblAnnualOther"), QStringLiteral("Other Fuel (Natural Gas): "));
        EXPECT_EQ(caption(l, "lblLifecycleOther"), caption(l, "lblAnnualOther"));
    }
}

TEST_F(FinanceReports, PrintRunsTheSelectionDialogThenThePreview) {
    enterGeothermal();
    enterAlternate(0); // the alternate on show runs on an efficiency of its own
    calculate();
    // The dialog opens on "Concise Form" whatever was chosen before.
    struct Case {
        int option; // the option button to click; -1 Cancel, -2 the close box
        int stored;
        const char* layout;
    };
    const Case cases[] = {{4, 5, "rptFIShortCompare2"},
                          {-1, 0, nullptr},
                          {0, 1, "rptFIShort2"},
                          {3, 4, "rptFIInputs2"},
                          {-2, 0, nullptr}};
    for (const Case& k : cases) {
        setReportDialogHandler([&](QDialog& d) {
            auto& dialog = dynamic_cast<frmFinanceOptions&>(d);
            EXPECT_TRUE(dialog.FIPrintOption[0]->isChecked());
            EXPECT_EQ(dialog.FIPrintOption[4]->text(), QStringLiteral("Financial Analysis"));
            if (k.option >= 0) {
                dialog.FIPrintOption[k.option]->setChecked(true);
                dialog.cmdOK->click();
            } else if (k.option == -1) {
                dialog.cmdCancel->click();
            } else {
                dialog.close();
            }
        });
        const int before = int(openReportPreviews().size());
        w->printReports = [this] { PrintFinanceReport(w->reportSource()); };
        w->FIPrintCommand_Click();
        EXPECT_EQ(w->FIPrintOption, k.stored);
        const auto previews = openReportPreviews();
        if (k.layout) {
            ASSERT_EQ(int(previews.size()), before + 1);
            EXPECT_EQ(previews.back()->document().layout().layoutName, QLatin1String(k.layout));
            EXPECT_TRUE(previews.back()->windowTitle().startsWith(QStringLiteral("Finance "))) << k.layout;
        } else {
            EXPECT_EQ(int(previews.size()), before);
        }
    }
}

// The options window is as wide as its title bar needs to show its title
// whole in every language. Under openbox at 1024 x 768 the Spanish window,
// 380 px wide, showed "Opciones del inform…el módulo financiero"; at 400 px
// the title shows whole.
TEST_F(FinanceReports, TheOptionsWindowShowsItsTitleWholeInEveryLanguage) {
    for (int lcid : {1033, 3082, 1041, 2052, 1042}) {
        SCOPED_TRACE(lcid);
        ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") +
                                            resourceLibraryName(lcid) + QStringLiteral(".so")));
        frmFinanceOptions dialog(w->reportSource());
        EXPECT_EQ(dialog.windowTitle(), GetResourceText(11305));
        if (lcid == 3082) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Opciones del informe del módulo financiero"));
            EXPECT_GT(dialog.width(), 380);
        }
        // No window narrower than it was made.
        EXPECT_GE(dialog.width(), 4530 / 15);
    }
    ASSERT_TRUE(loadResourceLibraryFile(englishLibrary()));
}

TEST_F(FinanceReports, ACaptionThatIsNoNumberStopsTheReportWithItsName) {
    enterGeothermal();
    enterAlternate(0); // the alternate on show runs on an efficiency of its own
    calculate();
    // Typed, and the report asked for from the menu before the box is left
    // (leaving would refuse the text and show the box's value again).
    auto* box = c<QLineEdit>(QStringLiteral("txtEmissions_1"));
    box->clear();
    box->setText(QStringLiteral("abc"));
    ASSERT_EQ(shown(QStringLiteral("txtEmissions_1")), QStringLiteral("abc"));
    messages.clear();
    EXPECT_EQ(ShowFinanceReport(FinanceReportKind::Analysis, w->reportSource()), nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("\"abc\" is not a number"))) << messages[0].toStdString();
    EXPECT_TRUE(openReportPreviews().isEmpty());
    // The other layouts do not read that box and still print.
    EXPECT_NE(ShowFinanceReport(FinanceReportKind::Concise, w->reportSource()), nullptr);
}

TEST_F(FinanceReports, HeaderCarriesTheProjectAndTheLogosByTheLogoSettings) {
    fin::FinanceProjectInformation& p = w->model().project;
    p.projectName = QStringLiteral("Library loop");
    p.clientName = QStringLiteral("County");
    p.currentDate = QDate(2026, 3, 7);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    struct Case {
        bool custom, loaded;
        bool visible;
        int alignment;
    };
    // Custom logo on with a picture: shown at the top right; on without
    // one: hidden; off: as the layout stores it (hidden, no picture).
    for (const Case& k :
         {Case{true, true, true, 1}, Case{true, false, false, 0}, Case{false, true, false, 0}}) {
        ReportLogo logo;
        logo.loadReportLogoFromFile = k.custom;
        logo.LogoImageExists = k.loaded;
        if (k.loaded) logo.logoImage = picture;
        for (FinanceReportKind kind : {FinanceReportKind::Concise, FinanceReportKind::DetailedInputs}) {
            const ReportLayout l = buildFilledFinanceReport(kind, w->reportSource(), logo);
            const ReportControl* custom = l.control(QStringLiteral("imgLogo"));
            ASSERT_TRUE(custom);
            EXPECT_EQ(custom->visible, k.visible) << k.custom << k.loaded;
            EXPECT_EQ(custom->pictureAlignment, k.alignment);
            EXPECT_EQ(custom->picture.isNull(), !(k.custom && k.loaded));
            const ReportControl* program = l.control(QStringLiteral("imgLogo2"));
            EXPECT_TRUE(program->visible);
            EXPECT_FALSE(program->picture.isNull());
            EXPECT_EQ(caption(l, "ProjectNameTextLabel"), QStringLiteral("Library loop"));
            EXPECT_EQ(caption(l, "ClientNameTextLabel"), QStringLiteral("County"));
            EXPECT_EQ(caption(l, "DateTextLabel"), QStringLiteral("3/7/2026"));
            EXPECT_EQ(caption(l, "AddressLine2TextLabel"), QString());
            EXPECT_EQ(caption(l, "FaxLabel"), QStringLiteral("Fax:"));
            EXPECT_EQ(caption(l, "CVNTitleLabel"), QStringLiteral("Corvane"));
        }
    }
}
