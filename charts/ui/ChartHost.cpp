// What the chart windows need of the main window, and its installed instance.
#include "charts/ui/ChartHost.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

namespace cvn {

namespace {
// Hands the chart windows one host to ask about designs, flags and windows: the installed one, or
// a standalone host that answers from its own maps. The pointer is not owned, so an installed host
// must outlive its use or be replaced; installing null returns to the standalone host.
ChartHost* g_host = nullptr;
StandaloneChartHost& standalone() {
    // Built at first use and then shared, so its state lasts across calls.
    static StandaloneChartHost host;
    return host;
}
} // namespace

ChartHost& chartHost() {
    return g_host ? *g_host : standalone();
}
void setChartHost(ChartHost* host) {
    g_host = host;
}

bool StandaloneChartHost::designExists(int kind, int slot) const {
    return designs.count({kind, slot}) > 0;
}

QString StandaloneChartHost::designCaption(int kind, int slot) const {
    const auto it = designs.find({kind, slot});
    return it == designs.end() ? QString() : it->second.caption;
}

const ResultsGraphSource* StandaloneChartHost::resultsSource(int kind, int slot) const {
    const auto it = designs.find({kind, slot});
    return it == designs.end() ? nullptr : it->second.results;
}

const HybridLoadsSource* StandaloneChartHost::hybridSource(int kind, int slot) const {
    const auto it = designs.find({kind, slot});
    return it == designs.end() ? nullptr : it->second.hybrid;
}

const ComparisonSource* StandaloneChartHost::comparisonSource(int slot) const {
    // Comparison sources are looked up under kind 0 only.
    const auto it = designs.find({0, slot});
    return it == designs.end() ? nullptr : it->second.comparison;
}

bool StandaloneChartHost::windowExists(ChartWindowKind kind) const {
    // A kind whose flag was never set counts as not existing.
    const auto it = flags.find(kind);
    return it != flags.end() && it->second;
}

void StandaloneChartHost::showChildWindow(QWidget* window) {
    if (!window) return;
    window->show();
    window->raise();
    active = window;
}

void StandaloneChartHost::openFolder(const QString& folder) {
    foldersOpened << folder;
    // The request is recorded in either case, but no file manager opens while this variable is
    // set.
    if (!qEnvironmentVariableIsSet("CORVANE_TEST")) QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void registerChartWindow(ChartHost& host, ChartWindowKind kind, QWidget* window) {
    // Flag and counter are set before the window is shown, so code that runs during showing
    // already finds them.
    host.setWindowExists(kind, true);
    host.addToWindowCounter(1);
    host.showChildWindow(window);
}

} // namespace cvn
