#pragma once
// The coefficients of a pump as the catalogue editor shows them: as stored
// (English units: polynomials in °F, capacity in kBtu/h) or re-expressed for
// the metric display (polynomials in °C, capacity in kW) by the exact
// substitution T = 1.8 t + 32 that the simulators' input uses too. Display
// only: nothing is converted back.

#include "heatpumps/core/PumpRecords.h"

#include <QString>

namespace cvn {

// The 44 display values, each table [k][mode] with k the power of the variable.
struct CoefficientDisplay {
    VbArray<VbArray<double>> capacity = doubleTable(2, 1);               // source EWT, a..c
    VbArray<VbArray<double>> watts = doubleTable(2, 1);                  // source EWT, a..c
    VbArray<VbArray<double>> capacityCorrection = doubleTable(3, 1);     // load temperature, a..d
    VbArray<VbArray<double>> wattsCorrection = doubleTable(3, 1);        // load temperature, a..d
    VbArray<VbArray<double>> capacityFlowCorrection = doubleTable(3, 1); // load flow, a..d
    VbArray<VbArray<double>> wattsFlowCorrection = doubleTable(3, 1);    // load flow, a..d
};

// The stored values unchanged.
CoefficientDisplay LoadPumpCoefficients(const pump& p);
// The stored values transformed for the metric display.
CoefficientDisplay ConvertCoefficientUnits(const pump& p);

// The texts of the coefficient boxes, by box name and index. Source boxes
// "###0.00000"; correction boxes a and b "###0.00000", c "###0.000000", d
// "###0.0000000"; indexes 0..3 load temperature, 4..7 load flow.
struct CoefficientTexts {
    QString CoolingCoefficientsCapacityText[3];
    QString HeatingCoefficientsCapacityText[3];
    QString CoolingCoefficientsPowerText[3];
    QString HeatingCoefficientsPowerText[3];
    QString CoolingCorrectionsCapacityCoefficientsText[8];
    QString HeatingCorrectionsCapacityCoefficientsText[8];
    QString CoolingCorrectionsPowerCoefficientsText[8];
    QString HeatingCorrectionsPowerCoefficientsText[8];
};
CoefficientTexts ShowCoefficients(const CoefficientDisplay& display);

} // namespace cvn
