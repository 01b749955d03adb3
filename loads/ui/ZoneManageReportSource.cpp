// The zone manager as the zone and project reports read it.
#include "loads/ui/ZoneManageReportSource.h"

#include "common/ui/WindowControlText.h"
#include "loads/ui/AvgBlockReportSource.h"
#include "loads/ui/LoadsZoneReportSource.h"
#include "loads/ui/frmAvgBlock.h"
#include "loads/ui/frmZoneManage.h"

namespace cvn {

namespace {

using reporttext::text;

class ZoneManageReportSource : public LoadsZoneReportSource<frmZoneManage>, public ZoneManagerReportSource {
public:
    using LoadsZoneReportSource::LoadsZoneReportSource;

    // ---- ZoneReportSource ----
    int LOPrintOption() const override { return w.LOPrintOption(); }
    void setLOPrintOption(int option) override { w.setLOPrintOption(option); }

    // ---- ZoneManagerReportSource ----
    QString HPManufacturerCombo() const override { return text(w, QStringLiteral("HPManufacturerCombo")); }
    QString HPSeriesCombo() const override { return text(w, QStringLiteral("HPSeriesCombo")); }
    QString HPLoadInletText(int index) const override {
        return text(w, QStringLiteral("HPLoadInletText"), index);
    }
    QString HPLoadInletUnitsLabel(int index) const override {
        return text(w, QStringLiteral("HPLoadInletUnitsLabel"), index);
    }
};

} // namespace

std::unique_ptr<ZoneReportSource> makeZoneManageReportSource(frmZoneManage& window) {
    return std::make_unique<ZoneManageReportSource>(window);
}

std::unique_ptr<ZoneReportSource> makeZoneReportSource(QObject* loadsWindow) {
    if (auto* zm = qobject_cast<frmZoneManage*>(loadsWindow)) return makeZoneManageReportSource(*zm);
    if (auto* ab = qobject_cast<frmAvgBlock*>(loadsWindow)) return makeAvgBlockReportSource(*ab);
    return nullptr;
}

} // namespace cvn
