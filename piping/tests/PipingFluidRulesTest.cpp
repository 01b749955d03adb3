// The Fluid page's inputs each have one rule, which its box, the piping
// data file (.qfd) and the settings file (cvnfd.ini) all apply: a value in
// range or on a bound is taken; one beyond a bound, or text that is no
// number, is refused by the box (the value held stays, and a message says
// why) and by both readers (naming the file and the line).
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingInputRules.h"
#include "piping/core/PipingSettingsFile.h"
#include "piping/ui/PipingFluidPanel.h"

#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "engineering/core/FluidFreezing.h"
#include "engineering/core/FluidsList.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;

namespace {

struct Entry {
    const char* text; // as typed, or as a file line holds it
    bool taken;
    double us; // the value taken (US units)
};

// One input of the Fluid page: its box, its member, its rule, and a value
// that marks its line in the files (no other line holds that text).
struct FluidInput {
    const char* name;
    const char* box; // objectName of its edit
    double& (*member)(PipingDesign&);
    const InputRule& (*rule)(const PipingInputRules&);
    double marker;
    bool inSettingsFile; // the flows are kept by the data file only
    std::vector<Entry> entries;
};

const std::vector<FluidInput>& inputs() {
    static const std::vector<FluidInput> table = {
        {"peak load flow (gpm)",
         "FLFlowRateText_0",
         [](PipingDesign& d) -> double& { return d.flowRate[0]; },
         [](const PipingInputRules& r) -> const InputRule& { return r.flowRate[0]; },
         31.5,
         false,
         {{"45", true, 45},
          {"1000000", true, 1e6},
          {"1000001", false, 0},
          {"-1", false, 0},
          {"abc", false, 0}}},
        {"purge flow (gpm)",
         "FLFlowRateText_2",
         [](PipingDesign& d) -> double& { return d.flowRate[2]; },
         [](const PipingInputRules& r) -> const InputRule& { return r.flowRate[2]; },
         91.5,
         false,
         {{"120.25", true, 120.25}, {"1000000", true, 1e6}, {"-0.01", false, 0}, {"1e", false, 0}}},
        {"maximum purge velocity (ft/s)",
         "FLPurgingVelocityText_1",
         [](PipingDesign& d) -> double& { return d.fluid.purgingTargetVelocity[1]; },
         [](const PipingInputRules& r) -> const InputRule& { return r.targetVelocity; },
         99.5,
         true,
         {{"150", true, 150}, {"1000000", true, 1e6}, {"-0.5", false, 0}, {"x", false, 0}}},
        {"antifreeze (%)",
         "FLPercentAntifreezeText",
         [](PipingDesign& d) -> double& { return d.fluid.percentAntifreeze; },
         [](const PipingInputRules& r) -> const InputRule& { return r.percentAntifreeze; },
         21.5,
         true,
         {{"35", true, 35},
          {"0", true, 0},
          {"100", true, 100},
          {"100.5", false, 0},
          {"-1", false, 0},
          {"abc", false, 0}}},
        {"density (lb/ft3)",
         "FLFluidDensityText",
         [](PipingDesign& d) -> double& { return d.fluid.fluidDensity; },
         [](const PipingInputRules& r) -> const InputRule& { return r.density; },
         61.125,
         true,
         {{"64", true, 64}, {"10000", true, 10000}, {"0", false, 0}, {"10001", false, 0}, {"abc", false, 0}}},
        {"specific heat (Btu/(lb F))",
         "FLSpecificHeatText",
         [](PipingDesign& d) -> double& { return d.fluid.specificHeat; },
         [](const PipingInputRules& r) -> const InputRule& { return r.specificHeat; },
         .975,
         true,
         {{"0.9", true, .9}, {"10000", true, 10000}, {"0", false, 0}, {"-1", false, 0}, {"abc", false, 0}}},
        {"viscosity (lbf s/ft2)",
         "FLViscosityText",
         [](PipingDesign& d) -> double& { return d.fluid.viscosity; },
         [](const PipingInputRules& r) -> const InputRule& { return r.viscosity; },
         3.5e-05,
         true,
         {{"2.5E-05", true, 2.5e-05}, {"10000", true, 10000}, {"0", false, 0}, {"NaN", false, 0}}},
        {"design temperature (F)",
         "PIDesignTemperatureText",
         [](PipingDesign& d) -> double& { return d.fluid.designTemp; },
         [](const PipingInputRules& r) -> const InputRule& { return r.designTemp; },
         41.25,
         true,
         {{"40", true, 40}, {"212", true, 212}, {"212.5", false, 0}, {"-5", false, 0}, {"abc", false, 0}}},
    };
    return table;
}

void writeLines(const QString& path, const QStringList& lines) {
    TextFileWriter writer;
    for (const QString& line : lines)
        writer.line(line);
    ASSERT_TRUE(writer.commit(path));
}

QStringList readLines(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last line end
    return lines;
}

class PipingFluidRules : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef PIPING_TEST_TEXTS
        static const bool loaded = loadResourceLibraryFile(QStringLiteral(PIPING_TEST_TEXTS));
        ASSERT_TRUE(loaded);
#endif
        ASSERT_TRUE(dir.isValid());
        setMsgBoxAnswerer([this](const MsgBoxCall& call) {
            messages << call.text;
            return vbOK;
        });
    }
    void TearDown() override {
        setMsgBoxAnswerer(nullptr);
    }

    // A design whose Fluid page values mark their lines; an antifreeze, so
    // that its percentage is its own.
    static PipingDesign markedDesign() {
        PipingDesign d;
        d.fluid.fluidType = 1;
        d.fluid.autoFluidEntryOn = false;
        d.fluid.byWeightOn = false;
        for (const FluidInput& input : inputs())
            input.member(d) = input.marker;
        return d;
    }

    // The line of a file holding the input's marker (-1 when none); the
    // files write it with or without a zero before the point.
    static int markerLine(const QStringList& lines, const FluidInput& input) {
        int at = -1;
        for (int i = 0; i < lines.size(); ++i) {
            bool ok = false;
            if (QLocale::c().toDouble(lines[i], &ok) != input.marker || !ok) continue;
            EXPECT_EQ(at, -1) << input.name << ": marker not unique";
            at = i;
        }
        return at;
    }

    // Reads the lines with the input's line replaced: the value taken, or
    // the refusal's line (0 when taken).
    template <typename Read>
    std::pair<int, double> readWith(QStringList lines, int at, const char* text, const QString& path,
                                    const FluidInput& input, Read read) {
        lines[at] = QLatin1String(text);
        writeLines(path, lines);
        try {
            PipingDesign back = read();
            return {0, input.member(back)};
        } catch (const InputRefused& e) {
            EXPECT_TRUE(e.refusal().message().contains(QFileInfo(path).fileName()))
                << e.refusal().message().toStdString();
            EXPECT_FALSE(e.refusal().what.isEmpty());
            return {e.refusal().line, 0.0};
        }
    }

    QTemporaryDir dir;
    QStringList messages;
};

} // namespace

TEST_F(PipingFluidRules, TheBoxTakesWhatTheRuleTakesAndSaysWhyElse) {
    const PipingInputRules rules = pipingInputRules();
    for (const FluidInput& input : inputs()) {
        for (const Entry& e : input.entries) {
            SCOPED_TRACE(std::string(input.name) + " typed \"" + e.text + "\"");
            PipingDesign design = markedDesign();
            HydraulicOptions options;
            PipingFluidPanel panel(design, options);
            auto* edit = panel.findChild<QLineEdit*>(QLatin1String(input.box));
            ASSERT_TRUE(edit);
            NumericBox* box = nullptr;
            for (NumericBox* b : panel.findChildren<NumericBox*>())
                if (b->edit() == edit) box = b;
            ASSERT_TRUE(box);
            messages.clear();
            const double before = input.member(design);
            edit->setText(QLatin1String(e.text));
            box->leave();
            const double held = input.member(design);
            // Text that is not all one number takes nothing's place.
            bool number = false;
            number = std::isfinite(QLocale::c().toDouble(QString::fromLatin1(e.text).trimmed(), &number)) &&
                     number;
            // The strength box holds, besides its rule, to the strengths whose
            // freezing point is published (methanol by volume: not 100 %).
            const bool taken =
                e.taken && (edit != panel.FLPercentAntifreezeText ||
                            withinPublishedStrength(design.fluid.fluidType, e.us, design.fluid.byWeightOn));
            if (taken) {
                EXPECT_EQ(held, e.us);
                EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
            } else if (!number) {
                // The value held stays, and the reason.
                EXPECT_EQ(held, before);
                ASSERT_EQ(messages.size(), 1);
                EXPECT_TRUE(messages[0].contains(input.rule(rules).name)) << messages[0].toStdString();
            } else {
                // The value the design held (never the rule's replacement), and the reason.
                EXPECT_EQ(held, before);
                ASSERT_EQ(messages.size(), 1);
                EXPECT_TRUE(messages[0].contains(input.rule(rules).name)) << messages[0].toStdString();
            }
            // The box shows what the design holds: the entry as typed, or the value kept.
            if (taken)
                EXPECT_EQ(QLocale::c().toDouble(edit->text()), e.us) << edit->text().toStdString();
            else
                EXPECT_EQ(edit->text(), box->displayText());
        }
    }
}

// While the user types, an entry the rule refuses is not stored: "0.8" can
// be typed into a box that refuses 0, and nothing is replaced under the
// cursor.
TEST_F(PipingFluidRules, TypingThroughARefusedValueReplacesNothing) {
    PipingDesign design = markedDesign();
    HydraulicOptions options;
    PipingFluidPanel panel(design, options);
    QLineEdit* cp = panel.FLSpecificHeatText;
    for (const char* typed : {"0", "0.", "0.8"}) {
        cp->setText(QLatin1String(typed));
        EXPECT_EQ(cp->text(), QLatin1String(typed));
    }
    EXPECT_EQ(design.fluid.specificHeat, 0.8);
    EXPECT_TRUE(messages.isEmpty());
    // Metric: 3.35 kJ/(kg K) is 0.8 Btu/(lb F) at 4.1868 kJ/(kg K) per Btu/(lb F).
    panel.setMetric(true);
    cp->setText(QStringLiteral("3.35"));
    EXPECT_NEAR(design.fluid.specificHeat, 3.35 / 4.1868, 1e-4);
}

TEST_F(PipingFluidRules, TheDataFileTakesWhatTheRuleTakes) {
    const QString path = dir.filePath(QStringLiteral("fluid.qfd"));
    savePipingDesign(markedDesign(), path);
    const QStringList lines = readLines(path);
    for (const FluidInput& input : inputs()) {
        const int at = markerLine(lines, input);
        ASSERT_GE(at, 0) << input.name;
        for (const Entry& e : input.entries) {
            SCOPED_TRACE(std::string(input.name) + " \"" + e.text + "\"");
            const auto [refusedLine, value] = readWith(
                lines, at, e.text, path, input, [&] { return readPipingDesign(path, PipingDesign()); });
            if (e.taken) {
                EXPECT_EQ(refusedLine, 0);
                EXPECT_EQ(value, e.us);
            } else {
                EXPECT_EQ(refusedLine, at + 1);
            }
        }
    }
}

TEST_F(PipingFluidRules, TheSettingsFileTakesWhatTheRuleTakes) {
    const QString path = dir.filePath(QStringLiteral("cvnfd.ini"));
    const QStringList lines = pipingSettingsLines(markedDesign(), PipingWindowSettings());
    for (const FluidInput& input : inputs()) {
        if (!input.inSettingsFile) continue;
        const int at = markerLine(lines, input);
        ASSERT_GE(at, 0) << input.name;
        for (const Entry& e : input.entries) {
            SCOPED_TRACE(std::string(input.name) + " \"" + e.text + "\"");
            const auto [refusedLine, value] = readWith(lines, at, e.text, path, input, [&] {
                PipingDesign back;
                PipingWindowSettings window;
                readPipingSettings(path, back, window);
                return back;
            });
            if (e.taken) {
                EXPECT_EQ(refusedLine, 0);
                EXPECT_EQ(value, e.us);
            } else {
                EXPECT_EQ(refusedLine, at + 1);
            }
        }
    }
}
