#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace flx {

struct FontFace;

// How much of each pixel of a text bitmap the glyphs cover, 0 to 255.
struct CoverageMask {
    CoverageMask(int width, int height)
        : width(width), height(height), values(std::size_t(width) * std::size_t(height)) {}

    int width;
    int height;
    std::vector<std::uint8_t> values;

    std::uint8_t at(int px, int py) const { return values[std::size_t(py) * std::size_t(width) + std::size_t(px)]; }
};

// SDL_ttf under the text classes: the compiled-in fonts opened once per size, lines measured and
// drawn as coverage. Sizes are pixels, clamped to 1..MAX_SIZE. A character the font lacks shows
// as the font's missing-glyph box.
class FontRasterizer {
public:
    static constexpr int MAX_SIZE = 1000;

    // The distance from one line's top to the next.
    static int lineHeight(const FontFace& face, int size);
    static int lineWidth(const FontFace& face, int size, const std::string& utf8);
    // Draws the line with its top-left at (x, y), keeping the higher coverage where glyphs meet
    // what is there; whatever falls outside the mask is cut off.
    static void drawLine(const FontFace& face, int size, const std::string& utf8, CoverageMask& mask, int x, int y);
};

}  // namespace flx
