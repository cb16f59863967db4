/*
 * Checks that the frame counter reports its draw rate before any frame is drawn and the measured
 * rate afterwards.
 */
#include "flx/platform/FpsCounter.hpp"

#include <gtest/gtest.h>

TEST(FpsCounter, StartsAtTheDrawRateAndFollowsTheFramesOfTheLastSecond) {
    flx::FpsCounter counter(120);
    EXPECT_EQ(counter.currentFps(), 120);
    for (int i = 0; i < 600; ++i) counter.frameDrawn(i * 1000.0 / 60);
    EXPECT_NEAR(counter.currentFps(), 60, 1);
    flx::FpsCounter stalled(0);
    EXPECT_GE(stalled.currentFps(), 1) << "never 0: screens divide by it";
}
