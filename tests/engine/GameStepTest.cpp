/*
 * Checks how injected keys show up in a state's updates and what a state switch wipes. The
 * watching state adds one entry to each list per update, so an index in the expected lists is the
 * number of a frame.
 */
#include "flx/core/G.hpp"
#include "flx/core/State.hpp"
#include "flx/testing/Harness.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// Records what the state saw of the keyboard in each of its updates.
class KeyWatchState : public flx::State {
public:
    void update(double elapsed) override {
        // The base update runs first, so the keys are read at the end of the state's step.
        State::update(elapsed);
        justPressed.push_back(flx::G::keys.justPressed(flx::Key::ENTER));
        pressed.push_back(flx::G::keys.pressed(flx::Key::ENTER));
    }
    std::vector<bool> justPressed;
    std::vector<bool> pressed;
};

}  // namespace

TEST(GameStep, InjectedKeysReachTheStateInTheFollowingStep) {
    flx::testing::Harness harness(flx::make<KeyWatchState>());
    harness.frame();
    harness.pressKey(SDL_SCANCODE_RETURN);
    harness.frame();
    harness.frame();
    harness.releaseKey(SDL_SCANCODE_RETURN);
    harness.frame();
    auto* state = harness.stateAs<KeyWatchState>();
    // The press comes after the first frame: it is new in the second, merely held in the third and
    // gone in the fourth.
    EXPECT_EQ(state->justPressed, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(state->pressed, (std::vector<bool>{false, true, true, false}));
}

TEST(GameStep, SwitchClearsTimersTweensAndHeldKeys) {
    flx::testing::Harness harness(flx::make<flx::State>());
    int timerCalls = 0;
    double tweened = 0;
    flx::G::timers.start(0.05, [&](flx::Timer&) { ++timerCalls; });
    flx::G::tweens.num(0, 1, 0.05, {}, [&](double v) { tweened = v; });
    flx::G::sound->play("assets/sounds/none.ogg");
    harness.pressKey(SDL_SCANCODE_RETURN);
    harness.frame();
    // Without this, the last check would pass even if the press had never arrived.
    ASSERT_TRUE(flx::G::keys.pressed(flx::Key::ENTER));
    flx::G::switchState(flx::make<flx::State>());
    harness.frames(20);
    EXPECT_EQ(timerCalls, 0);
    EXPECT_LT(tweened, 1);
    EXPECT_TRUE(flx::G::sound->list.empty());
    EXPECT_FALSE(flx::G::keys.pressed(flx::Key::ENTER)) << "a key held across a switch counts again only when pressed anew";
}
