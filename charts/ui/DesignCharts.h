#pragma once
// The chart windows that show a design, their home window: the results graph,
// the hybrid summary and the method comparison. What they show is the
// design's own, so each one follows its home:
// - when a design changes what it shows (its results record changes state or
//   takes new numbers, or it takes loads that change its calculation), every
//   open one reads its home again once the change is done, as the home holds
//   it then;
// - when one is activated, its home first takes the loads of its loads window
//   (as when the chart opened) and the chart reads it again if that changed
//   anything.
// Reading changes nothing of the design but what bringing its loads up to
// date changes; a window with no home (or whose home has gone) keeps what it
// shows.

#include "charts/core/GraphHomes.h"

#include <QPointer>

class QWidget;

namespace cvn {

class ChartHost;
class DesignChartWatch;

class DesignChart {
public:
    DesignChart(const DesignChart&) = delete;
    DesignChart& operator=(const DesignChart&) = delete;

    // Reads the home again and shows it as the window's load does.
    virtual void readHomeAgain() = 0;
    // The home the window shows (none found: it follows nothing).
    virtual DesignHome followedHome() const = 0;

protected:
    // window: the chart window itself, which registers here for its life.
    DesignChart(ChartHost& host, QWidget* window);
    virtual ~DesignChart();

private:
    friend class DesignChartWatch;
    friend void followDesignChange();
    void activated();
    void read();
    ChartHost& m_designHost;
    QPointer<QWidget> m_window;
    QPointer<QObject> m_watch;
    unsigned long long m_readAt = 0; // the design changes counted when it last read its home
};

// True while the open charts follow a design's change: they read the design
// as it is, without bringing its loads up to date (the design reported the
// change itself, and may be in the middle of a transfer).
bool followingDesignChange();
// Every open design chart reads its home again now (what a design's change
// leads to once the event loop is back).
void followDesignChange();

} // namespace cvn
