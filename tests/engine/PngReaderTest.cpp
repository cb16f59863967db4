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

std::vector<std::uint32_t> readWithSdl(const Bytes& png, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
    if (!loaded) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    width = argb->w;
    height = argb->h;
    std::vector<std::uint32_t> pixels(std::size_t(width) * height);
    for (int row = 0; row < height; ++row) {
        std::memcpy(&pixels[std::size_t(row) * width], static_cast<const char*>(argb->pixels) + row * argb->pitch,
                    std::size_t(width) * 4);
    }
    SDL_FreeSurface(argb);
    return pixels;
}

}  // namespace

TEST(PngReader, ReadsEveryKindAndFilterAsSdlImageDoes) {
    for (Kind kind : {Kind{6, 4}, Kind{2, 3}, Kind{4, 2}, Kind{0, 1}}) {
        for (auto [width, height] : {std::pair{7, 11}, std::pair{1, 5}, std::pair{64, 10}}) {
            const Bytes png = writePng(width, height, kind);
            auto image = flx::PngReader::read(png);
            ASSERT_TRUE(image) << "colour type " << kind.colorType;
            int sdlWidth = 0, sdlHeight = 0;
            const auto expected = readWithSdl(png, sdlWidth, sdlHeight);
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

// These still have a size, so the cache can hand them to SDL_image; a damaged one reads as none.
TEST(PngReader, LeavesOtherKindsAndDamagedFilesAlone) {
    const Kind rgba{6, 4};
    Bytes truncated = writePng(8, 8, rgba);
    truncated.erase(truncated.end() - 30, truncated.end() - 12);
    Bytes damaged = writePng(8, 8, rgba);
    damaged[50] ^= 0xFF;
    damaged[51] ^= 0xFF;
    struct Case {
        std::string name;
        Bytes png;
    };
    for (const Case& c : {Case{"palette", writePng(4, 4, Kind{3, 1}, {0, 0, 0, 255, 255, 255}, "PLTE")},
                          Case{"transparent colour", writePng(4, 4, Kind{2, 3}, {0, 0, 0, 0, 0, 0}, "tRNS")},
                          Case{"16 bits", writePng(4, 4, Kind{6, 8}, {}, nullptr, 16)},
                          Case{"interlaced", writePng(4, 4, rgba, {}, nullptr, 8, 1)},
                          Case{"truncated", truncated}, Case{"damaged", damaged}}) {
        EXPECT_FALSE(flx::PngReader::read(c.png)) << c.name;
        EXPECT_TRUE(flx::PngReader::size(c.png)) << c.name;
    }
    const Bytes notPng{'G', 'I', 'F', '8', '9', 'a'};
    EXPECT_FALSE(flx::PngReader::size(notPng));
    EXPECT_FALSE(flx::PngReader::read(notPng));
}
