// The piping data file with its tree file, and the piping settings file:
// layout, round trips, older versions, and failures that change nothing.
#include "piping/core/PipingFiles.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/tests/FileFieldTable.h"
#include "piping/core/PipingInputRules.h"
#include "piping/core/PipingSettingsFile.h"
#include "piping/tests/PipingTestSupport.h"
#include "piping/tests/SmallStack.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

void writeLines(const QString& path, const QStringList& lines) {
    ASSERT_TRUE(overwriteLines(path, lines));
}

QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    text.chop(2);
    return text.split("\r\n");
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Numbers are stored with 15 significant digits.
void expectSame(double a, double b) {
    EXPECT_NEAR(a, b, 1e-14 * std::max(1.0, std::abs(a)));
}

template <size_t N> void expectSame(const VbArray<double, N>& a, const VbArray<double, N>& b) {
    ASSERT_EQ(a.ubound(), b.ubound());
    for (int i = a.lbound(); i <= a.ubound(); ++i)
        expectSame(a[i], b[i]);
}

void expectSameFlow(const FlowInfo& a, const FlowInfo& b) {
    expectSame(a.flowRate, b.flowRate);
    expectSame(a.velocity, b.velocity);
    expectSame(a.reynoldsNumber, b.reynoldsNumber);
    expectSame(a.pressureDrop, b.pressureDrop);
    expectSame(a.resistanceCoefficient, b.resistanceCoefficient);
}

void expectSameUnit(const PipingUnit& a, const PipingUnit& b) {
    SCOPED_TRACE(a.key.toStdString());
    EXPECT_EQ(a.unitType, b.unitType);
    EXPECT_EQ(a.unitTypeSpecifier, b.unitTypeSpecifier);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.displayName, b.displayName);
    EXPECT_EQ(a.groupName, b.groupName);
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.configuration, b.configuration);
    expectSame(a.localFluidVolume, b.localFluidVolume);
    expectSame(a.childFluidVolume, b.childFluidVolume);
    expectSame(a.branchTotalFluidVolume, b.branchTotalFluidVolume);
    EXPECT_EQ(a.circulationPumpExists, b.circulationPumpExists);
    EXPECT_EQ(a.circulationPumpName, b.circulationPumpName);
    EXPECT_EQ(a.flowCount, b.flowCount);
    expectSame(a.localEquivalentResistanceCoefficient, b.localEquivalentResistanceCoefficient);
    expectSame(a.childEquivalentResistanceCoefficient, b.childEquivalentResistanceCoefficient);
    expectSame(a.totalEquivalentResistanceCoefficient, b.totalEquivalentResistanceCoefficient);
    expectSame(a.localEquivalentFlowRate, b.localEquivalentFlowRate);
    expectSame(a.childEquivalentFlowRate, b.childEquivalentFlowRate);
    expectSame(a.localPressureDrop, b.localPressureDrop);
    expectSame(a.additionalPressureDrop, b.additionalPressureDrop);
    expectSame(a.childPressureDrop, b.childPressureDrop);
    expectSame(a.childPressureDropMax, b.childPressureDropMax);
    expectSame(a.branchTotalPressureDrop, b.branchTotalPressureDrop);
    EXPECT_EQ(a.isModuleRunout, b.isModuleRunout);
    EXPECT_EQ(a.isManifoldRunout, b.isManifoldRunout);
    EXPECT_EQ(a.isPreManifoldRunout, b.isPreManifoldRunout);
    EXPECT_EQ(a.includesBalancingValve, b.includesBalancingValve);
    EXPECT_EQ(a.pipeCount, b.pipeCount);
    EXPECT_EQ(a.fittingCategoryCount, b.fittingCategoryCount);
    for (int p = 0; p < a.pipeCount; ++p) {
        const Pipe& x = *a.pipeSection[p];
        const Pipe& y = *b.pipeSection[p];
        EXPECT_EQ(x.name, y.name);
        expectSame(x.Length, y.Length);
        expectSame(x.extraEqvLength, y.extraEqvLength);
        EXPECT_EQ(x.pipeSize, y.pipeSize);
        EXPECT_EQ(x.pipeType, y.pipeType);
        expectSame(x.pipeDiameter, y.pipeDiameter);
        expectSame(x.pipeFluidVolume, y.pipeFluidVolume);
        for (int m = 0; m < a.flowCount; ++m)
            expectSameFlow(*x.pipeFlowInfo[m], *y.pipeFlowInfo[m]);
    }
    for (int c = 0; c < 3; ++c) {
        const PipeFittingList& x = *a.fittingList[c];
        const PipeFittingList& y = *b.fittingList[c];
        ASSERT_EQ(x.fittingCount, y.fittingCount);
        for (int j = 0; j < x.fittingCount; ++j) {
            const PipeFitting& f = *x.fitting[j];
            const PipeFitting& g = *y.fitting[j];
            EXPECT_EQ(f.name, g.name);
            EXPECT_EQ(f.fittingTypeID, g.fittingTypeID);
            expectSame(f.eqvLength, g.eqvLength);
            expectSame(f.volume, g.volume);
            EXPECT_EQ(f.pipeSize, g.pipeSize);
            EXPECT_EQ(f.pipeType, g.pipeType);
            for (int m = 0; m < a.flowCount; ++m)
                expectSameFlow(*f.fittingFlowInfo[m], *g.fittingFlowInfo[m]);
        }
    }
}

class PipingFilesTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("loop.qfd");
    }

    // A design with every kind of unit, results, pumps and changed inputs.
    PipingDesign richDesign() {
        const QString pair = add(PipePairUnit, QString(), "Header, \"main\"");
        const QString circuit = add(CircuitUnit, pair, "Coax");
        const QString rr = add(ReverseReturnPipePairUnit, pair);
        add(CircuitUnit, rr);
        PipingUnit& p = *net.pipingUnits[0];
        p.branchTotalPressureDrop[3] = 12.25;
        p.childPressureDrop[0] = 0.5;
        p.additionalPressureDrop[2] = -0.25;
        p.localFluidVolume = 3.73849E-05;
        p.isModuleRunout = true;
        p.includesBalancingValve = true;
        p.fittingList[0]->fittingCount = 2;
        p.fittingList[0]->ReDimPreserveFitting(2);
        auto valve = std::make_shared<PipeFitting>(*p.fittingList[0]->fitting[0]);
        valve->fittingTypeID = kBalancingValveFitting;
        valve->name = "BV, 1";
        valve->eqvLength = 17.125;
        p.fittingList[0]->fitting[1] = valve;
        p.pipeSection[1]->pipeFlowInfo[2]->reynoldsNumber = 4321.5;
        PipingUnit& c = *net.pipingUnits[1];
        c.unitTypeSpecifier[0] = 1;
        c.unitTypeSpecifier[1] = 3;
        c.isPreManifoldRunout = true;
        c.fittingList[1]->fittingCount = 0;
        c.fittingList[1]->ReDimFitting(0);
        net.AddCirculationPump(circuit, 0);
        net.circPump[0]->coefficients(3, 0) = 1.5;
        net.circPump[0]->coefficients(0, 1) = -2;
        net.circPump[0]->pumpPower = 7.4571;
        net.AddNewPump();
        net.monitor.requiredCircuitLength = 1234.5;
        net.monitor.requiredCircuitNumber = 7;
        net.CountIncludedCircuits();
        PipingDesign d;
        d.network = net;
        d.flowRate[1] = 61.5;
        d.currentFlowMode = 2;
        d.currentUnitIndex = 1;
        d.fluid.viscosity = 3.73849E-05;
        d.fluid.fluidType = 4;
        d.fluid.byWeightOn = false;
        d.fluid.autoFluidEntryOn = false;
        d.fluid.designTemp = 25.5;
        d.presets.leadPipeDistance[2] = 0.5;
        d.presets.returnType[0] = kDirectReturn;
        d.presets.oneWayCircuitLength = 275.25;
        d.sizeOptions.pipeSizeAvailable[3] = false;
        d.sizeOptions.pipeTypeBySize[5] = 2;
        d.sizeOptions.pipeTypeAssignmentSize = 5;
        d.analytic.minReynoldsNumber = 2600.5;
        d.analytic.peakLoad = 480;
        d.analytic.balancingValveIterationLimit = 30;
        return d;
    }

    QTemporaryDir dir;
    QString path;
};

} // namespace

TEST_F(PipingFilesTest, DesignReadsBackWholeWithTreeAndUnitKinds) {
    const PipingDesign saved = richDesign();
    savePipingDesign(saved, path);
    ASSERT_TRUE(QFile::exists(dir.filePath("loop.xml")));
    PipingDesign fresh;
    fresh.network.nodeKeyCounter = 0;
    const PipingDesign back = readPipingDesign(path, fresh);
    const PipingNetwork& a = saved.network;
    const PipingNetwork& b = back.network;
    ASSERT_EQ(b.pipingUnitCount(), a.pipingUnitCount());
    for (int i = 0; i < a.pipingUnitCount(); ++i)
        expectSameUnit(*a.pipingUnits[static_cast<size_t>(i)], *b.pipingUnits[static_cast<size_t>(i)]);
    // The coaxial circuit stays coaxial, so its volume follows the annulus rule again.
    EXPECT_EQ(b.pipingUnits[1]->unitTypeSpecifier[1], 3);
    // Tree shape, captions from the unit names, pump image, key counter past the keys.
    EXPECT_EQ(b.tree.keys(), a.tree.keys());
    for (const QString& key : a.tree.keys())
        EXPECT_EQ(b.tree.parentKey(key), a.tree.parentKey(key));
    EXPECT_EQ(b.tree.node("PKey - 0").text, "Header, \"main\"");
    EXPECT_EQ(b.tree.node("CKey - 1").image, "Circuit with Pump");
    EXPECT_EQ(b.tree.node("PRRKey - 2").image, "Reverse Return Pipe Pair");
    EXPECT_EQ(b.nodeKeyCounter, 4);
    ASSERT_EQ(b.circPumpCount(), 2);
    for (int q = 0; q < 2; ++q)
        EXPECT_TRUE(*b.circPump[static_cast<size_t>(q)] == *a.circPump[static_cast<size_t>(q)]);
    EXPECT_EQ(b.monitor.requiredCircuitLength, 1234.5);
    EXPECT_EQ(b.monitor.includedCircuitNumber, 2);
    EXPECT_EQ(b.monitor.remainingCircuitNumber, 5);
    EXPECT_EQ(back.flowRate, saved.flowRate);
    EXPECT_EQ(back.currentFlowMode, 2);
    EXPECT_EQ(back.currentUnitIndex, 1);
    EXPECT_EQ(back.fluid.viscosity, 3.73849E-05);
    EXPECT_EQ(back.fluid.fluidType, 4);
    EXPECT_FALSE(back.fluid.byWeightOn);
    EXPECT_FALSE(back.fluid.autoFluidEntryOn);
    EXPECT_EQ(back.fluid.designTemp, 25.5);
    EXPECT_EQ(back.presets.leadPipeDistance, saved.presets.leadPipeDistance);
    EXPECT_EQ(back.presets.returnType, saved.presets.returnType);
    EXPECT_EQ(back.presets.oneWayCircuitLength, 275.25);
    EXPECT_EQ(back.sizeOptions.pipeSizeAvailable, saved.sizeOptions.pipeSizeAvailable);
    EXPECT_EQ(back.sizeOptions.pipeTypeBySize, saved.sizeOptions.pipeTypeBySize);
    EXPECT_EQ(back.sizeOptions.pipeTypeAssignmentSize, 5);
    EXPECT_EQ(back.analytic.minReynoldsNumber, 2600.5);
    EXPECT_EQ(back.analytic.peakLoad, 480);
    EXPECT_EQ(back.analytic.balancingValveIterationLimit, 30);
}

TEST_F(PipingFilesTest, DataFileLayout) {
    // An empty design: no units, "Layout Tab" on line 5, the runout block empty.
    const QStringList empty = pipingDataFileLines(PipingDesign());
    EXPECT_EQ(empty[0], "Corvane Piping Data File Version 10.0");
    EXPECT_EQ(empty[2], "");
    EXPECT_EQ(empty[3], "0");
    EXPECT_EQ(empty[4], "Layout Tab");
    // 4 + 9 layout + 1 + 3 flows + 11 fluid + 1 + 30 + 6 + 1 + 22 automation +
    // 3 pumps + 1 design temperature + 1 + 22 + 10 later + 1 unit kinds + 2
    // imported system (its marker and the builder's caption) + 2 results
    // (its marker and the state, none: no numbers follow).
    EXPECT_EQ(empty.size(), 130);
    EXPECT_EQ(empty[126], "Imported System");
    EXPECT_EQ(empty[128], "Results");
    EXPECT_EQ(empty[129], "none");
    const int automation = static_cast<int>(empty.indexOf("Automation Tab"));
    EXPECT_EQ(empty[automation + 37], "22");
    EXPECT_EQ(empty[automation + 38], "1");
    // Fluid defaults in file form: 2 and 100 ft/s, viscosity in exponent form
    // (water's, 3.7384927e-05 lbf s/ft2, as every window holds it).
    const int fluids = static_cast<int>(empty.indexOf("Fluids Tab"));
    EXPECT_EQ(empty.mid(fluids + 4, 10),
              QStringList({"2", "100", "1", "0", "32", "100", "62.4", "1", "3.7384927E-05", "1"}));
    EXPECT_EQ(empty[fluids + 14], "1");

    // One pipe pair of a tree command takes 166 lines; reals below 1 lose their leading zero.
    add(PipePairUnit);
    net.pipingUnits[0]->localEquivalentResistanceCoefficient[0] = 0.5;
    net.pipingUnits[0]->localEquivalentFlowRate[0] = -0.25;
    PipingDesign d;
    d.network = net;
    const QStringList lines = pipingDataFileLines(d);
    EXPECT_EQ(lines.indexOf("Layout Tab") - 4, 166);
    EXPECT_EQ(lines[4], "0");
    EXPECT_EQ(lines[5], "Unit PKey - 0");
    EXPECT_EQ(lines[9], "PKey - 0");
    EXPECT_EQ(lines[16], ".5");
    EXPECT_EQ(lines[20], "-.25");
    EXPECT_EQ(lines[56], "2") << "pipe count after the 40 per-mode values";
    EXPECT_EQ(lines[57], "Supply");
}

TEST_F(PipingFilesTest, OlderVersionsGetFixedValues) {
    add(PipePairUnit);
    net.pipingUnits[0]->isModuleRunout = true;
    PipingDesign d;
    d.network = net;
    d.fluid.designTemp = 20;
    d.analytic.purgePumpMotorEfficiency = 50;
    QStringList lines = pipingDataFileLines(d);
    // Cut after the design temperature (V1): the layout of an 8.x file.
    const int v1 = static_cast<int>(lines.indexOf("Circulation Pumps Tab")) + 3;
    struct Case {
        QString version;
        bool withDesignTemp;
        double designTemp;
    };
    for (const Case& c : {Case{"8.5", true, 20}, Case{"7.0", false, 32}}) {
        QStringList old = lines.mid(0, v1 + (c.withDesignTemp ? 1 : 0));
        old[0] = "Corvane Piping Data File Version " + c.version;
        writeLines(path, old);
        savePipingDesign(d, dir.filePath("tree.qfd")); // a tree file beside: reuse it
        QFile::remove(dir.filePath("loop.xml"));
        QFile::copy(dir.filePath("tree.xml"), dir.filePath("loop.xml"));
        const PipingDesign back = readPipingDesign(path, PipingDesign());
        SCOPED_TRACE(c.version.toStdString());
        EXPECT_EQ(back.fluid.designTemp, c.designTemp);
        EXPECT_FALSE(back.network.pipingUnits[0]->isModuleRunout);
        EXPECT_EQ(back.sizeOptions.pipeTypeAssignmentSize, 4);
        EXPECT_EQ(back.sizeOptions.pipeTypeBySize[7], 1);
        EXPECT_EQ(back.sizeOptions.pipeTypeBySize[8], 22);
        EXPECT_EQ(back.analytic.balancingValveIterationLimit, 10);
        EXPECT_EQ(back.analytic.purgePumpMotorEfficiency, 75);
        EXPECT_EQ(back.analytic.peakLoad, 0);
        EXPECT_EQ(back.analytic.maxReynoldsNumber, 4000);
        EXPECT_EQ(back.network.pipingUnits[0]->unitTypeSpecifier[1], 0);
    }
    // A header without a version is no piping file: refused at line 1, not read as version 0.
    QStringList old = lines;
    old[0] = "Corvane Piping Data File Version x";
    writeLines(path, old);
    try {
        readPipingDesign(path, PipingDesign());
        ADD_FAILURE() << "read without a version";
    } catch (const InputRefused& e) {
        EXPECT_EQ(e.refusal().line, 1) << e.refusal().message().toStdString();
    }
}

// The unit on show is one of the file's units: written bounded by them, and
// a line naming a unit beyond them refused there.
TEST_F(PipingFilesTest, CurrentUnitIsOneOfTheUnits) {
    PipingDesign d = richDesign();
    ASSERT_EQ(d.network.pipingUnitCount(), 4);
    d.currentUnitIndex = 9;
    savePipingDesign(d, path);
    EXPECT_EQ(readPipingDesign(path, PipingDesign()).currentUnitIndex, 3);
    QStringList lines = readLines(path);
    const int current = static_cast<int>(lines.indexOf("Layout Tab")) + 7;
    ASSERT_EQ(lines[current], "3");
    for (const char* text : {"4", "-1"}) {
        lines[current] = text;
        writeLines(path, lines);
        try {
            readPipingDesign(path, PipingDesign());
            ADD_FAILURE() << text << " read as the unit on show";
        } catch (const InputRefused& e) {
            EXPECT_EQ(e.refusal().line, current + 1) << text;
        }
    }
}

TEST_F(PipingFilesTest, FlagsReadByTheirRules) {
    PipingDesign d;
    QStringList lines = pipingDataFileLines(d);
    const int fluids = static_cast<int>(lines.indexOf("Fluids Tab"));
    const int automation = static_cast<int>(lines.indexOf("Automation Tab"));
    struct Case {
        QString text;
        bool byWeight, available;
    };
    for (const Case& c : {Case{"1", true, true}, Case{"0", false, false}, Case{"-1", false, true},
                          Case{"2.5", false, true}}) {
        lines[fluids + 14] = c.text;
        lines[automation + 38] = c.text;
        writeLines(path, lines);
        const PipingDesign back = readPipingDesign(path, d);
        EXPECT_EQ(back.fluid.byWeightOn, c.byWeight) << c.text.toStdString();
        EXPECT_EQ(back.sizeOptions.pipeSizeAvailable[0], c.available) << c.text.toStdString();
    }
    // A flag that is no number is not read as false: the file is refused at its line.
    lines[automation + 38] = "yes";
    writeLines(path, lines);
    try {
        readPipingDesign(path, d);
        ADD_FAILURE() << "\"yes\" read as a flag";
    } catch (const InputRefused& e) {
        EXPECT_EQ(e.refusal().line, automation + 39);
    }
}

// Whatever goes wrong, the design held before stays as it was.
TEST_F(PipingFilesTest, FailedOpenChangesNothing) {
    constexpr int kRefused = 0;      // InputRefused, naming the file and the line
    constexpr int kTreeRefused = -1; // InputRefused, naming the tree file and its line
    const PipingDesign saved = richDesign();
    savePipingDesign(saved, path);
    const QStringList lines = readLines(path);
    const QByteArray tree = readBytes(dir.filePath("loop.xml"));
    const int pumps = static_cast<int>(lines.indexOf("Circulation Pumps Tab"));
    struct Case {
        const char* what;
        std::function<void()> spoil;
        int error;
        int line = 4; // of a refusal by a rule
    };
    const QString xml = dir.filePath("loop.xml");
    const Case cases[] = {
        {"cut short in the pump section", [&] { writeLines(path, lines.mid(0, pumps + 5)); },
         ErrPastEndOfFile},
        {"count too large (refused naming file and line)",
         [&] {
             QStringList l = lines;
             l[3] = "40000";
             writeLines(path, l);
         },
         kRefused},
        {"negative count (refused naming file and line)",
         [&] {
             QStringList l = lines;
             l[3] = "-1";
             writeLines(path, l);
         },
         kRefused},
        {"one pipe (refused naming file and line)",
         [&] {
             QStringList l = lines;
             l[56] = "1";
             writeLines(path, l);
         },
         kRefused, 57},
        {"missing tree file", [&] { QFile::remove(xml); }, ErrFileNotFound},
        {"tree not XML (refused naming the tree file and its line)",
         [&] {
             QFile f(xml);
             f.open(QIODevice::WriteOnly);
             f.write("<NODES><NODE");
         },
         kTreeRefused},
        {"node without unit",
         [&] {
             QByteArray t = tree;
             t.replace("</NODES>", "<NODE Caption=\"x\" Key=\"PKey - 9\" Tag=\"\" ParentKey=\"\"/></NODES>");
             QFile f(xml);
             f.open(QIODevice::WriteOnly);
             f.write(t);
         },
         ErrBadFileFormat},
        {"unit without node",
         [&] {
             QByteArray t = tree;
             const int at = static_cast<int>(t.indexOf("<NODE Caption=\"Unit CKey - 3\""));
             t.remove(at, t.indexOf("/>", at) + 2 - at);
             QFile f(xml);
             f.open(QIODevice::WriteOnly);
             f.write(t);
         },
         ErrBadFileFormat},
        {"parent named later",
         [&] {
             QByteArray t = tree;
             t.replace("ParentKey=\"PRRKey - 2\"", "ParentKey=\"PRRKey - 7\"");
             QFile f(xml);
             f.open(QIODevice::WriteOnly);
             f.write(t);
         },
         ErrBadFileFormat},
        {"no file at all", [&] { QFile::remove(path); }, ErrFileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeLines(path, lines);
        {
            QFile f(xml);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(tree);
        }
        c.spoil();
        PipingDesign current;
        add(PipePairUnit); // something to keep
        current.network = net;
        current.fluid.designTemp = 11;
        const PipingDesign before = current;
        try {
            readPipingDesign(path, current);
            ADD_FAILURE() << "read without error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), c.error) << e.messageText().toStdString();
            // A missing tree is named, in words without the number.
            if (QString(c.what) == "missing tree file") {
                EXPECT_EQ(e.messageText(), "The file \"" + QDir::toNativeSeparators(xml) +
                                               "\" was not opened: it does not exist.");
            }
        } catch (const InputRefused& e) {
            if (c.error == kTreeRefused) {
                EXPECT_EQ(e.refusal().file, "loop.xml");
                EXPECT_EQ(e.refusal().line, 1);
            } else {
                EXPECT_EQ(c.error, kRefused) << e.refusal().message().toStdString();
                EXPECT_EQ(e.refusal().line, c.line);
            }
        }
        EXPECT_EQ(current.network.pipingUnits, before.network.pipingUnits);
        EXPECT_EQ(current.network.tree.keys(), before.network.tree.keys());
        EXPECT_EQ(current.fluid.designTemp, 11);
    }
}

TEST_F(PipingFilesTest, DesignWithoutUnitsReadsNoTreeFile) {
    savePipingDesign(PipingDesign(), path);
    EXPECT_FALSE(QFile::exists(dir.filePath("loop.xml"))) << "an empty tree writes no tree file";
    PipingDesign current;
    add(PipePairUnit);
    current.network = net;
    const PipingDesign back = readPipingDesign(path, current);
    EXPECT_EQ(back.network.pipingUnitCount(), 0);
    EXPECT_TRUE(back.network.tree.isEmpty());
}

TEST_F(PipingFilesTest, TreeFileNestsNodesAndCarriesUnitNames) {
    const QString a = add(PipePairUnit, QString(), "Top");
    const QString b = add(PipePairUnit, a, "Middle");
    const QString c = add(CircuitUnit, b, "Deep");
    add(PipePairUnit, QString(), "Second");
    net.tree.node(a).text = "Top 12.5 gpm"; // a caption with values behind the name
    QXmlStreamReader xml(pipingTreeXml(net));
    QStringList seen;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() != QLatin1String("NODE")) {
                EXPECT_EQ(xml.name(), QLatin1String("NODES"));
                EXPECT_TRUE(xml.attributes().isEmpty());
                continue;
            }
            const auto at = xml.attributes();
            ASSERT_EQ(at.size(), 4);
            EXPECT_EQ(at[0].name(), QLatin1String("Caption"));
            EXPECT_EQ(at[1].name(), QLatin1String("Key"));
            EXPECT_EQ(at[2].name(), QLatin1String("Tag"));
            EXPECT_EQ(at[3].name(), QLatin1String("ParentKey"));
            EXPECT_TRUE(at[2].value().isEmpty());
            seen << QStringLiteral("%1|%2|%3|%4")
                        .arg(depth)
                        .arg(at[0].value())
                        .arg(at[1].value())
                        .arg(at[3].value());
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    EXPECT_FALSE(xml.hasError());
    EXPECT_EQ(seen, QStringList({"2|Top|" + a + "|", "3|Middle|" + b + "|" + a, "4|Deep|" + c + "|" + b,
                                 "2|Second|PKey - 3|"}));
}

// A chain as deep as the unit count allows (32 766 units, each below the one
// before) writes its tree file and reads it back on a thread with a small
// stack: neither the writer nor the reader nests once per level, and the
// file grows with the node count, not with the square of the depth.
TEST_F(NetworkTest, DeepestTreeFileWritesAndReadsBackOnASmallStack) {
    constexpr int depth = 32766;
    QString parent;
    for (int i = 0; i + 1 < depth; ++i)
        parent = add(PipePairUnit, parent, QStringLiteral("P"));
    add(CircuitUnit, parent, QStringLiteral("C"));
    QByteArray xml;
    PipingNetwork back;
    runOnSmallStack([&] {
        xml = pipingTreeXml(net);
        loadPipingTree(xml, back, false);
    });
    // A node's element, <NODE Caption="P" Key="PKey - 12345" Tag="" ParentKey="PKey - 12344">,
    // its end tag and line breaks: under 120 bytes.
    EXPECT_LT(xml.size(), 120LL * depth);
    ASSERT_EQ(back.tree.keys(), net.tree.keys());
    const QStringList& keys = net.tree.keys();
    for (int i = 1; i < depth; ++i)
        ASSERT_EQ(back.tree.parentKey(keys[i]), keys[i - 1]) << i;
    // Written again from what was read: the same bytes.
    back.pipingUnits = net.pipingUnits;
    EXPECT_EQ(pipingTreeXml(back), xml);
}

TEST(PipingTreePath, ExtensionOfTheFileNameOnly) {
    EXPECT_EQ(pipingTreeFilePath("/d/Piping/loop.qfd"), "/d/Piping/loop.xml");
    EXPECT_EQ(pipingTreeFilePath("/d/jobs.2024/net.two.qfd"), "/d/jobs.2024/net.two.xml");
    EXPECT_EQ(pipingTreeFilePath("/d/jobs.2024/plain"), "/d/jobs.2024/plain.xml");
}

TEST_F(NetworkTest, LoadedTreeRaisesTheKeyCounterOnly) {
    for (int start : {0, 2, 10}) {
        PipingNetwork n;
        n.nodeKeyCounter = start;
        const QByteArray xml = "<NODES><NODE Caption=\"a\" Key=\"PKey - 0\" Tag=\"\" ParentKey=\"\">"
                               "<NODE Caption=\"b\" Key=\"CKey - 1\" Tag=\"\" ParentKey=\"PKey - 0\"/></NODE>"
                               "<NODE Caption=\"c\" Key=\"PRRKey - 2\" Tag=\"\" ParentKey=\"\"/></NODES>";
        loadPipingTree(xml, n, false);
        EXPECT_EQ(n.nodeKeyCounter, std::max(start, 3)) << start;
        EXPECT_EQ(n.tree.rootKeys(), QStringList({"PKey - 0", "PRRKey - 2"}));
        EXPECT_EQ(n.tree.childKeys("PKey - 0"), QStringList{"CKey - 1"});
        EXPECT_EQ(n.tree.node("PKey - 0").image, "Pipe Pair");
        EXPECT_EQ(n.tree.node("CKey - 1").image, "Circuit");
        EXPECT_EQ(n.tree.node("PRRKey - 2").image, "Reverse Return Pipe Pair");
    }
}

TEST_F(PipingFilesTest, FailedSaveLeavesBothFilesAsTheyWere) {
    const PipingDesign first = richDesign();
    savePipingDesign(first, path);
    const QByteArray dataBefore = readBytes(path);
    const QByteArray treeBefore = readBytes(dir.filePath("loop.xml"));
    // The data file cannot be written: its name is taken by a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir("blocked.qfd"));
    QFile::copy(dir.filePath("loop.xml"), dir.filePath("blocked.xml"));
    PipingDesign second;
    add(PipePairUnit);
    second.network = net;
    EXPECT_THROW(savePipingDesign(second, dir.filePath("blocked.qfd")), VbError);
    EXPECT_EQ(readBytes(dir.filePath("blocked.xml")), treeBefore) << "the tree file is put back";
    // A unit without its node is refused before anything is written.
    PipingDesign unpaired = second;
    unpaired.network.tree.clear();
    EXPECT_THROW(savePipingDesign(unpaired, path), VbError);
    EXPECT_EQ(readBytes(path), dataBefore);
    // A second design saved over the first replaces both files.
    savePipingDesign(second, path);
    EXPECT_NE(readBytes(path), dataBefore);
    EXPECT_NE(readBytes(dir.filePath("loop.xml")), treeBefore);
}

namespace {
struct SaveStopped {};
// Stops every save at `at` until the scope ends.
struct StopSaveAt {
    explicit StopSaveAt(PipingSaveStep at) {
        setPipingSaveStepHook([at](PipingSaveStep step) {
            if (step == at) throw SaveStopped{};
        });
    }
    ~StopSaveAt() { setPipingSaveStepHook(nullptr); }
};
} // namespace

// A save of a new design over an old one stopped at each of its steps (a
// crash there leaves the files as they are then): what is left opens as the
// old design or as the new one, whole. Before its data file is in place the
// old design is on disk, after it the new one.
TEST_F(PipingFilesTest, ASaveStoppedAtAnyStepLeavesTheOldOrTheNewDesign) {
    const QString oldRoot = add(PipePairUnit, QString(), "Old header");
    for (int i = 0; i < 3; ++i)
        add(CircuitUnit, oldRoot);
    PipingDesign older;
    older.network = net;
    net = PipingNetwork();
    const QString newRoot = add(PipePairUnit, QString(), "New header");
    for (int i = 0; i < 2; ++i)
        add(CircuitUnit, add(PipePairUnit, newRoot));
    PipingDesign newer;
    newer.network = net;
    const QStringList oldLines = pipingDataFileLines(older);
    const QStringList newLines = pipingDataFileLines(newer);
    ASSERT_NE(oldLines, newLines);
    const struct {
        PipingSaveStep at;
        bool newDesign;
    } steps[] = {{PipingSaveStep::TreeStaged, false},
                 {PipingSaveStep::DataWritten, true},
                 {PipingSaveStep::TreeInPlace, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.at));
        savePipingDesign(older, path);
        {
            const StopSaveAt stop(step.at);
            EXPECT_THROW(savePipingDesign(newer, path), SaveStopped);
        }
        PipingDesign opened;
        ASSERT_NO_THROW(opened = readPipingDesign(path, PipingDesign()));
        const PipingDesign& expected = step.newDesign ? newer : older;
        EXPECT_EQ(pipingDataFileLines(opened), step.newDesign ? newLines : oldLines);
        EXPECT_EQ(pipingTreeXml(opened.network), pipingTreeXml(expected.network));
        // The next open and the next save find one pair again.
        EXPECT_EQ(pipingDataFileLines(readPipingDesign(path, PipingDesign())), pipingDataFileLines(opened));
        savePipingDesign(newer, path);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("loop.xml.new")));
        EXPECT_EQ(pipingDataFileLines(readPipingDesign(path, PipingDesign())), newLines);
    }
}

// A tree of another save beside a data file, as a version that saved the
// two apart could leave them: refused naming both files and why, with or
// without the data file's digest of its tree, the units named by their place
// in the data file and the nodes by their captions (never by the keys that
// join them, which read like an error number: "CKey - 1").
TEST_F(PipingFilesTest, ATreeOfAnotherSaveIsRefusedNamingBothFiles) {
    const QString root = add(PipePairUnit, QString(), "Header");
    add(CircuitUnit, root, "First");
    PipingDesign two;
    two.network = net;
    add(CircuitUnit, root, "Second");
    PipingDesign three;
    three.network = net;
    const struct {
        bool withDigest;
        const PipingDesign* data;
        const PipingDesign* tree;
        const char* why;
    } cases[] = {
        {true, &two, &three, "it holds the tree of another save."},
        {true, &three, &two, "it holds the tree of another save."},
        {false, &two, &three, "the tree's node \"Second\" has no unit in the data file."},
        {false, &three, &two, "unit 3 of the data file has no node in the tree."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        savePipingDesign(*c.tree, path);
        const QByteArray otherTree = readBytes(dir.filePath("loop.xml"));
        savePipingDesign(*c.data, path);
        if (!c.withDigest) {
            QStringList lines = readLines(path);
            ASSERT_EQ(lines.mid(lines.size() - 2, 1), QStringList{"Tree File"});
            writeLines(path, lines.mid(0, lines.size() - 2));
        }
        QFile tree(dir.filePath("loop.xml"));
        ASSERT_TRUE(tree.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tree.write(otherTree);
        tree.close();
        try {
            (void)readPipingDesign(path, PipingDesign());
            ADD_FAILURE() << "a tree of another save was taken";
        } catch (const VbError& e) {
            EXPECT_EQ(
                e.messageText().toStdString(),
                QStringLiteral("The tree file \"%1\" was not saved with the data file \"loop.qfd\", and the "
                               "design cannot be opened from the two: %2")
                    .arg(QDir::toNativeSeparators(dir.filePath("loop.xml")), QString::fromUtf8(c.why))
                    .toStdString());
        }
    }
}

// The tree file cut after each of its lines (its data file whole): refused
// naming the tree file and the line the tree ends on, whatever the data
// file holds of it.
TEST_F(PipingFilesTest, ACutTreeFileIsRefusedNamingItsFileAndLine) {
    const QString root = add(PipePairUnit, QString(), "Header");
    for (int i = 0; i < 3; ++i)
        add(CircuitUnit, add(PipePairUnit, root));
    PipingDesign d;
    d.network = net;
    savePipingDesign(d, path);
    const QString xml = dir.filePath("loop.xml");
    const QList<QByteArray> treeLines = readBytes(xml).split('\n');
    ASSERT_GT(treeLines.size(), 8);
    const QByteArray data = readBytes(path);
    for (const bool withDigest : {true, false}) {
        if (!withDigest) {
            QStringList lines = readLines(path);
            writeLines(path, lines.mid(0, lines.size() - 2));
        }
        for (qsizetype kept = 1; kept + 1 < treeLines.size(); ++kept) {
            SCOPED_TRACE(kept);
            QFile f(xml);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(treeLines.mid(0, kept).join('\n') + '\n');
            f.close();
            try {
                (void)readPipingDesign(path, PipingDesign());
                ADD_FAILURE() << "a cut tree was read";
            } catch (const InputRefused& e) {
                EXPECT_EQ(e.refusal().file, "loop.xml");
                EXPECT_GE(e.refusal().line, kept) << e.refusal().message().toStdString();
                EXPECT_LE(e.refusal().line, kept + 1) << e.refusal().message().toStdString();
                EXPECT_EQ(e.refusal().what, GetResourceText(19561));
            }
        }
    }
    (void)data;
}

TEST(PipingFileStateTest, RemembersTheFolderRelativeToTheDocuments) {
    struct Case {
        QString path, folder;
    };
    const Case cases[] = {
        {"/docs/Corvane/Piping/design.qfd", "Piping"},
        {"/docs/Corvane/design.qfd", ""},
        {"/docs/Corvane/Piping/Jobs/design.qfd", "Piping/Jobs"},
        {"/elsewhere/design.qfd", "Piping"},
        {"/docs/CorvaneOld/design.qfd", "Piping"},
    };
    for (const Case& c : cases) {
        PipingFileState s;
        EXPECT_EQ(s.saveFolder("/docs/Corvane"), "/docs/Corvane/Piping");
        EXPECT_EQ(s.saveFileName("", "Untitled"), "Untitled.qfd");
        EXPECT_EQ(s.saveFileName("Builder 1", "Untitled"), "Builder 1");
        EXPECT_EQ(s.openFileName(), "");
        s.remember(c.path, "/docs/Corvane");
        EXPECT_TRUE(s.currentPipingFileCheck);
        EXPECT_EQ(s.workingPipingFileName, "design.qfd");
        EXPECT_EQ(s.workingPipingDirectoryName, c.folder) << c.path.toStdString();
        EXPECT_EQ(s.saveFileName("Builder 1", "Untitled"), "design.qfd");
        EXPECT_EQ(s.openFolder("/docs/Corvane"), QDir::cleanPath("/docs/Corvane/" + c.folder));
    }
}

// The automation presets, each value of them its own, read back whole from
// either file that holds them.
TEST_F(PipingFilesTest, AutomationPresetsReadBackWholeFromEitherFile) {
    PipingDesign saved = richDesign();
    AutomationPresets& p = saved.presets;
    for (int t = 0; t <= 2; ++t) {
        p.returnType[t] = t == 1 ? kDirectReturn : kReverseReturn;
        p.sectionOutletNumber[t] = int16_t(11 + t);
        p.sectionOutletSeparation[t] = 1.25 + t;
        p.sectionOutletExtraSeparation[t] = 2.5 + t;
        p.sectionOutletPipeSize[t] = int16_t(5 + t);
        p.sectionOutletPipeType[t] = int16_t(20 + t);
        p.leadPipeDistance[t] = 3.75 + t;
        p.leadPipeExtraDistance[t] = 4.5 + t;
        p.leadPipeSize[t] = int16_t(8 + t);
        p.leadPipeType[t] = int16_t(30 - t);
    }
    p.circuitPipeSize = 6;
    p.circuitPipeType = 2;
    p.oneWayCircuitLength = 275.25;
    p.oneWayCircuitExtraLength = 12.5;
    p.circuitsPerParallelLoop = 3;
    p.circuitsPerOneWayLength = 4;
    const std::pair<const char*, std::function<AutomationPresets()>> files[] = {
        {"design file",
         [&] {
             savePipingDesign(saved, path);
             return readPipingDesign(path, PipingDesign()).presets;
         }},
        {"settings file",
         [&] {
             const QString ini = dir.filePath("cvnfd.ini");
             savePipingSettings(ini, saved, PipingWindowSettings());
             PipingDesign back;
             PipingWindowSettings window;
             readPipingSettings(ini, back, window);
             return back.presets;
         }},
    };
    for (const auto& [what, readBack] : files) {
        const AutomationPresets b = readBack();
        for (int t = 0; t <= 2; ++t) {
            EXPECT_EQ(b.returnType[t], p.returnType[t]) << what << t;
            EXPECT_EQ(b.sectionOutletNumber[t], p.sectionOutletNumber[t]) << what << t;
            EXPECT_EQ(b.sectionOutletSeparation[t], p.sectionOutletSeparation[t]) << what << t;
            EXPECT_EQ(b.sectionOutletExtraSeparation[t], p.sectionOutletExtraSeparation[t]) << what << t;
            EXPECT_EQ(b.sectionOutletPipeSize[t], p.sectionOutletPipeSize[t]) << what << t;
            EXPECT_EQ(b.sectionOutletPipeType[t], p.sectionOutletPipeType[t]) << what << t;
            EXPECT_EQ(b.leadPipeDistance[t], p.leadPipeDistance[t]) << what << t;
            EXPECT_EQ(b.leadPipeExtraDistance[t], p.leadPipeExtraDistance[t]) << what << t;
            EXPECT_EQ(b.leadPipeSize[t], p.leadPipeSize[t]) << what << t;
            EXPECT_EQ(b.leadPipeType[t], p.leadPipeType[t]) << what << t;
        }
        EXPECT_EQ(b.circuitPipeSize, 6) << what;
        EXPECT_EQ(b.circuitPipeType, 2) << what;
        EXPECT_EQ(b.oneWayCircuitLength, 275.25) << what;
        EXPECT_EQ(b.oneWayCircuitExtraLength, 12.5) << what;
        EXPECT_EQ(b.circuitsPerParallelLoop, 3) << what;
        EXPECT_EQ(b.circuitsPerOneWayLength, 4) << what;
    }
}

// The settings file.
TEST_F(PipingFilesTest, SettingsFileLayoutAndRoundTrip) {
    PipingDesign d;
    PipingWindowSettings w;
    d.currentFlowMode = 1;
    d.fluid.viscosity = 3.73849E-05;
    d.fluid.freezingTemp = 20.5;
    d.fluid.autoFluidEntryOn = false;
    d.fluid.byWeightOn = false;
    d.fluid.designTemp = 30.25;
    d.presets.sectionOutletSeparation[1] = 7.5;
    d.sizeOptions.pipeSizeAvailable[21] = false;
    d.sizeOptions.pipeTypeBySize[0] = 2;
    d.analytic.maxPurgeFlowRate = 170.5;
    d.analytic.peakLoad = 360;
    w.treeViewPanesSideBySide = false;
    w.circuitMonitorShown = true;
    w.marks.displayReturn = true;
    w.marks.displayCircuit = true;
    EXPECT_EQ(pipingSettingsPath(), QDir(documentsPath()).filePath("cvnfd.ini"));
    const QString ini = dir.filePath("cvnfd.ini");
    QLocale::setDefault(QLocale(QLocale::German));
    savePipingSettings(ini, d, w);
    QLocale::setDefault(QLocale::c());
    const QStringList lines = readLines(ini);
    ASSERT_EQ(lines.size(), 117);
    EXPECT_EQ(lines[0], "Corvane Initialization File Version 10.0");
    EXPECT_TRUE(lines[1].startsWith("Fluid Dynamics Module "));
    EXPECT_EQ(lines[2], " ");
    EXPECT_EQ(lines[5], "Layout Tab");
    EXPECT_EQ(lines[7], "Menu Items");
    EXPECT_EQ(lines[12], "Fluids Tab");
    EXPECT_EQ(lines[24], "Automation Tab");
    EXPECT_EQ(lines[17], "20.5") << "a point whatever the locale";
    EXPECT_EQ(lines[21], "3.73849E-05");
    EXPECT_EQ(lines.mid(8, 4), QStringList({"0", "1", "0", "1"}));
    PipingDesign back;
    PipingWindowSettings bw;
    readPipingSettings(ini, back, bw);
    EXPECT_EQ(back.currentFlowMode, 1);
    EXPECT_EQ(back.fluid.viscosity, 3.73849E-05);
    EXPECT_EQ(back.fluid.freezingTemp, 20.5);
    EXPECT_FALSE(back.fluid.autoFluidEntryOn);
    EXPECT_FALSE(back.fluid.byWeightOn);
    EXPECT_EQ(back.fluid.designTemp, 30.25);
    EXPECT_EQ(back.presets.sectionOutletSeparation[1], 7.5);
    EXPECT_EQ(back.sizeOptions.pipeSizeAvailable, d.sizeOptions.pipeSizeAvailable);
    EXPECT_EQ(back.sizeOptions.pipeTypeBySize[0], 2);
    EXPECT_EQ(back.analytic.maxPurgeFlowRate, 170.5);
    EXPECT_EQ(back.analytic.peakLoad, 360);
    EXPECT_FALSE(bw.treeViewPanesSideBySide);
    EXPECT_TRUE(bw.circuitMonitorShown);
    EXPECT_FALSE(bw.marks.displaySupply);
    EXPECT_TRUE(bw.marks.displayReturn);
    EXPECT_TRUE(bw.marks.displayCircuit);
}

TEST_F(PipingFilesTest, SettingsOfOlderVersionsAndShortFiles) {
    PipingDesign d;
    d.fluid.designTemp = 40;
    d.analytic.purgePumpMotorEfficiency = 55;
    d.sizeOptions.pipeTypeBySize[3] = 7;
    const QStringList lines = pipingSettingsLines(d, PipingWindowSettings());
    const QString ini = dir.filePath("cvnfd.ini");
    struct Case {
        QString version;
        double designTemp; // read from version 8 on, else the default 32 stays
        bool older;
    };
    for (const Case& c : {Case{"10.0", 40, false}, Case{"8.5", 40, true}, Case{"7.3", 32, true}}) {
        QStringList l = lines;
        l[0] = "Corvane Initialization File Version " + c.version;
        writeLines(ini, l);
        PipingDesign back;
        PipingWindowSettings w;
        readPipingSettings(ini, back, w);
        SCOPED_TRACE(c.version.toStdString());
        EXPECT_EQ(back.fluid.designTemp, c.designTemp);
        EXPECT_EQ(back.analytic.purgePumpMotorEfficiency, c.older ? 60 : 55);
        EXPECT_EQ(back.analytic.peakLoad, c.older ? 250 : 0);
        EXPECT_EQ(back.analytic.balancingValveIterationLimit, c.older ? 10 : 20);
        EXPECT_EQ(back.sizeOptions.pipeTypeAssignmentSize, c.older ? 4 : 0);
        EXPECT_EQ(back.sizeOptions.pipeTypeBySize[3], c.older ? 1 : 7);
        EXPECT_EQ(back.sizeOptions.pipeTypeBySize[9], 22);
    }
    // A later version than this program writes (10.25 is not .25) is refused on line 1.
    {
        QStringList l = lines;
        l[0] = "Corvane Initialization File Version 10.25";
        writeLines(ini, l);
        PipingDesign back;
        PipingWindowSettings w;
        try {
            readPipingSettings(ini, back, w);
            ADD_FAILURE() << "a newer file was read";
        } catch (const InputRefused& e) {
            EXPECT_EQ(e.refusal().line, 1);
            EXPECT_TRUE(e.refusal().file.endsWith("cvnfd.ini")) << e.refusal().file.toStdString();
        }
    }
    // Cut after the last pipe size flag (line 83): error 62, and nothing of the file taken.
    QStringList cut = lines.mid(0, 83);
    cut[3] = "-1"; // not 1: False
    writeLines(ini, cut);
    PipingDesign back;
    PipingWindowSettings w;
    try {
        readPipingSettings(ini, back, w);
        ADD_FAILURE() << "read without error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), ErrPastEndOfFile);
    }
    EXPECT_TRUE(w.treeViewPanesSideBySide);
    EXPECT_EQ(back.fluid.designTemp, 32);
    EXPECT_EQ(back.analytic.purgePumpMotorEfficiency, 60);
}

// The circuit monitor's targets in the data file are held to their rules:
// a length below 0 or beyond 1E+6 ft, and a count below 0 or not whole, are
// refused naming the line and the input.
TEST_F(PipingFilesTest, MonitorTargetsReadByTheirRules) {
#ifdef PIPING_TEST_TEXTS
    ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(PIPING_TEST_TEXTS))); // the inputs' names
#endif
    const PipingDesign d;
    const QStringList good = pipingDataFileLines(d);
    const int layout = static_cast<int>(good.indexOf("Layout Tab")); // its line is layout + 1
    ASSERT_GT(layout, 0);
    const PipingInputRules rules = pipingInputRules();
    struct Case {
        int after; // lines after the marker
        QString text;
        QString name;
    };
    const Case cases[]{{1, "-1", rules.requiredCircuitLength.name},
                       {1, "1000001", rules.requiredCircuitLength.name},
                       {2, "-1", rules.requiredCircuitNumber.name},
                       {2, "2.5", rules.requiredCircuitNumber.name}};
    for (const Case& c : cases) {
        QStringList lines = good;
        lines[layout + c.after] = c.text;
        writeLines(path, lines);
        const std::string what =
            "line " + std::to_string(layout + c.after + 1) + " = " + c.text.toStdString();
        try {
            readPipingDesign(path, d);
            ADD_FAILURE() << what << " was read";
        } catch (const InputRefused& e) {
            EXPECT_EQ(e.refusal().line, layout + c.after + 1) << what;
            EXPECT_TRUE(e.refusal().what.contains(c.name)) << what << ": " << e.what();
        }
    }
    // The largest target length and count are read.
    QStringList lines = good;
    lines[layout + 1] = "1000000";
    lines[layout + 2] = "32767";
    writeLines(path, lines);
    const PipingDesign back = readPipingDesign(path, d);
    EXPECT_EQ(back.network.monitor.requiredCircuitLength, 1.0e6);
    EXPECT_EQ(back.network.monitor.requiredCircuitNumber, 32767);
}

// The numbers of the data file read by a rule, found through the reader's own
// field list for a design with every kind of unit, fittings and results
// (every flow record kind at least once), edited to out of range, 0,
// negative, 1E+308, NaN, text and empty: refused naming the file, the line
// and the input, or read, written and read back to the same file.
TEST_F(PipingFilesTest, EveryRuledDataNumberReadByItsRule) {
#ifdef PIPING_TEST_TEXTS
    ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(PIPING_TEST_TEXTS))); // the inputs' names
#endif
    PipingDesign design = richDesign();
    // Stored results, so that their block is walked too.
    HydraulicResults stored;
    stored.available = true;
    stored.purgeFlowRate = 12.5;
    stored.minCircuitReynoldsNumber[1] = 2500;
    stored.systemPurgeFlowRate = 12.5;
    design.results.restore(stored, ResultsState::Current);
    design.results.readInputs(pipingInputsDigest(design));
    savePipingDesign(design, path);
    const QStringList good = readLines(path);
    const FileFields fields = pipingDataFileFields(path);
    const PipingInputRules rules = pipingInputRules();
    QSet<QString> kinds;
    for (const FileField& f : fields)
        kinds.insert(f.rule.name);
    // Every rule the records are read by appears at least once.
    for (const InputRule* r : {&rules.storedFlowRate,
                               &rules.storedVelocity,
                               &rules.storedReynoldsNumber,
                               &rules.storedPressureDrop,
                               &rules.storedResistance,
                               &rules.unitType,
                               &rules.pipeLength,
                               &rules.extraLength,
                               &rules.pipeSize,
                               &rules.pipeType,
                               &rules.fittingLength,
                               &rules.requiredCircuitLength,
                               &rules.flowMode,
                               &rules.targetVelocity,
                               &rules.configuration,
                               &rules.unitTypeSpecifier,
                               &rules.outerDiameter,
                               &rules.innerDiameter,
                               &rules.fittingTypeId,
                               &rules.includedCircuitLength,
                               &rules.includedCircuitNumber,
                               &rules.remainingCircuitLength,
                               &rules.remainingCircuitNumber,
                               &rules.currentUnitIndex,
                               &rules.pumpCoefficient,
                               &rules.storedResult,
                               &rules.storedVolume,
                               &rules.storedCount})
        EXPECT_TRUE(kinds.contains(r->name)) << r->name.toStdString();
    // Every flow record of every pipe and fitting is listed, five numbers each.
    int records = 0, pipes = 0;
    for (const PipingUnitPtr& u : design.network.pipingUnits) {
        int parts = u->pipeCount;
        pipes += u->pipeCount;
        for (int c = 0; c <= u->fittingList.ubound(); ++c)
            if (u->fittingList[c]) parts += u->fittingList[c]->fittingCount;
        records += parts * u->flowCount;
    }
    ASSERT_GT(records, 0);
    int flowRates = 0, lengths = 0;
    for (const FileField& f : fields) {
        if (f.rule.name == rules.storedResistance.name) ++flowRates;
        if (f.rule.name == rules.pipeLength.name && f.rule.max == rules.pipeLength.max) ++lengths;
    }
    EXPECT_EQ(flowRates, records);
    EXPECT_GE(lengths, pipes);
    // The results block's figures are listed too, to its last one (the two
    // lines of the tree's digest follow it).
    ASSERT_EQ(good[good.size() - 2], "Tree File");
    EXPECT_TRUE(std::any_of(fields.begin(), fields.end(), [&](const FileField& f) {
        return f.line == good.size() - 3 && f.rule.name == rules.storedResult.name;
    }));
    auto read = [&](const QStringList& lines) {
        writeLines(path, lines);
        cvn::test::FieldRead r;
        try {
            const PipingDesign back = readPipingDesign(path, PipingDesign());
            r.ok = true;
            r.written = pipingDataFileLines(back);
        } catch (const InputRefused& e) {
            r.refusal = e.refusal();
            r.message = QString::fromUtf8(e.what());
        } catch (const VbError& e) {
            r.message = e.description();
        }
        return r;
    };
    const cvn::test::FieldWalk walk =
        cvn::test::walkFileFields(fields, good, QDir::toNativeSeparators(path), read);
    EXPECT_EQ(walk.fields, int(fields.size()));
}

// Every number of the settings file, found through the reader's own field
// list, edited to out of range, 0, negative, 1E+308, NaN, text and empty:
// refused naming the file, the line and the input, or read, written and read
// back to the same file.
TEST_F(PipingFilesTest, EverySettingsNumberReadByItsRule) {
#ifdef PIPING_TEST_TEXTS
    ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(PIPING_TEST_TEXTS))); // the inputs' names
#endif
    const QString ini = dir.filePath("cvnfd.ini");
    const QStringList good = pipingSettingsLines(PipingDesign(), PipingWindowSettings());
    ASSERT_EQ(good.size(), 117);
    writeLines(ini, good);
    const FileFields fields = pipingSettingsFields(ini);
    // The flag lines: the pane arrangement (4, 5), the display marks (9-12),
    // Automatic Entry Mode (16), by weight (24) and the 22 pipe sizes on
    // offer (62-83). Any number is read there, true when 1.
    QSet<int> flags{4, 5, 9, 10, 11, 12, 16, 24};
    for (int l = 62; l <= 83; ++l)
        flags.insert(l);
    // Every other number line is listed, once: the flow mode (7), the fluid
    // (14-15, 17-23), the automation presets (26-61), the design
    // temperature, the pipe types by size and the analytic inputs (84-117).
    QSet<int> numberLines;
    for (int l = 4; l <= good.size(); ++l) {
        bool number = false;
        good[l - 1].toDouble(&number);
        if (number) numberLines.insert(l);
    }
    QSet<int> listed;
    for (const FileField& f : fields) {
        EXPECT_FALSE(listed.contains(f.line)) << "line " << f.line << " listed twice";
        listed.insert(f.line);
        EXPECT_EQ(f.item, 0);
    }
    EXPECT_EQ(listed + flags, numberLines);
    EXPECT_TRUE((listed & flags).isEmpty());
    EXPECT_EQ(listed.size(), 1 + 9 + 36 + 34);

    auto read = [&](const QStringList& lines) {
        writeLines(ini, lines);
        PipingDesign d;
        PipingWindowSettings w;
        cvn::test::FieldRead r;
        try {
            readPipingSettings(ini, d, w);
            r.ok = true;
            r.written = pipingSettingsLines(d, w);
        } catch (const InputRefused& e) {
            r.refusal = e.refusal();
            r.message = e.refusal().file + QStringLiteral(": ") + QString::fromUtf8(e.what());
        } catch (const VbError& e) {
            r.message = e.description();
        }
        return r;
    };
    const cvn::test::FieldWalk walk = cvn::test::walkFileFields(fields, good, ini, read);
    EXPECT_EQ(walk.fields, listed.size());
    // Below 0: the freezing point in F alone (the design temperature's
    // range starts at 0 F).
    EXPECT_EQ(walk.tookNegative, QSet<QString>{pipingInputRules().freezingTemp.name});
}

// A field of modules saved and read back gives the same bytes as the reader
// and writer gave before they were made linear in the size of the file: the
// SHA-256 of the data file (its date line left out) and of the tree file,
// taken then for this same design. The data file then held fifteen
// significant digits; it now holds every digit a number needs, so its numbers
// are hashed in the fifteen-digit form they had. (Since taken again with the
// design's water at water's one viscosity, 3.7384927e-05 lbf s/ft2.)
TEST_F(NetworkTest, LargeFieldFilesKeepTheirBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = add(PipePairUnit);
    int value = 0;
    for (int m = 0; m < 12; ++m) {
        const QString runout = add(PipePairUnit, root);
        net.unitByKey(runout)->isModuleRunout = true;
        QString level = runout;
        for (int c = 0; c < 9; ++c) {
            add(CircuitUnit, level);
            if (m % 2 == 0 && c < 8) level = add(ReverseReturnPipePairUnit, level);
        }
    }
    net.AddCirculationPump(root, 0);
    // Values of every kind of line: whole, fractional, small and large.
    for (const PipingUnitPtr& u : net.pipingUnits) {
        for (int mode = 0; mode < kFlowModeCount; ++mode) {
            u->localPressureDrop[mode] = ++value * 0.37;
            u->localEquivalentResistanceCoefficient[mode] = value * 12345.678901;
            for (int p = 0; p < 2; ++p) {
                FlowInfo& f = *u->pipeSection[p]->pipeFlowInfo[mode];
                f.flowRate = value / 7.0;
                f.reynoldsNumber = value * 1e3 / 3.0;
                f.resistanceCoefficient = value * 1e-7;
            }
        }
    }
    PipingDesign design;
    design.network = net;
    const QString path = dir.filePath("field.qfd");
    auto digest = [](const QByteArray& bytes) {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    };
    auto dataDigest = [&] {
        QStringList lines = readLines(path);
        lines.removeAt(1); // the date of the save
        // The last two lines name the digest of the tree file saved with it.
        EXPECT_EQ(lines.value(lines.size() - 2), "Tree File");
        EXPECT_EQ(lines.value(lines.size() - 1), digest(readBytes(pipingTreeFilePath(path))));
        lines.resize(lines.size() - 2);
        for (QString& l : lines) {
            bool number = false;
            const double v = l.toDouble(&number);
            const bool bare = l.startsWith(u'.') || l.startsWith(QLatin1String("-."));
            if (number)
                l = cvn::generalNumber(v, QLocale::c(),
                                       bare ? cvn::LeadingZero::Drop : cvn::LeadingZero::Keep);
        }
        return digest(lines.join("\r\n").toUtf8());
    };
    savePipingDesign(design, path);
    const QString data = dataDigest();
    const QString tree = digest(readBytes(pipingTreeFilePath(path)));
    EXPECT_EQ(data.toStdString(), "e2186225336ec06c12ead3c4b3c9e1e59ddaa93105107a9e3689f159f8af13f1");
    EXPECT_EQ(tree.toStdString(), "ae9da3cd8cbef3fb5eab40c3806302225e8f06ff86e48b41b47d1a28a4f93771");
    // Read and saved again: the same bytes.
    const PipingDesign read = readPipingDesign(path, PipingDesign{});
    savePipingDesign(read, path);
    EXPECT_EQ(dataDigest(), data);
    EXPECT_EQ(digest(readBytes(pipingTreeFilePath(path))), tree);
}
