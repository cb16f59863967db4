#include "PictureFiles.hpp"

#include "flx/core/G.hpp"
#include "flx/core/State.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/render/GraphicsCache.hpp"
#include "flx/testing/Harness.hpp"
#include "flx/ui/UI9SliceSprite.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using flx::Color;
using flx::make;
using flx::Ref;
using flx::Sprite;
using testsupport::PictureFileKind;

namespace {

constexpr int SIDE = 96;
const Color INK(0xFFD0602C);

// A block of ink amid nothing, so that a huge quad of it is cut to its middle.
testsupport::Picture inkBlock() {
    testsupport::Picture picture{SIDE, SIDE, std::vector<std::uint32_t>(std::size_t(SIDE) * SIDE, 0)};
    for (int py = 36; py < 60; ++py) {
        for (int px = 36; px < 60; ++px) picture.pixels[std::size_t(py) * SIDE + std::size_t(px)] = INK.argb;
    }
    return picture;
}

// Where a picture is looked at, across and down: inside the ink, and inside a magenta square of the
// checkerboard that stands in for a picture not read, away from any edge a filter blends.
constexpr double LOOK_AT = 0.59;

bool near(Color shown, Color expected, int slack) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(int(shown.argb >> shift & 0xFF) - int(expected.argb >> shift & 0xFF)) > slack) return false;
    }
    return true;
}

// Colour times the fade, over the black of the frame.
Color faded(Color color, double alpha) {
    auto times = [&](int channel) { return int(std::lround(channel * alpha)); };
    return Color(0xFF000000u | std::uint32_t(times(color.red())) << 16 | std::uint32_t(times(color.green())) << 8 |
                 std::uint32_t(times(color.blue())));
}

class ForeignPictures : public ::testing::Test {
protected:
    void TearDown() override {
        flx::GraphicsCache::clear();
        std::filesystem::remove_all(folder);
    }

    std::string write(const PictureFileKind& kind) {
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (std::string(kind.name) + ".png")).string();
        const auto bytes = testsupport::pictureFile(inkBlock(), kind.file);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return path;
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("morv-foreign-" + std::to_string(getpid()));
};

}  // namespace

// A picture under a .png name that another program wrote, or one nothing reads (the checkerboard
// stands in), drawn in every way that reads its pixels: huge (cut to what it holds) with either
// filter one after the other, faded, and as a widget skin cut to a size and later to another.
TEST_F(ForeignPictures, ShowInEveryWayOfDrawing) {
    for (const PictureFileKind& kind : testsupport::pictureFileKinds()) {
        SCOPED_TRACE(kind.name);
        const std::string path = write(kind);
        const Color ink = kind.readable ? Color(testsupport::shownAs(kind, INK.argb)) : Color(Color::MAGENTA);
        const int slack = kind.slack + 2;

        auto state = make<flx::State>();
        flx::testing::Harness harness(state);
        auto huge = make<Sprite>();
        huge->loadGraphic(path);
        huge->scale.set(30, 30);
        huge->screenCenter();
        state->add(huge);

        // Scaled about its middle, which is the screen's.
        const int hugeX = int(flx::G::width / 2 + (LOOK_AT - 0.5) * huge->width * huge->scale.x);
        const int hugeY = int(flx::G::height / 2 + (LOOK_AT - 0.5) * huge->height * huge->scale.y);
        EXPECT_TRUE(near(harness.capture().at(hugeX, hugeY), ink, slack)) << "huge";
        huge->antialiasing = true;
        EXPECT_TRUE(near(harness.capture().at(hugeX, hugeY), ink, slack)) << "huge, filtered";
        huge->visible = false;

        auto fadedBy = [&](bool smooth, double x) {
            auto sprite = make<Sprite>(x, 40);
            sprite->loadGraphic(path);
            sprite->antialiasing = smooth;
            sprite->scale.set(3, 3);
            sprite->updateHitbox();
            sprite->setAlpha(0.5);
            state->add(sprite);
            return sprite;
        };
        const std::vector<Ref<Sprite>> fadedOnes{fadedBy(false, 40), fadedBy(true, 400)};
        auto skin = make<flx::UI9SliceSprite>(800, 100, path, 1, 40, 40);
        state->add(skin);
        const auto shown = harness.capture();
        // Alpha 128 of 255 is the fade; the skin's middle is the picture's middle.
        for (const Ref<Sprite>& sprite : fadedOnes) {
            EXPECT_TRUE(near(shown.at(int(sprite->x + sprite->width * LOOK_AT), int(sprite->y + sprite->height * LOOK_AT)),
                             faded(ink, 128.0 / 255), slack))
                << "faded, " << (sprite->antialiasing ? "filtered" : "pixel art");
        }
        EXPECT_TRUE(near(shown.at(820, 120), ink, slack)) << "skin";

        // A list opened on a running screen: the skin is cut again after it was drawn.
        skin->resize(60, 30);
        EXPECT_TRUE(near(harness.capture().at(830, 115), ink, slack)) << "skin at a new size";
        flx::GraphicsCache::clear();
    }
}
