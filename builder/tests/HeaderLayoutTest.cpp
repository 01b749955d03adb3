// The module layouts the piping calculation cannot solve, found in the
// builder before an export. Circuits and header sections are worked by hand
// from the import's arithmetic: a horizontal design of T trenches with P
// pipes each gives round(T x P / 2) circuits (a half to even), P / 2 rounded
// (a half to even; 1 below one) beside each header section, and so
// ceil(circuits / per section) sections. A reverse-return header of exactly
// two sections is a ladder of one pipe pair, which the calculation refuses.
#include "builder/core/HeaderLayout.h"
#include "builder/core/BuilderModel.h"
#include "builder/core/DesignLayoutImport.h"
#include "builder/tests/BuilderTestSupport.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::psb;

namespace {

BuilderModel importedHorizontal(int trenches, int pipes, int returnType = 0) {
    BuilderModel b;
    DesignLayout s;
    s.kind = WindowKind::HorizontalDesign;
    s.totalInstallationLength = trenches * 250.0;
    s.systemFlowRate = 24;
    s.layout.available = true;
    s.layout.trenchNumber = trenches;
    s.layout.pipeNumber = pipes;
    s.layout.pipeSize = {4, 0};
    s.layout.pipeType = {1, 0};
    s.layout.trenchSeparation = 10;
    importDesignLayout(b, s);
    b.manifold(0)->module(0)->returnType = returnType;
    return b;
}

} // namespace

TEST(HeaderLayout, SectionsOfAModule) {
    const HeaderSpacing one{1, 1.0}, two{2, 1.0}, none{};
    EXPECT_EQ(headerSectionCount(0, one), 0);
    EXPECT_EQ(headerSectionCount(3, one), 3);
    EXPECT_EQ(headerSectionCount(3, two), 2); // 2 + 1
    EXPECT_EQ(headerSectionCount(4, two), 2);
    EXPECT_EQ(headerSectionCount(5, two), 3);
    EXPECT_EQ(headerSectionCount(4, none), 0);
}

TEST(HeaderLayout, HorizontalImportsTheCalculationCannotSolve) {
    test::loadEnglishTexts(); // the module's name
    struct Case {
        const char* regime;
        int trenches, pipes, returnType;
        int circuits, sections;
        std::optional<HeaderFault> fault;
        int fewestTrenches; // above the design's, with the same return type
    };
    const Case cases[] = {
        {"one pipe pair, reverse return", 2, 2, 0, 2, 2, HeaderFault::TwoReverseReturnSections, 3},
        {"three trenches: a ladder of two pairs", 3, 2, 0, 3, 3, std::nullopt, 4},
        {"one trench: one section, no pair", 1, 2, 0, 1, 1, std::nullopt, 3},
        {"two circuits a section, two sections", 2, 4, 0, 4, 2, HeaderFault::TwoReverseReturnSections, 3},
        {"3 pipes: 4.5 circuits round to 4, 1.5 a section to 2", 3, 3, 0, 4, 2,
         HeaderFault::TwoReverseReturnSections, 4},
        {"3 pipes, 4 trenches: 6 circuits", 4, 3, 0, 6, 3, std::nullopt, 5},
        {"one pipe, one trench: half a circuit rounds to none", 1, 1, 0, 0, 0, HeaderFault::NoCircuits, 2},
        {"one pipe, three trenches: 1.5 rounds to 2 circuits", 3, 1, 0, 2, 2,
         HeaderFault::TwoReverseReturnSections, 6},
        {"direct return lays out any sections", 2, 2, 1, 2, 2, std::nullopt, 3},
    };
    for (const Case& c : cases) {
        const BuilderModel b = importedHorizontal(c.trenches, c.pipes, c.returnType);
        const std::optional<ModuleHeaderFault> f = firstHeaderFault(b);
        EXPECT_EQ(b.manifold(0)->module(0)->GetCircuitUBound(), c.circuits) << c.regime;
        EXPECT_EQ(f.has_value(), c.fault.has_value()) << c.regime;
        if (f && c.fault) {
            EXPECT_EQ(f->fault, *c.fault) << c.regime;
            EXPECT_EQ(f->circuits, c.circuits) << c.regime;
            EXPECT_EQ(f->sections, c.sections) << c.regime;
            EXPECT_EQ(f->moduleName, QStringLiteral("Module 1")) << c.regime;
        }
        EXPECT_EQ(fewestWorkingTrenches(c.trenches, c.pipes, c.returnType), c.fewestTrenches) << c.regime;
    }
}

TEST(HeaderLayout, CircuitsOfSubCircuitsBehindAReverseReturnPair) {
    // Two bores a circuit, six single U-tube bores: three circuits, one a section.
    BuilderModel b;
    b.circuitLoopsPerInstallationUnit = 0.5;
    b.installationUnitTripsPerCircuit = 2;
    test::giveCircuits(b, 0, 0, 3);
    std::optional<ModuleHeaderFault> f = firstHeaderFault(b);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fault, HeaderFault::ReverseReturnSubCircuits);
    EXPECT_EQ(f->sections, 3);
    // One section has no pair for the sub-circuits to follow; direct return has none at all.
    test::giveCircuits(b, 0, 0, 1);
    EXPECT_FALSE(firstHeaderFault(b));
    test::giveCircuits(b, 0, 0, 3);
    b.manifold(0)->module(0)->returnType = 1;
    EXPECT_FALSE(firstHeaderFault(b));
}

TEST(HeaderLayout, TheFirstFaultyModuleOfTheSecondManifold) {
    BuilderModel b;
    test::giveCircuits(b, 0, 0, 3);
    b.addManifold();
    test::manifoldWithModules(b, 1, {4, 2});
    const std::optional<ModuleHeaderFault> f = firstHeaderFault(b);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->manifold, 1);
    EXPECT_EQ(f->module, 1);
    EXPECT_EQ(f->fault, HeaderFault::TwoReverseReturnSections);
}

TEST(HeaderLayout, TheMessageNamesTheInputToChange) {
    test::loadEnglishTexts();
    const BuilderModel b = importedHorizontal(2, 2);
    const ModuleHeaderFault f = *firstHeaderFault(b);
    const QString fromDesign = headerFaultMessage(f, b, WindowKind::HorizontalDesign);
    EXPECT_TRUE(fromDesign.contains(QStringLiteral("its 2 circuits line the header in 2 sections")))
        << fromDesign.toStdString();
    EXPECT_TRUE(fromDesign.contains(QStringLiteral("change \"Trench Number\" from 2 to 3")))
        << fromDesign.toStdString();
    EXPECT_TRUE(fromDesign.contains(QStringLiteral("\"Direct Return\" as the module's \"Return Type\"")))
        << fromDesign.toStdString();
    // Laid out by hand: the builder's own module inputs (2 x 1 + 1 circuits for 3 sections).
    const QString byHand = headerFaultMessage(f, b, WindowKind::None);
    EXPECT_FALSE(byHand.contains(QStringLiteral("trenches"))) << byHand.toStdString();
    EXPECT_TRUE(byHand.contains(QStringLiteral("give the module 3 or more circuits")))
        << byHand.toStdString();
    EXPECT_TRUE(byHand.endsWith(QStringLiteral("Nothing was exported."))) << byHand.toStdString();
}
