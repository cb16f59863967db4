/*
 * Pins the error function and the hit scoring curve to known values, for two time scales.
 */
#include "EtternaFunctions.hpp"

#include <gtest/gtest.h>

TEST(EtternaFunctions, ErfApproximation) {
    // The approximation leaves about 1e-9 at zero, and the tight tolerance holds it to that.
    EXPECT_NEAR(EtternaFunctions::erf(0), 1e-9, 1e-10);
    EXPECT_NEAR(EtternaFunctions::erf(1), 0.8427007, 1e-7);
    EXPECT_DOUBLE_EQ(EtternaFunctions::erf(-0.7), -EtternaFunctions::erf(0.7));
}

TEST(EtternaFunctions, Wife3Curve) {
    struct Case { double ms; double ts1; double ts17; };
    const Case cases[] = {
        {5, 1, 1},
        {20, 0.994945, 0.998684},
        {40, 0.880649, 0.982483},
        {70, -0.239130, 0.737414},
        {100, -1.673913, -0.084853},
        {150, -4.065217, -1.399209},
        {180, -5.5, -2.187823},
        {306, -5.5, -5.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EtternaFunctions::wife3(c.ms, 1), c.ts1, 1e-6) << c.ms;
        EXPECT_NEAR(EtternaFunctions::wife3(c.ms, 1.7), c.ts17, 1e-6) << c.ms;
    }
    EXPECT_LT(EtternaFunctions::wife3(5.0001, 1), 1);
    // The score crosses zero at 65 ms and falls in a straight line to -5.5 at 180: at 100 ms, -5.5
    // * 35 / 115 = -1.673913.
    EXPECT_NEAR(EtternaFunctions::wife3(65, 1), 0, 1e-8);
}
