// The inputs digest of each kind of design against every line its file's
// reader reads by a rule: a value of any such line changes the digest (the
// line is an input the results follow), unless a short, commented list says
// the line enters no calculation. A line a writer adds with a rule cannot
// then stay out of the results' state.

#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "surfacewater/core/SurfaceWaterFiles.h"

#include <QDir>
#include <QSet>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace cvn {
namespace {

const QString kFile = QStringLiteral("digest.cvn");

struct KindDigest {
    const char* what;
    std::function<QStringList()> lines;                   // a whole design file
    std::function<FileFields(const QStringList&)> fields; // the lines its reader reads by a rule
    // The digest of the design the lines read into, none when refused.
    std::function<std::optional<QByteArray>(const QStringList&)> digestOf;
    // Rules of lines that enter no calculation, by name, and why.
    QSet<QString> notInputs;
};

std::vector<KindDigest> kinds() {
    const QString docs = QDir::tempPath();
    return {
        {"borehole",
         [docs] {
             BoreholeDesign d;
             applyBuiltInDefaults(d, false, docs);
             return boreholeDesignFileLines(d);
         },
         [](const QStringList& lines) { return boreholeDesignFileFields(TextLines(lines)); },
         [docs](const QStringList& lines) -> std::optional<QByteArray> {
             BoreholeDesign d;
             applyBuiltInDefaults(d, false, docs);
             if (!readBoreholeDesignLines(lines, d, docs, kFile).ok) return std::nullopt;
             return inputsDigest(d);
         },
         // Which graph the time-step series are of says what was shown last.
         {QStringLiteral("Graph type")}},
        {"horizontal",
         [docs] {
             hz::HorizontalDesign d;
             hz::InitializeDesign(d, docs);
             return hz::horizontalDesignFileLines(d);
         },
         [](const QStringList& lines) { return hz::horizontalDesignFileFields(TextLines(lines)); },
         [docs](const QStringList& lines) -> std::optional<QByteArray> {
             hz::HorizontalDesign d;
             hz::InitializeDesign(d, docs);
             if (!hz::readHorizontalDesignLines(lines, d, docs, kFile).ok) return std::nullopt;
             return hz::inputsDigest(d);
         },
         {}},
        {"surface water",
         [docs] {
             SurfaceWaterDesign d;
             initializeDesign(d, docs);
             return surfaceWaterDesignFileLines(d);
         },
         [](const QStringList& lines) { return surfaceWaterDesignFileFields(TextLines(lines)).numbers; },
         [docs](const QStringList& lines) -> std::optional<QByteArray> {
             SurfaceWaterDesign d;
             initializeDesign(d, docs);
             if (!readSurfaceWaterDesignLines(lines, d, docs, kFile).ok) return std::nullopt;
             return inputsDigest(d);
         },
         {}},
    };
}

// The line with its listed number set to another value its rule takes.
std::optional<QStringList> withAnotherValue(const QStringList& lines, const FileField& f) {
    if (f.line < 1 || f.line > lines.size() || !f.rule.min || !f.rule.max) return std::nullopt;
    QStringList items = lines[f.line - 1].split(u',');
    if (f.item < 0 || f.item >= items.size()) return std::nullopt;
    const double now = items[f.item].trimmed().toDouble();
    for (double v : {*f.rule.min, *f.rule.max, (*f.rule.min + *f.rule.max) / 2, now + 1, now - 1}) {
        if (f.rule.integer || f.heldWhole) v = std::round(v);
        if (v == now || !f.rule.accepts(v)) continue;
        items[f.item] = fileNumber(v);
        QStringList edited = lines;
        edited[f.line - 1] = items.join(u',');
        return edited;
    }
    return std::nullopt;
}

TEST(InputsDigest, EveryLineReadByARuleIsAnInputOfTheResults) {
    if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
    for (const KindDigest& k : kinds()) {
        SCOPED_TRACE(k.what);
        const QStringList lines = k.lines();
        const std::optional<QByteArray> held = k.digestOf(lines);
        ASSERT_TRUE(held);
        const FileFields fields = k.fields(lines);
        ASSERT_GT(fields.size(), 20u);
        // The results record follows the line of its state: its numbers are
        // the results themselves, not inputs.
        int recordFrom = int(lines.size()) + 1;
        for (int i = int(lines.size()) - 1; i >= 0; --i)
            if (parseResultsState(lines[i])) {
                recordFrom = i + 2;
                break;
            }
        QStringList outside;
        int tried = 0;
        for (const FileField& f : fields) {
            if (f.truth || f.line >= recordFrom || k.notInputs.contains(f.rule.name)) continue;
            const std::optional<QStringList> edited = withAnotherValue(lines, f);
            if (!edited) continue;
            const std::optional<QByteArray> digest = k.digestOf(*edited);
            if (!digest) continue; // a value this file's other lines refuse with it
            ++tried;
            if (*digest == *held) outside << QStringLiteral("line %1 (%2)").arg(f.line).arg(f.rule.name);
        }
        EXPECT_GT(tried, 20) << "lines edited";
        EXPECT_TRUE(outside.isEmpty())
            << "lines the results do not follow: " << outside.join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace
} // namespace cvn
