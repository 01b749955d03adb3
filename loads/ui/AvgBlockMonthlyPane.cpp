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
#include "loads/core/AvgBlockTotals.h"
#include "loads/core/ImportedLoads.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/Zone.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/AvgBlockHybridCommands.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsPane.h"
#include "loads/ui/LoadsTransfers.h"
#include "loads/ui/LoadsUiCommon.h"
#include "loads/ui/LoadsWindow.h"
#include "loads/ui/PastedText.h"
#include "loads/ui/frmTransferOptions.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <utility>

namespace cvn {

namespace {
using loadsui::R;

} // namespace

AvgBlockMonthlyPane::AvgBlockMonthlyPane(QWidget* window, LoadsWindow& loadsWindow, LoadsWindowData& data,
                                         LoadsPaneControls& pane, AvgBlockLoads& loads,
                                         AvgBlockHybridCommands& hybrid, const Controls& controls,
                                         Hooks hooks)
    : m_window(window), m_loadsWindow(loadsWindow), m_data(data), m_pane(pane), m_loads(loads),
      m_hybrid(hybrid), m_cmdImport(controls.cmdImport), m_fraImport(controls.fraImport),
      m_hooks(std::move(hooks)) {}

// ---------------------------------------------------------------- totals

void AvgBlockMonthlyPane::calculateTotalsAndPeakMax() {
    const AvgBlockTableFigures f = calculateTableTotals(m_hooks.zone(0));
    const bool metric = m_pane.metric();
    for (int mode = 0; mode < 2; ++mode) {
        m_data.yearTotal[mode] = f.yearTotal[mode];
        setText(m_pane.lblTotal[mode == 0 ? 12 : 25],
                Format(metric ? f.yearTotal[mode] / units::KbtuhPerKw : f.yearTotal[mode], u"#########0"));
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
    const QLineEdit* e = m_pane.txtImport1;
    if (!e) return c;
    const int x = e->x();
    const auto left = [](const QPointer<QLabel>& l) { return l ? l->x() : -1; };
    c.mode = (x == left(m_pane.lblTotal[13]) || x == left(m_pane.lblPeak[13])) ? 1 : 0;
    if (x == left(m_pane.lblTotal[0]) || x == left(m_pane.lblTotal[13]))
        c.column = EditorCell::Total;
    else if (x == left(m_pane.lblPeak[0]) || x == left(m_pane.lblPeak[13]))
        c.column = EditorCell::Peak;
    for (int i = 0; i <= 12; ++i)
        if (m_pane.lblTotal[i] && m_pane.lblTotal[i]->y() == e->y()) c.row = i;
    return c;
}

void AvgBlockMonthlyPane::setEditorTextQuietly(const QString& text) {
    ++m_editorQuiet;
    setText(m_pane.txtImport1, text);
    --m_editorQuiet;
}

void AvgBlockMonthlyPane::txtImport1_Change(const QString& text) {
    if (m_editorQuiet) return;
    const EditorCell c = findEditorCell();
    Zone* z = m_hooks.zone(0);
    if (!z || c.column == EditorCell::None) return;
    if (c.column == EditorCell::Total && c.row == 12) return;
    QLabel* cell = c.column == EditorCell::Total ? m_pane.lblTotal[c.row + 13 * c.mode]
                                                 : m_pane.lblPeak[c.row + 13 * c.mode];
    const std::optional<double> v = parseLocaleNumber(text);
    double stored = 0;
    QString shown = text;
    if (!v || !std::isfinite(*v)) {
        // No number (or beyond a double): the cell becomes 0.
        shown = QStringLiteral("0");
        setEditorTextQuietly(shown);
    } else {
        stored = monthlyEntryToStored(*v, c.column == EditorCell::Peak, m_pane.metric());
    }
    if (c.column == EditorCell::Total)
        z->setTotalLoads(c.row, c.mode, stored);
    else
        z->setPeakLoads(c.row, c.mode, stored);
    setText(cell, shown);
}

void AvgBlockMonthlyPane::txtImport1_LostFocus() {
    Zone* z = m_hooks.zone(0);
    if (!z) return;
    const EditorCell c = findEditorCell();
    // A cell beyond what a month can hold is refused, saying why.
    if (c.column != EditorCell::None && c.row < 12) {
        const bool total = c.column == EditorCell::Total;
        const double v = total ? z->totalLoads(c.row, c.mode) : z->peakLoads(c.row, c.mode);
        const InputRule rule = loadsRule(LoadsInput::MonthlyLoad);
        if (v > 0 && !rule.accepts(v)) {
            if (total)
                z->setTotalLoads(c.row, c.mode, 0);
            else
                z->setPeakLoads(c.row, c.mode, 0);
            MsgBox(m_window, rule.refusal(v), vbExclamation);
        }
    }
    if (c.column == EditorCell::Total && c.row < 12 && !(z->totalLoads(c.row, c.mode) > 0)) {
        z->setTotalLoads(c.row, c.mode, 0);
        setEditorTextQuietly(QStringLiteral("0"));
    } else if (c.column == EditorCell::Peak && c.row < 12 && !(z->peakLoads(c.row, c.mode) > 0)) {
        z->setPeakLoads(c.row, c.mode, 0);
        setEditorTextQuietly(QStringLiteral("0"));
    }
    calculateTotalsAndPeakMax();
    m_hooks.displayZone(0);
}

void AvgBlockMonthlyPane::placeEditor(QLabel* cell) {
    QLineEdit* e = m_pane.txtImport1;
    if (!e || !cell) return;
    QPalette p = e->palette();
    p.setColor(QPalette::Base, cell->palette().color(QPalette::Window));
    e->setPalette(p);
    e->move(cell->x(), cell->y());
    // The cell's shown value is not stored back: only typing stores.
    setEditorTextQuietly(cell->text());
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
    placeEditor(m_pane.lblTotal[Index]);
}

void AvgBlockMonthlyPane::lblPeak_Click(int Index) {
    if (m_data.hybridModeOn) {
        m_hooks.hybridRefusal();
        return;
    }
    if (Index == 12 || Index == 25) return; // the hours-at-peak cells of the annual row
    txtImport1_LostFocus();
    placeEditor(m_pane.lblPeak[Index]);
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

// A pasted value is kept as a typed one is: a value that is not above 0 (or
// no number at all) becomes 0.
static double asTyped(double stored) {
    return std::isfinite(stored) && stored > 0 ? stored : 0.0;
}

// The cells of the table in the order of a pasted row: cooling total,
// cooling peak, heating total, heating peak.
std::optional<QString> AvgBlockMonthlyPane::storePastedCell(cvn::Zone& z, int month, int column, double entry,
                                                            bool metric) {
    const int mode = column / 2;
    const bool peak = column % 2 == 1;
    double v = asTyped(monthlyEntryToStored(entry, peak, metric));
    // Beyond what a month can hold the cell becomes 0, saying why.
    std::optional<QString> refused;
    const InputRule rule = loadsRule(LoadsInput::MonthlyLoad);
    if (!rule.accepts(v)) {
        refused = rule.refusal(v);
        v = 0;
    }
    if (peak)
        z.setPeakLoads(month, mode, v);
    else
        z.setTotalLoads(month, mode, v);
    return refused;
}

void AvgBlockMonthlyPane::PasteMonthlyColumn() {
    const EditorCell c = findEditorCell();
    const QClipboard* clip = QGuiApplication::clipboard();
    Zone* z = m_hooks.zone(0);
    if (!z || c.column == EditorCell::None) return;
    // Each row fills the editor's month and the ones after it; a row of
    // several cells (tab-separated) spreads to the cells on the right, in
    // the order of the table paste, never into one number. A header row and
    // a label column (the months) are left out; text where a number belongs
    // takes nothing, saying where.
    const int first = 2 * c.mode + (c.column == EditorCell::Peak ? 1 : 0);
    const PastedTable table =
        readPastedTable(clip ? clip->text() : QString(), 12 - c.row, 4 - first, c.row + 1);
    if (table.refusal) {
        MsgBox(m_window, *table.refusal, vbExclamation);
        return;
    }
    if (table.rows.empty()) return;
    QString refused; // the first cell refused
    for (size_t k = 0; k < table.rows.size(); ++k) {
        const int month = c.row + int(k);
        if (month > 11) break;
        const std::vector<double>& cells = table.rows[k];
        for (size_t j = 0; j < cells.size() && first + int(j) < 4; ++j)
            if (auto why = storePastedCell(*z, month, first + int(j), cells[j], m_pane.metric());
                why && refused.isEmpty())
                refused = *why;
    }
    calculateTotalsAndPeakMax();
    m_hooks.displayZone(0);
    cvn::setVisible(m_pane.txtImport1, false);
    if (!refused.isEmpty()) MsgBox(m_window, refused, vbExclamation);
}

bool AvgBlockMonthlyPane::PasteMonthlyTable() {
    const QClipboard* clip = QGuiApplication::clipboard();
    Zone* z = m_hooks.zone(0);
    if (!z) return false;
    const PastedTable table = readPastedTable(clip ? clip->text() : QString(), 12, 4);
    if (table.refusal) {
        MsgBox(m_window, *table.refusal, vbExclamation);
        return false;
    }
    if (table.rows.empty()) return false;
    const bool metric = m_pane.metric();
    QString refused; // the first cell refused
    for (size_t month = 0; month < table.rows.size(); ++month) {
        const std::vector<double>& cells = table.rows[month];
        for (int k = 0; k < 4; ++k)
            if (auto why = storePastedCell(*z, int(month), k,
                                           size_t(k) < cells.size() ? cells[size_t(k)] : 0.0, metric);
                why && refused.isEmpty())
                refused = *why;
    }
    calculateTotalsAndPeakMax();
    m_hooks.displayZone(0);
    cvn::setVisible(m_pane.txtImport1, false);
    cvn::setEnabled(m_cmdImport[1], true);
    if (!refused.isEmpty()) MsgBox(m_window, refused, vbExclamation);
    return true;
}

// ---------------------------------------------------------------- the table's commands

void AvgBlockMonthlyPane::cmdImport_Click(int Index) {
    Zone* z = m_hooks.zone(0);
    switch (Index) {
    case 1: { // Update
        if (m_data.includesHourlyData) {
            cvn::setEnabled(m_cmdImport[1], false);
            MsgBox(m_window, R(11800), vbOKOnly);
            return;
        }
        cvn::setVisible(m_pane.LOZoneFrame, true);
        cvn::setVisible(m_pane.LOMonthlyLoadsFrame, false);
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
        cvn::setEnabled(m_cmdImport[1], true);
        return;
    }
    case 2: { // Cancel
        cvn::setVisible(m_pane.LOZoneFrame, true);
        cvn::setVisible(m_pane.LOMonthlyLoadsFrame, false);
        cvn::setEnabled(m_pane.txtImport1, true);
        cvn::setVisible(m_pane.txtImport1, true);
        for (int i : {1, 4, 5, 6, 7})
            cvn::setEnabled(m_cmdImport[i], true);
        cvn::setEnabled(m_pane.LOImportCommand, true);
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
        cvn::setEnabled(m_cmdImport[1], true);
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
                setText(m_pane.lblPeak[month + 13 * mode], QStringLiteral("0"));
            } else {
                z->setTotalLoads(month, mode, 0);
                setText(m_pane.lblTotal[month + 13 * mode], QStringLiteral("0"));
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
        if (Index == 4) setText(m_pane.lblTotal[12], QStringLiteral("0"));
        if (Index == 6) setText(m_pane.lblTotal[25], QStringLiteral("0.0"));
        cvn::setVisible(m_pane.txtImport1, false);
        return;
    }
    case 8: { // refresh after a hybrid split
        cvn::setVisible(m_pane.LOZoneFrame, true);
        cvn::setVisible(m_pane.LOMonthlyLoadsFrame, false);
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
        LoadsHost& host = loadsHost();
        const bool calculator = avgBlockHost().frmEqvHoursCalcExists();
        frmImport1* importWindow = host.importWindow();
        bool fromCalculator = false;
        if (calculator && importWindow) {
            const int option = frmTransferOptions::ask(m_window, [](frmTransferOptions& d) {
                d.lblTransferSelect(0)->setText(R(2835) + QLatin1Char(':'));
                for (int i = 0; i < 2; ++i) {
                    QRadioButton* o = d.optMode(i);
                    QFont f = o->font();
                    f.setBold(false);
                    o->setFont(f);
                    QPalette p = o->palette();
                    p.setColor(QPalette::WindowText, Qt::black);
                    o->setPalette(p);
                }
                d.optMode(0)->setText(R(1038));
                d.optMode(1)->setText(R(1501));
            });
            if (option == 1)
                TransferValuesFromImport1ToLoadsModule(*importWindow, transferTargetOf(m_loadsWindow));
            else if (option == 0)
                fromCalculator = true;
        } else if (importWindow) {
            TransferValuesFromImport1ToLoadsModule(*importWindow, transferTargetOf(m_loadsWindow));
        } else if (calculator) {
            fromCalculator = true;
        } else {
            // Nothing open to transfer from: say where the loads come from.
            MsgBox(m_window, R(18700), vbInformation);
            return;
        }
        if (fromCalculator) {
            const int option = frmTransferOptions::ask(m_window, [](frmTransferOptions& d) {
                for (int i = 0; i < 2; ++i) {
                    QRadioButton* o = d.optMode(i);
                    o->setGeometry(o->x() + 500 / 15, o->y(), 1500 / 15, o->height());
                }
            });
            if (option == 100) return;
            avgBlockHost().TransferEqvHourCalcValues(m_loadsWindow);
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
        cvn::setVisible(m_pane.LOZoneFrame, false);
        cvn::setVisible(m_pane.LOMonthlyLoadsFrame, true);
        for (int mode = 0; mode < 2; ++mode) {
            for (int month = 0; month < 12; ++month) {
                m_savedTotalLoads[month][mode] = z->totalLoads(month, mode);
                m_savedPeakLoads[month][mode] = z->peakLoads(month, mode);
            }
            m_savedHours[mode] = z->hours(mode);
        }
        if (m_data.hybridModeOn) {
            cvn::setEnabled(m_pane.txtImport1, false);
            cvn::setVisible(m_pane.txtImport1, false);
            cvn::setEnabled(m_cmdImport[1], false);
            cvn::setEnabled(m_pane.LOImportCommand, false);
        } else {
            lblTotal_Click(13);
            lblTotal_Click(0);
        }
        if (m_data.includesHourlyData) {
            cvn::setEnabled(m_pane.txtImport1, false);
            cvn::setVisible(m_pane.txtImport1, false);
            for (int i : {1, 4, 5, 6, 7})
                cvn::setEnabled(m_cmdImport[i], false);
        } else {
            for (int i : {4, 5, 6, 7})
                cvn::setEnabled(m_cmdImport[i], true);
        }
        calculateTotalsAndPeakMax();
        m_hooks.displayZone(0);
    }
}

void AvgBlockMonthlyPane::loadsGraphCommand_Click() {
    AvgBlockHost& host = avgBlockHost();
    if (!host.chartsAvailable()) return;
    if (m_fraImport && m_fraImport->palette().color(QPalette::WindowText) == QColor(255, 0, 0)) {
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
