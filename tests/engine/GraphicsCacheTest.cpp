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

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morv-graphics-" + std::to_string(getpid()));
};

}  // namespace

// The texture holds the image, and the renderer what it needs to know of its pixels.
TEST_F(GraphicsCacheTest, FileImageLetsItsPixelsGoOnceATextureHoldsThem) {
    auto image = flx::GraphicsCache::get(fixtures + "/atlas.png");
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
    auto held = flx::GraphicsCache::get(heldPath);
    flx::GraphicsCache::get(droppedPath);
    flx::GraphicsCache::clearUnused();
    EXPECT_EQ(flx::GraphicsCache::get(heldPath), held);
    EXPECT_FALSE(flx::GraphicsCache::has(droppedPath));
}

// The size was read from the header before the pixels turned out unreadable.
TEST_F(GraphicsCacheTest, DamagedDataAfterAGoodHeaderShowsTheCheckerboardAtItsSize) {
    std::mutex mutex;
    std::vector<std::string> lines;
    flx::Trace::setSink([&](const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    testsupport::Bytes png = testsupport::writePng(20, 12, {6, 4});
    png[50] ^= 0xFF;
    png[51] ^= 0xFF;
    const std::string path = write("damaged.png", png);

    auto graphic = flx::GraphicsCache::get(path);
    EXPECT_EQ(graphic->width(), 20);
    EXPECT_EQ(graphic->height(), 12);
    EXPECT_EQ(graphic->pixel(0, 0), flx::Color::MAGENTA);
    EXPECT_EQ(graphic->pixel(8, 0), flx::Color::BLACK);
    flx::Trace::setSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("damaged.png"), std::string::npos);
}
