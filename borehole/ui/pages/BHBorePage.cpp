#include "borehole/ui/pages/BHBorePage.h"

#include "borehole/core/BoreholeDesign.h"
#include "borehole/ui/pages/BHPageContext.h"

namespace cvn {

BHBorePage::BHBorePage(BHPageContext& context, QWidget* parent) : QWidget(parent), m_ctx(context) { m_ctx.pages().bore = this; }
BHBorePage::~BHBorePage() = default;
BoreholeDesign& BHBorePage::d() const { return m_ctx.design(); }
void BHBorePage::calculateResistance() {}
void BHBorePage::UpdatePipeResistance(int /*pipe*/) {}
void BHBorePage::ReapplyBoreConfiguration() {}
void BHBorePage::UpdateQuendraPanel() {}
bool BHBorePage::CheckPipesFitBorehole() { return false; }
void BHBorePage::SetBoreTabCaptions() {}
void BHBorePage::SetBoreTabUnits() {}
void BHBorePage::showEnergyPileFrame(bool /*shown*/) {}
void BHBorePage::PIPipeDiameterCombo_Click(int /*pipe*/) {}
void BHBorePage::PIPipeResistanceCombo_Click(int /*index*/) {}
void BHBorePage::PIPipeDiameterText_LostFocus(int /*index*/) {}
void BHBorePage::PIPipeResistanceText_LostFocus(int /*pipe*/) {}
void BHBorePage::PIConfigurationOption_Click(int /*index*/) {}
void BHBorePage::PIPlacementOption_Click(int /*index*/) {}
void BHBorePage::PIPipeTablesCommand_Click() {}
void BHBorePage::PIBoreholeDiameterText_LostFocus() {}
void BHBorePage::PIGroutConductivityText_LostFocus(int /*index*/) {}
void BHBorePage::PICementConductivityText_LostFocus() {}
void BHBorePage::PIPileCombo_Click() {}
void BHBorePage::PIPileDiameterText_LostFocus(int /*index*/) {}
void BHBorePage::PIThermalResistanceText_LostFocus() {}
void BHBorePage::PICoaxialSourceCombo_Click() {}
void BHBorePage::PICoaxialSourceCombo_Change() {}
void BHBorePage::cmdCoaxialToggle_Click(int /*index*/) {}
void BHBorePage::optQuendraCooling_Click(int /*index*/) {}
void BHBorePage::optQuendraHeating_Click(int /*index*/) {}
void BHBorePage::txtQuendraCycleTime_Change(int /*index*/) {}
void BHBorePage::txtQuendraCycleTime_LostFocus(int /*index*/) {}
void BHBorePage::txtSingleBoreFlowRate_LostFocus() {}
void BHBorePage::optQuendraCalculateBTR_Click(int /*index*/) {}
void BHBorePage::chkQNRTxt_Click() {}
void BHBorePage::chkAutoAdjustFlow_Click() {}

} // namespace cvn
