// The finance window's Geothermal page: the geothermal system and its hybrid supplement.
#include "finance/ui/FinanceGeothermalPage.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/ui/NumericBox.h"
#include "finance/core/FinanceCalculation.h"
#include "finance/core/FinanceEntryRules.h"
#include "finance/core/FinanceImport.h"
#include "finance/core/FinanceInputRules.h"
#include "finance/core/FinanceResultsDisplay.h"
#include "finance/ui/FinancePageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace cvn::fin {

// ---- Geothermal page -----------------------------------------------------------------------------

QWidget* FinanceGeothermalPage::buildGeothermalPage() {
    auto* page = new QWidget(window());
    auto* top = new QVBoxLayout(page);
    top->addWidget(lbl(QStringLiteral("lblFinanceTitle_2")));
    top->addWidget(buildBasis(page));
    top->addLayout(buildEnergySummary());
    top->addWidget(buildSystemTabs(page), 1);
    for (int mode = 0; mode < 2; ++mode) {
        bindHoursAndPowerBoxes(mode);
        bindPumpBoxes(mode);
        bindAreaAndHybridBoxes(mode);
    }
    return page;
}

// The basis of the subsurface cost: the pipe length or the area, with its quantity.
QGroupBox* FinanceGeothermalPage::buildBasis(QWidget* page) {
    auto* basis = new QGroupBox(page);
    basis->setObjectName(QStringLiteral("optLAFrm"));
    own(basis);
    auto* basisRow = new QHBoxLayout(basis);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(basis);
        o->setObjectName(QStringLiteral("optLA_%1").arg(i));
        own(o);
        QObject::connect(o, &QRadioButton::clicked, window(), [this, i] { optLA_Click(i); });
        basisRow->addWidget(o);
    }
    auto* quantity = edit(QStringLiteral("txtLAbox"));
    basisRow->addWidget(quantity);
    basisRow->addWidget(lbl(QStringLiteral("lbLAunits")));
    basisRow->addStretch();
    {
        // The pipe length in ft or the area in ft², shown in m or m² in
        // metric units, by the basis in force.
        auto metricFactor = [this] {
            return m.pipeLengthBasis ? fu::MetrePerFoot : fu::MetrePerFoot * fu::MetrePerFoot;
        };
        BoxConfig c = convertedBy(
            BoxConfig{}, financeInputRules().extent,
            [metricFactor](double held, bool met) { return met ? held * metricFactor() : held; },
            [metricFactor](double shown, bool met) { return met ? shown / metricFactor() : shown; });
        c.inputRule->replacement = -1;  // a refused quantity takes the basis's replacement
        c.mismatchValue = std::nan(""); // text that is no number: the pipe length's replacement
        auto* b = bind(
            quantity, c, [this] { return m.pipeLengthBasis ? m.totalPipeLength : m.totalArea; },
            [this](double v) {
                if (std::isnan(v)) {
                    m.totalPipeLength = 20;
                    return;
                }
                if (m.pipeLengthBasis)
                    m.totalPipeLength = v < 0 ? 20.0 : v;
                else
                    m.totalArea = v < 0 ? 100.0 : v;
            });
        b->afterStore = [this] { UpdateSubsurfaceEquipmentCost(m); };
        b->afterLeave = [this] {
            m.importedFromDesign = false;
            allowAreaBasis(true);
            m_hooks.areaBasisAllowed();
        };
    }
    return basis;
}

// The annual energy summary.
QGridLayout* FinanceGeothermalPage::buildEnergySummary() {
    auto* summary = new QGridLayout;
    for (int i = 0; i < 3; ++i)
        summary->addWidget(lbl(QStringLiteral("lblGeothermalTop_%1").arg(4 + i)), 0, 1 + 2 * i);
    const char* rows[4][2] = {{"lblTotalGeothermalPower", "lblTotalGeothermalPowerUnits"},
                              {"lblTotalExtraPower", "lblTotalExtraPowerUnits"},
                              {"lblSeasonalTotalAnnualPower", "lblTotalSeasonalAnnualPowerUnits"},
                              {"lblHybridRequiredWater", "lblHybridRequiredWaterUnits"}};
    for (int r = 0; r < 4; ++r) {
        summary->addWidget(lbl(QStringLiteral("%1_3").arg(QLatin1String(rows[r][0]))), r + 1, 0);
        for (int i = 0; i < 3; ++i) {
            auto* v = lbl(QStringLiteral("%1_%2").arg(QLatin1String(rows[r][0])).arg(i));
            v->setAlignment(Qt::AlignRight);
            summary->addWidget(v, r + 1, 1 + 2 * i);
            summary->addWidget(lbl(QStringLiteral("%1_%2").arg(QLatin1String(rows[r][1])).arg(i)), r + 1,
                               2 + 2 * i);
        }
    }
    summary->addWidget(lbl(QStringLiteral("lblHybridOtherFuel_2")), 5, 0);
    for (int i = 0; i < 2; ++i) {
        auto* v = lbl(QStringLiteral("lblHybridOtherFuel_%1").arg(i));
        v->setAlignment(Qt::AlignRight);
        summary->addWidget(v, 5, 1 + 2 * i);
        summary->addWidget(lbl(QStringLiteral("lblHybridOtherFuelUnits_%1").arg(i)), 5, 2 + 2 * i);
        summary->addWidget(lbl(QStringLiteral("lblHybridOtherFuelUnits_%1").arg(i + 2)), 6, 1 + 2 * i, 1, 2);
    }
    return summary;
}

// The tabs of the primary geothermal system and of the hybrid component.
QTabWidget* FinanceGeothermalPage::buildSystemTabs(QWidget* page) {
    auto* inner = new QTabWidget(page);
    inner->setObjectName(QStringLiteral("sstGeothermal"));
    own(inner);
    // Primary geothermal system.
    auto* geo = new QWidget(inner);
    auto* g = new QGridLayout(geo);
    g->addWidget(lbl(QStringLiteral("lblGeothermalTop_0")), 0, 1);
    g->addWidget(lbl(QStringLiteral("lblGeothermalTop_1")), 0, 3);
    struct Row {
        const char* caption;
        const char* box;
        const char* units;
        int firstUnit;
    };
    const Row geoRows[] = {
        {"lblGeothermal_0", "txtGeoEqvFullLoadHours", "lblAnnualRunningHoursUnits", 0},
        {"lblGeothermal_3", "txtGeoInstalledCapacity", "lblAnnualRunningHoursUnits", 2},
        {"lblGeothermal_1", "txtGeoSeasonalEfficiency", "lblHeatPumpEfficiencyUnits", 0},
        {"lblGeothermal_4", "txtGeoAdditionalPower", "lblGeoAdditionalPowerUnits", 0},
        {"lblCirculationPumpPower", "txtGeoCirculationPumpPower", "lblCirculationPumpPowerUnits", 0},
        {"lblCirculationPumpEfficiency", "txtGeoCirculationPumpMotorEfficiency",
         "lblCirculationPumpEfficiencyUnits", 0},
        {"lblRequiredInputPower", "lblGeoCirculationPumpInputPower", "lblRequiredInputPowerUnits", 0},
        {"lblGeothermal_2", "txtGeoInstallationArea", "lblHeatPumpEfficiencyUnits", 2},
    };
    int r = 1;
    for (const Row& row : geoRows) {
        g->addWidget(lbl(QString::fromLatin1(row.caption)), r, 0);
        for (int mode = 0; mode < 2; ++mode) {
            const QString name = QStringLiteral("%1_%2").arg(QLatin1String(row.box)).arg(mode);
            if (name.startsWith(QLatin1String("lbl")))
                g->addWidget(lbl(name), r, 1 + 2 * mode);
            else
                g->addWidget(edit(name), r, 1 + 2 * mode);
            const int unit =
                row.firstUnit == 2 && QLatin1String(row.units) == QLatin1String("lblHeatPumpEfficiencyUnits")
                    ? (mode == 0 ? 2 : -1)
                    : row.firstUnit + mode;
            if (unit >= 0)
                g->addWidget(lbl(QStringLiteral("%1_%2").arg(QLatin1String(row.units)).arg(unit)), r,
                             2 + 2 * mode);
        }
        ++r;
    }
    g->setRowStretch(r, 1);
    inner->addTab(geo, QString());

    // Hybrid component.
    auto* hyb = new QWidget(inner);
    auto* h = new QGridLayout(hyb);
    h->addWidget(lbl(QStringLiteral("lblGeothermalTop_2")), 0, 1);
    h->addWidget(lbl(QStringLiteral("lblGeothermalTop_3")), 0, 3);
    h->addWidget(lbl(QStringLiteral("lblHybridType")), 1, 0);
    h->addWidget(lbl(QStringLiteral("lblFuelType_1")), 2, 0);
    for (int mode = 0; mode < 2; ++mode) {
        auto* type = own(combo(hyb, QStringLiteral("cbxHybridEquipmentType_%1").arg(mode)));
        QObject::connect(type, &QComboBox::activated, window(),
                         [this, mode] { cbxHybridEquipmentType_Click(mode); });
        h->addWidget(type, 1, 1 + 2 * mode, 1, 2);
        auto* fuel = own(combo(hyb, QStringLiteral("cbxHybridFuelType_%1").arg(mode)));
        QObject::connect(fuel, &QComboBox::activated, window(),
                         [this, mode] { cbxHybridFuelType_Click(mode); });
        h->addWidget(fuel, 2, 1 + 2 * mode, 1, 2);
    }
    const Row hybridRows[] = {
        {"lblAnnualRunningTime", "txtHybridEqvFullLoadHours", "lblAnnualRunningTimeUnits", 0},
        {"lblHybridDetails_0", "txtHybridInstalledCapacity", "lblHybridEfficiencyUnits", 0},
        {"lblHybridDetails_1", "txtHybridUnitEfficiency", "lblHybridEfficiencyUnits", 2},
        {"lblHybridDetails_2", "txtHybridAdditionalPower", "lblHybridEfficiencyUnits", 4},
        {"lblHybridDetails_3", "txtHybridInstallationArea", "lblHybridEfficiencyUnits", 6},
        {"lblHybridWaterUsage", "txtHybridWaterUsage", "lblHybridWaterUsageUnits", 0},
    };
    r = 3;
    for (const Row& row : hybridRows) {
        h->addWidget(lbl(QString::fromLatin1(row.caption)), r, 0);
        for (int mode = 0; mode < 2; ++mode) {
            h->addWidget(edit(QStringLiteral("%1_%2").arg(QLatin1String(row.box)).arg(mode)), r,
                         1 + 2 * mode);
            h->addWidget(lbl(QStringLiteral("%1_%2").arg(QLatin1String(row.units)).arg(row.firstUnit + mode)),
                         r, 2 + 2 * mode);
        }
        ++r;
    }
    h->setRowStretch(r, 1);
    inner->addTab(hyb, QString());
    return inner;
}

// What a box of the page does when left: the yearly energy worked out and shown again.
std::function<void()> FinanceGeothermalPage::annualEnergyShown() {
    return [this] {
        CalculateGeoAnnualEnergy(m);
        ShowGeoAnnualEnergy();
    };
}

// A mode's boxes of the running hours, installed capacities, geothermal
// efficiency and additional power.
void FinanceGeothermalPage::bindHoursAndPowerBoxes(int mode) {
    const auto energy = annualEnergyShown();
    SystemDetails* geoSys = &m.geoSystem;
    SystemDetails* hybSys = &m.hybridSystem;
    const QString n = QString::number(mode);
    auto* b = bind(
        ctl<QLineEdit>(QStringLiteral("txtGeoEqvFullLoadHours_") + n), hoursConfig(),
        [geoSys, mode] { return double(geoSys->eqvFullLoadHours[mode]); },
        [geoSys, mode](double v) { geoSys->eqvFullLoadHours[mode] = wholeHours(v); });
    b->afterLeave = [this, mode, energy] {
        updateAltHours(mode);
        if (auto* hb = box(QStringLiteral("txtHybridEqvFullLoadHours_%1").arg(mode))) hb->show();
        energy();
    };
    b = bind(
        ctl<QLineEdit>(QStringLiteral("txtHybridEqvFullLoadHours_") + n), hoursConfig(),
        [hybSys, mode] { return double(hybSys->eqvFullLoadHours[mode]); },
        [hybSys, mode](double v) { hybSys->eqvFullLoadHours[mode] = wholeHours(v); });
    b->afterLeave = [this, mode, energy] {
        updateAltHours(mode);
        energy();
    };
    for (SystemDetails* s : {geoSys, hybSys}) {
        const QString name = (s == geoSys ? QStringLiteral("txtGeoInstalledCapacity_")
                                          : QStringLiteral("txtHybridInstalledCapacity_")) +
                             n;
        b = bind(
            ctl<QLineEdit>(name),
            ruledBy(nonNegative(P1, UnitConversion::scale(fu::KwPerKbtuh)),
                    financeInputRules().installedCapacity),
            [s, mode] { return s->installedCapacity[mode]; },
            [s, mode](double v) { s->installedCapacity[mode] = v; });
        b->afterStore = [this, mode] { setAltCapacities(mode); };
        // The first digits of a refused entry reached the alternates as they
        // were typed: they follow the capacity held again.
        b->afterRefused = [this, mode](const QString&) { setAltCapacities(mode); };
        b->afterLeave = [this, mode, energy] {
            updateAltHours(mode);
            energy();
        };
    }
    // Geothermal efficiency: cooling in EER in English units, otherwise a COP.
    b = bind(
        ctl<QLineEdit>(QStringLiteral("txtGeoSeasonalEfficiency_") + n), efficiencyConfig([mode, this] {
            return mode == kCooling && !metric() ? EfficiencyUnit::Eer : EfficiencyUnit::Cop;
        }),
        [geoSys, mode] { return geoSys->unitEfficiency[mode]; },
        [geoSys, mode](double v) { geoSys->unitEfficiency[mode] = v; });
    b->afterLeave = energy;
    for (SystemDetails* s : {geoSys, hybSys}) {
        const QString name = (s == geoSys ? QStringLiteral("txtGeoAdditionalPower_")
                                          : QStringLiteral("txtHybridAdditionalPower_")) +
                             n;
        b = bind(
            ctl<QLineEdit>(name), ruledBy(nonNegative(), financeInputRules().power),
            [s, mode] { return s->annualAdditionalPower[mode]; },
            [s, mode](double v) { s->annualAdditionalPower[mode] = v; });
        b->afterLeave = energy;
    }
}

// A mode's boxes of the circulation pump's power and motor efficiency.
void FinanceGeothermalPage::bindPumpBoxes(int mode) {
    const auto energy = annualEnergyShown();
    SystemDetails* geoSys = &m.geoSystem;
    const QString n = QString::number(mode);
    auto pumpInput = [this, mode] {
        UpdateCirculationPumpInputPower(m, mode);
        showCirculationPumpInputPower(mode);
    };
    // Circulation pump power: kW held, shown in hp in English units.
    const BoxConfig pump = convertedBy(
        nonNegative(), financeInputRules().circulationPumpPower,
        [](double held, bool met) { return met ? held : held / fu::KwPerHp; },
        [](double shown, bool met) { return met ? shown : shown * fu::KwPerHp; });
    auto* b = bind(
        ctl<QLineEdit>(QStringLiteral("txtGeoCirculationPumpPower_") + n), pump,
        [geoSys, mode] { return geoSys->circulationPumpPower[mode]; },
        [geoSys, mode](double v) { geoSys->circulationPumpPower[mode] = v; });
    b->afterStore = [geoSys, mode, pumpInput] {
        if (geoSys->circulationPumpPower[mode] != 0) pumpInput();
    };
    b->afterLeave = [geoSys, mode, pumpInput, energy] {
        if (geoSys->circulationPumpPower[mode] == 0) pumpInput();
        energy();
    };
    BoxConfig motor = ruledBy(nonNegative(), financeInputRules().pumpMotorEfficiency);
    b = bind(
        ctl<QLineEdit>(QStringLiteral("txtGeoCirculationPumpMotorEfficiency_") + n), motor,
        [geoSys, mode] { return geoSys->circulationPumpMotorEfficiency[mode]; },
        [geoSys, mode](double v) { geoSys->circulationPumpMotorEfficiency[mode] = v; });
    b->afterStore = [geoSys, mode, pumpInput] {
        if (geoSys->circulationPumpMotorEfficiency[mode] != 0) pumpInput();
    };
    b->afterLeave = [pumpInput, energy] {
        pumpInput();
        energy();
    };
}

// A mode's boxes of the installation areas and of the hybrid equipment's
// efficiency and water usage.
void FinanceGeothermalPage::bindAreaAndHybridBoxes(int mode) {
    const auto energy = annualEnergyShown();
    SystemDetails* geoSys = &m.geoSystem;
    SystemDetails* hybSys = &m.hybridSystem;
    const QString n = QString::number(mode);
    bind(
        ctl<QLineEdit>(QStringLiteral("txtGeoInstallationArea_") + n),
        ruledBy(nonNegative(P1, UnitConversion::scale(1.0 / fu::SqftPerSqm)),
                financeInputRules().installationArea),
        [geoSys, mode] { return geoSys->installationArea[mode]; },
        [geoSys, mode](double v) { geoSys->installationArea[mode] = v; });
    bind(
        ctl<QLineEdit>(QStringLiteral("txtHybridInstallationArea_") + n),
        ruledBy(nonNegative(P1, UnitConversion::scale(1.0 / fu::SqftPerSqmShort)),
                financeInputRules().installationArea),
        [hybSys, mode] { return hybSys->installationArea[mode]; },
        [hybSys, mode](double v) { hybSys->installationArea[mode] = v; });
    // Hybrid efficiency: in the unit of the chosen equipment; nothing is stored for an unknown one.
    auto hybridUnit = [this, mode] {
        const EquipmentType* t = findEquipment(
            hybridEquipmentTypes(mode),
            ctl<QComboBox>(QStringLiteral("cbxHybridEquipmentType_%1").arg(mode))->currentText(),
            resourceTexts());
        return efficiencyUnit(mode, t, metric());
    };
    auto* b = bind(
        ctl<QLineEdit>(QStringLiteral("txtHybridUnitEfficiency_") + n), efficiencyConfig(hybridUnit),
        [hybSys, mode] { return hybSys->unitEfficiency[mode]; },
        [hybSys, mode, hybridUnit](double v) {
            if (hybridUnit() != EfficiencyUnit::Unknown) hybSys->unitEfficiency[mode] = v;
        });
    new EfficiencyRuleFollower(b, hybridUnit);
    b->afterLeave = energy;
    b = bind(
        ctl<QLineEdit>(QStringLiteral("txtHybridWaterUsage_") + n), waterUsageConfig(),
        [hybSys, mode] { return hybSys->waterUsage[mode]; },
        [hybSys, mode](double v) { hybSys->waterUsage[mode] = v; });
    b->afterLeave = energy;
}

void FinanceGeothermalPage::showCirculationPumpInputPower(int mode) {
    ctl<QLabel>(QStringLiteral("lblGeoCirculationPumpInputPower_%1").arg(mode))
        ->setText(Format(m.geoSystem.circulationPumpInputPower[mode], P1));
}

void FinanceGeothermalPage::optLA_Click(int index) {
    const int basis = index % 2; // 0 pipe length, 1 area
    ctl<QRadioButton>(QStringLiteral("optLA_%1").arg(basis))->setChecked(true);
    m_hooks.basisShown(basis);
    for (int i = 0; i < 2; ++i)
        ctl<QRadioButton>(QStringLiteral("optLA_%1").arg(i))
            ->setStyleSheet(i == basis ? QString() : QStringLiteral("color: rgb(128,128,128);"));
    m.pipeLengthBasis = basis == 0;
    m.importedFromDesign = false;
    UpdateSubsurfaceEquipmentCost(m);
    if (m_hooks.loaded()) ShowGeothermalTabValues();
}

void FinanceGeothermalPage::SetGeothermalTabCaptions() {
    const TextSource text = resourceTexts();
    auto set = [this](const QString& name, const QString& t) {
        if (auto* w = ctl<QWidget>(name)) {
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(t);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setText(t);
        }
    };
    set(QStringLiteral("lblFinanceTitle_2"), QLatin1Char(' ') + T_(11200));
    set(QStringLiteral("optLA_0"), T_(6717));
    set(QStringLiteral("optLA_1"), T_(6718));
    set(QStringLiteral("lblGeothermalTop_4"), T_(2102));
    set(QStringLiteral("lblGeothermalTop_5"), T_(2103));
    set(QStringLiteral("lblGeothermalTop_6"), T_(11010));
    set(QStringLiteral("lblTotalGeothermalPower_3"), colon(T_(11201)));
    set(QStringLiteral("lblTotalExtraPower_3"), colon(T_(11202)));
    set(QStringLiteral("lblSeasonalTotalAnnualPower_3"), colon(T_(11203)));
    set(QStringLiteral("lblHybridOtherFuel_2"), colon(T_(11204)));
    set(QStringLiteral("lblHybridRequiredWater_3"), colon(T_(2224)));
    auto* inner = ctl<QTabWidget>(QStringLiteral("sstGeothermal"));
    inner->setTabText(0, T_(11205));
    inner->setTabText(1, T_(11206));
    for (int i : {0, 2})
        set(QStringLiteral("lblGeothermalTop_%1").arg(i), T_(2102));
    for (int i : {1, 3})
        set(QStringLiteral("lblGeothermalTop_%1").arg(i), T_(2103));
    const struct {
        const char* name;
        int id;
    } captions[] = {{"lblGeothermal_0", 11011},
                    {"lblGeothermal_3", 11019},
                    {"lblGeothermal_1", 11207},
                    {"lblGeothermal_4", 2604},
                    {"lblRequiredInputPower", 11208},
                    {"lblCirculationPumpPower", 5160},
                    {"lblCirculationPumpEfficiency", 2621},
                    {"lblGeothermal_2", 11017},
                    {"lblAnnualRunningTime", 11011},
                    {"lblHybridType", 11209},
                    {"lblFuelType_1", 11210},
                    {"lblHybridDetails_0", 11211},
                    {"lblHybridDetails_1", 11212},
                    {"lblHybridDetails_2", 2604},
                    {"lblHybridDetails_3", 11077},
                    {"lblHybridWaterUsage", 11213}};
    for (const auto& c : captions)
        set(QString::fromLatin1(c.name), colon(T_(c.id)));
    for (const char* row :
         {"lblTotalGeothermalPowerUnits", "lblTotalExtraPowerUnits", "lblTotalSeasonalAnnualPowerUnits"})
        for (int i = 0; i < 3; ++i)
            set(QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(i), T_(5105));
    for (int i = 0; i < 2; ++i) {
        set(QStringLiteral("lblRequiredInputPowerUnits_%1").arg(i), T_(2605));
        set(QStringLiteral("lblCirculationPumpEfficiencyUnits_%1").arg(i), T_(11064));
        set(QStringLiteral("lblGeoAdditionalPowerUnits_%1").arg(i), T_(2605));
        set(QStringLiteral("lblAnnualRunningHoursUnits_%1").arg(i), T_(5111));
        set(QStringLiteral("lblAnnualRunningTimeUnits_%1").arg(i), T_(5111));
    }
    set(QStringLiteral("lblHybridEfficiencyUnits_3"), T_(11063));
    set(QStringLiteral("lblHybridEfficiencyUnits_4"), T_(2605));
    set(QStringLiteral("lblHybridEfficiencyUnits_5"), T_(2605));

    for (int mode = 0; mode < 2; ++mode) {
        auto* type = ctl<QComboBox>(QStringLiteral("cbxHybridEquipmentType_%1").arg(mode));
        type->clear();
        for (const EquipmentType& t : hybridEquipmentTypes(mode))
            if (t.nameId != kCoolingTowerId && !(mode == kCooling && t.nameId == kWoodstoveId))
                type->addItem(text(t.nameId));
        type->setCurrentText(m.hybridSystem.equipmentName[mode]);
        ApplyHybridEquipmentType(mode);
        ctl<QComboBox>(QStringLiteral("cbxHybridFuelType_%1").arg(mode))
            ->setCurrentText(m.hybridSystem.fuelType[mode]);
    }
    for (int mode = 0; mode < 2; ++mode) {
        for (const char* name :
             {"txtGeoEqvFullLoadHours", "txtHybridEqvFullLoadHours", "txtGeoAdditionalPower",
              "txtHybridAdditionalPower", "txtGeoCirculationPumpMotorEfficiency"})
            box(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(mode))->show();
        set(QStringLiteral("lblGeoCirculationPumpInputPower_%1").arg(mode),
            Format(m.geoSystem.circulationPumpInputPower[mode], P1));
    }
}

void FinanceGeothermalPage::ShowGeothermalTabValues() {
    const bool met = metric();
    auto set = [this](const QString& name, const QString& t) {
        if (auto* l = ctl<QLabel>(name)) l->setText(t);
    };
    for (int i = 0; i < 3; ++i)
        set(QStringLiteral("lblHybridRequiredWaterUnits_%1").arg(i), T_(met ? 11127 : 11126));
    const QString capacity = T_(met ? 5104 : 2822);
    const QString area = T_(met ? 3514 : 3515);
    for (int i : {2, 3})
        set(QStringLiteral("lblAnnualRunningHoursUnits_%1").arg(i), capacity);
    for (int i : {0, 1})
        set(QStringLiteral("lblHybridEfficiencyUnits_%1").arg(i), capacity);
    set(QStringLiteral("lblHeatPumpEfficiencyUnits_0"), T_(met ? 2844 : 4264));
    set(QStringLiteral("lblHeatPumpEfficiencyUnits_1"), T_(2844));
    set(QStringLiteral("lblHeatPumpEfficiencyUnits_2"), area);
    for (int i : {6, 7})
        set(QStringLiteral("lblHybridEfficiencyUnits_%1").arg(i), area);
    for (int i : {0, 1}) {
        set(QStringLiteral("lblCirculationPumpPowerUnits_%1").arg(i), T_(met ? 2605 : 2606));
        set(QStringLiteral("lblHybridWaterUsageUnits_%1").arg(i), T_(met ? 11215 : 11214));
    }
    const QString basisUnit = m.pipeLengthBasis ? T_(met ? 3306 : 3307) : area;
    set(QStringLiteral("lbLAunits"), QLatin1Char('(') + basisUnit + QLatin1Char(')'));
    box(QStringLiteral("txtLAbox"))->show();
    for (int mode = 0; mode < 2; ++mode) {
        for (const char* name :
             {"txtGeoInstalledCapacity", "txtHybridInstalledCapacity", "txtGeoSeasonalEfficiency",
              "txtGeoCirculationPumpPower", "txtGeoInstallationArea", "txtHybridInstallationArea",
              "txtHybridWaterUsage"})
            box(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(mode))->show();
    }
    // The cooling hybrid efficiency follows its equipment's unit (nothing for an unknown one).
    const EquipmentType* cooler = findEquipment(
        hybridEquipmentTypes(kCooling),
        ctl<QComboBox>(QStringLiteral("cbxHybridEquipmentType_0"))->currentText(), resourceTexts());
    const EfficiencyUnit unit = efficiencyUnit(kCooling, cooler, met);
    if (unit != EfficiencyUnit::Unknown) {
        set(QStringLiteral("lblHybridEfficiencyUnits_2"), T_(efficiencyUnitTextId(unit)));
        NumericBox* b = box(QStringLiteral("txtHybridUnitEfficiency_0"));
        b->config().pattern =
            unit == EfficiencyUnit::KwPerTon && m.hybridSystem.unitEfficiency[kCooling] != 0 ? P2 : P1;
        b->show();
    }
    cbxHybridFuelType_Click(0);
    cbxHybridFuelType_Click(1);
}

void FinanceGeothermalPage::ApplyHybridEquipmentType(int mode) {
    const TextSource text = resourceTexts();
    const QString type = ctl<QComboBox>(QStringLiteral("cbxHybridEquipmentType_%1").arg(mode))->currentText();
    const EquipmentType* t = findEquipment(hybridEquipmentTypes(mode), type, text);
    if (mode == kCooling) {
        const bool tower = t && t->nameId == kCoolingTowerId;
        ctl<QLabel>(QStringLiteral("lblHybridOtherFuelUnits_0"))->setVisible(!tower);
        ctl<QLabel>(QStringLiteral("lblHybridOtherFuelUnits_2"))->setVisible(!tower);
        ctl<QLineEdit>(QStringLiteral("txtHybridUnitEfficiency_0"))->setEnabled(!tower);
        ctl<QLabel>(QStringLiteral("lblHybridEfficiencyUnits_2"))->setEnabled(!tower);
    }
    if (t) {
        auto* fuel = ctl<QComboBox>(QStringLiteral("cbxHybridFuelType_%1").arg(mode));
        fuel->clear();
        QStringList offered;
        for (int id : t->fuelIds)
            offered << text(id);
        fuel->addItems(offered);
        QString& stored = m.hybridSystem.fuelType[mode];
        if (!offered.contains(stored)) stored = text(t->defaultFuelId);
        fuel->setCurrentText(stored);
        if (t->nameId != kCoolingTowerId) {
            const EfficiencyUnit unit = efficiencyUnit(mode, t, metric());
            ctl<QLabel>(QStringLiteral("lblHybridEfficiencyUnits_%1").arg(mode + 2))
                ->setText(T_(efficiencyUnitTextId(unit)));
            NumericBox* b = box(QStringLiteral("txtHybridUnitEfficiency_%1").arg(mode));
            b->config().pattern =
                unit == EfficiencyUnit::KwPerTon && m.hybridSystem.unitEfficiency[mode] != 0 ? P2 : P1;
            b->show();
        }
        m.hybridSystem.equipmentName[mode] = type;
    }
    CalculateGeoAnnualEnergy(m);
    ShowGeoAnnualEnergy();
}

void FinanceGeothermalPage::cbxHybridEquipmentType_Click(int index) {
    ApplyHybridEquipmentType(index);
}

void FinanceGeothermalPage::cbxHybridFuelType_Click(int index) {
    const QString fuel = ctl<QComboBox>(QStringLiteral("cbxHybridFuelType_%1").arg(index))->currentText();
    const int source = m.sources.indexOf(fuel, 7);
    const bool electric = source == kElectricity;
    auto* amount = ctl<QLabel>(QStringLiteral("lblHybridOtherFuel_%1").arg(index));
    auto* unit = ctl<QLabel>(QStringLiteral("lblHybridOtherFuelUnits_%1").arg(index));
    auto* name = ctl<QLabel>(QStringLiteral("lblHybridOtherFuelUnits_%1").arg(index + 2));
    const bool tower =
        index == kCooling && !ctl<QLineEdit>(QStringLiteral("txtHybridUnitEfficiency_0"))->isEnabled();
    amount->setVisible(true);
    unit->setVisible(!electric && !tower);
    name->setVisible(!electric && !tower);
    if (source >= 0) {
        m.hybridSystem.fuelType[index] = fuel;
        if (electric) {
            amount->setText(T_(9052));
        } else {
            name->setText(fuel);
            unit->setText(T_(fuelAmountUnitId(source, metric())));
        }
    }
    CalculateGeoAnnualEnergy(m);
    ShowGeoAnnualEnergy();
}

void FinanceGeothermalPage::ShowGeoAnnualEnergy() {
    const FinanceYearlyAmounts a = financeYearlyAmounts(m, metric());
    auto set = [this](const QString& name, double v) { ctl<QLabel>(name)->setText(Format(v, P1)); };
    for (int mode = 0; mode < 3; ++mode) {
        set(QStringLiteral("lblSeasonalTotalAnnualPower_%1").arg(mode), a.totalPower[mode]);
        set(QStringLiteral("lblTotalGeothermalPower_%1").arg(mode), a.geothermalPower[mode]);
        set(QStringLiteral("lblTotalExtraPower_%1").arg(mode), a.hybridPower[mode]);
        set(QStringLiteral("lblHybridRequiredWater_%1").arg(mode), a.water[mode]);
        if (mode == 2) continue;
        const int source = m.sources.indexOf(m.hybridSystem.fuelType[mode], 7);
        if (source == kElectricity)
            ctl<QLabel>(QStringLiteral("lblHybridOtherFuel_%1").arg(mode))->setText(T_(9052));
        else if (a.otherFuel[mode])
            set(QStringLiteral("lblHybridOtherFuel_%1").arg(mode), *a.otherFuel[mode]);
    }
}

void FinanceGeothermalPage::setAltCapacities(int mode) {
    const double sum = m.hybridSystem.installedCapacity[mode] + m.geoSystem.installedCapacity[mode];
    for (int i = 0; i < m.numberOfAlternateSystems; ++i)
        m.alternateSystem[i].installedCapacity[mode] = sum;
    m_hooks.alternateCapacityShown(mode);
    // The alternates' energy and water follow their capacity and hours.
    CalculateAltAnnualEnergy(m);
    m_hooks.alternateEnergyShown();
}

void FinanceGeothermalPage::updateAltHours(int mode) {
    const SystemDetails& g = m.geoSystem;
    const SystemDetails& h = m.hybridSystem;
    const int16_t hours = weightedEqvHours(g.installedCapacity[mode], g.eqvFullLoadHours[mode],
                                           h.installedCapacity[mode], h.eqvFullLoadHours[mode]);
    for (int i = 0; i < m.numberOfAlternateSystems; ++i)
        m.alternateSystem[i].eqvFullLoadHours[mode] = hours;
    m_hooks.alternateHoursShown(mode, hours);
    CalculateAltAnnualEnergy(m);
    m_hooks.alternateEnergyShown();
}

void FinanceGeothermalPage::allowAreaBasis(bool allowed) {
    ctl<QRadioButton>(QStringLiteral("optLA_1"))->setEnabled(allowed);
}

} // namespace cvn::fin
