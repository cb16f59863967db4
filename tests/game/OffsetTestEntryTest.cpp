/*
 * Steers the options menu by simulated key presses in a started game whose only asset is a line of
 * intro text, and checks what a failed start leaves behind. The play's selection is static, so the
 * fixture resets it afterwards.
 */
#include "AssetFixture.hpp"
#include "OptionsMenu.hpp"
#include "PlaySelection.hpp"
#include "PlayState.hpp"
#include "ScreenInput.hpp"
#include "StartedGame.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

using testsupport::tap;

namespace {

class OffsetTestEntry : public ::testing::Test {
protected:
    void TearDown() override { testsupport::resetPlaySelection(); }
};

}  // namespace

// Without the tutorial's chart the offset test cannot start: the menu stays, says why, and the
// play's selection is left as it was.
TEST_F(OffsetTestEntry, MissingChartKeepsTheOptionsMenuWithTheReason) {
    testsupport::StartedGame game;
    testsupport::AssetFixture assets{{{"default", {{"assets/data/introText.txt", "TEXT", "a--b"}}}}};
    // Distinctive values, so that an overwritten selection would show.
    PlayState::storyWeek = 5;
    PlayState::storyDifficulty = 2;
    OptionsMenu& menu = game.enter(flx::make<OptionsMenu>());
    tap(*game.harness, SDL_SCANCODE_RETURN);
    tap(*game.harness, SDL_SCANCODE_UP);
    tap(*game.harness, SDL_SCANCODE_UP);
    // Fatal, because return on any other entry would test something else.
    ASSERT_EQ(menu.currentSelectedCat->getOptions()[std::size_t(menu.curSelected)]->getDisplay(), "Time your offset");
    tap(*game.harness, SDL_SCANCODE_RETURN);
    // Leaves time for a state change, had one been requested, so that finding the same menu
    // afterwards means none was.
    game.harness->frames(60);

    EXPECT_EQ(&game.harness->state(), &menu);
    const std::string line = menu.versionShit->text();
    EXPECT_NE(line.find("Missing chart"), std::string::npos) << line;
    EXPECT_NE(line.find("tutorial"), std::string::npos) << line;
    EXPECT_EQ(PlayState::SONG, nullptr);
    EXPECT_FALSE(PlayState::offsetTesting);
    EXPECT_EQ(PlayState::storyWeek, 5);
    EXPECT_EQ(PlayState::storyDifficulty, 2);
    tap(*game.harness, SDL_SCANCODE_DOWN);
    EXPECT_EQ(menu.currentSelectedCat->getOptions()[std::size_t(menu.curSelected)]->getDisplay(),
              "Customize Gameplay")
        << "the menu stays usable";
}
