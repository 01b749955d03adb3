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

void ZoneManageSummaryPane::LOSummaryCommand_Click() {
    QWidget* pic = m_c.picture;
    if (!pic) return;
    if (!m_data.settingUnits && !pic->isHidden()) {
        LOReturnFromSummaryCommand_Click();
        return;
    }
    for (QListWidget* l : m_c.zoneLists)
        l->setFont(ZoneManageLayout::summaryFont());
    m_summary = summarizeZones(zones(), m_summary);
    for (int m = 0; m < 2; ++m) {
        const SummaryValueTexts t = summaryValueTexts(m_summary, m, metric());
        setText(m_c.peakLoadPeriod[m], blockText(m_summary.peakLoadPeriod[m]));
        setText(m_c.peakLoad[m], t.peakLoad);
        setText(m_c.peakDemand[m], t.peakDemand);
        setText(m_c.totalCapacity[m], t.totalCapacity);
        setText(m_c.pumpCOP[m], t.cop);
    }
    pic->setVisible(true);
    pic->raise();
    for (QAbstractButton* b : m_c.listCommands)
        cvn::setEnabled(b, false);
    FillSummaryLists();
}

void ZoneManageSummaryPane::LOReturnFromSummaryCommand_Click() {
    cvn::setVisible(m_c.picture, false);
    for (QAbstractButton* b : m_c.listCommands)
        cvn::setEnabled(b, true);
}

void ZoneManageSummaryPane::FillSummaryLists() {
    const ZoneRefs list = zones();
    const bool metric = this->metric();
    for (int m = 0; m < 2; ++m) {
        m_c.zoneLists[m]->clear();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]) m_c.zoneLists[m]->addItem(summaryLine(static_cast<int>(i) + 1, *list[i], m, metric));
    }
}

void ZoneManageSummaryPane::refreshOpenSummary() {
    if (!m_c.picture || m_c.picture->isHidden()) return;
    const bool was = m_data.settingUnits;
    m_data.settingUnits = true;
    LOSummaryCommand_Click();
    m_data.settingUnits = was;
}

} // namespace cvn
