// The import of a design's layout: the circuit arithmetic for bores,
// trenches and surface-water circuits, worked out by hand for each case.
#include "builder/core/DesignLayoutImport.h"
#include "builder/core/BuilderModel.h"
#include "builder/tests/BuilderTestSupport.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::psb;

namespace {

// Feeds hand-made DesignLayout records to importDesignLayout and compares the figures and circuits
// left in a BuilderModel with numbers worked out beforehand. Two makers fill only the fields that
// a bore field or a trench field needs, while the surface-water record is built inside its own
// test. expectLayout then checks what the layouts share: total pipe, pipe per circuit, and one
// module that holds the circuits. Further tests cover a bore count that cannot be shared out, a
// design with no trenches, the naming of a design, and CalculateCircuitLayout called on its own.
DesignLayout borehole(int bores, double boreLength, int configuration, int perCircuit) {
    DesignLayout s;
    s.kind = WindowKind::BoreholeDesign;
    s.totalInstallationLength = bores * boreLength;
    s.systemFlowRate = 30;
    s.maxLoads = 120;
    s.layout.available = true;
    s.layout.numberOfBoreholes = bores;
    s.layout.rowsDown = 3;
    s.layout.configuration = configuration;
    s.layout.parallelLoop = perCircuit;
    s.layout.pipeSize = {4, 11};
    s.layout.pipeType = {1, 3};
    s.layout.separationDistance = 20;
    return s;
}

// The total length is trenches times trench length, so the import has to divide by the trench
// count to get the 250 ft back. With 0 trenches both are 0. The second entries of pipeSize and
// pipeType stay 0 because a trench has one pipe only.
DesignLayout horizontal(int trenches, double trenchLength, int pipes) {
    DesignLayout s;
    s.kind = WindowKind::HorizontalDesign;
    s.totalInstallationLength = trenches * trenchLength;
    s.layout.available = true;
    s.layout.trenchNumber = trenches;
    s.layout.pipeNumber = pipes;
    s.layout.pipeSize = {5, 0};
    s.layout.pipeType = {2, 0};
    s.layout.trenchSeparation = 6;
    return s;
}

// Lengths are compared to within 0.001 and the circuit count exactly, so a loop factor cut to nine
// decimals still passes.
struct Expected {
    double totalCircuitPipeLength, singleCircuitPipeLength;
    int circuits;
};

// The UBound getters are compared with counts, not with last indexes: one manifold gives 1 and is
// read as manifold(0). An ASSERT that fails here leaves this helper only, and the calling test
// goes on.
void expectLayout(const BuilderModel& b, const Expected& e, const char* what) {
    EXPECT_NEAR(b.totalCircuitPipeLength, e.totalCircuitPipeLength, 1e-3) << what;
    EXPECT_NEAR(b.singleCircuitPipeLength, e.singleCircuitPipeLength, 1e-3) << what;
    EXPECT_EQ(b.totalCircuitNumber, e.circuits) << what;
    // One manifold with one module holding every circuit, all alike.
    EXPECT_EQ(b.GetManifoldUBound(), 1) << what;
    // This has to stop the helper before module(0) is dereferenced below, as does the circuit
    // count check before the loop.
    ASSERT_EQ(b.manifold(0)->GetModuleUBound(), 1) << what;
    const ModuleConstructor& m = *b.manifold(0)->module(0);
    ASSERT_EQ(m.GetCircuitUBound(), e.circuits) << what;
    EXPECT_EQ(m.circuitNumber, e.circuits) << what;
    for (int k = 0; k < e.circuits; ++k) {
        EXPECT_TRUE(m.circuit(k)->name.isEmpty());
        EXPECT_NEAR(m.circuit(k)->Length, e.singleCircuitPipeLength, 1e-3) << what;
    }
}

class DesignImportTest : public ::testing::Test {
protected:
    void SetUp() override { test::loadEnglishTexts(); }
};

} // namespace

// The circuit count is loops times bores, rounded. For nine bores that is 0.333333333 x 9 =
// 2.999999997, which must become 3 and not be cut to 2.
TEST_F(DesignImportTest, BoreholeLayouts) {
    struct Case {
        const char* what;
        int bores;
        double length;
        int configuration, perCircuit;
        double loops;
        Expected e;
    };
    // Circuit pipe = loops x bores x length x 2 passes x bores per circuit;
    // one circuit = that / bores / loops.
    const Case cases[] = {
        {"10 single U-tubes, one bore a circuit", 10, 300, 0, 1, 1.0, {6000, 600, 10}},
        {"4 single U-tubes, two bores a circuit", 4, 300, 0, 2, 0.5, {2400, 1200, 2}},
        {"9 single U-tubes, three bores a circuit", 9, 300, 0, 3, 0.333333333, {5400 * 0.999999999, 1800, 3}},
        {"6 double U-tubes, one bore a circuit", 6, 250, 1, 1, 2.0, {6000, 500, 12}},
        {"6 double U-tubes, three bores a circuit", 6, 250, 1, 3, 0.66666666667, {6000.00000006, 1500, 4}},
        {"5 coaxial bores", 5, 400, 3, 1, 1.0, {4000, 800, 5}},
    };
    for (const Case& c : cases) {
        BuilderModel b;
        ASSERT_EQ(importDesignLayout(b, borehole(c.bores, c.length, c.configuration, c.perCircuit)),
                  ImportOutcome::Imported)
            << c.what;
        // An exact comparison: the import must give the shortened decimal 0.333333333 itself, not
        // the nearest double to one third.
        EXPECT_EQ(b.circuitLoopsPerInstallationUnit, c.loops) << c.what;
        EXPECT_EQ(b.installationUnitNumber, c.bores) << c.what;
        EXPECT_EQ(b.installationUnitLength, c.length) << c.what;
        // The 3 comes from rowsDown in the borehole record and does not limit the module, which
        // holds all circuits, 12 of them in the double U-tube case.
        EXPECT_EQ(b.circuitsPerModule, 3) << c.what;
        EXPECT_EQ(b.circuitSeparation, 20) << c.what;
        EXPECT_EQ(b.systemFlowRate, 30) << c.what;
        EXPECT_EQ(b.maxLoads, 120) << c.what;
        expectLayout(b, c.e, c.what);
    }
}

// Configuration 3 turns into flow path type 2. The last of the five circuits is examined, so pipes
// that reached only the first would be noticed. Slot 0 takes the first entries of pipeSize and
// pipeType, slot 1 the second.
TEST_F(DesignImportTest, CoaxialBoresCarryTheOuterPipe) {
    BuilderModel b;
    importDesignLayout(b, borehole(5, 400, 3, 1));
    EXPECT_EQ(b.circuitFlowPathType, 2);
    EXPECT_EQ(b.pipingConfiguration, 3);
    const CircuitConstructor& c = *b.manifold(0)->module(0)->circuit(4);
    EXPECT_EQ(c.flowPathType, 2);
    EXPECT_EQ(c.pipeSize(0), 4);
    EXPECT_EQ(c.pipeType(0), 1);
    EXPECT_EQ(c.pipeSize(1), 11);
    EXPECT_EQ(c.pipeType(1), 3);
}

// Ten bores at three a circuit leave one over. The model starts with two modules of four circuits,
// to show that the refused import still replaces them with a single empty module, while
// totalCircuitNumber and circuitsPerModule both stand at 1.
TEST_F(DesignImportTest, BoresNotDivisibleByTheBoresPerCircuitGiveNoCircuits) {
    BuilderModel b;
    test::manifoldWithModules(b, 0, {4, 4});
    EXPECT_EQ(importDesignLayout(b, borehole(10, 300, 0, 3)), ImportOutcome::NotDivisible);
    EXPECT_EQ(b.circuitsPerModule, 1);
    EXPECT_EQ(b.totalCircuitNumber, 1);
    EXPECT_EQ(b.GetManifoldUBound(), 1);
    ASSERT_EQ(b.manifold(0)->GetModuleUBound(), 1);
    EXPECT_EQ(b.manifold(0)->module(0)->GetCircuitUBound(), 0);
}

TEST_F(DesignImportTest, TrenchAndSurfaceWaterLayouts) {
    {
        // 4 trenches of 250 ft with 6 pipes: 3 circuits a trench, two passes.
        BuilderModel b;
        // A value unlike the record's outer size of 0, so that an import that copied the outer
        // pipe for trenches would show up below.
        b.coaxialOuterPipeSize = 13;
        ASSERT_EQ(importDesignLayout(b, horizontal(4, 250, 6)), ImportOutcome::Imported);
        EXPECT_EQ(b.circuitLoopsPerInstallationUnit, 3.0);
        EXPECT_EQ(b.circuitsPerModule, 12);
        EXPECT_EQ(b.circuitFlowPathType, 1);
        EXPECT_EQ(b.pipingConfiguration, 0);
        EXPECT_EQ(b.circuitPipeSize, 5);
        EXPECT_EQ(b.circuitSeparation, 6);
        EXPECT_EQ(b.coaxialOuterPipeSize, 13) << "a trench has no outer pipe";
        expectLayout(b, {6000, 500, 12}, "4 trenches");
    }
    {
        // 3 trenches of 250 ft with 3 pipes: 1.5 circuits a trench, 4.5 rounds to 4.
        BuilderModel b;
        importDesignLayout(b, horizontal(3, 250, 3));
        EXPECT_EQ(b.circuitLoopsPerInstallationUnit, 1.5);
        // circuitsPerModule keeps the unrounded 4.5 and the total pipe follows it: 1.5 x 3 x 250 x
        // 2 = 2250 ft, although four circuits of 500 ft make only 2000.
        EXPECT_EQ(b.circuitsPerModule, 4.5);
        expectLayout(b, {2250, 500, 4}, "3 trenches");
    }
    {
        // 8 surface-water circuits in 4000 ft of pipe, the heating mode governing.
        DesignLayout s;
        s.kind = WindowKind::SurfaceWaterDesign;
        s.totalInstallationLength = 4000;
        // Index 1 picks the 8 out of {6, 8}. Surface-water pipe is not doubled for two passes:
        // 4000 ft over 8 circuits is 500 ft each.
        s.longestIndex = 1;
        s.layout.available = true;
        s.layout.parallelLoopNumber = {6, 8};
        s.layout.loopNumber = 8;
        s.layout.loopPipeSize = 5;
        BuilderModel b;
        ASSERT_EQ(importDesignLayout(b, s), ImportOutcome::Imported);
        EXPECT_EQ(b.circuitFlowPathType, 0);
        EXPECT_EQ(b.installationUnitNumber, 8);
        EXPECT_EQ(b.installationUnitLength, 500);
        // The record above sets neither a pipe type nor a separation, so these are the values an
        // import ends with when the design gives none.
        EXPECT_EQ(b.circuitPipeType, 1);
        EXPECT_EQ(b.circuitSeparation, 1);
        EXPECT_EQ(b.circuitsPerModule, 8);
        expectLayout(b, {4000, 500, 8}, "surface water");
    }
}

// With no trenches the unit length must come out as 0, not as the NaN of 0 / 0. The import still
// counts as done and leaves a manifold with one empty module.
TEST_F(DesignImportTest, ALayoutWithoutInstallationUnitsBuildsNoCircuit) {
    BuilderModel b;
    ASSERT_EQ(importDesignLayout(b, horizontal(0, 0, 4)), ImportOutcome::Imported);
    EXPECT_EQ(b.installationUnitLength, 0);
    EXPECT_EQ(b.totalCircuitNumber, 0);
    EXPECT_EQ(b.manifold(0)->module(0)->GetCircuitUBound(), 0);
}

// A file name wins over the caption and is cut at its first dot, not its last, so
// "north.field.cvn" gives "north". A name without a dot is used whole.
TEST_F(DesignImportTest, NamesOfImportedDesigns) {
    DesignLayout s;
    s.caption = QStringLiteral("Borehole Design Project #2");
    EXPECT_EQ(importedDesignName(s), s.caption);
    s.fileName = QStringLiteral("north.field.cvn");
    EXPECT_EQ(importedDesignName(s), QStringLiteral("north"));
    s.fileName = QStringLiteral("south");
    EXPECT_EQ(importedDesignName(s), QStringLiteral("south"));
}

// Four bores cannot be shared out three to a circuit. The function then returns false and sets the
// trips to 1, but does not work out a new count, so a caller must not take the 7 as the result for
// one bore a circuit.
TEST_F(DesignImportTest, IncompleteCircuitsFallBackToOneBorePerCircuit) {
    BuilderModel b;
    b.installationUnitNumber = 4;
    b.installationUnitLength = 300;
    b.circuitLoopsPerInstallationUnit = 0.5;
    b.installationUnitTripsPerCircuit = 3;
    b.totalCircuitNumber = 7;
    EXPECT_FALSE(CalculateCircuitLayout(b));
    EXPECT_EQ(b.installationUnitTripsPerCircuit, 1);
    EXPECT_EQ(b.totalCircuitNumber, 7) << "the previous figures stay";
}
