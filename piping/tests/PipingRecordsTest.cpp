// The records of the piping network: pipe volume, the fixed and dynamic
// arrays, and the unit's own volume and length sums.
#include "piping/core/PipingRecords.h"
#include "piping/core/CirculationPumpInfo.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;

TEST(PipeRecord, VolumeFromInnerDiameterAndLengthOnly) {
    struct Case {
        double inner, length, extra, expected;
    };
    // (Di/24)^2 * 23.5005007775888 * L, worked by hand: 1 in. and 100 ft
    // give 4.0799480516647 US gal; 2 in. quadruple it; no bore, no volume.
    const Case cases[] = {
        {1.0, 100, 0, 4.0799480516647},
        {1.0, 100, 50, 4.0799480516647},
        {2.0, 100, 0, 16.3197922066588},
        {0.0, 100, 0, 0},
        {-1.0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        Pipe pipe;
        pipe.pipeDiameter[1] = c.inner;
        pipe.Length = c.length;
        pipe.extraEqvLength = c.extra;
        EXPECT_NEAR(pipe.CalculateVolume(), c.expected, 1e-12) << c.inner << " in.";
        EXPECT_EQ(pipe.pipeFluidVolume, 0) << "the result is not stored";
    }
}

TEST(PipeRecord, CheckedArraysRefuseIndexesOutside) {
    Pipe pipe;
    EXPECT_THROW(pipe.pipeDiameter[2] = 1, VbError);
    EXPECT_THROW(pipe.pipeFlowInfo[0], VbError) << "not dimensioned yet";
    pipe.ReDimPipeFlowInfo(3);
    EXPECT_EQ(pipe.pipeFlowInfo.ubound(), 3);
    EXPECT_EQ(pipe.pipeFlowInfo[0], nullptr);
    EXPECT_THROW(pipe.pipeFlowInfo[4], VbError);
    PipingUnit unit;
    EXPECT_THROW(unit.localPressureDrop[4] = 1, VbError);
    EXPECT_NO_THROW(unit.localPressureDrop[3] = 1);
    EXPECT_THROW(unit.unitTypeSpecifier[3], VbError);
    CirculationPumpInfo pump;
    EXPECT_THROW(pump.coefficients(4, 0) = 1, VbError);
    EXPECT_THROW(pump.coefficients(0, 2) = 1, VbError);
    pump.coefficients(3, 1) = 7;
    EXPECT_EQ(pump.coefficients(3, 1), 7);
}

TEST(PipeFittingListRecord, RedimPreserveKeepsLowerSlots) {
    PipeFittingList list;
    list.ReDimFitting(1);
    auto f0 = std::make_shared<PipeFitting>();
    auto f1 = std::make_shared<PipeFitting>();
    list.fitting[0] = f0;
    list.fitting[1] = f1;
    list.fittingCount = 2;
    list.ReDimPreserveFitting(2);
    EXPECT_EQ(list.fitting[0], f0);
    EXPECT_EQ(list.fitting[1], f1);
    EXPECT_EQ(list.fitting[2], nullptr);
    list.ReDimPreserveFitting(0);
    EXPECT_EQ(list.fitting[0], f0);
    EXPECT_EQ(f1.use_count(), 1) << "released by the list";
    EXPECT_THROW(list.fitting[1], VbError);
    list.ReDimFitting(0);
    EXPECT_EQ(list.fitting[0], nullptr);
    EXPECT_EQ(list.fittingCount, 2) << "the count is the caller's";
}
