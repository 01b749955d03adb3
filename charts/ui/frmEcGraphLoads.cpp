// The monthly and hybrid loads graph windows of the Average Block Loads window.
#include "charts/ui/frmEcGraphLoads.h"

#include "charts/core/LoadsGraphs.h"
#include "common/core/Resources.h"
#include "common/ui/StandardIcons.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace cvn {

namespace {

QToolButton* pictureButton(QWidget* parent, const QString& name, const QIcon& icon, int leftTwips) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setGeometry(px(leftTwips), px(50), px(375), px(375));
    return button;
}

QFrame* rule(QWidget* parent, const QString& name, int topTwips) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: rgb(192, 192, 192)"));
    line->setGeometry(px(360), px(topTwips), px(1920), 1);
    return line;
}

} // namespace

LoadsProfileWindow::LoadsProfileWindow(ChartHost& host, ChartWindowKind kind, const QString& formName,
                                       int seriesCount, int frameWidthTwips, QWidget* parent)
    : ChartWindow(host, kind, formName, QStringLiteral("ecGraphLoads"),
                  ChartFrameConstants{frameWidthTwips, 1100, 40, 100}, parent) {
    const int boxWidth = frameWidthTwips - 325;
    TCSaveCommand = pictureButton(this, QStringLiteral("TCSaveCommand"),
                                  standardIcon(this, QStyle::SP_DialogSaveButton), 120);
    TCPrintCommand = pictureButton(
        this, QStringLiteral("TCPrintCommand"),
        QIcon::fromTheme(QStringLiteral("document-print"), standardIcon(this, QStyle::SP_FileIcon)), 480);
    connect(TCSaveCommand, &QToolButton::clicked, this, &LoadsProfileWindow::TCSaveCommand_Click);
    connect(TCPrintCommand, &QToolButton::clicked, this, &LoadsProfileWindow::TCPrintCommand_Click);

    GRPlotOptionsLabel->setGeometry(px(360), px(120), px(1695), px(255));
    makeSelectorBoxes(
        seriesCount, 240, [](int i) { return 600 + 360 * i; }, boxWidth);
    for (int i = 0; i < seriesCount; ++i)
        connect(GRGraphCheck[i], &QCheckBox::toggled, this, [this, i] { GRGraphCheck_Click(i); });
    const int below = 600 + 360 * seriesCount;
    rule(frmGraph, QStringLiteral("Line1"), 480);
    rule(frmGraph, QStringLiteral("Line2"), below);
    chkGROption[0]->setGeometry(px(240), px(below + 120), px(boxWidth), px(255));
    chkGROption[1]->setGeometry(px(240), px(below + 480), px(boxWidth), px(255));
    m_sideLine->setObjectName(QStringLiteral("Line3"));
}

void LoadsProfileWindow::TCSaveCommand_Click() {
    saveCommand(QStringLiteral("LoadsGraph01.bmp"));
}

void LoadsProfileWindow::TCPrintCommand_Click() {
    Graph2DPrintOptions(m_host, this);
}

void LoadsProfileWindow::placeWindow(int widthTwips, int heightTwips) {
    resize(px(widthTwips), px(heightTwips));
    const int left = m_host.mainScaleWidthTwips() / 2 + m_host.mainLeftTwips() - widthTwips / 2;
    int top = 0;
    if (const LoadsGraphSource* block = m_host.avgBlock())
        top = (block->topTwips() + block->heightTwips()) / 2 + 1000;
    move(std::max(0, px(left)), std::max(0, px(top)));
}

// ---- Monthly loads profile ----

frmEcGraphLoads::frmEcGraphLoads(ChartHost& host, QWidget* parent)
    : LoadsProfileWindow(host, ChartWindowKind::LoadsGraph, QStringLiteral("frmEcGraphLoads"), 4, 2500,
                         parent) {}

void frmEcGraphLoads::Form_Load() {
    applyModuleWindowFonts(this);
    setWindowTitle(GetResourceText(6593));
    TCSaveCommand->setToolTip(GetResourceText(6512));
    TCPrintCommand->setToolTip(GetResourceText(6511));
    GRPlotOptionsLabel->setText(GetResourceText(6501));
    for (int i = 0; i < 4; ++i)
        GRGraphCheck[i]->setText(GetResourceText(6594 + i));
    chkGROption[0]->setText(GetResourceText(6513));
    chkGROption[1]->setText(GetResourceText(6514));
    fitOptionsFrame();
    placeWindow(10780, 7200);
    Form_Resize();
    CreateGraph(*m_chart);
    CaptureGraphImages();
}

void frmEcGraphLoads::CreateGraph(ChartControl& chart) {
    CreateLoadsGraph(chart.model(), m_host.avgBlock(), m_host.metricChecked(), resourceTextSource());
    chart.draw();
    for (int i = 0; i < 4; ++i)
        GRGraphCheck[i]->setChecked(true);
}

void frmEcGraphLoads::GRGraphCheck_Click(int index) {
    if (index < 0 || index > 3) return;
    std::array<bool, 4> boxes{};
    for (int i = 0; i < 4; ++i)
        boxes[size_t(i)] = GRGraphCheck[i]->isChecked();
    applyLoadsGraphBox(m_chart->model(), index, boxes);
    m_chart->refresh();
}

// ---- Hybrid loads profile ----

frmEcGraphHybrid::frmEcGraphHybrid(ChartHost& host, QWidget* parent)
    : LoadsProfileWindow(host, ChartWindowKind::HybridGraph, QStringLiteral("frmEcGraphHybrid"), 8, 3400,
                         parent) {}

void frmEcGraphHybrid::Form_Load() {
    applyModuleWindowFonts(this);
    setWindowTitle(GetResourceText(12884));
    TCSaveCommand->setToolTip(GetResourceText(6512));
    TCPrintCommand->setToolTip(GetResourceText(6511));
    GRPlotOptionsLabel->setText(GetResourceText(6501));
    const ChartTextSource text = resourceTextSource();
    for (int i = 0; i < 8; ++i)
        GRGraphCheck[i]->setText(hybridBoxCaption(i, text));
    chkGROption[0]->setText(GetResourceText(6513));
    chkGROption[1]->setText(GetResourceText(6514));
    fitOptionsFrame();
    placeWindow(11700, 7200);
    Form_Resize();
    CreateGraph(*m_chart);
    CaptureGraphImages();
}

void frmEcGraphHybrid::CreateGraph(ChartControl& chart) {
    CreateHybridGraph(chart.model(), m_host.avgBlock(), m_host.metricChecked(), resourceTextSource());
    chart.draw();
    for (int i = 0; i < 8; ++i)
        GRGraphCheck[i]->setChecked(true);
}

void frmEcGraphHybrid::GRGraphCheck_Click(int index) {
    if (index < 0 || index > 7) return;
    applyHybridGraphBox(m_chart->model(), index, GRGraphCheck[index]->isChecked());
    m_chart->refresh();
}

} // namespace cvn
