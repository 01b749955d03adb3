// What the procedures shared by the two loads windows need of the window they work on.
#include "loads/ui/LoadsWindow.h"

#include "loads/ui/LoadsPane.h"

#include <QCheckBox>

namespace cvn {

QString LoadsWindow::formName() const {
    return loadsKind() == Kind::ZoneManager ? QStringLiteral("frmZoneManage") : QStringLiteral("frmAvgBlock");
}

void setHourlyMark(LoadsWindow& w, bool on) {
    w.loadsData().includesHourlyData = on;
    if (w.loadsPane().cbxHourlyData) w.loadsPane().cbxHourlyData->setChecked(on);
}

TransferTarget transferTargetOf(LoadsWindow& w) {
    return transferTargetOf(w.loadsData(), w.loadsPane(), w.isZoneManager());
}

} // namespace cvn
