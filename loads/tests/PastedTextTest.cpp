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
        {"1\r\n2\r\n", 12, {"1", "2"}},
        {"1\n2\n", 12, {"1", "2"}},
        {"1\r2\r", 12, {"1", "2"}},
        {"1\n2", 12, {"1", "2"}},  // the last row without its line end
        {"no end", 12, {"no end"}},
        {"a\tb\tc", 12, {"a\tb\tc"}},
        {"\n\n", 12, {"", ""}},
        {"a\nb\nc\n", 2, {"a", "b"}},
        {"a\tb\r\n", 12, {"a\tb"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cvn::pastedLines(QString::fromUtf8(c.text), c.max), c.lines) << c.text;
    EXPECT_EQ(cvn::firstPastedLine("12\r\n13"), "12");
    EXPECT_EQ(cvn::firstPastedLine("12"), "12");
}

} // namespace
