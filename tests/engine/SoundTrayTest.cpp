/*
 * Tests volume fades and the volume keys by running the whole game in a harness, frame by frame.
 * The figures rest on 120 frames to the second: a fade of 1 s is half done after 60. The key test
 * follows a volume change from the key press through the front end and the tray to the JSON files
 * of the save slots. Save, sound and text input are global, so the fixture and the tests put back
 * what they change.
 */
#include "AudioTestKit.hpp"

#include "flx/audio/SoundTray.hpp"
#include "flx/core/G.hpp"
#include "flx/input/TextInput.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/save/Save.hpp"
#include "flx/testing/Harness.hpp"

#include <SDL.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Ten seconds outlast the fade test, whose frames add up to little more than three, so the sound
// cannot end in the middle of a fade.
const std::string& tenSeconds() {
    static const std::string path = audiotest::sineFile("fade-ten-seconds", 480000, 48000);
    return path;
}

// One frame with the key down and one with it up, so repeated taps count as separate presses. Each
// tap costs two frames, which matters to the tray's timing below.
void tap(flx::testing::Harness& harness, SDL_Scancode key) {
    harness.pressKey(key);
    harness.frame();
    harness.releaseKey(key);
    harness.frame();
}

class SoundTrayTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running side by side out of each other's
    // folders. Leftovers are removed before Save is pointed there.
    void SetUp() override {
        folder = fs::temp_directory_path() / ("flx-tray-" + std::to_string(getpid()));
        fs::remove_all(folder);
        flx::Save::setDataFolder(folder.string());
        flx::Save::forgetSlots();
    }
    void TearDown() override {
        flx::G::save = flx::Save();
        flx::Save::forgetSlots();
        flx::Save::setDataFolder("");
        fs::remove_all(folder);
    }
    // Reads the slot's file itself instead of asking Save, so the checks cover what was really
    // written.
    nlohmann::json onDisk(const std::string& name) const {
        return nlohmann::json::parse(flx::FileSystem::readText((folder / "marlowick" / (name + ".json")).string()).value_or(""));
    }

    fs::path folder;
};

}  // namespace

TEST(SoundFade, FadesReachTheirTargetAndEndWithTheState) {
    flx::testing::Harness harness(flx::make<flx::State>());
    auto sound = flx::G::sound->load(tenSeconds(), 1);
    // Lets the sound outlive the state switch further down, so that its volume can still be
    // watched there.
    sound->persist = true;
    sound->fadeIn(1, 0, 0.8);
    EXPECT_TRUE(sound->playing());
    EXPECT_DOUBLE_EQ(sound->volume(), 0);
    harness.frames(60);
    EXPECT_NEAR(sound->volume(), 0.4, 0.01);
    // 130 frames in all, ten past the end of the fade: the volume must stop on 0.8 and not run
    // beyond it.
    harness.frames(70);
    EXPECT_DOUBLE_EQ(sound->volume(), 0.8);

    sound->fadeOut(0.5);
    harness.frames(30);
    EXPECT_NEAR(sound->volume(), 0.4, 0.01);
    // A new fade takes over from the one under way.
    sound->fadeOut(0.5, 0.2);
    // The new fade needs 60 frames. If the old one were still running, it would pull the volume on
    // towards 0.
    harness.frames(70);
    EXPECT_DOUBLE_EQ(sound->volume(), 0.2);

    // A switch stops a fade where it is.
    sound->fadeIn(1);
    harness.frames(30);
    flx::G::switchState(flx::make<flx::State>());
    harness.frame();
    double stopped = sound->volume();
    // Another full second, in which a surviving fade would have reached its end.
    harness.frames(120);
    EXPECT_DOUBLE_EQ(sound->volume(), stopped);

    // A sound let go of while fading takes its fade with it.
    auto brief = flx::make<flx::Sound>(flx::G::sound->mixer());
    brief->fadeIn(1);
    brief = nullptr;
    harness.frames(10);
}

TEST_F(SoundTrayTest, KeysStepTheVolumeAndWriteTheBoundSlotWhileStartUpReadsTheEngineSlot) {
    flx::G::save.bindEngineSlot("marlowick");
    // Set before the harness is built, because the game reads volume and mute while starting.
    flx::G::save.data()["volume"] = 0.3;
    flx::G::save.data()["mute"] = false;
    flx::testing::Harness harness(flx::make<flx::State>());
    EXPECT_DOUBLE_EQ(flx::G::sound->volume(), 0.3);
    EXPECT_FALSE(flx::G::sound->muted());

    flx::G::save.bind("zintra", "marlowick");
    tap(harness, SDL_SCANCODE_EQUALS);
    EXPECT_DOUBLE_EQ(flx::G::sound->volume(), 0.4);
    EXPECT_TRUE(harness.game().soundTray().visible());
    EXPECT_EQ(onDisk("zintra"), (nlohmann::json{{"volume", 0.4}, {"mute", false}}));

    // Four steps of 0.1 take 0.4 to 0 and ten take 0 to 1; the extra taps on each side press
    // against the limits.
    for (int i = 0; i < 6; ++i) tap(harness, SDL_SCANCODE_KP_MINUS);
    EXPECT_DOUBLE_EQ(flx::G::sound->volume(), 0);
    for (int i = 0; i < 12; ++i) tap(harness, SDL_SCANCODE_KP_PLUS);
    EXPECT_DOUBLE_EQ(flx::G::sound->volume(), 1);

    tap(harness, SDL_SCANCODE_0);
    EXPECT_TRUE(flx::G::sound->muted());
    EXPECT_EQ(onDisk("zintra")["mute"], true);
    tap(harness, SDL_SCANCODE_KP_0);
    EXPECT_FALSE(flx::G::sound->muted());

    // With the two frames of the last tap, 120 have passed and the tray still shows; two more hide
    // it.
    harness.frames(118);
    EXPECT_TRUE(harness.game().soundTray().visible());
    harness.frames(2);
    EXPECT_FALSE(harness.game().soundTray().visible());
    // The slot the start read keeps what the player set last: the next start reads it again.
    EXPECT_EQ(onDisk("flx"), (nlohmann::json{{"volume", 1}, {"mute", false}}));

    // While a text field has the keyboard, digits and signs are text.
    flx::TextInput::start();
    // Volume is at 1 and the sound is on, so a key that got through could be seen in either value.
    tap(harness, SDL_SCANCODE_0);
    tap(harness, SDL_SCANCODE_MINUS);
    flx::TextInput::stop();
    EXPECT_FALSE(flx::G::sound->muted());
    EXPECT_DOUBLE_EQ(flx::G::sound->volume(), 1);
}
