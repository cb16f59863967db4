/*
 * Covers the step between choosing a song and playing it: the week's library becomes the current
 * level, music is stopped on request, large pictures start decoding, and a waiting screen is shown
 * where one is used. LoadingState takes its input from PlayState::storyWeek and PlayState::SONG,
 * so the tests set these before calling it, and it leaves its result in Paths::currentLevel.
 * MultiCallback, which reports when a set of callbacks has fired, is tested on its own. The
 * statics involved outlive a test and are reset by the fixture.
 */
#include "AssetFixture.hpp"
#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "MultiCallback.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"
#include "Song.hpp"
#include "StartedGame.hpp"
#include "TraceCapture.hpp"

#include "flx/audio/OggEncoder.hpp"
#include "flx/core/G.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Adds nothing to flx::State; the tests recognise it by its address as the state that was asked
// for.
class Target : public flx::State {};

// Returns the raw bytes of the PNG, read in binary mode so that nothing is converted. If the file
// cannot be opened the result is an empty string, and the failure shows up later, where the image
// is used.
std::string fixtureImage() {
    std::ifstream in(std::string(MORV_FIXTURES) + "/atlas.png", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// 31 one-pixel frames "gfDance0000" to "gfDance0030".
std::string danceAtlas() {
    std::string xml = "<TextureAtlas imagePath=\"gfDanceTitle.png\">";
    for (int i = 0; i <= 30; ++i) {
        // The number is padded to four digits, so 7 becomes "gfDance0007". Each frame is the same
        // single pixel, because the tests look at animation names and not at the picture.
        xml += fmt::format("<SubTexture name=\"gfDance{:04}\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>", i);
    }
    return xml + "</TextureAtlas>";
}

// Resets after each test what the loading code reads or writes: level, week, song and song
// position.
class Loading : public ::testing::Test {
protected:
    void TearDown() override {
        Paths::currentLevel.reset();
        PlayState::storyWeek = 0;
        PlayState::SONG = nullptr;
        Conductor::songPosition = 0;
    }

    testsupport::StartedGame game;
};

}  // namespace

TEST_F(Loading, WeekLibraryBecomesTheCurrentLevel) {
    struct Case { int week; std::string level; };
    // Week 7 shares the library of week 6; the other weeks listed use their own number.
    for (const Case& c : {Case{7, "week6"}, Case{6, "week6"}, Case{1, "week1"}, Case{0, "week0"}, Case{8, "week8"}}) {
        PlayState::storyWeek = c.week;
        auto target = flx::make<Target>();
        // The same pointer comes back, so no waiting screen is put in between.
        EXPECT_EQ(LoadingState::getNextState(target), target);
        EXPECT_EQ(Paths::currentLevel, c.level) << c.week;
    }
    EXPECT_EQ(Paths::image("healthBar"), "shared:assets/shared/images/healthBar.png") << "week0 falls through to shared";
}

TEST_F(Loading, MusicStopsOnlyWhenAsked) {
    ASSERT_EQ(flx::G::sound->music, nullptr);
    auto target = flx::make<Target>();
    // Asks for the music to stop while there is none, which must not get in the way of the switch.
    // The switch itself needs the frame that follows.
    LoadingState::loadAndSwitchState(target, true);
    game.harness->frame();
    EXPECT_EQ(&game.harness->state(), target.get()) << "no music: only the switch";

    std::string tune = (game.workFolder() / "tune.ogg").string();
    // One second of sound: 48000 samples for each of two channels, all at the constant value 0.1.
    ASSERT_TRUE(flx::OggEncoder::write(tune, std::vector<float>(48000 * 2, 0.1f), 2, 48000));
    flx::G::sound->playMusic(tune);
    // No frame is run between the two calls, so the flag is what makes the difference between
    // playing and stopped.
    LoadingState::getNextState(target, false);
    EXPECT_TRUE(flx::G::sound->music->playing());
    LoadingState::getNextState(target, true);
    EXPECT_FALSE(flx::G::sound->music->playing());
}

// Each add() hands out a callback and raises the count of those still awaited; the function given
// to the constructor runs when the count reaches zero.
TEST_F(Loading, MultiCallbackFiresOncePerRound) {
    auto capture = std::make_unique<testsupport::TraceCapture>();
    int calls = 0;
    auto multi = flx::make<MultiCallback>([&calls] { ++calls; }, "Loader");
    auto first = multi->add();
    auto second = multi->add();
    EXPECT_EQ(multi->getUnfired(), (std::vector<std::string>{"0:untitled", "1:untitled"}));
    // Fired out of order on purpose: getFired lists them in the order of firing, not of adding.
    second();
    EXPECT_EQ(calls, 0);
    first();
    EXPECT_EQ(calls, 1);
    // A second call of the same callback is traced as already fired and does not count again, so
    // calls stays 1.
    first();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(multi->getFired(), (std::vector<std::string>{"1:untitled", "0:untitled"}));

    // The numbering goes on across rounds, so this one is "2:song", but the count of remaining
    // ones starts afresh at one.
    auto third = multi->add("song");
    third();
    EXPECT_EQ(calls, 2) << "a new round once everything fired";
    std::vector<std::string> lines = capture->lines();
    capture.reset();

    std::vector<std::string> messages;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.rfind("source/LoadingState:", 0), 0u) << line;
        // Cuts off the source position: "source/LoadingState:12: Loader: fired" becomes "Loader:
        // fired". The first ": " is the one after the line number.
        messages.push_back(line.substr(line.find(": ") + 2));
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"Loader: fired 1:untitled, 1 remaining",
                                                  "Loader: fired 0:untitled, 0 remaining", "Loader: all callbacks fired",
                                                  "Loader: already fired 0:untitled", "Loader: fired 2:song, 0 remaining",
                                                  "Loader: all callbacks fired"}));

    capture = std::make_unique<testsupport::TraceCapture>();
    auto quiet = flx::make<MultiCallback>([] {});
    // Adds a callback and fires it at once, which completes a round and would be traced if there
    // were a log id.
    quiet->add()();
    EXPECT_TRUE(capture->lines().empty()) << "no log id, no trace";
    capture.reset();

    // This is the one pending callback of a new round, so firing it would raise calls to 3 if the
    // MultiCallback were still there.
    auto gone = multi->add();
    multi = nullptr;
    gone();
    EXPECT_EQ(calls, 2) << "a callback outliving its MultiCallback does nothing";
}

// Everything is loaded already, so only the intro keeps the screen up.
TEST_F(Loading, ScreenDancesOnTheBeatAndLeavesAfterItsIntro) {
    // The libraries "songs", "shared" and "week1" are declared but empty: they can be found and
    // have nothing to load. The default library holds just the dancer's picture and atlas.
    testsupport::AssetFixture assets{{
        {"default",
         {{"assets/images/gfDanceTitle.png", "IMAGE", fixtureImage()},
          {"assets/images/gfDanceTitle.xml", "TEXT", danceAtlas()}}},
        {"songs", {}},
        {"shared", {}},
        {"week1", {}},
    }};
    PlayState::SONG = std::make_shared<SongData>(
        Song::parseJSONshit(R"({"song":{"song":"Bopeebo","bpm":100,"speed":1,"needsVoices":false,"notes":[]}})"));
    PlayState::storyWeek = 1;
    // At 100 beats a minute a beat lasts 600 ms, so the loop below puts the song at 600, 1200 and
    // 1800 ms.
    Conductor::changeBPM(100);
    auto target = flx::make<Target>();
    game.enter(flx::make<LoadingState>(target, false));
    auto& screen = game.harness->state();
    auto gfDance = std::dynamic_pointer_cast<flx::Sprite>(screen.members.at(0));
    ASSERT_NE(gfDance, nullptr);
    EXPECT_EQ(gfDance->x, 512);

    // The dancer changes sides on each beat: right on the odd ones, left on the even one.
    for (auto [beat, dance] : {std::pair{1, "danceRight"}, std::pair{2, "danceLeft"}, std::pair{3, "danceRight"}}) {
        Conductor::songPosition = beat * Conductor::crochet;
        game.harness->frame();
        EXPECT_EQ(gfDance->animation.name(), dance) << beat;
    }
    // At 120 frames a second 1.5 s are 180 frames. Three were spent on the beats, so this makes
    // 173, just short of the end, and the ten below make 183.
    game.harness->frames(170);
    EXPECT_EQ(&game.harness->state(), &screen) << "the intro lasts 1.5 s";
    game.harness->frames(10);
    EXPECT_EQ(&game.harness->state(), target.get());
}

TEST_F(Loading, ScreenRefusesAWeekWithoutALibrary) {
    PlayState::SONG = std::make_shared<SongData>(Song::parseJSONshit(R"({"song":{"song":"X","bpm":100,"speed":1,"notes":[]}})"));
    PlayState::storyWeek = 9;
    // Created directly and not entered through the game, so that the exception from create()
    // arrives here. For the same reason destroy() is called by hand at the end.
    LoadingState screen(flx::make<Target>(), false);
    try {
        screen.create();
        ADD_FAILURE() << "week9 has no library";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Missing library: week9");
    }
    screen.destroy();
}

// The choice of a song starts decoding its large pictures, and no large picture its screen shows
// in its first frame is left out of them.
TEST_F(Loading, ChoiceStartsDecodingTheSongsLargePictures) {
    struct Case {
        std::string song;
        int week;
    };
    for (const Case& c : {Case{"Tutorial", 0}, Case{"Spookeez", 2}, Case{"Pico", 3}, Case{"High", 4},
                          Case{"Cocoa", 5}, Case{"Winter-Horrorland", 5}, Case{"Roses", 6}, Case{"Thorns-Pixel", 7},
                          Case{"Bad-Pico", 8}}) {
        // The chart's file name is built from the lower-case song name and difficulty 1, while the
        // song itself is passed as written.
        PlayState::SONG = std::make_shared<SongData>(
            Song::loadFromJson(Highscore::formatSong(CoolUtil::lowerCase(c.song), 1), c.song));
        PlayState::storyWeek = c.week;
        auto play = flx::make<PlayState>();
        auto next = LoadingState::getNextState(play);
        std::set<const flx::Graphic*> ahead;
        for (const std::string& image : PlayState::stageImages()) {
            // Asked before get(), so that the lookup in the test cannot be what brings the picture
            // into the cache.
            ASSERT_TRUE(flx::GraphicsCache::has(image)) << c.song << ": " << image;
            auto graphic = flx::GraphicsCache::get(image);
            EXPECT_FALSE(graphic->placeholder) << c.song << ": " << image;
            // Kept by address: the picture drawn later has to be this very object and not a second
            // copy of the same image.
            ahead.insert(graphic.get());
        }
        game.enter(next);
        for (const flx::Quad& quad : game.harness->record().quads) {
            // Skips quads without a picture and pictures under 262144 pixels. A 1024 x 256 picture
            // still counts as large, since the area decides and not the sides.
            if (!quad.graphic || quad.graphic->width() * quad.graphic->height() < 512 * 512) continue;
            EXPECT_TRUE(ahead.contains(quad.graphic.get())) << c.song << ": " << quad.graphic->key();
        }
    }
}
