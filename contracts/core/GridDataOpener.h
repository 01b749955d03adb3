#pragma once
// How the borehole window's grid browser shows the points of a grid file:
// the grid data list, a small modal window listing the lines it is given
// until the user closes it. The program installs the opener at start-up;
// without one the list is not shown.

#include <QStringList>

class QWidget;

namespace cvn {

class GridDataOpener {
public:
    virtual ~GridDataOpener() = default;

    // Shows the lines modally over `parent` (may be none) and returns once closed.
    virtual void showGridDataList(QWidget* parent, const QStringList& lines) = 0;
};

// The installed opener, or none.
GridDataOpener* gridDataOpener();
// Install the program's opener (null: none).
void setGridDataOpener(GridDataOpener* opener);

} // namespace cvn
