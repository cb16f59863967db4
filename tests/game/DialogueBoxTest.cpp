/*
 * Drives a dialogue box inside a running game and checks how it splits its lines, types them,
 * swaps portraits and closes. The fixture selects the song first, then puts a box on an empty
 * screen and counts the calls of its finishing callback. Time matters throughout: the box must
 * finish opening before keys count, and it fades out before it reports that it is done. The last
 * test runs four songs through one fixture, so it puts back the shared music and counter between
 * them.
 */
#include "CoolUtil.hpp"
#include "DialogueBox.hpp"
#include "Pictures.hpp"
#include "PlayState.hpp"
#include "ScreenDriver.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/FileSystem.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

class Dialogue : public ::testing::Test {
protected:
    // The box for the song over an empty screen, on screen from the next frame.
    flx::Ref<DialogueBox> show(const std::string& song, std::vector<std::string> lines) {
        // Must come before the box is made, because the box picks its look and its music by the
        // selected song.
        testsupport::ScreenDriver::select(song);
        auto& screen = driver.game.enter(flx::make<flx::State>());
        auto box = flx::make<DialogueBox>(false, std::move(lines));
        // Counts rather than sets a flag, so that a second call would be noticed.
        box->finishThing = [this] { ++finished; };
        screen.add(box);
        return box;
    }

    static std::vector<std::string> fixtureLines() {
        return CoolUtil::coolStringFile(*flx::FileSystem::readText(MORV_FIXTURES "/dialogue.txt"));
    }

    testsupport::ScreenDriver driver;
    int finished = 0;
};

}  // namespace

TEST_F(Dialogue, LinesSplitIntoSpeakerAndText) {
    testsupport::ScreenDriver::select("Bopeebo");
    struct Case {
        std::string line, speaker, text;
    };
    // The text starts at the speaker's length plus two, for the two colons, and is trimmed: in
    // ":bf:a: b" that is index 4, which gives "a: b". Without colons the speaker is empty, so
    // "abc" loses two characters, and shorter lines end up empty.
    for (const Case& c : {Case{":dad:Hello there ", "dad", "Hello there"}, Case{":bf:a: b", "bf", "a: b"},
                          Case{"abc", "", "c"}, Case{"a", "", ""}, Case{"", "", ""}}) {
        DialogueBox box(false, {c.line});
        box.cleanDialog();
        EXPECT_EQ(box.curCharacter, c.speaker) << c.line;
        EXPECT_EQ(box.dialogueList.front(), c.text) << c.line;
    }
}

TEST_F(Dialogue, KeysTypeEachLineWithItsPortraitThenTheBoxCloses) {
    auto box = show("Senpai", fixtureLines());
    auto& harness = *driver.game.harness;
    // The box is on screen from this frame on, so the key below meets a box that is opening.
    harness.frame();
    harness.pressKey(SDL_SCANCODE_A);
    harness.frame();
    EXPECT_FALSE(box->dialogueStarted) << "the box is still opening";
    harness.releaseKey(SDL_SCANCODE_A);
    ASSERT_TRUE(driver.runUntil([&] { return box->dialogueStarted; }, 2));
    EXPECT_EQ(box->dialogueList.size(), 4u) << "the key while opening did nothing";
    EXPECT_EQ(box->box->animation.name(), "normal");

    EXPECT_EQ(box->curCharacter, "bf");
    EXPECT_TRUE(box->portraitRight->visible);
    EXPECT_FALSE(box->portraitLeft->visible);
    // The fifth character would be due at 0.2 s, so the text must still stop at four.
    driver.runFor(0.175);
    EXPECT_EQ(box->swagDialogue->text(), "Beep") << "0.04 s a character: 4 in 22 steps of 1/120 s";
    EXPECT_EQ(box->dropText->text(), box->swagDialogue->text()) << "the shadow follows";

    driver.runFor(0.4);
    harness.pressButton(0, SDL_CONTROLLER_BUTTON_A);
    driver.runFor(0.1);
    harness.releaseButton(0, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(box->dialogueList.size(), 4u) << "gamepad buttons do not advance";

    // Kept to show that the next line doesn't restart the entrance: a restart would bring the
    // frame number back down.
    const int entranceFrame = box->portraitRight->animation.curAnim()->curFrame();
    driver.tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(box->dialogueList.front(), "Skee-bop: bap.");
    EXPECT_GE(box->portraitRight->animation.curAnim()->curFrame(), entranceFrame) << "the same speaker stays";
    EXPECT_TRUE(box->swagDialogue->typing());

    driver.tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(box->curCharacter, "dad") << "a key while typing goes on at once";
    EXPECT_FALSE(box->portraitRight->visible);
    EXPECT_TRUE(box->portraitLeft->visible);
    EXPECT_EQ(box->portraitLeft->animation.name(), "enter");

    driver.runFor(1);
    if (auto path = testsupport::picturePath("dialogue-box.png")) {
        EXPECT_TRUE(harness.savePng(*path));
    }

    // This line's speaker is neither "bf" nor "dad", so neither portrait is swapped and the left
    // one stays.
    driver.tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(box->dialogueList.front(), "...");
    EXPECT_TRUE(box->portraitLeft->visible) << "another speaker keeps the portrait";

    // The last line was showing, so this key starts the ending instead of moving on.
    driver.tap(SDL_SCANCODE_SPACE);
    EXPECT_TRUE(box->isEnding);
    // A key during the ending must not start it again. The count of 1 at the end of the test
    // depends on that.
    driver.tap(SDL_SCANCODE_SPACE);
    driver.runFor(1.0);
    EXPECT_FALSE(box->portraitLeft->visible);
    EXPECT_NEAR(box->box->alpha(), 0, 1e-9);
    EXPECT_EQ(finished, 0);
    // The fade is over before the callback comes, so the box is already invisible while finished
    // is still 0.
    ASSERT_TRUE(driver.runUntil([&] { return finished > 0; }, 0.5));
    EXPECT_FALSE(box->exists);
    driver.runFor(1.5);
    EXPECT_EQ(finished, 1);
}

TEST_F(Dialogue, SchoolSongsBringTheirMusicAndTheirBox) {
    struct Case {
        const char* song;
        bool music;
        bool fadesOut;
        const char* boxFrames;
    };
    for (const Case& c : {Case{"Senpai", true, true, "Text Box Appear"}, Case{"Senpai-pixel", true, false, "Text Box Appear"},
                          Case{"Roses", false, false, "Text Box Appear"}, Case{"Thorns", true, true, "Spirit Textbox spawn"}}) {
        SCOPED_TRACE(c.song);
        // The music belongs to the game and outlives a box. Left playing from "Senpai-pixel", it
        // would make "Roses" look as if it had music of its own.
        if (flx::G::sound->music) flx::G::sound->music->stop();
        auto box = show(c.song, {":dad:One line."});
        driver.runFor(1.2);
        const auto& music = flx::G::sound->music;
        EXPECT_EQ(music && music->playing(), c.music);
        if (c.music) {
            EXPECT_NEAR(music->volume(), 0.8, 1e-9);
        }
        EXPECT_TRUE(box->box->animation.frame()->name.starts_with(c.boxFrames));
        ASSERT_TRUE(box->dialogueStarted);
        // The box has a single line, so one key is enough to start the ending.
        driver.tap(SDL_SCANCODE_SPACE);
        driver.runFor(1.5);
        EXPECT_EQ(finished, 1);
        if (c.music) {
            // A volume still at 0.8 after the box has closed means that the music goes on, as for
            // "Senpai-pixel".
            EXPECT_EQ(music->volume() < 0.8, c.fadesOut);
        }
        // The fixture lives through all four cases, so the next one needs the counter at 0 again.
        finished = 0;
    }
}
