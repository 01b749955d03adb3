// The g-function 3D map: layout, response table, superposition and surface,
// against values worked out by hand.
#include "borehole/core/GFunctionMap.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {

GMapInputs singleBore() {
    GMapInputs in;
    in.separationFt = 20;
    in.boreLengthFt = 300;
    in.boreholeDiameterIn = 5;
    in.diffusivityFt2PerDay = 0.75;
    in.years = 15;
    in.rowsAcross = 1;
    in.rowsDown = 1;
    return in;
}

} // namespace

TEST(GFunctionMap, TimeValues) {
    const GMapTimes t = gMapTimes(singleBore());
    // ts = 86400 x 300^2 / (9 x 0.75) = 1.152E9 s; t = 15 x 31,536,000 s
    EXPECT_DOUBLE_EQ(t.ts, 1.152e9);
    EXPECT_DOUBLE_EQ(t.t, 473040000.0);
    EXPECT_NEAR(t.R, 0.410625, 1e-12);
    EXPECT_TRUE(t.exists);

    for (auto change :
         {+[](GMapInputs& i) { i.years = 0; }, +[](GMapInputs& i) { i.diffusivityFt2PerDay = 0; },
          +[](GMapInputs& i) { i.boreLengthFt = 0; }}) {
        GMapInputs in = singleBore();
        change(in);
        EXPECT_FALSE(gMapTimes(in).exists);
    }
}

TEST(GFunctionMap, SingleBoreResponseTable) {
    // 1 x 1 bore, S = 20 ft: cell 0.2 ft, the bore at the map centre.
    const GMapInputs in = singleBore();
    const GMapLayout layout = gMapLayout(in);
    EXPECT_DOUBLE_EQ(layout.cellFt, 0.2);
    ASSERT_EQ(layout.boreCells.size(), 1u);
    EXPECT_EQ(layout.boreCells[0][0], 0);
    EXPECT_EQ(layout.boreCells[0][1], 0);

    const GMapResponseTable table(layout.cellFt, in);
    // R = 0.410625 < 0.5: g = ln(H / 2r) + 0.5 ln R.
    // Centre: r = D / 12 = 0.41667 ft -> 5.441067; neighbours r = 0.2 ft -> 6.175036.
    EXPECT_NEAR(table.at(512, 512), 5.441066587, 1e-8);
    EXPECT_NEAR(table.at(513, 512), 6.175035762, 1e-8);
    EXPECT_NEAR(table.at(512, 511), 6.175035762, 1e-8);
    EXPECT_EQ(table.at(1024, 10), 0);
    EXPECT_EQ(table.at(10, 1024), 0);

    const GMapField map = computeGMapField(in);
    EXPECT_NEAR(map.at(100, 100), 5.441066587, 1e-8);
    EXPECT_NEAR(map.at(101, 100), 6.175035762, 1e-8);
    EXPECT_EQ(map.at(200, 0), 0);
}

TEST(GFunctionMap, LongTimeFormFromHalfTheDiffusionTime) {
    GMapInputs in = singleBore();
    in.years = 100; // R = 2.7375
    const GMapTimes t = gMapTimes(in);
    // g = ln(H / r) - 1 + 1.5 r / H - (ts / t)^1.5 / (24 sqrt(3.14159))
    EXPECT_NEAR(gMapResponse(0.0, in, t), 5.576144361, 1e-8);
    EXPECT_NEAR(gMapResponse(0.2, in, t), 6.309030202, 1e-8);
}

TEST(GFunctionMap, TwoBoresAddTheirResponses) {
    GMapInputs in = singleBore();
    in.rowsDown = 2; // bores at y = -10 and +10 ft; cell 0.4 ft -> -25 and +25 cells
    const GMapLayout layout = gMapLayout(in);
    EXPECT_DOUBLE_EQ(layout.cellFt, 0.4);
    ASSERT_EQ(layout.boreCells.size(), 2u);
    EXPECT_DOUBLE_EQ(layout.boreCells[0][1], -25);
    EXPECT_DOUBLE_EQ(layout.boreCells[1][1], 25);
    const GMapField map = computeGMapField(in);
    // At the first bore: its own centre (r = D/12) plus the other bore 20 ft away.
    EXPECT_NEAR(map.at(100, 75), 5.441066587 + 1.569865576, 1e-8);
    EXPECT_NEAR(map.at(100, 125), map.at(100, 75), 1e-12);
}

TEST(GFunctionMap, RectanglesOfBothOrientationsShareTheCellSize) {
    GMapInputs a = singleBore();
    a.rowsAcross = 6;
    a.rowsDown = 4;
    GMapInputs b = a;
    b.rowsAcross = 4;
    b.rowsDown = 6;
    const GMapLayout la = gMapLayout(a), lb = gMapLayout(b);
    EXPECT_DOUBLE_EQ(la.cellFt, 1.2);
    EXPECT_DOUBLE_EQ(lb.cellFt, 1.2);
    ASSERT_EQ(la.boreCells.size(), 24u);
    // 6 x 4: the longer side along x (first bore at -50 ft, -30 ft)
    EXPECT_NEAR(la.boreCells[0][0], -50 / 1.2, 1e-12);
    EXPECT_NEAR(la.boreCells[0][1], -30 / 1.2, 1e-12);
    EXPECT_NEAR(lb.boreCells[0][0], -30 / 1.2, 1e-12);
    EXPECT_NEAR(lb.boreCells[0][1], -50 / 1.2, 1e-12);
    // Inner loop over the rows down.
    EXPECT_NEAR(la.boreCells[1][1], -10 / 1.2, 1e-12);
}

TEST(GFunctionMap, GridFileLayoutIsCentredOnTheBoxWithTheOrigin) {
    GMapInputs in = singleBore();
    in.customGrid = true;
    in.gridMetres = {{10, 10}, {20, 10}};
    const GMapLayout layout = gMapLayout(in);
    EXPECT_NEAR(layout.cellFt, 2 * (20 / 0.304799) / 200, 1e-12);
    ASSERT_EQ(layout.boreCells.size(), 2u);
    EXPECT_NEAR(layout.boreCells[0][0], 0, 1e-9);
    EXPECT_NEAR(layout.boreCells[0][1], 25, 1e-9);
    EXPECT_NEAR(layout.boreCells[1][0], 50, 1e-9);
    EXPECT_NEAR(layout.boreCells[1][1], 25, 1e-9);

    // All bores at the origin: no cell size, every bore at the centre.
    in.gridMetres = {{0, 0}, {0, 0}};
    const GMapLayout flat = gMapLayout(in);
    EXPECT_EQ(flat.cellFt, 0);
    EXPECT_EQ(flat.boreCells[1][0], 0);
}

TEST(GFunctionMap, SurfaceScalesTheCentralPart) {
    const GMapField map = computeGMapField(singleBore());
    const GMapSurface s = gMapSurface(map);
    EXPECT_FLOAT_EQ(s.w3, 200.0f / 3);
    EXPECT_NEAR(s.maxValue, 6.175035762, 1e-8); // the four neighbours of the bore
    // Centre cell i = j = 0 goes to index round(66.667) = 67.
    EXPECT_NEAR(s.at(67, 67), (5.441066587 - s.minValue) / (s.maxValue - s.minValue), 1e-6);
    EXPECT_FLOAT_EQ(s.at(68, 67), 1.0f);
    // Only indices 1 to 133 receive values.
    for (int k = 0; k <= 134; ++k) {
        EXPECT_EQ(s.at(0, k), 0.0f);
        EXPECT_EQ(s.at(134, k), 0.0f);
        EXPECT_EQ(s.at(k, 0), 0.0f);
    }
    EXPECT_GT(s.at(1, 1), 0.0f); // the outer cells set the minimum
    EXPECT_GT(s.at(133, 133), 0.0f);

    GMapInputs still = singleBore();
    still.diffusivityFt2PerDay = 0;
    const GMapSurface flat = gMapSurface(computeGMapField(still));
    EXPECT_EQ(flat.maxValue, flat.minValue);
    for (float v : flat.grid)
        EXPECT_EQ(v, 0.0f);
}

TEST(GFunctionMap, ClickingTwiceGivesTheSameMap) {
    BoreholeDesign d;
    d.separationDistance = 20;
    d.fixedBoreLength = 300;
    d.boreholeDiameter = 5;
    d.soilDiffusivity = 0.75;
    d.numberOfYears = 15;
    d.useExternalGrid = 1;
    d.gridCoordinates = {{1, 2}, {7, 3}, {4, 9}};
    const GMapSurface a = gMapSurface(computeGMapField(gMapInputsOf(d)));
    const GMapSurface b = gMapSurface(computeGMapField(gMapInputsOf(d)));
    EXPECT_EQ(a.grid, b.grid);
    EXPECT_EQ(d.gridCoordinates[1][0], 7); // still metres
}

TEST(GFunctionMap, Titles) {
    BoreholeDesign d;
    d.numberOfBoreholes = 24;
    d.separationDistance = 20;
    d.fixedBoreLength = 300;
    d.boreholeDiameter = 5;
    auto text = [](int id) { return QStringLiteral("T") + QString::number(id); };
    EXPECT_EQ(gMapTitle(d, false, text),
              "T6503\r\nT9056 = 24\r\nT2506 (T3307) = 20.0\r\nT9033 (T3307) = 300.0\r\nT2423 (T2417) = 5.00");
    // 20 ft = 6.096 m, 300 ft = 91.44 m, 5 in = 12.7 cm.
    EXPECT_EQ(gMapTitle(d, true, text),
              "T6503\r\nT9056 = 24\r\nT2506 (T3306) = 6.1\r\nT9033 (T3306) = 91.4\r\nT2423 (T5022) = 12.70");
    d.useExternalGrid = 1;
    EXPECT_EQ(gMapTitle(d, false, text),
              "T6503\r\nT9056 = 24\r\nT6505\r\nT9033 (T3307) = 300.0\r\nT2423 (T2417) = 5.00");
    EXPECT_EQ(gMapTitle(d, true, text),
              "T6503\r\nT9056 = 24\r\nT6505\r\nT9033 (T3306) = 91.4\r\nT2423 (T5022) = 12.70");
}
