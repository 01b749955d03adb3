// The zone manager's heat pumps: the catalogue lists of the heat-pump page,
// the zone pump's selection and details panels, the custom pump, the choice
// of models and their update at the design conditions, and their notices.
#include "loads/ui/ZoneManagePumpPane.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneManageCatalogue.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsMessages.h"
#include "loads/ui/ZoneManageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <utility>

namespace cvn {

namespace {

QString R(int id) {
    return GetResourceText(id);
}

} // namespace

ZoneManagePumpPane::ZoneManagePumpPane(QWidget* window, LoadsWindowData& data, PumpCatalogueLists& catalogue,
                                       LoadsPaneControls& pane, ZoneManageControls& controls,
                                       ZoneManageBoxes& boxes, Hooks hooks)
    : m_window(window), m_data(data), m_catalogue(catalogue), m_pane(pane), m_c(controls), m_boxes(boxes),
      m_sel(pane, data), m_hooks(std::move(hooks)), m_notices(window) {}

void ZoneManagePumpPane::resetForNewLoads() {
    m_flags = PumpEvaluationFlags{};
    m_beenHere = false;
}

void ZoneManagePumpPane::readPumps(const QString& fileName, int side) {
    MsgBoxPumpMessages messages(m_window);
    cvn::readPumps(fileName, side, m_catalogue, messages);
}

void ZoneManagePumpPane::readActiveSeriesInto(int side) {
    const CatalogueSeries s = findSeriesByKey(m_catalogue, m_data.activeSeries);
    if (s.found()) readPumps(seriesInfo(m_catalogue, s).FileName, side);
}

int ZoneManagePumpPane::LOCustomPumpCheck() const {
    return m_pane.LOCustomPumpCheck && m_pane.LOCustomPumpCheck->isChecked() ? 1 : 0;
}

void ZoneManagePumpPane::InitializeHeatPumpLists() {
    m_catalogue.setcvnTotalSeriesCount(0);
    MsgBoxPumpMessages messages(m_window);
    ReadPumpManufacturerList(m_catalogue, messages);
    if (m_catalogue.cvnTotalSeriesCount() == 0) return;

    const CatalogueSeries fallback = defaultSeries(m_catalogue);
    if (!fallback.found()) return;
    if (!loadsHost().openCall() && m_data.activeSeries.isEmpty())
        m_data.activeSeries = seriesKey(m_catalogue, fallback);
    const CatalogueSeries active = findSeriesByKey(m_catalogue, m_data.activeSeries);
    if (active.found()) {
        readPumps(seriesInfo(m_catalogue, active).FileName, 0);
    } else {
        m_data.activeSeries = seriesKey(m_catalogue, fallback);
        readPumps(seriesInfo(m_catalogue, fallback).FileName, 0);
    }

    const int shown = manufacturerShowingKey(m_catalogue, m_data.activeSeries);
    m_c.HPManufacturerCombo->clear();
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
        m_c.HPManufacturerCombo->addItem(catalogueDisplayName(m_catalogue.cvnPumpNames(i).mfgInfo.mfgName));
    const QString text = catalogueDisplayName(m_catalogue.cvnPumpNames(shown).mfgInfo.mfgName);
    m_c.HPManufacturerCombo->setCurrentIndex(shown);
    m_c.HPManufacturerCombo->setEditText(text);
    SetUpHPSeriesList(text);
    ShowHPPumpList();
}

void ZoneManagePumpPane::SetUpHPSeriesList(const QString& manufacturerText) {
    m_settingItems = true;
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i) {
        const PumpList& mfg = m_catalogue.cvnPumpNames(i);
        if (catalogueDisplayName(mfg.mfgInfo.mfgName) != manufacturerText) continue;
        m_c.HPSeriesCombo->clear();
        for (int j = 0; j < mfg.seriesCount; ++j)
            m_c.HPSeriesCombo->addItem(catalogueDisplayName(mfg.seriesInfo[j].seriesName));
        if (m_c.HPSeriesCombo->count() > 0) m_c.HPSeriesCombo->setCurrentIndex(0);
        for (int j = 0; j < mfg.seriesCount; ++j)
            if (mfg.mfgInfo.mfgName + mfg.seriesInfo[j].seriesName == m_data.activeSeries)
                m_c.HPSeriesCombo->setCurrentIndex(j);
    }
    m_settingItems = false;
}

void ZoneManagePumpPane::ShowHPPumpList() {
    m_c.HPPumpList->clear();
    for (int k = 0; k < m_catalogue.Size(0); ++k)
        m_c.HPPumpList->addItem(m_catalogue.PumpList(0, k).name);
}

void ZoneManagePumpPane::HPManufacturerCombo_Click() {
    m_settingItems = true;
    const QString text = m_c.HPManufacturerCombo->currentText();
    SetUpHPSeriesList(text);
    const int i = manufacturerByDisplayName(m_catalogue, text);
    // A manufacturer without series changes nothing.
    if (i >= 0 && m_catalogue.cvnPumpNames(i).seriesCount > 0) {
        readPumps(seriesInfo(m_catalogue, {i, 0}).FileName, 0);
        ShowHPPumpList();
        m_data.activeSeries = seriesKey(m_catalogue, {i, 0});
    }
    if (listCount() > 0) enableSave();
    m_settingItems = false;
}

void ZoneManagePumpPane::HPSeriesCombo_Click() {
    if (m_settingItems) return;
    const CatalogueSeries s = seriesByDisplayName(m_catalogue, m_c.HPSeriesCombo->currentText());
    if (s.found()) {
        readPumps(seriesInfo(m_catalogue, s).FileName, 0);
        ShowHPPumpList();
        m_data.activeSeries = seriesKey(m_catalogue, s);
    }
    if (listCount() > 0) enableSave();
}

void ZoneManagePumpPane::showCustomDetails() {
    setText(m_pane.LODetailsLabel[1], R(2864));
    for (int i : {3, 5, 7})
        setText(m_pane.LODetailsLabel[i], QString());
    cvn::setVisible(m_pane.LOInletAirFrame, false);
    cvn::setVisible(m_pane.LOInletWaterFrame, false);
}

void ZoneManagePumpPane::LOCustomPumpCheck_Click() {
    Zone* z = selectedZone();
    if (m_data.settingUnits || !z) return;
    m_pane.LOCustomPumpCheck->setChecked(true);
    MiniPump& p = *z->pump();
    p.customPump = 1;
    p.mfgName.clear();
    p.seriesName.clear();
    showCustomDetails();
    enableSave();
}

// Typed pump data turn the zone's pump into a custom pump.
void ZoneManagePumpPane::markCustomPump() {
    Zone* z = selectedZone();
    if (!z) return;
    enableSave();
    if (!m_pane.LOCustomPumpCheck->isChecked()) LOCustomPumpCheck_Click();
    z->pump()->customPump = 1;
}

void ZoneManagePumpPane::SetPumpValues(const pump& model, int numberOfUnits, int zoneIndex) {
    Zone& zone = *m_data.ZoneList[zoneIndex];
    const std::vector<QString> notes =
        cvn::SetPumpValues(model, numberOfUnits, zone, m_data, m_flags, m_pane.metric());
    m_hooks.showZone(zoneIndex);
    enableSave();
    tellPumpNotes(notes);
}

void ZoneManagePumpPane::tellPumpNotes(const std::vector<QString>& notes) {
    m_notices.tell(notes);
}

int ZoneManagePumpPane::AutoFindBestPump() {
    Zone* z = selectedZone();
    if (!z) return 0;
    return cvn::AutoFindBestPump(*z, m_catalogue, m_data, m_flags.updating);
}

void ZoneManagePumpPane::LOAutoSelectCommand_Click() {
    const int i = selectedIndex();
    if (i < 0) return;
    const int found = AutoFindBestPump();
    if (found == NoPumpFound) {
        MsgBox(m_window, R(2875), vbOKOnly);
        return;
    }
    SetPumpValues(m_catalogue.PumpList(0, found), m_data.ZoneList[i]->pump()->number, i);
    enableSave();
}

void ZoneManagePumpPane::LOAutoSelectAllCommand_Click() {
    const int remembered = selectedIndex();
    // A zone without a fitting catalogue pump keeps its pump; the others go
    // on, and the skipped ones are named at the end.
    QStringList skipped;
    for (int i = 0; i < listCount(); ++i) {
        m_pane.LOZoneList->setCurrentRow(i);
        const int found = AutoFindBestPump();
        if (found == NoPumpFound) {
            skipped << R(2815) + QLatin1Char(' ') + QString::number(i + 1) + QLatin1Char(' ') + R(2875);
            continue;
        }
        SetPumpValues(m_catalogue.PumpList(0, found), m_data.ZoneList[i]->pump()->number, i);
        enableSave();
    }
    if (remembered >= 0) m_pane.LOZoneList->setCurrentRow(remembered);
    m_hooks.refreshSummary();
    if (!skipped.isEmpty()) MsgBox(m_window, skipped.join(QLatin1Char('\n')), vbOKOnly);
}

void ZoneManagePumpPane::updatePumpsForDesignRun() {
    m_notices.quietly([this] { LOUpdatePumpsCommand_Click(); });
}

void ZoneManagePumpPane::LOUpdatePumpsCommand_Click() {
    const int remembered = selectedIndex();
    const QString zoneWord = R(2815);
    const QString notFound = R(2875);
    constexpr int TextPumpReplaced = 19515; // The heat pump "%1" × %2 was replaced by "%3" × %4.
    QStringList replaced;
    for (int z = 0; z < listCount(); ++z) {
        m_pane.LOZoneList->setCurrentRow(z);
        Zone* zone = selectedZone();
        if (!zone || zone->pump()->customPump == 1) continue;
        MiniPump& p = *zone->pump();
        const CatalogueSeries s = findSeriesByNames(m_catalogue, p.mfgName, p.seriesName);
        // The zone's position from 1, as its default name counts.
        const QString message =
            zoneWord + QLatin1Char(' ') + QString::number(z + 1) + QLatin1Char(' ') + notFound;
        if (s.found()) {
            const bool sideHolds = m_catalogue.Size(0) > 0 &&
                                   m_catalogue.PumpList(0, 0).mfgInfo.mfgName == p.mfgName &&
                                   m_catalogue.PumpList(0, 0).seriesInfo.seriesName == p.seriesName;
            if (!sideHolds) readPumps(seriesInfo(m_catalogue, s).FileName, 0);
            m_pane.LOZoneList->setCurrentRow(z);
            m_flags.updating = true;
            for (int m = 0; m < 2; ++m) {
                m_data.temporaryInletTemp[m] = p.elt[m];
                m_flags.temporaryInletFlow[m] = p.elf[m];
            }
            const QString kept = p.name;
            const int keptUnits = p.number;
            const int found = AutoFindBestPump();
            if (found == NoPumpFound) {
                MsgBox(m_window, message, vbOKOnly);
            } else {
                const pump& chosen = m_catalogue.PumpList(0, found);
                m_flags.samePumpUpdated = chosen.name == kept;
                // A pump the user chose is not replaced in silence.
                if (!kept.isEmpty() && keptUnits > 0 && (chosen.name != kept || p.number != keptUnits))
                    replaced << zoneWord + QLatin1Char(' ') + QString::number(z + 1) + QStringLiteral(": ") +
                                    GetResourceText(TextPumpReplaced)
                                        .arg(kept, QString::number(keptUnits), chosen.name,
                                             QString::number(p.number));
                SetPumpValues(chosen, p.number, z);
            }
            m_flags.updating = false;
            m_flags.samePumpUpdated = false;
        } else {
            MsgBox(m_window, message, vbOKOnly);
        }
        enableSave();
    }
    // Side 0 holds the series in use again.
    const CatalogueSeries active = findSeriesByKey(m_catalogue, m_data.activeSeries);
    if (active.found()) {
        const bool holds =
            m_catalogue.Size(0) > 0 &&
            m_catalogue.PumpList(0, 0).mfgInfo.mfgName + m_catalogue.PumpList(0, 0).seriesInfo.seriesName ==
                m_data.activeSeries;
        if (!holds) readPumps(seriesInfo(m_catalogue, active).FileName, 0);
    }
    if (remembered >= 0) m_pane.LOZoneList->setCurrentRow(remembered);
    m_hooks.refreshSummary();
    if (!replaced.isEmpty()) MsgBox(m_window, replaced.join(QLatin1Char('\n')), vbOKOnly);
}

void ZoneManagePumpPane::LOSelectCommand_Click() {
    cvn::setVisible(m_pane.LOSelectFrame, true);
    if (m_pane.LOSelectFrame) m_pane.LOSelectFrame->raise();
    const int zi = selectedIndex();
    if (zi < 0) return;
    if (!m_beenHere) {
        m_c.LOMfgCombo->clear();
        for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
            m_c.LOMfgCombo->addItem(catalogueDisplayName(m_catalogue.cvnPumpNames(i).mfgInfo.mfgName));
        CatalogueSeries s = findSeriesByKey(m_catalogue, m_data.activeSeries);
        if (!s.found()) s = defaultSeries(m_catalogue);
        if (!s.found()) return;
        readPumps(seriesInfo(m_catalogue, s).FileName, 1);
        const QString mfgName = m_catalogue.Size(1) > 0 ? m_catalogue.PumpList(1, 0).mfgInfo.mfgName
                                                        : m_catalogue.cvnPumpNames(s.mfg).mfgInfo.mfgName;
        SetUpLoadsSeriesList(catalogueDisplayName(mfgName));
        m_c.LOMfgCombo->setCurrentIndex(s.mfg);
        m_c.LOMfgCombo->setEditText(catalogueDisplayName(m_catalogue.cvnPumpNames(s.mfg).mfgInfo.mfgName));
        m_c.LOSeriesCombo->setCurrentIndex(s.series);
        m_c.LOSeriesCombo->setEditText(catalogueDisplayName(seriesInfo(m_catalogue, s).seriesName));
        showLoadsPumps(zi);
    } else {
        const int i = manufacturerByDisplayName(m_catalogue, m_c.LOMfgCombo->currentText());
        if (i < 0) return;
        const PumpList& mfg = m_catalogue.cvnPumpNames(i);
        for (int j = 0; j < mfg.seriesCount; ++j) {
            if (catalogueDisplayName(mfg.seriesInfo[j].seriesName) != m_c.LOSeriesCombo->currentText())
                continue;
            readPumps(mfg.seriesInfo[j].FileName, 1);
            SetUpLoadsSeriesList(m_c.LOMfgCombo->currentText());
            m_c.LOSeriesCombo->setCurrentIndex(j);
            showLoadsPumps(zi);
            break;
        }
    }
}

void ZoneManagePumpPane::SetUpLoadsSeriesList(const QString& manufacturerText) {
    m_settingItems = true;
    const int i = manufacturerByDisplayName(m_catalogue, manufacturerText);
    if (i >= 0) {
        const PumpList& mfg = m_catalogue.cvnPumpNames(i);
        m_c.LOSeriesCombo->clear();
        for (int j = 0; j < mfg.seriesCount; ++j)
            m_c.LOSeriesCombo->addItem(catalogueDisplayName(mfg.seriesInfo[j].seriesName));
        if (m_c.LOSeriesCombo->count() > 0) m_c.LOSeriesCombo->setCurrentIndex(0);
    }
    m_settingItems = false;
}

void ZoneManagePumpPane::LOMfgCombo_Click() {
    m_settingItems = true;
    const int zi = selectedIndex();
    if (zi >= 0) {
        SetUpLoadsSeriesList(m_c.LOMfgCombo->currentText());
        const int i = manufacturerByDisplayName(m_catalogue, m_c.LOMfgCombo->currentText());
        if (i >= 0 && m_catalogue.cvnPumpNames(i).seriesCount > 0) {
            readPumps(seriesInfo(m_catalogue, {i, 0}).FileName, 1);
            showLoadsPumps(zi);
        }
    }
    m_settingItems = false;
}

void ZoneManagePumpPane::LOSeriesCombo_Click() {
    const int zi = selectedIndex();
    if (zi < 0) return;
    const CatalogueSeries s = seriesByDisplayName(m_catalogue, m_c.LOSeriesCombo->currentText(), true);
    if (s.found()) readPumps(seriesInfo(m_catalogue, s).FileName, 1);
    showLoadsPumps(zi);
}

void ZoneManagePumpPane::showLoadsPumps(int zoneIndex) {
    m_c.LOPumpNameCombo->clear();
    int shown = 0;
    const QString current = m_data.ZoneList[zoneIndex]->pump()->name;
    for (int k = 0; k < m_catalogue.Size(1); ++k) {
        m_c.LOPumpNameCombo->addItem(m_catalogue.PumpList(1, k).name);
        if (m_catalogue.PumpList(1, k).name == current) shown = k;
    }
    if (m_c.LOPumpNameCombo->count() > 0) m_c.LOPumpNameCombo->setCurrentIndex(shown);
}

void ZoneManagePumpPane::LOSelectPumpCommand_Click() {
    cvn::setVisible(m_pane.LOSelectFrame, false);
    m_beenHere = true;
    const int zi = selectedIndex();
    if (zi >= 0) {
        Zone& zone = *m_data.ZoneList[zi];
        const QString model = m_c.LOPumpNameCombo->currentText();
        const QString units = m_pane.LONumberOfUnitsText[1]->text();
        setText(m_pane.LOPumpNameText, model);
        setText(m_pane.LONumberOfUnitsText[0], units);
        int16_t n = zone.pump()->number;
        try {
            n = CInt(Val(units));
        } catch (const VbError&) {
            // A number beyond 16 bits: the zone keeps its number.
        }
        zone.pump()->number = n;
        const int v = m_c.LOPumpNameCombo->findText(model, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (v >= 0 && v < m_catalogue.Size(1)) {
            const pump& chosen = m_catalogue.PumpList(1, v);
            MiniPump& p = *zone.pump();
            m_flags.selectingPump = true;
            for (int m = 0; m < 2; ++m)
                m_data.temporaryInletTemp[m] = chosen.pumpType == p.pumpType ? p.elt[m]
                                               : chosen.pumpType != 0        ? m_data.inletLoadWaterTemp[m]
                                                                             : m_data.inletLoadAirTemp[m];
            SetPumpValues(chosen, n, zi);
            m_flags.selectingPump = false;
        }
    }
    readActiveSeriesInto(1);
}

void ZoneManagePumpPane::LOCancelCommand_Click() {
    cvn::setVisible(m_pane.LOSelectFrame, false);
    readActiveSeriesInto(1);
}

void ZoneManagePumpPane::setLoadSideBoxesEnabled(bool on) {
    for (int k = 0; k < 4; ++k) {
        cvn::setEnabled(m_pane.LOInletLoadsTempText[k], on);
        cvn::setEnabled(m_pane.LOInletLoadsFlowText[k], on);
    }
}

void ZoneManagePumpPane::LODetailsCommand_Click() {
    cvn::setVisible(m_pane.LODetailsFrame, true);
    if (m_pane.LODetailsFrame) m_pane.LODetailsFrame->raise();
    Zone* z = selectedZone();
    if (!z || z->pump()->customPump == 1) return;
    const MiniPump& p = *z->pump();
    if (!p.mfgName.isEmpty() && !p.seriesName.isEmpty()) {
        const CatalogueSeries s = findSeriesByNames(m_catalogue, p.mfgName, p.seriesName);
        if (s.found()) readPumps(seriesInfo(m_catalogue, s).FileName, 1);
    } else {
        setLoadSideBoxesEnabled(false);
    }
}

void ZoneManagePumpPane::LOReturnCommand_Click() {
    cvn::setVisible(m_pane.LODetailsFrame, false);
    setLoadSideBoxesEnabled(true);
    const int zi = selectedIndex();
    if (!m_data.settingUnits && zi >= 0 && m_data.ZoneList[zi]->pump()->customPump != 1) {
        MiniPump& p = *m_data.ZoneList[zi]->pump();
        for (int k = 0; k < m_catalogue.Size(1); ++k) {
            if (m_catalogue.PumpList(1, k).name != p.name) continue;
            m_flags.returningFromDetails = true;
            m_flags.samePumpUpdated = true;
            for (int m = 0; m < 2; ++m) {
                m_data.temporaryInletTemp[m] = p.elt[m];
                m_flags.temporaryInletFlow[m] = p.elf[m];
            }
            int16_t n = p.number;
            try {
                n = CInt(Val(m_pane.LONumberOfUnitsText[0]->text()));
            } catch (const VbError&) {
            }
            SetPumpValues(m_catalogue.PumpList(1, k), n, zi);
            enableSave();
            m_flags.returningFromDetails = false;
            m_flags.samePumpUpdated = false;
            break;
        }
    }
    readActiveSeriesInto(1);
}

void ZoneManagePumpPane::LOClearPumpsCommand_Click() {
    Zone* z = selectedZone();
    if (!z) return;
    MiniPump& p = *z->pump();
    p.mfgName.clear();
    p.seriesName.clear();
    p.name.clear();
    {
        const QSignalBlocker block(m_pane.LOPumpNameText);
        setText(m_pane.LOPumpNameText, QString());
    }
    p.pumpType = 0;
    p.number = 1;
    p.customPump = 1;
    m_pane.LOCustomPumpCheck->setChecked(false);
    LOCustomPumpCheck_Click();
    for (NumericBox* b : m_boxes.unitsBox)
        b->setTextQuietly(QStringLiteral("1"));
    for (int m = 0; m < 2; ++m) {
        p.capacity[m] = 0;
        p.watts[m] = 0;
        p.efficiency[m] = 0;
        p.flowRate[m] = 0;
        p.plf[m] = 0;
        m_boxes.capacityBox[m]->setTextQuietly(QStringLiteral("0.0"));
        m_boxes.powerBox[m]->setTextQuietly(QStringLiteral("0.00"));
        m_boxes.copBox[m]->setTextQuietly(QStringLiteral("0.0"));
        m_boxes.sourceFlowBox[m]->setTextQuietly(QStringLiteral("0.0"));
        m_boxes.plfBox[m]->setTextQuietly(QStringLiteral("0.00"));
        p.elf[m] = 0;
    }
    p.elt[0] = 67;
    p.elt[1] = 70;
    enableSave();
}

} // namespace cvn
