// A catalogue pump whose data no evaluation can take is refused where it is
// read, naming the file, the line and the field of the number most to blame;
// and a mode without ratings is never evaluated from its curves. The lines
// are counted by hand in NorvaleNV.hpd: NV-024's block starts on line 14 (its
// name), its numbers on line 16, 16 lines a source point (the temperature,
// then for each of three flows the flow and a capacity and power for each
// mode), then from line 112 per coefficient power i and mode the capacity,
// power and their two correction coefficients, the 30 correction points from
// line 136 and the two capacity flow factors on lines 166 and 167.
#include "heatpumps/core/PumpDataChecks.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpEnvelope.h"

#include "RecordingSink.h"
#include "SampleCatalogue.h"
#include "common/core/TextFile.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace cvn;
using namespace cvn::test;

namespace {

bool writeCheckedLines(const QString& path, const QStringList& lines) {
    return writeFileAtomically(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// A line of NV-024's main block: a rating number (point e, flow f, what 0
// the flow, 1 cooling capacity, 2 cooling power, 3 heating capacity, 4
// heating power) and a source curve coefficient (term i, mode m, power).
int ratingLine(int e, int f, int what) {
    return 16 + 16 * e + 1 + 5 * f + what;
}
int coefficientLine(int i, int m, bool power) {
    return 112 + 4 * (2 * i + m) + (power ? 1 : 0);
}

class PumpDataChecks : public ::testing::Test {
protected:
    void SetUp() override {
        loadTestTexts();
        installSampleCatalogue();
        path = PumpSeriesFilePath(QStringLiteral("NorvaleNV"));
        good = readTextLines(path);
        ASSERT_EQ(good[13], QStringLiteral("NV-024"));
    }
    PumpSeriesFileContents readWith(const std::map<int, QString>& edits) {
        QStringList lines = good;
        for (const auto& [line, text] : edits)
            lines[line - 1] = text;
        EXPECT_TRUE(writeCheckedLines(path, lines));
        return ParsePumpSeriesFile(path);
    }
    QString path;
    QStringList good;
};

} // namespace

// Each of the three faults, as a file holds it, refuses the file naming the
// line of the number most to blame and its field; nothing is taken.
TEST_F(PumpDataChecks, ReaderRefusesCurvesTheRatingsDoNotBack) {
    std::map<int, QString> noHeatingRatings, noFlows, curvesTripled;
    for (int e = 0; e < 3; ++e)
        for (int f = 0; f < 2; ++f)
            for (int what : {3, 4})
                noHeatingRatings[ratingLine(e, f, what)] = QStringLiteral("0");
    for (int e = 0; e < 6; ++e)
        for (int f = 0; f < 3; ++f)
            noFlows[ratingLine(e, f, 0)] = QStringLiteral("0");
    for (int i = 0; i < 3; ++i) // the heating capacity curve, three times what it was
        curvesTripled[coefficientLine(i, 1, false)] =
            QString::number(good[coefficientLine(i, 1, false) - 1].toDouble() * 3, 'g', 15);
    const struct {
        const char* what;
        std::map<int, QString> edits;
        int line;
        const char* field;
        const char* says;
    } cases[] = {
        // The first heating curve coefficient that is not 0: heating capacity c0.
        {"heating ratings all 0, curves kept", noHeatingRatings, coefficientLine(0, 1, false),
         "Capacity coefficient", "has fitted heating curves but no heating rating"},
        // Both modes take their rated flows from the first cooling point (line 65).
        {"every rated flow 0", noFlows, ratingLine(3, 0, 0), "Rated flow rate",
         "has cooling ratings at a rated source flow of 0"},
        {"first rated flow 0",
         {{ratingLine(3, 0, 0), "0"}},
         ratingLine(3, 0, 0),
         "Rated flow rate",
         "at a rated source flow of 0"},
        // Three times each term (4.133 + 0.3757 t - 0.001048 t^2): the one that
        // changes most over 35 to 70 F is blamed, c1 (by 2 x 0.3757 x 70 = 52.6
        // kBtu/h, against 8.3 for c0 and 10.3 for c2); 3 x 16.0 at 35 F.
        {"heating capacity curve tripled", curvesTripled, coefficientLine(1, 1, false),
         "Capacity coefficient",
         "heating: at 35.0 °F entering water and 4.5 gpm its fitted curves give a capacity of 48.0 kBtu/h "
         "where its rating is 16.0 kBtu/h"},
        // A cooling flow factor of 2 leaves every second-flow rating (26.2 at 75 F).
        {"cooling flow factor 2", {{166, "2"}}, 166, "Flow factor", "at 75.0 °F entering water and 6.0 gpm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PumpSeriesFileContents read = readWith(c.edits);
        ASSERT_TRUE(read.error.refusal);
        EXPECT_TRUE(read.pumps.empty());
        EXPECT_EQ(read.error.refusal->file, QStringLiteral("NorvaleNV.hpd"));
        EXPECT_EQ(read.error.refusal->line, c.line) << read.error.messageText.toStdString();
        EXPECT_TRUE(read.error.refusal->what.startsWith(QString::fromUtf8(c.field) +
                                                        QStringLiteral(": Heat pump \"NV-024\"")))
            << read.error.refusal->what.toStdString();
        EXPECT_TRUE(read.error.refusal->what.contains(QString::fromUtf8(c.says)))
            << read.error.refusal->what.toStdString();
    }
}

// Every number line of the file, given 0, -1, three times its value or
// nothing: read, or refused naming the file, a line that holds a number and
// that line's field. A source curve's coefficient, a rated flow and a flow
// factor refused so are named on their own line: the line the change is on.
TEST_F(PumpDataChecks, EveryRefusalNamesTheLineOfTheFieldToBlame) {
    const PumpFileLines read = pumpSeriesFileLines(path);
    ASSERT_EQ(read.fields.size(), 1u + 4 * (1 + 152 + 53 + 4));
    std::map<int, QString> fieldAt;
    for (const FileField& f : read.fields)
        fieldAt[f.line] = f.rule.name;
    // Each pump's own lines of the numbers named where they are.
    std::set<int> ownLine;
    for (int j = 0; j < 4; ++j) {
        const int shift = 154 * j;
        for (int i = 0; i < 3; ++i)
            for (int m = 0; m < 2; ++m)
                for (bool power : {false, true})
                    ownLine.insert(coefficientLine(i, m, power) + shift);
        ownLine.insert(ratingLine(3, 0, 0) + shift);
        ownLine.insert(ratingLine(3, 1, 0) + shift);
        ownLine.insert(166 + shift);
        ownLine.insert(167 + shift);
        // A rating the curves leave while they give the others of its flow:
        // the rated points of cooling are points 3 to 5, of heating 0 to 2.
        for (int f = 0; f < 2; ++f)
            for (int e = 0; e < 3; ++e) {
                ownLine.insert(ratingLine(3 + e, f, 1) + shift);
                ownLine.insert(ratingLine(3 + e, f, 2) + shift);
                ownLine.insert(ratingLine(e, f, 3) + shift);
                ownLine.insert(ratingLine(e, f, 4) + shift);
            }
    }
    // A mode's ratings cannot all go with one line: ReaderRefusesCurvesTheRatingsDoNotBack.
    int refused = 0, named[2] = {0, 0};
    const char* kinds[2] = {"rated source flow of 0", "more than the 5 %"};
    for (const FileField& f : read.fields) {
        const double v = good[f.line - 1].toDouble();
        for (const QString& text :
             {QStringLiteral("0"), QStringLiteral("-1"), QString::number(v * 3, 'g', 15), QString()}) {
            if (f.structural && text != QString()) continue; // a count decides what follows
            SCOPED_TRACE(
                QStringLiteral("line %1 (%2) = \"%3\"").arg(f.line).arg(f.rule.name, text).toStdString());
            const PumpSeriesFileContents r = readWith({{f.line, text}});
            if (!r.error.refusal) {
                EXPECT_EQ(r.error.number, 0) << r.error.messageText.toStdString();
                continue;
            }
            ++refused;
            const InputRefusal& why = *r.error.refusal;
            EXPECT_EQ(why.file, QStringLiteral("NorvaleNV.hpd"));
            ASSERT_TRUE(fieldAt.count(why.line)) << r.error.messageText.toStdString();
            EXPECT_TRUE(why.what.startsWith(fieldAt[why.line])) << r.error.messageText.toStdString();
            if (ownLine.count(f.line)) {
                EXPECT_EQ(why.line, f.line) << r.error.messageText.toStdString();
            }
            for (int k = 0; k < 2; ++k)
                named[k] += why.what.contains(QString::fromUtf8(kinds[k]));
        }
    }
    EXPECT_GT(refused, 300);
    for (int k = 0; k < 2; ++k)
        EXPECT_GT(named[k], 0) << kinds[k];
}

// Every shipped pump with one mode's ratings taken away, its curves kept:
// that mode gives nothing anywhere, and says so naming the pump; the other
// mode is as it was. A heating-only or cooling-only pump is then what it is.
TEST_F(PumpDataChecks, AModeWithoutRatingsIsNeverEvaluated) {
    const std::vector<pump> pumps = shippedPumps();
    ASSERT_EQ(pumps.size(), 10u);
    int evaluations = 0;
    for (const pump& shipped : pumps)
        for (int mode = 0; mode < 2; ++mode) {
            pump p = shipped;
            for (int e = 0; e <= 5; ++e)
                for (int f = 0; f <= 2; ++f)
                    p.ewt[e].flowRate[f].HeatMode[mode] = HeatMode{};
            SCOPED_TRACE(p.name.toStdString() + " mode " + std::to_string(mode));
            EXPECT_FALSE(pumpEnvelope(p).mode[mode].hasRatings);
            for (double t : {30.0, 50.0, 85.0, 110.0})
                for (double q : {0.0, 4.0, 12.0}) {
                    const PumpAtRatings r =
                        evaluatePumpAtRatings(p, mode, {t, p.eat[2].temperature[mode], 0, q});
                    ++evaluations;
                    EXPECT_EQ(r.performance.capacity, 0);
                    EXPECT_EQ(r.performance.capacityAtFirstFlow, 0);
                    EXPECT_EQ(r.performance.power, 0);
                    ASSERT_TRUE(r.refusal);
                    EXPECT_TRUE(r.refusal->contains(QStringLiteral("\"") + p.name + QStringLiteral("\"")));
                    for (int units : {1, 5}) {
                        const PumpUnitsAtLoad u =
                            evaluatePumpUnits(p, mode, {t, p.eat[2].temperature[mode], 0, 0}, 100, units, 3);
                        EXPECT_EQ(u.capacity, 0);
                        EXPECT_EQ(u.watts, 0);
                        EXPECT_TRUE(u.refusal);
                    }
                    // The other mode keeps its ratings and gives a capacity.
                    const PumpAtRatings other =
                        evaluatePumpAtRatings(p, 1 - mode, {t, p.eat[2].temperature[1 - mode], 0, q});
                    EXPECT_GT(other.performance.capacity, 0);
                }
            // No load in that mode: nothing to tell.
            EXPECT_FALSE(evaluatePumpUnits(p, mode, {50, p.eat[2].temperature[mode], 0, 0}, 0, 1, 3).refusal);
        }
    EXPECT_EQ(evaluations, 10 * 2 * 4 * 3);
}

// A load-side correction curve that leaves its own correction points by more
// than a fit may refuses the file, naming the line of the coefficient most to
// blame and its field. NV-024's cooling capacity correction is
// -0.11667 + 0.016667 T through its points 0.90 at 61 °F to 1.10 at 73 °F; its
// heating power correction 0.58 + 0.006 T through 0.94 at 60 °F to 1.06 at
// 80 °F (their T^2 and T^3 terms below 1E-11). The correction coefficients of
// term i and mode m sit beside the source ones, on lines 114 + 4 (2 i + m)
// (capacity) and 115 + 4 (2 i + m) (power); the load temperature points from
// line 136, three lines a point and mode (temperature, capacity factor, power
// factor).
TEST_F(PumpDataChecks, ReaderRefusesCorrectionCurvesOffTheirPoints) {
    const auto correctionLine = [](int i, int m, bool power) {
        return 114 + 4 * (2 * i + m) + (power ? 1 : 0);
    };
    const auto pointLine = [](int k, int m, int what) { return 136 + 3 * (2 * k + m) + what; };
    const struct {
        const char* what;
        std::map<int, QString> edits;
        int line; // 0: any of the cooling capacity correction coefficients
        const char* field;
        const char* says;
    } cases[] = {
        // c1 0.02: -0.11667 + 0.02 x 61 = 1.103 at the first point, 0.900.
        {"cooling capacity correction slope 0.02",
         {{correctionLine(1, 0, false), "0.02"}},
         correctionLine(1, 0, false),
         "Capacity correction coefficient",
         "cooling: at a load-side entering temperature of 61.0 °F its fitted capacity correction curve gives "
         "a "
         "factor of 1.103 where its correction point is 0.900, more than the 5 %"},
        // c0 0.68: 0.68 + 0.006 x 60 = 1.040 against 0.940.
        {"heating power correction c0 0.68",
         {{correctionLine(0, 1, true), "0.68"}},
         correctionLine(0, 1, true),
         "Power correction coefficient",
         "heating: at a load-side entering temperature of 60.0 °F its fitted power correction curve gives a "
         "factor of 1.040 where its correction point is 0.940"},
        // The point at 73 °F moved to 1.3: the curve still gives 1.100 there.
        {"cooling capacity point at 73 F moved to 1.3",
         {{pointLine(4, 0, 1), "1.3"}},
         0,
         "Capacity correction coefficient",
         "cooling: at a load-side entering temperature of 73.0 °F its fitted capacity correction curve gives "
         "a "
         "factor of 1.100 where its correction point is 1.300"},
        // Within the fit: 1.14 at 73 °F is 3.5 % from the curve's 1.10.
        {"cooling capacity point at 73 F at 1.14", {{pointLine(4, 0, 1), "1.14"}}, -1, nullptr, nullptr},
    };
    const PumpFileLines lines = pumpSeriesFileLines(path);
    std::set<int> coolingCapacityCorrection;
    for (const FileField& f : lines.fields)
        if (f.line < 14 + 154 && f.rule.name == QStringLiteral("Capacity correction coefficient"))
            coolingCapacityCorrection.insert(f.line);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PumpSeriesFileContents read = readWith(c.edits);
        if (c.line < 0) {
            EXPECT_FALSE(read.error.refusal) << read.error.messageText.toStdString();
            EXPECT_EQ(read.pumps.size(), 4u);
            continue;
        }
        ASSERT_TRUE(read.error.refusal);
        EXPECT_TRUE(read.pumps.empty());
        EXPECT_EQ(read.error.refusal->file, QStringLiteral("NorvaleNV.hpd"));
        if (c.line > 0) {
            EXPECT_EQ(read.error.refusal->line, c.line) << read.error.messageText.toStdString();
        } else {
            EXPECT_TRUE(coolingCapacityCorrection.count(read.error.refusal->line))
                << read.error.messageText.toStdString();
        }
        EXPECT_TRUE(read.error.refusal->what.startsWith(QString::fromUtf8(c.field) +
                                                        QStringLiteral(": Heat pump \"NV-024\", ")))
            << read.error.refusal->what.toStdString();
        EXPECT_TRUE(read.error.refusal->what.contains(QString::fromUtf8(c.says)))
            << read.error.refusal->what.toStdString();
    }
}
