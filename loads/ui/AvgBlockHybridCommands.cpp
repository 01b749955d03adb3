// The Average Block Loads window's hybrid split: the copies of the loads as
// entered, the split with the design window's fractions and its reset, the
// hybrid look of the load frames, and the hybrid export.
#include "loads/ui/AvgBlockHybridCommands.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "loads/core/AvgBlockHybridExport.h"
#include "loads/core/Zone.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsUiCommon.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <utility>

namespace cvn {

namespace {
using loadsui::R;

void frameLook(QGroupBox* g, const QString& caption, const QColor& colour, bool bold) {
    if (!g) return;
    g->setTitle(caption);
    QPalette p = g->palette();
    p.setColor(QPalette::WindowText, colour);
    g->setPalette(p);
    QFont f = g->font();
    f.setBold(bold);
    g->setFont(f);
}

} // namespace

AvgBlockHybridCommands::AvgBlockHybridCommands(QWidget* window, LoadsWindowData& data, AvgBlockLoads& loads,
                                               const ProjectInfo& project, Hooks hooks)
    : m_window(window), m_data(data), m_loads(loads), m_project(project), m_hooks(std::move(hooks)) {}

void AvgBlockHybridCommands::createOrigGains() {
    if (Zone* z = m_hooks.blockZone()) m_loads.createOrigGains(*z);
}

void AvgBlockHybridCommands::createOrigLoads() {
    if (Zone* z = m_hooks.blockZone()) {
        try {
            m_loads.createOrigLoads(*z, m_data.includesHourlyData);
        } catch (const VbError&) {
            // Hourly arrays that are not there: what was copied stays.
        }
    }
    hybridLook(false);
}

void AvgBlockHybridCommands::hybridLook(bool hybrid) {
    const QColor normal = QApplication::palette().color(QPalette::WindowText);
    const QColor red(255, 0, 0);
    const QString prefix = hybrid ? R(12866) : QString();
    frameLook(m_c.designLoadsFrame, prefix + R(2818), hybrid ? red : normal, hybrid);
    frameLook(m_c.fraImport, prefix + R(9064), hybrid ? red : normal, hybrid);
}

void AvgBlockHybridCommands::setDesignLoadsFrameLook(const QString& caption, unsigned rgb, bool bold) {
    frameLook(m_c.designLoadsFrame, caption, QColor::fromRgb(rgb), bold);
}

void AvgBlockHybridCommands::setImportFrameLook(const QString& caption, unsigned rgb, bool bold) {
    frameLook(m_c.fraImport, caption, QColor::fromRgb(rgb), bold);
}

void AvgBlockHybridCommands::createNewLoads(bool dDMode, const double totalPercent[2],
                                            const double peakPercent[2]) {
    Zone* z = m_hooks.blockZone();
    if (m_hooks.zoneCount() == 0 || !z) return;
    m_loads.designDayMode = dDMode;
    if (dDMode && !m_loads.originalGainsKept) {
        for (int mode = 0; mode < 2; ++mode) {
            for (int block = 0; block < 4; ++block)
                z->setOrigGains(block, mode, z->gains(block, mode));
            z->setOrigHours(mode, z->hours(mode));
        }
        m_loads.originalGainsKept = true;
    } else {
        cmdResetLoads_Click();
    }
    if (m_loads.skipNextSplit) {
        m_loads.skipNextSplit = false;
        return;
    }
    try {
        m_data.hybridModeOn = m_loads.HybridSplitLoads(*z, m_data.includesHourlyData, totalPercent[0],
                                                       totalPercent[1], peakPercent[0], peakPercent[1]);
    } catch (const VbError& e) {
        MsgBox(m_window, e.messageText(), vbOKOnly | vbExclamation);
        return;
    }
    avgBlockHost().setExportHybridHourlyEnabled(m_data.includesHourlyData);
    avgBlockHost().setExportHybridMonthlyEnabled(true);
    m_hooks.calculateTotals();
    m_hooks.showMonthlyTable();
    hybridLook(true);
    if (!m_loads.cappedMonths.empty()) {
        QStringList months;
        for (const auto& [month, mode] : m_loads.cappedMonths)
            months << GetResourceText(5113 + month) + QStringLiteral(" (") +
                          GetResourceText(mode == 0 ? 2839 : 2840) + QLatin1Char(')');
        MsgBox(m_window, GetResourceText(16506).arg(months.join(QStringLiteral(", "))),
               vbOKOnly | vbInformation);
    }
    if (m_hooks.customPumpCheck() != 1) m_hooks.selectPumpAgain();
}

void AvgBlockHybridCommands::cmdResetLoads_Click() {
    Zone* z = m_hooks.blockZone();
    if (m_hooks.zoneCount() == 0 || !z) return;
    for (int mode = 0; mode < 2; ++mode) {
        m_loads.resetTotalFraction[mode] = 1.0;
        m_loads.resetPeakFraction[mode] = 1.0;
    }
    m_data.hybridModeOn = false;
    try {
        m_loads.restoreOriginals(*z, m_data.includesHourlyData);
        m_data.hybridModeOn = m_loads.HybridSplitLoads(
            *z, m_data.includesHourlyData, m_loads.resetTotalFraction[0], m_loads.resetTotalFraction[1],
            m_loads.resetPeakFraction[0], m_loads.resetPeakFraction[1]);
    } catch (const VbError& e) {
        MsgBox(m_window, e.messageText(), vbOKOnly | vbExclamation);
        return;
    }
    avgBlockHost().setExportHybridHourlyEnabled(m_data.includesHourlyData);
    avgBlockHost().setExportHybridMonthlyEnabled(true);
    m_hooks.calculateTotals();
    m_hooks.showMonthlyTable();
    hybridLook(false);
    avgBlockHost().setExportHybridEnabled(false);
    if (m_hooks.customPumpCheck() != 1) m_hooks.selectPumpAgain();
}

void AvgBlockHybridCommands::ExportHybridFile(double peakPcnt0, double peakPcnt1, double totalPcnt0,
                                              double totalPcnt1) {
    HybridExportInput in;
    in.peakPercent[0] = peakPcnt0;
    in.peakPercent[1] = peakPcnt1;
    in.totalPercent[0] = totalPcnt0;
    in.totalPercent[1] = totalPcnt1;
    in.projectName = m_project.projectName;
    in.workingZoneFile = m_data.workingZoneFile;
    in.hybridModeOn = m_data.hybridModeOn;
    in.includesHourlyData = m_data.includesHourlyData;
    in.metric = m_c.metricCheck && m_c.metricCheck->isChecked();
    in.now = QDateTime::currentDateTime();
    const HybridExportTexts texts{R(2902), R(2815), R(1503), R(2904), R(1014), R(1015), R(1016)};
    const QString folder = documentsPath();
    // A file that cannot be deleted or written ends the export without a message:
    // the main window's command then finds no data to copy.
    writeHybridExportFiles(folder, in, m_loads, texts);
    QDir::setCurrent(folder);
}

} // namespace cvn
