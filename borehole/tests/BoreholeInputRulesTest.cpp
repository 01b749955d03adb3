// The borehole design's input rules against the design file: every rule's
// members come from the rules' own list of them (each input of the rule
// table has one there, or the test fails), and for each a value the rule takes is
// written and read back unchanged, while every kind of bad value on its line
// is refused naming the file, the line and the input.
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeInputPlaces.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "borehole/tests/StandardDesign.h"
#include "common/core/Resources.h"
#include "common/tests/LineKinds.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace cvn;

namespace {

class BoreholeRules : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(loadResourceLibrary(1033), 0); }
};

using Member = std::function<double&(BoreholeDesign&)>;

// Each member of the design file an input is held in (the rules' own list
// of them), every input's members in the order of the inputs.
struct Held {
    BhInput input;
    BhInputPlace place;
};
std::vector<Held> members() {
    std::vector<Held> all;
    for (const BhInput input : everyInput<BhInput>())
        for (const BhInputPlace& place : boreholeInputPlaces(input))
            all.push_back({input, place});
    return all;
}

// Inputs held as whole numbers in the file: their members are integers.
// CycleTime: quendraCycleTime; BoresPerCircuit: parallelLoop.
bool heldAsInteger(BhInput input) {
    return input == BhInput::CycleTime || input == BhInput::BoresPerCircuit;
}

BoreholeDesign newDesign() {
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, QStringLiteral("/docs"));
    test::oneClayLayer(d);
    return d;
}

// Values a rule takes: its ends (inside them where they are excluded), a
// value between and its replacement.
std::vector<double> takenValues(const InputRule& r) {
    const double lo = *r.min, hi = *r.max;
    std::vector<double> v{r.minExclusive ? lo + (hi - lo) * 1e-6 : lo,
                          r.maxExclusive ? hi - (hi - lo) * 1e-6 : hi, lo + (hi - lo) * 0.37};
    if (r.replacement) v.push_back(*r.replacement);
    for (double& x : v)
        x = r.integer ? std::ceil(x) : QString::number(x, 'g', 12).toDouble(); // as typed: a few digits
    return v;
}

} // namespace

TEST_F(BoreholeRules, EveryInputHasANamedRuleThatTakesItsOwnReplacement) {
    for (const BhInput input : everyInput<BhInput>()) {
        const InputRule r = boreholeRule(input);
        SCOPED_TRACE(int(input));
        EXPECT_FALSE(r.name.isEmpty());
        ASSERT_TRUE(r.min && r.max);
        EXPECT_LT(*r.min, *r.max);
        if (r.replacement) {
            EXPECT_TRUE(r.accepts(*r.replacement)) << *r.replacement;
        }
        EXPECT_FALSE(r.accepts(std::nan("")));
        EXPECT_FALSE(r.accepts(*r.max * 2 + 1));
    }
}

// The new design passes the check Calculate runs; each of the values the
// review measured as turning into 0 ft or runaway lengths is refused by it,
// naming the input.
TEST_F(BoreholeRules, CalculateRefusesValuesTheSizingCannotUse) {
    const BoreholeDesign fresh = newDesign();
    EXPECT_FALSE(boreholeInputRefusal(fresh).has_value());
    const struct {
        Member member;
        double value;
        BhInput input;
    } cases[] = {
        {[](BoreholeDesign& d) -> double& { return d.separationDistance; }, 1.5, BhInput::Separation},
        {[](BoreholeDesign& d) -> double& { return d.separationDistance; }, 0, BhInput::Separation},
        {[](BoreholeDesign& d) -> double& { return d.fluidDensity; }, 1.5, BhInput::FluidDensity},
        {[](BoreholeDesign& d) -> double& { return d.soilConductivity; }, 0.01, BhInput::SoilConductivity},
        {[](BoreholeDesign& d) -> double& { return d.soilConductivity; }, 0, BhInput::SoilConductivity},
        {[](BoreholeDesign& d) -> double& { return d.soilDiffusivity; }, 0, BhInput::SoilDiffusivity},
        {[](BoreholeDesign& d) -> double& { return d.specificHeat; }, 0, BhInput::SpecificHeat},
        {[](BoreholeDesign& d) -> double& { return d.flowRate; }, 0, BhInput::FlowRate},
        {[](BoreholeDesign& d) -> double& { return d.numberOfYears; }, 1e-4, BhInput::PredictionTime},
        {[](BoreholeDesign& d) -> double& { return d.inletTemp[1]; }, std::nan(""), BhInput::HeatingInlet},
    };
    for (const auto& c : cases) {
        BoreholeDesign d = fresh;
        c.member(d) = c.value;
        const auto why = boreholeInputRefusal(d);
        ASSERT_TRUE(why.has_value()) << c.value;
        EXPECT_TRUE(why->contains(boreholeRule(c.input).name)) << why->toStdString();
    }
}

// What the rule takes, the writer writes and the reader reads back to the
// same value; the settings file likewise for the inputs it keeps.
TEST_F(BoreholeRules, ValuesTheRuleTakesComeBackFromTheFile) {
    for (const BhInput input : everyInput<BhInput>()) {
        if (heldAsInteger(input)) continue; // whole-number members: below
        ASSERT_FALSE(boreholeInputPlaces(input).empty()) << "input " << int(input) << " has no member";
        const InputRule rule = boreholeRule(input);
        for (const BhInputPlace& place : boreholeInputPlaces(input))
            for (double v : takenValues(rule)) {
                SCOPED_TRACE(rule.name.toStdString() + ", " + place.what + " = " + std::to_string(v));
                BoreholeDesign d = newDesign();
                place.set(d, v);
                // One row the other way: the bore count stays a 16-bit number.
                if (input == BhInput::RowsAcross) d.patternRows[1] = 1;
                if (input == BhInput::RowsDown) d.patternRows[0] = 1;
                BoreholeDesign back = newDesign();
                const DesignFileResult r = readBoreholeDesignLines(
                    boreholeDesignFileLines(d), back, QStringLiteral("/docs"), QStringLiteral("R.cvn"));
                ASSERT_TRUE(r.ok) << r.message.toStdString();
                EXPECT_EQ(place.get(back), v);
            }
    }
    // The whole-number inputs.
    for (int t : {0, 1, 1200, 32767}) {
        BoreholeDesign d = newDesign();
        d.quendraCycleTime = {t, t};
        d.parallelLoop = t % 4;
        BoreholeDesign back;
        ASSERT_TRUE(readBoreholeDesignLines(boreholeDesignFileLines(d), back, QStringLiteral("/docs")).ok);
        EXPECT_EQ(back.quendraCycleTime[1], t);
        EXPECT_EQ(back.parallelLoop, t % 4);
    }
}

// Each rule's line, found by writing a marked value and looking for the line
// that changed, edited to every kind of bad value: the file is refused naming
// the file, that line and the input, and the open design keeps its values.
TEST_F(BoreholeRules, EveryRuledLineRefusesBadValuesNamingFileLineAndInput) {
    const BoreholeDesign base = newDesign();
    const QStringList baseLines = boreholeDesignFileLines(base);
    for (const auto& [input, place] : members()) {
        if (heldAsInteger(input)) continue;
        const InputRule rule = boreholeRule(input);
        SCOPED_TRACE(rule.name.toStdString() + ", " + place.what);
        BoreholeDesign marked = base;
        place.set(marked, rule.integer ? 3 : *rule.min + (*rule.max - *rule.min) * 0.4321);
        const QStringList markedLines = boreholeDesignFileLines(marked);
        // The first line that changed (the digest of the loads, written after
        // the record, follows the flow and the inlet temperatures).
        int line = -1;
        for (int k = 0; k < baseLines.size() && line < 0; ++k)
            if (baseLines[k] != markedLines[k]) line = k;
        ASSERT_GE(line, 0) << "the member is not written";
        QStringList bad{QStringLiteral("nan"),   QStringLiteral("inf"),    QStringLiteral("abc"),  QString(),
                        QStringLiteral("1e308"), QStringLiteral("-1e308"), QStringLiteral("12abc")};
        bad << QString::number(*rule.max + std::max(1.0, std::abs(*rule.max)), 'g', 17)
            << QString::number(*rule.min - std::max(1.0, std::abs(*rule.min)), 'g', 17);
        if (rule.minExclusive) bad << QString::number(*rule.min, 'g', 17);
        for (const QString& value : bad) {
            SCOPED_TRACE(value.toStdString());
            QStringList lines = markedLines;
            lines[line] = value;
            BoreholeDesign open = base;
            const DesignFileResult r =
                readBoreholeDesignLines(lines, open, QStringLiteral("/docs"), QStringLiteral("Edit.cvn"));
            ASSERT_FALSE(r.ok);
            EXPECT_TRUE(r.message.contains(QStringLiteral("Edit.cvn"))) << r.message.toStdString();
            EXPECT_TRUE(r.message.contains(QStringLiteral("line %1:").arg(line + 1)))
                << r.message.toStdString();
            EXPECT_TRUE(r.message.contains(rule.name)) << r.message.toStdString();
            EXPECT_EQ(boreholeDesignFileLines(open), baseLines);
        }
    }
}

// The settings file keeps the fluid, soil, bore and pattern inputs by the
// same rules: what they take comes back.
TEST_F(BoreholeRules, SettingsFileKeepsRuledValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cvnbh.ini"));
    BoreholeDesign d = newDesign();
    d.separationDistance = 5;
    d.soilConductivity = 0.1;
    d.fluidDensity = 100;
    d.numberOfYears = 1;
    ASSERT_TRUE(writeBoreholeSettingsFile(path, d).ok);
    BoreholeDesign back = newDesign();
    const SettingsFileResult r = readBoreholeSettingsFile(path, back, false, QString());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(back.separationDistance, 5);
    EXPECT_EQ(back.soilConductivity, 0.1);
    EXPECT_EQ(back.fluidDensity, 100);
    EXPECT_EQ(back.numberOfYears, 1);
}

// Every line of the design file is read by its rule, or stands on one of the
// two commented lists below: the lines that take any number (values no box
// holds and the results of the last run) and the text lines. A number line
// read without its rule (a plain conversion, a read of any number) moves to
// one of the lists and fails here.
TEST_F(BoreholeRules, EveryLineOfTheDesignFileIsReadByItsRuleOrListed) {
    const QStringList good = boreholeDesignFileLines(newDesign());
    auto reads = [](const QStringList& lines) {
        BoreholeDesign back = newDesign();
        return readBoreholeDesignLines(lines, back, QStringLiteral("/docs"), QStringLiteral("K.cvn")).ok;
    };
    const test::LineKinds kinds = test::lineKinds(good, reads, 1, int(good.size()));
    ASSERT_EQ(good.size(), 314);
    QList<int> anyNumber{
        24, 33,         // the minimum flow of each mode: kept for the loads side, no box here
        26, 27, 35, 36, // reserved values of each mode
        63, 64, 65,     // three reserved values
        71,             // the annual ground load of the last run
    };
    anyNumber << test::lineRange(72, 77) << test::lineRange(79, 86) << 88 << 89; // the last run, per mode
    anyNumber << 91 << 96 << 98 << 100; // the hybrid sizing and the penalties of the last run (92-95, the
                                        // tower figures, are read by their rule)
    anyNumber << 105 << 106; // the heating hybrid share, boiler (110-111, the peak-only marks, by theirs)
    anyNumber << 112 << 113 << 119;                // truth lines: fixed length, grid file, by weight
    anyNumber << 129;                              // the layer's volumetric heat capacity, shown only
    anyNumber << test::lineRange(139, 142);        // the hybrid panel's peak and total shares
    anyNumber << 164 << test::lineRange(170, 303); // the results record (304, its year: by its rule)
    anyNumber << 305 << 306;                       // the units' capacities at the peak step
    anyNumber << 310;                              // the share of the loads split (after the two digests)
    std::sort(anyNumber.begin(), anyNumber.end());
    EXPECT_EQ(kinds.anyNumber, anyNumber);
    const QList<int> text{3,  4,  5,  6,  7,  8,  9,  10,  11,  12,  13,  14,  15,
                          16, 18, 43, 67, 68, 69, 90, 114, 117, 118, 123, 125, 160};
    // The project's texts and dates (3-18), the fluid name, the series, the
    // zone file and folder, the link, the grid file, the designer's e-mail
    // and phone, the layer's and its soil's names, the run's data file.
    EXPECT_EQ(kinds.text, text);
}

// Every line of the whole file (the results record, the digest and the split
// too) set to text, NaN, 1E+308 and empty: read, or refused naming the
// file, that line and the input; none refused by a bare error or at
// another line.
TEST_F(BoreholeRules, EveryLineRefusedIsRefusedNamingLineAndInput) {
    BoreholeDesign design = newDesign();
    design.loadsDigest = QByteArray(64, 'd');
    const QStringList good = boreholeDesignFileLines(design);
    const QString file = QStringLiteral("whole.cvn");
    auto read = [&](const QStringList& lines) {
        BoreholeDesign back = newDesign();
        std::optional<InputRefusal> refused;
        const DesignFileResult r =
            readBoreholeDesignLines(lines, back, QStringLiteral("/docs"), file, true, &refused);
        return test::FieldRead{r.ok, refused, r.message, {}};
    };
    const QStringList unnamed = test::unnamedRefusals(good, read, file, 1, int(good.size()));
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
}

namespace {

// The settings file `lines` read back over a new design, as the file K.ini.
test::FieldRead readSettingsLines(const QStringList& lines, BoreholeDesign* into = nullptr) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("K.ini"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    f.close();
    BoreholeDesign back = newDesign();
    std::optional<InputRefusal> refusal;
    const SettingsFileResult r = readBoreholeSettingsFile(path, back, false, QString(), &refusal);
    if (into) *into = back;
    return {r.ok, refusal, r.message, {}};
}

} // namespace

// Every value each rule takes, in an input the settings file keeps (found by
// writing a marked value and looking for a line that changed), is written
// and read back equal: both ends, just inside them and values between.
TEST_F(BoreholeRules, ValuesTheRuleTakesComeBackFromTheSettingsFile) {
    const BoreholeDesign base = newDesign();
    const QStringList baseLines = boreholeSettingsFileLines(base);
    int kept = 0;
    for (const auto& [input, place] : members()) {
        if (heldAsInteger(input)) continue;
        const InputRule rule = boreholeRule(input);
        SCOPED_TRACE(rule.name.toStdString() + ", " + place.what);
        BoreholeDesign marked = base;
        place.set(marked, *rule.min + (*rule.max - *rule.min) * 0.4321);
        if (boreholeSettingsFileLines(marked) == baseLines) continue; // not kept
        ++kept;
        for (double v : takenValues(rule)) {
            SCOPED_TRACE(v);
            BoreholeDesign d = base;
            place.set(d, v);
            // One row the other way: the bore count stays a 16-bit number.
            if (input == BhInput::RowsAcross) d.patternRows[1] = 1;
            if (input == BhInput::RowsDown) d.patternRows[0] = 1;
            BoreholeDesign back;
            const test::FieldRead r = readSettingsLines(boreholeSettingsFileLines(d), &back);
            ASSERT_TRUE(r.ok) << r.message.toStdString();
            EXPECT_EQ(place.get(back), v);
        }
    }
    EXPECT_GE(kept, 25);
}

// Every line of the settings file set to text, NaN, 1E+308 and empty: read
// only where the line holds text or any number (the commented lists), and
// otherwise refused naming the file, that line and the input.
TEST_F(BoreholeRules, EveryLineOfTheSettingsFileIsReadByItsRuleOrListed) {
    const QStringList good = boreholeSettingsFileLines(newDesign());
    ASSERT_EQ(good.size(), 74);
    auto reads = [](const QStringList& lines) { return readSettingsLines(lines).ok; };
    const test::LineKinds kinds = test::lineKinds(good, reads, 1, int(good.size()));
    // The kind's name (2), the fluid's (24), the heat pump series (48), the
    // designer's name, e-mail and phone (54-56).
    EXPECT_EQ(kinds.text, (QList<int>{2, 24, 48, 54, 55, 56}));
    QList<int> anyNumber{
        8,  17,         // the least flow of each mode: kept for the loads side, no box here
        10, 11, 19, 20, // reserved values of each mode
        44, 45, 46,     // three reserved values
        52, 57,         // truth lines: fixed length, by weight
    };
    std::sort(anyNumber.begin(), anyNumber.end());
    EXPECT_EQ(kinds.anyNumber, anyNumber);
    const QStringList unnamed = test::unnamedRefusals(
        good, [](const QStringList& lines) { return readSettingsLines(lines); }, QStringLiteral("K.ini"), 1,
        int(good.size()));
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
}
