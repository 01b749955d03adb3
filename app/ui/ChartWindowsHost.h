#pragma once
// The main window as the chart, comparison and summary windows see it
// (cvn::ChartHost), and the openers through which the main window's Tools >
// Graph Data, the borehole window's graph and comparison commands and the
// Average Block Loads window's graph commands open those windows.

#include "charts/ui/ChartHost.h"

#include <QPointer>
#include <map>
#include <memory>

namespace cvn {
class CorvaneWindowManager;
}
class QWidget;

namespace cvn::app {

class ChartWindowsHost : public cvn::ChartHost {
public:
    explicit ChartWindowsHost(CorvaneWindowManager& manager);
    ~ChartWindowsHost() override;

    // ---- DesignDirectory (kinds 0 borehole, 1 horizontal, 2 surface water) ----
    bool designExists(int kind, int slot) const override;
    QString designCaption(int kind, int slot) const override;
    const ResultsGraphSource* resultsSource(int kind, int slot) const override;
    const HybridLoadsSource* hybridSource(int kind, int slot) const override;
    const ComparisonSource* comparisonSource(int slot) const override;

    // ---- ChartHost ----
    bool metricChecked() const override;
    void setMetricChecked(bool metric) override;
    void setUnitMenus(bool enabled, bool metricChecked) override;
    int windowCounter() const override;
    void addToWindowCounter(int delta) override;
    bool windowExists(ChartWindowKind kind) const override;
    void setWindowExists(ChartWindowKind kind, bool exists) override;
    int Graph2DOption() const override;
    void setGraph2DOption(int value) override;
    int Graph2DPrintOption() const override;
    void setGraph2DPrintOption(int value) override;
    int Graph2DSaveOption() const override;
    void setGraph2DSaveOption(int value) override;
    QWidget* activeChildWindow() const override;
    void showChildWindow(QWidget* window) override;
    int mainLeftTwips() const override;
    int mainScaleWidthTwips() const override;
    const LoadsGraphSource* avgBlock() const override;
    const FinanceGraphSource* finance() const override;
    void openFolder(const QString& folder) override;
    void bringLoadsUpToDate(int kind, int slot) override;

private:
    void readingDesign(int kind, int slot) const;
    struct Sources;
    Sources& sourcesOf(int kind, int slot) const;
    CorvaneWindowManager& m;
    mutable std::map<QWidget*, std::unique_ptr<Sources>> m_sources;
    struct BlockSource;
    std::unique_ptr<BlockSource> m_block;
};

// Tools > Graph Data, the borehole window's chart commands and the Average
// Block Loads window's graph commands, through the installed chart host.
void installChartOpeners(CorvaneWindowManager& manager);
void openLoadsChartOf(QWidget* avgBlockWindow);
void openHybridChartOf(QWidget* avgBlockWindow);

} // namespace cvn::app
