// The zone manager as the zone and project reports read it.
#include "loads/ui/ZoneManageReportSource.h"

#include "loads/ui/AvgBlockReportSource.h"
#include "loads/ui/LoadsZoneReportSource.h"
#include "loads/ui/frmAvgBlock.h"
#include "loads/ui/frmZoneManage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

namespace cvn {

namespace {

using loadsreport::element;
using loadsreport::shown;

// The controls the project reports read of the heat pump page.
struct ZoneManageReportControls {
    QPointer<QComboBox> manufacturer, series;
    std::array<QPointer<QLineEdit>, 4> loadInletText;
    std::array<QPointer<QLabel>, 4> loadInletUnitsLabel;
};

class ZoneManageReportSource : public LoadsZoneReportSource<frmZoneManage>, public ZoneManagerReportSource {
public:
    ZoneManageReportSource(frmZoneManage& window, const LoadsReportControls& shared,
                           const ZoneManageReportControls& controls)
        : LoadsZoneReportSource(window, shared), m_c(controls) {}

    // ---- ZoneReportSource ----
    int LOPrintOption() const override { return w.LOPrintOption(); }
    void setLOPrintOption(int option) override { w.setLOPrintOption(option); }

    // ---- ZoneManagerReportSource ----
    QString HPManufacturerCombo() const override { return shown(m_c.manufacturer); }
    QString HPSeriesCombo() const override { return shown(m_c.series); }
    QString HPLoadInletText(int index) const override { return shown(element(m_c.loadInletText, index)); }
    QString HPLoadInletUnitsLabel(int index) const override {
        return shown(element(m_c.loadInletUnitsLabel, index));
    }

private:
    ZoneManageReportControls m_c;
};

} // namespace

std::unique_ptr<ZoneReportSource> makeZoneManageReportSource(frmZoneManage& window) {
    const LoadsPaneControls& p = window.loadsPane();
    const ZoneManageControls& own = window.ownControls();
    const LoadsReportControls shared{p.LOZoneList,
                                     p.LOWorkingZoneText,
                                     p.LODaysperWeekText,
                                     {own.LOInletTempText[0], own.LOInletTempText[1]}};
    ZoneManageReportControls c;
    c.manufacturer = own.HPManufacturerCombo;
    c.series = own.HPSeriesCombo;
    for (int k = 0; k < 4; ++k) {
        c.loadInletText[k] = own.HPLoadInletText[k];
        c.loadInletUnitsLabel[k] = own.HPLoadInletUnitsLabel[k];
    }
    return std::make_unique<ZoneManageReportSource>(window, shared, c);
}

std::unique_ptr<ZoneReportSource> makeZoneReportSource(QObject* loadsWindow) {
    if (auto* zm = qobject_cast<frmZoneManage*>(loadsWindow)) return makeZoneManageReportSource(*zm);
    if (auto* ab = qobject_cast<frmAvgBlock*>(loadsWindow)) return makeAvgBlockReportSource(*ab);
    return nullptr;
}

} // namespace cvn
