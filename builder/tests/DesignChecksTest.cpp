// The head-loss and flushing checks and the module design review, against
// the limits of the builder's tables.
#include "builder/core/DesignChecks.h"
#include "builder/core/BuilderRecords.h"

#include <gtest/gtest.h>

using namespace cvn::psb;

namespace {

constexpr auto G = ReviewMark::Good;
constexpr auto W = ReviewMark::Warning;
constexpr auto N = ReviewMark::NotRated;

// A module of n circuits of pipe size c fed by a runout of size r.
std::unique_ptr<ModuleConstructor> module(int n, int c, int r) {
    auto m = newDefaultModule(QStringLiteral("M"));
    m->circuitNumber = n;
    m->ReDimCircuit(n);
    for (int k = 0; k < n; ++k) {
        auto circuit = std::make_unique<CircuitConstructor>();
        circuit->setPipeSize(0, c);
        m->setCircuit(k, std::move(circuit));
    }
    m->runouts()->pipeSize = r;
    return m;
}

} // namespace

TEST(DesignChecks, HeadLossLimitsByCircuitPipeSize) {
    struct Case {
        int size;
        double length;
        ReviewMark row;
        bool warning;
    };
    const Case cases[] = {
        {3, 500.0, G, false},  {3, 500.1, W, true},  // 3/4 in.
        {4, 675.0, G, false},  {4, 676.0, W, true},  // 1 in.
        {5, 950.0, G, false},  {5, 951.0, W, true},  // 1 1/4 in.
        {6, 1200.0, G, false}, {6, 1200.5, W, true}, // 1 1/2 in.
    };
    for (const Case& c : cases) {
        ReviewState r;
        r.headerSize = W; // untouched by a rated check
        checkCircuitLengthHeadLoss(r, c.size, c.length);
        EXPECT_EQ(r.circuitSize, c.row) << c.size << " " << c.length;
        EXPECT_EQ(r.circuitDiameterWarning, c.warning) << c.size << " " << c.length;
        EXPECT_EQ(r.headerSize, W);
    }
    // 2 in. circuits are not rated: every row grey, the warning left as it was.
    ReviewState r;
    r.circuitDiameterWarning = true;
    r.circuitNumber = r.headerSize = r.circuitSize = G;
    checkCircuitLengthHeadLoss(r, 7, 5000);
    EXPECT_EQ(r.circuitSize, N);
    EXPECT_EQ(r.headerSize, N);
    EXPECT_EQ(r.circuitNumber, N);
    EXPECT_TRUE(r.circuitDiameterWarning);
}

TEST(DesignChecks, FlushingLimitsByRunoutAndCircuitPipe) {
    struct Case {
        int circuits, circuitSize, runoutSize;
        ReviewMark rows;
        bool warning;
    };
    const Case cases[] = {
        {10, 4, 7, G, false},   {11, 4, 7, W, true}, // 1 in. circuits on a 2 in. runout
        {15, 4, 9, G, false},   {16, 4, 9, W, true}, // on a 3 in. runout
        {20, 3, 8, G, false},   {21, 3, 8, W, true}, // 3/4 in. on 2 1/2 in.
        {4, 6, 7, G, false},    {5, 6, 7, W, true},  // 1 1/2 in. on 2 in.
        {6, 5, 7, G, false},    {7, 5, 7, W, true},  // 1 1/4 in. on 2 in.
        {200, 4, 11, G, false},                      // 4 in. runout: no limit
        {50, 4, 6, N, false},                        // 1 1/2 in. runout: not rated
    };
    for (const Case& c : cases) {
        ReviewState r;
        r.circuitNumberWarning = !c.warning;
        checkModuleFlushing(r, module(c.circuits, c.circuitSize, c.runoutSize).get());
        EXPECT_EQ(r.headerSize, c.rows) << c.circuits << " on " << c.runoutSize;
        EXPECT_EQ(r.circuitNumber, c.rows) << c.circuits << " on " << c.runoutSize;
        EXPECT_EQ(r.circuitNumberWarning, c.warning) << c.circuits << " on " << c.runoutSize;
    }
    // Circuits of 2 in. on a 3 in. runout: all three rows grey, the warning kept.
    ReviewState r;
    r.circuitNumberWarning = true;
    checkModuleFlushing(r, module(30, 7, 9).get());
    EXPECT_EQ(r.circuitSize, N);
    EXPECT_TRUE(r.circuitNumberWarning);
    // A module without circuits leaves the pane as it was.
    ReviewState before;
    before.headerSize = W;
    before.circuitNumberWarning = true;
    ReviewState after = before;
    checkModuleFlushing(after, module(0, 4, 7).get());
    EXPECT_EQ(after, before);
}

TEST(DesignChecks, ModuleReviewCases) {
    struct Case {
        int R, C;
        double n;
        bool numberWarning, perModuleWarning;
        ReviewMark header, circuits, size;
    };
    // Before each review: no warning shown, the circuit diameter row green.
    const Case cases[] = {
        {0, 4, 50, false, false, N, N, G}, // the default runout: not rated
        {7, 3, 14, false, false, G, G, G},
        {7, 3, 15, true, false, W, W, G},
        {8, 3, 20, false, false, G, G, G},
        {8, 3, 21, true, false, W, W, G},
        {10, 4, 100, false, true, G, G, G}, // only the circuits-per-module warning
        {9, 3, 33, true, false, W, W, G},   // 30 < N < 36 and above 20
        {7, 8, 15, true, false, N, N, N},   // circuit pipe outside the table
        {7, 2, 15, false, false, N, N, N},
        {8, 5, 35.5, true, false, W, W, G}, // 30 < N < 36 wins over N > 35
    };
    for (const Case& c : cases) {
        ReviewState r;
        r.circuitSize = G;
        reviewModuleDesign(r, c.R, c.C, c.n);
        const std::string what = std::to_string(c.R) + "/" + std::to_string(c.C) + "/" + std::to_string(c.n);
        EXPECT_EQ(r.circuitNumberWarning, c.numberWarning) << what;
        EXPECT_EQ(r.circuitsPerModuleWarning, c.perModuleWarning) << what;
        EXPECT_EQ(r.headerSize, c.header) << what;
        EXPECT_EQ(r.circuitNumber, c.circuits) << what;
        EXPECT_EQ(r.circuitSize, c.size) << what;
    }
}
