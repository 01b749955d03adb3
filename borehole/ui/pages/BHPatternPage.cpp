#include "borehole/ui/pages/BHPatternPage.h"

#include "borehole/core/BoreholeDesign.h"
#include "borehole/ui/pages/BHPageContext.h"

namespace cvn {

BHPatternPage::BHPatternPage(BHPageContext& context, QWidget* parent) : QWidget(parent), m_ctx(context) { m_ctx.pages().pattern = this; }
BHPatternPage::~BHPatternPage() = default;
BoreholeDesign& BHPatternPage::d() const { return m_ctx.design(); }
void BHPatternPage::SetPatternTabCaptions() {}
void BHPatternPage::SetPatternTabUnits() {}
bool BHPatternPage::ReadGridFile() { return false; }
void BHPatternPage::SwitchPatternInputs(int /*mode*/) {}
void BHPatternPage::applyView(bool /*residential*/) {}
void BHPatternPage::attachTopPanel(const BHTopPanelControls& /*controls*/) {}
void BHPatternPage::PAPatternRowsText_LostFocus(int /*index*/) {}
void BHPatternPage::PAFixedLengthModeCheck_Click() {}
void BHPatternPage::PALengthModeOption_Click(int /*index*/) {}
void BHPatternPage::PAUseExternalFileCheck_Click(int /*index*/) {}
void BHPatternPage::PAFileNameText_Change(int /*index*/) {}
void BHPatternPage::PAGridBrowseCommand_Click(int /*index*/) {}
void BHPatternPage::GBCommand_Click() {}
bool BHPatternPage::moduleConnected() const { return false; }
void BHPatternPage::setModuleConnected(bool) {}
void BHPatternPage::RedimGridArray(int) {}
void BHPatternPage::RedimACGridArray(int) {}
void BHPatternPage::importGridBuilder() {}

} // namespace cvn
