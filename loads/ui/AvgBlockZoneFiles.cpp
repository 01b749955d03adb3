// The Average Block Loads window's zone files: open, save, import, print,
// and the two questions that offer to save unsaved loads.
#include "loads/ui/frmAvgBlock.h"

#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/ImportLoadsCommand.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/ZoneFileCommands.h"
#include "loads/ui/ZoneListOperations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace cvn {

namespace {

QString R(int id) {
    return GetResourceText(id);
}

// A copy of a zone with its own heat pump, to tell afterwards whether a command changed it.
Zone snapshot(const Zone& z) {
    Zone copy = z;
    if (z.pump()) copy.setPump(std::make_shared<MiniPump>(*z.pump()));
    return copy;
}

} // namespace

// The design these loads are linked to undoes its hybrid split (and with it
// this window's), whatever its kind.
static void resetLinkedHybrids(int designLinkID) {
    if (designLinkID != 0) avgBlockHost().HybridReset(designLinkID);
}

void frmAvgBlock::LOOpenCommand_Click() {
    // A cancelled question or open dialog leaves everything as it was: the
    // loads in use are not taken as the loads as entered.
    if (CheckForSave() == -1) return;
    LOOpenZoneFile(m_data.workingFileCheck, m_data.workingZoneDirectory, m_data.workingZoneFile);
    if (LOZoneListCount() == 0 || !m_lastOpenRead) return;
    calculateTotalsAndPeakMax();
    createOrigGains();
    createOrigLoads();
    m_loads.noMonthlyLoads = false;
    if (!m_data.includesHourlyData) cvn::setEnabled(m_cmdImport[1], true);
    resetLinkedHybrids(m_designLinkID);
    // No design window undid the split: the new loads are not split.
    if (m_data.hybridModeOn) cmdResetLoads_Click();
}

void frmAvgBlock::LOOpenZoneFile(bool InWorkingFileCheck, const QString& InWorkingZoneDirectory,
                                 const QString& InWorkingZoneFile) {
    m_data.workingFileCheck = InWorkingFileCheck;
    m_data.workingZoneDirectory = InWorkingZoneDirectory;
    m_data.workingZoneFile = InWorkingZoneFile;
    m_lastOpenRead = false;
    m_lastOpenRead = OpenZoneFile(*this);

    if (LOZoneListCount() >= 1) {
        cvn::SelectZone(*this, 0);
        showNumberOfUnits();
        cvn::setEnabled(m_pane.LONewCommand, false);
        cvn::setEnabled(m_pane.LOPrintCommand, true);
        cvn::setEnabled(m_pane.LOImportCommand, true);
        if (!m_data.includesHourlyData) setCbxHourlyData(0);
        SetFluidsTabbedPaneSwitchVariables();
        if (m_lastOpenRead) createOrigGains();

        // One block zone, whatever the file held: say so when it held more.
        if (m_lastOpenRead && m_data.zonesInFileRead > 1)
            MsgBox(this, R(16501).arg(m_data.workingZoneFile).arg(m_data.zonesInFileRead),
                   vbOKOnly | vbInformation);
        m_data.zoneCount = 1;
        m_data.zoneNumber = 1;
        {
            const QSignalBlocker block(m_pane.LOZoneList);
            m_pane.LOZoneList->clear();
            m_pane.LOZoneList->addItem(QStringLiteral(" "));
        }
        m_data.ReDimPreserveZoneList(1);
        m_pane.LOZoneList->setCurrentRow(0);
    }
    showHoursAndDaysControls();
}

void frmAvgBlock::LOSaveCommand_Click() {
    saveZones(false);
}

void frmAvgBlock::saveZonesToTheirFile() {
    saveZones(true);
}

bool frmAvgBlock::holdsUnsavedZones() const {
    return zonesDifferFromFile(const_cast<frmAvgBlock&>(*this));
}

void frmAvgBlock::saveZones(bool toItsFile) {
    // The design window whose loads are shown takes the saved loads and the
    // file that now holds them.
    if (SaveZoneFile(*this, toItsFile) && m_designLinkID != 0) avgBlockHost().TransferCall(m_designLinkID);
    // Outside hybrid mode the next split keeps the block loads afresh; in
    // hybrid mode the kept loads as entered stay (the working loads are split).
    if (!m_data.hybridModeOn) m_loads.originalGainsKept = false;
}

void frmAvgBlock::LOImportCommand_Click() {
    if (m_data.hybridModeOn) {
        hybridRefusal();
        return;
    }
    Zone* z = blockZone();
    const bool hadHourly = m_data.includesHourlyData;
    std::optional<Zone> before;
    if (z) before = snapshot(*z);
    ImportLoadsFile(*this);
    z = blockZone();
    // A cancelled or refused import changed nothing: nothing more happens.
    if (!z || (before && z->sameValues(*before) && hadHourly == m_data.includesHourlyData)) return;

    DisplayZone(0);
    LOClearPumpsCommand_Click();
    m_data.workingFileCheck = false;
    m_data.workingZoneFile = R(1204) + QStringLiteral(".zon");
    setText(m_pane.LOWorkingZoneText, m_data.workingZoneFile);
    createOrigGains();
    createOrigLoads();
    m_loads.noMonthlyLoads = false;
    if (!m_data.includesHourlyData) cvn::setEnabled(m_cmdImport[1], true);
    resetLinkedHybrids(m_designLinkID);
}

void frmAvgBlock::LOPrintCommand_Click() {
    calculateTotalsAndPeakMax();
    AvgBlockHost& host = avgBlockHost();
    if (host.reportsAvailable()) host.PrintLoadsReport(this);
}

int frmAvgBlock::checkZoneFile() {
    if (!holdsUnsavedZones()) return vbNo;
    const int answer = MsgBox(this, R(1206), vbYesNoCancel);
    if (answer == vbCancel) {
        MsgBox(this, R(1207), vbOKOnly | vbExclamation);
        avgBlockHost().setSaveCancelled(true);
        return vbCancel;
    }
    if (answer == vbYes) {
        saveZonesToTheirFile();
        m_zoneSaveCancelled = false;
        if (cvn::isEnabled(m_pane.LOSaveCommand)) {
            MsgBox(this, R(1207), vbOKOnly | vbExclamation);
            m_zoneSaveCancelled = true;
            avgBlockHost().setSaveCancelled(true);
        }
        return vbYes;
    }
    return vbNo;
}

int frmAvgBlock::CheckForSave() {
    if (m_data.zoneNumber == 0) return 0;
    const QString file =
        !m_data.workingZoneFile.isEmpty() ? m_data.workingZoneFile : zoneFileNameFor(m_data.FileName);
    // Unsaved loads are always asked about (the main window's mark of an
    // abandoned design save answers another question), unless their zone
    // file holds them as they are.
    if (!holdsUnsavedZones()) return 0;
    const int answer = MsgBox(this, R(1202) + QLatin1Char(' ') + file + QLatin1Char(' ') + R(1203),
                              vbYesNoCancel | vbQuestion, R(1205));
    if (answer == vbCancel) return -1;
    if (answer == vbYes) {
        saveZonesToTheirFile();
        m_zoneSaveCancelled = false;
        // A save that was cancelled or failed keeps the window open.
        if (cvn::isEnabled(m_pane.LOSaveCommand)) return -1;
    }
    return 0;
}

} // namespace cvn
