/*
 * Builds a sprite showing a two-colour checkerboard or, without alternate, vertical stripes. The
 * image is painted pixel by pixel once and then taken from the cache.
 */
#include "flx/display/GridOverlay.hpp"

#include "flx/core/G.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace flx {

Ref<Sprite> GridOverlay::create(int cellWidth, int cellHeight, int width, int height, bool alternate, Color color1,
                                Color color2) {
    width = width > 0 ? width : G::width;
    height = height > 0 ? height : G::height;
    // Cell sizes are divisors below, so they must be at least 1.
    cellWidth = std::max(cellWidth, 1);
    cellHeight = std::max(cellHeight, 1);
    // The key must name everything that affects the pixels, or two different grids would share one
    // image. It is built after the defaults are filled in.
    std::string key = fmt::format("grid:{}x{}:{}x{}:{}:{:08X}:{:08X}", cellWidth, cellHeight, width, height,
                                  alternate, color1.argb, color2.argb);
    Ref<Graphic> graphic;
    if (GraphicsCache::has(key)) {
        graphic = GraphicsCache::get(key);
    } else {
        std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
        for (int py = 0; py < height; ++py) {
            int row = alternate ? py / cellHeight : 0;
            for (int px = 0; px < width; ++px) {
                // With cells of 10, pixel 25 is in column 2; in row 1 the sum is 3, which is odd
                // and picks color2.
                bool first = (row + px / cellWidth) % 2 == 0;
                pixels[std::size_t(py) * std::size_t(width) + std::size_t(px)] = (first ? color1 : color2).argb;
            }
        }
        graphic = GraphicsCache::put(key, width, height, std::move(pixels));
    }
    auto sprite = make<Sprite>();
    sprite->loadGraphic(graphic);
    return sprite;
}

}  // namespace flx
