// The two loads windows as the tests and the main window's file checks drive them.
#include "loads/ui/LoadsWindow.h"

namespace cvn {

QString LoadsWindow::formName() const {
    return loadsKind() == Kind::ZoneManager ? QStringLiteral("frmZoneManage") : QStringLiteral("frmAvgBlock");
}

} // namespace cvn
