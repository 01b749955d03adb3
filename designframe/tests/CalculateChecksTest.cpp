// The check every design kind makes at Calculate once its peaks are found:
// a run with no peak for the ground loop.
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
