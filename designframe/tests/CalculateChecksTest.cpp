// The checks every design kind makes at Calculate once its peaks are found:
// a run with no peak for the ground loop, and a side whose inlet lies on the
// wrong side of what its loop meets (no length can carry its load).
#include "designframe/core/CalculateChecks.h"

#include "common/core/Resources.h"
#include "designframe/core/DesignFrameTexts.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {

enum class Said { Nothing, NoLoads, HybridShare };

QString said(Said s) {
    return s == Said::NoLoads       ? noLoadsRefusalText()
           : s == Said::HybridShare ? hybridTakesWholeLoadText()
                                    : QString();
}

} // namespace

TEST(CalculateChecks, ARunWithNoPeakForTheGroundLoopIsRefusedSayingWhy) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033);
    const struct {
        const char* what;
        PeaksAtCalculate p;
        Said said;
    } cases[] = {
        {"both peaks", {{100, 50}, {0, 0}, false}, Said::Nothing},
        {"a cooling peak alone", {{100, 0}, {0, 0}, false}, Said::Nothing},
        {"a heating peak alone", {{0, 0.01}, {0, 0}, false}, Said::Nothing},
        {"no peak", {{0, 0}, {0, 0}, false}, Said::NoLoads},
        {"peaks below nothing", {{-1, -5}, {0, 0}, false}, Said::NoLoads},
        {"no peak after a split that took them whole", {{0, 0}, {0, 0}, true}, Said::HybridShare},
        {"a split that left a peak", {{40, 0}, {0, 0}, true}, Said::Nothing},
        // 100 x (1 - 99/100) = 1 kBtu/h left to the ground loop.
        {"a share that leaves one kBtu/h", {{100, 50}, {99, 100}, false}, Said::Nothing},
        {"a share of every peak", {{100, 50}, {100, 100}, false}, Said::HybridShare},
        {"a whole share of the one side with a peak", {{100, 0}, {100, 0}, false}, Said::HybridShare},
        {"a whole share of the side without a peak", {{100, 0}, {0, 100}, false}, Said::Nothing},
    };
    for (const auto& c : cases) {
        const std::optional<QString> why = noPeakRefusal(c.p);
        EXPECT_EQ(why.value_or(QString()), said(c.said)) << c.what;
    }
}

TEST(CalculateChecks, ASideWithItsInletOnTheWrongSideOfWhatItsLoopMeetsIsRefusedNamingBoth) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the words of the refusal are texts of the library
    SideSources s;
    s.inletName = {QStringLiteral("Cooling inlet"), QStringLiteral("Heating inlet")};
    s.sourceName = {QStringLiteral("Summer water"), QStringLiteral("Winter water")};
    s.inletPage = QStringLiteral("Fluid");
    s.sourcePage = QStringLiteral("Water");
    const struct {
        const char* what;
        std::array<bool, 2> carries;
        std::array<double, 2> inlet, source;
        const char* note;
        int refusedSide; // -1: none, 2: both
    } cases[] = {
        {"both sides work", {true, true}, {90, 40}, {60, 50}, "", -1},
        {"a cooling inlet at the water", {true, true}, {60, 40}, {60, 50}, "", 0},
        {"a cooling inlet below it", {true, true}, {45, 40}, {60, 50}, "", 0},
        {"a heating inlet at the water", {true, true}, {90, 50}, {60, 50}, "", 1},
        {"a heating inlet above it", {true, true}, {90, 70}, {60, 50}, "a note", 1},
        {"both wrong: both said, cooling first", {true, true}, {45, 70}, {60, 50}, "", 2},
        {"a wrong cooling side without a load", {false, true}, {45, 40}, {60, 50}, "", -1},
        {"a wrong heating side without a load", {true, false}, {90, 70}, {60, 50}, "", -1},
        {"a cooling inlet a hair above", {true, true}, {60.001, 49.999}, {60, 50}, "", -1},
    };
    for (const auto& c : cases) {
        s.carries = c.carries;
        s.inlet = c.inlet;
        s.source = c.source;
        s.note = QString::fromUtf8(c.note);
        for (size_t m = 0; m < 2; ++m) {
            s.inletShown[m] = QString::number(c.inlet[m]) + QStringLiteral(" F");
            s.sourceShown[m] = QString::number(c.source[m]) + QStringLiteral(" F");
        }
        const std::optional<QString> why = sideWithoutLengthRefusal(s);
        ASSERT_EQ(why.has_value(), c.refusedSide >= 0) << c.what;
        if (!why) continue;
        EXPECT_TRUE(why->startsWith(c.refusedSide == 1 ? QStringLiteral("The heating side has no length:")
                                                       : QStringLiteral("The cooling side has no length:")))
            << c.what << ": " << why->toStdString();
        for (size_t m = 0; m < 2; ++m) {
            const bool said = c.refusedSide == 2 || size_t(c.refusedSide) == m;
            EXPECT_EQ(why->contains(m == 0 ? QStringLiteral("The cooling side")
                                           : QStringLiteral("The heating side")),
                      said)
                << c.what << ": " << why->toStdString();
            if (!said) continue;
            for (const QString& part : {s.inletName[m] + QStringLiteral(": ") + s.inletShown[m],
                                        s.sourceName[m] + QStringLiteral(": ") + s.sourceShown[m],
                                        QStringLiteral("on the Fluid page"),
                                        s.sourceName[m].toLower() + QStringLiteral(" on the Water page")})
                EXPECT_TRUE(why->contains(part)) << c.what << ": " << why->toStdString();
        }
        EXPECT_EQ(why->endsWith(QStringLiteral(" a note")), !s.note.isEmpty()) << c.what;
    }
}

TEST(CalculateChecks, PeaksAreHeldToTheResidentialBounds) {
    const struct {
        std::array<double, 2> peak; // kBtu/h
        bool approaching, exceeded;
    } cases[] = {
        {{120, 120}, false, false},   {{120.01, 0}, true, false}, {{0, 120.01}, true, false},
        {{200, 0}, true, false},      {{200.01, 0}, true, true},  {{0, 250}, true, true},
        {{-500, -500}, false, false},
    };
    for (const auto& c : cases) {
        const ResidentialPeaks r = residentialPeaks(c.peak);
        EXPECT_EQ(r.approaching, c.approaching) << c.peak[0] << " / " << c.peak[1];
        EXPECT_EQ(r.exceeded, c.exceeded) << c.peak[0] << " / " << c.peak[1];
    }
}
