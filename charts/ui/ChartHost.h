#pragma once
// What the chart, comparison and summary windows need of the main window:
// its Units menu, its registry of child windows and the answers of the graph
// option dialogs, its design slots (to find a home window), its references
// to the Average Block Loads and finance windows, and the frame the child
// windows live in. The main window implements it and installs itself with
// setChartHost; until then (and in tests) a standalone host keeps the state.

#include "contracts/core/GraphSources.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <map>

class QWidget;

namespace cvn {

// The registry flag of each kind of window (frmEcGraph2DWindowExists, ...).
enum class ChartWindowKind {
    ResultsGraph,   // frmEcGraph2D
    GMap3D,         // frmEcGraph3DForm
    LoadsGraph,     // frmEcGraphLoads
    HybridGraph,    // frmEcGraphHybrid
    FinanceGraph,   // frmEcGraphFinance
    CompareResults, // frmCompareResults
    HybridSummary,  // frmHybridSummary
};

class ChartHost : public DesignDirectory {
public:
    // ---- Units menu ----
    virtual bool metricChecked() const = 0; // Units > Metric carries its check mark
    // Checks Units > Metric (true) or Units > English (false), unchecking the other.
    virtual void setMetricChecked(bool metric) = 0;
    // Enables both Units items and checks one of them.
    virtual void setUnitMenus(bool enabled, bool metricChecked) = 0;

    // ---- Registry ----
    virtual int windowCounter() const = 0;
    virtual void addToWindowCounter(int delta) = 0;
    virtual bool windowExists(ChartWindowKind kind) const = 0;
    virtual void setWindowExists(ChartWindowKind kind, bool exists) = 0;
    // The graph option dialogs' answers (0 or 1; 100 cancelled) and the save mode (50 while saving).
    virtual int Graph2DOption() const = 0;
    virtual void setGraph2DOption(int value) = 0;
    virtual int Graph2DPrintOption() const = 0;
    virtual void setGraph2DPrintOption(int value) = 0;
    virtual int Graph2DSaveOption() const = 0;
    virtual void setGraph2DSaveOption(int value) = 0;

    // ---- Windows ----
    // The main window's active child window (its widget), or none.
    virtual QWidget* activeChildWindow() const = 0;
    // Puts a window into the main window's frame (when it is not there yet),
    // shows it and gives it the focus.
    virtual void showChildWindow(QWidget* window) = 0;
    // The main window's left edge and inner width, twips.
    virtual int mainLeftTwips() const = 0;
    virtual int mainScaleWidthTwips() const = 0;
    // NewFrmAvgBlock and NewFrmFinance: none when that window does not exist.
    virtual const LoadsGraphSource* avgBlock() const = 0;
    virtual const FinanceGraphSource* finance() const = 0;
    // Opens a folder in the desktop's file manager without waiting.
    virtual void openFolder(const QString& folder) = 0;
    // The design window of a slot takes the loads of the loads window it is
    // linked to, as reading its sources does (nothing without one).
    virtual void bringLoadsUpToDate(int /*kind*/, int /*slot*/) {}
};

// The host the chart windows talk to: the installed one, else a standalone host.
ChartHost& chartHost();
void setChartHost(ChartHost* host);

// A host without a main window: it keeps the state itself, shows windows as
// top-level windows and records the folders it was asked to open.
class StandaloneChartHost : public ChartHost {
public:
    struct Design {
        QString caption;
        const ResultsGraphSource* results = nullptr;
        const HybridLoadsSource* hybrid = nullptr;
        const ComparisonSource* comparison = nullptr;
    };
    // Design windows by (kind, slot).
    std::map<std::pair<int, int>, Design> designs;

    bool metric = false;
    bool englishChecked = true;
    bool unitsEnabled = true;
    int counter = 0;
    std::map<ChartWindowKind, bool> flags;
    int graph2DOption = 0;
    int graph2DPrintOption = 0;
    int graph2DSaveOption = 0;
    QPointer<QWidget> active;
    int leftTwips = 0;
    int scaleWidthTwips = 1024 * 15;
    const LoadsGraphSource* avgBlockSource = nullptr;
    const FinanceGraphSource* financeSource = nullptr;
    QStringList foldersOpened;

    bool designExists(int kind, int slot) const override;
    QString designCaption(int kind, int slot) const override;
    const ResultsGraphSource* resultsSource(int kind, int slot) const override;
    const HybridLoadsSource* hybridSource(int kind, int slot) const override;
    const ComparisonSource* comparisonSource(int slot) const override;

    bool metricChecked() const override { return metric; }
    void setMetricChecked(bool m) override {
        metric = m;
        englishChecked = !m;
    }
    void setUnitMenus(bool enabled, bool metricChecked) override {
        unitsEnabled = enabled;
        setMetricChecked(metricChecked);
    }
    int windowCounter() const override { return counter; }
    void addToWindowCounter(int delta) override { counter += delta; }
    bool windowExists(ChartWindowKind kind) const override;
    void setWindowExists(ChartWindowKind kind, bool exists) override { flags[kind] = exists; }
    int Graph2DOption() const override { return graph2DOption; }
    void setGraph2DOption(int v) override { graph2DOption = v; }
    int Graph2DPrintOption() const override { return graph2DPrintOption; }
    void setGraph2DPrintOption(int v) override { graph2DPrintOption = v; }
    int Graph2DSaveOption() const override { return graph2DSaveOption; }
    void setGraph2DSaveOption(int v) override { graph2DSaveOption = v; }
    QWidget* activeChildWindow() const override { return active.data(); }
    void showChildWindow(QWidget* window) override;
    int mainLeftTwips() const override { return leftTwips; }
    int mainScaleWidthTwips() const override { return scaleWidthTwips; }
    const LoadsGraphSource* avgBlock() const override { return avgBlockSource; }
    const FinanceGraphSource* finance() const override { return financeSource; }
    void openFolder(const QString& folder) override;
};

// A chart window just loaded: the registry flag of its kind set, counted
// and shown in the main window's frame.
void registerChartWindow(ChartHost& host, ChartWindowKind kind, QWidget* window);

} // namespace cvn
