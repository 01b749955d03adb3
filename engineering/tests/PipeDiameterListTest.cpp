/*
 * Checks a process-wide table of outer and inner pipe diameters, addressed by kind, size and type,
 * together with the lookups between indexes and displayed names. The table must be filled before
 * it is read, so the tests that need its values call the fill themselves. Names depend on a
 * separately loaded text library, which one test unloads; tests that need names load it first.
 */
#include "engineering/core/PipeDiameterList.h"

#include "TestTexts.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modPipeDiameterList;
using cvn::test::errorOf;

// The table is the process's, and other tests fill it: the check runs in a
// process started afresh for it, where nothing has filled it yet.
TEST(PipeDiameterList, ZeroBeforeTheFirstFill) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // After a fill the first of these reads would give 1.315, so its 0 proves that nothing has
    // filled the table yet. The second is 0 in either state.
    EXPECT_EXIT(std::exit(GetPipeDiameter(0, 4, 1) == 0.0 && GetPipeDiameter(1, 23, 38) == 0.0 ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

TEST(PipeDiameterList, SpotChecks) {
    InitializePipeDiameterList();
    struct Case {
        // Kind 0 is the outer diameter and 1 the inner; size and type are the indexes that the
        // name lookups return.
        int kind, size, type;
        double value;
    };
    const Case cases[] = {
        {0, 4, 1, 1.315},      {1, 4, 1, 1.076},      // SDR11 1 in.
        {1, 7, 30, 1.6105967}, {1, 19, 30, 0},        // SDR11-OD 2 in., 16 in. outer only
        {0, 7, 30, 1.9685071}, {0, 19, 30, 16},       //
        {0, 2, 5, -1},         {1, 2, 5, -1},         // RAUPEX 5/8 in. not offered
        {0, 22, 5, 0},         {0, 0, 5, 0.5},        // RAUPEX 22 in. and 3/8 in.
        {0, 14, 3, 0},         {0, 15, 3, 8.625},     // SCH40 7 in. and 8 in.
        {1, 12, 4, 4.729},     {1, 23, 38, 0},        // SCH80 5 in.; SCH80-OD inner
        {1, 3, 1, 0.859},      {1, 5, 1, 1.358},      // SDR11 3/4 in. and 1 1/4 in.
        {1, 6, 1, 1.555},      {1, 4, 20, 0.939},     // SDR11 1 1/2 in.; SDR7 1 in. (1.315 * 5/7)
        {0, 10, 6, 6.625},     {1, 10, 6, 0},         // COPPER 3 1/2 in. outer only
        {0, 16, 6, 0},         {0, 2, 6, 0},          // COPPER 10 in., 5/8 in.
        {0, 18, 9, 14},        {0, 18, 19, -1},       // JAPAN3 14 in.; JAPAN13 stops at 12 in.
        {1, 17, 19, 11.996},   {1, 8, 12, 2.598},     // JAPAN13 12 in.; JAPAN6 2 1/2 in.
        {1, 0, 37, 0},         {0, 4, 37, 0.9842535}, // SCH40-OD 25 mm
    };
    // The table stores floats, so the expected value takes the same rounding before the exact
    // comparison; a plain double 1.076 would not compare equal.
    for (const Case& c : cases)
        EXPECT_EQ(GetPipeDiameter(c.kind, c.size, c.type), static_cast<double>(static_cast<float>(c.value)))
            << c.kind << "," << c.size << "," << c.type;
}

TEST(PipeDiameterList, EveryEntryIsOfOneKind) {
    InitializePipeDiameterList();
    for (int type = 0; type < PipeTypeCount; ++type)
        for (int size = 0; size < PipeSizeCount; ++size) {
            const double o = GetPipeDiameter(0, size, type), i = GetPipeDiameter(1, size, type);
            // An inner diameter must be smaller than its outer one. Both -1 and 0 can mark a
            // missing pipe, but only as a matching pair, and an inner 0 beside a positive outer
            // means that just the outer size is known.
            const bool pipe = o > 0 && i > 0 && i < o;
            const bool absent = (o == -1 && i == -1) || (o == 0 && i == 0);
            const bool outerOnly = o > 0 && i == 0;
            EXPECT_TRUE(pipe || absent || outerOnly) << size << "," << type;
        }
}

TEST(PipeDiameterList, RefillAndRangeChecks) {
    InitializePipeDiameterList();
    // Overwrites a shared entry on purpose; the refill must restore it, or later readers in this
    // process would see 9.
    SetPipeDiameter(1, 4, 1, 9.0f);
    InitializePipeDiameterList();
    EXPECT_EQ(GetPipeDiameter(1, 4, 1), static_cast<double>(1.076f)) << "a refill writes the same values";
    // Each call steps just outside one index: kinds run 0 to 1, sizes 0 to 23 and types 0 to 38.
    // Error 9 is the Visual Basic "subscript out of range".
    for (auto f : {std::function<void()>([] { GetPipeDiameter(0, 24, 1); }),
                   std::function<void()>([] { GetPipeDiameter(2, 4, 1); }),
                   std::function<void()>([] { GetPipeDiameter(0, 4, 39); }),
                   std::function<void()>([] { GetPipeDiameter(0, -1, 1); }),
                   std::function<void()>([] { SetPipeDiameter(0, 4, -1, 1.0f); })})
        EXPECT_EQ(errorOf(f), 9);
}

TEST(PipeDiameterList, NamesAndIndexes) {
    cvn::test::loadEngineeringTestTexts();
    EXPECT_EQ(GetPipeTypeIndex("SDR11-OD"), 30);
    EXPECT_EQ(GetPipeTypeIndex("SCH80-OD"), 38);
    EXPECT_EQ(GetPipeTypeIndex("SDR9"), 0);
    EXPECT_EQ(GetPipeTypeIndex("JAPAN13"), 19);
    // Unknown type text falls back to 1 (SDR11), because 0 is a real type, SDR9.
    for (const char* other : {"sdr9", "SDR 9", ""})
        EXPECT_EQ(GetPipeTypeIndex(other), 1) << other;
    EXPECT_EQ(GetPipeSizeIndex("2 in. (50 mm)"), 7);
    // The short form is not a stored name, so the size falls back to 4, the 1 in. entry, and not
    // to the 2 in. entry at 7.
    EXPECT_EQ(GetPipeSizeIndex("2 in."), 4);
    EXPECT_EQ(GetPipeTypeName(39), QString());
    EXPECT_EQ(GetPipeTypeName(-1), QString());
    EXPECT_EQ(GetPipeSizeName(24), QString());
    EXPECT_EQ(GetPipeTypeName(27), QStringLiteral("SDR7-OD"));
    EXPECT_EQ(GetPipeTypeName(26), QStringLiteral("SDR32.5"));
    EXPECT_EQ(GetPipeSizeName(23), QStringLiteral("24 in. (600 mm)"));
    // The round trip holds only while all type names are distinct, since the lookup knows nothing
    // but the text.
    for (int i = 0; i < PipeTypeCount; ++i)
        EXPECT_EQ(GetPipeTypeIndex(GetPipeTypeName(i)), i);
}

TEST(PipeDiameterList, WallConductivity) {
    EXPECT_EQ(GetPipeThermalConductivity(5), 0.24);
    EXPECT_EQ(GetPipeThermalConductivity(6), 220.0);
    // Types other than 5 and 6 share the default, and so do the indexes 39 and -1, which raise no
    // error here, unlike in the diameter table.
    for (int t : {0, 1, 3, 15, 38, 39, -1})
        EXPECT_EQ(GetPipeThermalConductivity(t), 0.225) << t;
}

TEST(PipeDiameterList, WithoutLanguageLibrary) {
    unloadResourceLibrary();
    EXPECT_EQ(GetPipeTypeName(4), QStringLiteral("Error : No Local Data"));
    // All names now read as the same text, so the first index, 0, matches; a real name matches
    // nothing and gets the fallback.
    EXPECT_EQ(GetPipeTypeIndex(QStringLiteral("Error : No Local Data")), 0);
    EXPECT_EQ(GetPipeSizeIndex(QStringLiteral("Error : No Local Data")), 0);
    EXPECT_EQ(GetPipeTypeIndex(QStringLiteral("SDR11-OD")), 1);
}
