/*
 * Checks the bounds, seeding and scripting of the random source. Injected fractions below 1 are
 * used up in order, one a draw, whichever kind of draw asks.
 */
#include "flx/util/Random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

TEST(Random, DrawsStayWithinTheirBoundsAndReachBothEnds) {
    flx::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = random.integer(1, 3);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 3);
        seen.insert(value);
        double real = random.real(0.04, 0.09);
        ASSERT_GE(real, 0.04);
        ASSERT_LE(real, 0.09);
        ASSERT_FALSE(random.boolean(0));
        ASSERT_TRUE(random.boolean(100));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(random.integer(5, 5), 5);
    // The whole int range: its span does not fit in an int.
    random.inject({0.0, 0.5, 1 - 0x1.0p-53});
    // The range holds 2^32 values: 0.5 of that is 2^31 above INT_MIN, which is 0, and the largest
    // double below 1 must still reach INT_MAX.
    EXPECT_EQ(random.integer(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(random.integer(INT_MIN, INT_MAX), 0);
    EXPECT_EQ(random.integer(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, SameSeedSameSequence) {
    flx::Random a(42);
    flx::Random b(1);
    b.seed(42);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(a.integer(0, 1000000), b.integer(0, 1000000));
}

TEST(Random, InjectedValuesScriptTheNextDraws) {
    flx::Random random(3);
    random.inject({0.0, 0.999, 0.5, 0.39, 0.41, 0.7});
    // Of three values 0.999 gives 2.997, so offset 2 and the result 3; 0.39 is under 40 percent
    // and 0.41 is not; 0.7 gives 2.1, so index 2.
    EXPECT_EQ(random.integer(1, 3), 1);
    EXPECT_EQ(random.integer(1, 3), 3);
    EXPECT_DOUBLE_EQ(random.real(0, 100), 50);
    EXPECT_TRUE(random.boolean(40));
    EXPECT_FALSE(random.boolean(40));
    const std::vector<std::string> intros{"a", "b", "c"};
    EXPECT_EQ(random.getObject(intros), "c");
    EXPECT_THROW(random.getObject(std::vector<int>{}), std::out_of_range);
}
