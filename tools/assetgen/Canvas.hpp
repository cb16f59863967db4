#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// A transparent ARGB32 cairo surface with its drawing context. Pixel art is drawn on a canvas
// made with `pixelArt`, which turns antialiasing off so edges stay on whole pixels.
class Canvas {
public:
    Canvas(int width, int height, bool pixelArt = false);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // Finishes pending drawing and returns the premultiplied ARGB32 pixel at (x, y).
    std::uint32_t pixel(int x, int y) const;

    // The canvas as PNG bytes. Cairo writes no time stamp, so equal pixels give equal bytes.
    std::vector<std::uint8_t> png() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace assetgen
