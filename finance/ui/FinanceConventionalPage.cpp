// The finance window's Conventional page: the alternate systems compared.
#include "finance/ui/FinanceConventionalPage.h"

#include "common/core/Format.h"
#include "common/ui/NumericBox.h"
#include "finance/core/FinanceCalculation.h"
#include "finance/core/FinanceEntryRules.h"
#include "finance/core/FinanceInputRules.h"
#include "finance/core/FinanceResultsDisplay.h"
#include "finance/ui/FinancePageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace cvn::fin {

// ---- Conventional page ---------------------------------------------------------------------------

QWidget* FinanceConventionalPage::buildConventionalPage() {
    auto* page = new QWidget(window());
    auto* g = new QGridLayout(page);
    g->addWidget(lbl(QStringLiteral("lblFinanceTitle_4")), 0, 0, 1, 2);
    g->addWidget(lbl(QStringLiteral("lblAlternativeTop_2")), 0, 2);
    auto* spin = new QSpinBox(page);
    spin->setObjectName(QStringLiteral("updCurrentSystem_0"));
    m_alternateUpDown = own(spin);
    spin->setRange(1, 5);
    QObject::connect(spin, &QSpinBox::valueChanged, window(), [this] { m_hooks.alternateChosen(); });
    g->addWidget(spin, 0, 3);
    m_alternateLabel = lbl(QStringLiteral("lblCurrentSystem_0"));
    g->addWidget(m_alternateLabel, 0, 4);
    g->addWidget(lbl(QStringLiteral("lblFinanceTitle_10")), 1, 0, 1, 2);
    g->addWidget(lbl(QStringLiteral("lblAlternativeTop_1")), 1, 1);
    g->addWidget(lbl(QStringLiteral("lblAlternativeTop_0")), 1, 3);
    // Rows: caption label, box (or list) name, unit label name of cooling and heating.
    const struct {
        int caption;
        const char* control;
        int unit; // index of lbl{Cooling,Heating}ExtraAnnualKWUnits, -1 none, -2 efficiency, -3 water
    } rows[] = {{0, "cbxAltEquipmentType", -1},    {6, "cbxAltFuelType", -1},
                {3, "txtAltInstalledCapacity", 1}, {1, "txtAltUnitEfficiency", -2},
                {2, "txtAltAdditionalPower", 0},   {4, "lblAltEqvHours", 2},
                {5, "txtAltInstallationArea", 3},  {7, "txtAltWaterUsage", -3}};
    int r = 2;
    for (const auto& row : rows) {
        g->addWidget(lbl(QStringLiteral("lblAlternateHeater_%1").arg(row.caption)), r, 0);
        for (int mode = 0; mode < 2; ++mode) {
            const QString name = QStringLiteral("%1_%2").arg(QLatin1String(row.control)).arg(mode);
            if (name.startsWith(QLatin1String("cbx"))) {
                auto* c = own(combo(page, name));
                if (name.startsWith(QLatin1String("cbxAltEquipmentType")))
                    QObject::connect(c, &QComboBox::activated, window(),
                                     [this, mode] { cbxAltEquipmentType_Click(mode); });
                else
                    QObject::connect(c, &QComboBox::activated, window(),
                                     [this, mode] { cbxAltFuelType_Click(mode); });
                g->addWidget(c, r, 1 + 2 * mode, 1, 2);
                continue;
            }
            if (name.startsWith(QLatin1String("lbl")))
                g->addWidget(lbl(name), r, 1 + 2 * mode);
            else
                g->addWidget(edit(name), r, 1 + 2 * mode);
            QString unit;
            if (row.unit >= 0)
                unit = (mode == 0 ? QStringLiteral("lblCoolingExtraAnnualKWUnits_%1")
                                  : QStringLiteral("lblHeatingExtraAnnualKWUnits_%1"))
                           .arg(row.unit);
            else if (row.unit == -2)
                unit = mode == 0 ? QStringLiteral("lblCoolerEfficiencyUnits_0")
                                 : QStringLiteral("lblHeaterEfficiencyUnits_0");
            else if (row.unit == -3)
                unit = QStringLiteral("lblAltWaterUsageUnits_%1").arg(mode);
            g->addWidget(lbl(unit), r, 2 + 2 * mode);
        }
        ++r;
    }
    auto* help = new QPushButton(QStringLiteral("?"), page);
    help->setObjectName(QStringLiteral("SOWaterUsageButton"));
    own(help);
    help->setMaximumWidth(30);
    QObject::connect(help, &QPushButton::clicked, window(),
                     [this] { m_hooks.showHelpPage(QStringLiteral("WaterUsageRates")); });
    g->addWidget(help, r - 1, 5);
    // Annual amounts of the alternate on show.
    for (int i = 0; i < 3; ++i)
        g->addWidget(lbl(QStringLiteral("lblAlternativeTop_%1").arg(3 + i)), r, 1 + 2 * i);
    ++r;
    g->addWidget(lbl(QStringLiteral("lblAltPower_3")), r, 0);
    for (int i = 0; i < 3; ++i) {
        g->addWidget(lbl(QStringLiteral("lblAltPower_%1").arg(i)), r, 1 + 2 * i);
        g->addWidget(lbl(QStringLiteral("lblAltPowerUnits_%1").arg(i)), r, 2 + 2 * i);
    }
    ++r;
    g->addWidget(lbl(QStringLiteral("lblAltOtherFuel_2")), r, 0);
    const int waterUnits[3] = {2, 3, 6};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(lbl(QStringLiteral("lblAltRequiredWater_%1").arg(i)), r, 1 + 2 * i);
        g->addWidget(lbl(QStringLiteral("lblAltOtherFuelUnits_%1").arg(waterUnits[i])), r, 2 + 2 * i);
    }
    ++r;
    g->addWidget(lbl(QStringLiteral("lblAltOtherFuel_3")), r, 0);
    for (int i = 0; i < 2; ++i) {
        g->addWidget(lbl(QStringLiteral("lblAltOtherFuel_%1").arg(i)), r, 1 + 2 * i);
        g->addWidget(lbl(QStringLiteral("lblAltOtherFuelUnits_%1").arg(i)), r, 2 + 2 * i);
        g->addWidget(lbl(QStringLiteral("lblAltOtherFuelUnits_%1").arg(i + 4)), r + 1, 1 + 2 * i, 1, 2);
    }
    g->setRowStretch(r + 2, 1);

    auto alt = [this]() -> SystemDetails& { return m.alternateSystem[m.currentAltSystem]; };
    auto energy = [this] {
        CalculateAltAnnualEnergy(m);
        ShowAltAnnualEnergy();
    };
    for (int mode = 0; mode < 2; ++mode) {
        const QString n = QString::number(mode);
        auto* b = bind(
            ctl<QLineEdit>(QStringLiteral("txtAltInstalledCapacity_") + n),
            ruledBy(nonNegative(P1, UnitConversion::scale(fu::KwPerKbtuh)),
                    financeInputRules().installedCapacity),
            [alt, mode] { return alt().installedCapacity[mode]; },
            [alt, mode](double v) { alt().installedCapacity[mode] = v; });
        b->afterLeave = energy;
        auto altUnit = [this, mode] {
            const EquipmentType* t = findEquipment(
                alternateEquipmentTypes(mode),
                ctl<QComboBox>(QStringLiteral("cbxAltEquipmentType_%1").arg(mode))->currentText(),
                resourceTexts());
            return efficiencyUnit(mode, t, metric());
        };
        b = bind(
            ctl<QLineEdit>(QStringLiteral("txtAltUnitEfficiency_") + n), efficiencyConfig(altUnit),
            [alt, mode] { return alt().unitEfficiency[mode]; },
            [alt, mode, altUnit](double v) {
                if (altUnit() != EfficiencyUnit::Unknown) alt().unitEfficiency[mode] = v;
            });
        new EfficiencyRuleFollower(b, altUnit);
        b->afterLeave = energy;
        b = bind(
            ctl<QLineEdit>(QStringLiteral("txtAltAdditionalPower_") + n),
            ruledBy(nonNegative(), financeInputRules().power),
            [alt, mode] { return alt().annualAdditionalPower[mode]; },
            [alt, mode](double v) { alt().annualAdditionalPower[mode] = v; });
        b->afterLeave = energy;
        bind(
            ctl<QLineEdit>(QStringLiteral("txtAltInstallationArea_") + n),
            ruledBy(nonNegative(P1, UnitConversion::scale(1.0 / fu::SqftPerSqmShort)),
                    financeInputRules().installationArea),
            [alt, mode] { return alt().installationArea[mode]; },
            [alt, mode](double v) { alt().installationArea[mode] = v; });
        b = bind(
            ctl<QLineEdit>(QStringLiteral("txtAltWaterUsage_") + n), waterUsageConfig(),
            [alt, mode] { return alt().waterUsage[mode]; },
            [alt, mode](double v) { alt().waterUsage[mode] = v; });
        b->afterLeave = energy;
    }
    return page;
}

void FinanceConventionalPage::SetConventionalTabCaptions() {
    const TextSource text = resourceTexts();
    auto set = [this](const QString& name, const QString& t) { ctl<QLabel>(name)->setText(t); };
    set(QStringLiteral("lblFinanceTitle_4"), QLatin1Char(' ') + T_(11006));
    set(QStringLiteral("lblFinanceTitle_10"), QLatin1Char(' ') + T_(11007));
    set(QStringLiteral("lblAltPower_3"), colon(T_(11203)));
    set(QStringLiteral("lblAltOtherFuel_3"), colon(T_(11204)));
    set(QStringLiteral("lblAltOtherFuel_2"), colon(T_(2224)));
    set(QStringLiteral("lblAlternativeTop_2"), colon(T_(11018)));
    for (int i : {3, 1})
        set(QStringLiteral("lblAlternativeTop_%1").arg(i), T_(2102));
    for (int i : {4, 0})
        set(QStringLiteral("lblAlternativeTop_%1").arg(i), T_(2103));
    set(QStringLiteral("lblAlternativeTop_5"), T_(11010));
    const int heads[8] = {11012, 11015, 11016, 11014, 11011, 11077, 11013, 11213};
    for (int i = 0; i < 8; ++i)
        set(QStringLiteral("lblAlternateHeater_%1").arg(i), colon(T_(heads[i])));
    for (const char* u : {"lblCoolingExtraAnnualKWUnits", "lblHeatingExtraAnnualKWUnits"}) {
        set(QStringLiteral("%1_2").arg(QLatin1String(u)), T_(5111));
        set(QStringLiteral("%1_0").arg(QLatin1String(u)), T_(2605));
    }
    for (int i = 0; i < 3; ++i)
        set(QStringLiteral("lblAltPowerUnits_%1").arg(i), T_(5105));
    const SystemDetails& a = m.alternateSystem[m.currentAltSystem];
    for (int mode = 0; mode < 2; ++mode) {
        auto* type = ctl<QComboBox>(QStringLiteral("cbxAltEquipmentType_%1").arg(mode));
        type->clear();
        for (const EquipmentType& t : alternateEquipmentTypes(mode))
            if (t.nameId != kWoodstoveId) type->addItem(text(t.nameId));
        type->setCurrentText(a.equipmentName[mode]);
        ctl<QComboBox>(QStringLiteral("cbxAltFuelType_%1").arg(mode))->setCurrentText(a.fuelType[mode]);
        set(QStringLiteral("lblAltEqvHours_%1").arg(mode), Format(a.eqvFullLoadHours[mode], P0));
        box(QStringLiteral("txtAltAdditionalPower_%1").arg(mode))->show();
    }
    box(QStringLiteral("txtAltUnitEfficiency_1"))->show();
    set(QStringLiteral("lblCurrentSystem_0"), Format(m.currentAltSystem + 1, QStringLiteral("####")));
}

void FinanceConventionalPage::ApplyAltEquipmentType(int mode) {
    const TextSource text = resourceTexts();
    SystemDetails& a = m.alternateSystem[m.currentAltSystem];
    const bool electric = a.fuelType[mode] == m.sources.name[kElectricity];
    ctl<QLabel>(QStringLiteral("lblAltOtherFuelUnits_%1").arg(mode))->setVisible(!electric);
    ctl<QLabel>(QStringLiteral("lblAltOtherFuelUnits_%1").arg(mode + 4))->setVisible(!electric);
    if (electric) ctl<QLabel>(QStringLiteral("lblAltOtherFuel_%1").arg(mode))->setText(T_(9052));
    const QString type = ctl<QComboBox>(QStringLiteral("cbxAltEquipmentType_%1").arg(mode))->currentText();
    const EquipmentType* t = findEquipment(alternateEquipmentTypes(mode), type, text);
    if (!t) return;
    auto* fuel = ctl<QComboBox>(QStringLiteral("cbxAltFuelType_%1").arg(mode));
    fuel->clear();
    QStringList offered;
    for (int id : t->fuelIds)
        offered << text(id);
    if (!offered.contains(a.fuelType[mode])) a.fuelType[mode] = text(t->defaultFuelId);
    fuel->addItems(offered);
    fuel->setCurrentText(a.fuelType[mode]);
    a.equipmentName[mode] = type;
    const EfficiencyUnit unit = efficiencyUnit(mode, t, metric());
    ctl<QLabel>(mode == kCooling ? QStringLiteral("lblCoolerEfficiencyUnits_0")
                                 : QStringLiteral("lblHeaterEfficiencyUnits_0"))
        ->setText(T_(efficiencyUnitTextId(unit)));
    NumericBox* b = box(QStringLiteral("txtAltUnitEfficiency_%1").arg(mode));
    b->config().pattern = unit == EfficiencyUnit::KwPerTon && a.unitEfficiency[mode] != 0 ? P2 : P1;
    b->show();
}

void FinanceConventionalPage::cbxAltEquipmentType_Click(int index) {
    ApplyAltEquipmentType(index);
}

void FinanceConventionalPage::cbxAltFuelType_Click(int index) {
    SystemDetails& a = m.alternateSystem[m.currentAltSystem];
    const QString fuel = ctl<QComboBox>(QStringLiteral("cbxAltFuelType_%1").arg(index))->currentText();
    const int source = m.sources.indexOf(fuel, 7);
    const bool electric = source == kElectricity;
    ctl<QLabel>(QStringLiteral("lblAltOtherFuel_%1").arg(index))->setVisible(true);
    ctl<QLabel>(QStringLiteral("lblAltOtherFuelUnits_%1").arg(index))->setVisible(!electric);
    ctl<QLabel>(QStringLiteral("lblAltOtherFuelUnits_%1").arg(index + 4))->setVisible(!electric);
    if (source >= 0) {
        a.fuelType[index] = fuel;
        if (electric) {
            ctl<QLabel>(QStringLiteral("lblAltOtherFuel_%1").arg(index))->setText(T_(9052));
        } else {
            ctl<QLabel>(QStringLiteral("lblAltOtherFuelUnits_%1").arg(index + 4))->setText(fuel);
            ctl<QLabel>(QStringLiteral("lblAltOtherFuelUnits_%1").arg(index))
                ->setText(T_(fuelAmountUnitId(source, metric())));
        }
    }
    CalculateAltAnnualEnergy(m);
    ShowAltAnnualEnergy();
}

void FinanceConventionalPage::ShowConventionalTabValues() {
    ApplyAltEquipmentType(0);
    cbxAltFuelType_Click(0);
    ApplyAltEquipmentType(1);
    cbxAltFuelType_Click(1);
    const bool met = metric();
    auto set = [this](const QString& name, const QString& t) { ctl<QLabel>(name)->setText(t); };
    for (int i : {2, 3, 6})
        set(QStringLiteral("lblAltOtherFuelUnits_%1").arg(i), T_(met ? 11127 : 11126));
    for (const char* u : {"lblCoolingExtraAnnualKWUnits", "lblHeatingExtraAnnualKWUnits"}) {
        set(QStringLiteral("%1_1").arg(QLatin1String(u)), T_(met ? 5104 : 2822));
        set(QStringLiteral("%1_3").arg(QLatin1String(u)), T_(met ? 3514 : 3515));
    }
    for (int i = 0; i < 2; ++i)
        set(QStringLiteral("lblAltWaterUsageUnits_%1").arg(i), T_(met ? 11215 : 11214));
    for (int mode = 0; mode < 2; ++mode)
        for (const char* name : {"txtAltInstalledCapacity", "txtAltInstallationArea", "txtAltWaterUsage"})
            box(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(mode))->show();
    const SystemDetails& a = m.alternateSystem[m.currentAltSystem];
    for (int mode = 0; mode < 2; ++mode)
        ctl<QLabel>(QStringLiteral("lblAltEqvHours_%1").arg(mode))
            ->setText(Format(a.eqvFullLoadHours[mode], P0));
    ShowAltAnnualEnergy();
}

void FinanceConventionalPage::ShowAltAnnualEnergy() {
    const SystemDetails& a = m.alternateSystem[m.currentAltSystem];
    const bool met = metric();
    auto set = [this](const QString& name, const QString& t) { ctl<QLabel>(name)->setText(t); };
    for (int mode = 0; mode < 2; ++mode) {
        set(QStringLiteral("lblAltPower_%1").arg(mode),
            Format(a.annualPower[mode], QStringLiteral("#,##0.0")));
        set(QStringLiteral("lblAltRequiredWater_%1").arg(mode),
            Format(met ? a.annualWaterAmount[mode] * fu::LitrePerGallon : a.annualWaterAmount[mode],
                   QStringLiteral("#,##0.0")));
        const int source = m.sources.indexOf(a.fuelType[mode], 7);
        if (source == kElectricity)
            set(QStringLiteral("lblAltOtherFuel_%1").arg(mode), T_(9052));
        else if (source > 0)
            set(QStringLiteral("lblAltOtherFuel_%1").arg(mode),
                Format(fuelAmountToDisplay(source, a.annualFuelAmount[mode], met),
                       met ? QStringLiteral("#,##0.0") : P1));
    }
    set(QStringLiteral("lblAltPower_2"), Format(a.totalAnnualPower, QStringLiteral("#,##0.0")));
    set(QStringLiteral("lblAltRequiredWater_2"),
        met ? Format(a.totalAnnualWaterAmount * fu::LitrePerGallon, QStringLiteral("###,###,##0.0"))
            : Format(a.totalAnnualWaterAmount, QStringLiteral("#,###,##0.0")));
}

void FinanceConventionalPage::showAlternateCapacity(int mode) {
    box(QStringLiteral("txtAltInstalledCapacity_%1").arg(mode))->show();
}

void FinanceConventionalPage::showAlternateHours(int mode, int16_t hours) {
    ctl<QLabel>(QStringLiteral("lblAltEqvHours_%1").arg(mode))->setText(Format(hours, P0));
}

} // namespace cvn::fin
