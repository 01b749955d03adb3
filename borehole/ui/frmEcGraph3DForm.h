#pragma once
// The g-function 3D map window: a titled 3D surface with a colour scale from
// white at 0 to green at 1, axis titles and a print button. One window serves
// every borehole window; a new map draws over the open one.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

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

    // The chart; none when no OpenGL context can be made here.
    GMapChart* ecGraph3D1() const { return m_chart.get(); }
    bool hasChart() const { return m_chart != nullptr; }
    QString titleText() const;
    // The surface as drawn (x point, y point); empty before a drawing.
    const std::vector<std::vector<float>>& surfaceValues() const { return m_values; }
    Q3DSurface* surfaceGraph() const { return m_graph; }

    // Runs when the window closes (the main window's flag and window count).
    std::function<void()> onClosed;

    void cmdPrint_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Chart;
    QLabel* m_title = nullptr;
    QPushButton* m_print = nullptr;
    Q3DSurface* m_graph = nullptr;
    std::unique_ptr<GMapChart> m_chart;
    std::vector<std::vector<float>> m_values;
};

} // namespace cvn
