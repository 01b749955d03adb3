// The word-wrapped note label whose minimum height follows its width.
#include "common/ui/WrappedNote.h"

#include <QLayout>
#include <QResizeEvent>
#include <algorithm>

namespace cvn {

WrappedNote::WrappedNote(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize WrappedNote::sizeHint() const {
    return {QLabel::sizeHint().width(), minimumSizeHint().height()};
}

QSize WrappedNote::minimumSizeHint() const {
    QSize s = QLabel::minimumSizeHint();
    int w = width();
    if (!m_placed && parentWidget()) {
        w = parentWidget()->contentsRect().width();
        if (const QLayout* l = parentWidget()->layout())
            w -= l->contentsMargins().left() + l->contentsMargins().right();
    }
    if (w > 0) s.setHeight(std::max(s.height(), heightForWidth(w)));
    return s;
}

void WrappedNote::showEvent(QShowEvent* event) {
    m_placed = false;
    QLabel::showEvent(event);
    updateGeometry();
}

void WrappedNote::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    const bool first = !m_placed && isVisible();
    if (isVisible()) m_placed = true;
    // Another width wraps into another number of lines.
    if (first || event->size().width() != event->oldSize().width()) updateGeometry();
}

} // namespace cvn
