#include "designframe/core/DesignFrameTexts.h"

#include "common/core/Resources.h"

namespace cvn {

QString noLoadsRefusalText() {
    return ResourceTextOr(
        18701, QStringLiteral("Not linked or no load information entered.\n\nTo give this design its "
                              "loads, open Average Block Loads or Zone Manager from the Loads menu "
                              "and enter the loads there; then, with this design window active, "
                              "choose Loads > Link."));
}

} // namespace cvn

namespace cvn {

QString saveBeforeClosingText(const QString& name) {
    return ResourceTextOr(1202, QStringLiteral("Save")) + u' ' + name + u' ' +
           ResourceTextOr(1203, QStringLiteral("before closing?"));
}

QString saveDialogTitle() {
    return ResourceTextOr(1205, QStringLiteral("Save Dialog"));
}

} // namespace cvn
