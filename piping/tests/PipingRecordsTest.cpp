// The records of the piping network: pipe volume, the fixed and dynamic
// arrays, and the unit's own volume and length sums.
#include "piping/core/PipingRecords.h"
#include "piping/core/CirculationPumpInfo.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;

// The negative bore matters because the formula squares the diameter: -1 in. would otherwise come
// out like +1 in., at about 4.08 gal. The 50 ft of extra equivalent length stands for friction,
// not for pipe that holds fluid, so it must leave the volume unchanged.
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
        // Slot 1 holds the inner diameter; the coaxial test below puts the outer one in slot 0.
        pipe.pipeDiameter[1] = c.inner;
        pipe.Length = c.length;
        pipe.extraEqvLength = c.extra;
        EXPECT_NEAR(pipe.CalculateVolume(), c.expected, 1e-12) << c.inner << " in.";
        // The unit sums read pipeFluidVolume, so a caller has to assign the returned value itself
        // before summing.
        EXPECT_EQ(pipe.pipeFluidVolume, 0) << "the result is not stored";
    }
}

// A dimension names the highest valid index, not the number of slots: ReDimPipeFlowInfo(3) gives
// slots 0 to 3, and index 4 throws. Before the first ReDim even index 0 throws, whereas a slot
// that is dimensioned but unfilled reads as null.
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
    // Each of these two calls breaks one bound while the other index is valid, so both dimensions
    // are checked separately. The last valid element is (3, 1).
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
    // Growing from bound 1 to bound 2 keeps both shared pointers and adds one null slot.
    list.ReDimPreserveFitting(2);
    EXPECT_EQ(list.fitting[0], f0);
    EXPECT_EQ(list.fitting[1], f1);
    EXPECT_EQ(list.fitting[2], nullptr);
    list.ReDimPreserveFitting(0);
    EXPECT_EQ(list.fitting[0], f0);
    EXPECT_EQ(f1.use_count(), 1) << "released by the list";
    EXPECT_THROW(list.fitting[1], VbError);
    // The bound stays 0 here, yet slot 0 is cleared: a plain ReDim drops the contents even when
    // the size does not change.
    list.ReDimFitting(0);
    EXPECT_EQ(list.fitting[0], nullptr);
    // After this the count says 2 while the array has one slot, so a loop up to fittingCount would
    // throw at index 1. Code that resizes the list must set the count as well.
    EXPECT_EQ(list.fittingCount, 2) << "the count is the caller's";
}

namespace {

// A unit with two pipes and three lists holding the given fittings
// (equivalent length, volume), none of them sized by the catalogue.
PipingUnit unitWith(int16_t type, int16_t categories,
                    const std::vector<std::vector<std::pair<double, double>>>& lists) {
    PipingUnit unit;
    unit.unitType = type;
    unit.fittingCategoryCount = categories;
    unit.ReDimPipeSection(2);
    for (int p = 0; p < 2; ++p)
        unit.pipeSection[p] = std::make_shared<Pipe>();
    unit.ReDimFittingList(2);
    // All three lists are filled whatever the category count says, so a sum that ignored
    // fittingCategoryCount would show up in the totals.
    for (int c = 0; c < 3; ++c) {
        auto list = std::make_shared<PipeFittingList>();
        const auto& fittings = lists.at(static_cast<size_t>(c));
        list->fittingCount = static_cast<int16_t>(fittings.size());
        // Because the bound is inclusive, this leaves one null slot after the last fitting, and an
        // empty list still has a null slot 0. Sums therefore have to stop at fittingCount, not at
        // the array bound.
        list->ReDimFitting(list->fittingCount);
        for (size_t j = 0; j < fittings.size(); ++j) {
            auto f = std::make_shared<PipeFitting>();
            f->eqvLength = fittings[j].first;
            f->volume = fittings[j].second;
            list->fitting[static_cast<int>(j)] = f;
        }
        unit.fittingList[c] = list;
    }
    return unit;
}

} // namespace

TEST(PipingUnitRecord, SumsTakeOnlyTheCountedCategories) {
    // Pipes 100 + 50 ft with 5 + 2 ft extra; fittings (ft, gal) per list.
    const std::vector<std::vector<std::pair<double, double>>> lists{
        {{4, 0.25}, {0, 0}}, {{6, 0.5}}, {{100, 9}}};
    for (int16_t categories : {2, 3}) {
        PipingUnit unit = unitWith(PipePairUnit, categories, lists);
        unit.pipeSection[0]->Length = 100;
        unit.pipeSection[0]->extraEqvLength = 5;
        unit.pipeSection[0]->pipeFluidVolume = 3;
        unit.pipeSection[1]->Length = 50;
        unit.pipeSection[1]->extraEqvLength = 2;
        unit.pipeSection[1]->pipeFluidVolume = 1.5;
        // The child values are preset inputs. The branch calls work out the local sum themselves
        // and add it: with two categories the length is 150 + 7 + 4 + 6 = 167 ft, and 1167 ft for
        // the branch.
        unit.childFluidVolume = 10;
        unit.childPipeLength = 1000;
        unit.childPipeOnlyLength = 800;
        unit.calculateBranchTotalFluidVolume();
        unit.calculateBranchTotalPipeLength();
        unit.calculateBranchTotalPipeOnlyLength();
        const bool third = categories == 3;
        SCOPED_TRACE(categories);
        EXPECT_DOUBLE_EQ(unit.localFluidVolume, 3 + 1.5 + 0.25 + 0.5 + (third ? 9 : 0));
        EXPECT_DOUBLE_EQ(unit.branchTotalFluidVolume, 10 + unit.localFluidVolume);
        EXPECT_DOUBLE_EQ(unit.localPipeLength, 150 + 7 + 4 + 6 + (third ? 100 : 0));
        EXPECT_DOUBLE_EQ(unit.branchTotalPipeLength, 1000 + unit.localPipeLength);
        EXPECT_DOUBLE_EQ(unit.localPipeOnlyLength, 150);
        EXPECT_DOUBLE_EQ(unit.branchTotalPipeOnlyLength, 950);
    }
}

// The subtraction needs both a CircuitUnit and specifier 3; if either differs, the two stored
// volumes are simply added, 2 + 10 = 12. In the first case 10 - 2 - 1.46875 leaves about 6.53 gal.
// The 3 in. case gives about -26.1 gal, which pins down that the result is not clamped at zero.
TEST(PipingUnitRecord, CoaxialCircuitCountsTheAnnulusOnly) {
    struct Case {
        int16_t type, specifier1;
        double outer, expected;
    };
    // Wall of a 1 in. / 0.8 in. inner pipe, 100 ft: 3.1415 * (1 - 0.64) / 576 * 100
    // * 7.48052 = 1.46875334875 gal; stored volumes 2 (pipe 0) and 10 (pipe 1).
    const Case cases[] = {
        {CircuitUnit, 3, 1.0, 10 - 2 - 1.46875334875},
        {CircuitUnit, 2, 1.0, 12},
        {PipePairUnit, 3, 1.0, 12},
        // An inner pipe wider than the outer bore gives a negative volume: 3 in. outside.
        {CircuitUnit, 3, 3.0, 10 - 2 - 3.1415 * (9 - 0.64) / 576 * 100 * 7.48052},
    };
    for (const Case& c : cases) {
        PipingUnit unit = unitWith(c.type, 3, {{}, {}, {}});
        unit.unitTypeSpecifier[1] = c.specifier1;
        Pipe& inner = *unit.pipeSection[0];
        inner.pipeDiameter[0] = c.outer;
        inner.pipeDiameter[1] = 0.8;
        inner.Length = 100;
        inner.pipeFluidVolume = 2;
        unit.pipeSection[1]->pipeFluidVolume = 10;
        unit.calculateLocalFluidVolume();
        // The wall term uses 3.1415 x 7.48052 = 23.50005, not the 23.5005 factor of
        // CalculateVolume. Sharing that factor would shift the first result by about 0.00003 gal,
        // far beyond this tolerance.
        EXPECT_NEAR(unit.localFluidVolume, c.expected, 1e-10)
            << c.type << "/" << c.specifier1 << "/" << c.outer;
    }
}

// Two different states must raise VbError: an array that was never dimensioned, and one whose
// slots are still null. The second shows that a null pipe is reported as an error, not skipped as
// zero length.
TEST(PipingUnitRecord, MissingPipeOrListFails) {
    PipingUnit unit;
    EXPECT_THROW(unit.calculateLocalPipeLength(), VbError);
    unit.ReDimPipeSection(2);
    EXPECT_THROW(unit.calculateLocalPipeOnlyLength(), VbError);
}
