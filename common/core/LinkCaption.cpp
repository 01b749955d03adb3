#include "common/core/LinkCaption.h"

namespace cvn {

QString captionTail(const QString& caption) {
    const qsizetype dash = caption.indexOf(u'-');
    if (dash < 0) return caption;
    QString tail = caption.mid(dash + 1);
    if (tail.startsWith(u' ')) tail.remove(0, 1);
    return tail;
}

QString LinkCaption(const QString& loadsTitleText, const QString& designCaption) {
    return loadsTitleText + QStringLiteral(" - ") + captionTail(designCaption);
}

} // namespace cvn
