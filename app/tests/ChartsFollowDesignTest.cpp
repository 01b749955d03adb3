// The borehole hybrid Update works from the loads Calculate reads: the zones
// the design keeps when no loads window holds them.

#include "DesignWindowsFixture.h"

#include "designframe/core/DesignFrameTexts.h"

#include <QCheckBox>
#include <QSlider>

using namespace cvn::app::test;

namespace {
using ChartsFollow = DesignWindows;
} // namespace

// ---- The borehole hybrid Update -----------------------------------------------------------------

// With the loads window closed and its zones kept, Update splits the zones
// the design keeps as Calculate reads them; a second Update splits the loads
// as entered again, not the split ones, and Reset gives them back.
TEST_F(ChartsFollow, BoreholeUpdateSplitsTheLoadsTheDesignKeeps) {
    QWidget* block = blockWithLoads(); // July 30 000 kBtu and 100 kBtu/h, other months 3 000 kBtu
    QWidget* design = newDesign(kDesignKindItems[0]);
    link(design);
    ASSERT_TRUE(closeWindow(block)); // No to its zones: the design keeps them
    ASSERT_TRUE(D(design)->linkType().isEmpty());
    ASSERT_EQ(D(design)->zoneNumber(), 1);

    struct Split {
        int peakPercent, totalPercent;  // the supplemental unit's shares of the cooling peak and energy
        double groundPeak, groundTotal; // what the ground loop keeps, Btu/h and kBtu: (100 - share) %
    };
    for (const Split& s : {Split{40, 30, 60000, 44100}, Split{20, 10, 80000, 56700}}) {
        SCOPED_TRACE(s.peakPercent);
        in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_0"))->setValue(s.peakPercent);
        in<QSlider>(design, QStringLiteral("CAHybridTotalSlider_0"))->setValue(s.totalPercent);
        messages.clear();
        activate(design);
        click(design, "cmdUpdateLoads");
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_TRUE(in<QCheckBox>(design, QStringLiteral("cbHybridOn"))->isChecked());
        EXPECT_TRUE(in<QWidget>(design, QStringLiteral("cmdSummaryLoads"))->isEnabled());
        EXPECT_DOUBLE_EQ(D(design)->peakSum(1, 0), s.groundPeak);
        EXPECT_DOUBLE_EQ(D(design)->peakSum(2, 0), 100000 - s.groundPeak);
        EXPECT_NEAR(D(design)->totalSum(1, 0), s.groundTotal, 1e-6);
        // The loads as entered: 11 x 3 000 + 30 000 = 63 000 kBtu of cooling a year, peak 100 000 Btu/h.
        EXPECT_DOUBLE_EQ(D(design)->peakSum(0, 0), 100000);
        EXPECT_NEAR(D(design)->totalSum(0, 0), 63000, 1e-6);
        // The design calculates on its split loads.
        calculate(design);
        EXPECT_EQ(D(design)->resultsState(), cvn::ResultsState::Current) << messages.join('|').toStdString();
    }
    click(design, "cmdResetLoads");
    EXPECT_FALSE(in<QCheckBox>(design, QStringLiteral("cbHybridOn"))->isChecked());
    EXPECT_EQ(D(design)->peakSum(1, 0), D(design)->peakSum(0, 0));
    EXPECT_EQ(D(design)->peakSum(2, 0), 0);
    EXPECT_EQ(D(design)->resultsState(), cvn::ResultsState::Stale);
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// Without any loads, Update says what Calculate says (how to give the design
// its loads), and the split stays off.
TEST_F(ChartsFollow, BoreholeUpdateWithoutLoadsSaysWhatCalculateSays) {
    QWidget* design = newDesign(kDesignKindItems[0]);
    in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_0"))->setValue(40);
    messages.clear();
    click(design, "cmdUpdateLoads");
    EXPECT_EQ(messages, QStringList{cvn::noLoadsRefusalText()});
    EXPECT_FALSE(in<QCheckBox>(design, QStringLiteral("cbHybridOn"))->isChecked());
    EXPECT_EQ(D(design)->resultsState(), cvn::ResultsState::None);
    messages.clear();
    calculate(design);
    EXPECT_EQ(messages, QStringList{cvn::noLoadsRefusalText()});
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}
