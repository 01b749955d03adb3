#pragma once
// The frame every 2D chart window shares: a chart area (picGraph) holding
// the chart control at the left, an options frame (frmGraph) at its right
// with the heading, the graph selectors and the Show Title and Show Legend
// boxes; the registry duties at unload; the layout on resize; the answer to
// the chart's messages; and the print and save family (print the graph on
// show or every graph, save the graph on show or every graph as bitmap or
// JPEG files).

#include "charts/core/ChartImages.h"
#include "charts/ui/ChartControl.h"
#include "charts/ui/ChartHost.h"
#include "charts/ui/ChartWindowFonts.h"
#include "charts/ui/GraphOptionDialogs.h"

#include <QFrame>
#include <QList>
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPrinter;
class QToolButton;

namespace cvn {

constexpr int kTwipsPerPixel = 15;
inline int px(int twips) {
    return twips / kTwipsPerPixel;
}

class ChartWindow : public QWidget, public GraphOptionTarget {
    Q_OBJECT
public:
    ~ChartWindow() override;

    ChartControl* chartControl() const { return m_chart; }
    ChartHost& host() const { return m_host; }

    // ---- Frame controls ----
    QFrame* picGraph = nullptr;
    QFrame* frmGraph = nullptr;
    QLabel* GRPlotOptionsLabel = nullptr;
    std::array<QCheckBox*, 2> chkGROption{};
    QList<QCheckBox*> GRGraphCheck; // the series boxes (empty in the finance window)

    // Click of a Show Title (0) or Show Legend (1) box.
    void chkGROption_Click(int index);
    // The chart control's message: both texts in a box with an OK button.
    void ecGraph_Message(const QString& text1, const QString& text2);
    // The layout of the window's current size.
    void Form_Resize();

    // ---- Print and save ----
    void Print_Selected(int16_t option) override;
    void Save_Select_Choice(int16_t option) override;
    // Writes every graph under numbered names (name less its last four
    // characters, "_00", the number, ".bmp" or ".jpg"). False when a file
    // could not be written (the user is told).
    bool Save_Selected(const QString& fileName);
    // Takes a picture of every graph (picHold), showing one at a time.
    void CaptureGraphImages();
    const QList<QImage>& picHold() const { return m_picHold; }
    // Showing graph i: selector i on, every other off, in index order.
    void showGraph(int index);
    bool saveFlag() const { return m_saveFlag; }
    bool allGraphsFlag() const { return m_allGraphs; }

protected:
    ChartWindow(ChartHost& host, ChartWindowKind kind, const QString& formName, const QString& chartName,
                const ChartFrameConstants& layout, QWidget* parent);

    // The Save command of the loads, finance and hybrid windows.
    void saveCommand(const QString& proposedFileName);
    // Writes the graph on show under a chosen name (JPEG for names ending
    // in "jpg", the chart's picture file otherwise); the user is told of a failure.
    bool saveGraphOnShow(const QString& fileName);

    virtual int graphCount() const { return int(GRGraphCheck.size()); }
    virtual bool selectorState(int index) const;
    virtual void setSelectorState(int index, bool on);
    virtual VbColour frameColourAfterPrint() const = 0;
    // Where the chart area starts (twips).
    virtual QPoint chartAreaOrigin() const = 0;
    // Places the window's own further controls after the frame's layout.
    virtual void layoutExtras(const ChartFrameLayout& /*layout*/) {}

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void makeSelectorBoxes(int count, int left, const std::function<int(int)>& topOf, int width);
    // Once the frame's boxes, buttons and heading have their captions: the
    // options frame grows (and the chart gives way) until every caption
    // shows whole, in whatever language they came.
    void fitOptionsFrame();
    void reportSaveFailure(const QString& fileName, const QString& reason);

    ChartHost& m_host;
    ChartControl* m_chart = nullptr;
    QFrame* m_sideLine = nullptr; // Line4 / Line3: the frame's left edge

private:
    void printGraphs(const QList<int>& graphs);

    ChartWindowKind m_kind;
    ChartFrameConstants m_layout;
    bool m_unloaded = false;
    bool m_saveFlag = false;
    bool m_allGraphs = false;
    QList<QImage> m_picHold;
    std::unique_ptr<cDIBSection> m_dib;
};

} // namespace cvn
