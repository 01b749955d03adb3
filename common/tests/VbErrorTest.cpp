#include "common/core/VbArray.h"
#include "common/core/VbError.h"

#include <gtest/gtest.h>

using namespace cvn;

TEST(VbErrorTest, MessageIsDescriptionDashNumber) {
    EXPECT_EQ(VbError(62).messageText(), "Input past end of file - 62");
    EXPECT_EQ(VbError(53).messageText(), "File not found - 53");
    EXPECT_EQ(VbError(9).messageText(), "Subscript out of range - 9");
    EXPECT_EQ(VbError(13).messageText(), "Type mismatch - 13");
    EXPECT_EQ(VbError(6).messageText(), "Overflow - 6");
    EXPECT_EQ(VbError(75, "Path/File access error").number(), 75);
}

TEST(VbArrayTest, CheckedAccessRaises9) {
    VbArray<int> a(1, 3);
    a[1] = 10;
    a[3] = 30;
    EXPECT_EQ(a.lbound(), 1);
    EXPECT_EQ(a.ubound(), 3);
    for (int bad : {0, 4, -1}) {
        try {
            (void)a[bad];
            FAIL() << bad;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 9);
        }
    }
    a.redimPreserve(5);
    EXPECT_EQ(a[3], 30);
    EXPECT_EQ(a[5], 0);
    a.redim(0, 2);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a.count(), 3);
    VbArray<int> empty;
    EXPECT_EQ(empty.count(), 0);
    EXPECT_THROW((void)empty[0], VbError);
}

TEST(VbArrayTest, FlagsAreReferences) {
    VbArray<bool> flags(1, 50);
    flags[50] = true;
    bool& f = flags[1];
    f = true;
    EXPECT_TRUE(flags[1]);
    EXPECT_TRUE(flags[50]);
    EXPECT_FALSE(flags[25]);
    EXPECT_THROW((void)flags[51], VbError);
}
