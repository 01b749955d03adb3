// The loads details of both loads windows: one zone shown in the zone pane.
#include "loads/ui/LoadsDetailsPane.h"

#include "common/core/Resources.h"
#include "loads/core/ImportedLoads.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsPaneControls.h"
#include "loads/ui/LoadsUiCommon.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace cvn {

namespace {
using loadsui::fmt;
using loadsui::kEerPerCop;
using loadsui::kKwPerKbtuh;
using loadsui::kLitresPerMinutePerGpm;
using loadsui::kLitresPerSecondPerCfm;
using loadsui::R;

double toC(double f) {
    return (f - 32) * 5 / 9;
}
} // namespace

LoadsDetailsPane::Controls loadsDetailsControlsOf(const LoadsPaneControls& p) {
    LoadsDetailsPane::Controls c;
    c.metricCheck = p.MetricCheck;
    c.zoneFrame = p.LOZoneFrame;
    c.selectFrame = p.LOSelectFrame;
    c.detailsFrame = p.LODetailsFrame;
    c.inletAirFrame = p.LOInletAirFrame;
    c.inletWaterFrame = p.LOInletWaterFrame;
    c.zoneReferenceText = p.LOZoneReferenceText;
    c.pumpNameText = p.LOPumpNameText;
    c.daysText = p.LODaysperWeekText;
    c.nominalFlowText = p.LONominalFlowText;
    c.customPumpCheck = p.LOCustomPumpCheck;
    c.hoursText = p.LOHoursText;
    c.powerText = p.LOPowerText;
    c.plfText = p.LOPLFText;
    c.copText = p.LOCOPText;
    c.capacityText = p.LOCapacityText;
    c.sourceFlowText = p.LOFlowRateText;
    c.unitsText = p.LONumberOfUnitsText;
    c.hoursAtPeakText = p.txtHoursAtPeak;
    c.gainsText = p.LOGainsText;
    c.loadTempText = p.LOInletLoadsTempText;
    c.loadFlowText = p.LOInletLoadsFlowText;
    c.detailsLabel = p.LODetailsLabel;
    c.tableTitle = p.lblTitle;
    c.totalCell = p.lblTotal;
    c.peakCell = p.lblPeak;
    return c;
}

void LoadsDetailsPane::ShowZoneData(int zoneIndex) const {
    LoadsWindowData& d = *m_data;
    const bool zm = m_zoneManager;
    const bool metric = m_c.metricCheck && m_c.metricCheck->isChecked();
    setVisible(m_c.selectFrame, false);
    setVisible(m_c.detailsFrame, false);

    const bool wasSetting = d.settingUnits;
    d.settingUnits = true;
    struct Lower {
        LoadsWindowData& d;
        bool keep;
        ~Lower() {
            if (!keep) d.settingUnits = false;
        }
    } lower{d, wasSetting};

    const Zone& zone = *d.ZoneList[zoneIndex];
    const MiniPump& pump = *zone.pump();

    if (zm) {
        setTitle(m_c.zoneFrame, zone.name() + QLatin1Char(' ') + R(2816));
        setText(m_c.unitsText[0], QString::number(pump.number));
        setText(m_c.unitsText[1], QString::number(pump.number));
    } else {
        setTitle(m_c.zoneFrame, R(1030));
    }
    setText(m_c.zoneReferenceText, zone.title());
    setText(m_c.pumpNameText, pump.name);

    if (pump.customPump != 0) {
        setText(m_c.detailsLabel[1], R(2864));
        setText(m_c.detailsLabel[3], QString());
        setVisible(m_c.inletAirFrame, false);
        setVisible(m_c.inletWaterFrame, false);
        setText(m_c.detailsLabel[5], QString());
        if (zm) setText(m_c.detailsLabel[7], QString());
        if (m_c.customPumpCheck) m_c.customPumpCheck->setChecked(true);
    } else {
        const bool air = pump.pumpType == 0;
        setText(m_c.detailsLabel[1], pump.mfgName);
        setText(m_c.detailsLabel[3], pump.seriesName);
        setVisible(m_c.inletAirFrame, air);
        setVisible(m_c.inletWaterFrame, !air);
        setText(m_c.detailsLabel[5], R(air ? 2862 : 2863));
        if (zm) setText(m_c.detailsLabel[7], R(air ? (metric ? 2873 : 2874) : (metric ? 3214 : 3215)));
        if (m_c.customPumpCheck) m_c.customPumpCheck->setChecked(false);
    }

    const bool residential = loadsHost().residentialView();
    for (int mode = 0; mode < 2; ++mode)
        setText(m_c.hoursText[mode],
                residential ? fmt(zone.hours(mode) / 87.6, "###0.00") : fmt(zone.hours(mode), "###0"));

    setText(m_c.daysText, fmt(zone.days(), "###0.0"));
    for (int mode = 0; mode < 2; ++mode) {
        setText(m_c.powerText[mode], fmt(pump.watts[mode], "###0.00"));
        setText(m_c.plfText[mode], fmt(pump.plf[mode], "###0.00"));
    }
    setText(m_c.copText[1], fmt(pump.efficiency[1], "###0.0"));
    if (!zm)
        for (int mode = 0; mode < 2; ++mode)
            setText(m_c.hoursAtPeakText[mode], fmt(zone.hoursAtPeak(mode), "###0.0"));

    const double kw = metric ? kKwPerKbtuh : 1.0;
    for (int block = 0; block < 4; ++block) {
        setText(m_c.gainsText[block], fmt(zone.gains(block, 0) * kw, "###0.0"));
        setText(m_c.gainsText[4 + block], fmt(zone.gains(block, 1) * kw, "###0.0"));
    }
    for (int mode = 0; mode < 2; ++mode) {
        setText(m_c.capacityText[mode], fmt(pump.capacity[mode] * kw, "###0.0"));
        setText(m_c.sourceFlowText[mode],
                fmt(pump.flowRate[mode] * (metric ? kLitresPerMinutePerGpm : 1.0), "###0.0"));
        const double t = metric ? toC(pump.elt[mode]) : pump.elt[mode];
        setText(m_c.loadTempText[mode], fmt(t, "###0.0"));
        setText(m_c.loadTempText[mode + 2], fmt(t, "###0.0"));
    }
    setText(m_c.copText[0], fmt(metric ? pump.efficiency[0] : pump.efficiency[0] * kEerPerCop, "###0.0"));

    if (!zm) {
        setText(m_c.tableTitle[1], QLatin1Char('(') + R(metric ? 5105 : 5109) + QLatin1Char(')'));
        setText(m_c.tableTitle[5], QLatin1Char('(') + R(metric ? 5105 : 5109) + QLatin1Char(')'));
        setText(m_c.tableTitle[3], QLatin1Char('(') + R(metric ? 5104 : 2822) + QLatin1Char(')'));
        setText(m_c.tableTitle[7], QLatin1Char('(') + R(metric ? 5104 : 2822) + QLatin1Char(')'));
        for (int mode = 0; mode < 2; ++mode) {
            int peakMonth = 0;
            for (int month = 0; month < 12; ++month)
                if (zone.peakLoads(month, mode) >= GetImportedAnnualPeak(mode)) peakMonth = month;
            const int base = mode == 0 ? 0 : 13;
            for (int month = 0; month < 12; ++month) {
                setBold(m_c.peakCell[base + month], month == peakMonth);
                setText(m_c.totalCell[base + month], fmt(zone.totalLoads(month, mode) * kw, "###0"));
                setText(m_c.peakCell[base + month], fmt(zone.peakLoads(month, mode) * kw / 1000, "###0"));
            }
        }
        setText(m_c.totalCell[12], fmt(d.yearTotal[0] * kw, "###0"));
        setText(m_c.totalCell[25], fmt(d.yearTotal[1] * kw, "###0"));
        setText(m_c.peakCell[12], fmt(zone.hoursAtPeak(0), "###0.0"));
        setText(m_c.peakCell[25], fmt(zone.hoursAtPeak(1), "###0.0"));
    }

    if (zm) {
        if (pump.pumpType == 0) {
            setText(m_c.nominalFlowText,
                    fmt(pump.nominalFlow * (metric ? kLitresPerSecondPerCfm : 1.0), "###0"));
            for (int mode = 0; mode < 2; ++mode)
                setText(m_c.loadFlowText[2 + mode],
                        fmt(pump.elf[mode] * (metric ? kLitresPerSecondPerCfm : 1.0), "###0"));
        } else {
            setText(m_c.nominalFlowText, metric ? fmt(pump.nominalFlow * kLitresPerMinutePerGpm, "###0")
                                                : fmt(pump.nominalFlow, "###0.0"));
            for (int mode = 0; mode < 2; ++mode)
                setText(m_c.loadFlowText[mode],
                        fmt(pump.elf[mode] * (metric ? kLitresPerMinutePerGpm : 1.0), "###0.0"));
        }
    }
}

TransferTarget LoadsDetailsPane::transferTarget(const QListWidget* zoneList) const {
    return {m_data, zoneList, [this](int i) { ShowZoneData(i); }};
}

} // namespace cvn
