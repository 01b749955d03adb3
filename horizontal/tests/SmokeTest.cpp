#include "horizontal/core/HorizontalCalculation.h"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { cvn::hz::HorizontalDesign d; EXPECT_FALSE(d.resultsCurrent); }
