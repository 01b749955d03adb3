// The residential loads pasted into a zone of the zone manager.
#include "loads/ui/ZoneManagePaste.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "loads/ui/PastedText.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace cvn {

namespace {
// Column `column` (from 0) of a tab-separated row, empty where the row has none.
QString cell(const QString& row, int column) {
    const QStringList cells = row.split(QLatin1Char('\t'));
    return column < cells.size() ? cells[column].trimmed() : QString();
}

// The cell as a number: none for an empty cell; text that is not all one
// number is no number either (a paste never takes part of a cell).
std::optional<double> number(const QString& text, bool* refused) {
    *refused = false;
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    double v = displayLocale().toDouble(text, &ok);
    if (!ok) v = QLocale::c().toDouble(text, &ok);
    if (!ok) {
        const std::optional<double> typed = parseTypedNumber(text, displayLocale());
        ok = typed.has_value();
        if (ok) v = *typed;
    }
    if (ok && std::isfinite(v)) return v;
    *refused = true;
    return std::nullopt;
}
} // namespace

PastedZoneLoads parsePastedZoneLoads(const QString& text) {
    PastedZoneLoads r;
    const QStringList rows = pastedLines(text, 2);
    if (rows.isEmpty()) return r;
    r.present = true;
    for (int row = 0; row < int(rows.size()); ++row)
        for (int m = 0; m < 2; ++m) {
            const QString t = cell(rows[row], m);
            bool refused = false;
            const std::optional<double> v = number(t, &refused);
            if (refused) {
                constexpr int TextPastedNotANumber = 21150; // Row %1, column %2 of the pasted table: ...
                r.refusal =
                    ProgramText(TextPastedNotANumber,
                                QStringLiteral("Row %1, column %2 of the pasted table: \"%3\" is not a "
                                               "number. Nothing was pasted."))
                        .arg(row + 1)
                        .arg(m + 1)
                        .arg(t);
                return r;
            }
            if (row == 0)
                r.maximumLoad[m] = v;
            else if (v)
                r.hours[m] = *v * 87.6;
        }
    return r;
}

} // namespace cvn
