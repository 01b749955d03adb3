#pragma once
// The Import Loads window: one year of monthly building loads for cooling and
// heating (totals in kBtu, peaks in Btu/h), one side shown at a time, with
// the monthly load factors, the year's total, the largest peak and the
// equivalent full-load hours. Its values come from a Trane file it reads, from
// the loads windows' import (through the main window), from typing into its
// cells and from pasted tables; its Modify command hands the shown side to
// the equivalent full-load hours calculator, and the loads windows' Transfer
// copies both sides into their zones.

#include "contracts/core/UnitSwitchWindow.h"
#include "loads/core/VbArray2.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cvn {
class ImportCell;
class RuleGuard;
struct PastedTable;

class frmImport1 : public QWidget, public UnitSwitchWindow {
    Q_OBJECT
public:
    explicit frmImport1(QWidget* parent = nullptr);
    ~frmImport1() override;

    // Public members (month 0..11, mode 0 cooling / 1 heating; error 9 outside).
    double totalLoads(int month, int mode) const { return m_totalLoads(month, mode); }
    void setTotalLoads(int month, int mode, double v) { m_totalLoads.set(month, mode, v); }
    double peakLoads(int month, int mode) const { return m_peakLoads(month, mode); }
    void setPeakLoads(int month, int mode, double v) { m_peakLoads.set(month, mode, v); }
    double yearTotal(int mode) const { return m_yearTotal(mode, 0); }
    void setYearTotal(int mode, double v) { m_yearTotal.set(mode, 0, v); }
    double peakMax(int mode) const { return m_peakMax(mode, 0); }
    void setPeakMax(int mode, double v) { m_peakMax.set(mode, 0, v); }
    double eqvHours(int mode) const { return m_eqvHours(mode, 0); }
    void setEqvHours(int mode, double v) { m_eqvHours.set(mode, 0, v); }
    const QString& importfileName() const { return m_importfileName; }
    void setImportfileName(const QString& name) { m_importfileName = name; }
    // 1 Trane System Analyzer, 2 Trane TRACE 700, 0 none or other.
    int FileType() const { return m_fileType; }
    void setFileType(int type) { m_fileType = type; }
    // The window's unit system: 1 metric, 0 English; a change runs MetricCheck_Click.
    int MetricCheck() const;
    void setMetricCheck(int value) override;

    // The side shown: 0 cooling, 1 heating (the bold side button).
    int shownSide() const { return m_side; }

    // Where the window places itself in a client area (pixels).
    static QPoint formPosition(const QRect& clientArea);

public slots:
    void cmdCoolHeat_Click(int Index);
    void ReadImportFile();
    void cmdImport_Click(int Index);
    void lblTotal_Click(int Index);
    void lblPeak_Click(int Index);
    void MetricCheck_Click();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void ClearImportValues();
    void ShowImportCaptions();
    void ShowImportValues();
    bool PasteImportColumn(); // true when the paste was taken
    bool pasteCells(const PastedTable& table, int firstMonth, int firstColumn, bool clearFirst);
    void PasteImportTable();
    void commonEnd();

    // Rule 1: year total and largest peak of a side.
    void sumYear(int m);
    // Rule 2: the peak month of a side.
    int peakMonth(int m) const;
    // Rule 3: equivalent full-load hours of a side.
    void computeEqvHours(int m);

    // The cell editor.
    void selectCell(int column, int row);
    void txtImport1_Change(const QString& text);
    void txtImport1_LostFocus();
    void setEditorTextQuietly(const QString& text);
    QLabel* cellLabel(int column, int row) const;
    double cellValue(int column, int row) const;

    cvn::VbArray2<double> m_totalLoads{11, 1};
    cvn::VbArray2<double> m_peakLoads{11, 1};
    cvn::VbArray2<double> m_yearTotal{1, 0};
    cvn::VbArray2<double> m_peakMax{1, 0};
    cvn::VbArray2<double> m_eqvHours{1, 0};
    QString m_importfileName;
    int m_fileType = 0;
    int m_side = 0;
    QString m_importLabels[2];
    bool m_keepEditorVisible = false;
    bool m_unloaded = false;
    int m_quietEditor = 0;
    // The cell under the editor: column 0 totals, 1 peaks, -1 none; row the month.
    int m_editColumn = -1;
    int m_editRow = 0;

    QGroupBox* m_fraImport = nullptr;
    std::array<QLabel*, 11> m_lblTitle{};
    std::array<QLabel*, 15> m_lblEqvHours{}; // 1..14 used
    std::array<cvn::ImportCell*, 13> m_lblTotal{};
    std::array<cvn::ImportCell*, 13> m_lblPeak{};
    std::array<QLabel*, 12> m_lblPLF{};
    QLabel* m_lblHours = nullptr;
    std::array<QPushButton*, 5> m_cmdImport{};
    std::array<QPushButton*, 2> m_cmdCoolHeat{};
    QLineEdit* m_txtImport1 = nullptr;
    // The cell editor's guard of the monthly-load rule.
    QPointer<RuleGuard> m_editorGuard;
    QCheckBox* m_MetricCheck = nullptr;
};

} // namespace cvn
