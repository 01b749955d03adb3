#include "engineering/core/GFunction.h"

#include "common/core/Folders.h"
#include "common/core/VbError.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modGFunction;

namespace {
void writeGridFile(const QString& name, const QByteArray& text) {
    QFile f(documentsFile(QStringLiteral("\\Grid Files\\") + name, true));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

const QByteArray builderHeader = "Corvane Grid Builder Data File Version 9.2\r\n#2024-03-01#\r\n\r\n";

// The error number ReadGridFile raises, or 0.
int readError(const QString& name, BoreCoordinates& c, int& count) {
    try {
        ReadGridFile(name, c, count);
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}
} // namespace

TEST(GridFile, MetricFileWithoutHeader) {
    writeGridFile("plain.txt", "Metric\r\n0,0\r\n5,0\r\n");
    BoreCoordinates c;
    int count = -1;
    ReadGridFile("plain.txt", c, count);
    ASSERT_EQ(count, 2);
    ASSERT_EQ(c.size(), 3u) << "rows 0..count, the last spare";
    EXPECT_EQ(c[0], (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(c[1], (std::array<double, 3>{5, 0, 0}));
}

TEST(GridFile, BuilderFileInFeet) {
    for (const char* word : {"English", "english", "ENGLISH"}) {
        writeGridFile("builder.grd", builderHeader + word + "\r\n0,0,1,1\r\n20,0,1,2\r\n");
        BoreCoordinates c;
        int count = 0;
        ReadGridFile("builder.grd", c, count);
        ASSERT_EQ(count, 2) << word;
        EXPECT_NEAR(c[1][0], 6.09598, 1e-9) << "0.304799 m per ft";
        EXPECT_EQ(c[1][1], 0.0);
    }
}

TEST(GridFile, FilesWithoutBores) {
    struct Case {
        const char* name;
        QByteArray text;
    };
    const Case cases[] = {
        {"blank.grd", builderHeader + "English \r\n0,0,1,1\r\n"},           // unit word with a blank
        {"old.grd", "Grid File Version 6.5\r\nx\r\n\r\nMetric\r\n0,0\r\n"}, // version between 0 and 7
        {"unit.grd", "Feet\r\n0,0\r\n"},                                    // no unit word at all
    };
    for (const Case& c : cases) {
        writeGridFile(c.name, c.text);
        BoreCoordinates coords;
        int count = 7;
        EXPECT_EQ(readError(c.name, coords, count), 0) << c.name;
        EXPECT_EQ(count, 0) << c.name;
    }
}

TEST(GridFile, ReadingFailures) {
    BoreCoordinates c;
    int count = 7;
    EXPECT_EQ(readError("missing.grd", c, count), 53);
    EXPECT_EQ(count, 0);

    writeGridFile("last.grd", builderHeader + "Metric\r\n");
    EXPECT_EQ(readError("last.grd", c, count), 62) << "unit word on the last line";
    EXPECT_EQ(count, 0);

    writeGridFile("nocomma.grd", "Metric\r\n1,2\r\n3 4\r\n5,6\r\n");
    EXPECT_EQ(readError("nocomma.grd", c, count), 5);
    EXPECT_EQ(count, 1) << "the bores read before the failure";
}

TEST(GridFile, DistancesFromGridsAndFiles) {
    BoreDistanceTable d;
    int n = 0;
    ASSERT_TRUE(BuildBoreDistances(d, 3, 2, 6.0, false, {}, n));
    EXPECT_EQ(n, 6);
    EXPECT_EQ(d.upper(), 6);
    // Bore a*j + i stands at (i S, j S): bore 5 is (12, 6), bore 0 (0, 0).
    EXPECT_NEAR(d.at(0, 5), std::sqrt(144.0 + 36.0), 1e-12);
    EXPECT_EQ(d.at(5, 0), d.at(0, 5));
    EXPECT_EQ(d.at(3, 3), 0.0);

    writeGridFile("partial.grd", "Metric\r\n0,0\r\n5,0\r\nbad\r\n");
    const CalcStatus s = BuildBoreDistances(d, 1, 1, 0, true, "partial.grd", n);
    EXPECT_EQ(s.failure, CalcFailure::GridFileError);
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(s.message().contains(QStringLiteral(" - 5")));
}
