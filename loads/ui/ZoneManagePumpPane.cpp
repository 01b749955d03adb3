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
#include "loads/ui/LoadsPaneControls.h"
#include "loads/ui/LoadsUiCommon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <utility>

namespace cvn {

namespace {
using loadsui::R;

} // namespace

ZoneManagePumpPane::ZoneManagePumpPane(QWidget* dialogParent, LoadsWindowData& data,
                                       PumpCatalogueLists& catalogue, LoadsPumpSelection& choice, Hooks hooks)
    : m_window(dialogParent), m_data(data), m_catalogue(catalogue), m_choice(choice),
      m_hooks(std::move(hooks)), m_notices(dialogParent) {}

int ZoneManagePumpPane::listCount() const {
    return m_c.zoneList ? m_c.zoneList->count() : 0;
}

int ZoneManagePumpPane::selectedIndex() const {
    if (!m_c.zoneList) return -1;
    const int row = m_c.zoneList->currentRow();
    return row >= 0 && row < listCount() ? row : -1;
}

Zone* ZoneManagePumpPane::selectedZone() const {
    const int i = selectedIndex();
    if (i < 0 || i >= m_data.ZoneList.count()) return nullptr;
    return m_data.ZoneList[i].get();
}

// The zone is the list's current entry; a chosen model is evaluated at the
// design conditions and the panel's side holds the series in use again.
LoadsPumpSelection::Policy ZoneManagePumpPane::choicePolicy() {
    LoadsPumpSelection::Policy p;
    p.selectedZone = [this] { return selectedIndex(); };
    p.evaluate = [this](const pump& model, int units, int zone) { SetPumpValues(model, units, zone); };
    p.afterPumpChosen = [this] { m_choice.readSeriesOfKey(m_data.activeSeries, 1); };
    p.messages = [this]() -> PumpMessageSink& { return m_pumpMessages.atChoice(); };
    p.showCleared = [this](int) { showCleared(); };
    p.afterClear = [] {};
    // A number beyond 16 bits leaves the zone its number of units.
    p.unitsOf = [](const QString& text, int16_t kept) {
        try {
            return int16_t(CInt(Val(text)));
        } catch (const VbError&) {
            return kept;
        }
    };
    p.detailsLockFlows = true;
    p.opensOnDefaultSeries = true;
    p.customEmptiesLabels = {3, 5, 7};
    return p;
}

// The boxes of a cleared pump, written without running their change rules.
void ZoneManagePumpPane::showCleared() {
    {
        const QSignalBlocker block(m_c.pumpNameText);
        setText(m_c.pumpNameText, QString());
    }
    m_c.customPumpCheck->setChecked(false);
    m_choice.LOCustomPumpCheck_Click();
    for (NumericBox* b : m_c.unitsBox)
        b->setTextQuietly(QStringLiteral("1"));
    for (int m = 0; m < 2; ++m) {
        m_c.capacityBox[m]->setTextQuietly(QStringLiteral("0.0"));
        m_c.powerBox[m]->setTextQuietly(QStringLiteral("0.00"));
        m_c.copBox[m]->setTextQuietly(QStringLiteral("0.0"));
        m_c.sourceFlowBox[m]->setTextQuietly(QStringLiteral("0.0"));
        m_c.plfBox[m]->setTextQuietly(QStringLiteral("0.00"));
    }
}

void ZoneManagePumpPane::resetForNewLoads() {
    flags() = PumpEvaluationFlags{};
    m_choice.forgetSelectionPanel();
}

void ZoneManagePumpPane::readPumps(const QString& fileName, int side, bool quiet) {
    m_choice.readPumps(fileName, side, quiet);
}

void ZoneManagePumpPane::InitializeHeatPumpLists() {
    m_catalogue.setcvnTotalSeriesCount(0);
    HeldPumpMessages listMessages;
    ReadPumpManufacturerList(m_catalogue, listMessages);
    // A window that cannot open without heat pumps says why once, as it is not opened.
    m_catalogueFailure = listMessages.release(m_catalogue.cvnTotalSeriesCount() != 0 || m_window->isVisible()
                                                  ? &m_pumpMessages.atChoice()
                                                  : nullptr);
    if (m_catalogue.cvnTotalSeriesCount() == 0) return;

    const CatalogueSeries fallback = defaultSeries(m_catalogue);
    if (!fallback.found()) return;
    if (!loadsHost().openCall() && m_data.activeSeries.isEmpty())
        m_data.activeSeries = seriesKey(m_catalogue, fallback);
    const CatalogueSeries active = findSeriesByKey(m_catalogue, m_data.activeSeries);
    // The window's own reads: a refused series is told where it is chosen.
    if (active.found()) {
        readPumps(seriesInfo(m_catalogue, active).FileName, 0, true);
    } else {
        m_data.activeSeries = seriesKey(m_catalogue, fallback);
        readPumps(seriesInfo(m_catalogue, fallback).FileName, 0, true);
    }

    const int shown = manufacturerShowingKey(m_catalogue, m_data.activeSeries);
    m_c.manufacturerCombo->clear();
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
        m_c.manufacturerCombo->addItem(catalogueDisplayName(m_catalogue.cvnPumpNames(i).mfgInfo.mfgName));
    const QString text = catalogueDisplayName(m_catalogue.cvnPumpNames(shown).mfgInfo.mfgName);
    m_c.manufacturerCombo->setCurrentIndex(shown);
    m_c.manufacturerCombo->setEditText(text);
    SetUpHPSeriesList(text);
    ShowHPPumpList();
}

void ZoneManagePumpPane::SetUpHPSeriesList(const QString& manufacturerText) {
    m_settingItems = true;
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i) {
        const PumpList& mfg = m_catalogue.cvnPumpNames(i);
        if (catalogueDisplayName(mfg.mfgInfo.mfgName) != manufacturerText) continue;
        m_c.seriesCombo->clear();
        for (int j = 0; j < mfg.seriesCount; ++j)
            m_c.seriesCombo->addItem(catalogueDisplayName(mfg.seriesInfo[j].seriesName));
        if (m_c.seriesCombo->count() > 0) m_c.seriesCombo->setCurrentIndex(0);
        for (int j = 0; j < mfg.seriesCount; ++j)
            if (mfg.mfgInfo.mfgName + mfg.seriesInfo[j].seriesName == m_data.activeSeries)
                m_c.seriesCombo->setCurrentIndex(j);
    }
    m_settingItems = false;
}

void ZoneManagePumpPane::ShowHPPumpList() {
    m_c.pumpList->clear();
    for (int k = 0; k < m_catalogue.Size(0); ++k)
        m_c.pumpList->addItem(m_catalogue.PumpList(0, k).name);
}

void ZoneManagePumpPane::HPManufacturerCombo_Click() {
    m_settingItems = true;
    const QString text = m_c.manufacturerCombo->currentText();
    SetUpHPSeriesList(text);
    const int i = manufacturerByDisplayName(m_catalogue, text);
    // A manufacturer without series changes nothing.
    if (i >= 0 && m_catalogue.cvnPumpNames(i).seriesCount > 0) {
        readPumps(seriesInfo(m_catalogue, {i, 0}).FileName, 0);
        ShowHPPumpList();
        m_data.activeSeries = seriesKey(m_catalogue, {i, 0});
    }
    m_settingItems = false;
}

void ZoneManagePumpPane::HPSeriesCombo_Click() {
    if (m_settingItems) return;
    const CatalogueSeries s = seriesByDisplayName(m_catalogue, m_c.seriesCombo->currentText());
    if (s.found()) {
        readPumps(seriesInfo(m_catalogue, s).FileName, 0);
        ShowHPPumpList();
        m_data.activeSeries = seriesKey(m_catalogue, s);
    }
}

// Typed pump data turn the zone's pump into a custom pump.
void ZoneManagePumpPane::markCustomPump() {
    Zone* z = selectedZone();
    if (!z) return;
    if (!m_c.customPumpCheck->isChecked()) m_choice.LOCustomPumpCheck_Click();
    z->pump()->customPump = 1;
}

void ZoneManagePumpPane::SetPumpValues(const pump& model, int numberOfUnits, int zoneIndex) {
    Zone& zone = *m_data.ZoneList[zoneIndex];
    const std::vector<QString> notes = cvn::SetPumpValues(model, numberOfUnits, zone, m_data, flags(),
                                                          m_c.metricCheck && m_c.metricCheck->isChecked());
    m_hooks.showZone(zoneIndex);
    tellPumpNotes(notes);
}

void ZoneManagePumpPane::tellPumpNotes(const std::vector<QString>& notes) {
    m_notices.tell(notes);
}

int ZoneManagePumpPane::AutoFindBestPump() {
    Zone* z = selectedZone();
    if (!z) return 0;
    return cvn::AutoFindBestPump(*z, m_catalogue, m_data, flags().updating);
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
}

void ZoneManagePumpPane::LOAutoSelectAllCommand_Click() {
    const int remembered = selectedIndex();
    // A zone without a fitting catalogue pump keeps its pump; the others go
    // on, and the skipped ones are named at the end.
    QStringList skipped;
    for (int i = 0; i < listCount(); ++i) {
        m_c.zoneList->setCurrentRow(i);
        const int found = AutoFindBestPump();
        if (found == NoPumpFound) {
            skipped << R(2815) + QLatin1Char(' ') + QString::number(i + 1) + QLatin1Char(' ') + R(2875);
            continue;
        }
        SetPumpValues(m_catalogue.PumpList(0, found), m_data.ZoneList[i]->pump()->number, i);
    }
    if (remembered >= 0) m_c.zoneList->setCurrentRow(remembered);
    m_hooks.refreshSummary();
    if (!skipped.isEmpty()) MsgBox(m_window, skipped.join(QLatin1Char('\n')), vbOKOnly);
}

void ZoneManagePumpPane::updatePumpsForDesignRun() {
    // What the design handed over rates the zones' units again; only the
    // user's Update (or Select, Auto-Select) chooses other units. Nothing a
    // rating reads changed since the last: nothing to rate or say.
    if (m_data.pumpsRatedOnThis()) return;
    m_notices.quietly([this] { updatePumps(false); });
}

void ZoneManagePumpPane::LOUpdatePumpsCommand_Click() {
    updatePumps(true);
}

void ZoneManagePumpPane::updatePumps(bool chooseAgain) {
    const int remembered = selectedIndex();
    const QString zoneWord = R(2815);
    const QString notFound = R(2875);
    constexpr int TextPumpReplaced = 19515; // The heat pump "%1" × %2 was replaced by "%3" × %4.
    QStringList replaced, notFoundIn;
    for (int z = 0; z < listCount(); ++z) {
        m_c.zoneList->setCurrentRow(z);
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
            if (!sideHolds) readPumps(seriesInfo(m_catalogue, s).FileName, 0, true);
            m_c.zoneList->setCurrentRow(z);
            flags().updating = true;
            for (int m = 0; m < 2; ++m) {
                m_data.temporaryInletTemp[m] = p.elt[m];
                flags().temporaryInletFlow[m] = p.elf[m];
            }
            const QString kept = p.name;
            const int keptUnits = p.number;
            int found = NoPumpFound;
            if (chooseAgain) {
                found = AutoFindBestPump();
            } else {
                for (int i = 0; i < m_catalogue.Size(0) && found == NoPumpFound; ++i)
                    if (m_catalogue.PumpList(0, i).name == kept) found = i;
            }
            if (found == NoPumpFound) {
                if (chooseAgain) notFoundIn << message;
            } else {
                const pump& chosen = m_catalogue.PumpList(0, found);
                flags().samePumpUpdated = chosen.name == kept;
                // A pump the user chose is not replaced in silence.
                if (!kept.isEmpty() && keptUnits > 0 && (chosen.name != kept || p.number != keptUnits))
                    replaced << zoneWord + QLatin1Char(' ') + QString::number(z + 1) + QStringLiteral(": ") +
                                    GetResourceText(TextPumpReplaced)
                                        .arg(kept, QString::number(keptUnits), chosen.name,
                                             QString::number(p.number));
                SetPumpValues(chosen, p.number, z);
            }
            flags().updating = false;
            flags().samePumpUpdated = false;
        } else if (chooseAgain) {
            notFoundIn << message;
        }
    }
    // Side 0 holds the series in use again.
    const CatalogueSeries active = findSeriesByKey(m_catalogue, m_data.activeSeries);
    if (active.found()) {
        const bool holds =
            m_catalogue.Size(0) > 0 &&
            m_catalogue.PumpList(0, 0).mfgInfo.mfgName + m_catalogue.PumpList(0, 0).seriesInfo.seriesName ==
                m_data.activeSeries;
        if (!holds) readPumps(seriesInfo(m_catalogue, active).FileName, 0, true);
    }
    if (remembered >= 0) m_c.zoneList->setCurrentRow(remembered);
    m_data.notePumpsRated();
    m_hooks.refreshSummary();
    // The zones whose unit was not found and those whose unit was replaced, in one message.
    if (const QStringList told = notFoundIn + replaced; !told.isEmpty())
        MsgBox(m_window, told.join(QLatin1Char('\n')), vbOKOnly);
}

} // namespace cvn
