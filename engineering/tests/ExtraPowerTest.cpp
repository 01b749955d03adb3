#include "engineering/core/ExtraPower.h"

#include <gtest/gtest.h>

using namespace cvn;

// 10 hP at 0.74571 kW/hP and 85 %: 7.4571 / 0.85 = 8.773 kW.
TEST(ExtraPowerTest, RequiredInputPower) {
    EXPECT_NEAR(requiredInputPower(10 * kKwPerHp, 85), 8.773059, 5e-7);
    EXPECT_EQ(requiredInputPower(5, 0), 0.0);
    EXPECT_EQ(requiredInputPower(5, 100), 5.0);
}
