#include "common/core/SharedSeries.h"

#include <gtest/gtest.h>

namespace cvn {
namespace {

// Copies hold one series until one of them is written; what a copy writes
// no other copy sees, and reading never gives a copy a series of its own.
TEST(SharedSeries, CopiesShareUntilOneIsWrittenAndNoneSeesAnothersChange) {
    SharedSeries<double> a{1.0, 2.0, 3.0};
    const SharedSeries<double> b = a;
    EXPECT_EQ(a.shared().get(), b.shared().get());
    const auto kept = b.shared(); // a reader keeping the series as it is now
    EXPECT_EQ(std::as_const(a)[1], 2.0);
    EXPECT_EQ(a.shared().get(), kept.get()) << "a read gave a series of its own";

    a[1] = 20.0;
    EXPECT_NE(a.shared().get(), kept.get());
    EXPECT_EQ(a, (std::vector<double>{1.0, 20.0, 3.0}));
    EXPECT_EQ(b, (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(*kept, (std::vector<double>{1.0, 2.0, 3.0}));

    // A series written alone keeps its storage.
    const double* own = a.shared()->data();
    a[2] = 30.0;
    EXPECT_EQ(a.shared()->data(), own);

    // Replacing or refilling a copy leaves the others as they were.
    SharedSeries<double> c = b;
    c = std::vector<double>{7.0};
    c.assign(2, 0.5);
    EXPECT_EQ(c, (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(b, (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(b.size(), 3u);
    EXPECT_EQ(b.back(), 3.0);
}

TEST(SharedSeries, AnEmptySeriesReadsAsAnEmptyVector) {
    SharedSeries<int> none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.size(), 0u);
    EXPECT_TRUE(none.values().empty());
    EXPECT_TRUE(none.shared()->empty());
    EXPECT_EQ(none, SharedSeries<int>(std::vector<int>{}));
    none = {4, 5};
    EXPECT_EQ(none[0] + none[1], 9);
}

} // namespace
} // namespace cvn
