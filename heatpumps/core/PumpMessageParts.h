#pragma once
// Parts of the heat pump catalogue's messages that several of its sources
// form alike: the mode's word, a temperature in the units shown, the
// warning of a missing pump file.

#include "common/core/ResourceText.h"
#include "common/core/Units.h"
#include "heatpumps/core/PumpMessages.h"

#include <QDir>
#include <QString>

namespace cvn::pumpparts {

constexpr int TextModeCooling = 2839, TextModeHeating = 2840;

// "cooling" or "heating" (mode 0 or 1), in lower case.
inline QString modeText(int mode) {
    return GetResourceText(mode == 0 ? TextModeCooling : TextModeHeating).toLower();
}

// A temperature held in °F, in the units shown, with one decimal.
inline QString temperatureText(double f, bool metric) {
    return QString::number(UnitConversion::temperature().toDisplay(f, metric), 'f', 1) +
           QString::fromUtf8(metric ? " °C" : " °F");
}

// The warning that a pump file is missing, with its path.
inline void showMissing(PumpMessageSink& messages, const QString& path) {
    messages.showPumpMessage(GetResourceText(2455) + QStringLiteral("\n\n") + QDir::toNativeSeparators(path),
                             PumpMessageStyle::Warning, QString());
}

} // namespace cvn::pumpparts
