// What the procedures shared by the two loads windows need of the window they work on.
#include "loads/ui/LoadsWindow.h"

namespace cvn {

QString LoadsWindow::formName() const {
    return loadsKind() == Kind::ZoneManager ? QStringLiteral("frmZoneManage") : QStringLiteral("frmAvgBlock");
}

} // namespace cvn
