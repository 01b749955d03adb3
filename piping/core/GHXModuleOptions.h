#pragma once
// The values of the GHX module and manifold builder: one GHX module,
// subheader (manifold) or pre-subheader (pre-manifold) to be generated,
// seeded from the automation presets, with the entry rules of its boxes.
// Lengths in ft.

#include "piping/core/PipingDesign.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace cvn::piping {

struct GHXModuleOptions {
    int16_t moduleType = GHXModuleType;
    QString groupName;
    int16_t sectionOutletNumber = 0;
    int16_t sectionOutletPipeType = 0;
    int16_t sectionOutletPipeSize = 0;
    int16_t returnType = 0; // kReverseReturn or kDirectReturn
    double sectionOutletSeparation = 0;
    double sectionOutletExtraSeparation = 0;
    double oneWayCircuitLength = 0;
    double oneWayCircuitExtraLength = 0;
    int16_t circuitPipeSize = 0;
    int16_t circuitPipeType = 0;
    double leadPipeDistance = 0;
    double leadPipeExtraDistance = 0;
    int16_t leadPipeSize = 0;
    int16_t leadPipeType = 0;
    int16_t circuitsPerOneWayLength = 0;
    int16_t circuitsPerParallelLoop = 0;

    // The builder's values for a module type from the presets of that type
    // (and, for a GHX module, the circuit presets).
    static GHXModuleOptions fromPresets(const AutomationPresets& presets, int16_t moduleType,
                                        const QString& groupName);
};

// The group name a new element proposes: base, " #" and the smallest number
// from 1 (at least two digits) that no unit of the network carries.
QString proposeGroupName(const PipingNetwork& network, const QString& base);

// Largest length a builder box takes (ft).
constexpr double kGHXBuilderMaxLength = 10000;

// A count box's text by the leading-number rule: the whole number it holds
// (halves to even), or none when outside the 16-bit range. A negative count reads as 1.
std::optional<int16_t> readGHXCount(const QString& text);

// A length box's text (the user's locale; metres when metric) as feet.
struct GHXLengthEntry {
    double value = 0;     // feet to store
    bool rewrite = false; // the box is to show the stored value again
};
// Not a number: 0, text kept. Below 0 or above 10000 ft: the fallback, box rewritten.
GHXLengthEntry readGHXLength(const QString& text, bool metric, double fallback);
// Leaving a length box whose value is 0: the fallback when the text reads as
// 0 by the leading-number rule, else 0.
double leaveGHXLength(const QString& text, double value, double fallback);

} // namespace cvn::piping
