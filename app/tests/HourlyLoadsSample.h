// A year of hourly block loads for the tests and benchmarks that run the
// Hourly method through the windows.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cvn::app::test {

// The text of an hourly loads file (kBtu/h): cooling from May to September
// with a peak hour in July, heating from November to March.
inline QByteArray hourlyLoadsSample() {
    QStringList lines{QStringLiteral("loads"), QStringLiteral("h2"), QStringLiteral("h3"),
                      QStringLiteral("h4")};
    for (int h = 0; h < 8760; ++h) {
        const int day = h / 24;
        const double cooling = day > 120 && day < 270 ? (h == 4500 ? 120.0 : 60.0) : 5.0;
        const double heating = day < 90 || day > 300 ? 45.0 : 2.0;
        lines << QStringLiteral("%1,%2").arg(cooling).arg(heating);
    }
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

} // namespace cvn::app::test
