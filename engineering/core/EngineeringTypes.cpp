#include "engineering/core/EngineeringTypes.h"

#include "common/core/Resources.h"

namespace cvn {

QString CalcStatus::message() const {
    QString text;
    switch (failure) {
    case CalcFailure::None:
        return {};
    case CalcFailure::NonPositiveConductivity:
        text = QStringLiteral("The thermal conductivity must be greater than zero.");
        break;
    case CalcFailure::NonPositiveDiffusivity:
        text = QStringLiteral("The soil thermal diffusivity must be greater than zero.");
        break;
    case CalcFailure::NonPositiveYears:
        text = QStringLiteral("The prediction time must be greater than zero.");
        break;
    case CalcFailure::NonPositiveDiameter:
        text = QStringLiteral("The bore diameter must be greater than zero.");
        break;
    case CalcFailure::NonPositiveDepth:
        text = QStringLiteral("The bore depth must be greater than zero.");
        break;
    case CalcFailure::InvalidPipeDiameters:
        text = QStringLiteral("The pipe's outer diameter must be greater than its inner diameter.");
        break;
    case CalcFailure::ZeroFlow:
        text = QStringLiteral("The system flow is zero.");
        break;
    case CalcFailure::ZeroFluidProperty:
        text = QStringLiteral("The fluid density and specific heat must be greater than zero.");
        break;
    case CalcFailure::NegativeLength:
        text =
            QStringLiteral("No length can meet the design temperatures: the mean fluid temperature lies on "
                           "the wrong side of the ground temperature.");
        break;
    case CalcFailure::PenaltyOutOfRange:
        text = QStringLiteral("The temperature penalty of the field exceeds 100 F.");
        break;
    case CalcFailure::NoGFunctionTable:
        text = QStringLiteral("The g-function of the field has not been calculated.");
        break;
    case CalcFailure::NoBores:
        text = QStringLiteral("The bore field holds no bore.");
        break;
    case CalcFailure::GridFileError:
        text = QStringLiteral("The grid file could not be read.");
        break;
    case CalcFailure::PipeOuterDiameterOnly:
        text = GetResourceText(16903);
        break;
    }
    if (!detail.isEmpty()) text += QLatin1Char(' ') + detail;
    return text;
}

} // namespace cvn
