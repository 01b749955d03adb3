// The results record's states, the input rules and the typed-number reading.

#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/ResultsRecord.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace cvn;

namespace {
struct Numbers {
    double length = 0;
    bool operator==(const Numbers&) const = default;
};
} // namespace

TEST(ResultsRecord, StateWordsReadBack) {
    for (auto s : {ResultsState::None, ResultsState::Current, ResultsState::Stale})
        EXPECT_EQ(parseResultsState(resultsStateWord(s)), s);
    EXPECT_FALSE(parseResultsState(QStringLiteral("maybe")));
}

// The listener hears of every change of numbers or run inputs, once, and of
// nothing else: steps in order, each with whether it is told.
TEST(ResultsRecord, TellsTheListenerOfEachChange) {
    int told = 0;
    setDesignChangeListener([&told] { ++told; });
    const QByteArray a = QByteArrayLiteral("inputs a"), b = QByteArrayLiteral("inputs b");
    ResultsRecord<Numbers> r;
    ResultsRecord<Numbers> kept; // the record before a graph's trial runs
    const struct {
        const char* what;
        std::function<void(ResultsRecord<Numbers>&)> step;
        bool tells;
    } steps[] = {
        {"clear with no results", [](auto& x) { x.clear(); }, false},
        {"a completed run", [&](auto& x) { x.take({1550.0}, a); }, true},
        {"another completed run", [&](auto& x) { x.take({1600.0}, a); }, true},
        {"the same run again", [&](auto& x) { x.take({1600.0}, a); }, false},
        {"the same numbers of other inputs", [&](auto& x) { x.take({1600.0}, b); }, true},
        {"read from a file", [](auto& x) { x.restore({7.0}, ResultsState::Stale); }, true},
        {"kept before trial runs", [&kept](auto& x) { kept = x; }, false},
        {"put back unchanged", [&kept](auto& x) { x.putBack(kept); }, false},
        {"a trial run", [&](auto& x) { x.take({1700.0}, a); }, true},
        {"put back after it", [&kept](auto& x) { x.putBack(kept); }, true},
        {"put back again", [&kept](auto& x) { x.putBack(kept); }, false},
        {"cleared", [](auto& x) { x.clear(); }, true},
    };
    for (const auto& s : steps) {
        told = 0;
        s.step(r);
        EXPECT_EQ(told, s.tells ? 1 : 0) << s.what;
    }
    setDesignChangeListener(nullptr);
    r.take({1.0}, a); // nobody listens: nothing happens
}

// The state follows from the inputs: a run's digest against the digest of
// the inputs held now, whatever happened in between.
TEST(ResultsRecord, TheStateFollowsTheInputsDigest) {
    const QByteArray a = QByteArrayLiteral("inputs a"), b = QByteArrayLiteral("inputs b");
    ResultsRecord<Numbers> r;
    EXPECT_EQ(r.stateFor(a), ResultsState::None);
    EXPECT_EQ(r.currentFor(a), nullptr);

    r.take({1550.0}, a);
    EXPECT_EQ(r.stateFor(a), ResultsState::Current);
    ASSERT_NE(r.currentFor(a), nullptr);
    EXPECT_EQ(r.currentFor(a)->length, 1550.0);
    EXPECT_EQ(r.stateFor(b), ResultsState::Stale); // an input changed
    EXPECT_EQ(r.currentFor(b), nullptr);
    EXPECT_EQ(r.value().length, 1550.0);             // the stale numbers are kept
    EXPECT_EQ(r.stateFor(a), ResultsState::Current); // typed back: current again

    // Read from a file: current with the inputs read with it, stale for
    // any inputs at all, none without numbers.
    r.restore({7.0}, ResultsState::Current);
    EXPECT_TRUE(r.awaitsInputs());
    EXPECT_EQ(r.stateFor(a), ResultsState::Stale); // nothing matches until the inputs are given
    r.readInputs(b);
    EXPECT_FALSE(r.awaitsInputs());
    EXPECT_EQ(r.stateFor(b), ResultsState::Current);
    r.readInputs(a); // given once
    EXPECT_EQ(r.stateFor(b), ResultsState::Current);
    r.restore({7.0}, ResultsState::Stale);
    r.readInputs(a);
    for (const QByteArray& inputs : {a, b, QByteArray(), unknownInputs()})
        EXPECT_EQ(r.stateFor(inputs), ResultsState::Stale);
    r.restore({7.0}, ResultsState::None);
    EXPECT_FALSE(r.hasResults());
    EXPECT_EQ(r.value().length, 0.0);
    EXPECT_EQ(r.stateFor(QByteArray()), ResultsState::None);

    // Put back as kept before trial runs: numbers and inputs.
    r.take({1.0}, a);
    const ResultsRecord<Numbers> kept = r;
    r.take({2.0}, b);
    r.putBack(kept);
    EXPECT_EQ(r.stateFor(a), ResultsState::Current);
    EXPECT_EQ(r.value().length, 1.0);
    r.clear();
    EXPECT_EQ(r.stateFor(a), ResultsState::None);
}

TEST(InputRule, RangeReplacementAndWholeNumbers) {
    const auto rule = [](const char* name, std::optional<double> min, std::optional<double> max) {
        InputRule r;
        r.name = QString::fromLatin1(name);
        r.min = min;
        r.max = max;
        return r;
    };
    InputRule diffusivity = rule("Soil diffusivity", 0.1, 10.0);
    diffusivity.replacement = 0.62;
    InputRule rows = rule("Rows", 1.0, 32767.0);
    rows.integer = true;
    InputRule positive = rule("Density", 0.0, std::nullopt);
    positive.minExclusive = true;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const InputRule* rule;
        double value;
        bool accepted;
        double boxValue; // held value is 3.0
    } cases[] = {
        {&diffusivity, 0.1, true, 0.1},   // boundary
        {&diffusivity, 10.0, true, 10.0}, // boundary
        {&diffusivity, -5, false, 3.0},   // refused: the held value stays, not the rule's default
        {&diffusivity, nan, false, 3.0},  {&rows, 4.0, true, 4.0},
        {&rows, 4.5, false, 3.0},                                       // the held value stays
        {&rows, 0.0, false, 3.0},         {&positive, 0.0, false, 3.0}, // exclusive minimum
        {&positive, 1e-9, true, 1e-9},    {&positive, inf, false, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule->name.toStdString() + " " + std::to_string(c.value));
        EXPECT_EQ(c.rule->accepts(c.value), c.accepted);
        if (std::isnan(c.boxValue)) continue;
        EXPECT_EQ(c.rule->boxValue(c.value, 3.0), c.boxValue);
    }
}

TEST(InputRule, NarrowedToTheRuleItPassesOnTo) {
    // A box rule of 0.5 to 212 gpm/ton handed to a loads rule of 1 to 50.
    InputRule box;
    box.name = QStringLiteral("Flow rate");
    box.min = 0.5;
    box.max = 212;
    box.replacement = 3.0;
    InputRule loads;
    loads.name = QStringLiteral("Loop flow rate");
    loads.min = 1;
    loads.max = 50;
    loads.maxExclusive = true;
    const InputRule n = narrowedTo(box, loads);
    EXPECT_EQ(n.name, QStringLiteral("Flow rate"));
    EXPECT_EQ(*n.min, 1);
    EXPECT_EQ(*n.max, 50);
    EXPECT_TRUE(n.maxExclusive);
    EXPECT_EQ(n.replacement, 3.0);
    for (const double v : {0.5, 0.99, 50.0, 100.0, 212.0})
        EXPECT_FALSE(n.accepts(v)) << v;
    for (const double v : {1.0, 3.0, 49.99})
        EXPECT_TRUE(n.accepts(v)) << v;

    // Equal limits: exclusive when either is; whole numbers when either is;
    // a replacement outside the narrowed range gives way to the other's.
    InputRule a;
    a.min = 0;
    a.max = 100;
    a.replacement = 0;
    InputRule b;
    b.min = 0;
    b.minExclusive = true;
    b.integer = true;
    b.replacement = 1;
    const InputRule ab = narrowedTo(a, b);
    EXPECT_TRUE(ab.minExclusive);
    EXPECT_TRUE(ab.integer);
    EXPECT_EQ(*ab.max, 100);
    EXPECT_EQ(ab.replacement, 1.0);
    // Neither replacement inside: none, so the value held before stays.
    b.replacement = 200;
    EXPECT_FALSE(narrowedTo(a, b).replacement.has_value());
    // A rule with no limits takes the other's.
    const InputRule open = narrowedTo(InputRule{}, loads);
    EXPECT_EQ(*open.min, 1);
    EXPECT_EQ(*open.max, 50);
}

TEST(InputRule, ReadersRefuseNamingFileAndLine) {
    InputRule depth;
    depth.name = QStringLiteral("Trench depth");
    depth.min = 1.0;
    depth.max = 100.0;
    const QString file = QStringLiteral("a.hzd");
    EXPECT_EQ(readRuled(depth, u" 6.5 ", file, 3), 6.5);
    for (QStringView bad : {u"abc", u"", u"NaN", u"1e400", u"6x", u"-5", u"101"}) {
        SCOPED_TRACE(bad.toString().toStdString());
        try {
            readRuled(depth, bad, file, 12);
            ADD_FAILURE() << "accepted";
        } catch (const InputRefused& e) {
            EXPECT_EQ(e.refusal().file, file);
            EXPECT_EQ(e.refusal().line, 12);
            EXPECT_FALSE(e.refusal().what.isEmpty());
        }
    }
    EXPECT_EQ(readIndexField(u"2", QStringLiteral("Flow mode"), 0, 3, file, 1), 2);
    EXPECT_THROW(readIndexField(u"7", QStringLiteral("Flow mode"), 0, 3, file, 1), InputRefused);
    EXPECT_THROW(readIndexField(u"1.5", QStringLiteral("Flow mode"), 0, 3, file, 1), InputRefused);
}

// Every field reads as the C locale reads it, to the last bit: the plain
// decimals the program writes (which take a quicker path), and forms beside
// them that the locale reader judges on its own.
TEST(InputRule, FieldsReadAsTheCLocaleReadsThem) {
    QStringList fields = {QStringLiteral("0"),
                          QStringLiteral("-0"),
                          QStringLiteral("7"),
                          QStringLiteral("007"),
                          QStringLiteral("-12"),
                          QStringLiteral("0.5"),
                          QStringLiteral("-3.25"),
                          QStringLiteral("1E-05"),
                          QStringLiteral("1.25e+300"),
                          QStringLiteral("1.7976931348623157E+308"),
                          QStringLiteral("1.7976931348623159E+308"),
                          QStringLiteral("1E+309"),
                          QStringLiteral("4.9E-324"),
                          QStringLiteral("2E-324"),
                          QStringLiteral("1E-310"),
                          QStringLiteral("2.2250738585072014E-308"),
                          QStringLiteral("1e-400"),
                          QStringLiteral("123456789012345678901234567890"),
                          QStringLiteral("0.1000000000000000055511151231257827"),
                          QStringLiteral("5."),
                          QStringLiteral(".5"),
                          QStringLiteral("-.5"),
                          QStringLiteral("+5"),
                          QStringLiteral("1e"),
                          QStringLiteral("1e+"),
                          QStringLiteral("1.e5"),
                          QStringLiteral("1,5"),
                          QStringLiteral("1 5"),
                          QStringLiteral("--1"),
                          QStringLiteral("nan"),
                          QStringLiteral("inf"),
                          QStringLiteral("-inf"),
                          QStringLiteral("0x10"),
                          QStringLiteral("１２"),
                          QStringLiteral("12abc"),
                          QStringLiteral("1e5.5"),
                          QStringLiteral("-"),
                          QStringLiteral("."),
                          QString(),
                          QStringLiteral(" 6.5 "),
                          QStringLiteral("\t-2\t")};
    uint64_t state = 88172645463325252ull;
    for (int k = 0; k < 20000; ++k) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        double v = 0;
        std::memcpy(&v, &state, sizeof v);
        if (!std::isfinite(v)) continue;
        fields << QString::number(v, 'g', 17) << QString::number(v, 'E', 14)
               << QString::number(static_cast<double>(state % 100000) / 64.0, 'f', 6);
    }
    for (const QString& field : fields) {
        SCOPED_TRACE(field.toStdString());
        bool ok = false;
        const double expected = QLocale::c().toDouble(field.trimmed(), &ok);
        if (ok && std::isfinite(expected)) {
            const double read = readNumberField(field, QStringLiteral("Value"), QStringLiteral("a.txt"), 1);
            EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << read << " " << expected;
        } else {
            EXPECT_THROW(readNumberField(field, QStringLiteral("Value"), QStringLiteral("a.txt"), 1),
                         InputRefused);
        }
    }
}

// A number written with a comma where its point belongs is told from a
// comma that parts fields, and a row cut at its commas is judged against the
// fields it must hold: the decimal comma it was cut at, or the field missing
// or past the last.
TEST(InputRule, ReadersTellADecimalCommaAndARowOfOtherFields) {
    const struct {
        const char* field;
        bool decimalComma;
    } fields[] = {
        {"12,5", true},   {"-0,75", true},  {" 3,0 ", true}, {"1,000", true},        {"1,5e3", true},
        {"1,2,3", false}, {"1.2,3", false}, {",5", false},   {"5,", false},          {"a,b", false},
        {"12,5x", false}, {"12.5", false},  {"", false},     {"3/15,5/2024", false},
    };
    for (const auto& c : fields)
        EXPECT_EQ(hasDecimalComma(QString::fromUtf8(c.field)), c.decimalComma) << c.field;
    // readNumberField refuses it, naming the line.
    try {
        (void)readNumberField(u"12,5", QStringLiteral("Temp, F"), QStringLiteral("rig.csv"), 7);
        ADD_FAILURE() << "a decimal comma was read";
    } catch (const InputRefused& e) {
        EXPECT_EQ(e.refusal().line, 7);
    }

    const struct {
        const char* row;
        qsizetype expected;
        std::optional<RowFault> fault;
        qsizetype fieldsLeft;
    } rows[] = {
        {"1,2", 2, std::nullopt, 2},
        {"1,2,,  ", 2, std::nullopt, 2},           // empty fields past the last hold nothing
        {"1,2,5", 2, RowFault{0, true, "1,2"}, 3}, // the first pair that joins
        {"1,\"2,5\"", 2, RowFault{1, true, "2,5"}, 3},
        {"12,5,3", 2, RowFault{0, true, "12,5"}, 3},
        {"1.5,2.5,x", 2, RowFault{2, false, {}}, 3},
        {"1", 2, RowFault{1, false, {}}, 1},
        {"1,2,3", 4, RowFault{3, false, {}}, 3},
    };
    for (const auto& c : rows) {
        QStringList f = QString::fromUtf8(c.row).split(u',');
        const std::optional<RowFault> fault = rowFieldsFault(f, c.expected);
        ASSERT_EQ(fault.has_value(), c.fault.has_value()) << c.row;
        EXPECT_EQ(f.size(), c.fieldsLeft) << c.row;
        if (!fault) continue;
        EXPECT_EQ(fault->column, c.fault->column) << c.row;
        EXPECT_EQ(fault->decimalComma, c.fault->decimalComma) << c.row;
        EXPECT_EQ(fault->found, c.fault->found) << c.row;
    }
}

namespace {
enum class Sample { Depth, Rows, Density, Unlisted };
const InputRuleRow<Sample> kSampleRows[] = {
    {Sample::Depth, 1, 1, 100, 6.0, UnitConversion::scale(2.0), "ft", "m"},
    {Sample::Rows, 2, 0, 32767, std::nullopt, UnitConversion::none(), "", "", RuleWholeNumber},
    {Sample::Density, 3, 0, 10000, 62.4, UnitConversion::none(), "lb/ft³", "kg/m³", RuleAboveMin},
};
InputRule sampleRule(Sample s) {
    return ruleFromTable(kSampleRows, s);
}

// A kind whose inputs end in their Count: its table is held to one row per
// input, in order, where it is compiled.
enum class Pair { First, Second, Count };
constexpr InputRuleRow<Pair> kBothRows[] = {
    {Pair::First, 1, 0, 1, std::nullopt, UnitConversion::none(), "", ""},
    {Pair::Second, 2, 0, 1, std::nullopt, UnitConversion::none(), "", ""},
};
constexpr InputRuleRow<Pair> kFirstRowOnly[] = {
    {Pair::First, 1, 0, 1, std::nullopt, UnitConversion::none(), "", ""},
};
constexpr InputRuleRow<Pair> kFirstRowTwice[] = {
    {Pair::First, 1, 0, 1, std::nullopt, UnitConversion::none(), "", ""},
    {Pair::First, 2, 0, 1, std::nullopt, UnitConversion::none(), "", ""},
};
constexpr InputRuleRow<Pair> kRowsSwapped[] = {
    {Pair::Second, 2, 0, 1, std::nullopt, UnitConversion::none(), "", ""},
    {Pair::First, 1, 0, 1, std::nullopt, UnitConversion::none(), "", ""},
};
static_assert(oneRowPerInput(kBothRows));
static_assert(!oneRowPerInput(kFirstRowOnly), "an input without its row");
static_assert(!oneRowPerInput(kFirstRowTwice), "an input's row twice, another's missing");
static_assert(!oneRowPerInput(kRowsSwapped), "rows out of the inputs' order");
} // namespace

TEST(InputRuleTable, EveryInputWalksUpToTheCount) {
    EXPECT_EQ(everyInput<Pair>(), (std::vector<Pair>{Pair::First, Pair::Second}));
}

TEST(InputRuleTable, RowsGiveTheirRules) {
    // Each row's range, replacement, shown units and marks; an input
    // without a row has the empty rule, which takes any finite number.
    struct Case {
        Sample input;
        std::optional<double> min, max, replacement;
        bool minExclusive, integer;
        const char* us;
    } cases[] = {
        {Sample::Depth, 1.0, 100.0, 6.0, false, false, "ft"},
        {Sample::Rows, 0.0, 32767.0, std::nullopt, false, true, ""},
        {Sample::Density, 0.0, 10000.0, 62.4, true, false, "lb/ft³"},
        {Sample::Unlisted, std::nullopt, std::nullopt, std::nullopt, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.input));
        const InputRule r = sampleRule(c.input);
        EXPECT_EQ(r.min, c.min);
        EXPECT_EQ(r.max, c.max);
        EXPECT_EQ(r.replacement, c.replacement);
        EXPECT_EQ(r.minExclusive, c.minExclusive);
        EXPECT_EQ(r.integer, c.integer);
        EXPECT_STREQ(r.unitSuffixUs, c.us);
    }
    EXPECT_DOUBLE_EQ(sampleRule(Sample::Depth).unit.toDisplay(10.0, true), 20.0);
    EXPECT_TRUE(sampleRule(Sample::Unlisted).accepts(-1e9));
}

TEST(InputRuleTable, CheckNamesTheFirstRefusedInput) {
    const auto firstRefused = [](std::initializer_list<std::pair<Sample, double>> inputs) {
        InputCheck<Sample> check(sampleRule);
        for (const auto& [input, value] : inputs)
            check.add(input, value);
        return check.firstRefusal(false);
    };
    EXPECT_EQ(firstRefused({{Sample::Depth, 6}, {Sample::Rows, 3}, {Sample::Density, 62.4}}), std::nullopt);
    EXPECT_EQ(firstRefused({}), std::nullopt);
    // The refusal is the first refused input's, in the order they were added.
    EXPECT_EQ(firstRefused({{Sample::Depth, 6}, {Sample::Rows, 2.5}, {Sample::Density, 0}}),
              sampleRule(Sample::Rows).refusal(2.5));
    EXPECT_EQ(firstRefused({{Sample::Density, 0}, {Sample::Rows, 2.5}}),
              sampleRule(Sample::Density).refusal(0));
    EXPECT_EQ(firstRefused({{Sample::Depth, 0.5}}), sampleRule(Sample::Depth).refusal(0.5));
}

TEST(HeaderVersion, ReadsTheWholeNumber) {
    EXPECT_EQ(statedVersion(u"Corvane Zone File Version 10.12"), 10.12);
    EXPECT_EQ(statedVersion(u"Version 11.0"), 11.0);
    EXPECT_EQ(statedVersion(u"Version 99"), 99.0);
    EXPECT_FALSE(statedVersion(u"Corvane Zone File"));
    // A heat pump series header holds the manufacturer and series names
    // before its own version: the last one is the file's.
    EXPECT_EQ(statedVersion(u"Version Two Heat GX List Version 7.0"), 7.0);
    EXPECT_EQ(statedVersion(u"Acme Version 2 List Version 10.0"), 10.0);
}

TEST(TypedNumber, DecimalCommaIsReadAsMeantOrRefused) {
    const QLocale c = QLocale::c();
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    EXPECT_EQ(parseTypedNumber(QStringLiteral("1,5"), c), 1.5);
    EXPECT_EQ(parseTypedNumber(QStringLiteral("55,5"), c), 55.5);
    EXPECT_EQ(parseTypedNumber(QStringLiteral("1,500"), c), 1500.0); // a grouped thousand in the C locale
    EXPECT_EQ(parseTypedNumber(QStringLiteral("1,5"), es), 1.5);
    EXPECT_EQ(parseTypedNumber(QStringLiteral("1.5"), es), 1.5);
    EXPECT_FALSE(parseTypedNumber(QStringLiteral("1,2,3.4"), c));
    EXPECT_FALSE(parseTypedNumber(QStringLiteral("abc"), c));
}

// Limits converted to metric are shown and held at the decimals of their box,
// rounded inward (a value the rule takes in metric the US file reader takes
// too); the US limits stay as stated.
TEST(InputRule, MetricLimitsAreHeldAsShownAtTheBoxsDecimals) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033); // the messages' English texts
    struct Unload {
        ~Unload() { unloadResourceLibrary(); }
    } unload;
    InputRule flow;
    flow.name = QStringLiteral("Loop flow rate");
    flow.min = 1.0;
    flow.max = 50.0;
    flow.unit = UnitConversion::scale(3.785412); // L/min per gpm
    flow.unitSuffixUs = "gpm/ton";
    flow.unitSuffixMetric = "(L/min)/3.5 kW";
    InputRule inlet;
    inlet.name = QStringLiteral("Inlet temperature");
    inlet.min = 0.0;
    inlet.max = 212.0;
    inlet.unit = UnitConversion::temperature();
    inlet.unitSuffixUs = "°F";
    inlet.unitSuffixMetric = "°C";
    InputRule fine = flow; // a box of two decimals
    fine.metricDigits = 2;
    InputRule small = flow; // a limit of a few thousandths: two significant digits
    small.min = 0.1;
    small.max = std::nullopt;
    small.unit = UnitConversion::scale(0.09290304);
    small.unitSuffixMetric = "m²/day";

    // 1 and 50 gpm/ton are 3.785412 and 189.2706 L/min; 0 °F is -17.777… °C.
    struct Said {
        const InputRule* rule;
        bool metric;
        const char* text;
    } said[] = {
        {&flow, true, "Loop flow rate must be between 3.8 (L/min)/3.5 kW and 189.2 (L/min)/3.5 kW."},
        {&flow, false, "Loop flow rate must be between 1 gpm/ton and 50 gpm/ton."},
        {&inlet, true, "Inlet temperature must be between -17.7 °C and 100 °C."},
        {&fine, true, "Loop flow rate must be between 3.79 (L/min)/3.5 kW and 189.27 (L/min)/3.5 kW."},
        {&small, true, "Loop flow rate must be at least 0.0093 m²/day."}, // 0.009290304
    };
    for (const Said& s : said)
        EXPECT_EQ(s.rule->refusal(-1000, s.metric).toStdString(), s.text);

    // What is said is what is refused: entries typed in metric at the limits.
    const auto typed = [](const InputRule& r, double shown) { return r.unit.fromDisplay(shown, true); };
    struct Entry {
        const InputRule* rule;
        double shown;
        bool metric, us;
    } entries[] = {
        {&flow, 3.8, true, true},    {&flow, 3.79, false, true},    {&flow, 3.78, false, false},
        {&flow, 189.2, true, true},  {&flow, 189.25, false, true},  {&flow, 189.3, false, false},
        {&inlet, -17.7, true, true}, {&inlet, -17.75, false, true}, {&inlet, -17.8, false, false},
        {&inlet, 100.0, true, true}, {&fine, 3.79, true, true},     {&fine, 189.27, true, true},
        {&fine, 3.789, false, true}, {&small, 0.0093, true, true},  {&small, 0.00929, false, false},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.rule->name.toStdString() + " " + std::to_string(e.shown));
        const double held = typed(*e.rule, e.shown);
        EXPECT_EQ(e.rule->accepts(held, true), e.metric);
        EXPECT_EQ(e.rule->accepts(held, false), e.us);
        // Nothing the metric rule takes is refused in US units (the file's).
        if (e.metric) EXPECT_TRUE(e.rule->accepts(held));
    }
    // A value shown at the box's decimals, nearest: 7.25 gpm/ton is 27.444 L/min.
    EXPECT_EQ(flow.valueText(7.25, true).toStdString(), "27.4 (L/min)/3.5 kW");
    EXPECT_EQ(fine.valueText(7.25, true).toStdString(), "27.44 (L/min)/3.5 kW");
    EXPECT_EQ(flow.valueText(7.25, false).toStdString(), "7.25 gpm/ton");
    // The pre-run check judges as the box does.
    std::vector<RuledValue> values{{&flow, typed(flow, 3.79)}};
    EXPECT_TRUE(firstRefusal(values, true).has_value());
    EXPECT_FALSE(firstRefusal(values, false).has_value());
}
