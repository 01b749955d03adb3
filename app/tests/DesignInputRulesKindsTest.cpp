// Every input the widget walk finds on every page of every design window
// (borehole, horizontal, energy slab, surface water), opened as its File >
// New item opens it, is held by its rule, or is named in the window's row
// below with the reason it needs none; a reason no input uses fails too.

#include "DesignWindowsFixture.h"

#include "common/tests/RuleCoverage.h"

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct DesignWindowRules {
    const char* what;
    const char* newItem;
    const char* windowName; // the class of the window the item opens
    QList<coverage::RuleExemption> exempt;
};
std::ostream& operator<<(std::ostream& os, const DesignWindowRules& r) {
    return os << r.what;
}

// What every design window holds alike: the information page and the fluid list.
QList<coverage::RuleExemption> shared(QList<coverage::RuleExemption> own) {
    own.prepend({"FLFluidTypeCombo", "the fluid list; its text names a fluid of the user's own"});
    own.prepend(
        {"IN[A-Za-z0-9]*Text", "the information page: project and client names, addresses, free text"});
    return own;
}

const QList<coverage::RuleExemption> kHybridArrows = {
    {"CA(CondenserCapacity|CoolingTowerFlowRate|CoolingRange)UpDown",
     "arrows stepping a hybrid result shown beside them, held to their range by the control"}};

const DesignWindowRules kWindows[] = {
    {"borehole", "NewBorehole", "frmBHDesign",
     shared(kHybridArrows +
            QList<coverage::RuleExemption>{
                {"SOLayerNameText", "a soil layer's name: free text"},
                {"PAFileNameText_\\d", "shows the grid file in use; an edit is undone at once"},
                {"PICoaxialSourceCombo",
                 "the coaxial source list; a typed text is undone and a listed one chosen"},
                {"SOSoilTypeCombo", "the soil list; a typed text that names no soil chooses nothing"},
            })},
    {"horizontal", "NewHorizontal", "frmHZDesign",
     shared(kHybridArrows +
            QList<coverage::RuleExemption>{
                {"PAConfigurationUpDown_\\d",
                 "arrows stepping the count in the box beside them, which holds its rule"},
            })},
    {"energy slab", "NewEnergySlab", "frmHZDesign",
     shared(
         kHybridArrows +
         QList<coverage::RuleExemption>{
             {"PIEnergySlabThermalResistanceText", "read-only: the slab's resistance the window works out"},
             {"PAConfigurationUpDown_\\d",
              "arrows stepping the count in the box beside them, which holds its rule"},
         })},
    {"surface water", "NewSurfaceWater", "frmSWDesign",
     shared({
         {"FLPercentAntifreezeUpDown", "arrows stepping the percentage box, which holds its rule"},
         {"SOCorrectedTempText_\\d", "read-only: the corrected temperatures the window works out"},
     })},
};

struct DesignInputRules : DesignWindows, ::testing::WithParamInterface<DesignWindowRules> {};

std::string windowName(const ::testing::TestParamInfo<DesignWindowRules>& info) {
    std::string n;
    for (const char* c = info.param.what; *c; ++c)
        if (*c != ' ') n += *c;
    return n;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Windows, DesignInputRules, ::testing::ValuesIn(kWindows), windowName);

TEST_P(DesignInputRules, EveryNumericInputOfEveryPageHasItsRule) {
    trigger(GetParam().newItem);
    QWidget* design = w->ActiveForm();
    ASSERT_NE(D(design), nullptr) << GetParam().newItem;
    ASSERT_EQ(D(design)->name(), QLatin1String(GetParam().windowName));
    const QStringList missing = coverage::inputsWithoutRule(design, GetParam().exempt);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    const QStringList unused = coverage::unusedExemptions(design, GetParam().exempt);
    EXPECT_TRUE(unused.isEmpty()) << unused.join(QStringLiteral(", ")).toStdString();
    closeAll();
}
