#pragma once
// "Graph of Results": a chart of monthly results with a choice of the eight
// series shown, legend and title switches, printing of the window and saving
// the chart as a bitmap. No command of the program opens it; a caller gives
// it its monthly values with setMonthlyResults. Its captions, series names,
// axis titles and message are the loaded language library's.

#include <QImage>
#include <QVector>
#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace cvn {

class ChartControl;

// The legend and title switches of a chart (each refreshes the chart).
void ShowChartLegend(ChartControl& chart, bool show);
void ShowChartTitle(ChartControl& chart, const QString& text, bool show);

// The picture of a window's inner area, at the window's size.
QImage CaptureWindowPicture(QWidget& window);

class frmGraph : public QWidget {
    Q_OBJECT
public:
    // The series in the order of the check boxes.
    enum Series { Q, Power, BorewallTemperature, FluidTemperature, ExitWT, EWT, MinimumEWT, MaximumEWT };
    static constexpr int kSeriesCount = 8;

    explicit frmGraph(QWidget* parent = nullptr);

    // The monthly values of one series (month 1 first).
    void setMonthlyResults(int series, const QVector<double>& values);

    void cmdAddTitle_Click();
    void cmdAddLegend_Click();
    void cmdPrintGraph_Click();
    void GRGraphCheck_Click(int index);
    void Command1_Click();
    // Shows or hides every control that is not part of the printed picture.
    void ShowNonPrintControls(bool visible);

    bool legendShown = false;
    bool titleShown = false;

    ChartControl* chart() const { return MSChart1; }
    // What the last Save as Bitmap captured.
    const QImage& capturedPicture() const { return m_picture; }

private:
    void layOut();

    ChartControl* MSChart1 = nullptr;
    QFrame* Frame2 = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* GRPlotOptionsLabel = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton* cmdAddTitle = nullptr;
    QPushButton* cmdAddLegend = nullptr;
    QPushButton* cmdPrintGraph = nullptr;
    QPushButton* Command1 = nullptr;
    std::array<QCheckBox*, kSeriesCount> GRGraphCheck{};
    QImage m_picture;
};

} // namespace cvn
