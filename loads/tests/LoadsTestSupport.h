#pragma once
// The loads tests' shared fixtures: files written for a test, the error
// number a call throws, a zone of
// design-day block loads, and the shipped sample heat pump catalogue
// installed as the program's data.

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpPerformance.h"
#include "loads/core/Zone.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace cvn::test {

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write fixture");
    f.write(bytes);
}

// Lines joined with CR LF, the last one ended too.
inline void writeLines(const QString& path, const QStringList& lines) {
    writeBytes(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// A comma-separated load file: four header lines (the first given) and the rows.
inline QStringList csvFile(const QString& firstHeader, const QStringList& rows) {
    QStringList l{firstHeader, QStringLiteral("header 2"), QStringLiteral("header 3"),
                  QStringLiteral("header 4")};
    l += rows;
    return l;
}

// n hourly rows "c,h" from a function of the hour index.
inline QStringList hourlyRows(int n, const std::function<QString(int)>& row) {
    QStringList l;
    for (int h = 0; h < n; ++h)
        l << row(h);
    return l;
}

// The number of the error the call throws, 0 when it throws none.
inline int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

// A zone with its heat pump and these design-day gains per block (kBtu/h),
// cooling and heating.
inline std::shared_ptr<Zone> zoneWithGains(std::array<double, 4> cooling, std::array<double, 4> heating) {
    auto z = newZoneWithPump();
    for (int b = 0; b < 4; ++b) {
        z->setGains(b, 0, cooling[b]);
        z->setGains(b, 1, heating[b]);
    }
    return z;
}

// The shipped sample heat pump catalogue copied into the application-data
// folder, where the loads windows read it.
inline void installSampleCatalogue() {
    const QDir from(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps"));
    const QString to = QDir(appDataPath()).filePath(QStringLiteral("pumps"));
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString& f : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(f), QDir(to).filePath(f))) << f.toStdString();
}

// Rating rows a model made of curves alone gives back, so that each mode
// with curves has the ratings an evaluation needs (a mode without any gives
// nothing): three source points a mode (cooling -40 to 140 °F, heating 0 to
// 120 °F), at a quarter of the first rated flow and three times the second (the first
// cooling point at the rated flows themselves, which the model takes), each
// row what the curves give there without a load-side correction.
inline void rateFromCurves(pump& p) {
    const double f1 = p.ewt[3].flowRate[0].flowRate, f2 = p.ewt[3].flowRate[1].flowRate;
    const double temperatures[2][3] = {{-40, 50, 140}, {0, 50, 120}};
    for (int mode = 0; mode < 2; ++mode) {
        const int first = mode == 0 ? 3 : 0;
        for (int j = 0; j < 3; ++j) {
            ewt& point = p.ewt[first + j];
            point.temperature = temperatures[mode][j];
            const double flows[2] = {first + j == 3 ? f1 : f1 / 4, first + j == 3 ? f2 : 3 * f2};
            for (int k = 0; k < 2; ++k) {
                if (first + j != 3) point.flowRate[k].flowRate = flows[k];
                const PumpPerformance r = EvaluatePumpPerformance(p, mode, point.temperature, 0, 0, flows[k]);
                const double cc = p.coefficients.capacityCorrection[0][mode];
                const double wc = p.coefficients.wattsCorrection[0][mode];
                point.flowRate[k].HeatMode[mode].capacity = cc != 0 ? r.capacity / cc : 0;
                point.flowRate[k].HeatMode[mode].watts = wc != 0 ? r.power / wc : 0;
            }
        }
    }
}

#ifdef CORVANE_SOURCE_DIR
// Every pump of the catalogue shipped with the program, series by series.
inline std::vector<pump> shippedPumps() {
    std::vector<pump> pumps;
    const QDir dir(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps"));
    for (const QString& f : dir.entryList({QStringLiteral("*.hpd")}, QDir::Files, QDir::Name)) {
        const PumpSeriesFileContents c = ParsePumpSeriesFile(dir.filePath(f));
        EXPECT_EQ(c.error.number, 0) << f.toStdString();
        pumps.insert(pumps.end(), c.pumps.begin(), c.pumps.end());
    }
    return pumps;
}
#endif

} // namespace cvn::test
