#include "tools/core/GridBuilder.h"

#include "common/core/Resources.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

using namespace cvn::tools;

namespace {

using Positions = std::vector<std::array<double, 2>>;

AutoBuildParameters pattern(AutoBuildPattern p) {
    AutoBuildParameters a;
    a.pattern = p;
    loadAutoBuildDefaults(a);
    return a;
}

GridPointList ids(std::initializer_list<int> idList) {
    GridPointList out;
    for (int id : idList) {
        GridPoint p;
        p.ID = static_cast<int16_t>(id);
        p.x = id * 10.0;
        p.group = 1;
        out.push_back(p);
    }
    return out;
}

std::vector<int> idsOf(const GridPointList& points) {
    std::vector<int> out;
    for (const GridPoint& p : points)
        out.push_back(p.ID);
    return out;
}

} // namespace

TEST(GridPointEditing, InsertPlacesTheNewPointAfterTheSelectionAndNumbersItByTheCount) {
    GridPointList points;
    EXPECT_EQ(insertGridPoint(points, 0, 1), 1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], (GridPoint{1, 0.0, 0.0, 1}));

    // Points 1 to 3, point 1 selected: the new one becomes point 2 with number 4.
    points = ids({1, 2, 3});
    EXPECT_EQ(insertGridPoint(points, 1, 5), 2);
    EXPECT_EQ(idsOf(points), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(points[1].group, 5);

    // The last point selected, or none: appended.
    points = ids({1, 2, 3});
    EXPECT_EQ(insertGridPoint(points, 3, 1), 4);
    EXPECT_EQ(idsOf(points), (std::vector<int>{1, 2, 3, 4}));
    points = ids({1, 2, 3});
    EXPECT_EQ(insertGridPoint(points, 0, 1), 4);
}

TEST(GridPointEditing, RemoveKeepsTheOrderAndSelectsTheNeighbour) {
    struct Case {
        int position;
        int selectionAfter;
        std::vector<int> left;
    };
    for (const Case& c : {Case{1, 1, {2, 3}}, Case{3, 2, {1, 2}}, Case{2, 1, {1, 3}}}) {
        GridPointList points = ids({1, 2, 3});
        EXPECT_EQ(removeGridPoint(points, c.position), c.selectionAfter) << c.position;
        EXPECT_EQ(idsOf(points), c.left) << c.position;
    }
    GridPointList one = ids({1});
    EXPECT_EQ(removeGridPoint(one, 1), 0);
    EXPECT_TRUE(one.empty());
}

TEST(AutoBuild, DefaultRectangularGridIsNumberedRowByRowAndRefusedTheSecondTime) {
    GridPointList points;
    const AutoBuildParameters a = pattern(AutoBuildPattern::RectangularGrid);
    ASSERT_EQ(autoBuild(points, a), AutoBuildStatus::Added);
    const Positions expected{{0, 0}, {15, 0}, {0, 15}, {15, 15}};
    ASSERT_EQ(points.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(points[i].x, expected[i][0]) << i;
        EXPECT_EQ(points[i].y, expected[i][1]) << i;
        EXPECT_EQ(points[i].ID, static_cast<int>(i) + 1);
        EXPECT_EQ(points[i].group, 1);
    }
    EXPECT_EQ(autoBuild(points, a), AutoBuildStatus::RepeatPoint);
    EXPECT_EQ(points.size(), 4u);
}

TEST(AutoBuild, GridAppendsAfterExistingPointsWithOffsetAndGroup) {
    GridPointList points = ids({1});
    points[0].x = 100;
    AutoBuildParameters a = pattern(AutoBuildPattern::RectangularGrid);
    a.count = {3, 2, 2, 2};
    a.distance = {20, 10, 15, 15};
    a.offset = {5, -5};
    a.group = 3;
    ASSERT_EQ(autoBuild(points, a), AutoBuildStatus::Added);
    ASSERT_EQ(points.size(), 7u);
    // Row y = -5: x = 5, 25, 45; row y = 5 likewise; numbers follow the list positions.
    EXPECT_EQ(points[1], (GridPoint{2, 5, -5, 3}));
    EXPECT_EQ(points[3], (GridPoint{4, 45, -5, 3}));
    EXPECT_EQ(points[4], (GridPoint{5, 5, 5, 3}));
    EXPECT_EQ(points[6], (GridPoint{7, 45, 5, 3}));
}

TEST(AutoBuild, RepeatsRefuseTheWholeBuild) {
    // Pitch 0 along x: the second column repeats the first.
    GridPointList points;
    AutoBuildParameters a = pattern(AutoBuildPattern::RectangularGrid);
    a.distance[0] = 0;
    EXPECT_EQ(autoBuild(points, a), AutoBuildStatus::RepeatPoint);
    EXPECT_TRUE(points.empty());

    // A point on an existing point of another group.
    GridPointList existing(1);
    existing[0] = GridPoint{1, 15, 15, 7};
    EXPECT_EQ(autoBuild(existing, pattern(AutoBuildPattern::RectangularGrid)), AutoBuildStatus::RepeatPoint);
    EXPECT_EQ(existing.size(), 1u);

    // A circle of radius 0 with two points.
    AutoBuildParameters c = pattern(AutoBuildPattern::Circle);
    c.distance[0] = 0;
    EXPECT_EQ(autoBuild(points, c), AutoBuildStatus::RepeatPoint);
    c.count[0] = 1;
    EXPECT_EQ(autoBuild(points, c), AutoBuildStatus::Added);
    EXPECT_EQ(points.size(), 1u);
}

struct SquareCase {
    const char* name;
    int nx, ny;
    std::array<bool, 4> sides; // top, left, right, bottom
    Positions expected;        // in multiples of the 15 ft pitch
};

void PrintTo(const SquareCase& c, std::ostream* os) {
    *os << c.name;
}

class HollowSquare : public ::testing::TestWithParam<SquareCase> {};

TEST_P(HollowSquare, CreatesTheTickedSidesInOrder) {
    const SquareCase& c = GetParam();
    AutoBuildParameters a = pattern(AutoBuildPattern::HollowSquare);
    a.count = {static_cast<int16_t>(c.nx), static_cast<int16_t>(c.ny), 2, 2};
    a.sides = c.sides;
    Positions expected;
    for (const auto& p : c.expected)
        expected.push_back({p[0] * 15, p[1] * 15});
    EXPECT_EQ(autoBuildPositions(a), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, HollowSquare,
    ::testing::Values(
        SquareCase{"AllFour",
                   3,
                   3,
                   {true, true, true, true},
                   {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        SquareCase{"TopOnly", 3, 3, {true, false, false, false}, {{0, 2}, {1, 2}, {2, 2}}},
        SquareCase{"BottomOnly", 3, 3, {false, false, false, true}, {{0, 0}, {1, 0}, {2, 0}}},
        SquareCase{
            "U", 3, 3, {true, true, true, false}, {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        SquareCase{"L", 3, 3, {false, true, false, true}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        SquareCase{
            "SingleRowTopAndBottom", 4, 1, {true, false, false, true}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        SquareCase{"SingleRowTopOnly", 2, 1, {true, true, true, false}, {{0, 0}, {1, 0}}},
        SquareCase{"NoSide", 3, 3, {false, false, false, false}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutoBuild, HollowSquareOneColumnWideRepeatsItself) {
    GridPointList points;
    AutoBuildParameters a = pattern(AutoBuildPattern::HollowSquare);
    a.count = {1, 3, 2, 2};
    a.sides = {false, true, true, false};
    EXPECT_EQ(autoBuild(points, a), AutoBuildStatus::RepeatPoint);
    a.sides = {false, false, false, false};
    EXPECT_EQ(autoBuild(points, a), AutoBuildStatus::NoPoints);
    EXPECT_TRUE(points.empty());
}

TEST(AutoBuild, CircleStartsAboveTheCentreAndTurnsTowardsPlusX) {
    AutoBuildParameters a = pattern(AutoBuildPattern::Circle);
    EXPECT_EQ(a.count[0], 10);
    EXPECT_EQ(a.distance[0], 15);
    EXPECT_EQ(a.distance[1], 0);
    const Positions p = autoBuildPositions(a);
    ASSERT_EQ(p.size(), 10u);
    EXPECT_DOUBLE_EQ(p[0][0], 0.0);
    EXPECT_DOUBLE_EQ(p[0][1], 15.0);
    // 36 degrees: 15 sin 36 = 8.81678, 15 cos 36 = 12.13525.
    EXPECT_NEAR(p[1][0], 8.8168, 1e-4);
    EXPECT_NEAR(p[1][1], 12.1353, 1e-4);
    // The sixth point: 5 x 0.628318 = 3.14159 falls short of pi by 2.65e-6,
    // so x = 15 sin(pi - 2.65e-6) = 3.98e-5, not 0.
    EXPECT_NEAR(p[5][0], 15 * std::sin(2.65358979e-6), 1e-9);
    EXPECT_GT(p[5][0], 0.0);

    // An offset angle of 90 degrees and a centre of (10, 20): the first point at (10 + r, 20).
    a.distance[1] = 90;
    a.offset = {10, 20};
    const Positions q = autoBuildPositions(a);
    EXPECT_NEAR(q[0][0], 25.0, 1e-9);
    EXPECT_NEAR(q[0][1], 20.0, 1e-4);
}

TEST(GridBuilderFile, WritesHeaderUnitWordAndRoundedRows) {
    GridPointList points{{1, 10, -3, 1}, {2, 0.5, 1234.567, 12}};
    const QDate day(2024, 3, 9);
    const QStringList metric = gridBuilderFileLines(points, true, 10, 0, day);
    ASSERT_EQ(metric.size(), 6);
    EXPECT_EQ(metric[0], QStringLiteral("Corvane Grid Builder Data File Version 10.0"));
    EXPECT_EQ(metric[1], QLocale().toString(day, QLocale::ShortFormat));
    EXPECT_EQ(metric[2], QString());
    EXPECT_EQ(metric[3], QStringLiteral("Metric"));
    // 10 x 0.3048 = 3.048, -3 x 0.3048 = -0.9144.
    EXPECT_EQ(metric[4], QStringLiteral("3.05,-0.91,1,1"));
    // 0.5 x 0.3048 = 0.1524, 1234.567 x 0.3048 = 376.2960.
    EXPECT_EQ(metric[5], QStringLiteral("0.15,376.30,12,2"));
    const QStringList english = gridBuilderFileLines(points, false, 10, 0, day);
    EXPECT_EQ(english[3], QStringLiteral("English"));
    EXPECT_EQ(english[4], QStringLiteral("10.00,-3.00,1,1"));
    EXPECT_EQ(english[5], QStringLiteral("0.50,1234.57,12,2"));
    EXPECT_EQ(gridBuilderFileLines({}, false, 10, 0, day).size(), 4);
}

TEST(GridBuilderFile, ReadsBackWhatItWrote) {
    GridPointList points{{1, 10, -3, 1}, {4, 20, 30, 2}};
    const auto r = parseGridBuilderLines(gridBuilderFileLines(points, true, 10, 0, QDate(2024, 1, 1)));
    ASSERT_EQ(r.status, GridBuilderReadStatus::Ok);
    ASSERT_EQ(r.points.size(), 2u);
    EXPECT_DOUBLE_EQ(r.points[0].x, 3.05 / 0.3048);
    EXPECT_DOUBLE_EQ(r.points[0].y, -0.91 / 0.3048);
    EXPECT_EQ(r.points[1].ID, 4);
    EXPECT_EQ(r.points[1].group, 2);
}

// A file holds positions with two decimals in its unit: a save whose file
// could not be opened again is refused, naming the line, in either unit.
TEST(GridBuilderFile, RefusesASaveThatWouldNotReadBack) {
    ASSERT_NE(cvn::loadResourceLibrary(1033), 0); // refusals are library texts
    struct Case {
        const char* name;
        GridPointList points;
        int refusedLineEnglish; // 0: saved
        int refusedLineMetric;
    };
    // 0.01 ft is 0.003048 m: distinct in feet, one position in metres.
    // 50 000 m is 164 041.99 ft, beyond the reader's 100 000 in the file's unit.
    const std::vector<Case> cases{
        {"apart in both units", {{1, 0, 0, 1}, {2, 15, 0, 1}, {3, 0, 15, 1}}, 0, 0},
        {"two points 0.00002 ft apart", {{1, 0, 0, 1}, {2, 97, 0, 1}, {3, 0.00002, 0, 1}}, 7, 7},
        {"two points 0.01 ft apart", {{1, 0, 0, 1}, {2, 0.01, 0, 1}}, 0, 6},
        // 0.0164 and 0.0166 ft: 0.02 and 0.02 ft, but 0.00 and 0.01 m.
        {"one position in feet only", {{1, 0.0164, 0, 1}, {2, 0.0166, 0, 1}}, 6, 0},
        {"beyond the range in feet", {{1, 0, 0, 1}, {2, 50000 / 0.3048, 0, 1}}, 6, 0},
        {"no points", {}, 0, 0},
    };
    const QDate day(2026, 1, 1);
    for (const Case& c : cases)
        for (const bool metric : {false, true}) {
            const GridBuilderSave save = gridBuilderSave(c.points, metric, 10, 0, day);
            const int expected = metric ? c.refusedLineMetric : c.refusedLineEnglish;
            EXPECT_EQ(save.lines, gridBuilderFileLines(c.points, metric, 10, 0, day)) << c.name;
            ASSERT_EQ(save.refusal.has_value(), expected != 0) << c.name << (metric ? " metric" : " English");
            if (save.refusal) {
                EXPECT_EQ(save.refusal->line, expected) << c.name;
                EXPECT_FALSE(save.refusal->what.isEmpty()) << c.name;
            } else if (!c.points.empty()) {
                EXPECT_EQ(parseGridBuilderLines(save.lines).status, GridBuilderReadStatus::Ok) << c.name;
            }
        }
}

TEST(GridBuilderFile, AcceptsAndRejectsByTheFileRules) {
    ASSERT_NE(cvn::loadResourceLibrary(1033), 0); // refusals are library texts
    using S = GridBuilderReadStatus;
    const QString header = QStringLiteral("Corvane Grid Builder Data File Version ");
    struct Case {
        const char* name;
        QStringList lines;
        S status;
        size_t points;
    };
    const std::vector<Case> cases{
        {"no header", {"English", "0,0", "20,0"}, S::Ok, 2},
        {"version 7.0", {header + "7.0", "d", "", "english", "1,2,3,4"}, S::Ok, 1},
        {"version 6.2", {header + "6.2", "d", "", "English", "1,2,3,4"}, S::UnitError, 0},
        {"METRIC", {"METRIC", "1,2"}, S::Ok, 1},
        {"blank before word", {" English", "1,2"}, S::UnitError, 0},
        {"other word", {"Feet", "1,2"}, S::UnitError, 0},
        {"blank last line", {"English", "0,0", ""}, S::Ok, 1},
        {"blank line between rows", {"English", "0,0", "", "5,5"}, S::Rejected, 0},
        {"text for a number", {"English", "abc,15.00", "1,6"}, S::Rejected, 0},
        {"duplicate position", {"English", "0,0", "0.0,0"}, S::Rejected, 0},
        {"leading comma", {"English", ",5"}, S::Rejected, 0},
        {"no rows", {header + "10.0", "d", "", "English"}, S::Rejected, 0},
        {"three fields", {header + "10.0", "d", "", "English", "1,2,3"}, S::Rejected, 0},
        {"group beyond 16 bits", {header + "10.0", "d", "", "English", "1,2,40000,1"}, S::Rejected, 0},
        {"halves to even", {header + "10.0", "d", "", "English", "1,2,2.5,3.5"}, S::Ok, 1},
        {"a position beyond the range of a number once in feet",
         {header + "10.0", "d", "", "Metric", "1e308,0,1,1"},
         S::Rejected,
         0},
        {"an infinite position", {header + "10.0", "d", "", "English", "0,1e999,1,1"}, S::Rejected, 0},
    };
    for (const Case& c : cases) {
        const auto r = parseGridBuilderLines(c.lines);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.points.size(), c.points) << c.name;
    }
    const auto plain = parseGridBuilderLines({"English", "0,0", "20,0"});
    EXPECT_EQ(plain.points[1], (GridPoint{0, 20, 0, 1}));
    const auto halves = parseGridBuilderLines({header + "10.0", "d", "", "English", "1,2,2.5,3.5"});
    EXPECT_EQ(halves.points[0].group, 2);
    EXPECT_EQ(halves.points[0].ID, 4);
}
