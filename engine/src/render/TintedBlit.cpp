#include "render/TintedBlit.hpp"

#include <algorithm>
#include <vector>

namespace flx {

namespace {

// A texel tinted and premultiplied as SDL does, ready to blend.
struct Tinted {
    std::uint32_t red, green, blue, alpha;
};

Tinted tinted(std::uint32_t texel, SDL_Color tint) {
    Tinted out{(texel >> 16 & 0xFF) * tint.r / 255, (texel >> 8 & 0xFF) * tint.g / 255, (texel & 0xFF) * tint.b / 255,
               (texel >> 24) * tint.a / 255};
    if (out.alpha < 255) {
        out.red = out.red * out.alpha / 255;
        out.green = out.green * out.alpha / 255;
        out.blue = out.blue * out.alpha / 255;
    }
    return out;
}

std::uint32_t blended(const Tinted& over, std::uint32_t under) {
    const std::uint32_t keep = 255 - over.alpha;
    return (over.alpha + keep * (under >> 24) / 255) << 24 | (over.red + keep * (under >> 16 & 0xFF) / 255) << 16 |
           (over.green + keep * (under >> 8 & 0xFF) / 255) << 8 | (over.blue + keep * (under & 0xFF) / 255);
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
    std::vector<int> columns(std::size_t(right - left));
    for (int px = left; px < right; ++px) {
        columns[std::size_t(px - left)] = from.x + int((across / 2 + std::uint32_t(px - to.x) * across) >> 16);
    }
    std::vector<Tinted> row(std::size_t(from.w));
    int rowTexels = -1;
    for (int py = top; py < bottom; ++py) {
        const int texelRow = from.y + int((down / 2 + std::uint32_t(py - to.y) * down) >> 16);
        if (texelRow != rowTexels) {
            const std::uint32_t* texels = source.pixels + std::ptrdiff_t(texelRow) * source.pitch;
            for (int tx = 0; tx < from.w; ++tx) row[std::size_t(tx)] = tinted(texels[from.x + tx], tint);
            rowTexels = texelRow;
        }
        std::uint32_t* pixel = target.pixels + std::ptrdiff_t(py) * target.pitch + left;
        for (int column : columns) {
            const Tinted& over = row[std::size_t(column - from.x)];
            if (over.alpha != 0) *pixel = blended(over, *pixel);
            ++pixel;
        }
    }
}

}  // namespace flx
