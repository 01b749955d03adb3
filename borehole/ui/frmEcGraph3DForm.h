#pragma once
// The g-function 3D map window: the map of a borehole field as a 3D surface
// with its title, axis titles and a colour scale from white at 0 to green at
// 1, the mouse hints above it, a print button and a close button. The
// borehole window's map command opens a new window each time and fills its
// chart (frmBHDesign::GraphGFunction); the window itself lays out, prints and
// closes.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QToolButton;

class Q3DSurface;
class QSurface3DSeries;

namespace cvn {

// The chart of the map window (the window's ecGraph3D1).
class GMapChart {
public:
    virtual ~GMapChart() = default;
    // Starts afresh: what was drawn before is removed.
    virtual void clear() = 0;
    virtual void setTitle(const QString& title, const QString& font) = 0;
    virtual void setAxisTitles(const QString& x, const QString& y, const QString& z, unsigned rgb) = 0;
    // The surface: xCount points from xMin to xMax, yCount from yMin to yMax;
    // values[i][j] is the height at x point i, y point j (0..1).
    virtual void setSurface(int xCount, double xMin, double xMax, int yCount, double yMin, double yMax,
                            const std::vector<std::vector<float>>& values) = 0;
    virtual void redraw() = 0;
};

class frmEcGraph3DForm : public QWidget {
    Q_OBJECT
public:
    explicit frmEcGraph3DForm(QWidget* parent = nullptr);
    ~frmEcGraph3DForm() override;

    // Load: the language fonts, the caption "G-Function 3D Map", the size
    // (12000 x 9100 twips) and the texts of the hints and the Close button.
    // The opener counts the window; the load does not.
    void Form_Load();

    // The chart; none when no OpenGL context can be made here.
    GMapChart* ecGraph3D1() const { return m_chart.get(); }
    bool hasChart() const { return m_chart != nullptr; }
    QString titleText() const;
    // The surface as drawn (x point, y point); empty before a drawing.
    const std::vector<std::vector<float>>& surfaceValues() const { return m_values; }
    Q3DSurface* surfaceGraph() const { return m_graph; }
    // The chart area (objectName "ecGraph3D1"), placed by the resize rule.
    QWidget* chartArea() const { return m_chartArea; }

    // Runs when the window closes (the main window's flag and window count).
    std::function<void()> onClosed;

    // The chart's print: the title and the surface fitted to a page.
    void PrintButton_Click();
    void CloseButton_Click();
    // Print uses the print dialog of common/ui/Printers (tests answer it there).

    // ---- Controls (objectName = the name, indexed ones "_<index>") ----
    QGroupBox* Frame2 = nullptr; // objectName "Frame2_0"
    std::array<QLabel*, 4> Label6{};
    QToolButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Chart;
    void Form_Resize();
    // The hint box left of the buttons, tall enough for its wrapped hints.
    void placeHints();
    // The chart's top edge, pixels: below the hints.
    int chartTop() const;
    QWidget* m_chartArea = nullptr;
    QLabel* m_title = nullptr;
    Q3DSurface* m_graph = nullptr;
    std::unique_ptr<GMapChart> m_chart;
    std::vector<std::vector<float>> m_values;
};

} // namespace cvn
