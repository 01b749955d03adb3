// The input file reader and the range checks of the input values.

#include "coaxsim/core/InputFile.h"
#include "coaxsim/tests/TestInputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace cvn::coaxsim;
namespace fs = std::filesystem;

namespace {
class InputFileTest : public testing::Test {
protected:
    void SetUp() override {
        m_folder =
            fs::temp_directory_path() /
            ("coaxsim-input-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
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
        const char* named; // the message names this
    };
    std::string shortFile = goodText();
    shortFile = shortFile.substr(0, shortFile.rfind("8\r\n")); // line 151 gone
    const Case cases[] = {
        {"a line short", shortFile, "line 151 (u[147], number of boreholes)"},
        {"empty file", "", "line 1 (start time)"},
        {"line too long", withLine(22, std::string(100, '0')), "line 22 (u[18], antifreeze share)"},
        {"not a number", withLine(11, "2.0 W/mK"), "line 11 (u[7], soil conductivity)"},
        {"text", withLine(5, "abc"), "line 5 (u[1], probe length)"},
        {"extra line", goodText() + "7\r\n", "line 152"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(c.text);
        const InputReading r = readInputFile(m_path);
        EXPECT_EQ(r.status, InputStatus::Refused);
        EXPECT_NE(r.message.find(c.named), std::string::npos) << r.message;
        EXPECT_EQ(r.message.rfind("error: ", 0), 0u) << r.message;
    }
    // 99 characters are allowed, an empty line reads as 0.
    writeText(withLine(27, std::string(95, ' ') + "1234"));
    EXPECT_EQ(readInputFile(m_path).status, InputStatus::Read);
    writeText(withLine(27, ""));
    const InputReading empty = readInputFile(m_path);
    ASSERT_EQ(empty.status, InputStatus::Read);
    EXPECT_EQ(empty.values[26], 0.0);
}

TEST(InputValues, RefusedValuesNameTheirInput) {
    struct Case {
        int line;
        double value;
        const char* named;
    };
    const Case cases[] = {
        {22, 120, "line 22 (u[18], antifreeze share) is 120"},
        {22, -5, "line 22 (u[18], antifreeze share)"},
        {78, 20.7, "line 78 (u[74], number of long-term years) is 20.7"},
        {79, 0.1, "line 79 (u[75], borehole thermal resistance) is 0.1"},
        {79, 0.0, "line 79 (u[75], borehole thermal resistance)"},
        {151, 0, "line 151 (u[147], number of boreholes)"},
        {151, 2.5, "line 151 (u[147], number of boreholes)"},
        {5, 0, "line 5 (u[1], probe length)"},
        {23, 0, "line 23 (u[19], brine mass flow) is 0"},
        {6, 0.06, "line 6 (u[2], borehole diameter)"},
        {7, 0.06, "line 7 (u[3], outer diameter of the inner pipe)"},
        {11, 0, "line 11 (u[7], soil conductivity)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        std::vector<double> lines = test::referenceInputLines();
        lines[static_cast<std::size_t>(c.line)] = c.value;
        const std::string message = checkInputValues(test::fileValues(lines));
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
    }
    // The borehole resistance must exceed wall (0.0771) plus grout (0.0690).
    std::vector<double> lines = test::referenceInputLines();
    lines[79] = 0.147;
    EXPECT_TRUE(checkInputValues(test::fileValues(lines)).empty());
    lines[79] = 0.146;
    EXPECT_FALSE(checkInputValues(test::fileValues(lines)).empty());
}
