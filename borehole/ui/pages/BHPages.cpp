#include "borehole/ui/pages/BHPages.h"

#include "borehole/ui/pages/BHPageContext.h"

namespace cvn {

void loadPages(BHPageContext&) {}
void setPagesUnits(BHPageContext&) {}
void applyPagesView(BHPageContext&, bool) {}
void pagesTabClicked(BHPageContext&) {}
void attachTopPanel(BHPageContext&, const BHTopPanelControls&) {}

} // namespace cvn
