/*
 * Builds piping designs in memory and runs the real calculation on them, so a test needs no
 * project file. A test adds units from the parent down, each entered under one key in both the
 * unit list and the tree, sets the three flow rates, runs the calculation and reads flow states
 * back by key, pipe and mode. Messages and node selections raised on the way are collected instead
 * of shown. Texts and the pipe table are loaded as the fixture is constructed, before any unit
 * exists.
 */
#pragma once
// Small piping networks for the hydraulic calculation's tests: units with
// two pipes of a chosen length and bore, three fitting lists of one "None"
// fitting each, and zeroed flow states, placed in the tree by key.

#include "common/core/Resources.h"
#include "engineering/core/PipeDiameterList.h"
#include "piping/core/PipeHydraulics.h"
#include "piping/core/PipingCalculation.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace cvn::piping::test {

inline void loadTexts() {
#ifdef PIPING_TEST_TEXTS
    // Static, so the file is read once per process; a failed load is remembered and fails each
    // later call too.
    static const bool loaded = loadResourceLibraryFile(QStringLiteral(PIPING_TEST_TEXTS));
    ASSERT_TRUE(loaded);
#endif
    // Header sizing looks diameters up in the pipe table.
    modPipeDiameterList::InitializePipeDiameterList();
}

inline PipingUnitPtr makeUnit(int16_t type, const QString& key, double pipeLength, double innerDiameter) {
    auto u = std::make_shared<PipingUnit>();
    u->unitType = type;
    u->key = key;
    u->name = key;
    u->configuration = 1;
    u->pipeCount = 2;
    u->flowCount = kFlowModeCount;
    u->fittingCategoryCount = type == CircuitUnit ? 3 : 2;
    u->ReDimPipeSection(2);
    for (int p = 0; p < 2; ++p) {
        auto pipe = std::make_shared<Pipe>();
        pipe->Length = pipeLength;
        pipe->pipeSize = 4;
        pipe->pipeType = 1;
        // Index 1 holds the bore and index 0 is 1.2 times it: a bore of 1.0 gives 1.2 and 1.0.
        pipe->pipeDiameter[0] = innerDiameter * 1.2;
        pipe->pipeDiameter[1] = innerDiameter;
        pipe->pipeFluidVolume = pipe->CalculateVolume();
        pipe->ReDimPipeFlowInfo(kFlowModeCount);
        for (int m = 0; m < kFlowModeCount; ++m)
            pipe->pipeFlowInfo[m] = std::make_shared<FlowInfo>();
        u->pipeSection[p] = pipe;
    }
    u->ReDimFittingList(2);
    // Every list is filled, even where fittingCategoryCount is 2, so addFitting can dereference
    // whichever category it is given.
    for (int c = 0; c < kFittingListCount; ++c) {
        auto list = std::make_shared<PipeFittingList>();
        list->fittingCount = 1;
        list->ReDimFitting(1);
        auto f = std::make_shared<PipeFitting>();
        f->fittingTypeID = kNoneFitting;
        f->ReDimFittingFlowInfo(kFlowModeCount);
        for (int m = 0; m < kFlowModeCount; ++m)
            f->fittingFlowInfo[m] = std::make_shared<FlowInfo>();
        list->fitting[0] = f;
        u->fittingList[c] = list;
    }
    return u;
}

// A fitting added to a unit's list.
inline PipeFitting& addFitting(PipingUnit& u, int category, int16_t typeId, double eqvLength) {
    PipeFittingList& list = *u.fittingList[category];
    list.ReDimPreserveFitting(list.fittingCount + 1);
    auto f = std::make_shared<PipeFitting>();
    f->fittingTypeID = typeId;
    f->eqvLength = eqvLength;
    f->ReDimFittingFlowInfo(kFlowModeCount);
    for (int m = 0; m < kFlowModeCount; ++m)
        f->fittingFlowInfo[m] = std::make_shared<FlowInfo>();
    // The old count is the new slot's index, so it is raised only afterwards: the first fitting
    // added goes to index 1, behind the "None" one.
    list.fitting[list.fittingCount] = f;
    ++list.fittingCount;
    return *f;
}

// texts and icons grow together, so equal indexes belong to one message.
struct Messages {
    QStringList texts;
    QList<MessageIcon> icons;
    QStringList selected;
};

// A design, its options and a calculation whose messages are recorded.
struct TestNetwork {
    PipingDesign design;
    HydraulicOptions options;
    // Declared after design and options because members are initialised in declaration order and
    // this one is built from both.
    PipingCalculation calc{design, options};
    Messages seen;

    TestNetwork() {
        loadTexts();
        // The callbacks capture this, so the fixture must stay at its address while calc can call
        // them.
        calc.showMessage = [this](const QString& t, MessageIcon icon) {
            seen.texts << t;
            seen.icons << icon;
        };
        calc.selectNode = [this](const QString& key) { seen.selected << key; };
    }

    PipingUnit& add(const QString& parentKey, int16_t type, const QString& key, double pipeLength = 50,
                    double innerDiameter = 1.0) {
        design.network.pipingUnits.push_back(makeUnit(type, key, pipeLength, innerDiameter));
        design.network.tree.addNode(parentKey, key, key, QString());
        return *design.network.pipingUnits.back();
    }
    PipingUnit& unit(const QString& key) {
        for (auto& u : design.network.pipingUnits)
            if (u->key == key) return *u;
        // An unknown key fails the test without stopping it; the first unit stands in, so the list
        // must not be empty.
        ADD_FAILURE() << "no unit " << key.toStdString();
        return *design.network.pipingUnits.front();
    }
    const FlowInfo& pipe(const QString& key, int p, int mode) {
        return *unit(key).pipeSection[p]->pipeFlowInfo[mode];
    }
    void setFlows(double peak, double equipment, double purge) {
        design.flowRate[0] = peak;
        design.flowRate[1] = equipment;
        design.flowRate[2] = purge;
    }
};

// Viscosity (lbf s/ft2) at which a flow in a bore has the given Reynolds number.
inline double viscosityForReynolds(double density, double flow, double innerDiameter, double re) {
    // Reynolds number varies inversely with viscosity, so its value at viscosity 1 divided by the
    // wanted one gives the viscosity: 0.05 at unit viscosity and a target of 5000 give 0.00001.
    return ReynoldsNumber(density, FlowVelocity(flow, innerDiameter), innerDiameter, 1.0) / re;
}

} // namespace cvn::piping::test
