// The Average Block Loads window's heat pump: the catalogue lists, the
// selection and details panels, the custom pump, and the evaluation of the
// representative pump at the design conditions.
#include "loads/ui/AvgBlockPumpPanel.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "loads/core/AvgBlockPerformance.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsMessages.h"
#include "loads/ui/LoadsPane.h"
#include "loads/ui/LoadsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <utility>

namespace cvn {

namespace {
QString R(int id) {
    return GetResourceText(id);
}
QString blank(const QString& s) {
    return QLatin1Char(' ') + s;
}
} // namespace

AvgBlockPumpPanel::AvgBlockPumpPanel(QWidget* window, LoadsWindow& loads, LoadsModel& model, LoadsPaneControls& pane,
                                     const Combos& combos, Hooks hooks)
    : m_window(window), m_loads(loads), m_model(model), m_data(model.data), m_catalogue(model.catalogue),
      m_pane(pane), m_LOMfgCombo(combos.mfg), m_LOSeriesCombo(combos.series), m_LOPumpNameCombo(combos.pumpName),
      m_hooks(std::move(hooks)), m_pumpMessages(std::make_unique<MsgBoxPumpMessages>(window)),
      m_notices(window) {}

AvgBlockPumpPanel::~AvgBlockPumpPanel() = default;

void AvgBlockPumpPanel::resetFlags() {
    m_updating = m_samePumpUpdated = m_returningFromDetails = m_selectingPump = false;
}

int AvgBlockPumpPanel::selectedZone() const {
    const QListWidget* list = m_pane.LOZoneList;
    if (!list) return -1;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isSelected()) continue;
        return m_data.ZoneList.contains(i) && m_data.ZoneList[i] ? i : -1;
    }
    return -1;
}

Zone* AvgBlockPumpPanel::zone(int index) const {
    if (index < 0 || !m_data.ZoneList.contains(index)) return nullptr;
    return m_data.ZoneList[index].get();
}

int AvgBlockPumpPanel::LOZoneListCount() const {
    return m_pane.LOZoneList ? m_pane.LOZoneList->count() : 0;
}

void AvgBlockPumpPanel::enableSave() {
    cvn::setEnabled(m_pane.LOSaveCommand, true);
}

PumpMessageSink& AvgBlockPumpPanel::pumpMessages() {
    return *m_pumpMessages;
}

QString AvgBlockPumpPanel::seriesKey(int mfg, int series) {
    const PumpList& m = m_catalogue.cvnPumpNames(mfg);
    return m.mfgInfo.mfgName + m.seriesInfo[series].seriesName;
}

void AvgBlockPumpPanel::readSeries(int mfg, int series, int side) {
    const PumpList& m = m_catalogue.cvnPumpNames(mfg);
    if (series >= m.seriesCount) return; // a manufacturer without that series: nothing to read
    ReadPumpSeriesFile(m.seriesInfo[series].FileName, side, m_catalogue, pumpMessages());
}

int16_t AvgBlockPumpPanel::leadingUnits(const QString& text) {
    try {
        const int16_t n = CInt(Val(text));
        return n < 0 ? int16_t(0) : n;
    } catch (const VbError&) {
        return 0; // beyond a 16-bit number of units
    }
}

// ---------------------------------------------------------------- catalogue lists

void AvgBlockPumpPanel::InitializeHeatPumpLists() {
    m_catalogue.setcvnTotalSeriesCount(0);
    const QString path = PumpListFilePath();
    if (!pumpFileExists(path)) {
        MsgBox(m_window, R(2455) + QStringLiteral("\r\r") + path, vbOKOnly | vbExclamation);
        return;
    }
    ReadPumpManufacturerList(m_catalogue, pumpMessages());
    const int mfgCount = m_catalogue.cvnMfgCount();

    // The first series of the index (of the first manufacturer that has one).
    int firstMfg = -1;
    for (int i = 0; i < mfgCount && firstMfg < 0; ++i)
        if (m_catalogue.cvnPumpNames(i).seriesCount > 0) firstMfg = i;
    if (firstMfg < 0) {
        fillManufacturerCombo(false, 0);
        return;
    }

    if (!loadsHost().openCall() && m_data.activeSeries.isEmpty())
        m_data.activeSeries = seriesKey(firstMfg, 0);
    bool found = false;
    for (int i = 0; i < mfgCount && !found; ++i)
        for (int j = 0; j < m_catalogue.cvnPumpNames(i).seriesCount && !found; ++j)
            if (seriesKey(i, j) == m_data.activeSeries) {
                readSeries(i, j, 0);
                found = true;
            }
    if (!found) {
        m_data.activeSeries = seriesKey(firstMfg, 0);
        readSeries(firstMfg, 0, 0);
    }
    int m = 0, s = 0;
    for (int i = 0; i < mfgCount; ++i)
        for (int j = 0; j < m_catalogue.cvnPumpNames(i).seriesCount; ++j)
            if (seriesKey(i, j) == m_data.activeSeries) {
                m = i;
                s = j;
            }
    fillManufacturerCombo(true, m);
    SetUpLoadsSeriesList(m_LOMfgCombo->itemText(m));
    m_LOSeriesCombo->setEditText(m_LOSeriesCombo->itemText(s));
}

void AvgBlockPumpPanel::fillManufacturerCombo(bool setText, int entry) {
    m_LOMfgCombo->clear();
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
        m_LOMfgCombo->addItem(blank(m_catalogue.cvnPumpNames(i).mfgInfo.mfgName));
    if (setText) m_LOMfgCombo->setEditText(m_LOMfgCombo->itemText(entry));
}

void AvgBlockPumpPanel::SetUpLoadsSeriesList(const QString& pumpManufacturerName) {
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i) {
        const PumpList& mfg = m_catalogue.cvnPumpNames(i);
        if (blank(mfg.mfgInfo.mfgName) != pumpManufacturerName) continue;
        m_LOSeriesCombo->clear();
        for (int j = 0; j < mfg.seriesCount; ++j)
            m_LOSeriesCombo->addItem(blank(mfg.seriesInfo[j].seriesName));
        break;
    }
    m_LOSeriesCombo->setEditText(m_LOSeriesCombo->itemText(0));
}

void AvgBlockPumpPanel::showLoadsPumps(int internalIndex) {
    m_LOPumpNameCombo->clear();
    const Zone* z = zone(internalIndex);
    int c = 0;
    for (int i = 0; i < m_catalogue.Size(1); ++i) {
        const QString name = m_catalogue.PumpList(1, i).name;
        m_LOPumpNameCombo->addItem(name);
        if (z && name == z->pump()->name) c = i;
    }
    if (m_catalogue.Size(1) > 0) {
        m_LOPumpNameCombo->setCurrentIndex(c);
        m_LOPumpNameCombo->setEditText(m_catalogue.PumpList(1, c).name);
    }
}

// ---------------------------------------------------------------- selection panel

void AvgBlockPumpPanel::LOSelectCommand_Click() {
    cvn::setVisible(m_pane.LOSelectFrame, true);
    if (m_pane.LOSelectFrame) m_pane.LOSelectFrame->raise();
    const int z = selectedZone();
    if (z < 0) return;
    const int mfgCount = m_catalogue.cvnMfgCount();
    // The manufacturer of the series just read into the panel's list.
    auto shownManufacturer = [this](int i) {
        return blank(m_catalogue.Size(1) > 0 ? m_catalogue.PumpList(1, 0).mfgInfo.mfgName
                                             : m_catalogue.cvnPumpNames(i).mfgInfo.mfgName);
    };

    if (m_beenHere) {
        const QString mfgText = m_LOMfgCombo->currentText();
        const QString seriesText = m_LOSeriesCombo->currentText();
        for (int i = 0; i < mfgCount; ++i) {
            const PumpList& mfg = m_catalogue.cvnPumpNames(i);
            if (blank(mfg.mfgInfo.mfgName) != mfgText) continue;
            for (int j = 0; j < mfg.seriesCount; ++j) {
                if (blank(mfg.seriesInfo[j].seriesName) != seriesText) continue;
                readSeries(i, j, 1);
                SetUpLoadsSeriesList(shownManufacturer(i));
                m_LOSeriesCombo->setEditText(m_LOSeriesCombo->itemText(j));
                showLoadsPumps(z);
            }
        }
        return;
    }

    fillManufacturerCombo(false, 0);
    int m = 0, s = 0;
    for (int i = 0; i < mfgCount; ++i)
        for (int j = 0; j < m_catalogue.cvnPumpNames(i).seriesCount; ++j) {
            if (seriesKey(i, j) != m_data.activeSeries) continue;
            readSeries(i, j, 1);
            SetUpLoadsSeriesList(shownManufacturer(i));
            m = i;
            s = j;
        }
    m_LOMfgCombo->setEditText(m_LOMfgCombo->itemText(m));
    m_LOSeriesCombo->setEditText(m_LOSeriesCombo->itemText(s));
    showLoadsPumps(z);
}

void AvgBlockPumpPanel::LOMfgCombo_Click() {
    const int z = selectedZone();
    if (z < 0) return;
    const QString text = m_LOMfgCombo->currentText();
    SetUpLoadsSeriesList(text);
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i) {
        if (blank(m_catalogue.cvnPumpNames(i).mfgInfo.mfgName) != text) continue;
        readSeries(i, 0, 1);
        showLoadsPumps(z);
    }
}

void AvgBlockPumpPanel::LOSeriesCombo_Click() {
    const int z = selectedZone();
    if (z < 0) return;
    const QString text = m_LOSeriesCombo->currentText();
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
        for (int j = 0; j < m_catalogue.cvnPumpNames(i).seriesCount; ++j) {
            if (blank(m_catalogue.cvnPumpNames(i).seriesInfo[j].seriesName) != text) continue;
            readSeries(i, j, 1);
            showLoadsPumps(z);
            m_data.activeSeries = seriesKey(i, j);
        }
}

void AvgBlockPumpPanel::LOSelectPumpCommand_Click() {
    cvn::setVisible(m_pane.LOSelectFrame, false);
    m_beenHere = true;
    const int z = selectedZone();
    if (z >= 0) {
        MiniPump& p = *zone(z)->pump();
        const QString name = m_LOPumpNameCombo->currentText();
        setText(m_pane.LOPumpNameText, name); // stored as the pump's name by its change rule
        const QString unitsText =
            m_pane.LONumberOfUnitsText[1] ? m_pane.LONumberOfUnitsText[1]->text() : QString();
        setText(m_pane.LONumberOfUnitsText[0], unitsText);
        const int16_t units = leadingUnits(unitsText);
        p.number = units;
        for (int k = 0; k < m_LOPumpNameCombo->count() && k < m_catalogue.Size(1); ++k) {
            if (m_LOPumpNameCombo->itemText(k) != name) continue;
            const pump& model = m_catalogue.PumpList(1, k);
            m_selectingPump = true;
            for (int mode = 0; mode < 2; ++mode) {
                if (p.pumpType == model.pumpType)
                    m_data.temporaryInletTemp[mode] = p.elt[mode];
                else
                    m_data.temporaryInletTemp[mode] =
                        model.pumpType != 0 ? m_data.inletLoadWaterTemp[mode] : m_data.inletLoadAirTemp[mode];
                p.plf[mode] = 1.0;
            }
            SetPumpValues(model, units, z);
            m_selectingPump = false;
        }
    }
    m_loads.SetFluidsTabbedPaneSwitchVariables();
}

void AvgBlockPumpPanel::LOCancelCommand_Click() {
    cvn::setVisible(m_pane.LOSelectFrame, false);
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
        for (int j = 0; j < m_catalogue.cvnPumpNames(i).seriesCount; ++j)
            if (seriesKey(i, j) == m_data.activeSeries) readSeries(i, j, 1);
}

void AvgBlockPumpPanel::LODetailsCommand_Click() {
    cvn::setVisible(m_pane.LODetailsFrame, true);
    if (m_pane.LODetailsFrame) m_pane.LODetailsFrame->raise();
    const int z = selectedZone();
    if (z < 0) return;
    const MiniPump& p = *zone(z)->pump();
    if (p.customPump == 1) return;
    if (p.mfgName.isEmpty() || p.seriesName.isEmpty()) {
        for (int k = 0; k < 4; ++k)
            cvn::setEnabled(m_pane.LOInletLoadsTempText[k], false);
        return;
    }
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
        for (int j = 0; j < m_catalogue.cvnPumpNames(i).seriesCount; ++j)
            if (seriesKey(i, j) == p.mfgName + p.seriesName) readSeries(i, j, 1);
}

void AvgBlockPumpPanel::LOReturnCommand_Click() {
    cvn::setVisible(m_pane.LODetailsFrame, false);
    for (int k = 0; k < 4; ++k)
        cvn::setEnabled(m_pane.LOInletLoadsTempText[k], true);
    if (!m_data.settingUnits) {
        const int z = selectedZone();
        if (z >= 0 && zone(z)->pump()->customPump != 1) {
            MiniPump& p = *zone(z)->pump();
            for (int k = 0; k < m_catalogue.Size(1); ++k) {
                if (m_catalogue.PumpList(1, k).name != p.name) continue;
                m_returningFromDetails = m_samePumpUpdated = true;
                for (int mode = 0; mode < 2; ++mode) {
                    m_data.temporaryInletTemp[mode] = p.elt[mode];
                    m_temporaryInletFlow[mode] = p.elf[mode];
                }
                const QString unitsText =
                    m_pane.LONumberOfUnitsText[0] ? m_pane.LONumberOfUnitsText[0]->text() : QString();
                SetPumpValues(m_catalogue.PumpList(1, k), leadingUnits(unitsText), z);
                enableSave();
                m_returningFromDetails = m_samePumpUpdated = false;
                break;
            }
        }
    }
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
        for (int j = 0; j < m_catalogue.cvnPumpNames(i).seriesCount; ++j)
            if (seriesKey(i, j) == m_data.activeSeries) readSeries(i, j, 1);
}

void AvgBlockPumpPanel::LOClearPumpsCommand_Click() {
    const int z = selectedZone();
    if (z >= 0) {
        MiniPump& p = *zone(z)->pump();
        p.mfgName.clear();
        p.seriesName.clear();
        p.name.clear();
        p.pumpType = 0;
        p.number = 1;
        p.customPump = 1;
        for (int mode = 0; mode < 2; ++mode) {
            p.capacity[mode] = 0;
            p.watts[mode] = 0;
            p.efficiency[mode] = 0;
            p.flowRate[mode] = 0;
            p.plf[mode] = 0;
            p.elf[mode] = 0;
        }
        p.elt[0] = 67;
        p.elt[1] = 70;
        m_hooks.displayZone(z); // a blank custom pump: empty name, "0.0" and "0.00" in the boxes
        enableSave();
    }
    m_rangeCheckPumpSet = false;
    m_hooks.clearRangeError();
    m_hooks.calculateTotals();
}

void AvgBlockPumpPanel::LOCustomPumpCheck_Click() {
    if (m_data.settingUnits) return;
    const int z = selectedZone();
    if (z < 0) return;
    if (!m_pane.LOCustomPumpCheck->isChecked()) {
        m_pane.LOCustomPumpCheck->setChecked(true); // a click sets the box, never clears it
        return;                                     // (the change runs this rule again)
    }
    MiniPump& p = *zone(z)->pump();
    p.customPump = 1;
    p.mfgName.clear();
    p.seriesName.clear();
    setText(m_pane.LODetailsLabel[1], R(2864));
    setText(m_pane.LODetailsLabel[3], QString());
    setText(m_pane.LODetailsLabel[5], QString());
    cvn::setVisible(m_pane.LOInletAirFrame, false);
    cvn::setVisible(m_pane.LOInletWaterFrame, false);
    enableSave();
}

int AvgBlockPumpPanel::LOCustomPumpCheck() const {
    return m_pane.LOCustomPumpCheck && m_pane.LOCustomPumpCheck->isChecked() ? 1 : 0;
}

// ---------------------------------------------------------------- evaluation

void AvgBlockPumpPanel::SetPumpValues(const pump& model, int number, int internalIndex) {
    Zone* z = zone(internalIndex);
    if (!z) return;
    AvgBlockConditions c;
    for (int mode = 0; mode < 2; ++mode) {
        c.inletTemp[mode] = m_data.inletTemp[mode];
        c.inletLoadAirTemp[mode] = m_data.inletLoadAirTemp[mode];
        c.inletLoadWaterTemp[mode] = m_data.inletLoadWaterTemp[mode];
        c.temporaryInletTemp[mode] = m_data.temporaryInletTemp[mode];
        c.temporaryInletFlow[mode] = m_temporaryInletFlow[mode];
    }
    c.flowRate = m_data.flowRate;
    c.selectingPump = m_selectingPump;
    c.updating = m_updating;
    c.returningFromDetails = m_returningFromDetails;
    c.samePumpUpdated = m_samePumpUpdated;
    c.metric = m_pane.metric();
    std::vector<QString> notes;
    try {
        notes = avgBlockSetPumpValues(model, number, *z, c);
    } catch (const VbError& e) {
        MsgBox(m_window, e.messageText(), vbOKOnly | vbExclamation);
        return;
    }
    m_hooks.displayZone(internalIndex);
    enableSave();
    m_notices.tell(notes);
    m_rangeCheckPump = model;
    m_rangeCheckPumpSet = true;
}

bool AvgBlockPumpPanel::loadZoneSeries(int zoneIndex, int& found) {
    m_model.pumpMessages = &pumpMessages();
    found = m_model.findZonePump(zoneIndex);
    return found >= 0;
}

LoadsModel& AvgBlockPumpPanel::model() {
    m_model.pumpMessages = &pumpMessages();
    m_model.selectedZones.clear();
    if (const QListWidget* list = m_pane.LOZoneList)
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected()) m_model.selectedZones.push_back(i);
    return m_model;
}

void AvgBlockPumpPanel::LOUpdatePumpsCommand_Click() {
    for (int i = 0; i < LOZoneListCount(); ++i) {
        Zone* z = zone(i);
        if (!z || z->pump()->customPump == 1) continue;
        int k = -1;
        if (loadZoneSeries(i, k)) {
            m_updating = m_samePumpUpdated = true;
            SetPumpValues(m_catalogue.PumpList(0, k), z->pump()->number, i);
            m_updating = m_samePumpUpdated = false;
        } else {
            MsgBox(m_window, R(2815) + QLatin1Char(' ') + QString::number(i) + QLatin1Char(' ') + R(2875),
                   vbOKOnly);
        }
        enableSave();
    }
}

void AvgBlockPumpPanel::updatePumpsForDesignRun() {
    m_notices.quietly([this] { LOUpdatePumpsCommand_Click(); });
}

bool AvgBlockPumpPanel::LOGetActivePump(pump& target) {
    cvn::setVisible(m_pane.LOSelectFrame, false);
    const QListWidget* list = m_pane.LOZoneList;
    for (int i = 0; list && i < list->count(); ++i) {
        if (!list->item(i)->isSelected() || !zone(i)) continue;
        int k = -1;
        if (loadZoneSeries(i, k)) {
            target = activePumpCopy(m_catalogue.PumpList(0, k));
            return true;
        }
        target.name = QStringLiteral("No Pump");
    }
    return false;
}

void AvgBlockPumpPanel::LOGetWatts(const pump& inPump, MiniPump& outPump, int internalIndex, double inInletTemp,
                             double coolingLoad, double heatingLoad) {
    Zone* z = zone(internalIndex);
    if (!z) return;
    avgBlockGetWatts(inPump, outPump, *z, inInletTemp, coolingLoad, heatingLoad, m_data.flowRate);
}

} // namespace cvn
