// Calculate without loads says how to give the design its loads and leaves
// no results, in every design kind.

#include "DesignWindowsFixture.h"

#include "designframe/core/DesignFrameTexts.h"

using namespace cvn::app::test;

namespace {
using DesignViews = DesignWindows;
} // namespace

TEST_F(DesignViews, CalculateWithoutLoadsSaysHowToLinkInEveryKind) {
    for (const DesignKindItem& k : kDesignKindItems) {
        SCOPED_TRACE(k.what);
        QWidget* design = newDesign(k);
        messages.clear();
        calculate(design);
        EXPECT_EQ(messages, QStringList{cvn::noLoadsRefusalText()});
        EXPECT_EQ(D(design)->resultsState(), cvn::ResultsState::None);
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}
