// The main window as the chart windows see it, and the openers of those windows.
#include "app/ui/ChartWindowsHost.h"

#include "app/core/DesktopOpener.h"
#include "app/core/StartupRules.h"
#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "app/ui/FinanceWindows.h"
#include "app/ui/WindowOpeners.h"
#include "charts/ui/ChartOpeners.h"
#include "charts/ui/DesignCharts.h"
#include "contracts/core/DesignModule.h"
#include "loads/core/AvgBlockLoadsSource.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace cvn::app {

namespace {

// A design window's chart data; zeros once the window has gone.
struct WindowResults : ResultsGraphSource {
    QPointer<QWidget> w;
    const DesignModule* d = nullptr;
    bool live() const { return w && d; }
    int graphType() const override { return live() ? d->graphType() : 0; }
    int32_t numberOfTimeSteps() const override { return live() ? d->numberOfTimeSteps() : 0; }
    double EWTIn(int32_t s) const override { return live() ? d->EWTIn(s) : 0; }
    double TBoreIn(int32_t s) const override { return live() ? d->TBoreIn(s) : 0; }
    double TfIn(int32_t s) const override { return live() ? d->TfIn(s) : 0; }
    double ExWTIn(int32_t s) const override { return live() ? d->ExWTIn(s) : 0; }
    double MinEWTIn(int32_t s) const override { return live() ? d->MinEWTIn(s) : 0; }
    double MaxEWTIn(int32_t s) const override { return live() ? d->MaxEWTIn(s) : 0; }
    double PowerIn(int32_t s) const override { return live() ? d->PowerIn(s) : 0; }
    double Qin(int32_t s) const override { return live() ? d->Qin(s) : 0; }
};

struct WindowHybrid : HybridLoadsSource {
    QPointer<QWidget> w;
    const DesignModule* d = nullptr;
    double peakSum(int s, int m) const override { return w && d ? d->peakSum(s, m) : 0; }
    double totalSum(int s, int m) const override { return w && d ? d->totalSum(s, m) : 0; }
};

int px2tw(int pixels) {
    return static_cast<int>(pixelsToTwips(pixels));
}

} // namespace

struct ChartWindowsHost::Sources {
    WindowResults results;
    WindowHybrid hybrid;
};

struct ChartWindowsHost::BlockSource : LoadsGraphSource {
    QPointer<QWidget> w;
    const AvgBlockLoadsSource* s = nullptr;
    bool live() const { return w && s; }
    double TotalLoadsGraph(int m, int mode) const override {
        return live() ? s->TotalLoadsGraph(m, mode) : 0;
    }
    double PeakLoadsGraph(int m, int mode) const override { return live() ? s->PeakLoadsGraph(m, mode) : 0; }
    double outputTotalArray(int a, int m, int mode) const override {
        return live() ? s->outputTotalArray(a, m, mode) : 0;
    }
    double outputPeakArray(int a, int m, int mode) const override {
        return live() ? s->outputPeakArray(a, m, mode) : 0;
    }
    int topTwips() const override {
        QWidget* frame = w ? (w->parentWidget() ? w->parentWidget() : w.data()) : nullptr;
        return frame ? px2tw(frame->y()) : 0;
    }
    int heightTwips() const override {
        QWidget* frame = w ? (w->parentWidget() ? w->parentWidget() : w.data()) : nullptr;
        return frame ? px2tw(frame->height()) : 0;
    }
};

ChartWindowsHost::ChartWindowsHost(CorvaneWindowManager& manager)
    : m(manager), m_block(std::make_unique<BlockSource>()) {}

ChartWindowsHost::~ChartWindowsHost() = default;

ChartWindowsHost::Sources& ChartWindowsHost::sourcesOf(int kind, int slot) const {
    QWidget* widget = m.designWidget(kindOfFormType(kind), slot);
    std::unique_ptr<Sources>& s = m_sources[widget];
    if (!s) s = std::make_unique<Sources>();
    // A window made where a closed one was takes its entry over.
    if (s->results.w != widget) {
        const DesignModule* d = m.designWindow(kindOfFormType(kind), slot);
        s->results.w = s->hybrid.w = widget;
        s->results.d = s->hybrid.d = d;
    }
    return *s;
}

bool ChartWindowsHost::designExists(int kind, int slot) const {
    const DesignKind k = kindOfFormType(kind);
    return k != DesignKind::None && slot >= 1 && slot <= MaxDesignSlots && m.registry().slotFlags(k)[slot] &&
           m.designWindow(k, slot) != nullptr;
}

QString ChartWindowsHost::designCaption(int kind, int slot) const {
    const DesignModule* d = designExists(kind, slot) ? m.designWindow(kindOfFormType(kind), slot) : nullptr;
    return d ? d->Caption() : QString();
}

// A chart reading its home brings the home's loads up to date first, except
// while the charts follow a change the design reported itself.
void ChartWindowsHost::readingDesign(int kind, int slot) const {
    if (!followingDesignChange()) m.designForReading(kindOfFormType(kind), slot);
}

const ResultsGraphSource* ChartWindowsHost::resultsSource(int kind, int slot) const {
    if (!designExists(kind, slot) || kindOfFormType(kind) == DesignKind::SurfaceWater) return nullptr;
    readingDesign(kind, slot);
    return &sourcesOf(kind, slot).results;
}

const HybridLoadsSource* ChartWindowsHost::hybridSource(int kind, int slot) const {
    if (!designExists(kind, slot) || kindOfFormType(kind) == DesignKind::SurfaceWater) return nullptr;
    readingDesign(kind, slot);
    return &sourcesOf(kind, slot).hybrid;
}

const ComparisonSource* ChartWindowsHost::comparisonSource(int slot) const {
    if (!designExists(0, slot)) return nullptr;
    readingDesign(0, slot);
    return dynamic_cast<const ComparisonSource*>(m.designWidget(DesignKind::Borehole, slot));
}

void ChartWindowsHost::bringLoadsUpToDate(int kind, int slot) {
    if (designExists(kind, slot)) m.designForReading(kindOfFormType(kind), slot);
}

bool ChartWindowsHost::metricChecked() const {
    QAction* a = m.mainWindow().menuItem(QStringLiteral("Metric"));
    return a && a->isChecked();
}

void ChartWindowsHost::setMetricChecked(bool metric) {
    if (QAction* a = m.mainWindow().menuItem(QStringLiteral("Metric"))) a->setChecked(metric);
    if (QAction* a = m.mainWindow().menuItem(QStringLiteral("English"))) a->setChecked(!metric);
}

void ChartWindowsHost::setUnitMenus(bool enabled, bool metric) {
    for (const char* item : {"Metric", "English"})
        if (QAction* a = m.mainWindow().menuItem(QString::fromLatin1(item))) a->setEnabled(enabled);
    setMetricChecked(metric);
}

int ChartWindowsHost::windowCounter() const {
    return m.registry().windowCounter;
}

void ChartWindowsHost::addToWindowCounter(int delta) {
    m.registry().windowCounter += delta;
}

namespace {
bool& flagOf(WindowRegistry& r, ChartWindowKind kind) {
    switch (kind) {
    case ChartWindowKind::ResultsGraph:
        return r.frmEcGraph2DWindowExists;
    case ChartWindowKind::GMap3D:
        return r.frmEcGraph3DWindowExists;
    case ChartWindowKind::LoadsGraph:
        return r.frmEcGraphLoadsWindowExists;
    case ChartWindowKind::HybridGraph:
        return r.frmEcGraphHybridWindowExists;
    case ChartWindowKind::FinanceGraph:
        return r.frmEcGraphFinanceWindowExists;
    case ChartWindowKind::CompareResults:
        return r.frmCompareResultsWindowExists;
    case ChartWindowKind::HybridSummary:
        return r.frmHybridSummaryWindowExists;
    }
    return r.frmEcGraph2DWindowExists;
}
} // namespace

bool ChartWindowsHost::windowExists(ChartWindowKind kind) const {
    return flagOf(m.registry(), kind);
}

void ChartWindowsHost::setWindowExists(ChartWindowKind kind, bool exists) {
    WindowRegistry& r = m.registry();
    // Kinds with a new window on every command count their windows, so that
    // closing one leaves the flag set while another is open.
    int* count = nullptr;
    switch (kind) {
    case ChartWindowKind::ResultsGraph:
        count = &r.openResultsGraphs;
        break;
    case ChartWindowKind::GMap3D:
        count = &r.openGMaps;
        break;
    case ChartWindowKind::LoadsGraph:
        count = &r.openLoadsGraphs;
        break;
    case ChartWindowKind::HybridGraph:
        count = &r.openHybridGraphs;
        break;
    case ChartWindowKind::HybridSummary:
        count = &r.openHybridSummaries;
        break;
    case ChartWindowKind::FinanceGraph:
    case ChartWindowKind::CompareResults:
        break;
    }
    if (count)
        WindowRegistry::countSharedFlagWindow(flagOf(r, kind), *count, exists);
    else
        flagOf(r, kind) = exists;
}

int ChartWindowsHost::Graph2DOption() const {
    return m.registry().Graph2DOption;
}
void ChartWindowsHost::setGraph2DOption(int value) {
    m.registry().Graph2DOption = value;
}
int ChartWindowsHost::Graph2DPrintOption() const {
    return m.registry().Graph2DPrintOption;
}
void ChartWindowsHost::setGraph2DPrintOption(int value) {
    m.registry().Graph2DPrintOption = value;
}
int ChartWindowsHost::Graph2DSaveOption() const {
    return m.registry().Graph2DSaveOption;
}
void ChartWindowsHost::setGraph2DSaveOption(int value) {
    m.registry().Graph2DSaveOption = value;
}

QWidget* ChartWindowsHost::activeChildWindow() const {
    return m.mainWindow().ActiveForm();
}

void ChartWindowsHost::showChildWindow(QWidget* window) {
    if (!window) return;
    QMdiArea* area = m.mainWindow().mdiArea();
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!sub || sub->mdiArea() != area) sub = m.mainWindow().addChildWindow(window);
    area->setActiveSubWindow(sub);
    window->setFocus();
}

int ChartWindowsHost::mainLeftTwips() const {
    return px2tw(m.mainWindow().geometry().left());
}

int ChartWindowsHost::mainScaleWidthTwips() const {
    return px2tw(m.mainWindow().mdiArea()->viewport()->width());
}

const FinanceGraphSource* ChartWindowsHost::finance() const {
    return financeGraphSource();
}

const LoadsGraphSource* ChartWindowsHost::avgBlock() const {
    if (!m.registry().frmAvgBlockWindowExists || !m.avgBlockWidget()) return nullptr;
    m_block->w = m.avgBlockWidget();
    m_block->s = dynamic_cast<const AvgBlockLoadsSource*>(m.avgBlockWidget());
    return m_block->s ? m_block.get() : nullptr;
}

void ChartWindowsHost::openFolder(const QString& folder) {
    openWithDesktop(QUrl::fromLocalFile(folder),
                    m.mainWindow().ActiveForm() ? m.mainWindow().ActiveForm() : &m.mainWindow());
}

// ======================================================================

void installChartOpeners(CorvaneWindowManager& manager) {
    manager.setResultsGraphOpener([] {
        openResultsGraph(chartHost(), ResultsGraphOpener::MainMenu);
        return true;
    });
    // The design windows' chart, comparison and summary commands.
    installWindowOpeners();
}

void openLoadsChartOf(QWidget*) {
    openLoadsGraph(chartHost());
}

void openHybridChartOf(QWidget*) {
    openHybridGraph(chartHost());
}

} // namespace cvn::app
