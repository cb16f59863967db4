/*
 * Drives the story menu inside a running game with simulated keys, then checks what it shows and
 * what it hands on. The fixture starts the game with saved week scores, open() puts a new menu in
 * place, and the tests tap keys, run frames and read the menu's public members. Choosing a week is
 * judged by the PlayState statics, which outlive any one menu, so the fixture resets them and the
 * unlock list after its tests. The remaining tests cover unreadable charts, an error passed in at
 * construction, the drawn picture, and how starting a game changes the unlock list.
 */
#include "AssetFixture.hpp"
#include "DrawnFrame.hpp"
#include "MainMenuState.hpp"
#include "MenuCharacter.hpp"
#include "MenuItem.hpp"
#include "Paths.hpp"
#include "Pictures.hpp"
#include "PlayState.hpp"
#include "ScreenInput.hpp"
#include "StartedGame.hpp"
#include "StoryMenuState.hpp"

#include "flx/core/G.hpp"
#include "flx/core/Game.hpp"

#include "PlaySelection.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The game is built by a member initialiser, so it is already running when a test body begins and
// still exists during TearDown.
class StoryMenu : public ::testing::Test {
protected:
    void TearDown() override {
        testsupport::resetPlaySelection();
        // The list is static and outlives the game. The locked week test cuts it to three entries,
        // and without this line the tests after it would open with locked weeks.
        StoryMenuState::weekUnlocked = std::vector<bool>(9, true);
    }

    // A test may call this repeatedly: the new menu replaces the current state and starts again at
    // week 0 on normal difficulty.
    StoryMenuState& open() { return game->enter(flx::make<StoryMenuState>()); }

    void tap(int key) { testsupport::tap(*game->harness, key); }

    // Scores are keyed by week, with a suffix for easy and hard and none for normal. Week 1
    // therefore has 1000 on normal, 40 on hard and nothing on easy, which the difficulty test
    // relies on.
    std::unique_ptr<testsupport::StartedGame> game = std::make_unique<testsupport::StartedGame>(
        testsupport::StartOptions{.saved = {{"songScores", {{"week1", 1000}, {"week1-hard", 40}, {"week8-easy", 8}}}}});
};

}  // namespace

TEST_F(StoryMenu, WeeksWrapAndShowTheirTitleCharactersTracksAndScore) {
    StoryMenuState& menu = open();
    game->harness->frame();
    EXPECT_EQ(menu.txtTracklist->text(), "TRACKS\n\nTUTORIAL");
    EXPECT_EQ(menu.txtWeekTitle->text(), "");
    EXPECT_FALSE(menu.grpWeekCharacters->members[0]->visible) << "week 0 has no opponent";
    EXPECT_EQ(menu.grpWeekCharacters->members[2]->animation.name(), "gf");

    // Up from week 0 wraps to 8, the last of the nine weeks.
    tap(SDL_SCANCODE_UP);
    EXPECT_EQ(menu.curWeek, 8);
    EXPECT_EQ(menu.txtWeekTitle->text(), "RECYCLE BIN");
    EXPECT_DOUBLE_EQ(menu.txtWeekTitle->x, flx::G::width - (menu.txtWeekTitle->width + 10));
    EXPECT_EQ(menu.txtTracklist->text(), "TRACKS\n\nNO-IPHONE\nBAD-TUTORIAL\nBAD-PICO");
    EXPECT_TRUE(menu.grpWeekCharacters->members[0]->visible);
    EXPECT_EQ(menu.grpWeekCharacters->members[0]->animation.name(), "monster");
    EXPECT_EQ(menu.grpWeekText->members[8]->alpha(), 1);
    EXPECT_EQ(menu.grpWeekText->members[0]->alpha(), 0.6);

    // The first tap wraps from 8 back to 0 and the second reaches week 1, the one with a saved
    // normal score.
    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_DOWN);
    EXPECT_EQ(menu.curWeek, 1);
    EXPECT_EQ(menu.txtTracklist->text(), "TRACKS\n\nBOPEEBO\nFRESH\nDADBATTLE");
    EXPECT_EQ(menu.txtWeekTitle->text(), "DADDY DEAREST");
    EXPECT_EQ(menu.grpWeekCharacters->members[0]->animation.name(), "dad");
    EXPECT_FALSE(menu.grpWeekCharacters->members[0]->flipX);

    // The shown score halves its distance each frame, rounding down, so it stops one short.
    std::vector<std::string> shown;
    // The tap itself already brought the score from 0 to 500. From there 500 goes to 750, 875,
    // then 937.5 rounded down to 937, and so on. At 999 half the distance is 0.5, which rounds
    // away, so the text stays at 999.
    for (int i = 0; i < 12; ++i) {
        game->harness->frame();
        shown.push_back(menu.scoreText->text());
    }
    std::vector<std::string> expected;
    for (int score : {750, 875, 937, 968, 984, 992, 996, 998, 999, 999, 999, 999}) {
        expected.push_back("WEEK SCORE:" + std::to_string(score));
    }
    EXPECT_EQ(shown, expected) << "the release frame of the tap showed 500";

    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_DOWN);
    EXPECT_EQ(menu.curWeek, 7);
    EXPECT_EQ(menu.grpWeekCharacters->members[0]->animation.name(), "senpai");
    EXPECT_EQ(menu.txtWeekTitle->text(), "HATING SIMULATOR FT. TAVRIN");

    // The titles glide, so they need many frames before their places can be compared. The chosen
    // title ends at 480 and its neighbour one slot of 120 px lower, at 600.
    game->harness->frames(400);
    EXPECT_NEAR(menu.grpWeekText->members[7]->y, 480, 0.5) << "the chosen title settles in its slot";
    EXPECT_NEAR(menu.grpWeekText->members[8]->y, 600, 0.5);
}

TEST_F(StoryMenu, DifficultyWrapsWithItsWordAndWeekScore) {
    StoryMenuState& menu = open();
    tap(SDL_SCANCODE_DOWN);
    struct Step { int key; int difficulty; const char* word; double offsetX; int score; };
    // Starts from normal, which is 1. Right gives 2 and then wraps to 0; left wraps back to 2 and
    // then gives 1. Both ends of the range are crossed, and the easy score is expected as 0
    // because the save holds none.
    for (const Step& s : {Step{SDL_SCANCODE_RIGHT, 2, "hard", 20, 40}, Step{SDL_SCANCODE_RIGHT, 0, "easy", 20, 0},
                          Step{SDL_SCANCODE_LEFT, 2, "hard", 20, 40}, Step{SDL_SCANCODE_LEFT, 1, "normal", 70, 1000}}) {
        // The key is held here instead of tapped, because the arrow's "press" animation and the
        // half-faded word must be read before the release.
        game->harness->pressKey(s.key);
        game->harness->frame();
        EXPECT_EQ(menu.curDifficulty, s.difficulty);
        EXPECT_EQ(menu.sprDifficulty->animation.name(), s.word);
        EXPECT_EQ(menu.sprDifficulty->offset.x, s.offsetX);
        EXPECT_EQ(menu.intendedScore, s.score);
        EXPECT_EQ((s.key == SDL_SCANCODE_RIGHT ? menu.rightArrow : menu.leftArrow)->animation.name(), "press");
        EXPECT_LT(menu.sprDifficulty->alpha(), 1) << "the word fades in";
        game->harness->releaseKey(s.key);
        // Twelve frames are a tenth of a second at 120 frames per second, enough for the fade and
        // the drop to finish before the next step starts.
        game->harness->frames(12);
        EXPECT_EQ(menu.sprDifficulty->alpha(), 1);
        EXPECT_NEAR(menu.sprDifficulty->y, menu.leftArrow->y + 15, 1e-9) << "and drops 30 px into place";
        EXPECT_EQ(menu.leftArrow->animation.name(), "idle");
    }
    EXPECT_EQ(flx::G::save.data()["songScores"]["week1-easy"], 0) << "a week score never stored is stored as 0";
}

TEST_F(StoryMenu, ChoosingAWeekHandsItsSelectionToThePlayState) {
    // Since a menu opens at week 0 on normal, downs is also the expected week. The rights wrap:
    // one gives hard (2), two give easy (0), none leaves normal (1).
    struct Case { int downs; int rights; int difficulty; std::vector<std::string> playlist; std::string firstChart; };
    for (const Case& c : {Case{1, 1, 2, {"Bopeebo", "Fresh", "Dadbattle"}, "Bopeebo"},
                          Case{4, 2, 0, {"Satin-Panties", "High", "Milf"}, "Satin-Panties"},
                          Case{0, 0, 1, {"Tutorial"}, "Tutorial"},
                          Case{7, 1, 2, {"Senpai-Pixel", "Roses-Pixel", "Thorns-Pixel"}, "Senpai-Pixel"}}) {
        SCOPED_TRACE(c.firstChart);
        // A nonzero score is planted so that the 0 expected after Enter proves a reset and not
        // just a fresh start.
        PlayState::campaignScore = 500;
        PlayState::loadRep = false;
        StoryMenuState& menu = open();
        for (int i = 0; i < c.downs; ++i) tap(SDL_SCANCODE_DOWN);
        for (int i = 0; i < c.rights; ++i) tap(SDL_SCANCODE_RIGHT);
        tap(SDL_SCANCODE_RETURN);

        // The selection is complete as soon as Enter has been handled, well before the switch to
        // the PlayState takes place.
        EXPECT_EQ(PlayState::storyPlaylist, c.playlist);
        EXPECT_TRUE(PlayState::isStoryMode);
        EXPECT_EQ(PlayState::storyDifficulty, c.difficulty);
        EXPECT_EQ(PlayState::storyWeek, c.downs);
        EXPECT_EQ(PlayState::campaignScore, 0);
        ASSERT_NE(PlayState::SONG, nullptr);
        EXPECT_EQ(PlayState::SONG->song(), c.firstChart);
        EXPECT_FALSE(PlayState::loadRep);
        EXPECT_TRUE(menu.grpWeekText->members[std::size_t(c.downs)]->isFlashing);
        EXPECT_EQ(menu.grpWeekCharacters->members[1]->animation.name(), "bfConfirm");

        // Keys other than Accept are done with; Back does not leave.
        tap(SDL_SCANCODE_DOWN);
        tap(SDL_SCANCODE_ESCAPE);
        tap(SDL_SCANCODE_RETURN);
        EXPECT_EQ(menu.curWeek, c.downs);
        EXPECT_FALSE(menu.movedBack);

        // At 120 frames per second, 100 frames plus the few spent on the taps stay under one
        // second, and 25 more go past it. Comparing addresses shows that the very same menu is
        // still running.
        game->harness->frames(100);
        EXPECT_EQ(&game->harness->state(), &menu) << "the switch waits a second";
        game->harness->frames(25);
        EXPECT_NE(game->harness->stateAs<PlayState>(), nullptr);
    }
}

TEST_F(StoryMenu, BackLeavesForTheMainMenu) {
    open();
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_NE(game->harness->stateAs<MainMenuState>(), nullptr);
}

TEST_F(StoryMenu, LockedWeekShowsItsLockAndCannotBeChosen) {
    // This has to be set before open(), because the locks already exist when it returns. With nine
    // weeks and three entries, week 2 is locked by its false and weeks 3 to 8 by having no entry,
    // which makes seven locks.
    StoryMenuState::weekUnlocked = {true, true, false};
    StoryMenuState& menu = open();
    ASSERT_EQ(menu.grpLocks->members.size(), 7u) << "weeks past the list's end count as locked";
    const flx::Sprite& lock = *menu.grpLocks->members[0];
    // Locks are stored by order of creation, not by week, so the first lock has index 0 while its
    // ID names week 2.
    EXPECT_EQ(lock.ID, 2);
    const MenuItem& title = *menu.grpWeekText->members[2];
    EXPECT_DOUBLE_EQ(lock.x, title.x + title.width + 10);

    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_DOWN);
    game->harness->frames(400);
    EXPECT_NEAR(title.y, 480, 0.5);
    EXPECT_NEAR(lock.y, title.y, 0.01) << "the lock follows its gliding title";
    // Being chosen does not make a locked week look available: the difficulty selectors are hidden
    // and its title keeps the dim 0.6 alpha.
    EXPECT_FALSE(menu.difficultySelectors->visible);
    EXPECT_EQ(title.alpha(), 0.6);
    tap(SDL_SCANCODE_RETURN);
    // Enter leaves no trace on a locked week: the menu has not marked a choice and no chart was
    // loaded.
    EXPECT_FALSE(menu.selectedWeek);
    EXPECT_EQ(PlayState::SONG, nullptr);
}

// Every chart missing, or the tutorial's unreadable or without a speed: the error shows, nothing
// of the selection or of the menu has changed, and the menu goes on.
TEST_F(StoryMenu, AChartThatCannotBeReadKeepsTheMenu) {
    struct Case { std::vector<testsupport::AssetFixture::File> files; std::string error; };
    // The three cases fail at different stages: no file at all, a file that is not valid JSON
    // because oops has no quotes, and valid JSON whose song lacks a speed.
    for (const Case& c : {Case{{}, "Missing chart"},
                          Case{{{"assets/data/tutorial/tutorial.json", "TEXT", "{\"song\": oops}"}},
                               "Could not read the chart"},
                          Case{{{"assets/data/tutorial/tutorial.json", "TEXT", R"({"song":{"bpm":100,"notes":[]}})"}},
                               "its \"speed\" is not above 0"}}) {
        SCOPED_TRACE(c.error);
        // Never read again, but it must stay alive for the whole pass, since it supplies the
        // assets from which the chart is looked up.
        testsupport::AssetFixture assets{{{"default", c.files}}};
        // These values differ from what choosing the tutorial would store, so a partly written
        // selection would show up in the checks below.
        PlayState::storyPlaylist = {"Fresh"};
        PlayState::storyWeek = 5;
        PlayState::campaignScore = 300;
        StoryMenuState& menu = open();
        EXPECT_FALSE(menu.chartError->visible);
        tap(SDL_SCANCODE_RETURN);

        EXPECT_TRUE(menu.chartError->visible);
        EXPECT_NE(menu.chartError->text().find(c.error), std::string::npos) << menu.chartError->text();
        EXPECT_NE(menu.chartError->text().find("tutorial"), std::string::npos) << menu.chartError->text();
        // Both flags must still be false, or the menu would treat the week as chosen and stop
        // taking keys.
        EXPECT_FALSE(menu.selectedWeek);
        EXPECT_FALSE(menu.stopspamming);
        EXPECT_FALSE(menu.grpWeekText->members[0]->isFlashing);
        EXPECT_EQ(PlayState::SONG, nullptr);
        EXPECT_EQ(PlayState::storyPlaylist, std::vector<std::string>{"Fresh"});
        EXPECT_FALSE(PlayState::isStoryMode);
        EXPECT_EQ(PlayState::storyWeek, 5);
        EXPECT_EQ(PlayState::campaignScore, 300);

        // Two seconds are longer than the one second a chosen week waits, so a switch started by
        // mistake would have happened by now.
        game->harness->frames(240);
        EXPECT_EQ(&game->harness->state(), &menu);
        tap(SDL_SCANCODE_DOWN);
        EXPECT_EQ(menu.curWeek, 1) << "the menu stays usable";
    }
}

TEST_F(StoryMenu, AnErrorHandedInShowsAtOnce) {
    // The message comes in through the constructor, so it is visible without any key being tapped.
    auto& menu = game->enter(flx::make<StoryMenuState>("Missing chart assets/data/fresh/fresh.json"));
    EXPECT_TRUE(menu.chartError->visible);
    EXPECT_EQ(menu.chartError->text(), "Missing chart assets/data/fresh/fresh.json");
}

// The menu as drawn once the titles settle, with the second week chosen on hard.
TEST_F(StoryMenu, PictureOfTheMenu) {
    StoryMenuState& menu = open();
    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_RIGHT);
    game->harness->frames(240);
    const testsupport::DrawnFrame frame(*game->harness);
    EXPECT_EQ(menu.curWeek, 1);

    // Titles settle 120 px apart with the chosen one at 480, the only one at full alpha.
    for (std::size_t i = 0; i < menu.grpWeekText->members.size(); ++i) {
        const MenuItem& title = *menu.grpWeekText->members[i];
        // targetY is the distance in slots from the chosen week 1: title 0 has -1 and rests at
        // 360, title 1 has 0 and rests at 480, title 2 has 1 and rests at 600.
        EXPECT_EQ(title.targetY, double(i) - 1);
        EXPECT_NEAR(title.y, 480 + 120 * (double(i) - 1), 1e-3) << i;
        EXPECT_NEAR(title.x + title.width / 2, 640, 0.5) << i;
        EXPECT_DOUBLE_EQ(title.alpha(), i == 1 ? 1 : 0.6) << i;
    }
    EXPECT_EQ(menu.sprDifficulty->animation.name(), "hard");
    EXPECT_EQ(menu.sprDifficulty->offset.x, 20);
    EXPECT_DOUBLE_EQ(menu.sprDifficulty->y, menu.leftArrow->y + 15);
    EXPECT_DOUBLE_EQ(menu.sprDifficulty->alpha(), 1);
    EXPECT_DOUBLE_EQ(menu.sprDifficulty->x, menu.leftArrow->x + 130);
    EXPECT_TRUE(menu.difficultySelectors->visible);

    EXPECT_EQ(menu.txtTracklist->text(), "TRACKS\n\nBOPEEBO\nFRESH\nDADBATTLE");
    EXPECT_NEAR(menu.txtTracklist->x, (1280 - menu.txtTracklist->width) / 2 - 448, 0.5);
    EXPECT_EQ(menu.txtTracklist->y, 500);
    EXPECT_EQ(menu.scoreText->text(), "WEEK SCORE:40");
    EXPECT_EQ(flx::Point(menu.scoreText->x, menu.scoreText->y), flx::Point(10, 10));
    EXPECT_EQ(menu.txtWeekTitle->text(), "DADDY DEAREST");
    EXPECT_DOUBLE_EQ(menu.txtWeekTitle->x, 1280 - (menu.txtWeekTitle->width + 10));
    EXPECT_DOUBLE_EQ(menu.txtWeekTitle->alpha(), 0.7);
    const std::vector<flx::Point> characterPlaces{{0, 100}, {450, 25}, {850, 100}};
    for (std::size_t i = 0; i < 3; ++i) {
        const MenuCharacter& character = *menu.grpWeekCharacters->members[i];
        EXPECT_EQ(flx::Point(character.x, character.y), characterPlaces[i]) << i;
    }

    // Looks a sprite up by its place in the menu's member list, so adding members in another order
    // changes what the indices 1 and 4 mean. The cast gives null for a member that is not a
    // sprite, which the assertion below catches.
    const auto memberSprite = [&](std::size_t index) { return std::dynamic_pointer_cast<flx::Sprite>(menu.members[index]); };
    const auto blackBar = memberSprite(1);
    const auto yellowBand = memberSprite(4);
    ASSERT_TRUE(blackBar && yellowBand);
    EXPECT_EQ(flx::Point(blackBar->width, blackBar->height), flx::Point(1280, 56));
    EXPECT_EQ(flx::Point(yellowBand->x, yellowBand->y), flx::Point(0, 56));
    EXPECT_EQ(flx::Point(yellowBand->width, yellowBand->height), flx::Point(1280, 400));
    // Later entries are drawn over earlier ones. The band covers y 56 to 456, so title 0, resting
    // at 360, must be drawn before it to stay hidden behind it.
    EXPECT_TRUE(frame.inOrder({menu.grpWeekText->members[1]->week.get(), blackBar.get(), menu.sprDifficulty.get(),
                               yellowBand.get(), menu.grpWeekCharacters->members[1].get(), menu.txtTracklist.get(),
                               menu.scoreText.get(), menu.txtWeekTitle.get()}))
        << "titles, black bar, difficulty selector, yellow band, characters, track list, score, week title";

    flx::testing::Image image = game->harness->capture();
    // The point at y 300 falls inside the band's 56 to 456 and the one at y 20 inside the bar's 56
    // px, in a gap between the score on the left and the week title on the right.
    EXPECT_EQ(image.at(5, 300), flx::Color(0xFFF9CF51)) << "the yellow band";
    EXPECT_EQ(image.at(640, 20), flx::Color(flx::Color::BLACK)) << "the black bar";
    if (auto path = testsupport::picturePath("story-menu.png")) {
        EXPECT_TRUE(game->harness->savePng(*path));
    }
}

// The title screen's start patches the list when the save holds one: never fewer than four
// weeks with the first one open. The saved list itself is not read back.
TEST(WeekUnlockList, TitleStartPatchesItWhenTheSaveHoldsOne) {
    struct Case { nlohmann::json saved; std::vector<bool> before; std::vector<bool> after; };
    // A list of fewer than four entries gets one true put in front, so two entries become three
    // and an empty list becomes one. A list of four keeps its length and has its first entry set
    // to true. Without the key in the save nothing changes, while an empty saved array still
    // counts as holding one.
    for (const Case& c : {Case{{{"weekUnlocked", {true, false}}}, {false, true}, {true, false, true}},
                          Case{{{"weekUnlocked", {false}}}, {false, true, true, true}, {true, true, true, true}},
                          Case{{{"weekUnlocked", nlohmann::json::array()}}, {}, {true}},
                          Case{nlohmann::json::object(), {false, true}, {false, true}}}) {
        // The list must be set before the game is built, because starting the game is the step
        // that patches it.
        StoryMenuState::weekUnlocked = c.before;
        testsupport::StartedGame game({.saved = c.saved});
        EXPECT_EQ(StoryMenuState::weekUnlocked, c.after) << c.saved.dump();
    }
    // This test has no fixture to restore the static list, so it does that itself for the tests
    // that follow.
    StoryMenuState::weekUnlocked = std::vector<bool>(9, true);
}
