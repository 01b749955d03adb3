#include "engineering/core/GridFileReader.h"

#include "common/core/FileVersion.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"

#include <QHash>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace cvn {

namespace {

// Texts of the language library.
constexpr int TextBadVersion = 16717; // The header version of the grid file is not one this program reads.
constexpr int TextBadUnit = 16718;    // The unit line must be English or Metric.
constexpr int TextNoBorehole = 16719; // The grid file holds no borehole.
constexpr int TextTooMany = 16720;    // The grid file holds more than 32767 boreholes.
constexpr int TextPlainRow = 16721;   // A borehole line must hold x,y (a point as the decimal mark).
constexpr int TextBuilderRow = 16722; // A borehole line must hold x,y,group,number (...).
constexpr int TextColumn = 16789;     // column %1
constexpr int TextDuplicate = 16723;  // This borehole stands where the one on line %1 stands.
constexpr int TextOnePlace = 19540;   // The borehole at %1 stands where the one on line %2 at %3 stands.
constexpr int TextCloserThanBore = 19541; // The borehole at %1 stands closer than the bore diameter to ...
constexpr int TextX = 16724;              // Borehole x
constexpr int TextY = 16725;              // Borehole y
constexpr int TextGroup = 16726;          // Group
constexpr int TextNumber = 16727;         // Borehole number

[[noreturn]] void refuse(const QString& file, int line, const QString& what, bool unitLine = false) {
    throw GridFileRefused({file, line, what}, unitLine);
}

// A builder field (group, number): a number rounded half to even, within 16 bits.
InputRule sixteenBitRule(int nameId) {
    InputRule rule;
    rule.name = GetResourceText(nameId);
    rule.min = -32768;
    rule.max = 32767;
    return rule;
}

int sixteenBit(const QString& field, const InputRule& rule, const QString& file, int line) {
    const double v = roundHalfEven(readNumberField(field, rule.name, file, line));
    if (!rule.accepts(v)) refuse(file, line, rule.refusal(v));
    return static_cast<int>(v);
}

InputRule coordinateRule(int nameId) {
    InputRule r;
    r.name = GetResourceText(nameId);
    r.min = -MaxGridCoordinate;
    r.max = MaxGridCoordinate;
    return r;
}

// The fields of a row in the file's form: "a,b" (or "a,b,g,n"), or the same
// between semicolons with decimal commas. Trailing empty fields go.
QStringList rowFields(const QString& row) {
    QStringList fields;
    if (row.contains(QLatin1Char(';'))) {
        for (QString f : row.split(QLatin1Char(';')))
            fields << f.replace(QLatin1Char(','), QLatin1Char('.'));
    } else {
        fields = row.split(QLatin1Char(','));
    }
    while (fields.size() > 1 && fields.last().trimmed().isEmpty())
        fields.removeLast();
    return fields;
}

// What a row of other fields than its form's holds: a number with a decimal
// comma that the cut at the commas parted ("x: "4,57" holds a decimal
// comma..."), or a field missing or past the last, named by its column.
QString rowFault(QStringList f, bool builderHeader, const std::array<QString, 4>& names) {
    // Behind the header, three fields are x,y with a decimal comma, or a row short of its number.
    const qsizetype expected = builderHeader && f.size() > 2 ? 4 : 2;
    QStringList asTwo = f;
    if (builderHeader && f.size() == 3)
        if (const auto two = rowFieldsFault(asTwo, 2); two && two->decimalComma)
            return decimalCommaRefusal(names[size_t(two->column)], two->found);
    const qsizetype found = f.size();
    const auto fault = rowFieldsFault(f, expected);
    if (!fault) return {};
    if (fault->decimalComma) return decimalCommaRefusal(names[size_t(fault->column)], fault->found);
    const QString column = fault->column < expected ? names[size_t(fault->column)]
                                                    : GetResourceText(TextColumn).arg(fault->column + 1);
    return column + QStringLiteral(": ") + rowLengthRefusal(found, expected);
}

} // namespace

double gridHeaderVersion(const QString& firstLine) {
    return statedVersion(QStringView(firstLine)).value_or(0);
}

bool isGridUnitWord(const QString& line) {
    static const QStringList accepted{QStringLiteral("English"), QStringLiteral("ENGLISH"),
                                      QStringLiteral("english"), QStringLiteral("Metric"),
                                      QStringLiteral("METRIC"),  QStringLiteral("metric")};
    return accepted.contains(line);
}

GridFileContents parseGridFile(const TextLines& allLines, const QString& file, FileFields* fields) {
    GridFileContents out;
    // Blank lines after the last row end the file.
    qsizetype end = allLines.size();
    while (end > 0 && allLines[end - 1].trimmed().isEmpty())
        --end;
    if (end == 0) refuse(file, 1, GetResourceText(TextNoBorehole));
    // A file without a header starts with its unit word (version 0).
    double version = 0;
    try {
        version = readVersionLine(VersionedFile::GridFile, allLines.first(), file, NewestGridFileVersion,
                                  VersionLineRule::HeaderOptional);
    } catch (const InputRefused& e) {
        refuse(file, 1, e.refusal().what);
    }
    int unitIndex = -1;
    if (version == 0)
        unitIndex = 0;
    else if (version >= 7)
        unitIndex = 3;
    else
        refuse(file, 1, GetResourceText(TextBadVersion), true);
    if (unitIndex >= end) refuse(file, static_cast<int>(end) + 1, GetResourceText(TextBadUnit), true);
    if (!isGridUnitWord(allLines[unitIndex])) refuse(file, unitIndex + 1, GetResourceText(TextBadUnit), true);
    out.metric = allLines[unitIndex].compare(QLatin1String("metric"), Qt::CaseInsensitive) == 0;
    out.builderHeader = unitIndex != 0;
    const qsizetype count = end - unitIndex - 1;
    if (count < 1) refuse(file, unitIndex + 2, GetResourceText(TextNoBorehole));
    if (count > MaxGridFileBoreholes)
        refuse(file, unitIndex + 2 + MaxGridFileBoreholes, GetResourceText(TextTooMany));

    const InputRule xRule = coordinateRule(TextX), yRule = coordinateRule(TextY);
    const InputRule groupRule = sixteenBitRule(TextGroup), numberRule = sixteenBitRule(TextNumber);
    const int fieldCount = out.builderHeader ? 4 : 2;
    QHash<std::pair<double, double>, int> seen; // position -> line
    out.rows.reserve(static_cast<size_t>(count));
    for (qsizetype i = unitIndex + 1; i < end; ++i) {
        const int line = static_cast<int>(i + 1);
        const QStringList f = rowFields(allLines[i]);
        // Behind the header a row may also hold x,y alone (group 1, number 0).
        if (f.size() != fieldCount && !(out.builderHeader && f.size() == 2))
            refuse(file, line,
                   rowFault(f, out.builderHeader, {xRule.name, yRule.name, groupRule.name, numberRule.name}) +
                       QLatin1Char(' ') + GetResourceText(out.builderHeader ? TextBuilderRow : TextPlainRow));
        GridFileRow row;
        row.line = line;
        if (fields) {
            // Each position is held with every other (no two at one place).
            fields->push_back({line, xRule, false, 0, false, true});
            fields->push_back({line, yRule, false, 1, false, true});
            if (f.size() == 4) {
                fields->push_back({line, groupRule, false, 2, true});
                fields->push_back({line, numberRule, false, 3, true});
            }
        }
        try {
            row.x = readRuled(xRule, f[0], file, line) + 0.0; // -0 and 0 are one position
            row.y = readRuled(yRule, f[1], file, line) + 0.0;
        } catch (const InputRefused& e) {
            refuse(file, line, e.refusal().what);
        }
        if (f.size() == 4) {
            try {
                row.group = sixteenBit(f[2], groupRule, file, line);
                row.id = sixteenBit(f[3], numberRule, file, line);
            } catch (const GridFileRefused&) {
                throw;
            } catch (const InputRefused& e) {
                refuse(file, line, e.refusal().what);
            }
        }
        const std::pair<double, double> at{row.x, row.y};
        if (const auto it = seen.constFind(at); it != seen.cend())
            refuse(file, line, GetResourceText(TextDuplicate).arg(it.value()));
        seen.insert(at, line);
        out.rows.push_back(row);
    }
    // Bores apart in the file's units may still meet once taken to metres
    // (a coordinate below the smallest double a metre can hold).
    refuseBoresCloserThan(out, file, 0.0);
    return out;
}

void refuseBoresCloserThan(const GridFileContents& c, const QString& file, double spacing) {
    // Every reader of the program takes positions to metres by one of two
    // factors: two bores apart in the file must stay apart by both.
    const std::vector<double> factors =
        c.metric ? std::vector<double>{1.0}
                 : std::vector<double>{units::MetrePerFoot, units::MetrePerFootFile};
    const auto where = [](const GridFileRow& r) {
        return QStringLiteral("(%1, %2)").arg(QString::number(r.x, 'g', 15), QString::number(r.y, 'g', 15));
    };
    for (double factor : factors) {
        // Bores in cells of the spacing's size: a bore closer than the
        // spacing to another stands in its cell or in one of the eight around.
        const double cell = spacing > 0.0 ? spacing : 0.0;
        const auto cellOf = [cell](double v) {
            return cell > 0.0 ? static_cast<long long>(std::floor(v / cell)) : 0LL;
        };
        QHash<std::pair<long long, long long>, std::vector<size_t>> cells;
        QHash<std::pair<double, double>, size_t> exact;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const GridFileRow& r = c.rows[i];
            const double x = r.x * factor, y = r.y * factor;
            std::optional<size_t> near;
            if (cell > 0.0) {
                const long long cx = cellOf(x), cy = cellOf(y);
                for (long long i2 = cx - 1; i2 <= cx + 1 && !near; ++i2)
                    for (long long j2 = cy - 1; j2 <= cy + 1 && !near; ++j2) {
                        // Read in place: value() would copy the cell's bores.
                        const auto held = cells.constFind({i2, j2});
                        if (held == cells.cend()) continue;
                        for (size_t other : held.value())
                            if (std::hypot(c.rows[other].x * factor - x, c.rows[other].y * factor - y) <
                                cell) {
                                near = other;
                                break;
                            }
                    }
                cells[{cx, cy}].push_back(i);
            } else {
                const std::pair<double, double> at{x + 0.0, y + 0.0};
                if (const auto it = exact.constFind(at); it != exact.cend()) near = it.value();
                exact.insert(at, i);
            }
            if (near)
                refuse(file, r.line,
                       GetResourceText(cell > 0.0 ? TextCloserThanBore : TextOnePlace)
                           .arg(where(r), QString::number(c.rows[*near].line), where(c.rows[*near])));
        }
    }
}

FileFields gridFileFields(const TextLines& lines) {
    FileFields fields;
    try {
        (void)parseGridFile(lines, QString(), &fields);
    } catch (const InputRefused&) {
        // the lines up to the refused one
    }
    return fields;
}

GridFileContents readGridFile(const QString& path, const QString& file) {
    return parseGridFile(TextLines::fromFile(path), file);
}

} // namespace cvn
