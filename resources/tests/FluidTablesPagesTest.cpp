// The fluid property table pages of every language, as the build writes them:
// every strength and property they list is the one the automatic fluid entry
// gives, every combination the entry has data for is listed, and the values
// agree with the published freezing curves and the fluid tables worked by
// hand.

#include "common/core/Units.h"
#include "engineering/core/FluidEntry.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

using namespace cvn;

namespace {

const char* const kFolders[] = {"HelpFiles", "ヘルプ_JP", "HelpFiles_ES", "HelpFiles_ZH-CN", "HelpFiles_KO"};

QString readPage(const char* folder, bool metric) {
    QFile f(QStringLiteral(CORVANE_BINARY_DIR "/data/") + QString::fromUtf8(folder) +
            (metric ? QStringLiteral("/FluidTablesMetric.html") : QStringLiteral("/FluidTables.html")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// A number as a cell shows it, and half a unit of its last digit.
struct Shown {
    double value = NAN;
    double half = 0;
};
Shown cellNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^(-?[0-9]+)(?:\\.([0-9]+))?"));
    const QRegularExpressionMatch m = number.match(text.trimmed());
    if (!m.hasMatch()) return {};
    return {m.captured(0).toDouble(), 0.5 * std::pow(10.0, -double(m.captured(2).size())) + 1e-9};
}

// What a page lists: the strength of each fluid and freezing point, and the
// cells of each property row, keyed (fluid, freezing F, design F); water's
// rows have no freezing point (-1).
using Key = std::tuple<int, double, double>;
struct Listed {
    std::map<std::pair<int, double>, QString> strengths;
    std::map<Key, QStringList> rows;
};
Listed listed(const QString& page) {
    Listed l;
    static const QRegularExpression strength(
        QStringLiteral("<td[^>]* data-fluid=\"(\\d+)\" data-freezing=\"([-\\d.]+)\">([^<]*)</td>"));
    for (auto it = strength.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        l.strengths[{m.captured(1).toInt(), m.captured(2).toDouble()}] = m.captured(3);
    }
    static const QRegularExpression row(QStringLiteral(
        "<tr data-fluid=\"(\\d+)\"(?: data-freezing=\"([-\\d.]+)\")? data-design=\"([-\\d.]+)\">(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>([^<]*)</td>"));
    for (auto it = row.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QStringList cells;
        for (auto c = cell.globalMatch(m.captured(4)); c.hasNext();)
            cells << c.next().captured(1);
        const double freezing = m.captured(2).isEmpty() ? -1 : m.captured(2).toDouble();
        l.rows[{m.captured(1).toInt(), freezing, m.captured(3).toDouble()}] = cells;
    }
    return l;
}

// The properties in the page's units: viscosity cP, density, specific heat.
std::array<double, 3> inUnits(const FluidState& s, bool metric) {
    return {s.viscosity * units::CentipoisePerLbfSFt2, s.density * (metric ? units::KgM3PerLbFt3 : 1.0),
            s.specificHeat * (metric ? units::KjKgKPerBtuLbF : 1.0)};
}

std::string where(const char* folder, bool metric, int fluid, double freezing, double design) {
    return std::string(folder) + (metric ? "/FluidTablesMetric.html" : "/FluidTables.html") + " fluid " +
           std::to_string(fluid) +
           (freezing >= 0 ? " protected to " + std::to_string(int(freezing)) + " F" : "") +
           (design >= 0 ? " at " + std::to_string(int(design)) + " F" : "");
}

} // namespace

// Every language's two pages hold, cell by cell, what the automatic entry
// gives: each antifreeze's strength at each freezing point of the list, and
// at each design temperature the entry finds data for (and only there) its
// viscosity, density and specific heat; water as the entry looks it up. A
// cell that differs is named with its page, fluid, freezing point, design
// temperature and column.
TEST(FluidTablesPages, ListWhatTheAutomaticEntryGivesInEveryLanguage) {
    const char* const columns[] = {"viscosity", "density", "specific heat"};
    for (const char* folder : kFolders)
        for (const bool metric : {false, true}) {
            const QString page = readPage(folder, metric);
            ASSERT_FALSE(page.isEmpty()) << where(folder, metric, 0, -1, -1);
            const Listed l = listed(page);
            size_t rows = 0;
            for (int fluid = 0; fluid < kNamedFluid; ++fluid)
                for (int e = fluid == 0 ? 0 : 1; e < (fluid == 0 ? 1 : int(kFreezingPointsF.size())); ++e) {
                    const double freezing = fluid == 0 ? -1 : kFreezingPointsF[size_t(e)];
                    const double percent = automaticPercent(fluid, e, true);
                    if (fluid > 0) {
                        const auto s = l.strengths.find({fluid, freezing});
                        ASSERT_NE(s, l.strengths.end()) << where(folder, metric, fluid, freezing, -1);
                        EXPECT_NEAR(cellNumber(s->second).value, percent, cellNumber(s->second).half)
                            << where(folder, metric, fluid, freezing, -1) << ": strength "
                            << s->second.toStdString();
                    }
                    for (int d = 0; d < int(kDesignTemperaturesF.size()); ++d) {
                        const double design = kDesignTemperaturesF[size_t(d)];
                        const FluidState state = lookUpFluidProperties(fluid, e, d, FluidState{}, percent);
                        const auto row = l.rows.find({fluid, freezing, design});
                        if (!state.dataFound) {
                            EXPECT_EQ(row, l.rows.end()) << where(folder, metric, fluid, freezing, design)
                                                         << ": listed where the entry has no data";
                            continue;
                        }
                        ASSERT_NE(row, l.rows.end())
                            << where(folder, metric, fluid, freezing, design) << ": not listed";
                        ++rows;
                        const QStringList& cells = row->second;
                        ASSERT_GE(cells.size(), 3) << where(folder, metric, fluid, freezing, design);
                        const std::array<double, 3> expected = inUnits(state, metric);
                        for (int c = 0; c < 3; ++c) {
                            const Shown v = cellNumber(cells[cells.size() - 3 + c]);
                            EXPECT_NEAR(v.value, expected[size_t(c)], v.half)
                                << where(folder, metric, fluid, freezing, design) << ": " << columns[c] << " "
                                << cells[cells.size() - 3 + c].toStdString();
                        }
                    }
                }
            EXPECT_EQ(rows, l.rows.size())
                << folder << (metric ? " metric" : "") << ": rows of no combination";
        }
}

// Cells worked out by hand, the same in every language. Strengths: the
// weakest, in tenths, whose published freezing point (Melinder 2010) is at
// or below the level: methanol at 5 F (-15.0 C) lies between 17.5 %
// (-12.76 C) and 20 % (-15.08 C), 19.9 % freezing at -14.99 C, so 20.0 %;
// propylene glycol at 5 F between 32.5 % (-14.74 C) and 35 % (-16.58 C),
// 32.8 % at -14.96 C, so 32.9 %. Methanol's 20.0 % lies past the tables'
// strongest methanol row (18.7 %), along the two strongest (15.7 % and
// 18.7 %), 4.3 / 3.0 of the way: at 50 F 5.1938987968e-05 lbf s/ft2 (both
// rows') x 47880.259 = 2.487 cP, 60.86 - 1.4333 x 0.27 = 60.473 lb/ft3
// (968.7 kg/m3), 0.965 - 1.4333 x 0.010 = 0.95067 Btu/(lb F) (3.980
// kJ/(kg K)). Water at 50 F as the entry looks it up:
// 2.7369047552e-05 lbf s/ft2 = 1.310 cP, 62.42 lb/ft3, 1.003 Btu/(lb F) --
// not the 1.79 cP of every temperature.
TEST(FluidTablesPages, AgreeWithValuesWorkedByHand) {
    for (const char* folder : kFolders)
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(std::string(folder) + (metric ? " metric" : ""));
            const Listed l = listed(readPage(folder, metric));
            EXPECT_EQ(l.strengths.at({1, 5.0}), QStringLiteral("20.0 %"));
            EXPECT_EQ(l.strengths.at({4, 5.0}), QStringLiteral("32.9 %"));
            const QStringList methanol = l.rows.at({1, 5.0, 50.0});
            ASSERT_EQ(methanol.size(), 6);
            EXPECT_EQ(methanol[0], metric ? QStringLiteral("-15.0 °C") : QStringLiteral("5 °F"));
            EXPECT_EQ(methanol[1], QStringLiteral("20.0 %"));
            EXPECT_EQ(methanol[2], metric ? QStringLiteral("10.0 °C") : QStringLiteral("50 °F"));
            const QStringList methanolProperties =
                metric ? QStringList{"2.49", "968.7", "3.980"} : QStringList{"2.49", "60.47", "0.951"};
            EXPECT_EQ(methanol.mid(3), methanolProperties);
            const QStringList water = l.rows.at({0, -1.0, 50.0});
            ASSERT_EQ(water.size(), 4);
            const QStringList waterProperties =
                metric ? QStringList{"1.31", "999.9", "4.199"} : QStringList{"1.31", "62.42", "1.003"};
            EXPECT_EQ(water.mid(1), waterProperties);
        }
}
