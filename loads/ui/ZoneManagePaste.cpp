// The residential loads pasted into a zone of the zone manager.
#include "loads/ui/ZoneManagePaste.h"

#include "common/core/NumberText.h"
#include "loads/ui/PastedText.h"

namespace cvn {

namespace {
// Column 1 up to the first tab, column 2 from there to the next tab or the end.
QString cell(const QString& row, int column) {
    const QStringList cells = row.split(QLatin1Char('\t'));
    return column < cells.size() ? cells[column] : QString();
}
} // namespace

PastedZoneLoads parsePastedZoneLoads(const QString& text) {
    PastedZoneLoads r;
    const QStringList rows = pastedLines(text, 2);
    if (rows.isEmpty()) return r;
    r.present = true;
    for (int m = 0; m < 2; ++m) {
        r.maximumLoad[m] = Val(cell(rows[0], m));
        r.hours[m] = rows.size() > 1 ? Val(cell(rows[1], m)) * 87.6 : 0.0;
    }
    return r;
}

} // namespace cvn
