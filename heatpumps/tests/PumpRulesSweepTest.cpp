// Every number of a heat pump the editor saves, swept over its rule: on a
// standard model and on two random ones, each value either saves and reads
// back equal with a performance a heat pump can have where the loads windows
// evaluate it, or is refused before anything is written, naming the input.
#include "heatpumps/core/CoefficientFitting.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpCatalogueRules.h"
#include "heatpumps/core/PumpPerformance.h"

#include "RecordingSink.h"
#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/VbError.h"
#include "common/tests/RuleSweep.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace cvn;
using namespace cvn::test;

namespace {

// Fits every coefficient from the ratings, as the editor's Calculate buttons do.
void fitAll(pump& p) {
    RecordingSink sink;
    CoefficientFitter fitter(sink);
    for (int mode = 0; mode <= 1; ++mode)
        fitter.FitSourceCoefficients(p, mode);
    for (int t = 0; t <= 1; ++t)
        fitter.FitCorrectionCoefficients(p, t);
}

// A water-to-air model of 3 tons: cooling 36 kBtu/h at 85 F falling 0.2 per
// F, heating 30 kBtu/h at 50 F rising 0.4 per F; the second flow gives 5 %
// more capacity for 5 % less power.
pump standardPump() {
    pump p;
    NewDefaultPump(p, 0);
    p.name = QStringLiteral("WA-036");
    p.nominalFlow = 1200;
    for (int e = 0; e <= 5; ++e) {
        const double t = p.ewt[e].temperature;
        const bool cooling = e >= 3;
        const double capacity = cooling ? 36 - 0.2 * (t - 85) : 30 + 0.4 * (t - 50);
        const double power = cooling ? 2.6 + 0.02 * (t - 85) : 2.4 + 0.01 * (t - 50);
        for (int f = 0; f <= 1; ++f) {
            p.ewt[e].flowRate[f].flowRate = f == 0 ? 6 : 9;
            HeatMode& h = p.ewt[e].flowRate[f].HeatMode[cooling ? 0 : 1];
            h.capacity = capacity * (f == 0 ? 1 : 1.05);
            h.watts = power * (f == 0 ? 1 : 0.95);
        }
    }
    for (int k = 0; k <= 4; ++k)
        for (int m = 0; m <= 1; ++m) {
            const double step = k - 2;
            p.eat[k].capacityCorrection[m] = 1 + 0.02 * step * (m == 0 ? 1 : -1);
            p.eat[k].wattsCorrection[m] = 1 + 0.01 * step;
            p.elf[k].capacityCorrection[m] = 1 + 0.01 * step;
            p.elf[k].wattsCorrection[m] = 1 + 0.005 * step;
        }
    p.recommendedFlow[0] = 9;
    p.recommendedFlow[1] = 6;
    p.recommendedPressureDrop[0] = 12;
    p.recommendedPressureDrop[1] = 6;
    fitAll(p);
    return p;
}

// The standard model with every rating and factor moved at random by up to
// a third, refitted. A point's second-flow ratings keep their ratio to its
// first-flow ones within 2 %, as a catalogue's do: the model's one flow
// factor a mode must give each of them back.
pump randomPump(std::mt19937& rng) {
    pump p = standardPump();
    std::uniform_real_distribution<double> u(2.0 / 3, 4.0 / 3), jitter(0.98, 1.02);
    for (int e = 0; e <= 5; ++e)
        for (int m = 0; m <= 1; ++m) {
            const double capacity = u(rng), watts = u(rng);
            for (int f = 0; f <= 1; ++f) {
                p.ewt[e].flowRate[f].HeatMode[m].capacity *= capacity * (f == 1 ? jitter(rng) : 1.0);
                p.ewt[e].flowRate[f].HeatMode[m].watts *= watts * (f == 1 ? jitter(rng) : 1.0);
            }
        }
    p.nominalFlow = std::round(p.nominalFlow * u(rng));
    fitAll(p);
    return p;
}

// The rules of the numbers, in file order.
std::vector<PumpField> numberFields() {
    std::vector<PumpField> fields;
    pump p;
    forEachPumpNumber(p, [&](PumpField f, double&) { fields.push_back(f); });
    return fields;
}

// The number at a position of the walk.
double& numberAt(pump& p, size_t at) {
    double* found = nullptr;
    size_t i = 0;
    forEachPumpNumber(p, [&](PumpField, double& v) {
        if (i++ == at) found = &v;
    });
    return *found;
}

bool isCoefficient(PumpField f) {
    return f == PumpField::CapacityCoefficient || f == PumpField::PowerCoefficient ||
           f == PumpField::CapacityCorrectionCoefficient || f == PumpField::PowerCorrectionCoefficient;
}

// What the loads windows make of a model, worked out here on their own
// terms: each mode at the loop and load temperatures they start from (90 F
// cooling, 40 F heating; 67 F and 70 F air), with and without the load flow
// (the Average Block passes none), at the first rated source flow. Empty
// when sound: capacity and power finite and at least 0, a COP of at most 20
// where there is capacity, and the nominal flow a zone's 16 bits can hold.
QString unsoundForTheLoads(const pump& p) {
    const double loop[2] = {90, 40},
                 load[2] = {p.pumpType == 0 ? 67.0 : 55.0, p.pumpType == 0 ? 70.0 : 100.0};
    for (int mode = 0; mode <= 1; ++mode)
        for (double loadFlow : {0.0, p.nominalFlow}) {
            const PumpPerformance r = EvaluatePumpPerformance(p, mode, loop[mode], load[mode], loadFlow,
                                                              p.ewt[3].flowRate[0].flowRate);
            const QString at = QStringLiteral("mode %1 load flow %2: ").arg(mode).arg(loadFlow);
            if (!std::isfinite(r.capacity) || r.capacity < 0)
                return at + QStringLiteral("capacity %1").arg(r.capacity);
            if (!std::isfinite(r.power) || r.power < 0) return at + QStringLiteral("power %1").arg(r.power);
            if (r.capacity > 0 && !(r.capacity * 0.29307107 / r.power <= 20))
                return at + QStringLiteral("COP %1").arg(r.capacity * 0.29307107 / r.power);
        }
    try {
        (void)CInt(p.nominalFlow);
    } catch (const VbError&) {
        return QStringLiteral("nominal flow %1 beyond 16 bits").arg(p.nominalFlow);
    }
    return {};
}

class PumpRulesSweep : public ::testing::Test {
protected:
    void SetUp() override {
        loadTestTexts();
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
    }
    static QString folder() { return QDir(appDataPath()).filePath(QStringLiteral("sweep")); }
};

} // namespace

TEST_F(PumpRulesSweep, EveryNumberOverItsRuleSavesSoundOrIsRefusedByName) {
    std::mt19937 rng(71);
    const std::vector<pump> models{standardPump(), randomPump(rng), randomPump(rng)};
    for (const pump& model : models)
        ASSERT_EQ(pumpSeriesRefusal({model}), std::nullopt) << "the models themselves save";
    const std::vector<PumpField> fields = numberFields();
    const QString path = folder() + QStringLiteral("/s.hpd");
    const QString modes[2] = {GetResourceText(2839), GetResourceText(2840)};
    QStringList derived;
    for (PumpField f : {PumpField::FlowFactor, PumpField::CapacityCoefficient, PumpField::PowerCoefficient,
                        PumpField::CapacityCorrectionCoefficient, PumpField::PowerCorrectionCoefficient})
        derived << pumpFieldRule(f).name;
    int saved = 0, refused = 0;
    for (size_t m = 0; m < models.size(); ++m)
        for (size_t at = 0; at < fields.size(); ++at) {
            const InputRule rule = pumpFieldRule(fields[at]);
            for (double value : sweepValues(rule)) {
                SCOPED_TRACE(QStringLiteral("model %1, number %2 (%3) = %4")
                                 .arg(m)
                                 .arg(at)
                                 .arg(rule.name)
                                 .arg(value, 0, 'g', 17)
                                 .toStdString());
                pump p = models[m];
                numberAt(p, at) = value;
                if (!isCoefficient(fields[at])) fitAll(p); // a rating changed: the editor fits again
                const std::optional<QString> why = pumpSeriesRefusal({p});
                if (why) {
                    ++refused;
                    // The input swept, the mode whose fit it spoils, or a number
                    // the fit made of it (shown beside the ratings).
                    EXPECT_TRUE(why->contains(rule.name) || why->contains(modes[0]) ||
                                why->contains(modes[1]) ||
                                std::any_of(derived.begin(), derived.end(),
                                            [&](const QString& d) { return why->contains(d); }))
                        << why->toStdString();
                    EXPECT_TRUE(why->contains(p.name)) << why->toStdString();
                    EXPECT_FALSE(showsSolverWords(*why)) << why->toStdString();
                    continue;
                }
                ++saved;
                const QString unsound = unsoundForTheLoads(p);
                EXPECT_TRUE(unsound.isEmpty()) << unsound.toStdString();
                ASSERT_TRUE(WritePumpSeriesFile(path, p.mfgInfo, p.seriesInfo, {p}));
                const PumpSeriesFileContents back = ParsePumpSeriesFile(path);
                ASSERT_EQ(back.error.number, 0) << back.error.messageText.toStdString();
                ASSERT_EQ(back.pumps.size(), 1u);
                EXPECT_TRUE(back.pumps[0] == p) << "reads back equal";
            }
        }
    // Both outcomes occur: the sweep reaches past what a heat pump can do.
    EXPECT_GT(saved, 1000);
    EXPECT_GT(refused, 100);
}

// Every number just outside its rule, or no number at all, is refused before
// a write, naming the pump and the input, and the file on disk stays as it
// was: the check walks every number the writer writes.
TEST_F(PumpRulesSweep, EveryNumberOutsideItsRuleIsRefusedBeforeAWrite) {
    const pump model = standardPump();
    const std::vector<PumpField> fields = numberFields();
    const QString path = folder() + QStringLiteral("/s.hpd");
    ASSERT_TRUE(WritePumpSeriesFile(path, model.mfgInfo, model.seriesInfo, {model}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    for (size_t at = 0; at < fields.size(); ++at) {
        const InputRule rule = pumpFieldRule(fields[at]);
        const double span = *rule.max - *rule.min;
        for (double value : {*rule.max + span * 1e-6 + 1e-9, *rule.min - span * 1e-6 - 1e-9, std::nan("")}) {
            SCOPED_TRACE(
                QStringLiteral("number %1 (%2) = %3").arg(at).arg(rule.name).arg(value).toStdString());
            pump p = model;
            numberAt(p, at) = value;
            const std::optional<QString> why = pumpSeriesRefusal({p});
            ASSERT_TRUE(why.has_value());
            EXPECT_TRUE(why->contains(rule.name) && why->contains(p.name)) << why->toStdString();
            QString error;
            EXPECT_FALSE(WritePumpSeriesFile(path, p.mfgInfo, p.seriesInfo, {p}, &error));
            EXPECT_TRUE(error.contains(rule.name)) << error.toStdString();
        }
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
}
