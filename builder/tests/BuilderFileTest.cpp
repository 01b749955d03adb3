// The builder file: its lines for a new system, a round trip of a full
// system, older versions, lenient number lines and bad files.
#include "builder/core/BuilderFile.h"
#include "builder/core/BuilderModel.h"
#include "builder/tests/BuilderTestSupport.h"
#include "common/core/InputRules.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "common/tests/FaultyDisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::psb;

namespace {

class BuilderFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadEnglishTexts();
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    void writeLines(const QString& name, const QStringList& lines) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
    int readError(const QString& name) {
        try {
            readBuilderFile(path(name), BuilderModel());
        } catch (const VbError& e) {
            return e.number();
        } catch (const InputRefused&) {
            return -1;
        }
        return 0;
    }
    // The refusal of a file, or an empty one when it reads.
    InputRefusal refusal(const QString& name) {
        try {
            readBuilderFile(path(name), BuilderModel());
        } catch (const InputRefused& e) {
            return e.refusal();
        }
        return {};
    }
    QTemporaryDir dir;
};

// Two manifolds, a coaxial module with distinct outer pipes, the
// pre-manifold in use with both flags on, and a glycol fluid.
BuilderModel fullSystem() {
    BuilderModel b;
    b.totalCircuitNumber = 9;
    b.singleCircuitPipeLength = 812.5;
    b.circuitExtraLength = 14.25;
    b.circuitPipeSize = 5;
    b.circuitPipeType = 22;
    b.circuitLoopsPerInstallationUnit = 0.66666666667;
    b.circuitFlowPathType = 2;
    b.installationUnitTripsPerCircuit = 3;
    b.installationUnitLength = 406.25;
    b.pipingConfiguration = 1;
    b.installationUnitNumber = 12;
    b.coaxialOuterPipeSize = 12;
    b.coaxialOuterPipeType = 3;
    b.circuitSeparation = 7.5;
    b.circuitSeparationExtraLength = 0.75;
    b.usePreManifold = 1;
    ManifoldConstructor& p = *b.preManifold();
    p.name = QStringLiteral("Header East");
    p.flowThrough = true;
    p.balancingValves = true;
    p.pipeSize = 14;
    p.pipeType = 3;
    p.sectionLength = 33.3;
    p.sectionExtraLength = 2.5;
    *p.runouts() = Runout{QStringLiteral(""), 120, 6, 125, 7, 13, 4};
    b.reviewRunoutPipeSize = 9;
    test::manifoldWithModules(b, 0, {3, 0});
    b.manifold(0)->balancingValves = true;
    b.manifold(0)->module(0)->returnType = 1;
    b.manifold(0)->module(0)->circuitSeparation = 12.5;
    b.manifold(0)->module(0)->circuitSeparationExtraLength = 1.25;
    *b.manifold(0)->module(0)->runouts() = Runout{QStringLiteral(""), 40, 2, 41, 3, 8, 2};
    b.manifold(0)->module(1)->name = QStringLiteral("West field");
    b.addManifold();
    b.manifold(1)->flowThrough = true;
    b.manifold(1)->sectionLength = 22;
    b.manifold(1)->runouts()->supplyLength = 200;
    test::giveCircuits(b, 1, 0, 2);
    b.manifold(1)->module(0)->circuit(1)->setPipeSize(1, 13); // one circuit of its own
    b.systemFlowRate = 87.5;
    b.autoFluidEntryOn = false;
    b.fluidType = 3;
    b.freezingTemp = 15;
    b.percentAntifreeze = 27.3;
    b.designTemp = 25;
    b.fluidDensity = 64.1;
    b.specificHeat = 0.88;
    b.viscosity = 8.2e-05;
    b.antifreezeSpecificGravity = 1.09678;
    b.byWeightOn = false;
    b.moduleEntryCounter = 4;
    return b;
}

void expectSameRunout(const Runout& a, const Runout& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.supplyLength, b.supplyLength);
    EXPECT_EQ(a.supplyExtraLength, b.supplyExtraLength);
    EXPECT_EQ(a.returnLength, b.returnLength);
    EXPECT_EQ(a.returnExtraLength, b.returnExtraLength);
    EXPECT_EQ(a.pipeSize, b.pipeSize);
    EXPECT_EQ(a.pipeType, b.pipeType);
}

void expectSameNetwork(const BuilderModel& a, const BuilderModel& b) {
    ASSERT_EQ(a.manifoldEntryCounter, b.manifoldEntryCounter);
    ASSERT_EQ(a.GetManifoldUBound(), b.GetManifoldUBound());
    for (int i = 0; i < a.manifoldEntryCounter; ++i) {
        const ManifoldConstructor &fa = *a.manifold(i), &fb = *b.manifold(i);
        EXPECT_EQ(fa.name, fb.name);
        EXPECT_EQ(fa.flowThrough, fb.flowThrough);
        EXPECT_EQ(fa.balancingValves, fb.balancingValves);
        EXPECT_EQ(fa.moduleNumber, fb.moduleNumber);
        EXPECT_EQ(fa.pipeSize, fb.pipeSize);
        EXPECT_EQ(fa.pipeType, fb.pipeType);
        EXPECT_EQ(fa.sectionLength, fb.sectionLength);
        EXPECT_EQ(fa.sectionExtraLength, fb.sectionExtraLength);
        expectSameRunout(*fa.runouts(), *fb.runouts());
        ASSERT_EQ(fa.GetModuleUBound(), fb.GetModuleUBound());
        for (int j = 0; j < fa.GetModuleUBound(); ++j) {
            const ModuleConstructor &ma = *fa.module(j), &mb = *fb.module(j);
            EXPECT_EQ(ma.name, mb.name);
            EXPECT_EQ(ma.circuitNumber, mb.circuitNumber);
            EXPECT_EQ(ma.returnType, mb.returnType);
            EXPECT_EQ(ma.circuitSeparation, mb.circuitSeparation);
            EXPECT_EQ(ma.circuitSeparationExtraLength, mb.circuitSeparationExtraLength);
            expectSameRunout(*ma.runouts(), *mb.runouts());
            ASSERT_EQ(ma.GetCircuitUBound(), mb.GetCircuitUBound());
            for (int k = 0; k < ma.GetCircuitUBound(); ++k) {
                const CircuitConstructor &ca = *ma.circuit(k), &cb = *mb.circuit(k);
                EXPECT_EQ(ca.name, cb.name);
                EXPECT_EQ(ca.Length, cb.Length);
                EXPECT_EQ(ca.extraLength, cb.extraLength);
                EXPECT_EQ(ca.flowPathType, cb.flowPathType);
                for (int e = 0; e < 2; ++e) {
                    EXPECT_EQ(ca.pipeSize(e), cb.pipeSize(e)) << i << j << k << e;
                    EXPECT_EQ(ca.pipeType(e), cb.pipeType(e)) << i << j << k << e;
                }
            }
        }
    }
}

} // namespace

TEST_F(BuilderFileTest, ANewSystemWritesOneManifoldWithOneEmptyModule) {
    const QStringList lines = builderFileLines(BuilderModel(), QStringLiteral("17/12/2026 06:00"));
    ASSERT_EQ(lines.size(), 89) << "43 lines to the manifolds, 16 + 13 for the manifold and its module, 12 "
                                   "fluid lines, 5 of the circuit page's settings";
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Corvane Piping System Builder Data File Version ")));
    EXPECT_EQ(lines[3], QStringLiteral("Circuits Tab"));
    EXPECT_EQ(lines[15], QStringLiteral("Pre-Manifold Tab"));
    EXPECT_EQ(lines[18], QStringLiteral("#FALSE#"));
    EXPECT_EQ(lines[32], QStringLiteral("Manifolds Tab"));
    EXPECT_EQ(lines[35], QStringLiteral("1")) << "one manifold";
    EXPECT_EQ(lines[43], QStringLiteral("Manifold 1"));
    EXPECT_EQ(lines[58], QStringLiteral("1")) << "one module";
    EXPECT_EQ(lines[59], QStringLiteral("Module 1"));
    EXPECT_EQ(lines[63], QStringLiteral("0")) << "no circuits";
    EXPECT_EQ(lines[64], QStringLiteral("0"));
    EXPECT_EQ(lines[70], QStringLiteral("7")) << "the module runout's pipe size comes after its lengths";
    EXPECT_EQ(lines[72], QStringLiteral("Fluids Tab"));
    EXPECT_EQ(lines[81], QStringLiteral("3.7384927E-05"));
    EXPECT_EQ(lines[83], QStringLiteral("1")) << "by weight; no outer-pipe block follows";
    // The circuit page's separations (1 ft, none extra) and the coaxial outer
    // pipe, 4 in. SDR11.
    EXPECT_EQ(lines.mid(84), (QStringList{QStringLiteral("Circuit Settings"), QStringLiteral("1"),
                                          QStringLiteral("0"), QStringLiteral("11"), QStringLiteral("1")}));
}

TEST_F(BuilderFileTest, AFullSystemComesBackWhole) {
    const BuilderModel a = fullSystem();
    ASSERT_TRUE(writeBuilderFile(a, path("loop.qpb")));
    const BuilderModel b = readBuilderFile(path("loop.qpb"), BuilderModel());
    EXPECT_EQ(b.totalCircuitNumber, 9);
    EXPECT_EQ(b.singleCircuitPipeLength, 812.5);
    EXPECT_EQ(b.circuitExtraLength, 14.25);
    EXPECT_EQ(b.circuitPipeSize, 5);
    EXPECT_EQ(b.circuitPipeType, 22);
    EXPECT_EQ(b.circuitLoopsPerInstallationUnit, 0.66666666667);
    EXPECT_EQ(b.circuitFlowPathType, 2);
    EXPECT_EQ(b.installationUnitTripsPerCircuit, 3);
    EXPECT_EQ(b.installationUnitLength, 406.25);
    EXPECT_EQ(b.pipingConfiguration, 1);
    EXPECT_EQ(b.installationUnitNumber, 12);
    EXPECT_EQ(b.circuitSeparation, 7.5);
    EXPECT_EQ(b.circuitSeparationExtraLength, 0.75);
    EXPECT_EQ(b.coaxialOuterPipeSize, 12);
    EXPECT_EQ(b.coaxialOuterPipeType, 3);
    EXPECT_EQ(b.usePreManifold, 1);
    const ManifoldConstructor &pa = *a.preManifold(), &pb = *b.preManifold();
    EXPECT_EQ(pb.name, pa.name);
    EXPECT_TRUE(pb.flowThrough) << "the pre-manifold's flags come back as written";
    EXPECT_TRUE(pb.balancingValves);
    EXPECT_EQ(pb.pipeSize, 14);
    EXPECT_EQ(pb.pipeType, 3);
    EXPECT_EQ(pb.sectionLength, 33.3);
    EXPECT_EQ(pb.sectionExtraLength, 2.5);
    expectSameRunout(*pb.runouts(), *pa.runouts());
    EXPECT_EQ(b.moduleEntryCounter, 4);
    EXPECT_EQ(b.reviewRunoutPipeSize, 9);
    EXPECT_EQ(b.reservedManifoldLength, 50);
    EXPECT_EQ(b.reservedManifoldPipeSize, 11);
    EXPECT_EQ(b.manifoldListCount, 2);
    expectSameNetwork(a, b);
    EXPECT_EQ(b.manifold(0)->module(0)->circuit(2)->pipeSize(1), 12) << "coaxial outer pipe";
    EXPECT_EQ(b.systemFlowRate, 87.5);
    EXPECT_FALSE(b.autoFluidEntryOn);
    EXPECT_EQ(b.fluidType, 3);
    EXPECT_EQ(b.freezingTemp, 15);
    EXPECT_EQ(b.percentAntifreeze, 27.3);
    EXPECT_EQ(b.designTemp, 25);
    EXPECT_EQ(b.fluidDensity, 64.1);
    EXPECT_EQ(b.specificHeat, 0.88);
    EXPECT_EQ(b.viscosity, 8.2e-05);
    EXPECT_EQ(b.antifreezeSpecificGravity, 1.09678);
    EXPECT_FALSE(b.byWeightOn);
    EXPECT_TRUE(b.builderFileKnown);
}

TEST_F(BuilderFileTest, FilesBeforeVersion91CarryNoOuterPipes) {
    const BuilderModel a = fullSystem();
    QStringList lines = builderFileLines(a, QStringLiteral("now"));
    const int circuits = a.CalculateModuleCircuits();
    lines.erase(lines.end() - 5 - 2 * circuits, lines.end());
    lines[0] = QStringLiteral("Corvane Piping System Builder Data File Version 9.0");
    writeLines("old.qpb", lines);
    const BuilderModel b = readBuilderFile(path("old.qpb"), BuilderModel());
    const CircuitConstructor& c = *b.manifold(0)->module(0)->circuit(1);
    EXPECT_EQ(c.pipeSize(1), c.pipeSize(0));
    EXPECT_EQ(c.pipeType(1), c.pipeType(0));
}

// A file of this version written before it held the circuit page's settings
// ends with the outer pipes: it opens whole, the settings staying as the
// window held them; one that goes on with less than the settings is cut
// short.
TEST_F(BuilderFileTest, AFileWithoutTheCircuitSettingsKeepsThoseHeld) {
    QStringList lines = builderFileLines(fullSystem(), QStringLiteral("now"));
    lines.erase(lines.end() - 5, lines.end());
    writeLines("before.qpb", lines);
    BuilderModel held;
    held.circuitSeparation = 3.5;
    held.circuitSeparationExtraLength = 0.5;
    held.coaxialOuterPipeSize = 13;
    held.coaxialOuterPipeType = 2;
    const BuilderModel b = readBuilderFile(path("before.qpb"), held);
    EXPECT_EQ(b.circuitSeparation, 3.5);
    EXPECT_EQ(b.circuitSeparationExtraLength, 0.5);
    EXPECT_EQ(b.coaxialOuterPipeSize, 13);
    EXPECT_EQ(b.coaxialOuterPipeType, 2);
    EXPECT_EQ(b.manifold(1)->module(0)->circuit(1)->pipeSize(1), 13) << "the outer pipes read all the same";
    lines << QStringLiteral("Circuit Settings") << QStringLiteral("1");
    writeLines("cut.qpb", lines);
    EXPECT_EQ(readError("cut.qpb"), ErrPastEndOfFile);
}

TEST_F(BuilderFileTest, NumberLinesAreReadWhole) {
    QStringList lines = builderFileLines(BuilderModel(), QStringLiteral("now"));
    lines[5] = QStringLiteral(" .5 "); // circuit pipe length
    lines[18] = QStringLiteral("1");   // a pre-manifold flag as a number
    lines[46] = QStringLiteral("3");   // the manifold's module count ...
    writeLines("lenient.qpb", lines);
    const BuilderModel b = readBuilderFile(path("lenient.qpb"), BuilderModel());
    EXPECT_EQ(b.singleCircuitPipeLength, 0.5);
    EXPECT_TRUE(b.preManifold()->flowThrough);
    EXPECT_EQ(b.manifold(0)->moduleNumber, 1) << "... gives way to the count of module groups";
}

// A value that is no number, or one its rule refuses, refuses the whole file
// naming the file and the line; nothing of it is read.
TEST_F(BuilderFileTest, ValuesTheRulesRefuseRefuseTheFile) {
    const QStringList lines = builderFileLines(fullSystem(), QStringLiteral("now"));
    const int fluids = static_cast<int>(lines.indexOf(QStringLiteral("Fluids Tab")));
    ASSERT_GT(fluids, 0);
    const int settings = static_cast<int>(lines.indexOf(QStringLiteral("Circuit Settings")));
    ASSERT_GT(settings, fluids);
    struct Case {
        const char* what;
        int line; // 0-based index of the line replaced
        const char* text;
        const char* reason; // words of the refusal
    };
    const Case cases[] = {
        {"text after a number", 6, "12abc", "12abc"},
        {"an empty number line", 12, "", "Length"},
        {"not a number", 5, "NaN", "NaN"},
        {"a circuit count beyond 16 bits", 4, "40000", "Required Circuit Number"},
        {"a negative module count", 35, "-2", "Required Circuit Number"},
        {"a circuit pipe type beyond the list", 8, "600", "Pipe Type"},
        {"a pipe size beyond the list", 7, "24", "Pipe Size"},
        {"sub-circuits per circuit", 11, "4", "Sub-Circuits per Circuit"},
        {"a negative length", 30, "-5", "Length"},
        {"a fluid type beyond the list", fluids + 3, "9", "Fluid Type"},
        {"antifreeze above 100 %", fluids + 5, "150", "Antifreeze Percentage"},
        {"a negative circuit separation", settings + 1, "-1", "Separation"},
        {"an outer pipe size beyond the list", settings + 3, "24", "Pipe Size"},
        {"an outer pipe type beyond the list", settings + 4, "600", "Pipe Type"},
    };
    for (const Case& c : cases) {
        QStringList bad = lines;
        bad[c.line] = QString::fromUtf8(c.text);
        writeLines("bad.qpb", bad);
        const InputRefusal r = refusal("bad.qpb");
        EXPECT_EQ(r.file, QStringLiteral("bad.qpb")) << c.what;
        EXPECT_EQ(r.line, c.line + 1) << c.what;
        EXPECT_TRUE(r.what.contains(QString::fromUtf8(c.reason))) << c.what << ": " << r.what.toStdString();
    }
}

TEST_F(BuilderFileTest, BadFilesAreRefusedWithTheirErrorNumber) {
    QStringList lines = builderFileLines(fullSystem(), QStringLiteral("now"));
    writeLines("short.qpb", lines.mid(0, 70));
    EXPECT_EQ(readError("short.qpb"), ErrPastEndOfFile);
    EXPECT_EQ(readError("missing.qpb"), ErrFileNotFound);
}

TEST_F(BuilderFileTest, AViscosityWithoutDataIsNotTakenFromAFile) {
    QStringList lines = builderFileLines(BuilderModel(), QStringLiteral("now"));
    lines[81] = QStringLiteral("-99");
    lines[82] = QStringLiteral("0");
    writeLines("nodata.qpb", lines);
    const BuilderModel b = readBuilderFile(path("nodata.qpb"), BuilderModel());
    EXPECT_DOUBLE_EQ(b.viscosity, 3.7384927e-05);
    EXPECT_FALSE(b.fluidDataAvailable);
    EXPECT_EQ(b.antifreezeSpecificGravity, 1.0);
}

TEST_F(BuilderFileTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(writeBuilderFile(BuilderModel(), path("keep.qpb")));
    QFile f(path("keep.qpb"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    {
        test::FileSizeLimit cap(256);
        EXPECT_FALSE(writeBuilderFile(fullSystem(), path("keep.qpb")));
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(BuilderFileTest, TheSavedFileIsRememberedRelativeToTheDocumentsFolder) {
    BuilderModel b;
    const QString docs = dir.filePath(QStringLiteral("docs"));
    rememberSavedFile(b, docs + QStringLiteral("/Piping/Builder/Loop.qpb"), docs);
    EXPECT_EQ(b.builderFileName, QStringLiteral("Loop.qpb"));
    EXPECT_EQ(b.builderFileFolder, QStringLiteral("Piping/Builder"));
    rememberSavedFile(b, docs + QStringLiteral("/Loop.qpb"), docs);
    EXPECT_EQ(b.builderFileFolder, QString());
    rememberSavedFile(b, docs + QStringLiteral("/Projects/2026/Loop.qpb"), docs);
    EXPECT_EQ(b.builderFileFolder, QStringLiteral("Projects/2026"));
    rememberSavedFile(b, QStringLiteral("/elsewhere/Loop.qpb"), docs);
    EXPECT_EQ(b.builderFileFolder, QStringLiteral("Piping/Builder"));
    EXPECT_TRUE(b.builderFileKnown);
}
