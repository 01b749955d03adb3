#include "horizontal/core/HorizontalReportValues.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"

namespace cvn::hz {

QString totalFieldAreaText(const HorizontalDesign& d, bool metric) {
    const double width = d.fixedAreaDimensions[0], length = d.fixedAreaDimensions[1];
    if (metric)
        return Format((width * units::MetrePerFoot) * (length * units::MetrePerFoot), u"###0.0") +
               QLatin1Char(' ') + ResourceTextOr(3514, QStringLiteral("m^2"));
    return Format(width * length, u"###0.0") + QLatin1Char(' ') +
           ResourceTextOr(3515, QStringLiteral("ft^2"));
}

} // namespace cvn::hz
