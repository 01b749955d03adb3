// The builder's records, its default network, its counts and the manifold
// and module commands of the model.
#include "builder/core/BuilderModel.h"
#include "builder/tests/BuilderTestSupport.h"
#include "common/core/VbError.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::psb;

namespace {

class BuilderModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadEnglishTexts();
        b = BuilderModel(); // named in the library's language
    }
    BuilderModel b;
};

int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

QStringList moduleNames(const BuilderModel& b, int i) {
    QStringList names;
    for (int j = 0; j < b.manifold(i)->GetModuleUBound(); ++j)
        names << b.manifold(i)->module(j)->name;
    return names;
}
QStringList manifoldNames(const BuilderModel& b) {
    QStringList names;
    for (int i = 0; i < b.manifoldEntryCounter; ++i)
        names << b.manifold(i)->name;
    return names;
}

} // namespace

TEST(BuilderRecords, ChildArraysKeepTheirTopSlotEmptyAndRefuseOutsideIndexes) {
    ManifoldConstructor f;
    EXPECT_EQ(errorOf([&] { f.GetModuleUBound(); }), 9) << "an array never sized has no bound";
    f.ReDimModule(3);
    EXPECT_EQ(f.GetModuleUBound(), 3);
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(f.module(i), nullptr);
    for (int i = 0; i < 3; ++i)
        f.setModule(i, newDefaultModule(QStringLiteral("M%1").arg(i)));
    EXPECT_EQ(f.module(3), nullptr);
    EXPECT_EQ(errorOf([&] { f.module(4); }), 9);
    EXPECT_EQ(errorOf([&] { f.module(-1); }), 9);

    f.ReDimPreserveModule(5);
    EXPECT_EQ(f.module(2)->name, QStringLiteral("M2")) << "growing keeps every module";
    f.ReDimPreserveModule(1);
    EXPECT_EQ(f.GetModuleUBound(), 1);
    EXPECT_EQ(f.module(0)->name, QStringLiteral("M0"));
    EXPECT_EQ(f.module(1)->name, QStringLiteral("M1")) << "slots up to the new bound keep their modules";
    EXPECT_EQ(errorOf([&] { f.module(2); }), 9) << "the modules above the bound are gone";

    ModuleConstructor m;
    EXPECT_EQ(errorOf([&] { m.GetCircuitUBound(); }), 9);
    m.ReDimCircuit(0);
    EXPECT_EQ(m.GetCircuitUBound(), 0);

    CircuitConstructor c;
    c.setPipeSize(1, 11);
    EXPECT_EQ(c.pipeSize(0), 0);
    EXPECT_EQ(c.pipeSize(1), 11);
    c.setPipeType(0, 3);
    EXPECT_EQ(c.pipeType(1), 0);
    EXPECT_EQ(errorOf([&] { c.pipeSize(2); }), 9);
    EXPECT_EQ(errorOf([&] { c.setPipeType(-1, 1); }), 9);
}

TEST_F(BuilderModelTest, ANewModelHoldsOneManifoldWithOneEmptyModule) {
    EXPECT_EQ(b.GetManifoldUBound(), 1);
    const ManifoldConstructor& f = *b.manifold(0);
    EXPECT_EQ(f.name, QStringLiteral("Manifold 1"));
    EXPECT_EQ(f.moduleNumber, 1);
    EXPECT_EQ(f.pipeSize, 11);
    EXPECT_EQ(f.pipeType, 1);
    EXPECT_EQ(f.sectionLength, 1.0);
    EXPECT_EQ(f.runouts()->pipeSize, 11);
    EXPECT_EQ(f.runouts()->supplyLength, 0.0);
    EXPECT_EQ(f.runouts()->returnLength, 0.0);
    EXPECT_EQ(f.GetModuleUBound(), 1);
    const ModuleConstructor& m = *f.module(0);
    EXPECT_EQ(m.name, QStringLiteral("Module 1"));
    EXPECT_EQ(m.circuitNumber, 0);
    EXPECT_EQ(m.returnType, 0);
    EXPECT_EQ(m.circuitSeparation, 1.0);
    EXPECT_EQ(m.GetCircuitUBound(), 0);
    EXPECT_EQ(m.runouts()->pipeSize, 7);
    EXPECT_EQ(b.manifold(1), nullptr);
    EXPECT_EQ(errorOf([&] { b.manifold(2); }), 9);
    EXPECT_EQ(errorOf([&] { b.manifold(-1); }), 9);
    EXPECT_EQ(b.preManifold()->name, QStringLiteral("Pre Manifold"));
    EXPECT_EQ(b.usePreManifold, 0);
    EXPECT_EQ(b.totalCircuitPipeLength, 0.0);
    EXPECT_DOUBLE_EQ(b.viscosity, 3.7384927e-05);
}

TEST_F(BuilderModelTest, CountsWalkEveryModuleOfEveryManifold) {
    test::manifoldWithModules(b, 0, {4, 6, 8});
    EXPECT_EQ(b.CalculateTotalModuleCount(), 3);
    EXPECT_EQ(b.CalculateModuleCircuits(), 4 + 6 + 8);
    const int second = b.addManifold();
    test::manifoldWithModules(b, second, {5, 5});
    EXPECT_EQ(b.CalculateTotalModuleCount(), 5);
    EXPECT_EQ(b.CalculateModuleCircuits(), 28);
    b.usePreManifold = 1;
    EXPECT_EQ(b.CalculateTotalModuleCount(), 5) << "the pre-manifold has no modules";
    b.addModule(second);
    EXPECT_EQ(b.CalculateTotalModuleCount(), 6);
    EXPECT_EQ(b.CalculateModuleCircuits(), 28) << "a new module has no circuits";
}

TEST_F(BuilderModelTest, CircuitSettingsReachEveryCircuitAndCoaxialTakesTheOuterPipe) {
    test::manifoldWithModules(b, 0, {2, 3});
    b.addManifold();
    test::giveCircuits(b, 1, 0, 4);
    b.circuitPipeSize = 5;
    b.circuitPipeType = 3;
    b.coaxialOuterPipeSize = 12;
    b.coaxialOuterPipeType = 4;
    b.singleCircuitPipeLength = 750;
    b.circuitExtraLength = 12.5;
    for (int path : {2, 1}) {
        b.circuitFlowPathType = path;
        b.ApplyCircuitSettingsToModules();
        int seen = 0;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < b.manifold(i)->GetModuleUBound(); ++j)
                for (int k = 0; k < b.manifold(i)->module(j)->GetCircuitUBound(); ++k) {
                    const CircuitConstructor& c = *b.manifold(i)->module(j)->circuit(k);
                    EXPECT_EQ(c.Length, 750);
                    EXPECT_EQ(c.extraLength, 12.5);
                    EXPECT_EQ(c.pipeSize(0), 5);
                    EXPECT_EQ(c.pipeType(0), 3);
                    EXPECT_EQ(c.pipeSize(1), path == 2 ? 12 : 5);
                    EXPECT_EQ(c.pipeType(1), path == 2 ? 4 : 3);
                    EXPECT_EQ(c.flowPathType, path);
                    ++seen;
                }
        EXPECT_EQ(seen, 9);
    }
    EXPECT_EQ(b.manifold(0)->module(1)->GetCircuitUBound(), 3) << "counts stay";
}

TEST_F(BuilderModelTest, NewModulesTakeTheLowestFreeNumber) {
    struct Case {
        QStringList existing;
        QString expected;
    };
    const Case cases[] = {
        {{"Module 1", "Module 3"}, "Module 2"},
        {{"Module 2", "Module 3"}, "Module 1"},
        {{"module 1", "Module  2"}, "Module 1"}, // case and spacing never block a number
        {{"Module 1", "Module 2"}, "Module 3"},
    };
    for (const Case& c : cases) {
        BuilderModel m;
        m.manifold(0)->module(0)->name = c.existing[0];
        m.addModule(0);
        m.manifold(0)->module(1)->name = c.existing[1];
        const int n = m.addModule(0);
        EXPECT_EQ(m.manifold(0)->module(n)->name, c.expected) << c.existing.join(',').toStdString();
    }
}

TEST_F(BuilderModelTest, AFlowThroughManifoldTakesOneModuleOnly) {
    b.clearModules(0);
    b.manifold(0)->flowThrough = true;
    EXPECT_EQ(b.addModule(0), 0);
    EXPECT_EQ(b.addModule(0), -1);
    EXPECT_EQ(b.copyModule(0, 0), -1);
    EXPECT_EQ(b.manifold(0)->GetModuleUBound(), 1);
}

TEST_F(BuilderModelTest, CopiedModulesShareNothingWithTheirSource) {
    b.manifold(0)->module(0)->name = QStringLiteral("North loop");
    test::giveCircuits(b, 0, 0, 8);
    b.manifold(0)->module(0)->runouts()->supplyLength = 40;
    const int n = b.copyModule(0, 0);
    ModuleConstructor& copy = *b.manifold(0)->module(n);
    EXPECT_EQ(copy.name, QStringLiteral("Module 1"));
    EXPECT_EQ(copy.circuitNumber, 8);
    ASSERT_EQ(copy.GetCircuitUBound(), 8);
    EXPECT_EQ(copy.runouts()->supplyLength, 40);
    copy.circuit(3)->Length = 1;
    copy.runouts()->supplyLength = 2;
    EXPECT_EQ(b.manifold(0)->module(0)->circuit(3)->Length, 600);
    EXPECT_EQ(b.manifold(0)->module(0)->runouts()->supplyLength, 40);
    EXPECT_EQ(b.moduleEntryCounter, 2);
}

TEST_F(BuilderModelTest, RemovingAModuleMovesTheLaterOnesDownWithTheirValues) {
    test::manifoldWithModules(b, 0, {3, 5, 7});
    for (int j = 0; j < 3; ++j)
        b.manifold(0)->module(j)->runouts()->supplyLength = 100 + j;
    EXPECT_EQ(b.removeModule(0, 1), 1) << "the module that followed is selected";
    EXPECT_EQ(moduleNames(b, 0), QStringList({"Module 1", "Module 3"}));
    EXPECT_EQ(b.manifold(0)->module(1)->GetCircuitUBound(), 7);
    EXPECT_EQ(b.manifold(0)->module(1)->runouts()->supplyLength, 102);
    EXPECT_EQ(b.manifold(0)->moduleNumber, 2);
    EXPECT_EQ(b.removeModule(0, 1), 0) << "removing the last selects the new last";
    EXPECT_EQ(b.removeModule(0, 0), -1);
    EXPECT_EQ(b.manifold(0)->GetModuleUBound(), 0);
    EXPECT_EQ(b.manifold(0)->moduleNumber, 0);
    EXPECT_EQ(b.moduleEntryCounter, 0);
}

TEST_F(BuilderModelTest, SwappingModulesExchangesCircuitsAndRunouts) {
    test::manifoldWithModules(b, 0, {3, 10});
    b.manifold(0)->module(0)->runouts()->pipeSize = 7;
    b.manifold(0)->module(1)->runouts()->pipeSize = 6;
    b.swapModules(0, 0, 1);
    EXPECT_EQ(moduleNames(b, 0), QStringList({"Module 2", "Module 1"}));
    EXPECT_EQ(b.manifold(0)->module(0)->GetCircuitUBound(), 10);
    EXPECT_EQ(b.manifold(0)->module(0)->runouts()->pipeSize, 6);
    EXPECT_EQ(b.manifold(0)->module(1)->GetCircuitUBound(), 3);
    EXPECT_EQ(b.manifold(0)->module(1)->runouts()->pipeSize, 7);
    b.manifold(0)->module(0)->circuit(0)->Length = 5;
    EXPECT_EQ(b.manifold(0)->module(1)->circuit(0)->Length, 600);
}

TEST_F(BuilderModelTest, SortingOrdersNamesByCharacterCode) {
    b.manifold(0)->module(0)->name = QStringLiteral("Module 2");
    b.manifold(0)->module(b.addModule(0))->name = QStringLiteral("Module 10");
    b.manifold(0)->module(b.addModule(0))->name = QStringLiteral("Module 1");
    b.sortModules(0);
    EXPECT_EQ(moduleNames(b, 0), QStringList({"Module 1", "Module 10", "Module 2"}));

    b.manifold(0)->name = QStringLiteral("b");
    b.addManifold();
    b.manifold(1)->name = QStringLiteral("Zeta");
    b.addManifold();
    b.manifold(2)->name = QStringLiteral("a");
    b.sortManifolds();
    EXPECT_EQ(manifoldNames(b), QStringList({"Zeta", "a", "b"}));
    EXPECT_EQ(b.manifold(2)->GetModuleUBound(), 3) << "the modules travel with their manifold";
}

TEST_F(BuilderModelTest, ManifoldCommandsKeepTheListCountersAndCopyDeeply) {
    b.manifold(0)->balancingValves = true;
    test::manifoldWithModules(b, 0, {4, 4, 4});
    const int copy = b.copyManifold(0);
    EXPECT_EQ(copy, 1);
    EXPECT_EQ(b.manifold(1)->name, QStringLiteral("Manifold 2"));
    EXPECT_TRUE(b.manifold(1)->balancingValves);
    EXPECT_EQ(b.manifold(1)->moduleNumber, 3);
    EXPECT_EQ(b.manifold(1)->module(2)->GetCircuitUBound(), 4);
    b.manifold(1)->module(2)->circuit(0)->Length = 1;
    EXPECT_EQ(b.manifold(0)->module(2)->circuit(0)->Length, 600);
    EXPECT_EQ(b.manifoldEntryCounter, 2);
    EXPECT_EQ(b.manifoldListCount, 2);

    // Names 1 and 3 give 2.
    b.manifold(1)->name = QStringLiteral("Manifold 3");
    EXPECT_EQ(b.manifold(b.addManifold())->name, QStringLiteral("Manifold 2"));

    // Removing the middle one of A, B, C: C moves down with its flags.
    b.manifold(0)->name = "A";
    b.manifold(1)->name = "B";
    b.manifold(2)->name = "C";
    b.manifold(1)->flowThrough = false;
    b.manifold(2)->flowThrough = true;
    EXPECT_EQ(b.removeManifold(1), 1);
    EXPECT_EQ(manifoldNames(b), QStringList({"A", "C"}));
    EXPECT_TRUE(b.manifold(1)->flowThrough);
    EXPECT_EQ(b.GetManifoldUBound(), 2);
    EXPECT_EQ(b.removeManifold(1), 0) << "removing the last selects the new last";
    EXPECT_EQ(b.removeManifold(0), -1);
    EXPECT_EQ(b.manifoldEntryCounter, 0);
    EXPECT_EQ(b.GetManifoldUBound(), 0);
    EXPECT_EQ(b.manifold(b.addManifold())->name, QStringLiteral("Manifold 1"));
    EXPECT_EQ(b.manifold(0)->module(0)->name, QStringLiteral("Module 1"));
}
