/*
 * Checks the lookup from a displayed pile size to its index, which compares the exact text, so
 * spacing and letter case matter and unknown text gives 0. The texts come from a library shared by
 * the process, so each test first loads or unloads it.
 */
#include "engineering/core/PileDiameterList.h"

#include "TestTexts.h"

#include <gtest/gtest.h>

using namespace cvn::modPileDiameterList;

TEST(PileDiameterList, TextsToNumbers) {
    cvn::test::loadEngineeringTestTexts();
    struct Case {
        const char* text;
        int pile;
    };
    const Case cases[] = {{"300mm | 60mm", 1},  {"350mm | 60mm", 2},
                          {"400mm | 65mm", 3},  {"450mm | 70mm", 4},
                          {"500mm | 80mm", 5},  {"600mm | 90mm", 6},
                          {"800mm | 110mm", 7}, {"1000mm | 130mm", 8},
                          {"Other", 0},         {"", 0},
                          {"300mm|60mm", 0},    {"300MM | 60MM", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GetPileDiameterIndex(QString::fromUtf8(c.text)), c.pile) << c.text;
}

TEST(PileDiameterList, WithoutLanguageLibrary) {
    cvn::unloadResourceLibrary();
    // Without the library the entries share this one text, and the search settles on index 1, not
    // 0.
    EXPECT_EQ(GetPileDiameterIndex(QStringLiteral("Error : No Local Data")), 1);
    EXPECT_EQ(GetPileDiameterIndex(QStringLiteral("300mm | 60mm")), 0);
}
