/*
 * Plays the story intros of the school songs on a driven screen and checks their timing, from the
 * coloured cover through the dialogue box to the countdown. start() sets PlayState's statics and
 * enters a new play; the tests then advance the clock with the driver and look for sprites among
 * the play's members. An object counts as gone once that search returns null. The dialogue is
 * compared with the song's text file, which is parsed here separately.
 */
#include "CoolUtil.hpp"
#include "DialogueBox.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "Pictures.hpp"
#include "PlayState.hpp"
#include "ScreenDriver.hpp"
#include "Song.hpp"

#include "flx/core/G.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// A school song of the story week, entered through the state-switch routine.
class SchoolIntro : public ::testing::Test {
protected:
    // The song, story mode and week are statics of PlayState, set before the play is made and
    // entered. Each call replaces play, so objects found in the previous one no longer belong to
    // the current screen.
    PlayState& start(const std::string& song) {
        PlayState::SONG = std::make_shared<SongData>(
            Song::loadFromJson(Highscore::formatSong(CoolUtil::lowerCase(song), 1), CoolUtil::lowerCase(song)));
        PlayState::isStoryMode = true;
        PlayState::storyWeek = 6;
        play = flx::make<PlayState>();
        driver.game.enter(LoadingState::getNextState(play));
        return *play;
    }

    // Gives the first member of type T that passes the filter, or null. Members of other types,
    // and empty entries, fail the cast and are skipped.
    template <typename T>
    flx::Ref<T> member(const std::function<bool(const T&)>& which = [](const T&) { return true; }) const {
        for (const auto& basic : play->members) {
            auto found = std::dynamic_pointer_cast<T>(basic);
            if (found && which(*found)) return found;
        }
        return nullptr;
    }

    // The black or red cover: twice the game's size, fixed to the screen.
    flx::Ref<flx::Sprite> cover(flx::Color color) const {
        // The colour is read from the graphic and not from the sprite's alpha, so a cover that is
        // half faded is still found.
        return member<flx::Sprite>([color](const flx::Sprite& sprite) {
            return sprite.width == flx::G::width * 2 && sprite.x == -100 &&
                   sprite.frames()->graphic()->pixel(0, 0) == color.argb;
        });
    }

    testsupport::ScreenDriver driver;
    flx::Ref<PlayState> play;
};

// The spoken texts of the dialogue file of the song's base song, in order.
std::vector<std::string> dialogueTextsOf(const std::string& song) {
    std::string base = CoolUtil::lowerCase(song);
    // Six is the length of "-pixel": "Roses-Pixel" is lowered to "roses-pixel" and cut to "roses".
    // The lowering has to come first for the ending to match.
    if (base.ends_with("-pixel")) base.resize(base.size() - 6);
    std::ifstream file(std::string(MORV_BUILD_ROOT "/assets/data/") + base + "/" + base + "Dialogue.txt");
    std::vector<std::string> texts;
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) continue;
        // The search starts at index 1 to pass over a colon that opens the line. In ":dad:Hello"
        // it finds index 4, and the text from 5 on is "Hello". With no second colon, npos + 1
        // wraps to 0 and the whole line is kept.
        texts.push_back(line.substr(line.find(':', 1) + 1));
    }
    return texts;
}

}  // namespace

TEST_F(SchoolIntro, TheScreenStaysCoveredForTwoSecondsThenTheBoxTalks) {
    struct Case {
        const char* song;
        bool black;
    };
    // "Roses" has no black cover, yet its box must come at the same time as for the others.
    for (const Case& c : {Case{"Senpai", true}, Case{"Roses-Pixel", true}, Case{"Roses", false}}) {
        SCOPED_TRACE(c.song);
        start(c.song);
        auto black = cover(flx::Color::BLACK);
        EXPECT_EQ(black != nullptr, c.black);
        EXPECT_EQ(cover(flx::Color(0xFFFF1B31)), nullptr);

        driver.runFor(2.0);
        EXPECT_EQ(member<DialogueBox>(), nullptr);
        EXPECT_FALSE(play->inCutscene);
        if (black) {
            // Six steps fit into 2 seconds, the last at 1.8 s: 1 - 6 * 0.15 = 0.1. The seventh, at
            // 2.1 s, falls within the 0.3 s allowed for the box to appear.
            EXPECT_NEAR(black->alpha(), 0.1, 1e-9) << "0.15 less every 0.3 s";
        }

        ASSERT_TRUE(driver.runUntil([&] { return member<DialogueBox>() != nullptr; }, 0.3));
        EXPECT_TRUE(play->inCutscene);
        EXPECT_EQ(cover(flx::Color::BLACK), nullptr);
        EXPECT_FALSE(play->startedCountdown);

        auto box = member<DialogueBox>();
        EXPECT_EQ(box->cameras, std::vector{play->camHUD});
        // The box is on screen some time before it starts to talk, and the pages are read only
        // after that.
        ASSERT_TRUE(driver.runUntil([&] { return box->dialogueStarted; }, 2));
        if (c.black) {
            driver.runFor(1);
            if (auto path = testsupport::picturePath(std::string("school-intro-") + c.song + ".png")) {
                EXPECT_TRUE(driver.game.harness->savePng(*path));
            }
        }
        // One page a line of the song's file, read here apart from the game: the text after the
        // speaker's field.
        std::vector<std::string> shown;
        // The text is noted before each tap, since the tap turns the page. The limit of 50 ends
        // the loop should the box never reach its ending.
        while (!box->isEnding && shown.size() < 50) {
            shown.push_back(box->swagDialogue->finalText());
            driver.tap(SDL_SCANCODE_SPACE);
        }
        EXPECT_EQ(shown, dialogueTextsOf(c.song));
        ASSERT_TRUE(driver.runUntil([&] { return play->startedCountdown; }, 1.5));
        EXPECT_FALSE(play->inCutscene);
    }
}

TEST_F(SchoolIntro, TheSpiritDiesOnTheRedScreenBeforeTheBox) {
    start("Thorns");
    EXPECT_EQ(cover(flx::Color::BLACK), nullptr);
    auto red = cover(flx::Color(0xFFFF1B31));
    ASSERT_NE(red, nullptr);

    // Searches the members anew on each call, so the same lambda shows both the arrival of the
    // spirit and its removal.
    auto spirit = [this] {
        return member<flx::Sprite>([](const flx::Sprite& sprite) { return sprite.animation.exists("idle") &&
                                                                          sprite.scrollFactor.x == 0; });
    };
    ASSERT_TRUE(driver.runUntil([&] { return spirit() != nullptr; }, 2.3));
    // Holding the sprite here lets the checks below follow this one object, whatever a later
    // search finds.
    auto senpaiEvil = spirit();
    EXPECT_TRUE(play->inCutscene);
    EXPECT_NEAR(senpaiEvil->x + senpaiEvil->width / 2, flx::G::width / 2.0, 1) << "centred";

    // The sprite is added before its animation starts, and it must be fully opaque by the time
    // "idle" plays.
    ASSERT_TRUE(driver.runUntil([&] { return senpaiEvil->animation.name() == "idle"; }, 2.3));
    EXPECT_DOUBLE_EQ(senpaiEvil->alpha(), 1);
    EXPECT_EQ(member<DialogueBox>(), nullptr);

    ASSERT_TRUE(driver.runUntil([&] { return member<DialogueBox>() != nullptr; }, 10));
    // The spirit and the red cover must both have left the members by the time the box is there.
    EXPECT_EQ(spirit(), nullptr);
    EXPECT_EQ(cover(flx::Color(0xFFFF1B31)), nullptr);
    EXPECT_FALSE(play->startedCountdown);
    // A few frames are enough: the camera's fade has to be at zero almost as soon as the box
    // appears.
    driver.runFor(0.05);
    EXPECT_DOUBLE_EQ(flx::G::camera->fadeAlpha(), 0) << "the white clears at once";
}
