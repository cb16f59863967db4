#pragma once

#include "flx/render/Pixels.hpp"

#include <cstdint>
#include <optional>
#include <span>

namespace flx {

// Reads the PNGs our generator writes (8-bit grey, grey and alpha, RGB or RGBA, not interlaced)
// straight into 0xAARRGGBB pixels, with no copy between inflating and the result. Every PNG is
// checked whole first (chunk lengths, checksums, the end chunk, the size claimed) so that only a
// sound one of another kind (a palette, 16 bits, interlacing, a transparent colour) is left to
// another decoder.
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

    // Past these a header's size is not believed: the largest texture a renderer takes, and
    // 128 MiB of pixels.
    static constexpr int MAX_SIDE = 16384;
    static constexpr std::size_t MAX_PIXELS = std::size_t(1) << 25;
    static constexpr bool withinLimits(std::uint64_t width, std::uint64_t height) {
        return width <= std::uint64_t(MAX_SIDE) && height <= std::uint64_t(MAX_SIDE) && width * height <= MAX_PIXELS;
    }

    // The bytes a header needs: the signature and the whole first chunk.
    static constexpr std::size_t HEADER_BYTES = 33;

    enum class Verdict {
        read,
        // Not a PNG, or a sound PNG of a kind this reader leaves to others.
        otherKind,
        // A PNG claiming more than the limits.
        tooLarge,
        // A PNG cut short or damaged: no decoder should be given it.
        damaged,
    };
    struct Result {
        Verdict verdict = Verdict::damaged;
        std::optional<Image> image;  // when read
    };

    // The size in a PNG's header; none when the bytes do not begin a PNG, or it claims more than
    // the limits.
    static std::optional<Size> size(std::span<const std::uint8_t> header);
    static Result read(std::span<const std::uint8_t> file);
};

}  // namespace flx
