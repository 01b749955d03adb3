// The catalogue shipped for a fresh install reads without a message, and
// each model's coefficients reproduce its own ratings.
#include "heatpumps/core/CoefficientFitting.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpPerformance.h"

#include "RecordingSink.h"
#include "SampleCatalogue.h"
#include "common/core/Folders.h"
#include "common/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::test;

TEST(SampleCatalogue, ReadsAndMatchesItsRatings) {
    installSampleCatalogue();
    RecordingSink sink;
    PumpCatalogueLists window;
    ReadPumpManufacturerList(window, sink);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(window.cvnMfgCount(), 2);
    EXPECT_EQ(window.cvnTotalSeriesCount(), 3);

    int pumps = 0;
    for (int m = 0; m < window.cvnMfgCount(); ++m) {
        const cvn::PumpList& maker = window.cvnPumpNames(m);
        for (int s = 0; s < maker.seriesCount; ++s) {
            const PumpSeriesInfo& series = maker.seriesInfo[s];
            const QStringList lines = readTextLines(PumpSeriesFilePath(series.FileName));
            ReadPumpSeriesFile(series.FileName, 1, window, sink);
            ASSERT_TRUE(sink.messages.isEmpty()) << series.FileName.toStdString();
            const int n = window.Size(1);
            EXPECT_EQ(lines.size(), 17 + 215 * n);
            for (int j = 0; j < n; ++j) {
                ++pumps;
                const pump& p = window.PumpList(1, j);
                EXPECT_EQ(p.mfgInfo, maker.mfgInfo);
                EXPECT_EQ(p.seriesInfo.seriesName, series.seriesName);
                for (int mode = 0; mode <= 1; ++mode) {
                    const int first = mode == 0 ? 3 : 0;
                    double ratioSum[2] = {0, 0};
                    for (int pt = first; pt < first + 3; ++pt) {
                        const double t = p.ewt[pt].temperature;
                        const HeatMode& r1 = p.ewt[pt].flowRate[0].HeatMode[mode];
                        const HeatMode& r2 = p.ewt[pt].flowRate[1].HeatMode[mode];
                        ratioSum[0] += r2.capacity / r1.capacity;
                        ratioSum[1] += r2.watts / r1.watts;
                        // the source quadratics pass through the first-flow ratings
                        const auto& c = p.coefficients;
                        EXPECT_NEAR(c.capacity[0][mode] + c.capacity[1][mode] * t +
                                        c.capacity[2][mode] * t * t,
                                    r1.capacity, 1e-6);
                        EXPECT_NEAR(c.watts[0][mode] + c.watts[1][mode] * t + c.watts[2][mode] * t * t,
                                    r1.watts, 1e-6);
                        // sensible equipment: COP between 2.5 and 7
                        const double cop = r1.capacity / (r1.watts * 3.412);
                        EXPECT_GT(cop, 2.5) << p.name.toStdString();
                        EXPECT_LT(cop, 7.0) << p.name.toStdString();
                        // at the middle load point, nominal load flow and the first
                        // rated flow the model gives the rating back within 1 %
                        const PumpPerformance perf =
                            EvaluatePumpPerformance(p, mode, t, p.eat[2].temperature[mode], p.nominalFlow,
                                                    p.ewt[3].flowRate[0].flowRate);
                        EXPECT_NEAR(perf.capacity / r1.capacity, 1.0, 0.01) << p.name.toStdString();
                        EXPECT_NEAR(perf.power / r1.watts, 1.0, 0.01) << p.name.toStdString();
                    }
                    EXPECT_NEAR(p.flowCf[0][mode], ratioSum[0] / 3, 1e-12);
                    EXPECT_NEAR(p.flowCf[1][mode], ratioSum[1] / 3, 1e-12);
                }
                EXPECT_GT(p.nominalFlow, 0);
                EXPECT_GT(p.recommendedFlow[0], p.recommendedFlow[1]);
                // The editor saves every shipped model as it is.
                EXPECT_EQ(pumpSeriesRefusal({p}), std::nullopt) << p.name.toStdString();
            }
        }
    }
    EXPECT_EQ(pumps, 10);
}

// Calculate Coefficients on a pump whose ratings were not changed changes
// nothing: every fit of every shipped model gives back the coefficients and
// flow factors its file holds (15 digits of the same fit), to the bit, and
// so the series file it would write is the one it was read from.
TEST(SampleCatalogue, RefittingUnchangedRatingsKeepsEveryNumber) {
    RecordingSink sink;
    CoefficientFitter fitter{sink};
    const std::vector<pump> pumps = shippedPumps();
    ASSERT_EQ(pumps.size(), 10u);
    for (const pump& read : pumps) {
        pump p = read;
        for (int mode = 0; mode <= 1; ++mode)
            EXPECT_TRUE(fitter.FitSourceCoefficients(p, mode));
        for (int set = 0; set <= 1; ++set)
            EXPECT_TRUE(fitter.FitCorrectionCoefficients(p, set));
        EXPECT_TRUE(p == read) << p.name.toStdString();
    }
    EXPECT_TRUE(sink.messages.isEmpty());
}

// The same rule never keeps coefficients that no longer belong: a rating
// moved by 0.2 kBtu/h, a correction point moved, or three points left of a
// cubic each give the new curve.
TEST(SampleCatalogue, RefittingChangedRatingsTakesTheNewCurve) {
    RecordingSink sink;
    CoefficientFitter fitter{sink};
    const pump read = shippedPumps().front();
    {
        pump p = read;
        p.ewt[3].flowRate[0].HeatMode[0].capacity += 0.2; // 25.7 -> 25.9
        fitter.FitSourceCoefficients(p, 0);
        const double t = p.ewt[3].temperature;
        const auto& c = p.coefficients.capacity;
        EXPECT_NEAR(c[0][0] + c[1][0] * t + c[2][0] * t * t, p.ewt[3].flowRate[0].HeatMode[0].capacity, 1e-9);
        EXPECT_FALSE(p.coefficients == read.coefficients);
    }
    {
        pump p = read;
        p.eat[1].capacityCorrection[1] *= 1.01;
        fitter.FitCorrectionCoefficients(p, 0);
        EXPECT_FALSE(p.coefficients.capacityCorrection == read.coefficients.capacityCorrection);
        EXPECT_TRUE(p.coefficients.wattsCorrection == read.coefficients.wattsCorrection);
    }
    {
        // A cubic that passes through the first three points (and differs
        // between them) is not the quadratic of those three points.
        pump p = read;
        for (int i = 3; i <= 4; ++i)
            p.elf[i].percent[0] = p.elf[i].capacityCorrection[0] = p.elf[i].wattsCorrection[0] = 0;
        fitter.FitCorrectionCoefficients(p, 1);
        const double x[3] = {p.elf[0].percent[0], p.elf[1].percent[0], p.elf[2].percent[0]};
        auto& c = p.coefficients.capacityFlowCorrection;
        EXPECT_EQ(c[3][0], 0.0);
        const double extra = 1e-4;
        for (int k = 0; k <= 3; ++k) {
            // c + extra (x - x0)(x - x1)(x - x2)
            const double terms[4] = {-x[0] * x[1] * x[2], x[0] * x[1] + x[0] * x[2] + x[1] * x[2],
                                     -(x[0] + x[1] + x[2]), 1.0};
            c[k][0] += extra * terms[k];
        }
        fitter.FitCorrectionCoefficients(p, 1);
        EXPECT_EQ(c[3][0], 0.0);
    }
    EXPECT_TRUE(sink.messages.isEmpty());
}
