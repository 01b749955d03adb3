// A label that reports a click: the cells of the Import Loads window's grid.
#include "loads/ui/ImportCell.h"

#include <QMouseEvent>

namespace cvn {

void ImportCell::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

} // namespace cvn
