/*
 * Drives a game through the harness, frame by frame with chosen durations, and checks when states
 * are created, stepped, switched and destroyed. The states and the sub-state append to one shared
 * journal, so comparing a single vector proves the order of calls across objects. The journal
 * outlives each test, so a test that compares it clears it first. The last test leaves the game
 * out and runs the frame limiter against a manual clock.
 */
#include "flx/core/G.hpp"
#include "flx/core/Game.hpp"
#include "flx/core/FrameLimiter.hpp"
#include "flx/core/State.hpp"
#include "flx/testing/Harness.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using flx::testing::Harness;

namespace {

std::vector<std::string> journal;

// Counts its steps and writes its life into the journal.
class CountingState : public flx::State {
public:
    explicit CountingState(std::string name = "state") : name_(std::move(name)) {}
    void create() override { journal.push_back(name_ + " create"); }
    void update(double elapsed) override {
        ++steps;
        total += elapsed;
        journal.push_back(name_ + " update");
        State::update(elapsed);
    }
    void destroy() override {
        // Asked before the base call, so that a repeated destroy() adds no second entry.
        if (!destroyed()) journal.push_back(name_ + " destroy");
        State::destroy();
    }
    // The apostrophe lets the journal tell the copy made for resetState() from the state it
    // replaces.
    flx::Ref<flx::State> makeFresh() const override { return flx::make<CountingState>(name_ + "'"); }

    int steps = 0;
    double total = 0;

private:
    std::string name_;
};

class CountingSub : public flx::SubState {
public:
    void create() override { journal.push_back("sub create"); }
    void update(double elapsed) override {
        ++steps;
        journal.push_back("sub update");
        SubState::update(elapsed);
    }
    void destroy() override {
        if (!destroyed()) journal.push_back("sub destroy");
        SubState::destroy();
    }
    int steps = 0;
};

}  // namespace

TEST(GameLoop, FixedTimestepTakesAtMostOneStepPerFrame) {
    struct Case {
        double frameMs;
        int frames;
        int steps;
    };
    // 60 fps: the capped accumulator still gives one step a frame (half speed).
    // 240 fps: a step every second frame. 120 fps: one a frame.
    for (Case c : {Case{1000.0 / 60, 60, 60}, Case{1000.0 / 240, 240, 120}, Case{1000.0 / 120, 120, 120},
                   Case{500, 3, 3}}) {
        auto state = flx::make<CountingState>();
        Harness harness(state);
        // A 500 ms frame spans 60 steps of 1/120 s, yet three such frames give three steps: lost
        // time is not caught up.
        harness.frames(c.frames, c.frameMs);
        EXPECT_EQ(state->steps, c.steps) << c.frameMs;
        EXPECT_DOUBLE_EQ(flx::G::elapsed, 1.0 / 120);
    }
}

TEST(GameLoop, VariableTimestepStepsEveryFrameWithTheCap) {
    auto state = flx::make<CountingState>();
    Harness harness(state);
    flx::G::fixedTimestep = false;
    harness.frame(16);
    EXPECT_DOUBLE_EQ(flx::G::elapsed, 0.016);
    harness.frame(250);
    EXPECT_DOUBLE_EQ(flx::G::elapsed, 0.1);
    harness.frame(3);
    EXPECT_EQ(state->steps, 3);
    // The 250 ms frame counts as 0.1 s, so the sum is 0.016 + 0.1 + 0.003.
    EXPECT_NEAR(state->total, 0.119, 1e-12);
}

TEST(GameLoop, FocusLossStopsStepsAndLowersTheFrameRate) {
    auto state = flx::make<CountingState>();
    Harness harness(state);
    harness.game().setFrameRateCap(144);
    harness.setFocus(false);
    harness.frames(5);
    EXPECT_EQ(state->steps, 0);
    EXPECT_EQ(harness.game().frameRateCap(), 10);
    harness.setFocus(true);
    harness.frame();
    EXPECT_EQ(state->steps, 1);
    // The 144 set before the focus loss is not what comes back.
    EXPECT_EQ(harness.game().frameRateCap(), 120);
}

TEST(GameLoop, OtherEventsReachTheListener) {
    Harness harness(flx::make<CountingState>());
    std::vector<Uint32> seen;
    harness.game().events().setListener([&](const SDL_Event& event) { seen.push_back(event.type); });
    harness.pressKey(SDL_SCANCODE_A);
    harness.pressButton(0, SDL_CONTROLLER_BUTTON_START);
    harness.moveMouse(10, 20);
    harness.pressMouse();
    harness.setFocus(true);
    harness.frame();
    // The focus change is absent from the list: the listener gets the input events but not that
    // one.
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_CONTROLLERBUTTONDOWN, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN}));
}

TEST(GameLoop, SwitchHappensAtTheNextStepAndTheFirstRequestWins) {
    journal.clear();
    Harness harness(flx::make<CountingState>("a"));
    auto oldCamera = flx::G::camera;
    flx::G::switchState(flx::make<CountingState>("b"));
    flx::G::switchState(flx::make<CountingState>("c"));
    EXPECT_TRUE(harness.game().switchPending());
    harness.frame();
    // The old state gets no update in the frame of the switch, while the new one is created and
    // updated in it. Nothing of "c" appears, as the second request was dropped.
    EXPECT_EQ(journal, (std::vector<std::string>{"a create", "a destroy", "b create", "b update"}));
    // A camera reference kept from before a switch no longer names the current camera.
    EXPECT_NE(flx::G::camera, oldCamera);
    EXPECT_EQ(flx::G::cameras.list.size(), 1u);

    journal.clear();
    flx::G::resetState();
    harness.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"b destroy", "b' create", "b' update"}));
}

TEST(GameLoop, SubStateOpenedDuringAStepFirstUpdatesOnTheNext) {
    journal.clear();
    auto parent = flx::make<CountingState>("p");
    Harness harness(parent);
    auto sub = flx::make<CountingSub>();
    harness.frame();
    parent->openSubState(sub);
    EXPECT_EQ(sub->steps, 0);
    journal.clear();
    harness.frame();
    // The parent does not update under a sub-state unless persistentUpdate is set.
    EXPECT_EQ(journal, (std::vector<std::string>{"p update", "sub create"}));
    harness.frame();
    // The sub-state was created at the end of the previous frame, so this is its first update, and
    // the parent stays at 2.
    EXPECT_EQ(sub->steps, 1);
    EXPECT_EQ(parent->steps, 2);
    parent->persistentUpdate = true;
    harness.frame();
    EXPECT_EQ(parent->steps, 3);

    journal.clear();
    sub->close();
    harness.frame();
    // close() also waits for the next frame, where the parent updates first and the sub-state goes
    // without another update.
    EXPECT_EQ(journal, (std::vector<std::string>{"p update", "sub destroy"}));
    EXPECT_EQ(parent->subState(), nullptr);
}

TEST(GameLoop, FrameLimiterHoldsTheCap) {
    for (double cap : {10.0, 60.0, 290.0}) {
        flx::ManualClock clock;
        flx::FrameLimiter limiter;
        limiter.setCap(cap);
        for (int i = 0; i < 100; ++i) {
            // Far shorter than the shortest period here, 1000 / 290 or about 3.4 ms, so the wait
            // fills out each frame and the end time depends on the cap alone.
            clock.advance(0.5);  // the frame's own work
            limiter.wait(clock);
        }
        // The schedule starts when the first frame ends.
        EXPECT_NEAR(clock.nowMs(), 0.5 + 100 * 1000.0 / cap, 1e-6) << cap;
    }
    // Zero, negative and NaN caps mean no limit, so the wait leaves the clock where it was.
    for (double cap : {0.0, double(NAN), -5.0}) {
        flx::ManualClock clock;
        flx::FrameLimiter limiter;
        limiter.setCap(cap);
        limiter.wait(clock);
        EXPECT_EQ(clock.nowMs(), 0) << cap;
    }
}
