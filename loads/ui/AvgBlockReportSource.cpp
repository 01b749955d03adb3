// The Average Block Loads window as the zone and project reports read it.
#include "loads/ui/AvgBlockReportSource.h"

#include "common/ui/WindowControlText.h"
#include "loads/ui/frmAvgBlock.h"

#include <QListWidget>
#include <QVariant>

namespace cvn {

namespace {

using reporttext::text;

// The window property that keeps the zone report option between prints.
constexpr char kPrintOption[] = "LOPrintOption";

class AvgBlockWindowReportSource : public ZoneReportSource, public AvgBlockReportSource {
public:
    explicit AvgBlockWindowReportSource(frmAvgBlock& window) : w(window) {}

    // ---- ZoneReportSource ----
    WindowKind kind() const override { return w.kind(); }
    QString name() const override { return w.name(); }
    int LOPrintOption() const override { return w.property(kPrintOption).toInt(); }
    void setLOPrintOption(int option) override { w.setProperty(kPrintOption, option); }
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

    // ---- AvgBlockReportSource ----
    QString lblTotal(int index) const override { return text(w, QStringLiteral("lblTotal"), index); }
    QString lblPeak(int index) const override { return text(w, QStringLiteral("lblPeak"), index); }
    void calculateTotalsAndPeakMax() override { w.calculateTotalsAndPeakMax(); }
    QString LOGainsText(int index) const override { return text(w, QStringLiteral("LOGainsText"), index); }
    QString LOHoursText(int mode) const override { return text(w, QStringLiteral("LOHoursText"), mode); }
    QString LODaysperWeekText() const override { return text(w, QStringLiteral("LODaysperWeekText")); }
    QString LOMfgCombo() const override { return text(w, QStringLiteral("LOMfgCombo")); }
    QString LOSeriesCombo() const override { return text(w, QStringLiteral("LOSeriesCombo")); }
    double inletLoadAirTemp(int mode) const override { return w.inletLoadAirTemp(mode); }
    double inletLoadWaterTemp(int mode) const override { return w.inletLoadWaterTemp(mode); }
    QString LOInletLoadsUnitsLabel(int index) const override {
        return text(w, QStringLiteral("LOInletLoadsUnitsLabel"), index);
    }

private:
    frmAvgBlock& w;
};

} // namespace

std::unique_ptr<ZoneReportSource> makeAvgBlockReportSource(frmAvgBlock& window) {
    return std::make_unique<AvgBlockWindowReportSource>(window);
}

} // namespace cvn
