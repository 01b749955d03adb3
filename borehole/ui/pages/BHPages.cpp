// The borehole window's sequences over its five input pages (load, units, view, tab click).
#include "borehole/ui/pages/BHPages.h"

#include "borehole/core/BoreholeDesign.h"
#include "borehole/ui/pages/BHBorePage.h"
#include "borehole/ui/pages/BHExtraPowerPage.h"
#include "borehole/ui/pages/BHFluidPage.h"
#include "borehole/ui/pages/BHPatternPage.h"
#include "borehole/ui/pages/BHSoilPage.h"
#include "engineering/core/FluidsList.h"

namespace cvn {

void loadPages(BHPageSet& p, const BoreholeDesign& design) {
    if (p.fluid) {
        p.fluid->SetFluidTabCaptions();
        p.fluid->SetFluidTabUnits();
    }
    if (p.fluid) {
        p.fluid->FillFreezingPointList();
        p.fluid->FillDesignTemperatureList();
    }
    if (p.soil) {
        p.soil->SetSoilTabCaptions();
        p.soil->SetSoilTabUnits();
    }
    if (p.bore) {
        p.bore->SetBoreTabCaptions();
        p.bore->SetBoreTabUnits();
    }
    if (p.pattern) {
        p.pattern->SetPatternTabCaptions();
        p.pattern->SetPatternTabUnits();
    }
    if (p.extraPower) {
        p.extraPower->SetExtraPowerTabCaptions();
        p.extraPower->SetExtraPowerTabUnits();
    }
    if (p.bore) p.bore->showEnergyPileFrame(design.energyPileMode);
}

void setPagesUnits(BHPageSet& p) {
    if (p.fluid) p.fluid->SetFluidTabUnits();
    if (p.soil) p.soil->SetSoilTabUnits();
    if (p.bore) p.bore->SetBoreTabUnits();
    if (p.pattern) p.pattern->SetPatternTabUnits();
    if (p.extraPower) p.extraPower->SetExtraPowerTabUnits();
}

void showPagesHeldValues(BHPageSet& p) {
    if (p.bore) p.bore->showHeldLabels();
}

void applyPagesView(BHPageSet& p, bool residential) {
    if (p.fluid) p.fluid->applyView(residential);
    if (p.soil) p.soil->applyView(residential);
    if (p.extraPower) p.extraPower->applyView(residential);
    if (p.pattern) p.pattern->applyView(residential);
}

void pagesTabClicked(BHPageSet& p, BoreholeDesign& design) {
    design.settingUnits = true;
    if (p.soil) p.soil->SetSoilTabUnits();
    design.settingUnits = false;
    if (p.pattern) p.pattern->SetPatternTabCaptions();
}

void attachTopPanel(BHPageSet& p, const BHTopPanelControls& c) {
    if (p.fluid)
        p.fluid->attachTopPanel(c.inletTempText[0], c.inletTempText[1], c.inletTempUnitsLabel[0],
                                c.inletTempUnitsLabel[1], c.inletTempLabel);
    if (p.soil)
        p.soil->attachTopPanel(c.predictionTimeText, c.predictionTimeLabel, c.predictionTimeUnitsLabel);
    if (p.pattern) p.pattern->attachTopPanel(c);
}

} // namespace cvn
