#include "borehole/core/PatternLayout.h"

#include "common/core/VbError.h"

#include <gtest/gtest.h>

using namespace cvn;

TEST(PatternLayoutTest, BoreCountAndWholeRows) {
    EXPECT_EQ(rectangularBoreCount(2.5, 3), 8); // 7.5 rounds to the even 8
    EXPECT_EQ(rectangularBoreCount(0.4, 4), 2); // 1.6
    EXPECT_EQ(rectangularBoreCount(6, 4), 24);
    EXPECT_EQ(wholeRows(2.5), 2);
    EXPECT_EQ(wholeRows(0.4), 0);
    EXPECT_EQ(wholeRows(3.5), 4);
    EXPECT_THROW(rectangularBoreCount(200, 200), VbError);
    EXPECT_DOUBLE_EQ(perBoreLength(3000, 2000, 10), 300);
    EXPECT_DOUBLE_EQ(perBoreLength(2000, 3000, 10), 300);
    EXPECT_EQ(perBoreLength(3000, 2000, 0), 0.0);
}
