// The hybrid summary window of a borehole or horizontal design.
#include "charts/ui/frmHybridSummary.h"

#include "charts/ui/ChartWindow.h"
#include "charts/ui/LoadsGraphOpeners.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/ui/StandardIcons.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace cvn {

namespace {
const char* const kArrays[3] = {"lblTotal", "lblGeo", "lblHybrid"};
} // namespace

frmHybridSummary::frmHybridSummary(ChartHost& host, QWidget* parent)
    : QWidget(parent), DesignChart(host, this), m_host(host) {
    setObjectName(QStringLiteral("frmHybridSummary"));
    setAttribute(Qt::WA_DeleteOnClose);
    frmCompare = new QFrame(this);
    frmCompare->setObjectName(QStringLiteral("frmCompare"));
    frmCompare->setGeometry(px(120), px(120), px(7200), px(4920));
    static const QColor topColours[2] = {QColor(48, 48, 136), QColor(187, 80, 80)};
    for (int m = 0; m < 2; ++m) {
        auto* top = new QLabel(frmCompare);
        top->setObjectName(QStringLiteral("CATopLabel_%1").arg(m));
        top->setGeometry(px(2160 + 2400 * m), px(480), px(2160), px(255));
        top->setAlignment(Qt::AlignCenter);
        QFont bold = top->font();
        bold.setBold(true);
        top->setFont(bold);
        QPalette palette = top->palette();
        palette.setColor(QPalette::WindowText, topColours[m]);
        top->setPalette(palette);
        CATopLabel[size_t(m)] = top;
    }
    fraPeaks = new QGroupBox(frmCompare);
    fraPeaks->setObjectName(QStringLiteral("fraPeaks"));
    fraTotals = new QGroupBox(frmCompare);
    fraTotals->setObjectName(QStringLiteral("fraTotals"));
    for (int f = 0; f < 2; ++f) {
        QGroupBox* frame = f == 0 ? fraPeaks : fraTotals;
        frame->setGeometry(px(0), px(f == 0 ? 960 : 2880), px(7200), px(1800));
        // Row tops: Geo, Hybrid, the rule, Total.
        static const int rowTop[3] = {1140, 360, 720}; // Total, Geo, Hybrid
        static const int columnLeft[5] = {120, 2040, 3300, 4440, 5700};
        static const int columnWidth[5] = {1800, 1200, 900, 1200, 900};
        static const int columnIndex[5] = {0, 2, 6, 8, 12};
        for (int row = 0; row < 3; ++row) {
            for (int c = 0; c < 5; ++c) {
                const int index = columnIndex[c] + f;
                auto* label = new QLabel(frame);
                label->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(kArrays[row])).arg(index));
                label->setGeometry(px(columnLeft[c]), px(rowTop[row]), px(columnWidth[c]), px(255));
                label->setAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
                if (row == 0) {
                    QFont bold = label->font();
                    bold.setBold(true);
                    label->setFont(bold);
                }
                m_labels[QString::fromLatin1(kArrays[row])][index] = label;
            }
        }
        auto* rule = new QFrame(frame);
        rule->setObjectName(f == 0 ? QStringLiteral("Line1") : QStringLiteral("Line2"));
        rule->setFrameShape(QFrame::HLine);
        rule->setGeometry(px(120), px(1040), px(6840), 2);
    }
    MetricCheck = new QCheckBox(ProgramText(15005, QStringLiteral("Metric On/Off")), this);
    MetricCheck->setObjectName(QStringLiteral("MetricCheck"));
    MetricCheck->setVisible(false);
    connect(MetricCheck, &QCheckBox::toggled, this, &frmHybridSummary::MetricCheck_Click);
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(6120), px(5160), px(1200), px(375));
    connect(cmdOK, &QPushButton::clicked, this, &frmHybridSummary::cmdOK_Click);
    cmdPrint = new QPushButton(this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setVisible(false);
    loadsGraphCommand = new QToolButton(this);
    loadsGraphCommand->setObjectName(QStringLiteral("loadsGraphCommand_1"));
    loadsGraphCommand->setIcon(standardIcon(this, QStyle::SP_FileDialogContentsView));
    loadsGraphCommand->setGeometry(px(120), px(5160), px(495), px(495));
    connect(loadsGraphCommand, &QToolButton::clicked, this, [this] { loadsGraphCommand_Click(1); });
    resize(px(7560), px(5880));
}

void frmHybridSummary::Form_Load() {
    applyModuleWindowFonts(this);
    setWindowTitle(GetResourceText(12866) + GetResourceText(12854));
    CATopLabel[0]->setText(GetResourceText(2102));
    CATopLabel[1]->setText(GetResourceText(2103));
    // The summary shows its values in the program's units: it enables the
    // Units items but leaves their check mark where the user put it.
    MetricCheck->setChecked(m_host.metricChecked());
    m_host.setUnitMenus(true, m_host.metricChecked());
    cmdOK->setText(GetResourceText(5126));
    SetSwitchVariables();
    fraPeaks->move(fraPeaks->x(), px(960));
    fraTotals->move(fraTotals->x(), px(2880));
}

void frmHybridSummary::SetSwitchVariables() {
    bool anyDesign = false;
    const DesignHome match = findHybridSummaryHome(m_host, designHomeCaption, &anyDesign);
    if (match.found()) {
        m_home = match;
        setWindowTitle(GetResourceText(12882) + QStringLiteral(" - ") +
                       m_host.designCaption(match.kind, match.slot));
    }
    if (!anyDesign || !m_home.found()) {
        m_loads = HybridLoads();
    } else if (m_host.designExists(m_home.kind, m_home.slot)) {
        if (const HybridLoadsSource* source = m_host.hybridSource(m_home.kind, m_home.slot))
            m_loads = readHybridLoads(*source);
    } // a home window that has closed: the values last read stay

    const HybridSummaryTexts texts =
        fillHybridSummary(m_loads, m_host.metricChecked(), resourceTextSource(), displayLocale());
    fraPeaks->setTitle(texts.peaksFrame);
    fraTotals->setTitle(texts.totalsFrame);
    for (int row = 0; row < 3; ++row)
        for (const auto& [index, text] : texts.rows[row])
            label(QString::fromLatin1(kArrays[row]), index)->setText(text);
}

QLabel* frmHybridSummary::label(const QString& array, int index) const {
    const auto a = m_labels.find(array);
    if (a == m_labels.end()) return nullptr;
    const auto l = a->second.find(index);
    return l == a->second.end() ? nullptr : l->second;
}

void frmHybridSummary::MetricCheck_Click() {
    SetSwitchVariables();
}

void frmHybridSummary::cmdOK_Click() {
    close();
}

void frmHybridSummary::loadsGraphCommand_Click(int /*index*/) {
    openHybridGraph(m_host);
}

void frmHybridSummary::closeEvent(QCloseEvent* event) {
    if (!m_unloaded) {
        m_unloaded = true;
        m_host.setWindowExists(ChartWindowKind::HybridSummary, false);
        m_host.addToWindowCounter(-1);
    }
    event->accept();
}

// The main window's Metric and English commands.
void frmHybridSummary::setMetricCheck(int value) {
    MetricCheck->setChecked(value != 0);
}

} // namespace cvn
