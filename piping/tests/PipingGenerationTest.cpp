// The generators of GHX modules and subheaders from the builder dialog's
// settings, and the import of a piping system builder network. Expected
// trees, lengths and sizes are worked out by hand from the layout rules.

#include "piping/core/PipingGeneration.h"
#include "builder/core/BuilderModel.h"
#include "piping/core/PipingCalculation.h"
#include "piping/tests/PipingTestSupport.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

#include "common/tests/CaseNames.h"
#include <utility>
#include <vector>

namespace cvn::piping {
namespace {

using Edge = std::pair<QString, QString>; // name, parent name ("" for a root)

// Every node of the network as (name, parent name), in the order of creation.
std::vector<Edge> edges(const PipingNetwork& net, int from = 0) {
    std::vector<Edge> out;
    for (int u = from; u < net.pipingUnitCount(); ++u) {
        const PipingUnit& unit = *net.pipingUnits[size_t(u)];
        const QString parent = net.tree.parentKey(unit.key);
        out.emplace_back(unit.name, parent.isEmpty() ? QString() : net.unitByKey(parent)->name);
    }
    return out;
}

GHXBuilderSettings moduleSettings(int n, int perLoop, int perLength) {
    GHXBuilderSettings s;
    s.moduleSectionOutletNumber = int16_t(n);
    s.circuitsPerParallelLoop = int16_t(perLoop);
    s.circuitsPerOneWayLength = int16_t(perLength);
    s.leadPipeDistance = 200;
    s.leadPipeExtraDistance = 5;
    s.leadPipeSize = 7;
    s.leadPipeType = 1;
    s.moduleSectionOutletSeparation = 20;
    s.moduleSectionOutletExtraSeparation = 2;
    s.sectionOutletPipeSize = 6;
    s.sectionOutletPipeType = 2;
    s.oneWayCircuitLength = 300;
    s.oneWayCircuitExtraLength = 3;
    s.circuitPipeSize = 4;
    s.circuitPipeType = 1;
    s.groupName = QStringLiteral("GHX Module #01");
    return s;
}

const QString R = QStringLiteral("GHX Module - Supply-Return Runout");
QString C(int n) {
    return QStringLiteral("Circuit #%1").arg(n, 2, 10, QLatin1Char('0'));
}
QString H(int n) {
    return QStringLiteral("GHX Header Section #%1").arg(n, 2, 10, QLatin1Char('0'));
}
const QString LC = QStringLiteral("Pipe Pair");

struct ModuleCase {
    const char* regime;
    int n, p, s;
    std::vector<Edge> tree; // as created
};

void PrintTo(const ModuleCase& c, std::ostream* os) {
    *os << c.regime;
}

class GenerationTest : public test::NetworkTest {};

class GHXModuleLayout : public test::NetworkTest, public ::testing::WithParamInterface<ModuleCase> {};

TEST_P(GHXModuleLayout, CircuitsHangAsTheLoopsSay) {
    const ModuleCase& c = GetParam();
    const GenerationResult r = AddGHXModuleUnits(net, moduleSettings(c.n, c.p, c.s), QString());
    EXPECT_EQ(edges(net), c.tree) << c.regime;
    ASSERT_FALSE(r.topKey.isEmpty());
    EXPECT_EQ(net.unitByKey(r.topKey)->name, R);
    EXPECT_EQ(r.addedKeys.size(), int(c.tree.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Loops, GHXModuleLayout,
    ::testing::Values(
        ModuleCase{"one circuit per take-off",
                   4,
                   1,
                   1,
                   {{R, ""},
                    {C(1), R},
                    {H(1), R},
                    {C(2), H(1)},
                    {H(2), H(1)},
                    {C(3), H(2)},
                    {H(3), H(2)},
                    {C(4), H(3)}}},
        ModuleCase{"loop of two circuits in series",
                   4,
                   2,
                   2,
                   {{R, ""}, {C(1), R}, {C(2), C(1)}, {H(1), R}, {C(3), H(1)}, {C(4), C(3)}}},
        ModuleCase{
            "two one-way lengths joined by a loop connector",
            4,
            2,
            1,
            {{R, ""}, {C(1), R}, {LC, C(1)}, {C(2), LC}, {H(1), R}, {C(3), H(1)}, {LC, C(3)}, {C(4), LC}}},
        ModuleCase{"two circuits in parallel per take-off",
                   4,
                   1,
                   2,
                   {{R, ""}, {C(1), R}, {C(2), R}, {H(1), R}, {C(3), H(1)}, {C(4), H(1)}}},
        ModuleCase{"remainder on the last take-off",
                   5,
                   4,
                   2,
                   {{R, ""},
                    {C(1), R},
                    {C(2), C(1)},
                    {LC, C(2)},
                    {C(3), LC},
                    {C(4), C(3)},
                    {H(1), R},
                    {C(5), H(1)}}},
        ModuleCase{"single circuit", 1, 1, 1, {{R, ""}, {C(1), R}}},
        ModuleCase{"no circuits", 0, 1, 1, {{R, ""}}},
        ModuleCase{"zero counts taken as one", 2, 0, 0, {{R, ""}, {C(1), R}, {H(1), R}, {C(2), H(1)}}}),
    cvn::test::byRegime);

TEST_F(GenerationTest, GeneratedModuleUnitsCarryTheirKindsLengthsAndKeys) {
    const QString parent = add(PipePairUnit); // PKey - 0
    GHXBuilderSettings s = moduleSettings(2, 1, 1);
    const GenerationResult r = AddReverseReturnGHXModuleUnits(net, s, parent);
    // runout, circuit, header section, circuit
    ASSERT_EQ(r.addedKeys, (QStringList{"PKey - 1", "CKey - 2", "PRRKey - 3", "CKey - 4"}));
    EXPECT_EQ(net.tree.parentKey("PKey - 1"), parent);
    const PipingUnit& runout = *net.unitByKey("PKey - 1");
    EXPECT_TRUE(runout.isModuleRunout);
    EXPECT_EQ(runout.unitType, PipePairUnit);
    EXPECT_EQ(runout.unitTypeSpecifier[0], 1);
    EXPECT_EQ(runout.unitTypeSpecifier[1], 2);
    EXPECT_EQ(runout.fittingCategoryCount, 2);
    EXPECT_EQ(runout.groupName, QStringLiteral("GHX Module #01"));
    const PipingUnit& header = *net.unitByKey("PRRKey - 3");
    EXPECT_EQ(header.unitType, ReverseReturnPipePairUnit);
    EXPECT_EQ(net.tree.node("PRRKey - 3").image, QStringLiteral("Reverse Return Pipe Pair"));
    const PipingUnit& circuit = *net.unitByKey("CKey - 2");
    EXPECT_EQ(circuit.fittingCategoryCount, 3);
    EXPECT_EQ(circuit.unitTypeSpecifier[0], 0);
    EXPECT_EQ(circuit.unitTypeSpecifier[1], 0);
    struct Row {
        const char* key;
        double length, extra;
        int size, type;
    };
    for (const Row& row : {Row{"PKey - 1", 200, 5, 7, 1}, Row{"PRRKey - 3", 20, 2, 6, 2},
                           Row{"CKey - 2", 300, 3, 4, 1}, Row{"CKey - 4", 300, 3, 4, 1}}) {
        const PipingUnit& u = *net.unitByKey(row.key);
        for (int p = 0; p < 2; ++p) {
            EXPECT_DOUBLE_EQ(u.pipeSection[p]->Length, row.length) << row.key;
            EXPECT_DOUBLE_EQ(u.pipeSection[p]->extraEqvLength, row.extra) << row.key;
            EXPECT_EQ(u.pipeSection[p]->pipeSize, row.size) << row.key;
            EXPECT_EQ(u.pipeSection[p]->pipeType, row.type) << row.key;
        }
    }
    EXPECT_EQ(net.nodeKeyCounter, 5);
}

TEST_F(GenerationTest, SubheadersChainTheirSections) {
    GHXBuilderSettings s;
    GHXModuleOptions dialog;
    dialog.sectionOutletNumber = 3;
    dialog.sectionOutletSeparation = 6;
    dialog.sectionOutletExtraSeparation = 1;
    dialog.sectionOutletPipeSize = 9;
    dialog.leadPipeDistance = 150;
    dialog.leadPipeSize = 11;
    dialog.groupName = QStringLiteral("Manifold #01");
    dialog.oneWayCircuitLength = 999; // a module slot: the subheader leaves it alone
    TransferSubheaderModuleListIn(s, dialog);
    EXPECT_EQ(s.oneWayCircuitLength, 0);
    EXPECT_EQ(s.moduleSectionOutletNumber, 0);

    for (int16_t pre : {int16_t(0), int16_t(1)}) {
        net.ClearAllPipingUnits();
        const GenerationResult r = AddSubheaderUnits(net, s, QString(), pre);
        const QString base = pre ? QStringLiteral("Pre Manifold") : QStringLiteral("Manifold");
        const QString section =
            pre ? QStringLiteral("Pre-Manifold Pipe Section #0") : QStringLiteral("Manifold Pipe Section #0");
        const QString runout = base + QStringLiteral(" - Supply-Return Runout");
        EXPECT_EQ(edges(net), (std::vector<Edge>{{runout, ""},
                                                 {section + "1", runout},
                                                 {section + "2", section + "1"},
                                                 {section + "3", section + "2"}}));
        const PipingUnit& top = *net.unitByKey(r.topKey);
        EXPECT_EQ(top.isManifoldRunout, pre == 0);
        EXPECT_EQ(top.isPreManifoldRunout, pre == 1);
        EXPECT_EQ(top.fittingCategoryCount, 3);
        EXPECT_EQ(top.unitTypeSpecifier[0], 2 + pre);
        EXPECT_DOUBLE_EQ(top.pipeSection[0]->Length, 150);
        EXPECT_EQ(top.pipeSection[1]->pipeSize, 11);
        const PipingUnit& sec = *net.pipingUnits[3];
        EXPECT_DOUBLE_EQ(sec.pipeSection[1]->Length, 6);
        EXPECT_DOUBLE_EQ(sec.pipeSection[1]->extraEqvLength, 1);
        EXPECT_EQ(sec.pipeSection[0]->pipeSize, 9);
        EXPECT_EQ(sec.unitTypeSpecifier[1], 1);
        EXPECT_EQ(sec.groupName, QStringLiteral("Manifold #01"));
    }
}

// ---- Import of a builder network -------------------------------------------------------------

class ImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadPipingTexts();
        b.InitializeVariables();
        design.network.showMessage = [](const QString&) {};
    }

    // Module j of manifold i with n circuits of the given length and path type.
    psb::ModuleConstructor& module(int i, int j, int n, double length = 600, double extra = 20,
                                   int path = 1) {
        psb::ManifoldConstructor* m = b.manifold(i);
        while (m->GetModuleUBound() <= j)
            b.addModule(i);
        psb::ModuleConstructor& mod = *m->module(j);
        mod.ReDimCircuit(n);
        for (int k = 0; k < n; ++k) {
            auto c = std::make_unique<psb::CircuitConstructor>();
            c->Length = length;
            c->extraLength = extra;
            c->flowPathType = path;
            c->setPipeSize(0, 4);
            c->setPipeSize(1, path == 2 ? 11 : 4);
            c->setPipeType(0, 1);
            c->setPipeType(1, 1);
            mod.setCircuit(k, std::move(c));
        }
        mod.circuitNumber = n;
        return mod;
    }

    PipingUnit& unit(int index) { return *design.network.pipingUnits[size_t(index)]; }

    psb::BuilderModel b;
    PipingDesign design;
    GHXBuilderSettings settings;
};

TEST_F(ImportTest, PreManifoldSystemBuildsTheTreeInOrder) {
    b.usePreManifold = 1;
    b.circuitLoopsPerInstallationUnit = 2;
    b.installationUnitTripsPerCircuit = 1;
    b.addManifold();
    psb::ModuleConstructor& m1 = module(0, 0, 3);
    m1.returnType = 1;
    m1.circuitSeparation = 10;
    module(0, 1, 1).returnType = 1;
    module(1, 0, 1);
    ASSERT_EQ(b.manifold(0)->module(1)->name, QStringLiteral("Module 2"));

    const GenerationResult r = BuildImportedPipingTree(design, settings, b, QString());
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    const PipingNetwork& net = design.network;
    struct Row {
        const char* key;
        const char* name;
        const char* parent;
    };
    const Row rows[] = {
        {"PKey - 0", "Pre Manifold - Supply-Return Runout", ""},
        {"PKey - 1", "Pre Manifold - Pipe Section #01", "PKey - 0"},
        {"PKey - 2", "Manifold #01 - Supply-Return Runout - Manifold 1", "PKey - 1"},
        {"PKey - 3", "Manifold #01 - Pipe Section #01 - Manifold 1", "PKey - 2"},
        {"PKey - 4", "GHX Module #01 - Supply-Return Runout - Module 1", "PKey - 3"},
        {"CKey - 5", "Circuit #01", "PKey - 4"},
        {"CKey - 6", "Circuit #02", "PKey - 4"},
        {"PKey - 7", "GHX Module #01 - Pipe Section #01", "PKey - 4"},
        {"CKey - 8", "Circuit #03", "PKey - 7"},
        {"PKey - 9", "Manifold #01 - Pipe Section #02 - Manifold 1", "PKey - 3"},
        {"PKey - 10", "GHX Module #02 - Supply-Return Runout - Module 2", "PKey - 9"},
        {"CKey - 11", "Circuit #01", "PKey - 10"},
        {"PKey - 12", "Pre Manifold - Pipe Section #02", "PKey - 1"},
        {"PKey - 13", "Manifold #02 - Supply-Return Runout - Manifold 2", "PKey - 12"},
        {"PKey - 14", "Manifold #02 - Pipe Section #01 - Manifold 2", "PKey - 13"},
        {"PKey - 15", "GHX Module #01 - Supply-Return Runout - Module 1", "PKey - 14"},
        {"CKey - 16", "Circuit #01", "PKey - 15"},
    };
    ASSERT_EQ(net.pipingUnitCount(), int(std::size(rows)));
    for (int u = 0; u < net.pipingUnitCount(); ++u) {
        EXPECT_EQ(unit(u).key, QString::fromUtf8(rows[u].key));
        EXPECT_EQ(unit(u).name, QString::fromUtf8(rows[u].name));
        EXPECT_EQ(net.tree.parentKey(unit(u).key), QString::fromUtf8(rows[u].parent)) << rows[u].key;
    }
    EXPECT_EQ(r.topKey, QStringLiteral("PKey - 0"));
    EXPECT_TRUE(unit(0).isPreManifoldRunout);
    EXPECT_TRUE(unit(2).isManifoldRunout);
    EXPECT_TRUE(unit(4).isModuleRunout);
    EXPECT_EQ(unit(7).unitType, PipePairUnit); // direct return header
    // U-bend circuit of 600 ft with 20 ft extra: two pipes of 300 ft with 10 ft extra.
    EXPECT_DOUBLE_EQ(unit(5).pipeSection[0]->Length, 300);
    EXPECT_DOUBLE_EQ(unit(5).pipeSection[1]->Length, 300);
    EXPECT_DOUBLE_EQ(unit(5).pipeSection[1]->extraEqvLength, 10);
    EXPECT_EQ(unit(5).unitTypeSpecifier[0], 1);
    EXPECT_EQ(unit(5).unitTypeSpecifier[1], 1);
    EXPECT_EQ(unit(5).fittingCategoryCount, 3);
    // The module header takes the module's separation and its runout's pipe.
    EXPECT_DOUBLE_EQ(unit(7).pipeSection[0]->Length, 10);
    EXPECT_EQ(unit(7).pipeSection[0]->pipeSize, m1.runouts()->pipeSize);
    // Working values of the last module.
    EXPECT_EQ(settings.moduleSectionOutletNumber, 1);
    EXPECT_EQ(settings.circuitsPerOneWayLength, 2);
}

TEST_F(ImportTest, CircuitPipesShareTheLengthOverPipesAndTrips) {
    struct Case {
        const char* regime;
        int path, trips;
        double pipe1, pipe2, extra1, extra2;
        int spec0, spec1;
    };
    // 600 ft circuits with 30 ft extra.
    const Case cases[] = {
        {"U-bend, one trip", 1, 1, 300, 300, 15, 15, 1, 1},
        {"U-bend, three trips", 1, 3, 100, 100, 5, 5, 2, 1},
        {"straight pipe", 0, 1, 600, 0, 30, 0, 1, 2},
        {"coaxial", 2, 1, 300, 300, 15, 15, 1, 3},
    };
    for (const Case& c : cases) {
        PipingDesign d;
        b.InitializeVariables();
        b.installationUnitTripsPerCircuit = c.trips;
        b.circuitLoopsPerInstallationUnit = 1;
        module(0, 0, 2, 600, 30, c.path);
        ASSERT_TRUE(BuildImportedPipingTree(d, settings, b, QString()).error.isEmpty()) << c.regime;
        // manifold runout, manifold section, module runout, then the circuits
        const PipingNetwork& net = d.network;
        ASSERT_EQ(net.pipingUnitCount(), 3 + 2 * c.trips + 1) << c.regime;
        const PipingUnit& first = *net.pipingUnits[3];
        EXPECT_DOUBLE_EQ(first.pipeSection[0]->Length, c.pipe1) << c.regime;
        EXPECT_DOUBLE_EQ(first.pipeSection[1]->Length, c.pipe2) << c.regime;
        EXPECT_DOUBLE_EQ(first.pipeSection[0]->extraEqvLength, c.extra1) << c.regime;
        EXPECT_DOUBLE_EQ(first.pipeSection[1]->extraEqvLength, c.extra2) << c.regime;
        EXPECT_EQ(first.unitTypeSpecifier[0], c.spec0) << c.regime;
        EXPECT_EQ(first.unitTypeSpecifier[1], c.spec1) << c.regime;
        if (c.path == 2) {
            EXPECT_EQ(first.pipeSection[1]->pipeSize, 11);
        }
        EXPECT_TRUE(d.sizeOptions.pipeSizeAvailable[4]);
        if (c.trips == 3) {
            // Sub-circuits chain below each other; the second circuit below a header section.
            EXPECT_EQ(first.name, QStringLiteral("Circuit #01 - *Sub 1"));
            EXPECT_EQ(net.tree.parentKey(net.pipingUnits[5]->key), net.pipingUnits[4]->key);
            EXPECT_EQ(net.pipingUnits[6]->name, QStringLiteral("GHX Module #01 - Pipe Section #01"));
            EXPECT_EQ(net.tree.parentKey(net.pipingUnits[6]->key), net.pipingUnits[2]->key);
            EXPECT_EQ(net.pipingUnits[9]->name, QStringLiteral("Circuit #02 - *Sub 3"));
        }
    }
}

TEST_F(ImportTest, ImportTakesFlowsFluidAndLoadOverAndLinksOnePump) {
    b.systemFlowRate = 40;
    b.designTemp = 25;
    b.fluidType = 4;
    b.percentAntifreeze = 20;
    b.viscosity = 7e-5;
    b.maxLoads = 120;
    b.circuitLoopsPerInstallationUnit = 2;
    module(0, 0, 2);
    const PipingImportResult r =
        ImportPipingSystem(design, settings, b, QStringLiteral("Site A"), QString(), 1);
    ASSERT_EQ(r.status, PipingImportResult::Imported);
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_TRUE(r.calculate);
    EXPECT_EQ(r.windowCaption, QStringLiteral("Piping Module - Site A"));
    EXPECT_EQ(design.importedSystemCaption, QStringLiteral("Site A"));
    EXPECT_DOUBLE_EQ(design.flowRate[0], 40);
    EXPECT_DOUBLE_EQ(design.flowRate[1], 80);
    EXPECT_DOUBLE_EQ(design.flowRate[2], 120);
    EXPECT_DOUBLE_EQ(design.fluid.designTemp, 25);
    EXPECT_EQ(design.fluid.fluidType, 4);
    EXPECT_DOUBLE_EQ(design.fluid.viscosity, 7e-5);
    EXPECT_DOUBLE_EQ(design.analytic.peakLoad, 120);
    EXPECT_EQ(r.moduleCount, 1);
    ASSERT_EQ(design.network.circPumpCount(), 1);
    EXPECT_EQ(design.network.circPump[0]->name, QStringLiteral("Pump 1"));
    EXPECT_EQ(design.network.circPump[0]->associationKey, unit(0).key);
    EXPECT_TRUE(unit(0).circulationPumpExists);
    EXPECT_EQ(design.network.tree.node(unit(0).key).image, QStringLiteral("Pipe Pair with Pump"));

    // The network calculates: the two circuits in parallel below the module
    // runout each carry half the system flow.
    HydraulicOptions options;
    PipingCalculation calc(design, options);
    calc.showMessage = [](const QString&, MessageIcon) {};
    design.currentFlowMode = PeakLoadFlowMode;
    ASSERT_EQ(calc.Calculate(), CalculationOutcome::Completed);
    EXPECT_NEAR(unit(3).pipeSection[0]->pipeFlowInfo[0]->flowRate, 20, 1e-9);
    EXPECT_NEAR(unit(4).pipeSection[0]->pipeFlowInfo[0]->flowRate, 20, 1e-9);

    // A second import (import only) appends a network and adds no second pump
    // to the first unit; a calculated one is refused.
    b.maxLoads = 0;
    const int before = design.network.pipingUnitCount();
    const PipingImportResult again =
        ImportPipingSystem(design, settings, b, QStringLiteral("Site B"), unit(0).key, 0);
    EXPECT_EQ(again.status, PipingImportResult::Imported);
    EXPECT_EQ(design.network.pipingUnitCount(), 2 * before);
    EXPECT_EQ(design.network.circPumpCount(), 1);
    EXPECT_DOUBLE_EQ(design.analytic.peakLoad, 120); // a builder without load leaves it
    EXPECT_EQ(design.network.tree.parentKey(unit(before).key), unit(0).key);

    const PipingImportResult refused =
        ImportPipingSystem(design, settings, b, QStringLiteral("Site C"), QString(), 1);
    EXPECT_EQ(refused.status, PipingImportResult::Refused);
    EXPECT_EQ(refused.messages,
              QStringList{QStringLiteral(
                  "To auto-calculate, please delete all existing pipe layouts before importing.")});
    EXPECT_EQ(refused.windowCaption, QStringLiteral("Piping Module"));
    EXPECT_EQ(design.network.pipingUnitCount(), 2 * before);
}

TEST_F(ImportTest, BadBuildersChangeNothing) {
    struct Case {
        const char* regime;
        std::function<void(psb::BuilderModel&)> spoil;
        QString message;
    };
    const Case cases[] = {
        {"no module anywhere", [](psb::BuilderModel& m) { m.clearModules(0); }, QString()},
        {"no circuit per installation unit",
         [](psb::BuilderModel& m) { m.circuitLoopsPerInstallationUnit = 0; },
         QStringLiteral("Export cancelled: the builder gives no circuit per installation unit (bore or "
                        "trench).  Enter the circuits per installation unit and export again.")},
        {"size beyond the list",
         [](psb::BuilderModel& m) { m.manifold(0)->module(0)->runouts()->pipeSize = 23; },
         QStringLiteral("9Subscript out of range")},
        // Methanol is published up to 47.4 % by weight (a builder's basis
        // changed after its strength was typed).
        {"a strength past its published range",
         [](psb::BuilderModel& m) {
             m.fluidType = 1;
             m.percentAntifreeze = 50;
             m.byWeightOn = true;
         },
         QStringLiteral("Antifreeze Percentage must be between 0 and 47.4% by Weight for Methanol: its "
                        "freezing point is published up to that strength.")},
    };
    for (const Case& c : cases) {
        PipingDesign d;
        d.analytic.peakLoad = 7;
        b.InitializeVariables();
        b.maxLoads = 50;
        b.systemFlowRate = 99;
        module(0, 0, 2);
        c.spoil(b);
        const PipingImportResult r = ImportPipingSystem(d, settings, b, QStringLiteral("X"), QString(), 1);
        EXPECT_EQ(d.network.pipingUnitCount(), 0) << c.regime;
        EXPECT_EQ(d.network.circPumpCount(), 0) << c.regime;
        EXPECT_FALSE(r.calculate) << c.regime;
        ASSERT_EQ(r.messages.size(), 1) << c.regime;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(r.messages[0], c.message) << c.regime;
        }
        if (c.message.isEmpty()) {
            EXPECT_EQ(r.status, PipingImportResult::NoSystem);
            EXPECT_DOUBLE_EQ(d.flowRate[0], 30) << c.regime; // untouched
            EXPECT_DOUBLE_EQ(d.analytic.peakLoad, 7) << c.regime;
        }
    }
}

// A system larger than a piping design holds (32 767 units) is refused
// before a unit is made, naming its circuits, the units it would make and
// the limit; one unit fewer is built whole. Units counted by hand: a
// manifold runout per manifold (and a section under a pre-manifold, and the
// pre-manifold's runout), and per module a manifold section, a module
// runout, a header section before each group of circuits but the first, and
// a circuit unit per circuit and trip.
TEST_F(ImportTest, ASystemLargerThanADesignHoldsIsRefusedBeforeAUnitIsMade) {
    struct Case {
        const char* regime;
        int pre, manifolds, circuits, trips;
        double perUnit;
        int unitsThere; // made in the design before the export
        int units;      // by hand
    };
    const Case cases[] = {
        {"one module, one circuit a section, fits", 0, 1, 16382, 1, 1.0, 0, 3 + 16381 + 16382},
        {"one module, one circuit a section", 0, 1, 16383, 1, 1.0, 0, 3 + 16382 + 16383},
        {"ten manifolds of 1640 circuits", 0, 10, 1640, 1, 1.0, 0, 10 * (3 + 1639 + 1640)},
        {"pre-manifold, two trips a circuit", 1, 2, 6000, 2, 2.0, 0, 1 + 2 * (4 + 2999 + 12000)},
        {"beside the units the design holds", 0, 1, 16333, 1, 1.0, 100, 3 + 16332 + 16333},
    };
    for (const Case& c : cases) {
        PipingDesign d;
        d.network.showMessage = [](const QString&) {};
        if (c.unitsThere > 0) {
            GHXBuilderSettings sub; // a runout and its sections
            sub.subheaderSectionOutletNumber = int16_t(c.unitsThere - 1);
            ASSERT_TRUE(AddSubheaderUnits(d.network, sub, QString(), 0).error.isEmpty());
        }
        ASSERT_EQ(d.network.pipingUnitCount(), c.unitsThere) << c.regime;
        b.InitializeVariables();
        b.usePreManifold = c.pre;
        b.circuitLoopsPerInstallationUnit = c.perUnit;
        b.installationUnitTripsPerCircuit = c.trips;
        b.systemFlowRate = 99;
        while (b.GetManifoldUBound() < c.manifolds)
            b.addManifold();
        for (int i = 0; i < c.manifolds; ++i)
            module(i, 0, c.circuits);
        const int circuits = c.manifolds * c.circuits;
        const double flowBefore = d.flowRate[0];
        // A calculated import (1) wants an empty design; beside units, an import alone (0).
        const PipingImportResult r =
            ImportPipingSystem(d, settings, b, QStringLiteral("X"), QString(), c.unitsThere > 0 ? 0 : 1);
        const bool fits = c.units + c.unitsThere <= 32767;
        if (fits) {
            EXPECT_EQ(r.status, PipingImportResult::Imported) << c.regime;
            EXPECT_TRUE(r.tree.error.isEmpty()) << c.regime;
            EXPECT_EQ(d.network.pipingUnitCount(), c.unitsThere + c.units) << c.regime;
            continue;
        }
        EXPECT_EQ(r.status, PipingImportResult::Refused) << c.regime;
        EXPECT_EQ(d.network.pipingUnitCount(), c.unitsThere) << c.regime;
        EXPECT_DOUBLE_EQ(d.flowRate[0], flowBefore) << c.regime; // nothing taken over
        ASSERT_EQ(r.messages.size(), 1) << c.regime;
        const QString m = r.messages[0];
        EXPECT_TRUE(m.contains(QString::number(circuits) + QStringLiteral(" circuits"))) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::number(c.units) + QStringLiteral(" piping units")))
            << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("at most 32767 (%1 are there").arg(c.unitsThere)))
            << m.toStdString();
        // The tree itself refuses it too, for callers that build it alone.
        const GenerationResult t = BuildImportedPipingTree(d, settings, b, QString());
        EXPECT_EQ(t.error, m) << c.regime;
        EXPECT_EQ(d.network.pipingUnitCount(), c.unitsThere) << c.regime;
    }
}

// The piping window's own generators: a module of more circuits, or a
// subheader of more sections, than the design holds is refused whole.
TEST_F(GenerationTest, AModuleOrSubheaderLargerThanADesignHoldsIsRefusedWhole) {
    GHXBuilderSettings s = moduleSettings(32767, 1, 1);
    GenerationResult r = AddGHXModuleUnits(net, s, QString());
    EXPECT_TRUE(r.error.contains(QStringLiteral("32767 circuits"))) << r.error.toStdString();
    EXPECT_EQ(net.pipingUnitCount(), 0);
    r = AddReverseReturnGHXModuleUnits(net, s, QString());
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(net.pipingUnitCount(), 0);

    GHXBuilderSettings sub;
    sub.subheaderSectionOutletNumber = 32767; // a runout and 32 767 sections
    r = AddSubheaderUnits(net, sub, QString(), 1);
    EXPECT_TRUE(r.error.contains(QStringLiteral("32767 sections make 32768 piping units")))
        << r.error.toStdString();
    EXPECT_EQ(net.pipingUnitCount(), 0);
    sub.subheaderSectionOutletNumber = 32766;
    r = AddSubheaderUnits(net, sub, QString(), 0);
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(net.pipingUnitCount(), 32767);
    EXPECT_EQ(r.addedKeys.size(), 32767);
}

// The numbers in unit names ("Circuit #07"): two digits at least, no
// separators at any size or in any language.
TEST(UnitNames, NumbersTakeTwoDigitsAtLeast) {
    const std::pair<int, const char*> cases[] = {
        {0, "00"},  {1, "01"},    {9, "09"},      {10, "10"},
        {99, "99"}, {100, "100"}, {4000, "4000"}, {32767, "32767"},
    };
    for (const QString& language :
         {QStringLiteral("en_US"), QStringLiteral("es_ES"), QStringLiteral("ja_JP")}) {
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        for (const auto& [number, text] : cases)
            EXPECT_EQ(twoDigits(number).toStdString(), text) << language.toStdString();
        QLocale::setDefault(before);
    }
}

TEST(HeaderSpacing, CircuitsPerSectionAndSectionLength) {
    struct Case {
        double circuitsPerUnit;
        int circuitsPerSection;
        double separations;
    };
    const Case cases[] = {
        {1.0, 1, 1.0},           // one U-tube per bore
        {2.0, 2, 1.0},           // double U-tube
        {3.0, 3, 1.0},           // triple U-tube
        {1.5, 2, 1.0},           // triple U-tube, two bores a circuit: rounds half to even
        {0.66666666667, 1, 1.0}, // double U-tube, three bores a circuit
        {0.5, 1, 2.0},           // two bores (or trenches of one pipe) a circuit
        {0.333333333, 1, 3.0},   // three bores a circuit
        {0.0, 0, 1.0},           {-1.0, 0, 1.0}, {std::nan(""), 0, 1.0},
    };
    for (const Case& c : cases) {
        const HeaderSpacing h = headerSpacing(c.circuitsPerUnit);
        EXPECT_EQ(h.circuitsPerSection, c.circuitsPerSection) << c.circuitsPerUnit;
        EXPECT_DOUBLE_EQ(h.separations, c.separations) << c.circuitsPerUnit;
    }
}

// A layout of half a circuit per installation unit (a circuit through two
// bores in series, or a trench of one pipe) exports: one circuit beside each
// header section, each section two separations long, and the network
// calculates. Direct return: each of the 4 circuits of 2 x 150 ft carries a
// quarter of the flow whatever the headers; reverse return: the circuits'
// flows add up to the system flow.
TEST_F(ImportTest, HalfACircuitPerUnitExportsAndCalculates) {
    struct Case {
        const char* regime;
        int trips;
        int returnType;
    };
    const Case cases[] = {
        {"trench of one pipe, reverse return", 1, 0},
        {"two bores in series, direct return", 2, 1},
    };
    for (const Case& c : cases) {
        PipingDesign d;
        b.InitializeVariables();
        b.systemFlowRate = 16;
        b.installationUnitTripsPerCircuit = c.trips;
        b.circuitLoopsPerInstallationUnit = 0.5;
        psb::ModuleConstructor& mod = module(0, 0, 4, 600, 0);
        mod.returnType = c.returnType;
        mod.circuitSeparation = 20;
        mod.circuitSeparationExtraLength = 1;
        const PipingImportResult r = ImportPipingSystem(d, settings, b, QStringLiteral("X"), QString(), 1);
        ASSERT_EQ(r.status, PipingImportResult::Imported) << c.regime;
        EXPECT_TRUE(r.messages.isEmpty()) << c.regime << ": " << r.messages.join('|').toStdString();
        EXPECT_TRUE(r.calculate) << c.regime;
        int sections = 0, circuits = 0;
        for (const PipingUnitPtr& u : d.network.pipingUnits) {
            if (u->name.contains(QStringLiteral("GHX Module #01 - Pipe Section"))) {
                ++sections;
                EXPECT_DOUBLE_EQ(u->pipeSection[0]->Length, 40) << c.regime;
                EXPECT_DOUBLE_EQ(u->pipeSection[0]->extraEqvLength, 2) << c.regime;
            }
            if (u->unitType == CircuitUnit) ++circuits;
        }
        EXPECT_EQ(sections, 3) << c.regime << ": one section between each two circuits";
        EXPECT_EQ(circuits, 4 * c.trips) << c.regime;

        HydraulicOptions options;
        PipingCalculation calc(d, options);
        QStringList shown;
        calc.showMessage = [&shown](const QString& t, MessageIcon) { shown << t; };
        ASSERT_EQ(calc.Calculate(), CalculationOutcome::Completed)
            << c.regime << ": " << shown.join('|').toStdString();
        // The circuits that hang from a header (the first of each series
        // chain) share the system flow; a chain's circuits carry one flow.
        double total = 0;
        for (const PipingUnitPtr& u : d.network.pipingUnits) {
            if (u->unitType != CircuitUnit) continue;
            const PipingUnit* parent = d.network.unitByKey(d.network.tree.parentKey(u->key));
            ASSERT_NE(parent, nullptr);
            const double q = u->pipeSection[0]->pipeFlowInfo[0]->flowRate;
            if (parent->unitType == CircuitUnit)
                EXPECT_NEAR(q, parent->pipeSection[0]->pipeFlowInfo[0]->flowRate, 1e-9) << c.regime;
            else
                total += q;
        }
        EXPECT_NEAR(total, 16, 1e-6) << c.regime;
    }
}

TEST_F(ImportTest, ManifoldsLandUnderTheChosenNode) {
    b.addManifold();
    module(0, 0, 1);
    module(1, 0, 1);
    // No parent: both manifold runouts are roots, the second one is the top node.
    GenerationResult r = BuildImportedPipingTree(design, settings, b, QString());
    const PipingNetwork& net = design.network;
    ASSERT_EQ(net.tree.rootKeys().size(), 2);
    EXPECT_EQ(r.topKey, net.tree.rootKeys()[1]);
    // Below a parent: every manifold runout goes below that parent.
    const QString parent = net.tree.rootKeys()[0];
    const int before = net.pipingUnitCount();
    r = BuildImportedPipingTree(design, settings, b, parent);
    int manifolds = 0;
    for (int u = before; u < net.pipingUnitCount(); ++u) {
        if (!unit(u).isManifoldRunout) continue;
        ++manifolds;
        EXPECT_EQ(net.tree.parentKey(unit(u).key), parent);
    }
    EXPECT_EQ(manifolds, 2);
}

// Reverse-return headers feeding circuits of sub-circuits import and
// calculate: the flows of the circuits hanging from the headers add up to
// the system flow, and each sub-circuit carries its chain's flow.
TEST_F(ImportTest, ReverseReturnHeadersWithSubCircuitsCalculate) {
    struct Case {
        int trips, loops;
    };
    // 6 circuits; header sections exist when loops < 6, and sub-circuits when trips > 1.
    for (const Case& c : {Case{2, 2}, Case{1, 2}, Case{2, 6}, Case{3, 1}}) {
        PipingDesign d;
        b.InitializeVariables();
        b.systemFlowRate = 20;
        b.installationUnitTripsPerCircuit = c.trips;
        b.circuitLoopsPerInstallationUnit = c.loops;
        module(0, 0, 6).returnType = 0;
        const PipingImportResult r = ImportPipingSystem(d, settings, b, QStringLiteral("X"), QString(), 1);
        EXPECT_TRUE(r.calculate) << c.trips << " " << c.loops;
        EXPECT_TRUE(r.messages.isEmpty()) << c.trips << " " << c.loops;
        EXPECT_EQ(d.network.circPumpCount(), 1);
        HydraulicOptions options;
        PipingCalculation calc(d, options);
        QStringList shown;
        calc.showMessage = [&shown](const QString& t, MessageIcon) { shown << t; };
        ASSERT_EQ(calc.Calculate(), CalculationOutcome::Completed) << shown.join('|').toStdString();
        double total = 0;
        for (const PipingUnitPtr& u : d.network.pipingUnits) {
            if (u->unitType != CircuitUnit) continue;
            const PipingUnit* parent = d.network.unitByKey(d.network.tree.parentKey(u->key));
            ASSERT_NE(parent, nullptr);
            const double q = u->pipeSection[0]->pipeFlowInfo[0]->flowRate;
            if (parent->unitType == CircuitUnit)
                EXPECT_NEAR(q, parent->pipeSection[0]->pipeFlowInfo[0]->flowRate, 1e-9);
            else
                total += q;
        }
        EXPECT_NEAR(total, 20, 1e-6) << c.trips << " " << c.loops;
    }
}

} // namespace
} // namespace cvn::piping
