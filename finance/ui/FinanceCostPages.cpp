// The finance window's Utilities, Other Costs and Incentives pages.
#include "finance/ui/FinanceCostPages.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/ResourceText.h"
#include "common/ui/NumericBox.h"
#include "finance/core/FinanceCalculation.h"
#include "finance/core/FinanceEntryRules.h"
#include "finance/ui/FinancePageBoxes.h"

#include "finance/core/FinanceInputRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cvn::fin {

namespace {
const QString Money = QStringLiteral("#,###,##0.00");

QString per(const QString& a, const QString& b) {
    return a + QStringLiteral(" / ") + b;
}

// A whole number of years (half to even); a negative one becomes 0.
int16_t wholeYears(double v) {
    const double r = roundHalfEven(v);
    return r >= 0 && r <= 32767 ? int16_t(r) : int16_t(0);
}

// The same for a count of years: the reader takes whole years only, the box
// rounds a typed fraction to whole years (half to even) within the range.
BoxConfig ruledYears(BoxConfig c, const InputRule& rule) {
    c = ruledBy(std::move(c), rule);
    c.inputRule->integer = false;
    return c;
}
} // namespace

// ---- Utilities page ---------------------------------------------------------------------------------

QWidget* FinanceCostPages::buildUtilitiesPage() {
    auto* page = new QWidget(window());
    auto* top = new QVBoxLayout(page);
    top->addWidget(lbl(QStringLiteral("lblFinanceTitle_0")));
    auto* g = new QGridLayout;
    g->addWidget(lbl(QStringLiteral("lblFuelRate_2")), 0, 0);
    g->addWidget(lbl(QStringLiteral("lblFuelRate_1")), 0, 1);
    g->addWidget(lbl(QStringLiteral("lblFuelRate_0")), 0, 3);
    for (int i = 0; i < 8; ++i) {
        g->addWidget(lbl(QStringLiteral("lblFuel_%1").arg(i)), i + 1, 0);
        for (int season = 0; season < 2; ++season) {
            const QString box =
                season == 0 ? QStringLiteral("txtSummerRate_%1") : QStringLiteral("txtWinterRate_%1");
            const QString unit =
                season == 0 ? QStringLiteral("lblSummerRateUnit_%1") : QStringLiteral("lblWinterRateUnit_%1");
            auto* e = edit(box.arg(i));
            g->addWidget(e, i + 1, 1 + 2 * season);
            g->addWidget(lbl(unit.arg(i)), i + 1, 2 + 2 * season);
            BoxConfig c = nonNegative(i == kWater ? QStringLiteral("###0.0000") : P2,
                                      UnitConversion::scale(1.0 / priceFactor(i)));
            if (i == kPropane) c.metricPattern = QStringLiteral("###0.000");
            bind(
                e, ruledBy(c, financeInputRules().price),
                [this, i, season] { return m.utility[i].cost[season]; },
                [this, i, season](double v) { m.utility[i].cost[season] = v; });
        }
    }
    top->addLayout(g);
    top->addWidget(lbl(QStringLiteral("lblFinanceTitle_7")));
    auto* frame = new QGroupBox(page);
    auto* f = new QGridLayout(frame);
    const int order[3] = {1, 2, 0}; // top to bottom
    for (int r = 0; r < 3; ++r) {
        const int i = order[r];
        f->addWidget(lbl(QStringLiteral("lblInflation_%1").arg(i)), r, 0);
        if (i == 1) {
            auto* sources = new QComboBox(frame);
            sources->setObjectName(QStringLiteral("cbxEnergyInflationRate"));
            own(sources);
            QObject::connect(sources, &QComboBox::activated, window(),
                             [this] { cbxEnergyInflationRate_Click(); });
            f->addWidget(sources, r, 1);
        }
        auto* e = edit(QStringLiteral("txtInflationRate_%1").arg(i));
        f->addWidget(e, r, 2);
        f->addWidget(lbl(QStringLiteral("lblInflationRateUnits_%1").arg(i)), r, 3);
        const FinanceInputRules& rules = financeInputRules();
        BoxConfig c = nonNegative(P1);
        c.inputRule = i == 0   ? rules.discountRate
                      : i == 1 ? rules.fuelInflationRate
                               : rules.maintenanceInflationRate;
        std::function<double&()> member;
        if (i == 0)
            member = [this]() -> double& { return m.discountRate; };
        else if (i == 1)
            member = [this]() -> double& { return m.utility[m.currentInflationSource].inflationRate; };
        else
            member = [this]() -> double& { return m.maintenanceInflationRate; };
        bind(
            e, c, [member] { return member(); }, [member](double v) { member() = v; });
    }
    top->addWidget(frame);
    top->addStretch();
    return page;
}

void FinanceCostPages::SetUtilitiesTabCaptions() {
    auto set = [this](const QString& name, const QString& t) { ctl<QLabel>(name)->setText(t); };
    set(QStringLiteral("lblFinanceTitle_0"), QLatin1Char(' ') + T_(11100));
    set(QStringLiteral("lblFinanceTitle_7"), QLatin1Char(' ') + T_(16408));
    set(QStringLiteral("lblFuelRate_2"), T_(11102));
    set(QStringLiteral("lblFuelRate_1"), T_(11151));
    set(QStringLiteral("lblFuelRate_0"), T_(11150));
    for (int i = 0; i < 8; ++i)
        set(QStringLiteral("lblFuel_%1").arg(i), colon(m.sources.name[i]));
    set(QStringLiteral("lblSummerRateUnit_0"), per(T_(11141), T_(5105)));
    set(QStringLiteral("lblWinterRateUnit_0"), per(T_(11141), T_(5105)));
    const int rows[3] = {16409, 16410, 16411}; // discount, fuel and maintenance inflation
    for (int i = 0; i < 3; ++i) {
        set(QStringLiteral("lblInflation_%1").arg(i), colon(T_(rows[i])));
        set(QStringLiteral("lblInflationRateUnits_%1").arg(i), T_(11064));
    }
    auto* sources = ctl<QComboBox>(QStringLiteral("cbxEnergyInflationRate"));
    sources->clear();
    for (int i = 0; i < 8; ++i)
        sources->addItem(m.sources.name[i]);
    sources->setCurrentIndex(m.currentInflationSource);
    for (int i = 0; i < 3; ++i)
        box(QStringLiteral("txtInflationRate_%1").arg(i))->show();
}

void FinanceCostPages::ShowUtilitiesTabValues() {
    const bool met = metric();
    // English and metric unit words of sources 1 to 7.
    const char* english[8] = {"kWh", "Gallon", "therm", "Gallon", "ton", "ton", "ton", "Gallon"};
    const char* metricWords[8] = {"kWh", "Liter", "kWh", "Liter", "tonne", "tonne", "tonne", "Liter"};
    for (int i = 1; i < 8; ++i) {
        const QString unit = per(T_(11141), QString::fromLatin1(met ? metricWords[i] : english[i]));
        ctl<QLabel>(QStringLiteral("lblSummerRateUnit_%1").arg(i))->setText(unit);
        ctl<QLabel>(QStringLiteral("lblWinterRateUnit_%1").arg(i))->setText(unit);
    }
    for (int i = 0; i < 8; ++i) {
        box(QStringLiteral("txtSummerRate_%1").arg(i))->show();
        box(QStringLiteral("txtWinterRate_%1").arg(i))->show();
    }
}

void FinanceCostPages::cbxEnergyInflationRate_Click() {
    const int i = m.sources.indexOf(ctl<QComboBox>(QStringLiteral("cbxEnergyInflationRate"))->currentText());
    if (i >= 0) m.currentInflationSource = int16_t(i);
    box(QStringLiteral("txtInflationRate_1"))->show();
}

// ---- Other Costs page ---------------------------------------------------------------------------------

QWidget* FinanceCostPages::buildOtherCostsPage() {
    auto* page = new QWidget(window());
    auto* top = new QGridLayout(page);
    int r = 0;
    auto row = [&](const QString& caption, const QString& boxName, const QString& unit) {
        top->addWidget(lbl(caption), r, 0);
        top->addWidget(edit(boxName), r, 1);
        top->addWidget(lbl(unit), r, 2);
        ++r;
    };
    top->addWidget(lbl(QStringLiteral("lblFinanceTitle_8")), r++, 0, 1, 3);
    row(QStringLiteral("lblEmissions_0"), QStringLiteral("txtEmissions_0"),
        QStringLiteral("lblEmissionsUnits_0"));
    row(QStringLiteral("lblEmissions_1"), QStringLiteral("txtEmissions_1"),
        QStringLiteral("lblEmissionsUnits_1"));
    auto* help = new QPushButton(QStringLiteral("?"), page);
    help->setObjectName(QStringLiteral("SOC02Emissions"));
    own(help);
    help->setMaximumWidth(30);
    QObject::connect(help, &QPushButton::clicked, window(),
                     [this] { m_hooks.showHelpPage(QStringLiteral("C02EmissionsRates")); });
    top->addWidget(help, r - 1, 3);
    row(QStringLiteral("lblEmissions_2"), QStringLiteral("txtEmissions_2"),
        QStringLiteral("lblEmissionsUnits_2"));
    top->addWidget(lbl(QStringLiteral("lblFinanceTitle_9")), r++, 0, 1, 3);
    row(QStringLiteral("lblFacilityCosts_7"), QStringLiteral("txtMechanicalRoom_2"),
        QStringLiteral("lblFacilityUnits_5"));
    row(QStringLiteral("lblFacilityCosts_0"), QStringLiteral("txtMechanicalRoom_0"),
        QStringLiteral("lblFacilityUnits_0"));
    row(QStringLiteral("lblFacilityCosts_1"), QStringLiteral("txtMechanicalRoom_1"),
        QStringLiteral("lblFacilityUnits_1"));
    top->addWidget(lbl(QStringLiteral("lblFinanceTitle_5")), r++, 0, 1, 3);

    auto* inner = new QTabWidget(page);
    inner->setObjectName(QStringLiteral("sstOtherCosts"));
    own(inner);
    auto* sub = new QWidget(inner);
    auto* s = new QGridLayout(sub);
    s->addWidget(lbl(QStringLiteral("lblSubsurfaceCostsHead")), 0, 1);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(sub);
        o->setObjectName(QStringLiteral("optLA_%1").arg(i + 2));
        own(o);
        QObject::connect(o, &QRadioButton::clicked, window(), [this, i] { m_hooks.basisChosen(i + 2); });
        s->addWidget(o, i + 1, 0);
        s->addWidget(edit(QStringLiteral("txtSubsurfaceCosts_%1").arg(i)), i + 1, 1);
        s->addWidget(lbl(QStringLiteral("lblFacilityUnits_%1").arg(7 + i)), i + 1, 2);
    }
    s->setRowStretch(3, 1);
    inner->addTab(sub, QString());
    auto* equip = new QWidget(inner);
    auto* e = new QGridLayout(equip);
    e->addWidget(lbl(QStringLiteral("lblFacilityCosts_3")), 0, 0);
    auto* type = new QComboBox(equip);
    type->setObjectName(QStringLiteral("cbxSystemMaintenanceType"));
    own(type);
    QObject::connect(type, &QComboBox::activated, window(), [this] { cbxSystemMaintenanceType_Click(); });
    e->addWidget(type, 0, 1, 1, 2);
    e->addWidget(lbl(QStringLiteral("lblFacilityCosts_2")), 0, 3);
    auto* fuel = new QComboBox(equip);
    fuel->setObjectName(QStringLiteral("cbxMaintenanceFuelType"));
    own(fuel);
    QObject::connect(fuel, &QComboBox::activated, window(), [this] { cbxMaintenanceFuelType_Click(); });
    e->addWidget(fuel, 0, 4, 1, 2);
    const struct {
        int caption, box, unit, row, col;
    } cells[] = {{4, 0, 2, 1, 0}, {5, 1, 3, 1, 3}, {6, 4, 4, 2, 0}, {8, 3, 6, 2, 3}};
    for (const auto& c : cells) {
        e->addWidget(lbl(QStringLiteral("lblFacilityCosts_%1").arg(c.caption)), c.row, c.col);
        e->addWidget(edit(QStringLiteral("txtEquipmentCosts_%1").arg(c.box)), c.row, c.col + 1);
        e->addWidget(lbl(QStringLiteral("lblFacilityUnits_%1").arg(c.unit)), c.row, c.col + 2);
    }
    e->setRowStretch(3, 1);
    inner->addTab(equip, QString());
    top->addWidget(inner, r++, 0, 1, 4);
    top->setRowStretch(r, 1);

    // Boxes.
    const FinanceInputRules& rules = financeInputRules();
    BoxConfig rate = nonNegative(P1, UnitConversion::scale(1.0 / fu::LbPerKg));
    rate.inputRule = rules.co2Rate;
    bind(
        ctl<QLineEdit>(QStringLiteral("txtEmissions_0")), rate, [this] { return m.co2Data.rate; },
        [this](double v) { m.co2Data.rate = v; });
    BoxConfig cost = nonNegative(P2, UnitConversion::scale(1.0 / fu::TonnePerTon));
    cost.mismatchValue = 1.0;
    cost.inputRule = rules.co2Cost;
    bind(
        ctl<QLineEdit>(QStringLiteral("txtEmissions_1")), cost, [this] { return m.co2Data.cost; },
        [this](double v) { m.co2Data.cost = v; });
    BoxConfig delay = nonNegative(P0);
    delay.mismatchValue = 2;
    delay.inputRule = rules.co2Delay;
    bind(
        ctl<QLineEdit>(QStringLiteral("txtEmissions_2")), delay, [this] { return double(m.co2Data.delay); },
        [this](double v) { m.co2Data.delay = wholeYears(v); });
    bind(
        ctl<QLineEdit>(QStringLiteral("txtMechanicalRoom_2")),
        ruledBy(nonNegative(QStringLiteral("#,###,##0"), UnitConversion::scale(1.0 / fu::SqftPerSqmShort)),
                rules.extent),
        [this] { return m.floorSpace; }, [this](double v) { m.floorSpace = v; });
    bind(
        ctl<QLineEdit>(QStringLiteral("txtMechanicalRoom_0")),
        ruledBy(nonNegative(P2, UnitConversion::scale(fu::SqftPerSqmShort)), rules.price),
        [this] { return m.buildingConstructionCost; }, [this](double v) { m.buildingConstructionCost = v; });
    bind(
        ctl<QLineEdit>(QStringLiteral("txtMechanicalRoom_1")),
        ruledBy(nonNegative(P2, UnitConversion::scale(fu::SqftPerSqmShort)), rules.price),
        [this] { return m.leaseValue; }, [this](double v) { m.leaseValue = v; });
    auto* perLength = bind(
        ctl<QLineEdit>(QStringLiteral("txtSubsurfaceCosts_0")),
        ruledBy(nonNegative(P2, UnitConversion::scale(fu::FeetPerMetre, 1.0 / fu::MetrePerFoot)),
                rules.price),
        [this] { return m.subsurfaceCostPerLength; }, [this](double v) { m.subsurfaceCostPerLength = v; });
    auto* perArea = bind(
        ctl<QLineEdit>(QStringLiteral("txtSubsurfaceCosts_1")),
        ruledBy(nonNegative(P2, UnitConversion::scale(fu::SqftPerSqmShort)), rules.price),
        [this] { return m.subsurfaceCostPerArea; }, [this](double v) { m.subsurfaceCostPerArea = v; });
    for (NumericBox* b : {perLength, perArea})
        b->afterStore = [this] { UpdateSubsurfaceEquipmentCost(m); };
    auto row_ = [this]() -> SystemCosts& {
        SyncCostSelection();
        return m.systemTypeCosts[m.currentCostSystemType];
    };
    auto slot = [this] { return int(m.currentCostFuelSlot); };
    bind(
        ctl<QLineEdit>(QStringLiteral("txtEquipmentCosts_0")),
        ruledBy(nonNegative(P2, UnitConversion::scale(fu::SqftPerSqmShort)), rules.price),
        [this, slot] { return m.systemTypeCosts[m.currentCostSystemType].installationCost[slot()]; },
        [row_, slot](double v) { row_().installationCost[slot()] = v; });
    bind(
        ctl<QLineEdit>(QStringLiteral("txtEquipmentCosts_1")),
        ruledBy(nonNegative(P2, UnitConversion::scale(fu::SqftPerSqmShort)), rules.price),
        [this, slot] { return m.systemTypeCosts[m.currentCostSystemType].maintenanceCost[slot()]; },
        [row_, slot](double v) { row_().maintenanceCost[slot()] = v; });
    bind(
        ctl<QLineEdit>(QStringLiteral("txtEquipmentCosts_4")),
        ruledBy(nonNegative(P2, UnitConversion::scale(fu::SqftPerSqmShort)), rules.price),
        [this, slot] { return m.systemTypeCosts[m.currentCostSystemType].controlsCost[slot()]; },
        [row_, slot](double v) { row_().controlsCost[slot()] = v; });
    BoxConfig years = nonNegative(P0);
    years.minValue.reset();
    years.accepts = [](double v) { return roundHalfEven(v) >= 0; };
    years.variants |= VariantR; // leaving shows the whole number stored
    bind(
        ctl<QLineEdit>(QStringLiteral("txtEquipmentCosts_3")), ruledYears(years, rules.years),
        [this, slot] { return double(m.systemTypeCosts[m.currentCostSystemType].replacementPeriod[slot()]); },
        [row_, slot](double v) { row_().replacementPeriod[slot()] = wholeYears(v); });
    return page;
}

void FinanceCostPages::SetOtherCostsTabCaptions() {
    auto set = [this](const QString& name, const QString& t) {
        if (auto* l = ctl<QLabel>(name)) l->setText(t);
    };
    set(QStringLiteral("lblFinanceTitle_8"), QLatin1Char(' ') + T_(16412));
    set(QStringLiteral("lblFinanceTitle_9"), QLatin1Char(' ') + T_(16413));
    set(QStringLiteral("lblFinanceTitle_5"), QLatin1Char(' ') + T_(16414));
    set(QStringLiteral("lblEmissions_0"), colon(T_(16415)));
    set(QStringLiteral("lblEmissions_1"), colon(T_(16416)));
    set(QStringLiteral("lblEmissions_2"), colon(T_(16417)));
    set(QStringLiteral("lblFacilityCosts_7"), colon(T_(16418)));
    set(QStringLiteral("lblFacilityCosts_0"), colon(T_(16419)));
    set(QStringLiteral("lblFacilityCosts_1"), colon(T_(16420)));
    set(QStringLiteral("lblFacilityCosts_3"), colon(T_(16421)));
    set(QStringLiteral("lblFacilityCosts_2"), colon(T_(11210)));
    set(QStringLiteral("lblFacilityCosts_4"), colon(T_(11259)));
    set(QStringLiteral("lblFacilityCosts_5"), colon(T_(11256)));
    set(QStringLiteral("lblFacilityCosts_6"), colon(T_(6706)));
    set(QStringLiteral("lblFacilityCosts_8"), colon(T_(6709)));
    set(QStringLiteral("lblEmissionsUnits_2"), QStringLiteral("yr"));
    set(QStringLiteral("lblFacilityUnits_6"), QStringLiteral("yr"));
    set(QStringLiteral("lblSubsurfaceCostsHead"), T_(11009).toUpper()); // "COSTS"
    auto* inner = ctl<QTabWidget>(QStringLiteral("sstOtherCosts"));
    inner->setTabText(0, T_(6705));
    inner->setTabText(1, T_(9215));
    ctl<QRadioButton>(QStringLiteral("optLA_2"))->setText(QStringLiteral("      ") + colon(T_(16430)));
    ctl<QRadioButton>(QStringLiteral("optLA_3"))->setText(QStringLiteral("      ") + colon(T_(6722)));
    const TextSource text = resourceTexts();
    auto* type = ctl<QComboBox>(QStringLiteral("cbxSystemMaintenanceType"));
    type->clear();
    for (const CostSystemChoice& c : costSystemChoices())
        type->addItem(text(c.nameId));
    // The lists show the row and fuel slot the analysis holds (a project's,
    // the defaults'), so that opening a project changes neither; a row or a
    // slot the lists do not offer shows the first of each.
    const QList<CostSystemChoice>& choices = costSystemChoices();
    int shown = 0;
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].row == m.currentCostSystemType) shown = i;
    type->setCurrentIndex(shown);
    showCostFuels(choices[shown], m.currentCostFuelSlot);
    box(QStringLiteral("txtEmissions_2"))->show();
}

void FinanceCostPages::showCostFuels(const CostSystemChoice& type, int slot) {
    const TextSource text = resourceTexts();
    auto* fuel = ctl<QComboBox>(QStringLiteral("cbxMaintenanceFuelType"));
    fuel->clear();
    int shown = 0;
    for (int id : type.fuelIds) {
        if (costFuelSlot(text(id), text) == slot) shown = fuel->count();
        fuel->addItem(text(id));
    }
    fuel->setCurrentIndex(shown);
    fuel->setEnabled(true);
}

void FinanceCostPages::SyncCostSelection() {
    const TextSource text = resourceTexts();
    const QString type = ctl<QComboBox>(QStringLiteral("cbxSystemMaintenanceType"))->currentText();
    for (int row = 0; row < 10; ++row)
        if (m.systemTypeCosts[row].name == type) {
            m.currentCostSystemType = int16_t(row);
            break;
        }
    const int slot =
        costFuelSlot(ctl<QComboBox>(QStringLiteral("cbxMaintenanceFuelType"))->currentText(), text);
    if (slot >= 0) m.currentCostFuelSlot = int16_t(slot);
}

void FinanceCostPages::ShowOtherCostsTabValues() {
    SyncCostSelection();
    const bool met = metric();
    const QString dollar = T_(11141);
    const QString area = T_(met ? 3514 : 3515);
    auto set = [this](const QString& name, const QString& t) { ctl<QLabel>(name)->setText(t); };
    set(QStringLiteral("lblEmissionsUnits_0"), per(QLatin1String(met ? "kg" : "lbs"), T_(5105)));
    set(QStringLiteral("lblEmissionsUnits_1"), per(dollar, QLatin1String(met ? "tonne" : "ton")));
    set(QStringLiteral("lblFacilityUnits_5"), area);
    set(QStringLiteral("lblFacilityUnits_0"), per(dollar, area));
    set(QStringLiteral("lblFacilityUnits_1"),
        dollar + QStringLiteral(" / (") + area + QStringLiteral(" * yr)"));
    set(QStringLiteral("lblFacilityUnits_2"), per(dollar, area));
    set(QStringLiteral("lblFacilityUnits_3"), per(per(dollar, area), QStringLiteral("yr")));
    set(QStringLiteral("lblFacilityUnits_4"), per(dollar, area));
    set(QStringLiteral("lblFacilityUnits_7"), per(dollar, T_(met ? 3306 : 3307)));
    set(QStringLiteral("lblFacilityUnits_8"), per(dollar, area));
    for (const char* name :
         {"txtEmissions_0", "txtEmissions_1", "txtMechanicalRoom_0", "txtMechanicalRoom_1",
          "txtMechanicalRoom_2", "txtEquipmentCosts_0", "txtEquipmentCosts_1", "txtEquipmentCosts_4",
          "txtSubsurfaceCosts_0", "txtSubsurfaceCosts_1", "txtEquipmentCosts_3"})
        box(QString::fromLatin1(name))->show();
}

void FinanceCostPages::cbxSystemMaintenanceType_Click() {
    const TextSource text = resourceTexts();
    const QString type = ctl<QComboBox>(QStringLiteral("cbxSystemMaintenanceType"))->currentText();
    for (const CostSystemChoice& c : costSystemChoices()) {
        if (text(c.nameId) != type) continue;
        showCostFuels(c, -1); // the type's first fuel
        break;
    }
    ShowOtherCostsTabValues();
}

void FinanceCostPages::cbxMaintenanceFuelType_Click() {
    ShowOtherCostsTabValues();
}

void FinanceCostPages::showBasis(int basis) {
    ctl<QRadioButton>(QStringLiteral("optLA_%1").arg(basis + 2))->setChecked(true);
    ctl<QLineEdit>(QStringLiteral("txtSubsurfaceCosts_0"))->setEnabled(basis == 0);
    ctl<QLineEdit>(QStringLiteral("txtSubsurfaceCosts_1"))->setEnabled(basis == 1);
}

void FinanceCostPages::allowAreaBasis(bool allowed) {
    ctl<QRadioButton>(QStringLiteral("optLA_3"))->setEnabled(allowed);
}

// ---- Incentives page ------------------------------------------------------------------------------------

QWidget* FinanceCostPages::buildIncentivesPage() {
    auto* page = new QWidget(window());
    auto* g = new QGridLayout(page);
    int r = 0;
    auto row = [&](int caption, int box) {
        g->addWidget(lbl(QStringLiteral("lblTaxCredit_%1").arg(caption)), r, 0);
        g->addWidget(edit(QStringLiteral("txtTaxCredit_%1").arg(box)), r, 1);
        g->addWidget(lbl(QStringLiteral("lblTaxCreditUnits_%1").arg(box)), r, 2);
        ++r;
    };
    g->addWidget(lbl(QStringLiteral("lblFinanceTitle_1")), r++, 0, 1, 3);
    row(0, 0);
    row(1, 1);
    g->addWidget(lbl(QStringLiteral("lblFinanceTitle_6")), r++, 0, 1, 3);
    row(5, 5);
    row(4, 4);
    g->addWidget(lbl(QStringLiteral("lblTaxCredit_3")), r, 0);
    auto* macrs = new QCheckBox(page);
    macrs->setObjectName(QStringLiteral("macrsCheck"));
    own(macrs);
    QObject::connect(macrs, &QCheckBox::clicked, window(), [this] { macrsCheck_Click(); });
    g->addWidget(macrs, r++, 1);
    row(7, 3);
    row(2, 2);
    g->addWidget(lbl(QStringLiteral("lblTaxCredit_8")), r, 0);
    auto* salvage = new QCheckBox(page);
    salvage->setObjectName(QStringLiteral("salvageCheck"));
    own(salvage);
    QObject::connect(salvage, &QCheckBox::toggled, window(), [this](bool on) { m.salvageCheck = on; });
    g->addWidget(salvage, r++, 1);
    g->addWidget(lbl(QStringLiteral("lblFinanceTitle_11")), r++, 0, 1, 3);
    row(6, 6);
    g->setRowStretch(r, 1);

    const FinanceInputRules& rules = financeInputRules();
    BoxConfig percent = ruledBy(nonNegative(P1), rules.percent);
    TaxIncentives* t = &m.taxData;
    // The two tax credits exclude each other: a credit is refused while the
    // other is held (never set to 0 to make room), naming both.
    InputRule investment = rules.percent, fixed = rules.money;
    investment.name = T_(16423);
    fixed.name = T_(16424);
    const auto excluded = [](const InputRule& typed, const InputRule& other, std::function<double()> held) {
        return [typed, other, held](double v, bool metric) {
            constexpr int TextRelatedEntryRefused = 20170; // %1 was not set to %2, as %3 is %4.
            return ProgramText(TextRelatedEntryRefused, QStringLiteral("%1 was not set to %2, as %3 is %4."))
                .arg(typed.name, typed.valueText(v, metric), other.name, other.valueText(held(), metric));
        };
    };
    BoxConfig investmentBox = ruledBy(nonNegative(P1), investment);
    investmentBox.accepts = [t](double v) { return v == 0 || t->fixedTaxCredit == 0; };
    investmentBox.refusedWhy = excluded(investment, fixed, [t] { return t->fixedTaxCredit; });
    BoxConfig fixedBox = ruledBy(nonNegative(Money), fixed);
    fixedBox.accepts = [t](double v) { return v == 0 || t->percentageTaxCredit == 0; };
    fixedBox.refusedWhy = excluded(fixed, investment, [t] { return t->percentageTaxCredit; });
    auto* b = bind(
        ctl<QLineEdit>(QStringLiteral("txtTaxCredit_0")), investmentBox,
        [t] { return t->percentageTaxCredit; }, [t](double v) { t->percentageTaxCredit = v; });
    b->afterLeave = [this] { setTaxCreditColours(); };
    b = bind(
        ctl<QLineEdit>(QStringLiteral("txtTaxCredit_1")), fixedBox, [t] { return t->fixedTaxCredit; },
        [t](double v) { t->fixedTaxCredit = v; });
    b->afterLeave = [this] { setTaxCreditColours(); };
    bind(
        ctl<QLineEdit>(QStringLiteral("txtTaxCredit_5")), percent, [t] { return t->percentageTaxRate; },
        [t](double v) { t->percentageTaxRate = v; });
    bind(
        ctl<QLineEdit>(QStringLiteral("txtTaxCredit_4")), percent,
        [t] { return t->firstYearPercentageTaxCredit; },
        [t](double v) { t->firstYearPercentageTaxCredit = v; });
    BoxConfig years = nonNegative(P0);
    years.minValue.reset();
    years.accepts = [](double v) { return roundHalfEven(v) >= 0; };
    years = ruledYears(years, rules.years);
    bind(
        ctl<QLineEdit>(QStringLiteral("txtTaxCredit_3")), years,
        [t] { return double(t->geothermalDepreciationSchedule); },
        [t](double v) { t->geothermalDepreciationSchedule = wholeYears(v); });
    bind(
        ctl<QLineEdit>(QStringLiteral("txtTaxCredit_2")), years,
        [t] { return double(t->conventionalDepreciationSchedule); },
        [t](double v) { t->conventionalDepreciationSchedule = wholeYears(v); });
    bind(
        ctl<QLineEdit>(QStringLiteral("txtTaxCredit_6")),
        ruledBy(nonNegative(Money, UnitConversion::scale(1.0 / fu::KwPerKbtuh)), rules.price),
        [t] { return t->renewableHeatIncentive; }, [t](double v) { t->renewableHeatIncentive = v; });
    return page;
}

// The two tax credits exclude each other: the box of the one not held is
// shown greyed while the other is held.
void FinanceCostPages::setTaxCreditColours() {
    const TaxIncentives& t = m.taxData;
    const bool credits[] = {t.percentageTaxCredit != 0, t.fixedTaxCredit != 0};
    for (int k = 0; k < 2; ++k)
        ctl<QLineEdit>(QStringLiteral("txtTaxCredit_%1").arg(k))
            ->setStyleSheet(!credits[k] && credits[1 - k]
                                ? QStringLiteral("background-color: palette(button);")
                                : QString());
}

void FinanceCostPages::ShowIncentivesTab() {
    auto set = [this](const QString& name, const QString& t) { ctl<QLabel>(name)->setText(t); };
    set(QStringLiteral("lblFinanceTitle_1"), QLatin1Char(' ') + T_(11072));
    set(QStringLiteral("lblFinanceTitle_6"), QLatin1Char(' ') + T_(6731));
    set(QStringLiteral("lblFinanceTitle_11"), QLatin1Char(' ') + T_(16422));
    const struct {
        int label;
        int text;
    } rows[] = {{0, 16423}, {1, 16424}, {5, 16425}, {4, 16426}, {2, 16427}, {6, 16422}, {3, 16428}};
    for (const auto& row : rows)
        set(QStringLiteral("lblTaxCredit_%1").arg(row.label), colon(T_(row.text)));
    set(QStringLiteral("lblTaxCredit_7"), colon(T_(6728)));
    set(QStringLiteral("lblTaxCredit_8"), colon(T_(6730)));
    ctl<QCheckBox>(QStringLiteral("macrsCheck"))->setText(T_(6729));
    ctl<QCheckBox>(QStringLiteral("salvageCheck"))->setText(T_(9040));
    const QString dollar = T_(11141);
    for (int i : {0, 4, 5})
        set(QStringLiteral("lblTaxCreditUnits_%1").arg(i), T_(11064));
    set(QStringLiteral("lblTaxCreditUnits_1"), per(dollar, T_(16429)));
    for (int i : {2, 3})
        set(QStringLiteral("lblTaxCreditUnits_%1").arg(i), QStringLiteral("yr"));
    set(QStringLiteral("lblTaxCreditUnits_6"), per(dollar, metric() ? T_(5105) : T_(5109)));
    for (int i = 0; i < 7; ++i)
        box(QStringLiteral("txtTaxCredit_%1").arg(i))->show();
}

void FinanceCostPages::showDepreciationChecks() {
    ctl<QCheckBox>(QStringLiteral("macrsCheck"))->setChecked(m.macrsCheck);
    ctl<QCheckBox>(QStringLiteral("salvageCheck"))->setChecked(m.salvageCheck);
}

void FinanceCostPages::macrsCheck_Click() {
    auto* years = ctl<QLineEdit>(QStringLiteral("txtTaxCredit_3"));
    const bool macrs = ctl<QCheckBox>(QStringLiteral("macrsCheck"))->isChecked();
    m.macrsCheck = macrs;
    years->setEnabled(!macrs);
    years->setStyleSheet(macrs ? QStringLiteral("background-color: palette(button);") : QString());
}

} // namespace cvn::fin
