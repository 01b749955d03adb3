// The zone manager as the zone and project reports read it.
#include "loads/ui/ZoneManageReportSource.h"

#include "loads/ui/AvgBlockReportSource.h"
#include "common/ui/WindowControlText.h"
#include "loads/ui/frmAvgBlock.h"
#include "loads/ui/frmZoneManage.h"

#include <QListWidget>

namespace cvn {

namespace {

using reporttext::text;

class ZoneManageReportSource : public ZoneReportSource, public ZoneManagerReportSource {
public:
    explicit ZoneManageReportSource(frmZoneManage& window) : w(window) {}

    // ---- ZoneReportSource ----
    WindowKind kind() const override { return w.kind(); }
    QString name() const override { return w.name(); }
    int LOPrintOption() const override { return w.LOPrintOption(); }
    void setLOPrintOption(int option) override { w.setLOPrintOption(option); }
    int LOZoneListCount() const override { return w.LOZoneListCount(); }
    QString LOZoneListText(int index) const override {
        auto* list = qobject_cast<QListWidget*>(&reporttext::control(w, QStringLiteral("LOZoneList")));
        if (!list) reporttext::missingControl();
        QListWidgetItem* item = list->item(index);
        if (!item) raise(ErrSubscript);
        return item->text();
    }
    std::shared_ptr<Zone> ZoneList(int index) const override { return w.ZoneList(index); }
    int MetricCheck() const override { return w.MetricCheck(); }
    bool hybridModeOn() const override { return w.hybridModeOn(); }
    bool includesHourlyData() const override { return w.includesHourlyData(); }
    QString LOWorkingZoneText() const override { return text(w, QStringLiteral("LOWorkingZoneText")); }
    bool LODaysperWeekTextVisible() const override {
        // The box's own Visible setting, whichever page of the window shows now.
        return !reporttext::control(w, QStringLiteral("LODaysperWeekText")).isHidden();
    }
    QString LOInletTempText(int mode) const override {
        return text(w, QStringLiteral("LOInletTempText"), mode);
    }
    ProjectInfo projectInformation() const override { return w.projectInformation(); }

    // ---- ZoneManagerReportSource ----
    QString HPManufacturerCombo() const override { return text(w, QStringLiteral("HPManufacturerCombo")); }
    QString HPSeriesCombo() const override { return text(w, QStringLiteral("HPSeriesCombo")); }
    QString HPLoadInletText(int index) const override {
        return text(w, QStringLiteral("HPLoadInletText"), index);
    }
    QString HPLoadInletUnitsLabel(int index) const override {
        return text(w, QStringLiteral("HPLoadInletUnitsLabel"), index);
    }

private:
    frmZoneManage& w;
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
