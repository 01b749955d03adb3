#pragma once
// Shared pieces of the conductivity tests: the English texts loaded once, and
// a synthetic test whose rise is an exact line in ln t.

#include "common/core/Resources.h"
#include "conductivity/core/ConductivityTest.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace cvn::conductivity::testing {

// Loads the English language library (messages are checked against their
// English texts), whatever library an earlier test of the process loaded.
inline bool englishTexts() {
    return loadResourceLibrary(1033) == 1033;
}

// A test of `hours` hours sampled every `minutes` minutes, with heater power
// volts x amps and a mean loop temperature of ground + a + m ln(t / 1 h)
// (the first row, at t = 0, at the ground temperature).
inline void fillLineTest(ConductivityTest& t, double hours, int minutes, double a, double m,
                         double volts = 240.0, double amps = 12.5) {
    const int rows = static_cast<int>(hours * 60 / minutes) + 1;
    t.endMarker = rows - 1;
    for (int i = 0; i < rows; ++i) {
        TestRow& r = t.rows[i];
        r.elapsedSeconds = i * minutes * 60;
        r.elapsedHours = r.elapsedSeconds / 3600.0;
        r.heaterVoltage = volts;
        r.heaterCurrent = amps;
        const double rise = i == 0 ? 0.0 : a + m * std::log(r.elapsedHours);
        r.loopTemperature[0] = r.loopTemperature[1] = r.loopTemperature[2] = t.groundTemperature + rise;
        r.loopTemperature[3] = rise;
    }
}

// Lines of a rig file with quoted names and two temperature columns.
inline QStringList
rigFile(const QStringList& rows,
        const QString& header =
            QStringLiteral("\"#\",\"Time, GMT\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, F\"")) {
    QStringList lines{QStringLiteral("Test rig log"), header};
    lines << rows;
    return lines;
}

} // namespace cvn::conductivity::testing
