// The input file reader and the range checks of the input values.

#include "coaxsim/core/InputFile.h"
#include "coaxsim/tests/TestInputs.h"
#include "common/core/Resources.h"

#include <QStringList>
#include <cstring>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace cvn::coaxsim;
namespace fs = std::filesystem;

namespace {
// The messages are texts of the language library.
bool englishTexts() {
    return cvn::loadResourceLibrary(1033) == 1033;
}

class InputFileTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(englishTexts());
        // The process id too: two builds' suites may run the same test at once.
        m_folder =
            fs::temp_directory_path() /
            ("coaxsim-input-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(getpid()));
        fs::create_directories(m_folder);
        m_path = (m_folder / "Quendra-input.txt").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }
    void writeText(const std::string& text) {
        std::ofstream out(m_path, std::ios::binary);
        out << text;
    }
    std::string goodText() {
        std::string text;
        for (double v : test::fileValues(test::referenceInputLines())) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.15g\r\n", v);
            text += buffer;
        }
        return text;
    }
    // The text with line n (1-based) replaced.
    std::string withLines(const std::vector<std::pair<int, std::string>>& edits) {
        std::vector<double> v = test::referenceInputLines();
        std::string text;
        for (int n = 1; n <= InputLineCount; ++n) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.15g", v[static_cast<std::size_t>(n)]);
            std::string line = buffer;
            for (const auto& [at, edit] : edits)
                if (at == n) line = edit;
            text += line + "\r\n";
        }
        return text;
    }
    std::string withLine(int n, const std::string& line) {
        const std::string text = goodText();
        std::size_t start = 0;
        for (int i = 1; i < n; ++i)
            start = text.find('\n', start) + 1;
        const std::size_t end = text.find('\n', start);
        return text.substr(0, start) + line + "\r" + text.substr(end);
    }
    fs::path m_folder;
    std::string m_path;
};
} // namespace

TEST_F(InputFileTest, ReadsTheValuesOfAWrittenFile) {
    writeText(goodText());
    const InputReading r = readInputFile(m_path);
    ASSERT_EQ(r.status, InputStatus::Read) << r.message;
    ASSERT_EQ(r.values.size(), 151u);
    EXPECT_EQ(r.values[3], 1e-6);
    EXPECT_EQ(r.values[4], 100.0); // line 5, probe length
    EXPECT_EQ(r.values[150], 8.0); // line 151, boreholes
    EXPECT_TRUE(checkInputValues(r.values).empty()) << checkInputValues(r.values);
    EXPECT_TRUE(checkInputValues(r.values, GapVariant::EnteredResistance).empty());
    // LF line ends and blanks around a number read as well.
    std::string lf = withLine(3, "  86400\t");
    for (std::size_t at; (at = lf.find('\r')) != std::string::npos;)
        lf.erase(at, 1);
    writeText(lf);
    const InputReading r2 = readInputFile(m_path);
    ASSERT_EQ(r2.status, InputStatus::Read) << r2.message;
    EXPECT_EQ(r2.values[2], 86400.0);
    EXPECT_EQ(r2.values, r.values);
}

TEST_F(InputFileTest, MissingFile) {
    const InputReading r = readInputFile((m_folder / "nothing.txt").string());
    EXPECT_EQ(r.status, InputStatus::Missing);
    EXPECT_NE(r.message.find("not found"), std::string::npos);
}

TEST_F(InputFileTest, RefusesMalformedFiles) {
    struct Case {
        const char* what;
        std::string text;
        int line;
        const char* named; // the message names this
    };
    std::string shortFile = goodText();
    shortFile = shortFile.substr(0, shortFile.rfind("8\r\n")); // line 151 gone
    const Case cases[] = {
        {"a line short", shortFile, 151, "The file ends after line 150: Number of boreholes and the lines"},
        {"empty file", "", 1, "The file ends after line 0: Start time"},
        {"line too long", withLine(22, std::string(100, '0')), 22, "The line is longer than 99 characters."},
        {"not a number", withLine(11, "2.0 W/mK"), 11,
         "Soil thermal conductivity: \"2.0 W/mK\" is not a number."},
        {"text", withLine(5, "abc"), 5, "Probe length: \"abc\" is not a number."},
        {"extra line", goodText() + "7\r\n", 152, "The file holds more than 151 lines."},
        {"NUL", withLine(30, std::string("0.1\0", 4)), 30, "The file holds a NUL character."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(c.text);
        const InputReading r = readInputFile(m_path);
        EXPECT_EQ(r.status, InputStatus::Refused);
        EXPECT_TRUE(r.values.empty());
        EXPECT_EQ(r.line, c.line);
        EXPECT_NE(r.message.find(c.named), std::string::npos) << r.message;
        // The file and the line are named.
        EXPECT_EQ(r.message.rfind("The file \"" + fs::absolute(m_path).string() + "\" was not opened: line " +
                                      std::to_string(c.line) + ": ",
                                  0),
                  0u)
            << r.message;
    }
    // 99 characters are allowed; an empty line is no number, even where 0
    // is in the line's range.
    writeText(withLine(27, std::string(95, ' ') + "1234"));
    EXPECT_EQ(readInputFile(m_path).status, InputStatus::Read);
    for (int line : {27, 5, 100}) {
        writeText(withLine(line, ""));
        const InputReading empty = readInputFile(m_path);
        EXPECT_EQ(empty.status, InputStatus::Refused) << line;
        EXPECT_EQ(empty.line, line);
        EXPECT_NE(empty.message.find("line " + std::to_string(line) + ": "), std::string::npos)
            << empty.message;
        EXPECT_NE(empty.message.find("\"\" is not a number."), std::string::npos) << empty.message;
    }
}

// Every physical input has a range: in range and on its boundary a value is
// read, beyond it or unreadable the file is refused naming the line and the
// input, through the file and through the check of values already read.
TEST_F(InputFileTest, EachRuleTakesItsRangeAndRefusesTheRest) {
    struct Case {
        int line;
        const char* inRange;
        const char* boundary;
        const char* outOfRange;
        const char* refusal; // after "line N: "
    };
    const Case cases[] = {
        // The tolerance and the g-values within what the solver can follow: a
        // tolerance of 1E-300 once ended "Dassl failed: -22.", g-values of 1000
        // ran 736 s and ended "Dassl failed: -1.".
        {4, "1e-4", "0.01", "0.02", "Solver tolerance must be"},
        {4, "1e-4", "1e-9", "1e-300", "Solver tolerance must be"},
        {5, "150", "2000", "2000.5", "Probe length must be between 1 m and 2000 m."},
        {5, "150", "1", "0", "Probe length must be between 1 m and 2000 m."},
        {6, "0.2", "1", "1.5", "Borehole diameter must be between 0.01 m and 1 m."},
        {11, "3.5", "0.1", "0.05", "Soil thermal conductivity must be between 0.1 W/(m K) and 10 W/(m K)."},
        {12, "2200", "5000", "1e-300", "Soil density must be between 500 kg/m3 and 5000 kg/m3."},
        {13, "900", "10000", "20000", "Soil specific heat capacity must be between"},
        {14, "-5", "-40", "-41", "Mean ground surface temperature must be between -40 °C and 80 °C."},
        {15, "0.06", "0", "-0.1", "Geothermal heat flux must be between"},
        {16, "380", "500", "501", "Pipe wall thermal conductivity must be between"},
        {19, "0.8", "10", "11", "Grout thermal conductivity must be between"},
        {20, "1800", "100", "1e300", "Grout density must be between"},
        {22, "25", "100", "100.5", "Antifreeze share must be between 0 % and 100 %."},
        {22, "25", "0", "-0.1", "Antifreeze share must be between 0 % and 100 %."},
        {23, "0.5", "1e-9", "0", "Brine mass flow must be greater than 0 kg/s."},
        {28, "5e5", "1e9", "1e30", "Yearly heating energy must be between 0 kWh and 1e+09 kWh."},
        {29, "0", "1e9", "-1", "Yearly cooling energy must be between"},
        {30, "0.2", "1", "1.01", "Heating share of month 1 must be between 0 and 1."},
        {66, "900", "0", "-5", "Cooling energy of month 1 must be between"},
        {78, "20", "1000", "20.7", "Number of long-term years must be a whole number."},
        {80, "30000", "1e8", "1e9", "Heat flow of the heat pump must be between 0 W and 1e+08 W."},
        {85, "12", "80", "81",
         "Start temperature of pipe walls, grout and soil must be between -40 °C and 80 °C."},
        {100, "7.5", "-10", "-11", "g-function value at ln(t/ts) = -8 must be between -10 and 100."},
        {100, "7.5", "100", "1000", "g-function value at ln(t/ts) = -8 must be between -10 and 100."},
        {151, "8", "100000", "2.5", "Number of boreholes must be a whole number."},
        {151, "8", "1", "0", "Number of boreholes must be between 1 and 100000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string expected = "line " + std::to_string(c.line) + ": " + c.refusal;
        for (const char* accepted : {c.inRange, c.boundary}) {
            // At a start temperature of 80 C the cooling curves of the tests
            // give a COP of 4/7: held at their 10 C values here.
            writeText(c.line != 85
                          ? withLine(c.line, accepted)
                          : withLines({{85, accepted}, {142, "11"}, {143, "0"}, {148, "3.5"}, {149, "0"}}));
            const InputReading r = readInputFile(m_path);
            EXPECT_EQ(r.status, InputStatus::Read) << accepted << ": " << r.message;
            EXPECT_EQ(r.values.at(static_cast<std::size_t>(c.line - 1)), std::strtod(accepted, nullptr));
        }
        writeText(withLine(c.line, c.outOfRange));
        const InputReading r = readInputFile(m_path);
        EXPECT_EQ(r.status, InputStatus::Refused) << c.outOfRange;
        EXPECT_NE(r.message.find(expected), std::string::npos) << r.message;
        // The same rule refuses the value when the values are checked again.
        std::vector<double> lines = test::referenceInputLines();
        lines[static_cast<std::size_t>(c.line)] = std::strtod(c.outOfRange, nullptr);
        EXPECT_NE(checkInputValues(test::fileValues(lines)).find(expected), std::string::npos)
            << checkInputValues(test::fileValues(lines));
        // Unreadable: text, the decimal comma, and numbers that are not finite.
        for (const char* unreadable : {"abc", "1,5", "nan", "inf", "1e400"}) {
            writeText(withLine(c.line, unreadable));
            const InputReading u = readInputFile(m_path);
            EXPECT_EQ(u.status, InputStatus::Refused) << unreadable;
            EXPECT_NE(u.message.find("line " + std::to_string(c.line) + ": "), std::string::npos)
                << u.message;
            const char* why =
                std::strcmp(unreadable, "1,5") == 0 ? "holds a decimal comma" : "is not a number";
            EXPECT_NE(u.message.find(why), std::string::npos) << u.message;
        }
    }
}

// Values that are each in range but do not make a probe together.
TEST(InputValues, RelationsBetweenInputsNameTheLine) {
    ASSERT_TRUE(englishTexts());
    struct Case {
        int line;
        double value;
        const char* refusal;
    };
    const Case cases[] = {
        {8, 0.02, "line 8: The inner pipe's wall must be thinner than half its diameter."},
        {10, 0.04, "line 10: The outer pipe's wall must be thinner than half its diameter."},
        {7, 0.055, "line 7: The inner pipe must fit inside the outer pipe."},
        {6, 0.06, "line 6: The borehole must be wider than the outer pipe."},
        {81, 0, "line 81: Minimum run time of the heat pump must be greater than 0 s."},
        {83, 0, "line 83: Minimum run time of the chiller must be greater than 0 s."},
        // The curves of the tests at the start temperature of 10 C: heating
        // (10 + 0.3 t) / 2.5 = 5.2, cooling (12 - 0.1 t) / (3 + 0.05 t) = 11 / 3.5.
        // c1 1E+09: (10 + 1E+10) / 2.5.
        {131, 1e9,
         "line 127: The heat pump's heating curves (lines 127 to 138) give a COP of 4e+09 at a "
         "fluid temperature of 10 °C: a heat pump's COP lies between 1.5 and 15."},
        // c0 0.7: 3.7 / 2.5 = 1.48, just below a heat pump's.
        {130, 0.7, "line 127: The heat pump's heating curves (lines 127 to 138) give a COP of 1.48 at"},
        // Power 0.5 kW: 13 / 0.5 = 26.
        {136, 0.5, "line 127: The heat pump's heating curves (lines 127 to 138) give a COP of 26 at"},
        {136, 0,
         "line 127: The heat pump's heating curves (lines 127 to 138) give no power at a fluid "
         "temperature of 10 °C"},
        // A power factor of 0.1: 11 / 0.35 = 31.43.
        {145, 0.1, "line 139: The heat pump's cooling curves (lines 139 to 150) give a COP of 31.43 at"},
        // At a start temperature of -20 C the heating capacity is 4 kW: 4 / 2.5 = 1.6 passes,
        // the cooling COP 14 / 2 = 7 too; at -30 C 1 / 2.5 = 0.4 fails.
        {85, -30,
         "line 127: The heat pump's heating curves (lines 127 to 138) give a COP of 0.4 at a fluid "
         "temperature of -30 °C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        std::vector<double> lines = test::referenceInputLines();
        lines[static_cast<std::size_t>(c.line)] = c.value;
        const std::string message = checkInputValues(test::fileValues(lines));
        EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
    }
    // A switched-off heat pump needs no run time, and its curves are not used.
    std::vector<double> lines = test::referenceInputLines();
    lines[24] = 0;
    lines[81] = 0;
    lines[131] = 1e9;
    EXPECT_TRUE(checkInputValues(test::fileValues(lines)).empty());
    // Ends of the range: c0 0.75 gives (0.75 + 3) / 2.5 = 1.5, c0 34.5 gives
    // 37.5 / 2.5 = 15; 0.74 and 34.6 give 1.496 and 15.04.
    for (const auto& [c0, taken] : {std::pair{0.75, true}, {34.5, true}, {0.74, false}, {34.6, false}}) {
        lines = test::referenceInputLines();
        lines[130] = c0;
        const std::string message = checkInputValues(test::fileValues(lines));
        EXPECT_EQ(message.empty(), taken) << c0 << ": " << message;
    }
    // Heating capacity coefficients of the size lines 130 to 132 take, 1E+09
    // with either sign each: every one gives a COP of some 1E+10 and is refused.
    for (int signs = 0; signs < 8; ++signs) {
        lines = test::referenceInputLines();
        for (int k = 0; k < 3; ++k)
            lines[static_cast<std::size_t>(130 + k)] = (signs >> k & 1) ? -1e9 : 1e9;
        const std::string message = checkInputValues(test::fileValues(lines));
        EXPECT_NE(message.find("line 127: The heat pump's heating curves (lines 127 to 138) give a COP of"),
                  std::string::npos)
            << signs << ": " << message;
    }
}

// The entered borehole resistance is an input only of the simulator that
// takes it as given; the one that works it out reads any number there.
TEST(InputValues, EnteredResistanceOnlyWhereItIsUsed) {
    ASSERT_TRUE(englishTexts());
    for (double rb : {0.2, 0.147, 0.146, 0.1, 0.0, -5.0, 1e6}) {
        std::vector<double> lines = test::referenceInputLines();
        lines[79] = rb;
        EXPECT_TRUE(checkInputValues(test::fileValues(lines), GapVariant::Correlation).empty()) << rb;
    }
    // Wall (0.0771) plus grout (0.0690) is 0.1461 m K/W for the reference probe.
    const struct {
        double rb;
        const char* refusal; // empty: accepted
    } cases[] = {
        {0.2, ""},
        {0.147, ""},
        {10, ""},
        {0.146, "line 79: The borehole thermal resistance (0.146 m K/W) must exceed the resistance of the "
                "outer pipe "
                "wall and the grout, 0.146"},
        {0.0, "line 79: Borehole thermal resistance must be greater than 0 m K/W."},
        {10.5, "line 79: Borehole thermal resistance must be at most 10 m K/W."},
    };
    for (const auto& c : cases) {
        std::vector<double> lines = test::referenceInputLines();
        lines[79] = c.rb;
        const std::string message = checkInputValues(test::fileValues(lines), GapVariant::EnteredResistance);
        if (*c.refusal == '\0')
            EXPECT_TRUE(message.empty()) << c.rb << ": " << message;
        else
            EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
    }
}

// The names and reasons are in the user's language.
TEST(InputValues, MessagesInTheUsersLanguage) {
    ASSERT_EQ(cvn::loadResourceLibrary(1041), 1041);
    std::vector<double> lines = test::referenceInputLines();
    lines[5] = 0;
    const std::string message = checkInputValues(test::fileValues(lines));
    ASSERT_TRUE(englishTexts());
    EXPECT_NE(message.find("プローブ長さ"), std::string::npos) << message;
}

// The field list names each of the 151 lines once, with the rule the reader
// holds it to: a value past either end of a listed rule, on the reference
// file's lines, is refused on that line.
TEST(InputValues, TheFieldListIsTheRuleEachLineIsReadBy) {
    ASSERT_TRUE(englishTexts());
    const cvn::FileFields fields = inputFileFields(GapVariant::EnteredResistance);
    ASSERT_EQ(fields.size(), size_t(InputLineCount));
    for (int line = 1; line <= InputLineCount; ++line) {
        const cvn::FileField& f = fields[size_t(line - 1)];
        ASSERT_EQ(f.line, line);
        ASSERT_TRUE(f.rule.min && f.rule.max) << line;
        const auto refusedLine = [&](double v) {
            QStringList lines;
            for (double x : test::fileValues(test::referenceInputLines()))
                lines << QString::number(x, 'g', 17);
            lines[line - 1] = QString::number(v, 'g', 17);
            const std::optional<cvn::InputRefusal> r = firstLineRefusal(lines, GapVariant::EnteredResistance);
            return r ? r->line : 0;
        };
        const double above = *f.rule.max + std::max(1.0, std::fabs(*f.rule.max));
        const double below = *f.rule.min - std::max(1.0, std::fabs(*f.rule.min));
        EXPECT_EQ(refusedLine(above), line) << above;
        EXPECT_EQ(refusedLine(below), line) << below;
    }
}
