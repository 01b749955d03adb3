// The piping files a builder layout exports to, after Calculate All, are
// pinned by their SHA-256 digests: any change to how the network is solved
// or how its numbers are written shows here, byte by byte. The layouts are
// the ones the builder benchmark times, at sizes that run in a moment; the
// digests were taken from the files these layouts gave before the solver's
// friction factors were shared between a head loss and its slope.
#include "builder/core/BuilderModel.h"
#include "piping/core/PipingCalculation.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingGeneration.h"
#include "piping/tests/PipingTestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace cvn::piping {
namespace {

enum class Layout { Module, Manifolds, Direct };

// The builder as a user leaves it: one reverse-return module of n circuits
// on the largest header pipe an import takes, or modules of 20 circuits ten
// to a manifold, reverse or direct return.
psb::BuilderModel builderLayout(Layout layout, int circuits) {
    psb::BuilderModel m;
    m.InitializeVariables();
    m.systemFlowRate = 3.0 * circuits;
    m.circuitLoopsPerInstallationUnit = 1;
    if (layout == Layout::Module) {
        psb::ModuleConstructor& module = *m.manifold(0)->module(0);
        module.returnType = 0;
        module.circuitSeparation = 20;
        module.runouts()->pipeSize = 22;
        module.runouts()->pipeType = 1;
        m.buildModuleCircuits(module, circuits);
        module.circuitNumber = circuits;
        return m;
    }
    const int modules = std::max(1, circuits / 20);
    for (int k = 0; k < modules; ++k) {
        const int mi = k / 10;
        if (mi > 0 && k % 10 == 0) m.addManifold();
        if (k % 10 > 0) {
            EXPECT_GE(m.addModule(mi), 0);
        }
        psb::ModuleConstructor& module = *m.manifold(mi)->module(k % 10);
        module.returnType = layout == Layout::Direct ? 1 : 0;
        module.circuitSeparation = 20;
        m.buildModuleCircuits(module, 20);
        module.circuitNumber = 20;
    }
    return m;
}

// The data file's second line is the day it was saved: the digests read it
// as the day they were taken, so that they hold on any other day.
constexpr char kDayTaken[] = "19 Dec 2026";

QByteArray digestOf(const QString& path, bool dated) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = f.readAll();
    if (dated) {
        const qsizetype start = bytes.indexOf('\n') + 1;
        const qsizetype end = bytes.indexOf('\r', start);
        if (start > 0 && end > start) bytes.replace(start, end - start, kDayTaken);
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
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
         "1488c37554ff05571e1f8ced32337598bb10872a39cf371ff2f088779dfcad8c",
         "a66efccf4e2fafc8e50d0c49672b2a3537dd85e2bef78adc15274f87b86489a4"},
        {"reverse-return modules on two manifolds", Layout::Manifolds, 400,
         "6d0760da13a577d2915ab12268002a2c5f6542035b45849ea3778587900d100d",
         "d0519037735f9b92083854d4b46d595f90a24ee5e59006b4924971b7df1d0285"},
        {"direct-return modules on two manifolds", Layout::Direct, 400,
         "d5ee7b78800bc3649d677618b12f75e5b06db94d8f6fd4bc7a39642cd24e4341",
         "0240fd20f94f1628fdaffe3bb3e5a1cf38ce658a4696ca611e35679dd90a0b89"},
    };
    test::loadPipingTexts();
    for (const Case& c : cases) {
        QTemporaryDir dir;
        PipingDesign design;
        GHXBuilderSettings settings;
        const PipingImportResult imported = ImportPipingSystem(
            design, settings, builderLayout(c.kind, c.circuits), QStringLiteral("Field"), QString(), 1);
        ASSERT_EQ(imported.status, PipingImportResult::Imported) << c.layout;
        HydraulicOptions options;
        PipingCalculation calc(design, options);
        ASSERT_EQ(calc.Run(PipingCalculation::RunKind::CalculateAllModes), CalculationOutcome::Completed)
            << c.layout;
        const QString data = dir.filePath(QStringLiteral("field.qfd"));
        savePipingDesign(design, data);
        const QString tree = dir.filePath(QStringLiteral("field.xml"));
        ASSERT_TRUE(QFile::exists(tree)) << c.layout;
        EXPECT_EQ(digestOf(data, true).toStdString(), c.dataDigest) << c.layout;
        EXPECT_EQ(digestOf(tree, false).toStdString(), c.treeDigest) << c.layout;
    }
}

} // namespace
} // namespace cvn::piping
