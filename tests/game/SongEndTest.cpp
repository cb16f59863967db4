/*
 * Ends songs by calling endSong() on an entered PlayState and checks what that leaves behind:
 * scores, saved data, replay files, music and the state that opens next. A test first sets the
 * static fields of PlayState, Highscore and StoryMenuState that describe the situation, then
 * enters the play through LoadingState. The checks right after endSong() see its immediate
 * effects; the switch to the next state takes further frames, which waitForState or runUntil wait
 * for. Static fields outlive a play, so the loops over several cases set them again for each case.
 */
#include "FreeplayState.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "OptionsMenu.hpp"
#include "Paths.hpp"
#include "PlaySelection.hpp"
#include "PlayState.hpp"
#include "ScreenDriver.hpp"
#include "Song.hpp"
#include "ScreenInput.hpp"
#include "StoryMenuState.hpp"

#include "flx/core/G.hpp"
#include "flx/core/TransitionableState.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The ends of a song, each from a play entered as its menu enters it and ended by the
// instrumental's completion callback.
class SongEnd : public ::testing::Test {
protected:
    // The selection and the unlocked weeks are static, so without this the next test would start
    // from whatever the last one left.
    void TearDown() override {
        testsupport::resetPlaySelection();
        StoryMenuState::weekUnlocked = std::vector<bool>(9, true);
    }

    // select() comes first because it leaves the chart in PlayState::SONG, and the week is set
    // before the play is made. The returned reference lives as long as the play does: the
    // fixture's own hold on it ends when the next start() replaces it.
    PlayState& start(const std::string& song, int week = 0) {
        testsupport::ScreenDriver::select(song);
        PlayState::storyWeek = week;
        play = flx::make<PlayState>();
        driver.game.enter(LoadingState::getNextState(play));
        return *play;
    }

    // Counts every entry of the directory, whatever its name. A missing directory throws instead
    // of counting as zero.
    static std::size_t replayFiles() {
        const auto entries = std::filesystem::directory_iterator("assets/replays");
        return std::size_t(std::distance(begin(entries), end(entries)));
    }

    // Loads the file through the game's own decoder, so the result can be compared exactly with
    // the length of a sound the game is playing.
    static double lengthOf(const std::string& path) {
        return flx::G::sound->mixer()->decoder().load(path)->lengthMs();
    }

    // The track is recognised by its length, so another file of exactly the same duration would
    // pass as well. With no music set the answer is false.
    static bool menuMusicPlays() {
        const flx::Ref<flx::Sound>& music = flx::G::sound->music;
        return music && music->playing() && music->looped() && music->volume() == 1 &&
               music->length() == lengthOf(Paths::music("freakyMenu"));
    }

    // Finds the sound by its length, as menuMusicPlays() does; a sound that has finished but is
    // still in the list does not count.
    static bool soundPlays(const std::string& key) {
        for (const flx::Ref<flx::Sound>& sound : flx::G::sound->list) {
            if (sound->playing() && sound->length() == lengthOf(Paths::sound(key))) return true;
        }
        return false;
    }

    // Declared before the play, and so destroyed after it: the fixture lets go of its state while
    // the game still exists.
    testsupport::ScreenDriver driver;
    flx::Ref<PlayState> play;
};

}  // namespace

// A single song, a chart that may not score and the offset test: what each stores and where each
// goes.
TEST_F(SongEnd, SingleSongUnscoredChartAndOffsetTest) {
    enum class Mode { freeplay, offsetTest };
    struct Case {
        const char* name;
        Mode mode;
        bool validScore;
        // Empty means that no entry may exist at all, which is not the same as a stored zero.
        std::optional<int> best;  // stored under "Tutorial", the normal chart
        bool toOptions;           // else the freeplay menu
    };
    const std::vector<Case> cases{
        {"single song", Mode::freeplay, true, 1234, false},
        {"chart that may not score", Mode::freeplay, false, std::nullopt, false},
        {"offset test", Mode::offsetTest, true, 1234, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the count of 1 below can only be the replay this case
        // wrote.
        for (const auto& file : std::filesystem::directory_iterator("assets/replays")) std::filesystem::remove(file);
        Highscore::songScores.clear();
        // A value left by an earlier run would make the later check for a missing "offset" fail.
        flx::G::save.data().erase("offset");
        PlayState::offsetTesting = c.mode == Mode::offsetTest;
        PlayState::storyDifficulty = c.mode == Mode::offsetTest ? 0 : 1;
        testsupport::ScreenDriver::select("Tutorial");
        // The parser sets validScore to true whatever the text says (see SongTest), so a chart
        // that may not score has to be marked after it was loaded.
        PlayState::SONG->json()["validScore"] = c.validScore;
        play = flx::make<PlayState>();
        driver.game.enter(LoadingState::getNextState(play));
        play->songScore = 1234;
        play->offsetTest = 23.45;

        play->endSong();
        EXPECT_FALSE(play->canPause);
        EXPECT_EQ(play->vocals->volume(), 0);
        EXPECT_FALSE(PlayState::offsetTesting);
        EXPECT_EQ(replayFiles(), 1u) << "the play's replay";
        if (c.best) {
            EXPECT_EQ(Highscore::songScores["Tutorial"], *c.best);
        } else {
            // Asked with contains(), because operator[] would create the entry it is looking for.
            EXPECT_FALSE(Highscore::songScores.contains("Tutorial"));
        }
        if (c.toOptions) {
            EXPECT_EQ(flx::G::save.getNumber("offset"), 23.45);
            // Checked before and after the switch: the end of the song already starts the menu
            // music, and the options menu must not stop it.
            EXPECT_TRUE(menuMusicPlays());
            EXPECT_NE(testsupport::waitForState<OptionsMenu>(*driver.game.harness), nullptr);
            EXPECT_TRUE(menuMusicPlays()) << "the switch leaves the music playing";
        } else {
            EXPECT_FALSE(flx::G::save.data().contains("offset"));
            EXPECT_FALSE(menuMusicPlays()) << "the freeplay menu starts its own music";
            EXPECT_NE(testsupport::waitForState<FreeplayState>(*driver.game.harness), nullptr);
        }
    }
}

// Nothing is recorded or stored in playback, and the next song is played live.
TEST_F(SongEnd, PlaybackEndsInFreeplayStoringNothing) {
    Highscore::songScores.clear();
    testsupport::ScreenDriver::playBack();
    // Holding the old replay keeps its address in use, so the comparison below cannot mistake a
    // new recording for it.
    const std::shared_ptr<Replay> played = PlayState::rep;
    PlayState& ps = start("Tutorial");
    ps.songScore = 1234;
    ps.endSong();
    EXPECT_FALSE(PlayState::loadRep);
    EXPECT_EQ(replayFiles(), 0u);
    EXPECT_TRUE(Highscore::songScores.empty());
    ASSERT_NE(testsupport::waitForState<FreeplayState>(*driver.game.harness), nullptr);

    start("Bopeebo");
    EXPECT_FALSE(PlayState::loadRep);
    EXPECT_NE(PlayState::rep, played) << "a new recording";
    EXPECT_TRUE(std::find(play->members.begin(), play->members.end(), play->replayTxt) == play->members.end())
        << "no REPLAY label";
}

// The last song of a week opens the next week, or the last entry of the list for the last week
// and beyond; the week score only for a chart that may score.
TEST_F(SongEnd, WeekEndOpensTheNextWeekUpToTheLastEntry) {
    struct Case {
        int week;
        bool validScore;
        // Index into weekUnlocked, the smaller of week + 1 and 8: week 2 opens 3, week 7 opens 8,
        // and weeks 8 and 12 stay at 8.
        std::size_t opened;
    };
    for (const Case& c : {Case{7, true, 8}, Case{8, true, 8}, Case{12, false, 8}, Case{2, false, 3}}) {
        SCOPED_TRACE(c.week);
        // Only the first week starts unlocked, so the comparison shows both the week that was
        // opened and that no other was touched.
        StoryMenuState::weekUnlocked = std::vector<bool>(9, false);
        StoryMenuState::weekUnlocked[0] = true;
        Highscore::songScores.clear();
        PlayState::isStoryMode = true;
        // With a single entry this song is the last of its week, which is what leads to the story
        // menu instead of another play.
        PlayState::storyPlaylist = {"Bopeebo"};
        PlayState::campaignScore = 100;
        PlayState& ps = start("Bopeebo", 1);
        PlayState::storyWeek = c.week;  // weeks past the table have no library to enter with
        PlayState::SONG->json()["validScore"] = c.validScore;
        // A negative score must be added as it stands: 100 - 40 gives the campaign score of 60.
        ps.songScore = -40;
        ps.endSong();

        std::vector<bool> expected(9, false);
        expected[0] = expected[c.opened] = true;
        EXPECT_EQ(StoryMenuState::weekUnlocked, expected);
        EXPECT_EQ(flx::G::save.data()["weekUnlocked"], nlohmann::json(expected));
        EXPECT_EQ(PlayState::campaignScore, 60);
        if (c.validScore) {
            EXPECT_EQ(Highscore::songScores["week" + std::to_string(c.week)], 60);
        } else {
            EXPECT_TRUE(Highscore::songScores.empty()) << "no best score and no week score";
        }
        EXPECT_TRUE(menuMusicPlays());
        EXPECT_NE(testsupport::waitForState<StoryMenuState>(*driver.game.harness), nullptr);
    }
}

// The next song of a week follows without a transition and with the camera where it stood; after
// Eggnog the lights go out first.
TEST_F(SongEnd, NextStorySongAndTheLightsOutAfterEggnog) {
    for (const std::string song : {"Eggnog", "Cocoa"}) {
        SCOPED_TRACE(song);
        PlayState::isStoryMode = true;
        PlayState::storyPlaylist = {song, "Winter-Horrorland"};
        PlayState& ps = start(song, 5);
        driver.runFor(0.5);
        // Position and zoom are copied as numbers, since the next play sets up a camera of its own
        // before they are compared.
        const flx::Point camera{ps.camFollow->x, ps.camFollow->y};
        const double zoom = flx::G::camera->zoom;
        // Kept to tell which members endSong() adds; the cover is found as the one that was not
        // there before.
        const std::vector<flx::Ref<flx::Basic>> before = ps.members;
        ps.endSong();

        EXPECT_TRUE(flx::TransitionableState::skipNextTransIn);
        EXPECT_TRUE(flx::TransitionableState::skipNextTransOut);
        EXPECT_EQ(PlayState::SONG->song(), "Winter-Horrorland");
        // The finished song is taken off the front, so the first entry is again the one being
        // played.
        EXPECT_EQ(PlayState::storyPlaylist, std::vector<std::string>{"Winter-Horrorland"});
        EXPECT_FALSE(flx::GraphicsCache::has(Paths::image("christmas/evilBG")))
            << "the next stage decodes only once the switch let this one go";
        const bool lightsOut = song == "Eggnog";
        EXPECT_EQ(ps.camHUD->visible, !lightsOut);
        EXPECT_EQ(soundPlays("Lights_Shut_off"), lightsOut);
        std::vector<flx::Ref<flx::Basic>> added;
        for (const auto& member : ps.members) {
            if (member && std::find(before.begin(), before.end(), member) == before.end()) added.push_back(member);
        }
        ASSERT_EQ(added.size(), lightsOut ? 1u : 0u);
        if (lightsOut) {
            const auto cover = std::dynamic_pointer_cast<flx::Sprite>(added.front());
            ASSERT_NE(cover, nullptr);
            const double w = flx::G::width, h = flx::G::height;
            // Three screens wide and high from one zoomed screen up and left: at zoom 1 it spans
            // -w to 2w, a full screen to spare on either side. With no scroll factor it stays
            // there wherever the camera looks.
            EXPECT_DOUBLE_EQ(cover->x, -w * zoom);
            EXPECT_DOUBLE_EQ(cover->y, -h * zoom);
            EXPECT_EQ(cover->width, 3 * w);
            EXPECT_EQ(cover->height, 3 * h);
            EXPECT_EQ(cover->scrollFactor.x, 0);
            EXPECT_EQ(cover->scrollFactor.y, 0);
            EXPECT_EQ(cover->frames()->graphic()->pixel(0, 0), 0xFF000000u);
            // Without a picture of its size: the week's last stage would decode beside it.
            EXPECT_LT(cover->frames()->graphic()->width() * cover->frames()->graphic()->height(), w * h);
            // The corners and the centre of the real frame show that nothing, the HUD included, is
            // drawn over the cover.
            const flx::testing::Image frame = driver.game.harness->capture();
            for (const auto& [px, py] : {std::pair{0, 0}, {frame.width / 2, frame.height / 2}, {frame.width - 1, frame.height - 1}}) {
                EXPECT_EQ(frame.at(px, py).argb, 0xFF000000u) << px << "," << py;
            }
        }
        // Both states are PlayStates, so the type alone cannot show the switch. The fixture still
        // holds the old play, so the new one cannot have its address.
        ASSERT_TRUE(driver.runUntil([&] {
            auto* next = driver.game.harness->stateAs<PlayState>();
            return next && next != &ps;
        }));
        const flx::Object& next = *driver.game.harness->stateAs<PlayState>()->camFollow;
        EXPECT_EQ(next.x, camera.x) << "the camera opens where the last song's stood";
        EXPECT_EQ(next.y, camera.y);
        // The position is handed over through this static and must be cleared once taken, or a
        // later play would open at it too.
        EXPECT_EQ(PlayState::prevCamFollow, nullptr);
        // Both flags are static and would otherwise carry over into the next song and the tests
        // after it.
        flx::TransitionableState::skipNextTransIn = flx::TransitionableState::skipNextTransOut = false;
    }
}

// The next song of the week is read at the week's difficulty.
TEST_F(SongEnd, NextStorySongIsTheChartOfTheWeeksDifficulty) {
    for (int difficulty : {0, 1, 2}) {
        SCOPED_TRACE(difficulty);
        PlayState::isStoryMode = true;
        PlayState::storyPlaylist = {"Bopeebo", "Fresh"};
        start("Bopeebo", 1);
        // Set after start(), since it is the difficulty at the end of the song that picks the next
        // chart.
        PlayState::storyDifficulty = difficulty;
        play->endSong();
        ASSERT_EQ(PlayState::SONG->song(), "Fresh");
        // Compared with all three charts: the match must be the chosen one, which also proves that
        // the three differ.
        for (int other : {0, 1, 2}) {
            const SongData chart = Song::loadFromJson(Highscore::formatSong("fresh", other), "fresh");
            EXPECT_EQ(PlayState::SONG->json() == chart.json(), other == difficulty) << other;
        }
        // Unlike the wait after Eggnog, this one also ends when the current state is not a
        // PlayState at all.
        ASSERT_TRUE(driver.runUntil([&] { return driver.game.harness->stateAs<PlayState>() != play.get(); }));
    }
}

// "Unwritten" has no chart to read. The failure must not leave the player in the finished song:
// the story menu opens with its music and a visible error, which names the chart in lower case.
TEST_F(SongEnd, NextStoryChartThatCannotBeReadReturnsToTheStoryMenu) {
    PlayState::isStoryMode = true;
    PlayState::storyPlaylist = {"Bopeebo", "Unwritten"};
    PlayState& ps = start("Bopeebo", 1);
    ps.endSong();
    auto* menu = testsupport::waitForState<StoryMenuState>(*driver.game.harness);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->chartError->visible);
    EXPECT_NE(menu->chartError->text().find("unwritten"), std::string::npos) << menu->chartError->text();
    EXPECT_TRUE(menuMusicPlays());
}
