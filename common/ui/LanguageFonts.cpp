// The language font set-up every window and dialog runs when it loads.
#include "common/ui/LanguageFonts.h"

#include "common/core/Resources.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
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

double widenToFitTexts(QWidget* window, double maxFactor) {
    if (!window) return 1;
    double factor = 1;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* c : all) {
        QString text;
        int needed = 0;
        if (auto* l = qobject_cast<QLabel*>(c)) {
            text = l->text();
            if (text.isEmpty() || !l->pixmap().isNull() || l->wordWrap() || text.contains(u'\n') ||
                Qt::mightBeRichText(text))
                continue;
            needed = l->fontMetrics().horizontalAdvance(text) + 2;
        } else if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) {
            text = static_cast<QAbstractButton*>(c)->text();
            if (text.isEmpty()) continue;
            needed = c->sizeHint().width();
        } else {
            continue;
        }
        const int given = c->width();
        if (given > 4 && needed > given) factor = std::max(factor, double(needed) / given);
    }
    factor = std::min(factor, maxFactor);
    if (factor <= 1.0001) return 1;
    // Controls placed by hand (no layout over them) scale within their parents.
    for (QWidget* c : all) {
        QWidget* parent = c->parentWidget();
        if (!parent || parent->layout() || c->isWindow()) continue;
        const QRect g = c->geometry();
        const int left = int(g.x() * factor + 0.5);
        // Picture buttons keep their size.
        const int width =
            qobject_cast<QToolButton*>(c) ? g.width() : int((g.x() + g.width()) * factor + 0.5) - left;
        c->setGeometry(left, g.y(), width, g.height());
    }
    window->resize(int(window->width() * factor + 0.5), window->height());
    return factor;
}

} // namespace cvn
