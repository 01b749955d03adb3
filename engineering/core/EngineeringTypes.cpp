/*
 * Turns the reason a calculation gave no result into words for the user. One switch pairs each
 * failure that has a fixed text with a library id and an English sentence, and both the id and the
 * message of a status are drawn from that pair, so the two cannot drift apart. The message then
 * adds the status's own detail, or consists of the detail alone when an input's rule wrote it.
 */
#include "engineering/core/EngineeringTypes.h"

#include "common/core/Resources.h"

namespace cvn {

namespace {

struct FailureText {
    int id;
    const char* english; // what the English library says, for a run without a library
};

FailureText failureText(CalcFailure failure) {
    switch (failure) {
    case CalcFailure::None:
    case CalcFailure::InputRefused: // the detail is the whole message
        break;
    case CalcFailure::NonPositiveConductivity:
        return {16150, "The thermal conductivity must be greater than zero."};
    case CalcFailure::NonPositiveDiffusivity:
        return {16151, "The soil thermal diffusivity must be greater than zero."};
    case CalcFailure::NonPositiveYears:
        return {16152, "The prediction time must be greater than zero."};
    case CalcFailure::NonPositiveDiameter:
        return {16710, "The borehole diameter must be above 0."};
    case CalcFailure::NonPositiveDepth:
        return {16711, "The borehole depth must be above 0."};
    case CalcFailure::InvalidPipeDiameters:
        return {16153, "The pipe's outer diameter must be greater than its inner diameter."};
    case CalcFailure::ZeroFlow:
        return {16154, "The system flow is zero."};
    case CalcFailure::ZeroFluidProperty:
        return {16155, "The fluid density and specific heat must be greater than zero."};
    case CalcFailure::NegativeLength:
        return {16156,
                "No length can meet the design temperatures: the mean fluid temperature lies on the wrong "
                "side of the ground temperature."};
    case CalcFailure::PenaltyOutOfRange:
        return {16157, "The ground temperature change of the field exceeds 100 °F (55.6 K)."};
    case CalcFailure::NoGFunctionTable:
        return {16158, "The g-function of the field has not been calculated."};
    case CalcFailure::NoBores:
        return {16159, "The bore field holds no borehole."};
    case CalcFailure::GridFileError:
        return {16160, "The grid file could not be read."};
    case CalcFailure::OutletOutOfRange:
        return {19622, "The heat pump outlet temperature would leave the range the calculation can hold "
                       "(-58 °F to 302 °F, -50 °C to 150 °C): the loop flow carries too little heat for the "
                       "peak load. Raise the loop flow rate, the fluid density or its specific heat."};
    case CalcFailure::PipeOuterDiameterOnly:
        return {16903, "The selected pipe type gives only its outer diameter; choose a pipe type whose inner "
                       "diameter is known."};
    }
    // Reached for None, for InputRefused and for a value with no case above; id 0 tells the
    // callers that there is no library text. A new failure needs its own case, or its message
    // comes out empty even when it carries a detail.
    return {0, ""};
}

} // namespace

// Gives 0 for InputRefused as well as for None, so 0 alone does not mean success.
int CalcStatus::textId() const {
    return failureText(failure).id;
}

QString CalcStatus::message() const {
    if (failure == CalcFailure::InputRefused) return detail;
    const FailureText t = failureText(failure);
    if (t.id == 0) return {};
    // A GridFileError with the detail "abc" reads "The grid file could not be read. abc". The
    // decoding as UTF-8 matters for the sentences that hold a degree sign.
    QString text = ProgramText(t.id, QString::fromUtf8(t.english));
    if (!detail.isEmpty()) text += QLatin1Char(' ') + detail;
    return text;
}

} // namespace cvn
