// The design-method comparison window of a borehole design.
#include "charts/ui/frmCompareResults.h"

#include "charts/core/CompareReport.h"
#include "charts/ui/ChartWindow.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "common/ui/StandardIcons.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <new>

namespace cvn {

namespace {
constexpr int kRowHeight = 300;
constexpr int kFirstRowTop = 840;
constexpr int kCaptionWidth = 3600;
constexpr int kCellWidth = 1080;
int cellLeft(int cell) {
    return 3720 + kCellWidth * cell + (cell >= 3 ? 240 : 0);
}
} // namespace

frmCompareResults::frmCompareResults(ChartHost& host, QWidget* parent)
    : QWidget(parent), DesignChart(host, this), m_host(host) {
    setObjectName(QStringLiteral("frmCompareResults"));
    compareFrame = new QFrame(this);
    compareFrame->setObjectName(QStringLiteral("compareFrame"));
    compareFrame->setFrameShape(QFrame::StyledPanel);
    compareFrame->setGeometry(px(120), px(120), px(10560),
                              px(kFirstRowTop + kRowHeight * CompareRowCount + 120));

    auto makeLabel = [this](const QString& name, int left, int top, int width, Qt::Alignment align) {
        auto* label = new QLabel(compareFrame);
        label->setObjectName(name);
        label->setGeometry(px(left), px(top), px(width), px(255));
        label->setAlignment(align | Qt::AlignVCenter);
        return label;
    };
    for (int m = 0; m < 2; ++m) {
        CATopLabel[size_t(m)] = makeLabel(QStringLiteral("CATopLabel_%1").arg(m), cellLeft(3 * m), 120,
                                          3 * kCellWidth, Qt::AlignHCenter);
        QFont bold = CATopLabel[size_t(m)]->font();
        bold.setBold(true);
        CATopLabel[size_t(m)]->setFont(bold);
    }
    designDayLbl = makeLabel(QStringLiteral("designDayLbl"), cellLeft(0), 480, kCellWidth, Qt::AlignRight);
    monthlyLbl = makeLabel(QStringLiteral("monthlyLbl"), cellLeft(1), 480, kCellWidth, Qt::AlignRight);
    hourlyLbl = makeLabel(QStringLiteral("hourlyLbl"), cellLeft(2), 480, kCellWidth, Qt::AlignRight);
    designDayLbl2 = makeLabel(QStringLiteral("designDayLbl2"), cellLeft(3), 480, kCellWidth, Qt::AlignRight);
    monthlyLbl2 = makeLabel(QStringLiteral("monthlyLbl2"), cellLeft(4), 480, kCellWidth, Qt::AlignRight);
    hourlyLbl2 = makeLabel(QStringLiteral("hourlyLbl2"), cellLeft(5), 480, kCellWidth, Qt::AlignRight);

    for (int r = 0; r < CompareRowCount; ++r) {
        const int top = kFirstRowTop + kRowHeight * r;
        const QString name = compareRowLabelName(r);
        for (int cell = 0; cell < 7; ++cell) {
            QLabel* label =
                cell == 6 ? makeLabel(name + QStringLiteral("_6"), 120, top, kCaptionWidth, Qt::AlignLeft)
                          : makeLabel(name + u'_' + QString::number(cell), cellLeft(cell), top, kCellWidth,
                                      Qt::AlignRight);
            m_rows[size_t(r)][size_t(cell)] = label;
        }
    }

    const int buttonsTop = 240 + compareFrame->height() * 15;
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(9480), px(buttonsTop), px(1200), px(375));
    cmdPrint = new QToolButton(this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setIcon(
        QIcon::fromTheme(QStringLiteral("document-print"), standardIcon(this, QStyle::SP_FileIcon)));
    cmdPrint->setGeometry(px(8880), px(buttonsTop), px(375), px(375));
    connect(cmdOK, &QPushButton::clicked, this, &frmCompareResults::cmdOK_Click);
    connect(cmdPrint, &QToolButton::clicked, this, &frmCompareResults::cmdPrint_Click);
    resize(px(10920), px(buttonsTop + 375 + 240));
}

void frmCompareResults::Form_Load() {
    applyModuleWindowFonts(this);
    setWindowTitle(GetResourceText(6566));
    CATopLabel[0]->setText(GetResourceText(2102));
    CATopLabel[1]->setText(GetResourceText(2103));
    designDayLbl->setText(GetResourceText(6537));
    designDayLbl2->setText(GetResourceText(6537));
    monthlyLbl->setText(GetResourceText(1509));
    monthlyLbl2->setText(GetResourceText(1509));
    hourlyLbl->setText(GetResourceText(6536));
    hourlyLbl2->setText(GetResourceText(6536));
    cmdOK->setText(GetResourceText(5126));
    m_loaded = true;
    SetSwitchVariables();
}

void frmCompareResults::SetSwitchVariables() {
    const DesignHome home = findComparisonHome(m_host, designHomeCaption);
    if (home.found()) m_homeSlot = home.slot;
    SavedResultsTable saved;
    if (m_homeSlot != 0)
        if (const ComparisonSource* source = m_host.comparisonSource(m_homeSlot))
            saved = source->savedDesignResults();
    const CompareTable table =
        fillCompareTable(saved, m_host.metricChecked(), resourceTextSource(), displayLocale());
    for (int r = 0; r < CompareRowCount; ++r)
        for (int cell = 0; cell < 7; ++cell) {
            m_rows[size_t(r)][size_t(cell)]->setText(table.cell(r, cell));
            if (cell < 6) m_rows[size_t(r)][size_t(cell)]->setToolTip(table.note(r, cell));
        }
}

QString frmCompareResults::cellText(int r, int index) const {
    return m_rows[size_t(r)][size_t(index)]->text();
}

CompareTable frmCompareResults::shownTable() const {
    CompareTable table;
    for (int r = 0; r < CompareRowCount; ++r)
        for (int cell = 0; cell < 7; ++cell)
            table.cells[size_t(r)][size_t(cell)] = cellText(r, cell);
    return table;
}

void frmCompareResults::cmdOK_Click() {
    close();
}

void frmCompareResults::cmdPrint_Click() {
    PrintCompareReport(*this);
}

void frmCompareResults::closeEvent(QCloseEvent* event) {
    if (m_loaded) {
        m_loaded = false;
        m_host.setWindowExists(ChartWindowKind::CompareResults, false);
        m_host.addToWindowCounter(-1);
    }
    event->accept();
}

void PrintCompareReport(frmCompareResults& window) {
    try {
        const CompareReportLayout report = fillCompareReport(window.shownTable(), resourceTextSource());
        CompareReportViewer* viewer = compareReportViewer();
        QString reason;
        if (!viewer) {
            MsgBox(
                &window,
                ProgramText(16610, QStringLiteral("The comparison report cannot be shown: no report viewer "
                                                  "is available.")),
                vbExclamation | vbOKOnly);
            return;
        }
        if (!viewer->showCompareReport(report, compareReportDatabasePath(), &reason))
            MsgBox(&window,
                   ProgramText(16609, QStringLiteral("The comparison report cannot be shown.")) +
                       (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason),
                   vbExclamation | vbOKOnly);
        else if (!viewer->lastNotice().isEmpty())
            MsgBox(&window, viewer->lastNotice(), vbInformation | vbOKOnly);
    } catch (const VbError& e) {
        if (e.number() == ErrOutOfMemory) MsgBox(&window, e.messageText(), vbExclamation | vbOKOnly);
    } catch (const std::bad_alloc&) {
        MsgBox(&window, VbError(ErrOutOfMemory).messageText(), vbExclamation | vbOKOnly);
    }
}

} // namespace cvn
