// The sounds and music of the inventory, at the lengths and tempos the screens rely on.
#include "GeneratedAssets.hpp"
#include "OggFile.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const GeneratedAssets& built() {
    static const GeneratedAssets assets{MORV_BUILD_ROOT};
    return assets;
}

const char* const SOUNDS[] = {
    "confirmMenu", "scrollMenu",    "cancelMenu",   "intro3",        "intro2",      "intro1",
    "introGo",     "intro3-pixel",  "intro2-pixel", "intro1-pixel",  "introGo-pixel", "missnote1",
    "missnote2",   "missnote3",     "thunder_1",    "thunder_2",     "carPass0",    "carPass1",
    "train_passes", "Lights_Shut_off", "Lights_Turn_On", "ANGRY",    "ANGRY_TEXT_BOX", "Senpai_Dies",
    "clickText",   "pixelText",     "GF_1",         "GF_2",          "GF_3",        "GF_4",
    "qvx_loss_sfx", "qvx_loss_sfx-pixel",
};
const char* const MUSIC[] = {"freakyMenu", "breakfast", "gameOver", "gameOver-pixel", "gameOverEnd",
                             "gameOverEnd-pixel", "Lunchbox", "LunchboxScary"};

OggFile open(const std::string& path, bool decode = false) {
    return OggFile::read(built().root() / path, decode);
}

TEST(SoundAssets, EverySoundAndMusicKeyIsListedAndDecodes) {
    for (const char* key : SOUNDS) {
        const std::string path = std::string("assets/sounds/") + key + ".ogg";
        const ManifestEntry* entry = built().find("default", path);
        ASSERT_TRUE(entry) << path;
        EXPECT_EQ(entry->type, "SOUND") << path;
        const OggFile file = open(path);
        EXPECT_TRUE(file.opened && file.rate == 44100 && file.frames > 0) << path;
    }
    for (const char* key : MUSIC) {
        const std::string path = std::string("assets/music/") + key + ".ogg";
        const ManifestEntry* entry = built().find("default", path);
        ASSERT_TRUE(entry) << path;
        EXPECT_EQ(entry->type, "MUSIC") << path;
        const OggFile file = open(path);
        EXPECT_TRUE(file.opened && file.rate == 44100 && file.frames > 0) << path;
    }
}

TEST(SoundAssets, LengthsFitTheirCues) {
    struct Bound {
        const char* path;
        double atLeast;
        double atMost;
    };
    const Bound bounds[] = {
        // The train starts moving when its sound reaches 4.7 s, then takes about 1.7 s to pass.
        {"assets/sounds/train_passes.ogg", 6.4, 9},
        // The white flash starts at 3.2 s and lasts 1.6 s; the dialogue box comes when it ends.
        {"assets/sounds/Senpai_Dies.ogg", 4.8, 7},
        // The retry switches screens 2.7 s after the jingle starts.
        {"assets/music/gameOverEnd.ogg", 1, 3},
        {"assets/music/gameOverEnd-pixel.ogg", 1, 3},
        // One typed character every 40 ms.
        {"assets/sounds/pixelText.ogg", 0.005, 0.04},
        // Countdown ticks: within one beat of the fastest song.
        {"assets/sounds/intro3.ogg", 0.1, 0.31},
        {"assets/sounds/intro2.ogg", 0.1, 0.31},
        {"assets/sounds/intro1.ogg", 0.1, 0.31},
        {"assets/sounds/introGo.ogg", 0.1, 0.31},
        {"assets/sounds/intro3-pixel.ogg", 0.1, 0.31},
        {"assets/sounds/intro2-pixel.ogg", 0.1, 0.31},
        {"assets/sounds/intro1-pixel.ogg", 0.1, 0.31},
        {"assets/sounds/introGo-pixel.ogg", 0.1, 0.31},
        {"assets/sounds/qvx_loss_sfx.ogg", 1.5, 3.5},
        {"assets/sounds/qvx_loss_sfx-pixel.ogg", 1.5, 3.5},
    };
    for (const Bound& b : bounds) {
        const double seconds = open(b.path).seconds();
        EXPECT_GE(seconds, b.atLeast) << b.path;
        EXPECT_LE(seconds, b.atMost) << b.path;
    }
}

// Loops that screens count beats on run a whole number of bars at their tempo, so the beat
// carries on across the loop.
TEST(SoundAssets, BeatLoopsAreWholeBars) {
    const struct {
        const char* path;
        int bpm;
    } loops[] = {{"assets/music/freakyMenu.ogg", 102}, {"assets/music/gameOver.ogg", 100}, {"assets/music/gameOver-pixel.ogg", 100}};
    for (const auto& loop : loops) {
        const OggFile file = open(loop.path);
        const double bar = 4 * 60.0 / loop.bpm * double(file.rate);
        const double bars = double(file.frames) / bar;
        EXPECT_GE(bars, 4) << loop.path;
        EXPECT_NEAR(double(file.frames), std::round(bars) * bar, 1.0) << loop.path;
    }
}

// The title steps its intro on the menu theme's first sixteen beats: each beat starts louder
// than the moment before it.
TEST(SoundAssets, MenuThemeBeatsFromItsFirstSample) {
    const OggFile menu = open("assets/music/freakyMenu.ogg", true);
    ASSERT_TRUE(menu.opened);
    const double beat = 60.0 / 102 * double(menu.rate);
    const long window = menu.rate * 30 / 1000;
    auto rms = [&](long from) {
        double sum = 0;
        for (long i = std::max(0L, from); i < from + window; ++i)
            sum += double(menu.mono[std::size_t(i)]) * menu.mono[std::size_t(i)];
        return std::sqrt(sum / double(window));
    };
    for (int b = 1; b <= 16; ++b) {
        const long at = std::lround(b * beat);
        EXPECT_GT(rms(at), 1.5 * rms(at - window)) << "beat " << b;
    }
}

} // namespace
