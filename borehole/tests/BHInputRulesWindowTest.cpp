// The borehole window's inputs and their rules, in the real window (that
// every input has its rule is walked over every design window: app
// DesignInputRules): a refused entry leaves the design as it was and says
// why, and a run whose field cannot carry the loads shows nothing and hands
// nothing on.
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/tests/LinkedDesignFixture.h"
#include "common/tests/RuleCoverage.h"

using namespace cvn;

namespace {

class BHInputRulesWindow : public test::LinkedDesignFixture {
protected:
    frmBHDesign* newDesign() {
        design = new frmBHDesign(&host);
        design->setTransferPauseMs(0);
        design->setMyID(1);
        design->setCounter(1);
        design->Form_Load();
        design->Form_Activate();
        return design;
    }
};

} // namespace

// Text that is no number, or a value the rule refuses, does not stay on show
// while the design keeps another value: leaving the box shows the value held
// and says why.
TEST_F(BHInputRulesWindow, RefusedEntryShowsTheValueHeldAndSaysWhy) {
    frmBHDesign* w = newDesign();
    const BoreholeDesign& d = w->designValues();
    const struct {
        const char* box;
        const char* typed;
        BhInput input;
        const char* shownAfter;
    } cases[] = {
        {"PASeparationText_0", "nan", BhInput::Separation, "20.0"},
        {"PASeparationText_1", "abc", BhInput::Separation, "20.0"},
        {"PASeparationText_0", "1.5", BhInput::Separation, "20.0"},
        {"FLFluidDensityText", "1.5", BhInput::FluidDensity, "62.4"},
        {"SOThermalConductivityText", "0.01", BhInput::SoilConductivity, "1.30"},
        {"SOThermalConductivityText", "nan", BhInput::SoilConductivity, "1.30"},
        {"PIGroutConductivityText_0", "0", BhInput::GroutConductivity, "0.85"},
        {"SOTimeText_0", "10", BhInput::PredictionTime, "10.0"}, // by the box's pattern once left
        {"SOTimeText_0", "0.0001", BhInput::PredictionTime, "10.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        const QStringList before = boreholeDesignFileLines(d);
        messages.clear();
        type(w, QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(in<QLineEdit>(w, QString::fromLatin1(c.box))->text(), QString::fromLatin1(c.shownAfter));
        if (QByteArray(c.typed) == "10") continue; // puts the value the next case keeps
        ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(messages[0].contains(boreholeRule(c.input).name)) << messages[0].toStdString();
        // The design already held the value shown: nothing changed.
        EXPECT_TRUE(boreholeDesignFileLines(d) == before);
    }
}

// Monthly, one bore of 30 ft: the run's temperatures leave what a heat pump
// takes (the review measured an inlet of 2136.8 / -370.3 F and a COP of
// -2.3). The run is refused as Design Day refuses such a field; the results
// stay as they were and the loads window is handed nothing.
TEST_F(BHInputRulesWindow, MonthlyRunTheFieldCannotCarryIsRefused) {
    enterBlockLoads();
    if (HasFatalFailure()) return;
    newLinkedDesign();
    const BoreholeDesign& d = design->designValues();
    auto* method = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
    method->setCurrentIndex(1);
    emit method->activated(1);
    ASSERT_EQ(d.timeModeValue, 1);
    type(design, QStringLiteral("PAPatternRowsText_0"), QStringLiteral("1"));
    type(design, QStringLiteral("PAPatternRowsText_1"), QStringLiteral("1"));
    type(design, QStringLiteral("PASeparationText_2"), QStringLiteral("30"));
    ASSERT_EQ(d.numberOfBoreholes, 1);
    ASSERT_EQ(d.fixedBoreLength, 30);
    const std::array<double, 2> loadsInlet = {loads->inletTemp(0), loads->inletTemp(1)};
    const ResultsState stateBefore = resultsStateOf(d);
    messages.clear();
    click(design, QStringLiteral("CACalculateCommand_1"));
    EXPECT_TRUE(messages.join(QStringLiteral(" | ")).contains(GetResourceText(16100)))
        << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(resultsStateOf(d), stateBefore);
    EXPECT_NE(resultsStateOf(d), ResultsState::Current);
    EXPECT_EQ(loads->inletTemp(0), loadsInlet[0]);
    EXPECT_EQ(loads->inletTemp(1), loadsInlet[1]);
    for (int m = 0; m < 2; ++m) {
        EXPECT_GE(d.inletTemp[m], 0.0);
        EXPECT_LE(d.inletTemp[m], 212.0);
    }
}
