// The g-function 3D map window: a borehole field's map as a surface with its scale.
#include "borehole/ui/frmEcGraph3DForm.h"

#include "common/core/Resources.h"
#include "common/ui/LanguageFonts.h"
#include "common/ui/Printers.h"

#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>

namespace cvn {

namespace {

bool openGLAvailable() {
    // The 3D surface needs a real window system: on the offscreen platform
    // a context can be made, but drawing the surface fails.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.create();
    return context.makeCurrent(&surface);
}

// The map's labels (points of the 3D scene's font) and the corner it is
// seen from (degrees), and how near.
constexpr int kLabelPoints = 32;
constexpr float kViewTurn = -40.0f;
constexpr float kViewElevation = 28.0f;
// Zoom (percent) at which the whole field, its labels and axis titles
// included, fits the chart.
constexpr float kViewZoom = 80.0f;
constexpr float kViewAimBelow = -0.7f;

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
            // The field's axes lie on the floor: their labels and titles turn
            // towards the viewer (up to square on) instead of lying flat, where
            // on paper they shrink to unreadable slivers.
            const bool floor = i < 2;
            axes[i]->setTitleFixed(!floor);
            if (floor) axes[i]->setLabelAutoRotation(90.0f);
            // Whole numbers on the field's axes, two decimals on the 0..1 axis.
            axes[i]->setLabelFormat(i == 2 ? QStringLiteral("%.2f") : QStringLiteral("%.0f"));
        }
        Q3DTheme* theme = g->activeTheme();
        theme->setLabelTextColor(colourOf(rgb));
        // Labels large enough to read at the window's size, on a light
        // ground, yet small enough that neighbouring ticks stay apart.
        QFont font = theme->font();
        font.setPointSize(kLabelPoints);
        theme->setFont(font);
        theme->setLabelBackgroundEnabled(true);
        theme->setLabelBackgroundColor(QColor(255, 255, 255, 200));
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
        // Seen from a corner, above the field: both of its axes run across
        // the picture, so that their tick labels stand apart.
        Q3DCamera* camera = g->scene()->activeCamera();
        camera->setCameraPosition(kViewTurn, kViewElevation, kViewZoom);
        // Aimed below the centre, so that the near corner's labels and the
        // floor axes' titles stay inside the chart.
        camera->setTarget(QVector3D(0.0f, kViewAimBelow, 0.0f));
        m_form.m_values = values;
    }
    void redraw() override { m_form.update(); }

private:
    frmEcGraph3DForm& m_form;
};

namespace {

// Twips to pixels: 15 twips per pixel at 96 dpi.
int px(int twips) {
    return twips / 15;
}

// The chart control's place in the window, twips: its top edge lies at
// least this low, below the hints.
constexpr int kChartLeft = 120;
constexpr int kChartTop = 1080;
// Pixels between the hints and the buttons.
constexpr int kButtonGap = 8;

} // namespace

frmEcGraph3DForm::frmEcGraph3DForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmEcGraph3DForm"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The mouse hints, in the room left of the two buttons: each hint wraps
    // where its language's text is longer than a line, and the box grows
    // down to hold them all (the chart starts below it).
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2_0"));
    auto* hints = new QVBoxLayout(Frame2);
    hints->setContentsMargins(4, 4, 4, 4);
    hints->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(Frame2);
        l->setObjectName(QStringLiteral("Label6_%1").arg(i));
        l->setWordWrap(true);
        hints->addWidget(l);
        Label6[size_t(i)] = l;
    }

    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(px(10440), px(100), px(1095), px(375));
    connect(CloseButton, &QPushButton::clicked, this, &frmEcGraph3DForm::CloseButton_Click);

    // The print button just left of the Close button.
    PrintButton = new QToolButton(this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setIcon(
        QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileIcon)));
    PrintButton->setGeometry(CloseButton->x() - kButtonGap - px(495), px(100), px(495), px(495));
    connect(PrintButton, &QToolButton::clicked, this, &frmEcGraph3DForm::PrintButton_Click);
    placeHints();

    // The chart control: its title above the surface.
    m_chartArea = new QWidget(this);
    m_chartArea->setObjectName(QStringLiteral("ecGraph3D1"));
    m_chartArea->setGeometry(px(kChartLeft), px(kChartTop), px(11175), px(7095));
    auto* layout = new QVBoxLayout(m_chartArea);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(m_chartArea);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);
    if (openGLAvailable()) {
        m_graph = new Q3DSurface;
        QWidget* container = QWidget::createWindowContainer(m_graph, m_chartArea);
        container->setObjectName(QStringLiteral("ecGraph3D1Surface"));
        layout->addWidget(container, 1);
        m_chart = std::make_unique<Chart>(*this);
    } else {
        auto* none = new QLabel(
            ResourceTextOr(16107, QStringLiteral("OpenGL is not available: the 3D map cannot be drawn.")),
            m_chartArea);
        none->setAlignment(Qt::AlignCenter);
        layout->addWidget(none, 1);
    }
    PrintButton->setEnabled(m_graph != nullptr);
}

frmEcGraph3DForm::~frmEcGraph3DForm() = default;

void frmEcGraph3DForm::Form_Load() {
    applyLanguageFonts(this);
    setWindowTitle(ResourceTextOr(6503, QStringLiteral("G-Function 3D Map")));
    resize(px(12000), px(9100));
    const char* hints[4] = {
        "Using the mouse...",
        "  Click & drag to rotate the image or to move the color or legend tables. Hover to show tooltips.",
        "  Shift+Click & drag to pan.  Ctrl-Click & drag up/down to zoom in/out.",
        "  Ctrl+Shift+Click & drag to adjust xyz proportions. Alt+Click or Alt+RightClick to zoom/unzoom."};
    for (int i = 0; i < 4; ++i)
        Label6[size_t(i)]->setText(ResourceTextOr(6506 + i, QString::fromLatin1(hints[i])));
    CloseButton->setText(ResourceTextOr(5126, QStringLiteral("Close")));
    // A translated Close wider than its button widens it to the left.
    const int closeWidth = std::max(
        px(1095), CloseButton->fontMetrics().horizontalAdvance(CloseButton->text().remove(u'&')) + 16);
    CloseButton->setGeometry(CloseButton->geometry().right() + 1 - closeWidth, CloseButton->y(), closeWidth,
                             CloseButton->height());
    PrintButton->move(CloseButton->x() - kButtonGap - PrintButton->width(), PrintButton->y());
    PrintButton->setToolTip(ResourceTextOr(6511, QStringLiteral("Print Graph")));
    placeHints();
    Form_Resize();
}

void frmEcGraph3DForm::placeHints() {
    const int left = px(120);
    const int width = std::max(px(1000), PrintButton->x() - kButtonGap - left);
    const int height = std::max(px(1070), Frame2->heightForWidth(width));
    Frame2->setGeometry(left, 0, width, height);
}

int frmEcGraph3DForm::chartTop() const {
    return std::max(px(kChartTop), Frame2->geometry().bottom() + 2);
}

QString frmEcGraph3DForm::titleText() const {
    return m_title->text();
}

void frmEcGraph3DForm::Form_Resize() {
    if (isMinimized()) return;
    // The chart keeps its left edge, starts below the hints and fills the
    // window, at least 1000 twips each way; the hints and the buttons stay
    // where they are.
    const int top = chartTop();
    const int w = std::max(width() * 15 - kChartLeft - 300, 1000);
    const int h = std::max((height() - top) * 15 - 650, 1000);
    m_chartArea->setGeometry(px(kChartLeft), top, px(w), px(h));
}

void frmEcGraph3DForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmEcGraph3DForm::PrintButton_Click() {
    if (!m_graph) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!choosePrinter(this, printer)) return;
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QRect page = painter.viewport();
    const int titleHeight = page.height() / 5;
    QFont font = m_title->font();
    font.setPointSizeF(std::max(6.0, font.pointSizeF()));
    painter.setFont(font);
    painter.drawText(QRect(page.left(), page.top(), page.width(), titleHeight), Qt::AlignCenter,
                     m_title->text());
    // Drawn at the page's own resolution (within what the graphics card
    // renders), so that the axis labels print sharp rather than as an
    // enlarged screen picture.
    const QSize screen = m_graph->size().isEmpty() ? QSize(4, 3) : m_graph->size();
    QSize target = screen.scaled(page.width(), page.height() - titleHeight, Qt::KeepAspectRatio);
    if (target.width() > 4096 || target.height() > 4096) target.scale(4096, 4096, Qt::KeepAspectRatio);
    const QImage picture = m_graph->renderToImage(4, target);
    const QImage scaled = picture.scaled(page.width(), page.height() - titleHeight, Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
    painter.drawImage(QPoint(page.left() + (page.width() - scaled.width()) / 2, page.top() + titleHeight),
                      scaled);
    painter.end();
}

void frmEcGraph3DForm::CloseButton_Click() {
    close();
}

void frmEcGraph3DForm::closeEvent(QCloseEvent* event) {
    if (onClosed) onClosed();
    onClosed = nullptr;
    QWidget::closeEvent(event);
}

} // namespace cvn
