#pragma once
// The Average Block Loads window's hybrid split: the copies of the block
// zone's loads as entered, the split with the linked design window's
// fractions and its reset (each re-selecting a catalogue pump for the loads
// now in use), the red and bold look of the load frames while split, and the
// export of the split loads.

#include "contracts/core/ProjectInformation.h"
#include "loads/core/AvgBlockHybrid.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/ui/LoadsPaneControls.h"

#include <QPointer>
#include <QString>
#include <functional>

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

    AvgBlockHybridCommands(QWidget* window, LoadsWindowData& data, LoadsPaneControls& pane,
                           AvgBlockLoads& loads, const ProjectInfo& project,
                           const QPointer<QGroupBox>& fraImport, Hooks hooks);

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
    LoadsPaneControls& m_pane;
    AvgBlockLoads& m_loads;
    const ProjectInfo& m_project;
    const QPointer<QGroupBox>& m_fraImport;
    Hooks m_hooks;
};

} // namespace cvn
