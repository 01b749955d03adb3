#pragma once
// What the zone and project reports read alike of either loads window (the
// zone list, the units, the working zone, the inlet temperatures and the
// project information), over the window it was made for: the list's texts
// and the boxes by their names at the moment of printing. Where each window
// keeps the zone report option between prints is its own.

#include "common/ui/WindowControlText.h"
#include "contracts/core/ZoneReportSource.h"

#include <QListWidget>

namespace cvn {

template <class Window> class LoadsZoneReportSource : public ZoneReportSource {
public:
    explicit LoadsZoneReportSource(Window& window) : w(window) {}

    WindowKind kind() const override { return w.kind(); }
    QString name() const override { return w.name(); }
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
    QString LOWorkingZoneText() const override {
        return reporttext::text(w, QStringLiteral("LOWorkingZoneText"));
    }
    bool LODaysperWeekTextVisible() const override {
        // The box's own Visible setting, whichever page of the window shows now.
        return !reporttext::control(w, QStringLiteral("LODaysperWeekText")).isHidden();
    }
    QString LOInletTempText(int mode) const override {
        return reporttext::text(w, QStringLiteral("LOInletTempText"), mode);
    }
    ProjectInfo projectInformation() const override { return w.projectInformation(); }

protected:
    Window& w;
};

} // namespace cvn
