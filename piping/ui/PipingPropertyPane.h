#pragma once
// The piping window's property grid `PropertyWindow1` at work: it shows the
// rows of the unit of a node key, and takes an edit typed into a row into the
// unit (its name by the tree's rule, a pump's name by the pumps' rule, every
// other value by the property rules), refreshing the rows it derives.

#include "piping/ui/PipingWindowBase.h"

#include <QObject>

namespace cvn::piping {

class PipingPropertyPane : public QObject {
    Q_OBJECT
public:
    explicit PipingPropertyPane(PipingWindowBase& window);

    // The rows of the unit of `key`; false (the grid cleared) with no unit.
    bool show(const QString& key);
    void itemChanged(const QString& itemName);

private:
    void renameLinkedPump(PipingUnit& unit, const QString& name);

    PipingWindowBase& w;
};

} // namespace cvn::piping
