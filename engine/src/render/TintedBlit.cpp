#include "render/TintedBlit.hpp"

#include <algorithm>
#include <vector>

namespace flx {

namespace {

// x / 255 for x up to 255 * 255, exactly, in adds and shifts the compiler can widen: the loops
// below then run several pixels at a time.
constexpr std::uint32_t over255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// A texel tinted and premultiplied as SDL does, 0xAARRGGBB. Premultiplying by a full alpha
// changes nothing, so it is done to every texel.
std::uint32_t tinted(std::uint32_t texel, SDL_Color tint) {
    const std::uint32_t alpha = over255((texel >> 24) * tint.a);
    const std::uint32_t red = over255(over255((texel >> 16 & 0xFF) * tint.r) * alpha);
    const std::uint32_t green = over255(over255((texel >> 8 & 0xFF) * tint.g) * alpha);
    const std::uint32_t blue = over255(over255((texel & 0xFF) * tint.b) * alpha);
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// SDL's blend; a transparent texel leaves the pixel as it was.
std::uint32_t blended(std::uint32_t over, std::uint32_t under) {
    const std::uint32_t alpha = over >> 24, keep = 255 - alpha;
    const std::uint32_t mixed = (alpha + over255(keep * (under >> 24))) << 24 |
                                ((over >> 16 & 0xFF) + over255(keep * (under >> 16 & 0xFF))) << 16 |
                                ((over >> 8 & 0xFF) + over255(keep * (under >> 8 & 0xFF))) << 8 |
                                ((over & 0xFF) + over255(keep * (under & 0xFF)));
    return alpha != 0 ? mixed : under;
}

// The texel each pixel of `to`'s side shows, SDL's way: steps of 16.16 fixed point, from half a step.
std::uint32_t step(int texels, int pixels) { return (std::uint32_t(texels) << 16) / std::uint32_t(pixels); }

}  // namespace

void blitTinted(PixelRows source, const SDL_Rect& from, PixelRows target, const SDL_Rect& to, const SDL_Rect& clip,
                SDL_Color tint) {
    const int left = std::max(to.x, clip.x), right = std::min(to.x + to.w, clip.x + clip.w);
    const int top = std::max(to.y, clip.y), bottom = std::min(to.y + to.h, clip.y + clip.h);
    if (left >= right || top >= bottom) return;
    const std::uint32_t across = step(from.w, to.w), down = step(from.h, to.h);
    const std::size_t width = std::size_t(right - left);
    // Each pixel's texel, counted from the part's left edge.
    std::vector<int> columns(width);
    for (std::size_t i = 0; i < width; ++i) {
        columns[i] = int((across / 2 + std::uint32_t(left - to.x + int(i)) * across) >> 16);
    }
    std::vector<std::uint32_t> row(std::size_t(from.w)), line(width);
    int rowTexels = -1;
    for (int py = top; py < bottom; ++py) {
        const int texelRow = from.y + int((down / 2 + std::uint32_t(py - to.y) * down) >> 16);
        if (texelRow != rowTexels) {
            const std::uint32_t* texels = source.pixels + std::ptrdiff_t(texelRow) * source.pitch + from.x;
            for (std::size_t tx = 0; tx < row.size(); ++tx) row[tx] = tinted(texels[tx], tint);
            for (std::size_t i = 0; i < width; ++i) line[i] = row[std::size_t(columns[i])];
            rowTexels = texelRow;
        }
        std::uint32_t* pixels = target.pixels + std::ptrdiff_t(py) * target.pitch + left;
        for (std::size_t i = 0; i < width; ++i) pixels[i] = blended(line[i], pixels[i]);
    }
}

}  // namespace flx
