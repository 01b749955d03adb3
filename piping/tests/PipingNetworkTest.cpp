// The unit array of the piping network: adding, deleting and copying units,
// node keys, the placement rules of pasted subtrees, clearing, and the
// circulation pumps that follow the units.
#include "piping/tests/PipingTestSupport.h"

#include <cmath>
#include <numbers>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

// US gallons per cubic foot (231 cubic inches per gallon).
constexpr double kGallonsPerCubicFoot = 1728.0 / 231.0;

// The bore comes in inches and the length in feet, so dividing the diameter by 24 halves it and
// turns it into feet in one step. A 1 in. bore over 100 ft has a radius of 1/24 ft, holds about
// 0.545 cubic feet and so about 4.08 gallons.
double cylinderGallons(double diameterIn, double lengthFt) {
    const double radiusFt = diameterIn / 24;
    return std::numbers::pi * radiusFt * radiusFt * lengthFt * kGallonsPerCubicFoot;
}

// Counts the flow states that exist, not those that should: null places are skipped, and the walk
// runs to the upper bound of the flow array, which is itself a valid index, rather than to
// flowCount. States allocated past the flow count would therefore show up as a surplus. Both pipes
// and all three fitting lists are visited whatever pipeCount and fittingCategoryCount say, so all
// of them must exist in the unit passed in.
int flowInfoCount(const PipingUnit& unit) {
    int n = 0;
    for (int p = 0; p < 2; ++p)
        for (int m = 0; m <= unit.pipeSection[p]->pipeFlowInfo.ubound(); ++m)
            if (unit.pipeSection[p]->pipeFlowInfo[m]) ++n;
    // Here the number of fittings comes from fittingCount, so a list emptied to 0 adds nothing.
    for (int c = 0; c < 3; ++c)
        for (int j = 0; j < unit.fittingList[c]->fittingCount; ++j)
            for (int m = 0; m <= unit.fittingList[c]->fitting[j]->fittingFlowInfo.ubound(); ++m)
                if (unit.fittingList[c]->fitting[j]->fittingFlowInfo[m]) ++n;
    return n;
}

} // namespace

// One counter serves all key prefixes, so the four cases give PKey - 0, CKey - 1, PRRKey - 2 and
// PKey - 3. The local n follows that counter and must grow by one per case.
TEST_F(NetworkTest, AddedUnitsTakeKeysNamesAndFittingsByKind) {
    struct Case {
        int16_t unitType;
        int16_t withEnd;
        QString keyPrefix, pipe0, pipe1;
        // The category count is 2, plus one when withEnd is 1. The last case is a pipe pair with
        // an end, which shows that the flag decides this and not the unit kind.
        int categories;
    };
    const Case cases[] = {
        {PipePairUnit, 0, "PKey - ", "Supply", "Return", 2},
        {CircuitUnit, 1, "CKey - ", "Pipe 1", "Pipe 2", 3},
        {ReverseReturnPipePairUnit, 0, "PRRKey - ", "Pipe 1", "Pipe 2", 2},
        {PipePairUnit, 1, "PKey - ", "Supply", "Return", 3},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Making the key is what advances the counter; AddPipingUnit takes the finished key as it
        // is given. The two calls are separate, so a key made and not used still leaves a gap in
        // the numbers.
        const QString key = net.MakeNodeKey(nodeKeyPrefix(c.unitType));
        EXPECT_EQ(key, c.keyPrefix + QString::number(n));
        EXPECT_EQ(net.nodeKeyCounter, n + 1);
        // A pipe count above 2 counts as 2; both pipes 1 in. (4), SDR11 (1), size 5 for pipe 1.
        net.AddPipingUnit(c.unitType, 0, 0, "Name", "", key, 3, c.withEnd, 150, 25, {4, 5}, {1, 1});
        const PipingUnit& u = *net.pipingUnits.back();
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(u.key, key);
        EXPECT_EQ(u.displayName, "Name");
        EXPECT_EQ(u.configuration, 1);
        EXPECT_EQ(u.pipeCount, 2);
        EXPECT_EQ(u.flowCount, 3);
        EXPECT_EQ(u.fittingCategoryCount, c.categories);
        EXPECT_EQ(u.pipeSection[0]->name, c.pipe0);
        EXPECT_EQ(u.pipeSection[1]->name, c.pipe1);
        // One "None" fitting per list, sized like pipe 0, pipe 1, pipe 0.
        const int16_t sizeOn[] = {4, 5, 4};
        // All three lists are checked even where the category count is 2: the third list and its
        // fitting exist in such a unit too, and code that walks the lists may rely on that.
        for (int list = 0; list < 3; ++list) {
            ASSERT_EQ(u.fittingList[list]->fittingCount, 1);
            const PipeFitting& f = *u.fittingList[list]->fitting[0];
            EXPECT_EQ(f.fittingTypeID, kNoneFitting);
            EXPECT_EQ(f.pipeSize, sizeOn[list]);
            EXPECT_EQ(f.pipeType, 1);
            EXPECT_TRUE(f.name.isEmpty());
        }
        // Two pipes and three fittings with three flow modes each make 5 x 3 = 15 states.
        EXPECT_EQ(flowInfoCount(u), 15);
        // The bound is inclusive on purpose: the array has a fourth place, index 3, past the three
        // flow modes, and it must start at zero as well.
        for (int m = 0; m <= 3; ++m)
            EXPECT_EQ(u.branchTotalPressureDrop[m], 0);
        ++n;
    }
    EXPECT_EQ(net.pipingUnitCount(), 4);
}

#ifdef PIPING_TEST_TEXTS_JP
// The units of a generated system share their pipes' names; a unit made
// after another language library was loaded takes that library's word,
// in either direction and however often the library changes, and the same
// library loaded again names them as before.
TEST_F(NetworkTest, NumberedPipeNamesAreThoseOfTheLanguageLoaded) {
    struct Step {
        const char* library;
        QString pipe0, pipe1, supply, ret;
    };
    // The order matters: the second step changes the language, the third loads the same library
    // again, the fourth goes back and the fifth changes once more. Names remembered from an
    // earlier load and not renewed would fail at the second or the fourth step.
    const Step steps[] = {
        {PIPING_TEST_TEXTS, "Pipe 1", "Pipe 2", "Supply", "Return"},
        {PIPING_TEST_TEXTS_JP, "配管 1", "配管 2", "往き", "還り"},
        {PIPING_TEST_TEXTS_JP, "配管 1", "配管 2", "往き", "還り"},
        {PIPING_TEST_TEXTS, "Pipe 1", "Pipe 2", "Supply", "Return"},
        {PIPING_TEST_TEXTS_JP, "配管 1", "配管 2", "往き", "還り"},
    };
    // English again whatever happens below: the other tests read it.
    struct English {
        // A failed ASSERT returns from the test body at once, so the reload sits in a destructor,
        // which runs on that path too. The object must be declared before the loop that changes
        // the library.
        ~English() { loadResourceLibraryFile(QStringLiteral(PIPING_TEST_TEXTS)); }
    } english;
    int step = 0;
    for (const Step& s : steps) {
        ASSERT_TRUE(loadResourceLibraryFile(QString::fromUtf8(s.library))) << s.library;
        // A pipe pair takes the supply and return words, while the other two kinds take the
        // numbered ones, so each load is tested on both sets of names.
        for (const int16_t type : {CircuitUnit, ReverseReturnPipePairUnit, PipePairUnit}) {
            add(type);
            const PipingUnit& u = *net.pipingUnits.back();
            SCOPED_TRACE("step " + std::to_string(step) + ", unit type " + std::to_string(type));
            const bool pair = type == PipePairUnit;
            EXPECT_EQ(u.pipeSection[0]->name.toStdString(), (pair ? s.supply : s.pipe0).toStdString());
            EXPECT_EQ(u.pipeSection[1]->name.toStdString(), (pair ? s.ret : s.pipe1).toStdString());
        }
        ++step;
    }
    // Each unit kept the names it was made with.
    EXPECT_EQ(net.pipingUnits[0]->pipeSection[0]->name.toStdString(), "Pipe 1");
    // Three units are made per step, so units 0 to 2 belong to the first step and unit 3 is the
    // circuit of the second. Its name must outlast the English load of the fourth step.
    EXPECT_EQ(net.pipingUnits[3]->pipeSection[1]->name.toStdString(), "配管 2");
}
#endif

// The length is 100 ft and the extra equivalent length 40 ft. They differ so that a volume worked
// out from their sum can be told from one worked out from the length alone.
TEST_F(NetworkTest, NewPipeTakesCatalogueDiametersAndVolumeFromLengthAlone) {
    net.AddPipingUnit(PipePairUnit, 0, 0, "P", "", "PKey - 0", 2, 0, 100, 40, {4}, {1});
    const Pipe& pipe = *net.pipingUnits.back()->pipeSection[0];
    // 1 in. SDR11 (IPS): outside 1.315 in., wall 1.315 / 11, bore about 1.076 in.
    EXPECT_NEAR(pipe.pipeDiameter[0], 1.315, 0.002);
    // SDR is the outside diameter divided by the wall thickness, and the wall is taken off on both
    // sides: 1.315 - 2 x 0.1195 = 1.076 in. Index 0 of the array is the outside diameter and index
    // 1 the inside one.
    EXPECT_NEAR(pipe.pipeDiameter[1], 1.315 - 2 * 1.315 / 11, 0.005);
    // The 40 ft of extra equivalent length add no volume. The stored factor
    // 23.5005007775888 stands for pi * 7.48052 within 1e-5 of it.
    EXPECT_NEAR(pipe.pipeFluidVolume, cylinderGallons(pipe.pipeDiameter[1], 100), 1e-4);
    // Volume is proportional to length, so the 140 ft cylinder scaled by 100/140 is the same
    // figure as above, about 4.72 gallons. Counting the extra 40 ft would give about 6.61 and miss
    // both checks.
    EXPECT_NEAR(pipe.pipeFluidVolume, cylinderGallons(pipe.pipeDiameter[1], 140) * 100 / 140, 1e-4);
}

TEST_F(NetworkTest, CircuitsUpdateTheMonitorAtOnce) {
    net.monitor.requiredCircuitNumber = 4;
    net.monitor.requiredCircuitLength = 2000;
    // A pipe pair is no circuit and must leave the monitor alone, which is why it is added and
    // checked first.
    add(PipePairUnit);
    EXPECT_EQ(net.monitor.includedCircuitNumber, 0);
    const QString c = add(CircuitUnit);
    EXPECT_EQ(net.monitor.includedCircuitNumber, 1);
    // The circuit's length counts both of its 300 ft pipes, 2 x 300 = 600, and what remains is
    // 2000 - 600 = 1400.
    EXPECT_DOUBLE_EQ(net.monitor.includedCircuitLength, 600);
    EXPECT_EQ(net.monitor.remainingCircuitNumber, 3);
    EXPECT_DOUBLE_EQ(net.monitor.remainingCircuitLength, 1400);
    // Deleting has to give back what adding took: the included number returns to 0 and the whole
    // 2000 ft remain again.
    net.DeleteNode(c);
    EXPECT_EQ(net.monitor.includedCircuitNumber, 0);
    EXPECT_DOUBLE_EQ(net.monitor.remainingCircuitLength, 2000);
}

// An import carries a length, an extra length, a size and a type for each pipe, where
// AddPipingUnit takes one length for both. The two pipes are given different values here so that a
// mix-up between them is seen.
TEST_F(NetworkTest, ImportedUnitKeepsPerPipeValuesAndItsBalancingValve) {
    ImportedPipingUnit in;
    in.unitType = PipePairUnit;
    in.specifier0 = 1;
    in.specifier1 = 2;
    in.name = "Module runout";
    in.groupName = "GHX Module #01";
    in.key = "PKey - 7";
    in.pipeCount = 5;
    in.pipeLength = {120, 80};
    in.extraEqvLength = {10, 0};
    in.pipeSize = {7, 4};
    in.pipeType = {1, 1};
    in.includesBalancingValve = true;
    in.isModuleRunout = true;
    net.AddImportedPipingUnit(in);
    const PipingUnit& u = *net.pipingUnits.back();
    // The import asked for 5 pipes; as with AddPipingUnit, the count is held to 2.
    EXPECT_EQ(u.pipeCount, 2);
    EXPECT_EQ(u.unitTypeSpecifier[0], 1);
    EXPECT_EQ(u.unitTypeSpecifier[1], 2);
    EXPECT_TRUE(u.isModuleRunout);
    EXPECT_FALSE(u.isManifoldRunout);
    EXPECT_EQ(u.groupName, "GHX Module #01");
    EXPECT_EQ(u.pipeSection[0]->Length, 120);
    EXPECT_EQ(u.pipeSection[1]->Length, 80);
    EXPECT_EQ(u.pipeSection[0]->extraEqvLength, 10);
    EXPECT_GT(u.pipeSection[0]->pipeDiameter[1], u.pipeSection[1]->pipeDiameter[1]) << "2 in. against 1 in.";
    // The balancing valve is appended after the "None" fitting of the first list and takes the
    // size of pipe 0, which is 7. The other two lists keep their single fitting.
    ASSERT_EQ(u.fittingList[0]->fittingCount, 2);
    EXPECT_EQ(u.fittingList[0]->fitting[0]->fittingTypeID, kNoneFitting);
    EXPECT_EQ(u.fittingList[0]->fitting[1]->fittingTypeID, kBalancingValveFitting);
    EXPECT_EQ(u.fittingList[0]->fitting[1]->pipeSize, 7);
    EXPECT_EQ(u.fittingList[1]->fittingCount, 1);
    EXPECT_EQ(u.fittingList[2]->fittingCount, 1);
    // The valve brings three states of its own: (2 pipes + 4 fittings) x 3 modes = 18.
    EXPECT_EQ(flowInfoCount(u), 18);
}

// The flow states of a new unit's pipes and fittings are made together:
// each mode of each pipe and fitting must still be a state of its own,
// zeroed, that no other mode or object sees written.
TEST_F(NetworkTest, EveryFlowStateOfANewUnitIsItsOwn) {
    add(CircuitUnit);
    ImportedPipingUnit in;
    in.unitType = PipePairUnit;
    in.key = "PKey - 8";
    in.pipeSize = {7, 4};
    in.pipeType = {1, 1};
    in.includesBalancingValve = true;
    net.AddImportedPipingUnit(in);
    ASSERT_EQ(net.pipingUnitCount(), 2);
    for (const PipingUnitPtr& unit : net.pipingUnits) {
        // Plain pointers are enough here, because the units stay in the network and own the states
        // for as long as the pointers are used.
        std::vector<FlowInfo*> states;
        auto take = [&states](const FlowInfoArray& flows, int count) {
            for (int m = 0; m < count; ++m) {
                // A failed ASSERT inside the lambda leaves the lambda alone, not the test. The
                // list of states is then short, and the count check after the loops ends the test
                // before anything is written.
                ASSERT_TRUE(flows[m]) << "mode " << m;
                EXPECT_EQ(*flows[m], FlowInfo{}) << "mode " << m;
                states.push_back(flows[m].get());
            }
        };
        for (int p = 0; p < 2; ++p)
            take(unit->pipeSection[p]->pipeFlowInfo, unit->flowCount);
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < unit->fittingList[c]->fittingCount; ++j)
                take(unit->fittingList[c]->fitting[j]->fittingFlowInfo, unit->flowCount);
        ASSERT_FALSE(states.empty());
        // The list was gathered by flowCount while flowInfoCount walks each array to its end, so
        // equal numbers mean that no state lies beyond the flow count. The circuit has 15 states
        // and the imported pair with its valve 18.
        ASSERT_EQ(static_cast<int>(states.size()), flowInfoCount(*unit)) << qPrintable(unit->key);
        // Each written with its own number reads back that number alone.
        for (size_t i = 0; i < states.size(); ++i)
            states[i]->flowRate = static_cast<double>(i + 1);
        // All states are written before the first is read back, which is what reveals sharing.
        // Were indexes 2 and 5 the same object, index 2 would read 6 instead of 3; a single loop
        // that wrote and read in turn would not notice.
        for (size_t i = 0; i < states.size(); ++i)
            EXPECT_EQ(states[i]->flowRate, static_cast<double>(i + 1))
                << qPrintable(unit->key) << " state " << i;
    }
}

// The records of a new unit are made together, yet each lives as long as
// its own owners: one kept after its unit went stays whole and its own
// (units made after it do not take its place), the others go with the unit.
TEST_F(NetworkTest, EveryRecordOfANewUnitLivesByItsOwnOwners) {
    ImportedPipingUnit in;
    in.unitType = PipePairUnit;
    in.key = "PKey - 8";
    in.pipeLength = {120, 80};
    in.pipeSize = {7, 4};
    in.pipeType = {1, 1};
    in.includesBalancingValve = true;
    net.AddImportedPipingUnit(in);
    // Watches the unit without owning it, so that the deletion below can be seen to destroy it.
    std::weak_ptr<PipingUnit> unit = net.pipingUnits.back();
    // A weak pointer to void can watch records of different types, here pipes, fitting lists and
    // fittings, in one list.
    std::vector<std::weak_ptr<void>> others;
    // These two shared pointers become second owners of the return pipe and the valve, which is
    // why both must outlive the unit. Neither is put among the watched records, since those have
    // to expire.
    PipePtr keptPipe = unit.lock()->pipeSection[1];
    PipeFittingPtr keptValve = unit.lock()->fittingList[0]->fitting[1];
    const double inner = keptPipe->pipeDiameter[1];
    others.push_back(unit.lock()->pipeSection[0]);
    for (int c = 0; c < 3; ++c) {
        others.push_back(unit.lock()->fittingList[c]);
        others.push_back(unit.lock()->fittingList[c]->fitting[0]);
    }
    // Removing the unit from the array drops its last owner. The unit, its first pipe, its lists
    // and their first fittings must go at once, although two records made together with them are
    // still held.
    ASSERT_TRUE(net.DeletePipingUnit("PKey - 8"));
    EXPECT_TRUE(unit.expired());
    for (size_t i = 0; i < others.size(); ++i)
        EXPECT_TRUE(others[i].expired()) << "record " << i;
    // A weak owner keeps a record's room: let go of those too.
    unit.reset();
    others.clear();
    // New units of the same shape, with other values everywhere.
    for (int k = 0; k < 4; ++k) {
        // The new units differ from the kept records in the values checked below: pipe 1 has 66 ft
        // and size 7 instead of 80 ft and size 4, the valve has size 4 and 33 ft of equivalent
        // length, and the pipe flows are 9. A record written over by one of them would show it.
        in.key = QStringLiteral("PKey - %1").arg(20 + k);
        in.pipeLength = {55, 66};
        in.pipeSize = {4, 7};
        net.AddImportedPipingUnit(in);
        net.pipingUnits.back()->fittingList[0]->fitting[1]->eqvLength = 33;
        for (int p = 0; p < 2; ++p)
            for (int m = 0; m < 3; ++m)
                net.pipingUnits.back()->pipeSection[p]->pipeFlowInfo[m]->flowRate = 9;
    }
    // The kept records still show the values of the first import, including the inner diameter
    // noted before the unit was deleted, and their flow states are still zero.
    EXPECT_EQ(keptPipe->Length, 80);
    EXPECT_EQ(keptPipe->pipeSize, 4);
    EXPECT_EQ(keptPipe->pipeDiameter[1], inner);
    EXPECT_EQ(keptValve->fittingTypeID, kBalancingValveFitting);
    EXPECT_EQ(keptValve->pipeSize, 7);
    EXPECT_EQ(keptValve->eqvLength, 0);
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(*keptPipe->pipeFlowInfo[m], FlowInfo{}) << "mode " << m;
        EXPECT_EQ(*keptValve->fittingFlowInfo[m], FlowInfo{}) << "mode " << m;
    }
}

TEST_F(NetworkTest, FailedDiameterLookupLeavesTheArrayAsItWas) {
    add(PipePairUnit);
    ImportedPipingUnit in;
    in.key = "PKey - 9";
    in.pipeSize = {24, 4}; // no such size
    // The catalogue lookup throws while the unit is being made. The unit must not be in the array
    // by then, or a half-built one would stay behind; the count of 1 is the pair added before.
    EXPECT_THROW(net.AddImportedPipingUnit(in), VbError);
    EXPECT_EQ(net.pipingUnitCount(), 1);
}

TEST_F(NetworkTest, DeleteClosesTheGapAndKeepsPumpLinks) {
    const QString a = add(PipePairUnit);
    const QString b = add(CircuitUnit);
    const QString c = add(PipePairUnit);
    // A name on a fitting of the last unit shows, after the gap closes, that the unit moved to its
    // new place with its contents and not just its key.
    net.pipingUnits[2]->fittingList[0]->fitting[0]->name = "Elbow";
    net.AddCirculationPump(c, 0);
    ASSERT_TRUE(net.DeletePipingUnit(a));
    ASSERT_EQ(net.pipingUnitCount(), 2);
    EXPECT_EQ(net.pipingUnits[0]->key, b);
    EXPECT_EQ(net.pipingUnits[1]->key, c);
    EXPECT_TRUE(net.pipingUnits[1]->circulationPumpExists);
    EXPECT_EQ(net.pipingUnits[1]->circulationPumpName, "Pump 1");
    EXPECT_EQ(net.pipingUnits[1]->fittingList[0]->fitting[0]->name, "Elbow");
    // The counter does not go down while units remain. Reusing a number could give a new unit a
    // key that is still borne by another, such as PKey - 2 here.
    EXPECT_EQ(net.nodeKeyCounter, 3);
}

TEST_F(NetworkTest, DeleteOfAnUnknownKeyShowsItAndChangesNothing) {
    // The first try meets an empty array: an unknown key is then an ordinary false result with a
    // message, not an exception.
    EXPECT_FALSE(net.DeletePipingUnit("PKey - 0"));
    const QString a = add(PipePairUnit);
    EXPECT_FALSE(net.DeletePipingUnit("pkey - 0")) << "keys compare with letter case";
    EXPECT_EQ(messages,
              QStringList({"Delete: Node Key not found: PKey - 0", "Delete: Node Key not found: pkey - 0"}));
    EXPECT_EQ(net.pipingUnitCount(), 1);
    EXPECT_EQ(net.nodeKeyCounter, 1);
    // The last unit takes the counter back to 0.
    EXPECT_TRUE(net.DeletePipingUnit(a));
    // With no unit left no key can clash, so numbering may start again.
    EXPECT_EQ(net.nodeKeyCounter, 0);
    EXPECT_EQ(net.MakeNodeKey(kPipePairKeyPrefix), "PKey - 0");
}

TEST_F(NetworkTest, CopyIsDeepAndLeavesPumpAndFittingNamesBehind) {
    const QString a = add(CircuitUnit);
    // This refers to the unit object, not to its slot in the array, so it stays valid when the
    // copy is appended and the array grows.
    PipingUnit& source = *net.pipingUnits[0];
    source.fittingList[2]->fitting[0]->name = "U-bend";
    // Index 3 lies past the three flow modes; a copy that stopped at the flow count would lose
    // this value.
    source.localPressureDrop[3] = 4.5;
    source.pipeSection[1]->pipeFlowInfo[2]->velocity = 3.25;
    source.unitTypeSpecifier[2] = 9;
    net.AddCirculationPump(a, 0);
    // The copy is appended under the key of its source, so two units bear the same key until the
    // caller sets a new one. A search by that key in between cannot tell them apart.
    ASSERT_TRUE(net.CopyAddPipingUnit(a));
    ASSERT_EQ(net.pipingUnitCount(), 2);
    PipingUnit& copy = *net.pipingUnits[1];
    EXPECT_EQ(copy.key, a) << "the caller gives the copy its key";
    EXPECT_EQ(copy.name, source.name);
    EXPECT_FALSE(copy.circulationPumpExists);
    EXPECT_TRUE(copy.circulationPumpName.isEmpty());
    EXPECT_TRUE(source.circulationPumpExists);
    EXPECT_EQ(copy.localPressureDrop[3], 4.5);
    EXPECT_EQ(copy.unitTypeSpecifier[2], 9);
    EXPECT_EQ(copy.pipeSection[1]->pipeFlowInfo[2]->velocity, 3.25);
    // A copied fitting's name is a single space, neither empty nor the name in the source. A check
    // for an empty name does not match it.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(copy.fittingList[c]->fitting[0]->name, " ");
    EXPECT_EQ(source.fittingList[2]->fitting[0]->name, "U-bend");
    // No object is shared.
    copy.pipeSection[0]->Length = 1;
    // The deepest objects are written as well: copying the pipes but sharing their flow states
    // would pass the length check and fail on the velocity.
    copy.pipeSection[1]->pipeFlowInfo[2]->velocity = 9;
    copy.fittingList[0]->fitting[0]->eqvLength = 7;
    EXPECT_EQ(source.pipeSection[0]->Length, 300);
    EXPECT_EQ(source.pipeSection[1]->pipeFlowInfo[2]->velocity, 3.25);
    EXPECT_EQ(source.fittingList[0]->fitting[0]->eqvLength, 0);
    // A pasted circuit counts at once.
    EXPECT_EQ(net.monitor.includedCircuitNumber, 2);
}

TEST_F(NetworkTest, CopyCopiesEmptyListsAndTheThirdList) {
    add(PipePairUnit);
    PipingUnit& source = *net.pipingUnits[0];
    // The count and the array are changed together: fittingCount bounds the loops over the array,
    // so a count left above the new size would read past its end.
    source.fittingList[1]->fittingCount = 0;
    source.fittingList[1]->ReDimFitting(0);
    source.fittingList[2]->fitting[0]->volume = 0.75;
    ASSERT_TRUE(net.CopyAddPipingUnit(source.key));
    const PipingUnit& copy = *net.pipingUnits[1];
    // The category count of this pair is 2, yet the volume in its third list must reach the copy.
    // Copying by the category count would lose it.
    EXPECT_EQ(copy.fittingCategoryCount, 2);
    EXPECT_EQ(copy.fittingList[1]->fittingCount, 0);
    EXPECT_EQ(copy.fittingList[2]->fitting[0]->volume, 0.75);
}

TEST_F(NetworkTest, CopyOfAnUnknownKeyShowsItAndAddsNothing) {
    add(PipePairUnit);
    EXPECT_FALSE(net.CopyAddPipingUnit("PKEY - 0"));
    EXPECT_EQ(messages, QStringList{"CopyAdd: Node Key not found: PKEY - 0"});
    EXPECT_EQ(net.pipingUnitCount(), 1);
}

// The placement rules of a pasted or dropped node, by the kinds of source,
// target and the target's children.
TEST_F(NetworkTest, PlacementRulesByKindsAndChildren) {
    const QString A = "Can't copy pipe pairs to circuits.";
    const QString B = "Can't copy Pipe Pairs to Reverse Return Pipe Pairs.";
    const QString C1 =
        "Can't copy reverse return pipe pairs to \relements with existing reverse return pairs.";
    const QString C2 = "Can't copy reverse return pipe pairs to \relements with more than one circuit.";
    const QString D =
        "Can't copy circuits to elements with Reverse Return \rpipes and one or more existing circuits.";
    const QString E = "Can't copy circuits to Reverse Return elements\rwith one or more existing circuits.";
    struct Case {
        int16_t source, target;
        std::vector<int16_t> children;
        QString refusal; // empty: allowed
    };
    const int16_t P = PipePairUnit, C = CircuitUnit, R = ReverseReturnPipePairUnit;
    // Rows with several children fix which refusal comes first. A target with a reverse return
    // pair and two circuits gives C1 rather than C2, and a reverse return target with a circuit
    // and a reverse return pair gives D rather than E. One circuit still lets a reverse return
    // pair in, two do not, and a pipe pair goes under another pipe pair whatever its children are.
    const Case cases[] = {
        {P, P, {R, C, C}, ""}, {C, C, {}, ""},     {P, C, {}, A},      {R, C, {}, A},
        {P, R, {}, B},         {R, P, {C}, ""},    {R, P, {C, C}, C2}, {R, P, {R}, C1},
        {R, P, {R, C, C}, C1}, {C, P, {C, C}, ""}, {C, P, {R}, ""},    {C, P, {R, C}, D},
        {C, R, {}, ""},        {C, R, {C}, E},     {C, R, {C, R}, D},  {R, R, {C, C}, C2},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty network, since units left from the case before would mix
        // with the new ones. The assignment replaces the message hook too, so the hook is set
        // again before the first check.
        PipingNetwork fresh;
        net = fresh;
        net.showMessage = [this](const QString& text) { messages << text; };
        messages.clear();
        const QString target = add(c.target);
        for (int16_t child : c.children)
            add(child, target);
        // The source is added outside the target, so it does not count among the target's
        // children.
        const QString source = add(c.source);
        const bool allowed = net.CanCopyNode(target, source);
        SCOPED_TRACE(QStringLiteral("source %1 target %2 children %3")
                         .arg(c.source)
                         .arg(c.target)
                         .arg(c.children.size())
                         .toStdString());
        EXPECT_EQ(allowed, c.refusal.isEmpty());
        // The whole list is compared: a refusal shows exactly one message, and an allowed copy
        // shows none.
        EXPECT_EQ(messages, c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
    }
}

TEST_F(NetworkTest, GrandchildrenDoNotCountAndOwnParentCounts) {
    const QString top = add(PipePairUnit);
    const QString mid = add(PipePairUnit, top);
    add(CircuitUnit, mid);
    add(CircuitUnit, mid);
    const QString rr = add(ReverseReturnPipePairUnit, top);
    // The target holds two circuits but no reverse return pair; rr is its sibling under top. Were
    // rr counted here, the circuit would be refused, as in the table's row of a pipe pair with
    // both kinds of children.
    EXPECT_TRUE(net.CanCopyNode(mid, add(CircuitUnit)));
    // A reverse-return pair dropped on its own parent counts as that parent's child.
    EXPECT_FALSE(net.CanCopyNode(top, rr));
    EXPECT_TRUE(
        messages.last().startsWith("Can't copy reverse return pipe pairs to \relements with existing"));
}

TEST_F(NetworkTest, PasteNumbersKeysDepthFirstAndAppendsUnitsInOrder) {
    const QString pair = add(PipePairUnit);
    add(CircuitUnit, pair);
    const QString inner = add(PipePairUnit, pair);
    add(CircuitUnit, inner);
    // Setting the counter to 10, well past the four keys in use, makes the pasted keys easy to
    // tell from the originals.
    net.nodeKeyCounter = 10;
    net.AddCirculationPump(pair, 0);
    QString pasted;
    // An empty target key pastes at the root, and the last argument receives the key of the new
    // top node. The four nodes copied take the numbers 10 to 13, which leaves the counter at 14.
    ASSERT_EQ(net.PasteNode(pair, QString(), &pasted), PipingNetwork::PasteResult::Pasted);
    EXPECT_EQ(pasted, "PKey - 10");
    EXPECT_EQ(net.nodeKeyCounter, 14);
    ASSERT_EQ(net.pipingUnitCount(), 8);
    const QStringList expected{"PKey - 10", "CKey - 11", "PKey - 12", "CKey - 13"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(net.pipingUnits[static_cast<size_t>(4 + i)]->key, expected[i]);
    EXPECT_EQ(net.tree.childKeys("PKey - 10"), QStringList({"CKey - 11", "PKey - 12"}));
    EXPECT_EQ(net.tree.childKeys("PKey - 12"), QStringList{"CKey - 13"});
    EXPECT_EQ(net.tree.node("PKey - 10").image, "Pipe Pair") << "a copy has no pump";
    EXPECT_EQ(net.tree.node(pair).image, "Pipe Pair with Pump");
    EXPECT_EQ(net.circPumpCount(), 1);
    // Every node has its unit and every unit its node.
    for (const QString& key : net.tree.keys())
        EXPECT_GE(net.FindPipingUnitIndex(key), 0) << key.toStdString();
    // The loop found a unit for each node; with equal counts no unit is left without a node.
    EXPECT_EQ(net.tree.count(), net.pipingUnitCount());
}

TEST_F(NetworkTest, PasteRefusesRootReverseReturnAndCircles) {
    const QString rr = add(ReverseReturnPipePairUnit, add(PipePairUnit));
    EXPECT_EQ(net.PasteNode(rr, QString()), PipingNetwork::PasteResult::Refused);
    const QString top = add(PipePairUnit);
    const QString child = add(PipePairUnit, top);
    // The target is the source's own child, and in the next call the source itself; both would put
    // a node beneath itself.
    EXPECT_EQ(net.PasteNode(top, child), PipingNetwork::PasteResult::Refused);
    EXPECT_EQ(net.PasteNode(top, top), PipingNetwork::PasteResult::Refused);
    EXPECT_EQ(messages,
              QStringList({"Reverse return elements can't be placed at the root level.",
                           "Can't create circular relations.", "Can't create circular relations."}));
    EXPECT_EQ(net.pipingUnitCount(), 4);
    // Refusals come before any key is made, so the counter still equals the number of units added.
    EXPECT_EQ(net.nodeKeyCounter, 4);
}

TEST_F(NetworkTest, PasteOfANodeWithoutUnitFailsAndTakesItsNodeOut) {
    const QString top = add(PipePairUnit);
    // This node goes into the tree directly, without a unit, which makes the unit copy fail after
    // the paste has begun.
    net.tree.addNode(QString(), "PKey - 99", "orphan", "Pipe Pair");
    EXPECT_EQ(net.PasteNode("PKey - 99", QString()), PipingNetwork::PasteResult::Failed);
    // The tree has the same two nodes as before the paste, so the failed attempt leaves no node
    // without a unit behind.
    EXPECT_EQ(net.tree.count(), 2);
    EXPECT_EQ(net.pipingUnitCount(), 1);
    EXPECT_TRUE(net.tree.contains(top));
}

TEST_F(NetworkTest, MovingHandsTheUnitsToTheNewNodes) {
    const QString top = add(PipePairUnit);
    const QString c1 = add(CircuitUnit, top);
    const QString c2 = add(CircuitUnit, top);
    // This copies the pointers, not the units. The later comparison is therefore about identity
    // and order, and still holds although two of the units have new keys by then.
    const auto before = net.pipingUnits;
    net.tree.addNode(QString(), net.MakeNodeKey(kPipePairKeyPrefix), "moved", "Pipe Pair");
    // The node made just above took number 3, hence the fixed key. With 0 as the last argument the
    // children of top get new nodes and keys under it, and the existing units are given those
    // keys. The unit of top itself is left alone, so top keeps its key.
    net.CopySubTree(top, "PKey - 3", 0);
    EXPECT_EQ(net.pipingUnits, before) << "units keep their places and objects";
    EXPECT_EQ(net.pipingUnits[1]->key, "CKey - 4");
    EXPECT_EQ(net.pipingUnits[2]->key, "CKey - 5");
    EXPECT_EQ(net.pipingUnits[0]->key, top);
    EXPECT_EQ(net.nodeKeyCounter, 6);
    // Same source and destination, or no children: nothing happens.
    net.CopySubTree(c1, c1, 0);
    net.CopySubTree(c2, top, 1);
    // Neither call used a key: the first has the same source and destination, the second a source
    // without children.
    EXPECT_EQ(net.nodeKeyCounter, 6);
}

TEST_F(NetworkTest, DeleteNodeTakesSubtreeUnitsAndTheirPumps) {
    const QString top = add(PipePairUnit);
    const QString child = add(PipePairUnit, top);
    const QString circuit = add(CircuitUnit, child);
    const QString other = add(PipePairUnit);
    net.AddCirculationPump(circuit, 0);
    net.AddCirculationPump(other, 0);
    const QStringList removed = net.DeleteNode(top);
    // The keys come back with each node ahead of its children, which tells a caller exactly what
    // has gone.
    EXPECT_EQ(removed, QStringList({top, child, circuit}));
    ASSERT_EQ(net.pipingUnitCount(), 1);
    EXPECT_EQ(net.pipingUnits[0]->key, other);
    ASSERT_EQ(net.circPumpCount(), 1);
    EXPECT_EQ(net.circPump[0]->associationKey, other);
    // One unit is left, so the counter stays at 4; it goes back to 0 once that unit is deleted
    // too.
    EXPECT_EQ(net.nodeKeyCounter, 4);
    net.DeleteNode(other);
    EXPECT_EQ(net.nodeKeyCounter, 0);
    EXPECT_EQ(net.circPumpCount(), 0);
}

TEST_F(NetworkTest, ClearEmptiesEverythingAndKeysStartAgain) {
    net.monitor.requiredCircuitNumber = 6;
    net.monitor.requiredCircuitLength = 1800;
    const QString a = add(PipePairUnit);
    add(CircuitUnit, a);
    add(PipePairUnit);
    add(CircuitUnit);
    net.AddCirculationPump(a, 0);
    net.ClearAllPipingUnits();
    EXPECT_EQ(net.pipingUnitCount(), 0);
    EXPECT_TRUE(net.tree.isEmpty());
    EXPECT_EQ(net.circPumpCount(), 0);
    EXPECT_EQ(net.monitor.includedCircuitNumber, 0);
    // Clearing removes what was included but keeps what is required, so the remainder is the full
    // requirement again: 6 circuits and 1800 ft.
    EXPECT_EQ(net.monitor.remainingCircuitNumber, 6);
    EXPECT_DOUBLE_EQ(net.monitor.remainingCircuitLength, 1800);
    EXPECT_EQ(net.MakeNodeKey(kPipePairKeyPrefix), "PKey - 0");
    EXPECT_TRUE(messages.isEmpty());
    net.ClearAllPipingUnits(); // an empty network clears quietly
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(NetworkTest, PumpNamesAreNeverShared) {
    for (int i = 0; i < 4; ++i)
        net.AddNewPump();
    // The argument is an index from 0, so this takes out the pump named Pump 2.
    net.RemovePump(1); // leaves Pump 1, 3, 4
    EXPECT_EQ(net.NewPumpName(), "Pump 2");
    net.circPump[0]->pumpPower = 7.5;
    net.circPump[0]->coefficients(2, 1) = 0.5;
    // Asking for a free name above did not reserve it, so the copy can still take Pump 2. Power
    // and coefficients are copied, while the name is new and the copy is linked to no unit.
    const int copy = net.CopyPump(0);
    const CirculationPumpInfo& p = *net.circPump[static_cast<size_t>(copy)];
    EXPECT_EQ(p.name, "Pump 2") << "the free number, never one another pump bears";
    EXPECT_EQ(p.pumpPower, 7.5);
    EXPECT_EQ(p.coefficients(2, 1), 0.5);
    EXPECT_EQ(p.pumpMotorEfficiency, 85);
    EXPECT_TRUE(p.associationKey.isEmpty());
    const int next = net.CopyPump(copy);
    // Numbers 1 to 4 are all in use again, so the next free one is 5.
    EXPECT_EQ(net.circPump[static_cast<size_t>(next)]->name, "Pump 5");
}

TEST_F(NetworkTest, PumpLinkFollowsRenameAndRemoval) {
    const QString a = add(PipePairUnit);
    PipingUnit& unit = *net.pipingUnits[0];
    // Values are set for flow mode 1 alone, so a pump that took its figures from another mode
    // would show 0.
    unit.branchTotalPressureDrop[1] = 23.5;
    unit.pipeSection[0]->pipeFlowInfo[1]->flowRate = 42;
    // The pump is filled from the unit in the given mode: its pressure drop is the branch total
    // and its flow that of the first pipe.
    const int i = net.AddCirculationPump(a, 1);
    const CirculationPumpInfo& pump = *net.circPump[static_cast<size_t>(i)];
    EXPECT_EQ(pump.associationKey, a);
    EXPECT_EQ(pump.associatedName, unit.name);
    EXPECT_EQ(pump.pressureDrop, 23.5);
    EXPECT_EQ(pump.flowRate, 42);
    EXPECT_EQ(pump.pumpMotorEfficiency, 85);
    EXPECT_EQ(net.tree.node(a).image, "Pipe Pair with Pump");
    net.RenamePump(i, "Main");
    // The unit holds the pump's name as a text of its own, so a rename has to write both places.
    EXPECT_EQ(unit.circulationPumpName, "Main");
    net.RemoveCirculationPump(a);
    EXPECT_EQ(net.circPumpCount(), 0);
    EXPECT_FALSE(unit.circulationPumpExists);
    EXPECT_EQ(net.tree.node(a).image, "Pipe Pair");
}

TEST(PumpPower, InputPowerFromPowerAndEfficiency) {
    // 7.5 kW at 85 % draws 7.5 / 0.85 = 8.8235294117647 kW; no efficiency, no input power.
    EXPECT_NEAR(PipingNetwork::InputPower(7.5, 85), 8.8235294117647, 1e-12);
    // Dividing by an efficiency of 0 would give infinity, so this case has to be answered without
    // the division.
    EXPECT_EQ(PipingNetwork::InputPower(7.5, 0), 0);
}

// A key is its prefix and the counter's number in plain digits, at any size.
TEST_F(NetworkTest, KeysCarryTheCounterInPlainDigits) {
    // The largest case is one below the 32-bit maximum, because making the key adds one to the
    // counter and the sum must still fit. The negative case shows a minus sign following the dash
    // of the prefix.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "CKey - 0"},       {7, "CKey - 7"},         {10, "CKey - 10"},
        {4099, "CKey - 4099"}, {32767, "CKey - 32767"}, {2147483646, "CKey - 2147483646"},
        {-12, "CKey - -12"},
    };
    for (const auto& [counter, key] : cases) {
        net.nodeKeyCounter = counter;
        EXPECT_EQ(net.MakeNodeKey(kCircuitKeyPrefix).toStdString(), key);
        EXPECT_EQ(net.nodeKeyCounter, counter + 1);
    }
}

TEST(NodeKeys, PrefixNumberAndImage) {
    EXPECT_EQ(keyPrefixOf("PRRKey - 12"), "PRRKey - ");
    EXPECT_EQ(keyPrefixOf("CKey - 3"), "CKey - ");
    EXPECT_EQ(keyNumberOf("PRRKey - 12"), 12);
    // A key without digits reads as 0, the same as a key that ends in 0, so the number alone does
    // not show that a key is complete.
    EXPECT_EQ(keyNumberOf("PKey - "), 0);
    EXPECT_EQ(nodeImage(ReverseReturnPipePairUnit, true), "Reverse Return Pipe Pair with Pump");
    EXPECT_EQ(nodeImage(CircuitUnit, false), "Circuit");
}
