#include "borehole/ui/pages/BHExtraPowerPage.h"

#include "borehole/core/BoreholeDesign.h"
#include "borehole/ui/pages/BHPageContext.h"

namespace cvn {

BHExtraPowerPage::BHExtraPowerPage(BHPageContext& context, QWidget* parent) : QWidget(parent), m_ctx(context) { m_ctx.pages().extraPower = this; }
BHExtraPowerPage::~BHExtraPowerPage() = default;
BoreholeDesign& BHExtraPowerPage::d() const { return m_ctx.design(); }
void BHExtraPowerPage::SetExtraPowerTabCaptions() {}
void BHExtraPowerPage::SetExtraPowerTabUnits() {}
void BHExtraPowerPage::UpdateCirculationPumpInputPower() {}
void BHExtraPowerPage::UpdateCoolingTowerInputPower(int /*k*/) {}
void BHExtraPowerPage::applyView(bool /*residential*/) {}
void BHExtraPowerPage::EKWPumpPowerText_LostFocus(int /*index*/) {}
void BHExtraPowerPage::EKWPumpEfficiencyText_LostFocus(int /*index*/) {}
void BHExtraPowerPage::EKWPumpPowerCommand_Click() {}

} // namespace cvn
