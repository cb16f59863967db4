/*
 * Checks the alternate pause screen from both ends: its two buttons and where they lead, and the
 * rare draw that opens it in place of the normal pause menu. Replay keeps the static replay and
 * offset test flags for the next play, while cancel clears them, so both button cases switch the
 * flags on first. The last case starts a real play state and feeds it a chosen random number.
 */
#include "GitarooPause.hpp"
#include "LoadingState.hpp"
#include "MainMenuState.hpp"
#include "PauseSubState.hpp"
#include "Pictures.hpp"
#include "PlayState.hpp"
#include "ScreenDriver.hpp"

#include "flx/core/G.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

// Names the picture actually on show, so a button that switches animation without changing its
// frame would fail. Callers compare only the start of the name.
std::string shownFrame(const flx::Sprite& button) { return button.animation.frame()->name; }

class AlternatePause : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ScreenDriver::select("Bopeebo"); }

    testsupport::ScreenDriver driver;
};

}  // namespace

TEST_F(AlternatePause, ReplayIsSelectedFirstAndReplaysTheSong) {
    testsupport::ScreenDriver::playBack();
    PlayState::offsetTesting = true;
    auto& screen = driver.game.enter(flx::make<GitarooPause>());
    EXPECT_TRUE(screen.replaySelect);
    EXPECT_TRUE(shownFrame(*screen.replayButton).starts_with("yellowreplay"));
    EXPECT_TRUE(shownFrame(*screen.cancelButton).starts_with("bluecancel"));
    if (auto path = testsupport::picturePath("alternate-pause.png")) {
        EXPECT_TRUE(driver.game.harness->savePng(*path));
    }

    driver.tap(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(driver.reaches<PlayState>());
    EXPECT_TRUE(PlayState::loadRep) << "the same selection, replay and offset test included";
    EXPECT_TRUE(PlayState::offsetTesting);
}

TEST_F(AlternatePause, CancelGoesToTheMainMenuAsALivePlay) {
    testsupport::ScreenDriver::playBack();
    PlayState::offsetTesting = true;
    auto& screen = driver.game.enter(flx::make<GitarooPause>());

    // Both keys go down before the same frame. Two toggles would land back on replay, so a false
    // replaySelect shows that there was just one.
    driver.game.harness->pressKey(SDL_SCANCODE_LEFT);
    driver.game.harness->pressKey(SDL_SCANCODE_RIGHT);
    driver.game.harness->frame();
    driver.game.harness->releaseKey(SDL_SCANCODE_LEFT);
    driver.game.harness->releaseKey(SDL_SCANCODE_RIGHT);
    driver.game.harness->frame();
    EXPECT_FALSE(screen.replaySelect) << "left and right together toggle once";
    EXPECT_TRUE(shownFrame(*screen.replayButton).starts_with("bluereplay"));
    EXPECT_TRUE(shownFrame(*screen.cancelButton).starts_with("cancelyellow"));

    driver.tap(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(driver.reaches<MainMenuState>());
    EXPECT_FALSE(PlayState::loadRep);
    EXPECT_FALSE(PlayState::offsetTesting);
}

TEST_F(AlternatePause, OnePauseInAThousandLeavesTheSong) {
    // The two values sit on either side of the limit: 0.000999 is below one in a thousand and
    // 0.001 is exactly on it, so the comparison has to be strict.
    for (auto [unit, rare] : {std::pair{0.000999, true}, std::pair{0.001, false}}) {
        SCOPED_TRACE(unit);
        auto play = flx::make<PlayState>();
        driver.game.enter(LoadingState::getNextState(play));
        ASSERT_TRUE(play->startedCountdown);
        // Injected after the play state has started, so that no random draw made during its
        // creation can take the value meant for the pause.
        flx::G::random.inject({unit});
        driver.game.harness->pressKey(SDL_SCANCODE_RETURN);
        driver.game.harness->frame();
        driver.game.harness->releaseKey(SDL_SCANCODE_RETURN);
        EXPECT_TRUE(play->paused);
        if (rare) {
            EXPECT_TRUE(driver.reaches<GitarooPause>());
        } else {
            // Gives the pause menu frames in which it could wrongly act on the same Enter; the
            // menu must still be open afterwards.
            driver.runFor(0.2);
            EXPECT_NE(dynamic_cast<PauseSubState*>(play->subState().get()), nullptr)
                << "the Enter that opened the pause menu did not also resume";
        }
    }
}
