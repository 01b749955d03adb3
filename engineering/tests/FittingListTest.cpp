#include "engineering/core/FittingList.h"

#include "TestTexts.h"
#include "common/core/VbError.h"

#include <gtest/gtest.h>

using namespace cvn;

TEST(FittingList, NamesAndSpotChecks) {
    cvn::test::loadEngineeringTestTexts();
    FittingCatalogue piping;
    modListOfFittings::LoadDefaultFittingList(piping);
    EXPECT_EQ(piping.totalFittingTypesCount, 16);
    ASSERT_EQ(piping.listOfFittingNames.ubound(), 16);
    EXPECT_EQ(piping.listOfFittingNames[0], QStringLiteral("Balancing Valve"));
    EXPECT_EQ(piping.listOfFittingNames[2], QStringLiteral("Other"));
    EXPECT_EQ(piping.listOfFittingNames[3], QStringLiteral("Socket U-Bend"));
    EXPECT_EQ(piping.listOfFittingNames[9], QStringLiteral("Socket Flange Adaptor"));
    EXPECT_EQ(piping.listOfFittingNames[10], QStringLiteral("Butt U-Bend"));
    EXPECT_EQ(piping.listOfFittingNames[16], QStringLiteral("Butt Flange Adaptor"));

    const FittingValueTable& f = piping.listOfFittings;
    EXPECT_EQ(f.at(1, 7, 8, 0), 38.0f) << "Butt 90 Elbow on 2 in. SDR11";
    EXPECT_EQ(f.at(1, 4, 0, 0), 40.0f) << "Socket U-Bend on 1 in. SDR11";
    EXPECT_EQ(f.at(1, 11, 13, 0), 4.1f) << "Butt Flange Adaptor on 4 in. SDR11";
    EXPECT_EQ(f.at(1, 2, 1, 0), 2.3f);
    for (int size = 0; size <= 16; ++size)
        EXPECT_EQ(f.at(1, size, 5, 0), 0.0f) << "Socket Joint";
    // Other pipe types, the small and the large SDR11 sizes: 0 ft; every volume 0.
    for (int type = 0; type <= 6; ++type)
        for (int size = 0; size <= 16; ++size)
            for (int id = 0; id <= 13; ++id) {
                EXPECT_EQ(f.at(type, size, id, 1), 0.0f);
                if (type != 1 || size < 2 || size > 11) {
                    EXPECT_EQ(f.at(type, size, id, 0), 0.0f);
                }
            }
}

TEST(FittingList, BoundsAndReload) {
    cvn::test::loadEngineeringTestTexts();
    FittingCatalogue piping;
    modListOfFittings::LoadDefaultFittingList(piping);
    const FittingCatalogue once = piping;
    piping.listOfFittings.at(1, 7, 8, 0) = 99;
    modListOfFittings::LoadDefaultFittingList(piping);
    EXPECT_EQ(piping.listOfFittings.at(1, 7, 8, 0), once.listOfFittings.at(1, 7, 8, 0));
    EXPECT_EQ(piping.listOfFittingNames, once.listOfFittingNames);
    for (auto idx :
         {std::array<int, 4>{7, 0, 0, 0}, std::array<int, 4>{0, 17, 0, 0}, std::array<int, 4>{0, 0, 14, 0},
          std::array<int, 4>{0, 0, -1, 0}, std::array<int, 4>{0, 0, 0, 2}}) {
        EXPECT_FALSE(piping.listOfFittings.contains(idx[0], idx[1], idx[2], idx[3]));
        try {
            (void)piping.listOfFittings.at(idx[0], idx[1], idx[2], idx[3]);
            FAIL();
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 9);
        }
    }
    EXPECT_THROW((void)piping.listOfFittingNames[17], VbError);
}
