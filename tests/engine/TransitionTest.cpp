/*
 * Runs whole frames through a Harness to check how a TransitionableState opens with one transition
 * and leaves with another. The transition is the state's substate while it runs, so the tests look
 * there to see whether it is open and where its cover stands. Defaults and skip flags are static
 * and shared by all states: the fixture sets the defaults before a state is made and clears
 * everything afterwards.
 */
#include "flx/core/G.hpp"
#include "flx/core/Transition.hpp"
#include "flx/core/TransitionableState.hpp"
#include "flx/testing/Harness.hpp"

#include <gtest/gtest.h>

namespace {

// Counts its own updates, which shows whether a transition above it holds it still.
class Screen : public flx::TransitionableState {
public:
    explicit Screen(bool keepsUpdating = false) { persistentUpdate = keepsUpdating; }
    void update(double elapsed) override {
        TransitionableState::update(elapsed);
        ++updates;
    }
    int updates = 0;
};

// The game's defaults: in over 1.0 s upwards, out over 0.7 s downwards, over a region larger
// than the screen.
class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        flx::Rect region{-200, -200, 1.4 * 1280, 1.4 * 720};
        flx::TransitionableState::defaultTransIn = flx::make<flx::TransitionData>(
            flx::TransitionData{.duration = 1.0, .direction = {0, -1}, .region = region});
        flx::TransitionableState::defaultTransOut = flx::make<flx::TransitionData>(
            flx::TransitionData{.duration = 0.7, .direction = {0, 1}, .region = region});
    }
    // Statics outlive the test, so a default or a flag left set would change the states of the
    // next one.
    void TearDown() override {
        flx::TransitionableState::defaultTransIn = nullptr;
        flx::TransitionableState::defaultTransOut = nullptr;
        flx::TransitionableState::skipNextTransIn = false;
        flx::TransitionableState::skipNextTransOut = false;
    }

    // Null when there is no substate or when it is of another type. The pointer owns nothing and
    // is good only while that substate lives.
    static flx::Transition* transitionOf(flx::State& state) {
        return dynamic_cast<flx::Transition*>(state.subState().get());
    }
    // Whether the cover's solid part spans the screen.
    static bool covers(const flx::Transition& transition) {
        // The solid part is 1.4 * 720 = 1008 px high, so it spans the screen while y lies between
        // -288 and 0: at y = -200 it reaches from -200 to 808.
        const flx::Sprite& cover = *transition.cover();
        return cover.y <= 0 && cover.y + 1.4 * 720 >= 720;
    }
};

}  // namespace

TEST_F(TransitionTest, InFreezesTheStateForItsDurationUnlessItUpdatesPersistently) {
    for (bool persistent : {false, true}) {
        SCOPED_TRACE(persistent);
        flx::testing::Harness harness(flx::make<Screen>(persistent));
        auto& screen = *harness.stateAs<Screen>();
        harness.frame();
        flx::Transition* transition = transitionOf(screen);
        ASSERT_NE(transition, nullptr);
        EXPECT_TRUE(covers(*transition));
        harness.frames(60);
        EXPECT_NE(transitionOf(screen), nullptr);
        EXPECT_FALSE(covers(*transitionOf(screen)));
        harness.frames(62);
        EXPECT_EQ(screen.subState(), nullptr);
        // 1 + 60 + 62 = 123 frames have run. The persistent screen updated in each of them, the
        // other one in just 3.
        EXPECT_EQ(screen.updates, persistent ? 123 : 3);
    }
}

TEST_F(TransitionTest, OutCoversTheScreenBeforeTheSwitchAndTheFirstTargetWins) {
    flx::testing::Harness harness(flx::make<Screen>());
    // Long enough for the opening transition to end, so that the substate found below is the one
    // going out.
    harness.frames(125);
    auto first = flx::make<Screen>();
    flx::G::switchState(first);
    flx::G::switchState(flx::make<Screen>());
    harness.frame();
    flx::Transition* out = transitionOf(harness.state());
    ASSERT_NE(out, nullptr);
    EXPECT_FALSE(covers(*out));

    // The cover is the last quad drawn, so it lies over every camera.
    flx::G::cameras.add(flx::make<flx::Camera>());
    harness.frames(40);
    const auto& quads = harness.record().quads;
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads.back().graphic, out->cover()->frames()->graphic());

    // 71 frames after the request the old state is still there under its cover; 20 more bring the
    // switch.
    harness.frames(30);
    EXPECT_NE(harness.state().subState(), nullptr);
    EXPECT_NE(harness.game().state(), first);
    harness.frames(20);
    EXPECT_EQ(harness.game().state(), first);
    // The new state opens its own transition in.
    EXPECT_NE(transitionOf(*first), nullptr);
}

TEST_F(TransitionTest, SkipFlagsSkipOneTransitionEachAndTurnThemselvesOff) {
    flx::TransitionableState::skipNextTransIn = true;
    flx::testing::Harness harness(flx::make<Screen>());
    harness.frame();
    EXPECT_EQ(harness.state().subState(), nullptr);
    EXPECT_FALSE(flx::TransitionableState::skipNextTransIn);

    flx::TransitionableState::skipNextTransOut = true;
    auto next = flx::make<Screen>();
    flx::G::switchState(next);
    harness.frame();
    EXPECT_EQ(harness.game().state(), next);
    EXPECT_FALSE(flx::TransitionableState::skipNextTransOut);
    EXPECT_NE(transitionOf(*next), nullptr);

    // Without transitions of its own nor defaults a state switches at once.
    flx::TransitionableState::defaultTransOut = nullptr;
    flx::TransitionableState::defaultTransIn = nullptr;
    // Made after the defaults are cleared, so it opens without a transition. The state it replaces
    // is still in its own opening one, which does not hold up the switch.
    auto plain = flx::make<Screen>();
    next->transOut = nullptr;
    flx::G::switchState(plain);
    harness.frame();
    EXPECT_EQ(harness.game().state(), plain);
    EXPECT_EQ(plain->subState(), nullptr);
}
