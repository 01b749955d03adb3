#pragma once
// The loads windows' input rules applied to what a window holds: the loop
// conditions and each zone's loads, hours, days and heat pump units, before
// they reach a design or an import hands them to a zone.
#include <QString>
#include <optional>

namespace cvn {

struct LoadsWindowData;
class Zone;

// The check before the loads of a window reach an engine: the first input
// of the loop conditions or of a zone whose rule refuses it, as the message
// that says why (a zone's input after the zone's name); none when every
// input passes.
std::optional<QString> loadsInputRefusal(const LoadsWindowData& loads, bool metric = false);

// The same check of one zone (its loads, hours and days), as the message
// that names the zone and the input: what an import must pass before the
// zone takes its loads, since the zone file reads nothing else back.
std::optional<QString> zoneInputRefusal(const Zone& zone, bool metric = false);

} // namespace cvn
