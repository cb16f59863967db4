#include "PlayState.hpp"

#include <gtest/gtest.h>

TEST(PlayState, NearlyEqualsRoundsToOneDecimalFirst) {
    struct Case {
        double a, b, tolerance;
        bool nearly;
    };
    for (const Case& c : std::vector<Case>{
             {0, 9.94, 10, true},
             {0, 9.96, 10, false},  // 10.0 apart is not closer than 10
             {-1000.05, -970.1, 30, true},  // halves go up: -1000.0 and -970.1
             {-1000.06, -970.0, 30, false},
         }) {
        EXPECT_EQ(PlayState::NearlyEquals(c.a, c.b, c.tolerance), c.nearly) << c.a << " " << c.b;
    }
}

TEST(PlayState, TruncateFloatRoundsHalfUp) {
    EXPECT_DOUBLE_EQ(PlayState::truncateFloat(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(PlayState::truncateFloat(12.3456, 2), 12.35);
    EXPECT_DOUBLE_EQ(PlayState::truncateFloat(-2.5, 0), -2);
}
