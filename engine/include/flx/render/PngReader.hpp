#pragma once

#include "flx/render/Pixels.hpp"

#include <cstdint>
#include <optional>
#include <span>

namespace flx {

// Reads the PNG files our generator writes (8-bit grey, grey and alpha, RGB or RGBA, not
// interlaced) straight into 0xAARRGGBB pixels, with no copy between inflating and the result.
// Any other PNG (a palette, 16 bits, interlacing, a transparent colour) is left to SDL_image.
class PngReader {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Image {
        Size size;
        Pixels pixels;
    };

    // The bytes a header needs: the signature and the whole first chunk.
    static constexpr std::size_t HEADER_BYTES = 33;

    // The size in a PNG's header; none when the bytes do not begin a PNG.
    static std::optional<Size> size(std::span<const std::uint8_t> header);
    // None for a PNG of another kind or a damaged one.
    static std::optional<Image> read(std::span<const std::uint8_t> file);
};

}  // namespace flx
