// The frame every 2D chart window shares: chart area and options frame.
#include "charts/ui/ChartWindow.h"
#include "common/ui/FilesInUse.h"
#include "common/ui/WindowKeys.h"

#include "charts/core/GraphHomes.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace cvn {

ChartWindow::ChartWindow(ChartHost& host, ChartWindowKind kind, const QString& formName,
                         const QString& chartName, const ChartFrameConstants& layout, QWidget* parent)
    : QWidget(parent), m_host(host), m_kind(kind), m_layout(layout) {
    setObjectName(formName);
    setAttribute(Qt::WA_DeleteOnClose);
    // A graph window has no Cancel: Escape closes it.
    escapeCloses(this);

    picGraph = new QFrame(this);
    picGraph->setObjectName(QStringLiteral("picGraph"));
    m_chart = new ChartControl(picGraph);
    m_chart->setObjectName(chartName);
    connect(m_chart, &ChartControl::message, this, &ChartWindow::ecGraph_Message);

    frmGraph = new QFrame(this);
    frmGraph->setObjectName(QStringLiteral("frmGraph"));
    m_sideLine = new QFrame(frmGraph);
    m_sideLine->setFrameShape(QFrame::VLine);
    m_sideLine->setFrameShadow(QFrame::Sunken);
    GRPlotOptionsLabel = new QLabel(frmGraph);
    GRPlotOptionsLabel->setObjectName(QStringLiteral("GRPlotOptionsLabel"));
    for (int i = 0; i < 2; ++i) {
        QCheckBox* box = new QCheckBox(frmGraph);
        box->setObjectName(QStringLiteral("chkGROption_%1").arg(i));
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this, i] { chkGROption_Click(i); });
        chkGROption[size_t(i)] = box;
    }
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::makeSelectorBoxes(int count, int left, const std::function<int(int)>& topOf, int width) {
    for (int i = 0; i < count; ++i) {
        QCheckBox* box = new QCheckBox(frmGraph);
        box->setObjectName(QStringLiteral("GRGraphCheck_%1").arg(i));
        box->setGeometry(px(left), px(topOf(i)), px(width), px(255));
        GRGraphCheck << box;
    }
}

void ChartWindow::fitOptionsFrame() {
    int right = 0; // pixels, in the frame
    for (QWidget* w : frmGraph->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
            text = l->text();
        if (text.isEmpty()) continue;
        const int wanted = w->sizeHint().width();
        if (wanted > w->width()) w->resize(wanted, w->height());
        right = std::max(right, w->x() + w->width());
    }
    // The margin the frame keeps right of its controls.
    const int needed = (right + 8) * kTwipsPerPixel;
    if (needed > m_layout.frameWidth) m_layout.frameWidth = needed;
}

void ChartWindow::chkGROption_Click(int index) {
    if (index == 0)
        m_chart->setTitleShown(chkGROption[0]->isChecked());
    else if (index == 1)
        m_chart->setLegendShown(chkGROption[1]->isChecked());
}

void ChartWindow::ecGraph_Message(const QString& text1, const QString& text2) {
    // Only to be read: an OK button, not Abort/Retry/Ignore buttons that do nothing.
    MsgBox(this, text1 + QStringLiteral("\r\n") + text2, vbOKOnly);
}

void ChartWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void ChartWindow::Form_Resize() {
    // Nothing while the window (or the frame it lives in) is minimised.
    for (const QWidget* w = this; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->isMinimized()) return;
    const ChartFrameLayout l =
        chartFrameLayout(m_layout, width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    const QPoint origin = chartAreaOrigin();
    picGraph->setGeometry(px(origin.x()), px(origin.y()), px(l.areaWidth), px(l.areaHeight));
    m_chart->moveTwips(l.controlLeft, l.controlTop, l.controlWidth, l.controlHeight);
    frmGraph->setGeometry(px(l.frameLeft), px(origin.y()), px(m_layout.frameWidth), px(l.frameHeight));
    m_sideLine->setGeometry(0, 0, 2, px(l.areaHeight));
    layoutExtras(l);
}

void ChartWindow::closeEvent(QCloseEvent* event) {
    if (!m_unloaded) {
        m_unloaded = true;
        m_host.setWindowExists(m_kind, false);
        m_host.addToWindowCounter(-1);
    }
    event->accept();
}

bool ChartWindow::selectorState(int index) const {
    return index >= 0 && index < GRGraphCheck.size() && GRGraphCheck[index]->isChecked();
}

void ChartWindow::setSelectorState(int index, bool on) {
    if (index >= 0 && index < GRGraphCheck.size()) GRGraphCheck[index]->setChecked(on);
}

void ChartWindow::showGraph(int index) {
    for (int j = 0; j < graphCount(); ++j)
        setSelectorState(j, j == index);
}

void ChartWindow::printGraphs(const QList<int>& graphs) {
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(this, printer)) return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_chart->print(printer, painter, false); // reports that the printer could not be started
        return;
    }
    bool first = true;
    for (int graph : graphs) {
        if (graph >= 0) {
            showGraph(graph);
            QApplication::processEvents();
        }
        if (!m_chart->print(printer, painter, !first)) break;
        first = false;
    }
    painter.end();
}

void ChartWindow::Print_Selected(int16_t option) {
    if (option != 0 && option != 1) return;
    ChartModel& model = m_chart->model();
    model.setPrintAppearance(true);
    m_chart->draw();
    if (option == 0) {
        if (MsgBox(this, GetResourceText(6532) + u'?', vbOKCancel) == vbOK) printGraphs({-1});
    } else {
        if (MsgBox(this, GetResourceText(6533) + u'?', vbOKCancel) == vbOK) {
            QList<int> all;
            for (int i = 0; i < graphCount(); ++i)
                all << i;
            printGraphs(all);
        }
    }
    model.setPrintAppearance(false);
    model.setBackground(kWhite, kWhite);
    model.setFrameColour(frameColourAfterPrint());
    m_chart->draw();
}

void ChartWindow::Save_Select_Choice(int16_t option) {
    if (option == 100) {
        m_saveFlag = false;
        return;
    }
    m_saveFlag = true;
    m_allGraphs = option != 0;
}

void ChartWindow::reportSaveFailure(const QString& fileName, const QString& reason) {
    QString text = ProgramText(16616, QStringLiteral("The picture could not be saved as %1."))
                       .arg(QDir::toNativeSeparators(fileName));
    if (!reason.isEmpty()) text += QStringLiteral("\r\n") + reason;
    MsgBox(this, text, vbExclamation | vbOKOnly);
}

bool ChartWindow::saveGraphOnShow(const QString& fileName) {
    const QImage picture = m_chart->picture();
    if (!isJpegName(fileName)) {
        QString reason;
        if (saveChartPicture(picture, fileName, &reason)) return true;
        reportSaveFailure(fileName, reason);
        return false;
    }
    if (!m_dib) m_dib = std::make_unique<cDIBSection>();
    m_dib->CreateFromPicture(picture);
    try {
        return SaveJPG(*m_dib, fileName, kJpegQuality);
    } catch (const VbError& e) {
        reportSaveFailure(fileName, e.description());
        return false;
    }
}

void ChartWindow::saveCommand(const QString& proposedFileName) {
    const QString proposed = graphImagesFile(proposedFileName);
    m_saveFlag = false;
    Graph2DSaveOptions(m_host, this);
    if (!m_saveFlag) return;
    const QString chosen = chooseExportFile(
        this, GetResourceText(6512),
        QStringLiteral("Pictures (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|All files (*.*)|*.*"), proposed);
    if (!chosen.isEmpty()) {
        if (m_allGraphs)
            Save_Selected(chosen);
        else
            saveGraphOnShow(chosen);
    }
    QDir::setCurrent(documentsPath());
}

bool ChartWindow::Save_Selected(const QString& fileName) {
    if (fileName.size() < 4) {
        reportSaveFailure(fileName, QString());
        return false;
    }
    const int n = graphCount();
    QList<bool> noted;
    for (int i = 0; i < n; ++i)
        noted << selectorState(i);
    while (m_picHold.size() < n)
        m_picHold << QImage();
    for (int i = 0; i < n; ++i) {
        showGraph(i);
        QApplication::processEvents();
        const QImage picture = m_chart->picture();
        m_picHold[i] = picture;
        const QString name = numberedGraphName(fileName, i);
        QString reason;
        bool written = false;
        if (isJpegName(fileName)) {
            if (!m_dib) m_dib = std::make_unique<cDIBSection>();
            m_dib->CreateFromPicture(picture);
            try {
                written = SaveJPG(*m_dib, name, kJpegQuality);
            } catch (const VbError& e) {
                reason = e.description();
            }
        } else {
            written = saveBitmapFile(picture, name, &reason);
        }
        if (!written) {
            reportSaveFailure(name, reason);
            return false;
        }
    }
    for (int i = 0; i < n; ++i) {
        setSelectorState(i, noted[i]);
        QApplication::processEvents();
    }
    return true;
}

void ChartWindow::CaptureGraphImages() {
    const int n = graphCount();
    QList<bool> noted;
    for (int i = 0; i < n; ++i)
        noted << selectorState(i);
    m_picHold.clear();
    for (int i = 0; i < n; ++i) {
        showGraph(i);
        QApplication::processEvents();
        m_picHold << m_chart->picture();
    }
    for (int i = 0; i < n; ++i) {
        setSelectorState(i, noted[i]);
        QApplication::processEvents();
    }
}

} // namespace cvn
