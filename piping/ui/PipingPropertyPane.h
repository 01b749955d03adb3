#pragma once
// The piping window's property grid `PropertyWindow1` at work: it shows the
// rows of the unit of a node key, and takes an edit typed into a row into the
// unit (its name by the tree's rule, a pump's name by the pumps' rule, every
// other value by the property rules), refreshing the rows it derives.

#include "engineering/core/FittingList.h"
#include "piping/core/PipingDesign.h"

#include <QObject>
#include <functional>

class QWidget;

namespace cvn::piping {

class PropertyGrid;

// What the pane asks of the window.
struct PipingPropertyPaneHooks {
    std::function<void(const QString& key)> selectUnit;     // the unit of a node key made the one shown
    std::function<PipingUnit*()> currentUnit;               // the unit shown (null none)
    std::function<bool()> displayMetric;                    // the grid's unit system
    std::function<void(const QString& key)> showProperties; // the unit's rows shown again, its node selected
    std::function<void()> pumpsChanged;    // a pump renamed: the pump page shows the pumps again
    std::function<void()> captionsChanged; // the node captions are to be rebuilt
};

class PipingPropertyPane : public QObject {
    Q_OBJECT
public:
    // `updatingGrid` is set while the pane fills the grid (an edit then is
    // none of the user's); `window` is the parent of its messages.
    PipingPropertyPane(PropertyGrid& grid, PipingDesign& design, const FittingCatalogue& catalogue,
                       bool& updatingGrid, PipingPropertyPaneHooks hooks, QWidget* window);

    // The rows of the unit of `key`; false (the grid cleared) with no unit.
    bool show(const QString& key);
    void itemChanged(const QString& itemName);

private:
    void renameLinkedPump(PipingUnit& unit, const QString& name);

    PropertyGrid& m_grid;
    PipingDesign& m_design;
    const FittingCatalogue& m_catalogue;
    bool& m_updatingGrid;
    PipingPropertyPaneHooks m_hooks;
    QWidget* m_window;
};

} // namespace cvn::piping
