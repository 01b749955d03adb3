#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpCatalogueRules.h"

#include "RecordingSink.h"
#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/tests/FileFieldTable.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace cvn;
using namespace cvn::test;

namespace {

// A loads window as the catalogue readers see it: its own storage, and a log
// of the resizing calls made on it.
class FakeLoadsWindow : public PumpCatalogueTarget, public PumpSeriesTarget {
public:
    cvn::PumpList& cvnPumpNames(int i) override { return names[i]; }
    void ReDimcvnPumpNames(int n) override {
        names.redim(0, n);
        calls << QStringLiteral("ReDimcvnPumpNames %1").arg(n);
    }
    int cvnMfgCount() const override { return mfgCount; }
    void setcvnMfgCount(int c) override { mfgCount = c; }
    int cvnTotalSeriesCount() const override { return totalSeries; }
    void setcvnTotalSeriesCount(int c) override { totalSeries = c; }

    int Size(int side) const override { return size[side]; }
    void setSize(int side, int c) override { size[side] = c; }
    cvn::pump& PumpList(int side, int i) override { return pumps[side][i]; }
    void ReDimPreservePumpList(int x, int y) override {
        calls << QStringLiteral("ReDimPreservePumpList %1 %2").arg(x).arg(y);
        const int had = pumps.count();
        pumps.redimPreserve(x);
        for (int s = 0; s <= x; ++s) {
            if (s >= had)
                pumps[s].redim(0, y);
            else
                pumps[s].redimPreserve(y);
        }
    }

    VbArray<cvn::PumpList> names;
    int mfgCount = 0;
    int totalSeries = 0;
    VbArray<int> size{0, 1};
    VbArray<VbArray<cvn::pump>> pumps;
    QStringList calls;
};

// A number whose shortest decimal form is short, so that it survives a
// file unchanged: k.r with r from k; 0 to 96.12, inside every field's rule.
double value(int& k) {
    ++k;
    return QStringLiteral("%1.%2").arg(k % 97).arg(k % 13).toDouble();
}

PumpManufacturerInfo testManufacturer() {
    return {QStringLiteral("Norvale Thermal"), QStringLiteral("12 Quarry Road"),
            QStringLiteral("Millbrook, ON K0L 2K0"), QStringLiteral("Canada"), QStringLiteral("555-0142")};
}

PumpSeriesInfo testSeries() {
    return {QStringLiteral("GX"), QStringLiteral("NorvaleGX"), QDate(2009, 6, 24)};
}

// A value of at most twelve significant digits: it survives a file unchanged.
double shortForm(double v) {
    return QString::number(v, 'g', 12).toDouble();
}

// A pump with a distinct value in every member the file holds, whose curves
// give its ratings back as the reader requires: each mode's capacity and
// power quadratics through its first-flow ratings, its second-flow ratings
// those times its flow factors.
pump distinctPump(int seed) {
    int k = seed * 1000;
    pump p;
    p.name = QStringLiteral("GX-%1").arg(seed);
    p.pumpType = static_cast<int16_t>(seed % 2);
    p.mfgInfo = testManufacturer();
    p.seriesInfo = testSeries();
    for (int e = 0; e <= 5; ++e) {
        p.ewt[e].temperature = value(k);
        for (int f = 0; f <= 2; ++f) {
            p.ewt[e].flowRate[f].flowRate = value(k);
            for (int m = 0; m <= 1; ++m) {
                p.ewt[e].flowRate[f].HeatMode[m].capacity = value(k);
                p.ewt[e].flowRate[f].HeatMode[m].watts = value(k);
            }
        }
    }
    coefficients& c = p.coefficients;
    for (int m = 0; m <= 1; ++m) {
        for (int i = 0; i <= 3; ++i) {
            c.capacityCorrection[i][m] = value(k);
            c.wattsCorrection[i][m] = value(k);
            c.capacityFlowCorrection[i][m] = value(k);
            c.wattsFlowCorrection[i][m] = value(k);
        }
        for (int pt = 0; pt <= 4; ++pt) {
            p.eat[pt].temperature[m] = value(k);
            p.eat[pt].capacityCorrection[m] = value(k);
            p.eat[pt].wattsCorrection[m] = value(k);
            p.elf[pt].percent[m] = value(k);
            p.elf[pt].capacityCorrection[m] = value(k);
            p.elf[pt].wattsCorrection[m] = value(k);
        }
        // Flow factors near 1, each its own.
        p.flowCf[0][m] = 1 + value(k) / 1000;
        p.flowCf[1][m] = 1 + value(k) / 1000;
        // The quadratics through the mode's three first-flow ratings (by
        // Lagrange's form), and the second-flow ratings on them.
        const int first = m == 0 ? 3 : 0;
        for (int kind = 0; kind <= 1; ++kind) {
            auto& table = kind == 0 ? c.capacity : c.watts;
            double t[3], y[3];
            for (int j = 0; j < 3; ++j) {
                const HeatMode& h = p.ewt[first + j].flowRate[0].HeatMode[m];
                t[j] = p.ewt[first + j].temperature;
                y[j] = kind == 0 ? h.capacity : h.watts;
            }
            double q[3] = {0, 0, 0};
            for (int j = 0; j < 3; ++j) {
                const int a = (j + 1) % 3, b = (j + 2) % 3;
                const double w = y[j] / ((t[j] - t[a]) * (t[j] - t[b]));
                q[2] += w;
                q[1] -= w * (t[a] + t[b]);
                q[0] += w * t[a] * t[b];
            }
            for (int i = 0; i <= 2; ++i)
                table[i][m] = shortForm(q[i]);
            for (int j = 0; j < 3; ++j) {
                HeatMode& h = p.ewt[first + j].flowRate[1].HeatMode[m];
                (kind == 0 ? h.capacity : h.watts) = shortForm(y[j] * p.flowCf[kind][m]);
            }
        }
    }
    // The load-side corrections give their points back too: the higher terms
    // made small enough that every curve stays inside the factors' rule over
    // the points, and each point's factor what its curve gives there.
    for (int m = 0; m <= 1; ++m)
        for (auto* table :
             {&c.capacityCorrection, &c.wattsCorrection, &c.capacityFlowCorrection, &c.wattsFlowCorrection}) {
            (*table)[0][m] = shortForm((*table)[0][m] / 10);
            for (int i = 1; i <= 3; ++i)
                (*table)[i][m] = shortForm((*table)[i][m] * std::pow(1e-2, 2 * i));
            const bool flow = table == &c.capacityFlowCorrection || table == &c.wattsFlowCorrection;
            const bool capacity = table == &c.capacityCorrection || table == &c.capacityFlowCorrection;
            for (int pt = 0; pt <= 4; ++pt) {
                const double x = flow ? p.elf[pt].percent[m] : p.eat[pt].temperature[m];
                const double curve =
                    (*table)[0][m] + (*table)[1][m] * x + (*table)[2][m] * x * x + (*table)[3][m] * x * x * x;
                double& factor =
                    flow ? (capacity ? p.elf[pt].capacityCorrection[m] : p.elf[pt].wattsCorrection[m])
                         : (capacity ? p.eat[pt].capacityCorrection[m] : p.eat[pt].wattsCorrection[m]);
                factor = shortForm(curve);
            }
        }
    p.nominalFlow = 1200.5;
    p.recommendedFlow[0] = value(k);
    p.recommendedFlow[1] = value(k);
    p.recommendedPressureDrop[0] = value(k);
    p.recommendedPressureDrop[1] = value(k);
    return p;
}

std::vector<pump> distinctPumps(int n) {
    std::vector<pump> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(distinctPump(i));
    return v;
}

QString pumpsFolder() {
    return QDir(appDataPath()).filePath(QStringLiteral("pumps"));
}

void writeLines(const QString& path, const QStringList& lines) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : lines)
        f.write((l + QStringLiteral("\r\n")).toUtf8());
}

QStringList linesOf(const QString& path) {
    return readTextLines(path);
}

QString seriesPath(const QString& name) {
    return pumpsFolder() + u'/' + name + QStringLiteral(".hpd");
}

class CatalogueFiles : public ::testing::Test {
protected:
    void SetUp() override {
        loadTestTexts();
        QDir(pumpsFolder()).removeRecursively();
        QDir().mkpath(pumpsFolder());
    }
    // Write a series of n distinct pumps with the writer; returns its lines.
    QStringList writeSeries(const QString& name, int n) {
        const std::vector<pump> pumps = distinctPumps(n);
        QString error;
        EXPECT_TRUE(WritePumpSeriesFile(PumpSeriesFilePath(name, true), testManufacturer(), testSeries(),
                                        pumps, &error))
            << error.toStdString();
        return linesOf(seriesPath(name));
    }
    RecordingSink sink;
    FakeLoadsWindow window;
};

} // namespace

// ---------------------------------------------------------------- series file

TEST_F(CatalogueFiles, SeriesFileLayout) {
    const QStringList lines = writeSeries(QStringLiteral("NorvaleGX"), 2);
    ASSERT_EQ(lines.size(), 17 + 215 * 2);
    QFile raw(seriesPath(QStringLiteral("NorvaleGX")));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 447);
    EXPECT_EQ(bytes.count('\n'), 447);

    const pump p1 = distinctPump(1), p2 = distinctPump(2);
    // Line numbers below are 1-based, as in the layout.
    auto at = [&](int lineNumber) { return lines[lineNumber - 1]; };
    EXPECT_EQ(at(1), "Norvale Thermal GX List Version 10.0");
    EXPECT_EQ(at(2), "2");
    EXPECT_EQ(at(3), "");
    EXPECT_EQ(at(4), "GX");
    EXPECT_EQ(at(5), "NorvaleGX");
    EXPECT_EQ(at(6), "#2009-06-24#");
    EXPECT_EQ(at(7), "");
    EXPECT_EQ(at(8), "Norvale Thermal");
    EXPECT_EQ(at(12), "555-0142");
    EXPECT_EQ(at(13), "");
    EXPECT_EQ(at(14), "GX-1");
    EXPECT_EQ(at(15), "1");
    EXPECT_EQ(at(16).toDouble(), p1.ewt[0].temperature);
    EXPECT_EQ(at(17).toDouble(), p1.ewt[0].flowRate[0].flowRate);
    EXPECT_EQ(at(18).toDouble(), p1.ewt[0].flowRate[0].HeatMode[0].capacity);
    EXPECT_EQ(at(19).toDouble(), p1.ewt[0].flowRate[0].HeatMode[0].watts);
    EXPECT_EQ(at(20).toDouble(), p1.ewt[0].flowRate[0].HeatMode[1].capacity);
    EXPECT_EQ(at(32).toDouble(), p1.ewt[1].temperature); // 16 lines a rating point
    EXPECT_EQ(at(13 + 99).toDouble(), p1.coefficients.capacity[0][0]);
    EXPECT_EQ(at(13 + 100).toDouble(), p1.coefficients.watts[0][0]);
    EXPECT_EQ(at(13 + 103).toDouble(), p1.coefficients.capacity[0][1]);
    EXPECT_EQ(at(13 + 122).toDouble(), p1.coefficients.wattsCorrection[2][1]);
    EXPECT_EQ(at(13 + 123).toDouble(), p1.eat[0].temperature[0]);
    EXPECT_EQ(at(13 + 152).toDouble(), p1.eat[4].wattsCorrection[1]);
    EXPECT_EQ(at(13 + 153).toDouble(), p1.flowCf[0][0]);
    EXPECT_EQ(at(13 + 154).toDouble(), p1.flowCf[0][1]);
    EXPECT_EQ(at(13 + 155), "GX-2"); // no separator between pumps
    EXPECT_EQ(at(13 + 156), "0");
    const int s12 = 13 + 2 * 154; // last line of the main section
    EXPECT_EQ(at(s12 + 1), "");
    EXPECT_EQ(at(s12 + 2), "Version 1.2 Additions");
    EXPECT_EQ(at(s12 + 3), "");
    EXPECT_EQ(at(s12 + 4), "GX-1");
    EXPECT_EQ(at(s12 + 5).toDouble(), p1.flowCf[1][0]);
    EXPECT_EQ(at(s12 + 7), "1200.5"); // nominal flow
    EXPECT_EQ(at(s12 + 8).toDouble(), p1.elf[0].percent[0]);
    EXPECT_EQ(at(s12 + 2 + 36).toDouble(), p1.coefficients.capacityFlowCorrection[0][0]);
    EXPECT_EQ(at(s12 + 2 + 37).toDouble(), p1.coefficients.wattsFlowCorrection[0][0]);
    // i = 3, mode 0: the two flow terms, then term 3 of the temperature corrections
    EXPECT_EQ(at(s12 + 2 + 48).toDouble(), p1.coefficients.capacityFlowCorrection[3][0]);
    EXPECT_EQ(at(s12 + 2 + 50).toDouble(), p1.coefficients.capacityCorrection[3][0]);
    EXPECT_EQ(at(s12 + 2 + 51).toDouble(), p1.coefficients.wattsCorrection[3][0]);
    EXPECT_EQ(at(s12 + 2 + 55).toDouble(), p1.coefficients.wattsCorrection[3][1]);
    EXPECT_EQ(at(s12 + 2 + 57), "GX-2");
    const int s70 = s12 + 2 + 2 * 55;
    EXPECT_EQ(at(s70 + 1), "");
    EXPECT_EQ(at(s70 + 2), "Version 7.0 Additions");
    EXPECT_EQ(at(s70 + 4), "GX-1");
    EXPECT_EQ(at(s70 + 5).toDouble(), p1.recommendedFlow[0]);
    EXPECT_EQ(at(s70 + 6).toDouble(), p1.recommendedPressureDrop[0]);
    EXPECT_EQ(at(s70 + 7).toDouble(), p1.recommendedFlow[1]);
    EXPECT_EQ(at(s70 + 8).toDouble(), p1.recommendedPressureDrop[1]);
    EXPECT_EQ(at(s70 + 10), "GX-2");
    EXPECT_EQ(at(447).toDouble(), p2.recommendedPressureDrop[1]);
}

TEST_F(CatalogueFiles, SeriesFileReadsBackEqual) {
    writeSeries(QStringLiteral("NorvaleGX"), 3);
    ReadPumpSeriesFile(QStringLiteral("NorvaleGX"), 0, window, sink);
    EXPECT_TRUE(sink.messages.isEmpty()) << sink.messages.value(0).text.toStdString();
    ASSERT_EQ(window.Size(0), 3);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(window.PumpList(0, j), distinctPump(j + 1)) << j;
    EXPECT_EQ(QDir::currentPath(), QDir(appDataPath()).absolutePath());
}

TEST_F(CatalogueFiles, SeriesWithoutPumps) {
    ASSERT_TRUE(WritePumpSeriesFile(PumpSeriesFilePath(QStringLiteral("Empty"), true), testManufacturer(),
                                    testSeries(), {}));
    EXPECT_EQ(linesOf(seriesPath(QStringLiteral("Empty"))),
              (QStringList{QStringLiteral("Norvale Thermal GX List Version 10.0"), QStringLiteral("0")}));

    writeSeries(QStringLiteral("NorvaleGX"), 2);
    ReadPumpSeriesFile(QStringLiteral("NorvaleGX"), 1, window, sink);
    ReadPumpSeriesFile(QStringLiteral("NorvaleGX"), 0, window, sink);
    const auto pumpsBefore = window.pumps;
    window.calls.clear();
    ReadPumpSeriesFile(QStringLiteral("Empty"), 0, window, sink);
    EXPECT_EQ(window.Size(0), 0);
    EXPECT_EQ(window.Size(1), 2);
    EXPECT_EQ(window.pumps, pumpsBefore);
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(CatalogueFiles, SeriesVersionDecidesTheSections) {
    const QStringList full = writeSeries(QStringLiteral("NorvaleGX"), 2);
    const pump p1 = distinctPump(1);
    struct Case {
        QString header;
        double version;
        bool additions12, additions70;
    };
    const Case cases[] = {
        {QStringLiteral("Norvale Thermal GX List Version 10.0"), 10, true, true},
        {QStringLiteral("Norvale Thermal GX List Version 7.0"), 7, true, true},
        {QStringLiteral("Norvale Thermal GX List Version 6.9"), 6.9, true, false},
        {QStringLiteral("Norvale Thermal GX List Version 1.2"), 1.2, true, false},
        {QStringLiteral("Norvale Thermal GX List Version 1.1"), 1.1, true, false},
        {QStringLiteral("Norvale Thermal GX List Version 1.0"), 1.0, false, false},
        // The last "Version" of the line is the file's, whatever the names hold.
        {QStringLiteral("Version 2 Thermal GX List Version 7.0"), 7, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PumpSeriesFileVersion(c.header), std::optional<double>(c.version))
            << c.header.toStdString();
        QStringList lines = full;
        lines[0] = c.header;
        writeLines(seriesPath(QStringLiteral("Versions")), lines);
        sink.messages.clear();
        ReadPumpSeriesFile(QStringLiteral("Versions"), 0, window, sink);
        EXPECT_TRUE(sink.messages.isEmpty()) << c.header.toStdString();
        ASSERT_EQ(window.Size(0), 2);
        const pump& got = window.PumpList(0, 0);
        EXPECT_EQ(got.ewt[5].flowRate[2].HeatMode[1].watts, p1.ewt[5].flowRate[2].HeatMode[1].watts);
        EXPECT_EQ(got.flowCf[1][0], c.additions12 ? p1.flowCf[1][0] : 1.0) << c.header.toStdString();
        EXPECT_EQ(got.nominalFlow, c.additions12 ? 1200.5 : 0.0);
        EXPECT_EQ(got.recommendedFlow[0], c.additions70 ? p1.recommendedFlow[0] : 0.0)
            << c.header.toStdString();
        EXPECT_EQ(got.recommendedPressureDrop[1], c.additions70 ? p1.recommendedPressureDrop[1] : 0.0);
    }
}

// A first line stating a version later than this program writes (read
// whole: 10.12 is not .12), or none, stops either reader before anything is
// taken, naming the file; the window keeps what it held.
TEST_F(CatalogueFiles, ReadersRefuseANewerVersionOrNone) {
    const QStringList series = writeSeries(QStringLiteral("NorvaleGX"), 2);
    ASSERT_TRUE(WritePumpListFile(PumpListFilePath(), {}));
    const QStringList index{QStringLiteral("Pump List File Version 10.0"),
                            QStringLiteral("1"),
                            QString(),
                            QStringLiteral("Norvale Thermal"),
                            QString(),
                            QString(),
                            QString(),
                            QString(),
                            QStringLiteral("1"),
                            QStringLiteral("GX"),
                            QStringLiteral("NorvaleGX"),
                            QStringLiteral("#2009-06-24#")};
    const QString noVersion = GetResourceText(16307);
    const auto newer = [](const char* version) {
        return GetResourceText(16202).arg(QLatin1String(version), QStringLiteral("10.0"));
    };
    struct Case {
        const char* version; // after "... Version"; nullptr: the line states none
        QString refusal;     // empty: read
    };
    const std::vector<Case> cases{
        {" 10.0", {}},          {" 7.0", {}},         {" 10.12", newer("10.12")},
        {" 11.0", newer("11")}, {" 99", newer("99")}, {nullptr, noVersion},
    };
    for (const Case& c : cases) {
        const QString tail = c.version ? QStringLiteral(" Version") + QLatin1String(c.version) : QString();
        // The series file.
        QStringList lines = series;
        lines[0] = QStringLiteral("Norvale Thermal GX List") + tail;
        writeLines(seriesPath(QStringLiteral("Versions")), lines);
        FakeLoadsWindow w;
        sink.messages.clear();
        ReadPumpSeriesFile(QStringLiteral("Versions"), 0, w, sink);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(sink.messages.isEmpty()) << lines[0].toStdString();
            EXPECT_EQ(w.Size(0), 2) << lines[0].toStdString();
        } else {
            ASSERT_EQ(sink.messages.size(), 1) << lines[0].toStdString();
            EXPECT_EQ(sink.messages[0].text,
                      (InputRefusal{QStringLiteral("Versions.hpd"), 1, c.refusal}.message()));
            EXPECT_EQ(w.Size(0), 0) << lines[0].toStdString();
        }
        // The index.
        lines = index;
        lines[0] = QStringLiteral("Pump List File") + tail;
        writeLines(PumpListFilePath(), lines);
        FakeLoadsWindow v;
        v.mfgCount = 4;
        sink.messages.clear();
        ReadPumpManufacturerList(v, sink);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(sink.messages.isEmpty()) << lines[0].toStdString();
            EXPECT_EQ(v.cvnMfgCount(), 1) << lines[0].toStdString();
        } else {
            ASSERT_EQ(sink.messages.size(), 1) << lines[0].toStdString();
            EXPECT_EQ(sink.messages[0].text,
                      (InputRefusal{QStringLiteral("PumpList.cvn"), 1, c.refusal}.message()));
            EXPECT_EQ(v.cvnMfgCount(), 4) << lines[0].toStdString();
        }
    }
}

TEST_F(CatalogueFiles, OldSeriesFileGetsTheDefaults) {
    // A version 1.0 file of two pumps: header, count, blocks, main section only.
    QStringList lines = writeSeries(QStringLiteral("NorvaleGX"), 2).mid(0, 13 + 2 * 154);
    lines[0] = QStringLiteral("Norvale Thermal GX List Version 1.0");
    writeLines(seriesPath(QStringLiteral("Old")), lines);
    ReadPumpSeriesFile(QStringLiteral("Old"), 1, window, sink);
    EXPECT_TRUE(sink.messages.isEmpty());
    ASSERT_EQ(window.Size(1), 2);
    for (int j = 0; j < 2; ++j) {
        const pump& p = window.PumpList(1, j);
        const pump written = distinctPump(j + 1);
        EXPECT_EQ(p.name, written.name);
        EXPECT_EQ(p.nominalFlow, 0.0);
        for (int m = 0; m <= 1; ++m) {
            EXPECT_EQ(p.flowCf[1][m], 1.0);
            EXPECT_EQ(p.flowCf[0][m], written.flowCf[0][m]);
            for (int k = 0; k <= 4; ++k) {
                EXPECT_EQ(p.elf[k].percent[m], 80 + 10 * k);
                EXPECT_EQ(p.elf[k].capacityCorrection[m], 1.0);
                EXPECT_EQ(p.elf[k].wattsCorrection[m], 1.0);
            }
            for (int i = 0; i <= 3; ++i) {
                EXPECT_EQ(p.coefficients.capacityFlowCorrection[i][m], i == 0 ? 1.0 : 0.0);
                EXPECT_EQ(p.coefficients.wattsFlowCorrection[i][m], i == 0 ? 1.0 : 0.0);
            }
            EXPECT_EQ(p.coefficients.capacityCorrection[3][m], 0.0);
            EXPECT_EQ(p.coefficients.wattsCorrection[3][m], 0.0);
            EXPECT_EQ(p.coefficients.capacityCorrection[2][m], written.coefficients.capacityCorrection[2][m]);
            EXPECT_EQ(p.recommendedFlow[m], 0.0);
        }
        // every pump carries the series and manufacturer blocks
        EXPECT_EQ(p.seriesInfo, testSeries());
        EXPECT_EQ(p.mfgInfo, testManufacturer());
    }
}

// A number line holds one number, blanks around it allowed; anything else
// refuses the file (see BadValuesInASeriesFileAreReported).
TEST_F(CatalogueFiles, NumberLinesReadTheirWholeNumber) {
    QStringList lines = writeSeries(QStringLiteral("NorvaleGX"), 3);
    lines[1] = QStringLiteral("2");          // count: 2 pumps
    lines[15] = QStringLiteral(".5");        // ewt(0).temperature
    lines[16] = QStringLiteral(" 1.5E-03 "); // ewt(0).flowRate(0)
    lines[17] = QStringLiteral("0");         // capacity
    lines[18] = QStringLiteral("\t0.0");     // watts
    // The heating ratings at that point, at both flows: 0, so that its
    // temperature (which the heating curves are held to) is free.
    for (int line : {19, 20, 24, 25})
        lines[line] = QStringLiteral("0");
    // the 1.2 and 7.0 sections of a 2-pump file start after 2 main blocks:
    // drop the third pump's main block so the sections line up
    lines.remove(13 + 2 * 154, 154);
    lines.remove(13 + 2 * 154 + 2 + 2 * 55, 55);
    lines.remove(lines.size() - 6, 6);
    writeLines(seriesPath(QStringLiteral("Numbers")), lines);
    ReadPumpSeriesFile(QStringLiteral("Numbers"), 0, window, sink);
    EXPECT_TRUE(sink.messages.isEmpty());
    ASSERT_EQ(window.Size(0), 2);
    const pump& p = window.PumpList(0, 0);
    EXPECT_EQ(p.ewt[0].temperature, 0.5);
    EXPECT_EQ(p.ewt[0].flowRate[0].flowRate, 0.0015);
    EXPECT_EQ(p.ewt[0].flowRate[0].HeatMode[0].capacity, 0.0);
    EXPECT_EQ(p.ewt[0].flowRate[0].HeatMode[0].watts, 0.0);
    EXPECT_EQ(window.PumpList(0, 1), distinctPump(2));
}

TEST_F(CatalogueFiles, OnlyPositionsCount) {
    QStringList lines = writeSeries(QStringLiteral("NorvaleGX"), 2);
    lines[0] = QStringLiteral("anything at all List Version 10.0");
    lines[2] = QStringLiteral("not blank");
    const int s12 = 13 + 2 * 154;
    lines[s12 + 1] = QStringLiteral("Other title");
    lines[s12 + 3] = QStringLiteral("another name");
    lines[lines.size() - 5] = QStringLiteral("yet another name");
    writeLines(seriesPath(QStringLiteral("Positions")), lines);
    ReadPumpSeriesFile(QStringLiteral("Positions"), 0, window, sink);
    ASSERT_EQ(window.Size(0), 2);
    EXPECT_EQ(window.PumpList(0, 0), distinctPump(1));
    EXPECT_EQ(window.PumpList(0, 1), distinctPump(2));
}

TEST_F(CatalogueFiles, SidesAndArraySize) {
    writeSeries(QStringLiteral("Five"), 5);
    writeSeries(QStringLiteral("Three"), 3);
    writeSeries(QStringLiteral("Eight"), 8);

    // side 0 holds 5; reading 3 into side 1 leaves the array as it is
    ReadPumpSeriesFile(QStringLiteral("Five"), 0, window, sink);
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("ReDimPreservePumpList 1 5")});
    window.calls.clear();
    ReadPumpSeriesFile(QStringLiteral("Three"), 1, window, sink);
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(window.pumps[0].ubound(), 5);
    EXPECT_EQ(window.Size(0), 5);
    EXPECT_EQ(window.Size(1), 3);
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(window.PumpList(0, j), distinctPump(j + 1));

    // side 1 holds 3; reading 8 into side 0 grows the array and keeps side 1
    ReadPumpSeriesFile(QStringLiteral("Eight"), 0, window, sink);
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("ReDimPreservePumpList 1 8")});
    EXPECT_EQ(window.pumps[1].ubound(), 8);
    EXPECT_EQ(window.Size(0), 8);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(window.PumpList(1, j), distinctPump(j + 1));
    EXPECT_TRUE(sink.messages.isEmpty());

    // the ready-made lists behave the same
    PumpCatalogueLists lists;
    ReadPumpSeriesFile(QStringLiteral("Three"), 1, lists, sink);
    ReadPumpSeriesFile(QStringLiteral("Eight"), 0, lists, sink);
    EXPECT_EQ(lists.pumpListUpperBound(), 8);
    EXPECT_EQ(lists.Size(1), 3);
    EXPECT_EQ(lists.PumpList(1, 2), distinctPump(3));
    EXPECT_EQ(lists.PumpList(0, 7), distinctPump(8));
}

TEST_F(CatalogueFiles, TruncatedSeriesFileKeepsTheCompletePumps) {
    const QStringList full = writeSeries(QStringLiteral("NorvaleGX"), 3);
    struct Case {
        const char* what;
        const char* version; // the header's last four characters
        int keepLines;
        int pumps;
        // The input the first missing line holds: a number's field, or none
        // for a blank line or a section title.
        std::optional<PumpField> missing;
    };
    const int s12 = 13 + 3 * 154;
    const int s70 = s12 + 2 + 3 * 55;
    // A pump counts once every section of the file's version is read for it.
    // A pump's main block: its name, its type, then six entering water
    // temperatures of 16 numbers each (the temperature, then for each of
    // three flows the flow and a capacity and power for each mode), then
    // 24 coefficients (capacity, power and their corrections for each term
    // and mode). Its 1.2 block: a blank line, its name, two flow factors,
    // the nominal flow, then 3 numbers for each of five points and two
    // modes (percent, capacity and power factors). Its 7.0 block: a blank
    // line, its name, then flow and pressure drop for each mode.
    const Case cases[] = {
        // Line 362: the third pump's 39th number, the second flow of its third temperature.
        {"inside the third pump's main block", " 10.0", 13 + 2 * 154 + 40, 0, PumpField::RatedFlow},
        // Line 114: the first pump's 99th number, its first capacity correction coefficient.
        {"inside the first pump's main block", " 10.0", 13 + 100, 0,
         PumpField::CapacityCorrectionCoefficient},
        // Line 476: the blank line before the section title.
        {"before the 1.2 section", " 10.0", s12, 0, std::nullopt},
        // Line 563: the second pump's 29th number there, the capacity factor of its ninth point.
        {"inside the second pump's 1.2 block", " 10.0", s12 + 2 + 55 + 30, 0,
         PumpField::CapacityCorrectionFactor},
        // Line 660: the third pump's cooling pressure drop.
        {"inside the third pump's 7.0 block", " 10.0", s70 + 2 + 2 * 6 + 3, 2,
         PumpField::RecommendedPressure},
        // Line 662: the third pump's heating pressure drop.
        {"last line missing", " 10.0", 17 + 215 * 3 - 1, 2, PumpField::RecommendedPressure},
        {"inside the second pump's 1.2 block of a 1.2 file", " 1.2", s12 + 2 + 55 + 30, 1,
         PumpField::CapacityCorrectionFactor},
        {"inside the third pump's main block of a 1.0 file", " 1.0", 13 + 2 * 154 + 40, 2,
         PumpField::RatedFlow},
    };
    for (const auto& c : cases) {
        QStringList lines = full.mid(0, c.keepLines);
        lines[0] = QStringLiteral("Norvale Thermal GX List Version") + QString::fromLatin1(c.version);
        writeLines(seriesPath(QStringLiteral("Cut")), lines);
        FakeLoadsWindow w;
        sink.messages.clear();
        ReadPumpSeriesFile(QStringLiteral("Cut"), 0, w, sink);
        ASSERT_EQ(sink.messages.size(), 1) << c.what;
        // The file, its first missing line and the input that line holds.
        const QString input = c.missing ? pumpFieldRule(*c.missing).name
                                        : QStringLiteral("the heading of the file or of one of its parts");
        EXPECT_EQ(sink.messages[0].text, FileEndsEarly("Cut.hpd", c.keepLines + 1, input).refusal().message())
            << c.what;
        EXPECT_EQ(sink.messages[0].style, PumpMessageStyle::Warning);
        ASSERT_EQ(w.Size(0), c.pumps) << c.what;
        for (int j = 0; j < c.pumps; ++j) {
            if (std::string(c.version) == " 10.0")
                EXPECT_EQ(w.PumpList(0, j), distinctPump(j + 1)) << c.what;
            else
                EXPECT_EQ(w.PumpList(0, j).ewt, distinctPump(j + 1).ewt) << c.what;
        }
    }
}

TEST_F(CatalogueFiles, BadValuesInASeriesFileAreReported) {
    const QStringList full = writeSeries(QStringLiteral("NorvaleGX"), 2);
    struct Case {
        const char* what;
        int line; // 0-based
        QString text;
        QString message;
        int size; // what the side holds afterwards
    };
    // A number its rule refuses: the file, the line (from 1) and the field.
    const auto refused = [](int line, const char* what) {
        return QStringLiteral("The file \"Bad.hpd\" was not opened: line %1: %2")
            .arg(line)
            .arg(QLatin1String(what));
    };
    const Case cases[] = {
        {"date that is not a date", 5, QStringLiteral("#someday#"),
         refused(6, "Entry Date: \"#someday#\" is not a value this line can hold."), 0},
        // A refused number stops the reading before anything is stored: the
        // side keeps what it held.
        {"count beyond 16 bits", 1, QStringLiteral("40000"),
         refused(2, "Number of heat pumps must be between 0 and 32767."), 4},
        {"negative count", 1, QStringLiteral("-2"),
         refused(2, "Number of heat pumps must be between 0 and 32767."), 4},
        {"count of a half", 1, QStringLiteral("2.5"),
         refused(2, "Number of heat pumps must be a whole number."), 4},
        {"pump type beyond the two kinds", 13 + 154 + 1, QStringLiteral("99999"),
         refused(13 + 154 + 2, "Heat pump type must be between 0 and 1."), 4},
        // A coefficient that is no number once read as 0 and gave a
        // capacity of -77.4 kBtu/h.
        {"coefficient that is no number", 111, QStringLiteral("abc"),
         refused(112, "Capacity coefficient: \"abc\" is not a number."), 4},
        {"rated flow with a unit", 16, QStringLiteral("1.5E-03 gpm"),
         refused(17, "Rated flow rate: \"1.5E-03 gpm\" is not a number."), 4},
        {"empty rated capacity", 17, QString(), refused(18, "Rated capacity: \"\" is not a number."), 4},
        {"negative rated power", 18, QStringLiteral("-1"),
         refused(19, "Rated power must be between 0 kW and 100000 kW."), 4},
        {"infinite coefficient", 111 + 1, QStringLiteral("1e308"),
         refused(113, "Power coefficient must be between -1e+09 and 1e+09."), 4},
    };
    for (const auto& c : cases) {
        QStringList lines = full;
        lines[c.line] = c.text;
        writeLines(seriesPath(QStringLiteral("Bad")), lines);
        FakeLoadsWindow w;
        w.size[0] = 4; // as a previous reading left it
        sink.messages.clear();
        ReadPumpSeriesFile(QStringLiteral("Bad"), 0, w, sink);
        ASSERT_EQ(sink.messages.size(), 1) << c.what;
        EXPECT_EQ(sink.messages[0].text, c.message) << c.what << ": " << sink.messages[0].text.toStdString();
        EXPECT_EQ(w.Size(0), c.size) << c.what;
    }
    // a date with a time of day is a date
    QStringList lines = full;
    lines[5] = QStringLiteral("#2009-06-24 14:05:00#");
    writeLines(seriesPath(QStringLiteral("Timed")), lines);
    sink.messages.clear();
    ReadPumpSeriesFile(QStringLiteral("Timed"), 0, window, sink);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(window.PumpList(0, 1).seriesInfo.currentDate, QDate(2009, 6, 24));
}

TEST_F(CatalogueFiles, MissingSeriesFile) {
    window.size[0] = 3;
    ReadPumpSeriesFile(QStringLiteral("Nowhere"), 0, window, sink);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text,
              "Pump file is missing.\n\n" + QDir(appDataPath()).filePath("pumps/Nowhere.hpd"));
    EXPECT_EQ(sink.messages[0].style, PumpMessageStyle::Warning);
    EXPECT_EQ(window.Size(0), 3);
    EXPECT_TRUE(window.calls.isEmpty());
}

TEST_F(CatalogueFiles, SeriesFileNameIsLookedUpIgnoringCase) {
    writeSeries(QStringLiteral("NorvaleGX"), 1);
    ReadPumpSeriesFile(QStringLiteral("NORVALEgx"), 0, window, sink);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(window.Size(0), 1);
}

// ---------------------------------------------------------------- index file

namespace {

QList<cvn::PumpList> testManufacturers(const QList<int>& seriesCounts) {
    QList<cvn::PumpList> list;
    int n = 0;
    for (int count : seriesCounts) {
        ++n;
        cvn::PumpList m;
        m.mfgInfo = {QStringLiteral("Maker %1").arg(n), QStringLiteral("%1 Mill Lane").arg(n),
                     QStringLiteral("Town %1").arg(n), QStringLiteral("Country %1").arg(n),
                     QStringLiteral("555-01%1").arg(n)};
        m.seriesCount = static_cast<int16_t>(count);
        for (int s = 0; s < count; ++s)
            m.seriesInfo[s] = {QStringLiteral("S%1-%2").arg(n).arg(s),
                               QStringLiteral("File%1_%2").arg(n).arg(s), QDate(2010 + s, n, 10 + s)};
        list.append(m);
    }
    return list;
}

} // namespace

TEST_F(CatalogueFiles, IndexFileLayoutAndReadBack) {
    const QList<cvn::PumpList> written = testManufacturers({2, 0, 5});
    QString error;
    ASSERT_TRUE(WritePumpListFile(PumpListFilePath(true), written, &error)) << error.toStdString();
    const QStringList lines = linesOf(pumpsFolder() + QStringLiteral("/PumpList.cvn"));
    ASSERT_EQ(lines.size(), 44); // 2 + 7 + 7 + 7 + 3 * 7
    EXPECT_EQ(lines[0], "Pump List File Version 10.0");
    EXPECT_EQ(lines[1], "3");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "Maker 1");
    EXPECT_EQ(lines[8], "2");
    EXPECT_EQ(lines[9], "S1-0");
    EXPECT_EQ(lines[10], "File1_0");
    EXPECT_EQ(lines[11], "#2010-01-10#");
    EXPECT_EQ(lines[15], "");  // the second maker follows its predecessor's last series
    EXPECT_EQ(lines[21], "0"); // no series ...
    EXPECT_EQ(lines[22], "");  // ... and the next maker right after
    EXPECT_EQ(lines[23], "Maker 3");
    EXPECT_EQ(lines[43], "#2014-03-14#");

    window.totalSeries = 99;
    ReadPumpManufacturerList(window, sink);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(window.cvnMfgCount(), 3);
    EXPECT_EQ(window.cvnTotalSeriesCount(), 7);
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("ReDimcvnPumpNames 3")});
    ASSERT_EQ(window.names.ubound(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(window.cvnPumpNames(k), written[k]) << k;
    EXPECT_EQ(window.cvnPumpNames(3), cvn::PumpList{}); // the spare slot
    EXPECT_EQ(QDir::currentPath(), QDir(appDataPath()).absolutePath());
}

TEST_F(CatalogueFiles, IndexWithoutManufacturersAndAnyHeader) {
    writeLines(pumpsFolder() + QStringLiteral("/PumpList.cvn"),
               {QStringLiteral("Whatever Version 3.1"), QStringLiteral("0")});
    window.totalSeries = 5;
    window.mfgCount = 4;
    ReadPumpManufacturerList(window, sink);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(window.cvnMfgCount(), 0);
    EXPECT_EQ(window.cvnTotalSeriesCount(), 0);
    EXPECT_EQ(window.names.count(), 1);

    ASSERT_TRUE(WritePumpListFile(PumpListFilePath(), {}));
    EXPECT_EQ(linesOf(pumpsFolder() + QStringLiteral("/PumpList.cvn")),
              (QStringList{QStringLiteral("Pump List File Version 10.0"), QStringLiteral("0")}));
}

TEST_F(CatalogueFiles, MissingIndexChangesNothing) {
    window.ReDimcvnPumpNames(1);
    window.names[0].mfgInfo.mfgName = QStringLiteral("Kept");
    window.mfgCount = 1;
    window.totalSeries = 6;
    ReadPumpManufacturerList(window, sink);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text,
              "Pump file is missing.\n\n" + QDir(appDataPath()).filePath("pumps/PumpList.cvn"));
    EXPECT_EQ(window.cvnMfgCount(), 1);
    EXPECT_EQ(window.cvnTotalSeriesCount(), 6);
    EXPECT_EQ(window.names[0].mfgInfo.mfgName, "Kept");
}

TEST_F(CatalogueFiles, TruncatedIndexKeepsTheCompleteManufacturers) {
    const QList<cvn::PumpList> written = testManufacturers({2, 3, 4});
    ASSERT_TRUE(WritePumpListFile(PumpListFilePath(true), written));
    const QStringList full = linesOf(pumpsFolder() + QStringLiteral("/PumpList.cvn"));
    // cut inside the third manufacturer's second series: line 43 holds its
    // file name (the header and the count, then a blank line, five lines of
    // the maker, the series count and three lines a series for each maker)
    writeLines(pumpsFolder() + QStringLiteral("/PumpList.cvn"), full.mid(0, 2 + 13 + 16 + 7 + 4));
    ReadPumpManufacturerList(window, sink);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text,
              FileEndsEarly("PumpList.cvn", 43, QStringLiteral("Filename (without extension)"))
                  .refusal()
                  .message());
    EXPECT_EQ(window.cvnMfgCount(), 2);
    EXPECT_EQ(window.cvnTotalSeriesCount(), 5);
    EXPECT_EQ(window.cvnPumpNames(0), written[0]);
    EXPECT_EQ(window.cvnPumpNames(1), written[1]);
    EXPECT_EQ(window.cvnPumpNames(2), cvn::PumpList{});
}

TEST_F(CatalogueFiles, BadValuesInTheIndexAreReported) {
    const QList<cvn::PumpList> written = testManufacturers({2, 1});
    ASSERT_TRUE(WritePumpListFile(PumpListFilePath(true), written));
    const QStringList full = linesOf(pumpsFolder() + QStringLiteral("/PumpList.cvn"));
    struct Case {
        const char* what;
        int line;
        QString text;
        QString message;
        int complete;
    };
    const Case cases[] = {
        {"bad date in the second maker", 2 + 13 + 7 + 2, QStringLiteral("#2010-13-45#"),
         QStringLiteral("The file \"PumpList.cvn\" was not opened: line 25: Entry Date: \"#2010-13-45#\" is "
                        "not a value this line can hold."),
         1},
        {"maker count beyond 16 bits", 1, QStringLiteral("70000"),
         QStringLiteral("The file \"PumpList.cvn\" was not opened: line 2: Number of manufacturers must be "
                        "between 0 and 32767."),
         0},
    };
    for (const auto& c : cases) {
        QStringList lines = full;
        lines[c.line] = c.text;
        writeLines(pumpsFolder() + QStringLiteral("/PumpList.cvn"), lines);
        FakeLoadsWindow w;
        sink.messages.clear();
        ReadPumpManufacturerList(w, sink);
        ASSERT_EQ(sink.messages.size(), 1) << c.what;
        EXPECT_EQ(sink.messages[0].text, c.message) << c.what;
        EXPECT_EQ(w.cvnMfgCount(), c.complete) << c.what;
        EXPECT_EQ(w.cvnTotalSeriesCount(), c.complete == 1 ? 2 : 0) << c.what;
    }
    // more series than a maker holds
    QStringList lines = full;
    lines[2 + 13 + 6] = QStringLiteral("102");
    for (int s = 1; s <= 101; ++s)
        lines << QStringLiteral("Extra %1").arg(s) << QStringLiteral("Extra%1").arg(s)
              << QStringLiteral("#2011-01-01#");
    writeLines(pumpsFolder() + QStringLiteral("/PumpList.cvn"), lines);
    FakeLoadsWindow w;
    sink.messages.clear();
    ReadPumpManufacturerList(w, sink);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text,
              "The file \"PumpList.cvn\" was not opened: line 22: Number of series must be "
              "between 0 and 101.");
    EXPECT_EQ(w.cvnMfgCount(), 0); // nothing of the index taken
    EXPECT_EQ(w.cvnTotalSeriesCount(), 0);
    lines[2 + 13 + 6] = QStringLiteral("101"); // 101 series fit
    writeLines(pumpsFolder() + QStringLiteral("/PumpList.cvn"), lines);
    sink.messages.clear();
    ReadPumpManufacturerList(w, sink);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(w.cvnTotalSeriesCount(), 103);
    EXPECT_EQ(w.cvnPumpNames(1).seriesInfo[100].seriesName, "Extra 100");
    writeLines(pumpsFolder() + QStringLiteral("/PumpList.cvn"),
               full.mid(0, 1) + QStringList{"70000"} + full.mid(2));

    // a writer refuses a maker with more series than the record holds, and writes nothing
    QList<cvn::PumpList> tooMany = testManufacturers({1});
    tooMany[0].seriesCount = 102;
    QString error;
    EXPECT_FALSE(WritePumpListFile(PumpListFilePath(), tooMany, &error));
    EXPECT_EQ(error, "Subscript out of range - 9");
    EXPECT_EQ(linesOf(pumpsFolder() + QStringLiteral("/PumpList.cvn")),
              full.mid(0, 1) + QStringList{"70000"} + full.mid(2));
}

TEST_F(CatalogueFiles, EightBitIndexTextsAreRead) {
    // An index saved in the Windows code page: "Kälte Öko" in Windows-1252.
    QFile f(pumpsFolder() + QStringLiteral("/PumpList.cvn"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Pump List File Version 7.0\r\n1\r\n\r\nK\xE4lte \xD6ko\r\nStra\xDF"
            "e 1\r\n\r\nGermany\r\n\r\n1\r\nW\xE4rme\r\nKW1\r\n#2008-02-29#\r\n");
    f.close();
    ReadPumpManufacturerList(window, sink);
    EXPECT_TRUE(sink.messages.isEmpty());
    ASSERT_EQ(window.cvnMfgCount(), 1);
    EXPECT_EQ(window.cvnPumpNames(0).mfgInfo.mfgName, QString::fromUtf8("K\u00e4lte \u00d6ko"));
    EXPECT_EQ(window.cvnPumpNames(0).mfgInfo.addressLine1, QString::fromUtf8("Stra\u00dfe 1"));
    EXPECT_EQ(window.cvnPumpNames(0).seriesInfo[0].seriesName, QString::fromUtf8("W\u00e4rme"));
    EXPECT_EQ(window.cvnPumpNames(0).seriesInfo[0].currentDate, QDate(2008, 2, 29));

    // written back (UTF-8) and read again, the texts are unchanged
    const QList<cvn::PumpList> list{window.cvnPumpNames(0)};
    ASSERT_TRUE(WritePumpListFile(PumpListFilePath(), list));
    FakeLoadsWindow again;
    ReadPumpManufacturerList(again, sink);
    EXPECT_EQ(again.cvnPumpNames(0), list[0]);
}

// ---------------------------------------------------------------- every field by its rule

namespace {

// Every line of a good file is read once, either as a number by its rule or
// as a text; and no line read as a text holds a number (a number read as a
// text and converted would escape its rule).
void expectEveryLineRuledOrText(const PumpFileLines& read, const QStringList& good) {
    std::vector<int> times(static_cast<size_t>(good.size()) + 1, 0);
    for (const FileField& f : read.fields)
        ++times.at(static_cast<size_t>(f.line));
    QStringList numbersAsText;
    for (int line : read.textLines) {
        ++times.at(static_cast<size_t>(line));
        bool number = false;
        (void)good[line - 1].trimmed().toDouble(&number);
        if (number) numbersAsText << QString::number(line);
    }
    QStringList unread, twice;
    for (int line = 1; line <= good.size(); ++line) {
        if (times[static_cast<size_t>(line)] == 0) unread << QString::number(line);
        if (times[static_cast<size_t>(line)] > 1) twice << QString::number(line);
    }
    EXPECT_TRUE(unread.isEmpty()) << "lines read without a rule: " << unread.join(u' ').toStdString();
    EXPECT_TRUE(twice.isEmpty()) << "lines listed twice: " << twice.join(u' ').toStdString();
    EXPECT_TRUE(numbersAsText.isEmpty())
        << "numbers read as text: " << numbersAsText.join(u' ').toStdString();
}

} // namespace

TEST_F(CatalogueFiles, EverySeriesFileNumberReadByItsRule) {
    const QStringList good = writeSeries(QStringLiteral("Walk"), 1);
    const PumpFileLines read = pumpSeriesFileLines(seriesPath(QStringLiteral("Walk")));
    expectEveryLineRuledOrText(read, good);
    // The count, the type, 152 numbers of the main block, 53 and 4 of the
    // two later sections.
    EXPECT_EQ(read.fields.size(), 1u + 1 + 152 + 53 + 4);
    const FieldWalk walk = walkFileFields(read.fields, good, "f.hpd", [&](const QStringList& lines) {
        writeLines(seriesPath(QStringLiteral("f")), lines);
        const PumpSeriesFileContents c = ParsePumpSeriesFile(seriesPath(QStringLiteral("f")));
        FieldRead r;
        r.ok = c.error.number == 0 && c.countRead && !c.pumps.empty();
        r.refusal = c.error.refusal;
        r.message = c.error.messageText;
        if (r.ok) {
            const QString again = seriesPath(QStringLiteral("again"));
            EXPECT_TRUE(WritePumpSeriesFile(again, c.pumps[0].mfgInfo, c.pumps[0].seriesInfo, c.pumps));
            r.written = linesOf(again);
        }
        return r;
    });
    // Below 0 only what can be: an entering load temperature of -1 F where
    // the point's factor is what its curve gives there (a point the file held
    // at 0, no point, taken as one). A correction curve's coefficient of -1
    // moves its curve off its points, a source curve's coefficient or a
    // rating's temperature of -1 F the curves off the ratings: refused (the
    // shipped pumps, whose curves hold negative coefficients, read:
    // SampleCatalogue).
    EXPECT_EQ(walk.tookNegative, (QSet<QString>{GetResourceText(18928)}));
}

TEST_F(CatalogueFiles, EveryIndexNumberReadByItsRule) {
    ASSERT_TRUE(WritePumpListFile(PumpListFilePath(true), testManufacturers({2, 1})));
    const QString path = pumpsFolder() + QStringLiteral("/PumpList.cvn");
    const QStringList good = linesOf(path);
    const PumpFileLines read = pumpListFileLines(path);
    expectEveryLineRuledOrText(read, good);
    EXPECT_EQ(read.fields.size(), 3u); // the count of makers and of each maker's series
    walkFileFields(read.fields, good, "PumpList.cvn", [&](const QStringList& lines) {
        writeLines(path, lines);
        const PumpListFileContents c = ParsePumpListFile(path);
        FieldRead r;
        r.ok = c.error.number == 0 && c.countRead;
        r.refusal = c.error.refusal;
        r.message = c.error.messageText;
        if (r.ok) {
            const QString again = pumpsFolder() + QStringLiteral("/again.cvn");
            EXPECT_TRUE(WritePumpListFile(again, c.manufacturers));
            r.written = linesOf(again);
        }
        return r;
    });
}

// Every kind of catalogue field has its rule: a name and a finite range.
TEST_F(CatalogueFiles, EveryFieldKindHasARule) {
    for (const PumpField field : everyInput<PumpField>()) {
        const InputRule r = pumpFieldRule(field);
        SCOPED_TRACE(int(field));
        EXPECT_FALSE(r.name.isEmpty());
        ASSERT_TRUE(r.min && r.max);
        EXPECT_TRUE(std::isfinite(*r.min) && std::isfinite(*r.max) && *r.min < *r.max);
    }
}
