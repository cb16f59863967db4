/*
 * Turns a Look into a Painter that draws it in any given pose, either directly on the target or on
 * a small canvas that is then enlarged.
 */
#include "characters/Painter.hpp"

#include "Canvas.hpp"

#include <cmath>

namespace assetgen::cast {

Painter vectorPainter(const Look& look) {
    return [look](cairo_t* cr, const Pose& pose) { drawFigure(cr, 0, 0, look, pose); };
}

void pixelated(cairo_t* cr, int width, int height, int zoom, const std::function<void(cairo_t*)>& draw) {
    // The anchor sits at the bottom centre of the small canvas, with room below for crouches.
    const int ax = width / 2, ay = height * 4 / 5;
    Canvas small(width, height, true);
    cairo_translate(small.cr(), ax, ay);
    draw(small.cr());
    cairo_save(cr);
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, small.surface(), -ax, -ay);
    // Must follow cairo_set_source_surface(), which installs a new pattern; the filter belongs to
    // that pattern.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

Painter pixelPainter(const Look& look, int zoom) {
    Look small = look;
    small.pixelArt = true;
    // A height of 66 gives a canvas of 119 by 106 with the anchor at (59, 84), leaving 22 pixels
    // below the feet.
    const int w = int(std::ceil(small.height * 1.8));
    const int h = int(std::ceil(small.height * 1.6));
    return [small, zoom, w, h](cairo_t* cr, const Pose& pose) {
        pixelated(cr, w, h, zoom, [&](cairo_t* c) { drawFigure(c, 0, 0, small, pose); });
    };
}

} // namespace assetgen::cast
