// The finance graph window: the geothermal system against a conventional one.
#include "charts/ui/frmEcGraphFinance.h"

#include "charts/core/FinanceGraph.h"
#include "common/core/Resources.h"
#include "common/ui/StandardIcons.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace cvn {

frmEcGraphFinance::frmEcGraphFinance(ChartHost& host, QWidget* parent)
    : ChartWindow(host, ChartWindowKind::FinanceGraph, QStringLiteral("frmEcGraphFinance"),
                  QStringLiteral("ecGraphFinance"), ChartFrameConstants{2500, 1100, 40, 100}, parent) {
    SaveCommand = new QToolButton(this);
    SaveCommand->setObjectName(QStringLiteral("SaveCommand"));
    SaveCommand->setIcon(standardIcon(this, QStyle::SP_DialogSaveButton));
    SaveCommand->setGeometry(px(120), px(50), px(375), px(375));
    PrintCommand = new QToolButton(this);
    PrintCommand->setObjectName(QStringLiteral("PrintCommand"));
    PrintCommand->setIcon(
        QIcon::fromTheme(QStringLiteral("document-print"), standardIcon(this, QStyle::SP_FileIcon)));
    PrintCommand->setGeometry(px(480), px(50), px(375), px(375));
    connect(SaveCommand, &QToolButton::clicked, this, &frmEcGraphFinance::SaveCommand_Click);
    connect(PrintCommand, &QToolButton::clicked, this, &frmEcGraphFinance::PrintCommand_Click);

    GRPlotOptionsLabel->setGeometry(px(360), px(120), px(1695), px(255));
    static const int rowOf[4] = {0, 2, 3, 1}; // top to bottom: 0, 3, 1, 2
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(frmGraph);
        option->setObjectName(QStringLiteral("optGraphType_%1").arg(i));
        option->setGeometry(px(240), px(600 + 360 * rowOf[i]), px(2175), px(255));
        connect(option, &QRadioButton::clicked, this, [this, i] { optGraphType_Click(i); });
        optGraphType[size_t(i)] = option;
    }
    optGraphType[1]->setChecked(true);
    chkGROption[0]->setGeometry(px(240), px(2160), px(2175), px(255));
    chkGROption[1]->setGeometry(px(240), px(2520), px(2175), px(255));
    m_sideLine->setObjectName(QStringLiteral("Line3"));
}

void frmEcGraphFinance::Form_Load() {
    applyModuleWindowFonts(this);
    setWindowTitle(GetResourceText(6748));
    SaveCommand->setToolTip(GetResourceText(6512));
    PrintCommand->setToolTip(GetResourceText(6511));
    GRPlotOptionsLabel->setText(GetResourceText(6501));
    optGraphType[0]->setText(GetResourceText(6749));
    optGraphType[1]->setText(GetResourceText(6750));
    optGraphType[2]->setText(GetResourceText(6702));
    optGraphType[3]->setText(GetResourceText(6751));
    chkGROption[0]->setText(GetResourceText(6513));
    chkGROption[1]->setText(GetResourceText(6514));
    fitOptionsFrame();

    resize(px(10780), px(7200));
    const int left = m_host.mainScaleWidthTwips() / 2 + m_host.mainLeftTwips() - 10780 / 2;
    int top = 0;
    if (const FinanceGraphSource* finance = m_host.finance())
        top = (finance->topTwips() + finance->heightTwips()) / 2 + 1000;
    move(std::max(0, px(left)), std::max(0, px(top)));
    Form_Resize();

    m_currentGraphType = 1;
    CreateAnnualGraph(*m_chart);
    CaptureGraphImages();
}

void frmEcGraphFinance::optGraphType_Click(int index) {
    if (index < 0 || index > 3) return;
    m_currentGraphType = index;
    switch (index) {
    case 0:
    case 3:
        CreateLifecycleGraph(*m_chart);
        break;
    case 1:
        CreateAnnualGraph(*m_chart);
        break;
    case 2:
        CreateAnalysisGraph(*m_chart);
        break;
    }
}

void frmEcGraphFinance::build(ChartControl& graph) {
    CreateFinanceGraph(graph.model(), m_currentGraphType, m_host.finance(), m_host.metricChecked(),
                       resourceTextSource());
    graph.draw();
}

void frmEcGraphFinance::CreateAnnualGraph(ChartControl& graph) {
    if (m_currentGraphType == 1) build(graph);
}

void frmEcGraphFinance::CreateAnalysisGraph(ChartControl& graph) {
    if (m_currentGraphType == 2) build(graph);
}

void frmEcGraphFinance::CreateLifecycleGraph(ChartControl& graph) {
    if (m_currentGraphType == 0 || m_currentGraphType == 3) build(graph);
}

bool frmEcGraphFinance::selectorState(int index) const {
    return index >= 0 && index < 4 && optGraphType[size_t(index)]->isChecked();
}

void frmEcGraphFinance::setSelectorState(int index, bool on) {
    if (index < 0 || index > 3 || !on || optGraphType[size_t(index)]->isChecked()) return;
    optGraphType[size_t(index)]->setChecked(true);
    optGraphType_Click(index);
}

void frmEcGraphFinance::SaveCommand_Click() {
    saveCommand(QStringLiteral("FinanceGraph01.bmp"));
}

void frmEcGraphFinance::PrintCommand_Click() {
    Graph2DPrintOptions(m_host, this);
}

} // namespace cvn
