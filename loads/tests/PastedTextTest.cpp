#include "loads/ui/PastedText.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {

TEST(PastedTextTest, LinesEndedByAnyLineEnd) {
    const struct {
        const char* text;
        int max;
        QStringList lines;
    } cases[] = {
        {"1\r\n2\r\n", 12, {"1", "2"}}, {"1\n2\n", 12, {"1", "2"}},   {"1\r2\r", 12, {"1", "2"}},
        {"1\n2", 12, {"1", "2"}}, // the last row without its line end
        {"no end", 12, {"no end"}},     {"a\tb\tc", 12, {"a\tb\tc"}}, {"\n\n", 12, {"", ""}},
        {"a\nb\nc\n", 2, {"a", "b"}},   {"a\tb\r\n", 12, {"a\tb"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cvn::pastedLines(QString::fromUtf8(c.text), c.max), c.lines) << c.text;
    EXPECT_EQ(cvn::firstPastedLine("12\r\n13"), "12");
    EXPECT_EQ(cvn::firstPastedLine("12"), "12");
}

// A table as a person pastes it from a spreadsheet: a header row and a
// label column (month names in any language, or the rows' own numbers) are
// left out; text where a number belongs takes nothing and says where, as the
// spreadsheet counts (header and labels included).
TEST(PastedTextTest, TablesReadAsMeant) {
    using Rows = std::vector<std::vector<double>>;
    constexpr double kNone = -1e300; // an empty cell: no number, the table keeps what it holds
    const struct {
        const char* what;
        const char* text;
        int maxRows, columns, firstRow;
        Rows rows;
        bool header, labels;
        const char* refusal;
    } cases[] = {
        {"numbers alone",
         "100\t5\t200\t6\n110\t7\t0\t0\n",
         12,
         4,
         1,
         {{100, 5, 200, 6}, {110, 7, 0, 0}},
         false,
         false,
         nullptr},
        {"English months",
         "Jan\t100\t5\t200\t6\r\nFeb\t110\t7\t0\t0\r\n",
         12,
         4,
         1,
         {{100, 5, 200, 6}, {110, 7, 0, 0}},
         false,
         true,
         nullptr},
        {"Spanish months",
         "Ene\t100\t5\t200\t6\nFeb\t110\t7\t0\t0",
         12,
         4,
         1,
         {{100, 5, 200, 6}, {110, 7, 0, 0}},
         false,
         true,
         nullptr},
        {"Korean months",
         "1월\t100\t5\t200\t6\n2월\t110\t7\t0\t0\n",
         12,
         4,
         1,
         {{100, 5, 200, 6}, {110, 7, 0, 0}},
         false,
         true,
         nullptr},
        {"header and months",
         "Month\tCooling\tPeak\tHeating\tPeak\nJan\t100\t5\t200\t6\n",
         12,
         4,
         1,
         {{100, 5, 200, 6}},
         true,
         true,
         nullptr},
        {"header alone over numbers", "Cooling\tPeak\n100\t5\n", 12, 2, 1, {{100, 5}}, true, false, nullptr},
        {"row numbers",
         "1\t100\t5\t200\t6\n2\t110\t7\t0\t0\n",
         12,
         4,
         1,
         {{100, 5, 200, 6}, {110, 7, 0, 0}},
         false,
         true,
         nullptr},
        // Numbers that fill the table are its numbers, however they run.
        {"first column of numbers that fill the table",
         "1\t100\t5\t200\n2\t110\t7\t0\n",
         12,
         4,
         1,
         {{1, 100, 5, 200}, {2, 110, 7, 0}},
         false,
         false,
         nullptr},
        {"months of a paste from April", "4\t100\n5\t110\n", 9, 1, 4, {{100}, {110}}, false, true, nullptr},
        {"one month's row into a column",
         "Jan\t100\t5\t200\t6",
         12,
         4,
         1,
         {{100, 5, 200, 6}},
         false,
         true,
         nullptr},
        {"an empty cell holds nothing",
         "100\t\t200\t6\n",
         12,
         4,
         1,
         {{100, kNone, 200, 6}},
         false,
         false,
         nullptr},
        {"one number", "777", 12, 4, 1, {{777}}, false, false, nullptr},
        {"empty cells at a row's end are no cells",
         "100\t5\t\t\n",
         12,
         2,
         1,
         {{100, 5}},
         false,
         false,
         nullptr},
        {"more rows and numbers than fit",
         "1\t2\t3\n4\t5\t6\n7\t8\t9\n",
         2,
         2,
         1,
         {},
         false,
         false,
         "The pasted table does not fit: it has 3 rows of up to 3 numbers, where 2 rows of 2 fit from the "
         "cell chosen. Nothing was pasted."},
        {"thirteen months",
         "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n",
         12,
         4,
         1,
         {},
         false,
         false,
         "The pasted table does not fit: it has 13 rows of up to 1 numbers, where 12 rows of 4 fit from the "
         "cell chosen. Nothing was pasted."},
        // Another separator than the tab: each row is one text, no month's label.
        {"semicolons",
         "30000;30;12000;50\n31000;31;11000;49\n",
         12,
         4,
         1,
         {},
         true,
         false,
         "Row 2, column 1 of the pasted table: \"31000;31;11000;49\" is not a number. Nothing was pasted."},
        {"spaces",
         "30000 30 12000 50\n",
         12,
         4,
         1,
         {},
         false,
         false,
         "Row 1, column 1 of the pasted table: \"30000 30 12000 50\" is not a number. Nothing was pasted."},
        {"text in a cell",
         "Jan\t100\tabc\t200\t6\n",
         12,
         4,
         1,
         {},
         false,
         true,
         "Row 1, column 3 of the pasted table: \"abc\" is not a number. Nothing was pasted."},
        {"text below a header",
         "Month\tLoad\nJan\t100\nFeb\tn/a\n",
         12,
         1,
         1,
         {},
         true,
         true,
         "Row 3, column 2 of the pasted table: \"n/a\" is not a number. Nothing was pasted."},
        {"a label in one row only",
         "Jan\t100\n200\t300\n",
         12,
         2,
         1,
         {},
         false,
         false,
         "Row 1, column 1 of the pasted table: \"Jan\" is not a number. Nothing was pasted."},
        {"a unit after a number",
         "100\t5 kBtu/h\n",
         12,
         2,
         1,
         {},
         false,
         false,
         "Row 1, column 2 of the pasted table: \"5 kBtu/h\" is not a number. Nothing was pasted."},
        {"nothing", "", 12, 4, 1, {}, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PastedTable t = readPastedTable(QString::fromUtf8(c.text), c.maxRows, c.columns, c.firstRow);
        Rows rows;
        for (const auto& r : t.rows) {
            rows.emplace_back();
            for (const std::optional<double>& v : r)
                rows.back().push_back(v.value_or(kNone));
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(t.refusal.value_or(QString()).toStdString(), c.refusal ? c.refusal : "");
        if (!c.refusal) {
            EXPECT_EQ(t.headerSkipped, c.header);
            EXPECT_EQ(t.labelsSkipped, c.labels);
        }
    }
}

} // namespace
