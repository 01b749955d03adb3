// The controls of the loads pane that the shared loads procedures write.
#include "loads/ui/LoadsPaneControls.h"

namespace cvn {

void setEnabled(QWidget* w, bool enabled) {
    if (w) w->setEnabled(enabled);
}
void setVisible(QWidget* w, bool visible) {
    if (w) w->setVisible(visible);
}
void setText(QLabel* l, const QString& text) {
    if (l) l->setText(text);
}
void setText(QLineEdit* e, const QString& text) {
    if (e) e->setText(text);
}
void setText(QAbstractButton* b, const QString& text) {
    if (b) b->setText(text);
}
void setTitle(QGroupBox* g, const QString& text) {
    if (g) g->setTitle(text);
}
void setToolTip(QWidget* w, const QString& text) {
    if (w) w->setToolTip(text);
}
void setBold(QWidget* w, bool bold) {
    if (!w) return;
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}
bool isEnabled(const QWidget* w) {
    return w && w->isEnabled();
}

} // namespace cvn
