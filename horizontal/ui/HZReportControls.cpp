// The horizontal pages' controls the project report reads.
#include "horizontal/ui/HZReportControls.h"

#include "horizontal/ui/pages/HZExtraPowerPage.h"
#include "horizontal/ui/pages/HZFluidPage.h"
#include "horizontal/ui/pages/HZLayoutPage.h"
#include "horizontal/ui/pages/HZPipePage.h"
#include "horizontal/ui/pages/HZResultsPage.h"
#include "horizontal/ui/pages/HZSoilPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cstddef>

namespace cvn::hz {

namespace {

using reportcontrols::row;

// Gathers pointers to the controls on the horizontal pages into one HZReportControls, so that
// report code can look them up without knowing the page classes. Each take function covers one
// page, and reportControlsOf runs them in turn over a single result. Controls go either into the
// shared common part or into the horizontal fields beside it. Pointers are stored, not text.
void takeResults(const HZResultsPage& r, HZReportControls& c) {
    // The Row enumerator picks the entry of resultLabel, and row turns that entry into the vector
    // the report indexes by element: 0 cooling, 1 heating, 2 the row heading.
    const auto rowOf = [&r](HZResultsPage::Row k) { return row(r.resultLabel[size_t(k)]); };
    c.common.CATotalLengthLabel = rowOf(HZResultsPage::TotalLength);
    c.common.CAUnitInletLabel = rowOf(HZResultsPage::UnitInlet);
    c.common.CAUnitOutletLabel = rowOf(HZResultsPage::UnitOutlet);
    c.common.CATotalCapacityLabel = rowOf(HZResultsPage::TotalCapacity);
    c.common.CAPeakLoadLabel = rowOf(HZResultsPage::PeakLoad);
    c.common.CAPeakDemandLabel = rowOf(HZResultsPage::PeakDemand);
    c.common.CAPumpCOPLabel = rowOf(HZResultsPage::PumpCOP);
    c.common.CASystemCOPLabel = rowOf(HZResultsPage::SystemCOP);
    c.common.CAFlowRateLabel = rowOf(HZResultsPage::FlowRate);
    c.CATrenchNumberLabel = rowOf(HZResultsPage::TrenchNumber);
    c.CATrenchLengthLabel = rowOf(HZResultsPage::TrenchLength);
    c.CATotalPipeLengthLabel = rowOf(HZResultsPage::TotalPipeLength);
    c.CAPipeLengthPerTrenchLabel = rowOf(HZResultsPage::PipeLengthPerTrench);
    // The two hybrid rows are separate members of the page, not entries of resultLabel, so rowOf
    // cannot reach them.
    c.CAPercentPeakHybridLabel = row(r.CAPercentPeakHybridLabel);
    c.CAPercentTotalHybridLabel = row(r.CAPercentTotalHybridLabel);
}

void takeSoil(const HZSoilPage& s, HZReportControls& c) {
    // The qualified call fills the shared soil fields in c.common; the lines after it add those
    // kept in HZReportControls itself.
    reportcontrols::takeSoil(s, c.common);
    c.SOThermalConductivityText = s.SOThermalConductivityText;
    c.SOThermalConductivityUnitsLabel = s.SOThermalConductivityUnitsLabel;
    c.SOThermalDiffusivityText = s.SOThermalDiffusivityText;
    c.SOThermalDiffusivityUnitsLabel = s.SOThermalDiffusivityUnitsLabel;
    c.SOAirTempSwingText = s.SOAirTempSwingText;
    c.SOAirTempSwingUnitsLabel = s.SOAirTempSwingUnitsLabel;
    c.SODayText = row(s.SODayText);
}

void takePipe(const HZPipePage& p, HZReportControls& c) {
    // The page has one pipe size list (no element of its own).
    c.common.PIPipeDiameterCombo = {p.PIPipeDiameterCombo};
    c.PIPipeResistanceCombo = row(p.PIPipeResistanceCombo);
    c.PIPipeResistanceText = p.PIPipeResistanceText;
    c.PIPipeResistanceUnitsLabel = p.PIPipeResistanceUnitsLabel;
}

void takeLayout(const HZLayoutPage& l, HZReportControls& c) {
    c.PASeparationText = row(l.PASeparationText);
    c.PASeparationUnitsLabel = row(l.PASeparationUnitsLabel);
    c.PASeparationLabel = row(l.PASeparationLabel);
    c.PAFixedLengthModeCheck = l.PAFixedLengthModeCheck;
    c.PAConfigurationOption = row(l.PAConfigurationOption);
    // The page's member has a shorter name here than the field it fills.
    c.PAInTrenchConfigurationLabel = row(l.PAInTrenchLabel);
    c.PAPipeNumberText = l.PAPipeNumberText;
    c.PAOffsetCheck = l.PAOffsetCheck;
    c.PAInTrenchConfigurationText = row(l.PAInTrenchConfigurationText);
    c.PAInTrenchConfigurationUnitsLabel = row(l.PAInTrenchConfigurationUnitsLabel);
    // The prediction time is element 0 ("PATimeText_0").
    c.PATimeText = {l.PATimeText};
    // A braced list makes a vector of one, so only index 0 has an entry.
    c.PATimeUnitsLabel = {l.PATimeUnitsLabel};
}

void takeExtraPower(const HZExtraPowerPage& e, DesignReportControls& c) {
    c.EKWPumpPowerText = row(e.EKWPumpPowerText);
    c.EKWPumpPowerUnitsLabel = row(e.EKWPumpPowerUnitsLabel);
}

} // namespace

HZReportControls reportControlsOf(const HZReportPages& pages) {
    // Starts with the horizontal fields' pointers null and their vectors empty. The take functions
    // write to the fields without reading them back.
    HZReportControls c;
    takeResults(pages.results, c);
    reportcontrols::takeFluid(pages.fluid, c.common);
    takeSoil(pages.soil, c);
    takePipe(pages.pipe, c);
    takeLayout(pages.layout, c);
    takeExtraPower(pages.extraPower, c.common);
    return c;
}

} // namespace cvn::hz
