#include "borehole/ui/frmEcGraph3DForm.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>

namespace cvn {

namespace {

bool openGLAvailable() {
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.create();
    return context.makeCurrent(&surface);
}

QColor colourOf(unsigned rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// "font=Arial|bold|9"
QFont fontOf(const QString& spec) {
    QFont f;
    const QStringList parts = QString(spec).remove(QStringLiteral("font=")).split(u'|');
    if (!parts.isEmpty()) f.setFamily(parts[0]);
    if (parts.contains(QStringLiteral("bold"))) f.setBold(true);
    if (parts.size() > 2) f.setPointSize(parts.last().toInt());
    return f;
}

} // namespace

class frmEcGraph3DForm::Chart : public GMapChart {
public:
    Chart(frmEcGraph3DForm& form) : m_form(form) {}

    void clear() override {
        Q3DSurface* g = m_form.m_graph;
        for (QSurface3DSeries* s : g->seriesList()) {
            g->removeSeries(s);
            delete s;
        }
        m_form.m_values.clear();
        m_form.m_title->clear();
    }
    void setTitle(const QString& title, const QString& font) override {
        m_form.m_title->setFont(fontOf(font));
        m_form.m_title->setText(QString(title).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    void setAxisTitles(const QString& x, const QString& y, const QString& z, unsigned rgb) override {
        Q3DSurface* g = m_form.m_graph;
        const QString titles[3] = {x, y, z};
        QValue3DAxis* axes[3] = {g->axisX(), g->axisZ(), g->axisY()}; // the map's y runs along the depth axis
        for (int i = 0; i < 3; ++i) {
            axes[i]->setTitle(titles[i]);
            axes[i]->setTitleVisible(true);
        }
        g->activeTheme()->setLabelTextColor(colourOf(rgb));
    }
    void setSurface(int xCount, double xMin, double xMax, int yCount, double yMin, double yMax,
                    const std::vector<std::vector<float>>& values) override {
        auto* proxy = new QSurfaceDataProxy;
        auto* rows = new QSurfaceDataArray;
        rows->reserve(yCount);
        for (int j = 0; j < yCount; ++j) {
            auto* row = new QSurfaceDataRow(xCount);
            const double y = yCount > 1 ? yMin + (yMax - yMin) * j / (yCount - 1) : yMin;
            for (int i = 0; i < xCount; ++i) {
                const double x = xCount > 1 ? xMin + (xMax - xMin) * i / (xCount - 1) : xMin;
                (*row)[i].setPosition(QVector3D(float(x), values[size_t(i)][size_t(j)], float(y)));
            }
            rows->append(row);
        }
        proxy->resetArray(rows);
        auto* series = new QSurface3DSeries(proxy);
        // Colour levels: white at 0, green at 1.
        QLinearGradient levels(0, 0, 1, 100);
        levels.setColorAt(0.0, Qt::white);
        levels.setColorAt(1.0, QColor(0, 128, 0));
        series->setBaseGradient(levels);
        series->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
        series->setDrawMode(QSurface3DSeries::DrawSurfaceAndWireframe);
        Q3DSurface* g = m_form.m_graph;
        g->axisX()->setRange(float(xMin), float(xMax));
        g->axisZ()->setRange(float(yMin), float(yMax));
        g->axisY()->setRange(0.0f, 1.0f);
        g->addSeries(series);
        m_form.m_values = values;
    }
    void redraw() override { m_form.update(); }

private:
    frmEcGraph3DForm& m_form;
};

frmEcGraph3DForm::frmEcGraph3DForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmEcGraph3DForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);
    if (openGLAvailable()) {
        m_graph = new Q3DSurface;
        QWidget* container = QWidget::createWindowContainer(m_graph, this);
        container->setObjectName(QStringLiteral("ecGraph3D1"));
        container->setMinimumSize(400, 360);
        layout->addWidget(container, 1);
        m_chart = std::make_unique<Chart>(*this);
    } else {
        auto* none = new QLabel(QStringLiteral("OpenGL is not available: the 3D map cannot be drawn."), this);
        layout->addWidget(none, 1);
    }
    m_print = new QPushButton(QStringLiteral("Print"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_print->setEnabled(m_graph != nullptr);
    connect(m_print, &QPushButton::clicked, this, &frmEcGraph3DForm::cmdPrint_Click);
    layout->addWidget(m_print, 0, Qt::AlignRight);
}

frmEcGraph3DForm::~frmEcGraph3DForm() = default;

QString frmEcGraph3DForm::titleText() const {
    return m_title->text();
}

void frmEcGraph3DForm::cmdPrint_Click() {
    if (!m_graph) return;
    const QImage picture = m_graph->renderToImage(4);
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    painter.drawText(page.adjusted(0, 0, 0, -page.height() * 4 / 5), Qt::AlignCenter, m_title->text());
    const QImage scaled = picture.scaled(page.width(), page.height() * 4 / 5, Qt::KeepAspectRatio);
    painter.drawImage(QPoint(0, page.height() / 5), scaled);
}

void frmEcGraph3DForm::closeEvent(QCloseEvent* event) {
    if (onClosed) onClosed();
    onClosed = nullptr;
    QWidget::closeEvent(event);
}

} // namespace cvn
