// A design file of each kind cut after any of its lines is refused naming
// the file, the line that is missing and the input the reader expected
// there: never error 62 alone.

#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "common/core/Resources.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "surfacewater/core/SurfaceWaterFiles.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace cvn {
namespace {

struct KindFile {
    const char* what;
    std::function<QStringList()> lines;                       // a whole design file
    std::function<DesignFileResult(const QStringList&)> read; // its reader, file name "cut.cvn"
};

const QString kFile = QStringLiteral("cut.cvn");

std::vector<KindFile> kindFiles() {
    const QString docs = QDir::tempPath();
    return {
        {"borehole",
         [docs] {
             BoreholeDesign d;
             applyBuiltInDefaults(d, false, docs);
             return boreholeDesignFileLines(d);
         },
         [docs](const QStringList& lines) {
             BoreholeDesign d;
             applyBuiltInDefaults(d, false, docs);
             return readBoreholeDesignLines(lines, d, docs, kFile);
         }},
        {"horizontal",
         [docs] {
             hz::HorizontalDesign d;
             hz::InitializeDesign(d, docs);
             return hz::horizontalDesignFileLines(d);
         },
         [docs](const QStringList& lines) {
             hz::HorizontalDesign d;
             hz::InitializeDesign(d, docs);
             return hz::readHorizontalDesignLines(lines, d, docs, kFile);
         }},
        {"surface water",
         [docs] {
             SurfaceWaterDesign d;
             initializeDesign(d, docs);
             return surfaceWaterDesignFileLines(d);
         },
         [docs](const QStringList& lines) {
             SurfaceWaterDesign d;
             initializeDesign(d, docs);
             return readSurfaceWaterDesignLines(lines, d, docs, kFile);
         }},
    };
}

TEST(DesignFileCut, EveryCutNamesTheFileTheLineAndTheInputExpected) {
    if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
    for (const KindFile& k : kindFiles()) {
        SCOPED_TRACE(k.what);
        const QStringList whole = k.lines();
        ASSERT_TRUE(k.read(whole).ok) << k.read(whole).message.toStdString();
        QStringList unnamed;
        // Cut after the kind line (the version and kind lines say what the file is).
        for (qsizetype keep = 2; keep < whole.size(); ++keep) {
            const DesignFileResult r = k.read(whole.mid(0, keep));
            if (r.ok) continue; // the file may end there (an older layout's end)
            const QString missing = QStringLiteral("line %1").arg(keep + 1);
            EXPECT_TRUE(r.message.contains(kFile)) << keep << ": " << r.message.toStdString();
            EXPECT_TRUE(r.message.contains(missing)) << keep << ": " << r.message.toStdString();
            if (r.message.endsWith(QStringLiteral(" - 62")) ||
                !r.message.contains(QStringLiteral("the file ends before this line")))
                unnamed << QStringLiteral("%1 (%2)").arg(keep + 1).arg(whole[keep]);
        }
        EXPECT_TRUE(unnamed.isEmpty())
            << unnamed.size()
            << " cut lines name no input: " << unnamed.join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace
} // namespace cvn
