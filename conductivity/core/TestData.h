#pragma once
// The recorded rows of a thermal response test, the test-rig models, the
// project details and the hourly graph table: what the test, its rig data
// file and its evaluation share.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace cvn::conductivity {

// The room a test keeps for its rows from the start (rows 0 to 5500); a
// longer test grows it.
inline constexpr int MaxTestRows = 5501;
// The most rows a test may hold: 100 000, 69 days at one-minute steps, far
// above a long test (two to seven days at two-minute steps are 1 440 to
// 5 040 rows). A test rig data file of more is refused at its first row past
// the bound, naming it.
inline constexpr int MaxRigDataRows = 100000;

struct TestRow {
    QDateTime sampleTime;
    int32_t elapsedSeconds = 0;
    double elapsedHours = 0;
    double heaterCurrent = 0; // A
    double heaterVoltage = 0; // V
    // °F: 0 first sensor, 1 second sensor, 2 mean of the set in use, 3 that
    // mean minus the ground temperature (the temperature rise).
    std::array<double, 4> loopTemperature{};
    std::array<double, 2> sensorSet2Temperature{}; // °F
    std::array<double, 2> rigPressure{};           // psi
    double flowMeterCounts = 0;
    double loopFlowRate = 0; // gpm
};

// A test-rig model: its name and the flow coefficients of
// flow (gpm) = c0 + c1 dp + c2 dp^2, dp in psi.
struct TCUnit {
    QString name;
    std::array<double, 3> flowCoefficients{};
};

struct ProjectInfo {
    QString projectName, projectAddress, projectCity, projectState, projectZip;
    QString designerName, designerPhone, designerEmail;
    QString clientName, addressLine1, addressLine2, city, State, zip, country, phone, fax, email;
    QString comments;
    QDate currentDate, projectStartDate, projectEndDate;
};

// The hourly graph table: rows 1 (header) to numberOfTimeSteps, columns 0..7.
struct GraphDataTable {
    struct Row {
        QString period;                               // column 1
        std::array<std::optional<double>, 8> cells{}; // columns 2..7 used
    };
    int numberOfTimeSteps = 0;
    std::vector<Row> rows; // index = table row; rows[0] unused, rows[1] the header
    std::optional<double> cell(int row, int column) const;
};

} // namespace cvn::conductivity
