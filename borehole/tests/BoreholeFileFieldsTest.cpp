// The field lists of the borehole design file and of cvnbh.ini, as their
// readers give them: every line read by a rule is listed with that rule
// (each listed line refuses what its rule refuses, naming the file, the line
// and the input), and every number line left out takes any number.
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "common/core/Resources.h"
#include "common/tests/FileFieldTable.h"

#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace cvn;

namespace {

const QString kFieldsDocs = QStringLiteral("/docs");

// A design whose file holds every optional part: comment lines, two soil
// layers, a results record and a split of the loads.
BoreholeDesign everyPartDesign() {
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, kFieldsDocs, QDate(2024, 1, 2));
    d.project.comments = QStringLiteral("first\r\nsecond");
    for (int k = 1; k <= 2; ++k) // 100 ft of sand over 200 ft of rock
        d.soilLayers.push_back({k,
                                QStringLiteral("Layer %1").arg(k),
                                100.0 * k,
                                {2 * k, k == 1 ? QStringLiteral("Sand") : QStringLiteral("Rock"),
                                 0.7 + 0.5 * k, 0.4 + 0.5 * k, 25.0 + 5 * k, 0.0}});
    d.soilLayerCount = 2;
    d.selectedSoilLayer = 1;
    BoreholeResults r;
    r.totalLength = {1456.7, 1200};
    r.numberOfBoreholes = 9;
    r.governingYear = 1; // the first year governs: no tie to the prediction time
    d.results.take(r, inputsDigest(d));
    d.loadsSplit.by = LoadsSplitBy::AverageBlock;
    d.loadsSplit.totalFraction[0] = 0.75;
    d.loadsSplit.totalFraction[1] = 0.5;
    d.loadsSplit.peakFraction[0] = 0.4;
    return d;
}

using Reader = std::function<test::FieldRead(const QStringList&)>;

Reader designReader(const QString& file) {
    return [file](const QStringList& lines) {
        BoreholeDesign back;
        std::optional<InputRefusal> refusal;
        const DesignFileResult r = readBoreholeDesignLines(lines, back, kFieldsDocs, file, true, &refusal);
        return test::FieldRead{r.ok, refusal, r.message,
                               r.ok ? boreholeDesignFileLines(back) : QStringList()};
    };
}

Reader settingsReader(const QString& file) {
    return [file](const QStringList& lines) {
        BoreholeDesign back;
        std::optional<InputRefusal> refusal;
        const SettingsFileResult r = readBoreholeSettingsLines(lines, back, file, &refusal);
        QStringList written = r.ok ? boreholeSettingsFileLines(back) : QStringList();
        // The writer puts values of its own on the unit outlet temperatures
        // (lines 4 and 13, always calculated) and, outside fixed length mode,
        // on the bore length (line 51): those lines are taken as read.
        if (r.ok)
            for (int line : {4, 13, 51})
                written[line - 1] = lines[line - 1];
        return test::FieldRead{r.ok, refusal, r.message, written};
    };
}

// A line that holds one number and nothing else.
bool oneNumber(const QString& line) {
    bool ok = false;
    (void)line.trimmed().toDouble(&ok);
    return ok;
}

// Every line of `good` that holds one number and is not listed takes a
// number no rule takes (1E+300): a line read by a rule the list leaves out
// fails. Returns the lines tried.
int expectUnlistedLinesTakeAnyNumber(const FileFields& fields, const QStringList& good, const Reader& read,
                                     const std::set<int>& heldWithOthers = {}) {
    std::set<int> listed;
    for (const FileField& f : fields)
        listed.insert(f.line);
    int tried = 0;
    for (int line = 1; line <= good.size(); ++line) {
        if (listed.count(line) || heldWithOthers.count(line) || !oneNumber(good[line - 1])) continue;
        QStringList edited = good;
        edited[line - 1] = QStringLiteral("1E+300");
        const test::FieldRead r = read(edited);
        EXPECT_TRUE(r.ok) << "line " << line << " (\"" << good[line - 1].toStdString()
                          << "\") is read by a rule the field list does not name: "
                          << r.message.toStdString();
        ++tried;
    }
    return tried;
}

class BoreholeFileFields : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(loadResourceLibrary(1033), 1033); } // the inputs' names
};

} // namespace

TEST_F(BoreholeFileFields, TheDesignFileListsEveryLineItReadsByARule) {
    const QStringList good = boreholeDesignFileLines(everyPartDesign());
    const QString file = QStringLiteral("House.cvn");
    const FileFields fields = boreholeDesignFileFields(good);
    // Each listed line refuses what its rule refuses and reads what it takes.
    const test::FieldWalk walk = test::walkFileFields(fields, good, file, designReader(file));
    EXPECT_EQ(walk.fields, int(fields.size()));
    // The governing year is a stored result held to the prediction time (the
    // line before the units' two capacities, the two digests and the six
    // lines of the split).
    const int governingYear = int(good.size()) - 10;
    ASSERT_EQ(good[governingYear - 1], "1");
    const int unlisted = expectUnlistedLinesTakeAnyNumber(fields, good, designReader(file), {governingYear});
    // Counted by hand from the reader: the comment count; 6 of the 9 lines
    // of each mode; the 3 powers; 23 lines of the fluid, soil and bore block;
    // the zone number; 1 of 9 stored lines a mode; 10 of the hybrid and tower
    // lines B73-B86 and 6 of B87-B97; the soil type, the design temperature;
    // the layer count, 5 lines of each of the 2 layers and 7 after them;
    // C8, C9, 9 of C14-C22 and C23-C29; 8 of the results record (the design
    // method, the graph, the record's method, its bore count, its hybrid
    // mark and the three saved bore counts) and 5 of the split's 6 lines.
    EXPECT_EQ(fields.size(), size_t(1 + 12 + 3 + 23 + 1 + 2 + 10 + 6 + 2 + 1 + 10 + 7 + 2 + 9 + 7 + 8 + 5));
    std::set<int> lines;
    for (const FileField& f : fields)
        lines.insert(f.line);
    EXPECT_EQ(lines.size(), fields.size()) << "one number a line";
    EXPECT_GT(unlisted, 30);
    // The head's count of comment lines decides which lines follow.
    const auto comments =
        std::find_if(fields.begin(), fields.end(), [](const FileField& f) { return f.line == 17; });
    ASSERT_NE(comments, fields.end());
    EXPECT_TRUE(comments->structural);
}

TEST_F(BoreholeFileFields, TheSettingsFileListsEveryLineItReadsByARule) {
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, kFieldsDocs, QDate(2024, 1, 2));
    const QStringList good = boreholeSettingsFileLines(d);
    const QString file = kBoreholeSettingsFileName;
    const FileFields fields = boreholeSettingsFileFields(good);
    const test::FieldWalk walk = test::walkFileFields(fields, good, file, settingsReader(file));
    EXPECT_EQ(walk.fields, int(fields.size()));
    EXPECT_GT(expectUnlistedLinesTakeAnyNumber(fields, good, settingsReader(file)), 0);
    // By hand: 6 of the 9 lines of each mode, 23 of the fluid, soil and bore
    // block, 3 of the 4 lines after it, the soil type, the design
    // temperature, 6 of the layer calculator's, the automatic entry check
    // and 9 of the second pipe's.
    EXPECT_EQ(fields.size(), size_t(12 + 23 + 3 + 1 + 1 + 6 + 1 + 9));
}
