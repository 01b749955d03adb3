// The module builder command: the real dialog, seeded from the automation
// presets, answered by the test, then the generation.
#include "piping/ui/ModuleBuilderCommand.h"

#include "common/ui/MainWindowHost.h"
#include "piping/tests/PipingTestSupport.h"
#include "piping/ui/frmGHXModuleOptions.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace cvn::piping {
namespace {

class ModuleBuilderCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadPipingTexts();
        mainWindowHost().setUnitMenus(true, false);
        design.network.showMessage = [](const QString&) {};
    }
    // Shows the dialog, records what it was seeded with, types the circuit
    // count when given, then presses OK or Cancel.
    ModuleBuilderShow answer(bool ok, const QString& circuits = QString()) {
        return [this, ok, circuits](frmGHXModuleOptions& d) {
            d.show();
            seeded = d.options;
            if (!circuits.isEmpty()) {
                auto* box = d.findChild<QLineEdit*>(QStringLiteral("txtCircuitNumber"));
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, circuits);
            }
            d.findChild<QPushButton*>(ok ? QStringLiteral("OKButton") : QStringLiteral("CancelButton"))
                ->click();
        };
    }

    PipingDesign design;
    GHXBuilderSettings settings;
    GHXModuleOptions seeded;
};

TEST_F(ModuleBuilderCommandTest, GHXModuleFromThePresets) {
    // Presets: 8 circuits, reverse return, 1 circuit per loop and per length, 300 ft circuits.
    design.presets.returnType[0] = kDirectReturn;
    GenerationResult r = runModuleBuilderCommand(nullptr, design, settings, GHXModuleType, QString(),
                                                 answer(true, QStringLiteral("3")));
    EXPECT_EQ(seeded.groupName, QStringLiteral("GHX Module #01"));
    EXPECT_EQ(seeded.sectionOutletNumber, 8);
    // Runout, 3 circuits, 2 header sections.
    ASSERT_EQ(r.addedKeys.size(), 6);
    const PipingNetwork& net = design.network;
    EXPECT_EQ(net.tree.rootKeys(), QStringList{r.topKey});
    const PipingUnit& runout = *net.unitByKey(r.topKey);
    EXPECT_DOUBLE_EQ(runout.pipeSection[0]->Length, 200); // lead pipe preset
    EXPECT_EQ(runout.pipeSection[0]->pipeSize, 7);        // 2 in.
    const PipingUnit& header = *net.pipingUnits[2];
    EXPECT_EQ(header.name, QStringLiteral("GHX Header Section #01"));
    EXPECT_EQ(header.unitType, PipePairUnit);
    EXPECT_DOUBLE_EQ(header.pipeSection[1]->Length, 20);
    const PipingUnit& circuit = *net.pipingUnits[1];
    EXPECT_DOUBLE_EQ(circuit.pipeSection[0]->Length, 300);
    EXPECT_EQ(circuit.pipeSection[0]->pipeSize, 4);
    EXPECT_EQ(circuit.groupName, QStringLiteral("GHX Module #01"));
    EXPECT_EQ(design.presets.sectionOutletNumber[0], 8) << "the dialog never writes the presets back";

    // The next module proposes the next group name, and goes below the selected node.
    r = runModuleBuilderCommand(nullptr, design, settings, GHXModuleType, net.pipingUnits[2]->key,
                                answer(true));
    EXPECT_EQ(seeded.groupName, QStringLiteral("GHX Module #02"));
    EXPECT_EQ(net.tree.parentKey(r.topKey), net.pipingUnits[2]->key);
}

TEST_F(ModuleBuilderCommandTest, SubheadersAndCancel) {
    const int before = design.network.pipingUnitCount();
    GenerationResult r =
        runModuleBuilderCommand(nullptr, design, settings, SubheaderModuleType, QString(), answer(false));
    EXPECT_TRUE(r.addedKeys.isEmpty());
    EXPECT_EQ(design.network.pipingUnitCount(), before);
    EXPECT_TRUE(settings.groupName.isEmpty()) << "a cancelled dialog leaves the settings";

    r = runModuleBuilderCommand(nullptr, design, settings, PreSubheaderModuleType, QString(), answer(true));
    EXPECT_EQ(seeded.groupName, QStringLiteral("Pre Manifold #01"));
    // Runout and 5 pre-manifold sections (the preset), 6 ft each, 3 in.
    ASSERT_EQ(r.addedKeys.size(), 6);
    const PipingUnit& runout = *design.network.unitByKey(r.topKey);
    EXPECT_TRUE(runout.isPreManifoldRunout);
    EXPECT_EQ(runout.pipeSection[0]->pipeSize, 11); // 4 in. lead preset of a pre-manifold
    const PipingUnit& last = *design.network.pipingUnits.back();
    EXPECT_EQ(last.name, QStringLiteral("Pre-Manifold Pipe Section #05"));
    EXPECT_DOUBLE_EQ(last.pipeSection[0]->Length, 6);
    EXPECT_EQ(last.pipeSection[0]->pipeSize, 9);
}

} // namespace
} // namespace cvn::piping
