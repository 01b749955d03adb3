// What a reader accepts, its writer writes so that the reader reads it back
// as the same double. The readers that list their fields (zone, horizontal,
// surface-water, piping and finance files, the rig models) are walked rule
// by rule in their own tests (common/tests/FileFieldTable.h, which tries each
// rule's ends, just inside and outside them, a tiny value and the largest
// double); this test covers the other kinds that hold numbers. Each number of
// a good file is replaced in turn by the extremes of every rule of the kind's
// rule table, by values that need all the digits of a double, and by the
// largest double; where the reader accepts the value, the written file must
// hold exactly that double on that line (or what the good file held there,
// for a line the reader does not keep, the value rounded for a whole number,
// or 1 or 0 for a flag), and must read back to the same file.
//
// Not here: the grid file, whose positions the grid builder writes with two
// decimals by its own rule and checks before saving; the designer details
// and the pump list, which hold no numbers but counts and dates.

#include "app/tests/ReaderOutcome.h"
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "builder/core/BuilderFile.h"
#include "builder/core/BuilderModel.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/ConductivityFiles.h"
#include "heatpumps/core/PumpCatalogueFiles.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <set>

using namespace cvn;

namespace {

using cvn::test::writeLines;

struct NumberKind {
    const char* what;
    std::function<QStringList()> good;
    // Read the lines and write what was read; none when the reader refused them.
    std::function<std::optional<QStringList>(const QStringList&)> roundTrip;
    std::vector<InputRule> rules; // the kind's rule table
};

std::vector<NumberKind> numberKinds(const QString& docs, const QString& work) {
    std::vector<NumberKind> kinds;
    std::vector<InputRule> borehole;
    for (const BhInput input : everyInput<BhInput>())
        borehole.push_back(boreholeRule(input));
    kinds.push_back({"borehole design",
                     [docs] {
                         BoreholeDesign d;
                         applyBuiltInDefaults(d, false, docs);
                         return boreholeDesignFileLines(d);
                     },
                     [docs](const QStringList& lines) -> std::optional<QStringList> {
                         BoreholeDesign d;
                         if (!readBoreholeDesignLines(lines, d, docs, QStringLiteral("Field.cvn")).ok)
                             return std::nullopt;
                         return boreholeDesignFileLines(d);
                     },
                     borehole});
    kinds.push_back({"borehole settings",
                     [docs] {
                         BoreholeDesign d;
                         applyBuiltInDefaults(d, false, docs);
                         return boreholeSettingsFileLines(d);
                     },
                     [docs, work](const QStringList& lines) -> std::optional<QStringList> {
                         const QString path = work + QStringLiteral("/cvnbh.ini");
                         writeLines(path, lines);
                         BoreholeDesign d;
                         applyBuiltInDefaults(d, false, docs);
                         if (!readBoreholeSettingsFile(path, d, false, QString()).ok) return std::nullopt;
                         return boreholeSettingsFileLines(d);
                     },
                     borehole});
    const conductivity::ConductivityInputRules& c = conductivity::conductivityInputRules();
    const auto freshTest = [] { return cvn::test::sampleConductivityTest(); };
    kinds.push_back({"conductivity project",
                     [freshTest] {
                         conductivity::ConductivityTest t = freshTest();
                         // A test with results: the stored results lines are written too.
                         t.groundTemperature = 55;
                         return conductivity::projectFileLines(t);
                     },
                     [freshTest](const QStringList& lines) -> std::optional<QStringList> {
                         conductivity::ConductivityTest t = freshTest();
                         if (!conductivity::readProjectFile(lines, t, QStringLiteral("Rig.qtc")).ok)
                             return std::nullopt;
                         return conductivity::projectFileLines(t);
                     },
                     {c.groundTemperature, c.intervalTime, c.boreholeLength, c.boreholeDiameter,
                      c.uTubeArrangement, c.pipeSizeIndex, c.groutConductivity, c.drillingTime,
                      c.thermalDiffusivity, c.soilConductivity, c.soilSpecificHeat, c.soilDryDensity,
                      c.soilMoisture, c.qualityThreshold, c.fitFlowRate, c.fitPressureDrop}});
    const QString stamp = QStringLiteral("2024-03-15 10:00");
    kinds.push_back({"piping system builder",
                     [stamp] { return psb::builderFileLines(psb::BuilderModel(), stamp); },
                     [work, stamp](const QStringList& lines) -> std::optional<QStringList> {
                         const QString path = work + QStringLiteral("/System.psb");
                         writeLines(path, lines);
                         try {
                             return psb::builderFileLines(psb::readBuilderFile(path, psb::BuilderModel()),
                                                          stamp);
                         } catch (const InputRefused&) {
                             return std::nullopt;
                         } catch (const VbError&) {
                             return std::nullopt;
                         }
                     },
                     {}});
    kinds.push_back({"heat pump series",
                     [work] {
                         const QString path = work + QStringLiteral("/written.hpd");
                         PumpManufacturerInfo mfg;
                         mfg.mfgName = QStringLiteral("Acme");
                         PumpSeriesInfo series;
                         series.seriesName = QStringLiteral("GX");
                         EXPECT_TRUE(WritePumpSeriesFile(path, mfg, series, {pump{}}));
                         return readTextLines(path);
                     },
                     [work](const QStringList& lines) -> std::optional<QStringList> {
                         const QString path = work + QStringLiteral("/Series.hpd");
                         writeLines(path, lines);
                         const PumpSeriesFileContents r = ParsePumpSeriesFile(path);
                         if (r.error.number != 0) return std::nullopt;
                         PumpManufacturerInfo mfg;
                         mfg.mfgName = QStringLiteral("Acme");
                         PumpSeriesInfo series;
                         series.seriesName = QStringLiteral("GX");
                         const QString again = work + QStringLiteral("/again.hpd");
                         EXPECT_TRUE(WritePumpSeriesFile(again, mfg, series, r.pumps));
                         return readTextLines(again);
                     },
                     {}});
    return kinds;
}

bool exactNumber(const QString& text, double& v) {
    bool ok = false;
    v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(v);
}

// The values each number line is given: every rule's ends and the doubles
// next to them on both sides, values that need all seventeen digits, tiny and
// huge values, the largest double and the doubles next to the line's own.
std::vector<double> trialValues(const std::vector<InputRule>& rules, double own) {
    const double inf = std::numeric_limits<double>::infinity();
    std::set<double> v{0,
                       1,
                       -1,
                       1.0 / 3,
                       200.0 / 3,
                       3.9999999999999996e-05,
                       1e-300,
                       1e300,
                       std::numeric_limits<double>::max(),
                       -std::numeric_limits<double>::max(),
                       std::nextafter(own, inf),
                       std::nextafter(own, -inf)};
    for (const InputRule& r : rules)
        for (const std::optional<double>& end : {r.min, r.max})
            if (end) {
                v.insert(*end);
                v.insert(std::nextafter(*end, inf));
                v.insert(std::nextafter(*end, -inf));
            }
    return {v.begin(), v.end()};
}

TEST(WrittenNumbersReadBackTest, WhatAReaderAcceptsReadsBackAsTheSameDouble) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033);
    QTemporaryDir work;
    const QString docs = QDir(work.path()).filePath(QStringLiteral("docs"));
    QDir().mkpath(docs);
    for (const NumberKind& kind : numberKinds(docs, work.path())) {
        SCOPED_TRACE(kind.what);
        const QStringList good = kind.good();
        const std::optional<QStringList> first = kind.roundTrip(good);
        ASSERT_TRUE(first.has_value()) << "the good file is not read";
        ASSERT_EQ(*first, good) << "the good file does not write itself";
        int accepted = 0;
        for (qsizetype line = 1; line < good.size(); ++line) { // line 1 is the header
            const QStringList items = good[line].split(u',');
            for (qsizetype item = 0; item < items.size(); ++item) {
                double own = 0;
                if (!exactNumber(items[item], own)) continue;
                for (const double value : trialValues(kind.rules, own)) {
                    QStringList edited = good;
                    QStringList parts = items;
                    parts[item] = QString::number(value, 'g', 17);
                    edited[line] = parts.join(u',');
                    const std::optional<QStringList> written = kind.roundTrip(edited);
                    if (!written) continue; // refused by its rule
                    const std::string where = QStringLiteral("line %1 item %2 = %3")
                                                  .arg(line + 1)
                                                  .arg(item)
                                                  .arg(parts[item])
                                                  .toStdString();
                    // A count changed which lines follow: nothing to compare line by line.
                    if (written->size() != good.size()) continue;
                    ++accepted;
                    double back = 0;
                    const QString text = written->at(line).split(u',').value(item);
                    ASSERT_TRUE(exactNumber(text, back))
                        << where << " written as \"" << text.toStdString() << "\"";
                    // A flag line is written 1 or 0, whatever number it was given
                    // (some readers take any number but 0 as true, some 1 alone).
                    const bool flag = (own == 0 || own == 1) && (back == 0 || back == 1);
                    EXPECT_TRUE(back == value || back == own || back == std::nearbyint(value) || flag)
                        << where << " written as \"" << text.toStdString() << "\"";
                    const std::optional<QStringList> again = kind.roundTrip(*written);
                    ASSERT_TRUE(again.has_value()) << where << ": the written file is refused";
                    EXPECT_EQ(*again, *written) << where;
                }
            }
        }
        EXPECT_GT(accepted, 0);
    }
    unloadResourceLibrary();
}

} // namespace
