// The Import Loads window: a year of monthly building loads for cooling and heating.
#include "loads/ui/frmImport1.h"

#include "common/ui/LanguageFonts.h"

#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "common/ui/RuleGuard.h"
#include "common/ui/StandardIcons.h"
#include "loads/core/AvgBlockTotals.h"
#include "loads/core/LoadsDerivation.h"
#include "loads/core/LoadsFiles.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/LoadsImportFormats.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/ui/ImportCell.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsUiCommon.h"
#include "loads/ui/PastedText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace cvn {

namespace {
using loadsui::fmt;
using loadsui::kKwPerKbtuh;
using loadsui::tw;
using loadsui::twRect;

constexpr int kCellWidth = 915;
constexpr int kCellHeight = 330;
constexpr int kFirstRowTop = 1530;
constexpr int kRowStep = 315;
constexpr int kTotalLeft = 1395;
constexpr int kPeakLeft = 2475;
constexpr int kPlfLeft = 3555;

const QColor kCoolCell(224, 224, 255);
const QColor kCoolPlf(192, 192, 255);
const QColor kHeatCell(255, 208, 208);
const QColor kHeatPlf(255, 160, 160);

void paint(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void bold(QWidget* w, bool on) {
    QFont f = w->font();
    f.setBold(on);
    w->setFont(f);
}

} // namespace

frmImport1::frmImport1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmImport1"));
    buildControls();
    Form_Load();
}

frmImport1::~frmImport1() {
    // The cell editor's guard goes first: the focus the editor loses while
    // the window is taken down is no leaving, and its steps read the window.
    delete m_editorGuard.data();
    Form_Unload();
}

void frmImport1::buildControls() {
    m_fraImport = new QGroupBox(this);
    m_fraImport->setObjectName(QStringLiteral("fraImport"));
    m_fraImport->setGeometry(twRect(60, 0, 4560, 6800));
    QWidget* f = m_fraImport;

    auto label = [f](const QString& name, const QRect& r) {
        auto* l = new QLabel(f);
        l->setObjectName(name);
        l->setGeometry(r);
        return l;
    };
    m_lblTitle[0] = label("lblTitle_0", twRect(135, 315, 1300, 255));
    m_lblTitle[1] = label("lblTitle_1", twRect(135, 585, 1300, 255));
    m_lblTitle[2] = label("lblTitle_2", twRect(1500, 315, 2900, 255));
    m_lblTitle[3] = label("lblTitle_3", twRect(1500, 585, 2900, 255));
    m_lblTitle[4] = label("lblTitle_4", twRect(kTotalLeft, 1020, kCellWidth, 240));
    m_lblTitle[5] = label("lblTitle_5", twRect(kTotalLeft, 1260, kCellWidth, 240));
    m_lblTitle[6] = label("lblTitle_6", twRect(kPeakLeft, 1020, kCellWidth, 240));
    m_lblTitle[7] = label("lblTitle_7", twRect(kPeakLeft, 1260, kCellWidth, 240));
    m_lblTitle[8] = label("lblTitle_8", twRect(2985, 5880, 500, 255));
    m_lblTitle[9] = label("lblTitle_9", twRect(kPlfLeft, 1020, kCellWidth, 240));
    m_lblTitle[10] = label("lblTitle_10", twRect(kPlfLeft, 1260, kCellWidth, 240));
    for (int i : {4, 5, 6, 7, 9, 10})
        m_lblTitle[i]->setAlignment(Qt::AlignCenter);

    for (int m = 0; m < 12; ++m) {
        const int top = kFirstRowTop + kRowStep * m;
        m_lblEqvHours[m + 1] =
            label(QStringLiteral("lblEqvHours_%1").arg(m + 1), twRect(135, top, 1200, kCellHeight));
        auto cell = [f](const QString& name, const QRect& r) {
            auto* c = new cvn::ImportCell(f);
            c->setObjectName(name);
            c->setGeometry(r);
            c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            c->setFrameShape(QFrame::Panel);
            c->setFrameShadow(QFrame::Sunken);
            return c;
        };
        m_lblTotal[m] =
            cell(QStringLiteral("lblTotal_%1").arg(m), twRect(kTotalLeft, top, kCellWidth, kCellHeight));
        m_lblPeak[m] =
            cell(QStringLiteral("lblPeak_%1").arg(m), twRect(kPeakLeft, top, kCellWidth, kCellHeight));
        m_lblPLF[m] =
            label(QStringLiteral("lblPLF_%1").arg(m), twRect(kPlfLeft, top, kCellWidth, kCellHeight));
        m_lblPLF[m]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_lblPLF[m]->setFrameShape(QFrame::Panel);
        m_lblPLF[m]->setFrameShadow(QFrame::Sunken);
        connect(m_lblTotal[m], &cvn::ImportCell::clicked, this, [this, m] { lblTotal_Click(m); });
        connect(m_lblPeak[m], &cvn::ImportCell::clicked, this, [this, m] { lblPeak_Click(m); });
    }
    m_lblEqvHours[13] = label("lblEqvHours_13", twRect(135, 5445, 1200, kCellHeight));
    for (auto [cells, left, name] : {std::tuple{&m_lblTotal, kTotalLeft, "lblTotal_12"},
                                     std::tuple{&m_lblPeak, kPeakLeft, "lblPeak_12"}}) {
        auto* c = new cvn::ImportCell(f);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(twRect(left, 5445, kCellWidth, kCellHeight));
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c->setFrameShape(QFrame::Panel);
        c->setFrameShadow(QFrame::Sunken);
        (*cells)[12] = c;
    }
    connect(m_lblTotal[12], &cvn::ImportCell::clicked, this, [this] { lblTotal_Click(12); });
    connect(m_lblPeak[12], &cvn::ImportCell::clicked, this, [this] { lblPeak_Click(12); });
    m_lblEqvHours[14] = label("lblEqvHours_14", twRect(135, 5850, 1800, kCellHeight));
    m_lblHours = label("lblHours", twRect(1980, 5850, kCellWidth, kCellHeight));
    m_lblHours->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblHours->setFrameShape(QFrame::Panel);
    m_lblHours->setFrameShadow(QFrame::Sunken);

    auto button = [](QWidget* parent, const QString& name, const QRect& r) {
        auto* b = new QPushButton(parent);
        b->setObjectName(name);
        b->setGeometry(r);
        return b;
    };
    m_cmdImport[0] = button(f, "cmdImport_0", twRect(kPlfLeft, 5445, kCellWidth, kCellHeight));
    m_cmdImport[1] = button(this, "cmdImport_1", twRect(150, 6375 + 480, 1100, 375));
    m_cmdImport[2] = button(f, "cmdImport_2", twRect(135, 960, 420, 420));
    m_cmdImport[3] = button(f, "cmdImport_3", twRect(600, 960, 420, 420));
    m_cmdImport[4] = button(f, "cmdImport_4", twRect(kPlfLeft, 5850, kCellWidth, kCellHeight));
    m_cmdImport[2]->setIcon(standardIcon(this, QStyle::SP_DirOpenIcon));
    m_cmdImport[3]->setIcon(standardIcon(this, QStyle::SP_FileDialogDetailedView));
    for (int i = 0; i < 5; ++i)
        connect(m_cmdImport[i], &QPushButton::clicked, this, [this, i] { cmdImport_Click(i); });
    m_cmdCoolHeat[0] = button(f, "cmdCoolHeat_0", twRect(kTotalLeft, 6300, 1545, 375));
    m_cmdCoolHeat[1] = button(f, "cmdCoolHeat_1", twRect(2925, 6300, 1545, 375));
    for (int i = 0; i < 2; ++i)
        connect(m_cmdCoolHeat[i], &QPushButton::clicked, this, [this, i] { cmdCoolHeat_Click(i); });

    m_txtImport1 = new QLineEdit(f);
    m_txtImport1->setObjectName(QStringLiteral("txtImport1"));
    m_txtImport1->setGeometry(twRect(135, 6750, kCellWidth, kCellHeight)); // below the grid, over no column
    m_txtImport1->setAlignment(Qt::AlignRight);
    m_txtImport1->setFrame(false);
    m_txtImport1->hide();
    m_txtImport1->installEventFilter(this);
    connect(m_txtImport1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_quietEditor) txtImport1_Change(t);
    });
    // The cell editor keeps the window's own steps; the monthly-load rule of
    // the loads windows says why a typed load is refused, and a load left
    // beyond it is put back to 0.
    {
        RuleGuard::Binding b;
        b.rule = loadsRule(LoadsInput::MonthlyLoad);
        b.read = [this](const QString& text) -> std::optional<double> {
            std::optional<double> v = cvn::parseLocaleNumber(text);
            if (!v) return v;
            if (m_editColumn == 1) *v *= 1000; // a peak typed in kBtu/h is held in Btu/h
            if (MetricCheck() == 1) *v /= kKwPerKbtuh;
            return v;
        };
        b.get = [this] { return m_editColumn >= 0 ? cellValue(m_editColumn, m_editRow) : 0.0; };
        b.set = [this](double v) {
            if (m_editColumn == 0) setTotalLoads(m_editRow, m_side, v);
            if (m_editColumn == 1) setPeakLoads(m_editRow, m_side, v);
        };
        m_editorGuard = new RuleGuard(m_txtImport1, std::move(b), this);
    }

    m_MetricCheck = new QCheckBox(this);
    m_MetricCheck->setObjectName(QStringLiteral("MetricCheck"));
    m_MetricCheck->hide();
    connect(m_MetricCheck, &QCheckBox::toggled, this, [this] { MetricCheck_Click(); });

    for (int m = 0; m < 13; ++m) {
        paint(m_lblTotal[m], kCoolCell);
        paint(m_lblPeak[m], kCoolCell);
        if (m < 12) paint(m_lblPLF[m], kCoolPlf);
    }
    paint(m_lblHours, kCoolCell);
    paint(m_txtImport1, kCoolCell);
}

int frmImport1::MetricCheck() const {
    return m_MetricCheck->isChecked() ? 1 : 0;
}
void frmImport1::setMetricCheck(int value) {
    m_MetricCheck->setChecked(value != 0);
}

QPoint frmImport1::formPosition(const QRect& client) {
    const double W = client.width() * 15.0;
    const double H = client.height() * 15.0;
    return QPoint(tw(W - 4720 - W * 0.1), tw(H / 2 - 3622.5 - H * 0.05));
}

void frmImport1::Form_Load() {
    resize(tw(4800), tw(7245));
    move(formPosition(cvn::loadsHost().clientArea()));
    setWindowTitle(GetResourceText(1501));
    ClearImportValues();
    ShowImportCaptions();
    ShowImportValues();
    // Longer words of other languages: the hand-placed table grows to show them whole.
    cvn::widenToFitTexts(this);
}

bool frmImport1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

void frmImport1::Form_Activate() {
    cvn::LoadsHost& host = cvn::loadsHost();
    host.setToolbarButtonEnabled(3, false);
    host.setToolbarButtonEnabled(4, false);
    for (auto item : {cvn::FileMenuItem::PrintPreview, cvn::FileMenuItem::PrintSetup,
                      cvn::FileMenuItem::SaveAs, cvn::FileMenuItem::Save})
        host.setFileMenuEnabled(item, false);
    host.setUnitsMenu(true, MetricCheck() != 0);
}

void frmImport1::closeEvent(QCloseEvent* e) {
    Form_Unload();
    QWidget::closeEvent(e);
}

void frmImport1::Form_Unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    cvn::loadsHost().importWindowUnloaded();
}

void frmImport1::MetricCheck_Click() {
    ShowImportValues();
}

// ---- Shared rules -------------------------------------------------------

void frmImport1::sumYear(int m) {
    setYearTotal(m, 0);
    for (int month = 0; month < 12; ++month)
        setYearTotal(m, yearTotal(m) + totalLoads(month, m));
    setPeakMax(m, 0);
    for (int month = 0; month < 12; ++month)
        if (peakLoads(month, m) > peakMax(m)) setPeakMax(m, peakLoads(month, m));
}

int frmImport1::peakMonth(int m) const {
    double best = 0;
    int pm = 0;
    for (int month = 0; month < 12; ++month) {
        if (peakLoads(month, m) == peakMax(m) && totalLoads(month, m) >= best) {
            pm = month;
            best = totalLoads(month, m);
        }
    }
    return pm;
}

void frmImport1::computeEqvHours(int m) {
    setEqvHours(m, 0);
    if (peakMax(m) > 0)
        for (int month = 0; month < 12; ++month)
            setEqvHours(m, eqvHours(m) + totalLoads(month, m) / (peakMax(m) / 1000));
}

// ---- Refreshing ---------------------------------------------------------

void frmImport1::ClearImportValues() {
    m_keepEditorVisible = false;
    for (int m = 0; m < 2; ++m) {
        for (int month = 0; month < 12; ++month) {
            setTotalLoads(month, m, 0);
            setPeakLoads(month, m, 0);
        }
        setEqvHours(m, 0);
        setYearTotal(m, 0);
        setPeakMax(m, 0);
    }
    m_importLabels[0] = m_importLabels[1] = QStringLiteral(" ");
    m_side = 0;
    bold(m_cmdCoolHeat[0], true);
    bold(m_cmdCoolHeat[1], false);
}

void frmImport1::ShowImportCaptions() {
    const int m = m_side;
    m_fraImport->setTitle(GetResourceText(1502));
    m_cmdCoolHeat[0]->setText(GetResourceText(2839));
    m_cmdCoolHeat[1]->setText(GetResourceText(2840));
    m_lblTitle[0]->setText(GetResourceText(1503) + QLatin1Char(':'));
    m_lblTitle[1]->setText(GetResourceText(1504) + QLatin1Char(':'));
    for (int i = 1; i <= 12; ++i)
        m_lblEqvHours[i]->setText(GetResourceText(5112 + i));
    m_lblEqvHours[13]->setText(GetResourceText(1506) + QLatin1Char(':'));
    m_lblEqvHours[14]->setText(GetResourceText(5125) + QLatin1Char(':'));
    m_cmdImport[4]->setText(GetResourceText(1505));
    m_cmdImport[0]->setText(GetResourceText(2833));
    m_cmdImport[1]->setText(GetResourceText(5126));
    m_lblTitle[4]->setText(GetResourceText(1511));
    m_lblTitle[6]->setText(GetResourceText(1512));
    m_lblTitle[8]->setText(GetResourceText(5111));
    m_lblTitle[9]->setText(GetResourceText(1509));
    m_lblTitle[10]->setText(GetResourceText(1510));

    m_importLabels[0] = m_importfileName;
    const cvn::LoadsImportFormat* format =
        cvn::loadsImportFormat(static_cast<cvn::LoadsFileType>(m_fileType));
    if (format && format->importWindowTitle != 0)
        m_importLabels[1] =
            GetResourceText(1530) + QLatin1Char(' ') + GetResourceText(format->importWindowTitle);
    else
        m_importLabels[1] = QStringLiteral(" ");
    m_lblTitle[2]->setText(m_importLabels[0]);
    m_lblTitle[3]->setText(m_importLabels[1]);

    m_lblHours->setText(fmt(eqvHours(m), "###0"));
    sumYear(m);
    const int pm = peakMonth(m);
    cvn::LoadsHost& host = cvn::loadsHost();
    // Both sides hand their own part-load factor to a transfer, whichever
    // side is shown: that of the side's peak month.
    for (int side = 0; side < 2; ++side) {
        double peak = 0;
        for (int month = 0; month < 12; ++month)
            peak = std::max(peak, peakLoads(month, side));
        int peakMonthOfSide = 0;
        double best = 0;
        for (int month = 0; month < 12; ++month)
            if (peakLoads(month, side) == peak && totalLoads(month, side) >= best) {
                peakMonthOfSide = month;
                best = totalLoads(month, side);
            }
        host.setImport1TransferPLFm(side, peak > 0 ? totalLoads(peakMonthOfSide, side) /
                                                         (peak / 1000 * 24 * cvn::monthDays[peakMonthOfSide])
                                                   : 0);
    }
    for (int month = 0; month < 12; ++month) {
        bold(m_lblPLF[month], month == pm);
        if (peakLoads(month, m) == 0) {
            m_lblPLF[month]->setText(QStringLiteral("0"));
        } else {
            const double f =
                totalLoads(month, m) / (peakLoads(month, m) / 1000 * (cvn::monthDays[month] * 24));
            m_lblPLF[month]->setText(fmt(f, "###0.00"));
        }
    }
}

void frmImport1::ShowImportValues() {
    const int m = m_side;
    if (!m_keepEditorVisible) m_txtImport1->hide();
    sumYear(m);
    const int pm = peakMonth(m);
    const bool metric = cvn::loadsHost().metricMenuChecked();
    m_lblTitle[5]->setText(QLatin1Char('(') + GetResourceText(metric ? 5105 : 5109) + QLatin1Char(')'));
    m_lblTitle[7]->setText(QLatin1Char('(') + GetResourceText(metric ? 5104 : 2822) + QLatin1Char(')'));
    const double k = metric ? kKwPerKbtuh : 1.0;
    for (int month = 0; month < 12; ++month) {
        bold(m_lblPeak[month], month == pm);
        if (metric) bold(m_lblPLF[month], month == pm);
        m_lblTotal[month]->setText(fmt(totalLoads(month, m) * k, "###0.0"));
        m_lblPeak[month]->setText(fmt(peakLoads(month, m) * k / 1000, "###0.0"));
    }
    m_lblTotal[12]->setText(fmt(yearTotal(m) * k, "###0.0"));
    m_lblPeak[12]->setText(fmt(peakMax(m) * k / 1000, "###0.0"));
}

void frmImport1::cmdCoolHeat_Click(int Index) {
    if (Index == 0 || Index == 1) {
        const QColor cell = Index == 0 ? kCoolCell : kHeatCell;
        const QColor plf = Index == 0 ? kCoolPlf : kHeatPlf;
        for (int month = 0; month < 12; ++month) {
            paint(m_lblTotal[month], cell);
            paint(m_lblPeak[month], cell);
            paint(m_lblPLF[month], plf);
        }
        paint(m_lblTotal[12], cell);
        paint(m_lblPeak[12], cell);
        paint(m_lblHours, cell);
        paint(m_txtImport1, cell);
        bold(m_cmdCoolHeat[0], Index == 0);
        bold(m_cmdCoolHeat[1], Index == 1);
        m_side = Index;
    }
    ShowImportCaptions();
    ShowImportValues();
    if (Index == 0 || Index == 1) m_cmdCoolHeat[Index]->setFocus();
}

void frmImport1::commonEnd() {
    ShowImportCaptions();
    ShowImportValues();
    cmdCoolHeat_Click(0);
}

void frmImport1::cmdImport_Click(int Index) {
    const int m = m_side;
    switch (Index) {
    case 0:
        ClearImportValues();
        m_importfileName.clear();
        m_fileType = 0;
        commonEnd();
        break;
    case 1:
        close();
        break;
    case 2:
        ReadImportFile();
        commonEnd();
        break;
    case 3: // the table cleared for the one pasted, once the paste is taken
        PasteImportTable();
        commonEnd();
        break;
    case 4:
        cvn::loadsHost().mnuEqvHours_Click();
        cvn::loadsHost().TransferValuesFromImport1ToCalc(m);
        break;
    default:
        break;
    }
}

// ---- The load file ------------------------------------------------------

void frmImport1::ReadImportFile() {
    // The formats this window reads, then any file.
    const QString filter =
        cvn::loadsImportFilter(true) + QLatin1Char('|') + QStringLiteral("All Files (*.*)|*.*");
    const QString path = cvn::GetOpenFileName(this, GetResourceText(1501), filter, cvn::loadsFilesFolder());
    if (path.isEmpty()) return;
    const cvn::LoadsImportFormat* format = cvn::loadsImportFormatOf(path);
    if (!format || format->importWindowTitle == 0) {
        m_fileType = 0;
        cvn::MsgBox(this, GetResourceText(1508), cvn::vbOKOnly);
        return;
    }
    m_fileType = static_cast<int>(format->type);
    cvn::TraneLoads t;
    try {
        t = cvn::readTraneLoadsFile(path);
    } catch (const cvn::VbError& e) {
        cvn::MsgBox(this, cvn::fileFailureText(path, e), cvn::vbOKOnly | cvn::vbExclamation);
        return;
    }
    m_importfileName = QFileInfo(path).fileName();
    for (int m = 0; m < 2; ++m) {
        for (int month = 0; month < 12; ++month) {
            setTotalLoads(month, m, t.monthlyTotal[month][m]);
            setPeakLoads(month, m, t.monthlyPeak[month][m]);
        }
        setYearTotal(m, t.annualTotal[m]);
        setPeakMax(m, t.annualPeak[m]);
        computeEqvHours(m);
    }
}

// ---- Editing a cell -----------------------------------------------------

QLabel* frmImport1::cellLabel(int column, int row) const {
    if (row < 0 || row > 11) return nullptr;
    if (column == 0) return m_lblTotal[row];
    if (column == 1) return m_lblPeak[row];
    return nullptr;
}

double frmImport1::cellValue(int column, int row) const {
    return column == 0 ? totalLoads(row, m_side) : peakLoads(row, m_side);
}

void frmImport1::setEditorTextQuietly(const QString& text) {
    ++m_quietEditor;
    m_txtImport1->setText(text);
    --m_quietEditor;
}

void frmImport1::lblTotal_Click(int Index) {
    if (Index >= 0 && Index <= 11) selectCell(0, Index);
}

void frmImport1::lblPeak_Click(int Index) {
    if (Index >= 0 && Index <= 11) selectCell(1, Index);
}

void frmImport1::selectCell(int column, int row) {
    QLabel* cell = cellLabel(column, row);
    m_editColumn = column;
    m_editRow = row;
    m_txtImport1->setGeometry(cell->geometry());
    paint(m_txtImport1, cell->palette().color(QPalette::Window));
    QFont f = m_txtImport1->font();
    f.setPointSizeF(cell->font().pointSizeF());
    f.setBold(cell->font().bold());
    m_txtImport1->setFont(f);
    // The editor shows the cell's text; the value held is not read back from
    // that rounded (and possibly converted) text: only typing stores.
    setEditorTextQuietly(cell->text());
    txtImport1_LostFocus();
    m_txtImport1->show();
    m_txtImport1->setFocus();
}

void frmImport1::txtImport1_Change(const QString& text) {
    QLabel* cell = cellLabel(m_editColumn, m_editRow);
    if (!cell) return;
    const int m = m_side;
    const std::optional<double> read = cvn::parseLocaleNumber(text);
    auto store = [&](double v) {
        if (m_editColumn == 0)
            setTotalLoads(m_editRow, m, v);
        else
            setPeakLoads(m_editRow, m, v);
    };
    if (!read) {
        store(0); // not a number: the value is 0, the label keeps its text
        return;
    }
    if (!std::isfinite(*read)) return;
    double v = *read;
    if (m_editColumn == 1) v *= 1000;
    if (MetricCheck() == 1) v /= kKwPerKbtuh;
    if (!std::isfinite(v)) return;
    if (v <= 0) {
        store(0);
        setEditorTextQuietly(fmt(0, "###0.0"));
        cell->setText(m_txtImport1->text());
        return;
    }
    store(v);
    cell->setText(text);
}

void frmImport1::txtImport1_LostFocus() {
    QLabel* cell = cellLabel(m_editColumn, m_editRow);
    if (cell && cellValue(m_editColumn, m_editRow) == 0) {
        m_txtImport1->setText(QStringLiteral("0.0"));
        cell->setText(QStringLiteral("0.0"));
    }
    sumYear(m_side);
    computeEqvHours(m_side);
    m_keepEditorVisible = true;
    ShowImportCaptions();
    ShowImportValues();
    m_keepEditorVisible = false;
}

bool frmImport1::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_txtImport1) {
        if (e->type() == QEvent::FocusOut) {
            // Leaving the editor within the window; switching to another window is no leaving.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                txtImport1_LostFocus();
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m_editColumn >= 0) {
                const int next = m_editRow == 11 ? 0 : m_editRow + 1;
                selectCell(m_editRow == 11 && m_editColumn != 0 ? 1 : m_editColumn, next);
                return true;
            }
            if (k->matches(QKeySequence::Paste)) {
                // A paste refused takes nothing, into the box neither.
                if (!PasteImportColumn()) return true;
                // The editor's own paste: a single-line box takes the first
                // line. Cells of several columns were spread by the paste
                // and never go into the box as one number.
                const QString clip = QGuiApplication::clipboard()->text();
                const QString first = cvn::firstPastedLine(clip);
                if (!first.contains(QLatin1Char('\t'))) m_txtImport1->insert(first);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}

// ---- Pastes -------------------------------------------------------------

bool frmImport1::PasteImportColumn() {
    if (m_editColumn < 0) return false;
    // Each row fills the editor's month and the ones after it; a row of
    // several cells (tab-separated) spreads to the cells on the right in the
    // order of the table paste, never into one number. A header row and a
    // label column are left out; text where a number belongs, a load the
    // rule refuses or a table larger than the place left takes nothing.
    const int first = 2 * m_side + (m_editColumn == 0 ? 0 : 1);
    return pasteCells(
        cvn::readPastedTable(QGuiApplication::clipboard()->text(), 12 - m_editRow, 4 - first, m_editRow + 1),
        m_editRow, first, false);
}

void frmImport1::PasteImportTable() {
    pasteCells(cvn::readPastedTable(QGuiApplication::clipboard()->text(), 12, 4), 0, 0, true);
}

// The cells of a pasted table from (month, column) on: all of them, each
// judged as a typed load is (column 0 cooling total, 1 cooling peak, 2
// heating total, 3 heating peak, in the window's units), or none, saying
// why. An empty cell keeps what the month holds; a table pasted whole
// (`clearFirst`) clears the table first, once nothing of it is refused.
bool frmImport1::pasteCells(const cvn::PastedTable& table, int firstMonth, int firstColumn, bool clearFirst) {
    if (table.refusal) {
        MsgBox(this, *table.refusal, vbExclamation);
        return false;
    }
    const InputRule rule = loadsRule(LoadsInput::MonthlyLoad);
    std::vector<std::array<double, 3>> cells; // month, column, the load as stored
    for (size_t k = 0; k < table.rows.size() && firstMonth + int(k) <= 11; ++k)
        for (size_t j = 0; j < table.rows[k].size() && firstColumn + int(j) < 4; ++j) {
            if (!table.rows[k][j]) continue;
            const int column = firstColumn + int(j);
            double stored = monthlyEntryToStored(*table.rows[k][j], column % 2 == 1, MetricCheck() == 1);
            if (stored == 0) stored = 0.0; // "-0" is 0
            if (!std::isfinite(stored) || !rule.accepts(stored)) {
                constexpr int TextNothingPasted = 21301; // Nothing was pasted: the loads stay as they were.
                MsgBox(this,
                       rule.refusal(stored) + QLatin1Char('\n') +
                           ProgramText(TextNothingPasted,
                                       QStringLiteral("Nothing was pasted: the loads stay as they were.")),
                       vbExclamation);
                return false;
            }
            cells.push_back({double(firstMonth + int(k)), double(column), stored});
        }
    if (cells.empty()) return false;
    if (clearFirst) cmdImport_Click(0);
    bool sideChanged[2] = {clearFirst, clearFirst};
    for (const auto& [month, column, stored] : cells) {
        if (int(column) % 2 == 1)
            setPeakLoads(int(month), int(column) / 2, stored);
        else
            setTotalLoads(int(month), int(column) / 2, stored);
        sideChanged[int(column) / 2] = true;
    }
    for (int m = 0; m < 2; ++m)
        if (sideChanged[m]) {
            sumYear(m);
            computeEqvHours(m);
        }
    ShowImportCaptions();
    ShowImportValues();
    setEditorTextQuietly(QString());
    return true;
}

} // namespace cvn
