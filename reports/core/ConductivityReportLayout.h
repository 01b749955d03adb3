#pragma once
// The thermal conductivity test report (layout rptTCShort2): the project
// block in the report header, the body with results, inputs, the four test
// graphs, the data-quality grades, comments and the notes on the method,
// and the page footer. The fill takes the texts the conductivity window
// shows, so the report prints what the window shows.

#include "reports/core/ReportLayout.h"

#include <QImage>
#include <QString>
#include <array>

namespace cvn {

struct ConductivityReportValues {
    // Project information (as text).
    QString projectName, projectAddress, projectCity, projectState, projectZip;
    QString designerName, designerEmail, designerPhone;
    QString drillDate, testStartDate, testEndDate;
    QString clientName, addressLine1, addressLine2, city, state, zip, phone, fax, email;
    QString comments;
    QString printDate; // today's date, short form
    // Results pane: value and unit caption of rows 0..6.
    std::array<QString, 7> resultValues, resultUnits;
    QString intervalStart, intervalEnd; // the interval boxes' texts
    // Bore inputs and their unit captions.
    QString groundTemperature, groundTemperatureUnits, boreholeLength, boreholeLengthUnits;
    QString boreholeDiameter, boreholeDiameterUnits, pipeSize, groutConductivity, groutConductivityUnits;
    QString drillingMethod, drillingTime;
    bool groundTemperatureEstimator = false;
    // Diffusivity calculator rows 2..4 (specific heat, dry density, moisture).
    std::array<QString, 3> soilValues, soilUnits;
    bool diffusivityEstimator = false;
    QString modelName;
    // Thresholds as shown: power deviation, power variation, temperature,
    // flow rate, slope stability, water flow test.
    std::array<QString, 6> thresholds;
    std::array<bool, 6> passed{};
    // Temp vs Time, Temp vs ln(Time), Power vs Time, Flow Rate vs Time.
    std::array<QImage, 4> graphs;
    QImage productLogo;
    bool printCustomLogo = false;
    QImage customLogo; // null when none is loaded
};

ReportLayout conductivityReportLayout();
// Fills the header, the body and the footer of the layout.
void fillConductivityReport(ReportLayout& layout, const ConductivityReportValues& values);

} // namespace cvn
