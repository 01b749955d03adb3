// The Average Block Loads window's heat pump: the catalogue lists, the
// selection and details panels, the custom pump, and the evaluation of the
// representative pump at the design conditions.
#include "loads/ui/AvgBlockPumpPane.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "loads/core/AvgBlockPerformance.h"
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
#include <utility>

namespace cvn {

namespace {
using loadsui::R;
} // namespace

AvgBlockPumpPane::AvgBlockPumpPane(QWidget* window, LoadsModel& model, Hooks hooks)
    : m_window(window), m_model(model), m_data(model.data), m_catalogue(model.catalogue),
      m_hooks(std::move(hooks)), m_pumpMessages(std::make_unique<WindowPumpMessages>(window)),
      m_notices(window),
      m_choice(window, model.data, model.catalogue,
               {[this] { return m_c.mfgCombo.data(); }, [this] { return m_c.seriesCombo.data(); },
                [this] { return m_c.pumpNameCombo.data(); }},
               choicePolicy()),
      m_flags(m_choice.flags()) {}

// The zone is the first selected entry of the list; a chosen model starts
// from full part load and the design inlet temperatures are checked against
// it; a picked series becomes the series in use.
LoadsPumpSelection::Policy AvgBlockPumpPane::choicePolicy() {
    LoadsPumpSelection::Policy p;
    p.selectedZone = [this] { return selectedZone(); };
    p.evaluate = [this](const pump& model, int units, int zone) { SetPumpValues(model, units, zone); };
    p.afterPumpChosen = [this] { m_hooks.afterPumpChosen(); };
    // A blank custom pump: empty name, "0.0" and "0.00" in the boxes.
    p.showCleared = [this](int zone) { m_hooks.displayZone(zone); };
    p.afterClear = [this] {
        m_rangeCheckPumpSet = false;
        m_hooks.clearRangeError();
        m_hooks.calculateTotals();
    };
    p.unitsOf = [](const QString& text, int16_t) { return leadingUnits(text); };
    p.choiceResetsPartLoad = true;
    p.seriesChoiceIsInUse = true;
    p.messages = [this]() -> PumpMessageSink& { return m_pumpMessages->atChoice(); };
    return p;
}

AvgBlockPumpPane::~AvgBlockPumpPane() = default;

void AvgBlockPumpPane::bind(const Controls& controls) {
    m_c = controls;
    m_choice.bind(controls.choice);
}

bool AvgBlockPumpPane::metric() const {
    return m_c.metricCheck && m_c.metricCheck->isChecked();
}

void AvgBlockPumpPane::resetFlags() {
    m_flags.updating = m_flags.samePumpUpdated = m_flags.returningFromDetails = m_flags.selectingPump = false;
}

int AvgBlockPumpPane::selectedZone() const {
    const QListWidget* list = m_c.zoneList;
    if (!list) return -1;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isSelected()) continue;
        return m_data.ZoneList.contains(i) && m_data.ZoneList[i] ? i : -1;
    }
    return -1;
}

Zone* AvgBlockPumpPane::zone(int index) const {
    if (index < 0 || !m_data.ZoneList.contains(index)) return nullptr;
    return m_data.ZoneList[index].get();
}

int AvgBlockPumpPane::LOZoneListCount() const {
    return m_c.zoneList ? m_c.zoneList->count() : 0;
}

PumpMessageSink& AvgBlockPumpPane::pumpMessages() {
    // The window's own reads: a refused series is told where it is chosen.
    return m_pumpMessages->quiet();
}

QString AvgBlockPumpPane::seriesKey(int mfg, int series) {
    const PumpList& m = m_catalogue.cvnPumpNames(mfg);
    return m.mfgInfo.mfgName + m.seriesInfo[series].seriesName;
}

void AvgBlockPumpPane::readSeries(int mfg, int series, int side) {
    readSeries(mfg, series, side, pumpMessages());
}

void AvgBlockPumpPane::readSeries(int mfg, int series, int side, PumpMessageSink& messages) {
    const PumpList& m = m_catalogue.cvnPumpNames(mfg);
    if (series >= m.seriesCount) return; // a manufacturer without that series: nothing to read
    ReadPumpSeriesFile(m.seriesInfo[series].FileName, side, m_catalogue, messages);
}

int16_t AvgBlockPumpPane::leadingUnits(const QString& text) {
    try {
        const int16_t n = CInt(Val(text));
        return n < 0 ? int16_t(0) : n;
    } catch (const VbError&) {
        return 0; // beyond a 16-bit number of units
    }
}

// ---------------------------------------------------------------- catalogue lists

void AvgBlockPumpPane::InitializeHeatPumpLists() {
    m_catalogue.setcvnTotalSeriesCount(0);
    HeldPumpMessages listMessages;
    ReadPumpManufacturerList(m_catalogue, listMessages);
    const int mfgCount = m_catalogue.cvnMfgCount();

    // The first series of the index (of the first manufacturer that has one).
    int firstMfg = -1;
    for (int i = 0; i < mfgCount && firstMfg < 0; ++i)
        if (m_catalogue.cvnPumpNames(i).seriesCount > 0) firstMfg = i;
    // A window that cannot open without heat pumps says why once, as it is not opened.
    m_catalogueFailure =
        listMessages.release(firstMfg >= 0 || m_window->isVisible() ? &m_pumpMessages->atChoice() : nullptr);
    if (firstMfg < 0) {
        fillManufacturerCombo(false, 0);
        return;
    }

    if (!loadsHost().openCall() && m_data.activeSeries.isEmpty())
        m_data.activeSeries = seriesKey(firstMfg, 0);
    // The series the window opens on is the one it chooses: a refused one is
    // told here, once (the told causes keep it from being told again).
    bool found = false;
    for (int i = 0; i < mfgCount && !found; ++i)
        for (int j = 0; j < m_catalogue.cvnPumpNames(i).seriesCount && !found; ++j)
            if (seriesKey(i, j) == m_data.activeSeries) {
                readSeries(i, j, 0, m_pumpMessages->atChoice());
                found = true;
            }
    if (!found) {
        m_data.activeSeries = seriesKey(firstMfg, 0);
        readSeries(firstMfg, 0, 0, m_pumpMessages->atChoice());
    }
    int m = 0, s = 0;
    for (int i = 0; i < mfgCount; ++i)
        for (int j = 0; j < m_catalogue.cvnPumpNames(i).seriesCount; ++j)
            if (seriesKey(i, j) == m_data.activeSeries) {
                m = i;
                s = j;
            }
    fillManufacturerCombo(true, m);
    m_choice.SetUpLoadsSeriesList(m_c.mfgCombo->itemText(m));
    m_c.seriesCombo->setEditText(m_c.seriesCombo->itemText(s));
}

void AvgBlockPumpPane::fillManufacturerCombo(bool setText, int entry) {
    m_c.mfgCombo->clear();
    for (int i = 0; i < m_catalogue.cvnMfgCount(); ++i)
        m_c.mfgCombo->addItem(catalogueDisplayName(m_catalogue.cvnPumpNames(i).mfgInfo.mfgName));
    if (setText) m_c.mfgCombo->setEditText(m_c.mfgCombo->itemText(entry));
}

// ---------------------------------------------------------------- selection panel

// ---------------------------------------------------------------- evaluation

void AvgBlockPumpPane::SetPumpValues(const pump& model, int number, int internalIndex) {
    Zone* z = zone(internalIndex);
    if (!z) return;
    std::vector<QString> notes;
    try {
        notes = avgBlockSetPumpValues(model, number, *z, m_data, m_flags, metric());
    } catch (const VbError& e) {
        MsgBox(m_window, e.messageText(), vbOKOnly | vbExclamation);
        return;
    }
    m_hooks.displayZone(internalIndex);
    m_notices.tell(notes);
    m_rangeCheckPump = model;
    m_rangeCheckPumpSet = true;
    m_data.notePumpsRated(); // the block's one zone, rated
}

bool AvgBlockPumpPane::loadZoneSeries(int zoneIndex, int& found) {
    m_model.pumpMessages = &pumpMessages();
    found = m_model.findZonePump(zoneIndex);
    return found >= 0;
}

LoadsModel& AvgBlockPumpPane::model() {
    m_model.pumpMessages = &pumpMessages();
    m_model.selectedZones.clear();
    if (const QListWidget* list = m_c.zoneList)
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected()) m_model.selectedZones.push_back(i);
    return m_model;
}

void AvgBlockPumpPane::LOUpdatePumpsCommand_Click() {
    for (int i = 0; i < LOZoneListCount(); ++i) {
        Zone* z = zone(i);
        if (!z || z->pump()->customPump == 1) continue;
        int k = -1;
        if (loadZoneSeries(i, k)) {
            m_flags.updating = m_flags.samePumpUpdated = true;
            SetPumpValues(m_catalogue.PumpList(0, k), z->pump()->number, i);
            m_flags.updating = m_flags.samePumpUpdated = false;
        } else {
            MsgBox(m_window, R(2815) + QLatin1Char(' ') + QString::number(i) + QLatin1Char(' ') + R(2875),
                   vbOKOnly);
        }
    }
    m_data.notePumpsRated();
}

void AvgBlockPumpPane::updatePumpsForDesignRun() {
    // Nothing a rating reads changed since the last: nothing to rate or say.
    if (m_data.pumpsRatedOnThis()) return;
    m_notices.quietly([this] { LOUpdatePumpsCommand_Click(); });
}

bool AvgBlockPumpPane::LOGetActivePump(pump& target) {
    cvn::setVisible(m_c.selectFrame, false);
    const QListWidget* list = m_c.zoneList;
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

void AvgBlockPumpPane::LOGetWatts(const pump& inPump, MiniPump& outPump, int internalIndex,
                                  double inInletTemp, double coolingLoad, double heatingLoad) {
    Zone* z = zone(internalIndex);
    if (!z) return;
    avgBlockGetWatts(inPump, outPump, *z, inInletTemp, coolingLoad, heatingLoad, m_data.flowRate);
}

} // namespace cvn
