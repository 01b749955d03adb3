#pragma once
// The Average Block Loads window's hybrid split: the copies of the block
// zone's loads as entered, the split with the linked design window's
// fractions and its reset (each re-selecting a catalogue pump for the loads
// now in use), the red and bold look of the load frames while split, and the
// export of the split loads.
//
// It is handed the window's values, the block loads and the project it
// exports, the commands it asks of the window (Hooks), and, once the
// window's layout has made them, the controls it writes (Controls).

#include "contracts/core/ProjectInformation.h"
#include "loads/core/AvgBlockHybrid.h"
#include "loads/core/LoadsWindowData.h"

#include <QPointer>
#include <QString>
#include <functional>

class QCheckBox;
class QGroupBox;
class QWidget;

namespace cvn {

class AvgBlockHybridCommands {
public:
    // What the pane asks of the window.
    struct Hooks {
        std::function<Zone*()> blockZone;       // the block zone, or null
        std::function<int()> zoneCount;         // entries of the zone list
        std::function<void()> calculateTotals;  // the year's totals and peaks again
        std::function<void()> showMonthlyTable; // the monthly table shows the loads in use
        std::function<int()> customPumpCheck;   // 1 for a custom pump
        std::function<void()> selectPumpAgain;  // the catalogue pump chosen again for the loads in use
    };

    // The frames whose look tells a split (the design-day loads and the
    // monthly table's) and the unit switch the export writes by.
    struct Controls {
        QPointer<QGroupBox> designLoadsFrame, fraImport;
        QPointer<QCheckBox> metricCheck;
    };

    AvgBlockHybridCommands(QWidget* window, LoadsWindowData& data, AvgBlockLoads& loads,
                           const ProjectInfo& project, Hooks hooks);
    // The controls, once the window's layout has made them.
    void bind(const Controls& controls) { m_c = controls; }

    void createOrigGains();
    void createOrigLoads();
    void hybridLook(bool hybrid);
    void setDesignLoadsFrameLook(const QString& caption, unsigned rgb, bool bold);
    void setImportFrameLook(const QString& caption, unsigned rgb, bool bold);
    void createNewLoads(bool dDMode, const double totalPercent[2], const double peakPercent[2]);
    void cmdResetLoads_Click();
    void ExportHybridFile(double peakPcnt0, double peakPcnt1, double totalPcnt0, double totalPcnt1);

private:
    QWidget* m_window;
    LoadsWindowData& m_data;
    AvgBlockLoads& m_loads;
    const ProjectInfo& m_project;
    Controls m_c;
    Hooks m_hooks;
};

} // namespace cvn
