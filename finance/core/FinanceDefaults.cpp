/*
 * Fills a finance model with built-in starting values, then lets a saved defaults file override
 * them. The systems, prices, cost table, CO2 and tax data are set before the reader runs, so what
 * the file supplies wins and what it lacks keeps its built-in value. The project information is
 * set after the reader, so it cannot come from the file.
 */
#include "finance/core/FinanceDefaults.h"

#include "finance/core/FinanceYearlyTables.h"

#include "common/core/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <initializer_list>

namespace cvn::fin {

namespace {

void setSystem(SystemDetails& s, const QString& name, const QString& cooling, const QString& heating,
               const QString& fuel) {
    s = SystemDetails();
    s.name = name;
    s.equipmentName[kCooling] = cooling;
    s.equipmentName[kHeating] = heating;
    s.fuelType[kCooling] = fuel;
    s.fuelType[kHeating] = fuel;
}

} // namespace

void InitializeFinanceDefaults(FinanceModel& m, const TextSource& text,
                               const DefaultsFileReader& readDefaults) {
    // Must come first: it discards everything the model held, and whatever is not assigned below
    // keeps the value this reset gives it.
    m = FinanceModel();
    m.sources = EnergySourceNames::fromTexts(text);
    const QString electricity = m.sources.name[kElectricity];

    m.importedFileName.clear();
    m.financeFileName.clear();
    m.financeFolder = financeProjectFolder();

    setSystem(m.geoSystem, text(11002), text(11045), text(11045), electricity);
    setSystem(m.hybridSystem, text(11209), text(11204), text(9003), electricity);

    m.numberOfAlternateSystems = 5;
    m.numberOfYears = 20;
    m.totalPipeLength = 20;
    m.totalArea = 20;
    m.pipeLengthBasis = true;
    m.irrPending = false;
    for (int i = 0; i < m.numberOfAlternateSystems; ++i)
        setSystem(m.alternateSystem[i], text(11253), text(11022), text(9003), electricity);

    m.currentAltSystem = 0;
    m.energySourceCount = 8;
    m.currentInflationSource = 0;
    static const double rates[8] = {0.09, 4.0, 1.5, 3.5, 300, 40, 300, 0.0015};
    static const double inflation[8] = {3, 8, 8, 7, 4, 4, 4, 4};
    // Prices and inflation rates are taken by energy source index, in the order of sources.name,
    // and both seasons start at the same price. The count must not exceed the 8 entries of the two
    // arrays.
    for (int k = 0; k < m.energySourceCount; ++k) {
        UtilityCostInfo& u = m.utility[k];
        u.name = m.sources.name[k];
        u.cost[0] = rates[k];
        u.cost[1] = rates[k];
        u.inflationRate = inflation[k];
    }
    m.discountRate = 4;
    m.maintenanceInflationRate = 4;

    m.numberOfCostSystems = 11;
    m.numberOfFuelTypes = 8;
    m.currentCostSystemType = 0;
    m.currentCostFuelSlot = 0;
    // Slot order of the cost table: Water in slot 6, Biomass in slot 7.
    static const int slotTexts[8] = {11110, 11111, 11112, 11113, 11114, 11115, 2224, 11152};
    struct TypeDefault {
        int nameId;
        std::initializer_list<int> costSlots;
        double installation, maintenance;
    };
    // The position here is the row number costSystemChoices refers to, so the two must be changed
    // together. Row 0, for example, gets 5.5 and 0.1 in slots 0, 2 and 3, while its other slots
    // stay as the reset left them.
    const TypeDefault types[11] = {
        {11045, {0, 2, 3}, 5.5, 0.1},  {9003, {0, 1, 2, 3, 4, 5, 7}, 2.0, 0.25},
        {11020, {0}, 1.5, 0.2},        {11042, {0, 1, 2, 3, 4, 5, 7}, 2.0, 0.25},
        {11043, {0, 2, 3}, 3.5, 0.19}, {11044, {2, 3}, 3.5, 0.19},
        {11021, {0, 2, 3}, 3.0, 0.5},  {11022, {0, 2, 3}, 3.0, 0.5},
        {11023, {0, 2, 3}, 3.0, 0.5},  {11024, {0, 2, 3}, 2.25, 0.5},
        {0, {0, 2, 3}, 2.25, 0.5},
    };
    for (int t = 0; t < m.numberOfCostSystems; ++t) {
        SystemCosts& row = m.systemTypeCosts[t];
        // A nameId of 0 marks the one row without a resource text, which takes the fixed name.
        row.name = types[t].nameId ? text(types[t].nameId) : QString::fromLatin1(kOtherSystemTypeName);
        for (int s = 0; s < m.numberOfFuelTypes; ++s)
            row.fuelType[s] = text(slotTexts[s]);
        for (int s : types[t].costSlots) {
            row.installationCost[s] = types[t].installation;
            row.maintenanceCost[s] = types[t].maintenance;
        }
    }

    m.co2Data.rate = 1.5;
    m.co2Data.cost = 20;
    m.co2Data.delay = 2;
    m.floorSpace = 10000;
    m.buildingConstructionCost = 160;
    m.leaseValue = 1.25;

    m.taxData.name = text(11071);
    m.taxData.geothermalDepreciationSchedule = 10;
    m.taxData.conventionalDepreciationSchedule = 39;
    m.taxData.firstYearPercentageTaxCredit = 0;
    m.taxData.percentageTaxRate = 10;
    m.taxData.renewableHeatIncentive = 0.05;

    const QString path = documentsFile(QStringLiteral("cvnfi.ini"));
    // Stays true without a file or without a reader, and turns false once the reader has been
    // called.
    m.defaultsFileMissing = true;
    // Anything in its place (a link to no file included) is read, and what
    // cannot be is said; only a place with nothing there is no file yet.
    if (readDefaults && (QFileInfo::exists(path) || QFileInfo(path).isSymLink())) {
        readDefaults(m, path);
        m.defaultsFileMissing = false;
    }

    // Set after the reader, so nothing it put here survives. The date is taken once, so both dates
    // agree even around midnight.
    m.project = FinanceProjectInformation();
    m.project.currentDate = QDate::currentDate();
    m.project.projectStartDate = m.project.currentDate;
}

} // namespace cvn::fin
