/*
 * Checks each easing curve in the table at its start, middle and end, and one of them at two more
 * points. The middle values tell the In and Out forms apart, but every InOut curve passes through
 * 0.5 there, whatever its shape.
 */
#include "flx/tween/Ease.hpp"

#include <gtest/gtest.h>

namespace {

struct EaseCase {
    const char* name;
    flx::Ease::Function ease;
    double atHalf;
};

// Values at 0.5 worked out by hand from each curve's formula.
const EaseCase eases[] = {
    {"linear", flx::Ease::linear, 0.5},
    {"quadIn", flx::Ease::quadIn, 0.25},
    {"quadOut", flx::Ease::quadOut, 0.75},
    {"quadInOut", flx::Ease::quadInOut, 0.5},
    {"cubeIn", flx::Ease::cubeIn, 0.125},
    {"cubeOut", flx::Ease::cubeOut, 0.875},
    {"cubeInOut", flx::Ease::cubeInOut, 0.5},
    {"quartIn", flx::Ease::quartIn, 0.0625},
    {"quartOut", flx::Ease::quartOut, 0.9375},
    {"quartInOut", flx::Ease::quartInOut, 0.5},
    {"quintIn", flx::Ease::quintIn, 0.03125},
    {"quintOut", flx::Ease::quintOut, 0.96875},
    {"quintInOut", flx::Ease::quintInOut, 0.5},
    {"sineIn", flx::Ease::sineIn, 0.2928932188134524},
    {"sineOut", flx::Ease::sineOut, 0.7071067811865476},
    {"sineInOut", flx::Ease::sineInOut, 0.5},
    {"circIn", flx::Ease::circIn, 0.1339745962155614},
    {"circOut", flx::Ease::circOut, 0.8660254037844386},
    {"circInOut", flx::Ease::circInOut, 0.5},
    {"expoIn", flx::Ease::expoIn, 0.03125},
    {"expoOut", flx::Ease::expoOut, 0.96875},
    {"expoInOut", flx::Ease::expoInOut, 0.5},
    {"backIn", flx::Ease::backIn, -0.0876975},
    {"backOut", flx::Ease::backOut, 1.0876975},
    {"backInOut", flx::Ease::backInOut, 0.5},
    {"elasticIn", flx::Ease::elasticIn, 0.0},
    {"elasticOut", flx::Ease::elasticOut, 1.0},
    {"elasticInOut", flx::Ease::elasticInOut, 0.5},
    {"bounceIn", flx::Ease::bounceIn, 0.234375},
    {"bounceOut", flx::Ease::bounceOut, 0.765625},
    {"bounceInOut", flx::Ease::bounceInOut, 0.5},
};

}  // namespace

TEST(Ease, EveryCurveAtStartMiddleAndEnd) {
    for (const EaseCase& c : eases) {
        SCOPED_TRACE(c.name);
        // The tolerance leaves no room for curves that only come close to their ends: a bare
        // 2^(10(t - 1)) gives about 0.001 at 0. At 0.5 it is 2^-5 = 0.03125, the table's expoIn.
        // Only the ends are held to 0 and 1, as backIn is negative halfway.
        EXPECT_NEAR(c.ease(0), 0, 1e-12);
        EXPECT_NEAR(c.ease(0.5), c.atHalf, 1e-12);
        EXPECT_NEAR(c.ease(1), 1, 1e-12);
    }
}

TEST(Ease, ElasticInOutSwingsBothWays) {
    // The wave dips below 0 early and overshoots 1 late; a slipped sign or phase loses that.
    EXPECT_NEAR(flx::Ease::elasticInOut(0.3), -0.125, 1e-12);
    // The two halves mirror each other about (0.5, 0.5), so this is 1 - (-0.125).
    EXPECT_NEAR(flx::Ease::elasticInOut(0.7), 1.125, 1e-12);
}
