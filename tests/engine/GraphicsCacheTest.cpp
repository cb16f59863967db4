#include "PictureFiles.hpp"
#include "PngWriter.hpp"

#include "flx/platform/Trace.hpp"
#include "flx/render/GraphicsCache.hpp"
#include "flx/render/SdlRenderer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const std::string fixtures = MORV_FIXTURES;

std::vector<std::uint32_t> copyOf(std::span<const std::uint32_t> pixels) { return {pixels.begin(), pixels.end()}; }

// One quad showing the whole graphic over the whole frame.
void draw(flx::SdlRenderer& renderer, const flx::Ref<flx::Graphic>& graphic) {
    flx::Quad quad{graphic, {flx::Vertex{0, 0, 0, 0}, {8, 0, 1, 0}, {8, 8, 1, 1}, {0, 8, 0, 1}}, flx::Color::WHITE};
    renderer.beginFrame(8, 8);
    renderer.drawQuads({quad});
    renderer.endFrame();
}

class GraphicsCacheTest : public ::testing::Test {
protected:
    void TearDown() override {
        flx::GraphicsCache::clear();
        std::filesystem::remove_all(folder);
    }

    std::string write(const std::string& name, const testsupport::Bytes& bytes) {
        std::filesystem::create_directories(folder);
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return path;
    }

    // Waits for the decode it starts: one left running would write its trace lines into the next
    // test's sink, or find its file gone.
    static flx::Ref<flx::Graphic> decoded(const std::string& path) {
        auto graphic = flx::GraphicsCache::get(path);
        graphic->pixels();
        return graphic;
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morv-graphics-" + std::to_string(getpid()));
};

}  // namespace

// The texture holds the image, and the renderer what it needs to know of its pixels.
TEST_F(GraphicsCacheTest, FileImageLetsItsPixelsGoOnceATextureHoldsThem) {
    auto image = decoded(fixtures + "/atlas.png");
    auto made = flx::GraphicsCache::put("made", 2, 2, {1, 2, 3, 4});

    auto renderer = flx::SdlRenderer::offscreen(8, 8);
    draw(*renderer, image);
    draw(*renderer, made);

    EXPECT_FALSE(image->pixelsReady());
    EXPECT_TRUE(image->pixels().empty());
    EXPECT_TRUE(made->pixelsReady());
    EXPECT_EQ(copyOf(made->pixels()), (std::vector<std::uint32_t>{1, 2, 3, 4}));
}

TEST_F(GraphicsCacheTest, ClearUnusedKeepsWhatIsStillHeld) {
    const std::string heldPath = write("held.png", testsupport::writePng(3, 3, {6, 4}));
    const std::string droppedPath = write("dropped.png", testsupport::writePng(3, 3, {6, 4}));
    auto held = decoded(heldPath);
    decoded(droppedPath);
    flx::GraphicsCache::clearUnused();
    EXPECT_EQ(flx::GraphicsCache::get(heldPath), held);
    EXPECT_FALSE(flx::GraphicsCache::has(droppedPath));
}

// The size was read from the header before the pixels turned out unreadable. The checkerboard
// stands in at that size but is drawn from a small picture, whatever the size.
TEST_F(GraphicsCacheTest, DamagedDataAfterAGoodHeaderShowsTheCheckerboardAtItsSize) {
    std::mutex mutex;
    std::vector<std::string> lines;
    flx::Trace::setSink([&](const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    struct Case {
        int width, height;
        int square;  // the side of a square of the checkerboard, at the graphic's size
    };
    for (const Case& c : {Case{20, 12, 8}, Case{400, 100, 100}}) {
        testsupport::Bytes png = testsupport::writePng(c.width, c.height, {2, 3});
        png[50] ^= 0xFF;
        png[51] ^= 0xFF;
        const std::string path = write("damaged.png", png);

        auto graphic = decoded(path);
        EXPECT_EQ(graphic->width(), c.width);
        EXPECT_EQ(graphic->height(), c.height);
        constexpr int most = flx::GraphicsCache::PLACEHOLDER_SIZE;
        EXPECT_LE(graphic->pixels().size(), std::size_t(most * most));
        EXPECT_EQ(graphic->pixel(0, 0), flx::Color::MAGENTA);
        EXPECT_EQ(graphic->pixel(c.square, 0), flx::Color::BLACK);
        EXPECT_EQ(graphic->pixel(2 * c.square, 0), flx::Color::MAGENTA);
        flx::GraphicsCache::clear();
    }
    flx::Trace::setSink({});
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("damaged.png"), std::string::npos);
}

// SDL_image reads it, but no texture could hold it: the small placeholder stands in, as for a PNG
// that claims as much.
TEST_F(GraphicsCacheTest, AForeignPictureWiderThanAnyTextureShowsThePlaceholder) {
    const int wide = flx::PngReader::MAX_SIDE + 1;
    const testsupport::Picture picture{wide, 1, std::vector<std::uint32_t>(std::size_t(wide), 0xFF336699u)};
    auto graphic = decoded(write("wide.png", testsupport::pictureFile(picture, testsupport::PictureFile::Bmp)));
    EXPECT_TRUE(graphic->placeholder);
    EXPECT_EQ(graphic->pixel(0, 0), flx::Color::MAGENTA);
}
