/*
 * Opens the pause menu over a real play state and checks its texts, tune, selection and three
 * choices. The open helper repeats the steps by which a play pauses itself, then runs one frame so
 * that the menu has updated once before a test looks at it. Keys go through the driver, and the
 * outcome is read from the menu or from the state the game ends up in.
 */
#include "MainMenuState.hpp"
#include "OptionsMenu.hpp"
#include "PauseSubState.hpp"
#include "Pictures.hpp"
#include "PlayState.hpp"
#include "ScreenDriver.hpp"

#include "flx/core/G.hpp"
#include "flx/text/Text.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

class Pause : public ::testing::Test {
protected:
    // The selection must be in place before open() makes the play state. Difficulty 2 is the one
    // the menu shows as HARD.
    void SetUp() override {
        testsupport::ScreenDriver::select("Bopeebo");
        PlayState::storyDifficulty = 2;
    }

    // The menu opened over a play state, as the play state opens it, with its first update run.
    PauseSubState& open() {
        auto& play = driver.game.enter(flx::make<PlayState>());
        // The play stands still under the menu but is still drawn behind it.
        play.persistentUpdate = false;
        play.persistentDraw = true;
        play.paused = true;
        play.openSubState(flx::make<PauseSubState>(0, 0));
        driver.game.harness->frame();
        // Casting to a reference throws if the open substate is of another type, so a test does
        // not go on with the wrong menu.
        return dynamic_cast<PauseSubState&>(*play.subState());
    }

    testsupport::ScreenDriver driver;
};

}  // namespace

TEST_F(Pause, ShowsTheSongAndFadesItsTuneInFromTheFirstHalf) {
    // A draw just below 1 picks the latest possible start, which lies at about half the tune's
    // length.
    flx::G::random.inject({0.999999});
    PauseSubState& pause = open();
    const double length = pause.pauseMusic->length();
    ASSERT_GT(length, 0);
    EXPECT_TRUE(pause.pauseMusic->playing());
    EXPECT_NEAR(pause.pauseMusic->time(), int(length * 0.5), 30) << "the last start the draw allows";

    driver.runFor(1.5);
    std::vector<flx::Text*> lines;
    // The members are of mixed types, so the text lines are picked out by cast, in the order they
    // were added.
    for (const auto& member : pause.members) {
        if (auto* text = dynamic_cast<flx::Text*>(member.get())) lines.push_back(text);
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->text(), "Bopeebo");
    EXPECT_EQ(lines[1]->text(), "HARD");
    for (flx::Text* line : lines) {
        // The right edges line up 20 pixels from the screen's edge, whatever the length of the
        // text.
        EXPECT_DOUBLE_EQ(line->x + line->width, flx::G::width - 20) << line->text();
        EXPECT_DOUBLE_EQ(line->alpha(), 1);
    }
    EXPECT_DOUBLE_EQ(lines[0]->y, 20);
    EXPECT_DOUBLE_EQ(lines[1]->y, 52);
    EXPECT_NEAR(pause.pauseMusic->volume(), 0.015, 0.001) << "0.01 per second";
    EXPECT_EQ(pause.cameras, std::vector{flx::G::cameras.list.back()});

    // From 0.4999 the volume needs about 0.01 seconds to reach 0.5, so most of this half second
    // tests that it stops. The overshoot may be at most one step at 120 updates a second, 0.01 /
    // 120.
    pause.pauseMusic->setVolume(0.4999);
    driver.runFor(0.5);
    EXPECT_GE(pause.pauseMusic->volume(), 0.5);
    EXPECT_LT(pause.pauseMusic->volume(), 0.5 + 0.01 / 120 + 1e-9) << "stops at the first value at half volume";

    if (auto path = testsupport::picturePath("pause-menu.png")) {
        EXPECT_TRUE(driver.game.harness->savePng(*path));
    }
}

TEST_F(Pause, SelectionWrapsAndHighlightsItsRow) {
    PauseSubState& pause = open();
    driver.tap(SDL_SCANCODE_UP);
    EXPECT_EQ(pause.curSelected, 2) << "up from Resume";
    driver.tap(SDL_SCANCODE_DOWN);
    EXPECT_EQ(pause.curSelected, 0) << "down from Exit to menu";

    driver.game.harness->pressKey(SDL_SCANCODE_UP);
    driver.game.harness->pressKey(SDL_SCANCODE_DOWN);
    driver.game.harness->frame();
    // Both keys are first seen in the same update, so one step up and one step down cancel out.
    EXPECT_EQ(pause.curSelected, 0) << "up and down in one step";
    driver.game.harness->releaseKey(SDL_SCANCODE_UP);
    driver.game.harness->releaseKey(SDL_SCANCODE_DOWN);
    driver.game.harness->frame();

    driver.tap(SDL_SCANCODE_DOWN);
    const auto& rows = pause.grpMenuShit->members;
    // targetY is the row's index minus the selected index: with row 1 selected, row 0 gets -1 and
    // row 1 gets 0.
    EXPECT_EQ(rows[0]->targetY, -1);
    EXPECT_EQ(rows[1]->targetY, 0);
    EXPECT_DOUBLE_EQ(rows[0]->alpha(), 0.6);
    EXPECT_DOUBLE_EQ(rows[1]->alpha(), 1);
    EXPECT_DOUBLE_EQ(rows[2]->alpha(), 0.6);
    driver.runFor(1);
    EXPECT_NEAR(rows[1]->x, 90, 0.5) << "the selected row settles at its slot";
    EXPECT_NEAR(rows[1]->y, 0.48 * flx::G::height, 0.5);
}

TEST_F(Pause, ResumeClosesTheMenuAndItsTune) {
    PauseSubState& pause = open();
    // A reference of its own keeps the tune object alive, so it can still be asked after the menu
    // has closed.
    auto tune = pause.pauseMusic;
    driver.tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(driver.game.harness->state().subState(), nullptr);
    EXPECT_FALSE(tune->exists());
}

TEST_F(Pause, RestartAndExitLeaveThePlay) {
    // The number of Down presses equals the index of the row chosen: 1 restarts, 2 exits.
    struct Case {
        const char* name;
        int downs;
        bool offsetTesting;
    };
    for (const Case& c : {Case{"restart", 1, false}, Case{"exit", 2, false}, Case{"exit from the offset test", 2, true}}) {
        SCOPED_TRACE(c.name);
        // Repeated for every case, because exiting clears loadRep and the restart check needs it
        // set.
        testsupport::ScreenDriver::playBack();
        PlayState::offsetTesting = c.offsetTesting;
        PauseSubState& pause = open();
        auto* play = driver.game.harness->stateAs<PlayState>();
        auto song = PlayState::SONG;
        for (int i = 0; i < c.downs; ++i) driver.tap(SDL_SCANCODE_DOWN);
        EXPECT_EQ(pause.curSelected, c.downs);
        driver.tap(SDL_SCANCODE_RETURN);
        if (c.downs == 1) {
            ASSERT_TRUE(driver.runUntil([&] {
                auto* next = driver.game.harness->stateAs<PlayState>();
                // The state is a PlayState before and after a restart, so the type alone proves
                // nothing; the address must differ as well.
                return next && next != play;
            }));
            EXPECT_EQ(PlayState::SONG, song) << "the same selection";
            EXPECT_TRUE(PlayState::loadRep) << "a replay plays back again";
        } else if (c.offsetTesting) {
            EXPECT_TRUE(driver.reaches<OptionsMenu>());
            EXPECT_FALSE(PlayState::offsetTesting);
        } else {
            EXPECT_TRUE(driver.reaches<MainMenuState>());
        }
        if (c.downs == 2) {
            EXPECT_FALSE(PlayState::loadRep);
        }
    }
}
