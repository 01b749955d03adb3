#pragma once
// Small helpers the loads windows' sources share: a text by id, a number in
// a pattern, twips to pixels, and the unit factors and defaults of their boxes.

#include "common/core/Format.h"
#include "common/core/ResourceText.h"
#include "common/core/Units.h"

#include <QRect>
#include <QString>
#include <cmath>

namespace cvn::loadsui {

// The text of that id in the language library.
inline QString R(int id) {
    return GetResourceText(id);
}

// A number in a display pattern ("0.0").
inline QString fmt(double v, const char* pattern) {
    return Format(v, QString::fromLatin1(pattern));
}

// Twips to pixels (15 twips a pixel).
inline int tw(double twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}
inline QRect twRect(double left, double top, double width, double height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

constexpr double kKwPerKbtuh = units::KwPerKbtuh;
constexpr double kLitresPerMinutePerGpm = units::LitrePerGallon;
constexpr double kLitresPerSecondPerCfm = units::LitreSecondPerCfm;
constexpr double kEerPerCop = units::KbtuhPerKw;
// Hours of a year in one percent of it (8760 / 100).
constexpr double kHoursPerPercent = 87.6;

// Design-condition defaults: load-side entering air and water (°F).
constexpr double kLoadInletDefault[4] = {67, 70, 55, 100};

} // namespace cvn::loadsui
