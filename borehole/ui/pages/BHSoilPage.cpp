#include "borehole/ui/pages/BHSoilPage.h"

#include "borehole/core/BoreholeDesign.h"
#include "borehole/ui/pages/BHPageContext.h"

namespace cvn {

BHSoilPage::BHSoilPage(BHPageContext& context, QWidget* parent) : QWidget(parent), m_ctx(context) { m_ctx.pages().soil = this; }
BHSoilPage::~BHSoilPage() = default;
BoreholeDesign& BHSoilPage::d() const { return m_ctx.design(); }
void BHSoilPage::SetSoilTabCaptions() {}
void BHSoilPage::SetSoilTabUnits() {}
void BHSoilPage::FillSoilTypeList() {}
void BHSoilPage::AverageSoilLayers() {}
void BHSoilPage::FillSoilLayersSummary() {}
void BHSoilPage::SwapSoilLayers(int /*i*/, int /*j*/) {}
void BHSoilPage::applyView(bool /*residential*/) {}
void BHSoilPage::attachTopPanel(QLineEdit* /*predictionTime*/, QLabel* /*predictionLabel*/, QLabel* /*predictionUnits*/) {}
void BHSoilPage::SOSoilTypeCombo_Click() {}
void BHSoilPage::SOModelingTimeButton_Click() {}
void BHSoilPage::SOSoilCommand_Click(int /*index*/) {}
void BHSoilPage::SOConductivityLayerCommand_Click(int /*index*/) {}
void BHSoilPage::SOConductivityLayerList_Click() {}
void BHSoilPage::SOLayerSoilTypeCombo_Click() {}
void BHSoilPage::SOLayerNameText_Change() {}
void BHSoilPage::SOSoilLayersSummaryCommand_Click() {}
void BHSoilPage::SOConductivityLayersListView_ColumnClick(int /*column*/) {}
void BHSoilPage::chkUseLayerCalculator_Click() {}

} // namespace cvn
