#pragma once
// The zone manager's controls beyond the shared loads pane (ZoneManageControls,
// built by ZoneManageLayout), and the zone list's selection as its panes read
// it (ZoneManageSelection): what the window hands each of its panes.

#include "loads/core/LoadsWindowData.h"
#include "loads/core/ZoneManageTotals.h"
#include "loads/ui/LoadsPaneControls.h"

#include <QListWidget>
#include <QPointer>
#include <array>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace cvn {

// The controls of the heat-pump page, the pump panels and the summary that
// the shared loads pane (LoadsPaneControls) does not hold.
struct ZoneManageControls {
    QTabWidget* tabLoads = nullptr;
    QGroupBox* HPFrame[6] = {};
    QComboBox* HPManufacturerCombo = nullptr;
    QComboBox* HPSeriesCombo = nullptr;
    QListWidget* HPPumpList = nullptr;
    QLabel* HPLoadInletLabel[4] = {};
    QLabel* HPLoadInletUnitsLabel[4] = {};
    QLineEdit* HPLoadInletText[4] = {};
    QLabel* LOSpecLabel5 = nullptr;
    QLineEdit* LOInletTempText[2] = {};
    QLabel* LOFlowRateLabel = nullptr;
    QLabel* LOFlowRateUnitsLabel = nullptr;
    QLineEdit* FLFlowRateText = nullptr;
    QComboBox* LOMfgCombo = nullptr;
    QComboBox* LOSeriesCombo = nullptr;
    QComboBox* LOPumpNameCombo = nullptr;
    QListWidget* LOZoneSummaryList[2] = {};
    QWidget* LOHoursPanel = nullptr;
    QPushButton* LOHelpRunTimeButton = nullptr;
    QAbstractButton* cmdImport0 = nullptr;
    QPushButton* cmdResetLoads = nullptr;
    QPushButton* cmdUpdateLoads = nullptr;
    QLabel* LODaysperWeekLabel1 = nullptr;
    std::array<QLabel*, 8> imgLinkLight{};
};

// The zone list's selection over the window's zones.
class ZoneManageSelection {
public:
    explicit ZoneManageSelection(LoadsWindowData& data) : m_data(data) {}
    // The zone list, once the window's builder has made it.
    void bind(QListWidget* zoneList) { m_list = zoneList; }

    int listCount() const { return m_list ? m_list->count() : 0; }
    // The selected zone (the list's current entry), or -1.
    int selectedIndex() const {
        if (!m_list) return -1;
        const int row = m_list->currentRow();
        return row >= 0 && row < listCount() ? row : -1;
    }
    // The selected zone, or null.
    Zone* selectedZone() const {
        const int i = selectedIndex();
        if (i < 0 || i >= m_data.ZoneList.count()) return nullptr;
        return m_data.ZoneList[i].get();
    }
    ZoneRefs zones() const { return m_data.zones(listCount()); }

private:
    QPointer<QListWidget> m_list;
    LoadsWindowData& m_data;
};

} // namespace cvn
