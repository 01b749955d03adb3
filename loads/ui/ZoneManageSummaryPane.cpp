// The zone manager's summary: every zone's loads and heat pump on one page,
// the peak loads, demand, capacity and efficiency of the whole building.
#include "loads/ui/ZoneManageSummaryPane.h"

#include "common/core/Resources.h"
#include "loads/ui/ZoneManageLayout.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>

namespace cvn {

namespace {

// The texts of the four time-of-day blocks.
QString blockText(int block) {
    return GetResourceText(2824 + block);
}

} // namespace

ZoneManageSummaryPane::ZoneManageSummaryPane(LoadsWindowData& data, LoadsPaneControls& pane,
                                             ZoneManageControls& controls)
    : m_data(data), m_pane(pane), m_c(controls), m_sel(pane, data) {}

void ZoneManageSummaryPane::LOSummaryCommand_Click() {
    QWidget* pic = m_pane.LOSummaryPicture;
    if (!pic) return;
    if (!m_data.settingUnits && !pic->isHidden()) {
        LOReturnFromSummaryCommand_Click();
        return;
    }
    for (QListWidget* l : m_c.LOZoneSummaryList)
        l->setFont(ZoneManageLayout::summaryFont());
    m_summary = summarizeZones(zones(), m_summary);
    const bool metric = m_pane.metric();
    for (int m = 0; m < 2; ++m) {
        const SummaryValueTexts t = summaryValueTexts(m_summary, m, metric);
        setText(m_pane.LOPeakLoadPeriodLabel[m], blockText(m_summary.peakLoadPeriod[m]));
        setText(m_pane.LOPeakLoadLabel[m], t.peakLoad);
        setText(m_pane.LOPeakDemandLabel[m], t.peakDemand);
        setText(m_pane.LOTotalCapacityLabel[m], t.totalCapacity);
        setText(m_pane.LOPumpCOPLabel[m], t.cop);
    }
    pic->setVisible(true);
    pic->raise();
    for (QAbstractButton* b :
         {m_pane.LONewCommand.data(), m_pane.LOCopyCommand.data(), m_pane.LORemoveCommand.data(),
          m_pane.LORenumberCommand.data(), m_pane.LOClearCommand.data()})
        cvn::setEnabled(b, false);
    FillSummaryLists();
}

void ZoneManageSummaryPane::LOReturnFromSummaryCommand_Click() {
    cvn::setVisible(m_pane.LOSummaryPicture, false);
    for (QAbstractButton* b :
         {m_pane.LONewCommand.data(), m_pane.LOCopyCommand.data(), m_pane.LORemoveCommand.data(),
          m_pane.LORenumberCommand.data(), m_pane.LOClearCommand.data()})
        cvn::setEnabled(b, true);
}

void ZoneManageSummaryPane::FillSummaryLists() {
    const ZoneRefs list = zones();
    const bool metric = m_pane.metric();
    for (int m = 0; m < 2; ++m) {
        m_c.LOZoneSummaryList[m]->clear();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i])
                m_c.LOZoneSummaryList[m]->addItem(summaryLine(static_cast<int>(i) + 1, *list[i], m, metric));
    }
}

void ZoneManageSummaryPane::refreshOpenSummary() {
    if (!m_pane.LOSummaryPicture || m_pane.LOSummaryPicture->isHidden()) return;
    const bool was = m_data.settingUnits;
    m_data.settingUnits = true;
    LOSummaryCommand_Click();
    m_data.settingUnits = was;
}

} // namespace cvn
