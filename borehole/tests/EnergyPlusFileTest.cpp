// The EnergyPlus ground heat exchanger object, checked against values worked
// out by hand from the field's inputs.
#include "borehole/core/EnergyPlusFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

// Baseline design for the tests below, in inch-pound units. Each call returns a fresh copy, so a
// test can change one input without affecting another. The expected strings are worked out from
// these numbers, so changing one here means recalculating them.
BoreholeDesign field() {
    BoreholeDesign d;
    d.project.projectName = QStringLiteral("Test Field");
    // In each pair the cooling value comes first and the heating value second. Cooling has the
    // longer length here (1000 against 900), which makes its 30 gpm the flow written.
    d.systemFlow = {30, 40};
    d.totalLength = {1000, 900};
    d.numberOfBoreholes = 24;
    d.fixedBoreLength = 300;
    d.boreholeDiameter = 6;
    d.soilConductivity = 1.2;
    d.soilDiffusivity = 1.0;
    d.specificHeat = 1.0;
    d.groundTemp = 62;
    d.groutConductivity = 0.85;
    d.pipeType = {1, 1};
    d.fluidDensity = 62.4;
    d.borePipeDiameter[0] = {1.9, 1.5};
    d.pipePlacement = 1;
    d.numberOfYears = 20;
    // Fifty rows, more than the 41 that get written, so the tests also show that rows 41 to 49 are
    // left out. Row 30 is the pair 0.00 and 5.5, and row 40 is 5.00 and 6.5.
    for (int k = 0; k <= 49; ++k)
        d.gFunctionTable.push_back({-15 + 0.5 * k, 2.5 + 0.1 * k});
    return d;
}

// A field line: four blanks, the value, a comma, blanks up to column 40, the comment.
QString fieldLine(const QString& value, const QString& comment) {
    QString s = QStringLiteral("    ") + value + u',';
    // Pads to 39 characters so that the comment starts in column 40. For "24" the text is 7
    // characters long, so 32 blanks follow. This holds for values of up to 34 characters; longer
    // ones wrap and are spelled out in their own test.
    return s + QString(39 - s.size(), u' ') + comment;
}

} // namespace

TEST(EnergyPlusFile, FieldLinesFromTheDesign) {
    const QStringList l = energyPlusFileLines(field());
    // The header, 22 fields, the G-function remark and 41 pairs make 65 lines. The assertion stops
    // the test before a shorter list is indexed out of range.
    ASSERT_EQ(l.size(), 65);
    EXPECT_EQ(l[0], "GroundHeatExchanger:Vertical,");
    EXPECT_EQ(l[1], fieldLine("Test Field", "!- Ground Heat Exchanger Name"));
    EXPECT_EQ(l[2], fieldLine("GHE Inlet Node", "!- GHE Inlet Node"));
    EXPECT_EQ(l[3], fieldLine("GHE Outlet Node", "!- GHE Outlet Node"));
    // 30 gpm x 3.785412 x 0.00001667 = 0.0018931 m3/s
    EXPECT_EQ(l[4], fieldLine("0.001893", "!- Max GHE FlowRate {m3/s}"));
    EXPECT_EQ(l[5], fieldLine("24", "!- Number of Boreholes"));
    // 300 ft x 0.3048 = 91.44 m.
    EXPECT_EQ(l[6], fieldLine("91.44", "!- Bore Hole Length {m}"));
    // The input is a diameter in inches and the output a radius in metres: 6 / 2 x 0.0254 =
    // 0.0762.
    EXPECT_EQ(l[7], fieldLine("0.07620", "!- Bore Hole Radius {m}"));
    EXPECT_EQ(l[8], fieldLine("2.077", "!- Thermal conductivity (k) of Ground {W/m-K}"));
    // 1.2 / 1.0 x 24 / 0.0149175 x 1000 = 1,930,618
    EXPECT_EQ(l[9], fieldLine("1.9306E+06", "!- Density x Specific Heat (rhoCp) of Ground {J/m^3-K}"));
    EXPECT_EQ(l[10], fieldLine("4.1868E+03", "!- Specific Heat of Fluid {J/kg-K}"));
    EXPECT_EQ(l[11], fieldLine("16.7", "!- Undisturbed temperature of Ground {C}"));
    EXPECT_EQ(l[12], fieldLine("0.001893", "!- Design GHE Vol Flowrate {m3/s}"));
    EXPECT_EQ(l[13], fieldLine("1.471", "!- Thermal conductivity (k) of Grout {W/m-K}"));
    EXPECT_EQ(l[14], fieldLine("0.389", "!- Thermal conductivity (k)  of Pipe {W/m-K}"));
    EXPECT_EQ(l[15], fieldLine("0.609", "!- Thermal conductivity (k) of Fluid {W/m-K}"));
    EXPECT_EQ(l[16], fieldLine("999.552", "!- Density of Fluid (rho) {Kg/m^3}"));
    EXPECT_EQ(l[17], fieldLine("0.001", "!- Dynamic viscosity of Fluid (mu) {N-s/m/62}"));
    EXPECT_EQ(l[18], fieldLine("0.04826", "!- Pipe Outside Diameter {m}"));
    // Average placement: half the 6 in borehole, 3 in = 0.0762 m
    EXPECT_EQ(l[19], fieldLine("0.076", "!- U-Tube Separation (Shank spacing) {m}"));
    // Half the difference of the two pipe diameters: (1.9 - 1.5) / 2 = 0.2 in = 0.00508 m.
    EXPECT_EQ(l[20], fieldLine("0.00508", "!- Pipe Wall Thickness {m}"));
    EXPECT_EQ(l[21], fieldLine("20", "!- Maximum length of simulation in years"));
    EXPECT_EQ(l[22], fieldLine("41", "!- Number of data pairs of the G function"));
    EXPECT_EQ(l[23], "    ! The G-function is defined by the following data pairs");
}

TEST(EnergyPlusFile, PairLinesInPrintZones) {
    const QStringList l = energyPlusFileLines(field());
    ASSERT_EQ(l.size(), 65);
    // ln(t/ts) from column 5, g from column 15, the comment from column 30.
    EXPECT_EQ(l[24], "    -15.00,   2.500000,      !- LNTTS/GFNC Pair 1");
    EXPECT_EQ(l[25], "    -14.50,   2.600000,      !- LNTTS/GFNC Pair 2");
    EXPECT_EQ(l[54], "    0.00,     5.500000,      !- LNTTS/GFNC Pair 31");
    // The last pair ends the object with "; ".
    EXPECT_EQ(l[64], "    5.00,     6.500000;      !- LNTTS/GFNC Pair 41");
    // The ln values step by 0.5 and print with two decimals, so each ends in 0 and is followed by
    // the comma and a blank.
    for (int k = 24; k < 64; ++k)
        EXPECT_TRUE(l[k].contains(QStringLiteral("0, "))) << k;
}

// Without fixed length, the side with the longer total length supplies the flow, and a tie goes to
// heating. With fixed length the lengths no longer matter and the larger flow is taken. 40 gpm
// gives 0.002524 m3/s and 100 gpm gives 0.006310.
TEST(EnergyPlusFile, DesignFlowByLengthModeAndControllingSide) {
    struct Case {
        bool fixed;
        double coolLength, heatLength, coolFlow, heatFlow;
        const char* written;
    } cases[] = {
        {false, 1000, 900, 30, 40, "0.001893"}, // cooling controls
        {false, 900, 900, 30, 40, "0.002524"},  // equal lengths: heating
        {true, 1000, 900, 30, 40, "0.002524"},  // fixed length: the larger flow
        {true, 1000, 900, 100, 40, "0.006310"},
    };
    for (const Case& c : cases) {
        BoreholeDesign d = field();
        d.fixedLengthMode = c.fixed;
        d.totalLength = {c.coolLength, c.heatLength};
        d.systemFlow = {c.coolFlow, c.heatFlow};
        const QStringList l = energyPlusFileLines(d);
        EXPECT_EQ(l[4], fieldLine(c.written, "!- Max GHE FlowRate {m3/s}"));
        // The design flow field repeats the maximum flow, so both must follow the same choice.
        EXPECT_EQ(l[12], fieldLine(c.written, "!- Design GHE Vol Flowrate {m3/s}"));
    }
}

TEST(EnergyPlusFile, PipeConductivityShankSpacingAndGroundCapacity) {
    struct Case {
        int pipeType;
        const char* kp;
    } pipes[] = {{6, "380.762"}, {5, "0.415"}, {1, "0.389"}, {12, "0.389"}};
    for (const auto& c : pipes) {
        BoreholeDesign d = field();
        // Element 0 alone is changed, and the written conductivity follows it. Types 1 and 12
        // share the value 0.389.
        d.pipeType[0] = c.pipeType;
        EXPECT_EQ(energyPlusFileLines(d)[14],
                  fieldLine(c.kp, "!- Thermal conductivity (k)  of Pipe {W/m-K}"));
    }
    BoreholeDesign d = field();
    d.pipePlacement = 0; // Close: OD + 1 = 2.9 in
    EXPECT_DOUBLE_EQ(energyPlusShankSpacing(d), 2.9);
    d.pipePlacement = 2; // Outer Wall: D - OD = 4.1 in
    EXPECT_DOUBLE_EQ(energyPlusShankSpacing(d), 4.1);
    // A placement code outside the known ones yields a spacing of 0.
    d.pipePlacement = 7;
    EXPECT_EQ(energyPlusShankSpacing(d), 0);
    // The heat capacity divides by diffusivity, so a zero input has to come out as a written zero
    // and not as infinity.
    d.soilDiffusivity = 0;
    EXPECT_EQ(energyPlusFileLines(d)[9],
              fieldLine("0.0000E+00", "!- Density x Specific Heat (rhoCp) of Ground {J/m^3-K}"));
}

TEST(EnergyPlusFile, LongTextsMoveTheCommentToItsOwnLine) {
    BoreholeDesign d = field();
    // Four blanks, 34 letters and the comma fill exactly 39 columns, so the comment follows
    // directly with no blank between.
    d.project.projectName = QString(34, u'P'); // the comma lands in column 39
    QStringList l = energyPlusFileLines(d);
    EXPECT_EQ(l[1],
              QStringLiteral("    ") + QString(34, u'P') + QStringLiteral(",!- Ground Heat Exchanger Name"));
    EXPECT_EQ(l.size(), 65);

    d.project.projectName = QString(35, u'P'); // the comma reaches column 40
    l = energyPlusFileLines(d);
    // The wrapped comment adds one line, which moves every later field down by one index.
    ASSERT_EQ(l.size(), 66);
    EXPECT_EQ(l[1], QStringLiteral("    ") + QString(35, u'P') + u',');
    EXPECT_EQ(l[2], QString(39, u' ') + QStringLiteral("!- Ground Heat Exchanger Name"));

    // A g value too wide for its zone puts the pair's comment on the next line.
    d = field();
    // Column 1 of a row holds g. The value prints as 1,234,567.500000, with grouping commas, and
    // runs past column 30 where the comment would start.
    d.gFunctionTable[0][1] = 1234567.5;
    l = energyPlusFileLines(d);
    ASSERT_EQ(l.size(), 66);
    EXPECT_EQ(l[24], "    -15.00,   1,234,567.500000, ");
    EXPECT_EQ(l[25], QString(29, u' ') + QStringLiteral("!- LNTTS/GFNC Pair 1"));
}

TEST(EnergyPlusFile, OnlyRows0To40AreWrittenAndAnIncompleteTableWritesNothing) {
    BoreholeDesign d = field();
    const QStringList l = energyPlusFileLines(d);
    EXPECT_TRUE(l.last().endsWith(QStringLiteral("Pair 41")));
    EXPECT_EQ(l[22], fieldLine("41", "!- Number of data pairs of the G function"));

    QTemporaryDir dir;
    // The folder has to exist before writing, and its name has to match the one in the path built
    // on the next line.
    QDir(dir.path()).mkpath(QStringLiteral("IDF Files"));
    const QString path = groundHeatExchangerFilePath(dir.path());
    ASSERT_TRUE(writeEnergyPlusFile(path, d));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Closed here so that the same QFile can be opened again after the second write attempt.
    f.close();
    EXPECT_TRUE(bytes.startsWith("GroundHeatExchanger:Vertical,\r\n"));
    // One CRLF per line, the last line included.
    EXPECT_EQ(bytes.count("\r\n"), 65);

    // 40 rows is one short of the 41 needed. The line list comes back empty and the write reports
    // failure without touching the file already on disk.
    d.gFunctionTable.resize(40);
    EXPECT_TRUE(energyPlusFileLines(d).isEmpty());
    EXPECT_FALSE(writeEnergyPlusFile(path, d));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes); // the previous file stays

    // The folder is not created by the writer.
    QTemporaryDir empty;
    EXPECT_FALSE(writeEnergyPlusFile(groundHeatExchangerFilePath(empty.path()), field()));
}
