/*
 * Checks the freeplay menu from the lines of its song list to the song it hands to the play state.
 * The first tests read list lines and compare the shipped list with the story weeks and the
 * charts. The others start a whole game with saved scores, open the menu on the first song at
 * normal difficulty, and steer it by keys. What the menu picks ends up in static fields of
 * PlayState, so the fixture resets them after each test. The preview is recognised by its length,
 * which is compared with that of the song's instrumental.
 */
#include "AssetFixture.hpp"
#include "DrawnFrame.hpp"
#include "CoolUtil.hpp"
#include "FreeplayState.hpp"
#include "Highscore.hpp"
#include "MainMenuState.hpp"
#include "MenuRows.hpp"
#include "Paths.hpp"
#include "Pictures.hpp"
#include "PlayState.hpp"
#include "Song.hpp"
#include "ScreenInput.hpp"
#include "StartedGame.hpp"
#include "StoryMenuState.hpp"

#include "flx/core/G.hpp"

#include "PlaySelection.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Freeplay : public ::testing::Test {
protected:
    void TearDown() override {
        // The selection is static and outlives the game. Without this, a later test could find a
        // song already chosen.
        testsupport::resetPlaySelection();
    }

    FreeplayState& open() { return game->enter(flx::make<FreeplayState>()); }

    void tap(int key) { testsupport::tap(*game->harness, key); }

    // Best scores as the play state files them: under the chart's song name and the difficulty.
    std::unique_ptr<testsupport::StartedGame> game = std::make_unique<testsupport::StartedGame>(
        testsupport::StartOptions{.saved = {{"songScores", {{"Bopeebo-hard", 1000}, {"Fresh", 300}}}}});
};

// Loads the track separately, so its length can tell which song the preview is playing.
double instrumentalLength(const std::string& song) {
    return flx::G::sound->mixer()->decoder().load(Paths::inst(song))->lengthMs();
}

}  // namespace

TEST(FreeplayList, LinesReadAsSongCharacterAndWeek) {
    struct Case { std::string line; std::string song; std::string character; int week; };
    // Missing fields become an empty character and week 0, and fields after the third are ignored.
    // The week is read leniently: spaces, a plus sign and trailing letters are accepted, 0x1A is
    // hexadecimal (16 + 10 = 26), and text without a number gives 0. The character isn't trimmed,
    // so a single space stays.
    for (const Case& c : {Case{"Bopeebo:dad:1", "Bopeebo", "dad", 1}, Case{"Tutorial:gf", "Tutorial", "gf", 0},
                          Case{"X", "X", "", 0}, Case{"a: :  3", "a", " ", 3}, Case{"a:b:+4x", "a", "b", 4},
                          Case{"a:b:0x1A", "a", "b", 26}, Case{"a:b:abc", "a", "b", 0}, Case{"a:b:2:extra", "a", "b", 2},
                          Case{"", "", "", 0}}) {
        SongMetadata entry = FreeplayState::fromListLine(c.line);
        EXPECT_EQ(entry.songName, c.song) << c.line;
        EXPECT_EQ(entry.songCharacter, c.character) << c.line;
        EXPECT_EQ(entry.week, c.week) << c.line;
    }
}

// The play state files a best score under its chart's "song" and the freeplay menu reads it
// under the list's name, so the two must be the same, case included.
TEST(FreeplayList, EverySongHasItsThreeChartsUnderItsOwnName) {
    testsupport::StartedGame game;
    auto lines = CoolUtil::coolTextFile(Paths::txt("freeplaySonglist"));
    ASSERT_EQ(lines.size(), 25u);
    StoryMenuState weeks;
    // Runs on across the weeks and isn't reset for each, so the list must hold the songs in the
    // same order as the week table.
    std::size_t line = 0;
    for (std::size_t week = 0; week < weeks.weekData.size(); ++week) {
        for (const std::string& song : weeks.weekData[week]) {
            SongMetadata entry = FreeplayState::fromListLine(lines.at(line++));
            EXPECT_EQ(entry.songName, song) << "the list follows the week table";
            EXPECT_EQ(entry.week, int(week)) << song;
            for (int difficulty = 0; difficulty < 3; ++difficulty) {
                const std::string folder = CoolUtil::lowerCase(song);
                // Folder and file are found by the lower-case name, while the name inside the
                // chart must keep the list's spelling.
                EXPECT_EQ(Song::loadFromJson(Highscore::formatSong(folder, difficulty), folder).song(), song);
            }
        }
    }
}

TEST_F(Freeplay, RowsIconsPreviewAndPersonalBest) {
    FreeplayState& menu = open();
    ASSERT_EQ(menu.songs.size(), 25u);
    ASSERT_EQ(menu.grpSongs->members.size(), 25u);
    ASSERT_EQ(menu.iconArray.size(), 25u);
    EXPECT_EQ(menu.iconArray[1]->animation.name(), "dad");
    EXPECT_EQ(menu.diffText->text(), "NORMAL");
    ASSERT_NE(flx::G::sound->music, nullptr);
    EXPECT_DOUBLE_EQ(flx::G::sound->music->length(), instrumentalLength("Tutorial"));

    // 168 frames at 120 a second are the 1.4 s of the fade.
    game->harness->frames(168);
    EXPECT_NEAR(flx::G::sound->music->volume(), 0.7, 0.005) << "the preview fades in to 0.7 within 1.4 s";
    const Alphabet& row = *menu.grpSongs->members[0];
    const HealthIcon& icon = *menu.iconArray[0];
    EXPECT_DOUBLE_EQ(icon.x, row.x + row.width + 10) << "the icon sits right of its row";
    EXPECT_GT(row.width, 100);

    // Up from the first row wraps round to the last, number 24.
    tap(SDL_SCANCODE_UP);
    EXPECT_EQ(menu.curSelected, 24);
    EXPECT_DOUBLE_EQ(flx::G::sound->music->length(), instrumentalLength("Bad-Pico"));
    // The fade climbs 0.7 in 1.4 s, or 0.5 a second, so after a single frame it stands at 0.5 /
    // 120.
    EXPECT_NEAR(flx::G::sound->music->volume(), 0.5 / 120, 1e-9) << "each move starts the preview anew";
    EXPECT_EQ(menu.iconArray[24]->alpha(), 1);
    EXPECT_EQ(menu.iconArray[0]->alpha(), 0.6);
    // A row's target is its index less the selected one: 0 - 24.
    EXPECT_EQ(menu.grpSongs->members[0]->targetY, -24);
    // The first press wraps from 24 to 0 and the second goes on to 1.
    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_DOWN);
    EXPECT_EQ(menu.curSelected, 1);
    EXPECT_DOUBLE_EQ(flx::G::sound->music->length(), instrumentalLength("Bopeebo"));

    tap(SDL_SCANCODE_LEFT);
    EXPECT_EQ(menu.diffText->text(), "EASY");
    // Pressed for exactly one frame instead of tapped, because the frames that follow are counted
    // one by one.
    game->harness->pressKey(SDL_SCANCODE_LEFT);
    game->harness->frame();
    EXPECT_EQ(menu.diffText->text(), "HARD") << "left of easy is hard";
    EXPECT_EQ(menu.intendedScore, 1000);
    std::vector<std::string> shown;
    for (int i = 0; i < 10; ++i) {
        game->harness->frame();
        shown.push_back(menu.scoreText->text());
    }
    std::vector<std::string> expected;
    // Each frame the score covers 0.4 of the distance left, rounded down: 0 to 400, then 400 + 240
    // = 640, then 640 + 144 = 784. After 989 the next step would be 993, but that is close enough
    // for the score to jump to 1000.
    for (int score : {400, 640, 784, 870, 922, 953, 971, 982, 989, 1000}) {
        expected.push_back("PERSONAL BEST:" + std::to_string(score));
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(Freeplay, ChoosingASongHandsItsSelectionToThePlayState) {
    struct Case { int ups; int rights; std::string song; int difficulty; int week; };
    // Rows are counted upwards from the first of 25: 18 ups lead to row 7 and 25 lead back to row
    // 0. The difficulty starts at 1, so one right gives 2 and two wrap round to 0.
    for (const Case& c : {Case{18, 1, "Pico", 2, 3}, Case{25, 0, "Tutorial", 1, 0}, Case{2, 2, "Bad-Tutorial", 0, 8},
                          Case{6, 1, "Senpai-Pixel", 2, 7}}) {
        SCOPED_TRACE(c.song);
        // Leftovers of a story run. Choosing a freeplay song must turn story mode off but leave
        // these two as they are.
        PlayState::storyPlaylist = {"Fresh"};
        PlayState::campaignScore = 70;
        // The test holds its own reference, so the menu can still be read after the play state has
        // replaced it.
        auto menu = flx::make<FreeplayState>();
        game->enter(menu);
        for (int i = 0; i < c.ups; ++i) tap(SDL_SCANCODE_UP);
        for (int i = 0; i < c.rights; ++i) tap(SDL_SCANCODE_RIGHT);
        tap(SDL_SCANCODE_RETURN);

        ASSERT_NE(PlayState::SONG, nullptr);
        EXPECT_EQ(PlayState::SONG->song(), c.song);
        EXPECT_FALSE(PlayState::isStoryMode);
        EXPECT_EQ(PlayState::storyDifficulty, c.difficulty);
        EXPECT_EQ(PlayState::storyWeek, c.week);
        EXPECT_EQ(PlayState::storyPlaylist, std::vector<std::string>{"Fresh"});
        EXPECT_EQ(PlayState::campaignScore, 70);
        EXPECT_EQ(menu->songs[std::size_t(menu->curSelected)].songName, c.song);
        EXPECT_NE(game->harness->stateAs<PlayState>(), nullptr);
    }
}

// The move must be handled before the choice within the frame. The other way round, "Tutorial"
// would be entered.
TEST_F(Freeplay, UpAndAcceptInOneFrameEnterTheNewSelection) {
    open();
    game->harness->pressKey(SDL_SCANCODE_UP);
    game->harness->pressKey(SDL_SCANCODE_RETURN);
    game->harness->frame();
    ASSERT_NE(PlayState::SONG, nullptr);
    EXPECT_EQ(PlayState::SONG->song(), "Bad-Pico");
}

TEST_F(Freeplay, BackLeavesForTheMainMenu) {
    open();
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_NE(game->harness->stateAs<MainMenuState>(), nullptr);
}

TEST_F(Freeplay, AChartThatCannotBeReadKeepsTheMenu) {
    // Replaces the list with two songs whose charts aren't among the assets. The first one is the
    // row the menu opens on.
    testsupport::AssetFixture assets{{{"default", {{"assets/data/freeplaySonglist.txt", "TEXT", "Pico:pico:3\nHigh:mom:4"}}}}};
    // Differs from the 3 in the list's first line, so a week written before the chart was read
    // would be noticed.
    PlayState::storyWeek = 5;
    FreeplayState& menu = open();
    tap(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(menu.chartError->visible);
    EXPECT_NE(menu.chartError->text().find("Missing chart"), std::string::npos) << menu.chartError->text();
    EXPECT_NE(menu.chartError->text().find("pico"), std::string::npos) << menu.chartError->text();
    EXPECT_EQ(PlayState::SONG, nullptr);
    EXPECT_EQ(PlayState::storyWeek, 5);
    game->harness->frames(60);
    // The same object must still be running, not merely another menu of the same kind.
    EXPECT_EQ(&game->harness->state(), &menu);
    tap(SDL_SCANCODE_DOWN);
    EXPECT_EQ(menu.curSelected, 1) << "the menu stays usable";
}

// The menu as it is drawn once the rows settle, with the second song chosen on hard.
TEST_F(Freeplay, PictureOfTheMenu) {
    FreeplayState& menu = open();
    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_RIGHT);
    // One second, enough for the rows to glide to their places.
    game->harness->frames(120);
    const testsupport::DrawnFrame frame(*game->harness);

    std::vector<std::string> names;
    for (const SongMetadata& song : menu.songs) names.push_back(song.songName);
    // The 1 is the selected row, which the single press of Down reached.
    testsupport::expectSettledRows(*menu.grpSongs, names, 1, frame);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Alphabet& row = *menu.grpSongs->members[i];
        const HealthIcon& icon = *menu.iconArray[i];
        EXPECT_DOUBLE_EQ(icon.x, row.x + row.width + 10) << names[i];
        EXPECT_DOUBLE_EQ(icon.y, row.y - 30) << names[i];
        // The selected row's icon is opaque and the others are dimmed.
        EXPECT_DOUBLE_EQ(icon.alpha(), i == 1 ? 1 : 0.6) << names[i];
    }
    EXPECT_EQ(menu.diffText->text(), "HARD");
    EXPECT_EQ(menu.scoreText->text(), "PERSONAL BEST:1000");
    EXPECT_EQ(flx::Point(menu.scoreText->x, menu.scoreText->y), flx::Point(896, 5));
    EXPECT_EQ(flx::Point(menu.diffText->x, menu.diffText->y), flx::Point(896, 41));

    const auto& members = menu.members;
    const auto background = std::dynamic_pointer_cast<flx::Sprite>(members.front());
    // The score's background is found by its place in the list, directly before the difficulty
    // text. Adding something between the two would break this lookup.
    const auto diffAt = std::ranges::find(members, menu.diffText) - members.begin();
    const auto scoreBG = std::dynamic_pointer_cast<flx::Sprite>(members[std::size_t(diffAt - 1)]);
    ASSERT_TRUE(background && scoreBG);
    // Starts 6 to the left of the texts at 896.
    EXPECT_EQ(flx::Point(scoreBG->x, scoreBG->y), flx::Point(890, 0));
    EXPECT_EQ(flx::Point(scoreBG->width, scoreBG->height), flx::Point(448, 66));
    EXPECT_DOUBLE_EQ(scoreBG->alpha(), 0.6);
    // The order in which things are drawn decides what covers what: the score background must lie
    // over rows and icons but under both texts.
    EXPECT_TRUE(frame.inOrder({background.get(), menu.grpSongs->members[0]->members()[0].get(), menu.iconArray[0].get(),
                               scoreBG.get(), menu.diffText.get(), menu.scoreText.get()}))
        << "background, rows, icons, score background, difficulty, score";

    if (auto path = testsupport::picturePath("freeplay-menu.png")) {
        EXPECT_TRUE(game->harness->savePng(*path));
    }
}
