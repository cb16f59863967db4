/*
 * Encodes pictures in memory and checks that the reader decodes them to the same pixels as
 * SDL_image, then runs a table of PNG cases against the verdict each must get. SDL_image is the
 * reference decoder, through a helper that brings its result to 32-bit ARGB for comparison. The
 * size query runs on the same bytes as the full read, so a disagreement between the two shows.
 */
#include "PngCases.hpp"
#include "PngWriter.hpp"

#include "flx/render/PngReader.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using testsupport::Bytes;
using Kind = testsupport::PngKind;
using testsupport::writePng;

// A failed load returns an empty vector and leaves width and height as they were; the caller
// starts them at 0, so its size asserts then fail.
std::vector<std::uint32_t> readWithSdl(const Bytes& png, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
    if (!loaded) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    width = argb->w;
    height = argb->h;
    std::vector<std::uint32_t> pixels(std::size_t(width) * height);
    for (int row = 0; row < height; ++row) {
        // Copied row by row because SDL may pad rows: pitch counts bytes and can exceed width * 4.
        std::memcpy(&pixels[std::size_t(row) * width], static_cast<const char*>(argb->pixels) + row * argb->pitch,
                    std::size_t(width) * 4);
    }
    SDL_FreeSurface(argb);
    return pixels;
}

}  // namespace

TEST(PngReader, ReadsEveryKindAndFilterAsSdlImageDoes) {
    for (Kind kind : {Kind{6, 4}, Kind{2, 3}, Kind{4, 2}, Kind{0, 1}}) {
        for (auto [width, height] :
             {std::pair{7, 11}, std::pair{1, 5}, std::pair{64, 10}, std::pair{flx::PngReader::MAX_SIDE, 1}}) {
            const Bytes png = writePng(width, height, kind);
            auto read = flx::PngReader::read(png);
            ASSERT_EQ(read.verdict, flx::PngReader::Verdict::read) << "colour type " << kind.colorType;
            const auto& image = read.image;
            int sdlWidth = 0, sdlHeight = 0;
            const auto expected = readWithSdl(png, sdlWidth, sdlHeight);
            // The sizes are asserted first because expected.size() also decides how many pixels
            // are taken from the image's buffer below; a smaller image would be read past its end.
            ASSERT_EQ(image->size.width, sdlWidth);
            ASSERT_EQ(image->size.height, sdlHeight);
            EXPECT_EQ(std::vector<std::uint32_t>(image->pixels.get(), image->pixels.get() + expected.size()), expected)
                << "colour type " << kind.colorType << ", " << width << " x " << height;
            auto size = flx::PngReader::size(png);
            ASSERT_TRUE(size);
            EXPECT_EQ(size->width, width);
            EXPECT_EQ(size->height, height);
        }
    }
}

// Only a sound PNG of another kind may go on to SDL_image: it is known to loop for ever on some
// files cut short, and to believe any size a header claims.
TEST(PngReader, RefusesWhatNoDecoderShouldTryAndLeavesSoundOtherKinds) {
    using Verdict = flx::PngReader::Verdict;
    for (const auto& c : testsupport::pngCases()) {
        const auto read = flx::PngReader::read(c.png);
        EXPECT_EQ(read.verdict, c.verdict) << c.name;
        EXPECT_FALSE(read.image) << c.name;
        // The size a header gives out is one the cache may promise sprites.
        const auto size = flx::PngReader::size(c.png);
        if (c.verdict == Verdict::tooLarge) {
            EXPECT_FALSE(size) << c.name;
        }
        if (c.verdict == Verdict::otherKind) {
            EXPECT_TRUE(size) << c.name;
        }
    }
    // Data with no PNG signature is also otherKind, but unlike the table's cases of that verdict
    // it yields no size.
    const Bytes gif{'G', 'I', 'F', '8', '9', 'a'};
    EXPECT_FALSE(flx::PngReader::size(gif));
    EXPECT_EQ(flx::PngReader::read(gif).verdict, Verdict::otherKind);
}
