// The Average Block Loads window as the zone and project reports read it.
#include "loads/ui/AvgBlockReportSource.h"

#include "loads/ui/LoadsZoneReportSource.h"
#include "loads/ui/frmAvgBlock.h"

#include "loads/ui/LoadsPaneControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>

namespace cvn {

namespace {

using loadsreport::element;
using loadsreport::shown;

// The window property that keeps the zone report option between prints.
constexpr char kPrintOption[] = "LOPrintOption";

// The controls the reports read of the window beyond those both loads windows share.
struct AvgBlockReportControls {
    LoadsPaneControls::Labels<26> total, peak;
    LoadsPaneControls::Boxes<8> gains;
    LoadsPaneControls::Boxes<2> hours;
    QPointer<QLineEdit> daysPerWeek;
    QPointer<QComboBox> mfg, series;
    LoadsPaneControls::Labels<8> inletLoadsUnits;
};

class AvgBlockWindowReportSource : public LoadsZoneReportSource<frmAvgBlock>, public AvgBlockReportSource {
public:
    AvgBlockWindowReportSource(frmAvgBlock& window, const LoadsReportControls& shared,
                               const AvgBlockReportControls& controls)
        : LoadsZoneReportSource(window, shared), m_c(controls) {}

    // ---- ZoneReportSource ----
    int LOPrintOption() const override { return w.property(kPrintOption).toInt(); }
    void setLOPrintOption(int option) override { w.setProperty(kPrintOption, option); }

    // ---- AvgBlockReportSource ----
    QString lblTotal(int index) const override { return shown(element(m_c.total, index)); }
    QString lblPeak(int index) const override { return shown(element(m_c.peak, index)); }
    void calculateTotalsAndPeakMax() override { w.calculateTotalsAndPeakMax(); }
    QString LOGainsText(int index) const override { return shown(element(m_c.gains, index)); }
    QString LOHoursText(int mode) const override { return shown(element(m_c.hours, mode)); }
    QString LODaysperWeekText() const override { return shown(m_c.daysPerWeek); }
    QString LOMfgCombo() const override { return shown(m_c.mfg); }
    QString LOSeriesCombo() const override { return shown(m_c.series); }
    double inletLoadAirTemp(int mode) const override { return w.inletLoadAirTemp(mode); }
    double inletLoadWaterTemp(int mode) const override { return w.inletLoadWaterTemp(mode); }
    QString LOInletLoadsUnitsLabel(int index) const override {
        return shown(element(m_c.inletLoadsUnits, index));
    }

private:
    AvgBlockReportControls m_c;
};

} // namespace

std::unique_ptr<ZoneReportSource> makeAvgBlockReportSource(frmAvgBlock& window) {
    const LoadsPaneControls& p = window.loadsPane();
    const AvgBlockControls& own = window.ownControls();
    const LoadsReportControls shared{p.LOZoneList, p.LOWorkingZoneText, p.LODaysperWeekText,
                                     own.LOInletTempText};
    AvgBlockReportControls c;
    c.total = p.lblTotal;
    c.peak = p.lblPeak;
    c.gains = p.LOGainsText;
    c.hours = p.LOHoursText;
    c.daysPerWeek = p.LODaysperWeekText;
    c.mfg = own.LOMfgCombo;
    c.series = own.LOSeriesCombo;
    c.inletLoadsUnits = p.LOInletLoadsUnitsLabel;
    return std::make_unique<AvgBlockWindowReportSource>(window, shared, c);
}

} // namespace cvn
