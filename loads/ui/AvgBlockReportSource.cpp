// The Average Block Loads window as the zone and project reports read it.
#include "loads/ui/AvgBlockReportSource.h"

#include "common/ui/WindowControlText.h"
#include "loads/ui/LoadsZoneReportSource.h"
#include "loads/ui/frmAvgBlock.h"

#include <QVariant>

namespace cvn {

namespace {

using reporttext::text;

// The window property that keeps the zone report option between prints.
constexpr char kPrintOption[] = "LOPrintOption";

class AvgBlockWindowReportSource : public LoadsZoneReportSource<frmAvgBlock>, public AvgBlockReportSource {
public:
    using LoadsZoneReportSource::LoadsZoneReportSource;

    // ---- ZoneReportSource ----
    int LOPrintOption() const override { return w.property(kPrintOption).toInt(); }
    void setLOPrintOption(int option) override { w.setProperty(kPrintOption, option); }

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
};

} // namespace

std::unique_ptr<ZoneReportSource> makeAvgBlockReportSource(frmAvgBlock& window) {
    return std::make_unique<AvgBlockWindowReportSource>(window);
}

} // namespace cvn
