#include "PngWriter.hpp"

#include "flx/core/G.hpp"
#include "flx/core/State.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/platform/LargeBlocks.hpp"
#include "flx/render/GraphicsCache.hpp"
#include "flx/testing/Harness.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// A screen showing one sprite for each image; runs `whileBuilt` at the end of its create.
class Showing : public flx::State {
public:
    explicit Showing(std::vector<std::string> images, std::function<void()> whileBuilt = {})
        : images_(std::move(images)), whileBuilt_(std::move(whileBuilt)) {}

    void create() override {
        for (const std::string& image : images_) add(flx::make<flx::Sprite>(0, 0, image));
        if (whileBuilt_) whileBuilt_();
    }

private:
    std::vector<std::string> images_;
    std::function<void()> whileBuilt_;
};

class StateSwitch : public ::testing::Test {
protected:
    void TearDown() override {
        flx::GraphicsCache::clear();
        std::filesystem::remove_all(folder);
    }

    std::string write(const std::string& name, int side) {
        std::filesystem::create_directories(folder);
        const std::string path = (folder / name).string();
        const testsupport::Bytes bytes = testsupport::writePng(side, side, {6, 4});
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return path;
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("morv-switch-" + std::to_string(getpid()));
};

}  // namespace

// The old screen's own image is 4 MiB, in a texture of its size; the new screen's image is
// decoded only once that texture is gone, and the image both show stays as it was.
TEST_F(StateSwitch, WhatTheNewScreenDoesNotShareGoesBeforeItsOwnImagesDecode) {
    const std::string oldImage = write("old.png", 1024);
    const std::string sharedImage = write("shared.png", 8);
    const std::string newImage = write("new.png", 8);
    flx::testing::Harness harness(flx::make<Showing>(std::vector{oldImage, sharedImage}));
    const std::size_t mappedBefore = flx::LargeBlocks::mappedBytes();
    harness.capture();
    ASSERT_GE(flx::LargeBlocks::mappedBytes(), mappedBefore + 4 * 1024 * 1024);
    const flx::WeakRef<flx::Graphic> old = flx::GraphicsCache::get(oldImage);
    const flx::Graphic* shared = flx::GraphicsCache::get(sharedImage).get();

    bool decodedWhileBuilt = false;
    flx::G::switchState(flx::make<Showing>(std::vector{sharedImage, newImage}, [&] {
        const auto image = flx::GraphicsCache::get(newImage);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (!image->pixelsReady() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        decodedWhileBuilt = image->pixelsReady();
    }));
    harness.frame();

    EXPECT_FALSE(decodedWhileBuilt);
    EXPECT_TRUE(old.expired());
    EXPECT_LT(flx::LargeBlocks::mappedBytes(), mappedBefore + 4 * 1024 * 1024);
    EXPECT_EQ(flx::GraphicsCache::get(sharedImage).get(), shared);
}

// An image read while the screen is built (a 9-slice reads its skin) decodes there and then,
// rather than waiting for decodes that start only once the screen is built.
TEST_F(StateSwitch, PixelsReadWhileTheScreenIsBuiltDecodeAtOnce) {
    const std::string image = write("skin.png", 8);
    flx::testing::Harness harness(flx::make<flx::State>());
    std::uint32_t read = 0;
    flx::G::switchState(flx::make<Showing>(std::vector{image}, [&] { read = flx::GraphicsCache::get(image)->pixel(2, 3); }));
    harness.frame();
    flx::GraphicsCache::clear();
    EXPECT_EQ(read, flx::GraphicsCache::get(image)->pixel(2, 3));
}
