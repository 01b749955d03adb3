// The style's standard icons, kept once read from the application's style.
#include "common/ui/StandardIcons.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace cvn {

QIcon standardIcon(const QWidget* widget, QStyle::StandardPixmap pixmap) {
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (!style || style != QApplication::style()) return style ? style->standardIcon(pixmap) : QIcon();
    // The style draws its icons for the layout direction and the icon theme
    // of the moment: an icon is kept for these, and for the style it came from.
    struct Kept {
        QPointer<QStyle> style;
        QString theme;
        QHash<int, QIcon> icons;
    };
    static Kept kept;
    const QString theme = QIcon::themeName();
    if (kept.style != style || kept.theme != theme) {
        kept.style = style;
        kept.theme = theme;
        kept.icons.clear();
    }
    const int key = int(pixmap) * 2 + (QGuiApplication::isRightToLeft() ? 1 : 0);
    auto it = kept.icons.constFind(key);
    if (it == kept.icons.constEnd()) it = kept.icons.insert(key, style->standardIcon(pixmap));
    // Each caller gets an icon of its own, as the style would give: an icon
    // remembers the sizes it was drawn at, and what it draws at one size can
    // depend on that. The kept one is never drawn, so each copy starts as the
    // style's fresh icon does, from the pictures already read.
    QIcon own = *it;
    own.detach();
    return own;
}

} // namespace cvn
