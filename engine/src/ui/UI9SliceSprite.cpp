/*
 * Stretches a skin to the asked size while its corners keep their pixels, and shows the result as
 * a sprite with one frame per cell. Cells are stacked from top to bottom, both in the skin and in
 * the built sheet. Sheets are cached by skin path, cell count and size, so resize() builds one
 * only when the cache has none.
 */
#include "flx/ui/UI9SliceSprite.hpp"

#include "flx/render/GraphicsCache.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace flx {

namespace {

// Where pixel `to` of a stretched span of length `toLength` reads from in a span of `fromLength`.
int sourceOf(int to, int toLength, int fromLength) {
    // A span too short for two full corners shrinks them to half its length.
    int corner = std::min({UI9SliceSprite::CORNER, fromLength / 2, toLength / 2});
    if (to < corner) return to;
    if (to >= toLength - corner) return fromLength - (toLength - to);
    int middleFrom = fromLength - 2 * corner;
    int middleTo = toLength - 2 * corner;
    // With corner 3, fromLength 12 and toLength 30, pixel 15 reads from 3 + 12 * 6 / 24 = 6.
    // middleTo is not 0 here: when corners fill the span, the returns above have taken every
    // pixel.
    return corner + (to - corner) * middleFrom / middleTo;
}

Ref<Graphic> sliced(const std::string& skinPath, int cells, int width, int height) {
    std::string key = fmt::format("nineslice:{}:{}:{}x{}", skinPath, cells, width, height);
    if (GraphicsCache::has(key)) return GraphicsCache::get(key);
    Ref<Graphic> skin = GraphicsCache::pixelsOf(skinPath);
    int cellWidth = skin->width();
    int cellHeight = skin->height() / cells;
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height) * std::size_t(cells));
    for (int cell = 0; cell < cells; ++cell) {
        for (int py = 0; py < height; ++py) {
            int sy = cell * cellHeight + sourceOf(py, height, cellHeight);
            for (int px = 0; px < width; ++px) {
                pixels[(std::size_t(cell) * height + py) * width + px] =
                    skin->pixel(sourceOf(px, width, cellWidth), sy);
            }
        }
    }
    return GraphicsCache::put(key, width, height * cells, std::move(pixels));
}

}  // namespace

UI9SliceSprite::UI9SliceSprite(double px, double py, const std::string& skinPath, int cells, double w, double h)
    : Sprite(px, py), skinPath_(skinPath), cells_(std::max(cells, 1)) {
    resize(w, h);
}

void UI9SliceSprite::resize(double w, double h) {
    int pixelsWide = std::max(1, int(std::lround(w)));
    int pixelsHigh = std::max(1, int(std::lround(h)));
    int shown = animation.frameIndex();
    loadGraphic(sliced(skinPath_, cells_, pixelsWide, pixelsHigh), true, pixelsWide, pixelsHigh);
    animation.setFrameIndex(std::min(shown, cells_ - 1));
}

}  // namespace flx
