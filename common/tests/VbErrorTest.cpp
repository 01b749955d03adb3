#include "common/core/VbError.h"
#include "common/core/VbArray.h"
#include "common/tests/RuleSweep.h"

#include <QRegularExpression>
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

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

// Bounds below zero and indices at the ends of int: only the slots between
// the bounds are reached, whatever the distance of the index from them.
TEST(VbArrayTest, NegativeBoundsAndFarIndicesAreChecked) {
    VbArray<double> a(-2, 1);
    a[-2] = 1.5;
    a[1] = 4.5;
    EXPECT_EQ(a.count(), 4);
    EXPECT_EQ(a[-2], 1.5);
    EXPECT_EQ(a[1], 4.5);
    EXPECT_EQ(a[0], 0);
    for (int bad : {-3, 2, INT_MIN, INT_MAX, INT_MIN + 1})
        EXPECT_THROW((void)a[bad], VbError) << bad;
    VbArray<int> high(INT_MAX - 1, INT_MAX);
    high[INT_MAX] = 7;
    EXPECT_EQ(high[INT_MAX], 7);
    for (int bad : {INT_MIN, -1, 0, INT_MAX - 2})
        EXPECT_THROW((void)high[bad], VbError) << bad;
}

// An array held in place up to a few elements behaves as the one on the
// heap through any run of new bounds, with or without keeping elements:
// the same bounds, the same elements, out-of-bounds access refused, and a
// released element let go at once.
TEST(VbArrayTest, InPlaceArrayMatchesTheHeapOneAcrossItsSize) {
    VbArray<std::shared_ptr<int>, 3> small;
    VbArray<std::shared_ptr<int>> heap;
    std::vector<std::weak_ptr<int>> made;
    int next = 0;
    struct Step {
        bool keep;
        int lower, upper;
    };
    // Up and down across the three places, from in place and from the heap.
    const Step steps[] = {{false, 0, 2}, {true, 0, 1},    {true, 0, 5},  {true, 0, 3},  {true, 0, 2},
                          {true, 0, 6},  {true, 0, 0},    {false, 0, 7}, {false, 1, 3}, {true, 1, 4},
                          {true, 1, 2},  {false, -2, -3}, {false, 0, 4}, {true, 0, 2}};
    for (const Step& s : steps) {
        if (s.keep) {
            small.redimPreserve(s.upper);
            heap.redimPreserve(s.upper);
        } else {
            small.redim(s.lower, s.upper);
            heap.redim(s.lower, s.upper);
        }
        ASSERT_EQ(small.lbound(), heap.lbound());
        ASSERT_EQ(small.ubound(), heap.ubound());
        for (int i = small.lbound(); i <= small.ubound(); ++i) {
            ASSERT_EQ(small[i], heap[i]) << s.upper << " slot " << i;
            if (!small[i]) {
                small[i] = heap[i] = std::make_shared<int>(next++);
                made.push_back(small[i]);
            }
        }
        EXPECT_THROW((void)small[small.ubound() + 1], VbError);
        EXPECT_THROW((void)small[small.lbound() - 1], VbError);
        // Held by both arrays or by none.
        for (size_t k = 0; k < made.size(); ++k)
            EXPECT_NE(made[k].use_count(), 1) << "element " << k << " after " << s.upper;
    }
    // Copies compare as their elements.
    VbArray<std::shared_ptr<int>, 3> copy = small;
    EXPECT_EQ(copy, small);
    copy[0] = nullptr;
    EXPECT_NE(copy, small);
    VbArray<double, 2> a(0, 1), b(0, 1);
    a[1] = 2.5;
    EXPECT_NE(a, b);
    b[1] = 2.5;
    EXPECT_EQ(a, b);
    double sum = 0;
    for (double x : a)
        sum += x;
    EXPECT_EQ(sum, 2.5);
}

// An array moved from, in place or on the heap, is empty as a moved-from
// vector is, and takes any new bounds after, kept elements or not; the one
// moved to holds what it held.
TEST(VbArrayTest, AMovedFromInPlaceArrayIsEmptyAndTakesNewBounds) {
    for (const int upper : {1, 2, 5, 9}) { // in place (3 slots) and on the heap
        for (const bool assigned : {false, true}) {
            for (const int next : {0, 1, 2, 7}) {
                VbArray<double, 3> from(0, upper);
                for (int i = 0; i <= upper; ++i)
                    from[i] = 10.0 + i;
                VbArray<double, 3> to = assigned ? VbArray<double, 3>() : VbArray<double, 3>(std::move(from));
                if (assigned) to = std::move(from);
                const std::string where = std::to_string(upper) +
                                          (assigned ? " assigned, " : " constructed, ") +
                                          std::to_string(next);
                ASSERT_EQ(to.count(), upper + 1) << where;
                for (int i = 0; i <= upper; ++i)
                    EXPECT_EQ(to[i], 10.0 + i) << where;
                EXPECT_EQ(from.count(), 0) << where;
                EXPECT_THROW((void)from[0], VbError) << where;
                from.redimPreserve(next);
                ASSERT_EQ(from.count(), next + 1) << where;
                for (int i = 0; i <= next; ++i)
                    EXPECT_EQ(from[i], 0.0) << where << ", slot " << i;
                from.redim(0, next);
                EXPECT_EQ(from.count(), next + 1) << where;
            }
        }
    }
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

// The sweeps' look for a solver's or error handler's words finds each of
// them as the whole expression does, in any case, anywhere in a message,
// in messages of other characters and long ones too, and passes the rest.
TEST(SolverWordsTest, FoundAsTheWholeExpressionFindsThem) {
    const QRegularExpression whole(
        QStringLiteral("Iterations|iterations\\s*=|Division by zero|Overflow|\\bnan\\b|\\binf\\b|"
                       "Error\\s*\\d|-\\s*\\d+\\s*$|\\(\\d+\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList messages;
    for (const char* words : {"Iterations", "iterations =", "Division by zero", "Overflow", "nan", "inf",
                              "Error 53", "- 6", "(12)", "Overflow - 6"})
        for (const QString& w : {QString::fromLatin1(words), QString::fromLatin1(words).toUpper(),
                                 QString::fromLatin1(words).toLower()})
            for (const QString& around :
                 {QStringLiteral("%1"), QStringLiteral("The run stopped: %1"),
                  QStringLiteral("%1 in the field"), QStringLiteral("\u00e9t\u00e9 %1"),
                  QStringLiteral("%1") + QString(300, u'x')})
                messages << around.arg(w);
    for (const char* plain : {"The flow rate must be from 0 to 100 gpm", "Bore length (ft)", "12.5", "",
                              "infinite", "banana", "Errors", "x-y", "Iteration", "\xe2\x84\xaa"})
        messages << QString::fromUtf8(plain);
    int found = 0;
    for (const QString& m : messages) {
        const bool expected = whole.match(m).hasMatch();
        EXPECT_EQ(cvn::test::showsSolverWords(m), expected) << m.toStdString();
        found += expected;
    }
    EXPECT_GT(found, 100);
    EXPECT_LT(found, int(messages.size()));
}
