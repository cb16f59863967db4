/*
 * Steps a TimerManager by hand and checks when its timers call back, how they count loops and when
 * the manager drops them. Periods and steps are binary fractions such as 0.125 and 0.25, which
 * doubles add without rounding, so times can be compared exactly. The callbacks write to locals
 * captured by reference.
 */
#include "flx/tween/TimerManager.hpp"

#include <gtest/gtest.h>

#include <vector>

TEST(Timer, LoopsCountAndOneCallbackPerStep) {
    flx::TimerManager timers;
    std::vector<int> calls;  // elapsedLoops at each callback
    auto timer = timers.start(0.25, [&](flx::Timer& t) { calls.push_back(t.elapsedLoops()); }, 4);

    timers.update(0.125);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(timer->timeLeft(), 0.125);
    EXPECT_EQ(timer->progress(), 0.5);

    timers.update(0.125);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(timer->loopsLeft(), 3);

    timers.update(0.5);  // two loops in one step: one callback
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_FALSE(timer->finished());

    timer->active = false;
    timers.update(1);
    EXPECT_EQ(calls.size(), 2u) << "an inactive timer waits";
    timer->active = true;

    // Ten seconds would hold 40 periods, but only one of the four loops is left, so the count
    // stops at 4.
    timers.update(10);
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(timer->finished());
    EXPECT_EQ(timer->loopsLeft(), 0);
    EXPECT_EQ(timers.size(), 0u);
}

TEST(Timer, ResetFromInsideTheCallbackKeepsItRunning) {
    flx::TimerManager timers;
    std::vector<double> firedAt;
    double clock = 0;
    timers.start(0.25, [&](flx::Timer& t) {
        firedAt.push_back(clock);
        // The first two calls restart the timer with 0.5 s, so it fires at 0.25, 0.75 and 1.25;
        // the third call lets it end.
        if (firedAt.size() < 3) t.reset(0.5);
    });
    for (int i = 0; i < 12; ++i) {
        clock += 0.125;
        timers.update(0.125);
    }
    EXPECT_EQ(firedAt, (std::vector<double>{0.25, 0.75, 1.25}));
    EXPECT_EQ(timers.size(), 0u);
}

TEST(Timer, NewPeriodFromTheCallbackAppliesToTheNextLoop) {
    flx::TimerManager timers;
    int calls = 0;
    timers.start(0.25, [&](flx::Timer& t) {
        ++calls;
        t.time = 0.5;
    }, 3);
    timers.update(0.25);
    // Only half of the new 0.5 s period has passed here, hence still one call.
    timers.update(0.25);
    EXPECT_EQ(calls, 1);
    timers.update(0.25);
    EXPECT_EQ(calls, 2);
}

TEST(Timer, EndlessAndZeroPeriodTimers) {
    flx::TimerManager timers;
    int endless = 0;
    int zero = 0;
    // A loop count of 0 never ends: 8 steps of 0.25 s are 2 s, which is four periods, and the
    // timer is still held afterwards.
    timers.start(0.5, [&](flx::Timer&) { ++endless; }, 0);
    timers.start(0, [&](flx::Timer&) { ++zero; }, 3);
    for (int i = 0; i < 8; ++i) timers.update(0.25);
    EXPECT_EQ(endless, 4);
    EXPECT_EQ(zero, 3) << "a timer without a period runs one loop per step";
    EXPECT_EQ(timers.size(), 1u);
}

TEST(Timer, CancelAndClearStopCallbacksForGood) {
    flx::TimerManager timers;
    int calls = 0;
    auto count = [&](flx::Timer&) { ++calls; };
    auto cancelled = timers.start(0.25, count);
    auto finished = timers.start(0.25, count);
    cancelled->cancel();
    timers.update(0.25);
    EXPECT_EQ(calls, 1);

    cancelled->reset();
    timers.update(0.25);
    EXPECT_EQ(calls, 2) << "reset brings a cancelled timer back";

    auto pending = timers.start(0.25, count);
    timers.clear();
    EXPECT_EQ(timers.size(), 0u);
    for (auto& timer : {pending, cancelled, finished}) timer->reset();
    timers.update(1);
    EXPECT_EQ(calls, 2) << "no timer from before a clear comes back";
}
