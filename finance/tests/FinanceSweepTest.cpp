// Each input of the finance analysis swept over its rule: every number line
// the project file reads by a rule of its inputs (the reader's own field
// list, so a line added with its rule is swept the day it arrives), the
// others at the worked case and at two random analyses of their own rules.
// Every run either completes with finite results (present worths, savings,
// payback and rate of return) whose texts show no nan, inf or solver's
// words, or is refused with a message that names the input. What a
// completed run leaves, the project and defaults files write and read back
// equal.
#include "FinanceTestCase.h"
#include "common/core/Format.h"
#include "common/tests/LineKinds.h"
#include "common/tests/RuleSweep.h"
#include "finance/core/FinanceFiles.h"
#include "finance/core/FinanceInputRules.h"
#include "finance/core/FinanceResultsDisplay.h"

#include <iostream>
#include <limits>
#include <random>
#include <set>

namespace cvn::fin::test {

namespace {

const QString kFile = QStringLiteral("/jobs/sweep.fin");

bool sameRule(const InputRule& a, const InputRule& b) {
    return a.name == b.name && a.min == b.min && a.max == b.max && a.integer == b.integer &&
           a.messageId == b.messageId;
}

// The rule of the table a field is read by; null for a count, a choice or a
// rule of no input.
const InputRule* tableRule(const FileField& f) {
    const FinanceInputRules& r = financeInputRules();
    if (f.structural) return nullptr;
    for (std::size_t i = 0; i < cvn::test::ruleCount<FinanceInputRules>(); ++i)
        if (sameRule(cvn::test::ruleAt(r, i), f.rule)) return &cvn::test::ruleAt(r, i);
    // A stored result is read by the computed amounts' rule under its own name.
    InputRule named = r.computed;
    named.name = f.rule.name;
    return sameRule(named, f.rule) ? &r.computed : nullptr;
}

// A field swept: an input's, not a result the run computes again.
bool swept(const FileField& f) {
    const InputRule* rule = tableRule(f);
    return rule && rule != &financeInputRules().computed;
}

// Rules no field sweeps as they are, each with the reason.
std::vector<std::pair<const InputRule*, const char*>> notSwept() {
    const FinanceInputRules& r = financeInputRules();
    return {
        {&r.computed, "amounts the run computes again: costs, savings, salvage and the results record"},
        {&r.unitEfficiencyInUse, "the efficiency fields' values other than 0, swept with them"},
    };
}

// Whether a line holds "nan" or "inf" in any case. A file's lines are
// plain ASCII, looked through here as they are (a run reads some half a
// million of them); any other line as QString compares it.
bool spellsNanOrInfinity(const QString& line) {
    const char16_t* const text = reinterpret_cast<const char16_t*>(line.utf16());
    const qsizetype n = line.size();
    char16_t any = 0;
    for (qsizetype i = 0; i < n; ++i)
        any |= text[i];
    if (any >= 0x80)
        return line.contains(u"nan", Qt::CaseInsensitive) || line.contains(u"inf", Qt::CaseInsensitive);
    const auto lower = [&](qsizetype i) {
        return char16_t(text[i] >= u'A' && text[i] <= u'Z' ? text[i] + 32 : text[i]);
    };
    for (qsizetype i = 0; i + 3 <= n; ++i) {
        const char16_t a = lower(i), b = lower(i + 1), c = lower(i + 2);
        if ((a == u'n' && b == u'a' && c == u'n') || (a == u'i' && b == u'n' && c == u'f')) return true;
    }
    return false;
}

// A number line edited to `value`, as the writer writes it.
QStringList edited(QStringList lines, const FileField& f, double value) {
    lines[f.line - 1] = f.heldWhole ? fileInteger(int16_t(value)) : fileNumber(value);
    return lines;
}

} // namespace

class FinanceSweep : public FinanceTest {
protected:
    int runs = 0, completed = 0;

    // One run of the analysis a project file's lines hold; `named`: the
    // rule a refusal must name (none: any input's). True when it completed.
    bool check(const QStringList& lines, const InputRule* named, const std::string& where) {
        SCOPED_TRACE(where);
        ++runs;
        FinanceModel d = m;
        const FinanceFileResult read = readFinanceProjectLines(d, lines, kFile);
        EXPECT_TRUE(read.ok) << "a value its rule takes is read: " << read.message.toStdString();
        if (!read.ok) return false;
        d.csvWriteSuppressed = true;
        const FinanceRun run =
            CalculateFinance(d, {englishTexts(), QDateTime(QDate(2026, 3, 7), QTime(14, 5))});
        const QString why = run.check.message;
        EXPECT_FALSE(cvn::test::showsSolverWords(why)) << why.toStdString();
        if (!run.ok()) {
            EXPECT_FALSE(why.isEmpty()) << "a refused run says why";
            if (named)
                EXPECT_TRUE(why.contains(named->name, Qt::CaseInsensitive)) << why.toStdString();
            else
                EXPECT_FALSE(cvn::test::ruleNamed(financeInputRules(), why).isEmpty()) << why.toStdString();
            return false;
        }
        ++completed;
        // Every number the results record holds is finite, the payback a
        // number of years not below 0.
        const FinanceResults& r = d.results.value();
        // A line reads as no finite number only where it spells one (NaN or
        // infinity; an overflow reads as no number), so only those are read.
        const QStringList project = financeProjectLines(d);
        for (const QString& line : project) {
            if (!spellsNanOrInfinity(line)) continue;
            bool number = false;
            const double v = line.toDouble(&number);
            EXPECT_TRUE(!number || std::isfinite(v)) << line.toStdString();
        }
        for (int a = 0; a < r.alternates; ++a) {
            const FinanceMetrics& x = r.alternate[size_t(a)].metrics;
            EXPECT_TRUE(std::isfinite(x.simplePayback) && x.simplePayback >= 0) << x.simplePayback;
            EXPECT_TRUE(std::isfinite(x.lifecycleSavings)) << x.lifecycleSavings;
            EXPECT_TRUE(std::isfinite(r.alternate[size_t(a)].lifecycle.Total));
        }
        EXPECT_TRUE(std::isfinite(r.geoLifecycle.Total));
        const FinanceResultsTexts t = financeResultsTexts(d, englishTexts(), QLocale::c());
        for (const QString& s : t.geothermal)
            EXPECT_FALSE(cvn::test::showsSolverWords(s)) << s.toStdString();
        for (const QString& s : t.alternate)
            EXPECT_FALSE(cvn::test::showsSolverWords(s)) << s.toStdString();
        // The files the analysis saves, their readers take and write again the same.
        FinanceModel back = m;
        const FinanceFileResult again = readFinanceProjectLines(back, project, kFile);
        EXPECT_TRUE(again.ok) << again.message.toStdString();
        if (again.ok) {
            EXPECT_EQ(financeProjectLines(back), project);
        }
        const QStringList defaults = financeDefaultsLines(d);
        FinanceModel backDefaults = m;
        const FinanceFileResult ini =
            readFinanceDefaultsLines(backDefaults, defaults, QStringLiteral("cvnfi.ini"));
        EXPECT_TRUE(ini.ok) << ini.message.toStdString();
        if (ini.ok) {
            EXPECT_EQ(financeDefaultsLines(backDefaults), defaults);
        }
        return true;
    }

    // The worked case's lines and two random analyses of their own rules that
    // the analysis takes; `drawn` says how each was drawn.
    std::vector<QStringList> bases(const FileFields& fields, const QStringList& standard,
                                   std::vector<std::string>& drawn) {
        std::vector<QStringList> out{standard};
        drawn.assign(3, std::string());
        std::mt19937 rng(71);
        for (int k = 1; k <= 2; ++k) {
            int draws = 0;
            for (;;) {
                ++draws;
                QStringList lines = standard;
                for (const FileField& f : fields) {
                    if (!swept(f)) continue;
                    // An efficiency: 0 means no equipment; any other from 0.01.
                    const InputRule& rule =
                        f.rule.messageId == 0 ? f.rule : financeInputRules().unitEfficiencyInUse;
                    lines = edited(lines, f, cvn::test::randomSpreadValue(rule, rng));
                }
                FinanceModel d = m;
                d.csvWriteSuppressed = true;
                if (readFinanceProjectLines(d, lines, kFile).ok && CalculateFinance(d).ok()) {
                    out.push_back(lines);
                    drawn[size_t(k)] =
                        "random analysis " + std::to_string(k) + ", draw " + std::to_string(draws);
                    break;
                }
                EXPECT_LT(draws, 200) << "no random analysis completes";
                if (draws >= 200) break;
            }
        }
        return out;
    }
};

// Every rule of the table is swept through a field of the project file, or
// stands on the short list of rules no run takes as they are. The table is
// walked place by place, so a rule added to it later without either fails.
// Every number line of the file is a field of the reader's list, so a line
// read without its rule (a plain conversion) fails here too.
TEST_F(FinanceSweep, EveryRuleIsSweptOrSaysWhyNot) {
    useWorkedCase();
    ASSERT_TRUE(calculate().ok());
    const FileFields fields = financeProjectFields(m);
    std::vector<const InputRule*> sweptRules, listed;
    for (const FileField& f : fields)
        if (swept(f)) sweptRules.push_back(tableRule(f));
    for (const auto& [rule, why] : notSwept())
        listed.push_back(rule);
    EXPECT_EQ(cvn::test::rulesNotCovered(financeInputRules(), sweptRules, listed)
                  .join(QStringLiteral("; "))
                  .toStdString(),
              "");
    // Every field is held to a rule of the table or is a count or a choice.
    for (const FileField& f : fields)
        EXPECT_TRUE(f.structural || tableRule(f)) << "line " << f.line << ": " << f.rule.name.toStdString();
    const QStringList lines = financeProjectLines(m);
    std::set<int> listedLines;
    for (const FileField& f : fields)
        listedLines.insert(f.line);
    // A number line the list does not hold is a check mark (" 1 " or " 0 ")
    // whose reader takes those two words alone, refusing text.
    const cvn::test::LineKinds kinds = cvn::test::lineKinds(
        lines,
        [&](const QStringList& edited) {
            FinanceModel back = m;
            return readFinanceProjectLines(back, edited, kFile).ok;
        },
        2, int(lines.size()));
    for (int l = 2; l <= lines.size(); ++l) { // line 1: the header
        bool number = false;
        const double v = lines[l - 1].toDouble(&number);
        if (!number || listedLines.count(l)) continue;
        EXPECT_TRUE(!kinds.text.contains(l) && (v == 0 || v == 1))
            << "line " << l << " [" << lines[l - 1].toStdString() << "] is read by no rule";
    }
}

TEST_F(FinanceSweep, EachInputOverItsRuleGivesASoundResultOrANamedRefusal) {
    useWorkedCase();
    ASSERT_TRUE(calculate().ok());
    const FileFields fields = financeProjectFields(m);
    const QStringList standard = financeProjectLines(m);
    std::vector<std::string> drawn;
    const std::vector<QStringList> inputs = bases(fields, standard, drawn);
    ASSERT_TRUE(check(standard, nullptr, "worked case"));
    for (size_t b = 0; b < inputs.size(); ++b)
        for (const FileField& f : fields) {
            if (!swept(f)) continue;
            const InputRule* rule = tableRule(f);
            std::vector<double> values = cvn::test::sweepValuesAndNeighbours(f.rule);
            // Beside an end of 0: the smallest amounts a file can hold (a
            // divisor of 1E-300 ft2 sends a cost past what a file keeps).
            if (*f.rule.min == 0 && !f.rule.integer)
                for (double tiny : {1e-300, std::numeric_limits<double>::min()})
                    if (f.rule.accepts(tiny)) values.push_back(tiny);
            for (double v : values) {
                // The random analyses: the ends and the middle only.
                if (b > 0 && v != *f.rule.min && v != *f.rule.max && v != (*f.rule.min + *f.rule.max) / 2)
                    continue;
                // An efficiency other than 0 is at least 0.01.
                if (!acceptsEfficiency(v) && f.rule.messageId != 0) continue;
                check(edited(inputs[b], f, v), b == 0 ? rule : nullptr,
                      "base " + std::to_string(b) + " (" + drawn[b] + "), line " + std::to_string(f.line) +
                          " " + f.rule.name.toStdString() + " = " +
                          QString::number(v, 'g', 10).toStdString());
                if (HasFatalFailure()) return;
            }
        }
    std::cout << drawn[1] << "; " << drawn[2] << "; " << completed << " of " << runs << " runs completed\n";
}

} // namespace cvn::fin::test
