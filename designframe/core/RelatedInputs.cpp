#include "designframe/core/RelatedInputs.h"

#include "common/core/ResourceText.h"

namespace cvn {

QString relatedEntryRefusal(const QString& why, const ShownInput& typed, const ShownInput& other) {
    constexpr int TextRelatedEntryRefused = 20170; // %1 was not set to %2, as %3 is %4.
    const QString refused =
        ProgramText(TextRelatedEntryRefused, QStringLiteral("%1 was not set to %2, as %3 is %4."))
            .arg(typed.name, typed.value, other.name, other.value);
    if (why.isEmpty()) return refused;
    return why + (why.contains(QLatin1Char('\n')) ? QStringLiteral("\n\n") : QStringLiteral(" ")) + refused;
}

} // namespace cvn
