// The language font set-up every chart window and its option dialogs share.
#include "charts/ui/ChartWindowFonts.h"

#include "common/core/Resources.h"

#include <QFont>
#include <QFontDatabase>
#include <QList>
#include <QWidget>

namespace cvn {

void applyModuleWindowFonts(QWidget* window) {
    if (!window || ResourceTextOr(1101) == QLatin1String(".")) return;
    const QString face = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        QFont font = w->font();
        font.setFamily(face);
        w->setFont(font);
    }
}

} // namespace cvn
