#include "designframe/core/DesignFrameTexts.h"

#include "common/core/Format.h"
#include "common/core/ResourceText.h"
#include "common/core/Resources.h"
#include "heatpumps/core/PumpCatalogueFiles.h"

#include <optional>

namespace cvn {

QString noLoadsRefusalText() {
    // Without a heat pump series no loads window opens: the way to loads the
    // text gives is closed, and it says which file closes it and why.
    if (const std::optional<QString> why = pumpCatalogueWithoutSeries())
        return ProgramText(19946, QStringLiteral("Not linked or no load information entered.\n\nThe loads "
                                                 "windows (Average Block Loads, Zone Manager) that give this "
                                                 "design its loads cannot open without the heat pumps of the "
                                                 "catalogue:\n\n%1"))
            .arg(*why);
    return ResourceTextOr(
        18701, QStringLiteral("Not linked or no load information entered.\n\nTo give this design its "
                              "loads, open Average Block Loads or Zone Manager from the Loads menu "
                              "and enter the loads there; then, with this design window active, "
                              "choose Loads > Link."));
}

QString hybridTakesWholeLoadText() {
    return ResourceTextOr(19403,
                          QStringLiteral("The hybrid system takes the whole load: the ground loop has no "
                                         "load to carry. Lower the hybrid share and calculate again."));
}

QString hybridShareText(double percent) {
    return generalNumber(percent) + QLatin1Char('%');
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

QString designNotSavedText(const QString& why) {
    return ResourceTextOr(19340, QStringLiteral("The design was not saved: %1")).arg(why);
}

} // namespace cvn

namespace cvn {

QString zoneFileNotFoundText(const QString& zoneFile) {
    return ResourceTextOr(19520,
                          QStringLiteral("The zone file %1 of this design was not found: the design opens "
                                         "without its loads, and its results are out of date. Link it to "
                                         "its loads again, or give it new loads and press Calculate."))
        .arg(zoneFile);
}

QString zoneFileNotTakenText(const QString& why) {
    return ResourceTextOr(19521,
                          QStringLiteral("%1\n\nThe design opens without the loads of its zone file, and "
                                         "its results are out of date. Link it to its loads again, or give "
                                         "it new loads and press Calculate."))
        .arg(why);
}

QString loadsUnlinkedText(const QString& loads) {
    return ResourceTextOr(19522,
                          QStringLiteral("The design no longer holds the loads of %1: its results are out "
                                         "of date. Link it to these loads again, or give it new loads and "
                                         "press Calculate."))
        .arg(loads);
}

} // namespace cvn

namespace cvn {

QString openWithUnsavedLoadsText(const QString& design, const QString& loadsWindow, const QString& held) {
    return ResourceTextOr(19523,
                          QStringLiteral("Opening %1 replaces the loads of the %2 window with those of its "
                                         "zone file, and %2 holds unsaved loads (%3).\n\nSave them first? "
                                         "Yes saves them, No replaces them without saving, Cancel opens "
                                         "nothing."))
        .arg(design, loadsWindow, held);
}

} // namespace cvn
