/*
 * Puts the screen shown after the player's character dies through its whole course: which
 * character and suffix a song gives it, how the camera and song clock move while it runs, and
 * where accept and back lead. Most cases open it as a substate over a paused play state, then step
 * frames or tap keys through the shared driver until the screen reaches the wanted animation.
 * Song, replay, story and offset flags are statics, so a case sets the ones it needs before
 * opening the screen.
 */
#include "Conductor.hpp"
#include "FreeplayState.hpp"
#include "GameOverSubstate.hpp"
#include "Pictures.hpp"
#include "PlayState.hpp"
#include "ScreenDriver.hpp"
#include "StoryMenuState.hpp"

#include "flx/core/G.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

class GameOver : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ScreenDriver::select("Bopeebo"); }

    // The screen opened over a play state that no longer draws, as the play screen opens it.
    GameOverSubstate& open() {
        auto& play = driver.game.enter(flx::make<PlayState>());
        play.persistentUpdate = false;
        play.persistentDraw = false;
        play.paused = true;
        // A scroll away from the origin, so the later check for 0, 0 can only pass if the screen
        // resets it.
        flx::G::camera->scroll.set(300, 200);
        play.openSubState(flx::make<GameOverSubstate>(770, 450));
        driver.game.harness->frame();
        // The reference cast throws std::bad_cast if the open substate is of another type, so a
        // wrong screen ends the test here.
        return dynamic_cast<GameOverSubstate&>(*play.subState());
    }

    static std::string animName(const GameOverSubstate& screen) { return screen.bf->animation.name(); }

    testsupport::ScreenDriver driver;
};

}  // namespace

TEST_F(GameOver, SchoolSongsDieInPixels) {
    struct Case {
        const char* song;
        const char* character;
        const char* suffix;
    };
    // The character and the suffix are checked apart because they vary apart: the two school songs
    // share "-pixel" but die as different characters.
    for (const Case& c : {Case{"Senpai", "bf-pixel", "-pixel"}, Case{"Thorns-Pixel", "bf-pixel-dead", "-pixel"},
                          Case{"Bopeebo", "bf", ""}}) {
        testsupport::ScreenDriver::select(c.song);
        // Any value but 0 would do; it shows that constructing the screen rewinds the clock, with
        // no frame run in between.
        Conductor::songPosition = 5000;
        GameOverSubstate screen(0, 0);
        EXPECT_EQ(Conductor::songPosition, 0);
        EXPECT_EQ(screen.bf->curCharacter, c.character) << c.song;
        EXPECT_EQ(screen.stageSuffix, c.suffix) << c.song;
    }
}

TEST_F(GameOver, TheCameraFindsTheDeadCharacterAndTheClockFollowsTheTune) {
    GameOverSubstate& screen = open();
    // Taken after the opening frame and compared again later, so the test does not depend on the
    // clock being exactly 0 here.
    const double clockAtOpen = Conductor::songPosition;
    EXPECT_EQ(Conductor::bpm, 100);
    EXPECT_EQ(animName(screen), "firstDeath");
    EXPECT_EQ(flx::G::camera->target, nullptr);
    EXPECT_EQ(flx::G::camera->scroll.x, 0);
    EXPECT_EQ(flx::G::camera->scroll.y, 0);
    const flx::Point midpoint = screen.bf->getGraphicMidpoint();
    EXPECT_EQ(screen.camFollow->x, midpoint.x);
    EXPECT_EQ(screen.camFollow->y, midpoint.y);

    // The camera has no target until the death animation reaches frame 12; only then does it ease
    // towards camFollow.
    ASSERT_TRUE(driver.runUntil([&] { return screen.bf->animation.curAnim()->curFrame() >= 12; }));
    EXPECT_EQ(flx::G::camera->target, screen.camFollow);
    EXPECT_DOUBLE_EQ(flx::G::camera->followLerp(), 0.01);
    EXPECT_EQ(Conductor::songPosition, clockAtOpen) << "no tune yet";

    ASSERT_TRUE(driver.runUntil([&] { return animName(screen) == "deathLoop"; }));
    const auto& music = flx::G::sound->music;
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->playing());
    EXPECT_TRUE(music->looped());
    // One second of frames should move the clock about 1000 ms; 900 leaves slack for the music's
    // start.
    driver.runFor(1);
    EXPECT_GT(Conductor::songPosition, 900);
    // Exact equality, because the clock is expected to take the music's own time and not a sum of
    // frame times.
    EXPECT_EQ(Conductor::songPosition, music->time());
    if (auto path = testsupport::picturePath("game-over.png")) {
        EXPECT_TRUE(driver.game.harness->savePng(*path));
    }
}

TEST_F(GameOver, RetryConfirmsOnceThenFadesIntoTheSameSong) {
    testsupport::ScreenDriver::playBack();
    GameOverSubstate& screen = open();
    // Kept only to compare addresses: the retry must end in a play state other than this one.
    auto* play = driver.game.harness->stateAs<PlayState>();
    ASSERT_TRUE(driver.runUntil([&] { return animName(screen) == "deathLoop"; }));
    driver.tap(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(screen.isEnding);
    EXPECT_EQ(animName(screen), "deathConfirm");
    EXPECT_FALSE(flx::G::sound->music->playing());

    // The confirm animation has to be past frame 0 by now, or a restart by the second accept would
    // look the same as no restart.
    driver.runFor(0.3);
    const int frame = screen.bf->animation.curAnim()->curFrame();
    ASSERT_GT(frame, 0);
    driver.tap(SDL_SCANCODE_RETURN);
    EXPECT_GE(screen.bf->animation.curAnim()->curFrame(), frame) << "a second accept does not confirm again";

    // 0.3 s and 0.5 s make at least 0.8 s since the first accept, just past the 0.7 s at which the
    // fade starts.
    driver.runFor(0.5);
    EXPECT_GT(flx::G::camera->fadeAlpha(), 0) << "the fade starts 0.7 s after the accept";
    ASSERT_TRUE(driver.runUntil([&] {
        auto* next = driver.game.harness->stateAs<PlayState>();
        return next && next != play;
    }, 3));
    EXPECT_TRUE(PlayState::loadRep) << "a replay plays back again";
}

TEST_F(GameOver, BackLeavesForTheMenuAndEndsReplayAndOffsetTest) {
    for (bool story : {true, false}) {
        SCOPED_TRACE(story ? "story" : "freeplay");
        PlayState::isStoryMode = story;
        // Set again on each pass, since leaving the screen is expected to clear both this and the
        // offset test.
        testsupport::ScreenDriver::playBack();
        PlayState::offsetTesting = true;
        open();
        driver.tap(SDL_SCANCODE_ESCAPE);
        if (story) {
            EXPECT_TRUE(driver.reaches<StoryMenuState>());
        } else {
            EXPECT_TRUE(driver.reaches<FreeplayState>());
        }
        EXPECT_FALSE(PlayState::loadRep);
        EXPECT_FALSE(PlayState::offsetTesting);
    }
}
