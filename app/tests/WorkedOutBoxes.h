#pragma once
// Boxes that show a value the window works out of other inputs whenever
// they change, and that a user may type over: an entry in those inputs sets
// them again from the entry (the value typed over holds until then).

#include <QString>
#include <QStringList>

namespace cvn::app::test {

// A U-tube's resistance, from its pipe's diameters, type and flow regime.
inline const QStringList kWorkedOutOfOthers = {
    QStringLiteral("PIPipeResistanceText_0"),
    QStringLiteral("PIPipeResistanceText_1"),
    QStringLiteral("PIPipeResistanceText"),
};

} // namespace cvn::app::test
