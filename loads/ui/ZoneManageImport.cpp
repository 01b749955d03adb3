// The zone manager's import of loads and the residential loads pasted into a zone.
#include "loads/ui/ZoneManageImport.h"

#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/Zone.h"
#include "loads/ui/ImportLoadsCommand.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsUiCommon.h"
#include "loads/ui/ZoneManagePaste.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <cmath>
#include <utility>

namespace cvn {

namespace {
using loadsui::kHoursPerPercent;
using loadsui::R;

} // namespace

ZoneManageImport::ZoneManageImport(QWidget* window, LoadsWindowData& data, ZoneLoadSplit& split, Hooks hooks)
    : m_window(window), m_data(data), m_split(split), m_hooks(std::move(hooks)) {}

int ZoneManageImport::listCount() const {
    return m_c.zoneList ? m_c.zoneList->count() : 0;
}

int ZoneManageImport::selectedIndex() const {
    if (!m_c.zoneList) return -1;
    const int row = m_c.zoneList->currentRow();
    return row >= 0 && row < listCount() ? row : -1;
}

void ZoneManageImport::LOImportCommand_Click() {
    // What the zones hold before the import, each with its own copy of its heat pump.
    const ZoneRefs held = zones();
    std::vector<Zone> before;
    for (const auto& z : held) {
        before.push_back(*z);
        if (z->pump()) before.back().setPump(std::make_shared<MiniPump>(*z->pump()));
    }
    const ZoneLoadSplit splitBefore = m_split;
    const bool hybridBefore = m_data.hybridModeOn;
    const bool hourlyBefore = m_data.includesHourlyData;
    // Split zones first get their loads from before the split back, so that
    // the imported loads join unsplit ones.
    if (m_data.hybridModeOn) {
        m_split.resetLoads(zones());
        m_data.hybridModeOn = false;
    }
    std::vector<Zone> unsplit;
    for (const auto& z : held)
        unsplit.push_back(*z);
    // The zone manager has no import box.
    ImportLoadsFile({m_window, &m_data, true, m_c.zoneList, m_c.hourlyCheck, nullptr, m_c.printCommand});
    bool changed = m_data.includesHourlyData != hourlyBefore || zones().size() != held.size();
    for (size_t i = 0; !changed && i < held.size(); ++i)
        changed = held[i] != zones()[i] || !held[i]->sameValues(unsplit[i]);
    if (!changed) {
        // A cancelled, refused or failed import changes nothing: split loads stay split.
        for (size_t i = 0; i < held.size(); ++i) {
            const std::shared_ptr<MiniPump> pump = held[i]->pump();
            *held[i] = before[i];
            if (pump && before[i].pump()) *pump = *before[i].pump();
            held[i]->setPump(pump);
        }
        m_split = splitBefore;
        m_data.hybridModeOn = hybridBefore;
        if (selectedIndex() >= 0) m_hooks.showZone(selectedIndex());
        return;
    }
    if (selectedIndex() >= 0) m_hooks.showZone(selectedIndex());
    m_hooks.runHybridResets();
}

void ZoneManageImport::cmdImport_Click(int index) {
    if (index == 0) PasteZoneLoads();
}

// Loads written into split zones would be lost when the split is undone.
bool ZoneManageImport::refusedWhileSplit() {
    if (!m_data.hybridModeOn) return false;
    MsgBox(m_window, R(12883), vbOKOnly);
    return true;
}

void ZoneManageImport::PasteZoneLoads() {
    PastedZoneLoads pasted;
    try {
        pasted = parsePastedZoneLoads(QGuiApplication::clipboard()->text());
    } catch (const VbError& e) {
        MsgBox(m_window, e.messageText(), vbOKOnly | vbExclamation);
        return;
    }
    if (!pasted.present) return;
    const int i = selectedIndex();
    if (i < 0) return;
    if (refusedWhileSplit()) return;
    // Text where a number belongs takes nothing, saying where.
    if (pasted.refusal) {
        MsgBox(m_window, *pasted.refusal, vbExclamation);
        return;
    }
    Zone& z = *m_data.ZoneList[i];
    // Pasted values pass the rules of the boxes they would have been typed
    // into; one the rules refuse refuses the paste: the zone keeps what it
    // held, and the window says why, naming the input.
    std::optional<QString> refused;
    const auto accepted = [&refused](const BoxConfig& c, double v) {
        bool ok = std::isfinite(v) && (!c.accepts || c.accepts(v));
        if (c.inputRule) ok = ok && c.inputRule->accepts(v);
        if (!ok && !refused) refused = c.inputRule ? c.inputRule->refusal(v) : QString::number(v);
        return ok;
    };
    const bool residential = loadsHost().residentialView();
    for (int m = 0; m < 2; ++m) {
        if (pasted.maximumLoad[m]) accepted(m_c.peakGainsBox[m]->config(), *pasted.maximumLoad[m]);
        // The hours box takes what it shows: the running time in percent in
        // the residential view, hours otherwise.
        if (pasted.hours[m])
            accepted(m_c.hoursBox[m]->config(),
                     residential ? *pasted.hours[m] / kHoursPerPercent : *pasted.hours[m]);
    }
    if (refused) {
        constexpr int TextNothingPasted = 21301; // Nothing was pasted: the loads stay as they were.
        MsgBox(m_window,
               *refused + QLatin1Char('\n') +
                   ProgramText(TextNothingPasted,
                               QStringLiteral("Nothing was pasted: the loads stay as they were.")),
               vbExclamation);
        return;
    }
    for (int m = 0; m < 2; ++m) {
        if (pasted.maximumLoad[m]) z.setGains(1, m, *pasted.maximumLoad[m]);
        if (pasted.hours[m]) z.setHours(m, *pasted.hours[m]);
    }
    m_hooks.showZone(i);
}

} // namespace cvn
