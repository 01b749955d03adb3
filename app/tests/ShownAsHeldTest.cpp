// What a design window shows is what its design holds, after typing, after
// a refused or a completed Calculate, after a method switch and on reopening:
// a value the run would replace is refused at the box or replaced saying so,
// naming the input; a value held is never shown as 0; a result no run has
// worked out shows nothing.

#include "DesignWindowsFixture.h"

#include "borehole/core/BoreholeDesignFile.h"
#include "loads/tests/LoadsTestSupport.h"

#include <QComboBox>
#include <QRadioButton>
#include <cmath>

using namespace cvn;
using namespace cvn::app::test;

namespace {

void pickMethod(DesignWindows& t, QWidget* design, int method) {
    auto* box = t.in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
    box->setCurrentIndex(method);
    emit box->activated(method);
    QApplication::processEvents();
}

QString textOf(QWidget* window, const QString& name) {
    if (auto* e = window->findChild<QLineEdit*>(name)) return e->text();
    if (auto* l = window->findChild<QLabel*>(name)) return l->text();
    ADD_FAILURE() << "no " << name.toStdString();
    return {};
}

const BoreholeDesign& boreholeOf(QWidget* x) {
    return dynamic_cast<frmBHDesign&>(*x).designValues();
}

} // namespace

// A bore length of 0.01 ft typed in the Monthly method is the length held,
// shown in both length boxes (never as 0, which leaving a box would turn
// into the 300 ft of an empty entry), run or refused as such, and opened
// again so.
TEST_F(DesignWindows, ATinyBoreLengthIsShownRunAndReopenedAsTyped) {
    blockWithLoads();
    trigger("NewBorehole");
    QWidget* design = w->ActiveForm();
    link(design);
    calculate(design);
    pickMethod(*this, design, 1);
    type(design, "PASeparationText_2", QStringLiteral("0.01"));
    ASSERT_EQ(boreholeOf(design).fixedBoreLength, 0.01) << messages.join(u'|').toStdString();
    calculate(design);
    EXPECT_EQ(boreholeOf(design).fixedBoreLength, 0.01) << messages.join(u'|').toStdString();
    for (const char* box : {"PASeparationText_2", "PASeparationText_3"}) {
        EXPECT_EQ(textOf(design, QString::fromLatin1(box)), QStringLiteral("0.01")) << box;
        // Leaving the box again changes nothing.
        type(design, box, textOf(design, QString::fromLatin1(box)));
        EXPECT_EQ(boreholeOf(design).fixedBoreLength, 0.01) << box;
    }
    const QString path = documentsFolder() + QStringLiteral("/tiny bores.cvn");
    saveDesignAs(design, path);
    closeAll();
    QWidget* reopened = openDesignFile(path);
    ASSERT_NE(D(reopened), nullptr) << messages.join(u'|').toStdString();
    EXPECT_EQ(boreholeOf(reopened).fixedBoreLength, 0.01);
    EXPECT_EQ(textOf(reopened, QStringLiteral("PASeparationText_2")), QStringLiteral("0.01"));
}

// A U-tube bore's resistance is worked out of its pipes and grout at every
// Calculate: its box is shown, not typed (a typed value would be replaced
// without a word); a probe's entered resistance is typed. A design that
// holds another resistance (a file of it) shows it again after a refused
// run, although the run worked one out on its way.
TEST_F(DesignWindows, ABoreholeResistanceShowsWhatTheDesignHoldsAfterARefusedRun) {
    trigger("NewBorehole");
    QWidget* design = w->ActiveForm();
    auto* box = in<QLineEdit>(design, QStringLiteral("PIThermalResistanceText"));
    EXPECT_TRUE(box->isReadOnly());
    in<QRadioButton>(design, QStringLiteral("PIConfigurationOption_3"))->click();
    QApplication::processEvents();
    in<QComboBox>(design, QStringLiteral("PICoaxialSourceCombo"))->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_FALSE(box->isReadOnly()) << "a probe's entered resistance";
    in<QRadioButton>(design, QStringLiteral("PIConfigurationOption_0"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(box->isReadOnly());

    const QString path = documentsFolder() + QStringLiteral("/held resistance.cvn");
    saveDesignAs(design, path);
    closeAll();
    BoreholeDesign held;
    ASSERT_TRUE(readBoreholeDesignFile(path, held, documentsFolder()).ok);
    held.boreholeResistance = 7.655;
    ASSERT_TRUE(writeBoreholeDesignFile(path, held).ok);
    QWidget* opened = openDesignFile(path);
    ASSERT_NE(D(opened), nullptr) << messages.join(u'|').toStdString();
    ASSERT_EQ(boreholeOf(opened).boreholeResistance, 7.655);
    ASSERT_EQ(textOf(opened, QStringLiteral("PIThermalResistanceText")), QStringLiteral("7.655"));
    // No loads: refused after the bore's resistance was worked out.
    messages.clear();
    calculate(opened);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_NE(D(opened)->resultsState(), ResultsState::Current);
    EXPECT_EQ(boreholeOf(opened).boreholeResistance, 7.655);
    EXPECT_EQ(textOf(opened, QStringLiteral("PIThermalResistanceText")), QStringLiteral("7.655"));
}

// Parallel circuits a run lowers to what the minimum circuit flow allows
// are said, naming the input, the mode and both numbers; the box shows the
// number held. The block's 100 kBtu/h cooling peak at 3 gpm/ton is 25 gpm.
TEST_F(DesignWindows, SurfaceWaterCircuitsLoweredByARunAreSaidAndShown) {
    auto [design, block] = linkedSurfaceWater();
    ASSERT_NE(design, nullptr);
    auto& sw = dynamic_cast<frmSWDesign&>(*design);
    for (const char* entered : {"20", "32767"}) {
        SCOPED_TRACE(entered);
        type(design, "PIParallelLoopsText_0", QString::fromLatin1(entered));
        messages.clear();
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
        const int most = int(std::floor(25.0 / sw.design().minflowRate[0]));
        ASSERT_LT(most, 20);
        EXPECT_EQ(sw.design().parallelLoopNumber[0], most);
        EXPECT_EQ(textOf(design, QStringLiteral("PIParallelLoopsText_0")), QString::number(most));
        const QString said = messages.filter(surfaceWaterRule(SwInput::ParallelCircuits).name).join(u'|');
        EXPECT_TRUE(said.contains(QStringLiteral(" %1 ").arg(QLatin1String(entered))) &&
                    said.contains(QStringLiteral(" %1:").arg(most)) &&
                    said.contains(QStringLiteral("25 gpm")))
            << messages.join(u'|').toStdString();
    }
    (void)block;
}

// A refusal names the inputs that make it, with their values: a shallow
// horizontal trench under a wide air swing, a surface water inlet on the
// wrong side of its water (with where each is changed). The surface water
// window's own inlet box refuses such an inlet; it comes from the loads
// window the design is linked to.
TEST_F(DesignWindows, ARefusalNamesTheInputsThatMakeIt) {
    struct Case {
        const char* newItem;
        std::vector<std::pair<const char*, const char*>> typed;
        double heatingInletOfTheLoads; // set in the loads window, 0: none
        std::vector<QString> named;
    };
    const Case cases[] = {
        {"NewHorizontal",
         {{"SOAirTempSwingText", "60"}, {"PASeparationText_1", "2"}},
         0,
         {QStringLiteral("Air temperature swing of 60 °F"), QStringLiteral("Trench depth of 2 ft")}},
        {"NewSurfaceWater",
         {},
         40,
         {QStringLiteral("40 °F"), QStringLiteral("39.2 °F"), QStringLiteral("Fluid page"),
          QStringLiteral("Surface Water page")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newItem);
        QWidget* block = blockWithLoads();
        L(block)->setInletTemp(1, 38);
        trigger(c.newItem);
        QWidget* design = w->ActiveForm();
        link(design);
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
        for (const auto& [box, text] : c.typed)
            type(design, box, QString::fromLatin1(text));
        if (c.heatingInletOfTheLoads > 0) {
            L(block)->setInletTemp(1, c.heatingInletOfTheLoads);
            activate(block);
            activate(design); // the pull
        }
        messages.clear();
        calculate(design);
        const QString said = messages.join(u'|');
        for (const QString& name : c.named)
            EXPECT_TRUE(said.contains(name)) << name.toStdString() << ": " << said.toStdString();
        closeAll();
    }
}

// A field of thousands of bores shows the length of each, not 0.0: 32767
// bores in one row share the total length (each a few hundredths of a foot,
// shown as they are).
TEST_F(DesignWindows, ABoreOfAFieldOfThousandsShowsItsLength) {
    blockWithLoads();
    trigger("NewBorehole");
    QWidget* design = w->ActiveForm();
    link(design);
    type(design, "PAPatternRowsText_1", QStringLiteral("1"));
    type(design, "PAPatternRowsText_0", QStringLiteral("32767"));
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
    ASSERT_EQ(boreholeOf(design).numberOfBoreholes, 32767) << messages.join(u'|').toStdString();
    for (int m = 0; m < 2; ++m) {
        const double total = textOf(design, QStringLiteral("CATotalLengthLabel_%1").arg(m)).toDouble();
        const double each = textOf(design, QStringLiteral("CABoreholeLengthLabel_%1").arg(m)).toDouble();
        ASSERT_GT(total, 0);
        EXPECT_NEAR(each, total / 32767, 0.05 * total / 32767) << m;
    }
}

// A design calculated in Design Day and switched to the Monthly method shows
// no annual energy of a Monthly run that has not been made.
TEST_F(DesignWindows, AMethodNotRunShowsNoEnergy) {
    ASSERT_NO_FATAL_FAILURE(test::installSampleCatalogue());
    QWidget* block = blockWithLoads();
    click(block, "LOSelectCommand");
    auto* models = in<QComboBox>(block, QStringLiteral("LOPumpNameCombo"));
    ASSERT_GT(models->count(), 1);
    models->setEditText(models->itemText(1));
    in<QLineEdit>(block, QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("4"));
    click(block, "LOSelectPumpCommand");
    QApplication::processEvents();
    trigger("NewBorehole");
    QWidget* design = w->ActiveForm();
    link(design);
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
    pickMethod(*this, design, 1);
    for (int m = 0; m < 2; ++m)
        EXPECT_EQ(textOf(design, QStringLiteral("CAEnergyUsageLabel_%1").arg(m)), QString()) << m;
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
    EXPECT_NE(textOf(design, QStringLiteral("CAEnergyUsageLabel_0")), QString());
}
