// The heat-pump choice both loads windows share: the selection and details panels, the custom pump and Clear.
#include "loads/ui/LoadsPumpSelection.h"

#include "common/core/Resources.h"
#include "heatpumps/core/PumpCatalogueTarget.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneManageCatalogue.h"
#include "loads/ui/LoadsMessages.h"
#include "loads/ui/LoadsPaneControls.h" // the helpers that skip a null control

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <utility>

namespace cvn {

LoadsPumpSelection::LoadsPumpSelection(QWidget* window, LoadsWindowData& data, PumpCatalogueLists& catalogue,
                                       Combos combos, Policy policy)
    : m_window(window), m_data(data), m_catalogue(catalogue), m_combos(std::move(combos)),
      m_policy(std::move(policy)) {}

LoadsPumpSelection::Controls pumpSelectionControlsOf(const LoadsPaneControls& pane) {
    LoadsPumpSelection::Controls c;
    c.selectFrame = pane.LOSelectFrame;
    c.detailsFrame = pane.LODetailsFrame;
    c.inletAirFrame = pane.LOInletAirFrame;
    c.inletWaterFrame = pane.LOInletWaterFrame;
    c.pumpNameText = pane.LOPumpNameText;
    c.unitsText = pane.LONumberOfUnitsText;
    c.customPumpCheck = pane.LOCustomPumpCheck;
    c.loadTempText = pane.LOInletLoadsTempText;
    c.loadFlowText = pane.LOInletLoadsFlowText;
    c.detailsLabel = pane.LODetailsLabel;
    return c;
}

Zone* LoadsPumpSelection::zoneAt(int index) const {
    if (index < 0 || !m_data.ZoneList.contains(index)) return nullptr;
    return m_data.ZoneList[index].get();
}

void LoadsPumpSelection::readPumps(const QString& fileName, int side, bool quiet) {
    SilentPumpMessages silent;
    MsgBoxPumpMessages boxes(m_window);
    PumpMessageSink& messages = quiet ? silent : m_policy.messages ? m_policy.messages() : boxes;
    cvn::readPumps(fileName, side, m_catalogue, messages);
}

void LoadsPumpSelection::readSeriesOfKey(const QString& key, int side) {
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
        for (int j = 0; j < m_catalogue.cvnPumpNames(i).seriesCount; ++j)
            if (seriesKey(m_catalogue, {i, j}) == key)
                readPumps(seriesInfo(m_catalogue, {i, j}).FileName, side);
}

// ---------------------------------------------------------------- selection panel

void LoadsPumpSelection::LOSelectCommand_Click() {
    cvn::setVisible(m_c.selectFrame, true);
    if (m_c.selectFrame) m_c.selectFrame->raise();
    const int zi = m_policy.selectedZone();
    if (zi < 0) return;
    QComboBox* mfgCombo = m_combos.mfg();
    QComboBox* seriesCombo = m_combos.series();
    // The manufacturer of the series just read into the panel's list.
    auto shownManufacturer = [this](int i) {
        return catalogueDisplayName(m_catalogue.Size(1) > 0 ? m_catalogue.PumpList(1, 0).mfgInfo.mfgName
                                                            : m_catalogue.cvnPumpNames(i).mfgInfo.mfgName);
    };

    if (m_beenHere) {
        // The panel reopens on the series last browsed.
        const QString mfgText = mfgCombo->currentText();
        const QString seriesText = seriesCombo->currentText();
        for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i) {
            const PumpList& mfg = m_catalogue.cvnPumpNames(i);
            if (catalogueDisplayName(mfg.mfgInfo.mfgName) != mfgText) continue;
            for (int j = 0; j < mfg.seriesCount; ++j) {
                if (catalogueDisplayName(mfg.seriesInfo[j].seriesName) != seriesText) continue;
                readPumps(mfg.seriesInfo[j].FileName, 1);
                SetUpLoadsSeriesList(shownManufacturer(i));
                seriesCombo->setEditText(seriesCombo->itemText(j));
                showLoadsPumps(zi);
            }
        }
        return;
    }

    mfgCombo->clear();
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
        mfgCombo->addItem(catalogueDisplayName(m_catalogue.cvnPumpNames(i).mfgInfo.mfgName));
    QString key = m_data.activeSeries;
    if (m_policy.opensOnDefaultSeries && !findSeriesByKey(m_catalogue, key).found()) {
        const CatalogueSeries fallback = defaultSeries(m_catalogue);
        if (!fallback.found()) return;
        key = seriesKey(m_catalogue, fallback);
    }
    int m = 0, s = 0;
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
        for (int j = 0; j < m_catalogue.cvnPumpNames(i).seriesCount; ++j) {
            if (seriesKey(m_catalogue, {i, j}) != key) continue;
            readPumps(seriesInfo(m_catalogue, {i, j}).FileName, 1);
            SetUpLoadsSeriesList(shownManufacturer(i));
            m = i;
            s = j;
        }
    if (mfgCombo->count() > m) mfgCombo->setCurrentIndex(m);
    mfgCombo->setEditText(mfgCombo->itemText(m));
    if (seriesCombo->count() > s) seriesCombo->setCurrentIndex(s);
    seriesCombo->setEditText(seriesCombo->itemText(s));
    showLoadsPumps(zi);
}

void LoadsPumpSelection::SetUpLoadsSeriesList(const QString& manufacturerText) {
    QComboBox* combo = m_combos.series();
    const int i = manufacturerByDisplayName(m_catalogue, manufacturerText);
    if (i >= 0) {
        const PumpList& mfg = m_catalogue.cvnPumpNames(i);
        combo->clear();
        for (int j = 0; j < mfg.seriesCount; ++j)
            combo->addItem(catalogueDisplayName(mfg.seriesInfo[j].seriesName));
    }
    if (combo->count() > 0) combo->setCurrentIndex(0);
    combo->setEditText(combo->itemText(0));
}

void LoadsPumpSelection::LOMfgCombo_Click() {
    const int zi = m_policy.selectedZone();
    if (zi < 0) return;
    const QString text = m_combos.mfg()->currentText();
    SetUpLoadsSeriesList(text);
    // The series in use keeps its value.
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i) {
        const PumpList& mfg = m_catalogue.cvnPumpNames(i);
        if (catalogueDisplayName(mfg.mfgInfo.mfgName) != text || mfg.seriesCount == 0) continue;
        readPumps(mfg.seriesInfo[0].FileName, 1);
        showLoadsPumps(zi);
    }
}

void LoadsPumpSelection::LOSeriesCombo_Click() {
    const int zi = m_policy.selectedZone();
    if (zi < 0) return;
    // Only the series name is compared: of several manufacturers' series of
    // that name the last one in index order stays.
    const CatalogueSeries s = seriesByDisplayName(m_catalogue, m_combos.series()->currentText(), true);
    if (s.found()) {
        readPumps(seriesInfo(m_catalogue, s).FileName, 1);
        if (m_policy.seriesChoiceIsInUse) m_data.activeSeries = seriesKey(m_catalogue, s);
    }
    showLoadsPumps(zi);
}

void LoadsPumpSelection::showLoadsPumps(int zoneIndex) {
    QComboBox* combo = m_combos.model();
    combo->clear();
    const Zone* z = zoneAt(zoneIndex);
    int shown = 0;
    for (int k = 0; k < m_catalogue.Size(1); ++k) {
        const QString name = m_catalogue.PumpList(1, k).name;
        combo->addItem(name);
        if (z && name == z->pump()->name) shown = k;
    }
    if (combo->count() > 0) {
        combo->setCurrentIndex(shown);
        combo->setEditText(combo->itemText(shown));
    }
}

void LoadsPumpSelection::LOSelectPumpCommand_Click() {
    cvn::setVisible(m_c.selectFrame, false);
    m_beenHere = true;
    const int zi = m_policy.selectedZone();
    if (Zone* zone = zoneAt(zi)) {
        MiniPump& p = *zone->pump();
        QComboBox* combo = m_combos.model();
        const QString name = combo->currentText();
        const QString units = m_c.unitsText[1] ? m_c.unitsText[1]->text() : QString();
        setText(m_c.pumpNameText, name); // stored as the pump's name by its change rule
        setText(m_c.unitsText[0], units);
        const int16_t n = m_policy.unitsOf(units, p.number);
        p.number = n;
        for (int k = 0; k < combo->count() && k < m_catalogue.Size(1); ++k) {
            if (combo->itemText(k) != name) continue;
            const pump& chosen = m_catalogue.PumpList(1, k);
            m_flags.selectingPump = true;
            for (int mode = 0; mode < 2; ++mode) {
                m_data.temporaryInletTemp[mode] = chosen.pumpType == p.pumpType ? p.elt[mode]
                                                  : chosen.pumpType != 0 ? m_data.inletLoadWaterTemp[mode]
                                                                         : m_data.inletLoadAirTemp[mode];
                if (m_policy.choiceResetsPartLoad) p.plf[mode] = 1.0;
            }
            m_policy.evaluate(chosen, n, zi);
            m_flags.selectingPump = false;
        }
    }
    m_policy.afterPumpChosen();
}

void LoadsPumpSelection::LOCancelCommand_Click() {
    cvn::setVisible(m_c.selectFrame, false);
    readSeriesOfKey(m_data.activeSeries, 1);
}

// ---------------------------------------------------------------- details panel

void LoadsPumpSelection::setLoadSideBoxesEnabled(bool on) {
    for (int k = 0; k < 4; ++k) {
        cvn::setEnabled(m_c.loadTempText[k], on);
        if (m_policy.detailsLockFlows) cvn::setEnabled(m_c.loadFlowText[k], on);
    }
}

void LoadsPumpSelection::LODetailsCommand_Click() {
    cvn::setVisible(m_c.detailsFrame, true);
    if (m_c.detailsFrame) m_c.detailsFrame->raise();
    const Zone* z = zoneAt(m_policy.selectedZone());
    if (!z || z->pump()->customPump == 1) return;
    const MiniPump& p = *z->pump();
    if (p.mfgName.isEmpty() || p.seriesName.isEmpty())
        setLoadSideBoxesEnabled(false);
    else // Return finds the model there.
        readSeriesOfKey(p.mfgName + p.seriesName, 1);
}

void LoadsPumpSelection::LOReturnCommand_Click() {
    cvn::setVisible(m_c.detailsFrame, false);
    setLoadSideBoxesEnabled(true);
    const int zi = m_policy.selectedZone();
    Zone* z = zoneAt(zi);
    if (!m_data.settingUnits && z && z->pump()->customPump != 1) {
        MiniPump& p = *z->pump();
        for (int k = 0; k < m_catalogue.Size(1); ++k) {
            if (m_catalogue.PumpList(1, k).name != p.name) continue;
            // The model again, with the load side edited in the details panel.
            m_flags.returningFromDetails = m_flags.samePumpUpdated = true;
            for (int mode = 0; mode < 2; ++mode) {
                m_data.temporaryInletTemp[mode] = p.elt[mode];
                m_flags.temporaryInletFlow[mode] = p.elf[mode];
            }
            const QString units = m_c.unitsText[0] ? m_c.unitsText[0]->text() : QString();
            m_policy.evaluate(m_catalogue.PumpList(1, k), m_policy.unitsOf(units, p.number), zi);
            m_flags.returningFromDetails = m_flags.samePumpUpdated = false;
            break;
        }
    }
    readSeriesOfKey(m_data.activeSeries, 1);
}

// ---------------------------------------------------------------- custom pump and Clear

void LoadsPumpSelection::LOCustomPumpCheck_Click() {
    Zone* z = zoneAt(m_policy.selectedZone());
    if (m_data.settingUnits || !z) return;
    // A click sets the box, never clears it.
    if (!m_c.customPumpCheck->isChecked()) m_c.customPumpCheck->setChecked(true);
    MiniPump& p = *z->pump();
    p.customPump = 1;
    p.mfgName.clear();
    p.seriesName.clear();
    setText(m_c.detailsLabel[1], GetResourceText(2864));
    for (int i : m_policy.customEmptiesLabels)
        setText(m_c.detailsLabel[i], QString());
    cvn::setVisible(m_c.inletAirFrame, false);
    cvn::setVisible(m_c.inletWaterFrame, false);
}

int LoadsPumpSelection::LOCustomPumpCheck() const {
    return m_c.customPumpCheck && m_c.customPumpCheck->isChecked() ? 1 : 0;
}

void LoadsPumpSelection::LOClearPumpsCommand_Click() {
    const int zi = m_policy.selectedZone();
    if (Zone* z = zoneAt(zi)) {
        MiniPump& p = *z->pump();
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
        m_policy.showCleared(zi);
    }
    m_policy.afterClear();
}

} // namespace cvn
