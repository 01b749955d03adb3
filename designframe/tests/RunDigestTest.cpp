// A design file keeps the digest of the inputs of its results' run, and its
// results open current only while the inputs read digest to it: every input
// line the reader reads by a rule (its own table of fields), edited in a
// file saved with current results, opens them out of date, whatever state
// the file stored; the file as saved opens them current; a file older than
// the digest trusts the state it stored, as it always did. Over the three
// kinds of design (borehole, horizontal, surface water).

#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "designframe/core/DesignInputs.h"
#include "designframe/core/RunDigestLine.h"
#include "designframe/tests/OlderDesignFile.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "surfacewater/core/SurfaceWaterFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <optional>

using namespace cvn;

namespace {

// What a reopened file gives: its results' state against the inputs read,
// and the digest of those inputs.
struct Reopened {
    bool ok = false;
    QString message;
    ResultsState state = ResultsState::None;
    QByteArray inputs;
};

// One kind of design file: the lines of a design saved with current
// results (a completed run's record of the inputs it holds), the reader,
// its field table and the version before the digest.
struct KindFile {
    const char* name;
    std::function<QStringList()> savedCurrent;
    std::function<Reopened(const QStringList&)> reopen;
    std::function<FileFields(const QStringList&)> fields;
    const char* versionBefore;
};

template <class Design> Reopened reopened(const Design& d, const DesignFileResult& r) {
    return {r.ok, r.message, r.ok ? resultsStateOf(d) : ResultsState::None,
            r.ok ? inputsDigest(d) : QByteArray()};
}

const QString kDocs = QDir::tempPath();

const KindFile kKinds[] = {
    {"borehole",
     [] {
         BoreholeDesign d;
         applyBuiltInDefaults(d, false, kDocs);
         BoreholeResults r;
         r.totalLength = {1456.7, 1200};
         d.results.take(r, inputsDigest(d));
         return boreholeDesignFileLines(d);
     },
     [](const QStringList& lines) {
         BoreholeDesign d;
         const DesignFileResult r = readBoreholeDesignLines(lines, d, kDocs, QStringLiteral("Field.cvn"));
         return reopened(d, r);
     },
     [](const QStringList& lines) { return boreholeDesignFileFields(lines); }, "10.5"},
    {"horizontal",
     [] {
         hz::HorizontalDesign d;
         hz::InitializeDesign(d, kDocs);
         d.requiredLength = {3553.5, 2100};
         hz::takeRunResults(d);
         return hz::horizontalDesignFileLines(d);
     },
     [](const QStringList& lines) {
         hz::HorizontalDesign d;
         hz::InitializeDesign(d, kDocs);
         const DesignFileResult r =
             hz::readHorizontalDesignLines(lines, d, kDocs, QStringLiteral("Trench.cvn"));
         return reopened(d, r);
     },
     [](const QStringList& lines) { return hz::horizontalDesignFileFields(lines); }, "10.1"},
    {"surfacewater",
     [] {
         SurfaceWaterDesign d;
         initializeDesign(d, kDocs);
         d.totalCircuitLength = {1820.5, 1310};
         takeRunResults(d);
         return surfaceWaterDesignFileLines(d);
     },
     [](const QStringList& lines) {
         SurfaceWaterDesign d;
         initializeDesign(d, kDocs);
         const DesignFileResult r = readSurfaceWaterDesignLines(lines, d, kDocs, QStringLiteral("Pond.cvn"));
         return reopened(d, r);
     },
     [](const QStringList& lines) { return surfaceWaterDesignFileFields(lines).numbers; }, "10.1"},
};

std::string kindName(const ::testing::TestParamInfo<KindFile>& info) {
    return info.param.name;
}
void PrintTo(const KindFile& k, std::ostream* os) {
    *os << k.name;
}

// Another value the field's rule takes than the one the line holds, as the
// writer writes numbers: its ends, then its middle, whole where the rule
// or the field asks for it.
std::optional<QString> anotherValue(const FileField& f, const QString& held) {
    bool isNumber = false;
    const double now = held.trimmed().toDouble(&isNumber);
    if (!isNumber) return std::nullopt;
    if (f.truth) return now == 0 ? QStringLiteral("1") : QStringLiteral("0");
    if (!f.rule.min || !f.rule.max) return std::nullopt;
    for (double v : {*f.rule.min, *f.rule.max, (*f.rule.min + *f.rule.max) / 2, now + 1, now - 1}) {
        if (f.rule.integer || f.heldWhole) v = std::round(v);
        if (v != now && f.rule.accepts(v)) return fileNumber(v);
    }
    return std::nullopt;
}

class RunDigest : public ::testing::TestWithParam<KindFile> {
protected:
    static void SetUpTestSuite() { ASSERT_NE(loadResourceLibrary(1033), 0); } // the inputs' names
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, RunDigest, ::testing::ValuesIn(kKinds), kindName);

// Each number line of the file's field table edited, in turn, in a file
// saved with current results: a value that changes an input opens the
// results out of date; one that changes none (a stored result, a value the
// reader puts back) leaves them current. Most of the lines are inputs.
TEST_P(RunDigest, EveryInputLineEditedOpensTheResultsOutOfDate) {
    const QStringList saved = GetParam().savedCurrent();
    const Reopened asSaved = GetParam().reopen(saved);
    ASSERT_TRUE(asSaved.ok) << asSaved.message.toStdString();
    ASSERT_EQ(asSaved.state, ResultsState::Current);
    QStringList wrong;
    int inputs = 0, edited = 0;
    // (A choice that decides which lines follow may make the file one its
    // reader refuses: such an edit says nothing here.)
    for (const FileField& f : GetParam().fields(saved)) {
        QStringList lines = saved;
        QStringList items = lines[f.line - 1].split(u',');
        const std::optional<QString> other = anotherValue(f, items.value(f.item));
        if (!other) continue;
        items[f.item] = *other;
        lines[f.line - 1] = items.join(u',');
        const Reopened r = GetParam().reopen(lines);
        if (!r.ok) continue; // held with the others of its record, refused naming the line
        ++edited;
        const bool input = r.inputs != asSaved.inputs;
        inputs += input ? 1 : 0;
        const ResultsState expected = input ? ResultsState::Stale : ResultsState::Current;
        if (r.state != expected)
            wrong << QStringLiteral("line %1 item %2 (%3) set to %4: opens %5")
                         .arg(f.line)
                         .arg(f.item)
                         .arg(f.rule.name, *other, resultsStateWord(r.state));
    }
    EXPECT_GT(edited, 40);
    EXPECT_GT(inputs, edited / 2);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}

// The digest line itself: zeros (the inputs of no known run) open results
// stored current out of date; a digest of other inputs too; a file stored
// stale whose inputs digest to its run's opens current, as the state follows
// from the inputs.
TEST_P(RunDigest, TheStateFollowsTheDigestNotTheWordStored) {
    const QStringList saved = GetParam().savedCurrent();
    const int at = test::runDigestLineIndex(saved);
    ASSERT_GT(at, 0);
    QStringList zeros = saved;
    zeros[at] = QString(128, u'0');
    EXPECT_EQ(GetParam().reopen(zeros).state, ResultsState::Stale);
    QStringList other = saved;
    other[at] = QString(128, u'a');
    EXPECT_EQ(GetParam().reopen(other).state, ResultsState::Stale);
    QStringList storedStale = saved;
    const int word = int(storedStale.indexOf(resultsStateWord(ResultsState::Current)));
    ASSERT_GT(word, 0);
    storedStale[word] = resultsStateWord(ResultsState::Stale);
    EXPECT_EQ(GetParam().reopen(storedStale).state, ResultsState::Current);
}

// A file older than the digest (the same file without its line, in the
// version before it) opens its results as it stored them, one of its own
// inputs edited or not: there is nothing to judge them by. (The loads it
// carries, the inlets among them, are judged by their own digest.)
TEST_P(RunDigest, AnOlderFileOpensItsResultsAsStored) {
    const QStringList older = test::asOlderDesignFile(GetParam().savedCurrent(), GetParam().versionBefore);
    const Reopened asSaved = GetParam().reopen(older);
    ASSERT_TRUE(asSaved.ok) << asSaved.message.toStdString();
    EXPECT_EQ(asSaved.state, ResultsState::Current);
    int tried = 0;
    for (const FileField& f : GetParam().fields(older)) {
        if (f.truth || f.structural) continue;
        QStringList lines = older;
        QStringList items = lines[f.line - 1].split(u',');
        const std::optional<QString> other = anotherValue(f, items.value(f.item));
        if (!other) continue;
        items[f.item] = *other;
        lines[f.line - 1] = items.join(u',');
        const Reopened r = GetParam().reopen(lines);
        if (!r.ok || ownInputsPart(r.inputs) == ownInputsPart(asSaved.inputs) ||
            loadsPart(r.inputs) != loadsPart(asSaved.inputs))
            continue;
        EXPECT_EQ(r.state, ResultsState::Current)
            << "line " << f.line << " (" << f.rule.name.toStdString() << ")";
        if (++tried == 3) break; // a few inputs are enough to show it
    }
    EXPECT_EQ(tried, 3);
}
