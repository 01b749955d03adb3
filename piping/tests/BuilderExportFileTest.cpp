// The piping files a builder layout exports to, after Calculate All, are
// pinned by their SHA-256 digests: any change to how the network is solved
// or how its numbers are written shows here, byte by byte. The layouts are
// the ones the builder benchmark times, at sizes that run in a moment; the
// digests were taken from the files these layouts gave before the solver's
// friction factors were shared between a head loss and its slope. The data
// file's second line is the day it was saved: it is checked to be today and
// left out of the digest, which would otherwise hold on one day only (with
// that day's date put back, these files give the digests first taken).
// The Run that takes the network solutions it solved before writes the
// bytes of the Run that solves every network again.
#include "builder/core/BuilderModel.h"
#include "builder/tests/BuilderLayouts.h"
#include "piping/core/PipingCalculation.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingGeneration.h"
#include "piping/tests/PipingTestSupport.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace cvn::piping {
namespace {

using Layout = cvn::test::BuilderLayout;

psb::BuilderModel builderLayout(Layout layout, int circuits) {
    psb::BuilderModel m;
    m.InitializeVariables();
    EXPECT_TRUE(cvn::test::layOutBuilder(m, layout, circuits));
    return m;
}

QByteArray digestOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// The digest of a data file with its save date taken out; the date must be
// today's, in the short form of the system's language.
QByteArray digestWithoutDateOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    if (lines.size() < 2) return {};
    QByteArray& date = lines[1];
    if (date.endsWith('\r')) date.chop(1);
    EXPECT_EQ(QString::fromUtf8(date),
              QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    date = "<date>\r";
    return QCryptographicHash::hash(lines.join('\n'), QCryptographicHash::Sha256).toHex();
}

TEST(BuilderExportFile, CalculatedLayoutsWriteTheSameBytes) {
    struct Case {
        const char* layout;
        Layout kind;
        int circuits;
        const char* dataDigest;
        const char* treeDigest;
    };
    const Case cases[] = {
        {"one reverse-return module", Layout::Module, 200,
         "eb9e3e30a2c6d863e7b3d3e0d06502ec6d356e142be4ddc04670b4329af6f506",
         "a66efccf4e2fafc8e50d0c49672b2a3537dd85e2bef78adc15274f87b86489a4"},
        {"reverse-return modules on two manifolds", Layout::Manifolds, 400,
         "27fad8ec67478f10560ed1bbf00c75b7c1c47cfbfc93715a2a312275abe55c60",
         "d0519037735f9b92083854d4b46d595f90a24ee5e59006b4924971b7df1d0285"},
        {"reverse-return modules all on one manifold", Layout::OneManifold, 400,
         "e4a89f3e6e8d4bf526bdf861a9636fa4ed2cff7907ae7811fde1b0f347dab108",
         "645582650fcd899ae01ed584df17054549d8a133c9c8b3fabeba216672a25e76"},
        {"direct-return modules on two manifolds", Layout::Direct, 400,
         "021bf3ee2a04b5f9fbdbe347600808e0f1087d0f515780748c55b1df0709a171",
         "0240fd20f94f1628fdaffe3bb3e5a1cf38ce658a4696ca611e35679dd90a0b89"},
    };
    test::loadPipingTexts();
    for (const Case& c : cases) {
        // With and without taking the solutions a Run solved before (the
        // purge flow's cycles walking every mode again, where they are
        // taken), and as a Run goes by default: the same bytes, and taken
        // solutions in the Run that keeps them.
        int taken[2] = {0, 0};
        for (const int run : {0, 1, 2}) {
            const bool reuse = run > 0;
            const char* const runs[] = {", every network solved", ", every mode walked", ""};
            const std::string what = std::string(c.layout) + runs[run];
            QTemporaryDir dir;
            PipingDesign design;
            GHXBuilderSettings settings;
            const PipingImportResult imported = ImportPipingSystem(
                design, settings, builderLayout(c.kind, c.circuits), QStringLiteral("Field"), QString(), 1);
            ASSERT_EQ(imported.status, PipingImportResult::Imported) << what;
            HydraulicOptions options;
            PipingCalculation calc(design, options);
            calc.reuseSolvedNetworks = reuse;
            calc.reuseUnchangedModes = run == 2;
            ASSERT_EQ(calc.Run(PipingCalculation::RunKind::CalculateAllModes), CalculationOutcome::Completed)
                << what;
            if (run < 2) taken[reuse] = calc.takenSolutionCount;
            const QString data = dir.filePath(QStringLiteral("field.qfd"));
            savePipingDesign(design, data);
            const QString tree = dir.filePath(QStringLiteral("field.xml"));
            ASSERT_TRUE(QFile::exists(tree)) << what;
            EXPECT_EQ(digestWithoutDateOf(data).toStdString(), c.dataDigest) << what;
            EXPECT_EQ(digestOf(tree).toStdString(), c.treeDigest) << what;
        }
        EXPECT_GT(taken[true], taken[false]) << c.layout;
    }
}

// The networks a Run solved stay for the next Run of the same calculation
// (the import's Calculate All and a Calculate after it): the next Run takes
// a solution only where the network and its inflow and start are unchanged.
// After each change between the two Runs below, the second Run writes the
// bytes of a calculation that solves every network afresh, and takes from
// the Run before the solutions of the modes the change leaves alone, beyond
// those it takes from its own cycles (a calculation of its own running the
// changed design's Run): the Calculate walks the two modes of the fluid and
// the purge, whose networks run on water, so that a change of the fluid
// leaves the purge's network alone and a change of a pipe or of the start
// changes every mode's.
TEST(BuilderExportFile, ARunTakesTheSolutionsOfTheRunBeforeOnlyForUnchangedNetworks) {
    struct Case {
        const char* change;
        std::function<void(PipingDesign&, HydraulicOptions&)> apply;
        int takenFromBefore; // solutions the second Run takes from the first
    };
    const Case cases[] = {
        {"nothing", [](PipingDesign&, HydraulicOptions&) {}, 3},
        {"the fluid's viscosity", [](PipingDesign& d, HydraulicOptions&) { d.fluid.viscosity *= 1.25; }, 1},
        {"the fluid's density", [](PipingDesign& d, HydraulicOptions&) { d.fluid.fluidDensity *= 1.01; }, 1},
        {"one circuit's pipe length",
         [](PipingDesign& d, HydraulicOptions&) {
             Pipe& pipe = *d.network.pipingUnits.back()->pipeSection[0];
             pipe.Length += 10.0;
         },
         0},
        {"one circuit's extra length",
         [](PipingDesign& d, HydraulicOptions&) {
             d.network.pipingUnits.back()->pipeSection[1]->extraEqvLength += 3.0;
         },
         0},
        {"the first pass's Reynolds number",
         [](PipingDesign&, HydraulicOptions& o) { o.firstPassReynoldsNumber += 500; }, 0},
    };
    test::loadPipingTexts();
    const auto imported = [](PipingDesign& design) {
        GHXBuilderSettings settings;
        return ImportPipingSystem(design, settings, builderLayout(Layout::Module, 60),
                                  QStringLiteral("Field"), QString(), 1)
            .status;
    };
    const auto bytesOf = [](const PipingDesign& design) {
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("field.qfd"));
        savePipingDesign(design, data);
        return std::pair{digestWithoutDateOf(data), digestOf(dir.filePath(QStringLiteral("field.xml")))};
    };
    for (const Case& c : cases) {
        // Two Runs of one calculation, the solutions kept between them.
        PipingDesign kept;
        ASSERT_EQ(imported(kept), PipingImportResult::Imported) << c.change;
        HydraulicOptions keptOptions;
        PipingCalculation calc(kept, keptOptions);
        ASSERT_EQ(calc.Run(PipingCalculation::RunKind::CalculateAllModes), CalculationOutcome::Completed)
            << c.change;
        c.apply(kept, keptOptions);
        ASSERT_EQ(calc.Run(PipingCalculation::RunKind::Calculate), CalculationOutcome::Completed) << c.change;
        // The same two Runs solving every network.
        PipingDesign fresh;
        ASSERT_EQ(imported(fresh), PipingImportResult::Imported) << c.change;
        HydraulicOptions freshOptions;
        PipingCalculation solving(fresh, freshOptions);
        solving.reuseSolvedNetworks = false;
        ASSERT_EQ(solving.Run(PipingCalculation::RunKind::CalculateAllModes), CalculationOutcome::Completed)
            << c.change;
        c.apply(fresh, freshOptions);
        // The second Run alone, in a calculation that has solved nothing.
        PipingDesign alone = deepCopy(fresh);
        ASSERT_EQ(solving.Run(PipingCalculation::RunKind::Calculate), CalculationOutcome::Completed)
            << c.change;
        EXPECT_EQ(solving.takenSolutionCount, 0) << c.change;
        PipingCalculation own(alone, freshOptions);
        ASSERT_EQ(own.Run(PipingCalculation::RunKind::Calculate), CalculationOutcome::Completed) << c.change;
        EXPECT_EQ(bytesOf(kept), bytesOf(fresh)) << c.change;
        EXPECT_EQ(bytesOf(alone), bytesOf(fresh)) << c.change;
        EXPECT_EQ(calc.takenSolutionCount - own.takenSolutionCount, c.takenFromBefore) << c.change;
    }
}

} // namespace
} // namespace cvn::piping
