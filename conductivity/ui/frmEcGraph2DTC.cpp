// The conductivity test graph window: its four charts drawn from the hourly graph table.
#include "conductivity/ui/frmEcGraph2DTC.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/ui/FilesInUse.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "common/ui/Printers.h"
#include "common/ui/StandardIcons.h"
#include "conductivity/core/LineSourceAnalysis.h"
#include "conductivity/ui/ConductivityControls.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPrinter>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace cvn {

namespace {

// A graph's picture written whole, or not at all; a failure says which file.
bool saveGraphImage(const QImage& image, const QString& name, bool jpeg, QString* failure) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, jpeg ? "JPG" : "BMP", jpeg ? 90 : -1)) return false;
    QString reason;
    if (writeFileAtomically(name, bytes, &reason)) return true;
    if (failure) *failure = fileNotWritten(name, reason);
    return false;
}

using conductivity_ui::text;

QToolButton* commandButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, int tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(standardIcon(parent, icon));
    b->setToolTip(text(tip));
    b->setAutoRaise(true);
    return b;
}

} // namespace

frmEcGraph2DTC::frmEcGraph2DTC(const conductivity::ConductivityTest* test, QWidget* parent)
    : QWidget(parent), m_test(test) {
    setObjectName(QStringLiteral("frmEcGraph2DTC"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text(6525));
    m_japaneseResources = text(1101).compare(QLatin1String("_JP."), Qt::CaseInsensitive) == 0;
    resize(10780 / 15, 7200 / 15);

    m_metricCheck = new QCheckBox(ProgramText(15005, QStringLiteral("Metric On/Off")), this);
    m_metricCheck->setObjectName(QStringLiteral("MetricCheck"));
    m_metricCheck->hide();

    auto* save = commandButton(this, QStringLiteral("TCSaveCommand"), QStyle::SP_DialogSaveButton, 6512);
    auto* print =
        commandButton(this, QStringLiteral("TCPrintCommand"), QStyle::SP_FileDialogDetailedView, 6511);
    auto* import = commandButton(this, QStringLiteral("TCImportCommand"), QStyle::SP_DialogOpenButton, 1502);
    connect(save, &QToolButton::clicked, this, &frmEcGraph2DTC::TCSaveCommand_Click);
    connect(print, &QToolButton::clicked, this, &frmEcGraph2DTC::TCPrintCommand_Click);
    connect(import, &QToolButton::clicked, this, &frmEcGraph2DTC::TCImportCommand_Click);

    m_view = new QChartView(this);
    m_view->setObjectName(QStringLiteral("ecGraph1"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(1000 / 15, 1000 / 15);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("frmGraph"));
    auto* fl = new QVBoxLayout(frame);
    auto* title = new QLabel(text(6501), frame);
    title->setObjectName(QStringLiteral("GRPlotOptionsLabel"));
    fl->addWidget(title);
    const int graphTexts[4] = {11515, 11516, 11517, 11554};
    for (int i = 0; i < 4; ++i) {
        m_graphCheck[i] = new QCheckBox(text(graphTexts[i]), frame);
        m_graphCheck[i]->setObjectName(QStringLiteral("GRGraphCheck_%1").arg(i));
        fl->addWidget(m_graphCheck[i]);
        connect(m_graphCheck[i], &QCheckBox::toggled, this, [this, i] { GRGraphCheck_Click(i); });
    }
    fl->addSpacing(12);
    const int optionTexts[3] = {6513, 6514, 6524};
    for (int i = 0; i < 3; ++i) {
        m_option[i] = new QCheckBox(text(optionTexts[i]), frame);
        m_option[i]->setObjectName(QStringLiteral("chkGROption_%1").arg(i));
        m_option[i]->setChecked(true);
        fl->addWidget(m_option[i]);
        connect(m_option[i], &QCheckBox::toggled, this, [this, i] { chkGROption_Click(i); });
    }
    fl->addStretch();
    frame->setFixedWidth(2500 / 15);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(print);
    buttons->addWidget(import);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_view, 1);
    body->addWidget(frame);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(body, 1);

    DemoTest();
}

void frmEcGraph2DTC::DemoTest() {
    m_chartTitle = m_japaneseResources ? QStringLiteral("Hourly Data") : text(11802);
    const QSignalBlocker b0(m_graphCheck[0]), b1(m_graphCheck[1]), b2(m_graphCheck[2]), b3(m_graphCheck[3]);
    m_graphCheck[0]->setChecked(true);
    for (int i = 1; i < 4; ++i)
        m_graphCheck[i]->setChecked(false);
    redraw();
}

void frmEcGraph2DTC::GRGraphCheck_Click(int index) {
    if (m_switching) return;
    m_switching = true;
    if (m_graphCheck[index]->isChecked()) {
        if (index == 1) {
            for (int i : {0, 2, 3})
                m_graphCheck[i]->setChecked(false);
        } else {
            m_graphCheck[1]->setChecked(false);
        }
    }
    m_switching = false;
    redraw();
}

void frmEcGraph2DTC::chkGROption_Click(int) {
    redraw();
}

void frmEcGraph2DTC::redraw() {
    const bool metric = mainWindowHost().metricMenuChecked();
    const bool tempTime = m_graphCheck[0]->isChecked(), tempLn = m_graphCheck[1]->isChecked();
    const bool power = m_graphCheck[2]->isChecked(), flow = m_graphCheck[3]->isChecked();
    const bool showFit = m_option[2]->isChecked();
    auto* chart = new QChart;
    chart->setTitle(m_chartTitle);
    QFont titleFont(QStringLiteral("Arial"), 10, QFont::Bold);
    chart->setTitleFont(titleFont);
    chart->setBackgroundBrush(Qt::white);
    // The screen look frames the chart in purple; the print look in white.
    chart->setBackgroundPen(QPen(m_printLook ? QColor(Qt::white) : QColor(128, 0, 128), 2));
    chart->setPlotAreaBackgroundBrush(QColor(245, 245, 245));
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->setVisible(m_option[1]->isChecked());
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (!m_option[0]->isChecked()) chart->setTitle(QString());
    const QFont axisFont(QStringLiteral("Arial"), 9, QFont::Bold);

    // Time axis: table row i stands for hour i - 2; a logarithmic axis
    // leaves out hour 0.
    QAbstractAxis* timeAxis;
    if (tempLn) {
        auto* log = new QLogValueAxis;
        log->setBase(10);
        log->setLabelFormat(QStringLiteral("%g"));
        timeAxis = log;
    } else {
        timeAxis = new QValueAxis;
    }
    auto niceLater = [](QAbstractAxis* a) {
        if (auto* v = qobject_cast<QValueAxis*>(a); v && v->min() < v->max()) v->applyNiceNumbers();
    };
    timeAxis->setTitleText(m_japaneseResources
                               ? QStringLiteral("Time (Hours)")
                               : text(9094) + QStringLiteral(" (") + text(9207) + QStringLiteral(")"));
    timeAxis->setTitleFont(axisFont);
    chart->addAxis(timeAxis, Qt::AlignBottom);

    // Series names: the fixed English texts with the Japanese library.
    auto named = [this](int id, const char* fixed) {
        return m_japaneseResources ? QString::fromLatin1(fixed) : text(id);
    };
    const QString tempUnit = metric ? text(2205) : text(2206);
    const QString flowUnit = metric ? text(2873) : text(3215);
    const QString powerTitle = text(4236) + QStringLiteral(" (") + text(11532) + QStringLiteral(")");
    const QString flowTitle = text(3213) + QStringLiteral(" (") + flowUnit + QStringLiteral(")");

    auto series = [&](int column, const QString& name, const QColor& colour, int width) {
        auto* s = new QLineSeries;
        s->setName(name);
        QPen pen(colour);
        pen.setWidth(width);
        if (column == 5) pen.setStyle(Qt::DashLine); // the fit over the measured rise
        s->setPen(pen);
        if (m_test)
            for (int i = 2; i <= m_test->x.numberOfTimeSteps; ++i) {
                const int h = conductivity::tableHour(i);
                if (tempLn && h <= 0) continue;
                const std::optional<double> v = m_test->x.cell(i, column);
                if (!v) continue;
                s->append(h, *v);
            }
        chart->addSeries(s);
        s->attachAxis(timeAxis);
        return s;
    };
    auto valueAxis = [&](const QString& title, Qt::Alignment side) {
        auto* a = new QValueAxis;
        a->setTitleText(title);
        a->setTitleFont(axisFont);
        a->setLabelsFont(axisFont);
        chart->addAxis(a, side);
        return a;
    };
    if (tempTime || tempLn || (!power && !flow)) {
        QValueAxis* tAxis =
            valueAxis(text(11565) + QStringLiteral(" (") + tempUnit + QStringLiteral(")"), Qt::AlignLeft);
        if (tempTime || tempLn)
            series(2, named(6526, "Temperature"), QColor(32, 64, 160), 2)->attachAxis(tAxis);
        if (showFit && (tempTime || tempLn || power || flow))
            series(5, named(6527, "Temperature (Fit)"), QColor(255, 0, 0), 2)->attachAxis(tAxis);
    } else if (showFit) {
        QValueAxis* tAxis =
            valueAxis(text(11565) + QStringLiteral(" (") + tempUnit + QStringLiteral(")"), Qt::AlignLeft);
        series(5, named(6527, "Temperature (Fit)"), QColor(255, 0, 0), 2)->attachAxis(tAxis);
    }
    if (power) {
        QValueAxis* pAxis =
            valueAxis(flow ? powerTitle + QStringLiteral(" & ") + flowTitle : powerTitle, Qt::AlignRight);
        series(4, named(9075, "Power"), QColor(128, 0, 128), 1)->attachAxis(pAxis);
        if (flow) series(7, named(3213, "Flow Rate"), QColor(0, 100, 0), 1)->attachAxis(pAxis);
    } else if (flow) {
        QValueAxis* fAxis = valueAxis(flowTitle, Qt::AlignRight);
        series(7, named(3213, "Flow Rate Only"), QColor(0, 100, 0), 1)->attachAxis(fAxis);
    }
    for (QAbstractAxis* a : chart->axes())
        niceLater(a);
    QChart* old = m_view->chart();
    m_view->setChart(chart);
    delete old;
}

QImage frmEcGraph2DTC::graphImage(int g) {
    std::array<bool, 4> before{};
    for (int i = 0; i < 4; ++i)
        before[i] = m_graphCheck[i]->isChecked();
    {
        std::array<QSignalBlocker, 4> blockers{
            QSignalBlocker(m_graphCheck[0]), QSignalBlocker(m_graphCheck[1]), QSignalBlocker(m_graphCheck[2]),
            QSignalBlocker(m_graphCheck[3])};
        for (int i = 0; i < 4; ++i)
            m_graphCheck[i]->setChecked(i == g);
    }
    redraw();
    QSize size = m_view->size();
    if (size.width() < 200 || size.height() < 150) size = QSize(7300 / 15, 5000 / 15);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        m_view->chart()->resize(size);
        m_view->scene()->render(&p, QRectF(QPointF(0, 0), size), m_view->chart()->rect());
    }
    {
        std::array<QSignalBlocker, 4> blockers{
            QSignalBlocker(m_graphCheck[0]), QSignalBlocker(m_graphCheck[1]), QSignalBlocker(m_graphCheck[2]),
            QSignalBlocker(m_graphCheck[3])};
        for (int i = 0; i < 4; ++i)
            m_graphCheck[i]->setChecked(before[i]);
    }
    redraw();
    return image;
}

std::array<QImage, 4> frmEcGraph2DTC::CaptureGraphImages() {
    std::array<QImage, 4> images;
    for (int g = 0; g < 4; ++g)
        images[g] = graphImage(g);
    return images;
}

bool frmEcGraph2DTC::Save_Selected(const QString& fileName, QString* failure) {
    const QFileInfo info(fileName);
    const bool jpeg = fileName.right(3).compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
    const QString base =
        info.suffix().isEmpty() ? fileName : fileName.left(fileName.size() - info.suffix().size() - 1);
    const std::array<QImage, 4> images = CaptureGraphImages();
    for (int g = 0; g < 4; ++g) {
        const QString name = base + QStringLiteral("_00%1.").arg(g + 1) +
                             (jpeg ? QStringLiteral("jpg") : QStringLiteral("bmp"));
        if (!saveGraphImage(images[g], name, jpeg, failure)) return false;
    }
    return true;
}

void frmEcGraph2DTC::showOnly(int graph) {
    for (int i = 0; i < 4; ++i)
        m_graphCheck[i]->setChecked(i == graph);
    QApplication::processEvents();
}

bool frmEcGraph2DTC::printCurrent(QPrinter& printer, QPainter& painter, bool newPage) {
    if (newPage && !printer.newPage()) return false;
    const QRect page = painter.viewport();
    QSize size = m_view->size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    m_view->render(&painter, QRectF(page.topLeft(), size));
    return true;
}

void frmEcGraph2DTC::Print_Selected(int16_t option) {
    m_printLook = true;
    redraw();
    if (option == 0 || option == 1) {
        const int question = option == 0 ? 6532 : 6533;
        if (MsgBox(this, text(question) + u'?', vbOKCancel) == vbOK) {
            QPrinter printer(QPrinter::HighResolution);
            if (choosePrinter(this, printer)) {
                QPainter painter;
                if (painter.begin(&printer)) {
                    if (option == 0) {
                        printCurrent(printer, painter, false);
                    } else {
                        // Each graph on its own page; the window then shows the last.
                        for (int g = 0; g < 4; ++g) {
                            showOnly(g);
                            if (!printCurrent(printer, painter, g > 0)) break;
                        }
                    }
                    painter.end();
                }
            }
        }
    }
    m_printLook = false;
    redraw();
}

void frmEcGraph2DTC::Save_Select_Choice(int16_t option) {
    m_saveChoiceMade = option != 100;
    if (m_saveChoiceMade) m_saveAllGraphs = option != 0;
}

bool frmEcGraph2DTC::TCSaveCommand_Click() {
    const QString folder =
        documentsFile(QStringLiteral("Thermal Conductivity/Thermal Conductivity Graph Images"), true);
    QDir().mkpath(folder);
    m_saveChoiceMade = false;
    askGraphSaveOptions(this);
    if (!m_saveChoiceMade) return false;
    const QString chosen = chooseExportFile(
        this, text(6512), QStringLiteral("Pictures (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|All files (*.*)|*.*"),
        QDir(folder).filePath(QStringLiteral("TCGraph01.bmp")));
    if (chosen.isEmpty()) return false;
    bool written;
    QString failure;
    if (m_saveAllGraphs) {
        written = Save_Selected(chosen, &failure);
    } else {
        int current = 0;
        for (int i = 0; i < 4; ++i)
            if (m_graphCheck[i]->isChecked()) current = i;
        const bool jpeg = chosen.right(3).compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
        written = saveGraphImage(graphImage(current), chosen, jpeg, &failure);
    }
    if (!written)
        MsgBox(this,
               failure.isEmpty() ? text(6512) + QStringLiteral(": ") + QDir::toNativeSeparators(chosen)
                                 : failure,
               vbExclamation);
    return written;
}

void frmEcGraph2DTC::TCPrintCommand_Click() {
    askGraphPrintOptions(this);
}

void frmEcGraph2DTC::TCImportCommand_Click() {
    if (importAndCalculate) importAndCalculate();
    DemoTest();
    m_option[2]->setChecked(false);
}

void frmEcGraph2DTC::closeEvent(QCloseEvent* event) {
    if (!m_unloaded) {
        m_unloaded = true;
        if (onUnload) onUnload();
    }
    QWidget::closeEvent(event);
}

} // namespace cvn
