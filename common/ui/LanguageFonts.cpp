#include "common/ui/LanguageFonts.h"

#include "common/core/Resources.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace cvn {

QString defaultGuiFaceName() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

int LocalCharSet() {
    return charSetOfLocale(userLcid());
}

bool applyLanguageFonts(QWidget* window) {
    if (!window) return false;
    if (ResourceTextOr(1101) == QLatin1String(".")) return false;
    const QString face = defaultGuiFaceName();
    QFont own = window->font();
    own.setFamily(face);
    window->setFont(own);
    // Qt chooses glyphs by Unicode, so the character set of LocalCharSet has
    // no font setting of its own here: the face is what the controls take.
    const auto controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        QFont f = control->font();
        f.setFamily(face);
        control->setFont(f);
    }
    return true;
}

void shrinkToFit(QLabel* label) {
    if (!label) return;
    QFont f = label->font();
    const int room = label->width();
    while (QFontMetrics(f).horizontalAdvance(label->text()) > room && f.pointSizeF() > 6.0) {
        f.setPointSizeF(std::max(6.0, f.pointSizeF() - 0.5));
        label->setFont(f);
    }
}

} // namespace cvn
