// The chart windows that follow the design window they show.
#include "charts/ui/DesignCharts.h"

#include "charts/ui/ChartHost.h"
#include "common/core/ResultsRecord.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace cvn {

namespace {

std::vector<DesignChart*>& openCharts() {
    static std::vector<DesignChart*> charts;
    return charts;
}

// Design changes counted since the program started; a chart that has read
// its home since the last one has nothing to read again.
unsigned long long changes = 0;
bool followScheduled = false;
bool following = false;

void scheduleFollow() {
    if (followScheduled || !QCoreApplication::instance()) return;
    followScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        followScheduled = false;
        followDesignChange();
    });
}

void listenToDesigns() {
    static bool listening = false;
    if (listening) return;
    listening = true;
    setDesignChangeListener([] {
        ++changes;
        if (!openCharts().empty()) scheduleFollow();
    });
}

} // namespace

// Activation of a chart window: in the main window's frame its sub-window's,
// shown alone its own.
class DesignChartWatch : public QObject {
public:
    DesignChartWatch(DesignChart& chart, QWidget* window) : QObject(window), m_chart(chart) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent()) return false;
        if (event->type() == QEvent::ParentChange) {
            // What the window loaded is what it shows when it takes its place.
            m_chart.m_readAt = changes;
            auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QWidget*>(watched)->parentWidget());
            if (sub && sub != m_sub) {
                m_sub = sub;
                connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] { m_chart.activated(); });
            }
        } else if (event->type() == QEvent::WindowActivate) {
            m_chart.activated();
        }
        return false;
    }

private:
    DesignChart& m_chart;
    QPointer<QMdiSubWindow> m_sub;
};

DesignChart::DesignChart(ChartHost& host, QWidget* window)
    : m_designHost(host), m_window(window), m_readAt(changes) {
    listenToDesigns();
    openCharts().push_back(this);
    m_watch = new DesignChartWatch(*this, window);
}

DesignChart::~DesignChart() {
    delete m_watch.data();
    auto& charts = openCharts();
    charts.erase(std::remove(charts.begin(), charts.end(), this), charts.end());
}

void DesignChart::read() {
    m_readAt = changes;
    readHomeAgain();
}

void DesignChart::activated() {
    if (following) return;
    const DesignHome home = followedHome();
    if (!home.found()) return;
    // As when the chart opened: the home first takes its loads window's loads.
    m_designHost.bringLoadsUpToDate(home.kind, home.slot);
    if (m_readAt != changes) read();
}

bool followingDesignChange() {
    return following;
}

void followDesignChange() {
    if (following) return;
    following = true;
    // A copy: a chart may close while another reads.
    const std::vector<DesignChart*> charts = openCharts();
    for (DesignChart* chart : charts) {
        const auto& open = openCharts();
        if (std::find(open.begin(), open.end(), chart) == open.end() || !chart->m_window) continue;
        if (chart->m_readAt != changes) chart->read();
    }
    following = false;
}

} // namespace cvn
