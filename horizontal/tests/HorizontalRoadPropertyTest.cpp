// The whole road of random horizontal designs: several inputs at once drawn
// inside their rules, the loads too, what the pages derive on leaving, then
// Calculate (its checks first), then the design file, cvnhz.ini and the zone
// file written and read back. Every run is sound or refused naming an input,
// shows no solver's words, and every file reads back equal. A few hundred
// designs a kind in the normal run; CORVANE_ROAD_DESIGNS sets the count.
#include "common/core/Resources.h"
#include "common/tests/RuleSweep.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/ui/DesignFrame.h"
#include "engineering/core/ExtraPower.h"
#include "horizontal/core/EnergySlabSlinky.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "horizontal/core/TrenchLengths.h"
#include "horizontal/tests/HorizontalFixture.h"
#include "horizontal/tests/HorizontalRoad.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/ZoneFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

using namespace cvn;
using namespace cvn::hz;
using cvn::hz::test::heldInput;

namespace {

int designsPerKind() {
    if (const char* n = std::getenv("CORVANE_ROAD_DESIGNS"))
        if (const int v = std::atoi(n); v > 0) return v;
    return 300;
}

// A kind of design: how the standard design becomes one, and the inputs its
// run reads.
struct Kind {
    const char* name;
    std::function<void(HorizontalDesign&)> make;
    std::vector<HzInput> inputs;
};

const std::vector<HzInput> kShared{
    HzInput::CoolingInlet,     HzInput::HeatingInlet,    HzInput::FlowRate,
    HzInput::SpecificHeat,     HzInput::FluidDensity,    HzInput::GroundTemperature,
    HzInput::SoilConductivity, HzInput::SoilDiffusivity, HzInput::AirTemperatureSwing,
    HzInput::WarmestDay,       HzInput::ColdestDay,      HzInput::PipeResistance,
    HzInput::PredictionTime,   HzInput::ShaftPower,      HzInput::MotorEfficiency,
    HzInput::AdditionalPower,
};

std::vector<HzInput> with(std::initializer_list<HzInput> more) {
    std::vector<HzInput> v = kShared;
    v.insert(v.end(), more);
    return v;
}

void makeSlinky(HorizontalDesign& d) {
    d.configurationType = SlinkyBelowDepth;
    d.pipeNumber = 1;
    d.slinkyDimension = {18, 36};
    d.trenchDimension = {20, 6, 36};
}

const std::vector<Kind>& kinds() {
    using D = HorizontalDesign&;
    const auto trench = {HzInput::TrenchSeparation,   HzInput::TrenchDepth,
                         HzInput::TrenchWidth,        HzInput::TrenchNumber,
                         HzInput::VerticalSeparation, HzInput::HorizontalSeparation,
                         HzInput::PipesPerTrench};
    std::vector<HzInput> straight = with(trench);
    std::vector<HzInput> fixed = straight;
    fixed.insert(fixed.end(), {HzInput::FieldWidth, HzInput::FieldLength});
    static const std::vector<Kind> all{
        {"Sized", [](D) {}, straight},
        {"Fixed", [](D d) { d.fixedLengthModeOn = true; }, fixed},
        // Three offset columns, whose trench is widened to 2.5 horizontal separations.
        {"ThreeOffsetColumns",
         [](D d) {
             d.configurationType = ThreeColumns;
             d.pipeNumber = 3;
             d.offsetOn = 1;
             d.trenchDimension[2] = 30;
         },
         straight},
        {"Slinky", makeSlinky,
         with({HzInput::TrenchSeparation, HzInput::TrenchDepth, HzInput::TrenchWidth, HzInput::TrenchNumber,
               HzInput::LoopPitch, HzInput::LoopDiameter})},
        // No slinky in fixed area mode: the window turns it into arrangement 1.
        {"SlinkyFixed",
         [](D d) {
             makeSlinky(d);
             d.fixedLengthModeOn = true;
             d.configurationType = OneColumn;
             d.pipeNumber = 1;
         },
         with({HzInput::TrenchSeparation, HzInput::TrenchDepth, HzInput::TrenchWidth, HzInput::FieldWidth,
               HzInput::FieldLength})},
        {"EnergySlab",
         [](D d) {
             d.energySlabModeOn = true;
             applyEnergySlabLayout(d);
             d.fixedAreaDimensions[0] = 120;
         },
         with({HzInput::RoomTemperature, HzInput::SlabDepth, HzInput::SlabPipeSpacing, HzInput::SlabThickness,
               HzInput::SlabConductivity, HzInput::SlabDiffusivity, HzInput::FieldWidth})},
    };
    return all;
}

// What the pages do when a box is left: the layout rules, the values the
// layout derives and the extra power page's input powers.
void settle(HorizontalDesign& d) {
    applyDepthRule(d);
    applyWidthRules(d);
    if (d.energySlabModeOn) {
        calculateEnergySlabThermalResistance(d);
        if (d.energySlabPipeSpacing != 0)
            d.energySlabPipeLines = std::max(
                1, int(std::nearbyint(std::min(d.fixedAreaDimensions[0] / d.energySlabPipeSpacing, 1e9))));
    } else if (d.fixedLengthModeOn) {
        CalculateTrenchNumberFromAreaAndSeparation(d);
    } else {
        CalculateWidthFromTrenchNumberAndSeparation(d);
    }
    d.extraKW[0] = requiredInputPower(d.extraKW[1], d.pumpMotorEfficiency);
    d.extraKW[3] = requiredInputPower(d.extraKW[4], d.coolingTowerMotorEfficiency[0]);
    d.extraKW[5] = requiredInputPower(d.extraKW[6], d.coolingTowerMotorEfficiency[1]);
}

// Random loads inside the loads rules: each zone's block loads scaled over
// five decades, now and then its hours and days drawn from their rules.
void drawLoads(HorizontalDesign& d, std::mt19937& rng, std::string& drawn) {
    std::uniform_real_distribution<double> u(0, 1);
    const InputRule block = loadsRule(LoadsInput::BlockLoad);
    for (const std::shared_ptr<Zone>& z : d.ZoneList) {
        const double f = std::pow(10.0, -2 + 5 * u(rng));
        for (int m = 0; m < 2; ++m)
            for (int b = 0; b < 4; ++b)
                z->setGains(b, m,
                            std::min(*block.max, QString::number(z->gains(b, m) * f, 'g', 6).toDouble()));
        if (u(rng) < 0.3)
            for (int m = 0; m < 2; ++m)
                z->setHours(m, cvn::test::randomValue(loadsRule(LoadsInput::FullLoadHours), rng));
        if (u(rng) < 0.3)
            z->setDays(std::round(cvn::test::randomValue(loadsRule(LoadsInput::DaysPerWeek), rng)));
        drawn += "loads x" + QString::number(f, 'g', 3).toStdString() + "; ";
    }
}

bool namesAnInput(const QString& message) {
    for (const HzInput input : everyInput<HzInput>())
        if (message.contains(horizontalRule(input).name, Qt::CaseInsensitive)) return true;
    for (const LoadsInput input : everyInput<LoadsInput>())
        if (message.contains(loadsRule(input).name, Qt::CaseInsensitive)) return true;
    return message == noLoadsRefusalText();
}

class HorizontalRoadProperty : public ::testing::TestWithParam<size_t> {
protected:
    static void SetUpTestSuite() { ASSERT_NE(loadResourceLibrary(1033), 0); }
};

} // namespace

TEST_P(HorizontalRoadProperty, RandomDesignsAreSoundOrRefusedNamingAnInputAndReopenEqual) {
    const Kind& kind = kinds()[GetParam()];
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString zonePath = QDir(dir.path()).filePath(QStringLiteral("road.zon"));
    std::mt19937 rng(4099 + unsigned(GetParam()));
    int sound = 0, refused = 0;
    const int count = designsPerKind();
    for (int n = 0; n < count; ++n) {
        HorizontalDesign d = cvn::hz::test::roadDesign(cvn::hz::test::standardDesign());
        kind.make(d);
        std::string drawn;
        // Three inputs of the kind at once, each inside its rule.
        std::vector<HzInput> inputs = kind.inputs;
        std::shuffle(inputs.begin(), inputs.end(), rng);
        for (int k = 0; k < 3; ++k) {
            const InputRule rule = horizontalRule(inputs[size_t(k)]);
            const double v = cvn::test::randomSpreadValue(rule, rng);
            const HorizontalDesign held = d;
            heldInput(inputs[size_t(k)])->set(d, v);
            drawn += rule.name.toStdString() + " " + QString::number(v, 'g', 10).toStdString() + "; ";
            // Leaving the box: an entry whose derived values leave their
            // rules is refused there, naming it, and the design keeps what
            // it held before the entry.
            if (const auto why = derivedRefusal(d)) {
                EXPECT_TRUE(namesAnInput(*why)) << why->toStdString();
                d = held;
                drawn += "(refused); ";
            }
        }
        drawLoads(d, rng, drawn);
        settle(d);
        SCOPED_TRACE(std::string(kind.name) + " design " + std::to_string(n) + ": " + drawn);

        const QStringList before = horizontalDesignFileLines(d);
        const CalculateOutcome out = Calculate(d);
        QString why;
        for (const CalcMessage& m : out.messages) {
            const QString t = m.text(resourceTexts());
            EXPECT_FALSE(cvn::test::showsSolverWords(t)) << t.toStdString();
            why += t + QLatin1Char(' ');
        }
        if (out.ok()) {
            ++sound;
            const HorizontalResults& r = d.results.value();
            for (int m = 0; m < 2; ++m) {
                EXPECT_TRUE(std::isfinite(r.requiredLength[m]) && std::isfinite(r.totalPipeLengthPerMode[m]))
                    << m;
                if (r.peakLoad[m] > 0 && !r.lengthFailed[m]) {
                    EXPECT_GT(r.requiredLength[m], 0.0) << m;
                }
                if (r.lengthFailed[m]) {
                    EXPECT_FALSE(out.messages.empty()) << "no length, no reason";
                }
                EXPECT_TRUE(cvn::test::soundTemperatureF(r.inletTemp[m])) << r.inletTemp[m];
                EXPECT_TRUE(cvn::test::soundTemperatureF(r.outletTemp[m])) << r.outletTemp[m];
                EXPECT_TRUE(cvn::test::soundTemperatureF(d.correctedGroundTemperature[m]))
                    << d.correctedGroundTemperature[m];
            }
        } else {
            ++refused;
            EXPECT_FALSE(out.messages.empty());
            EXPECT_TRUE(namesAnInput(why)) << why.toStdString();
            EXPECT_EQ(horizontalDesignFileLines(d), before) << "a refused run left the design changed";
        }

        // The design file, cvnhz.ini and the zone file, each read back equal:
        // the design file as the window saves it (with the digest of the
        // loads it holds), opened again with the loads of its zone file.
        HorizontalDesign saving = d;
        saving.loadsDigest = loadsDigest(d, horizontalLoadsRules(d));
        const QStringList lines = horizontalDesignFileLines(saving);
        HorizontalDesign back = cvn::hz::test::standardDesign();
        const DesignFileResult read =
            readHorizontalDesignLines(lines, back, QStringLiteral("/docs"), "R.cvn");
        EXPECT_TRUE(read.ok) << read.message.toStdString();
        if (read.ok) {
            takeCarriedLoads(back, d);
            EXPECT_EQ(horizontalDesignFileLines(back), lines);
            EXPECT_EQ(resultsStateOf(back), resultsStateOf(d));
        }
        const QStringList ini = horizontalSettingsFileLines(d);
        HorizontalDesign iniBack = cvn::hz::test::standardDesign();
        const SettingsFileResult readIni = readHorizontalSettingsLines(ini, iniBack, "cvnhz.ini");
        EXPECT_TRUE(readIni.ok) << readIni.message.toStdString();
        if (readIni.ok) {
            EXPECT_EQ(horizontalSettingsFileLines(iniBack), ini);
        }
        const QStringList zone =
            zoneFileLines(d.ZoneList, zoneFileConditionsOf(d), false, noHourlyFileText());
        ASSERT_TRUE(writeZoneFile(zonePath, zone));
        try {
            const ZoneFileContent z = readZoneFile(zonePath, QStringLiteral("Zone"), QString());
            EXPECT_EQ(zoneFileLines(z.zones, z.conditions, false, z.hourlyDataFile), zone);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "zone file refused: " << e.what();
        }
        if (::testing::Test::HasFailure()) return; // the first failing design, with its draw
    }
    // Both outcomes occur: a draw that is always refused tests nothing of the run.
    EXPECT_GT(sound, count / 10) << kind.name;
    RecordProperty("sound", sound);
    RecordProperty("refused", refused);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HorizontalRoadProperty, ::testing::Range(size_t(0), kinds().size()),
                         [](const auto& info) { return std::string(kinds()[info.param].name); });
