#pragma once
// A label that reports a click: the cells of the Import Loads window's grid.

#include <QLabel>

namespace cvn {

class ImportCell : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace cvn
