// The checks at Calculate that every design kind (borehole, horizontal,
// surface water) makes alike, through the real windows: a run whose loads
// give no peak is refused as a design without loads. Nothing new is shown:
// no 0 and no blank where a length stood, and the results stay as they were.

#include "DesignWindowsFixture.h"

#include "designframe/core/DesignFrameTexts.h"

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct CalculateChecksKinds : DesignKinds {
    // What the results panel shows.
    std::map<QString, QString> resultsShown(QWidget* design) {
        std::map<QString, QString> out;
        for (const auto& [name, text] : shownTexts(design))
            if (name.startsWith(QLatin1String("CA"))) out[name] = text;
        return out;
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, CalculateChecksKinds, ::testing::ValuesIn(kDesignKindItems), kindName);

// Loads whose zone has no block load in either mode: the design holds a zone
// and no peak, and every kind refuses the run as one without loads.
TEST_P(CalculateChecksKinds, ARunWithNoPeakIsRefusedAsADesignWithoutLoads) {
    const auto [design, block] = calculatedLinkedDesign();
    ASSERT_NE(design, nullptr);
    for (int b = 0; b < 4; ++b)
        for (int m = 0; m < 2; ++m)
            zone(block, 0).setGains(b, m, 0);
    kind().markStale(design);
    const std::map<QString, QString> before = resultsShown(design);
    messages.clear();
    calculate(design);
    ASSERT_GT(D(design)->zoneNumber(), 0);
    EXPECT_EQ(messages, QStringList{noLoadsRefusalText()});
    EXPECT_TRUE(messages.value(0).startsWith(QLatin1String("Not linked or no load information entered.")));
    EXPECT_EQ(D(design)->resultsState(), ResultsState::Stale);
    EXPECT_EQ(resultsShown(design), before) << "the refused run showed something new";
    closeAll();
}
