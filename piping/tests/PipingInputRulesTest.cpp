// The piping input rules as the readers apply them: every value a rule
// refuses (out of range, not a number, a section out of place, a dropped
// or added line) refuses the file naming the file and its line, and the
// design held before stays as it was; the check before a run names the
// first refused input.
#include "piping/core/PipingInputRules.h"

#include "common/core/InputRules.h"
#include "common/core/VbError.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingSettingsFile.h"
#include "piping/tests/PipingTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

void writeLines(const QString& path, const QStringList& lines) {
    ASSERT_TRUE(overwriteLines(path, lines));
}

// Where a refused read stopped: the line (1-based), or 0 when the file was read.
struct ReadOutcome {
    int line = 0;
    QString message;
};

ReadOutcome readRefusal(const std::function<void()>& read) {
    try {
        read();
    } catch (const InputRefused& e) {
        return {e.refusal().line, e.refusal().message()};
    }
    return {};
}

class PipingInputRulesTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("loop.qfd");
        // A header over two circuits, saved with its tree file.
        const QString header = add(PipePairUnit);
        add(CircuitUnit, header);
        add(CircuitUnit, header);
        design.network = net;
        savePipingDesign(design, path);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        lines = QString::fromUtf8(f.readAll()).split("\r\n");
        lines.removeLast(); // after the last line end
    }
    int lineOf(const char* marker) const { return static_cast<int>(lines.indexOf(QLatin1String(marker))); }

    QTemporaryDir dir;
    QString path;
    PipingDesign design;
    QStringList lines;
};

} // namespace

// The data file: one case per rule the reader applies, each a value the
// engine could not use. Line indexes count from 0; the refusal names line + 1.
TEST_F(PipingInputRulesTest, DataFileRefusesWhatTheDesignCannotUse) {
    const int layout = lineOf("Layout Tab");
    const int fluids = lineOf("Fluids Tab");
    const int kinds = lineOf("Unit Kinds");
    // Unit 0 starts at index 4: type, three names, configuration, key, three
    // volumes, pump flag and name, flow count, 4 x 10 mode values, pipe
    // count, then pipe 0's name and length (index 58).
    constexpr int supplyLength = 58;
    const int fittingRate = kinds - 9;
    struct Case {
        const char* what;
        int index;       // the line spoiled
        QString text;    // its new text
        int refusedLine; // the line the refusal names (1-based)
    };
    const Case cases[] = {
        {"flow mode 7 (an index past the three modes)", layout + 8, "7", layout + 9},
        {"flow mode -1", layout + 8, "-1", layout + 9},
        {"flow mode not a number", layout + 8, "abc", layout + 9},
        {"supply length -150 ft", supplyLength, "-150", supplyLength + 1},
        {"supply length 1e300 ft", supplyLength, "1E+300", supplyLength + 1},
        {"peak flow negative", fluids + 1, "-20", fluids + 2},
        {"fluid type 99", fluids + 7, "99", fluids + 8},
        {"antifreeze -50 %", fluids + 9, "-50", fluids + 10},
        {"density 0", fluids + 10, "0", fluids + 11},
        {"viscosity not a number", fluids + 12, "abc", fluids + 13},
        {"viscosity NaN", fluids + 12, "NaN", fluids + 13},
        {"viscosity negative", fluids + 12, "-3E-05", fluids + 13},
        {"balancing-valve fitting rate 30000 (the box allows 10000)", fittingRate, "30000", fittingRate + 1},
        {"a number with text after it", fluids + 1, "30abc", fluids + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList spoiled = lines;
        spoiled[c.index] = c.text;
        writeLines(path, spoiled);
        const ReadOutcome out = readRefusal([&] { readPipingDesign(path, design); });
        EXPECT_EQ(out.line, c.refusedLine) << out.message.toStdString();
        EXPECT_TRUE(out.message.contains(QStringLiteral("loop.qfd"))) << out.message.toStdString();
    }
    // The same lines unspoiled read back.
    writeLines(path, lines);
    EXPECT_EQ(readRefusal([&] { readPipingDesign(path, design); }).line, 0);
}

// The stored flow state of every pipe and fitting (flow, velocity, Reynolds
// number, pressure drop, resistance coefficient per flow mode) is read by
// its rule: a negative value, one too large, not a number, text or an empty
// line refuses the file naming the file, the line and the input; 0 reads.
TEST_F(PipingInputRulesTest, StoredFlowRecordsAreReadByTheirRules) {
    constexpr int supplyLength = 58; // as above
    constexpr int perPipe = 8 + 5 * kFlowModeCount;
    const int pipeFlows = supplyLength + 7; // after size, type, extra length, bores and volume
    // After both pipes: the category count, the first list's count and the
    // first fitting's type, name, size, type, length and volume.
    const int fittingFlows = supplyLength - 1 + 2 * perPipe + 1 + 1 + 6;
    const char* names[] = {"Flow Rate", "Velocity", "Reynolds Number", "Pressure Drop",
                           "Resistance Coefficient"};
    struct Record {
        const char* what;
        int first; // index of its flow rate line
    };
    const Record records[] = {
        {"supply pipe, peak load", pipeFlows},
        {"supply pipe, purge", pipeFlows + 5 * PurgeFlowMode},
        {"return pipe, equipment", pipeFlows + perPipe + 5},
        {"first supply fitting, peak load", fittingFlows},
        {"first supply fitting, purge", fittingFlows + 5 * PurgeFlowMode},
    };
    const char* refused[] = {"-5", "1E+308", "nan", "abc", "", "-1E-300"};
    for (const Record& r : records)
        for (int field = 0; field < 5; ++field) {
            const int index = r.first + field;
            for (const char* value : refused) {
                SCOPED_TRACE(std::string(r.what) + ", " + names[field] + " = '" + value + "'");
                QStringList spoiled = lines;
                spoiled[index] = QString::fromLatin1(value);
                writeLines(path, spoiled);
                const ReadOutcome out = readRefusal([&] { readPipingDesign(path, design); });
                EXPECT_EQ(out.line, index + 1) << out.message.toStdString();
                EXPECT_TRUE(out.message.contains(QStringLiteral("loop.qfd"))) << out.message.toStdString();
                EXPECT_TRUE(out.message.contains(QString::fromLatin1(names[field])))
                    << out.message.toStdString();
            }
            QStringList zero = lines;
            zero[index] = QStringLiteral("0");
            writeLines(path, zero);
            EXPECT_EQ(readRefusal([&] { readPipingDesign(path, design); }).line, 0) << r.what << field;
        }
}

// A line dropped or added anywhere shifts what follows: the file is refused,
// never read with every later value moved.
TEST_F(PipingInputRulesTest, ADroppedOrAddedLineRefusesTheFile) {
    int refused = 0;
    int tried = 0;
    for (int i = 3; i < lines.size(); i += 7) {
        QStringList dropped = lines;
        dropped.removeAt(i);
        writeLines(path, dropped);
        bool failed = false;
        try {
            readPipingDesign(path, design);
        } catch (const InputRefused&) {
            failed = true;
        } catch (const VbError&) {
            failed = true;
        }
        ++tried;
        if (failed)
            ++refused;
        else
            ADD_FAILURE() << "line " << i + 1 << " dropped and the file read";
    }
    EXPECT_EQ(refused, tried);
    QStringList added = lines;
    added << QStringLiteral("0");
    writeLines(path, added);
    EXPECT_EQ(readRefusal([&] { readPipingDesign(path, design); }).line, lines.size() + 1);
}

// The settings file: a refused value names its line and leaves the design
// and the window settings as they were (not half read).
TEST_F(PipingInputRulesTest, SettingsFileRefusesAndKeepsTheDesign) {
    const QStringList good = pipingSettingsLines(PipingDesign(), PipingWindowSettings());
    const int fluids = static_cast<int>(good.indexOf(QStringLiteral("Fluids Tab")));
    const int automation = static_cast<int>(good.indexOf(QStringLiteral("Automation Tab")));
    const QString ini = dir.filePath("cvnfd.ini");
    struct Case {
        const char* what;
        int index;
        QString text;
    };
    const Case cases[] = {
        {"flow mode 9", 6, "9"},
        {"fluid type 99", fluids + 4, "99"},
        {"antifreeze -50 %", fluids + 6, "-50"},
        {"density 0", fluids + 7, "0"},
        {"density -62.4", fluids + 7, "-62.4"},
        {"outlet pipe size 999", automation + 5, "999"},
        {"circuits per parallel loop 0", automation + 35, "0"},
        {"circuits per one-way length -2", automation + 36, "-2"},
        {"design temperature -10 F (its box allows 0 to 212)", automation + 37 + 22, "-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList spoiled = good;
        spoiled[c.index] = c.text;
        writeLines(ini, spoiled);
        PipingDesign d;
        d.fluid.fluidDensity = 64.1;
        d.currentFlowMode = EquipmentFlowMode;
        PipingWindowSettings w;
        w.circuitMonitorShown = true;
        const ReadOutcome out = readRefusal([&] { readPipingSettings(ini, d, w); });
        EXPECT_EQ(out.line, c.index + 1) << out.message.toStdString();
        EXPECT_EQ(d.fluid.fluidDensity, 64.1);
        EXPECT_EQ(d.currentFlowMode, EquipmentFlowMode);
        EXPECT_TRUE(w.circuitMonitorShown);
    }
}

// The inputs found by fuzzing that once ended the program.
TEST_F(PipingInputRulesTest, FuzzFindingsAreRefusedAtTheirLine) {
    const QString regression = QStringLiteral(CORVANE_SOURCE_DIR "/fuzz/regression/");
    const ReadOutcome qfd = readRefusal(
        [&] { readPipingDesign(regression + QStringLiteral("piping_file/flowmode7.qfd"), design); });
    EXPECT_EQ(qfd.line, 843) << qfd.message.toStdString();
    PipingDesign d;
    PipingWindowSettings w;
    const ReadOutcome ini = readRefusal(
        [&] { readPipingSettings(regression + QStringLiteral("piping_settings/flowmode9.ini"), d, w); });
    EXPECT_EQ(ini.line, 7) << ini.message.toStdString();
    EXPECT_EQ(d.currentFlowMode, PeakLoadFlowMode);
}

// The check before a run: the first input its rule refuses, named with its
// unit for unit inputs; none for a design every rule accepts.
TEST_F(PipingInputRulesTest, CalculateChecksTheSameRules) {
    EXPECT_FALSE(firstPipingRefusal(design).has_value());
    struct Case {
        const char* what;
        std::function<void(PipingDesign&)> spoil;
        QString expected;
    };
    const Case cases[] = {
        {"flow mode 7", [](PipingDesign& d) { d.currentFlowMode = 7; }, "Flow Mode must be between 0 and 2."},
        {"density 0", [](PipingDesign& d) { d.fluid.fluidDensity = 0; },
         "Density must be greater than 0 lb/ft³."},
        {"negative pipe length",
         [](PipingDesign& d) { d.network.pipingUnits[1]->pipeSection[0]->Length = -150; },
         "Unit CKey - 1: Length must be between 0 and 1e+06."},
        {"pipe type 600", [](PipingDesign& d) { d.network.pipingUnits[2]->pipeSection[1]->pipeType = 600; },
         "Unit CKey - 2: Pipe Type must be between 0 and 38."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PipingDesign d = deepCopy(design);
        c.spoil(d);
        EXPECT_EQ(firstPipingRefusal(d).value_or(QString()), c.expected);
    }
    // The copy was deep: the design itself still passes.
    EXPECT_FALSE(firstPipingRefusal(design).has_value());
}

// A circulation pump's lines are read by the rules its boxes and the check
// before a run apply: a value they refuse refuses the file naming the file,
// the line and the input; values at the ends of the rules are written and
// read back the same.
TEST_F(PipingInputRulesTest, CirculationPumpLinesAreReadByTheirRules) {
    const int pumpIndex = design.network.AddNewPump();
    CirculationPumpInfo& pump = *design.network.circPump[size_t(pumpIndex)];
    // At the rules' ends: 10000 kW at 1 % takes 1e6 kW of input power.
    pump.pumpPower = 10000;
    pump.pumpMotorEfficiency = 1;
    pump.inputPower = PipingNetwork::InputPower(pump.pumpPower, pump.pumpMotorEfficiency);
    EXPECT_EQ(pump.inputPower, 1e6);
    pump.flowRate = 1e300;
    pump.pressureDrop = 0;
    EXPECT_FALSE(firstPipingRefusal(design).has_value());
    savePipingDesign(design, path);
    PipingDesign back = deepCopy(design);
    back.network.circPump.clear();
    ASSERT_EQ(readRefusal([&] { back = readPipingDesign(path, back); }).line, 0);
    ASSERT_EQ(back.network.circPumpCount(), 1);
    EXPECT_TRUE(*back.network.circPump[0] == pump);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList saved = QString::fromUtf8(f.readAll()).split("\r\n");
    f.close();
    saved.removeLast();
    // After the marker, the two counts and the name: input power, power,
    // efficiency, flow, pressure drop.
    const int first = static_cast<int>(saved.indexOf(QLatin1String("Circulation Pumps Tab"))) + 4;
    struct Field {
        const char* name;
        QStringList refused;
    };
    const Field fields[] = {
        {"Required Input Power", {"1000001"}},          {"Pump Power", {"10001"}},
        {"Pump Motor Efficiency", {"0", "0.5", "101"}}, {"Required Flow Rate", {"1E+301"}},
        {"Required Pressure Drop", {"1E+301"}},
    };
    for (int k = 0; k < 5; ++k) {
        QStringList values = fields[k].refused;
        values << "-1"
               << "1E+308"
               << "nan"
               << "abc"
               << "";
        for (const QString& value : values) {
            SCOPED_TRACE(std::string(fields[k].name) + " = '" + value.toStdString() + "'");
            QStringList spoiled = saved;
            spoiled[first + k] = value;
            writeLines(path, spoiled);
            const ReadOutcome out = readRefusal([&] { readPipingDesign(path, design); });
            EXPECT_EQ(out.line, first + k + 1) << out.message.toStdString();
            EXPECT_TRUE(out.message.contains(QStringLiteral("loop.qfd"))) << out.message.toStdString();
            EXPECT_TRUE(out.message.contains(QLatin1String(fields[k].name))) << out.message.toStdString();
        }
    }
    // The check before a run names the pump and the input.
    pump.pumpMotorEfficiency = 0;
    EXPECT_EQ(firstPipingRefusal(design).value_or(QString()),
              QStringLiteral("Pump 1: Pump Motor Efficiency must be between 1 % and 100 %."));
}
