// The "Graph of Results" window: monthly results, series choice, print and save.
#include "charts/ui/frmGraph.h"

#include "charts/core/ChartImages.h"
#include "charts/core/LoadsGraphs.h"
#include "charts/ui/ChartControl.h"
#include "charts/ui/GraphOptionDialogs.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/ui/FilesInUse.h"
#include "common/ui/MessageBox.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

namespace cvn {

namespace {

constexpr int kTwips = 15; // twips a pixel

QRect twips(int left, int top, int width, int height) {
    return QRect(left / kTwips, top / kTwips, width / kTwips, height / kTwips);
}

struct SeriesLook {
    int caption;      // library text of the box and the series
    int yAxis;        // 1 temperatures, 2 loads
    VbColour checked; // given when the box is checked; -1 none
    VbColour initial; // the colour the chart starts with
};

// The chart's own colours for the series that get no fixed one.
const SeriesLook kSeries[frmGraph::kSeriesCount] = {
    {9074, 2, kDefaultColour, rgbColour(0, 128, 0)},          // "Q"
    {9075, 2, kDefaultColour, rgbColour(128, 0, 128)},        // "Power"
    {17450, 1, rgbColour(128, 128, 0), rgbColour(255, 0, 0)}, // "Borewall Temperature"
    {17451, 1, rgbColour(0, 0, 255), rgbColour(0, 128, 128)}, // "Fluid Temperature, Tf"
    {17452, 1, kDefaultColour, rgbColour(255, 128, 0)},       // "Exit WT"
    {10000, 1, rgbColour(0, 0, 128), rgbColour(0, 0, 128)},   // "EWT"
    {9080, 1, kDefaultColour, rgbColour(0, 160, 255)},        // "Minimum EWT"
    {9081, 1, kDefaultColour, rgbColour(192, 0, 0)},          // "Maximum EWT"
};

// Controls that stay on the printed picture.
const char* const kPrintTag = "Print";

} // namespace

void ShowChartLegend(ChartControl& chart, bool show) {
    ChartModel& m = chart.model();
    if (show) {
        m.setLegendStyle(QStringLiteral("Font=Arial|8|bold"), m.legendTextColour(), m.legendBackColour(),
                         m.legendBorderColour());
        m.setLegendAtTop(true);
    }
    m.setLegendShown(show);
    chart.refresh();
}

void ShowChartTitle(ChartControl& chart, const QString& text, bool show) {
    ChartModel& m = chart.model();
    if (show) {
        m.setTitleStyle(text, QStringLiteral("Font=Arial|12"), 0, true);
    } else {
        m.setTitleText(QString());
        m.setTitleShown(false);
    }
    chart.refresh();
}

QImage CaptureWindowPicture(QWidget& window) {
    return window.grab(QRect(QPoint(0, 0), window.size())).toImage();
}

frmGraph::frmGraph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(GetResourceText(6500)); // "Graph of Results"
    layOut();

    ChartModel& m = MSChart1->model();
    m.setLegendShown(false);
    m.setTitleShown(false);
    m.selectXAxis();
    m.setAxisTitle(monthsAxisTitle([](int id) { return GetResourceText(id); }), QString(), 0);
    m.setXAxisRange(1, 12, 11);
    m.selectYAxis(1);
    m.setAxisTitle(GetResourceText(9083), QString(), 0);     // "Temperature (F)"
    const int loadsAxis = m.addYAxis(GetResourceText(2009)); // "Loads"
    m.selectYAxis(loadsAxis);
    m.setYAxisRight(true);
    for (int i = 0; i < kSeriesCount; ++i) {
        m.selectYAxis(kSeries[i].yAxis);
        m.addSeries(GetResourceText(kSeries[i].caption));
        m.setLine(kSeries[i].initial, 2);
    }
    // As laid out only EWT is shown.
    for (int i = 0; i < kSeriesCount; ++i)
        GRGraphCheck[size_t(i)]->setChecked(i == EWT);
    for (int i = 0; i < kSeriesCount; ++i)
        GRGraphCheck_Click(i);
}

void frmGraph::layOut() {
    resize(QSize(11700 / kTwips, 6900 / kTwips));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(0, 0, 8655, 6255));

    MSChart1 = new ChartControl(this);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setProperty("Tag", QString::fromLatin1(kPrintTag));
    MSChart1->setGeometry(twips(0, 0, 8640, 6255));

    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips(8640, 0, 3000, 6600));

    auto button = [this](const char* name, int caption, int top) {
        auto* b = new QPushButton(GetResourceText(caption), Frame2);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(twips(120, top, 2040, 400));
        return b;
    };
    cmdAddTitle = button("cmdAddTitle", 17453, 120);      // "Add Title"
    cmdAddLegend = button("cmdAddLegend", 17454, 600);    // "Add Legend"
    cmdPrintGraph = button("cmdPrintGraph", 16357, 1080); // "Print"
    Command1 = button("Command1", 17455, 1560);           // "Save as Bitmap"

    auto* line = new QFrame(Frame2);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(twips(120, 2080, 2040, 30));

    Frame1 = new QFrame(Frame2);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(60, 2200, 2880, 4300));
    GRPlotOptionsLabel = new QLabel(GetResourceText(6501), Frame1); // "Graph Data"
    GRPlotOptionsLabel->setObjectName(QStringLiteral("GRPlotOptionsLabel"));
    GRPlotOptionsLabel->setGeometry(twips(60, 60, 2060, 300));
    auto* line2 = new QFrame(Frame1);
    line2->setObjectName(QStringLiteral("Line2"));
    line2->setFrameShape(QFrame::HLine);
    line2->setGeometry(twips(60, 400, 2060, 30));
    for (int i = 0; i < kSeriesCount; ++i) {
        auto* box = new QCheckBox(GetResourceText(kSeries[i].caption), Frame1);
        box->setObjectName(QStringLiteral("GRGraphCheck_%1").arg(i));
        box->setGeometry(twips(60, 480 + i * 460, 2780, 400));
        GRGraphCheck[size_t(i)] = box;
        connect(box, &QCheckBox::clicked, this, [this, i] { GRGraphCheck_Click(i); });
    }

    connect(cmdAddTitle, &QPushButton::clicked, this, &frmGraph::cmdAddTitle_Click);
    connect(cmdAddLegend, &QPushButton::clicked, this, &frmGraph::cmdAddLegend_Click);
    connect(cmdPrintGraph, &QPushButton::clicked, this, &frmGraph::cmdPrintGraph_Click);
    connect(Command1, &QPushButton::clicked, this, &frmGraph::Command1_Click);
    MSChart1->raise();
}

void frmGraph::setMonthlyResults(int series, const QVector<double>& values) {
    if (series < 0 || series >= kSeriesCount) return;
    ChartModel& m = MSChart1->model();
    m.selectSeries(series);
    m.clearPoints();
    for (int k = 0; k < values.size(); ++k)
        m.addPoint(k + 1, values[k]);
    MSChart1->refresh();
}

void frmGraph::cmdAddTitle_Click() {
    titleShown = !titleShown;
    ShowChartTitle(*MSChart1, GetResourceText(17456), titleShown); // "Monthly Results"
}

void frmGraph::cmdAddLegend_Click() {
    legendShown = !legendShown;
    ShowChartLegend(*MSChart1, legendShown);
}

void frmGraph::GRGraphCheck_Click(int index) {
    if (index < 0 || index >= kSeriesCount) return;
    ChartModel& m = MSChart1->model();
    const bool on = GRGraphCheck[size_t(index)]->isChecked();
    m.selectSeries(index);
    m.setSeriesHidden(!on);
    if (on && kSeries[index].checked != kDefaultColour) m.setLine(kSeries[index].checked, 2);

    bool temperatures = false, loads = false;
    for (int i = 0; i < kSeriesCount; ++i) {
        if (!GRGraphCheck[size_t(i)]->isChecked()) continue;
        (i < 2 ? loads : temperatures) = true;
    }
    m.selectYAxis(1);
    m.setYAxisHidden(!temperatures);
    m.setGridLineStyle(0);
    m.setGridLines(kDefaultColour, temperatures, false);
    m.selectYAxis(2);
    m.setYAxisHidden(!loads);
    m.setGridLineStyle(1);
    m.setGridLines(kDefaultColour, loads, false);
    MSChart1->refresh();
}

void frmGraph::ShowNonPrintControls(bool visible) {
    const QList<QWidget*> all = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : all) {
        if (w->property("Tag").toString() == QLatin1String(kPrintTag)) continue;
        w->setVisible(visible);
    }
}

void frmGraph::cmdPrintGraph_Click() {
    ShowNonPrintControls(false);
    bool printed = false;
    QPrinter printer(QPrinter::HighResolution);
    const bool chosen = useDefaultPrinter(this, printer);
    if (chosen) {
        QPainter painter;
        if (painter.begin(&printer)) {
            const QImage image = CaptureWindowPicture(*this);
            const QRect page = painter.viewport();
            QSize size = image.size();
            size.scale(page.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRect(page.topLeft(), size), image);
            printed = painter.end();
        }
    }
    // A print to a file refused as in use has been said so; nothing more is said then.
    if (!printed && (chosen || printer.outputFileName().isEmpty()))
        MsgBox(this, GetResourceText(17457), vbOKOnly); // "The form can't be printed."
    ShowNonPrintControls(true);
}

void frmGraph::Command1_Click() {
    // The capture holds the chart, not the panel beside it.
    const int width = this->width();
    resize(MSChart1->width(), height());
    m_picture = CaptureWindowPicture(*this);
    resize(width, height());
    Picture1->setPixmap(QPixmap::fromImage(m_picture));

    const QDateTime now = QDateTime::currentDateTime();
    const QString folder = QDir(documentsPath()).filePath(QStringLiteral("Graph Images"));
    QDir().mkpath(folder);
    const QString name = QStringLiteral("CVNImage_") + now.toString(QStringLiteral("ddMMyy")) +
                         QLatin1Char('_') + now.toString(QStringLiteral("HHmmss"));
    const QString filter = QStringLiteral("All Files (*.*)|*.*|Bitmap Files(*.bmp)|*.bmp");
    const QString path = chooseExportFile(this, QString(), filter, QDir(folder).filePath(name));
    if (path.isEmpty()) return;
    // Written whole or not at all; a failure says which file.
    QString reason;
    if (!saveBitmapFile(m_picture, path, &reason)) MsgBox(this, fileNotWritten(path, reason), vbExclamation);
}

} // namespace cvn
