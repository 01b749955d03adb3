#include "borehole/ui/pages/BHFluidPage.h"

#include "borehole/core/BoreholeDesign.h"
#include "borehole/ui/pages/BHPageContext.h"

namespace cvn {

BHFluidPage::BHFluidPage(BHPageContext& context, QWidget* parent) : QWidget(parent), m_ctx(context) { m_ctx.pages().fluid = this; }
BHFluidPage::~BHFluidPage() = default;
BoreholeDesign& BHFluidPage::d() const { return m_ctx.design(); }
void BHFluidPage::SetFluidTabCaptions() {}
void BHFluidPage::SetFluidTabUnits() {}
void BHFluidPage::ShowFluidType() {}
void BHFluidPage::FillFreezingPointList() {}
void BHFluidPage::FillDesignTemperatureList() {}
void BHFluidPage::SelectFreezingPoint() {}
void BHFluidPage::SelectDesignTemperature() {}
void BHFluidPage::LookUpAntifreezePercent() {}
void BHFluidPage::LookUpFluidProperties() {}
void BHFluidPage::applyView(bool /*residential*/) {}
void BHFluidPage::attachTopPanel(QLineEdit* /*coolingText*/, QLineEdit* /*heatingText*/, QLabel* /*coolingUnits*/, QLabel* /*heatingUnits*/,
                        QLabel* /*inletCaption*/) {}
void BHFluidPage::FLFluidTypeCombo_Click() {}
void BHFluidPage::FLFluidTypeCombo_Change() {}
void BHFluidPage::FLFluidTypeCombo_LostFocus() {}
void BHFluidPage::optPercent_Click(int /*index*/) {}
void BHFluidPage::FLTablesButton_Click() {}
void BHFluidPage::FLAutoEntryCheck_Click() {}
void BHFluidPage::FLFreezePointCombo_Click() {}
void BHFluidPage::PIDesignTemperatureCombo_Click() {}
void BHFluidPage::FLInletTempText_Enter(int /*index*/) {}
void BHFluidPage::FLInletTempText_LostFocus(int /*index*/) {}
void BHFluidPage::FLFlowRateText_Enter() {}
void BHFluidPage::FLFlowRateText_LostFocus() {}
void BHFluidPage::FLPercentAntifreezeText_LostFocus() {}
void BHFluidPage::setFluidListText(const QString& /*text*/) {}

} // namespace cvn
