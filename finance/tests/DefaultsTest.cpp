// The built-in defaults of a new analysis and the bounds of the records.
#include "FinanceTestCase.h"
#include "common/core/Folders.h"
#include "common/core/VbError.h"

#include <QFile>

namespace cvn::fin::test {

using FinanceDefaults = FinanceTest;

TEST_F(FinanceDefaults, BuiltInValues) {
    EXPECT_TRUE(m.defaultsFileMissing);
    EXPECT_EQ(m.numberOfAlternateSystems, 5);
    EXPECT_EQ(m.numberOfYears, 20);
    EXPECT_EQ(m.alternateSystem[4].equipmentName[kCooling], QStringLiteral("Air-cooled Chiller"));
    EXPECT_TRUE(m.alternateSystem[5].name.isEmpty()); // the sixth place stays empty
    EXPECT_EQ(m.hybridSystem.equipmentName[kHeating], QStringLiteral("Boiler"));
    // Energy sources put Biomass before Water; the cost table's slots the other way round.
    EXPECT_EQ(m.utility[6].name, QStringLiteral("Biomass"));
    EXPECT_EQ(m.utility[7].name, QStringLiteral("Water"));
    EXPECT_EQ(m.systemTypeCosts[4].fuelType[6], QStringLiteral("Water"));
    EXPECT_EQ(m.systemTypeCosts[4].fuelType[7], QStringLiteral("Biomass"));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(m.utility[k].cost[0], m.utility[k].cost[1]) << k;
    EXPECT_EQ(m.utility[kNaturalGas].inflationRate, 8);
    EXPECT_EQ(m.systemTypeCosts[1].installationCost[7], 2.0); // boiler on biomass
    EXPECT_EQ(m.systemTypeCosts[1].installationCost[6], 0);   // no boiler on water
    EXPECT_EQ(m.systemTypeCosts[5].maintenanceCost[0], 0);    // no electric gas-fired heat pump
    for (int t = 0; t < 11; ++t)
        for (int s = 0; s < 8; ++s) {
            EXPECT_EQ(m.systemTypeCosts[t].replacementPeriod[s], 0);
            EXPECT_EQ(m.systemTypeCosts[t].salvageValue[s], 0);
        }
    EXPECT_EQ(m.taxData.conventionalDepreciationSchedule, 39);
    EXPECT_EQ(m.project.currentDate, QDate::currentDate());

    // Places beyond the records' bounds fail with error 9; the spare places are accepted.
    EXPECT_THROW(m.geoSystem.eqvFullLoadHours[3], VbError);
    EXPECT_THROW(m.systemTypeCosts[0].fuelType[11], VbError);
    EXPECT_NO_THROW(m.taxData.altDepreciation[10] = 1);
}

TEST_F(FinanceDefaults, SavedDefaultsAreReadOverTheBuiltInOnes) {
    const QString path = documentsFile(QStringLiteral("cvnfi.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    InitializeFinanceDefaults(m, englishTexts(), [](FinanceModel& f, const QString&) { f.discountRate = 6; });
    QFile::remove(path);
    EXPECT_FALSE(m.defaultsFileMissing);
    EXPECT_EQ(m.discountRate, 6);
    EXPECT_TRUE(m.project.projectName.isEmpty());
}

} // namespace cvn::fin::test
