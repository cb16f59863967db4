/*
 * Checks decimal rounding, range mapping, clamping and linear blending against worked values.
 */
#include "flx/util/Math.hpp"

#include <gtest/gtest.h>

TEST(Math, RoundDecimalRoundsHalvesUp) {
    struct Case {
        double value;
        int precision;
        double rounded;
    };
    // Halves go up, also below zero: -2.25 to one place is -22.5 tenths, which becomes -22 and so
    // -2.2.
    const Case cases[] = {
        {12.5, 2, 12.5},
        {93.25, 2, 93.25},
        {1.005, 2, 1.0},  // 1.005 is stored just below; the rounding sees that
        {2.345, 1, 2.3},
        {2.35, 1, 2.4},
        {-2.25, 1, -2.2},
        {-2.35, 0, -2},
        {0.1234, 3, 0.123},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(flx::Math::roundDecimal(c.value, c.precision), c.rounded)
            << c.value << " to " << c.precision;
    }
}

TEST(Math, RemapBoundAndLerp) {
    EXPECT_DOUBLE_EQ(flx::Math::remapToRange(5, 0, 10, 100, 200), 150);
    EXPECT_DOUBLE_EQ(flx::Math::remapToRange(-5, 0, 10, 100, 200), 50) << "no clamping";
    // The target range may run backwards: 1 is halfway through 0 to 2, so it lands halfway from 1
    // down to 0.
    EXPECT_DOUBLE_EQ(flx::Math::remapToRange(1, 0, 2, 1, 0), 0.5);
    EXPECT_EQ(flx::Math::bound(1.5, 0, 1), 1);
    EXPECT_EQ(flx::Math::bound(-0.5, 0, 1), 0);
    EXPECT_EQ(flx::Math::bound(0.25, 0, 1), 0.25);
    EXPECT_DOUBLE_EQ(flx::Math::lerp(10, 20, 0.25), 12.5);
}
