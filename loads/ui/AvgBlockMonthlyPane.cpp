// The Average Block Loads window's monthly table: its cell editor, keyboard
// entry and clipboard pastes, its commands, the totals and design-day loads
// derived from it, and the tool commands of the design-day pane.
#include "loads/ui/AvgBlockMonthlyPane.h"

#include "common/core/Units.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "loads/core/AvgBlockTotals.h"
#include "loads/core/ImportedLoads.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/LoadsTransfer.h"
#include "loads/core/Zone.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/AvgBlockHybridCommands.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsPaneControls.h"
#include "loads/ui/LoadsUiCommon.h"
#include "loads/ui/PastedText.h"
#include "loads/ui/frmTransferOptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <utility>

namespace cvn {

namespace {
using loadsui::R;

} // namespace

AvgBlockMonthlyPane::AvgBlockMonthlyPane(QWidget* window, LoadsWindowData& data, AvgBlockLoads& loads,
                                         AvgBlockHybridCommands& hybrid, Hooks hooks)
    : m_window(window), m_data(data), m_loads(loads), m_hybrid(hybrid), m_hooks(std::move(hooks)) {}

bool AvgBlockMonthlyPane::metric() const {
    return m_c.metricCheck && m_c.metricCheck->isChecked();
}

// ---------------------------------------------------------------- totals

void AvgBlockMonthlyPane::calculateTotalsAndPeakMax() {
    const AvgBlockTableFigures f = calculateTableTotals(m_hooks.zone(0));
    const bool metric = this->metric();
    for (int mode = 0; mode < 2; ++mode) {
        m_data.yearTotal[mode] = f.yearTotal[mode];
        // In metric the year shows in kWh as its months do (the factor their
        // entries were stored with), so the total adds up to the months shown.
        setText(m_c.totalCell[mode == 0 ? 12 : 25],
                Format(metric ? f.yearTotal[mode] * units::KwPerKbtuh : f.yearTotal[mode], u"#########0"));
    }
}

void AvgBlockMonthlyPane::deriveDesignDayFromTable() {
    const int z = m_hooks.selectedZone();
    if (z < 0) return;
    Zone& zn = *m_hooks.zone(z);
    const AvgBlockTableFigures f = tableFigures(&zn);
    for (int mode = 0; mode < 2; ++mode) {
        m_data.yearTotal[mode] = f.yearTotal[mode];
        SetImportedAnnualPeak(mode, f.annualPeak[mode]);
    }
    const double hours[2] = {GetImportedEquivalentHours(0), GetImportedEquivalentHours(1)};
    deriveBlockLoadsFromTable(zn, hours);
    m_hooks.displayZone(z);
}

// ---------------------------------------------------------------- the cell editor

AvgBlockMonthlyPane::EditorCell AvgBlockMonthlyPane::findEditorCell() const {
    EditorCell c;
    const QLineEdit* e = m_c.editor;
    if (!e) return c;
    const int x = e->x();
    const auto left = [](const QPointer<QLabel>& l) { return l ? l->x() : -1; };
    c.mode = (x == left(m_c.totalCell[13]) || x == left(m_c.peakCell[13])) ? 1 : 0;
    if (x == left(m_c.totalCell[0]) || x == left(m_c.totalCell[13]))
        c.column = EditorCell::Total;
    else if (x == left(m_c.peakCell[0]) || x == left(m_c.peakCell[13]))
        c.column = EditorCell::Peak;
    for (int i = 0; i <= 12; ++i)
        if (m_c.totalCell[i] && m_c.totalCell[i]->y() == e->y()) c.row = i;
    return c;
}

void AvgBlockMonthlyPane::setEditorTextQuietly(const QString& text) {
    ++m_editorQuiet;
    setText(m_c.editor, text);
    --m_editorQuiet;
}

double AvgBlockMonthlyPane::cellValue(const Zone& z, const EditorCell& c) const {
    return c.column == EditorCell::Total ? z.totalLoads(c.row, c.mode) : z.peakLoads(c.row, c.mode);
}

void AvgBlockMonthlyPane::setCellValue(Zone& z, const EditorCell& c, double v) {
    if (c.column == EditorCell::Total)
        z.setTotalLoads(c.row, c.mode, v);
    else
        z.setPeakLoads(c.row, c.mode, v);
}

AvgBlockMonthlyPane::EditorEntry& AvgBlockMonthlyPane::entryOf(const EditorCell& c, Zone& z) {
    const bool same = m_entry && m_entry->cell.column == c.column && m_entry->cell.mode == c.mode &&
                      m_entry->cell.row == c.row;
    if (!same) {
        QLabel* cell = c.column == EditorCell::Total ? m_c.totalCell[c.row + 13 * c.mode]
                                                     : m_c.peakCell[c.row + 13 * c.mode];
        m_entry = EditorEntry{c, cellValue(z, c), cell ? cell->text() : QString()};
    }
    return *m_entry;
}

void AvgBlockMonthlyPane::txtImport1_Change(const QString& text) {
    if (m_editorQuiet) return;
    const EditorCell c = findEditorCell();
    Zone* z = m_hooks.zone(0);
    if (!z || c.column == EditorCell::None) return;
    if (c.column == EditorCell::Total && c.row == 12) return;
    QLabel* cell = c.column == EditorCell::Total ? m_c.totalCell[c.row + 13 * c.mode]
                                                 : m_c.peakCell[c.row + 13 * c.mode];
    const EditorEntry& entry = entryOf(c, *z);
    const std::optional<double> v = parseLocaleNumber(text);
    const std::optional<double> shown = parseLocaleNumber(entry.shown);
    if (text.trimmed() == entry.shown.trimmed() || (v && shown && *v == *shown)) {
        // What the cell showed, typed back: the value it held, every digit.
        setCellValue(*z, c, entry.held);
        setText(cell, entry.shown);
        return;
    }
    // Text that is no number (or beyond a double) stores nothing: the cell
    // keeps its value until the editor is left, which says why.
    if (!v || !std::isfinite(*v)) return;
    const double stored = monthlyEntryToStored(*v, c.column == EditorCell::Peak, metric());
    setCellValue(*z, c, stored == 0 ? 0.0 : stored); // "-0" is 0
    setText(cell, text);
}

void AvgBlockMonthlyPane::txtImport1_LostFocus() {
    Zone* z = m_hooks.zone(0);
    if (!z) return;
    const EditorCell c = findEditorCell();
    // A cell left with text that is no number, or with a load a month
    // cannot hold, keeps the value it held, said naming the input.
    const bool entered = m_entry && m_entry->cell.column == c.column && m_entry->cell.mode == c.mode &&
                         m_entry->cell.row == c.row;
    if (entered && c.row < 12 && m_c.editor && !m_c.editor->isHidden()) {
        const EditorEntry entry = *m_entry;
        const QString typed = m_c.editor->text().trimmed();
        const std::optional<double> v = parseLocaleNumber(typed);
        const InputRule rule = loadsRule(LoadsInput::MonthlyLoad);
        std::optional<QString> why;
        if (!v || !std::isfinite(*v))
            why = GetResourceText(16001).arg(rule.name, typed); // %1: "%2" is not a number.
        else if (const double stored = cellValue(*z, c); !rule.accepts(stored))
            why = rule.refusal(stored);
        if (why) {
            setCellValue(*z, c, entry.held);
            setEditorTextQuietly(entry.shown);
            setText(c.column == EditorCell::Total ? m_c.totalCell[c.row + 13 * c.mode]
                                                  : m_c.peakCell[c.row + 13 * c.mode],
                    entry.shown);
            MsgBox(m_window, refusalKeeps(*why, rule.name, entry.shown), vbExclamation);
        }
    }
    m_entry.reset();
    calculateTotalsAndPeakMax();
    m_hooks.displayZone(0);
}

void AvgBlockMonthlyPane::placeEditor(QLabel* cell) {
    QLineEdit* e = m_c.editor;
    if (!e || !cell) return;
    QPalette p = e->palette();
    p.setColor(QPalette::Base, cell->palette().color(QPalette::Window));
    e->setPalette(p);
    e->move(cell->x(), cell->y());
    // The cell's shown value is not stored back: only typing stores.
    setEditorTextQuietly(cell->text());
    m_entry.reset();
    e->resize(e->width(), cell->height());
    e->setFont(cell->font());
    e->setVisible(true);
    e->raise();
    e->setFocus();
    e->selectAll();
}

void AvgBlockMonthlyPane::lblTotal_Click(int Index) {
    if (m_data.hybridModeOn) {
        m_hooks.hybridRefusal();
        return;
    }
    if (Index == 12 || Index == 25) return;
    txtImport1_LostFocus();
    placeEditor(m_c.totalCell[Index]);
}

void AvgBlockMonthlyPane::lblPeak_Click(int Index) {
    if (m_data.hybridModeOn) {
        m_hooks.hybridRefusal();
        return;
    }
    if (Index == 12 || Index == 25) return; // the hours-at-peak cells of the annual row
    txtImport1_LostFocus();
    placeEditor(m_c.peakCell[Index]);
}

void AvgBlockMonthlyPane::txtImport1_KeyPress(int key) {
    const EditorCell c = findEditorCell();
    if (key == 13) {
        const int next = c.row >= 11 ? 13 * c.mode : c.row + 1 + 13 * c.mode;
        if (c.column == EditorCell::Total)
            lblTotal_Click(next);
        else if (c.column == EditorCell::Peak)
            lblPeak_Click(next);
    } else if (key == 22) {
        PasteMonthlyColumn();
    }
}

// The cells of the table in the order of a pasted row: cooling total,
// cooling peak, heating total, heating peak. A cell is judged as a typed one
// is: a load the monthly-load rule refuses (below 0, beyond what a month can
// hold) is refused.
AvgBlockMonthlyPane::PastedCell AvgBlockMonthlyPane::pastedCell(int column, double entry, bool metric) {
    PastedCell c;
    c.stored = monthlyEntryToStored(entry, column % 2 == 1, metric);
    if (c.stored == 0) c.stored = 0.0; // "-0" is 0
    const InputRule rule = loadsRule(LoadsInput::MonthlyLoad);
    if (!std::isfinite(c.stored) || !rule.accepts(c.stored)) c.refusal = rule.refusal(c.stored);
    return c;
}

bool AvgBlockMonthlyPane::refusePaste(const std::optional<QString>& why, bool saysNothingPasted) {
    if (!why) return false;
    // Nothing is taken of a paste with a cell refused: the table keeps its loads.
    constexpr int TextNothingPasted = 21301; // Nothing was pasted: the loads stay as they were.
    const QString nothing =
        ProgramText(TextNothingPasted, QStringLiteral("Nothing was pasted: the loads stay as they were."));
    MsgBox(m_window, saysNothingPasted ? *why : *why + QLatin1Char('\n') + nothing, vbExclamation);
    return true;
}

void AvgBlockMonthlyPane::PasteMonthlyColumn() {
    const EditorCell c = findEditorCell();
    const QClipboard* clip = QGuiApplication::clipboard();
    Zone* z = m_hooks.zone(0);
    if (!z || c.column == EditorCell::None) return;
    // Each row fills the editor's month and the ones after it; a row of
    // several cells (tab-separated) spreads to the cells on the right, in
    // the order of the table paste, never into one number. A header row and
    // a label column (the months) are left out; text where a number belongs,
    // or a load the rule refuses, takes nothing, saying where.
    const int first = 2 * c.mode + (c.column == EditorCell::Peak ? 1 : 0);
    const PastedTable table =
        readPastedTable(clip ? clip->text() : QString(), 12 - c.row, 4 - first, c.row + 1);
    if (refusePaste(table.refusal, true) || table.rows.empty()) return;
    std::vector<std::pair<std::pair<int, int>, double>> cells; // (month, column) -> stored
    for (size_t k = 0; k < table.rows.size() && c.row + int(k) <= 11; ++k)
        for (size_t j = 0; j < table.rows[k].size() && first + int(j) < 4; ++j) {
            if (!table.rows[k][j]) continue; // an empty cell keeps what the month holds
            const PastedCell p = pastedCell(first + int(j), *table.rows[k][j], metric());
            if (refusePaste(p.refusal, false)) return;
            cells.push_back({{c.row + int(k), first + int(j)}, p.stored});
        }
    for (const auto& [at, v] : cells) {
        const auto [month, column] = at;
        if (column % 2 == 1)
            z->setPeakLoads(month, column / 2, v);
        else
            z->setTotalLoads(month, column / 2, v);
    }
    m_entry.reset();
    calculateTotalsAndPeakMax();
    m_hooks.displayZone(0);
    cvn::setVisible(m_c.editor, false);
}

bool AvgBlockMonthlyPane::PasteMonthlyTable() {
    const QClipboard* clip = QGuiApplication::clipboard();
    Zone* z = m_hooks.zone(0);
    if (!z) return false;
    const PastedTable table = readPastedTable(clip ? clip->text() : QString(), 12, 4);
    if (refusePaste(table.refusal, true) || table.rows.empty()) return false;
    const bool metric = this->metric();
    // A cell the paste leaves empty (or a shorter row lacks) keeps what the month holds.
    std::optional<double> stored[12][4] = {};
    for (size_t month = 0; month < table.rows.size() && month < 12; ++month) {
        const std::vector<std::optional<double>>& cells = table.rows[month];
        for (int k = 0; k < 4 && size_t(k) < cells.size(); ++k) {
            if (!cells[size_t(k)]) continue;
            const PastedCell p = pastedCell(k, *cells[size_t(k)], metric);
            if (refusePaste(p.refusal, false)) return false;
            stored[month][k] = p.stored;
        }
    }
    for (size_t month = 0; month < table.rows.size() && month < 12; ++month)
        for (int k = 0; k < 4; ++k) {
            if (!stored[month][k]) continue;
            if (k % 2 == 1)
                z->setPeakLoads(int(month), k / 2, *stored[month][k]);
            else
                z->setTotalLoads(int(month), k / 2, *stored[month][k]);
        }
    m_entry.reset();
    calculateTotalsAndPeakMax();
    m_hooks.displayZone(0);
    cvn::setVisible(m_c.editor, false);
    cvn::setEnabled(m_c.cmdImport[1], true);
    return true;
}

// ---------------------------------------------------------------- the table's commands

void AvgBlockMonthlyPane::cmdImport_Click(int Index) {
    Zone* z = m_hooks.zone(0);
    switch (Index) {
    case 1: { // Update
        if (m_data.includesHourlyData) {
            cvn::setEnabled(m_c.cmdImport[1], false);
            MsgBox(m_window, R(11800), vbOKOnly);
            return;
        }
        cvn::setVisible(m_c.designDayFrame, true);
        cvn::setVisible(m_c.tableFrame, false);
        if (!z) return;
        const double totals = sumOfMonthlyTotals(*z);
        const double peaks = sumOfMonthlyPeaks(*z);
        deriveDesignDayFromTable();
        m_loads.noMonthlyLoads = !(peaks > 0 || totals > 0);
        m_hybrid.createOrigLoads();
        m_loads.originalGainsKept = false;
        m_loads.skipNextSplit = true;
        const double full[2] = {1.0, 1.0};
        m_hybrid.createNewLoads(true, full, full);
        cvn::setEnabled(m_c.cmdImport[1], true);
        return;
    }
    case 2: { // Cancel
        cvn::setVisible(m_c.designDayFrame, true);
        cvn::setVisible(m_c.tableFrame, false);
        cvn::setEnabled(m_c.editor, true);
        cvn::setVisible(m_c.editor, true);
        for (int i : {1, 4, 5, 6, 7})
            cvn::setEnabled(m_c.cmdImport[i], true);
        cvn::setEnabled(m_c.importCommand, true);
        if (!z || m_data.includesHourlyData) return;
        for (int mode = 0; mode < 2; ++mode) {
            for (int month = 0; month < 12; ++month) {
                z->setTotalLoads(month, mode, m_savedTotalLoads[month][mode]);
                z->setPeakLoads(month, mode, m_savedPeakLoads[month][mode]);
            }
            z->setHours(mode, m_savedHours[mode]);
        }
        // The design-day pane shows what is held again.
        calculateTotalsAndPeakMax();
        m_hooks.displayZone(0);
        return;
    }
    case 3: // paste a table
        if (m_data.hybridModeOn) {
            m_hooks.hybridRefusal();
            return;
        }
        if (!PasteMonthlyTable()) return; // nothing taken: the table stays as it was
        m_loads.designDayMode = false;
        m_loads.noMonthlyLoads = false;
        cvn::setEnabled(m_c.cmdImport[1], true);
        return;
    case 4:
    case 5:
    case 6:
    case 7: { // clear a column
        if (m_data.hybridModeOn) {
            m_hooks.hybridRefusal();
            return;
        }
        if (!z) return;
        const int mode = Index < 6 ? 0 : 1;
        const bool peak = Index == 5 || Index == 7;
        // The table's loads go; the loads kept as entered stay until Update
        // takes the table, so Cancel brings the column back whole.
        for (int month = 0; month < 12; ++month) {
            if (peak) {
                z->setPeakLoads(month, mode, 0);
                setText(m_c.peakCell[month + 13 * mode], QStringLiteral("0"));
            } else {
                z->setTotalLoads(month, mode, 0);
                setText(m_c.totalCell[month + 13 * mode], QStringLiteral("0"));
            }
        }
        z->setHours(mode, 0);
        if (m_data.includesHourlyData) {
            z->ReDimHourlyLoads(1);
            z->ReDimOrigHourlyLoads(1);
            m_hooks.setCbxHourlyData(0);
            m_data.includesHourlyData = false;
        }
        calculateTotalsAndPeakMax();
        if (Index == 4) setText(m_c.totalCell[12], QStringLiteral("0"));
        if (Index == 6) setText(m_c.totalCell[25], QStringLiteral("0.0"));
        cvn::setVisible(m_c.editor, false);
        return;
    }
    case 8: { // refresh after a hybrid split
        cvn::setVisible(m_c.designDayFrame, true);
        cvn::setVisible(m_c.tableFrame, false);
        if (!z) return;
        if (m_data.includesHourlyData) {
            m_hooks.displayZone(0);
            return;
        }
        if (sumOfMonthlyPeaks(*z) > 0 || sumOfMonthlyTotals(*z) > 0) m_loads.noMonthlyLoads = false;
        if (m_loads.noMonthlyLoads || m_loads.designDayMode) {
            m_loads.designDayMode = true;
            m_hooks.displayZone(0);
        } else {
            deriveDesignDayFromTable();
            m_loads.designDayMode = false;
        }
        return;
    }
    default:
        return;
    }
}

// ---------------------------------------------------------------- tool commands

void AvgBlockMonthlyPane::LOEqvHoursCommand_Click(int Index) {
    if (Index == 0) {
        loadsHost().mnuEqvHours_Click();
        return;
    }
    if (Index == 1) {
        // A transfer writes the loads: refused while they are split.
        if (m_data.hybridModeOn) {
            m_hooks.hybridRefusal();
            return;
        }
        const bool calculator = avgBlockHost().frmEqvHoursCalcExists();
        frmImport1* importWindow = loadsHost().importWindow();
        switch (hoursTransferSource(importWindow != nullptr, calculator,
                                    [this] { return frmTransferOptions::askHoursSource(m_window); })) {
        case HoursTransferSource::NoneOpen:
            // Nothing open to transfer from: say where the loads come from.
            MsgBox(m_window, R(18700), vbInformation);
            return;
        case HoursTransferSource::ImportWindow:
            m_hooks.transferFromImportWindow(*importWindow);
            break;
        case HoursTransferSource::Calculator:
            if (!frmTransferOptions::askHoursMode(m_window)) return;
            m_hooks.transferFromCalculator();
            break;
        case HoursTransferSource::Cancelled:
            break;
        }
        // The transferred loads are the loads as entered from now on.
        if (m_hooks.zone(0)) {
            m_hybrid.createOrigGains();
            m_hybrid.createOrigLoads();
        }
        return;
    }
    if (Index == 2) { // the monthly table
        Zone* z = m_hooks.zone(0);
        if (!z) return;
        cvn::setVisible(m_c.designDayFrame, false);
        cvn::setVisible(m_c.tableFrame, true);
        for (int mode = 0; mode < 2; ++mode) {
            for (int month = 0; month < 12; ++month) {
                m_savedTotalLoads[month][mode] = z->totalLoads(month, mode);
                m_savedPeakLoads[month][mode] = z->peakLoads(month, mode);
            }
            m_savedHours[mode] = z->hours(mode);
        }
        if (m_data.hybridModeOn) {
            cvn::setEnabled(m_c.editor, false);
            cvn::setVisible(m_c.editor, false);
            cvn::setEnabled(m_c.cmdImport[1], false);
            cvn::setEnabled(m_c.importCommand, false);
        } else {
            lblTotal_Click(13);
            lblTotal_Click(0);
        }
        if (m_data.includesHourlyData) {
            cvn::setEnabled(m_c.editor, false);
            cvn::setVisible(m_c.editor, false);
            for (int i : {1, 4, 5, 6, 7})
                cvn::setEnabled(m_c.cmdImport[i], false);
        } else {
            for (int i : {4, 5, 6, 7})
                cvn::setEnabled(m_c.cmdImport[i], true);
        }
        calculateTotalsAndPeakMax();
        m_hooks.displayZone(0);
    }
}

void AvgBlockMonthlyPane::loadsGraphCommand_Click() {
    AvgBlockHost& host = avgBlockHost();
    if (!host.chartsAvailable()) return;
    if (m_c.fraImport && m_c.fraImport->palette().color(QPalette::WindowText) == QColor(255, 0, 0)) {
        host.openHybridChart(m_window);
        return;
    }
    if (Zone* z = m_hooks.zone(0)) {
        for (int mode = 0; mode < 2; ++mode)
            for (int month = 0; month < 12; ++month) {
                // The table's Cancel keeps the loads it had when it was opened.
                m_totalLoadsGraph[month][mode] = z->totalLoads(month, mode);
                m_peakLoadsGraph[month][mode] = z->peakLoads(month, mode);
            }
    }
    host.openLoadsChart(m_window);
}

} // namespace cvn
