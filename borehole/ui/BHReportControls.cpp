// The borehole pages' controls the project report reads.
#include "borehole/ui/BHReportControls.h"

#include "borehole/ui/pages/BHBorePage.h"
#include "borehole/ui/pages/BHExtraPowerPage.h"
#include "borehole/ui/pages/BHFluidPage.h"
#include "borehole/ui/pages/BHPageSet.h"
#include "borehole/ui/pages/BHPatternPage.h"
#include "borehole/ui/pages/BHSoilPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace cvn {

namespace {

using reportcontrols::row;

// Gathers pointers to the borehole pages' controls into one BHReportControls, page by page.
// reportControlsOf starts from an empty set and passes each page that exists to its own take
// function, which copies the page's members across, single controls as they are and rows through
// row(). What the reports of other design kinds read too goes into common, the rest into the
// borehole fields. Only pointers are copied: a text read later is the one the control holds then,
// and the set is of no use once the pages are gone.
void takeSoil(const BHSoilPage& s, BHReportControls& c) {
    // The qualified name picks the shared helper, which fills the common part; this function of
    // the same name adds the borehole window's own Soil fields.
    reportcontrols::takeSoil(s, c.common);
    c.SOThermalConductivityText = s.SOThermalConductivityText;
    c.SOThermalConductivityUnitsLabel = s.SOThermalConductivityUnitsLabel;
    c.SOThermalDiffusivityText = s.SOThermalDiffusivityText;
    c.SOThermalDiffusivityUnitsLabel = s.SOThermalDiffusivityUnitsLabel;
    c.SOTimeText = row(s.SOTimeText);
    c.SOTimeUnitsLabel = row(s.SOTimeUnitsLabel);
}

void takeBore(const BHBorePage& b, BHReportControls& c) {
    // The one Bore page row that goes into the shared part.
    c.common.PIPipeDiameterCombo = row(b.PIPipeDiameterCombo);
    c.PIPipeResistanceCombo = row(b.PIPipeResistanceCombo);
    c.PIPipeResistanceText = row(b.PIPipeResistanceText);
    c.PIPipeResistanceUnitsLabel = row(b.PIPipeResistanceUnitsLabel);
    c.PIConfigurationOption = row(b.PIConfigurationOption);
    c.PIPlacementOption = row(b.PIPlacementOption);
    c.PIBoreholeDiameterText = b.PIBoreholeDiameterText;
    c.PIBoreholeDiameterUnitsLabel = row(b.PIBoreholeDiameterUnitsLabel);
    c.PIGroutConductivityText = row(b.PIGroutConductivityText);
    c.PIGroutThermalConductivityUnitsLabel = row(b.PIGroutThermalConductivityUnitsLabel);
    c.PIThermalResistanceLabel = b.PIThermalResistanceLabel;
    c.PIThermalResistanceText = b.PIThermalResistanceText;
    c.PIThermalResistanceUnitsLabel = b.PIThermalResistanceUnitsLabel;
    c.PIPileCombo = b.PIPileCombo;
    c.PIPileDiameterText = row(b.PIPileDiameterText);
    c.PIPileDiameterUnitsLabel = row(b.PIPileDiameterUnitsLabel);
    c.PICementConductivityText = b.PICementConductivityText;
}

void takePattern(const BHPatternPage& p, BHReportControls& c) {
    c.PAPatternRowsText = row(p.PAPatternRowsText);
    c.PASeparationLabel = row(p.PASeparationLabel);
    c.PASeparationText = row(p.PASeparationText);
    c.PASeparationUnitsLabel = row(p.PASeparationUnitsLabel);
    c.PABoresPerParallelLoopLabel = p.PABoresPerParallelLoopLabel;
    c.PABoresPerParallelLoopText = p.PABoresPerParallelLoopText;
    c.PAFileNameText = row(p.PAFileNameText);
    c.PAUseExternalFileCheck = row(p.PAUseExternalFileCheck);
    c.PAFixedLengthModeCheck = p.PAFixedLengthModeCheck;
    c.PADepthOfInsulationText = p.PADepthOfInsulationText;
    c.PADepthOfInsulationUnitsLabel = p.PADepthOfInsulationUnitsLabel;
    // Only the total is taken from this row, so the page's row must reach at least element 6.
    c.patternBoreCount = p.CABoreholeNumberLabel[6];
}

// Takes the shared part alone, since both pump power rows belong there.
void takeExtraPower(const BHExtraPowerPage& e, DesignReportControls& c) {
    c.EKWPumpPowerText = row(e.EKWPumpPowerText);
    c.EKWPumpPowerUnitsLabel = row(e.EKWPumpPowerUnitsLabel);
}

} // namespace

BHReportControls reportControlsOf(const BHPageSet& pages) {
    BHReportControls c;
    // A page not built is a null pointer here and is passed over, leaving its fields null or
    // empty.
    if (pages.fluid) reportcontrols::takeFluid(*pages.fluid, c.common);
    if (pages.soil) takeSoil(*pages.soil, c);
    if (pages.bore) takeBore(*pages.bore, c);
    if (pages.pattern) takePattern(*pages.pattern, c);
    if (pages.extraPower) takeExtraPower(*pages.extraPower, c.common);
    return c;
}

} // namespace cvn
